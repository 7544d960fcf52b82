// The step list refresh, the full read of a step and the watch on written 3-D results: the step
// list from every directory layout, a step still being written (a write lock held, records beyond
// the end) left for the next poll, a step that cannot be read emptied and reported once, the pane
// told of the newest step, and the services the post-processing tool dialogs ask of the reader.
#include "q3dsrf_writer.h"

#include "post/q3dsrf_driver.h"
#include "post/q3dsrf_entry.h"

#include "base/ui_language.h"
#include "files/result_file_access.h"
#include "model/post_view/post_services.h"
#include "model/records/cutting_planes.h"
#include "model/records/iso_lines.h"
#include "model/records/job_module.h"
#include "model/records/post_record.h"
#include "platform/log.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string Q3DSRF_Refresh_Test_Path(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("q3dsrf_refresh_" + std::to_string(::getpid()) + "_" + name + ".q3dsrf"))
        .string();
}

void Q3DSRF_Refresh_Test_Reset() {
    CUT_Reset(CUT);
    ISO_Reset(ISO);
    PST_Reset(PST);
    PST.Mirror = PST_Mirror_Settings();
}

// A result of `steps` steps of a 1 x 1 x 1 block, step s numbered numbers[s - 1] with packed kind
// word kinds[s - 1] and flag 10 + s.
Q3D_Test_File Q3DSRF_Refresh_Test_File(std::int32_t version, const std::vector<std::int32_t>& numbers,
                                       const std::vector<std::int32_t>& kinds) {
    Q3D_Test_File file;
    file.Version = version;
    const Q3D_Test_Mesh mesh = Q3D_Test_Hex_Block(1, 1, 1, 1.0);
    for (std::size_t s = 0; s < numbers.size(); ++s) {
        Q3D_Test_Step step = Q3D_Test_Mesh_Step(mesh, numbers[s], 0.5 * static_cast<double>(s + 1));
        step.Packed_Kind = kinds[s];
        step.Flag = 10 + static_cast<std::int32_t>(s + 1);
        file.Steps.push_back(step);
    }
    return file;
}

// Opens the result as the opening of a result does: a refresh from nothing.
void Q3DSRF_Refresh_Test_Open(const std::string& path) {
    Q3DSRF_Refresh_Test_Reset();
    PST.File.Set(path);
    Read_QUELM3D_Q3DSRF(path, "R");
}

std::vector<int> Q3DSRF_Refresh_Test_List(const Array_I4& list, int n) {
    std::vector<int> out;
    for (int i = 1; i <= n && i <= list.Count(); ++i) out.push_back(list(i));
    return out;
}

// Records, with each box and each progress call, whether the window was marked busy then.
class Q3DSRF_Refresh_Busy_Recorder : public Scoped_Hook_Recorder {
public:
    int Message_Box(const std::string& text, const std::string& caption, unsigned style) override {
        Busy.push_back(Busy_Marked());
        return Scoped_Hook_Recorder::Message_Box(text, caption, style);
    }
    void Progress(int code, const std::string& caption) override {
        Busy.push_back(Busy_Marked());
        Scoped_Hook_Recorder::Progress(code, caption);
    }
    std::vector<bool> Busy;
};

} // namespace

