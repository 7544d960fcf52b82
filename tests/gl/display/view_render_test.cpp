// The render pipeline: which view_render_passes run in which order for each window kind, the projections they
// run under, and the background and clear colour of a frame.
#include "offscreen_context.h"

#include "gl/gl_scene_least.h"
#include "gl/gl_state.h"
#include "gl/view_render.h"
#include "model/records/post_record.h"
#include "model/records/tool_module.h"
#include "model/shell/interaction_state.h"
#include "model/shell/window_table.h"
#include "model/tools/pick_dispatch.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// Checks a window's frame by letting the render passes report their names through a recorder hook
// and comparing the collected list with the expected order. The fixture opens an offscreen
// context, lays out window 1 and restores the shared tool and post state afterwards. Tests that
// care about numbers rather than order read the projection matrix, the viewport, the clear colour
// or single pixels back from OpenGL. The list is shared by the whole file and only grows, so it
// has to be cleared before each frame that is compared.
std::vector<std::string> view_render_passes;

void View_Render_Record_Pass(const char* pass, std::int32_t) { view_render_passes.emplace_back(pass); }

class View_Render_Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        // A failure here ends SetUp, and GoogleTest then skips the test body, so no test makes GL
        // calls without a context.
        ASSERT_TRUE(context_.Make(WIDTH, HEIGHT));
        GL_Set_Default_State(0, 0);
        MDI_Init(MDI);
        // One entry, counted from 1: window 1 is the only one there is, and the tests use 0 and 2
        // as windows outside the table.
        MDI_Resize(MDI.MDI_Table, 1);
        saved_tool_ = Tool;
        saved_variable_ = PST.Variable;
        // A tool or a picking mode left on would add its pass to every post-processing frame, so
        // these are zeroed before and after each test.
        PST.Pick = {}, PST.Track.Dialog = 0, PST.Contour_MinMax = 0, Select.Pick_Tool = 0;
        view_render_passes.clear();
        View_Set_Pass_Recorder(&View_Render_Record_Pass);
    }
    void TearDown() override {
        // Detached so that frames drawn by later tests in the same program no longer append to the
        // list.
        View_Set_Pass_Recorder(nullptr);
        Tool = saved_tool_;
        PST.Variable = saved_variable_;
        PST.Pick = {}, PST.Track.Dialog = 0, PST.Contour_MinMax = 0, Select.Pick_Tool = 0;
        MDI_Init(MDI);
    }

    // Window 1 of the kind, laid out for the whole target, with a box around the origin.
    Window_View& Window(std::int32_t kind) {
        Window_View& v = MDI.MDI_Table(1);
        v.Kind = kind;
        // The kind is stored first, so that the fit already sees the kind of window it is laying
        // out.
        MDI_Fit_Client(v, WIDTH, HEIGHT);
        // The order is x low, y low, x high, y high, then z low and z high: x -2 .. 4, y -1 .. 3,
        // z -5 .. 0.
        const double box[6] = {-2, -1, 4, 3, -5, 0};
        std::copy(box, box + 6, v.View_Box);
        return v;
    }

    // Whatever projection was set last is returned, so the call belongs directly behind the
    // View_Set_ function under test.
    static std::array<double, 16> Projection_Matrix() {
        std::array<double, 16> m{};
        glGetDoublev(GL_PROJECTION_MATRIX, m.data());
        return m;
    }
    // A point through the projection matrix (column-major) into normalised device coordinates.
    static std::array<double, 3> Project(const std::array<double, 16>& m, double x, double y, double z) {
        std::array<double, 4> c{};
        // The point has w = 1, so the fourth column, m[12] to m[15], is added whole. The division
        // by c[3] matters only if the bottom row is not 0, 0, 0, 1.
        for (int r = 0; r < 4; ++r) c[r] = m[r] * x + m[4 + r] * y + m[8 + r] * z + m[12 + r];
        return {c[0] / c[3], c[1] / c[3], c[2] / c[3]};
    }
    static std::array<int, 4> Viewport() {
        std::array<int, 4> v{};
        glGetIntegerv(GL_VIEWPORT, v.data());
        return v;
    }

    static constexpr int WIDTH = 200;
    static constexpr int HEIGHT = 300;
    Offscreen_Context context_;
    Tool_Record saved_tool_;
    std::int32_t saved_variable_ = 0;
};

