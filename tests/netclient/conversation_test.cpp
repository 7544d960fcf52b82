// The library's exports in whole conversations with the test server: what goes over the wire, what
// the user is shown, and what lands on disk.
#include "conversation_fixture.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <thread>

// Inside the server's namespace, so its names win over the library's own of the same spelling.
namespace Net_Test {
namespace {

// Byte i is (i * 7 + seed) % 253, so the run repeats after 253 bytes, since 7 and 253 share no
// factor. Neither 1024 nor 4096 is a multiple of 253: a block that is lost, doubled or swapped
// with its neighbour shifts the run and shows in a comparison. Files given different small seeds
// differ at every position, so two files mixed up are noticed too.
std::string Pattern(std::size_t size, int seed = 0) {
    std::string s(size, '\0');
    for (std::size_t i = 0; i < size; ++i) s[i] = static_cast<char>((i * 7 + std::size_t(seed)) % 253);
    return s;
}

// File and progress events, in order, as "file NAME SIZE", "add N" and "total N".
std::vector<std::string> Progress(const Recorder& r) {
    std::vector<std::string> out;
    // Events of other kinds, such as "make", "ended" and "box", drop out, so a test can compare
    // the order of files and byte counts without fixing when the dialog opens or closes.
    for (const Shown& s : r.Events()) {
        if (s.Event == "file") out.push_back("file " + s.Text + " " + std::to_string(s.Value));
        if (s.Event == "add" || s.Event == "total") out.push_back(s.Event + " " + std::to_string(s.Value));
    }
    return out;
}

using Upload_Test = Conversation_Test;

// One run is checked from both ends: the request, the upload and the start record as the server
// took them, and the events the user was shown. The sizes tie them together: 250000 + 0 + 3000 +
// 600001 = 853001 has to be both the request's Total and the dialog's total.
TEST_F(Upload_Test, StartSendsTheExistingFilesInKilobyteFramesThenStartsTheSolver) {
    // The picture spans several of the pieces the upload reads a file in, the last one partly.
    const std::string project = Pattern(250000), condition = Pattern(3000, 1), picture = Pattern(600001, 2);
    // Four input paths go in but three are counted in Inputs, because case1.lst is only a path
    // with no file made for it. case1.inf exists without a byte, so it must still be sent, as a
    // header with no content frame.
    const auto run = Run({Make_File("case1.isp", project), Make_File("case1.inf", ""),
                          Make_File("case1.cnd", condition), work + "case1.lst"},
                         {Make_File("image1.jpg", picture)});
    Test_Server server(Serve({}));
    Point_At(server.Port());

    EXPECT_EQ(DLLInterface_RunSolver(&run->info, nullptr), 1);
    // The client's return does not by itself mean that the server has taken in the last bytes, so
    // its records are read only once it is idle. A failed wait ends the test here, before the
    // lists are indexed.
    ASSERT_TRUE(server.Wait_Idle());
    // The [0] is evaluated only when the expectation fails, which is when the list has an entry to
    // print.
    EXPECT_TRUE(server.Ended_Early().empty()) << server.Ended_Early()[0];

    ASSERT_EQ(server.Requests().size(), 1u);
    const Request r = server.Requests()[0];
    EXPECT_EQ(r.Raw.size(), REQUEST_START_SIZE);
    EXPECT_EQ(r.Lead, 0);
    EXPECT_EQ(r.Kind, REQ_START);
    EXPECT_EQ(r.UserName, "Kim Minsu");
    EXPECT_EQ(r.UserID, "kim01");
    EXPECT_EQ(r.CaseKind, 106);
    EXPECT_EQ(r.CaseName, CASE);
    EXPECT_EQ(r.CaseOption, 1);
    EXPECT_EQ(r.Total, 853001); // the missing list file is left out
    ASSERT_EQ(server.Uploads().size(), 1u);
    const Upload u = server.Uploads()[0];
    EXPECT_EQ(u.Raw.size(), UPLOAD_HEADER_SIZE);
    EXPECT_EQ(u.Kind, 11);
    EXPECT_EQ(u.UserID, "kim01");
    EXPECT_EQ(u.CaseName, CASE);
    EXPECT_EQ(u.Inputs, 3);
    EXPECT_EQ(u.Pictures, 1);
    const std::vector<std::pair<std::string, std::string>> sent = {
        {"case1.isp", project}, {"case1.inf", ""}, {"case1.cnd", condition}, {"image1.jpg", picture}};
    ASSERT_EQ(u.Files.size(), sent.size());
    for (std::size_t i = 0; i < sent.size(); ++i) {
        SCOPED_TRACE(sent[i].first);
        EXPECT_EQ(u.Files[i].Header_Frame, FILE_HEADER_SIZE);
        EXPECT_EQ(u.Files[i].Name, sent[i].first);
        EXPECT_EQ(u.Files[i].Size, std::int64_t(sent[i].second.size()));
        // Compared inside EXPECT_TRUE so that a mismatch does not print both contents, up to
        // 600001 bytes each.
        EXPECT_TRUE(u.Files[i].Content == sent[i].second);
        // Whole kilobyte frames but the last.
        const std::vector<std::uint32_t>& f = u.Files[i].Frames;
        // Rounding up gives the frame count: 250000 bytes make 245 frames, 244 of 1024 and one of
        // 144, and an empty file makes none. The loop below tests k + 1 < size because size - 1
        // would wrap round for the empty list.
        EXPECT_EQ(f.size(), (sent[i].second.size() + 1023) / 1024);
        for (std::size_t k = 0; k + 1 < f.size(); ++k) EXPECT_EQ(f[k], 1024u);
    }
    ASSERT_EQ(server.Starts().size(), 1u);
    EXPECT_EQ(server.Starts()[0].Raw.size(), START_RECORD_SIZE);
    EXPECT_EQ(server.Starts()[0].Kind, 3);
    EXPECT_EQ(server.Starts()[0].UserID, "kim01");
    EXPECT_EQ(server.Starts()[0].CaseName, CASE);

    // rfind with position 0 is a test for a prefix: the number and "modal" are fixed, the rest of
    // the dialog's text is left open.
    EXPECT_EQ(recorder.Texts("make").at(0).rfind("1000 modal", 0), 0u);
    // Progress is reported for each piece read and not for each frame: 100352 is 98 frames of
    // 1024. The project adds up as 2 * 100352 + 49296 = 250000 and the picture as 5 * 100352 +
    // 98241 = 600001. An empty file still reports one "add 0".
    EXPECT_EQ(Progress(recorder),
              (std::vector<std::string>{"total 853001", "file case1.isp 250000", "add 100352", "add 100352",
                                        "add 49296", "file case1.inf 0", "add 0", "file case1.cnd 3000",
                                        "add 3000", "file image1.jpg 600001", "add 100352", "add 100352",
                                        "add 100352", "add 100352", "add 100352", "add 98241"}));
    EXPECT_TRUE(recorder.Messages().empty());
    EXPECT_EQ(recorder.Texts("ended").size(), 1u);
}

// A file already missing when the call is made is no failure: it is left out of the counts and the
// total, and the conversation runs on to its end. A file that goes missing later does fail the
// run, as VanishedFileAndCancelStopTheUpload shows.
TEST_F(Upload_Test, AllFilesMissingStillStartsWithAnEmptyUpload) {
    const auto run = Run({work + "gone.isp"}, {work + "gone.jpg"});
    Test_Server server(Serve({}));
    Point_At(server.Port());
    EXPECT_EQ(DLLInterface_RunSolver(&run->info, nullptr), 1);
    ASSERT_TRUE(server.Wait_Idle());
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].Total, 0);
    ASSERT_EQ(server.Uploads().size(), 1u);
    EXPECT_EQ(server.Uploads()[0].Inputs, 0);
    EXPECT_EQ(server.Uploads()[0].Pictures, 0);
    EXPECT_TRUE(server.Ended_Early().empty());
}

