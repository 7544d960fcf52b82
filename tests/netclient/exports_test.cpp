// The exports' own checks, before any conversation: texts that do not fit their fields are refused
// (never cut) with a message that names the field and not the value, a refused server file fails
// like an unreachable server without a connection, and case lists go back through DeleteMemory.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cstdlib>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "netclient/net_texts.h"
#include "netclient/veq_net_dialogs.h"
#include "netclient/veq_net_module.h"
#include "tests/netclient/net_unit_support.h"
#include "tests/platform/settings_env.h"

namespace {

const std::string Too_Long_Text = "입력한 내용이 허용된 길이를 넘습니다.";
const std::string Unreachable_Text = "서버에 연결할 수 없습니다.";

// A listening socket on 127.0.0.1 that counts the connections made to it.
class Counting_Listener {
public:
    Counting_Listener() { fd_ = Listen_On_Loopback(port, SOCK_NONBLOCK); }
    ~Counting_Listener() { ::close(fd_); }
    int Accepted() {
        int n = 0;
        for (int fd; (fd = ::accept(fd_, nullptr, nullptr)) >= 0; ++n) ::close(fd);
        return n;
    }
    int port = 0;

private:
    int fd_ = -1;
};

class Net_Exports : public ::testing::Test {
protected:
    void SetUp() override {
        VEQ_Net_Dialogs dialogs;
        dialogs.Make = [this](int resource, void*, bool,
                              const std::string&) -> std::unique_ptr<VEQ_Progress_Dialog> {
            ++dialogs_made;
            (void)resource;
            return std::make_unique<Recording_Sink>();
        };
        dialogs.Message_Box = [this](void*, const std::string& text) { boxes.push_back(text); };
        VEQ_Net_Set_Dialogs(dialogs);
        folder = Settings_Folder();
        Make_Folders(folder);
        // A server that never answers ends the job soon.
        Scoped_Settings_Env::Write(folder + "downloadfileinfo.ini",
                                   "[CONNECTION]\r\nRECEIVE_TIMEOUT=200\r\nCONNECT_TIMEOUT=500\r\n");
    }
    void TearDown() override { VEQ_Net_Set_Dialogs({}); }
    void Server_File(int port, mode_t mode = 0600, std::size_t size = 8) {
        std::string bytes(size, '\0');
        for (int k = 0; k < 4; ++k) bytes[k] = static_cast<char>((port >> (8 * k)) & 0xFF);
        const char address[4] = {127, 0, 0, 1};
        for (std::size_t k = 4; k < 8 && k < size; ++k) bytes[k] = address[k - 4];
        const std::string path = folder + "serverinfo.dat";
        ::unlink(path.c_str());
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        ::fchmod(fd, mode);
        ::close(fd);
    }
    static Text_Entry Entry(const std::string& text) {
        return Text_Entry{static_cast<std::int32_t>(text.size() + 1), const_cast<char*>(text.c_str())};
    }
    static Text_Entry Entry(const char* text) {
        return Text_Entry{static_cast<std::int32_t>(std::strlen(text) + 1), const_cast<char*>(text)};
    }
    static Text_Entry Entry(std::string&&) = delete; // would not outlive the call

