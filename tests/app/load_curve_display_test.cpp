// The load-stroke curve of a result opened as a file, as a user meets it: "YY" of "Load vs. stroke"
// clicked in the post pane and the newest step clicked in its step list, a step shown past the end of
// the load history (its time beyond the history's last stroke, as a dwelling or cooling step leaves
// it); then File, Export, CAD, DXF of the window. On the screen every die's curve runs from no load
// at no stroke through the history's points and the step's marker stands on the curve's last point,
// inside the plot; the status bar reads the same last value; the DXF drawing, read back by ezdxf,
// joins the history's points from the first to the last. In 2-D and in 3-D. A history the reader
// refuses shows no curve, also in the window painted behind the refusal's box.
#include "frame_fixture.h"

#include "../e2e/post_pane_clicks.h"
#include "../export/dxf_export_fixture.h"
#include "../gl/graph_markers.h"
#include "../post/fake_q2d_solver.h"
#include "../post/fake_q3d_solver.h"
#include "../shots.h"
#include "app/document_windows.h"
#include "app/file_dialogs.h"
#include "app/open_dialogs.h"
#include "app/program_wiring.h"
#include "export/dxf_export.h"
#include "gl/graph_draw.h"
#include "gl/history_graph_frame.h"
#include "mesh/model_record.h"
#include "model/module_init.h"
#include "model/post_view/color_maps.h"
#include "model/post_view/graph_axes.h"
#include "model/records/post_record.h"
#include "model/records/project_record.h"
#include "model/shell/file_names.h"
#include "platform/hook_registry.h"
#include "platform/recorder.h"
#include "post/post_pane_layout.h"
#include "post/q2dsrf_records.h"
#include "post/q3dsrf_file.h"
#include "ui/post_view/post_pane.h"

#include <QImage>
#include <QTableWidget>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

