// The history refresh on result files written by the test writers: the node and element counts and
// the older 2-D time steps kept while the result time stands and read again once the readers took a
// new one (a solver of our own appending a step in between), the loads read at every call, and the
// refresh's edge cases.
#include "post/history_refresh.h"

#include "fake_q2d_solver.h"
#include "fake_q3d_solver.h"
#include "history_3d_fixture.h"
#include "q3dsrf_writer.h"

#include "files/result_file_access.h"
#include "mesh/model_record.h"
#include "model/records/cutting_planes.h"
#include "model/records/history_curves.h"
#include "model/records/iso_lines.h"
#include "model/records/post_record.h"
#include "platform/recorder.h"
#include "post/q2dsrf_entry.h"
#include "post/q2dsrf_records.h"
#include "post/q3dsrf_entry.h"
#include "post/q3dsrf_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

namespace {

constexpr double HISTORY_REFRESH_TEST_TOL = 1e-12;

std::string History_Refresh_Test_Path(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("history_refresh_" + std::to_string(::getpid()) + "_" + name + ".srf"))
        .string();
}

// A 2-D result of `steps` steps of the fake solver (a strip of two quadrilaterals, 6 nodes), step s
// numbered 10 s at time 0.1 s; `version` 60 the keyed layout, else the older one (the step time in 4
// reals below version 20, as the solver writes it then).
Q2D_Test_File History_Refresh_Test_2D(std::int32_t version, int steps) {
    Q2D_Test_File file;
    file.Current_Layout = version >= 60;
    file.Version = version;
    file.Unit_System = 2;
    for (int s = 1; s <= steps; ++s) {
        Q2D_Test_Step step = Fake_Q2D_Solver_Step(2, s);
        if (version < 20) step.Time.resize(4);
        file.Steps.push_back(step);
    }
    return file;
}

// Moves the file's last-write time on when a write within the resolution of the clock left it.
void History_Refresh_Test_Touch(const std::string& path, PST_File_Time before) {
    if (Result_File_Write_Time(path) != before) return;
    std::error_code ec;
    const auto t = std::filesystem::last_write_time(path, ec);
    std::filesystem::last_write_time(path, t + std::chrono::milliseconds(10), ec);
}

struct History_Refresh_Test : ::testing::Test {
    std::string Path;
    void SetUp() override { History_Refresh_Test_Clear(); }
    void TearDown() override {
        std::error_code ec;
        if (!Path.empty()) std::filesystem::remove(Path, ec);
        History_Refresh_Test_Clear();
    }
    static void History_Refresh_Test_Clear() {
        CUT_Reset(CUT);
        ISO_Reset(ISO);
        PST_Reset(PST);
        Q2DSRF_Close(Q2DSRF_Reader());
        Q2DSRF_Clear_State(Q2DSRF_Reader());
        Q3DSRF_Close(Q3DSRF_Reader());
        Q3DSRF_Clear_State(Q3DSRF_Reader());
        PST.Node_Element_History.Versus_Time = 1;
    }
    // The result as the readers take it: its step list read ("R" with no step shown and no variable)
    // and its last-write time kept; the post view then shows history code `code`.
    void Take(std::int32_t kind, std::int16_t code) {
        PST.File.Set(Path);
        PST.Kind = Model_Word(static_cast<std::int16_t>(kind), 1);
        PST.Variable = 0;
        PST.Step.Current = PST.Step.nStep = PST.Step.nStep_Previous = 0;
        if (kind == 2) {
            Read_QUELM2D_Q2DSRF(Path, "R");
            Q2DSRF_Keep_File_Time(Path, 0);
        } else {
            Read_QUELM3D_Q3DSRF(Path, "R");
            Q3DSRF_Keep_File_Time(Path, 0);
        }
        PST.Variable = Model_Word(40, code);
    }
};

