/*
 * Draws small sets of profiles into DXF_Model, gives each a stage and a body kind, and checks the
 * process built from them. PRJ_Auto_Process_2D_Model is tested first for the bodies, die list and
 * strokes it leaves in PRJ and PM2D. PRJ_Auto_Process_2D is then run for the tree, the stage
 * windows and the stroke copied into each forming record, after which the PM2D set-up is gone.
 * Auto_Process_From_DXF comes last, with its question answered by a scripted recorder.
 */
#include "model/assembly/auto_process_2d.h"

#include "base/message_box.h"
#include "model/dxf/dxf_module.h"
#include "model/dxf/dxf_profile_roles.h"
#include "model/dxf/profile_transfer.h"
#include "model/module_init.h"
#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "model/records/project_tree_items.h"
#include "model/stages/stage_windows.h"
#include "platform/hooks.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Besides the records, teardown removes the sinks. Tests install lambdas that capture local
// variables by reference, and such a lambda must not be called once its test has returned.
class AutoProcess2D : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override {
        Reset();
        PRE_Set_Open_Window_Sink(nullptr);
        PRJ_Set_To_PRE_Sink(nullptr);
        Set_Tool_Window_Sinks(nullptr, nullptr);
    }
    static void Reset() {
        Init_Module_PRJ(0);
        PM2D_Free();
        DXF_Free(DXF);
        DXF_Profile_Role.Free();
    }
    // Appends a profile of n points; point p lies at (x0 + p, y0, 0) with integers (p, 1, 2, 3).
    static int Add_Profile(int stage, int body, const std::string& name, double y0, int n = 3,
                           double x0 = 0) {
        const int i = DXF_Model.Count() + 1;
        // The list grows before the reference is taken, so that slot i exists. The returned number
        // i also fixes the volume, 7.5 * i, by which a test can tell which profile a die came
        // from.
        DXF_Resize_Model(DXF_Model, i);
        Model& m = DXF_Model(i);
        m.Name.Set(name);
        m.Name_Flag = 1;
        m.Volume = 7.5 * i;
        m.Line.nLine = n;
        m.Line.kLine = n;
        Array_Alloc_R8(m.Line.Line_Val, 3 * n);
        Array_Alloc_I4(m.Line.Line_Idx, 4 * n);
        for (int p = 1; p <= n; ++p) {
            // Coordinates take three entries per point and integers four, both numbered from 1.
            // Point 2 therefore starts at coordinate 4 and integer 5.
            m.Line.Line_Val(3 * (p - 1) + 1) = x0 + p;
            m.Line.Line_Val(3 * (p - 1) + 2) = y0;
            m.Line.Line_Idx(4 * (p - 1) + 1) = p;
            m.Line.Line_Idx(4 * (p - 1) + 2) = 1;
            m.Line.Line_Idx(4 * (p - 1) + 3) = 2;
            m.Line.Line_Idx(4 * (p - 1) + 4) = 3;
        }
        // The tests rely on body kind -1 for a workpiece, 1 for an upper die and 2 or 0 for a
        // lower die. Stage 0 means that the profile belongs to no stage.
        DXF_Set_Profile_Role(i, static_cast<std::int16_t>(stage), static_cast<std::int16_t>(body));
        return i;
    }
    // One workpiece (stage 1), upper and lower dies in stages 1 and 2; the stage-2 lower die has body
    // kind 0.
    static void Two_Stage_Drawing() {
        // The profiles are added out of stage order on purpose, so a result that merely followed
        // the drawing order would fail.
        Add_Profile(2, 1, "Punch2", 80);
        Add_Profile(1, -1, "Billet", 20);
        Add_Profile(1, 2, "Die1", 10);
        Add_Profile(1, 1, "Punch1", 50);
        Add_Profile(2, 0, "Die2", 5);
    }
};

