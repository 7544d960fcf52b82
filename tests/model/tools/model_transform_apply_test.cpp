// Apply and undo of the Move, Rotate and Mirror pages on a stage of mixed triangle and quadrilateral
// cubes: the matrix each option builds, the refusals, which models the die chaining and the
// symmetry planes add, and an undo that takes back exactly what the apply moved.
#include "tests/model/transform_stage_fixture.h"

#include "base/message_box.h"
#include "model/shell/shell_settings.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace {

using mixed_cube::P3;
using transform_stage::KEY_1;
using transform_stage::KEY_PROJECT;

// The case tables below run inside one test body, so SetUp is not repeated between their cases.
// Reset does that job instead: without it, a case would start from cubes its predecessor had
// moved. The chain setting and the stage table are not written there, so the tests that vary them
// set them for each case.
class Transform_Apply_Stage : public transform_stage::Stage {
protected:
    // Every model as the fixture made it, the point set empty, nothing applied.
    void Reset() {
        PRE.WPCS(1) = mixed_cube::Cube({0, 0, 0});
        PRE.UDIE(1) = mixed_cube::Cube({0, 3, 0});
        PRE.UDIE(2) = mixed_cube::Cube({2, 3, 0});
        PRE.LDIE(1) = mixed_cube::Cube({0, -3, 0});
        PRE.SYMM(1) = mixed_cube::Cube({5, 5, 5});
        Transform_Picks_Reset();
        // The refusal test expects this to be still 0 after an apply that was turned down, which
        // says something only if each case starts from 0.
        Tool.Positioner_State.Applied_Mode = 0;
        undo_.clear();
        recorder_.Clear();
    }
    // The order is a contract with the tests: index 0 is the workpiece, 1 and 2 the upper dies, 3
    // the lower die, 4 the symmetry plane. The expected flags of the chaining test use the same
    // order.
    static std::vector<P3> Corners() {
        return {Corner(PRE.WPCS(1)), Corner(PRE.UDIE(1)), Corner(PRE.UDIE(2)), Corner(PRE.LDIE(1)),
                Corner(PRE.SYMM(1))};
    }
    // Rotations go through sine and cosine, and cos(90 degrees) comes out near 6e-17 rather than
    // 0, so an exact comparison would fail on correct results.
    static void Expect_Near(const P3& got, const P3& want, const std::string& what) {
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(got[j], want[j], 1e-12) << what << " [" << j << "]";
    }
};

