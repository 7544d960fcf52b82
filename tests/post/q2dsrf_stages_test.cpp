// The stage registration of a 2-D step and the symmetry information of a 2-D result.
#include "../q2dsrf_test_file.h"

#include "post/q2dsrf_stages.h"

#include "mesh/color_module.h"
#include "model/module_init.h"
#include "model/records/post_record.h"
#include "model/records/project_record.h"
#include "model/records/project_tree_items.h"
#include "model/stages/tree_highlight.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "post/result_access.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

// PST with a step list of one step of stage `stage` (its packed kind word) shown, and the bodies.
void Q2DSRF_Stages_Test_Step(std::int32_t stage_word, int wpcs, int udie, int ldie) {
    PST_Resize_Step_Directory(PST.Step, 1);
    PST.Step.nStep = PST.Step.Current = 1;
    PST.Step.Step_Number(1) = 7;
    PST.Step.Stage_Word(1) = stage_word;
    PST_Resize_WPCS(PST.WPCS, wpcs);
    PST_Resize_Upper_Die(PST.UDIE, udie);
    PST_Resize_Lower_Die(PST.LDIE, ldie);
    PST.nWPCS = wpcs;
    PST.nUDIE = udie;
    PST.nLDIE = ldie;
    for (int j = 1; j <= wpcs; ++j) PST.WPCS(j).Range[1] = j; // a box to be copied
}

struct Q2DSRF_Stages_Entry {
    std::int32_t Kind, Index;
};

void Q2DSRF_Stages_Expect(int stage, const std::vector<Q2DSRF_Stages_Entry>& expected) {
    ASSERT_GE(PST.nPROC, stage);
    const PST_Stage& s = PST.PROC(stage);
    ASSERT_EQ(s.nMODL, static_cast<std::int32_t>(expected.size()));
    for (std::size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE("entry " + std::to_string(k + 1));
        EXPECT_EQ(s.Models(static_cast<int>(k) + 1).Kind, expected[k].Kind);
        EXPECT_EQ(s.Models(static_cast<int>(k) + 1).Index, expected[k].Index);
    }
}

std::string Q2DSRF_Stages_Path(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("q2dsrf_stages_" + std::to_string(::getpid()) + "_" + name + ".q2dsrf"))
        .string();
}

} // namespace

// A new stage gets one entry per body (workpieces, upper dies, lower dies), each with the default
// display word and colour, which its body takes too; the stage entry's first word is Reserved
// (0), the fourth colour byte the low byte of the colour module's alpha. Stages before it exist
// empty. A later step of the same stage with the same bodies changes nothing (a display word the
// user set stays); one more upper die is appended after the lower die's entry.
TEST(QUELM2D_Q2DSRF_COMPARE, RegistersNewAndAppendsMissingBodies) {
    PST_Reset(PST);
    Color.Alpha = 0x1234;
    Q2DSRF_Stages_Test_Step(Model_Word(1, 0), 1, 2, 1);
    QUELM2D_Q2DSRF_COMPARE();
    EXPECT_EQ(PST.nPROC, 1);
    EXPECT_EQ(PST.JD, 1);
    Q2DSRF_Stages_Expect(1, {{30, 1}, {34, 1}, {34, 2}, {38, 1}});
    const PST_Stage_Model& w = PST.PROC(1).Models(1);
    EXPECT_EQ(w.Reserved, 0);
    EXPECT_EQ(w.Display_Word, Model_Word(3, -1));
    EXPECT_EQ(w.Display_Word_2, w.Display_Word);
    EXPECT_EQ(w.Color[0], 224);
    EXPECT_EQ(w.Flag, 0x34);
    EXPECT_EQ(w.Range[1], 1.0);
    EXPECT_EQ(PST.WPCS(1).Display_Word, Model_Word(3, -1));
    EXPECT_EQ(PST.WPCS(1).Color[3], 0x34);
    EXPECT_EQ(PST.PROC(1).Models(2).Display_Word, Model_Word(1, 1));
    EXPECT_EQ(PST.UDIE(2).Color[0], 255);

    PST.PROC(1).Models(1).Display_Word = Model_Word(-3, -1); // hidden by the user
    QUELM2D_Q2DSRF_COMPARE();
    Q2DSRF_Stages_Expect(1, {{30, 1}, {34, 1}, {34, 2}, {38, 1}});
    EXPECT_EQ(PST.PROC(1).Models(1).Display_Word, Model_Word(-3, -1));

    PST_Resize_Upper_Die(PST.UDIE, 3);
    PST.nUDIE = 3;
    QUELM2D_Q2DSRF_COMPARE();
    Q2DSRF_Stages_Expect(1, {{30, 1}, {34, 1}, {34, 2}, {38, 1}, {34, 3}});
    EXPECT_EQ(PST.PROC(1).Models(1).Display_Word, Model_Word(-3, -1));

    // The first step shown belongs to stage 3: stages 1 and 2 exist without entries.
    PST_Reset(PST);
    Q2DSRF_Stages_Test_Step(Model_Word(3, 2), 1, 0, 1);
    QUELM2D_Q2DSRF_COMPARE();
    EXPECT_EQ(PST.nPROC, 3);
    EXPECT_EQ(PST.PROC(1).nMODL, 0);
    EXPECT_EQ(PST.PROC(2).nMODL, 0);
    Q2DSRF_Stages_Expect(3, {{30, 1}, {38, 1}});
    Color.Alpha = 50;
}