class Load_Curve_Display : public Frame_Fixture {
protected:
    void SetUp() override {
        Frame_Fixture::SetUp();
        dir_ = fs::temp_directory_path() / ("load_curve_display_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Init_Module_PRJ(0);
        Init_Module_PST(0);
        Color_Set_Defaults(0);
        // The load graph's switches as a new user finds them (they outlive a result).
        PST.Load_History.Filter = 1;
        PST.Load_History.Section = 0;
        PST.Load_History.Average = 0;
    }
    void TearDown() override {
        Set_File_Dialog_Runner(nullptr);
        if (Pane_Exists(WINDOW_POSTPROCESSING)) Pane_Destroy(WINDOW_POSTPROCESSING);
        QCoreApplication::processEvents();
        Q2DSRF_Clear_State(Q2DSRF_Reader());
        Q3DSRF_Clear_State(Q3DSRF_Reader());
        Init_Module_PST(0);
        Init_Module_PRJ(0);
        Color_Set_Defaults(0);
        File_Names_Reset(0);
        Hook_Registrations_Empty(); // the program's wiring installed here
        Frame_Fixture::TearDown();
        fs::remove_all(dir_);
    }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    // The result at `path` opened as the program opens a file, "YY" of "Load vs. stroke" clicked in
    // the post pane and step `shown` clicked in its step list; the post window's number.
    std::int32_t Show_Load_Curve(const std::string& path, int shown, bool quiet = true) {
        Program_Window_Wiring_Install();
        Make_Frame().resize(1000, 700);
        if (Menu_Frame == 0) Menus_Create(); // the program's menus, as its start builds them
        Open_Named_File(path);
        for (const auto& box : hooks_.Boxes) ADD_FAILURE() << "the open said: " << box.Text;
        std::int32_t window = 0;
        for (std::int32_t i = 1; i <= MDI.nMDI; ++i)
            if (MDI.MDI_Table(i).Kind == MDI_KIND_POSTPROCESSING) window = i;
        if (window == 0 || !Document_Window_Of(window)) {
            ADD_FAILURE() << "no post-processing window";
            return 0;
        }
        if (!Post_Pane_Current()) Pane_Create(WINDOW_POSTPROCESSING);
        Pane_Show(WINDOW_POSTPROCESSING, true);
        QCoreApplication::processEvents();
        Post_Pane* pane = Post_Pane_Current();
        if (!pane) {
            ADD_FAILURE() << "no post pane";
            return 0;
        }
        Post_Pane_Click_Row(pane, "YY", "Load vs. stroke");
        QCoreApplication::processEvents();
        QTableWidget* steps = pane->Steps();
        EXPECT_GE(steps->rowCount(), shown);
        if (steps->rowCount() < shown) return 0;
        QTest::mouseClick(steps->viewport(), Qt::LeftButton, {},
                          steps->visualItemRect(steps->item(shown - 1, 2)).center());
        QCoreApplication::processEvents();
        if (quiet)
            for (const auto& box : hooks_.Boxes) ADD_FAILURE() << "the curve said: " << box.Text;
        return window;
    }

    // What the user sees of the upper die's curve of the window `window` and what its DXF drawing
    // holds, against the history the program read: the shown step at `time`, past the history's
    // last point.
    void Expect_Curve_Screen_And_Drawing(std::int32_t window, double time) {
        EXPECT_EQ(Model_Word_High(PST.Variable), 116);
        EXPECT_NEAR(PST.Time, time, 1e-12);
        const PST_Die_History& r = PST.Load_History;
        const int n = r.nRow, curves = PST.nLoad_Curves;
        ASSERT_GE(n, 2);
        ASSERT_EQ(curves, 2); // the upper and the lower die
        ASSERT_GE(r.V.Count(), n * curves);
        ASSERT_LT(r.X(n), time - 0.05) << "the step lies past the history";
        std::vector<double> x, v;
        for (int k = 1; k <= n; ++k) x.push_back(r.X(k));
        for (int k = 1; k <= n * curves; ++k) v.push_back(r.V(k));

        // The window's graph: the upper die's curve (red) from the plot's origin, no load at no
        // stroke, through the history's points; the step's marker on its last point, inside the plot.
        Frame_List list;
        Graph_Draw(window, 1, list);
        History_Graph graph;
        ASSERT_TRUE(History_Graph_Begin(window, 1, graph));
        const Graph_Extremes e = Graph_Data_Extremes(x, v);
        ASSERT_EQ(e.YMin, 0.0);
        graph.X = Graph_Axis_Setup(e.XMin, e.XMax);
        graph.Y = Graph_Axis_Setup(e.YMin, e.YMax);
        std::vector<std::pair<float, float>> expected{
            {static_cast<float>(History_Graph_Pixel(graph.Plot.Left)),
             static_cast<float>(History_Graph_Pixel(graph.Plot.Bottom))}};
        for (int k = 0; k < n; ++k)
            expected.emplace_back(
                static_cast<float>(History_Graph_Pixel(Graph_Map_X(graph.Plot, graph.X, x[k]))),
                static_cast<float>(History_Graph_Pixel(Graph_Map_Y(graph.Plot, graph.Y, v[k]))));
        std::vector<std::vector<std::pair<float, float>>> red;
        for (const Frame_Item& item : list.Items) {
            if (item.What != Frame_Item::Kind::Draw || item.Primitive != Frame_Primitive::Line_Strip)
                continue;
            const std::uint8_t* c = &list.Color[4 * static_cast<std::size_t>(item.First)];
            if (c[0] != 255 || c[1] != 0 || c[2] != 0) continue;
            red.emplace_back();
            for (int k = item.First; k < item.First + item.Count; ++k)
                red.back().emplace_back(list.Vertex[3 * k], list.Vertex[3 * k + 1]);
        }
        ASSERT_EQ(red.size(), 1u) << "one red curve, the upper die's";
        EXPECT_EQ(red[0], expected);
        const std::vector<std::pair<float, float>> tips = Graph_Marker_Tips(list);
        ASSERT_EQ(tips.size(), static_cast<std::size_t>(curves)) << "one marker a curve";
        EXPECT_EQ(tips[0], expected.back()) << "the marker on the curve's last point";
        EXPECT_LE(tips[0].first, graph.Plot.Right) << "the marker inside the plot";
        EXPECT_GE(tips[0].first, graph.Plot.Left);

        // On the screen: the marker's arrowhead filled above the curve's end, right of it where no
        // curve runs, in the colour of the last marker drawn there (both plates of the 3-D upset carry
        // the same load).
        Document_Window* shown = Document_Window_Of(window);
        ASSERT_NE(shown, nullptr);
        shown->View()->update();
        QCoreApplication::processEvents();
        const QImage image = shown->View()->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(image.isNull());
        int top = 0;
        for (int c = 0; c < curves; ++c)
            if (tips[c] == expected.back()) top = c;
        const std::uint8_t* rgb = Graph_Curve_Color(top + 1);
        const double d = 8.0 * graph.s; // the arrowhead: 2 d wide, 1.4 d high
        const int px = static_cast<int>(expected.back().first + 0.5 * d);
        const int py = image.height() - 1 - static_cast<int>(expected.back().second + 1.2 * d);
        ASSERT_TRUE(px >= 0 && px < image.width() && py >= 0 && py < image.height());
        const QRgb seen = image.pixel(px, py);
        EXPECT_NEAR(qRed(seen), rgb[0], 40) << std::hex << seen;
        EXPECT_NEAR(qGreen(seen), rgb[1], 40) << std::hex << seen;
        EXPECT_NEAR(qBlue(seen), rgb[2], 40) << std::hex << seen;

        // The status bar reads the value the marker points at: the last point's.
        char readout[96];
        std::snprintf(readout, sizeof readout, "Time: %.4f, Upper_Die_1: %.4f, ", time, v[n - 1]);
        const std::string status = Pst_Status_Text();
        EXPECT_EQ(status.rfind(readout, 0), 0u) << status;

        // File, Export, CAD, DXF: the history's points joined in order, the first from point 1.
        const std::string drawing = Path("load.dxf");
        Set_File_Dialog_Runner([drawing](const File_Dialog_Request&) {
            File_Dialog_Answer answer;
            answer.Paths = {drawing};
            answer.Filter_Index = 1;
            return answer;
        });
        Choose_Menu_Command(2179);
        for (const auto& box : hooks_.Boxes) ADD_FAILURE() << "the export said: " << box.Text;
        ASSERT_TRUE(fs::exists(drawing));
        const std::vector<dxf_export_fixture::Dxf_Read_Entity> entities =
            dxf_export_fixture::Dxf_Ezdxf_Entities(drawing);
        ASSERT_FALSE(entities.empty());
        EXPECT_EQ(entities[0].Type, "TEXT");
        EXPECT_EQ(entities[0].Text, "LOAD vs. STROKE: YY");
        std::vector<dxf_export_fixture::Dxf_Read_Entity> upper;
        for (const dxf_export_fixture::Dxf_Read_Entity& en : entities)
            if (en.Type == "LINE" && en.Layer == "Upper_Die_01") upper.push_back(en);
        ASSERT_EQ(upper.size(), static_cast<std::size_t>(n)) << "n - 1 curve lines and the legend line";
        const double xspan = DXF_Graph_Axis_Top(e.XMax), yspan = DXF_Graph_Axis_Top(e.YMax);
        const auto at_x = [&](int k) { return 11.0 + 92.0 * x[k] / xspan; };
        const auto at_y = [&](int k) { return 5.0 + 80.0 * v[k] / yspan; };
        for (int k = 0; k + 1 < n; ++k) {
            SCOPED_TRACE("line " + std::to_string(k + 1));
            EXPECT_NEAR(upper[k].X1, at_x(k), 1e-9);
            EXPECT_NEAR(upper[k].Y1, at_y(k), 1e-9);
            EXPECT_NEAR(upper[k].X2, at_x(k + 1), 1e-9);
            EXPECT_NEAR(upper[k].Y2, at_y(k + 1), 1e-9);
        }
        EXPECT_GT(upper[0].X1, 11.0) << "the drawing's curve starts at the history's first point";
        EXPECT_EQ(upper[n - 1].X1, 104.0); // the legend row
    }

    fs::path dir_;
};

// Boxes as the program shows them: while one is up the event loop runs and the window behind it
// paints. Each box's moment is kept as the user saw it: the picture of the post window behind it.
class Painting_Boxes : public Hook_Recorder {
public:
    int Message_Box(const std::string& text, const std::string& caption, unsigned style) override {
        for (std::int32_t i = 1; i <= MDI.nMDI; ++i)
            if (MDI.MDI_Table(i).Kind == MDI_KIND_POSTPROCESSING && Document_Window_Of(i)) {
                Document_Window* shown = Document_Window_Of(i);
                shown->View()->update();
                QCoreApplication::processEvents();
                Behind.push_back(shown->View()->grabFramebuffer().convertToFormat(QImage::Format_RGB32));
                Window = i;
                Rows.push_back(PST.Load_History.nRow);
            }
        return Hook_Recorder::Message_Box(text, caption, style);
    }
    std::vector<QImage> Behind;
    std::vector<std::int32_t> Rows;
    std::int32_t Window = 0;
};

// Pixels of `image` in a die's curve colour, within 40 of each channel, left of x = `right` (the
// plot's right side, in the graph's pixels: the die legend's names stand beyond it).
int Curve_Pixels(const QImage& image, double right) {
    int found = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < std::min(image.width(), static_cast<int>(right)); ++x) {
            const QRgb seen = image.pixel(x, y);
            for (std::int32_t c = 1; c <= 2; ++c) {
                const std::uint8_t* rgb = Graph_Curve_Color(c);
                found += std::abs(qRed(seen) - rgb[0]) <= 40 && std::abs(qGreen(seen) - rgb[1]) <= 40 &&
                         std::abs(qBlue(seen) - rgb[2]) <= 40;
            }
        }
    return found;
}

} // namespace