TEST_F(AutoProcess2D, TwoStageDrawingGivesBodiesDieListAndStrokes) {
    Two_Stage_Drawing();
    ASSERT_TRUE(PRJ_Auto_Process_2D_Model());
    EXPECT_EQ(PRJ.nWPCS, 1);
    EXPECT_EQ(PRJ.nUDIE, 2);
    EXPECT_EQ(PRJ.nLDIE, 2);
    EXPECT_EQ(PRJ_WPCS(1).Name.View(), "Billet");
    EXPECT_EQ(PRJ_UDIE(1).Name.View(), "Punch1");
    EXPECT_EQ(PRJ_UDIE(2).Name.View(), "Punch2");
    EXPECT_EQ(PRJ_LDIE(1).Name.View(), "Die1");
    EXPECT_EQ(PRJ_LDIE(2).Name.View(), "Die2");
    EXPECT_EQ(PRJ.nForming, 2);
    EXPECT_EQ(PRJ.nLocal_Remesh, 2);

    const PM2D_SIF& sif = PM2D.SIF;
    EXPECT_EQ(sif.Problem, 1);
    EXPECT_EQ(sif.Workpiece_Kind, 4);
    EXPECT_EQ(sif.Simulation, 1);
    EXPECT_EQ(sif.nWorkpiece, 1);
    ASSERT_EQ(sif.nDie, 4);
    ASSERT_EQ(sif.Die_Data.Count(), 4);
    struct Expected {
        int stage, side;
        const char* name;
    };
    // Dies are listed stage by stage, upper before lower. Punch2 is drawn first but must come
    // third.
    const Expected want[] = {{1, 1, "Punch1"}, {1, 2, "Die1"}, {2, 1, "Punch2"}, {2, 2, "Die2"}};
    for (int d = 1; d <= 4; ++d) {
        const PM2D_Die& die = sif.Die_Data(d);
        SCOPED_TRACE(d);
        EXPECT_EQ(die.Index, d);
        EXPECT_EQ(die.Stage_No, want[d - 1].stage);
        EXPECT_EQ(die.Side, want[d - 1].side);
        EXPECT_EQ(die.Name.View(), want[d - 1].name);
        EXPECT_EQ(die.Name_Set, 1);
        EXPECT_EQ(die.Die_Kind, 0);
        EXPECT_EQ(die.nModel_Node, 3);
        EXPECT_EQ(die.Model_Option1, 100);
        EXPECT_EQ(die.Model_Option2, 1000);
    }
    EXPECT_DOUBLE_EQ(sif.Die_Data(1).Model_Area, 7.5 * 4); // Punch1 is profile 4

    const SCF& scf = PM2D.SCF;
    ASSERT_EQ(scf.nStage, 2);
    ASSERT_EQ(scf.Stroke_Control_Type.Count(), 2);
    EXPECT_EQ(scf.Forming_Subtype.Count(), 2);
    EXPECT_EQ(scf.Stroke_Control_Value_2.Count(), 2);
    for (int k = 1; k <= 2; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(scf.Stroke_Control_Type(k), 2);
        // Stroke ends refer to places in the die list, so stage k joins dies 2k - 1 and 2k: dies 3
        // and 4 for stage 2.
        EXPECT_EQ(scf.Stroke_P1_Body(k), 2 * k - 1);
        EXPECT_EQ(scf.Stroke_P1_Node(k), 1);
        EXPECT_EQ(scf.Stroke_P2_Body(k), 2 * k);
        EXPECT_EQ(scf.Stroke_P2_Node(k), 1);
    }
    EXPECT_DOUBLE_EQ(scf.Stroke_Control_Value(1), 40.0); // 50 - 10
    EXPECT_DOUBLE_EQ(scf.Stroke_Control_Value(2), 75.0); // 80 - 5
}