// A server that takes the upload in slower than the slowest rate (32768 bytes a second by default)
// ends it once the receive time-out (1 s here) has gone by below the rate, with the file's message,
// then the limit's and the step's.
TEST_F(Upload_Test, AServerReadingBelowTheSlowestRateEndsTheUpload) {
    // At 16 MiB the file is far larger than what socket buffers usually take up, so the client has
    // to wait for the server's reads. A small file could be handed over at once and the slow
    // reading would go unnoticed.
    const std::string first = Make_File("case1.isp", Pattern(16 << 20));
    const auto run = Run({first}, {});
    Test_Server server(
        [](Session& s) {
            // This script stands in for Serve and has to keep the protocol's order: take the
            // request, ask for the upload, then read the two headers before the content, since
            // every read takes the next frame of the same stream.
            s.Receive_Request();
            s.Step(STEP_UPLOAD);
            s.Receive_Frame(4096); // the upload header
            s.Receive_Frame(4096); // the file's
            // A frame of 1028 bytes each 50 ms: about 20 KB a second, for at most 3 s.
            for (int k = 0; k < 60; ++k) {
                s.Receive_Frame();
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        },
        1000);
    Point_At(server.Port());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(DLLInterface_RunSolver(&run->info, nullptr), 0);
    const auto took = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(server.Wait_Idle(10000));
    // The lower bound is the 1000 ms time-out; the upper one is how long the script keeps reading,
    // 60 * 50 ms. Ending between the two shows that the client stopped by its own limit and not
    // because the server had gone.
    EXPECT_GE(took, std::chrono::milliseconds(1000));
    EXPECT_LT(took, std::chrono::milliseconds(3000));
    std::string limit = Msg(1056);
    // If a placeholder were missing, find would give npos and replace would throw
    // std::out_of_range, failing the test here. The "1" is the 1000 ms time-out in seconds.
    limit.replace(limit.find("%1"), 2, "1");
    limit.replace(limit.find("%2"), 2, "32768");
    EXPECT_EQ(recorder.Messages(), (std::vector<std::string>{first + " " + Msg(1016), limit, Msg(1036)}));
}

// A file that goes between the call and the upload stops the upload before any file is sent; a
// press of Cancel stops it within a chunk. Each shows the file's message, then the step's failure.
TEST_F(Upload_Test, VanishedFileAndCancelStopTheUpload) {
    // The handler acts in the middle of the library call, on the events it reports. files_begun is
    // the number of "file" events expected by the time the upload has stopped.
    struct Case {
        const char* what;
        std::function<void(const Shown&, const std::string& second)> on_event;
        std::string box; // its folder-and-name prefix is added below
        std::size_t files_begun;
    };
    const std::vector<Case> cases = {
        {"second file removed",
         [](const Shown& s, const std::string& second) {
             // The "total" event comes before the first "file" event, so the file goes after the
             // run has been totalled and before anything is sent. The first file is intact, yet it
             // must not be begun either.
             if (s.Event == "total") std::remove(second.c_str());
         },
         Msg(1015), 0},
        {"cancel pressed",
         [](const Shown& s, const std::string&) {
             // The first "add" comes after one piece of the 1 MiB file, so clearing running here
             // must stop the file well short of its end. The sink is tested because an event may
             // come without one.
             if (s.Event == "add" && s.Sink) s.Sink->running = 0;
         },
         Msg(1016), 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        recorder.Clear();
        // Both files are made anew in each round, since the first round deletes the second file.
        const std::string first = Make_File("case1.isp", Pattern(1 << 20));
        const std::string second = Make_File("case1.cnd", Pattern(5000));
        const auto run = Run({first, second}, {});
        // The handler refers to k and second, which end with the loop's round while the recorder
        // lives on. It is therefore taken off right after the call.
        recorder.on_event = [&](const Shown& s) { k.on_event(s, second); };
        Test_Server server(Serve({}));
        Point_At(server.Port());

        EXPECT_EQ(DLLInterface_RunSolver(&run->info, nullptr), 0);
        recorder.on_event = nullptr;
        ASSERT_TRUE(server.Wait_Idle());
        // The file named in the box differs: the vanished one is the second, while a cancel meets
        // the first, whose content is being sent.
        const std::string named = k.box == Msg(1015) ? second + " " + Msg(1015) : first + " " + Msg(1016);
        EXPECT_EQ(recorder.Messages(), (std::vector<std::string>{named, Msg(1036)}));
        EXPECT_EQ(recorder.Texts("file").size(), k.files_begun);
        ASSERT_EQ(server.Uploads().size(), 1u);
        const Upload u = server.Uploads()[0];
        // How much reaches the server depends on timing, so only bounds are checked: at most one
        // file begun, and less than its full 1 MiB received. No start record may follow, or the
        // solver would be started on a partial case.
        EXPECT_LE(u.Files.size(), 1u);
        if (!u.Files.empty()) {
            EXPECT_LT(u.Files[0].Received, std::int64_t(1 << 20));
        }
        EXPECT_TRUE(server.Starts().empty());
    }
}

using Result_Test = Conversation_Test;

// Every code a server may end a conversation with, through a delete.
TEST_F(Result_Test, EveryResultCodeShowsItsMessage) {
    // A code in neither table must show the general message 1033. Between 0 and -29 those are -4,
    // -5, -12, -15, -20, -23 and -24.
    const std::map<std::int32_t, int> failures = {
        {-1, 1017},  {-2, 1018},  {-3, 1019},  {-7, 1020},  {-8, 1021},  {-9, 1022},
        {-10, 1023}, {-11, 1024}, {-14, 1025}, {-16, 1026}, {-17, 1027}, {-18, 1028},
        {-19, 1029}, {-22, 1030}, {-26, 1031}, {-28, 1053}, {-29, 1054}, {-100, 1032}};
    const std::set<std::int32_t> successes = {0, -6, -13, -21, -25, -27};
    // -30 and -101 lie just past listed codes, the positive ones check that success is not read as
    // "zero or more", and 2147483647 is the largest value the type holds. With the 30 codes from 0
    // down to -29 that makes 36 conversations.
    std::vector<std::int32_t> codes = {-100, -30, -101, 1, 5, 2147483647};
    for (std::int32_t c = 0; c >= -29; --c) codes.push_back(c);
    Test_Server server(Serve({}));
    Point_At(server.Port());
    for (std::int32_t code : codes) {
        SCOPED_TRACE("code " + std::to_string(code));
        recorder.Clear();
        Service s;
        s.Delete_Result = code;
        // The script is changed and the server kept, so its list of requests grows by one in each
        // round and can be counted at the end. Wait_Idle closes each round so that a script is not
        // replaced while its conversation still runs.
        server.Set_Script(Serve(s));
        DllUserInfo user = User();
        DllCaseInfo c = Case_Info(77, CASE);
        const bool success = successes.count(code) > 0;
        EXPECT_EQ(DLLInterface_DeleteCaseInfo(&user, &c, nullptr), success ? 1 : 0);
        const auto f = failures.find(code);
        const std::vector<std::string> expected =
            success ? std::vector<std::string>{}
                    : std::vector<std::string>{Msg(f == failures.end() ? 1033 : f->second)};
        EXPECT_EQ(recorder.Messages(), expected);
        // The progress dialog is made once whatever the code; success and failure differ only in
        // the box and the return value.
        EXPECT_EQ(recorder.Texts("make"), std::vector<std::string>{"1001 modal " + Msg(1050)});
        ASSERT_TRUE(server.Wait_Idle());
    }
    ASSERT_EQ(server.Requests().size(), codes.size());
    const Request r = server.Requests()[0];
    EXPECT_EQ(r.Raw.size(), REQUEST_CASE_SIZE);
    EXPECT_EQ(r.Kind, REQ_DELETE);
    EXPECT_EQ(r.CaseID, 77);
    EXPECT_TRUE(server.Ended_Early().empty());
}

// Reply headers the client skips, steps read as results, and the no-archive step.
TEST_F(Result_Test, RepliesThatAreNotPlainResults) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::int32_t, std::int32_t>> replies; // kind, code
        std::int32_t result;
        std::vector<std::string> messages;
    };
    // Kind 7 carries a result and kind 8 a step. The skipped headers carry -1, which would end the
    // call with message 1017 if it were read as a result, so a return of 1 proves that the client
    // went on to the next header. The code alone does not settle the message: -24 gives 1041 as a
    // step here but 1033 as the result of a delete.
    const std::vector<Case> cases = {
        {"kind 5 skipped", {{5, -1}, {7, 0}}, 1, {}},
        {"kind 0 and 9 skipped", {{0, -1}, {9, -1}, {7, -6}}, 1, {}},
        {"step 0 is a success", {{8, 0}}, 1, {}},
        {"step -1 is a failure", {{8, -1}}, 0, {Msg(1017)}},
        {"step -100", {{8, -100}}, 0, {Msg(1032)}},
        {"result -4 is no step", {{7, -4}}, 0, {Msg(1033)}},
        {"no archive", {{8, -24}}, 0, {Msg(1041)}},
    };
    Test_Server server(nullptr);
    Point_At(server.Port());
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        recorder.Clear();
        // The script holds k by reference. That works because cases is declared before the server
        // and so outlives it.
        server.Set_Script([&k](Session& io) {
            io.Receive_Request();
            for (auto [kind, code] : k.replies) io.Send_Frame(Reply_Header(kind, code));
        });
        DllUserInfo user = User();
        DllCaseInfo c = Case_Info(5, CASE);
        EXPECT_EQ(DLLInterface_GetFilesInCase(&user, &c, down.c_str(), nullptr, 1), k.result);
        EXPECT_EQ(recorder.Messages(), k.messages);
        ASSERT_TRUE(server.Wait_Idle());
    }
    EXPECT_TRUE(server.Ended_Early().empty());
}