// The step list from the directory of every layout: the newest step current, place p describing
// entry p + 1, step numbers by their absolute value, stage and kind decoded by the file's version,
// step flags from the wide directories only; the newest step then reads whole. A directory at record
// 1 whose entry count is 3 modulo 100 and whose first state is a step numbered above 20 (a run
// continued from that step) is no key record with a version of that number.
TEST(Q3DSRF_Refresh_Step_List, StepListOfEveryLayout) {
    struct Case {
        const char* Name;
        std::int32_t Version;
        std::vector<std::int32_t> Numbers, Kinds;
        std::vector<int> Stage_Words, Flags;
        std::int32_t Initial = 0; // list 1 of entry 1
    };
    const Case cases[] = {
        {"keyed, version 20",
         20,
         {10, 20, -30, -40},
         {2, 102, 202, -2},
         {Model_Word(2, 0), Model_Word(2, 2), Model_Word(2, 3), Model_Word(2, 1)},
         {11, 12, 13, 14}},
        {"wide, version 19: 0 is stage 1",
         19,
         {1, 2},
         {0, 3},
         {Model_Word(1, 0), Model_Word(3, 0)},
         {11, 12}},
        {"plain, version 17: no flags", 17, {1, 2}, {-2, 4}, {Model_Word(2, 0), Model_Word(4, 0)}, {0, 0}},
        {"plain, version 17, continued from step 40",
         17,
         {50, 60},
         {1, 1},
         {Model_Word(1, 0), Model_Word(1, 0)},
         {0, 0},
         40},
        {"wide, version 18, continued from step 21",
         18,
         {22, 23},
         {2, 2},
         {Model_Word(2, 0), Model_Word(2, 0)},
         {11, 12},
         21},
    };
    for (const Case& c : cases) {
        for (const std::int32_t bytes : {256, 1024}) {
            SCOPED_TRACE(std::string(c.Name) + ", records of " + std::to_string(bytes));
            Q3D_Test_File file = Q3DSRF_Refresh_Test_File(c.Version, c.Numbers, c.Kinds);
            file.Record_Bytes = bytes;
            file.Initial_Step = c.Initial;
            const std::string path = Q3DSRF_Refresh_Test_Path("layouts");
            ASSERT_TRUE(Q3D_Test_Write(path, file));
            Scoped_Hook_Recorder hooks;
            Q3DSRF_Refresh_Test_Open(path);
            EXPECT_TRUE(hooks.Boxes.empty()) << (hooks.Boxes.empty() ? "" : hooks.Boxes[0].Text);
            const int n = static_cast<int>(c.Numbers.size());
            EXPECT_EQ(PST.Step.nStep, n);
            EXPECT_EQ(PST.Step.Current, n);
            std::vector<int> numbers;
            for (const std::int32_t k : c.Numbers) numbers.push_back(k < 0 ? -k : k);
            EXPECT_EQ(Q3DSRF_Refresh_Test_List(PST.Step.Step_Number, n), numbers);
            EXPECT_EQ(Q3DSRF_Refresh_Test_List(PST.Step.Stage_Word, n), c.Stage_Words);
            EXPECT_EQ(Q3DSRF_Refresh_Test_List(PST.Step.Step_Word, n), c.Flags);
            EXPECT_EQ(PST.Variable, 0);
            EXPECT_FALSE(Q3DSRF_Refresh_Pending());
            // The newest step read whole by its number in the list, negative in the file or not.
            PST.Variable = Model_Word(-5, 0);
            Read_QUELM3D_Q3DSRF(path, "R");
            EXPECT_EQ(PST.nWPCS, 1);
            EXPECT_EQ(PST.Time, 0.5 * n);
            std::filesystem::remove(path);
        }
    }
}

// A step chosen in the list is read from its own directory entry, also when the list shows its
// number twice (the file lists it once positive and once negative).
TEST(Q3DSRF_Refresh_Step_List, AStepIsReadFromItsOwnEntry) {
    const Q3D_Test_File file = Q3DSRF_Refresh_Test_File(20, {10, 30, -30, 40}, {1, 1, 1, 1});
    const std::string path = Q3DSRF_Refresh_Test_Path("own_entry");
    ASSERT_TRUE(Q3D_Test_Write(path, file));
    Q3DSRF_Refresh_Test_Open(path);
    ASSERT_EQ(PST.Step.nStep, 4);
    EXPECT_EQ(Q3DSRF_Refresh_Test_List(PST.Step.Step_Number, 4), (std::vector<int>{10, 30, 30, 40}));
    for (const int place : {3, 2, 4, 1}) {
        SCOPED_TRACE(place);
        PST.Step.Current = place;
        PST.Variable = Model_Word(-5, 0);
        Read_QUELM3D_Q3DSRF(path, "R");
        EXPECT_EQ(PST.Time, 0.5 * place); // the time of the step at that place
    }
    // The tool dialogs' services load the tables of the place's own entry as well.
    const Post_Service_Hooks before = Set_Post_Service_Hooks(Q3DSRF_Service_Hooks());
    for (const int place : {3, 2}) {
        SCOPED_TRACE(place);
        std::int32_t status = -1;
        Q3DSRF_Read_Step_Directory(Q3DSRF_Step_First_Record(place), status);
        EXPECT_EQ(status, 1);
        EXPECT_EQ(Q3DSRF_Reader().Head.Entry, place + 1);
    }
    Set_Post_Service_Hooks(before);
    std::filesystem::remove(path);
}

