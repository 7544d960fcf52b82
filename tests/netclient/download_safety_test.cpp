// Downloads against the test server that must stay in their folders whatever stands in the way (links
// planted in place of the case folder or a subfolder, a link swapped in while the download runs), the
// caller's folder taken as a folder with or without its separator, the limits of a request whose
// server drips its bytes, and the connect to a server that never answers.
#include "conversation_fixture.h"

#include "netclient/net_engine.h"

#include <algorithm>
#include <atomic>
#include <fcntl.h>
#include <filesystem>
#include <thread>
#include <unistd.h>

namespace Net_Test {
namespace {

// Extension lists and folders as a user sets them up: Input, Pics and Third below the case folder.
const Sorting Three_Folders{"!.dat!", "Input\\", "!.jpg!", "Pics\\", "!.log!", "Third\\"};

class Download_Folder_Test : public Conversation_Test {
protected:
    void SetUp() override {
        Conversation_Test::SetUp();
        outside = env.Root() + "outside/";
        std::filesystem::create_directories(outside);
    }
    Service Three_Files() {
        Service s;
        s.Files = {{"a.dat", "dat", -1}, {"b.jpg", "jpg", -1}, {"c.log", "log", -1}, {"case.isp", "isp", -1}};
        return s;
    }
    // Every path below the download folder (links not followed), in order.
    std::vector<std::string> Tree() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::recursive_directory_iterator(down))
            names.push_back(e.path().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::vector<std::string> Outside() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::recursive_directory_iterator(outside))
            names.push_back(e.path().string());
        return names;
    }
    std::string outside;
};

// A link (or a file) where the case folder or one of its subfolders goes refuses the download before
// any file is written, with the folder named; nothing reaches where the link points, and the folders
// the download made before the refusal are taken away again, those that were there before kept. Something in
// the input folder's place is taken for an earlier download: the files go beside it, into
// DownLoadInput, which must then be a real folder in turn.
TEST_F(Download_Folder_Test, ALinkOrFileInPlaceOfAFolderRefusesTheDownload) {
    const std::string k = std::string(CASE) + "/";
    const struct {
        const char* what;
        std::vector<std::string> links; // below the download folder, each pointing outside
        std::string file;               // a plain file there
        std::string refused;            // the folder named; empty: the download succeeds
    } cases[] = {
        {"case folder", {CASE}, "", k},
        {"second folder", {k + "Pics"}, "", k + "Pics/"},
        {"third folder", {k + "Third"}, "", k + "Third/"},
        {"input folder and its other folder", {k + "Input", k + "DownLoadInput"}, "", k + "DownLoadInput/"},
        {"a file as the case folder", {}, CASE, k},
        {"a file as the second folder", {}, k + "Pics", k + "Pics/"},
        {"input folder", {k + "Input"}, "", ""},
    };
    Test_Server server(Serve(Three_Files()));
    Point_At(server.Port(), Three_Folders);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        recorder.Clear();
        std::filesystem::remove_all(down);
        std::filesystem::create_directories(down);
        if (c.links.empty() || c.links[0] != CASE) std::filesystem::create_directories(down + CASE);
        if (c.file == CASE) std::filesystem::remove(down + CASE);
        for (const std::string& link : c.links)
            ASSERT_EQ(::symlink(outside.c_str(), (down + link).c_str()), 0);
        if (!c.file.empty()) std::ofstream(down + c.file) << "mine";
        // Something of the user's in the case folder, beside where the download's folders go.
        if (c.file != CASE && (c.links.empty() || c.links[0] != CASE))
            std::filesystem::create_directories(down + k + "Mine");
        const std::vector<std::string> before = Tree();
        DllUserInfo user = User();
        DllCaseInfo info = Case_Info(3, CASE);
        EXPECT_EQ(DLLInterface_GetFilesInCase(&user, &info, down.c_str(), nullptr, 1), c.refused.empty());
        ASSERT_TRUE(server.Wait_Idle());
        EXPECT_TRUE(Outside().empty());
        if (!c.file.empty()) {
            EXPECT_EQ(Read(down + c.file), "mine");
        }
        if (c.refused.empty()) {
            EXPECT_TRUE(recorder.Messages().empty());
            EXPECT_EQ(Read(down + k + "DownLoadInput/a.dat"), "dat");
            EXPECT_EQ(Read(down + k + "Project_DownLoad.isp"), "isp");
            continue;
        }
        EXPECT_EQ(recorder.Messages(),
                  (std::vector<std::string>{down + c.refused + " " + Msg(1023), Msg(1040)}));
        EXPECT_TRUE(recorder.Texts("file").empty());
        EXPECT_EQ(Tree(), before);
    }
}

