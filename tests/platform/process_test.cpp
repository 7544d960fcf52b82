#include "platform/process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

TEST(Process_Parse_Stat, TakesTheFieldsAfterTheCommandName) {
    Process_Stat s;
    ASSERT_TRUE(
        Process_Parse_Stat("4242 (my (odd) name) T 1 4240 4239 0 -1 4194560 1 2 3 4 150 25 0 0 20 0 1 0 "
                           "987654 1000 10\n",
                           s));
    EXPECT_EQ(s.State, 'T');
    EXPECT_EQ(s.Parent, 1);
    EXPECT_EQ(s.Group, 4240);
    EXPECT_EQ(s.Session, 4239);
    EXPECT_EQ(s.User_Ticks, 150u);
    EXPECT_EQ(s.System_Ticks, 25u);
    EXPECT_EQ(s.Start_Ticks, 987654u);
    const char* malformed[] = {
        "",
        "4242 no parentheses S 1 2 3",
        "4242 (name) S 1 2",                                               // too short
        "4242 (name) S x 4240 4239 0 -1 0 1 2 3 4 150 25 0 0 20 0 1 0 9",  // no number
        "4242 (name) SS 1 4240 4239 0 -1 0 1 2 3 4 150 25 0 0 20 0 1 0 9", // no state letter
        "4242 (name) S 1 -4 4239 0 -1 0 1 2 3 4 150 25 0 0 20 0 1 0 9",    // negative group
    };
    for (const char* text : malformed) EXPECT_FALSE(Process_Parse_Stat(text, s)) << text;
}

class Process_Spawn : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/quelm_process_XXXXXX";
        folder = ::mkdtemp(pattern);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
    static std::string Read(const std::string& path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string folder;
};

TEST_F(Process_Spawn, RunsTheScriptInItsOwnSessionAndFolderWithNothingInherited) {
    // A descriptor the program holds open without close-on-exec must not reach the script.
    const int held = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::dup2(held, 57), 57);
    // Nor the online password, whatever the environment holds; a variable that only starts with
    // its name is passed on.
    ::setenv(PROCESS_PASSWORD_VARIABLE, "Pw-spawn-3x", 1);
    ::setenv("QUELM_UWPASSAGE", "kept", 1);
    Write(folder + "/s.sh", "pwd > where.txt\n[ -e /proc/$$/fd/57 ] && echo leaked > leak.txt\n"
                            "[ -n \"${QUELM_UWPASS+set}\" ] && echo leaked > password.txt\n"
                            "echo \"$QUELM_UWPASSAGE\" > passage.txt\n"
                            "echo out; echo err >&2\n"
                            "read line; echo \"read:$line\"\nsleep 0.3\n");
    Process_Child child;
    int error = 0;
    Spawn_Failure failure = Spawn_Failure::None;
    ASSERT_TRUE(
        Process_Spawn_Script("/bin/sh", folder + "/s.sh", folder, folder + "/s.log", child, error, failure))
        << static_cast<int>(failure);
    ::close(57);
    ::close(held);
    ::unsetenv(PROCESS_PASSWORD_VARIABLE);
    ::unsetenv("QUELM_UWPASSAGE");
    ASSERT_GT(child.Pid, 1);
    ASSERT_GT(child.Pidfd, 2);
    EXPECT_EQ(::fcntl(child.Pidfd, F_GETFD) & FD_CLOEXEC, FD_CLOEXEC);
    Process_Stat s;
    ASSERT_TRUE(Process_Read_Stat(child.Pid, s));
    EXPECT_EQ(s.Session, child.Pid);
    EXPECT_EQ(s.Group, child.Pid);
    EXPECT_EQ(s.Parent, ::getpid());
    EXPECT_EQ(s.Owner, ::getuid());
    EXPECT_EQ(Process_Ended(child.Pidfd), 0);
    int status = 0;
    EXPECT_EQ(Process_Reap(child.Pid, status), 0); // running: not waited on
    for (int i = 0; i < 300 && Process_Ended(child.Pidfd) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(Process_Ended(child.Pidfd), 1);
    EXPECT_EQ(Process_Reap(child.Pid, status), 1);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(Process_Reap(child.Pid, status), -1);
    Process_Close(child.Pidfd);
    EXPECT_EQ(Read(folder + "/where.txt"), folder + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder + "/leak.txt"));
    EXPECT_FALSE(std::filesystem::exists(folder + "/password.txt"));
    EXPECT_EQ(Read(folder + "/passage.txt"), "kept\n");
    EXPECT_EQ(Read(folder + "/s.log"), "out\nerr\nread:\n");
}

TEST_F(Process_Spawn, FailuresStartNothingAndSayWhat) {
    Write(folder + "/s.sh", "touch ran\n");
    using F = Spawn_Failure;
    struct Case {
        std::string shell, script, where, log;
        int error;
        Spawn_Failure failure;
    } cases[] = {
        {"/bin/sh", "s.sh", folder, folder + "/s.log", EINVAL, F::Not_Absolute},
        {"/bin/sh", folder + "/s.sh", "relative", folder + "/s.log", EINVAL, F::Not_Absolute},
        {"/bin/sh", folder + "/absent.sh", folder, folder + "/s.log", ENOENT, F::Script_Unreadable},
        {"/bin/sh", folder + "/s.sh", folder + "/absent", folder + "/s.log", ENOENT, F::Folder_Unusable},
        {"/bin/sh", folder + "/s.sh", folder + "/s.sh", folder + "/s.log", ENOTDIR, F::Folder_Unusable},
        {"/nonexistent/sh", folder + "/s.sh", folder, folder + "/s.log", ENOENT, F::Not_Started},
        {"/bin/sh", folder + "/s.sh", folder, folder + "/s.sh/s.log", ENOTDIR,
         F::Not_Started}, // log under a file
    };
    for (const Case& c : cases) {
        Process_Child child;
        int error = 0;
        Spawn_Failure failure = Spawn_Failure::None;
        EXPECT_FALSE(Process_Spawn_Script(c.shell, c.script, c.where, c.log, child, error, failure))
            << c.script;
        EXPECT_EQ(error, c.error) << c.script << " in " << c.where;
        EXPECT_EQ(failure, c.failure) << c.script << " in " << c.where;
        EXPECT_EQ(child.Pid, 0);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(std::filesystem::exists(folder + "/ran"));
}

TEST(Process_Signal_Group, RefusesTheGroupsOfInitAndEveryProcess) {
    for (pid_t g : {-1, 0, 1}) {
        EXPECT_EQ(Process_Signal_Group(g, 0), EINVAL) << g;
        EXPECT_FALSE(Process_Group_Exists(g)) << g;
    }
}

} // namespace
