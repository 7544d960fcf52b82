// The import of a chosen step of a 2-D result file: the steps offered (never the initial state), the
// workpiece loop and the dies of the chosen step as flat profile models in SRF, the shown result's
// step list left as it was, the model import into the workspace, Cancel, the bodies a step lacks, and
// hostile files refused with one message and nothing stale kept.
#include "post/q2dsrf_import.h"

#include "../q2dsrf_import_steps.h"
#include "files/result_step_import.h"
#include "files/workspace_import.h"
#include "model/records/post_record.h"
#include "model/records/result_models.h"
#include "model/records/workspace_module.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "post/q2dsrf_step_bodies.h"
#include "post/q3dsrf_import.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

struct Q2DSRF_Import_Test : ::testing::Test {
    Scoped_Hook_Recorder rec;
    std::vector<std::string> paths;
    std::vector<std::string> log;
    std::vector<std::vector<Extract_Step_Row>> shown;
    std::int32_t answer = 0;

    void SetUp() override {
        SRF_Reset(SRF);
        PST_Reset(PST);
        // The workspace holds one kind of body: start from an empty one, whatever ran before.
        WSP_Free_Model(WSP.Model);
        WSP.nModel = 0;
        Set_Q3DSRF_Step_Chooser([this](const std::vector<Extract_Step_Row>& rows, const Extract_Step_File&) {
            shown.push_back(rows);
            return answer;
        });
        Log_Capture(&log);
    }
    void TearDown() override {
        Log_Capture(nullptr);
        Set_Q3DSRF_Step_Chooser({});
        SRF_Reset(SRF);
        PST_Reset(PST);
        Q2DSRF_Clear_State(Q2DSRF_Reader());
        Q2DSRF_Clear_State(Q2DSRF_Import_Reader());
        WSP_Free_Model(WSP.Model); // the workspace holds one kind of body: leave it empty
        WSP.nModel = 0;
        for (const std::string& p : paths) std::filesystem::remove(p);
    }
    std::string Write(const Q2D_Test_File& file, const std::string& name) {
        const std::string path = (std::filesystem::temp_directory_path() /
                                  ("q2dsrf_import_" + std::to_string(::getpid()) + "_" + name + ".q2dsrf"))
                                     .string();
        EXPECT_TRUE(Q2D_Write_Test_File(path, file));
        paths.push_back(path);
        return path;
    }
    // A shown result of five steps, as the post view holds it.
    void Show_Five_Steps() {
        PST_Resize_Step_Directory(PST.Step, 5);
        PST.Step.nStep = 5;
        for (int i = 1; i <= 5; ++i) PST.Step.Step_Number(i) = 100 + i;
        PST.Step.Current = 3;
    }
    // The shown result's reader holding step `step` of the file, as the post view leaves it.
    static void Load_Shown_Step(const std::string& path, std::int32_t step) {
        Q2DSRF_Unit& unit = Q2DSRF_Reader();
        int error = 0;
        ASSERT_EQ(Q2DSRF_Open(path, unit, error), 1);
        std::int32_t status = 0;
        Q2DSRF_Check_Capacity(unit, status);
        Q2DSRF_Read_Step_Directory(unit, step, status);
        ASSERT_EQ(status, 1);
        Q2DSRF_Close(unit);
    }
    // The profile points of a body as (x, y) pairs.
    static std::vector<double> Profile_XY(const Model& m) {
        std::vector<double> xy;
        for (int p = 1; p <= m.Line.nLine; ++p)
            xy.insert(xy.end(), {m.Line.Line_Val(3 * p - 2), m.Line.Line_Val(3 * p - 1)});
        return xy;
    }
};