TEST_F(Result_Test, CancellingACaseSendsItsIdentifier) {
    // Only the first row names the tuple type; the others are bare braces that take their type
    // from it, so one typed row has to stay in the list.
    for (auto [code, result, messages] :
         {std::tuple<std::int32_t, std::int32_t, std::vector<std::string>>{0, 1, {}},
          {-28, 0, {Msg(1053)}},
          {-29, 0, {Msg(1054)}}}) {
        SCOPED_TRACE(code);
        recorder.Clear();
        Service s;
        s.Cancel_Result = code;
        // A new server in each round starts with empty records, which is why exactly one request
        // is expected below.
        Test_Server server(Serve(s));
        Point_At(server.Port());
        DllUserInfo user = User();
        DllCaseInfo c = Case_Info(4321, CASE);
        EXPECT_EQ(DLLInterface_CancelCaseAnalysis(&user, &c, nullptr), result);
        EXPECT_EQ(recorder.Messages(), messages);
        EXPECT_EQ(recorder.Texts("make"), std::vector<std::string>{"1001 modal " + Msg(1055)});
        ASSERT_TRUE(server.Wait_Idle());
        ASSERT_EQ(server.Requests().size(), 1u);
        EXPECT_EQ(server.Requests()[0].Kind, REQ_CANCEL);
        EXPECT_EQ(server.Requests()[0].CaseID, 4321);
        EXPECT_EQ(server.Requests()[0].Raw.size(), REQUEST_CASE_SIZE);
    }
}

