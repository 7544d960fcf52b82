// The history graph of a post-processing window as it reaches the pixels, through the program's own
// render paths: the window's paint (the box at the lower left, over the translucent strip) and the
// graph picture of the exporters (the whole picture). Read back: the time-step staircase, the die
// curves in their colours and the markers of the shown step.
#include "../../shots.h"
#include "document_window_frame.h"
#include "export/export_frame.h"
#include "export/picture_export.h"
#include "export/window_picture.h"
#include "gl/bitmap_font.h"
#include "gl/gl_state.h"
#include "gl/offscreen_render.h"
#include "gl/view_render.h"
#include "gl_paint_widget.h"
#include "model/post_view/graph_axes.h"
#include "model/records/post_record.h"
#include "model/shell/display_state.h"
#include "model/shell/file_names.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "model_fixtures.h"
#include "platform/qt/qt_glyphs.h"
#include "post/q3dsrf_entry.h"
#include "tests/post/q3dsrf_writer.h"
#include "tests/run_program.h"
#include "ui/common/offscreen_context.h"

#include <unistd.h>

#include <QOpenGLWidget>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using History_RGB = std::array<int, 3>;

constexpr History_RGB HISTORY_RED = {255, 0, 0}, HISTORY_YELLOW = {255, 255, 0}, HISTORY_GREEN = {0, 255, 0},
                      HISTORY_WHITE = {255, 255, 255};

void History_Fill_List(Array_R8& a, std::initializer_list<double> v) {
    a.Alloc(static_cast<int>(v.size()));
    int k = 1;
    for (const double x : v) a(k++) = x;
}

// The pixel colours a check reads, from the lower left.
using History_Pixel = std::function<History_RGB(int, int)>;

// True when a pixel within `reach` rows of (x, y) has the colour (lines are a few pixels wide).
bool History_Near(const History_Pixel& pixel, int x, int y, const History_RGB& rgb, int reach = 2) {
    for (int dy = -reach; dy <= reach; ++dy)
        if (pixel(x, y + dy) == rgb) return true;
    return false;
}

class History_Graph_Display : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Application();
        Qt_Glyphs_Install();
        fixtures::Reset_Modules();
        Font_Frame.Scale = 1;
        language_ = Language_Index;
    }
    void TearDown() override {
        Language_Index = language_;
        PST.Load_History.Average = 0;
        fixtures::Reset_Modules();
        Font_Frame.Scale = 1;
    }

    static std::int32_t Post_Window(int width, int height) {
        Window_View& w = fixtures::New_Window(MDI_KIND_POSTPROCESSING);
        MDI_Fit_Client(w, width, height);
        return MDI.nMDI;
    }
    static void Code(int history) {
        PST.Variable = static_cast<std::int32_t>(static_cast<std::uint32_t>(history & 0xFFFF) << 16) | 5;
    }
    // Time steps at 0.5, 1.5 and 2.0 (increments 0.5, 1.0, 0.5), the shown step at 1.75.
    static void Time_Steps() {
        History_Fill_List(PST.Time_Step_History.X, {0.5, 1.5, 2.0});
        History_Fill_List(PST.Time_Step_History.DT, {0.5, 1.0, 0.5});
        PST.Time_Step_History.nRow = 3;
        PST.nTime_Step_Curves = 1;
        PST.Time = 1.75;
        Code(123);
    }

    // The staircase of Time_Steps in a graph box of w x h: red along its treads and its riser, none
    // where straight segments would run, and the red arrowhead above the value at the shown time.
    static void Expect_Staircase(const History_Pixel& pixel, int w, int h) {
        const Graph_Plot_Rect p = Graph_Plot_Area(w, h, 1.0);
        const Graph_Axis x = Graph_Axis_Setup(0.0, 2.0), y = Graph_Axis_Setup(0.0, 1.0);
        const auto px = [&](double v) { return static_cast<int>(Graph_Map_X(p, x, v)); };
        const auto py = [&](double v) { return static_cast<int>(Graph_Map_Y(p, y, v)); };
        EXPECT_TRUE(History_Near(pixel, px(1.0), py(0.5), HISTORY_RED)) << "first tread";
        EXPECT_TRUE(History_Near(pixel, px(1.75), py(1.0), HISTORY_RED)) << "second tread";
        EXPECT_TRUE(History_Near(pixel, px(0.25), py(0.5), HISTORY_RED)) << "from the left edge";
        int riser = 0;
        for (int v = py(0.55); v < py(0.95); ++v) riser += pixel(px(1.5), v) == HISTORY_RED;
        EXPECT_GT(riser, (py(0.95) - py(0.55)) * 9 / 10) << "riser";
        // A straight line from (0.5, 0.5) to (1.5, 1.0) would pass here.
        EXPECT_FALSE(History_Near(pixel, px(1.0), py(0.75), HISTORY_RED, 3)) << "no slope";
        // The marker at 1.75: halfway down from 1.0 to 0.5.
        EXPECT_EQ(pixel(px(1.75), py(0.75) + 7), HISTORY_RED) << "marker";
        EXPECT_NE(pixel(px(1.75), py(0.75) - 4), HISTORY_RED) << "below the marker's tip";
    }

    std::int32_t language_ = 0;
};

