// The 2-D step read: its dispatch by field code, the die re-reads, the directory load, the reset of
// the result, the point tracking after a full read, and the files that cannot be read.
#include "../q2dsrf_test_file.h"

#include "post/q2dsrf_driver.h"

#include "model/records/cutting_planes.h"
#include "model/records/flow_lines.h"
#include "model/records/iso_lines.h"
#include "model/records/post_record.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "post/q2dsrf_boundary.h"
#include "post/q2dsrf_flow_lines.h"
#include "post/q2dsrf_later.h"
#include "post/q2dsrf_plastic.h"
#include "post/q2dsrf_scalars.h"
#include "post/q2dsrf_tensors.h"
#include "post/q2dsrf_vectors.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

std::string Q2DSRF_Driver_Test_Path(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("q2dsrf_driver_" + std::to_string(::getpid()) + "_" + name + ".q2dsrf"))
        .string();
}

// A file of `steps` steps (numbers 10, 20, ...) of two workpiece nodes, the first of stage 1, the
// others of stage 2.
std::string Q2DSRF_Driver_Test_File(const std::string& name, int steps, std::int32_t record_bytes = 256) {
    const std::string path = Q2DSRF_Driver_Test_Path(name);
    Q2D_Test_File file;
    file.Record_Bytes = record_bytes;
    for (int s = 1; s <= steps; ++s) {
        Q2D_Test_Step step;
        step.Number = 10 * s;
        step.Kind = s == 1 ? 1 : 2;
        step.XY = {0, 0, 1, 0};
        file.Steps.push_back(step);
    }
    EXPECT_TRUE(Q2D_Write_Test_File(path, file));
    return path;
}

// What the readers supplied later were asked.
struct Q2DSRF_Driver_Test_Calls {
    std::vector<std::string> Calls;
    Q2DSRF_Later_Readers Before;
    Q2DSRF_Driver_Test_Calls() {
        Q2DSRF_Later_Readers r;
        r.Flow_Lines = [this](Q2DSRF_Unit&, std::int32_t a, std::int32_t b) {
            Calls.push_back("flow " + std::to_string(a) + " " + std::to_string(b));
        };
        r.Contact_Flags = [this] { Calls.push_back("contact"); };
        r.History = [this](Q2DSRF_Unit&, std::int32_t code) {
            Calls.push_back("history " + std::to_string(code));
        };
        r.Tracking_Update = [this] { Calls.push_back("tracking"); };
        Before = Q2DSRF_Set_Later_Readers(r);
    }
    ~Q2DSRF_Driver_Test_Calls() { Q2DSRF_Set_Later_Readers(Before); }
};

void Q2DSRF_Driver_Test_Reset(const std::string& path) {
    CUT_Reset(CUT);
    ISO_Reset(ISO);
    PST_Reset(PST);
    Q2DSRF_Clear_State(Q2DSRF_Reader());
    PST.File.Set(path);
    PST.Kind = Model_Word(2, 1);
}

// The directory loaded: the newest step current.
void Q2DSRF_Driver_Test_Load(const std::string& path) {
    PST.Variable = 0;
    PST.Step.Current = PST.Step.nStep = PST.Step.nStep_Previous = 0;
    Open_QUELM2D_Q2DSRF(path);
}

void Q2DSRF_Driver_Test_Bodies(int wpcs) {
    PST_Resize_WPCS(PST.WPCS, wpcs);
    PST.nWPCS = wpcs;
}

} // namespace