// The project tree's pictures below its selected stage are redrawn whenever the stage's entries no
// longer match the step's bodies: a new stage, bodies appended, or a step of the stage that holds
// fewer bodies of a kind than the stage lists (nothing appended then, the entries kept). A step with
// the bodies the stage lists redraws nothing.
TEST(QUELM2D_Q2DSRF_COMPARE, RedrawsTheTreeUnlessTheStageListsTheStepsBodies) {
    Init_Module_PRJ(0);
    PST_Reset(PST);
    // root, stage 1, its workpiece group and the workpiece below it (parents as entry - 1)
    PRJ_Append_Item(PRJ.Tree_Item, PRJ_Label_Text("item"), 0, 0, -1);
    PRJ_Append_Item(PRJ.Tree_Item, PRJ_Label_Text("item"), 2, 1, 0);
    PRJ_Append_Item(PRJ.Tree_Item, PRJ_Label_Text("item"), 10, 1, 1);
    PRJ_Append_Item(PRJ.Tree_Item, PRJ_Label_Text("item"), 30, 1, 2);
    std::vector<std::int32_t> pictures;
    PRJ_Stage_Window_Sinks sinks;
    sinks.Picture_Changed = [&pictures](std::int32_t entry) { pictures.push_back(entry); };
    PRJ_Set_Stage_Window_Sinks(sinks);
    PRJ_Set_Tree_Caret_Sink([] { return 2; }); // the stage is selected
    const struct {
        const char* Name;
        int Wpcs, Udie, Ldie;
        bool Redrawn;
        std::int32_t Entries;
    } steps[] = {
        {"first step of the stage", 1, 2, 1, true, 4},  {"the same bodies", 1, 2, 1, false, 4},
        {"one upper die fewer", 1, 1, 1, true, 4},      {"one lower die more", 1, 2, 2, true, 5},
        {"the bodies listed again", 1, 2, 2, false, 5},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Name);
        Q2DSRF_Stages_Test_Step(Model_Word(1, 0), step.Wpcs, step.Udie, step.Ldie);
        pictures.clear();
        QUELM2D_Q2DSRF_COMPARE();
        EXPECT_EQ(PST.PROC(1).nMODL, step.Entries);
        EXPECT_EQ(!pictures.empty(), step.Redrawn);
    }
    PRJ_Set_Tree_Caret_Sink(nullptr);
    PRJ_Set_Stage_Window_Sinks({});
    PRJ_Tree_Reset_Pictures();
    Init_Module_PRJ(0);
    PST_Reset(PST);
}

// A step whose kind word names stage 0 is malformed input, no reason to stop: the log line, one
// message per file however often the step is read, and no registration.
TEST(QUELM2D_Q2DSRF_COMPARE, StageZeroIsReportedOnceAndSkipped) {
    PST_Reset(PST);
    Q2DSRF_Clear_State(Q2DSRF_Reader());
    Scoped_Hook_Recorder hooks;
    std::vector<std::string> lines;
    Log_Capture(&lines);
    Q2DSRF_Stages_Test_Step(Model_Word(0, 0), 1, 1, 0);
    QUELM2D_Q2DSRF_COMPARE();
    QUELM2D_Q2DSRF_COMPARE();
    Log_Capture(nullptr);
    EXPECT_EQ(PST.nPROC, 0);
    EXPECT_EQ(PST.JD, 0);
    ASSERT_EQ(hooks.Boxes.size(), 1u);
    EXPECT_NE(hooks.Boxes[0].Text.find("Step 7 names stage 0"), std::string::npos) << hooks.Boxes[0].Text;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string("nPROC == 0 (QUELM2D_Q2DSRF_COMPARE)")), 2);

    // A step list that does not hold the current step registers nothing and says nothing.
    PST.Step.Current = 2;
    QUELM2D_Q2DSRF_COMPARE();
    EXPECT_EQ(hooks.Boxes.size(), 1u);
}