TEST_F(History_Graph_Display, TheWindowDrawsTheGraphInTheLowerLeftBox) {
    constexpr int W = 1000, H = 800; // a box of 600 x 400
    const std::int32_t id = Post_Window(W, H);
    Time_Steps();
    QImage shown; // the English frame
    for (const std::int32_t language : {LANGUAGE_ENGLISH, LANGUAGE_JAPANESE}) {
        Language_Index = language;
        Document_Window_Frame frame(id, W, H);
        const QImage image = frame.Picture().convertToFormat(QImage::Format_RGB888);
        ASSERT_EQ(image.width(), W);
        ASSERT_EQ(image.height(), H);
        const History_Pixel pixel = [&](int x, int y) {
            const QColor c = GL_Paint_Widget::Pixel(image, x, y);
            return History_RGB{c.red(), c.green(), c.blue()};
        };
        Expect_Staircase(pixel, 600, 400);
        // The graph's title, units line and readouts in the language, the units kept.
        QStringList texts;
        for (const shots::View_Text& t : shots::View_Texts(frame)) texts << t.Text;
        const bool english = language == LANGUAGE_ENGLISH;
        for (const char* text : {english ? "TIME STEP vs. STROKE" : "時間増分 vs. ストローク",
                                 english ? "UNIT:  Time (s)" : "単位:  時間 (s)",
                                 english ? "MAX: +1.000E+0" : "最大: +1.000E+0"})
            EXPECT_TRUE(texts.contains(QString::fromUtf8(text)))
                << text << " in " << texts.join(" | ").toStdString();
        EXPECT_EQ(shots::Untranslated_Texts(frame), "");
        if (english) shown = image;
        shots::Save_Picture(QPixmap::fromImage(image), language == LANGUAGE_ENGLISH
                                                           ? "history_graph_window_en"
                                                           : "history_graph_window_ja");
    }

    // Without a history code the same window shows no graph: inside the box the strip tints the
    // background blue, outside it nothing changes.
    Code(0);
    Document_Window_Frame plain_frame(id, W, H);
    const QImage plain = plain_frame.Picture().convertToFormat(QImage::Format_RGB888);
    ASSERT_FALSE(plain.isNull());
    const auto at = [](const QImage& image, int x, int y) { return GL_Paint_Widget::Pixel(image, x, y); };
    const QColor under = at(plain, 10, 200), tinted = at(shown, 10, 200);
    EXPECT_GT(tinted.blue() - tinted.red(), under.blue() - under.red() + 20);
    EXPECT_NE(tinted, QColor(60, 60, 180)); // translucent: not the strip's own colour
    for (const auto& [x, y] : {std::pair{610, 200}, std::pair{300, 410}, std::pair{900, 700}})
        EXPECT_EQ(at(shown, x, y), at(plain, x, y)) << x << " " << y;
}