    Scoped_Settings_Env env;
    std::string folder;
    std::vector<std::string> boxes;
    int dialogs_made = 0;
};

TEST_F(Net_Exports, TextsBeyondTheirFieldsAreRefusedBeforeAnyConnection) {
    Counting_Listener listener;
    Server_File(listener.port);
    const std::string password_19 = "secret-pass-19bytes";
    const struct {
        const char* field;
        std::string id, name, password, case_name;
    } cases[] = {
        {"UserID", std::string(20, 'i'), "n", "p", "c"},
        // Seven Korean letters are 21 bytes: the field counts bytes, not letters.
        {"UserID", "가나다라마바사", "n", "p", "c"},
        {"UserName", "i", std::string(40, 'n'), "p", "c"},
        {"Password", "i", "n", "secret-pass", "c"}, // 11 bytes fit
        {"Password", "i", "n", password_19.substr(0, 12), "c"},
        {"CaseName", "i", "n", "p", std::string(256, 'c')},
    };
    for (const auto& c : cases) {
        boxes.clear();
        DllRunSolverInfo info{};
        info.User = {Entry(c.id), Entry(c.name), Entry(c.password)};
        info.CaseName = Entry(c.case_name);
        EXPECT_EQ(DLLInterface_RunSolver(&info, nullptr), 0) << c.field;
        if (c.password == "secret-pass") {
            // Every text fits: the call went on to the server, which then did not answer in time.
            EXPECT_TRUE(boxes.empty());
            EXPECT_EQ(listener.Accepted(), 1) << c.field;
            EXPECT_EQ(dialogs_made, 1);
            continue;
        }
        ASSERT_EQ(boxes.size(), 1u) << c.field;
        EXPECT_EQ(boxes[0], Too_Long_Text + " (" + c.field + ")");
        EXPECT_EQ(boxes[0].find(c.password), std::string::npos);
        EXPECT_EQ(listener.Accepted(), 0) << c.field;
    }
    // The same for the case operations, with a listed case's name.
    const std::string long_name(256, 'c');
    DllUserInfo user{Entry("i"), Entry("n"), Entry("p")};
    DllCaseInfo info{};
    info.CaseName = Entry(long_name);
    boxes.clear();
    EXPECT_EQ(DLLInterface_DeleteCaseInfo(&user, &info, nullptr), 0);
    EXPECT_EQ(DLLInterface_CancelCaseAnalysis(&user, &info, nullptr), 0);
    EXPECT_EQ(DLLInterface_GetFilesInCase(&user, &info, "/tmp/", nullptr, 1), 0);
    EXPECT_EQ(boxes, std::vector<std::string>(3, Too_Long_Text + " (CaseName)"));
    EXPECT_EQ(listener.Accepted(), 0);
    EXPECT_EQ(dialogs_made, 1);
}

TEST_F(Net_Exports, ACaseNameThatCannotBeAFolderIsNotDownloaded) {
    Counting_Listener listener;
    Server_File(listener.port);
    DllUserInfo user{Entry("i"), Entry("n"), Entry("p")};
    for (const char* name : {"../x", "/etc/x", "a/b", "..", ".", "a\x01", ""}) {
        boxes.clear();
        DllCaseInfo info{};
        info.CaseName = Entry(name);
        EXPECT_EQ(DLLInterface_GetFilesInCase(&user, &info, env.Root().c_str(), nullptr, 1), 0) << name;
        EXPECT_EQ(boxes, std::vector<std::string>{"케이스 해석 파일 받기 실패."}) << name;
    }
    EXPECT_EQ(listener.Accepted(), 0);
}

// A server file the library must not trust fails as an unreachable server does, and says it is the
// file.
TEST_F(Net_Exports, ARefusedServerFileFailsWithoutConnectingAndNamesTheFile) {
    Counting_Listener listener;
    DllUserInfo user{Entry("i"), Entry("n"), Entry("p")};
    DllCaseInfo info{};
    info.CaseName = Entry("c");
    const struct {
        mode_t mode;
        std::size_t size;
    } files[] = {{0666, 8}, {0620, 8}, {0600, 7}, {0600, 9}};
    for (const auto& f : files) {
        Server_File(listener.port, f.mode, f.size);
        boxes.clear();
        EXPECT_EQ(DLLInterface_DeleteCaseInfo(&user, &info, nullptr), 0);
        EXPECT_EQ(boxes, std::vector<std::string>{
                             std::string(Net_Text_In(1013, 4, Net_Connect_Failure::Server_File))});
    }
    EXPECT_EQ(listener.Accepted(), 0);
    EXPECT_EQ(dialogs_made, 0);
}

TEST_F(Net_Exports, DeleteMemoryGivesBackOnlyCaseLists) {
    VEQ_Array list{};
    list.owns = 1;
    DLLInterface_DeleteMemory(&list, MEMORYDATA_CASE_LIST);
    EXPECT_EQ(list.items, nullptr);
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(list.capacity, 0);

    // A list as the library hands it out: malloc'd records, texts and block, one slot empty.
    list.capacity = 3;
    list.count = 2;
    auto** items = static_cast<DllCaseInfoEx**>(std::calloc(3, sizeof(DllCaseInfoEx*)));
    list.items = items;
    items[0] = static_cast<DllCaseInfoEx*>(std::calloc(1, sizeof(DllCaseInfoEx)));
    items[0]->CaseName.text = ::strdup("one");
    items[0]->Message.text = ::strdup("msg");
    DLLInterface_DeleteMemory(&list, static_cast<MEMORYDATA_TYPE>(2));
    EXPECT_EQ(list.items, items);
    EXPECT_EQ(list.count, 2);
    DLLInterface_DeleteMemory(&list, MEMORYDATA_CASE_LIST);
    EXPECT_EQ(list.items, nullptr);
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(list.capacity, 0);
    EXPECT_EQ(list.owns, 1);
    DLLInterface_DeleteMemory(nullptr, MEMORYDATA_CASE_LIST);
}

} // namespace