// Files without a readable step empty the view; a missing file also writes its log line. The
// opening of a result reads the newest step whole afterwards.
TEST(Q3DSRF_Refresh_Step_List, NoReadableStepEmptiesTheView) {
    const std::string path = Q3DSRF_Refresh_Test_Path("empty");
    struct Case {
        const char* Name;
        std::int32_t Entries; // directory entry count written; -1 the file's own
        bool Missing;
    };
    const Case cases[] = {
        {"one entry: no step", 1, false},
        {"no entry", 0, false},
        {"missing file", -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Q3D_Test_File file = Q3DSRF_Refresh_Test_File(20, {1, 2}, {1, 1});
        file.Entry_Count_Override = c.Entries;
        std::filesystem::remove(path);
        if (!c.Missing) {
            ASSERT_TRUE(Q3D_Test_Write(path, file));
        }
        Q3DSRF_Refresh_Test_Reset();
        PST_Resize_WPCS(PST.WPCS, 1);
        PST.nWPCS = 1;
        PST_Resize_Step_Directory(PST.Step, 3);
        PST.Step.nStep = 3;
        PST.Step.Current = 0;
        std::vector<std::string> log;
        Log_Capture(&log);
        Open_QUELM3D_Q3DSRF(path);
        Log_Capture(nullptr);
        EXPECT_EQ(PST.nWPCS, 0);
        EXPECT_EQ(PST.WPCS.Count(), 0);
        EXPECT_EQ(PST.Step.nStep, 0);
        bool logged = false;
        for (const std::string& line : log)
            logged = logged || line.find("Open_QUELM3D_Q3DSRF") != std::string::npos;
        EXPECT_EQ(logged, c.Missing);
    }
    std::filesystem::remove(path);
}

// A step the solver is still writing is not read: while another process holds a write lock on the
// file (logged "EXCLUSIVE_ACCESS"), or while the newest step's records lie beyond the end of the
// file and the program's solver job on it runs, the refresh ends at once and the shown step list
// stays; once the step is whole the next refresh reads it.
TEST(Q3DSRF_Refresh_Step_List, AStepStillBeingWrittenWaitsForTheNextPoll) {
    const std::string path = Q3DSRF_Refresh_Test_Path("pending");
    const Q3D_Test_File two = Q3DSRF_Refresh_Test_File(20, {1, 2}, {1, 1});
    const Q3D_Test_File three = Q3DSRF_Refresh_Test_File(20, {1, 2, 3}, {1, 1, 1});
    ASSERT_TRUE(Q3D_Test_Write(path, two));
    Q3DSRF_Refresh_Test_Open(path);
    ASSERT_EQ(PST.Step.nStep, 2);

    // The third step listed, its records not yet written: the file ends before them.
    std::vector<char> bytes = Q3D_Test_Bytes(three);
    const std::int64_t cut = static_cast<std::int64_t>(Q3D_Test_Table_Record(three, 3) - 1) * 256;
    ASSERT_GT(cut, 0);
    bytes.resize(static_cast<std::size_t>(cut));
    {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    // The program's solver job on the file still runs.
    JOB_Init(JOB);
    JOB.Job.InputPath.Set(path);
    JOB_Setup_Record(JOB);
    JOB.Job.RunState = JOB_RUN_RUNNING;
    PST.Step.nStep_Previous = 2;
    PST.Step.Current = 0;
    PST.Variable = 0;
    Open_QUELM3D_Q3DSRF(path);
    JOB_Init(JOB);
    EXPECT_TRUE(Q3DSRF_Refresh_Pending());
    EXPECT_EQ(PST.Step.Step_Number.Count(), 2);

    // The whole file, but a write lock held by another process.
    ASSERT_TRUE(Q3D_Test_Write(path, three));
    int ready[2], release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int fd = ::open(path.c_str(), O_RDWR);
        struct flock lock = {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        const bool locked = fd >= 0 && ::fcntl(fd, F_SETLK, &lock) == 0;
        const char c = locked ? 'L' : 'F';
        (void)!::write(ready[1], &c, 1);
        char r;
        (void)!::read(release[0], &r, 1);
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 'L');
    std::vector<std::string> log;
    Log_Capture(&log);
    Open_QUELM3D_Q3DSRF(path);
    Log_Capture(nullptr);
    EXPECT_TRUE(Q3DSRF_Refresh_Pending());
    EXPECT_EQ(PST.Step.Step_Number.Count(), 2);
    int probes = 0;
    for (const std::string& line : log) probes += line.find("EXCLUSIVE_ACCESS") != std::string::npos;
    EXPECT_EQ(probes, 1);
    (void)!::write(release[1], "x", 1);
    ::waitpid(child, nullptr, 0);
    for (int fd : {ready[0], ready[1], release[0], release[1]}) ::close(fd);

    // Lock gone: the third step is read.
    Open_QUELM3D_Q3DSRF(path);
    EXPECT_FALSE(Q3DSRF_Refresh_Pending());
    EXPECT_EQ(PST.Step.nStep, 3);
    std::filesystem::remove(path);
}

// A step whose tables cannot be read shows nothing of the step shown before, and says so once for
// the file however often it is asked for.
TEST(Open_QUELM3D_Q3DSRF, AStepThatCannotBeReadIsEmptiedAndReportedOnce) {
    // A short path, and one whose message would pass the 260 characters of the message text, cut
    // there between whole characters ("é" is two bytes).
    const std::string prefix = "Could not find information from 1 step\r\rfile : ";
    std::string folder = Q3DSRF_Refresh_Test_Path("long_") + "/" + std::string(150, 'd');
    // Character 261 falls on the second byte of an "é".
    if ((260 - prefix.size() - folder.size() - 1) % 2 == 0) folder += 'd';
    std::filesystem::create_directories(folder);
    std::string named = folder + "/";
    for (int k = 0; k < 40; ++k) named += "\xC3\xA9";
    named += ".q3dsrf";
    for (const std::string& path : {Q3DSRF_Refresh_Test_Path("unreadable"), named}) {
        SCOPED_TRACE(path.size());
        Q3D_Test_File file = Q3DSRF_Refresh_Test_File(20, {1, 2}, {1, 1});
        ASSERT_TRUE(Q3D_Test_Write(path, file));
        Q3DSRF_Refresh_Test_Open(path);
        ASSERT_EQ(PST.Step.nStep, 2);
        // Step 1's record table points beyond the end of the file.
        Q3D_Test_File broken = file;
        broken.Directory_Override[502] = 100000;
        ASSERT_TRUE(Q3D_Test_Write(path, broken));
        Q3DSRF_Refresh_Busy_Recorder hooks;
        for (int pass = 0; pass < 2; ++pass) {
            PST_Resize_WPCS(PST.WPCS, 1);
            PST.nWPCS = 1;
            PST.Time = 9.0;
            PST.Step.Current = 1;
            PST.Variable = Model_Word(-5, 0);
            Read_QUELM3D_Q3DSRF(path, "R");
            EXPECT_EQ(PST.nWPCS, 0);
            EXPECT_EQ(PST.Time, 0.0);
            EXPECT_EQ(PST.Step.nStep, 2); // the other steps can still be chosen
        }
        ASSERT_EQ(hooks.Boxes.size(), 1u);
        EXPECT_EQ(hooks.Busy, std::vector<bool>{true}); // the read holds the window busy
        EXPECT_EQ(hooks.Boxes[0].Style, MB_TASKMODAL | MB_ICONERROR);
        const std::string text = prefix + path;
        if (text.size() <= 260) {
            EXPECT_EQ(hooks.Boxes[0].Text, text);
        } else {
            const std::string& shown = hooks.Boxes[0].Text;
            EXPECT_EQ(shown.size(), 259u);
            EXPECT_EQ(shown, text.substr(0, shown.size()));
            EXPECT_NE(static_cast<unsigned char>(text[shown.size()]) & 0xC0, 0x80); // no "é" split
        }
        std::filesystem::remove(path);
    }
    std::filesystem::remove_all(Q3DSRF_Refresh_Test_Path("long_"));
}

// The box for a step that cannot be read is in the user's language (the English one above).
TEST(Open_QUELM3D_Q3DSRF, AStepThatCannotBeReadIsToldInTheUsersLanguage) {
    struct Case {
        std::int32_t Language;
        const char* Text;
    };
    const Case cases[] = {
        {LANGUAGE_CHINESE_SIMPLIFIED, "无法找到步骤 1 的信息\r\r文件："},
        {LANGUAGE_CHINESE_TRADITIONAL, "無法找到步驟 1 的資訊\r\r檔案："},
        {LANGUAGE_JAPANESE, "ステップ 1 の情報が見つかりません\r\rファイル："},
        {LANGUAGE_KOREAN, "스텝 1의 정보를 찾을 수 없습니다\r\r파일: "},
    };
    const std::int32_t language = Language_Index;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Language);
        Language_Index = c.Language;
        const std::string path = Q3DSRF_Refresh_Test_Path("unreadable_language");
        Q3D_Test_File file = Q3DSRF_Refresh_Test_File(20, {1, 2}, {1, 1});
        ASSERT_TRUE(Q3D_Test_Write(path, file));
        Q3DSRF_Refresh_Test_Open(path);
        ASSERT_EQ(PST.Step.nStep, 2);
        Q3D_Test_File broken = file;
        broken.Directory_Override[502] = 100000; // step 1's record table lies beyond the file
        ASSERT_TRUE(Q3D_Test_Write(path, broken));
        Q3DSRF_Refresh_Busy_Recorder hooks;
        PST.Step.Current = 1;
        PST.Variable = Model_Word(-5, 0);
        Read_QUELM3D_Q3DSRF(path, "R");
        ASSERT_EQ(hooks.Boxes.size(), 1u);
        EXPECT_EQ(hooks.Boxes[0].Text, std::string(c.Text) + path);
        std::filesystem::remove(path);
    }
    Language_Index = language;
}