// Without translations the library shows its own texts exactly, trailing blanks included.
TEST_F(Result_Test, LibraryTextsStandWithoutTranslations) {
    // These dialogs replace the ones installed before and record in the same way, but without
    // setting any translation. The box has to be added as a "box" event for Messages() to find it.
    VEQ_Net_Dialogs d;
    d.Make = [this](int, void*, bool, const std::string&) {
        return std::unique_ptr<VEQ_Progress_Dialog>(std::make_unique<Recording_Dialog>(recorder));
    };
    d.Message_Box = [this](void*, const std::string& text) { recorder.Add({"box", text, 0}); };
    VEQ_Net_Set_Dialogs(d);
    Service s;
    // Code -29 leads to message 1054, whose built-in text ends in two blanks, so trimming anywhere
    // on the way to the box would show.
    s.Delete_Result = -29;
    Test_Server server(Serve(s));
    Point_At(server.Port());
    DllUserInfo user = User();
    DllCaseInfo c = Case_Info(1, CASE);
    EXPECT_EQ(DLLInterface_DeleteCaseInfo(&user, &c, nullptr), 0);
    EXPECT_EQ(recorder.Messages(), std::vector<std::string>{"해석이 이미 완료되었거나 중지 상태입니다.  "});
}

using List_Test = Conversation_Test;

