// Standard orientations (where the viewer and the screen's up direction end up in the world) and the
// typed angles of the "Rotate to User Direction" tool window, bad texts refused.
#include "gl/view_orientation.h"

#include "gl/facing_flags.h"
#include "model/shell/shell_settings.h"
#include "model_fixtures.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace fixtures;

using Vec = std::vector<double>;

// The view image of a world direction (row times the 3 x 3 part of View_Matrix).
Vec View_Orientation_Turned(const Window_View& w, const Vec& d) {
    const double* m = w.View_Matrix;
    Vec r(3, 0.0);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) r[j] += d[i] * m[4 * j + i];
    return r;
}

Vec Point_Image(const Window_View& w, const double p[3]) {
    const double* m = w.View_Matrix;
    Vec r(3, 0.0);
    for (int j = 0; j < 3; ++j)
        r[j] = p[0] * m[4 * j] + p[1] * m[4 * j + 1] + p[2] * m[4 * j + 2] + m[4 * j + 3];
    return r;
}

void Expect_Vec(const Vec& got, const Vec& want, double tol) {
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(got[k], want[k], tol) << "component " << k;
}

class Orientation : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Modules();
        Camera_User_Angles[0] = Camera_User_Angles[1] = Camera_User_Angles[2] = 0;
    }
    void TearDown() override { Reset_Modules(); }

    // A window turned away from every standard view, about the centre (1, 2, 3).
    static Window_View& Turned_Window() {
        Window_View& w = New_Window(MDI_KIND_PREPROCESSING, 0, 1);
        w.Rotation_Centre[0] = 1, w.Rotation_Centre[1] = 2, w.Rotation_Centre[2] = 3;
        View_Set_Orientation(MDI.nMDI, VIEW_USER, 17, -40, 71);
        return w;
    }
};

TEST_F(Orientation, StandardCodesPutTheViewerAndUpWhereTheMenuSays) {
    const double r3 = 1 / std::sqrt(3.0);
    // The world direction towards the viewer (it maps to view +z) and the one that maps to screen up.
    const struct {
        std::int32_t code;
        Vec viewer, up;
        double tol; // the isometric tilt is 35.3 degrees, not the exact diagonal
    } cases[] = {
        {3, {0, 0, 1}, {0, 1, 0}, 1e-12}, {-3, {0, 0, -1}, {0, 1, 0}, 1e-12},
        {1, {1, 0, 0}, {0, 1, 0}, 1e-12}, {-1, {-1, 0, 0}, {0, 1, 0}, 1e-12},
        {2, {0, 1, 0}, {0, 0, 1}, 1e-12}, {-2, {0, -1, 0}, {0, 0, 1}, 1e-12},
        {0, {r3, r3, r3}, {}, 1e-3},      {4, {r3, r3, r3}, {}, 1e-3},
        {7, {r3, r3, r3}, {}, 1e-3},      {-4, {-r3, -r3, -r3}, {}, 1e-3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code);
        Window_View& w = Turned_Window();
        View_Set_Orientation(MDI.nMDI, c.code, 90, 90, 90);
        Expect_Vec(View_Orientation_Turned(w, c.viewer), {0, 0, 1}, c.tol);
        if (!c.up.empty()) Expect_Vec(View_Orientation_Turned(w, c.up), {0, 1, 0}, c.tol);
        // Every rotation turns about the centre.
        Expect_Vec(Point_Image(w, w.Rotation_Centre), {1, 2, 3}, 1e-12);
    }
    // "X-Y Plane" after a turned view is the plain identity again.
    Window_View& w = Turned_Window();
    View_Set_Orientation(MDI.nMDI, VIEW_XY, 0, 0, 0);
    for (int k = 0; k < 16; ++k) EXPECT_NEAR(w.View_Matrix[k], k % 5 == 0 ? 1.0 : 0.0, 1e-15) << k;
    // Codes 0, 4 and 7 give one view.
    for (std::int32_t code : {7, 4, VIEW_ISO}) {
        Turned_Window();
        View_Set_Orientation(MDI.nMDI, code, 0, 0, 0);
    }
    for (std::int32_t id : {MDI.nMDI - 2, MDI.nMDI - 1})
        EXPECT_EQ(0, std::memcmp(MDI.MDI_Table(id).View_Matrix, MDI.MDI_Table(MDI.nMDI).View_Matrix,
                                 sizeof(double[16])));
}