// The readers by field code, as the step read runs them: the tensor sub-codes give the component,
// the principal sub-codes the principal value; codes without a reader load the directory.
TEST(Q2DSRF_Field_Readers_Of, TheDispatchTable) {
    struct Case {
        std::int32_t Code;
        Q2DSRF_Section_Reader Reader, Then;
        std::int32_t A, B;
    };
    const Case cases[] = {
        {10, Q2DSRF_Read_Flow_Lines, nullptr, 0, 0},
        {11, Q2DSRF_Read_Flow_Lines, nullptr, 0, 0},
        {12, Q2DSRF_Read_Velocity, nullptr, 1, 1},
        {13, Q2DSRF_Read_Folding, nullptr, 1, 1},
        {14, Q2DSRF_Read_Strain_Tensor, Q2DSRF_Read_Plastic_Region, 5, 5},
        {-21, Q2DSRF_Read_Strain_Tensor, nullptr, 5, 5},
        {22, Q2DSRF_Read_Strain_Tensor, nullptr, 5, 1},
        {25, Q2DSRF_Read_Strain_Tensor, nullptr, 5, 4},
        {28, Q2DSRF_Read_Principal_Strain, nullptr, 5, 1},
        {33, Q2DSRF_Read_Principal_Strain, nullptr, 5, 6},
        {40, Q2DSRF_Read_Effective_Strain, nullptr, 1, 1},
        {41, Q2DSRF_Read_Strain_Tensor, nullptr, 5, 5},
        {45, Q2DSRF_Read_Strain_Tensor, nullptr, 5, 4},
        {48, Q2DSRF_Read_Principal_Strain, nullptr, 5, 1},
        {53, Q2DSRF_Read_Principal_Strain, nullptr, 5, 6},
        {60, Q2DSRF_Read_Pressure, nullptr, 1, 1},
        {61, Q2DSRF_Read_Stress, nullptr, 5, 5},
        {63, Q2DSRF_Read_Stress, nullptr, 5, 2},
        {68, Q2DSRF_Read_Principal_Stress, nullptr, 5, 1},
        {73, Q2DSRF_Read_Principal_Stress, nullptr, 5, 6},
        {75, Q2DSRF_Read_Relative_Density, nullptr, 1, 1},
        {76, Q2DSRF_Read_Volumetric_Strain_Rate, nullptr, 1, 1},
        {77, Q2DSRF_Read_Volumetric_Strain, nullptr, 1, 1},
        {78, Q2DSRF_Read_Crack_Possibility, nullptr, 1, 1},
        {80, Q2DSRF_Read_WPCS_Temperature, nullptr, 1, 1},
        {81, Q2DSRF_Read_Die_Temperature, nullptr, 1, 1},
        {82, Q2DSRF_Read_WPCS_Temperature, Q2DSRF_Read_Die_Temperature, 1, 1},
        {90, Q2DSRF_Read_Underfill, nullptr, 1, 1},
        {91, Q2DSRF_Read_Die_Contact, nullptr, 1, 1},
        {92, Q2DSRF_Read_Minimum_Distance, nullptr, 1, 1},
        {93, Q2DSRF_Read_Die_Wear, nullptr, 1, 1},
        {94, Q2DSRF_Read_Nodal_Force, nullptr, 1, 1},
        {95, Q2DSRF_Read_Interfacial_Stress, nullptr, 1, 1},
        {101, Q2DSRF_Read_Damage, nullptr, 1, 1},
        {102, Q2DSRF_Read_Microstructure, nullptr, 1, 1},
        {103, Q2DSRF_Read_Hardness, nullptr, 1, 1},
        {104, Q2DSRF_Read_Flow_Lines, Q2DSRF_Read_Grain_Flow, 0, 0},
        {106, Q2DSRF_Read_Boundary_Conditions, nullptr, 1, 2},
        {107, Q2DSRF_Read_Die_Velocity, nullptr, 1, 1},
        {109, Q2DSRF_Read_Boundary_Conditions, nullptr, 3, 1},
        {110, Q2DSRF_Read_Boundary_Conditions, nullptr, 3, 2},
        {130, nullptr, nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Code);
        Q2DSRF_Field_Readers r;
        ASSERT_TRUE(Q2DSRF_Field_Readers_Of(c.Code, r));
        EXPECT_EQ(r.Reader, c.Reader);
        EXPECT_EQ(r.Then, c.Then);
        EXPECT_EQ(r.A, c.A);
        EXPECT_EQ(r.B, c.B);
    }
    Q2DSRF_Field_Readers clear;
    ASSERT_TRUE(Q2DSRF_Field_Readers_Of(-5, clear));
    EXPECT_NE(clear.Reader, nullptr);
    for (std::int32_t code : {0,  4,  6,  9,  15, 20, 26,  27,  34,  39,  46,  47,  54,    59,    66,
                              67, 74, 79, 83, 89, 96, 100, 105, 108, 111, 129, 131, 32767, -32768}) {
        Q2DSRF_Field_Readers r;
        EXPECT_FALSE(Q2DSRF_Field_Readers_Of(code, r)) << code;
    }
}