TEST_F(List_Test, CaseListsAppendTheServersRecordsAndGoBackWhole) {
    Service s;
    // The rows cover different edges: empty texts, a name outside ASCII, a name of 255 bytes and a
    // negative ServerValue.
    s.Cases = {{.CaseID = 11,
                .CaseName = "press 1",
                .CaseKind = 106,
                .StartTime = "2014-03-01 10:00:00",
                .EndTime = "2014-03-01 11:30:00",
                .Progress = 100,
                .CaseState = 3,
                .ServerValue = 8,
                .DataSize = 5120,
                .CaseOption = 1,
                .Message = "done"},
               {.CaseID = 12,
                .CaseName = "원형 단조",
                .CaseKind = 101,
                .StartTime = "2014-03-02 09:00:00",
                .EndTime = "",
                .Progress = 40,
                .CaseState = 1,
                .ServerValue = 0,
                .DataSize = 0,
                .CaseOption = 1,
                .Message = ""},
               {.CaseID = 13,
                .CaseName = std::string(255, 'n'),
                .CaseKind = 104,
                .StartTime = "",
                .EndTime = "",
                .Progress = 0,
                .CaseState = 5,
                .ServerValue = -3,
                .DataSize = 7,
                .CaseOption = 2,
                .Message = "solver stopped: mesh inverted"}};
    Test_Server server(Serve({}));
    Point_At(server.Port());
    VEQ_Array list{nullptr, 0, 0, 1};
    DllUserInfo user = User();

    // A server without cases is a success with an empty list, not a failure.
    EXPECT_EQ(DLLInterface_GetCaseInfoExList(&user, &list, nullptr), 1);
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(recorder.Texts("make"), std::vector<std::string>{"1001 modal " + Msg(1042)});

    server.Set_Script(Serve(s));
    EXPECT_EQ(DLLInterface_GetCaseInfoExList(&user, &list, nullptr), 1);
    EXPECT_EQ(DLLInterface_GetCaseInfoExList(&user, &list, nullptr), 1); // appends, does not empty
    ASSERT_EQ(list.count, 6);
    ASSERT_GE(list.capacity, 6);
    // items holds pointers to rows and not the rows themselves, hence the double pointer and the
    // *rows[i] below.
    auto** rows = static_cast<DllCaseInfoEx**>(list.items);
    // length counts bytes including the closing zero: "press 1" has length 8, an empty text 1 and
    // the name of 255 letters 256.
    auto text = [](const Text_Entry& e) {
        EXPECT_EQ(e.length, std::int32_t(std::strlen(e.text) + 1));
        return std::string(e.text);
    };
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // Two calls appended the same three rows, so row i must equal case i % 3: rows 0 and 3 are
        // both "press 1".
        const Case_Row& want = s.Cases[std::size_t(i % 3)];
        const DllCaseInfoEx& got = *rows[i];
        EXPECT_EQ(got.CaseID, want.CaseID);
        EXPECT_EQ(got.CaseKind, want.CaseKind);
        EXPECT_EQ(got.DataSize, want.DataSize);
        EXPECT_EQ(got.Progress, want.Progress);
        EXPECT_EQ(got.CaseState, want.CaseState);
        EXPECT_EQ(got.ServerValue, want.ServerValue);
        EXPECT_EQ(got.CaseOption, want.CaseOption);
        EXPECT_EQ(text(got.CaseName), want.CaseName);
        EXPECT_EQ(text(got.StartTime), want.StartTime);
        EXPECT_EQ(text(got.EndTime), want.EndTime);
        EXPECT_EQ(text(got.Message), want.Message);
    }
    ASSERT_TRUE(server.Wait_Idle());
    for (const Request& r : server.Requests()) {
        EXPECT_EQ(r.Kind, REQ_LIST);
        EXPECT_EQ(r.Raw.size(), REQUEST_LIST_SIZE);
    }
    EXPECT_TRUE(recorder.Messages().empty());

    // The library filled the list, so the library frees it, and the kind passed tells it what the
    // items are. Afterwards the array is as it was before the first call, with owns still 1.
    DLLInterface_DeleteMemory(&list, MEMORYDATA_CASE_LIST);
    EXPECT_EQ(list.items, nullptr);
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(list.capacity, 0);
    EXPECT_EQ(list.owns, 1);
}

// The short list in a case list: its records fill the fields a listed case shares with a short one
// (identifier, the three values, name); the other texts are empty.
TEST_F(List_Test, ShortListFillsTheSharedFields) {
    // The count header announces two records and exactly two follow; the result comes last and
    // ends the conversation.
    Test_Server server([](Session& io) {
        io.Receive_Request();
        io.Step(STEP_SHORT_LIST);
        io.Send_Frame(Count_Header(2));
        io.Send_Frame(Case_Record(3, 106, 20, 75, "short"));
        io.Send_Frame(Case_Record(4, 101, 0, 0, ""));
        io.Result(0);
    });
    Point_At(server.Port());
    VEQ_Array list{nullptr, 0, 0, 1};
    DllUserInfo user = User();
    EXPECT_EQ(DLLInterface_GetCaseInfoExList(&user, &list, nullptr), 1);
    ASSERT_EQ(list.count, 2);
    const DllCaseInfoEx& r = *static_cast<DllCaseInfoEx**>(list.items)[0];
    // Shows which value goes where: Case_Record(3, 106, 20, 75, ...) fills CaseID, CaseKind,
    // DataSize and Progress in that order.
    EXPECT_EQ((std::vector<std::int32_t>{r.CaseID, r.CaseKind, r.DataSize, r.Progress}),
              (std::vector<std::int32_t>{3, 106, 20, 75}));
    EXPECT_STREQ(r.CaseName.text, "short");
    // The texts a short record lacks are real empty strings, not null, with length 1 for the
    // closing zero, so a reader can treat both kinds of row alike.
    for (const Text_Entry* t : {&r.StartTime, &r.EndTime, &r.Message}) {
        ASSERT_NE(t->text, nullptr);
        EXPECT_STREQ(t->text, "");
        EXPECT_EQ(t->length, 1);
    }
    EXPECT_EQ(static_cast<DllCaseInfoEx**>(list.items)[1]->CaseID, 4);
    EXPECT_TRUE(recorder.Messages().empty());
    DLLInterface_DeleteMemory(&list, MEMORYDATA_CASE_LIST);
}

