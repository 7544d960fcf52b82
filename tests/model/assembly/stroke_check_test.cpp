/*
 * Runs Check_Stroke_Control_2D on stages set up in the global PM2D record and compares three
 * results: the point fields it rewrites in place, the number of refused stages it returns, and the
 * message boxes caught by a hook recorder. A point goes in as a signed ordinal, positive for an
 * upper die model and negative for a lower one, and comes out as a die list number. The process
 * tree and the die list must therefore hold the dies in the same order.
 */
#include "model/assembly/stroke_check.h"

#include "model/conditions/scf_from_tree.h"
#include "model/module_init.h"
#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "model/shell/shell_settings.h"
#include "platform/recorder.h"
#include "tests/model/process_tree_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using process_tree_fixture::Add;
using process_tree_fixture::Start_Process_Tree;

// Both texts are compared exactly, double space included. The stage number and a full stop follow
// with no space, as in "invalid in stage1.".
const std::string STROKE_CHECK_NOT_ENTERED = "The point for stroke control is not entered  in stage";
const std::string STROKE_CHECK_INVALID = "The point for stroke control is invalid in stage";

// Appends a die to the die list with model nodes at the given heights.
void Stroke_Check_Add_Die(std::int32_t side, const std::vector<double>& ys) {
    // A die's number is its 1-based place in the list, so call order decides it: upper then lower
    // per stage makes stage 2 own dies 3 and 4.
    PM2D_SIF& sif = PM2D.SIF;
    const int n = sif.Die_Data.Count() + 1;
    sif.Die_Data.Resize(n);
    sif.nDie = n;
    PM2D_Die& die = sif.Die_Data(n);
    die.Index = n;
    die.Side = side;
    die.nModel_Node = static_cast<std::int32_t>(ys.size());
    die.Model_XYZ.Resize(3 * die.nModel_Node);
    // Coordinates are packed three per node from index 1, so the height of node k sits at 3k - 1;
    // node 3 uses entry 8.
    for (int k = 1; k <= die.nModel_Node; ++k) die.Model_XYZ(3 * k - 1) = ys[k - 1];
}

class StrokeCheck : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Module_PRJ(0);
        PM2D_Free();
        // Per stage: an upper-die group with upper-die model k, then a lower-die group with lower-die
        // model k (dies 2k - 1 and 2k of the die list).
        Start_Process_Tree();
        for (int s = 1; s <= 2; ++s) {
            Add(2, s);
            Add(10, s);
            Add(12, s);
            Add(34, s);
            Add(14, s);
            Add(38, s);
            Add(17, s);
            Stroke_Check_Add_Die(1, {10.0, 20.0, 30.0});
            Stroke_Check_Add_Die(2, {0.0, 5.0, 20.0});
        }
        Q2DSCF_Size_Arrays(2, 1);
    }
    void TearDown() override {
        Init_Module_PRJ(0);
        PM2D_Free();
    }

    // Both body arguments are tree ordinals, such as 2 or -2 for the second upper or lower die
    // model, and 0 means no point. The check overwrites these fields, so they must be set again
    // before each call.
    void Set_Stage(int s, int code, int b1, int n1, int b2, int n2) {
        SCF& r = PM2D.SCF;
        r.Stroke_Control_Type(s) = code;
        r.Stroke_P1_Body(s) = b1;
        r.Stroke_P1_Node(s) = n1;
        r.Stroke_P2_Body(s) = b2;
        r.Stroke_P2_Node(s) = n2;
    }
    std::vector<int> Stage(int s) {
        const SCF& r = PM2D.SCF;
        return {r.Stroke_P1_Body(s), r.Stroke_P1_Node(s), r.Stroke_P2_Body(s), r.Stroke_P2_Node(s)};
    }
};

TEST_F(StrokeCheck, CasesOfOneStage) {
    struct Case {
        const char* what;
        int code, b1, n1, b2, n2;
        std::vector<int> expected; // P1 die, P1 node, P2 die, P2 node
        std::string message;       // empty: none
    };
    // Upper nodes lie at 10, 20 and 30 and lower nodes at 0, 5 and 20, so upper node 2 ties with
    // lower node 3, and on that tie the upper point comes first. An ordinal the tree cannot
    // resolve counts as not entered, while a resolved die with node -2 or 4 counts as invalid;
    // either way all four fields become 0.
    const std::vector<Case> cases = {
        {"time control without points", 1, 0, 0, 0, 0, {0, 0, 0, 0}, ""},
        {"force control keeps its fields", -51, 3, 4, 5, 6, {3, 4, 5, 6}, ""},
        {"distance control, missing point", 2, 1, 2, 0, 0, {0, 0, 0, 0}, STROKE_CHECK_NOT_ENTERED + "1."},
        {"upper point first", 2, 1, 1, -1, 1, {1, 1, 2, 1}, ""},
        {"lower point first is swapped", 2, -1, 1, 1, 1, {1, 1, 2, 1}, ""},
        {"same height, upper then lower kept", 2, 1, 2, -1, 3, {1, 2, 2, 3}, ""},
        {"same height, lower then upper swapped", 12, -1, 3, 1, 2, {1, 2, 2, 3}, ""},
        {"same height, both upper kept", 2, 1, 2, 1, 2, {1, 2, 1, 2}, ""},
        {"node equal to the node count", 2, 1, 3, -1, 3, {1, 3, 2, 3}, ""},
        {"node above the node count", 2, 1, 1, -1, 4, {0, 0, 0, 0}, STROKE_CHECK_INVALID + "1."},
        {"negative node", 22, 1, -2, -1, 1, {0, 0, 0, 0}, STROKE_CHECK_INVALID + "1."},
        {"upper ordinal beyond the tree's models",
         2,
         7,
         1,
         -1,
         1,
         {0, 0, 0, 0},
         STROKE_CHECK_NOT_ENTERED + "1."},
        {"lower ordinal beyond the tree's models",
         2,
         1,
         1,
         -300000,
         1,
         {0, 0, 0, 0},
         STROKE_CHECK_NOT_ENTERED + "1."},
        {"most negative ordinal", 2, 1, 1, INT32_MIN, 1, {0, 0, 0, 0}, STROKE_CHECK_NOT_ENTERED + "1."},
    };
    for (const Case& c : cases) {
        Scoped_Hook_Recorder rec;
        Set_Stage(1, c.code, c.b1, c.n1, c.b2, c.n2);
        // Stage 2 uses time control, which needs no points, so a box or a failure can only come
        // from stage 1.
        Set_Stage(2, 1, 0, 0, 0, 0);
        const int failed = Check_Stroke_Control_2D();
        EXPECT_EQ(Stage(1), c.expected) << c.what;
        if (c.message.empty()) {
            EXPECT_TRUE(rec.Boxes.empty()) << c.what;
            EXPECT_EQ(failed, 0) << c.what;
        } else {
            ASSERT_EQ(rec.Boxes.size(), 1u) << c.what;
            EXPECT_EQ(rec.Boxes[0].Text, c.message) << c.what;
            EXPECT_EQ(rec.Boxes[0].Style, 8240u) << c.what;
            EXPECT_EQ(failed, 1) << c.what;
        }
    }
}