// Field code 0 with no step current: no body is read, the history by the high half, then the
// directory load that ends on the newest step, with the stage and kind of every step; on this first
// look the flow lines are built anew. Code -21 then reads the newest step whole and registers its
// stage; with the mirror display on the passes over the mirror copies follow the field.
TEST(Open_QUELM2D_Q2DSRF, DirectoryLoadThenFullRead) {
    for (std::int32_t bytes : {256, 1024}) {
        SCOPED_TRACE(bytes);
        const std::string path = Q2DSRF_Driver_Test_File("load", 3, bytes);
        Q2DSRF_Driver_Test_Reset(path);
        Scoped_Hook_Recorder hooks;
        Q2DSRF_Driver_Test_Calls later;
        PST.Variable = Model_Word(0, 117);
        Open_QUELM2D_Q2DSRF(path);
        EXPECT_EQ(PST.Step.nStep, 3);
        EXPECT_EQ(PST.Step.Current, 3);
        for (int j = 1; j <= 3; ++j) {
            EXPECT_EQ(PST.Step.Step_Number(j), 10 * j);
            EXPECT_EQ(PST.Step.Stage_Word(j), Model_Word(j == 1 ? 1 : 2, 0));
        }
        EXPECT_EQ(later.Calls, (std::vector<std::string>{"history 117", "flow 1 0"}));
        EXPECT_EQ(PST.nPROC, 0);
        EXPECT_EQ(PST.Variable, Model_Word(0, 117)); // the step read never changes it

        later.Calls.clear();
        PST.Step.nStep_Previous = PST.Step.nStep;
        PST.Variable = Model_Word(-21, 0);
        Open_QUELM2D_Q2DSRF(path);
        EXPECT_EQ(PST.JD, 2);
        EXPECT_EQ(PST.nPROC, 2);
        EXPECT_TRUE(later.Calls.empty());
        PST.Mirror.On = Model_Word(1, 0);
        Open_QUELM2D_Q2DSRF(path);
        EXPECT_EQ(later.Calls, (std::vector<std::string>{"contact"}));
        EXPECT_TRUE(hooks.Boxes.empty());
        std::filesystem::remove(path);
    }
}

// A field read rebuilds the dies (and registers the stage again) only when the display switches into
// or out of the die temperatures: 21 to 81 and 81 to 21 do, 81 to 82 does not.
TEST(Open_QUELM2D_Q2DSRF, DiesReadAgainOnlyAcrossDieTemperature) {
    const std::string path = Q2DSRF_Driver_Test_File("dies", 2);
    struct Case {
        std::int32_t Previous, Code;
        bool Registered;
    };
    const Case cases[] = {{21, 81, true}, {81, 21, true}, {81, 82, false}, {82, 81, false}, {21, 40, false}};
    Q2DSRF_Driver_Test_Reset(path);
    Q2DSRF_Driver_Test_Load(path);
    ASSERT_EQ(PST.Step.Current, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Previous) + " to " + std::to_string(c.Code));
        PST.JD = -1;
        PST.Variable_Previous = Model_Word(static_cast<std::int16_t>(c.Previous), 0);
        PST.Variable = Model_Word(static_cast<std::int16_t>(c.Code), 0);
        Open_QUELM2D_Q2DSRF(path);
        EXPECT_EQ(PST.JD, c.Registered ? 2 : -1);
        EXPECT_EQ(PST.Step.Current, 2);
    }
    std::filesystem::remove(path);
}

// Codes without a reader reload the directory: the newest step becomes current again, the steps
// read before are not read again (not a first look).
TEST(Open_QUELM2D_Q2DSRF, CodesWithoutAReaderReloadTheDirectory) {
    const std::string path = Q2DSRF_Driver_Test_File("reload", 3);
    for (std::int32_t code : {108, 6, 111, -129, 131}) {
        SCOPED_TRACE(code);
        Q2DSRF_Driver_Test_Reset(path);
        Q2DSRF_Driver_Test_Load(path);
        Q2DSRF_Driver_Test_Calls later;
        PST.Step.nStep_Previous = 3;
        PST.Step.Current = 1;
        PST.Variable = Model_Word(static_cast<std::int16_t>(code), 0);
        Open_QUELM2D_Q2DSRF(path);
        EXPECT_EQ(PST.Step.Current, 3);
        EXPECT_EQ(PST.Step.nStep, 3);
        EXPECT_TRUE(later.Calls.empty());
    }
    std::filesystem::remove(path);
}

