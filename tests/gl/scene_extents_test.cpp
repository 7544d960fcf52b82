// Scene extents: what each window kind frames, the rotation centre, light and view translation that
// follow from the world box, the view box with its depth range, and the workpiece-only fit.
#include "gl/scene_extents.h"

#include "base/vector.h"
#include "gl/gl_scene_least.h"
#include "model_fixtures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

using namespace fixtures;

// A body with nodes whose stored box is the given one.
Model Boxed(double x0, double x1, double y0, double y1, double z0, double z1) {
    // Only the stored box is replaced; the nodes stay those of Cube(), so box and nodes disagree
    // on purpose. An expectation that matches the arguments shows that the box was read from
    // Range.
    Model m = Cube();
    const double r[6] = {x0, x1, y0, y1, z0, z1};
    std::memcpy(m.Range, r, sizeof r);
    return m;
}

std::vector<double> Centre(const Window_View& w) {
    return {w.Rotation_Centre[0], w.Rotation_Centre[1], w.Rotation_Centre[2]};
}
std::vector<double> Light(const Window_View& w) {
    return {w.Light_Position[0], w.Light_Position[1], w.Light_Position[2], w.Light_Position[3]};
}
// The order differs from Range: x min, y min, x max, y max, then the low and high end of the depth
// range.
std::vector<double> Box(const Window_View& w) { return std::vector<double>(w.View_Box, w.View_Box + 6); }

// Sines and cosines of arc angles are off by an ulp or so.
void Scene_Extents_Expect_Near(const std::vector<double>& got, const std::vector<double>& want) {
    // A size mismatch has to end the helper here, since the loop indexes want by the size of got.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t k = 0; k < got.size(); ++k) EXPECT_NEAR(got[k], want[k], 1e-9) << "element " << k;
}

// Models, windows and stage data live in global modules, so they are reset on both sides of a
// test; otherwise bodies left by one test would widen the boxes of the next.
class Extents : public ::testing::Test {
protected:
    void SetUp() override { Reset_Modules(); }
    void TearDown() override { Reset_Modules(); }

    // Both boxes in their calling order; returns the window.
    static const Window_View& Fit(std::int32_t id) {
        // The world box comes first because it renews the rotation centre and the translation in
        // the view matrix, and the projected box is measured through that matrix. Swapped, the
        // view box would still be based on the old translation.
        View_Scene_Box(id);
        View_Scene_Box_Projected(id);
        return MDI.MDI_Table(id);
    }
    // The newest window has the highest id. Calls written as Fit((New_Window(...), Last())) rely
    // on the comma operator, which opens the window before the count is read.
    static std::int32_t Last() { return MDI.nMDI; }
};

TEST_F(Extents, EmptyContentGivesTheDefaults) {
    Model_Array_Resize(WSP.Model, WSP.nModel, 1);
    WSP.Model(1) = Boxed(0, 100, 0, 50, 0, 10);
    PRJ_Resize_WPCS(PRJ.WPCS, 1);
    PRJ.WPCS(1) = Boxed(0, 100, 0, 50, 0, 10);
    Model_Set_Hidden(PRJ.WPCS(1), true);
    // Each row is window kind, model kind and index. Model 1 exists in both the workspace and the
    // project, so those rows show that a wrong kind, an index past the end or a hidden body frames
    // nothing. The last three windows have no data of their own after the reset.
    const std::int32_t windows[][3] = {
        {MDI_KIND_WORKSPACE, 34, 1},      {MDI_KIND_WORKSPACE, 30, 2},    {MDI_KIND_PROJECT, 30, 1}, // hidden
        {MDI_KIND_PROJECT, 12, 1},        {MDI_KIND_GRAPH_FIRST, 30, 1},  {MDI_KIND_PLOT, 30, 1},
        {MDI_KIND_POSTPROCESSING, 30, 1}, {MDI_KIND_PREPROCESSING, 0, 1}, {MDI_KIND_STAGE, 0, 0}};
    for (const auto& k : windows) {
        SCOPED_TRACE(testing::Message() << k[0] << " " << k[1] << " " << k[2]);
        Window_View& w = New_Window(k[0], k[1], k[2]);
        w.Rotation_Centre[0] = 7;
        Fit(Last());
        EXPECT_EQ(Centre(w), (std::vector<double>{0, 0, 0}));
        // The 7 set above is not handed on as the previous centre when there is nothing to frame,
        // unlike the case with content, where the old value is kept.
        EXPECT_EQ(w.Previous_Rotation_Centre[0], 0);
        EXPECT_EQ(Light(w), (std::vector<double>{0, 0, 2, 0}));
        EXPECT_EQ(Box(w), (std::vector<double>{-1, -1, 1, 1, -20, 20}));
    }
}