// The case folder renamed away and a link put in its place while the download runs: the remaining
// files still go into the folder the download made, never through the link.
TEST_F(Download_Folder_Test, ALinkSwappedInDuringTheDownloadIsNotFollowed) {
    Test_Server server(Serve(Three_Files()));
    Point_At(server.Port(), Three_Folders);
    const std::string moved = down + "moved";
    recorder.on_event = [&](const Shown& s) {
        if (s.Event == "file" && s.Text == "b.jpg") {
            std::filesystem::rename(down + CASE, moved);
            ASSERT_EQ(::symlink(outside.c_str(), (down + CASE).c_str()), 0);
        }
    };
    DllUserInfo user = User();
    DllCaseInfo info = Case_Info(3, CASE);
    EXPECT_EQ(DLLInterface_GetFilesInCase(&user, &info, down.c_str(), nullptr, 1), 1);
    recorder.on_event = nullptr;
    EXPECT_TRUE(recorder.Messages().empty());
    EXPECT_TRUE(Outside().empty());
    EXPECT_EQ(Read(moved + "/Input/a.dat"), "dat");
    EXPECT_EQ(Read(moved + "/Pics/b.jpg"), "jpg");
    EXPECT_EQ(Read(moved + "/Third/c.log"), "log");
    EXPECT_EQ(Read(moved + "/Project.isp"), "isp");
}

// The folder the program passes is a folder, whether its text ends with a separator or not.
TEST_F(Download_Folder_Test, TheCallersFolderIsJoinedAsAFolder) {
    Service s;
    s.Files = {{"b.txt", "text", -1}};
    Test_Server server(Serve(s));
    Point_At(server.Port());
    for (const std::string& folder : {down, down.substr(0, down.size() - 1)}) {
        SCOPED_TRACE(folder);
        recorder.Clear();
        std::filesystem::remove_all(down + CASE);
        DllUserInfo user = User();
        DllCaseInfo info = Case_Info(3, CASE);
        EXPECT_EQ(DLLInterface_GetFilesInCase(&user, &info, folder.c_str(), nullptr, 1), 1);
        EXPECT_EQ(Read(down + CASE + "/b.txt"), "text");
        EXPECT_EQ(recorder.Texts("make").at(0), "1002 modal " + down + CASE);
        // Nothing beside the download folder.
        EXPECT_FALSE(std::filesystem::exists(env.Root() + "down" + CASE));
        ASSERT_TRUE(server.Wait_Idle());
    }
}