// A directory whose only entry is the initial state, and a file that is not there, empty the
// result (bodies, stages, step list, play state, step time) and keep the shown variable; a missing
// file writes the log line with the stored path.
TEST(Open_QUELM2D_Q2DSRF, NoStepEmptiesTheResult) {
    const std::string empty = Q2DSRF_Driver_Test_File("initial", 0);
    const std::string missing = Q2DSRF_Driver_Test_Path("missing");
    for (const std::string& path : {empty, missing}) {
        SCOPED_TRACE(path);
        Q2DSRF_Driver_Test_Reset(path);
        Scoped_Hook_Recorder hooks;
        Q2DSRF_Driver_Test_Bodies(1);
        PST_Resize_PROC(PST.PROC, 2);
        PST_Resize_Step_Directory(PST.Step, 4);
        PST.Step.nStep = 4;
        PST.Step.Current = 0;
        PST.Play.State = 4;
        PST.Time = 3.5;
        PST.Variable = Model_Word(7, 0);
        std::vector<std::string> lines;
        Log_Capture(&lines);
        Open_QUELM2D_Q2DSRF(path);
        Log_Capture(nullptr);
        EXPECT_EQ(PST.nWPCS, 0);
        EXPECT_EQ(PST.WPCS.Count(), 0);
        EXPECT_EQ(PST.nPROC, 0);
        EXPECT_EQ(PST.Step.nStep, 0);
        EXPECT_EQ(PST.Step.Step_Number.Count(), 0);
        EXPECT_EQ(PST.Play.State, 0);
        EXPECT_EQ(PST.Time, 0.0);
        EXPECT_EQ(PST.Variable, Model_Word(7, 0));
        EXPECT_TRUE(hooks.Boxes.empty());
        const bool logged =
            std::find(lines.begin(), lines.end(), " Open_QUELM2D_Q2DSRF " + path) != lines.end();
        EXPECT_EQ(logged, path == missing);
    }
    std::filesystem::remove(empty);
}

// A step chosen in the list is read from its own directory entry, also when the list shows its
// number twice (the file lists it once positive and once negative).
TEST(Open_QUELM2D_Q2DSRF, AStepIsReadFromItsOwnEntry) {
    const std::string path = Q2DSRF_Driver_Test_Path("own_entry");
    Q2D_Test_File file;
    const std::int32_t numbers[] = {10, 30, -30, 40};
    for (int p = 1; p <= 4; ++p) {
        Q2D_Test_Step step;
        step.Number = numbers[p - 1];
        step.Kind = 1;
        step.XY = {0, 0, double(p), 0, double(p), 1, 0, 1}; // the second node's x tells the place
        step.Elements = {1, 2, 3, 4};
        step.Time = {0.5 * p};
        file.Steps.push_back(step);
    }
    ASSERT_TRUE(Q2D_Write_Test_File(path, file));
    Q2DSRF_Driver_Test_Reset(path);
    Scoped_Hook_Recorder hooks;
    Q2DSRF_Driver_Test_Load(path);
    ASSERT_EQ(PST.Step.nStep, 4);
    EXPECT_EQ(PST.Step.Step_Number(2), 30);
    EXPECT_EQ(PST.Step.Step_Number(3), 30);
    for (const int place : {3, 2, 4, 1}) {
        SCOPED_TRACE(place);
        PST.Step.Current = PST.Step.nStep_Previous = place;
        PST.Variable = Model_Word(-5, 0);
        Open_QUELM2D_Q2DSRF(path);
        ASSERT_GE(PST.nWPCS, 1);
        EXPECT_EQ(PST.Time, 0.5 * place);
        EXPECT_EQ(PST.WPCS(1).V3.XYZ(4), double(place));
    }
    EXPECT_TRUE(hooks.Boxes.empty());
    std::filesystem::remove(path);
}