// The services of the post-processing tool dialogs: a place of the step list stands for its step
// number, and the step directory read loads the tables of that step (steps numbered 0, 5 and 10,
// place 2: the tables of step 5).
TEST(Q3DSRF_Service_Hooks, StepPlacesLoadTheirStepsTables) {
    const std::string path = Q3DSRF_Refresh_Test_Path("services");
    Q3D_Test_File file = Q3DSRF_Refresh_Test_File(20, {0, 5, 10}, {1, 1, 1});
    file.Initial_Step = -1; // so that step 0 is entry 2's
    ASSERT_TRUE(Q3D_Test_Write(path, file));
    Q3DSRF_Refresh_Test_Open(path);
    ASSERT_EQ(PST.Step.nStep, 3);
    const Post_Service_Hooks before = Set_Post_Service_Hooks(Q3DSRF_Service_Hooks());
    struct Case {
        std::int32_t Place, Step_Number, Status, Table_Of;
    };
    const Case cases[] = {{2, 5, 1, 2}, {3, 10, 1, 3}, {1, 0, 1, 1}, {0, 0, 0, 0}, {4, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Place);
        EXPECT_EQ(Q3DSRF_Step_First_Record(c.Place), c.Step_Number);
        if (c.Table_Of == 0) continue;
        std::int32_t status = -1;
        Q3DSRF_Read_Step_Directory(Q3DSRF_Step_First_Record(c.Place), status);
        EXPECT_EQ(status, c.Status);
        EXPECT_EQ(Q3DSRF_Reader().Head.Step, c.Step_Number);
        EXPECT_EQ(Q3DSRF_Reader().Head.Entry, c.Table_Of + 1);
    }
    Set_Post_Service_Hooks(before);
    std::filesystem::remove(path);
}

