// The entry of the 2-D result file by mode letter and the watch that follows a solver still writing
// it; the keep mode shared with the 3-D reader and the file-opening commands.
#include "fake_q2d_solver.h"
#include "fake_solver_checks.h"

#include "post/q2dsrf_entry.h"
#include "post/q2dsrf_records.h"

#include "files/result_file_access.h"
#include "model/records/cutting_planes.h"
#include "model/records/iso_lines.h"
#include "model/records/online_module.h"
#include "model/records/post_record.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "post/q3dsrf_entry.h"
#include "post/result_access.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string Q2DSRF_Watch_Test_Path(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("q2dsrf_watch_" + std::to_string(::getpid()) + "_" + name + ".q2dsrf"))
        .string();
}

// A file of `steps` steps of two nodes each.
std::string Q2DSRF_Watch_Test_File(const std::string& name, int steps) {
    const std::string path = Q2DSRF_Watch_Test_Path(name);
    EXPECT_TRUE(Q2D_Write_Test_File(path, Q2D_Test_Two_Node_File(steps)));
    return path;
}

void Q2DSRF_Watch_Test_Reset(const std::string& path) {
    CUT_Reset(CUT);
    ISO_Reset(ISO);
    PST_Reset(PST);
    PST.File.Set(path);
    PST.Kind = Model_Word(2, 1);
    PST.File_Watch_Tick = 0;
    Edition = 0;
}

// The pane as the frame shows it, recording what the watch asks of it.
struct Q2DSRF_Watch_Test_Pane {
    bool Exists = false, Visible = false;
    int Shown = 0, Step_Lists = 0, Last_Steps = 0;
    Result_Watch_Frame Frame_Before;
    Result_Pane_Sinks Sinks_Before;
    Q2DSRF_Watch_Test_Pane() {
        Result_Watch_Frame frame;
        frame.Pane_Exists = [this] { return Exists; };
        frame.Pane_Visible = [this] { return Visible; };
        frame.Show_Pane = [this] {
            ++Shown;
            Exists = Visible = true;
        };
        frame.Layout = [] {};
        Result_Pane_Sinks sinks;
        sinks.Step_List = [this] { ++Step_Lists; };
        sinks.Last_Step = [this] { ++Last_Steps; };
        Frame_Before = Result_Set_Watch_Frame(frame);
        Sinks_Before = Result_Set_Pane_Sinks(sinks);
    }
    ~Q2DSRF_Watch_Test_Pane() {
        Result_Set_Watch_Frame(Frame_Before);
        Result_Set_Pane_Sinks(Sinks_Before);
    }
};

} // namespace