// The packed kind words: the stage alone in the oldest files (at least 1); else a dwelling
// (negative), a forming step of a stage (1..99), a transfer or cooling into the carried stage, and
// 100, 200 or 300 after a stage, which decode to stage 0 (a malformed word the registration refuses).
TEST(Result_Decode_Step_Kinds, StageAndKindOfEachForm) {
    struct Case {
        const char* Name;
        bool Stage_Alone;
        std::vector<std::int32_t> Packed; // entries 2..n
        std::vector<std::int32_t> Words;
    };
    const Case cases[] = {
        {"stage alone", true, {0, 3, -2}, {Model_Word(1, 0), Model_Word(3, 0), Model_Word(2, 0)}},
        {"forming and dwelling", false, {1, -101, 2}, {Model_Word(1, 0), Model_Word(1, 1), Model_Word(2, 0)}},
        {"first word 0 or 100", false, {0, 100}, {Model_Word(1, 0), Model_Word(1, 0)}},
        {"transfer and cooling",
         false,
         {2, 0, 2, 102, 2, 203},
         {Model_Word(2, 0), Model_Word(2, 2), Model_Word(2, 0), Model_Word(2, 2), Model_Word(2, 0),
          Model_Word(3, 3)}},
        {"100 after a stage", false, {1, 100}, {Model_Word(1, 0), Model_Word(0, 0)}},
        {"300 after a stage", false, {4, 300}, {Model_Word(4, 0), Model_Word(0, 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<std::int32_t> kinds(2, 0); // [0] unused, [1] the initial state
        kinds.insert(kinds.end(), c.Packed.begin(), c.Packed.end());
        EXPECT_EQ(Result_Decode_Step_Kinds(kinds.data(), static_cast<std::int32_t>(kinds.size() - 1),
                                           c.Stage_Alone),
                  c.Words);
    }
}

namespace {

// A one-step file whose workpiece nodes are `xy`, with loop codes `codes` (record-table word 402)
// and the analysis block with symmetry kind `kind` (word 501; none for 0); opened and the step
// looked up.
struct Q2DSRF_Stages_File {
    std::string Path;
    Q2DSRF_Unit Unit;
    Q2DSRF_Stages_File(const std::string& name, const std::vector<double>& xy,
                       const std::vector<std::int32_t>& codes, std::int32_t kind,
                       std::int32_t record_bytes = 256, std::optional<std::int32_t> numnp = {}) {
        Path = Q2DSRF_Stages_Path(name);
        Q2D_Test_File file;
        file.Record_Bytes = record_bytes;
        Q2D_Test_Step step;
        step.Number = 4;
        step.XY = xy;
        step.Touch = codes;
        step.NUMNP = numnp;
        step.Symmetry = kind;
        if (kind == 0) step.Table_Words[501] = 0;
        file.Steps.push_back(step);
        EXPECT_TRUE(Q2D_Write_Test_File(Path, file));
        int error = 0;
        EXPECT_EQ(Q2DSRF_Open(Path, Unit, error), 1);
        std::int32_t status = 0;
        Q2DSRF_Check_Capacity(Unit, status);
        Q2DSRF_Read_Step_Directory(Unit, 4, status);
        EXPECT_EQ(status, 1) << Unit.Fault;
    }
    ~Q2DSRF_Stages_File() {
        Q2DSRF_Close(Unit);
        std::filesystem::remove(Path);
    }
};

} // namespace

// The symmetry kind by analysis block word 2 into the high half of PST.Kind, the low half kept: 2
// plane strain, 3 keeps the kind, any other axisymmetric; a step without the block changes nothing.
// More than one mirror-source body is freed.
TEST(Q2DSRF_Symmetry_Kind, HighHalfByWordTwo) {
    struct Case {
        std::int32_t Word; // 0: no analysis block
        std::int16_t High_Before, High_After;
        int Sources_Before, Sources_After;
    };
    const Case cases[] = {
        {2, 1, 2, 2, 0}, {3, 1, 1, 1, 1}, {7, 2, 1, 0, 0}, {1, 2, 1, 2, 0}, {0, 2, 2, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE("word 2 = " + std::to_string(c.Word));
        PST_Reset(PST);
        Q2DSRF_Stages_File f("kind", {0, 0, 1, 0}, {1, 1}, c.Word);
        PST.Kind = Model_Word(2, c.High_Before);
        PST_Resize_Model_Array4(PST.AUX, c.Sources_Before);
        PST.nAUX = c.Sources_Before;
        Q2DSRF_Symmetry_Kind(f.Unit);
        EXPECT_EQ(PST.Kind, Model_Word(2, c.High_After));
        EXPECT_EQ(PST.nAUX, c.Sources_After);
    }
}

// The mirror information by symmetry kind: the axisymmetric turn, the plane-strain depth from the box
// of the boundary nodes (interior nodes and NaN coordinates not counted; 25 for a side without
// boundary nodes), each with its section plane and four log lines; any other kind changes nothing.
TEST(Q2DSRF_Mirror_Info, SweepAndSectionBySymmetryKind) {
    const double nan = std::nan("");
    struct Case {
        const char* Name;
        std::int16_t Kind;
        std::vector<double> XY;
        std::vector<std::int32_t> Codes;
        double Angl;
        std::int32_t nMax, WPCS, Dies, Cut_Kind;
        double Range[4];
        const char* First_Line;
    };
    const Case cases[] = {
        {"axisymmetric",
         1,
         {0, 0, 1, 0},
         {1, 1},
         5,
         72,
         Model_Word(2, 54),
         Model_Word(1, 36),
         Model_Word(2, 2),
         {9, 9, 9, 9},
         "PST_INFO_AXISYMMETRIC"},
        {"plane strain",
         2,
         {0, -2, 10, 18, 5, 5, 100, 100, nan, 3},
         {1, 4, 0, 0, 2},
         0.8,
         50,
         Model_Word(0, 50),
         Model_Word(1, 25),
         Model_Word(1, 1),
         {-40, 0, 40, -40.0 / 3},
         "PST_INFO_PLANE_STRAIN"},
        {"plane strain, no boundary node",
         2,
         {0, 0, 3, 4},
         {0, 0},
         1,
         50,
         Model_Word(0, 50),
         Model_Word(1, 25),
         Model_Word(1, 1),
         {-50, 0, 50, -50.0 / 3},
         "PST_INFO_PLANE_STRAIN"},
        {"no symmetry kind", 0, {0, 0, 1, 0}, {1, 1}, 7, 3, 0x00010000, 0x00010000, 0, {9, 9, 9, 9}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PST_Reset(PST);
        PST.Kind = Model_Word(2, c.Kind);
        PST.Mirror.Angl = 7;
        PST.Mirror.nMax = 3;
        PST.Cut.Flag = 1;
        for (double& r : PST.Cut.Range) r = 9;
        Q2DSRF_Stages_File f("mirror", c.XY, c.Codes, 0);
        std::vector<std::string> lines;
        Log_Capture(&lines);
        Q2DSRF_Mirror_Info(f.Unit, 4);
        Log_Capture(nullptr);
        EXPECT_DOUBLE_EQ(PST.Mirror.Angl, c.Angl);
        EXPECT_EQ(PST.Mirror.nMax, c.nMax);
        EXPECT_EQ(PST.Mirror.WPCS, c.WPCS);
        EXPECT_EQ(PST.Mirror.UDIE, c.Dies);
        EXPECT_EQ(PST.Mirror.LDIE, c.Dies);
        EXPECT_EQ(PST.Cut.Kind, c.Cut_Kind);
        for (int k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(PST.Cut.Range[k], c.Range[k]) << "range " << k;
        if (!c.First_Line) {
            EXPECT_TRUE(lines.empty());
            EXPECT_EQ(PST.Cut.Flag, 1);
            continue;
        }
        EXPECT_EQ(PST.Cut.Flag, 0);
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[0], c.First_Line);
        EXPECT_EQ(lines[3], "PST.Mirror.P(1:6) 0 0 0 0 1 0");
    }
    EXPECT_DOUBLE_EQ(-40.0 / 3, -13.333333333333334);
}

// A plane-strain result whose coordinate section is shorter than its node count keeps every mirror
// and section setting and says so once per file; records of 1024 bytes read alike.
TEST(Q2DSRF_Mirror_Info, ShortCoordinatesKeepTheSettings) {
    for (std::int32_t bytes : {256, 1024}) {
        SCOPED_TRACE(bytes);
        PST_Reset(PST);
        Scoped_Hook_Recorder hooks;
        PST.Kind = Model_Word(2, 2);
        PST.Mirror.Angl = 7;
        Q2DSRF_Stages_File f("short", {0, 0, 1, 0}, {1, 1, 1}, 0, bytes, 3);
        Q2DSRF_Mirror_Info(f.Unit, 4);
        Q2DSRF_Mirror_Info(f.Unit, 4);
        EXPECT_EQ(PST.Mirror.Angl, 7);
        EXPECT_EQ(PST.Cut.Kind, 0);
        ASSERT_EQ(hooks.Boxes.size(), 1u);
        EXPECT_NE(hooks.Boxes[0].Text.find("N(2) - N(1) < NUMNP * 2"), std::string::npos);
    }
}