// The node and element rows of steps 1 .. n of the fake solvers (2-D: 6 nodes, 2 elements; 3-D: 8
// nodes, 1 element), step s at time 0.1 s numbered `number(s)`.
void History_Refresh_Expect_Counts(std::int32_t n, double nodes, double elements, int number_factor) {
    const PST_Node_Element_History& h = PST.Node_Element_History;
    ASSERT_EQ(h.nRow, n);
    EXPECT_EQ(PST.nNode_Element_Curves, 2);
    ASSERT_EQ(h.X.Count(), n);
    for (std::int32_t k = 1; k <= n; ++k) {
        EXPECT_NEAR(h.T(k), 0.1 * k, HISTORY_REFRESH_TEST_TOL);
        EXPECT_NEAR(h.X(k), h.Versus_Time == 1 ? 0.1 * k : number_factor * k - 0.00001,
                    HISTORY_REFRESH_TEST_TOL);
        EXPECT_NEAR(h.Nodes(k), nodes - 0.00001, HISTORY_REFRESH_TEST_TOL);
        EXPECT_NEAR(h.Elements(k), elements - 0.00001, HISTORY_REFRESH_TEST_TOL);
    }
}

} // namespace

// A solver of our own appends a step while the post view shows the node and element counts (2-D and
// 3-D) or the time steps of an older 2-D file: the refresh keeps the rows as long as the result time
// the readers keep stands, even though the file has grown, and reads them again, the new step among
// them, once the readers have taken the file's new time and step list.
TEST_F(History_Refresh_Test, KeepsCountsAndTimeStepsUntilTheResultTimeMoves) {
    struct Case {
        const char* Name;
        std::int32_t Kind;
        std::int32_t Version;
        std::int16_t Code;
    };
    const Case cases[] = {
        {"2-D counts, version 60", 2, 60, 122},
        {"2-D time steps, version 59", 2, 59, 123},
        {"3-D counts, version 20", 3, 20, 122},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        History_Refresh_Test_Clear();
        Path = History_Refresh_Test_Path("follow");
        Q3D_Test_Writer writer;
        Q2D_Test_File file_2d = History_Refresh_Test_2D(c.Version, 2);
        if (c.Kind == 2) {
            ASSERT_TRUE(Q2D_Write_Test_File(Path, file_2d));
        } else {
            ASSERT_TRUE(writer.Open(Path, Fake_Q3D_Solver_Head(c.Version, 256)));
            for (int s = 1; s <= 2; ++s) ASSERT_TRUE(writer.Append_Step(Fake_Q3D_Solver_Step(1, s)));
            ASSERT_TRUE(writer.Write_Directory());
        }
        Take(c.Kind, c.Code);
        ASSERT_EQ(PST.Step.nStep, 2);
        const PST_File_Time first = PST.File_Time;
        ASSERT_NE(first, 0u);

        const auto rows = [&c] {
            return c.Code == 122 ? PST.Node_Element_History.nRow : PST.Time_Step_History.nRow;
        };
        const auto file_time = [&c] {
            return c.Code == 122 ? PST.Node_Element_History.File_Time : PST.Time_Step_History.File_Time;
        };
        PST_Refresh_History();
        EXPECT_EQ(rows(), 2);
        EXPECT_EQ(file_time(), first);

        // The solver appends step 3.
        if (c.Kind == 2) {
            file_2d = History_Refresh_Test_2D(c.Version, 3);
            ASSERT_TRUE(Q2D_Write_Test_File(Path, file_2d));
        } else {
            ASSERT_TRUE(writer.Append_Step(Fake_Q3D_Solver_Step(1, 3)));
            ASSERT_TRUE(writer.Write_Directory());
        }
        History_Refresh_Test_Touch(Path, first);
        ASSERT_NE(Result_File_Write_Time(Path), first);

        PST_Refresh_History();
        EXPECT_EQ(rows(), 2) << "read again while the result time stands";
        EXPECT_EQ(file_time(), first);

        // The readers take the new time and step list: the rows are read again, step 3 with them.
        Take(c.Kind, c.Code);
        ASSERT_EQ(PST.Step.nStep, 3);
        ASSERT_NE(PST.File_Time, first);
        PST_Refresh_History();
        ASSERT_EQ(rows(), 3);
        EXPECT_EQ(file_time(), PST.File_Time);
        if (c.Code == 122)
            History_Refresh_Expect_Counts(3, c.Kind == 2 ? 6 : 8, c.Kind == 2 ? 2 : 1, c.Kind == 2 ? 10 : 1);
        else
            for (std::int32_t k = 1; k <= 3; ++k) {
                EXPECT_NEAR(PST.Time_Step_History.X(k), 0.1 * k, HISTORY_REFRESH_TEST_TOL);
                EXPECT_NEAR(PST.Time_Step_History.DT(k), 0.1, HISTORY_REFRESH_TEST_TOL) << k;
            }
        EXPECT_EQ(c.Code == 122 ? PST.nNode_Element_Curves : PST.nTime_Step_Curves, c.Code == 122 ? 2 : 1);
        writer.Close();
    }
}

