// The step read driver and the step list of the 3-D result on records built in memory: the decoding
// of the packed kind words, the reader of the mesh alone, the full reset and the stage model list.
#include "post/q3dsrf_driver.h"
#include "post/q3dsrf_stages.h"

#include "mesh/color_module.h"
#include "model/records/cutting_planes.h"
#include "model/records/iso_lines.h"
#include "model/records/post_record.h"
#include "platform/log.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

void Q3DSRF_Driver_Test_Reset() {
    CUT_Reset(CUT);
    ISO_Reset(ISO);
    PST_Reset(PST);
    PST.Mirror = PST_Mirror_Settings();
}

// (stage, kind) of each place of the decoded list.
std::vector<std::pair<int, int>> Q3DSRF_Driver_Test_Decode(const std::vector<std::int32_t>& packed,
                                                           std::int32_t version) {
    std::vector<std::int32_t> kinds(packed.size() + 2, 0);
    for (std::size_t i = 0; i < packed.size(); ++i) kinds[i + 2] = packed[i];
    std::vector<std::pair<int, int>> out;
    for (const std::int32_t w :
         Q3DSRF_Decode_Step_Kinds(kinds.data(), static_cast<std::int32_t>(packed.size() + 1), version))
        out.emplace_back(Model_Word_Low(w), Model_Word_High(w));
    return out;
}

// A workpiece body of `nodes` nodes with values of an earlier step in it.
void Q3DSRF_Driver_Test_Body(Model& body, int nodes) {
    body.V3.nXYZ = nodes;
    body.R1.Val1.Resize(3);
    body.R1.Val2.Resize(3);
    body.R1.Val1(1) = 7.0;
    body.R1.nVal = nodes;
    body.R2.nVal = 4;
}

} // namespace