using Download_Test = Conversation_Test;

// Files go to folders by their extensions; the second download of a case finds the input folder
// taken and uses the other one, keeping the first download's project file.
TEST_F(Download_Test, FilesAreSortedByExtensionAndASecondDownloadKeepsTheFirst) {
    Service s;
    s.Files = {{"case1.isp", Pattern(150000), -1},
               {"a.DAT", Pattern(2000, 1), -1},
               {"b.txt", "text", -1},
               {"image1.JPG", Pattern(300, 2), -1},
               {"run.log", "", -1},
               {"README", "r", -1},
               {"both.x", "x", -1}};
    s.Chunk = 4096;
    Test_Server server(Serve(s));
    // Each name list is followed by its folder. a.DAT and image1.JPG match in spite of their case,
    // and README, which has no extension, matches by its whole name. both.x is in two lists and
    // goes to the later one, Logs. b.txt is in none and stays in the case folder, while case1.isp
    // is saved as Project.isp.
    Point_At(server.Port(), {"!.dat!!readme!!.x!", "Input/", "!.jpg!", "Pictures/", "!.log!!.x!", "Logs/"});
    DllUserInfo user = User();
    DllCaseInfo c = Case_Info(9, CASE);

    EXPECT_EQ(DLLInterface_GetFilesInCase(&user, &c, down.c_str(), nullptr, 1), 1);
    const std::string k = std::string("down/") + CASE + "/";
    // Tree() gives -1 for a folder and the size for a file. Comparing the whole map also catches a
    // stray or temporary file left behind.
    std::map<std::string, std::int64_t> expected = {{"down", -1},
                                                    {"down/" + std::string(CASE), -1},
                                                    {k + "Input", -1},
                                                    {k + "Pictures", -1},
                                                    {k + "Logs", -1},
                                                    {k + "Project.isp", 150000},
                                                    {k + "Input/a.DAT", 2000},
                                                    {k + "b.txt", 4},
                                                    {k + "Pictures/image1.JPG", 300},
                                                    {k + "Logs/run.log", 0},
                                                    {k + "Input/README", 1},
                                                    {k + "Logs/both.x", 1},
                                                    {"work", -1}};
    EXPECT_EQ(Tree(), expected);
    EXPECT_TRUE(Read(down + CASE + "/Project.isp") == s.Files[0].Content);
    EXPECT_TRUE(Read(down + CASE + "/Input/a.DAT") == s.Files[1].Content);
    EXPECT_EQ(recorder.Texts("make").at(0), "1002 modal " + down + CASE);
    const std::vector<std::string> progress = Progress(recorder);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress[0], "total 152306");
    // The split into single reports is left open; only their sum must equal the total, 150000 +
    // 2000 + 4 + 300 + 0 + 1 + 1 = 152306.
    std::int64_t added = 0;
    for (std::int64_t a : recorder.Values("add")) added += a;
    EXPECT_EQ(added, 152306);
    EXPECT_EQ(recorder.Texts("file"), (std::vector<std::string>{"case1.isp", "a.DAT", "b.txt", "image1.JPG",
                                                                "run.log", "README", "both.x"}));
    ASSERT_TRUE(server.Wait_Idle());
    EXPECT_EQ(server.Requests().at(0).Raw.size(), REQUEST_DOWNLOAD_SIZE);
    EXPECT_EQ(server.Requests().at(0).CaseID, 9);
    EXPECT_EQ(server.Requests().at(0).UserID_Again, "kim01");

    // Second time: the input folder exists.
    s.Files[0].Content = Pattern(1000, 5);
    server.Set_Script(Serve(s));
    EXPECT_EQ(DLLInterface_GetFilesInCase(&user, &c, down.c_str(), nullptr, 1), 1);
    // Only these four entries are new. The rest of the map stays as it was, so both.x and run.log
    // go to Logs again, and Project.isp must keep its 150000 bytes although the server now sends
    // 1000.
    expected[k + "DownLoadInput"] = -1;
    expected[k + "DownLoadInput/a.DAT"] = 2000;
    expected[k + "DownLoadInput/README"] = 1;
    expected[k + "Project_DownLoad.isp"] = 1000;
    EXPECT_EQ(Tree(), expected);
    EXPECT_TRUE(Read(down + CASE + "/Project.isp") == Pattern(150000));
    EXPECT_TRUE(recorder.Messages().empty());
}