// A macro and not a function, so that a failure names the line of the calling test. The point
// expression is evaluated three times and must therefore have no side effects.
#define EXPECT_NDC(p, x, y, z)                                                                               \
    do {                                                                                                     \
        EXPECT_NEAR((p)[0], x, 1e-6);                                                                        \
        EXPECT_NEAR((p)[1], y, 1e-6);                                                                        \
        EXPECT_NEAR((p)[2], z, 1e-6);                                                                        \
    } while (0)

using View_Render_Names = std::vector<std::string>;

// The frame's steps before and after the scene of every kind with a three-dimensional scene.
View_Render_Names Frame_Of(const View_Render_Names& scene) {
    // A post-processing scene is recognised below by its first pass. The scene of an unknown kind
    // is empty, which is why emptiness is tested before front() is read.
    View_Render_Names all = {"GL_Clear_All", "View_Set_Pixel_Projection", "View_Draw_Background",
                             "View_Set_Projection", "View_Draw_Center_Line"};
    all.insert(all.end(), scene.begin(), scene.end());
    all.push_back("View_Draw_Annotations");
    // A post-processing window's triad sets its corner projection.
    if (!scene.empty() && scene.front() == "GL_Clip_Planes_On") all.push_back("View_Set_Triad_Projection");
    // Pixel units are set a second time because the legend and graph passes, which callers append
    // after this list, are laid over the finished scene.
    all.push_back("View_Set_Pixel_Projection");
    return all;
}