// The step kind words of the step list, from the packed kind words of entries 2 .. n: the stage
// carried from the entry before, the versions before 20 (stage alone), and the forms that give no
// stage (0), which stay 0 so that the stage list registers nothing for them.
TEST(Q3DSRF_Decode_Step_Kinds, StageAndKindPerVersion) {
    struct Case {
        const char* Name;
        std::int32_t Version;
        std::vector<std::int32_t> Packed;
        std::vector<std::pair<int, int>> Expected;
    };
    const Case cases[] = {
        {"carried stage, transfer, dwelling, cooling",
         20,
         {3, 0, 0, 103, -3, 203, 0},
         {{3, 0}, {3, 2}, {1, 0}, {1, 0}, {3, 1}, {3, 3}, {3, 2}}},
        {"transfer and cooling after their blow", 20, {2, 102, 202}, {{2, 0}, {2, 2}, {2, 3}}},
        {"a first entry of 102", 20, {102}, {{1, 0}}},
        {"a first entry of 0", 20, {0}, {{1, 0}}},
        {"stage 0 of a dwelling -100", 20, {-100}, {{0, 1}}},
        {"stage 0 of 100 and 200 after a stage", 20, {2, 100, 2, 200}, {{2, 0}, {0, 0}, {2, 0}, {0, 0}}},
        {"300 and more after a stage", 20, {4, 305}, {{4, 0}, {5, 0}}},
        {"later versions read as 20", 21, {2, 102}, {{2, 0}, {2, 2}}},
        {"version 19: 0 is stage 1", 19, {0, 3}, {{1, 0}, {3, 0}}},
        {"version 17: the stage alone, by its size", 17, {-2, 7, 102}, {{2, 0}, {7, 0}, {102, 0}}},
        {"a stage beyond 16 bits is none", 17, {40000, -2147483647 - 1}, {{0, 0}, {0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Q3DSRF_Driver_Test_Decode(c.Packed, c.Version), c.Expected);
    }
    EXPECT_TRUE(Q3DSRF_Decode_Step_Kinds(nullptr, 1, 20).empty()); // a directory without steps
}

// Field code 5 shows the mesh alone: no values of an earlier variable stay, the value lists hold
// three values per node and mirror copy (contents kept), and the step time is the step's.
TEST(Q3DSRF_Read_Clear, MeshAloneWithValueRoomForEveryCopy) {
    struct Case {
        const char* Name;
        std::int32_t Mirror_On, Copy_Word, Ring;
        std::int32_t Expected_Values;
    };
    const Case cases[] = {
        {"analysis mesh", 0, Model_Word(0, 4), 0, 3 * 10},
        {"four mirror copies", 1, Model_Word(0, 4), 0, 3 * 10 * 4},
        {"Mother Ring mesh", 0, Model_Word(0, 4), 1, 3 * 6},
        {"Mother Ring switch 2 counts as off", 0, Model_Word(0, 4), 2, 3 * 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Q3DSRF_Driver_Test_Reset();
        PST_Resize_WPCS(PST.WPCS, 1);
        PST.nWPCS = 1;
        Q3DSRF_Driver_Test_Body(PST.WPCS(1), 10);
        PST.Mirror.On = c.Mirror_On;
        PST.Mirror.WPCS = c.Copy_Word;
        PST.Ring_Switch = c.Ring;
        Q3DSRF_Unit unit;
        unit.Head.NUMNP = 10;
        unit.Head.NUMNPRING = 6;
        unit.Head.Header[1] = 2.5;
        std::int32_t values = 1, component = 1;
        Q3DSRF_Read_Clear(unit, values, component);
        const Model& body = PST.WPCS(1);
        EXPECT_EQ(body.R1.nVal, 0);
        EXPECT_EQ(body.R2.nVal, 0);
        EXPECT_EQ(body.R1.Val1.Count(), c.Expected_Values);
        EXPECT_EQ(body.R1.Val2.Count(), c.Expected_Values);
        EXPECT_EQ(body.R1.Val1(1), 7.0);
        EXPECT_EQ(PST.Time, 2.5);
    }
    // Without a workpiece body nothing happens, the step time included.
    Q3DSRF_Driver_Test_Reset();
    Q3DSRF_Unit unit;
    unit.Head.Header[1] = 2.5;
    std::int32_t values = 1, component = 1;
    Q3DSRF_Read_Clear(unit, values, component);
    EXPECT_EQ(PST.Time, 0.0);
}

// The full reset empties what belongs to the open result and nothing of the user's settings.
TEST(Q3DSRF_Full_Reset, EmptiesTheResultKeepsTheSettings) {
    Q3DSRF_Driver_Test_Reset();
    PST_Resize_WPCS(PST.WPCS, 2);
    PST_Resize_Upper_Die(PST.UDIE, 1);
    PST_Resize_Lower_Die(PST.LDIE, 1);
    PST_Resize_Model_Array4(PST.AUX, 2);
    PST_Resize_PROC(PST.PROC, 3);
    PST_Resize_Step_Directory(PST.Step, 4);
    PST.Step.nStep = PST.Step.Current = 4;
    PST.Variable = Model_Word(-61, 117);
    PST.Variable_Previous = 21;
    PST.Time = 3.0;
    PST.nLoad_Curves = 2;
    PST.Load_History.nRow = 9;
    PST.Load_History.Filter = 0; // the user's choice
    PST.Time_Step_History.nRow = 5;
    PST.nTime_Step_Curves = 1;
    ISO_Resize_Workpiece(ISO.WPCS, 2);
    PST.Mirror.On = 1;
    PST.Ring_Switch = 1;

    Q3DSRF_Full_Reset();
    EXPECT_EQ(PST.nWPCS + PST.nUDIE + PST.nLDIE + PST.nAUX, 0);
    EXPECT_EQ(PST.WPCS.Count() + PST.UDIE.Count() + PST.LDIE.Count() + PST.AUX.Count(), 0);
    EXPECT_EQ(PST.nPROC, 0);
    EXPECT_EQ(PST.Step.nStep, 0);
    EXPECT_EQ(PST.Step.Current, 0);
    EXPECT_EQ(PST.Step.Step_Number.Count(), 0);
    EXPECT_EQ(PST.Variable, 0);
    EXPECT_EQ(PST.Time, 0.0);
    EXPECT_EQ(PST.nLoad_Curves, 0);
    EXPECT_EQ(PST.Load_History.nRow, 0);
    EXPECT_EQ(PST.Load_History.Filter, 0);
    EXPECT_EQ(ISO.nWPCS, 0);
    // The time-step curve is not the step's: it stays.
    EXPECT_EQ(PST.Time_Step_History.nRow, 5);
    EXPECT_EQ(PST.nTime_Step_Curves, 1);
    EXPECT_EQ(PST.Mirror.On, 1);
    EXPECT_EQ(PST.Ring_Switch, 1);
}

namespace {

// A step list of the given stage words with step `current` shown, and the body counts of the step.
void Q3DSRF_Stages_Test_Step(const std::vector<std::int32_t>& stages, std::int32_t current, int wpcs,
                             int udie, int ldie) {
    PST_Resize_Step_Directory(PST.Step, static_cast<std::int32_t>(stages.size()));
    for (std::size_t i = 0; i < stages.size(); ++i) PST.Step.Stage_Word(static_cast<int>(i + 1)) = stages[i];
    PST.Step.nStep = static_cast<std::int32_t>(stages.size());
    PST.Step.Current = current;
    PST_Resize_WPCS(PST.WPCS, wpcs);
    PST_Resize_Upper_Die(PST.UDIE, udie);
    PST_Resize_Lower_Die(PST.LDIE, ldie);
    for (int j = 1; j <= udie; ++j) PST.UDIE(j).Range[1] = 10.0 * j; // xmax tells the bodies apart
}

std::vector<int> Q3DSRF_Stages_Test_Kinds(int stage) {
    std::vector<int> kinds;
    const PST_Stage& s = PST.PROC(stage);
    for (int k = 1; k <= s.nMODL; ++k) kinds.push_back(s.Models(k).Kind * 100 + s.Models(k).Index);
    return kinds;
}

} // namespace

// The stage list grows with the stages met; a stage read again adds only the bodies it lacks and
// keeps what its entries hold; an entry names its body and takes the reader's colours and display
// words, which the body takes too.
TEST(QUELM3D_Q3DSRF_COMPARE, RegistersTheBodiesOfTheCurrentStage) {
    Q3DSRF_Driver_Test_Reset();
    Color.Alpha = 200;
    // Stage 1, then stage 3: record 2 stays empty.
    Q3DSRF_Stages_Test_Step({Model_Word(1, 0), Model_Word(3, 2)}, 1, 1, 1, 1);
    QUELM3D_Q3DSRF_COMPARE();
    PST.Step.Current = 2;
    QUELM3D_Q3DSRF_COMPARE();
    ASSERT_EQ(PST.nPROC, 3);
    EXPECT_EQ(PST.PROC(2).nMODL, 0);
    EXPECT_EQ(PST.JD, 3);
    EXPECT_EQ(Q3DSRF_Stages_Test_Kinds(3), (std::vector<int>{3001, 3401, 3801}));
    const PST_Stage_Model& w = PST.PROC(3).Models(1);
    EXPECT_EQ(w.Display_Word, Model_Word(3, -1));
    EXPECT_EQ(w.Display_Word_2, w.Display_Word);
    EXPECT_EQ(std::vector<int>(w.Color, w.Color + 3), (std::vector<int>{224, 224, 224}));
    EXPECT_EQ(w.Flag, 200);
    EXPECT_EQ(PST.WPCS(1).Display_Word, Model_Word(3, -1));
    EXPECT_EQ(PST.UDIE(1).Color[0], 255);
    EXPECT_EQ(PST.PROC(3).Models(2).Display_Word, Model_Word(1, 1));

    // The same counts again: nothing changes, a colour the user gave stays.
    PST.PROC(3).Models(2).Color[0] = 17;
    QUELM3D_Q3DSRF_COMPARE();
    EXPECT_EQ(PST.PROC(3).nMODL, 3);
    EXPECT_EQ(PST.PROC(3).Models(2).Color[0], 17);

    // One more upper die: appended after the others, white, with its extent.
    Q3DSRF_Stages_Test_Step({Model_Word(1, 0), Model_Word(3, 2)}, 2, 1, 2, 1);
    QUELM3D_Q3DSRF_COMPARE();
    EXPECT_EQ(Q3DSRF_Stages_Test_Kinds(3), (std::vector<int>{3001, 3401, 3801, 3402}));
    EXPECT_EQ(PST.PROC(3).Models(4).Color[0], 255);
    EXPECT_EQ(PST.PROC(3).Models(4).Range[1], 20.0);
    EXPECT_EQ(PST.PROC(3).Models(2).Color[0], 17);

    // Fewer bodies remove nothing.
    Q3DSRF_Stages_Test_Step({Model_Word(1, 0), Model_Word(3, 2)}, 2, 1, 0, 0);
    QUELM3D_Q3DSRF_COMPARE();
    EXPECT_EQ(PST.PROC(3).nMODL, 4);
}

// A step without a stage registers nothing: stage 0 says so in the log, a negative one silently; no
// step shown, nothing at all.
TEST(QUELM3D_Q3DSRF_COMPARE, AStepWithoutAStageRegistersNothing) {
    struct Case {
        const char* Name;
        std::int32_t Stage_Word, Current;
        bool Logged;
    };
    const Case cases[] = {
        {"stage 0", Model_Word(0, 1), 1, true},
        {"negative stage", Model_Word(-2, 0), 1, false},
        {"no step shown", Model_Word(1, 0), 0, false},
        {"current beyond the list", Model_Word(1, 0), 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Q3DSRF_Driver_Test_Reset();
        Q3DSRF_Stages_Test_Step({c.Stage_Word}, c.Current, 1, 1, 0);
        std::vector<std::string> log;
        Log_Capture(&log);
        QUELM3D_Q3DSRF_COMPARE();
        Log_Capture(nullptr);
        EXPECT_EQ(PST.nPROC, 0);
        bool logged = false;
        for (const std::string& line : log)
            logged = logged || line.find("nPROC == 0 (QUELM3D_Q3DSRF_COMPARE)") != std::string::npos;
        EXPECT_EQ(logged, c.Logged);
    }
}

// What a read does by the field code: a code with a section reader reads its section and keeps the
// step list; a code without one (0 among them) refreshes the step list instead (here from a file
// without a directory: the view is emptied); 104 and 130 read nothing. A switch into or out of the
// die temperatures builds the die bodies again and registers them in the stage list; other
// switches read no body. The history code reads its curve on every read.
TEST(Open_QUELM3D_Q3DSRF, WhatTheFieldCodeReads) {
    struct Case {
        std::int32_t Code, Previous;
        bool Refreshed, Dies_Read;
    };
    const Case cases[] = {
        {0, 0, true, false},    {7, 0, true, false},    {131, 61, true, false}, {5, 0, false, false},
        {21, 0, false, false},  {61, 21, false, false}, {104, 0, false, false}, {130, 0, false, false},
        {111, 0, false, false}, {81, 80, false, true},  {80, 81, false, true},  {82, 0, false, true},
        {82, 81, false, false}, {60, 21, false, false},
    };
    const std::string path =
        (std::filesystem::temp_directory_path() / ("q3dsrf_driver_" + std::to_string(::getpid()) + ".q3dsrf"))
            .string();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("no directory", f);
    std::fclose(f);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Code) + " after " + std::to_string(c.Previous));
        Q3DSRF_Driver_Test_Reset();
        Q3DSRF_Stages_Test_Step({Model_Word(1, 0), Model_Word(1, 0)}, 1, 0, 0, 0);
        PST.Variable = Model_Word(static_cast<std::int16_t>(c.Code), 0);
        PST.Variable_Previous = Model_Word(static_cast<std::int16_t>(c.Previous), 0);
        Open_QUELM3D_Q3DSRF(path);
        EXPECT_EQ(PST.Step.nStep, c.Refreshed ? 0 : 2);
        EXPECT_EQ(PST.nPROC, c.Dies_Read ? 1 : 0);
    }
    // The history code names a curve by its absolute value. The step has no dies, so a named load
    // curve counts none (its former points stay, not drawn); the unreadable file empties the time step.
    struct History_Case {
        std::int16_t Code;
        bool Load_Emptied, Time_Step_Emptied;
    };
    const History_Case histories[] = {
        {117, true, false}, {-117, true, false}, {123, false, true}, {0, false, false}, {124, false, false}};
    for (const History_Case& h : histories) {
        SCOPED_TRACE(h.Code);
        Q3DSRF_Driver_Test_Reset();
        Q3DSRF_Stages_Test_Step({Model_Word(1, 0)}, 1, 0, 0, 0);
        PST.nLoad_Curves = 2;
        PST.Load_History.nRow = 4;
        PST.nTime_Step_Curves = 1;
        PST.Time_Step_History.nRow = 4;
        PST.Variable = Model_Word(5, h.Code);
        Open_QUELM3D_Q3DSRF(path);
        EXPECT_EQ(PST.Load_History.nRow, 4);
        EXPECT_EQ(PST.nLoad_Curves, h.Load_Emptied ? 0 : 2);
        EXPECT_EQ(PST.Time_Step_History.nRow, h.Time_Step_Emptied ? 0 : 4);
    }
    std::filesystem::remove(path);
}