TEST_F(AutoProcess2D, StageWithoutLowerDieKeepsNoStrokeAndStageTwoWorkpieceStaysEmpty) {
    Add_Profile(1, -1, "Billet", 20);
    Add_Profile(2, -1, "Late", 20);
    Add_Profile(1, 1, "Punch1", 50);
    Add_Profile(1, 2, "Die1", 10);
    Add_Profile(2, 1, "Punch2", 60);
    Add_Profile(0, 2, "Loose", 0); // no stage: counted, not used
    ASSERT_TRUE(PRJ_Auto_Process_2D_Model());
    EXPECT_EQ(PRJ.nWPCS, 2);
    EXPECT_EQ(PRJ.nLDIE, 2);
    EXPECT_EQ(PRJ_WPCS(1).Name.View(), "Billet");
    // The second workpiece counts towards nWPCS, but its record receives no points. Only the stage
    // 1 workpiece is filled.
    EXPECT_EQ(PRJ_WPCS(2).Line.nLine, 0);
    EXPECT_EQ(PRJ_LDIE(2).Line.nLine, 0);
    ASSERT_EQ(PM2D.SIF.nDie, 4); // the unstaged lower die is counted but its record stays unfilled
    // Two upper and two lower profiles give four die records, of which three are filled. Punch2
    // follows directly after the two dies of stage 1.
    EXPECT_EQ(PM2D.SIF.Die_Data(3).Name.View(), "Punch2");
    EXPECT_EQ(PM2D.SIF.Die_Data(4).Stage_No, 0);
    const SCF& scf = PM2D.SCF;
    ASSERT_EQ(scf.nStage, 2);
    EXPECT_EQ(scf.Stroke_Control_Type(1), 2);
    // A stroke is measured between an upper and a lower die. Stage 2 has only the upper one, so
    // its control type, bodies and value all stay 0.
    EXPECT_EQ(scf.Stroke_Control_Type(2), 0);
    EXPECT_EQ(scf.Stroke_P1_Body(2), 0);
    EXPECT_EQ(scf.Stroke_P2_Body(2), 0);
    EXPECT_DOUBLE_EQ(scf.Stroke_Control_Value(2), 0.0);
}

// The point lists hold every point of a die, past the hundred a fixed size would give room for.
TEST_F(AutoProcess2D, DiePointListsHoldEveryPoint) {
    Add_Profile(1, 1, "Punch", 50, 150);
    Add_Profile(1, 2, "Die", 10, 2);
    ASSERT_TRUE(PRJ_Auto_Process_2D_Model());
    const PM2D_Die& big = PM2D.SIF.Die_Data(1);
    EXPECT_EQ(big.nModel_Node, 150);
    // 150 points need 3 * 150 = 450 coordinates and 4 * 150 = 600 integers. Checking the last
    // point, which starts at 448 and 597, shows that the copy runs to the end.
    ASSERT_EQ(big.Model_XYZ.Count(), 450);
    ASSERT_EQ(big.Model_Flag.Count(), 600);
    EXPECT_DOUBLE_EQ(big.Model_XYZ(3 * 149 + 1), 150.0);
    EXPECT_DOUBLE_EQ(big.Model_XYZ(3 * 149 + 2), 50.0);
    EXPECT_EQ(big.Model_Flag(4 * 149 + 1), 150);
    EXPECT_EQ(big.Model_Flag(4 * 149 + 4), 3);
    const PM2D_Die& small = PM2D.SIF.Die_Data(2);
    EXPECT_EQ(small.Model_XYZ.Count(), 6);
    EXPECT_EQ(small.Model_Flag(4 * 1 + 1), 2);
}

TEST_F(AutoProcess2D, DrawingWithoutProfilesOnlyClearsCounts) {
    // One workpiece is left in place beforehand, so the test can tell a cleared count from a
    // resized array.
    PRJ_Resize_WPCS(PRJ_WPCS, 1);
    PRJ_Auto_Process_2D();
    EXPECT_EQ(PM2D.SCF.nStage, 0);
    EXPECT_EQ(PRJ.nWPCS, 0);
    EXPECT_EQ(PRJ.nUDIE, 0);
    EXPECT_EQ(PRJ.nLDIE, 0);
    EXPECT_EQ(PRJ_WPCS.Count(), 1); // not resized
    EXPECT_EQ(PM2D.SIF.nDie, 0);
}