// Every mode letter through the entry: "R" (trailing blanks dropped) reads, here the directory
// load that ends on the newest step; "U" watches (not in the online edition); "I" runs the step
// import under the wait cursor (no chooser installed: nothing chosen, nothing told); "W", a lower-case "r"
// and other letters do nothing, no wait cursor either; a path of 7 characters is never opened by the watch.
TEST(Read_QUELM2D_Q2DSRF, EveryModeLetter) {
    const std::string path = Q2DSRF_Watch_Test_File("modes", 2);
    struct Case {
        const char* Name;
        const char* Mode;
        bool Online, Short_Path;
        bool Read, Watched, Box;
    };
    const Case cases[] = {
        {"R", "R", false, false, true, false, false},
        {"R and blanks", "R  ", false, false, true, false, false},
        {"lower-case r", "r", false, false, false, false, false},
        {"W", "W", false, false, false, false, false},
        {"another letter", "X", false, false, false, false, false},
        {"U", "U", false, false, true, true, false},
        {"U online", "U", true, false, false, false, false},
        {"U, 7 characters", "U", false, true, false, false, false},
        {"I", "I", false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Q2DSRF_Watch_Test_Reset(path);
        Q2DSRF_Watch_Test_Pane pane;
        Scoped_Hook_Recorder hooks;
        Edition = c.Online ? 1 : 0;
        const std::uint32_t tick = Result_Watch_Tick() - 10;
        PST.File_Watch_Tick = static_cast<std::int32_t>(tick);
        const std::string p = c.Short_Path ? std::string("a.q2dsr") : path;
        Read_QUELM2D_Q2DSRF(p, c.Mode);
        EXPECT_EQ(PST.Step.nStep, c.Read ? 2 : 0);
        EXPECT_EQ(PST.Step.Current, c.Read ? 2 : 0);
        EXPECT_EQ(PST.File_Watch_Tick != static_cast<std::int32_t>(tick), c.Watched);
        EXPECT_EQ(PST.File_Loaded, c.Watched ? 1 : 0);
        EXPECT_EQ(!hooks.Wait_Cursor_Calls.empty(), c.Read || std::string_view(c.Mode) == "I");
        ASSERT_EQ(hooks.Boxes.size(), c.Box ? 1u : 0u);
        if (c.Watched) {
            EXPECT_EQ(pane.Shown, 1); // the pane did not exist: shown with the newest step
        }
    }
    Edition = QUELM_EDITION;
    std::filesystem::remove(path);
}

// The watch polls at most every half second; an unchanged file (same write time, same step count) is
// not read again; a file that grew while no pane exists shows the pane on the newest step and keeps
// the new write time, the shown variable asking for a full read of the step; a file that shows no
// step keeps no time, so that the next poll reads again.
TEST(Q2DSRF_Watch_Step, PollsRereadsAndShowsTheNewestStep) {
    const std::string path = Q2DSRF_Watch_Test_File("grow", 1);
    Q2DSRF_Watch_Test_Reset(path);
    Q2DSRF_Watch_Test_Pane pane;
    Scoped_Hook_Recorder hooks;
    PST.Variable = Model_Word(61, 117);
    Q2DSRF_Watch_Step(path, 1000);
    EXPECT_EQ(PST.Step.nStep, 1);
    EXPECT_EQ(PST.Step.Step_Number(1), 10);
    EXPECT_EQ(PST.Variable, Model_Word(-61, 117));
    EXPECT_EQ(pane.Shown, 1);
    EXPECT_EQ(pane.Last_Steps, 1);
    const PST_File_Time first = PST.File_Time;
    EXPECT_EQ(first, Result_File_Write_Time(path));

    // 0.4 s later: nothing, although the file grew in between.
    Q2DSRF_Watch_Test_File("grow", 3);
    Q2DSRF_Watch_Step(path, 1004);
    EXPECT_EQ(PST.File_Watch_Tick, 1000);
    EXPECT_EQ(PST.Step.nStep, 1);
    // 0.5 s later the grown file is read: the newest step current.
    PST.File_Time = first - 1; // written again (within the clock's resolution the time may not change)
    Q2DSRF_Watch_Step(path, 1005);
    EXPECT_EQ(PST.Step.nStep, 3);
    EXPECT_EQ(PST.Step.Current, 3);
    EXPECT_EQ(PST.Step.nStep_Previous, 1);
    EXPECT_EQ(PST.Step.Step_Number(3), 30);

    // Unchanged: same time, same step count: not read (the shown variable stays).
    PST.File_Time = Result_File_Write_Time(path);
    PST.Step.nStep_Previous = PST.Step.nStep;
    PST.Variable = Model_Word(61, 117);
    Q2DSRF_Watch_Step(path, 1100);
    EXPECT_EQ(PST.Variable, Model_Word(61, 117));
    EXPECT_EQ(PST.File_Watch_Tick, 1100);

    // A file that is gone keeps no time.
    std::filesystem::remove(path);
    Q2DSRF_Watch_Step(path, 1200);
    EXPECT_EQ(PST.File_Time, 0u);
    EXPECT_TRUE(hooks.Boxes.empty());
}

// A file that grew by a step while the pane is hidden shows the pane, has it relabel its steps and
// bring the newest into view, keeps the new write time and ends on the newest step.
TEST(Q2DSRF_Watch_Step, GrownWhileThePaneIsHidden) {
    const std::string path = Q2DSRF_Watch_Test_Path("hidden");
    Q2D_Test_File file;
    const auto step_of = [](std::size_t i) { return Fake_Q2D_Solver_Step(2, static_cast<int>(i) + 1); };
    ASSERT_TRUE(Q2D_Write_Test_File(path, file, 1, step_of));
    Q2DSRF_Watch_Test_Reset(path);
    Scoped_Hook_Recorder hooks;
    ASSERT_TRUE(Q2DSRF_Open_Result(path));
    ASSERT_EQ(PST.Step.nStep, 1);
    PST.File_Time = Result_File_Write_Time(path);
    ASSERT_TRUE(Q2D_Write_Test_File(path, file, 2, step_of));
    PST.File_Time -= 1; // written again (within the clock's resolution the time may not change)
    Q2DSRF_Watch_Test_Pane pane;
    pane.Exists = true;
    PST.Variable = Model_Word(5, 0);
    Q2DSRF_Watch_Step(path, 1000);
    EXPECT_EQ(pane.Shown, 1);
    EXPECT_EQ(pane.Step_Lists, 1);
    EXPECT_EQ(pane.Last_Steps, 1);
    EXPECT_EQ(PST.Step.nStep, 2);
    EXPECT_EQ(PST.Step.Current, 2);
    EXPECT_EQ(PST.Step.Header_Count[0], 6);
    EXPECT_EQ(PST.File_Time, Result_File_Write_Time(path));
    EXPECT_EQ(PST.Variable, Model_Word(-5, 0));
    EXPECT_TRUE(hooks.Boxes.empty());
    std::filesystem::remove(path);
}

// Keeping the write time is one routine for both readers and the file-opening commands: it stores
// the file's time (0 when the file is missing), ignores paths under 8 characters, and works in the
// online edition too.
TEST(Result_File_Keep_Time, OneRoutineForBothReaders) {
    const std::string path = Q2DSRF_Watch_Test_File("keep", 1);
    const PST_File_Time w = Result_File_Write_Time(path);
    ASSERT_NE(w, 0u);
    struct Case {
        const char* Name;
        void (*Keep)(std::string_view);
    };
    const Case cases[] = {
        {"2-D", [](std::string_view p) { Q2DSRF_Keep_File_Time(p, 0); }},
        {"2-D online",
         [](std::string_view p) {
             Edition = 1;
             Q2DSRF_Keep_File_Time(p, 0);
             Edition = 0;
         }},
        {"3-D", [](std::string_view p) { Q3DSRF_Keep_File_Time(p, 0); }},
        {"the commands",
         [](std::string_view p) {
             PST.File.Set(p);
             Result_File_Keep_Time();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Q2DSRF_Watch_Test_Reset(path);
        c.Keep(path);
        EXPECT_EQ(PST.File_Time, w);
        PST.File_Time = 5;
        c.Keep("a.q2dsr");
        EXPECT_EQ(PST.File_Time, 5u);
        c.Keep(Q2DSRF_Watch_Test_Path("missing"));
        EXPECT_EQ(PST.File_Time, 0u);
    }
    Edition = QUELM_EDITION;
    std::filesystem::remove(path);
}

namespace {

std::vector<char> Q2DSRF_Watch_Test_Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Idle passes every 20 ms poll the file (each pass a poll of its own); each time the watch shows the
// pane on the newest step, the step is read whole, as the pane does. Every step is shown, in order,
// with the step list up to it, no pass waits for the solver, and the file the solver leaves is the
// one the writer makes of all its steps.
void Q2DSRF_Watch_Test_Follow(const std::vector<std::string>& options) {
    constexpr int STEPS = 4, SIZE = 3;
    Scoped_Hook_Recorder hooks;
    std::vector<std::int32_t> shown; // the step count each time the pane showed the last step
    std::vector<std::string> faults; // what a shown step held that its step does not
    Fake_Solver_Pane pane(false, [&] {
        const std::int32_t n = PST.Step.nStep;
        PST.Step.Current = n;
        Read_QUELM2D_Q2DSRF(PST.File.View(), "R");
        shown.push_back(n);
        for (int i = 1; i <= n; ++i)
            if (PST.Step.Step_Number(i) != 10 * i) faults.push_back("step list place " + std::to_string(i));
        if (PST.JD != 1) faults.push_back("step " + std::to_string(n) + ": no stage registered");
        if (PST.nWPCS != 1 || PST.WPCS(1).V3.nXYZ != 2 * (SIZE + 1) || PST.WPCS(1).Q4.nFace != SIZE)
            faults.push_back("step " + std::to_string(n) + ": no whole workpiece body");
        else if (PST.WPCS(1).Range[3] != 1.0 - 0.05 * n)
            faults.push_back("step " + std::to_string(n) + ": another step's workpiece");
        if (PST.Time != 0.1 * n) faults.push_back("step " + std::to_string(n) + ": another step's time");
    });

    std::vector<std::string> args = {std::to_string(STEPS), "120", "--hold", "80", "--size",
                                     std::to_string(SIZE)};
    args.insert(args.end(), options.begin(), options.end());
    std::vector<std::string> lines;
    Log_Capture(&lines);
    Fake_Solver_Process solver(QUELM_FAKE_Q2D_SOLVER, Q2DSRF_Watch_Test_Path("follow"), args);
    ASSERT_GT(solver.Pid, 0);
    Q2DSRF_Watch_Test_Reset(solver.Path);
    Q2DSRF_Clear_State(Q2DSRF_Reader());
    PST.Variable = Model_Word(5, 0); // the mesh shown, as after the opening of a result
    const Fake_Solver_Followed followed = Fake_Solver_Follow(
        solver, [&solver](std::uint32_t tick) { Q2DSRF_Watch_Step(solver.Path, tick); }, shown, STEPS);
    Log_Capture(nullptr);
    Fake_Solver_Expect_Followed(lines, followed, shown, STEPS);
    EXPECT_TRUE(faults.empty()) << faults.front();
    EXPECT_TRUE(hooks.Boxes.empty()) << hooks.Boxes.front().Text;

    const std::string whole = Q2DSRF_Watch_Test_Path("whole");
    Q2D_Test_File file;
    ASSERT_TRUE(Q2D_Write_Test_File(whole, file, STEPS, [](std::size_t i) {
        return Fake_Q2D_Solver_Step(SIZE, static_cast<int>(i) + 1);
    }));
    EXPECT_TRUE(Q2DSRF_Watch_Test_Bytes(solver.Path) == Q2DSRF_Watch_Test_Bytes(whole))
        << "the solver's file";
    std::filesystem::remove(whole);
}

} // namespace

// A solver still writing: its directory written after each step, or before it (the step listed while
// its records are still to come).
TEST(Q2DSRF_Watch_Step, FollowsASolverStepByStep) {
    {
        SCOPED_TRACE("the directory written after the step");
        Q2DSRF_Watch_Test_Follow({});
    }
    {
        SCOPED_TRACE("the directory written before the step");
        Q2DSRF_Watch_Test_Follow({"--directory-first"});
    }
}
