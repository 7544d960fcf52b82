// The point set of the transform pages: which slot a pick fills on each page, the roll-over of the
// two- and three-point schemes, picks in another window, typed points that survive later picks, and
// picked points that follow their model.
#include "tests/model/transform_stage_fixture.h"

#include "model/records/tool_picks.h"

#include <string>
#include <utility>

namespace {

using mixed_cube::P3;
using transform_stage::KEY_1;
using transform_stage::KEY_2;

// A pick: the model (kind 'w', 'u' or 'l' and index) and its vertex.
struct Picked_Node {
    char Kind;
    std::int32_t Index, Node;
};

class Transform_Points_Stage : public transform_stage::Stage {
protected:
    static void Do(std::int32_t window, const Picked_Node& p) {
        Transform_Pick_Point(window, p.Kind == 'w' ? p.Index : 0, p.Kind == 'u' ? p.Index : 0,
                             p.Kind == 'l' ? p.Index : 0, 0, p.Node);
    }
    using Slot = std::pair<std::int32_t, std::int32_t>; // object code, vertex
    static std::vector<Slot> Slots() {
        const Tool_Positioner& t = Tool.Positioner_State;
        return {{t.Pick_Object[0], t.Pick_Node[0]},
                {t.Pick_Object[1], t.Pick_Node[1]},
                {t.Pick_Object[2], t.Pick_Node[2]}};
    }
};

TEST_F(Transform_Points_Stage, EachPageFillsItsSlots) {
    const Picked_Node A{'w', 1, 1}, B{'w', 1, 2}, C{'u', 2, 3}, D{'l', 1, 7};
    const struct Case {
        const char* Name;
        std::int32_t Page, Option;
        std::vector<Picked_Node> Picks;
        std::vector<Slot> Expected;
        std::int32_t Count;
    } cases[] = {
        {"Displacement, one", 1, 0, {A}, {{1001, 1}, {0, 0}, {0, 0}}, 1},
        {"Displacement, two", 1, 0, {A, B}, {{1001, 1}, {1001, 2}, {0, 0}}, 2},
        {"Displacement, third starts again", 1, 0, {A, B, C}, {{2, 3}, {0, 0}, {0, 0}}, 1},
        {"Move 2-Point keeps the last two", 1, 1, {A, B, C}, {{1001, 2}, {2, 3}, {0, 0}}, 2},
        {"Rotate keeps the last two", 2, 0, {A, B, C}, {{1001, 2}, {2, 3}, {0, 0}}, 2},
        {"Mirror keeps the last three", 3, 3, {A, B, C, D}, {{1001, 2}, {2, 3}, {-1, 7}}, 3},
        // A vertex beyond its model: the roll-over stays, nothing is stored.
        {"vertex out of range", 2, 3, {A, B, {'u', 1, 99}}, {{1001, 2}, {1001, 2}, {0, 0}}, 1},
        {"no model", 3, 3, {A, {'w', 0, 1}}, {{1001, 1}, {0, 0}, {0, 0}}, 1},
        {"no page", 0, 0, {A}, {{0, 0}, {0, 0}, {0, 0}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Transform_Picks_Reset();
        Set_Mode(c.Page, c.Option);
        for (const Picked_Node& p : c.Picks) Do(1, p);
        EXPECT_EQ(Slots(), c.Expected);
        EXPECT_EQ(Tool.Positioner_State.Pick_Count, c.Count);
    }
    // Coordinates come from the picked vertices: P1 = vertex 2 of the workpiece, P2 = vertex 3 of
    // upper die 2, P3 = vertex 7 of the lower die (corner (1, 1, 1) of the cube at (0, -3, 0)).
    Transform_Picks_Reset();
    Set_Mode(3, 3);
    for (const Picked_Node& p : {A, B, C, D}) Do(1, p);
    EXPECT_EQ(Point(1), (P3{1, 0, 0}));
    EXPECT_EQ(Point(2), (P3{3, 4, 0}));
    EXPECT_EQ(Point(3), (P3{1, -2, 1}));
    // The scene's marker record shows the same set.
    EXPECT_EQ(Transform_Pick.Word, Tool.Positioner_State.Transform_Mode);
    EXPECT_EQ(Transform_Pick.P[2].Code, -1);
    EXPECT_EQ(Transform_Pick.P[2].XYZ[1], -2.0);
}

TEST_F(Transform_Points_Stage, APickInAnotherWindowStartsAnewSet) {
    Set_Mode(1, 1);
    Do(1, {'w', 1, 1});
    Do(1, {'w', 1, 2});
    Transform_Apply(1, "");
    ASSERT_TRUE(undo_[1]);
    invalidated_.clear();

    Do(2, {'u', 1, 5});
    EXPECT_EQ(Slots(), (std::vector<Slot>{{1, 5}, {0, 0}, {0, 0}}));
    EXPECT_EQ(Tool.Positioner_State.Pick_Count, 1);
    EXPECT_EQ(Tool.Positioner_State.Drag_Window.MDI_ID, 2);
    EXPECT_EQ(Tool.Positioner_State.Drag_Window.Window, KEY_2);
    EXPECT_EQ(invalidated_.front(), KEY_1); // the old markers go
    EXPECT_FALSE(undo_[1]);
    const double* M = Tool.Positioner_State.Transform_Matrix;
    for (int i = 0; i < 16; ++i) EXPECT_EQ(M[i], i % 5 == 0 ? 1.0 : 0.0);

    // Also when the remembered window has been closed since.
    alive_.erase(KEY_2);
    Do(1, {'w', 1, 3});
    EXPECT_EQ(Slots(), (std::vector<Slot>{{1001, 3}, {0, 0}, {0, 0}}));
    // A pick in a project window empties the set and stores nothing.
    Do(3, {'w', 1, 4});
    EXPECT_EQ(Tool.Positioner_State.Pick_Count, 0);
    Do(0, {'w', 1, 4});
    EXPECT_EQ(Tool.Positioner_State.Pick_Count, 0);
}

TEST_F(Transform_Points_Stage, TypedPointsKeepTheirValuesThroughPicks) {
    // Upper die 1 exists and its vertex 1 is (0, 3, 0): a typed point must never read it.
    const P3 typed{5, 6, 7};
    const struct Case {
        const char* Name;
        std::int32_t Page, Option;
        std::function<void()> Before; // points set before the pick
        std::vector<P3> Expected;     // P1 .. after one pick of workpiece vertex 2, (1, 0, 0)
    } cases[] = {
        {"Move 2-Point: typed P1, picked P2", 1, 1, [&] { Type_Point(1, typed); }, {typed, {1, 0, 0}}},
        {"Rotate: typed P2 rolls into P1",
         2,
         3,
         [&] {
             Type_Point(1, {9, 9, 9});
             Type_Point(2, typed);
         },
         {typed, {1, 0, 0}}},
        {"Mirror: picked P1, typed P2, picked P3",
         3,
         3,
         [&] {
             Do(1, {'w', 1, 3});
             Type_Point(2, typed);
         },
         {{1, 1, 0}, typed, {1, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Transform_Picks_Reset();
        Set_Mode(c.Page, c.Option);
        c.Before();
        Do(1, {'w', 1, 2});
        for (std::size_t k = 0; k < c.Expected.size(); ++k) {
            EXPECT_EQ(Point(static_cast<int>(k) + 1), c.Expected[k]) << "P" << k + 1;
            EXPECT_TRUE(Transform_Point_Defined(static_cast<int>(k) + 1));
        }
    }
    // A typed point shows in the table like a picked one; an emptied cell gives 0 and keeps the rest.
    Transform_Picks_Reset();
    Set_Mode(2, 3);
    Type_Point(2, typed);
    EXPECT_EQ(Tool.Positioner_State.Pick_Count, 2);
    EXPECT_EQ(Tool.Positioner_State.Pick_Node[1], 1);
    Transform_Point_Type_Empty(1, 1);
    EXPECT_EQ(Point(2), (P3{5, 0, 7}));
    EXPECT_EQ(Tool.Positioner_State.Pick_Count, 2);
    EXPECT_TRUE(Transform_Point_Defined(2));
}

TEST_F(Transform_Points_Stage, PickedPointsFollowTheirModel) {
    Set_Mode(1, 1);
    Do(1, {'w', 1, 2});
    EXPECT_EQ(Point(1), (P3{1, 0, 0}));
    // The model is moved; the next pick reads P1 again.
    for (int i = 1; i <= 8; ++i) PRE.WPCS(1).V3.XYZ(3 * i) += 10;
    Do(1, {'w', 1, 3});
    EXPECT_EQ(Point(1), (P3{1, 0, 10}));
    EXPECT_EQ(Point(2), (P3{1, 1, 10}));
    EXPECT_GT(shown_, 0);
}

TEST_F(Transform_Points_Stage, ArmingPickingSetsThePageWord) {
    Select.Mouse = Model_Word(0, 3);
    Set_Mode(1, 1);
    invalidated_.clear();
    Transform_Arm_Picking(2, 3);
    EXPECT_EQ(Select.Mouse, 0);
    EXPECT_EQ(Select.Pick_Mode, 1);
    EXPECT_EQ(Select.Pick_Tool, PICK_TOOL_TRANSFORM);
    EXPECT_EQ(Tool.Positioner_State.Transform_Mode, Model_Word(3, 3));
    EXPECT_EQ(invalidated_, std::vector<Window_Key>{KEY_1});
    EXPECT_EQ(Transform_Pick.Word, Model_Word(3, 3));
    // A tab that is no page leaves the word alone; with no page word set nothing is repainted.
    Transform_Arm_Picking(7, 0);
    EXPECT_EQ(Tool.Positioner_State.Transform_Mode, Model_Word(3, 3));
    Set_Mode(0, 1);
    invalidated_.clear();
    Transform_Arm_Picking(0, 1);
    EXPECT_TRUE(invalidated_.empty());
    EXPECT_EQ(Tool.Positioner_State.Transform_Mode, Model_Word(1, 1));
}

} // namespace