TEST_F(Transform_Apply_Stage, EachOptionMovesTheSelectionAndUndoBringsItBack) {
    // Map states independently, as a formula for one point, what the matrix built from Points and
    // Angle has to do.
    const struct Case {
        const char* Name;
        std::int32_t Page, Option;
        std::vector<P3> Points;
        const char* Angle;
        std::function<P3(const P3&)> Map;
    } cases[] = {
        {"Displacement",
         1,
         0,
         {{1, 2, 3}},
         "",
         [](const P3& p) {
             return P3{p[0] + 1, p[1] + 2, p[2] + 3};
         }},
        {"Move 2-Point",
         1,
         1,
         {{1, 1, 1}, {3, 1, 0}},
         "",
         [](const P3& p) {
             // The shift is the second point minus the first: (3, 1, 0) - (1, 1, 1) = (2, 0, -1).
             return P3{p[0] + 2, p[1], p[2] - 1};
         }},
        {"Move 2-Point, one point twice", 1, 1, {{4, 4, 4}, {4, 4, 4}}, "", [](const P3& p) { return p; }},
        // About the world axis, not about the model.
        {"Z-Axis",
         2,
         2,
         {},
         "90",
         [](const P3& p) {
             // The workpiece corner (0, 0, 0) lies on the axis and stays, so the symmetry plane
             // shows the turn: (5, 5, 5) goes to (-5, 5, 5).
             return P3{-p[1], p[0], p[2]};
         }},
        {"Rotate 2-Point",
         2,
         3,
         {{1, 0, 0}, {1, 0, 5}},
         " 90 ",
         [](const P3& p) {
             // The axis runs through x = 1, y = 0 towards +z, so the offset (x - 1, y) turns to
             // (-y, x - 1) and 1 is added back to x: (0, 0, 0) goes to (1, -1, 0). The blanks
             // round the angle text must not matter.
             return P3{1 - p[1], p[0] - 1, p[2]};
         }},
        {"YZ-Plane",
         3,
         1,
         {},
         "",
         [](const P3& p) {
             return P3{-p[0], p[1], p[2]};
         }},
        {"ZX-Plane",
         3,
         2,
         {},
         "",
         [](const P3& p) {
             return P3{p[0], -p[1], p[2]};
         }},
        {"3-Point",
         3,
         3,
         {{0, 0, 2}, {1, 0, 2}, {0, 1, 2}},
         "",
         [](const P3& p) {
             // The three points span the plane z = 2, so a height z lands at 2 - (z - 2): the
             // workpiece corner goes from 0 to 4, the symmetry plane's from 5 to -1.
             return P3{p[0], p[1], 4 - p[2]};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Reset();
        // Entry 1 is the workpiece. The symmetry plane is not selected here, yet it is expected to
        // move along with it.
        Select_Entries({1});
        Set_Mode(c.Page, c.Option);
        for (std::size_t k = 0; k < c.Points.size(); ++k) Type_Point(static_cast<int>(k) + 1, c.Points[k]);
        const std::vector<P3> before = Corners();
        // Emptied after the selection and the points are set up, so that the checks below see just
        // what the apply reports.
        facing_.clear();
        invalidated_.clear();

        Transform_Apply(c.Page, c.Angle);
        EXPECT_TRUE(recorder_.Boxes.empty());
        // The workpiece and the symmetry plane follow the map; the dies stay.
        const std::vector<P3> after = Corners();
        Expect_Near(after[0], c.Map(before[0]), "workpiece");
        Expect_Near(after[4], c.Map(before[4]), "symmetry plane");
        for (int d = 1; d <= 3; ++d) Expect_Near(after[d], before[d], "die");
        // A mirror reverses the handedness of a body. Checking the volume and the normals after it
        // catches faces that were moved but left wound the wrong way for their stored normals.
        EXPECT_NEAR(mixed_cube::Volume(PRE.WPCS(1)), 1.0, 1e-12);
        EXPECT_EQ(mixed_cube::Faces_Off_Their_Normal(PRE.WPCS(1)), 0);
        EXPECT_EQ(Tool.Positioner_State.Applied_Mode, Tool.Positioner_State.Transform_Mode);
        // Comparing the whole map requires a report for all three pages, not just the applied one:
        // after a rotation it must read 1 off, 2 on, 3 off.
        EXPECT_EQ(undo_,
                  (std::map<std::int32_t, bool>{{1, c.Page == 1}, {2, c.Page == 2}, {3, c.Page == 3}}));
        EXPECT_EQ(facing_, std::vector<std::int32_t>{1});
        EXPECT_EQ(invalidated_.back(), KEY_1);

        Transform_Undo(c.Page);
        const std::vector<P3> undone = Corners();
        for (int i = 0; i < 5; ++i) Expect_Near(undone[i], before[i], "after the undo");
        const Model fresh = mixed_cube::Cube({0, 0, 0});
        // The node order of the faces is compared exactly: after a mirror and its undo, a cube of
        // the right shape with its faces wound differently would not do.
        for (int i = 1; i <= 12; ++i) EXPECT_EQ(PRE.WPCS(1).T3.Face(i), fresh.T3.Face(i));
        for (int i = 1; i <= 12; ++i) EXPECT_NEAR(PRE.WPCS(1).T3.Norm(i), fresh.T3.Norm(i), 1e-12);
        EXPECT_EQ(undo_, (std::map<std::int32_t, bool>{{1, false}, {2, false}, {3, false}}));
        const double* M = Tool.Positioner_State.Transform_Matrix;
        // In a 4 by 4 matrix stored as 16 numbers the diagonal sits at 0, 5, 10 and 15, the
        // multiples of 5, so this tests for the identity.
        for (int i = 0; i < 16; ++i) EXPECT_EQ(M[i], i % 5 == 0 ? 1.0 : 0.0);
    }
}

TEST_F(Transform_Apply_Stage, RefusalsChangeNothing) {
    // Where an input breaks several rules, the expected message fixes which check comes first.
    // Language falls back to English for rows that leave it out, and the last row expects the
    // English text for language 9 as well.
    const struct Case {
        std::int32_t Page, Option;
        std::vector<std::optional<P3>> Points; // nullopt: left undefined
        const char* Angle;
        const char* Message;
        std::int32_t Language = LANGUAGE_ENGLISH;
    } cases[] = {
        {1, 0, {}, "", "Invalid value for displacement"},
        {1, 1, {}, "", "Invalid value for first point"},
        {1, 1, {P3{1, 0, 0}}, "", "Invalid value for second point"},
        {2, 3, {P3{1, 2, 3}, P3{1, 2, 3}}, "90", "The distance between 2-point is zero"},
        {2, 2, {}, "", "Invalid value for angle"},
        {2, 0, {}, "abc", "Invalid value for angle"}, // no number: refused as an empty angle is
        {2, 1, {}, "90deg", "Invalid value for angle"},
        // The points are checked before the angle is read.
        {2, 3, {P3{1, 2, 3}}, "", "Invalid value for second point"},
        {3, 3, {P3{0, 0, 0}, P3{1, 0, 0}}, "", "Invalid value for third point"},
        {3,
         3,
         {P3{1, 1, 1}, P3{1, 1, 1}, P3{0, 0, 0}},
         "",
         "The distance between first and second point is zero"},
        // P2 = P3 also puts the three on a line: the distance is told first.
        {3,
         3,
         {P3{0, 0, 0}, P3{1, 0, 0}, P3{1, 0, 0}},
         "",
         "The distance between second and third point is zero"},
        {3, 3, {P3{0, 0, 0}, P3{1, 1, 1}, P3{3, 3, 3}}, "", "Three points are on a line"},
        // In the user's language.
        {3, 3, {P3{0, 0, 0}, P3{1, 1, 1}, P3{3, 3, 3}}, "", "三点在一条直线上", LANGUAGE_CHINESE_SIMPLIFIED},
        {1, 0, {}, "", "位移值無效", LANGUAGE_CHINESE_TRADITIONAL},
        {2, 0, {}, "abc", "角度の値が無効です", LANGUAGE_JAPANESE},
        {1, 1, {P3{1, 0, 0}}, "", "두 번째 점의 값이 올바르지 않습니다", LANGUAGE_KOREAN},
        {2, 3, {P3{1, 2, 3}, P3{1, 2, 3}}, "90", "The distance between 2-point is zero", 9},
    };
    // The positioner holding the pages, as the program knows it; the frame owns boxes otherwise.
    const Window_Key saved_dialog = Tool.Positioner_State.Dialog_Window, saved_frame = Shell_Frame_Handle;
    // The frame (31) and the positioner (4711) get different handles so that the owner recorded
    // with a box tells which of them it was shown over.
    Shell_Frame_Handle = 31;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Message);
        Reset();
        Tool.Positioner_State.Dialog_Window = 4711;
        // The box owner starts as the frame in each case. The apply has to switch it to the
        // positioner for its message and then put it back, and both halves are checked below.
        MsgBox.hWnd = Shell_Frame_Handle;
        Language_Index = c.Language;
        // With all four entries selected, a refused apply that still moved something would show up
        // in at least one corner.
        Select_Entries({1, 2, 3, 4});
        Set_Mode(c.Page, c.Option);
        // A point that is missing or nullopt is never typed and stays undefined. With one point
        // given for the 2-point move, the complaint is therefore about the second.
        for (std::size_t k = 0; k < c.Points.size(); ++k)
            if (c.Points[k]) Type_Point(static_cast<int>(k) + 1, *c.Points[k]);
        const std::vector<P3> before = Corners();
        Transform_Apply(c.Page, c.Angle);
        ASSERT_EQ(recorder_.Boxes.size(), 1u);
        EXPECT_EQ(recorder_.Boxes[0].Text, c.Message);
        EXPECT_EQ(recorder_.Boxes[0].Style, MB_TASKMODAL | MB_ICONERROR);
        EXPECT_EQ(recorder_.Boxes[0].Owner, 4711) << "over the positioner's page";
        EXPECT_EQ(MsgBox.hWnd, 31) << "later boxes are the frame's again";
        // No tolerance here: a refusal must leave the coordinates untouched, not moved and brought
        // back.
        EXPECT_EQ(Corners(), before);
        const double* M = Tool.Positioner_State.Transform_Matrix;
        for (int i = 0; i < 16; ++i) EXPECT_EQ(M[i], i % 5 == 0 ? 1.0 : 0.0);
        EXPECT_EQ(Tool.Positioner_State.Applied_Mode, 0);
        // Indexing the map adds a false entry when the page is absent, so this holds whether the
        // apply reported the undo as off or reported nothing.
        EXPECT_FALSE(undo_[c.Page]);
    }
    // These are globals that outlive the fixture's test body, so the values found at the start are
    // put back for the tests that run later.
    Language_Index = LANGUAGE_ENGLISH;
    Tool.Positioner_State.Dialog_Window = saved_dialog;
    Shell_Frame_Handle = MsgBox.hWnd = saved_frame;
}