// The loads, unlike the counts, are read at every call: a file whose load rows changed since the
// readers took its time shows the new values (2-D, either layout, one upper die, no filter).
TEST_F(History_Refresh_Test, LoadsAreReadAtEveryCall) {
    for (const std::int32_t version : {60, 59}) {
        SCOPED_TRACE(version);
        History_Refresh_Test_Clear();
        Path = History_Refresh_Test_Path("loads");
        const auto write = [this, version](double scale) {
            Q2D_Test_File file = History_Refresh_Test_2D(version, 2);
            Q2D_Test_History history;
            history.Count = 2;
            for (int r = 1; r <= 2; ++r) {
                history.Reals[r] = 0.5 * r; // the stroke
                history.Reals[q2d_test::History_YY(version >= 60, r, 1)] = scale * 1000.0 * r;
            }
            file.History = history;
            ASSERT_TRUE(Q2D_Write_Test_File(Path, file));
        };
        write(1.0);
        Take(2, 116);
        const PST_File_Time result_time = PST.File_Time;
        PST.nUDIE = 1;
        PST.Load_History.Filter = 0;
        PST_Refresh_History();
        ASSERT_EQ(PST.Load_History.nRow, 2);
        ASSERT_GE(PST.Load_History.V.Count(), 2);
        const double first = PST.Load_History.V(2);
        ASSERT_NE(first, 0.0);
        write(3.0);
        PST.File_Time = result_time; // the readers have not looked since
        PST_Refresh_History();
        ASSERT_EQ(PST.Load_History.nRow, 2);
        EXPECT_DOUBLE_EQ(PST.Load_History.V(2), 3.0 * first);
        PST.Load_History.Filter = 1;
    }
}