// The watch brings the pane to the newest step: a missing pane is created, its menu item checked
// and shown, then told to show the last step; a pane shown already rebuilds its step list first and
// the menu is not touched; the kept time is the file's once the steps are shown.
TEST(Q3DSRF_Watch_Step, TellsThePaneOfTheNewestStep) {
    const std::string path = Q3DSRF_Refresh_Test_Path("pane");
    ASSERT_TRUE(Q3D_Test_Write(path, Q3DSRF_Refresh_Test_File(20, {1, 2}, {1, 1})));
    struct Case {
        const char* Name;
        bool Exists, Visible;
        std::vector<std::string> Calls;
    };
    const Case cases[] = {
        {"no pane", false, false, {"show", "layout", "last step"}},
        {"hidden pane", true, false, {"show", "layout", "step list", "last step"}},
        {"shown pane", true, true, {"step list", "last step"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<std::string> calls;
        Result_Watch_Frame frame;
        frame.Pane_Exists = [&] { return c.Exists; };
        frame.Pane_Visible = [&] { return c.Visible; };
        frame.Show_Pane = [&] { calls.push_back("show"); };
        frame.Layout = [&] { calls.push_back("layout"); };
        Result_Pane_Sinks sinks;
        sinks.Step_List = [&] { calls.push_back("step list"); };
        sinks.Last_Step = [&] { calls.push_back("last step"); };
        const Result_Watch_Frame frame_before = Result_Set_Watch_Frame(frame);
        const Result_Pane_Sinks sinks_before = Result_Set_Pane_Sinks(sinks);
        Q3DSRF_Refresh_Test_Reset();
        PST.File.Set(path);
        PST.File_Watch_Tick = 0;
        PST.Variable = Model_Word(61, 0);
        Q3DSRF_Watch_Step(path, 1000);
        Result_Set_Watch_Frame(frame_before);
        Result_Set_Pane_Sinks(sinks_before);
        EXPECT_EQ(calls, c.Calls);
        EXPECT_EQ(PST.Step.nStep, 2);
        EXPECT_EQ(PST.Variable, Model_Word(-61, 0));
        EXPECT_EQ(PST.File_Time, Result_File_Write_Time(path));
    }
    std::filesystem::remove(path);
}

// A full read of a large step shows its progress, opened and closed, with the window busy all the
// while; a small step shows none.
TEST(Open_QUELM3D_Q3DSRF, ALargeStepShowsItsProgressWhileBusy) {
    const std::string path = Q3DSRF_Refresh_Test_Path("large");
    Q3D_Test_File file;
    for (const int n : {1, 59}) {
        SCOPED_TRACE(n);
        file.Steps = {Q3D_Test_Mesh_Step(Q3D_Test_Hex_Block(n, n, 57, 1.0), 1, 1.0)};
        ASSERT_TRUE(Q3D_Test_Write(path, file));
        Q3DSRF_Refresh_Test_Open(path);
        ASSERT_EQ(PST.Step.nStep, 1);
        Q3DSRF_Refresh_Busy_Recorder hooks;
        PST.Variable = Model_Word(-5, 0);
        Read_QUELM3D_Q3DSRF(path, "R");
        EXPECT_EQ(PST.nWPCS, 1);
        if (n == 1) {
            EXPECT_TRUE(hooks.Progress_Calls.empty());
            continue;
        }
        ASSERT_GE(hooks.Progress_Calls.size(), 2u);
        EXPECT_EQ(hooks.Progress_Calls.front().Code, 999);
        EXPECT_EQ(hooks.Progress_Calls.back().Code, PROGRESS_CLOSE);
        EXPECT_EQ(hooks.Busy, std::vector<bool>(hooks.Progress_Calls.size(), true));
    }
    std::filesystem::remove(path);
}