// The graph picture of the exporters: the whole picture, the curves in their colours.
TEST_F(History_Graph_Display, TheGraphPictureTakesTheWholePicture) {
    constexpr int W = 900, H = 600;
    const std::int32_t id = Post_Window(W, H);
    Offscreen_Render_Install();
    const auto draw = [&](Picture_Buffer& picture) {
        return Export_Window_Picture(id, W, H, OFFSCREEN_FIT_KEEP, OFFSCREEN_GRAPH, picture);
    };
    const auto reader = [](const Picture_Buffer& picture) -> History_Pixel {
        return [&picture](int x, int y) {
            const std::uint8_t* p = picture.Pixels.data() + y * picture.Row_Bytes + 3 * x;
            return History_RGB{p[2], p[1], p[0]};
        };
    };

    Time_Steps();
    Picture_Buffer steps;
    ASSERT_TRUE(draw(steps));
    ASSERT_EQ(steps.Width, W);
    Expect_Staircase(reader(steps), W, H);

    // Two upper dies, a lower die and the average: from the plot origin through (1, a) and (2, b).
    Code(116);
    PST.nUDIE = 2;
    PST.nLDIE = 1;
    PST.Load_History.Average = 1;
    PST.nLoad_Curves = 4;
    History_Fill_List(PST.Load_History.X, {1.0, 2.0});
    History_Fill_List(PST.Load_History.V, {1.0, 2.0, 2.0, 4.0, 3.0, 6.0, 1.5, 3.0});
    PST.Load_History.nRow = 2;
    PST.Time = 1.5;
    Picture_Buffer loads;
    ASSERT_TRUE(draw(loads));
    Offscreen_Render_Remove();
    const History_Pixel pixel = reader(loads);
    const Graph_Plot_Rect p = Graph_Plot_Area(W, H, 1.0);
    const Graph_Axis x = Graph_Axis_Setup(0.0, 2.0), y = Graph_Axis_Setup(0.0, 6.0);
    const auto px = [&](double v) { return static_cast<int>(Graph_Map_X(p, x, v)); };
    const auto py = [&](double v) { return static_cast<int>(Graph_Map_Y(p, y, v)); };
    const struct {
        double a, b;
        History_RGB rgb;
    } curves[] = {{1.0, 2.0, HISTORY_RED},
                  {2.0, 4.0, HISTORY_YELLOW},
                  {3.0, 6.0, HISTORY_GREEN},
                  {1.5, 3.0, HISTORY_WHITE}};
    for (const auto& c : curves) {
        EXPECT_TRUE(History_Near(pixel, px(0.5), py(c.a / 2), c.rgb)) << c.a << ": first segment";
        // The marker of the shown step at 1.5, above the curve.
        EXPECT_EQ(pixel(px(1.5), py((c.a + c.b) / 2) + 7), c.rgb) << c.a << ": marker";
    }
    // Straight segments: the green curve halfway between its points, no staircase.
    EXPECT_TRUE(History_Near(pixel, px(1.5), py(4.5), HISTORY_GREEN, 9));
    EXPECT_FALSE(History_Near(pixel, px(1.5), py(3.0), HISTORY_GREEN, 3));
    const QImage image(loads.Pixels.data(), W, H, static_cast<qsizetype>(loads.Row_Bytes),
                       QImage::Format_BGR888);
    shots::Save_Picture(QPixmap::fromImage(image.mirrored()), "history_graph_picture");
}

