// Pictures of document windows drawn off screen: the clear colour of a picture, the passes of a
// picture and of a graph picture, the set-up and tear-down around a picture (the temporary record,
// the line width, the fonts, the context current before), refused sizes, and a project window's
// picture against the same window's frame on screen.
#include "gl/offscreen_render.h"

#include "export/window_picture.h"

#include "document_window_frame.h"
#include "gl/color_textures.h"
#include "gl/facing_flags.h"
#include "gl/gl_scene_least.h"
#include "gl/gl_state.h"
#include "gl/view_render.h"
#include "gl_paint_widget.h"
#include "model/dxf/dxf_module.h"
#include "model/records/tool_module.h"
#include "model/shell/display_state.h"
#include "model/shell/file_names.h"
#include "model/shell/view_pixel_scale.h"
#include "model_fixtures.h"
#include "offscreen_context.h"
#include "platform/qt/qt_glyphs.h"
#include "platform/recorder.h"
#include "tests/run_program.h"
#include "ui/common/offscreen_context.h"
#include "ui/conditions/material_plot_page.h"
#include "ui/dxf/dxf_window.h"

#include <QOpenGLWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;
Names passes;
void Record_Pass(const char* pass, std::int32_t) { passes.emplace_back(pass); }

TEST(Picture_Clear, WhiteOnlyForTheFlatPictureBackground) {
    struct Case {
        std::int32_t picture, screen, white;
    } cases[] = {
        {1, 1, 1}, {1, 0, 0},  {1, 2, 0},  // as on screen
        {2, 0, 1}, {-1, 0, 1}, {-2, 1, 1}, // flat, also "Transparent"
        {3, 1, 0}, {0, 1, 0},              // no background
    };
    for (const Case& c : cases)
        EXPECT_EQ(Picture_Clear_White(c.picture, c.screen), c.white) << c.picture << " " << c.screen;
}

class Offscreen_Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Application(); // before any Qt object, also when a test runs alone
        fixtures::Reset_Modules();
        saved_tool_ = Tool;
        saved_background_ = File_Names.Background;
        saved_line_width_ = GL_Line_Width;
        passes.clear();
    }
    void TearDown() override {
        View_Set_Pass_Recorder(nullptr);
        Tool = saved_tool_;
        File_Names.Background = saved_background_;
        GL_Line_Width = saved_line_width_;
        fixtures::Reset_Modules();
    }

    // A project window showing a shaded blue cube with its twelve sides outlined, turned so three
    // sides face the viewer.
    static std::int32_t Cube_Window(int width, int height) {
        const std::int32_t id =
            Document_Window_Cube(width, height, 1.0, {0.3, 0.3, 0.3}, {30, 60, 220}, {1, 0.6, 0.3}, 2.0);
        Tool.Background_Mode = 1;
        Tool.Background_RGB[0] = Tool.Background_RGB[1] = Tool.Background_RGB[2] = 255;
        File_Names.Background = 1;
        return id;
    }

    Tool_Record saved_tool_;
    std::int32_t saved_background_ = 1;
    float saved_line_width_ = 1.0f;
};