TEST_F(Q2DSRF_Import_Test, RowKLoadsTheBodiesOfStepKAndTheShownStepListStays) {
    const std::string path = Write(Import2D_Three_Steps(), "three");
    const std::string shown_path = Write(Import2D_Three_Steps(), "shown");
    Show_Five_Steps();
    Load_Shown_Step(shown_path, 20);
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        shown.clear();
        rec.Boxes.clear();
        answer = k;
        Q2DSRF_Read_Step_Info(path);
        // The three steps are offered, the initial state (step 0) never.
        ASSERT_EQ(shown.size(), 1u);
        ASSERT_EQ(shown[0].size(), 3u);
        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(shown[0][r].Id, std::to_string(r + 1));
            EXPECT_EQ(shown[0][r].Step, std::to_string(10 * (r + 1)));
        }
        EXPECT_TRUE(rec.Boxes.empty());
        ASSERT_EQ(SRF.nWPCS, 1);
        const Model& w = SRF.WPCS(1);
        EXPECT_EQ(w.Kind, MODEL_KIND_SURFACE);
        EXPECT_EQ(w.Dim, 2);
        EXPECT_EQ(w.Tag, 0);
        // The loop runs from position 8 down: nodes 4 7 8 9 6 3 2 1.
        const double x = k;
        EXPECT_EQ(Profile_XY(w),
                  (std::vector<double>{0, 1, 0, 2, x, 2, 2 * x, 2, 2 * x, 1, 2 * x, 0, x, 0, 0, 0}));
        EXPECT_EQ(w.V3.nXYZ, 8);
        EXPECT_NEAR(std::fabs(w.Volume), 4.0 * k, 1e-9);
        EXPECT_EQ(w.T3.nFace, 6);
        ASSERT_EQ(SRF.nUDIE, 1);
        ASSERT_EQ(SRF.nLDIE, 1);
        EXPECT_EQ(SRF.UDIE(1).Kind, MODEL_KIND_2D);
        EXPECT_EQ(SRF.UDIE(1).Dim, 2);
        EXPECT_EQ(Profile_XY(SRF.UDIE(1)), (std::vector<double>{x, 3, x + 2, 3, x + 2, 4, x, 4}));
        EXPECT_NEAR(std::fabs(SRF.UDIE(1).Volume), 2.0, 1e-9);
        EXPECT_EQ(SRF.LDIE(1).Line.nLine, 5);
        EXPECT_DOUBLE_EQ(SRF.LDIE(1).Line.Line_Val(1), x);
        // The shown result's step list and its reader are not touched.
        EXPECT_EQ(PST.Step.nStep, 5);
        EXPECT_EQ(PST.Step.Step_Number(5), 105);
        EXPECT_EQ(PST.Step.Current, 3);
        EXPECT_EQ(Q2DSRF_Reader().Head.Step, 20);
        EXPECT_EQ(Q2DSRF_Reader().State_Path, shown_path);
    }
}

TEST_F(Q2DSRF_Import_Test, TheModelImportTakesTheStepsBodiesIntoTheWorkspace) {
    const std::string path = Write(Import2D_Three_Steps(), "workspace");
    WSP_Set_Result_Step_Reader(Q3DSRF_Result_Step_Reader);
    const std::int32_t before = WSP.nModel;
    answer = 0; // Cancel: nothing read, nothing told
    EXPECT_FALSE(Import_SRF_File(path, 2));
    EXPECT_EQ(WSP.nModel, before);
    EXPECT_TRUE(rec.Boxes.empty());
    answer = 2;
    EXPECT_TRUE(Import_SRF_File(path, 2));
    ASSERT_EQ(WSP.nModel, before + 3);
    EXPECT_EQ(WSP.Model(before + 1).Line.nLine, 8);
    EXPECT_DOUBLE_EQ(WSP.Model(before + 1).Line.Line_Val(10), 4.0); // x of node 9: 2k at k = 2
    EXPECT_EQ(WSP.Model(before + 2).Line.nLine, 4);
    EXPECT_EQ(WSP.Model(before + 3).Line.nLine, 5);
    WSP_Set_Result_Step_Reader({});
}

TEST_F(Q2DSRF_Import_Test, AStepWithoutDiesTellsBothMissingDiesAndKeepsTheWorkpiece) {
    Q2D_Test_File file = Import2D_Three_Steps();
    file.Steps[1].Dies.clear();
    const std::string path = Write(file, "nodies");
    answer = 2;
    Q2DSRF_Read_Step_Info(path);
    EXPECT_EQ(SRF.nWPCS, 1);
    EXPECT_EQ(SRF.nUDIE, 0);
    EXPECT_EQ(SRF.nLDIE, 0);
    ASSERT_EQ(rec.Boxes.size(), 2u);
    EXPECT_EQ(rec.Boxes[0].Text.rfind("Could not find upper die information from 20 step", 0), 0u);
    EXPECT_EQ(rec.Boxes[1].Text.rfind("Could not find lower die information from 20 step", 0), 0u);
    EXPECT_NE(rec.Boxes[1].Text.find(path), std::string::npos);
}

