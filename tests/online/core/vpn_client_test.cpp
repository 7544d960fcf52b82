#include "online/core/vpn_client.h"

#include "base/message_box.h"
#include "model/shell/shell_settings.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "tests/platform/settings_env.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {

constexpr std::string_view VPN_TEST_PASSWORD = "Pw-7f3c9a!x";
constexpr const char* VPN_NOT_FOUND = "Could not find VPN install location";

using VPN_Clock = std::chrono::steady_clock;

// A fake VPN client in a private folder (whose name holds a blank, as no shell could take it
// unquoted). It writes its pid, then the path it was started by and its arguments (each ended by a
// zero byte) and everything on its
// standard input up to the end, each file renamed into place once complete; then it sleeps and ends
// with status 3.
class VPN_Client_Test : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = env_.Root() + "VPN Client/";
        ASSERT_EQ(::mkdir(folder_.c_str(), 0755), 0);
        Log_Capture(&log_);
        VEQ_Reset_VPN_Path(VEQ_Module.VPN);
        VEQ_Module.Settings = VEQ_Settings_Record{};
        Language_Index = 0;
        VEQ_Module.Settings.VPN_Gateway.Set("gw.velquon.example");
        VEQ_Module.VPN.VPN_User.Set("alice");
        VEQ_Module.VPN.VPN_Password.Set(VPN_TEST_PASSWORD);
    }
    void TearDown() override {
        Log_Capture(nullptr);
        // A client still sleeping was started by this test (the last one; not reaped, so its pid is
        // still its own, and it leads a session of its own): end it and reap it.
        if (const std::string pid = Scoped_Settings_Env::Read(folder_ + "pid");
            !pid.empty() && VPN_Client_Reap() > 0) {
            EXPECT_EQ(::kill(-std::stoi(pid), SIGKILL), 0); // its session's group: the shell and its sleep
        }
        for (int k = 0; k < 200 && VPN_Client_Reap() > 0; ++k)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        VEQ_Reset_VPN_Path(VEQ_Module.VPN);
        VEQ_Module.Settings = VEQ_Settings_Record{};
    }

    // Writes the client and configures its path.
    std::string Write_Client(int sleep_seconds = 0, const char* interpreter = "/bin/sh") {
        const std::string path = folder_ + "sslvpn";
        const std::string d = folder_;
        Scoped_Settings_Env::Write(
            path, std::string("#!") + interpreter + "\n" + "d='" + d + "'\n" +
                      "echo $$ > \"$d/pid\"\n"
                      "for a in \"$0\" \"$@\"; do printf '%s\\0' \"$a\"; done > \"$d/argv.tmp\"\n"
                      "cat > \"$d/stdin.tmp\"\n"
                      "mv \"$d/argv.tmp\" \"$d/argv\"\n"
                      "mv \"$d/stdin.tmp\" \"$d/stdin\"\n"
                      "sleep " +
                      std::to_string(sleep_seconds) + "\nexit 3\n");
        ::chmod(path.c_str(), 0755);
        VEQ_Module.Settings.VPN_Client_Path.Set(path);
        return path;
    }

    // Waits for the client's records; false when they did not come within five seconds (the client
    // never saw the end of its input, say).
    bool Client_Recorded() const {
        struct stat st {};
        for (int k = 0; k < 500; ++k) {
            if (::stat((folder_ + "stdin").c_str(), &st) == 0) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    std::vector<std::string> Recorded_Arguments() const {
        const std::string text = Scoped_Settings_Env::Read(folder_ + "argv");
        std::vector<std::string> arguments;
        for (std::size_t k = 0, end; k < text.size(); k = end + 1) {
            end = text.find('\0', k);
            if (end == std::string::npos) end = text.size();
            arguments.push_back(text.substr(k, end - k));
        }
        return arguments;
    }
    bool Client_Started() const {
        struct stat st {};
        return ::stat((folder_ + "pid").c_str(), &st) == 0;
    }
    bool Logged(const std::string& line) const {
        for (const std::string& l : log_)
            if (l == line) return true;
        return false;
    }
    // Nothing of the password in the log, in any box or in the recorded arguments.
    void Expect_Password_Nowhere() const {
        for (const std::string& line : log_)
            EXPECT_EQ(line.find(VPN_TEST_PASSWORD), std::string::npos) << line;
        for (const Recorded_Message_Box& box : hooks_.Boxes)
            EXPECT_EQ(box.Text.find(VPN_TEST_PASSWORD), std::string::npos) << box.Text;
        EXPECT_EQ(Scoped_Settings_Env::Read(folder_ + "argv").find(VPN_TEST_PASSWORD), std::string::npos);
    }

    Scoped_Settings_Env env_;
    Scoped_Hook_Recorder hooks_;
    std::vector<std::string> log_;
    std::string folder_;
};

TEST_F(VPN_Client_Test, ConnectAndDisconnectGiveTheClientItsArgumentsAndThePasswordOnlyOnItsInput) {
    struct Case {
        std::string_view Command;
        std::vector<std::string> Arguments; // after the client's path
        std::string Input;
    } cases[] = {
        {VPN_COMMAND_CONNECT,
         {"connect", "-h", "gw.velquon.example:10443", "-u", "alice"},
         std::string(VPN_TEST_PASSWORD) + "\n"},
        {VPN_COMMAND_DISCONNECT, {"disconnect"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Command));
        const std::string client = Write_Client();
        ::unlink((folder_ + "stdin").c_str());
        log_.clear();
        EXPECT_EQ(VPN_Client_Start(c.Command), 1);
        ASSERT_TRUE(Client_Recorded());
        std::vector<std::string> expected{client};
        expected.insert(expected.end(), c.Arguments.begin(), c.Arguments.end());
        EXPECT_EQ(Recorded_Arguments(), expected);
        EXPECT_EQ(Scoped_Settings_Env::Read(folder_ + "stdin"), c.Input);
        EXPECT_EQ(VEQ_Module.VPN.VPN_Folder.View(), folder_);
        EXPECT_EQ(VEQ_Module.VPN.VPN_Exe.View(), "sslvpn");
        EXPECT_TRUE(Logged("HDD VEQ.VPN.Path " + folder_));
        EXPECT_TRUE(Logged("CreateProcess " + std::string(c.Command) + " 1"));
        EXPECT_TRUE(hooks_.Boxes.empty());
        Expect_Password_Nowhere();
    }
}

TEST_F(VPN_Client_Test, UnsafeTextsStartNothingAndTheBoxNamesTheField) {
    const std::string gateway_refused = "The VPN gateway cannot be used";
    const std::string user_refused = "The VPN user ID cannot be used";
    const std::string password_refused = "The VPN password cannot be used";
    struct Case {
        std::string Gateway, User, Password, Box;
    } cases[] = {
        {"gw.velquon.example", "alice; rm -rf /tmp/x", "pw", user_refused},
        {"gw.velquon.example", "-alice", "pw", user_refused},
        {"gw.velquon.example", "--help", "pw", user_refused},
        {"gw.velquon.example", "al\"ice", "pw", user_refused},
        {"gw.velquon.example", "al'ice", "pw", user_refused},
        {"gw.velquon.example", "al\tice", "pw", user_refused},
        {"gw.velquon.example", "al\x1bice", "pw", user_refused},
        {"gw.velquon.example", "", "pw", user_refused},
        {"-gw.velquon.example", "alice", "pw", gateway_refused},
        {"gw velquon", "alice", "pw", gateway_refused},
        {"", "alice", "pw", gateway_refused},
        {"gw.velquon.example", "alice", std::string(VPN_TEST_PASSWORD) + "\nsecond line", password_refused},
    };
    Write_Client();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Gateway + " / " + c.User);
        hooks_.Clear();
        log_.clear();
        VEQ_Module.Settings.VPN_Gateway.Set(c.Gateway);
        VEQ_Module.VPN.VPN_User.Set(c.User);
        VEQ_Module.VPN.VPN_Password.Set(c.Password);
        EXPECT_EQ(VPN_Client_Start(VPN_COMMAND_CONNECT), 0);
        ASSERT_EQ(hooks_.Boxes.size(), 1u);
        EXPECT_EQ(hooks_.Boxes[0].Text.rfind(c.Box, 0), 0u) << hooks_.Boxes[0].Text;
        EXPECT_EQ(hooks_.Boxes[0].Style, MB_TASKMODAL | MB_ICONERROR);
        for (const std::string& line : log_) EXPECT_EQ(line.rfind("CreateProcess", 0), std::string::npos);
        Expect_Password_Nowhere();
    }
    EXPECT_FALSE(Client_Started());
}