// A 2-D result whose steps run on past its load history: steps at 0.1, 0.2, 0.3 and 0.4 s, the
// history's rows at 0.05 to 0.2; the newest step shown, its time 0.4 on a stroke axis that ends at 0.2.
TEST_F(Load_Curve_Display, A2DStepPastTheHistoryIsMarkedOnTheCurvesEnd) {
    Q2D_Test_File file;
    file.History = Fake_Q2D_Solver_History(4);
    const std::string path = Path("upset.q2dsrf");
    ASSERT_TRUE(Q2D_Write_Test_File(path, file, 4, [](std::size_t i) {
        const int s = static_cast<int>(i) + 1;
        Q2D_Test_Step step = Fake_Q2D_Solver_Upset_Step(2, s);
        step.Time[0] = 0.1 * s;
        return step;
    }));
    const std::int32_t window = Show_Load_Curve(path, 4);
    ASSERT_GT(window, 0);
    ASSERT_EQ(PST.Load_History.nRow, 4);
    EXPECT_NEAR(PST.Load_History.X(4), 0.2, 1e-12);
    Expect_Curve_Screen_And_Drawing(window, 0.4);
}

// A 3-D upset of four steps whose load history holds the first two: the newest step shown at the
// stroke 4 of a history that ends at 2.
TEST_F(Load_Curve_Display, A3DStepPastTheHistoryIsMarkedOnTheCurvesEnd) {
    const std::string path = Path("upset.q3dsrf");
    ASSERT_TRUE(Q3D_Test_Write(path, Fake_Q3D_Upset_File(20, 256, 2, 4, 2)));
    const std::int32_t window = Show_Load_Curve(path, 4);
    ASSERT_GT(window, 0);
    ASSERT_EQ(PST.Load_History.nRow, 2);
    EXPECT_NEAR(PST.Load_History.X(2), 2 * FAKE_Q3D_UPSET_STROKE, 1e-12);
    Expect_Curve_Screen_And_Drawing(window, 4 * FAKE_Q3D_UPSET_STROKE);
}

