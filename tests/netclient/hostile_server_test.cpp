// A server that lies, overflows, stalls or hangs up: every such conversation fails with a message, the
// dialog closes, nothing partial stays on disk and nothing is written outside the download folder.
#include "conversation_fixture.h"

#include <cstring>
#include <filesystem>
#include <sys/stat.h>

// Inside the server's namespace, so its names win over the library's own of the same spelling.
namespace Net_Test {
namespace {

// Feeds broken or mismatched server conversations to the library's list, download and start calls
// and checks what each one leaves behind. Cases builds rows that pair an Operation with a Script;
// the first test installs each script on one shared Test_Server, lets Perform make the library
// call, and compares the folder tree with a snapshot taken just before. The second test turns this
// round: the server offers a plain file and the case name handed in by the caller is bad. In both,
// the server must be idle again before the next row starts.
enum class Operation { List, Download, Start };

// The rows outlive Cases, so `what` has to point at a string literal; the c_str() of a local
// string would dangle by the time the trace prints it.
struct Hostile {
    const char* what;
    Operation op;
    Script script;
};

// The download's opening up to one file's record and header, both naming and sizing it alike.
void Offer_File(Session& io, std::string_view name, std::int64_t size, std::int64_t total) {
    // Stops right before the content, so whatever the caller sends next stands where the file's
    // bytes are expected.
    io.Receive_Request();
    io.Step(STEP_DOWNLOAD);
    io.Send_Frame(Download_Header(1, total));
    io.Send_Frame(File_Record(size, name));
    io.Send_Frame(File_Header(name, size));
}

// Ends the script once the client hangs up (or the server's time-out passes).
void Linger(Session& io) { io.Wait_For_Close(20000); }

// Captures by value because the script runs after this function has returned. The bad length
// stands either where the step reply belongs or, with in_content, where a 10-byte file's content
// belongs.
Script Bad_Length(std::uint32_t length, bool in_content) {
    return [=](Session& io) {
        if (in_content) {
            Offer_File(io, "a.txt", 10, 10);
        } else {
            io.Receive_Request();
        }
        // The 64 bytes that follow fit none of the lengths used: too many for 0, far too few for
        // 2^31-1 and 2^32-1. The connection then stays open, so the client has to reject the
        // length itself and is not rescued by a hang-up.
        io.Send_Length(length);
        io.Send_Raw(std::string(64, 'z'));
        Linger(io);
    };
}

// One file offered in a download by the records given, its content, then a success.
Script Offer(std::int32_t count, std::int64_t total, std::string record, std::string header,
             std::string content) {
    return [=](Session& io) {
        io.Receive_Request();
        io.Step(STEP_DOWNLOAD);
        io.Send_Frame(Download_Header(count, total));
        io.Send_Frame(record);
        io.Send_Frame(header);
        // Empty content means no frame at all, which differs from a frame of length 0.
        if (!content.empty()) io.Send_Frame(content);
        // Success is claimed whatever was sent before, so a failure has to come from the client's
        // own checks.
        io.Result(0);
        Linger(io);
    };
}

// Answers with a step that belongs to another operation, backed by a believable payload and a
// success. STEP_UPLOAD and STEP_START get no payload, only the result.
Script Foreign_Step(std::int32_t step) {
    return [step](Session& io) {
        io.Receive_Request();
        io.Step(step);
        // What the step would carry if the client took it.
        if (step == STEP_CASE_LIST || step == STEP_SHORT_LIST) {
            io.Send_Frame(Count_Header(1));
            io.Send_Frame(step == STEP_CASE_LIST ? Case_Ex_Record({}) : Case_Record(1, 0, 0, 0, "x"));
        } else if (step == STEP_DOWNLOAD) {
            io.Send_Download({{"x.txt", "xx", -1}});
        }
        io.Result(0);
        Linger(io);
    };
}

std::vector<Hostile> Cases() {
    std::vector<Hostile> c;
    using O = Operation;
    // Gives six rows, three lengths in two positions. 0x7FFFFFFF is the largest signed 32-bit
    // value, and 0xFFFFFFFF turns into -1 if it is read as signed.
    for (auto [length, name] :
         {std::pair<std::uint32_t, const char*>{0, "0"}, {0x7FFFFFFFu, "2^31-1"}, {0xFFFFFFFFu, "2^32-1"}}) {
        c.push_back({name, O::List, Bad_Length(length, false)});
        c.push_back({name, O::Download, Bad_Length(length, true)});
    }
    c.push_back({"case record of 600 bytes", O::List, [](Session& io) {
                     io.Receive_Request();
                     io.Step(STEP_CASE_LIST);
                     io.Send_Frame(Count_Header(1));
                     io.Send_Frame(Case_Ex_Record({}) + std::string(12, '\0'));
                     io.Result(0);
                     Linger(io);
                 }});
    // One record follows either count and no result is sent. A client that believes 10^9 would
    // wait for records that do not come, or reserve room for them all.
    for (std::int32_t count : {1000000000, -1})
        c.push_back({count < 0 ? "case count -1" : "case count 10^9", O::List, [count](Session& io) {
                         io.Receive_Request();
                         io.Step(STEP_CASE_LIST);
                         io.Send_Frame(Count_Header(count));
                         io.Send_Frame(Case_Ex_Record({}));
                         Linger(io);
                     }});
    c.push_back({"texts without terminator", O::List, [](Session& io) {
                     io.Receive_Request();
                     io.Step(STEP_CASE_LIST);
                     io.Send_Frame(Count_Header(1));
                     Case_Row r;
                     // These texts hold no zero byte. The row still expects a return of 0, so the
                     // record has to be refused, not merely cut short.
                     r.CaseName = std::string(256, 'n');
                     r.StartTime = std::string(20, 's');
                     r.Message = std::string(256, 'm');
                     io.Send_Frame(Case_Ex_Record(r));
                     io.Result(0);
                     Linger(io);
                 }});
    // Each operation is given only steps that are foreign to it: a list request skips the two list
    // steps here, a download skips STEP_DOWNLOAD, and a start skips STEP_UPLOAD and STEP_START.
    for (std::int32_t step : {STEP_UPLOAD, STEP_START, STEP_DOWNLOAD})
        c.push_back({"foreign step", O::List, Foreign_Step(step)});
    for (std::int32_t step : {STEP_UPLOAD, STEP_START, STEP_CASE_LIST, STEP_SHORT_LIST})
        c.push_back({"foreign step", O::Download, Foreign_Step(step)});
    for (std::int32_t step : {STEP_DOWNLOAD, STEP_CASE_LIST, STEP_SHORT_LIST})
        c.push_back({"foreign step", O::Start, Foreign_Step(step)});
    c.push_back({"stall after the request", O::List, [](Session& io) {
                     io.Receive_Request();
                     Linger(io);
                 }});

    const std::string a = "a.txt";
    // Only the header is cut. Count 1, total 4, size 4 and four bytes of content all agree, so
    // nothing else can explain the refusal.
    c.push_back({"file header of 200 bytes", O::Download,
                 Offer(1, 4, File_Record(4, a), File_Header(a, 4).substr(0, 200), "abcd")});
    c.push_back(
        {"file count 10^9", O::Download, Offer(1000000000, 4, File_Record(4, a), File_Header(a, 4), "abcd")});
    // Total, record and header agree on -1, so comparing them with each other finds nothing; the
    // sign itself has to be checked.
    c.push_back({"negative size", O::Download, Offer(1, -1, File_Record(-1, a), File_Header(a, -1), "")});
    c.push_back({"size past the total", O::Download,
                 Offer(1, 4, File_Record(10, a), File_Header(a, 10), "0123456789")});
    c.push_back({"content past the size", O::Download,
                 Offer(1, 10, File_Record(10, a), File_Header(a, 10), std::string(20, 'c'))});
    // Header, total and content all say 11 and the record alone says 10, so the client has to
    // compare the two sizes.
    c.push_back({"record and header sizes differ", O::Download,
                 Offer(1, 11, File_Record(10, a), File_Header(a, 11), std::string(11, 'c'))});
    c.push_back({"record and header names differ", O::Download,
                 Offer(1, 4, File_Record(4, a), File_Header("b.txt", 4), "abcd")});
    // Record and header carry the same bad name, so the check that they match passes and the name
    // itself must be refused. The name also serves as the row's label, which is empty for the last
    // one.
    for (const char* name : {"../x", "../../x", "/etc/x", "a/b", "a\\b", "..", ".", "bad\x01name", ""})
        c.push_back({name, O::Download, Offer(1, 4, File_Record(4, name), File_Header(name, 4), "evil")});
    // 1000 of 5000 bytes arrive, enough for a partial file to exist that must be gone afterwards.
    c.push_back({"close mid-file", O::Download, [](Session& io) {
                     Offer_File(io, "a.txt", 5000, 5000);
                     io.Send_Frame(std::string(1000, 'c'));
                     io.Close();
                 }});
    c.push_back({"stall mid-file", O::Download, [](Session& io) {
                     Offer_File(io, "a.txt", 5000, 5000);
                     io.Send_Frame(std::string(1000, 'c'));
                     Linger(io);
                 }});

    // Five frames are read after the request and no result is ever sent, so a client that took its
    // own sending for success would fail this row.
    c.push_back({"close mid-file", O::Start, [](Session& io) {
                     io.Receive_Request();
                     io.Step(STEP_UPLOAD);
                     io.Receive_Frame();
                     io.Receive_Frame();
                     for (int i = 0; i < 3; ++i) io.Receive_Frame();
                     io.Close();
                 }});
    c.push_back({"stall after the upload", O::Start, [](Session& io) {
                     io.Receive_Request();
                     io.Step(STEP_UPLOAD);
                     io.Receive_Upload();
                     Linger(io);
                 }});
    return c;
}

class Hostile_Server_Test : public Conversation_Test {
protected:
    // Returns the library's own code, which both sides of the test read as 0 for failure.
    std::int32_t Perform(Operation op) {
        DllUserInfo user = User();
        switch (op) {
        case Operation::List: {
            VEQ_Array list{nullptr, 0, 0, 1};
            const std::int32_t r = DLLInterface_GetCaseInfoExList(&user, &list, nullptr);
            // Whatever was appended reads within its fields.
            for (int i = 0; i < list.count; ++i) {
                const auto* row = static_cast<DllCaseInfoEx**>(list.items)[i];
                // A text copied without its terminator would make strlen run on into the bytes
                // behind it and exceed 256.
                for (const Text_Entry* t : {&row->CaseName, &row->StartTime, &row->EndTime, &row->Message})
                    EXPECT_LE(std::strlen(t->text), 256u);
            }
            // Needed after a failed call too, since rows may have been appended before the
            // failure; it must come after the loop that reads them.
            DLLInterface_DeleteMemory(&list, MEMORYDATA_CASE_LIST);
            return r;
        }
        case Operation::Download: {
            DllCaseInfo c = Case_Info(3, CASE);
            // The last argument 1 makes the call return only with the download's outcome; the
            // modeless test passes 0.
            return DLLInterface_GetFilesInCase(&user, &c, down.c_str(), nullptr, 1);
        }
        case Operation::Start: {
            const auto run = Run({work + "case1.isp"}, {});
            return DLLInterface_RunSolver(&run->info, nullptr);
        }
        }
        // Reached only by a value outside the enum; -1 then fails the caller's comparison with 0.
        return -1;
    }