TEST_F(VPN_Client_Test, AClientThatIsNotThereShowsTheBoxAndStartsNothing) {
    Scoped_Settings_Env::Write(folder_ + "plain", "#!/bin/sh\n");
    ::chmod((folder_ + "plain").c_str(), 0644);
    struct Case {
        std::string Path, Reason;
    } cases[] = {
        {"", "VPN_Client_Path not configured"},
        {"sslvpn", "VPN_Client_Path not an absolute path"},
        {folder_ + "missing", "VPN_Client_Path not an executable file: " + folder_ + "missing"},
        {folder_, "VPN_Client_Path not an executable file: " + folder_},
        {folder_ + "plain", "VPN_Client_Path not an executable file: " + folder_ + "plain"},
    };
    for (const Case& c : cases) {
        for (std::string_view command : {VPN_COMMAND_CONNECT, VPN_COMMAND_DISCONNECT}) {
            SCOPED_TRACE(c.Path + " " + std::string(command));
            hooks_.Clear();
            log_.clear();
            VEQ_Module.Settings.VPN_Client_Path.Set(c.Path);
            VEQ_Module.VPN.VPN_Folder.Set("/opt/earlier/");
            EXPECT_EQ(VPN_Client_Start(command), 0);
            ASSERT_EQ(hooks_.Boxes.size(), 1u);
            EXPECT_EQ(hooks_.Boxes[0].Text, VPN_NOT_FOUND);
            EXPECT_EQ(log_, (std::vector<std::string>{c.Reason, "REG VEQ.VPN.Path "}));
            EXPECT_EQ(VEQ_Module.VPN.VPN_Folder.View(), "");
        }
    }
    EXPECT_FALSE(Client_Started());
}

