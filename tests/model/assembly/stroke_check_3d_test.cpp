/*
 * Sets up two stages with an upper and a lower die each and checks how Check_Stroke_Control_3D
 * rewrites the stroke points in PM3D.SCF. Points go in as signed model numbers with a node and
 * come out as running die numbers, the higher point first; a stage that fails gets four zeros and
 * one message box. The check needs both the tree, to find the die of a model, and the die records,
 * for the node heights, so the fixture must create the two in the same order.
 */
#include "model/assembly/stroke_check_3d.h"

#include "model/module_init.h"
#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "platform/recorder.h"
#include "tests/model/project_3d_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using project_3d_fixture::Add;
using project_3d_fixture::Start_Tree;

// The expected box text is one of these beginnings plus the stage number and a full stop. The
// double space belongs to the text and has to stay.
const std::string NOT_ENTERED = "The point for stroke control is not entered  in stage";
const std::string INVALID = "The point for stroke control is invalid in stage";

// Appends a die record whose contact-surface nodes lie at the given heights.
void Stroke_Check_3d_Add_Die(std::int32_t side, const std::vector<double>& ys) {
    PM3D_SIF& sif = PM3D.SIF;
    const int n = sif.Die_Data.Count() + 1;
    sif.Die_Data.Resize(n);
    sif.nDie = n;
    Q3DSIF_Die& die = sif.Die_Data(n);
    die.Index = n;
    die.Side = side;
    die.nNode = static_cast<std::int32_t>(ys.size());
    die.XYZ.Resize(3 * die.nNode);
    // Coordinates are stored x, y, z from index 1, so the height of node k is at 3 * k - 1: index
    // 2 for node 1, index 5 for node 2.
    for (int k = 1; k <= die.nNode; ++k) die.XYZ(3 * k - 1) = ys[k - 1];
}

void Stroke_Check_3d_Size_Stages(int n) {
    SCF& r = PM3D.SCF;
    r.nStage = n;
    for (Array_I4* a :
         {&r.Stroke_Control_Type, &r.Stroke_P1_Body, &r.Stroke_P1_Node, &r.Stroke_P2_Body, &r.Stroke_P2_Node})
        a->Alloc(n, 1);
}

class StrokeCheck3D : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Module_PRJ(0);
        Q3DSIF_Reset();
        // Stage s: upper group with upper model s, lower group with lower model s (dies 2s - 1, 2s);
        // stage 2's upper model is ordinal 30, beyond the 20 entries per stage of the die maps.
        const std::int32_t root = Start_Tree();
        Add(root, 38, 7); // a lower-die model met before any die group
        for (int s = 1; s <= 2; ++s) {
            const std::int32_t stage = Add(root, 2, s);
            Add(stage, 10, 0);
            Add(Add(stage, 12, 0), 34, s == 1 ? 1 : 30);
            Add(Add(stage, 14, 0), 38, s);
            // Node 2 of the upper die and node 3 of the lower die share the height 20, which the
            // equal-height cases rely on.
            Stroke_Check_3d_Add_Die(1, {10.0, 20.0, 30.0});
            Stroke_Check_3d_Add_Die(2, {0.0, 5.0, 20.0});
        }
        Stroke_Check_3d_Size_Stages(2);
    }
    void TearDown() override {
        Init_Module_PRJ(0);
        Q3DSIF_Reset();
    }
    // A positive body number names an upper-die model and a negative one a lower-die model; 30 and
    // -2 are therefore dies 3 and 4 of stage 2.
    void Set_Stage(int s, int code, int b1, int n1, int b2, int n2) {
        SCF& r = PM3D.SCF;
        r.Stroke_Control_Type(s) = code;
        r.Stroke_P1_Body(s) = b1;
        r.Stroke_P1_Node(s) = n1;
        r.Stroke_P2_Body(s) = b2;
        r.Stroke_P2_Node(s) = n2;
    }
    std::vector<int> Stage(int s) {
        const SCF& r = PM3D.SCF;
        return {r.Stroke_P1_Body(s), r.Stroke_P1_Node(s), r.Stroke_P2_Body(s), r.Stroke_P2_Node(s)};
    }
};