TEST_F(Orientation, TypedAnglesTurnAboutXThenYThenXAgain) {
    const struct {
        const char* text;
        Vec direction, want;
    } cases[] = {
        {"90,0,0", {0, 1, 0}, {0, 0, 1}}, // about x only
        {"90,0,0", {1, 0, 0}, {1, 0, 0}},
        {"0 0 0", {0.3, 0.4, 0.5}, {0.3, 0.4, 0.5}},
        {"0;0;90", {0, 1, 0}, {0, 0, 1}},  // the third angle is about x again, not z
        {"90,90,0", {0, 1, 0}, {1, 0, 0}}, // x first (y to z), then y (z to x)
        {" +5e1 , -0.5e2\t0", {1, 0, 0}, {std::cos(0.8726646259971648), 0, std::sin(0.8726646259971648)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Window_View& w = Turned_Window();
        std::int32_t ok = -1;
        Camera_Apply_Angles(c.text, MDI.nMDI, ok);
        EXPECT_EQ(ok, 1);
        Expect_Vec(View_Orientation_Turned(w, c.direction), c.want, 1e-12);
        Expect_Vec(Point_Image(w, w.Rotation_Centre), {1, 2, 3}, 1e-12);
    }
    EXPECT_EQ(Camera_User_Angles[0], 50);
    EXPECT_EQ(Camera_User_Angles[1], -50);
}

TEST_F(Orientation, BadAngleTextIsRefusedAndLeavesTheView) {
    Scoped_Hook_Recorder hooks;
    const std::string texts[] = {
        // Fewer than 5 characters, two tokens.
        "1,2",
        "10,20",
        "",
        // Tokens that are not finite numbers (they once turned the view to 0 degrees).
        "abc,def,ghi",
        "10,20,x",
        "10,20,30deg",
        "nan,1,2",
        "1,2,inf",
        // The third token beyond the 40 characters read.
        "1" + std::string(38, ' ') + "2   3",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        Window_View& w = Turned_Window();
        double before[16];
        std::memcpy(before, w.View_Matrix, sizeof before);
        Camera_User_Angles[0] = 7;
        hooks.Status_Texts.clear();
        std::int32_t ok = -1;
        Camera_Apply_Angles(text, MDI.nMDI, ok);
        EXPECT_EQ(ok, 0);
        EXPECT_EQ(hooks.Status_Texts, std::vector<std::string>{"Angle is invalid"});
        EXPECT_EQ(0, std::memcmp(before, w.View_Matrix, sizeof before));
        EXPECT_EQ(Camera_User_Angles[0], 7);
    }
}

TEST_F(Orientation, TheRefusalIsInTheUsersLanguage) {
    struct Case {
        std::int32_t language;
        const char* text;
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH, "Angle is invalid"},
        {LANGUAGE_CHINESE_SIMPLIFIED, "角度无效"},
        {LANGUAGE_CHINESE_TRADITIONAL, "角度無效"},
        {LANGUAGE_JAPANESE, "角度が無効です"},
        {LANGUAGE_KOREAN, "각도가 잘못되었습니다"},
        // An unknown language means English.
        {9, "Angle is invalid"},
    };
    const std::int32_t saved = Language_Index;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Language_Index = c.language;
        Scoped_Hook_Recorder hooks;
        Turned_Window();
        std::int32_t ok = -1;
        Camera_Apply_Angles("10,20,x", MDI.nMDI, ok);
        EXPECT_EQ(ok, 0);
        EXPECT_EQ(hooks.Status_Texts, std::vector<std::string>{c.text});
    }
    Language_Index = saved;
}

TEST_F(Orientation, WithoutADocumentWindowValidAnglesAreKeptButNothingTurns) {
    Scoped_Hook_Recorder hooks;
    std::int32_t ok = -1;
    Camera_Apply_Angles("30;45;60", 0, ok);
    EXPECT_EQ(ok, 0);
    EXPECT_TRUE(hooks.Status_Texts.empty());
    EXPECT_EQ(Camera_User_Angles[2], 60);
    // An id beyond the table is ignored by the orientation as well.
    View_Set_Orientation(1, VIEW_ISO, 0, 0, 0);
    View_Set_Orientation(-1, VIEW_ISO, 0, 0, 0);
}

TEST_F(Orientation, AppliedAnglesRefreshTheFacingFlags) {
    Model_Array_Resize(WSP.Model, WSP.nModel, 1);
    WSP.Model(1) = Cube();
    New_Window(MDI_KIND_WORKSPACE, 30, 1);
    std::int32_t ok = 0;
    // Seen from +y: the two triangles of the top face face the viewer.
    Camera_Apply_Angles("90,0,0", MDI.nMDI, ok);
    ASSERT_EQ(ok, 1);
    const Model& cube = WSP.Model(1);
    int front = 0;
    for (int f = 1; f <= cube.T3.nFace; ++f) {
        if (cube.T3.Show(f) != FACING_FRONT) continue;
        ++front;
        EXPECT_NEAR(cube.T3.Norm.At(3 * f - 2)[1], 1.0, 1e-12) << f;
    }
    EXPECT_EQ(front, 2);
}

} // namespace