// The colours python3-pil reads in a picture file at the points (x, y from the lower left), in order.
std::vector<History_RGB> History_File_Pixels(const std::string& file, int height,
                                             const std::vector<std::pair<int, int>>& points) {
    static constexpr const char* READ = R"(import sys
from PIL import Image
im = Image.open(sys.argv[1]).convert("RGB")
h = int(sys.argv[2])
for a in sys.argv[3:]:
    x, y = (int(v) for v in a.split(","))
    print(*im.getpixel((x, h - 1 - y)))
)";
    std::vector<std::string> args{"/usr/bin/python3", "-c", READ, file, std::to_string(height)};
    for (const auto& [x, y] : points) args.push_back(std::to_string(x) + "," + std::to_string(y));
    const std::string out = file + ".txt";
    const int rc = Test_Run_Program(args, out);
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(rc, 0) << text.str();
    std::vector<History_RGB> colours;
    History_RGB c{};
    while (text >> c[0] >> c[1] >> c[2]) colours.push_back(c);
    return colours;
}

// The File, Export, Image command while the window shows the load curves (Load vs. stroke, YY): one
// picture of each chosen step, drawn by the program's renderer, each with the curves' marks at that
// step's stroke and none at the other step's.
TEST_F(History_Graph_Display, PicturesOfTheChosenStepsMarkEachStepOnTheLoadCurves) {
    constexpr int W = 1000, H = 800; // the graph box 600 x 400 at the lower left
    const std::int32_t id = Post_Window(W, H);
    Code(116);
    PST.nUDIE = 2;
    PST.nLDIE = 1;
    PST.Load_History.Average = 1;
    PST.nLoad_Curves = 4;
    History_Fill_List(PST.Load_History.X, {1.0, 2.0});
    History_Fill_List(PST.Load_History.V, {1.0, 2.0, 2.0, 4.0, 3.0, 6.0, 1.5, 3.0});
    PST.Load_History.nRow = 2;
    PST_Resize_Step_Directory(PST.Step, 3);
    PST.Step.nStep = 3;
    for (std::int32_t i = 1; i <= 3; ++i) PST.Step.Step_Number(i) = 10 * i;
    PST.Step.Current = 2;
    PST.File.Set("/results/curves.q3dsrf");
    const double stroke[4] = {0.0, 1.25, 1.5, 1.75}; // of step entries 1 to 3
    PST.Time = stroke[2];
    Export_Frame_Services services;
    services.Read_Step = [&](const std::string&, bool) { PST.Time = stroke[PST.Step.Current]; };
    services.Face_Facing = [](std::int32_t) {};
    Export_Frame_Services installed = Export_Frame_Set_Services(std::move(services));
    File_Names_Reset(0);
    File_Names.Picture_Width = W;
    File_Names.Picture_Height = H;
    File_Names.Step_Select = 1;
    File_Names.Background = 1;
    File_Names.Step_Flag.Resize(3);
    File_Names.Step_Flag(1) = File_Names.Step_Flag(3) = 1; // entries 1 and 3
    File_Names.Step_Flag(2) = 0;
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("history_pictures_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Offscreen_Render_Install();
    const bool written = Save_Bmp_Window_2((dir / "curves.bmp").string(), 'W', id);
    Offscreen_Render_Remove();
    Export_Frame_Set_Services(std::move(installed));
    EXPECT_TRUE(written);
    EXPECT_EQ(PST.Step.Current, 2);

    const Graph_Plot_Rect p = Graph_Plot_Area(600, 400, 1.0);
    const Graph_Axis x = Graph_Axis_Setup(0.0, 2.0), y = Graph_Axis_Setup(0.0, 6.0);
    const auto px = [&](double v) { return static_cast<int>(Graph_Map_X(p, x, v)); };
    const auto py = [&](double v) { return static_cast<int>(Graph_Map_Y(p, y, v)); };
    const struct {
        double a, b;
        History_RGB rgb;
    } curves[] = {{1.0, 2.0, HISTORY_RED},
                  {2.0, 4.0, HISTORY_YELLOW},
                  {3.0, 6.0, HISTORY_GREEN},
                  {1.5, 3.0, HISTORY_WHITE}};
    // Above each curve at a stroke: where a mark stands.
    const auto marks = [&](double s) {
        std::vector<std::pair<int, int>> points;
        for (const auto& c : curves) points.emplace_back(px(s), py(c.a + (c.b - c.a) * (s - 1.0)) + 7);
        return points;
    };
    for (const auto& [entry, other] : {std::pair{1, 3}, std::pair{3, 1}}) {
        const std::string file = (dir / ("curves_0000" + std::to_string(10 * entry) + ".bmp")).string();
        SCOPED_TRACE(file);
        ASSERT_TRUE(std::filesystem::exists(file));
        const std::vector<History_RGB> at = History_File_Pixels(file, H, marks(stroke[entry]));
        const std::vector<History_RGB> away = History_File_Pixels(file, H, marks(stroke[other]));
        ASSERT_EQ(at.size(), 4u);
        ASSERT_EQ(away.size(), 4u);
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(at[c], curves[c].rgb) << "curve " << c + 1 << ": the step's mark";
            EXPECT_NE(away[c], curves[c].rgb) << "curve " << c + 1 << ": no mark at the other step";
        }
        shots::Save_Picture(QPixmap::fromImage(QImage(QString::fromStdString(file))),
                            QString("history_picture_step_%1").arg(entry));
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "curves.bmp"));
    EXPECT_FALSE(std::filesystem::exists(dir / "curves_000020.bmp"));
    std::filesystem::remove_all(dir);
}