// A case folder that cannot be made fails the download as that folder, not as the file meant for it:
// a download folder below a plain file, and one removed while the library holds it (as when another
// program takes the folder away mid-download).
TEST_F(Download_Folder_Test, ACaseFolderThatCannotBeMadeFailsAsTheFolder) {
    Test_Server server(Serve(Three_Files()));
    Point_At(server.Port(), Three_Folders);
    std::ofstream(env.Root() + "plain") << "mine";
    const std::string gone = env.Root() + "gone/";
    std::filesystem::create_directories(gone);
    const int held = ::open(gone.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::rmdir(gone.c_str()), 0);
    for (const std::string& at :
         {env.Root() + "plain/down/", "/proc/self/fd/" + std::to_string(held) + "/"}) {
        SCOPED_TRACE(at);
        recorder.Clear();
        DllUserInfo user = User();
        DllCaseInfo info = Case_Info(3, CASE);
        EXPECT_EQ(DLLInterface_GetFilesInCase(&user, &info, at.c_str(), nullptr, 1), 0);
        EXPECT_EQ(recorder.Messages(), (std::vector<std::string>{at + CASE + "/ " + Msg(1023), Msg(1040)}));
        ASSERT_TRUE(server.Wait_Idle());
    }
    ::close(held);
}

// A server that keeps every single wait short but moves fewer bytes than the slowest rate (32768 a
// second by default) over the receive time-out (1 s here, 1.25 s in one row) ends the request about
// one time-out later, whatever size it announced, and says so with the limits as they are; one that
// keeps above the rate finishes. Outside the transfers the request has the receive time-out in all.
TEST_F(Download_Folder_Test, AServerBelowTheSlowestRateEndsTheRequest) {
    // A download of one file announced at `announced` bytes: `burst` bytes at once, then `pieces`
    // frames of `piece` bytes 50 ms apart.
    auto drip = [](std::int64_t announced, std::uint32_t burst, std::uint32_t piece, int pieces) {
        return [=](Session& s) {
            s.Receive_Request();
            s.Step(STEP_DOWNLOAD);
            s.Send_Frame(Download_Header(1, announced));
            s.Send_Frame(File_Record(announced, "a.txt"));
            s.Send_Frame(File_Header("a.txt", announced));
            for (std::uint32_t at = 0; at < burst; at += 1u << 20) {
                const std::uint32_t n = std::min(burst - at, 1u << 20);
                s.Send_Length(n);
                s.Send_Raw(std::string(n, 'b'));
            }
            for (int k = 0; k < pieces; ++k) {
                s.Send_Length(piece);
                s.Send_Raw(std::string(piece, 'x'));
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            s.Result(0);
        };
    };
    const std::string file_failed = down + CASE + "/a.txt " + Msg(1047);
    const struct {
        const char* what;
        Script script;
        int receive_ms;
        std::vector<std::string> after; // the messages after 1056; none: the download succeeds
    } cases[] = {
        {"a byte each 50 ms of 10^8 announced", drip(100000000, 0, 1, 200), 1000, {file_failed, Msg(1040)}},
        {"4 MB at once, then a byte each 50 ms",
         drip(100000000, 4 << 20, 1, 200),
         1000,
         {file_failed, Msg(1040)}},
        {"1 KiB each 50 ms, 0.6 of the rate", drip(100000000, 0, 1024, 200), 1250, {file_failed, Msg(1040)}},
        {"4 KiB each 50 ms, 2.5 times the rate", drip(50 * 4096, 0, 4096, 50), 1000, {}},
        {"a reply header a byte each 200 ms",
         [](Session& s) {
             s.Receive_Request();
             const std::string header = Reply_Header(REPLY_STEP, STEP_DOWNLOAD);
             s.Send_Length(static_cast<std::uint32_t>(header.size()));
             for (char c : header) {
                 s.Send_Raw(std::string(1, c));
                 std::this_thread::sleep_for(std::chrono::milliseconds(200));
             }
             s.Wait_For_Close(3000);
         },
         1000,
         {Msg(1035)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        recorder.Clear();
        std::filesystem::remove_all(down + CASE);
        Test_Server server(c.script, 1000);
        Point_At(server.Port());
        std::string ini = Read(Settings_Folder() + "downloadfileinfo.ini");
        ini.replace(ini.find("RECEIVE_TIMEOUT=1000"), 20, "RECEIVE_TIMEOUT=" + std::to_string(c.receive_ms));
        std::ofstream(Settings_Folder() + "downloadfileinfo.ini", std::ios::binary | std::ios::trunc) << ini;
        DllUserInfo user = User();
        DllCaseInfo info = Case_Info(3, CASE);
        const auto start = std::chrono::steady_clock::now();
        const int result = DLLInterface_GetFilesInCase(&user, &info, down.c_str(), nullptr, 1);
        const auto took = std::chrono::steady_clock::now() - start;
        ASSERT_TRUE(server.Wait_Idle(15000));
        if (c.after.empty()) {
            EXPECT_EQ(result, 1);
            EXPECT_TRUE(recorder.Messages().empty()) << recorder.Messages().at(0);
            EXPECT_EQ(Read(down + CASE + "/a.txt"), std::string(50 * 4096, 'x'));
            continue;
        }
        EXPECT_EQ(result, 0);
        EXPECT_GE(took, std::chrono::milliseconds(c.receive_ms));
        EXPECT_LT(took, std::chrono::milliseconds(c.receive_ms + 2000));
        const std::string limit = c.receive_ms == 1000 ? "1" : "1.25";
        std::string deadline = Msg(1056);
        deadline.replace(deadline.find("%1"), 2, limit);
        deadline.replace(deadline.find("%2"), 2, "32768");
        std::vector<std::string> expected = c.after;
        // The message of the file that failed comes before the limit's, the step's after it.
        expected.insert(expected.end() - 1, deadline);
        EXPECT_EQ(recorder.Messages(), expected);
        EXPECT_FALSE(std::filesystem::exists(down + CASE + "/a.txt"));
    }
}

// A server that answers a download or a case list with one empty step after another, each well inside
// the receive time-out, holds the request no longer than the slowest rate allows over the whole
// request: the request ends about one receive time-out after its first step, inside a step, with the
// limit's message, long before the server runs out of steps; a modeless download so held ends as well and
// leaves the library free for the next request.
TEST_F(Download_Folder_Test, EmptyStepsOneAfterAnotherEndTheRequest) {
    constexpr int Receive_Ms = 600;
    constexpr int Steps = 80; // 12 s of steps 150 ms apart
    auto repeat = [](std::int32_t step, std::string body, std::shared_ptr<std::atomic<int>> sent) {
        return [=](Session& s) {
            s.Receive_Request();
            s.Step(step);
            // Each step's empty body comes late, with the next step right behind it.
            std::string frames;
            for (const std::string& payload : {body, Reply_Header(REPLY_STEP, step)}) {
                const auto n = static_cast<std::uint32_t>(payload.size());
                frames += std::string{char(n), char(n >> 8), char(n >> 16), char(n >> 24)} + payload;
            }
            for (int k = 0; k < Steps; ++k) {
                if (s.Wait_For_Close(150)) return;
                s.Send_Raw(frames);
                ++*sent;
            }
            s.Send_Frame(body);
            s.Result(0);
        };
    };
    const struct {
        const char* what;
        std::int32_t step;
        std::string body;
        int modal;                // -1: a case list
        int inside, step_message; // the messages of the step and of the request
    } cases[] = {
        {"download", STEP_DOWNLOAD, Download_Header(0, 0), 1, 1045, 1040},
        {"case list", STEP_LIST, Count_Header(0), -1, 1043, 1039},
        {"short case list", STEP_SHORT_LIST, Count_Header(0), -1, 1043, 1038},
        // Last: the library is free again only once its owner has been told.
        {"modeless download", STEP_DOWNLOAD, Download_Header(0, 0), 0, 1045, 1040},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        recorder.Clear();
        auto sent = std::make_shared<std::atomic<int>>(0);
        Test_Server server(repeat(c.step, c.body, sent), 1000);
        Point_At(server.Port());
        std::string ini = Read(Settings_Folder() + "downloadfileinfo.ini");
        ini.replace(ini.find("RECEIVE_TIMEOUT=1000"), 20, "RECEIVE_TIMEOUT=" + std::to_string(Receive_Ms));
        std::ofstream(Settings_Folder() + "downloadfileinfo.ini", std::ios::binary | std::ios::trunc) << ini;
        DllUserInfo user = User();
        DllCaseInfo info = Case_Info(3, CASE);
        VEQ_Array list{};
        const int result = c.modal < 0
                               ? DLLInterface_GetCaseInfoExList(&user, &list, nullptr)
                               : DLLInterface_GetFilesInCase(&user, &info, down.c_str(), nullptr, c.modal);
        DLLInterface_DeleteMemory(&list, MEMORYDATA_CASE_LIST);
        if (c.modal == 0) {
            // The download goes on behind the caller, who is told of its end.
            EXPECT_EQ(result, 1);
            ASSERT_TRUE(recorder.Wait_For("notify", 60000));
            EXPECT_EQ(recorder.Values("notify"), std::vector<std::int64_t>{VEQ_NET_DOWNLOAD_FAILED});
        } else {
            EXPECT_EQ(result, 0);
        }
        ASSERT_TRUE(server.Wait_Idle(15000));
        EXPECT_LT(sent->load(), Steps);
        std::string deadline = Msg(1056);
        deadline.replace(deadline.find("%1"), 2, "0.6");
        deadline.replace(deadline.find("%2"), 2, "32768");
        EXPECT_EQ(recorder.Messages(),
                  (std::vector<std::string>{Msg(c.inside), deadline, Msg(c.step_message)}));
    }
    // The library takes the next request once the modeless download has let it go.
    Test_Server server(Serve(Service{}));
    Point_At(server.Port());
    DllUserInfo user = User();
    DllCaseInfo info = Case_Info(3, CASE);
    const std::string busy = Msg(1013, Net_Connect_Failure::Busy);
    int result = 0;
    for (int k = 0; k < 1000 && result == 0; ++k) {
        recorder.Clear();
        result = DLLInterface_DeleteCaseInfo(&user, &info, nullptr);
        if (result == 0 && recorder.Messages() != std::vector<std::string>{busy}) break;
        std::this_thread::yield();
    }
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(recorder.Messages().empty());
}

using Slow_Connect_Test = Conversation_Test;

// A server that never answers the connect: the connecting dialog stands while the library waits (the
// caller's thread only runs the dialog), and the connect time-out ends it with the message of an
// unreachable server; Cancel ends it at once, without a message.
TEST_F(Slow_Connect_Test, TheConnectingDialogWaitsAndCancelEndsIt) {
    Unanswering_Listener silent;
    ASSERT_NE(silent.Port(), 0);
    Point_At(silent.Port());
    for (bool cancel : {false, true}) {
        SCOPED_TRACE(cancel);
        recorder.Clear();
        recorder.on_event = [cancel](const Shown& s) {
            if (cancel && s.Event == "make" && s.Sink) s.Sink->running = 0;
        };
        DllUserInfo user = User();
        DllCaseInfo info = Case_Info(3, CASE);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(DLLInterface_DeleteCaseInfo(&user, &info, nullptr), 0);
        const auto took = std::chrono::steady_clock::now() - start;
        recorder.on_event = nullptr;
        EXPECT_EQ(recorder.Texts("make"), std::vector<std::string>{"1003 modal " + Msg(1057)});
        EXPECT_EQ(recorder.Texts("ended").size(), 1u);
        if (cancel) {
            EXPECT_TRUE(recorder.Messages().empty());
            EXPECT_LT(took, std::chrono::milliseconds(900));
        } else {
            EXPECT_EQ(recorder.Messages(), std::vector<std::string>{Msg(1013)});
            EXPECT_GE(took, std::chrono::milliseconds(900)); // CONNECT_TIMEOUT=1000
        }
    }
}

} // namespace
} // namespace Net_Test