TEST_F(Offscreen_Fixture, APictureClearsFirstThenSetsTheClearColourOfItsBackground) {
    Offscreen_Context context;
    ASSERT_TRUE(context.Make(40, 30));
    const std::int32_t id = Cube_Window(40, 30);
    struct Case {
        std::int32_t picture, screen;
        float clear;
    } cases[] = {{1, 1, 1.0f}, {1, 0, 0.0f}, {-1, 0, 1.0f}, {3, 1, 0.0f}};
    for (const Case& c : cases) {
        File_Names.Background = c.picture;
        Tool.Background_Mode = c.screen;
        View_Set_Pass_Recorder(&Record_Pass);
        passes.clear();
        View_Render_Offscreen(id);
        View_Set_Pass_Recorder(nullptr);
        GLfloat clear[4] = {};
        glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
        EXPECT_EQ((std::array<float, 4>{clear[0], clear[1], clear[2], clear[3]}),
                  (std::array<float, 4>{c.clear, c.clear, c.clear, 0.0f}))
            << c.picture << " " << c.screen;
        ASSERT_GE(passes.size(), 4u);
        EXPECT_EQ(Names(passes.begin(), passes.begin() + 4),
                  (Names{"GL_Clear_All", "View_Set_Pixel_Projection", "View_Draw_Background",
                         "View_Set_Projection"}));
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

TEST_F(Offscreen_Fixture, AGraphPictureHasTheHistoryGraphOnlyInAPostWindowShowingOne) {
    Offscreen_Context context;
    ASSERT_TRUE(context.Make(40, 30));
    const Names background = {"GL_Clear_All", "View_Set_Pixel_Projection", "View_Draw_Background",
                              "View_Set_Pixel_Projection"};
    Names graph = background;
    graph.push_back("Graph_Draw");
    struct Case {
        std::int32_t kind, history;
        Names expected;
    } cases[] = {
        {MDI_KIND_POSTPROCESSING, 0, background}, {MDI_KIND_POSTPROCESSING, 116, graph},
        {MDI_KIND_POSTPROCESSING, -123, graph},   {MDI_KIND_POSTPROCESSING, 124, background},
        {MDI_KIND_PROJECT, 116, background},
    };
    for (const Case& c : cases) {
        fixtures::Reset_Modules();
        Window_View& w = fixtures::New_Window(c.kind);
        MDI_Fit_Client(w, 40, 30);
        PST.Variable = static_cast<std::int32_t>(static_cast<std::uint32_t>(c.history & 0xFFFF) << 16) | 3;
        View_Set_Pass_Recorder(&Record_Pass);
        passes.clear();
        Graph_Window_Render(MDI.nMDI);
        View_Set_Pass_Recorder(nullptr);
        EXPECT_EQ(passes, c.expected) << c.kind << " " << c.history;
    }
    PST.Variable = 0;
}

TEST_F(Offscreen_Fixture, ThePictureRecordIsACopyAtThePictureSizeAndGoesWithTheContext) {
    Offscreen_Context screen; // stands for the window's context, current before the picture
    ASSERT_TRUE(screen.Make(20, 20));
    QOpenGLContext* before = QOpenGLContext::currentContext();
    const std::int32_t id = Cube_Window(300, 200);
    GL_Line_Width = 1.0f;
    const Window_View source = MDI.MDI_Table(id);

    Qt_Offscreen_Context maker;
    GL_Offscreen_Renderer renderer(maker);
    // 1800 x 1792: a picture font scale of 2.
    const std::int32_t target = renderer.Open(id, 24, 1800, 1792);
    ASSERT_EQ(target, id + 1);
    EXPECT_EQ(MDI.nMDI, id + 1);
    const Window_View& copy = MDI.MDI_Table(target);
    EXPECT_EQ(copy.Target, 1);
    EXPECT_EQ(
        (std::array<std::int32_t, 4>{copy.Viewport[0], copy.Viewport[1], copy.Viewport[2], copy.Viewport[3]}),
        (std::array<std::int32_t, 4>{0, 0, 1800, 1792}));
    EXPECT_EQ(copy.Client_Area[2], 1800);
    EXPECT_EQ(std::memcmp(copy.View_Matrix, source.View_Matrix, sizeof source.View_Matrix), 0);
    EXPECT_EQ(std::memcmp(copy.View_Box, source.View_Box, sizeof source.View_Box), 0);
    EXPECT_FLOAT_EQ(Font_Offscreen.Scale, 2.0f);
    EXPECT_FLOAT_EQ(GL_Line_Width, 2.0f);
    EXPECT_GT(Font_Offscreen.nSize, 0);
    EXPECT_NE(Contour_Textures_Offscreen.Texture[1], 0);

    renderer.Fit(OFFSCREEN_FIT_ASPECT);
    const Window_View& fitted = MDI.MDI_Table(target);
    EXPECT_NEAR((fitted.View_Box[2] - fitted.View_Box[0]) / (fitted.View_Box[3] - fitted.View_Box[1]),
                1800.0 / 1792, 1e-9);
    Picture_Buffer picture;
    ASSERT_EQ(renderer.Render(OFFSCREEN_WINDOW, picture), OFFSCREEN_DONE);
    EXPECT_EQ(picture.Width, 1800);
    EXPECT_EQ(picture.Row_Bytes, 5400);
    EXPECT_EQ(static_cast<std::int64_t>(picture.Pixels.size()), std::int64_t{5400} * 1792);

    renderer.Close();
    EXPECT_EQ(MDI.nMDI, id);
    EXPECT_EQ(MDI.MDI_Table(id).Viewport[2], 300); // the window itself kept its view
    EXPECT_FLOAT_EQ(GL_Line_Width, 1.0f);
    EXPECT_EQ(Font_Offscreen.nSize, 0);
    EXPECT_EQ(Contour_Textures_Offscreen.Texture[1], 0);
    EXPECT_EQ(QOpenGLContext::currentContext(), before);
    EXPECT_EQ(renderer.Target(), 0);
}

// A series fitted to the scenes of all its steps: the view is the box that holds every step's
// view-space scene box, about its centre, with the margin and the picture's shape.
TEST_F(Offscreen_Fixture, TheSeriesFitHoldsTheScenesOfEveryStep) {
    const std::int32_t id = Cube_Window(300, 200);
    Qt_Offscreen_Context maker;
    GL_Offscreen_Renderer renderer(maker);
    const std::int32_t target = renderer.Open(id, 24, 400, 200);
    ASSERT_EQ(target, id + 1);
    double all[4] = {1e300, 1e300, -1e300, -1e300};
    Model& cube = PRJ.WPCS(1);
    for (int step = 0; step < 3; ++step) {
        // The body moves by 3 along x from step to step.
        if (step > 0) {
            for (std::int32_t k = 1; k <= cube.V3.nXYZ; ++k) cube.V3.XYZ(3 * k - 2) += 3.0;
            cube.Range[0] += 3.0;
            cube.Range[1] += 3.0;
        }
        renderer.Fit(OFFSCREEN_FIT_SCENE_GROW);
        const double* b = MDI.MDI_Table(target).View_Box; // the step's own scene box
        all[0] = std::min(all[0], b[0]);
        all[1] = std::min(all[1], b[1]);
        all[2] = std::max(all[2], b[2]);
        all[3] = std::max(all[3], b[3]);
    }
    ASSERT_GT(all[2] - all[0], 6.0); // three places of the body, not one
    renderer.Fit(OFFSCREEN_FIT_SCENE_UNION);
    const double* u = MDI.MDI_Table(target).View_Box;
    EXPECT_NEAR((u[0] + u[2]) / 2, (all[0] + all[2]) / 2, 1e-9);
    EXPECT_NEAR((u[1] + u[3]) / 2, (all[1] + all[3]) / 2, 1e-9);
    EXPECT_GE(u[2] - u[0], 1.05 * (all[2] - all[0]) - 1e-9);
    EXPECT_GE(u[3] - u[1], 1.05 * (all[3] - all[1]) - 1e-9);
    EXPECT_NEAR((u[2] - u[0]) / (u[3] - u[1]), 2.0, 1e-9);
    renderer.Close();
    EXPECT_EQ(MDI.nMDI, id);
}

TEST_F(Offscreen_Fixture, SizesThatCannotBeMadeLeaveNothingBehind) {
    Offscreen_Context screen;
    ASSERT_TRUE(screen.Make(20, 20));
    QOpenGLContext* before = QOpenGLContext::currentContext();
    const std::int32_t id = Cube_Window(100, 100);
    Scoped_Hook_Recorder hooks;
    Qt_Offscreen_Context maker;
    GL_Offscreen_Renderer renderer(maker);
    struct Case {
        std::int32_t width, height, status;
        const char* told;
    } cases[] = {
        {0, 100, OFFSCREEN_BAD_SIZE, nullptr},
        {100, -1, OFFSCREEN_BAD_SIZE, nullptr},
        // Wider than any framebuffer the context can make (within the memory budget).
        {100000, 8, OFFSCREEN_NO_SURFACE, "CreateCompatibleDC == W32_Null"},
    };
    for (const Case& c : cases) {
        hooks.Clear();
        EXPECT_EQ(renderer.Open(id, 24, c.width, c.height), c.status) << c.width << " x " << c.height;
        EXPECT_EQ(MDI.nMDI, id);
        EXPECT_EQ(renderer.Target(), 0);
        EXPECT_EQ(QOpenGLContext::currentContext(), before);
        if (c.told) {
            ASSERT_EQ(hooks.Boxes.size(), 1u);
            EXPECT_EQ(hooks.Boxes[0].Text, c.told);
        } else {
            EXPECT_TRUE(hooks.Boxes.empty());
        }
    }
    EXPECT_EQ(renderer.Open(99, 24, 10, 10), OFFSCREEN_NO_WINDOW);
    Picture_Buffer picture;
    EXPECT_EQ(renderer.Render(OFFSCREEN_WINDOW, picture), OFFSCREEN_NOT_OPEN);
    renderer.Close(); // nothing open: nothing happens
    EXPECT_EQ(MDI.nMDI, id);
}

// On a display where no OpenGL context can be made (the next test runs this one so, in a program of
// its own): a picture is refused at its format, and the DXF preview and the material graph are
// never shown, each saying "SetPixelFormat Failed" under "OpenGL Error".
TEST_F(Offscreen_Fixture, DISABLED_WithoutOpenGLEveryDrawingSurfaceSaysSetPixelFormatFailed) {
    const std::int32_t id = Cube_Window(100, 100);
    Scoped_Hook_Recorder hooks;
    const auto told = [&hooks] {
        const bool once = hooks.Boxes.size() == 1 && hooks.Boxes[0].Text == "SetPixelFormat Failed" &&
                          hooks.Boxes[0].Caption == "OpenGL Error";
        hooks.Clear();
        return once;
    };
    Qt_Offscreen_Context maker;
    GL_Offscreen_Renderer renderer(maker);
    EXPECT_EQ(renderer.Open(id, 24, 100, 100), OFFSCREEN_NO_FORMAT);
    EXPECT_EQ(renderer.Target(), 0);
    EXPECT_TRUE(told());
    QWidget dialog;
    auto* dxf = new DXF_Window(&dialog);
    EXPECT_TRUE(told());
    auto* graph = new Material_Plot_Graph(1, &dialog);
    EXPECT_TRUE(told());
    dialog.show();
    EXPECT_FALSE(dxf->isVisible());
    EXPECT_FALSE(graph->isVisible());
    DXF.Window = 0;
}

TEST(Offscreen_Without_OpenGL, EveryDrawingSurfaceSaysSetPixelFormatFailed) {
    const std::string out = std::filesystem::temp_directory_path().string() + "/quelm_without_opengl_" +
                            std::to_string(::getpid()) + ".txt";
    ::setenv("QT_XCB_GL_INTEGRATION", "none", 1);
    const int status = Test_Run_Program({"/proc/self/exe", "--gtest_also_run_disabled_tests",
                                         "--gtest_filter=Offscreen_Fixture.DISABLED_"
                                         "WithoutOpenGLEveryDrawingSurfaceSaysSetPixelFormatFailed"},
                                        out);
    ::unsetenv("QT_XCB_GL_INTEGRATION");
    std::ifstream in(out);
    const std::string told((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(out);
    EXPECT_EQ(status, 0) << told;
    EXPECT_NE(told.find("[  PASSED  ] 1 test"), std::string::npos) << told;
}

TEST_F(Offscreen_Fixture, APictureOfAWindowMatchesItsFrameOnScreen) {
    constexpr int W = 240, H = 180;
    Test_Application();
    Qt_Glyphs_Install(); // any text of the frame is drawn in both
    const std::int32_t id = Cube_Window(W, H);
    Document_Window_Frame frame(id, W, H);
    const QImage screen = frame.Picture().convertToFormat(QImage::Format_RGB888);
    ASSERT_FALSE(screen.isNull());
    ASSERT_EQ(screen.width(), W); // device pixel ratio 1 under the test display
    ASSERT_EQ(screen.height(), H);

    // The exporters' road, through the renderer the program installs.
    Offscreen_Render_Install();
    Picture_Buffer picture;
    const bool made = Export_Window_Picture(id, W, H, OFFSCREEN_FIT_KEEP, OFFSCREEN_WINDOW, picture);
    Offscreen_Render_Remove();
    ASSERT_TRUE(made);
    EXPECT_EQ(MDI.nMDI, id);

    // Picture rows run from the bottom, blue first; the screen image from the top, red first.
    int differing = 0, blue = 0, dark = 0, largest = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const std::uint8_t* p = picture.Pixels.data() + y * picture.Row_Bytes + 3 * x;
            const QColor s = screen.pixelColor(x, H - 1 - y);
            const int d =
                std::max({std::abs(p[2] - s.red()), std::abs(p[1] - s.green()), std::abs(p[0] - s.blue())});
            largest = std::max(largest, d);
            if (d > 8) ++differing;
            if (p[0] > 100 && p[2] < p[0] && p[1] < p[0]) ++blue;
            if (p[0] < 60 && p[1] < 60 && p[2] < 60) ++dark;
        }
    // The cube and its outline are there, and at most a few pixels of its edges are rasterised differently.
    EXPECT_GT(blue, W * H / 20);
    EXPECT_GT(dark, 50); // the outline
    EXPECT_LE(differing, W * H / 200) << "largest difference " << largest;
}

} // namespace