TEST_F(StrokeCheck3D, CasesOfTheSecondStage) {
    struct Case {
        const char* what;
        int code, b1, n1, b2, n2;
        std::vector<int> expected;
        std::string message; // empty: no box
    };
    // For example, -2 with node 1 is die 4 at height 0, and 30 with node 1 is die 3 at height 10,
    // so the points swap to 3, 1, 4, 1. At equal height the upper die goes first; two points on
    // the same die keep their order.
    const Case cases[] = {
        {"upper point above: kept", 2, 30, 3, -2, 1, {3, 3, 4, 1}, ""},
        {"method 60 works alike", 60, 30, 3, -2, 1, {3, 3, 4, 1}, ""},
        {"first point lower: swapped", 2, -2, 1, 30, 1, {3, 1, 4, 1}, ""},
        {"lower-die point higher: kept", 2, -2, 3, 30, 1, {4, 3, 3, 1}, ""},
        {"equal height, lower then upper: swapped", 2, -2, 3, 30, 2, {3, 2, 4, 3}, ""},
        {"equal height, both upper: kept", 2, 30, 2, 30, 2, {3, 2, 3, 2}, ""},
        {"method 1 is not examined", 1, 0, 0, 99, -5, {0, 0, 99, -5}, ""},
        {"missing node", 2, 30, 0, -2, 1, {0, 0, 0, 0}, NOT_ENTERED + "2."},
        {"model under no die group", 2, 30, 1, -7, 1, {0, 0, 0, 0}, NOT_ENTERED + "2."},
        {"model ordinal the tree does not hold", 2, 31, 1, -2, 1, {0, 0, 0, 0}, NOT_ENTERED + "2."},
        {"node beyond the contact surface", 2, 30, 4, -2, 1, {0, 0, 0, 0}, INVALID + "2."},
        {"negative node", 2, 30, -1, -2, 1, {0, 0, 0, 0}, INVALID + "2."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scoped_Hook_Recorder rec;
        // Method 1 keeps the first stage out of the check, so the returned count and the boxes
        // belong to stage 2 alone. Both stages are set again for each case because the check
        // overwrites its input.
        Set_Stage(1, 1, 0, 0, 0, 0);
        Set_Stage(2, c.code, c.b1, c.n1, c.b2, c.n2);
        const int failed = Check_Stroke_Control_3D();
        EXPECT_EQ(Stage(2), c.expected);
        if (c.message.empty()) {
            EXPECT_EQ(failed, 0);
            EXPECT_TRUE(rec.Boxes.empty());
        } else {
            EXPECT_EQ(failed, 1);
            ASSERT_EQ(rec.Boxes.size(), 1u);
            EXPECT_EQ(rec.Boxes[0].Text, c.message);
            EXPECT_EQ(rec.Boxes[0].Style, 8240u);
        }
    }
}

TEST_F(StrokeCheck3D, AFailedStageDoesNotStopTheOthers) {
    Scoped_Hook_Recorder rec;
    Set_Stage(1, 2, 1, 9, -1, 1);  // node 9 of die 1 does not exist
    Set_Stage(2, 2, -2, 1, 30, 1); // the upper-die point is higher: swapped
    // The return value counts failed stages, not examined ones: stage 1 fails and is zeroed, while
    // stage 2 is still converted.
    EXPECT_EQ(Check_Stroke_Control_3D(), 1);
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(rec.Boxes[0].Text, INVALID + "1.");
    EXPECT_EQ(Stage(1), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(Stage(2), (std::vector<int>{3, 1, 4, 1}));
}

TEST_F(StrokeCheck3D, NoStageChangesNothing) {
    Scoped_Hook_Recorder rec;
    PM3D.SCF.nStage = 0;
    // These missing points would fail if stage 1 were examined. The arrays keep their two entries
    // from the fixture, so writing to stage 1 stays within them even though the count is 0.
    Set_Stage(1, 2, 0, 0, 0, 0);
    EXPECT_EQ(Check_Stroke_Control_3D(), 0);
    EXPECT_TRUE(rec.Boxes.empty());
}

} // namespace