// The box a user of a translated frame meets when no client is there speaks the frame's language.
TEST_F(VPN_Client_Test, TheNotFoundBoxIsInTheUsersLanguage) {
    const struct {
        std::int32_t Language;
        const char* Box;
    } cases[] = {
        {LANGUAGE_ENGLISH, VPN_NOT_FOUND},
        {LANGUAGE_CHINESE_SIMPLIFIED, "找不到 VPN 安装位置"},
        {LANGUAGE_CHINESE_TRADITIONAL, "找不到 VPN 安裝位置"},
        {LANGUAGE_JAPANESE, "VPN のインストール場所が見つかりません"},
        {LANGUAGE_KOREAN, "VPN 설치 위치를 찾을 수 없습니다"},
    };
    VEQ_Module.Settings.VPN_Client_Path.Set(folder_ + "missing");
    for (const auto& c : cases) {
        for (std::string_view command : {VPN_COMMAND_CONNECT, VPN_COMMAND_DISCONNECT}) {
            SCOPED_TRACE(std::to_string(c.Language) + " " + std::string(command));
            Language_Index = c.Language;
            hooks_.Clear();
            EXPECT_EQ(VPN_Client_Start(command), 0);
            ASSERT_EQ(hooks_.Boxes.size(), 1u);
            EXPECT_EQ(hooks_.Boxes[0].Text, c.Box);
        }
    }
    Language_Index = LANGUAGE_ENGLISH;
    EXPECT_FALSE(Client_Started());
}

TEST_F(VPN_Client_Test, TheProgramWaitsAtMostOneSecondAndNeverReadsTheExitCode) {
    struct Case {
        int Sleep_Seconds;
        int Least_ms, Most_ms, Still_Running;
    } cases[] = {
        {0, 0, 900, 0},     // ends at once with status 3: still started
        {30, 950, 1500, 1}, // keeps running: the wait ends after a second
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Sleep_Seconds);
        Write_Client(c.Sleep_Seconds);
        const VPN_Clock::time_point start = VPN_Clock::now();
        EXPECT_EQ(VPN_Client_Start(VPN_COMMAND_CONNECT), 1);
        const auto waited =
            std::chrono::duration_cast<std::chrono::milliseconds>(VPN_Clock::now() - start).count();
        EXPECT_GE(waited, c.Least_ms);
        EXPECT_LE(waited, c.Most_ms);
        EXPECT_EQ(VPN_Client_Reap(), c.Still_Running);
        ASSERT_TRUE(Client_Recorded());
    }
}

TEST_F(VPN_Client_Test, AClientThatCannotBeStartedGivesZero) {
    Write_Client(0, "/nonexistent/interpreter");
    EXPECT_EQ(VPN_Client_Start(VPN_COMMAND_CONNECT), 0);
    EXPECT_TRUE(Logged("CreateProcess connect 0: No such file or directory"));
    EXPECT_TRUE(hooks_.Boxes.empty());
    EXPECT_EQ(VPN_Client_Start("status"), 0); // no such command
    EXPECT_FALSE(Client_Started());
    Expect_Password_Nowhere();
}

} // namespace