// A die outline that touches itself at a corner is taken filled whole; one that crosses itself is
// taken as far as it is cut, and the user is told.
TEST_F(Q2DSRF_Import_Test, ADieOutlineTouchingItselfIsFilledWholeAndACrossingOneIsTold) {
    Q2D_Test_File file = Import2D_Three_Steps();
    file.Steps[0].Dies[0].Points = {{{0, 3}}, {{1, 3}}, {{1, 4}}, {{2, 4}}, {{2, 5}}, {{1, 5}}, {{1, 4}}, {{0, 4}}};
    file.Steps[0].Dies[1].Points = {{{0, -2}}, {{2, -1}}, {{2, -2}}, {{0, -1}}};
    const std::string path = Write(file, "outlines");
    answer = 1;
    Q2DSRF_Read_Step_Info(path);
    ASSERT_EQ(SRF.nUDIE, 1);
    ASSERT_EQ(SRF.nLDIE, 1);
    EXPECT_EQ(SRF.UDIE(1).V3.nXYZ, 8);
    EXPECT_EQ(SRF.UDIE(1).T3.nFace, 4);
    EXPECT_DOUBLE_EQ(SRF.UDIE(1).Volume, 2.0);
    EXPECT_LT(SRF.LDIE(1).T3.nFace, 2);
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(rec.Boxes[0].Text, "The outline of Lower Die 1 crosses itself: its area is shown filled only in part.");
}

// Loop positions that do not make a whole loop, and steps the import cannot take as a workpiece.
TEST_F(Q2DSRF_Import_Test, AWorkpieceLoopIsTakenAsFarAsTheFileGivesIt) {
    struct Case {
        const char* What;
        std::function<void(Q2D_Test_Step&)> Change;
        std::int32_t Points; // profile points of SRF.WPCS(1); -1: no workpiece model
        bool Gap_Logged;
    };
    const Case cases[] = {
        {"a gap at position 5: the loop cut to the nodes found", [](Q2D_Test_Step& s) { s.Touch[8] = 0; }, 6,
         true},
        {"two nodes at position 3: the lower taken", [](Q2D_Test_Step& s) { s.Touch[3] = 3; }, 7, true},
        {"every node on the loop: an empty model", [](Q2D_Test_Step& s) { s.Touch[4] = 9; }, 0, false},
        {"element type 2: an empty model",
         [](Q2D_Test_Step& s) {
             s.Analysis_Words = {{5, 2}};
         },
         0, false},
        {"no elements: no workpiece", [](Q2D_Test_Step& s) { s.NUMEL = 0; }, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Q2D_Test_File file;
        file.Steps.push_back(Import2D_Test_Step(1));
        c.Change(file.Steps[0]);
        const std::string path = Write(file, "loop");
        SRF_Reset(SRF);
        log.clear();
        rec.Boxes.clear();
        answer = 1;
        Q2DSRF_Read_Step_Info(path);
        if (c.Points < 0) {
            EXPECT_EQ(SRF.nWPCS, 0);
        } else {
            ASSERT_EQ(SRF.nWPCS, 1);
            EXPECT_EQ(SRF.WPCS(1).Line.nLine, c.Points);
            EXPECT_EQ(SRF.WPCS(1).V3.nXYZ, c.Points);
        }
        bool logged = false;
        for (const std::string& l : log) logged = logged || l.find("nC /= NUMLP") != std::string::npos;
        EXPECT_EQ(logged, c.Gap_Logged);
        EXPECT_EQ(SRF.nUDIE, 1); // the dies are read whatever the workpiece
    }
}

// Files that lie about their sections: one box each, and nothing of the step (nor of the import
// before) is left in SRF.
TEST_F(Q2DSRF_Import_Test, HostileStepsAreRefusedWithOneBoxAndNothingStaleImported) {
    struct Case {
        const char* What;
        std::function<void(Q2D_Test_File&)> Change;
        const char* Box_Part;
    };
    const Case cases[] = {
        {"more nodes than the coordinate section holds", [](Q2D_Test_File& f) { f.Steps[1].NUMNP = 12; },
         "N(2) - N(1) < NUMNP * 2"},
        {"a loop section shorter than the nodes", [](Q2D_Test_File& f) { f.Steps[1].Touch.resize(5); },
         "BC(3) - BC(2) < NUMNP"},
        {"a die point count past its column",
         [](Q2D_Test_File& f) { f.Steps[1].Dies[1].Int_Words[51] = 500; }, "51"},
        {"a negative die point count", [](Q2D_Test_File& f) { f.Steps[1].Dies[0].Int_Words[51] = -4; }, "51"},
        {"a die count beyond the die tables", [](Q2D_Test_File& f) { f.Steps[1].Body_Count = -100000; },
         "RECTAB(11)"},
        {"a mesh block past the end of the file",
         [](Q2D_Test_File& f) { f.Steps[1].Table_Words[501] = 1 << 30; }, "RECTAB(501)"},
    };
    const std::string good = Write(Import2D_Three_Steps(), "good");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        answer = 1;
        Q2DSRF_Read_Step_Info(good);
        ASSERT_EQ(SRF.nWPCS, 1);
        Q2D_Test_File file = Import2D_Three_Steps();
        c.Change(file);
        const std::string path = Write(file, "hostile");
        rec.Boxes.clear();
        answer = 2;
        Q2DSRF_Read_Step_Info(path);
        EXPECT_EQ(SRF.nWPCS, 0);
        EXPECT_EQ(SRF.nUDIE, 0);
        EXPECT_EQ(SRF.nLDIE, 0);
        ASSERT_EQ(rec.Boxes.size(), 1u);
        EXPECT_NE(rec.Boxes[0].Text.find(c.Box_Part), std::string::npos) << rec.Boxes[0].Text;
    }
}