TEST_F(Extents, CentreLightAndDepthFollowTheBox) {
    struct Case {
        const char* name;
        double range[6];
        std::vector<double> centre, light, view_box;
    };
    // The light stands above the centre by twice the longest side, and the depth reaches ten times
    // that side each way. For the workpiece, 5 + 2 * 100 = 205 and 5 - 10 * 100 = -995. The point
    // has side 0, taken as 1: 5 + 2 = 7 and 5 - 10 = -5. For "deep", -100 + 10 * 2 would end at
    // -80, yet the upper end is 20.
    const Case cases[] = {
        {"workpiece", {0, 100, 0, 50, 0, 10}, {50, 25, 5}, {50, 25, 205, 0}, {0, 0, 100, 50, 5 - 1000, 1005}},
        // The 1.0 floor of the sides.
        {"point", {3, 3, 4, 4, 5, 5}, {3, 4, 5}, {3, 4, 7, 0}, {3, 4, 3, 4, -5, 15}},
        // The light in single precision.
        {"tenth", {0, 0.2, 0, 0, 0, 0}, {0.1, 0, 0}, {0.10000000149011612, 0, 2, 0}, {0, 0, 0.2, 0, -10, 10}},
        // Far below the origin the depth range still reaches up to W.
        {"deep", {-1, 1, -1, 1, -101, -99}, {0, 0, -100}, {0, 0, -96, 0}, {-1, -1, 1, 1, -120, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset_Modules();
        PRJ_Resize_WPCS(PRJ.WPCS, 1);
        PRJ.WPCS(1) = Boxed(c.range[0], c.range[1], c.range[2], c.range[3], c.range[4], c.range[5]);
        Window_View& w = New_Window(MDI_KIND_PROJECT, 31, 1);
        w.Rotation_Centre[1] = 9;
        Fit(Last());
        EXPECT_EQ(Centre(w), c.centre);
        // The centre from before the fit moves into the previous centre, so the 9 must survive
        // there.
        EXPECT_EQ(w.Previous_Rotation_Centre[1], 9);
        EXPECT_EQ(Light(w), c.light);
        EXPECT_EQ(Box(w), c.view_box);
    }
}

// The translation must be chosen so that the centre maps onto itself, t = c - R c. The quarter
// turn takes (15, 2, 0) to (-2, 15, 0), which gives t = (17, -13, 0).
TEST_F(Extents, TurnedViewKeepsItsRotationAndTurnsAboutTheNewCentre) {
    PRJ_Resize_UDIE(PRJ.UDIE, 1);
    PRJ.UDIE(1) = Boxed(10, 20, 0, 4, -2, 2);
    Window_View& w = New_Window(MDI_KIND_PROJECT, 35, 1);
    const double centre0[3] = {0, 0, 0}, axis[3] = {0, 0, 1};
    Mat_Rotation(1, centre0, axis, 90.0, w.View_Matrix);
    w.View_Matrix[3] = 55; // a stale translation
    double rotation[16];
    std::memcpy(rotation, w.View_Matrix, sizeof rotation);

    Fit(Last());
    // Elements 3, 7 and 11 hold the translation, which the fit rewrites, so they are left out.
    for (int i : {0, 1, 2, 4, 5, 6, 8, 9, 10, 15}) EXPECT_EQ(w.View_Matrix[i], rotation[i]) << i;
    const double c[3] = {15, 2, 0};
    double turned[3];
    View_Transform_Point(w, c, turned);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(turned[k], c[k], 1e-12);
    // Turned by 90 degrees about the centre, the body spans 4 in x and 10 in y there.
    EXPECT_NEAR(w.View_Box[0], 13, 1e-12);
    EXPECT_NEAR(w.View_Box[2], 17, 1e-12);
    EXPECT_NEAR(w.View_Box[1], -3, 1e-12);
    EXPECT_NEAR(w.View_Box[3], 7, 1e-12);

    // The body's own box turned by 45 degrees: the corners reach further than the box's sides.
    Mat_Rotation(1, centre0, axis, 45.0, w.View_Matrix);
    double box[6];
    Scene_Box_Clear(box);
    // This box is in min/max pairs per axis, as Range is, and has to be cleared beforehand. The
    // width expected below is 10 cos 45 + 4 sin 45 = 14 / sqrt(2); z is untouched by a turn about
    // z and stays 4.
    Model_View_Box(Last(), PRJ.UDIE(1), box);
    EXPECT_NEAR(box[1] - box[0], 14 / std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(box[5] - box[4], 4, 1e-12);
    // No nodes: nothing.
    Model empty = Boxed(0, 1, 0, 1, 0, 1);
    // Range still holds a valid unit box, so it is the node count that decides whether a body is
    // framed.
    empty.V3.nXYZ = 0;
    Scene_Box_Clear(box);
    Model_View_Box(Last(), empty, box);
    EXPECT_TRUE(Scene_Box_Is_Empty(box));
}

TEST_F(Extents, ProjectSymmetryPlanesCountWhenHidden) {
    PRJ_Resize_SYMM(PRJ.SYMM, 1);
    PRJ.SYMM(1) = Boxed(-4, 4, -2, 2, 0, 0);
    Model_Set_Hidden(PRJ.SYMM(1), true);
    const Window_View& w = Fit((New_Window(MDI_KIND_PROJECT, 16, 1), Last()));
    EXPECT_EQ(Box(w), (std::vector<double>{-4, -2, 4, 2, -80, 80}));
}

TEST_F(Extents, PreProcessingStageAndItsSymmetryPlanes) {
    PRE_Resize_SYMM(PRE.SYMM, 2);
    PRE.SYMM(1) = Boxed(-10, 0, 0, 1, 0, 0);
    PRE.SYMM(2) = Boxed(0, 5, 0, 3, 0, 0);
    Model_Set_Hidden(PRE.SYMM(2), true);
    PRE_Resize_Model1(PRE.WPCS, 1);
    PRE.WPCS(1) = Boxed(0, 1, 0, 1, 0, 0);
    PRE_Resize_Model3(PRE.LDIE, 1);
    PRE.LDIE(1) = Boxed(0, 2, -6, 0, 0, 0);
    PRE_Resize_PROC(PRE.PROC, 2);
    PROC& stage = PRE.PROC(2);
    PRE_Resize_Models(stage.Models, 4);
    stage.nMODL = 4;
    // Kind 30 leads to PRE.WPCS and 38 to PRE.LDIE. The two remaining entries find no body and
    // must be skipped without disturbing the others.
    const std::int32_t entries[4][2] = {{30, 1}, {38, 1}, {34, 1}, {42, 1}}; // no upper die; 42 no kind
    for (int k = 1; k <= 4; ++k) {
        stage.Models(k).Kind = entries[k - 1][0];
        stage.Models(k).Index = entries[k - 1][1];
        stage.Models(k).Display_Word = Model_Word(3, -1);
    }

    // A stage without bodies frames the symmetry planes, shown or not.
    EXPECT_EQ(Box(Fit((New_Window(MDI_KIND_PREPROCESSING, 0, 1), Last()))),
              (std::vector<double>{-10, 0, 5, 3, -150, 150}));
    Window_View& w = New_Window(MDI_KIND_PREPROCESSING, 0, 2);
    // Union of workpiece and lower die: x 0..2, y -6..1. The symmetry planes, which reach to x =
    // -10, no longer count once the stage has bodies. The longest side 7 gives the depth of 70.
    EXPECT_EQ(Box(Fit(Last())), (std::vector<double>{0, -6, 2, 1, -70, 70}));
    w.Fit_Workpiece_Only = 1;
    EXPECT_EQ(Box(Fit(Last())), (std::vector<double>{0, 0, 1, 1, -10, 10}));
    // The stage's own display word hides the workpiece: the whole stage again.
    stage.Models(1).Display_Word = Model_Word(-3, -1);
    // The workpiece-only flag is still set. With the workpiece hidden only the lower die is left,
    // so the upper y falls from 1 to 0.
    EXPECT_EQ(Box(Fit(Last())), (std::vector<double>{0, -6, 2, 0, -60, 60}));
}

// Three steps with step 2 current; its stage word names stage 2, which lists one workpiece, one
// upper die and one lower die. Stage 1 stays empty, so a lookup that lands on the wrong stage
// shows up as the default box.
class Post_Extents : public Extents {
protected:
    void SetUp() override {
        Extents::SetUp();
        PST_Resize_WPCS(PST.WPCS, 1);
        PST.WPCS(1) = Boxed(0, 1, 0, 1, 0, 0);
        PST_Resize_Upper_Die(PST.UDIE, 1);
        PST.UDIE(1) = Boxed(-3, 3, 1, 4, 0, 0);
        PST_Resize_Lower_Die(PST.LDIE, 1);
        PST.LDIE(1) = Boxed(-2, 2, -5, 0, 0, 0);
        PST_Resize_PROC(PST.PROC, 2);
        PST_Stage& stage = PST.PROC(2);
        PST_Resize_Model_List(stage.Models, 3);
        stage.nMODL = 3;
        const std::int32_t entries[3] = {30, 34, 38};
        for (int k = 1; k <= 3; ++k) {
            stage.Models(k).Kind = entries[k - 1];
            stage.Models(k).Index = 1;
            stage.Models(k).Display_Word = Model_Word(1, 1);
        }
        PST_Resize_Step_Directory(PST.Step, 3);
        PST.Step.nStep = 3;
        PST.Step.Current = 2;
        PST.Step.Stage_Word(2) = Model_Word(2, 5);
    }
};

TEST_F(Post_Extents, WorkpieceOnlyFitFallsBackToTheDiesWhileNoWorkpieceIsShown) {
    Window_View& w = New_Window(MDI_KIND_POSTPROCESSING);
    const std::int32_t id = Last();
    EXPECT_EQ(Box(Fit(id)), (std::vector<double>{-3, -5, 3, 4, -90, 90}));
    w.Fit_Workpiece_Only = 1;
    PST.PROC(2).Models(1).Display_Word = Model_Word(-1, 1);
    // The same numbers as with all bodies shown, because the dies already enclose the unit square
    // of the workpiece.
    EXPECT_EQ(Box(Fit(id)), (std::vector<double>{-3, -5, 3, 4, -90, 90}));
    PST.PROC(2).Models(1).Display_Word = Model_Word(1, 1);
    EXPECT_EQ(Box(Fit(id)), (std::vector<double>{0, 0, 1, 1, -10, 10}));
    EXPECT_EQ(Centre(w), (std::vector<double>{0.5, 0.5, 0}));
}

TEST_F(Post_Extents, NothingWithoutAValidStepOrStage) {
    // Steps run from 1 to nStep = 3, so 0 and 4 lie just outside. Stage 3 is one past the two
    // stages.
    const std::function<void()> breaks[] = {
        [] { PST.Step.Current = 0; },  [] { PST.Step.Current = 4; },
        [] { PST.Step.nStep = 0; },    [] { PST.Step.Stage_Word(2) = Model_Word(3, 0); },
        [] { PST.PROC(2).nMODL = 0; },
    };
    for (const auto& spoil : breaks) {
        // Called by hand in each round to undo what the previous break changed.
        SetUp();
        New_Window(MDI_KIND_POSTPROCESSING);
        spoil();
        EXPECT_EQ(Box(Fit(Last())), (std::vector<double>{-1, -1, 1, 1, -20, 20}));
    }
}

class Stage_Extents : public Extents {
protected:
    // The nine values are centre, radius, start and end angle in radians, and normal. The arrays
    // count from 1, so arc i fills 9 i - 8 to 9 i; arc 2 starts at 10.
    static void Add_Arc(double a0, double a1, std::int8_t used) {
        const int i = DXF.Arc.nArc + 1;
        DXF_Resize_Arc(DXF.Arc, i);
        DXF.Arc.nArc = i;
        const double arc[9] = {0, 0, 0, 1, a0, a1, 0, 0, 1};
        for (int k = 0; k < 9; ++k) DXF.Arc.Data(9 * i - 8 + k) = arc[k];
        DXF.Arc.Used(i) = used;
    }
    // Two end points make six values, stored at 6 i - 5 to 6 i.
    static void Add_Line(const double (&p)[6], std::int8_t used) {
        const int i = DXF.Line.nLine + 1;
        DXF_Resize_Line(DXF.Line, i);
        DXF.Line.nLine = i;
        for (int k = 0; k < 6; ++k) DXF.Line.Data(6 * i - 5 + k) = p[k];
        DXF.Line.Used(i) = used;
    }
};

// The ends at angles 0 and pi both have y = 0, so the world box is flat, while the view box
// samples the arc and reaches y = 1. If the second arc were framed, y would go down to -1.
TEST_F(Stage_Extents, OpenArcsByTheirEndsInTheWorldAndAlongThemInTheView) {
    Add_Arc(0, PI_R8, -1);
    Add_Arc(PI_R8, 2 * PI_R8, 1);        // part of a profile: not framed
    Add_Line({50, 50, 0, 60, 60, 0}, 0); // free: not framed
    const Window_View& w = Fit((New_Window(MDI_KIND_STAGE), Last()));
    // World box x -1..1, y 0..0: centre at the origin, s = 2 * 2.
    Scene_Extents_Expect_Near(Centre(w), {0, 0, 0});
    Scene_Extents_Expect_Near(Light(w), {0, 0, 4, 0});
    // The middle sample lies at the top of the arc.
    Scene_Extents_Expect_Near(Box(w), {-1, 0, 1, 1, -20, 20});
}

TEST_F(Stage_Extents, BackwardArcSweepsTheShortWayAndOpenLinesAndProfilesCount) {
    Add_Arc(1.5 * PI_R8, 0, -1); // a quarter from (0, -1) to (1, 0)
    const std::int32_t id = (New_Window(MDI_KIND_STAGE), Last());
    // Run without the world box, so the view box comes from the window's matrix as it was created.
    // A sweep the long way, through three quarters, would reach x = -1 and y = 1.
    View_Scene_Box_Projected(id);
    const Window_View& w = MDI.MDI_Table(id);
    Scene_Extents_Expect_Near(Box(w), {0, -1, 1, 0, -10, 10});

    Add_Line({-7, 2, 0, -6, 3, 0}, -1);
    DXF_Resize_Model(DXF.Model, 1);
    DXF.Model(1) = Boxed(0, 4, 0, 9, 0, 0);
    DXF.Model(1).V3.nXYZ = 0; // profiles count without nodes
    Fit(id);
    // The line supplies x = -7, the arc y = -1 and the profile x = 4 and y = 9. The longest side
    // is 11, hence 110, and the middle is (-1.5, 4).
    Scene_Extents_Expect_Near(Box(w), {-7, -1, 4, 9, -110, 110});
    Scene_Extents_Expect_Near(Centre(w), {-1.5, 4, 0});
}

} // namespace