// A 2-D result whose load history holds a second stroke that is no number: "YY" of "Load vs. stroke"
// clicked. The reader refuses the file in its box; behind the box, while it shows, and after it the
// graph draws no curve: none of its colour inside the frame, and nothing run off to the window's
// corner where a point that is no number would land.
TEST_F(Load_Curve_Display, AHistoryTheReaderRefusesDrawsNoCurveBehindItsBox) {
    Q2D_Test_File file;
    file.History = Fake_Q2D_Solver_History(4);
    file.History->Reals[2] = std::numeric_limits<double>::quiet_NaN();
    const std::string path = Path("nan_stroke.q2dsrf");
    ASSERT_TRUE(Q2D_Write_Test_File(
        path, file, 4, [](std::size_t i) { return Fake_Q2D_Solver_Upset_Step(2, static_cast<int>(i) + 1); }));
    Painting_Boxes boxes;
    Install_Hooks(&boxes);
    const std::int32_t window = Show_Load_Curve(path, 4, false);
    Install_Hooks(&hooks_);
    ASSERT_GT(window, 0);
    ASSERT_EQ(boxes.Boxes.size(), 1u);
    EXPECT_NE(boxes.Boxes[0].Text.find("Stroke(s)"), std::string::npos) << boxes.Boxes[0].Text;
    EXPECT_NE(boxes.Boxes[0].Text.find("NAN"), std::string::npos) << boxes.Boxes[0].Text;
    ASSERT_EQ(boxes.Behind.size(), 1u) << "the window painted behind the box";
    EXPECT_EQ(boxes.Rows[0], 0) << "the record the graph draws holds no refused point";
    EXPECT_EQ(boxes.Window, window);
    shots::Save_Picture(QPixmap::fromImage(boxes.Behind[0]), "load_curve_refused_behind_box");

    History_Graph graph;
    ASSERT_TRUE(History_Graph_Begin(window, 1, graph));
    const double right = graph.Plot.Right + 2.0 * graph.s;
    EXPECT_EQ(Curve_Pixels(boxes.Behind[0], right), 0) << "a curve behind the box";
    Document_Window* shown = Document_Window_Of(window);
    ASSERT_NE(shown, nullptr);
    shown->View()->update();
    QCoreApplication::processEvents();
    const QImage after = shown->View()->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(Curve_Pixels(after, right), 0) << "a curve after the box";
    EXPECT_EQ(PST.Load_History.nRow, 0);
}