TEST_F(AutoProcess2D, WholeProcessBuildsTreeAndOpensOneWindowPerStage) {
    Two_Stage_Drawing();
    std::vector<std::int32_t> opened;
    PRE_Set_Open_Window_Sink([&](std::int32_t entry) { opened.push_back(entry); });
    std::vector<std::vector<int>> to_pre;
    // Each call reports a kind and a range of bodies. The expected ranges match the counts of this
    // drawing: one workpiece and two dies on each side.
    PRJ_Set_To_PRE_Sink([&](int kind, std::int32_t first, std::int32_t last) {
        to_pre.push_back({kind, first, last});
    });
    PRJ_Auto_Process_2D();
    EXPECT_EQ(PRJ_Count_Items(PRJ.Tree_Item, 1, 1), 1);
    EXPECT_EQ(PRJ_Count_Items(PRJ.Tree_Item, 2, 2), 2);
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(to_pre, (std::vector<std::vector<int>>{{1, 1, 1}, {2, 1, 2}, {3, 1, 2}}));
    // Because this record is emptied at the end, the strokes can only be checked in PRJ from here
    // on.
    EXPECT_EQ(PM2D.SIF.nDie, 0); // the set-up record lives only until the tree is built
    // Each stage's forming condition holds the stroke the process set, as the forming dialog and
    // Check read it: the distance from node 1 of the stage's upper die to node 1 of its lower die
    // (k-th upper die +k, k-th lower die -k), the first points' height apart.
    ASSERT_EQ(PRJ.nForming, 2);
    const double heights[] = {40.0, 75.0}; // 50 - 10, 80 - 5
    for (int k = 1; k <= 2; ++k) {
        const Zaveduv& z = PRJ.Zaveduv(k);
        EXPECT_EQ(z.Stroke_Control, 2) << k;
        EXPECT_DOUBLE_EQ(z.Stroke_Value, heights[k - 1]) << k;
        // Dies are numbered differently here than in the die list. Stage 2 refers to dies 3 and 4
        // there, but to 2 and -2 here.
        EXPECT_EQ(std::vector<int>(std::begin(z.Stroke_Nodes), std::end(z.Stroke_Nodes)),
                  (std::vector<int>{k, 1, -k, 1}))
            << k;
    }
}

TEST_F(AutoProcess2D, QuestionAskedOnlyForAtMostOneBodyAndOnlyYesProceeds) {
    Two_Stage_Drawing();
    int toggles = 0;
    // Only toggles of the project window are counted; the comparison adds 1 for that window and 0
    // for others.
    Set_Tool_Window_Sinks([&](int window) { toggles += window == TOOL_WINDOW_PROJECT; },
                          [](int) { return false; });
    {
        // Two bodies already: nothing asked, nothing changed.
        PRJ_Resize_WPCS(PRJ_WPCS, 1);
        PRJ_Resize_UDIE(PRJ_UDIE, 1);
        Scoped_Hook_Recorder rec;
        Auto_Process_From_DXF();
        EXPECT_TRUE(rec.Boxes.empty());
        EXPECT_EQ(PRJ.nUDIE, 1);
    }
    // Removing the upper die leaves one workpiece, the largest number of bodies for which the
    // question is still asked.
    PRJ_Free_UDIE(PRJ_UDIE);
    for (int answer : {IDNO, IDCANCEL}) {
        // A new recorder for each answer starts with no boxes, so the count of one below belongs
        // to this answer alone. The button has to be scripted before the call that shows the box.
        Scoped_Hook_Recorder rec;
        rec.Script_Buttons({answer});
        Auto_Process_From_DXF();
        ASSERT_EQ(rec.Boxes.size(), 1u);
        EXPECT_EQ(rec.Boxes[0].Text, "Do you want to make overall process automatically?");
        EXPECT_EQ(rec.Boxes[0].Style, 8227u);
        // Any answer but yes leaves the project as it was: the one workpiece stays, with no dies,
        // no tree items and no window toggled.
        EXPECT_EQ(PRJ.nWPCS, 1);
        EXPECT_EQ(PRJ.nUDIE, 0);
        EXPECT_EQ(PRJ.Tree_Item.nItem, 0);
        EXPECT_EQ(toggles, 0);
    }
    Scoped_Hook_Recorder rec;
    rec.Script_Buttons({IDYES});
    Auto_Process_From_DXF();
    EXPECT_EQ(rec.Boxes.size(), 1u);
    // The counter has stayed at 0 through both refusals, so this single toggle comes from the
    // accepted run.
    EXPECT_EQ(toggles, 1);
    EXPECT_EQ(PRJ.nUDIE, 2);
    EXPECT_EQ(PRJ_Count_Items(PRJ.Tree_Item, 2, 2), 2);
}

} // namespace