// With point tracking on, a full read relocates the tracked points only when every one lies in a
// body: after the flow lines of the step (not for codes 10 and 11, whose reader is the flow lines,
// nor for the mesh alone).
TEST(Open_QUELM2D_Q2DSRF, TrackingOnlyWhenEveryPointHasABody) {
    const std::string path = Q2DSRF_Driver_Test_File("track", 2);
    struct Case {
        const char* Name;
        std::int32_t Code;
        std::int32_t Second_Location;
        std::vector<std::string> Calls;
    };
    const Case cases[] = {
        {"every point in a body", -40, Model_Word(1, 3), {"flow 0 0", "tracking"}},
        {"one point outside", -40, Model_Word(0, 3), {}},
        {"flow lines shown", -10, Model_Word(1, 3), {"flow 0 0", "tracking"}},
        {"the mesh alone", -5, Model_Word(1, 3), {}},
        {"a field read", 40, Model_Word(1, 3), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Q2DSRF_Driver_Test_Reset(path);
        Q2DSRF_Driver_Test_Load(path);
        PST.Step.nStep_Previous = PST.Step.nStep;
        Q2DSRF_Driver_Test_Calls later;
        PST_Track& t = PST.Track;
        t.Dialog_State[0] = 1;
        Array_Resize_I4(t.Location, 2);
        t.nPoint = 2;
        t.Location(1) = Model_Word(1, 7);
        t.Location(2) = c.Second_Location;
        PST.Variable = Model_Word(static_cast<std::int16_t>(c.Code), 0);
        PST.Variable_Previous = PST.Variable;
        Open_QUELM2D_Q2DSRF(path);
        EXPECT_EQ(later.Calls, c.Calls);
    }
    std::filesystem::remove(path);
}

// Files that cannot be read as they say: a step the directory does not list, a step whose header
// lies past the end of the file, a kind word that decodes to stage 0, a directory of 501 entries
// and a version the reader does not know. Each gives one message however often the step is read, and nothing
// of the step shown before stands (a step of stage 0 is shown, without a stage).
TEST(Open_QUELM2D_Q2DSRF, HostileFiles) {
    struct Case {
        const char* Name;
        std::int32_t Steps;
        std::int64_t Entries;
        std::map<int, std::int32_t> First_Table; // record-table words of the first step
        std::int32_t First_Kind;                 // its packed kind word (after one of stage 1)
        std::int32_t Step_Shown;                 // the step number the step list shows (0: the newest)
        const char* Message;
        std::int32_t Steps_After;
        bool Emptied; // the bodies shown before are gone
    };
    const Case cases[] = {
        {"a step matching no entry",
         2,
         -1,
         {},
         1,
         99,
         "Could not find information from 99 step\r\rfile : ",
         2,
         true},
        {"STEPHEAD past the end", 2, -1, {{8, 999999}}, 1, 10, "STEPHEAD", 2, true},
        {"stage 0", 2, -1, {}, 100, 20, "Step 20 names stage 0", 2, false},
        {"a directory of 501 entries",
         500,
         501,
         {},
         1,
         0,
         "The number of stored data exceeds 500",
         499,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = Q2DSRF_Driver_Test_Path("hostile");
        Q2D_Test_File file;
        file.Entries = c.Entries;
        if (c.Steps_After == 0) file.Version = 61;
        auto step_of = [&c](std::size_t i) {
            Q2D_Test_Step step;
            step.Number = 10 * static_cast<std::int32_t>(i + 1);
            step.XY = {0, 0, 1, 0};
            if (i == 0) step.Table_Words = c.First_Table;
            if (i == 1) step.Kind = c.First_Kind;
            // The last entry the directory keeps holds the run's ranges, as the newest step of a file.
            if (i == 498) step.Ranges.assign(60, 0.0);
            return step;
        };
        ASSERT_TRUE(Q2D_Write_Test_File(path, file, static_cast<std::size_t>(c.Steps), step_of));
        Q2DSRF_Driver_Test_Reset(path);
        Scoped_Hook_Recorder hooks;
        Q2DSRF_Driver_Test_Load(path);
        ASSERT_EQ(PST.Step.nStep, c.Steps_After);
        if (c.Step_Shown != 0) {
            const int place = c.Step_Shown == 20 ? 2 : 1; // the place of the step in the list
            PST.Step.Current = place;
            PST.Step.Step_Number(place) = c.Step_Shown;
            Q2DSRF_Driver_Test_Bodies(3);
            PST.Step.Header_Count[0] = PST.Step.Header_Count[1] = 4;
            PST.Variable = Model_Word(-40, 0);
            PST.JD = -1;
            Open_QUELM2D_Q2DSRF(path);
            Open_QUELM2D_Q2DSRF(path);
            if (c.Emptied) {
                EXPECT_EQ(PST.nWPCS, 0);
                EXPECT_EQ(PST.Step.Header_Count[0], 0);
            } else {
                EXPECT_EQ(PST.JD, 0);
                EXPECT_EQ(PST.nPROC, 0);
            }
        }
        ASSERT_EQ(hooks.Boxes.size(), 1u);
        EXPECT_NE(hooks.Boxes[0].Text.find(c.Message), std::string::npos) << hooks.Boxes[0].Text;
        std::filesystem::remove(path);
    }
}

// The plastic region of the first step shown after the step list is loaded takes its limit from the
// file's history block, which the load reads with the header blocks of the flow net; no history
// curve is read first. Older files (version 50) keep the limit of entry k at real 5000 + 8k, the
// keyed layout at real 9992 + 16k. The step list of a file whose flow net names more points than the
// file holds gives the malformed-file box and leaves the net empty; the steps are still listed.
TEST(Open_QUELM2D_Q2DSRF, PlasticLimitFromTheHeaderBlocksAndAFlowNetPastTheFile) {
    struct Case {
        const char* Name;
        bool Keyed;
        std::int32_t Points_Word; // NG(36) written over the computed word, 0: as computed
    } cases[] = {
        {"older file", false, 0},
        {"keyed file", true, 0},
        {"older file, net past the file", false, 1 + 2 * 179000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = Q2DSRF_Driver_Test_Path("plastic");
        Q2D_Test_File file;
        file.Current_Layout = c.Keyed;
        file.Version = c.Keyed ? 60 : 50;
        Q2D_Test_Flow_Net net;
        net.Kind = 2;
        net.nI = net.nJ = 1;
        net.XY = {0, 0, 1, 0, 0, 1, 1, 1};
        if (c.Points_Word != 0) net.NG_Words[36] = c.Points_Word;
        file.Flow_Net = net;
        Q2D_Test_History history;
        for (int k = 2; k <= 3; ++k) history.Reals[c.Keyed ? 9992 + 16 * k : 5000 + 8 * k] = 0.2 * k;
        file.History = history;
        for (int s = 1; s <= 2; ++s) {
            Q2D_Test_Step step;
            step.Number = 10 * s;
            step.Kind = 1;
            // One quadrilateral; effective strain rates (the fifth of five per node) 0.5, 0.7, 0.3, 0.1.
            step.XY = {0, 0, 1, 0, 1, 1, 0, 1};
            step.Elements = {1, 2, 3, 4};
            step.C_Sections[2] = q2d_test::Loop_Codes(4, {{1, 2, 3, 4}});
            step.N_Sections[16] = {0, 0, 0, 0, 0.5, 0, 0, 0, 0, 0.7, 0, 0, 0, 0, 0.3, 0, 0, 0, 0, 0.1};
            step.N_Sections[35] = net.XY;
            file.Steps.push_back(step);
        }
        ASSERT_TRUE(Q2D_Write_Test_File(path, file));
        Q2DSRF_Driver_Test_Reset(path);
        Scoped_Hook_Recorder hooks;
        Q2DSRF_Later_Readers readers;
        readers.Flow_Lines = Q2DSRF_Flow_Lines_Of_Step;
        const Q2DSRF_Later_Readers before = Q2DSRF_Set_Later_Readers(readers);
        Q2DSRF_Driver_Test_Load(path);
        EXPECT_EQ(PST.Step.nStep, 2);
        if (c.Points_Word != 0) {
            ASSERT_EQ(hooks.Boxes.size(), 1u);
            EXPECT_NE(hooks.Boxes[0].Text.find("NRECG(135): record past the end of the file"),
                      std::string::npos);
            EXPECT_EQ(PST.Flow2D.Setting[GRID_NXYZ], 0);
            EXPECT_LE(PST.Flow2D.Point.Count(), 12);
        } else {
            EXPECT_TRUE(hooks.Boxes.empty());
            EXPECT_EQ(PST.Flow2D.Setting[GRID_NXYZ], 4);
        }
        // Step 20 (entry 3) shown: limit 0.6, so only the node of rate 0.7 is plastic.
        PST.Step.nStep_Previous = PST.Step.nStep;
        PST.Variable = Model_Word(14, 0);
        Open_QUELM2D_Q2DSRF(path);
        ASSERT_GE(PST.nWPCS, 1);
        const Model& body = PST.WPCS(PST.nWPCS);
        ASSERT_GE(body.R1.Val1.Count(), 4);
        EXPECT_EQ(body.R1.Val1(1), 0.0);
        EXPECT_EQ(body.R1.Val1(2), 1.0);
        EXPECT_EQ(body.R1.Val1(3), 0.0);
        EXPECT_EQ(body.R1.Val1(4), 0.0);
        Q2DSRF_Set_Later_Readers(before);
        std::filesystem::remove(path);
    }
}