TEST_F(View_Render_Fixture, EachKindRunsItsPassesInOrderWithoutGLErrors) {
    const View_Render_Names post_scene = {"GL_Clip_Planes_On", "PST_Draw_Process_Models",
                                          "GL_Clip_Planes_Off", "PST_Draw_Sections"};
    const View_Render_Names post_overlay = {"PST_Legend_Variable_Title", "Legend_Draw_2D"};
    // Tool passes belong to the scene and so come before the annotations; overlay passes follow
    // the closing pixel projection, with the legend first and a graph last.
    auto post = [&](View_Render_Names tools, View_Render_Names overlay) {
        View_Render_Names scene = post_scene;
        scene.insert(scene.end(), tools.begin(), tools.end());
        View_Render_Names all = Frame_Of(scene);
        all.insert(all.end(), post_overlay.begin(), post_overlay.end());
        all.insert(all.end(), overlay.begin(), overlay.end());
        return all;
    };
    // Graph and plot windows never set the three-dimensional projection and have no annotations,
    // so the centre line is drawn between two pixel projections.
    const View_Render_Names flat = {"GL_Clear_All", "View_Set_Pixel_Projection", "View_Draw_Background",
                                    "View_Draw_Center_Line", "View_Set_Pixel_Projection"};
    View_Render_Names graph = flat;
    graph.push_back("Graph_Draw");

    struct Case {
        const char* Label;
        std::int32_t Kind;
        std::int32_t History; // high half of the post variable word
        // Switches for the tool passes. With probe and tracking both on, the selection decides: 11
        // gives the probe pass, 12 the tracking pass. Probe on with selection 12 and no tracking
        // draws neither.
        std::int32_t Measure, Probe, Tracking, Spheres, Selection;
        View_Render_Names Expected;
    };
    // Of the history values tried, 118 and -123 add Graph_Draw to the overlay, while 0 and 124 do
    // not.
    const Case cases[] = {
        {"project", 1, 0, 0, 0, 0, 0, 0, Frame_Of({"GL_Draw_Window_Labels", "PRJ_Draw_Scene"})},
        {"workspace", 2, 0, 0, 0, 0, 0, 0, Frame_Of({"GL_Draw_Window_Labels", "WSP_Draw_Scene"})},
        {"pre-processing", -1, 0, 0, 0, 0, 0, 0, Frame_Of({"GL_Draw_Window_Labels", "PRE_Draw_Scene"})},
        {"post, no history", -2, 0, 0, 0, 0, 0, 0, post({}, {})},
        {"post, history 118", -2, 118, 0, 0, 0, 0, 0, post({}, {"Graph_Draw"})},
        {"post, history -123", -2, -123, 0, 0, 0, 0, 0, post({}, {"Graph_Draw"})},
        {"post, history 114 and 124", -2, 124, 0, 0, 0, 0, 0, post({}, {})},
        {"post, every tool, probe picking", -2, 0, 1, 1, 1, 1, 11,
         post({"Measure_Draw", "PST_Probe_Draw", "PST_Node_Spheres_Draw"}, {})},
        {"post, tracking picking", -2, 0, 0, 1, 1, 0, 12, post({"Tracking_Points_Draw"}, {})},
        {"post, probe without its selection type", -2, 0, 0, 1, 0, 0, 12, post({}, {})},
        {"graph 20", 20, 0, 0, 0, 0, 0, 0, graph},
        {"graph 22", 22, 0, 0, 0, 0, 0, 0, graph},
        {"plot", 30, 0, 0, 0, 0, 0, 0, flat},
        {"stage", 40, 0, 0, 0, 0, 0, 0, Frame_Of({"DXF_Profile_Draw"})},
        {"unknown kind", 7, 0, 0, 0, 0, 0, 0, Frame_Of({})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Label);
        Window(c.Kind);
        // The history goes into the upper 16 bits and 7 into the lower: 118 gives 0x00760007, -123
        // gives 0xFF850007. The shift is done unsigned because shifting a negative signed number
        // left is undefined before C++20.
        PST.Variable = static_cast<std::int32_t>(static_cast<std::uint32_t>(c.History) << 16 | 7);
        // Every switch is written in every row, so nothing carries over from the row before.
        Tool.Measure_State.Open = c.Measure;
        PST.Pick.Flag = c.Probe, Select.Pick_Tool = c.Selection;
        PST.Track.Dialog = static_cast<Window_Key>(c.Tracking), PST.Contour_MinMax = c.Spheres;
        view_render_passes.clear();
        // glGetError hands out and clears one recorded error per call; looping until none is left
        // ties a later error to View_Render.
        while (glGetError() != GL_NO_ERROR) {
        }
        View_Render(1);
        EXPECT_EQ(view_render_passes, c.Expected);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
    // The two entry points of pictures are the middle and the end of the frame.
    Window(-2);
    // History 118 brings Graph_Draw into the overlay. The last row left all tools off, so the
    // scene holds just the four post passes.
    PST.Variable = 118 << 16;
    view_render_passes.clear();
    View_Render_Scene(1);
    View_Render_Overlay(1);
    View_Render_Names parts = post_scene;
    // The scene call starts at the centre line and ends with the triad. Clearing, background and
    // both projection passes are not part of either call.
    parts.insert(parts.begin(), "View_Draw_Center_Line");
    parts.push_back("View_Draw_Annotations");
    parts.push_back("View_Set_Triad_Projection");
    parts.insert(parts.end(), {"PST_Legend_Variable_Title", "Legend_Draw_2D", "Graph_Draw"});
    EXPECT_EQ(view_render_passes, parts);
    // A window that is not in the table draws nothing.
    view_render_passes.clear();
    // One number past the end and one below the first; not even the clearing pass may run.
    View_Render(2);
    View_Render(0);
    EXPECT_TRUE(view_render_passes.empty());
}

TEST_F(View_Render_Fixture, TheCameraLooksUpTheZAxisOnlyWhenTheWholeBoxIsBelowZero) {
    // Box x -2..4, y -1..3; eye height 2. The corners of the box in view depth map to the corners of
    // the device cube; seen along +z, x is mirrored.
    struct Case {
        double Zmin, Zmax;
        bool Along_Plus_Z;
    };
    // A top at exactly 0, a box above zero and a box across zero all keep the usual direction;
    // only -5 .. -1 turns the camera round.
    for (const Case c : {Case{-5, 0, false}, Case{-5, -1, true}, Case{1, 6, false}, Case{-5, 3, false}}) {
        SCOPED_TRACE(c.Zmin);
        SCOPED_TRACE(c.Zmax);
        Window_View& v = Window(1);
        v.View_Box[4] = c.Zmin;
        v.View_Box[5] = c.Zmax;
        // The height of the rotation centre is the eye height, so this 2 and e below must agree.
        v.Rotation_Centre[2] = 2;
        View_Set_Projection(1);
        const auto m = Projection_Matrix();
        // One formula serves both directions. For z -5 .. 0, s is 1 and the two corners lie at
        // depths 2 + 5 = 7 and 2 - 0 = 2. For z -5 .. -1, s is -1, the depths are 2 - 5 = -3 and 2
        // - 1 = 1, and x = -2 is looked up at 2.
        const double s = c.Along_Plus_Z ? -1 : 1;
        const double e = 2;
        EXPECT_NDC(Project(m, s * -2, -1, e - s * c.Zmin), -1, -1, -1);
        EXPECT_NDC(Project(m, s * 4, 3, e - s * c.Zmax), 1, 1, 1);
        GLdouble modelview[16];
        glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
        // Entries 0, 5, 10 and 15 are the diagonal. An identity here means the whole camera sits
        // in the projection matrix.
        for (int k = 0; k < 16; ++k) EXPECT_EQ(modelview[k], k % 5 == 0 ? 1.0 : 0.0);
    }
}

TEST_F(View_Render_Fixture, AProjectWindowDrawsAboveItsPanelBand) {
    // 300 pixels high: the viewport leaves the 90-pixel band of the panel below it.
    Window(1);
    View_Set_Projection(1);
    EXPECT_EQ(Viewport(), (std::array<int, 4>{0, 90, WIDTH, HEIGHT - 90}));
    // The pixel projection spans viewport x .. width and viewport y .. height.
    View_Set_Pixel_Projection(1);
    EXPECT_EQ(Viewport(), (std::array<int, 4>{0, 90, WIDTH, HEIGHT - 90}));
    const auto m = Projection_Matrix();
    // The viewport height itself is the upper bound, not offset plus height: y 90 maps to -1 and y
    // 210 to 1.
    EXPECT_NDC(Project(m, 0, 90, 0), -1, -1, 0);
    EXPECT_NDC(Project(m, WIDTH, HEIGHT - 90, 0), 1, 1, 0);
    // A 600-pixel-high project window: (0, 90, w, 510).
    Window_View& v = MDI.MDI_Table(1);
    // This is larger than the offscreen target, which does no harm since only the viewport and the
    // matrix are read and nothing is drawn.
    MDI_Fit_Client(v, 640, 600);
    View_Set_Pixel_Projection(1);
    EXPECT_EQ(Viewport(), (std::array<int, 4>{0, 90, 640, 510}));
    EXPECT_NDC(Project(Projection_Matrix(), 0, 90, 0), -1, -1, 0);
    EXPECT_NDC(Project(Projection_Matrix(), 640, 510, 0), 1, 1, 0);
    // A pre-processing window uses its whole client area.
    Window(-1);
    View_Set_Projection(1);
    EXPECT_EQ(Viewport(), (std::array<int, 4>{0, 0, WIDTH, HEIGHT}));
}

TEST_F(View_Render_Fixture, GraphAndPlotWindowsHaveNoThreeDimensionalProjection) {
    for (std::int32_t kind : {20, 21, 22, 30}) {
        Window(kind);
        // Puts a known matrix in place to compare with. It reports a pass of its own, so the list
        // is cleared after it.
        View_Set_Pixel_Projection(1);
        const auto before = Projection_Matrix();
        view_render_passes.clear();
        View_Set_Projection(1);
        EXPECT_TRUE(view_render_passes.empty()) << kind;
        EXPECT_EQ(Projection_Matrix(), before) << kind;
    }
}

TEST_F(View_Render_Fixture, ABoxWithoutExtentLeavesTheIdentityAndNoGLError) {
    // A new window before its first fit: an all-zero box.
    Window_View& v = Window(2);
    // With equal bounds glOrtho would raise GL_INVALID_VALUE, so such a box must never reach it.
    std::fill(v.View_Box, v.View_Box + 6, 0.0);
    while (glGetError() != GL_NO_ERROR) {
    }
    View_Render(1);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    View_Set_Projection(1);
    const auto m = Projection_Matrix();
    for (int k = 0; k < 16; ++k) EXPECT_EQ(m[k], k % 5 == 0 ? 1.0 : 0.0);
}

TEST_F(View_Render_Fixture, TheTriadSitsInASquareNearTheTopRight) {
    // The fixture does not save the line width, so this test restores it itself. The checks in the
    // loop are EXPECTs and do not leave early.
    const float saved = GL_Line_Width;
    struct Case {
        std::int32_t Kind;
        int W, H;
        float Line;
        std::array<int, 4> Expected;
    };
    // s = min(w, h) / 1000 x 70 of the viewport; corner at w - 20 L - 2s, h - 20 L - 2s; side 2s, all
    // truncated.
    const Case cases[] = {{1, 800, 600, 1.0f, {708, 418, 71, 71}}, // viewport 800 x 510
                          {-1, 1000, 800, 1.0f, {868, 668, 112, 112}},
                          {1, 800, 600, 1.1496f, {705, 415, 71, 71}}};
    // First row: s = 510 / 1000 x 70 = 35.7, so the side is 71.4, x = 800 - 20 - 71.4 = 708.6 and
    // y = 510 - 20 - 71.4 = 418.6. Truncation comes last; taking 71 off instead of 71.4 would give
    // 709.
    for (const Case& c : cases) {
        GL_Line_Width = c.Line;
        MDI_Fit_Client(Window(c.Kind), c.W, c.H);
        View_Set_Triad_Projection(1);
        EXPECT_EQ(Viewport(), c.Expected) << c.W << " x " << c.H << ", " << c.Line;
        // The shared Triad_Viewport must hold the same four numbers that went to OpenGL.
        EXPECT_EQ(
            (std::array<int, 4>{Triad_Viewport[0], Triad_Viewport[1], Triad_Viewport[2], Triad_Viewport[3]}),
            c.Expected);
    }
    GL_Line_Width = saved;
    EXPECT_EQ((std::array<double, 6>{Triad_Box[0], Triad_Box[1], Triad_Box[2], Triad_Box[3], Triad_Box[4],
                                     Triad_Box[5]}),
              (std::array<double, 6>{-1.2, 1.2, -1.2, 1.2, -1.2, 1.2}));
    const auto m = Projection_Matrix();
    // The low z end maps to depth +1, as larger z is nearer in an OpenGL eye space.
    EXPECT_NDC(Project(m, 1.2, -1.2, -1.2), 1, -1, 1);
}

TEST_F(View_Render_Fixture, TheFlatBackgroundFillsTheViewportAndTheNextClearFollowsTheMode) {
    Window(1); // viewport 0, 90, 200, 210 of a 200 x 300 target
    Tool.Background_RGB[0] = 10;
    Tool.Background_RGB[1] = 200;
    Tool.Background_RGB[2] = 30;
    // Rows count from the bottom: y 200 lies inside the viewport, y 40 in the band below it, which
    // only the clear reaches.
    auto pixel = [](int x, int y) {
        GLubyte rgb[4] = {};
        glReadPixels(x, y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
        return QColor(rgb[0], rgb[1], rgb[2]);
    };
    // Mode 1: the first frame clears with the colour of before (black), and sets white for the next.
    Tool.Background_Mode = 1;
    // The first frame clears with whatever colour is current, so it is fixed here to make the
    // black band predictable.
    glClearColor(0, 0, 0, 0);
    View_Render(1);
    GLfloat clear[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    EXPECT_EQ((std::array<float, 4>{clear[0], clear[1], clear[2], clear[3]}),
              (std::array<float, 4>{1, 1, 1, 0}));
    EXPECT_EQ(pixel(100, 200), QColor(10, 200, 30));
    EXPECT_EQ(pixel(100, 40), QColor(0, 0, 0));
    View_Render(1);
    EXPECT_EQ(pixel(100, 200), QColor(10, 200, 30));
    EXPECT_EQ(pixel(100, 40), QColor(255, 255, 255)); // the band below the viewport
    // Back to the shaded mode: black from the frame after.
    Tool.Background_Mode = 0;
    // This frame still clears with white; only the one after it shows the black set here.
    View_Render(1);
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    EXPECT_EQ((std::array<float, 4>{clear[0], clear[1], clear[2], clear[3]}),
              (std::array<float, 4>{0, 0, 0, 0}));
    View_Render(1);
    EXPECT_EQ(pixel(100, 40), QColor(0, 0, 0));
}

} // namespace