// A user who cancels a download is told once, by the step's failure, wherever the cancel meets the
// download: in a file's content or at the start of the next file. The file that was cut is not left
// behind; the whole one before it stays.
TEST_F(Download_Test, ACancelIsToldOnce) {
    const struct {
        const char* what;
        const char* event; // the report at which the user presses Cancel
        const char* text;
    } cases[] = {
        {"in a file's content", "add", nullptr}, // the first report of the big file's bytes
        {"at the start of the next file", "file", "big.bin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        recorder.Clear();
        // Without this the second round would find the first round's files and would no longer be
        // a first download.
        std::filesystem::remove_all(down + CASE);
        Service s;
        s.Files = {{"small.txt", "small", -1}, Pattern_File("big.bin", 8 << 20)};
        Test_Server server(Serve(s));
        Point_At(server.Port());
        recorder.on_event = [&c](const Shown& e) {
            // With a text the cancel waits for that file's event; without one it waits for a
            // report of at least 100000 bytes. small.txt reports only 5, so it cannot set off the
            // cancel early.
            const bool at = e.Event == c.event && (c.text ? e.Text == c.text : e.Value >= 100000);
            if (at && e.Sink) e.Sink->running = 0;
        };
        DllUserInfo user = User();
        DllCaseInfo info = Case_Info(9, CASE);
        EXPECT_EQ(DLLInterface_GetFilesInCase(&user, &info, down.c_str(), nullptr, 1), 0);
        recorder.on_event = nullptr;
        ASSERT_TRUE(server.Wait_Idle());
        EXPECT_EQ(recorder.Messages(), std::vector<std::string>{Msg(1040)});
        EXPECT_EQ(Read(down + CASE + "/small.txt"), "small");
        EXPECT_FALSE(std::filesystem::exists(down + CASE + "/big.bin"));
        // Counts the regular files by adding a bool for each entry. Checking for big.bin alone
        // would miss part of it left under another name.
        std::size_t left = 0;
        for (const auto& e : std::filesystem::directory_iterator(down + CASE)) left += e.is_regular_file();
        EXPECT_EQ(left, 1u) << "no temporary file stays";
    }
}

TEST_F(Download_Test, ModelessDownloadTellsTheOwnerHowItEnded) {
    // The call returns 1 for both codes, since it returns before the download ends. How it ended
    // reaches the owner only through the notification: 29692 for result 0, 29693 for the failure
    // -19.
    for (auto [code, message] : {std::pair{0, 29692}, std::pair{-19, 29693}}) {
        SCOPED_TRACE(code);
        recorder.Clear();
        Service s;
        s.Files = {{"b.txt", "text", -1}};
        s.Download_Result = code;
        Test_Server server(Serve(s));
        Point_At(server.Port());
        DllUserInfo user = User();
        DllCaseInfo c = Case_Info(9, CASE);
        EXPECT_EQ(DLLInterface_GetFilesInCase(&user, &c, down.c_str(), nullptr, 0), 1);
        // The download goes on after the call has returned, so the test must wait for the
        // notification before it reads what was recorded.
        ASSERT_TRUE(recorder.Wait_For("notify", 10000));
        const std::vector<std::int64_t> notes = recorder.Values("notify");
        EXPECT_EQ(notes, std::vector<std::int64_t>{message});
        EXPECT_EQ(recorder.Texts("notify"), std::vector<std::string>{down + CASE});
        EXPECT_EQ(recorder.Texts("make").at(0), "1002 modeless " + down + CASE);
        ASSERT_TRUE(server.Wait_Idle());
        // The job is over once the owner answered: a next call may connect.
        for (int i = 0; i < 100 && recorder.Texts("ended").empty(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

using Connect_Test = Conversation_Test;

// A server that cannot be reached, or a server file the library must not trust: one box that says
// which, no dialog, no connection.
TEST_F(Connect_Test, UnreachableOrUntrustedServerFileFailsWithOneBox) {
    Test_Server server(Serve({}));
    struct Case {
        const char* what;
        std::function<void(const std::string& folder)> write;
        Net_Connect_Failure cause;
    };
    // The rows with a refused file name a port that does answer. If the library took such a file,
    // it would connect and the count of connections at the end would no longer be 0.
    const std::uint16_t live = server.Port();
    const auto refused = Net_Connect_Failure::Server_File;
    const std::vector<Case> cases = {
        {"nothing listens", [](const std::string& f) { Write_Server_Info(f, Unused_Port()); },
         Net_Connect_Failure::Unreachable},
        {"others may write", [live](const std::string& f) { Write_Server_Info(f, live, 0666); }, refused},
        {"group may write", [live](const std::string& f) { Write_Server_Info(f, live, 0620); }, refused},
        {"seven bytes",
         [live](const std::string& f) {
             // The row starts from a good file of eight bytes and cuts one off; the next row
             // appends one instead. Only the length is wrong in either.
             Write_Server_Info(f, live);
             ::truncate((f + "serverinfo.dat").c_str(), 7);
         },
         refused},
        {"nine bytes",
         [live](const std::string& f) {
             Write_Server_Info(f, live);
             std::ofstream(f + "serverinfo.dat", std::ios::binary | std::ios::app) << 'x';
         },
         refused},
        {"a folder in its place",
         [](const std::string& f) {
             // The file has to go first, as a folder cannot be made under a name that a file
             // holds.
             std::filesystem::remove(f + "serverinfo.dat");
             std::filesystem::create_directories(f + "serverinfo.dat");
         },
         refused},
    };
    Write_Sorting({});
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        recorder.Clear();
        // Clears what the last row left, so that its permissions or length do not carry over.
        // remove_all takes away a folder of that name as well as a file.
        std::filesystem::remove_all(Settings_Folder() + "serverinfo.dat");
        k.write(Settings_Folder());
        DllUserInfo user = User();
        DllCaseInfo c = Case_Info(1, CASE);
        EXPECT_EQ(DLLInterface_DeleteCaseInfo(&user, &c, nullptr), 0);
        EXPECT_EQ(recorder.Messages(), std::vector<std::string>{Msg(1013, k.cause)});
        // The failure is found before any progress dialog is made, so the box is all the user
        // sees.
        EXPECT_TRUE(recorder.Texts("make").empty());
    }
    EXPECT_EQ(server.Connections(), 0);
}

// The three causes of message 1013 keep the one number and say which they are, in every language.
TEST_F(Connect_Test, TheCausesOfMessage1013AreToldApartInEveryLanguage) {
    for (int column = 0; column < 5; ++column) {
        SCOPED_TRACE(column);
        const std::string unreachable(Net_Text_In(1013, column, Net_Connect_Failure::Unreachable));
        const std::string file(Net_Text_In(1013, column, Net_Connect_Failure::Server_File));
        const std::string busy(Net_Text_In(1013, column, Net_Connect_Failure::Busy));
        EXPECT_FALSE(unreachable.empty());
        EXPECT_NE(unreachable, file);
        EXPECT_NE(unreachable, busy);
        EXPECT_NE(file, busy);
        // Each begins with the plain message, so a reader who knows it recognises it.
        EXPECT_EQ(file.rfind(unreachable.substr(0, unreachable.size() - 3), 0), 0u) << file;
        // Both prefix checks leave off the last three bytes, enough for a closing full stop, which
        // in UTF-8 is one byte as "." and three as "。". The comparison is by bytes, so a cut
        // inside a letter does no harm.
        EXPECT_EQ(busy.rfind(unreachable.substr(0, unreachable.size() - 3), 0), 0u) << busy;
        EXPECT_NE(file.find("serverinfo.dat"), std::string::npos);
    }
    EXPECT_EQ(Net_Text_In(1013, 4), "서버에 연결할 수 없습니다.");
}

// A call while a modeless download still runs is refused with the busy cause, without a connection.
TEST_F(Connect_Test, ACallWhileADownloadRunsSaysAnotherTransferRuns) {
    Test_Server server([](Session& s) {
        s.Receive_Request();
        s.Wait_For_Close(3000); // never answers: the client's receive time-out ends the download
    });
    Point_At(server.Port());
    DllUserInfo user = User();
    DllCaseInfo c = Case_Info(5, CASE);
    // Modeless, so the call returns while the download still waits for its answer. The test stops
    // here if it did not start, because nothing would then be busy.
    ASSERT_EQ(DLLInterface_GetFilesInCase(&user, &c, down.c_str(), nullptr, 0), 1);
    DllCaseInfo other = Case_Info(6, "other");
    EXPECT_EQ(DLLInterface_DeleteCaseInfo(&user, &other, nullptr), 0);
    ASSERT_TRUE(recorder.Wait_For("notify", 10000));
    ASSERT_TRUE(server.Wait_Idle());
    // Only the first message is checked: the refusal comes while the download runs, and the
    // download's own failure may add another after it times out.
    const std::vector<std::string> messages = recorder.Messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages[0], Msg(1013, Net_Connect_Failure::Busy));
    EXPECT_EQ(server.Connections(), 1);
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].Kind, REQ_DOWNLOAD);
}

using Credentials_Test = Conversation_Test;

// The password travels in the request only: no message, box or log line carries it, with the
// dialogs installed or without them (then the library writes what it would show to its log).
TEST_F(Credentials_Test, PasswordIsNeverShownOrLogged) {
    Service s;
    // Both results are failures, so each call has something to show or to log, which is where a
    // password could slip out.
    s.Start_Result = -8;
    s.Delete_Result = -8;
    Test_Server server(Serve(s));
    Point_At(server.Port());
    std::string log;
    for (bool dialogs : {true, false}) {
        SCOPED_TRACE(dialogs);
        // The round with dialogs has to come first, since they are not installed again after this.
        if (!dialogs) VEQ_Net_Set_Dialogs({});
        ::testing::internal::CaptureStderr();
        const auto run = Run({Make_File("case1.isp", "p"), work + "gone.cnd"}, {});
        EXPECT_EQ(DLLInterface_RunSolver(&run->info, nullptr), 0);
        DllUserInfo user = User();
        DllCaseInfo c = Case_Info(1, CASE);
        EXPECT_EQ(DLLInterface_DeleteCaseInfo(&user, &c, nullptr), 0);
        // Adds the failure to connect to the texts searched. Point_At below restores the live port
        // for the next round.
        Write_Server_Info(Settings_Folder(), Unused_Port());
        EXPECT_EQ(DLLInterface_DeleteCaseInfo(&user, &c, nullptr), 0);
        Point_At(server.Port());
        // Also ends the capture: gtest allows one capture of stderr at a time, so the next round
        // could not begin its own without this.
        log += ::testing::internal::GetCapturedStderr();
    }
    EXPECT_FALSE(log.empty()); // without dialogs the failures were logged
    EXPECT_EQ(log.find(PASSWORD), std::string::npos);
    const std::vector<std::string> messages = recorder.Messages();
    EXPECT_FALSE(messages.empty());
    for (const Shown& e : recorder.Events()) EXPECT_EQ(e.Text.find(PASSWORD), std::string::npos) << e.Text;
    // Whatever the calls left on disk is searched too, file by file; folders have no content to
    // read.
    for (const auto& e : std::filesystem::recursive_directory_iterator(env.Root())) {
        if (!e.is_regular_file()) continue;
        EXPECT_EQ(Read(e.path().string()).find(PASSWORD), std::string::npos) << e.path();
    }
    // It did travel, in its field of the request.
    ASSERT_TRUE(server.Wait_Idle());
    // Without this check the searches above would also pass if the password had never been used at
    // all.
    ASSERT_FALSE(server.Requests().empty());
    EXPECT_EQ(server.Requests()[0].Password, PASSWORD);
}

} // namespace
} // namespace Net_Test