// The directory by the file's layout: 3-D key records of kind 3 and version 20 put it at record 2,
// versions 18 and 19 have a 2021-word directory at record 1 and older ones 1521 words there, the
// version and unit system from the directory's words; 2-D files of version 60 have it after their
// key record, older ones at record 1 (the step time in 8 words below version 20). The counts sit
// 0.00001 below the integers, the version and unit system are the file's, and "vs. Step" gives the
// step numbers, also 0.00001 below.
TEST_F(History_Refresh_Test, NodeElementCountsByLayout) {
    struct Case {
        const char* Name;
        std::int32_t Kind;
        std::int32_t Version;
        std::int32_t Versus_Time;
    };
    const Case cases[] = {
        {"3-D keyed 20", 3, 20, 1}, {"3-D wide 19", 3, 19, 0},  {"3-D wide 18", 3, 18, 1},
        {"3-D plain 17", 3, 17, 1}, {"2-D keyed 60", 2, 60, 0}, {"2-D older 59", 2, 59, 1},
        {"2-D older 19", 2, 19, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        History_Refresh_Test_Clear();
        Path = History_Refresh_Test_Path("layout");
        if (c.Kind == 2) {
            Q2D_Test_File file = History_Refresh_Test_2D(c.Version, 2);
            file.Unit_System = 1;
            ASSERT_TRUE(Q2D_Write_Test_File(Path, file));
        } else {
            Q3D_Test_File file = Fake_Q3D_Solver_File(c.Version, 256, 1, 2);
            file.Unit_System = 1;
            ASSERT_TRUE(Q3D_Test_Write(Path, file));
        }
        Take(c.Kind, 122);
        ASSERT_EQ(PST.Step.nStep, 2);
        PST.JVERSION = PST.Unit = 0; // taken from the file by the pass
        PST.Node_Element_History.Versus_Time = c.Versus_Time;
        PST_Refresh_History();
        History_Refresh_Expect_Counts(2, c.Kind == 2 ? 6 : 8, c.Kind == 2 ? 2 : 1, c.Kind == 2 ? 10 : 1);
        EXPECT_EQ(PST.JVERSION, c.Version);
        EXPECT_EQ(PST.Unit, 1);
    }
}

// The edge cases of the refresh on a 2-D result of version 59 showing the node and element counts:
// a missing file empties the step list, the readers' directory and four histories but keeps the time
// steps; a field variable (history code 0) opens and closes the file and changes nothing; switching
// the abscissa of an unchanged result rebuilds X without reading (the file's step tables are gone by
// then, the result time unchanged); step tables cut off the file, or a time block past its end, empty
// the counts with the malformed-file box; a directory of one entry leaves no row; the old time steps
// start with the first time itself.
TEST_F(History_Refresh_Test, EdgeCases) {
    Path = History_Refresh_Test_Path("edges");
    const auto write = [this](const Q2D_Test_File& file) { ASSERT_TRUE(Q2D_Write_Test_File(Path, file)); };
    const auto fill_time_steps = [] {
        PST_Grow_Time_Step_History(PST.Time_Step_History, 2);
        PST.Time_Step_History.nRow = 2;
        PST.nTime_Step_Curves = 1;
    };
    Scoped_Hook_Recorder hooks;

    // Missing file.
    write(History_Refresh_Test_2D(59, 2));
    Take(2, 122);
    PST_Refresh_History();
    ASSERT_EQ(PST.Node_Element_History.nRow, 2);
    fill_time_steps();
    PST.nLoad_Curves = PST.nTorque_Curves = PST.nVolume_Curves = 1;
    PST.Load_History.nRow = PST.Torque_History.nRow = PST.Volume_History.nRow = 3;
    std::filesystem::remove(Path);
    PST_Refresh_History();
    EXPECT_EQ(PST.Step.nStep, 0);
    EXPECT_EQ(PST.Step.Step_Number.Count(), 0);
    EXPECT_EQ(Q2DSRF_Reader().Steps.nEntry, 0);
    EXPECT_EQ(PST.Load_History.nRow + PST.Torque_History.nRow + PST.Volume_History.nRow, 0);
    EXPECT_EQ(PST.nLoad_Curves + PST.nTorque_Curves + PST.nVolume_Curves, 0);
    EXPECT_EQ(PST.Node_Element_History.nRow, 0);
    EXPECT_EQ(PST.nNode_Element_Curves, 0);
    EXPECT_EQ(PST.Time_Step_History.nRow, 2);
    EXPECT_EQ(PST.nTime_Step_Curves, 1);

    // History code 0.
    write(History_Refresh_Test_2D(59, 2));
    Take(2, 122);
    PST_Refresh_History();
    PST.Variable = Model_Word(40, 0);
    const PST_File_Time kept = PST.Node_Element_History.File_Time;
    PST.Node_Element_History.nRow = 2;
    fill_time_steps();
    PST_Refresh_History();
    EXPECT_EQ(Q2DSRF_Reader().Fd, -1) << "left open";
    EXPECT_EQ(PST.Node_Element_History.File_Time, kept);
    EXPECT_EQ(PST.Node_Element_History.nRow, 2);
    EXPECT_EQ(PST.Step.nStep, 2);

    // The abscissa switched on an unchanged result: no read (the step tables are gone).
    PST.Variable = Model_Word(40, 122);
    const PST_File_Time result_time = PST.File_Time;
    std::filesystem::resize_file(Path, 24 * 256); // the directory alone
    PST.File_Time = result_time;                  // the readers have not looked since
    for (const std::int32_t versus_time : {0, 1, 0}) {
        PST.Node_Element_History.Versus_Time = versus_time;
        PST_Refresh_History();
        History_Refresh_Expect_Counts(2, 6, 2, 10);
    }
    // The readers take the cut file's time: its tables cannot be read.
    Q2DSRF_Keep_File_Time(Path, 0);
    std::size_t boxes = hooks.Boxes.size();
    PST_Refresh_History();
    ASSERT_EQ(hooks.Boxes.size(), boxes + 1);
    EXPECT_NE(hooks.Boxes.back().Text.find("Step 10: RECTAB at record"), std::string::npos)
        << hooks.Boxes.back().Text;
    EXPECT_EQ(PST.Node_Element_History.nRow, 0);
    EXPECT_EQ(PST.nNode_Element_Curves, 0);
    EXPECT_EQ(PST.Node_Element_History.File_Time, 0u);

    // A time block past the end of the file.
    Q2D_Test_File lying = History_Refresh_Test_2D(59, 2);
    lying.Steps[0].Table_Words[12] = 1 << 24;
    write(lying);
    Take(2, 122);
    ASSERT_EQ(PST.Step.nStep, 2);
    boxes = hooks.Boxes.size();
    PST_Refresh_History();
    ASSERT_EQ(hooks.Boxes.size(), boxes + 1);
    EXPECT_NE(hooks.Boxes.back().Text.find("Step 10: RECTAB(12) at record 16777216 runs past the end"),
              std::string::npos)
        << hooks.Boxes.back().Text;
    EXPECT_EQ(PST.Node_Element_History.nRow, 0);
    EXPECT_EQ(PST.nNode_Element_Curves, 0);

    // A directory of one entry.
    Q2D_Test_File one = History_Refresh_Test_2D(59, 2);
    one.Entries = 1;
    write(one);
    Take(2, 122);
    PST.Step.nStep = 2; // a step list from before
    PST_Refresh_History();
    EXPECT_EQ(PST.Node_Element_History.nRow, 0);
    EXPECT_EQ(PST.nNode_Element_Curves, 0);
}

// The older 2-D time steps (below version 60) as the pass reads them from the readers' open unit:
// the increments start with the first time itself, and the rows stay while the result time stands
// (the file meanwhile rewritten with other times) and are read again once it moves.
TEST_F(History_Refresh_Test, OldTimeStepsFromTimeZeroKeptWhileTheResultTimeStands) {
    Path = History_Refresh_Test_Path("old_steps");
    const auto write = [this](double last) {
        Q2D_Test_File file = History_Refresh_Test_2D(59, 3);
        file.Steps[0].Time[0] = 0.25;
        file.Steps[1].Time[0] = 0.5;
        file.Steps[2].Time[0] = last;
        ASSERT_TRUE(Q2D_Write_Test_File(Path, file));
    };
    const auto pass = [this] {
        Q2DSRF_Unit& unit = Q2DSRF_Reader();
        int error = 0;
        ASSERT_EQ(Q2DSRF_Open(Path, unit, error), 1);
        PST_Read_Time_Step_History_2D_Old(unit);
        Q2DSRF_Close(unit);
    };
    write(1.0);
    Take(2, 123);
    const PST_File_Time first = PST.File_Time;
    pass();
    const PST_Time_Step_History& h = PST.Time_Step_History;
    ASSERT_EQ(h.nRow, 3);
    EXPECT_EQ(PST.nTime_Step_Curves, 1);
    EXPECT_EQ(h.File_Time, first);
    EXPECT_EQ((std::vector<double>{h.DT(1), h.DT(2), h.DT(3)}), (std::vector<double>{0.25, 0.25, 0.5}));

    write(2.0);
    History_Refresh_Test_Touch(Path, first);
    pass();
    EXPECT_DOUBLE_EQ(h.X(3), 1.0) << "read again while the result time stands";
    Q2DSRF_Keep_File_Time(Path, 0);
    pass();
    ASSERT_EQ(h.nRow, 3);
    EXPECT_DOUBLE_EQ(h.X(3), 2.0);
    EXPECT_DOUBLE_EQ(h.DT(3), 1.5);
    EXPECT_EQ(h.File_Time, PST.File_Time);
}

// Every history reader of both sides takes one rule for a value that is no finite number in the
// file (a stroke, time, load, torque, power or time step of NaN or an infinity): the refresh the
// graph popup runs keeps no curve and shows the malformed-file box naming the history, the point,
// the column and the value, once however often the curve is refreshed.
TEST_F(History_Refresh_Test, ANonFiniteValueIsRefusedByEveryReader) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* Name;
        std::int32_t Kind;
        std::int16_t Code;
        std::function<bool(const std::string& path)> Write;
        const char* Reason;
    };
    // A 3-D result of one step with a load history of three points on one die column; `edit` may
    // change it.
    const auto three_d = [](std::int32_t version, const std::function<void(Q3D_Test_Load_History&)>& edit) {
        return [version, edit](const std::string& path) {
            Q3D_Test_Load_History h;
            h.Stroke = {0.5, 1.0, 1.5};
            h.Stage = {1, 1, 1};
            h.Loads[1] = {{100.0, 200.0, 300.0}};
            for (int q = 0; q < 3 && version >= 16; ++q) h.Work[q] = {{10.0, 20.0, 30.0}};
            edit(h);
            return Q3D_Test_Write(path, History_3D_Test_File(version, h));
        };
    };
    const auto three_d_times = [](std::int32_t version, std::vector<double> values) {
        return [version, values](const std::string& path) {
            Q3D_Test_File file = History_3D_Test_File(version, Q3D_Test_Load_History{});
            file.Grid.Lead_In = Q3D_Test_Time_Step_Lead_In(version, values);
            return Q3D_Test_Write(path, file);
        };
    };
    // A 2-D result of three steps of the fake solver with a history of three rows; `edit` may change
    // the history and the steps.
    const auto two_d = [](std::int32_t version, const std::function<void(Q2D_Test_File&)>& edit) {
        return [version, edit](const std::string& path) {
            Q2D_Test_File file = History_Refresh_Test_2D(version, 3);
            Q2D_Test_History h;
            h.Count = 3;
            for (int r = 1; r <= 3; ++r) {
                h.Reals[r] = 0.5 * r;
                h.Reals[q2d_test::History_YY(version >= 60, r, 1)] = 1000.0 * r;
                if (version >= 60) h.Die_Reals[q2d_test::History_Die(0, r, 1)] = 10.0 * r;
            }
            file.History = h;
            edit(file);
            return Q2D_Write_Test_File(path, file);
        };
    };
    const Case cases[] = {
        {"3-D power, version 20", 3, 119,
         three_d(20, [nan](Q3D_Test_Load_History& h) { h.Work[1][0][1] = nan; }),
         "POWER vs. STROKE, point 2 (Upper_Die_1): expected a finite number, found \"NAN\""},
        {"3-D torque, version 17", 3, 118,
         three_d(17, [inf](Q3D_Test_Load_History& h) { h.Work[0][0][2] = -inf; }),
         "TORQUE vs. STROKE, point 3 (Upper_Die_1): expected a finite number, found \"-INF\""},
        {"3-D loads, version 15", 3, 116, three_d(15, [inf](Q3D_Test_Load_History& h) { h.Stroke[0] = inf; }),
         "LOAD vs. STROKE: YY, point 1 (Stroke(s)): expected a finite number, found \"INF\""},
        {"3-D time steps, version 20", 3, 123, three_d_times(20, {0.1, inf, 0.3}),
         "TIME STEP vs. STROKE, point 2 (Stroke(s)): expected a finite number, found \"INF\""},
        {"3-D time steps, version 15", 3, 123, three_d_times(15, {0.1, 0.2, nan}),
         "TIME STEP vs. STROKE, point 3 (Stroke(s)): expected a finite number, found \"NAN\""},
        {"3-D counts, version 20", 3, 122,
         [nan](const std::string& path) {
             Q3D_Test_File file = Fake_Q3D_Solver_Head(20, 256);
             for (int s = 1; s <= 3; ++s) file.Steps.push_back(Fake_Q3D_Solver_Step(1, s));
             file.Steps[1].Header[0] = nan;
             return Q3D_Test_Write(path, file);
         },
         "NODE / ELEMENT vs. STROKE, point 2 (Stroke(s)): expected a finite number, found \"NAN\""},
        {"2-D torque, version 60", 2, 118,
         two_d(60, [inf](Q2D_Test_File& f) { f.History->Die_Reals[q2d_test::History_Die(0, 3, 1)] = inf; }),
         "TORQUE vs. STROKE, point 3 (Upper_Die_1): expected a finite number, found \"INF\""},
        {"2-D loads, version 59", 2, 116,
         two_d(59, [nan](Q2D_Test_File& f) { f.History->Reals[q2d_test::History_YY(false, 2, 1)] = nan; }),
         "LOAD vs. STROKE: YY, point 2 (Upper_Die_1): expected a finite number, found \"NAN\""},
        {"2-D time steps, version 60", 2, 123,
         two_d(60, [inf](Q2D_Test_File& f) { f.History->Reals[1] = -inf; }),
         "TIME STEP vs. STROKE, point 1 (Stroke(s)): expected a finite number, found \"-INF\""},
        {"2-D time steps, version 59", 2, 123,
         two_d(59, [nan](Q2D_Test_File& f) { f.Steps[2].Time[0] = nan; }),
         "TIME STEP vs. STROKE, point 3 (Stroke(s)): expected a finite number, found \"NAN\""},
        {"2-D counts, version 60", 2, 122, two_d(60, [inf](Q2D_Test_File& f) { f.Steps[0].Time[0] = inf; }),
         "NODE / ELEMENT vs. STROKE, point 1 (Stroke(s)): expected a finite number, found \"INF\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        History_Refresh_Test_Clear();
        Path = History_Refresh_Test_Path("not_finite");
        ASSERT_TRUE(c.Write(Path));
        Take(c.Kind, c.Code);
        PST.nUDIE = 1;
        PST.Load_History.Filter = PST.Torque_History.Filter = 1; // as a new user finds them
        Scoped_Hook_Recorder rec;
        for (int refresh = 1; refresh <= 2; ++refresh) PST_Refresh_History();
        const std::int32_t curves = c.Code <= 117   ? PST.nLoad_Curves
                                    : c.Code <= 120 ? PST.nTorque_Curves
                                    : c.Code == 122 ? PST.nNode_Element_Curves
                                                    : PST.nTime_Step_Curves;
        EXPECT_EQ(curves, 0);
        ASSERT_EQ(rec.Boxes.size(), 1u);
        EXPECT_NE(rec.Boxes[0].Text.find(c.Reason), std::string::npos) << rec.Boxes[0].Text;
        EXPECT_NE(rec.Boxes[0].Text.find(" file is illegal\r\rfile : " + Path), std::string::npos)
            << rec.Boxes[0].Text;
    }
}