TEST_F(Q2DSRF_Import_Test, AFileThatCannotBeOpenedOrHoldsNoStepImportsNothing) {
    Q2D_Test_File empty;
    const std::string none = Write(empty, "nostep");
    answer = 1;
    Q2DSRF_Read_Step_Info(none);
    EXPECT_TRUE(shown.empty());
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_NE(rec.Boxes[0].Text.find("no step"), std::string::npos);
    rec.Boxes.clear();
    Q2DSRF_Read_Step_Info(none + ".missing");
    EXPECT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(SRF.nWPCS + SRF.nUDIE + SRF.nLDIE, 0);
}

TEST_F(Q2DSRF_Import_Test, TheDraggedStepsBodiesComeFromTheShownResultsLoadedStep) {
    const std::string path = Write(Import2D_Three_Steps(), "drag");
    Load_Shown_Step(path, 30);
    EXPECT_TRUE(Q2DSRF_Load_Step_Bodies(path));
    ASSERT_EQ(SRF.nWPCS, 1);
    EXPECT_DOUBLE_EQ(SRF.WPCS(1).Line.Line_Val(10), 6.0); // x of node 9: 2k at k = 3
    EXPECT_EQ(SRF.nUDIE, 1);
    // A file that is not there leaves SRF as it was, without a box.
    EXPECT_FALSE(Q2DSRF_Load_Step_Bodies(path + ".missing"));
    EXPECT_EQ(SRF.nWPCS, 1);
    EXPECT_TRUE(rec.Boxes.empty());
}

TEST_F(Q2DSRF_Import_Test, AShownTwoDResultWhoseFileIsGoneIsEmptiedAfterTheImport) {
    const std::string path = Write(Import2D_Three_Steps(), "gone");
    Show_Five_Steps();
    PST.Kind = 2;
    PST.File.Set(path + ".gone");
    answer = 1;
    Q2DSRF_Read_Step_Info(path);
    EXPECT_EQ(SRF.nWPCS, 1); // the import itself stands
    EXPECT_EQ(PST.Step.nStep, 0);
}

} // namespace
