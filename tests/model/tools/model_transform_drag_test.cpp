// Mouse-drag steps of the positioner: translation along the direction as the screen shows it, by
// the pointer's travel or by whole pitches that add up from the reference point, rotation about the
// world axis along the direction, and which models a drag takes along.
#include "tests/model/transform_stage_fixture.h"

#include "model/tools/model_transform_drag.h"

#include <cmath>

namespace {

using mixed_cube::P3;

class Transform_Drag_Stage : public transform_stage::Stage {
protected:
    void SetUp() override {
        Stage::SetUp();
        Mat_Identity4(MDI.MDI_Table(1).View_Matrix); // x right, y up: 0.1 world units a pixel
        Tool_Positioner& t = Tool.Positioner_State;
        t.Pitch = Model_Word(0, 0);
        Select_Entries({1});
    }
    static void Direction(P3 d) { std::copy(d.begin(), d.end(), Tool.Positioner_State.Direction); }
    // The pointer at (x, y) relative to the reference point (100, 100) as the press left it.
    static void Press() { Mouse_Drag.P1[0] = Mouse_Drag.P1[1] = 100; }
    static void Pointer(int dx, int dy) { Mouse_Drag.P2[0] = 100 + dx, Mouse_Drag.P2[1] = 100 + dy; }
    static std::int32_t Translate() {
        std::int32_t redraw = -1;
        Drag_Translate_Models(1, redraw);
        return redraw;
    }
    static std::int32_t Rotate() {
        std::int32_t redraw = -1;
        Drag_Rotate_Models(1, redraw);
        return redraw;
    }
    // Where the workpiece's corner (0, 0, 0) has gone.
    static P3 Moved() { return Corner(PRE.WPCS(1)); }
};

TEST_F(Transform_Drag_Stage, TranslationFollowsTheDirectionOnScreen) {
    const double r = 1 / std::sqrt(2.0);
    const struct Case {
        const char* Name;
        P3 Direction;
        int Dx, Dy;
        double Travel; // along the direction; 0: refused
    } cases[] = {
        {"towards +x", {1, 0, 0}, 30, 0, 3},
        {"against +x", {1, 0, 0}, -30, 0, -3},
        {"towards +y", {0, 1, 0}, 0, 20, 2},
        // The dominant axis is across the direction: the other axis is taken.
        {"across, the other axis", {0, 1, 0}, 30, 10, 1},
        // A tie takes the vertical axis.
        {"diagonal tie", {r, r, 0}, 20, -20, -2},
        {"along the viewing axis", {0, 0, 1}, 30, 5, 0},
        {"less than a pixel across", {0, 1, 0}, 30, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PRE.WPCS(1) = mixed_cube::Cube();
        Direction(c.Direction);
        Press();
        Pointer(c.Dx, c.Dy);
        const std::int32_t redraw = Translate();
        EXPECT_EQ(redraw, c.Travel != 0 ? 1 : 0);
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(Moved()[j], c.Travel * c.Direction[j], 1e-12) << j;
        // A taken step moves the reference point to the pointer; a refused one leaves it.
        EXPECT_EQ(Mouse_Drag.P1[0], c.Travel != 0 ? 100 + c.Dx : 100);
    }
}

TEST_F(Transform_Drag_Stage, PitchStepsAddUpFromTheReferencePoint) {
    Tool.Positioner_State.Pitch = Model_Word(1, 0);
    Tool.Positioner_State.PitchTrans = 5;
    Direction({1, 0, 0});
    Press();
    // World lengths 2, 4, 6 from the reference point: nothing, nothing, one pitch.
    const struct {
        int Dx;
        double X;
    } steps[] = {{20, 0}, {40, 0}, {60, 5}, {180, 10}}; // the last: 12 more, still one pitch
    for (const auto& s : steps) {
        Pointer(s.Dx, 0);
        Translate();
        EXPECT_EQ(Moved()[0], s.X) << s.Dx;
    }
    EXPECT_EQ(Tool.Positioner_State.Drag_Window.MDI_ID, 1);
    EXPECT_EQ(Tool.Positioner_State.Drag_Window.Window, transform_stage::KEY_1);
}

TEST_F(Transform_Drag_Stage, RotationTurnsAboutTheWorldAxis) {
    Direction({0, 0, 1});
    const struct Case {
        const char* Name;
        std::int32_t Pitch;
        double Pitch_Rotate;
        int Dx, Dy;
        P3 Corner_2; // workpiece corner (1, 0, 0) afterwards
    } cases[] = {
        {"an eighth of the width: 90 degrees", Model_Word(0, 0), 90, 50, 10, {0, 1, 0}},
        {"leftwards: negative", Model_Word(0, 0), 90, -50, 0, {0, -1, 0}},
        {"an eighth of the height", Model_Word(0, 0), 90, 3, 25, {0, 1, 0}},
        {"below one pitch", Model_Word(0, 1), 90, 20, 0, {1, 0, 0}},
        {"one pitch of 90 out of 144", Model_Word(0, 1), 90, 80, 0, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PRE.WPCS(1) = mixed_cube::Cube();
        Tool.Positioner_State.Pitch = c.Pitch;
        Tool.Positioner_State.PitchRotate = c.Pitch_Rotate;
        facing_.clear();
        Press();
        Pointer(c.Dx, c.Dy);
        Rotate();
        const P3 p = mixed_cube::Vertex(PRE.WPCS(1), 2);
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(p[j], c.Corner_2[j], 1e-12) << j;
        EXPECT_EQ(facing_.size(), c.Corner_2[0] == 1 ? 0u : 1u);
    }
    // A model away from the axis swings round it, its normals with it.
    PRE.UDIE(2) = mixed_cube::Cube({2, 3, 0});
    Select_Entries({3});
    Press();
    Pointer(50, 0);
    Rotate();
    const P3 c = Corner(PRE.UDIE(2));
    EXPECT_NEAR(c[0], -3, 1e-12);
    EXPECT_NEAR(c[1], 2, 1e-12);
    EXPECT_EQ(mixed_cube::Faces_Off_Their_Normal(PRE.UDIE(2)), 0);
}

TEST_F(Transform_Drag_Stage, TheSelectionDecidesWhatMoves) {
    // A second stage whose lower die is selected wins over stage 1.
    PRE_Resize_PROC(PRE.PROC, 2);
    PRE_Resize_Models(PRE.PROC(2).Models, 1);
    PRE.PROC(2).nMODL = 1;
    PRE.PROC(2).Models(1) = PRE.PROC(1).Models(4);
    Direction({0, 0, 1});
    // Moved: workpiece, upper die 1, upper die 2, lower die 1, symmetry plane.
    const struct Case {
        std::int32_t Chain;
        std::set<int> Selected;
        bool Second_Stage;
        std::array<bool, 5> Expected;
    } cases[] = {
        {Model_Word(1, 1), {2}, false, {false, true, true, false, false}},
        {Model_Word(0, 0), {2}, false, {false, true, false, false, false}},
        {Model_Word(0, 7), {2}, false, {false, false, false, false, false}}, // not a chain value: none
        {Model_Word(1, 1), {1}, false, {true, false, false, false, true}},
        {Model_Word(1, 1), {1}, true, {false, false, false, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "chain " << c.Chain << (c.Second_Stage ? ", stage 2" : ""));
        PRE.WPCS(1) = mixed_cube::Cube({0, 0, 0});
        PRE.UDIE(1) = mixed_cube::Cube({0, 3, 0});
        PRE.UDIE(2) = mixed_cube::Cube({2, 3, 0});
        PRE.LDIE(1) = mixed_cube::Cube({0, -3, 0});
        PRE.SYMM(1) = mixed_cube::Cube({5, 5, 5});
        Tool.Positioner_State.Chain = c.Chain;
        Select_Entries(c.Selected);
        PRE.PROC(2).Models(1).Select = c.Second_Stage ? 1 : 0;
        // Along the viewing axis nothing shows on screen: the step is a rotation by 90 degrees,
        // which moves every cube off its place.
        Press();
        Pointer(50, 0);
        const std::int32_t redraw = Rotate();
        const Model* models[5] = {&PRE.WPCS(1), &PRE.UDIE(1), &PRE.UDIE(2), &PRE.LDIE(1), &PRE.SYMM(1)};
        const P3 homes[5] = {{0, 0, 0}, {0, 3, 0}, {2, 3, 0}, {0, -3, 0}, {5, 5, 5}};
        bool any = false;
        for (int i = 0; i < 5; ++i) {
            const bool moved =
                Corner(*models[i]) != homes[i] ||
                mixed_cube::Vertex(*models[i], 7) != P3{homes[i][0] + 1, homes[i][1] + 1, homes[i][2] + 1};
            EXPECT_EQ(moved, c.Expected[i]) << i;
            any = any || moved;
        }
        EXPECT_EQ(redraw, any ? 1 : 0);
    }
}

} // namespace