    // New entries of the tree: folders only, and only under the download folder.
    void Expect_Nothing_Left(const std::map<std::string, std::int64_t>& before) {
        for (const auto& [path, size] : Tree()) {
            if (before.count(path)) continue;
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test: "down/x" gives 0 and "x/down/" gives npos.
            EXPECT_EQ(path.rfind("down/", 0), 0u) << path << " is outside the download folder";
            EXPECT_EQ(size, -1) << path << " was left behind";
        }
    }
};

TEST_F(Hostile_Server_Test, EveryMalformedConversationFailsCleanly) {
    // The machine may already have such a file, so the test compares with the state before the
    // rows instead of expecting none.
    const bool etc_x = std::filesystem::exists("/etc/x");
    Make_File("case1.isp", std::string(1 << 20, 'p')); // what the starts upload
    Test_Server server(nullptr);
    Point_At(server.Port());
    for (const Hostile& k : Cases()) {
        const char* op = k.op == Operation::List       ? "list"
                         : k.op == Operation::Download ? "download"
                                                       : "start";
        SCOPED_TRACE(std::string(op) + ": " + k.what);
        recorder.Clear();
        server.Set_Script(k.script);
        // An earlier row may leave empty folders, which Expect_Nothing_Left allows. They are
        // removed before the snapshot, so that each row starts without the case folder.
        std::filesystem::remove_all(down + CASE);
        const auto before = Tree();
        const auto t0 = std::chrono::steady_clock::now();

        EXPECT_EQ(Perform(k.op), 0);
        // Linger holds the connection for up to 20 seconds, so a client that waits for the server
        // to give up first misses this limit.
        EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(10));
        EXPECT_FALSE(recorder.Messages().empty());
        EXPECT_EQ(recorder.Texts("ended").size(), recorder.Texts("make").size()) << "the dialog stayed up";
        Expect_Nothing_Left(before);
        // Stops the whole test if the conversation is still running, because the next Set_Script
        // would otherwise meet a busy server.
        ASSERT_TRUE(server.Wait_Idle(15000));
    }
    EXPECT_EQ(std::filesystem::exists("/etc/x"), etc_x);
}

// Case names that would lead the download out of its folder are refused before anything is made.
TEST_F(Hostile_Server_Test, CaseNamesThatAreNoFolderNameAreRefused) {
    // An absolute path under the test's own root, so a download that followed it would not write
    // into a system folder.
    const std::string outside = env.Root() + "abs";
    Service s;
    s.Files = {{"b.txt", "text", -1}};
    Test_Server server(Serve(s));
    Point_At(server.Port());
    for (const std::string& name :
         {std::string("../x"), std::string("../../x"), std::string("/etc/x"), outside, std::string("a/b"),
          std::string(".."), std::string("."), std::string("c\x01"), std::string("")}) {
        SCOPED_TRACE(name);
        recorder.Clear();
        // Stricter than Expect_Nothing_Left: here not even a new folder may appear.
        const auto before = Tree();
        DllUserInfo user = User();
        DllCaseInfo c = Case_Info(3, name);
        EXPECT_EQ(DLLInterface_GetFilesInCase(&user, &c, down.c_str(), nullptr, 1), 0);
        EXPECT_FALSE(recorder.Messages().empty());
        for (const auto& [path, size] : Tree())
            EXPECT_TRUE(before.count(path)) << path << " was made for case " << name;
        ASSERT_TRUE(server.Wait_Idle());
    }
}

} // namespace
} // namespace Net_Test