// A translated frame shows the stage's refusal in its language, the stage number in its place.
TEST_F(StrokeCheck, RefusalsReadInTheInterfaceLanguage) {
    struct Case {
        std::int32_t language;
        int n1; // 0: the point is missing; 4: beyond the die's three nodes
        const char* message;
    };
    const Case cases[] = {
        {LANGUAGE_CHINESE_SIMPLIFIED, 0, "第2工步未输入行程控制点。"},
        {LANGUAGE_CHINESE_SIMPLIFIED, 4, "第2工步的行程控制点无效。"},
        {LANGUAGE_CHINESE_TRADITIONAL, 0, "第2工步未輸入行程控制點。"},
        {LANGUAGE_CHINESE_TRADITIONAL, 4, "第2工步的行程控制點無效。"},
        {LANGUAGE_JAPANESE, 0, "ステージ2のストローク制御点が入力されていません。"},
        {LANGUAGE_JAPANESE, 4, "ステージ2のストローク制御点が無効です。"},
        {LANGUAGE_KOREAN, 0, "2단의 스트로크 제어 점이 입력되지 않았습니다."},
        {LANGUAGE_KOREAN, 4, "2단의 스트로크 제어 점이 올바르지 않습니다."},
        {99, 4, "The point for stroke control is invalid in stage2."}, // an unknown language reads English
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Scoped_Hook_Recorder rec;
        Set_Stage(1, 1, 0, 0, 0, 0);
        // Ordinals 2 and -2 resolve to dies 3 and 4, so only the first point's node can cause the
        // refusal.
        Set_Stage(2, 2, 2, c.n1, -2, 1);
        Language_Index = c.language;
        Check_Stroke_Control_2D();
        // English is restored before the assertions because a failed ASSERT leaves the test at
        // once and would carry the language into later tests.
        Language_Index = LANGUAGE_ENGLISH;
        ASSERT_EQ(rec.Boxes.size(), 1u);
        EXPECT_EQ(rec.Boxes[0].Text, c.message);
    }
}

TEST_F(StrokeCheck, DiesAreNumberedAcrossStages) {
    // Stage 2's models are dies 3 and 4; its lower point is entered first. Stage 1 has a missing
    // point and keeps nothing; each bad stage shows its own box.
    Scoped_Hook_Recorder rec;
    Set_Stage(1, 2, 0, 0, -1, 1);
    Set_Stage(2, 2, -2, 2, 2, 1);
    EXPECT_EQ(Check_Stroke_Control_2D(), 1);
    EXPECT_EQ(Stage(2), (std::vector<int>{3, 1, 4, 2}));
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(rec.Boxes[0].Text, STROKE_CHECK_NOT_ENTERED + "1.");

    // Node 9 exceeds the die's three nodes, and body 0 in stage 2 is a missing point. The same
    // recorder is still active, so the two new boxes follow the first and make 3.
    Set_Stage(1, 2, 1, 9, -1, 1);
    Set_Stage(2, 32, 0, 1, 1, 1);
    EXPECT_EQ(Check_Stroke_Control_2D(), 2);
    ASSERT_EQ(rec.Boxes.size(), 3u);
    EXPECT_EQ(rec.Boxes[1].Text, STROKE_CHECK_INVALID + "1.");
    EXPECT_EQ(rec.Boxes[2].Text, STROKE_CHECK_NOT_ENTERED + "2.");
}

TEST_F(StrokeCheck, NoStagesNoDieList) {
    Scoped_Hook_Recorder rec;
    PM2D_Free();
    EXPECT_EQ(Check_Stroke_Control_2D(), 0);
    EXPECT_TRUE(rec.Boxes.empty());

    // Points that name dies the die list does not hold are invalid, never read.
    Q2DSCF_Size_Arrays(1, 0);
    // The process tree outlives PM2D_Free and still resolves 1 and -1 to dies 1 and 2; the die
    // list is empty, so the refusal is invalid, not missing.
    Set_Stage(1, 2, 1, 1, -1, 1);
    EXPECT_EQ(Check_Stroke_Control_2D(), 1);
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(rec.Boxes[0].Text, STROKE_CHECK_INVALID + "1.");
}

} // namespace