TEST_F(Transform_Apply_Stage, ChainedDiesAndSymmetryPlanes) {
    // Moved: workpiece, upper die 1, upper die 2, lower die 1, symmetry plane.
    using Moved = std::array<bool, 5>;
    // The second half of the chain word governs the upper dies: with upper die 1 selected, (1, 1)
    // takes upper die 2 along while (1, 0) moves die 1 alone. The symmetry plane is expected to
    // move just where entry 1, the workpiece, is selected.
    const struct Case {
        std::int32_t Chain;
        std::set<int> Selected; // stage entries: 1 workpiece, 2 and 3 upper dies, 4 lower die
        Moved Expected;
    } cases[] = {
        {Model_Word(1, 1), {2}, {false, true, true, false, false}},
        {Model_Word(1, 0), {2}, {false, true, false, false, false}},
        {Model_Word(0, 0), {3}, {false, false, true, false, false}}, // not chained: the selection
        // A chain half neither 0 nor 1 moves no die of its family, as in a drag and the Drop.
        {Model_Word(7, 7), {3}, {false, false, false, false, false}},
        {Model_Word(1, 1), {1, 4}, {true, false, false, true, true}},
        {Model_Word(0, 1), {4}, {false, false, false, true, false}},
        {Model_Word(1, 1), {}, {false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "chain " << c.Chain << ", " << c.Selected.size() << " selected");
        Reset();
        Tool.Positioner_State.Chain = c.Chain;
        Select_Entries(c.Selected);
        Set_Mode(1, 0);
        Type_Point(1, {0, 0, 10});
        const std::vector<P3> before = Corners();
        Transform_Apply(1, "");
        const std::vector<P3> after = Corners();
        // The heights are 0 or 5 and the shift is 10, all whole numbers that doubles hold exactly,
        // so == is reliable here.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(after[i][2] == before[i][2] + 10, c.Expected[i]) << i;
    }
}

TEST_F(Transform_Apply_Stage, UndoTakesBackWhatTheApplyMovedAfterTheSelectionChanged) {
    Reset();
    Select_Entries({1});
    Set_Mode(1, 0);
    Type_Point(1, {0, 0, 10});
    const std::vector<P3> before = Corners();
    Transform_Apply(1, "");
    // Without this check the test would also pass if neither the apply nor the undo moved
    // anything.
    ASSERT_EQ(Corner(PRE.WPCS(1))[2], 10);
    // The user selects the dies instead before pressing Undo.
    Select_Entries({2, 3, 4});
    // An undo that went by the current selection would push the dies to z = -10 and leave the
    // workpiece at 10. It has to use what the apply itself moved.
    Transform_Undo(1);
    EXPECT_EQ(Corners(), before);
    // A second undo has nothing left to take back.
    Transform_Undo(1);
    EXPECT_EQ(Corners(), before);
}

TEST_F(Transform_Apply_Stage, WindowsAndStagesWithoutModelsMoveNothing) {
    const struct Case {
        const char* Name;
        std::function<void()> Arrange;
    } cases[] = {
        {"a project window",
         [] {
             Tool.Positioner_State.Drag_Window = {3, KEY_PROJECT};
         }},
        {"no window",
         [] {
             Tool.Positioner_State.Drag_Window = {0, 0};
         }},
        {"a stage beyond the records", [] { MDI.MDI_Table(1).Index = 2; }},
        {"a stage without models", [] { PRE.PROC(1).nMODL = 0; }},
        {"a model beyond its array", [] { PRE.PROC(1).Models(1).Index = 2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Reset();
        // Reset does not cover the window, the stage index, the model count or the model index, so
        // what the previous case spoiled is repaired here.
        Tool.Positioner_State.Drag_Window = {1, KEY_1};
        MDI.MDI_Table(1).Index = 1;
        PRE.PROC(1).nMODL = 4;
        PRE.PROC(1).Models(1).Index = 1;
        Select_Entries({1});
        Set_Mode(1, 0);
        Type_Point(1, {0, 0, 10});
        // This has to come after the repairs and the set-up above, which would otherwise overwrite
        // the one thing the case spoils.
        c.Arrange();
        const std::vector<P3> before = Corners();
        Transform_Apply(1, "");
        EXPECT_EQ(Corners(), before);
        // Having nothing to move is no input error, so the user is not told anything.
        EXPECT_TRUE(recorder_.Boxes.empty());
        // The matrix is built all the same.
        EXPECT_EQ(Tool.Positioner_State.Transform_Matrix[11], 10.0);
    }
    // No page active: nothing at all.
    Reset();
    Select_Entries({1});
    // Page 1 is still passed to the apply below, so it is the mode set here, not the argument,
    // that has to stop it.
    Set_Mode(0, 0);
    Type_Point(1, {0, 0, 10});
    Transform_Apply(1, "");
    // Entry 11 is the z shift, and the last case left 10 in it. Zero now means that it was cleared
    // and that the typed point built no new displacement.
    EXPECT_EQ(Tool.Positioner_State.Transform_Matrix[11], 0.0);
    EXPECT_EQ(Corner(PRE.WPCS(1))[2], 0.0);
}

} // namespace
