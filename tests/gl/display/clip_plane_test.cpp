// The slice clip plane: when it applies, and the plane equation it hands to GL in view coordinates.
#include "offscreen_context.h"

#include "base/matrix_transform.h"
#include "gl/clip_plane.h"
#include "model/records/post_record.h"
#include "model/shell/window_table.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

namespace {

// Each test starts from one post-processing window, step 2 of 3 and the slice switched on. The
// window table and the post record are globals, so the slice and step values are saved in SetUp
// and put back in TearDown; the window table is not saved but initialised again.
class Clip_Plane_Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(context_.Make(64, 64));
        MDI_Init(MDI);
        // One row only, so window 1 is the valid number and 0 and 2 lie just outside the table.
        MDI_Resize(MDI.MDI_Table, 1);
        MDI.MDI_Table(1).Kind = MDI_KIND_POSTPROCESSING;
        saved_step_[0] = PST.Step.Current;
        saved_step_[1] = PST.Step.nStep;
        saved_cut_ = PST.Cut_Word;
        std::copy(PST.Cut.Plane, PST.Cut.Plane + 8, saved_plane_);
        PST.Step.nStep = 3;
        PST.Step.Current = 2;
        PST.Cut_Word = 1;
        // The plane x = 1 with its normal along +x.
        const double plane[8] = {1, 0, 0, -1, 1, 0, 0, 0};
        std::copy(plane, plane + 8, PST.Cut.Plane);
        // GL transforms a clip plane by the modelview matrix current when it is set and returns it
        // in eye coordinates. With the identity here, the equation read back equals the one handed
        // in.
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_CLIP_PLANE0);
    }
    void TearDown() override {
        glDisable(GL_CLIP_PLANE0);
        PST.Step.Current = saved_step_[0];
        PST.Step.nStep = saved_step_[1];
        PST.Cut_Word = saved_cut_;
        std::copy(saved_plane_, saved_plane_ + 8, PST.Cut.Plane);
        MDI_Init(MDI);
    }

    Offscreen_Context context_;
    std::int32_t saved_step_[2] = {};
    std::int32_t saved_cut_ = 0;
    double saved_plane_[8] = {};
};

// The plane value of a point: >= 0 is kept.
double Side(const double e[4], double x, double y, double z) { return e[0] * x + e[1] * y + e[2] * z + e[3]; }