// A result read from its file as the post window opens it: the node and element counts of its two
// steps (125 nodes and 64 elements each, at the times 0.25 and 0.5) reach the window's graph.
TEST_F(History_Graph_Display, ACountGraphOfAResultReadFromItsFile) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("history_graph_counts_" + std::to_string(::getpid()) + ".q3dsrf"))
                                 .string();
    Q3D_Test_File file;
    const Q3D_Test_Mesh mesh = Q3D_Test_Hex_Block(4, 4, 4, 5.0);
    for (int s = 1; s <= 2; ++s) file.Steps.push_back(Q3D_Test_Mesh_Step(mesh, s, 0.25 * s));
    ASSERT_TRUE(Q3D_Test_Write(path, file));
    PST.File.Set(path);
    ASSERT_TRUE(Q3DSRF_Open_Result(path));
    PST.Variable = Model_Word(-61, 122);
    Read_QUELM3D_Q3DSRF(path, "R");
    std::filesystem::remove(path);
    const PST_Node_Element_History& r = PST.Node_Element_History;
    ASSERT_EQ(r.nRow, 2);
    ASSERT_EQ(PST.nNode_Element_Curves, 2);
    EXPECT_EQ(PST.Step.Current, 2);

    constexpr int W = 1000, H = 800;
    const std::int32_t id = Post_Window(W, H);
    Document_Window_Frame frame(id, W, H);
    const QImage image = frame.Picture().convertToFormat(QImage::Format_RGB888);
    ASSERT_EQ(image.width(), W);
    const History_Pixel pixel = [&](int x, int y) {
        const QColor c = GL_Paint_Widget::Pixel(image, x, y);
        return History_RGB{c.red(), c.green(), c.blue()};
    };
    const Graph_Plot_Rect p = Graph_Plot_Area(600, 400, 1.0);
    const Graph_Axis x = Graph_Axis_Setup(0.0, 0.5), y = Graph_Axis_Setup(0.0, 124.99999);
    ASSERT_EQ(y.Top, 200.0);
    const auto px = [&](double v) { return static_cast<int>(Graph_Map_X(p, x, v)); };
    const auto py = [&](double v) { return static_cast<int>(Graph_Map_Y(p, y, v)); };
    EXPECT_TRUE(History_Near(pixel, px(0.375), py(124.99999), HISTORY_RED)) << "nodes";
    EXPECT_TRUE(History_Near(pixel, px(0.375), py(63.99999), HISTORY_YELLOW)) << "elements";
    // Both markers stand on the shown (second) step's point.
    EXPECT_EQ(pixel(px(0.5), py(124.99999) + 7), HISTORY_RED);
    EXPECT_EQ(pixel(px(0.5), py(63.99999) + 7), HISTORY_YELLOW);
    shots::Save_Picture(QPixmap::fromImage(image), "history_graph_counts");
}

} // namespace