// Each row is checked twice, by the predicate and by the GL enable state, so the two cannot drift
// apart.
TEST_F(Clip_Plane_Fixture, OnAndOffFollowKindStepAndSliceWord) {
    struct Case {
        const char* what;
        std::int32_t kind, current, steps, word;
        bool clips;
    };
    // The step must lie in 1 .. steps: 3 of 3 clips, 4 of 3 does not. Just the low 16 bits of the
    // slice word count: 0x00020001 has 1 there and clips, 0x00010000 has 0 and does not.
    const Case cases[] = {
        {"post window, step loaded, slice on", MDI_KIND_POSTPROCESSING, 2, 3, 1, true},
        {"slice word high half ignored", MDI_KIND_POSTPROCESSING, 2, 3, 0x00020001, true},
        {"graph window is not refused on kind", 20, 1, 1, 1, true},
        {"stage window is not refused on kind", MDI_KIND_STAGE, 3, 3, 1, true},
        {"project window", MDI_KIND_PROJECT, 2, 3, 1, false},
        {"workspace window", MDI_KIND_WORKSPACE, 2, 3, 1, false},
        {"pre-processing window", MDI_KIND_PREPROCESSING, 2, 3, 1, false},
        {"no steps", MDI_KIND_POSTPROCESSING, 0, 0, 1, false},
        {"current step 0", MDI_KIND_POSTPROCESSING, 0, 3, 1, false},
        {"current step beyond the last", MDI_KIND_POSTPROCESSING, 4, 3, 1, false},
        {"slice word 2", MDI_KIND_POSTPROCESSING, 2, 3, 2, false},
        {"slice word 0", MDI_KIND_POSTPROCESSING, 2, 3, 0x00010000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MDI.MDI_Table(1).Kind = c.kind;
        PST.Step.Current = c.current;
        PST.Step.nStep = c.steps;
        PST.Cut_Word = c.word;
        EXPECT_EQ(Clip_Plane_Active(1), c.clips);
        GL_Clip_Planes_On(1);
        EXPECT_EQ(glIsEnabled(GL_CLIP_PLANE0) == GL_TRUE, c.clips);
        GL_Clip_Planes_Off(1);
        EXPECT_FALSE(glIsEnabled(GL_CLIP_PLANE0));
        // EXPECT does not stop the loop, so a plane left on by a failed row is cleared here before
        // the next one.
        glDisable(GL_CLIP_PLANE0);
    }
    EXPECT_FALSE(Clip_Plane_Active(0));
    EXPECT_FALSE(Clip_Plane_Active(2));
    GL_Clip_Planes_On(2); // outside the table: nothing
    EXPECT_FALSE(glIsEnabled(GL_CLIP_PLANE0));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The offset -1 is minus the dot product of the normal (1, 0, 0) and the plane point (1, 0, 0).
TEST_F(Clip_Plane_Fixture, PlaneGivenToGLInViewCoordinates) {
    GL_Clip_Planes_On(1);
    double e[4] = {};
    glGetClipPlane(GL_CLIP_PLANE0, e);
    EXPECT_DOUBLE_EQ(e[0], 1.0);
    EXPECT_DOUBLE_EQ(e[1], 0.0);
    EXPECT_DOUBLE_EQ(e[2], 0.0);
    EXPECT_DOUBLE_EQ(e[3], -1.0);
    GL_Clip_Planes_Off(1);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(Clip_Plane_Fixture, PlaneFollowsTheViewAndTheNormalPicksTheHalf) {
    Window_View& v = MDI.MDI_Table(1);
    // Turn 90 degrees about z and move by (5, -2, 3): world +x becomes view +y.
    const double centre[3] = {0, 0, 0}, axis[3] = {0, 0, 1};
    Mat_Rotation(1, centre, axis, 90.0, v.View_Matrix);
    v.View_Matrix[3] = 5;
    // Elements 3, 7 and 11 hold the translation: each is multiplied by the 1 that ends a point's
    // row in the product below.
    v.View_Matrix[7] = -2;
    v.View_Matrix[11] = 3;
    const double n[3] = {1, 0, 0}, o[3] = {1, 0, 0};
    double e[4];
    // The normal becomes (0, 1, 0) and the plane point (1, 0, 0) goes to (5, -1, 3), so the
    // equation is y + 1 = 0 in view coordinates.
    Clip_Plane_Equation(v, n, o, e);
    // World points beyond, on and before the plane, taken to view coordinates.
    const double world[3][3] = {{2, 7, -4}, {1, -3, 9}, {0, 0.5, 2}};
    double view[3][4];
    for (int i = 0; i < 3; ++i) {
        const double row[4] = {world[i][0], world[i][1], world[i][2], 1.0};
        Mat_Mul(row, v.View_Matrix, view[i], 1, 4, 4);
    }
    // World (2, 7, -4) turns to (-7, 2, -4) and moves to (-2, 0, -1), which gives 0 + 1 = 1. The
    // third point lands at y = -2 and gives -1.
    EXPECT_GT(Side(e, view[0][0], view[0][1], view[0][2]), 0.5);          // kept
    EXPECT_NEAR(Side(e, view[1][0], view[1][1], view[1][2]), 0.0, 1e-12); // on the plane: kept
    EXPECT_LT(Side(e, view[2][0], view[2][1], view[2][2]), -0.5);         // cut away
    EXPECT_NEAR(e[1], 1.0, 1e-12); // the normal turned with the view, free of the translation

    // The reversed normal keeps the other half.
    const double m[3] = {-1, 0, 0};
    // The equation changes sign as a whole, to -y - 1, so the same two points now give -1 and 1.
    Clip_Plane_Equation(v, m, o, e);
    EXPECT_LT(Side(e, view[0][0], view[0][1], view[0][2]), -0.5);
    EXPECT_GT(Side(e, view[2][0], view[2][1], view[2][2]), 0.5);
}

} // namespace
