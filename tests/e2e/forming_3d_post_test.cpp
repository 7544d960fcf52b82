// The post-processing of the 3-D upset run as a user meets it in the post view: a section through the
// billet from the slice button's drop-down, flow lines from the variable tree, a tracked point picked
// on the billet, and the load-stroke curve; each checked by what the window draws and by the values it
// shows against those the fake solver wrote.
#include "forming_3d_project.h"
#include "post_pane_clicks.h"

#include "app/frame_layout.h"
#include "app/post_pane_install.h"
#include "app/shell.h"
#include "app/tracking_dialog_open.h"
#include "export/hdn_model_view.h"
#include "gl/gl_scene_least.h"
#include "gl/graph_draw.h"
#include "gl/history_graph_frame.h"
#include "gl/history_graphs.h"
#include "gl/post_models.h"
#include "gl/post_overlays.h"
#include "gl/post_slice.h"
#include "model/project/post_toolbar_column.h"
#include "model/records/cutting_planes.h"
#include "model/records/flow_lines.h"
#include "model/records/history_curves.h"
#include "model/records/iso_lines.h"
#include "model/shell/window_table.h"
#include "post/post_pane_layout.h"
#include "post/post_variable_tree.h"
#include "tests/export/dxf_export_fixture.h"
#include "tests/gl/flow_line_pixels.h"
#include "tests/gl/graph_markers.h"
#include "tests/gl/halo_texts.h"
#include "tests/shots.h"
#include "ui/post_view/post_pane.h"
#include "ui/post_view/section_plane_dialog.h"
#include "ui/post_view/tracking_dialog.h"
#include "ui/project/shortcut_toolbar.h"

#include <QAction>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QMenu>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <set>
#include <utility>

#include <gtest/gtest.h>

namespace {

using namespace forming_3d;

constexpr int POST_SIZE = 4; // the billet's hexahedra along each edge

class Forming_3D_Post : public Forming_3D_Project {
protected:
    // The project built and run with the upset's fuller result, its last step shown in effective
    // strain in the post-processing window.
    void Run_Upset() {
        // The load graph's switches as a new user finds them (they outlive a result, and an earlier
        // test of this program may have left them changed).
        PST.Load_History.Filter = 1;
        PST.Load_History.Section = 0;
        PST.Load_History.Average = 0;
        ASSERT_NO_FATAL_FAILURE(Build_Project());
        solver_options_ = " --upset --size " + std::to_string(POST_SIZE);
        ASSERT_NO_FATAL_FAILURE(Check_And_Run());
        for (const auto& box : hooks_.Boxes) ADD_FAILURE() << "the run said: " << box.Text;
        ASSERT_EQ(PST.Step.Current, RUN_STEPS);
        for (std::int32_t i = 1; i <= MDI.nMDI; ++i)
            if (MDI.MDI_Table(i).Kind == MDI_KIND_POSTPROCESSING) window_ = i;
        ASSERT_GT(window_, 0);
        ASSERT_NE(Document_Window_Of(window_), nullptr);
        Show_Effective_Strain();
        Redraw();
    }
    void Redraw() {
        Document_Window_Of(window_)->View()->update();
        QCoreApplication::processEvents();
    }
    QImage Grab() {
        Redraw();
        return Document_Window_Of(window_)->View()->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    }
    // The row of the variable tree with `code`, clicked in the post pane as a user picks it.
    void Choose_Variable(std::int32_t code) { Post_Pane_Click_Variable(Post_Pane_Current(), code); }
    // Entry `entry` of the drop-down of post toolbar button `command`.
    void Choose_Dropdown(std::int32_t command, int entry) {
        Shortcut_Palette* palette = Toolbar_Show_Palette_Widget();
        ASSERT_NE(palette, nullptr);
        ASSERT_NE(palette->Button(command), nullptr);
        ASSERT_TRUE(palette->Button(command)->isEnabled()) << command;
        QMenu* menu = palette->Button(command)->menu();
        ASSERT_NE(menu, nullptr);
        emit menu->aboutToShow();
        for (QAction* a : menu->actions())
            if (!a->isSeparator() && a->data().toInt() == entry) {
                emit menu->triggered(a);
                QCoreApplication::processEvents();
                return;
            }
        ADD_FAILURE() << "no entry " << entry << " in the drop-down of " << command;
    }
    const Window_View& View() const { return MDI.MDI_Table(window_); }
    // The pixel of the view (from its top left) that shows the model point p.
    QPoint Pixel_Of(const double p[3]) const {
        const Window_View& view = View();
        double v[3];
        View_Transform_Point(view, p, v);
        const double* box = view.View_Box;
        const double x = view.Viewport[0] + (v[0] - box[0]) / (box[2] - box[0]) * view.Viewport[2];
        const double y = view.Viewport[1] + (v[1] - box[1]) / (box[3] - box[1]) * view.Viewport[3];
        return {static_cast<int>(std::lround(x)),
                Document_Window_Of(window_)->View()->height() - 1 - static_cast<int>(std::lround(y))};
    }
    // The model length of one pixel of the view.
    double Pixel_Length() const {
        const Window_View& view = View();
        return (view.View_Box[2] - view.View_Box[0]) / view.Viewport[2];
    }
    // Step `step` clicked in the post pane's step list.
    void Show_Step(std::int32_t step) {
        Post_Pane* pane = Post_Pane_Current();
        ASSERT_NE(pane, nullptr);
        QTableWidget* list = pane->Steps();
        ASSERT_GE(list->rowCount(), step);
        const QRect cell = list->visualItemRect(list->item(step - 1, 2));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        QCoreApplication::processEvents();
        for (const auto& box : hooks_.Boxes) ADD_FAILURE() << "step " << step << " said: " << box.Text;
    }

    // Slice, Customize...: the +XY plane typed at z = 6 in the cutting dialog, the part behind it kept
    // (its cap facing the front view), OK.
    void Cut_At_Z_6() {
        Choose_Dropdown(PST_TOOLBAR_SLICE, 3); // "Customize..."
        for (const auto& box : hooks_.Boxes) ADD_FAILURE() << "the cutting dialog said: " << box.Text;
        Dialog_PST_CUT* cut = Section_Plane_Dialog();
        ASSERT_NE(cut, nullptr);
        cut->Kind_List()->setCurrentIndex(0);
        cut->Command(IDC_CUT_KIND);
        cut->Direction_List()->setCurrentIndex(0); // "+XY Plane", facing the front view
        cut->Command(IDC_CUT_DIRECTION);
        cut->Flip_Box()->setChecked(false);
        cut->Command(IDC_CUT_FLIP);
        cut->Position_Box()->selectAll();
        QTest::keyClicks(cut->Position_Box(), "6");
        QTest::keyClick(cut->Position_Box(), Qt::Key_Return);
        QTest::mouseClick(cut->OK_Button(), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(Section_Plane_Dialog(), nullptr);
        EXPECT_EQ(Model_Word_Low(PST.Cut_Word), 1);
        for (const auto& box : hooks_.Boxes) ADD_FAILURE() << "the section said: " << box.Text;
    }

    std::int32_t window_ = 0;
    const Q3D_Test_File written_ = Fake_Q3D_Upset_File(20, 256, POST_SIZE, RUN_STEPS, RUN_STEPS);
};

// The vertices of the list's draw items of the primitives `take` accepts, and how many of them lie at
// one of the model points xyz (n of them) taken through the view.
struct Drawn_Count {
    int Vertices = 0, On_Points = 0;
};
Drawn_Count Count_Drawn_At(const Frame_List& list, const Window_View& view, const Array_R8& xyz, int n,
                           bool (*take)(Frame_Primitive)) {
    std::vector<std::array<double, 3>> at;
    for (int p = 1; p <= n; ++p) {
        double v[3];
        View_Transform_Point(view, xyz.At(3 * p - 2), v);
        at.push_back({v[0], v[1], v[2]});
    }
    Drawn_Count count;
    for (const Frame_Item& item : list.Items) {
        if (item.What != Frame_Item::Kind::Draw || !take(item.Primitive)) continue;
        for (int k = item.First; k < item.First + item.Count; ++k) {
            ++count.Vertices;
            const float* q = &list.Vertex[3 * static_cast<std::size_t>(k)];
            for (const auto& v : at)
                if (std::abs(v[0] - q[0]) < 1e-3 && std::abs(v[1] - q[1]) < 1e-3 &&
                    std::abs(v[2] - q[2]) < 1e-3) {
                    ++count.On_Points;
                    break;
                }
        }
    }
    return count;
}

// Slice, Customize...: the +XY plane typed at z = 6 in the cutting dialog, OK. The billet's section
// lies in that plane across the whole pressed billet, each section node on an element edge between
// two of the solver's nodes with their strains in proportion, and the window draws the section's
// faces where its nodes lie; another step shown is cut by the same plane.
TEST_F(Forming_3D_Post, ASectionThroughTheBilletShowsTheWrittenStrainInThePlane) {
    ASSERT_NO_FATAL_FAILURE(Run_Upset());
    ASSERT_NO_FATAL_FAILURE(Cut_At_Z_6());

    // The plane z = 6, a thousandth beyond it along its normal.
    ASSERT_NEAR(std::abs(CUT.Normal[2]), 1.0, 1e-12);
    const double plane = -CUT.Offset / CUT.Normal[2];
    EXPECT_NEAR(plane, 6.0, 0.0011);
    ASSERT_GE(CUT.nWPCS, 1);
    const CUT_Section& section = CUT.WPCS(1);
    ASSERT_GT(section.T3.nFace, 0);
    ASSERT_GT(section.V3.nXYZ, 0);
    const int s = RUN_STEPS;
    const double height = FAKE_Q3D_UPSET_EDGE - FAKE_Q3D_UPSET_STROKE * s;
    const std::vector<double>& xyz = written_.Steps.back().N.at(1);
    const std::vector<double>& strain = written_.Steps.back().N.at(18);
    const auto nodes = static_cast<std::int32_t>(strain.size());
    double lo[3] = {1e9, 1e9, 1e9}, hi[3] = {-1e9, -1e9, -1e9};
    for (int v = 1; v <= section.V3.nXYZ; ++v) {
        const double* x = section.V3.XYZ.At(3 * v - 2);
        SCOPED_TRACE("section node " + std::to_string(v));
        EXPECT_NEAR(x[2], plane, 1e-9);
        for (int c = 0; c < 3; ++c) lo[c] = std::min(lo[c], x[c]), hi[c] = std::max(hi[c], x[c]);
        // On the element edge between two written nodes on either side of the plane, with the
        // strain written there in the same proportion.
        const std::int32_t n1 = section.IP.N1(v), n2 = section.IP.N2(v);
        ASSERT_TRUE(n1 >= 1 && n1 <= nodes && n2 >= 1 && n2 <= nodes) << n1 << " " << n2;
        const double w1 = section.IP.W1(v), w2 = section.IP.W2(v);
        EXPECT_NEAR(w1 + w2, 1.0, 1e-12);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(x[c], w1 * xyz[3 * (n1 - 1) + c] + w2 * xyz[3 * (n2 - 1) + c], 1e-9) << c;
        EXPECT_LE((xyz[3 * (n1 - 1) + 2] - plane) * (xyz[3 * (n2 - 1) + 2] - plane), 1e-12);
        EXPECT_NEAR(section.IP.Scal(v), w1 * strain[n1 - 1] + w2 * strain[n2 - 1], 1e-9);
    }
    // The whole cross-section: from the lower plate to the upper one, across the bulged width.
    const double spread = std::sqrt(FAKE_Q3D_UPSET_EDGE / height);
    EXPECT_NEAR(lo[1], 0.0, 1e-9);
    EXPECT_NEAR(hi[1], height, 1e-9);
    EXPECT_NEAR(lo[0], 5.0 - 5.0 * spread, 1e-9);
    EXPECT_NEAR(hi[0], 5.0 + 5.0 * spread, 1e-9);
    double area = 0;
    for (int f = 1; f <= section.T3.nFace; ++f) {
        const double* a = section.V3.XYZ.At(3 * section.T3.Node(3 * f - 2) - 2);
        const double* b = section.V3.XYZ.At(3 * section.T3.Node(3 * f - 1) - 2);
        const double* c = section.V3.XYZ.At(3 * section.T3.Node(3 * f) - 2);
        area += 0.5 * std::abs((b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]));
    }
    EXPECT_NEAR(area, height * 10.0 * spread, 1e-6) << "the section covers the cross-section once";

    // The window's slice scene: triangles whose corners are the section's nodes through the view.
    Frame_List list;
    PST_Draw_Sections(window_, list);
    const Drawn_Count caps =
        Count_Drawn_At(list, View(), section.V3.XYZ, section.V3.nXYZ,
                       [](Frame_Primitive p) { return p == Frame_Primitive::Triangles; });
    EXPECT_GE(caps.Vertices, 3 * section.T3.nFace);
    EXPECT_EQ(caps.On_Points, caps.Vertices) << "every drawn corner is a section node";

    // On the screen the cap faces the front view in the legend's colours of the written strain,
    // which is largest at half the height: green there over blue, blue by the plates over green.
    const double strain_mid = [&] {
        const double p[3] = {5.0, FAKE_Q3D_UPSET_EDGE / 2, 5.0};
        return Fake_Q3D_Upset_Strain(p, s);
    }();
    const double strain_foot = [&] {
        const double p[3] = {5.0, 0.0, 5.0};
        return Fake_Q3D_Upset_Strain(p, s);
    }();
    ASSERT_GT(strain_mid, strain_foot);
    const QImage image = Grab();
    const double mid[3] = {5.0, height / 2, plane}, foot[3] = {5.0, 0.04 * height, plane};
    const QRgb at_mid = image.pixel(Pixel_Of(mid)), at_foot = image.pixel(Pixel_Of(foot));
    EXPECT_GT(qGreen(at_mid), qBlue(at_mid)) << std::hex << at_mid;
    EXPECT_GT(qBlue(at_foot), qGreen(at_foot)) << std::hex << at_foot;

    // Step 1 chosen in the step list: the same plane cuts the billet as the solver left it then.
    ASSERT_NO_FATAL_FAILURE(Show_Step(1));
    ASSERT_EQ(Model_Word_Low(PST.Cut_Word), 1);
    ASSERT_GE(CUT.nWPCS, 1);
    const CUT_Section& earlier = CUT.WPCS(1);
    ASSERT_GT(earlier.V3.nXYZ, 0);
    const std::vector<double>& xyz1 = written_.Steps.front().N.at(1);
    double top = -1e9;
    for (int v = 1; v <= earlier.V3.nXYZ; ++v) {
        const double* x = earlier.V3.XYZ.At(3 * v - 2);
        EXPECT_NEAR(x[2], plane, 1e-9) << v;
        const std::int32_t n1 = earlier.IP.N1(v), n2 = earlier.IP.N2(v);
        ASSERT_TRUE(n1 >= 1 && n1 <= nodes && n2 >= 1 && n2 <= nodes) << n1 << " " << n2;
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(x[c],
                        earlier.IP.W1(v) * xyz1[3 * (n1 - 1) + c] + earlier.IP.W2(v) * xyz1[3 * (n2 - 1) + c],
                        1e-9)
                << v << " " << c;
        top = std::max(top, x[1]);
    }
    EXPECT_NEAR(top, FAKE_Q3D_UPSET_EDGE - FAKE_Q3D_UPSET_STROKE, 1e-9);
}

// File, Export, CAD, DXF of the cut-away view of the section above: the hidden-line drawing shows
// what the window shows in the front view, the billet's cap at z = 6 (its outline whole, the cut-away
// front face's mesh lines gone from inside it), as ezdxf reads the file.
TEST_F(Forming_3D_Post, TheDrawingOfTheCutAwayViewShowsTheCapInPlaceOfTheFrontFace) {
    ASSERT_NO_FATAL_FAILURE(Run_Upset());
    ASSERT_NO_FATAL_FAILURE(Cut_At_Z_6());
    const fs::path file = fs::path(folder_) / "cut.dxf";
    ASSERT_NO_FATAL_FAILURE(Export_Steps(2179, file.string(), {RUN_STEPS}));
    std::vector<std::array<double, 4>> lines;
    for (const auto& e : dxf_export_fixture::Dxf_Ezdxf_Entities(file))
        if (e.Type == "LINE") lines.push_back({e.X1, e.Y1, e.X2, e.Y2});
    ASSERT_FALSE(lines.empty());

    // The cap's corners in the drawing's (view) coordinates: left, bottom, right, top.
    const double height = FAKE_Q3D_UPSET_EDGE - FAKE_Q3D_UPSET_STROKE * RUN_STEPS;
    const double spread = std::sqrt(FAKE_Q3D_UPSET_EDGE / height);
    double low[3], high[3];
    const double p_low[3] = {5.0 - 5.0 * spread, 0.0, 6.0}, p_high[3] = {5.0 + 5.0 * spread, height, 6.0};
    HDN_View_Transform(View().View_Matrix, p_low, 1.0, low);
    HDN_View_Transform(View().View_Matrix, p_high, 1.0, high);
    const double cap[4] = {std::min(low[0], high[0]), std::min(low[1], high[1]), std::max(low[0], high[0]),
                           std::max(low[1], high[1])};
    const double eps = 1e-6 * (cap[2] - cap[0]);
    ASSERT_GT(cap[3] - cap[1], 100 * eps);

    // Nothing is drawn inside the cap: the front face's mesh lines, which the uncut view shows there,
    // lie beyond the plane.
    for (const auto& l : lines) {
        const double mx = 0.5 * (l[0] + l[2]), my = 0.5 * (l[1] + l[3]);
        EXPECT_FALSE(mx > cap[0] + eps && mx < cap[2] - eps && my > cap[1] + eps && my < cap[3] - eps)
            << "a line inside the cap: " << l[0] << " " << l[1] << " " << l[2] << " " << l[3];
    }
    // Each side of the cap's outline is drawn from end to end (in pieces where other lines meet it).
    const auto side_covered = [&](int along, double at, double from, double to) {
        std::vector<std::pair<double, double>> pieces;
        for (const auto& l : lines)
            if (std::abs(l[1 - along] - at) <= eps && std::abs(l[3 - along] - at) <= eps)
                pieces.emplace_back(std::min(l[along], l[2 + along]), std::max(l[along], l[2 + along]));
        std::sort(pieces.begin(), pieces.end());
        double reach = from;
        for (const auto& [a, b] : pieces)
            if (a <= reach + eps) reach = std::max(reach, b);
        return reach >= to - eps;
    };
    EXPECT_TRUE(side_covered(0, cap[1], cap[0], cap[2])) << "bottom";
    EXPECT_TRUE(side_covered(0, cap[3], cap[0], cap[2])) << "top";
    EXPECT_TRUE(side_covered(1, cap[0], cap[1], cap[3])) << "left";
    EXPECT_TRUE(side_covered(1, cap[2], cap[1], cap[3])) << "right";
}

// The same cut seen from the side (View, 3D Views, Y-Z Plane): the billet's side face and the plates
// end at the plane, the billet's mesh lines along z shortened to meet it there, nothing of what lies
// beyond it drawn.
TEST_F(Forming_3D_Post, TheDrawingOfTheCutAwayViewFromTheSideEndsAtThePlane) {
    ASSERT_NO_FATAL_FAILURE(Run_Upset());
    ASSERT_NO_FATAL_FAILURE(Cut_At_Z_6());
    if (Menu_Frame == 0) Menus_Create();
    Frame_Show_Menu(Menu_MDI); // the project's menu bar
    Choose_Menu_Command(2342); // View, 3D Views, Y-Z Plane
    const fs::path file = fs::path(folder_) / "cut_side.dxf";
    ASSERT_NO_FATAL_FAILURE(Export_Steps(2179, file.string(), {RUN_STEPS}));

    // The drawing is affine in the model's y and z, whatever the depth x.
    const double* m = View().View_Matrix;
    double o[3], ox[3], oy[3], oz[3];
    const double p0[3] = {0, 0, 0}, px[3] = {1, 0, 0}, py[3] = {0, 1, 0}, pz[3] = {0, 0, 1};
    HDN_View_Transform(m, p0, 1.0, o);
    HDN_View_Transform(m, px, 1.0, ox);
    HDN_View_Transform(m, py, 1.0, oy);
    HDN_View_Transform(m, pz, 1.0, oz);
    ASSERT_NEAR(ox[0], o[0], 1e-9) << "the view looks along x";
    ASSERT_NEAR(ox[1], o[1], 1e-9) << "the view looks along x";
    const double a = oy[0] - o[0], b = oz[0] - o[0], c = oy[1] - o[1], d = oz[1] - o[1];
    const double det = a * d - b * c;
    ASSERT_GT(std::abs(det), 1e-12);
    const auto model_yz = [&](double vx, double vy, double& y, double& z) {
        y = (d * (vx - o[0]) - b * (vy - o[1])) / det;
        z = (-c * (vx - o[0]) + a * (vy - o[1])) / det;
    };

    const double height = FAKE_Q3D_UPSET_EDGE - FAKE_Q3D_UPSET_STROKE * RUN_STEPS;
    const double spread = std::sqrt(FAKE_Q3D_UPSET_EDGE / height);
    const double back = 5.0 - 5.0 * spread, eps = 1e-6;
    // The plane the section cutting placed: z = 6, a thousandth off along its normal.
    ASSERT_NEAR(std::abs(CUT.Normal[2]), 1.0, 1e-12);
    const double plane = -CUT.Offset / CUT.Normal[2];
    ASSERT_NEAR(plane, 6.0, 0.0011);
    constexpr int ROWS = POST_SIZE - 1; // the inner mesh lines along z on the side face
    std::vector<std::vector<std::pair<double, double>>> along(ROWS);
    int lines = 0;
    for (const auto& e : dxf_export_fixture::Dxf_Ezdxf_Entities(file)) {
        if (e.Type != "LINE") continue;
        ++lines;
        double y1, z1, y2, z2;
        model_yz(e.X1, e.Y1, y1, z1);
        model_yz(e.X2, e.Y2, y2, z2);
        EXPECT_LE(std::max(z1, z2), plane + eps)
            << "a line beyond the plane: y " << y1 << " z " << z1 << " to y " << y2 << " z " << z2;
        for (int r = 0; r < ROWS; ++r) {
            const double y = height * (r + 1) / POST_SIZE;
            if (std::abs(y1 - y) <= eps && std::abs(y2 - y) <= eps)
                along[r].emplace_back(std::min(z1, z2), std::max(z1, z2));
        }
    }
    ASSERT_GT(lines, 0);
    // Each inner mesh line along z runs from the billet's back to the plane.
    for (int r = 0; r < ROWS; ++r) {
        std::sort(along[r].begin(), along[r].end());
        double reach = back;
        for (const auto& [z1, z2] : along[r])
            if (z1 <= reach + eps) reach = std::max(reach, z2);
        EXPECT_NEAR(reach, plane, eps) << "the mesh line at y = " << height * (r + 1) / POST_SIZE;
    }
}

// The same cut-away view in ISO Line contour mode (the contour button's drop-down): the drawing
// carries the section's iso lines on the cap, each a line along which the section's strain, as the
// section's triangles interpolate the values they hold, keeps one value.
TEST_F(Forming_3D_Post, TheDrawingOfTheCutAwayViewInIsoLinesHoldsTheSectionsIsoLines) {
    ASSERT_NO_FATAL_FAILURE(Run_Upset());
    ASSERT_NO_FATAL_FAILURE(Cut_At_Z_6());
    Choose_Dropdown(PST_TOOLBAR_CONTOUR, 3); // "ISO Line"
    ASSERT_EQ(PST.Contour_Display, 2);
    const fs::path file = fs::path(folder_) / "cut_iso.dxf";
    ASSERT_NO_FATAL_FAILURE(Export_Steps(2179, file.string(), {RUN_STEPS}));
    ASSERT_GE(CUT.nWPCS, 1);
    const CUT_Section& section = CUT.WPCS(1);
    ASSERT_GT(section.T3.nFace, 0);

    // The drawing's point (x, y) back on the plane z = 6: the view is affine in the model's x and y there.
    const double* m = View().View_Matrix;
    double o[3], ex[3], ey[3];
    const double p0[3] = {0, 0, 6}, px[3] = {1, 0, 6}, py[3] = {0, 1, 6};
    HDN_View_Transform(m, p0, 1.0, o);
    HDN_View_Transform(m, px, 1.0, ex);
    HDN_View_Transform(m, py, 1.0, ey);
    const double a = ex[0] - o[0], b = ey[0] - o[0], c = ex[1] - o[1], d = ey[1] - o[1];
    const double det = a * d - b * c;
    ASSERT_GT(std::abs(det), 1e-12);
    // The strain there as the section's triangles interpolate it; false outside every triangle.
    const auto strain_at = [&](double vx, double vy, double& value) {
        const double x = (d * (vx - o[0]) - b * (vy - o[1])) / det;
        const double y = (-c * (vx - o[0]) + a * (vy - o[1])) / det;
        for (int f = 1; f <= section.T3.nFace; ++f) {
            const int n[3] = {section.T3.Node(3 * f - 2), section.T3.Node(3 * f - 1), section.T3.Node(3 * f)};
            const double* q[3] = {section.V3.XYZ.At(3 * n[0] - 2), section.V3.XYZ.At(3 * n[1] - 2),
                                  section.V3.XYZ.At(3 * n[2] - 2)};
            const double area =
                (q[1][0] - q[0][0]) * (q[2][1] - q[0][1]) - (q[2][0] - q[0][0]) * (q[1][1] - q[0][1]);
            if (std::abs(area) < 1e-12) continue;
            // Barycentric weights of the second and third corner.
            const double l1 =
                ((x - q[0][0]) * (q[2][1] - q[0][1]) - (y - q[0][1]) * (q[2][0] - q[0][0])) / area;
            const double l2 =
                ((q[1][0] - q[0][0]) * (y - q[0][1]) - (q[1][1] - q[0][1]) * (x - q[0][0])) / area;
            const double l0 = 1.0 - l1 - l2;
            if (l0 < -1e-9 || l1 < -1e-9 || l2 < -1e-9) continue;
            value = l0 * section.IP.Scal(n[0]) + l1 * section.IP.Scal(n[1]) + l2 * section.IP.Scal(n[2]);
            return true;
        }
        return false;
    };
    double lo = 1e30, hi = -1e30;
    for (int v = 1; v <= section.IP.nIP; ++v)
        lo = std::min(lo, section.IP.Scal(v)), hi = std::max(hi, section.IP.Scal(v));
    ASSERT_GT(hi - lo, 1e-6);

    // The cap's sides in the drawing: its left and right edges (x) in the front view.
    const double height = FAKE_Q3D_UPSET_EDGE - FAKE_Q3D_UPSET_STROKE * RUN_STEPS;
    const double spread = std::sqrt(FAKE_Q3D_UPSET_EDGE / height);
    double left[3], right[3];
    const double p_left[3] = {5.0 - 5.0 * spread, 1, 6}, p_right[3] = {5.0 + 5.0 * spread, 1, 6};
    HDN_View_Transform(m, p_left, 1.0, left);
    HDN_View_Transform(m, p_right, 1.0, right);
    const double side_eps = 1e-6 * std::abs(right[0] - left[0]);
    const double tol = 1e-6 * (hi - lo);
    int iso_lines = 0;
    std::set<long long> levels;
    for (const auto& e : dxf_export_fixture::Dxf_Ezdxf_Entities(file)) {
        if (e.Type != "LINE") continue;
        double f1 = 0, f2 = 0, fm = 0;
        // Lines of the cap only (the plates' lines run along its top and bottom and beyond).
        if (!strain_at(0.5 * (e.X1 + e.X2), 0.5 * (e.Y1 + e.Y2), fm) || !strain_at(e.X1, e.Y1, f1) ||
            !strain_at(e.X2, e.Y2, f2))
            continue;
        const bool one_value = std::abs(f1 - fm) <= tol && std::abs(f2 - fm) <= tol;
        if (!one_value) {
            // Only the cap's left and right edges cross the levels.
            const bool on_side =
                (std::abs(e.X1 - left[0]) <= side_eps && std::abs(e.X2 - left[0]) <= side_eps) ||
                (std::abs(e.X1 - right[0]) <= side_eps && std::abs(e.X2 - right[0]) <= side_eps);
            EXPECT_TRUE(on_side) << "a line across the levels on the cap: " << e.X1 << " " << e.Y1 << " "
                                 << e.X2 << " " << e.Y2;
            continue;
        }
        if (fm <= lo + tol || fm >= hi - tol) continue; // the top and bottom edges: the plates' strain
        ++iso_lines;
        levels.insert(std::llround(fm * 1e6));
    }
    // Every marked section segment of the billet's iso record once.
    ASSERT_GE(ISO.nWPCS, 1);
    const ISO_Record& iso = ISO.WPCS(1);
    int marked = 0;
    for (int k = iso.Segment.nSegment + 1; k <= iso.Segment.nSegment2; ++k)
        marked += iso.Segment.List1(k) >= 1;
    EXPECT_GT(iso_lines, 0) << "no iso line of the section in the drawing";
    EXPECT_EQ(iso_lines, marked);
    EXPECT_GT(levels.size(), 1u) << "the section's iso lines of more than one level";
}

// Where the material point at x in step `from` is in step `to`.
std::array<double, 3> Upset_Carry(const double* x, int from, int to) {
    const auto factor = [](int s) {
        return (FAKE_Q3D_UPSET_EDGE - FAKE_Q3D_UPSET_STROKE * s) / FAKE_Q3D_UPSET_EDGE;
    };
    const double f = factor(to) / factor(from), spread = std::sqrt(1.0 / f), mid = FAKE_Q3D_UPSET_EDGE / 2;
    return {mid + (x[0] - mid) * spread, x[1] * f, mid + (x[2] - mid) * spread};
}

// The sharpest turn (degrees) between two segments in a row of one line of `iso` on the plane
// z = `front`.
double Sharpest_Turn_On(const ISO_Record& iso, double front) {
    double sharpest = 0;
    const auto at = [&](int end) { return iso.Point.XYZ.At(3 * iso.Segment.Ends(end) - 2); };
    for (int e = 1; e < iso.Segment.nSegment; ++e) {
        if (iso.Segment.Ends(2 * e) != iso.Segment.Ends(2 * e + 1)) continue; // another line begins
        const double *a = at(2 * e - 1), *b = at(2 * e), *c = at(2 * e + 2);
        if (std::abs(a[2] - front) > 1e-9 || std::abs(c[2] - front) > 1e-9) continue;
        const double u[2] = {b[0] - a[0], b[1] - a[1]}, v[2] = {c[0] - b[0], c[1] - b[1]};
        const double lengths = std::hypot(u[0], u[1]) * std::hypot(v[0], v[1]);
        if (!(lengths > 1e-18)) continue;
        const double cosine = std::clamp((u[0] * v[0] + u[1] * v[1]) / lengths, -1.0, 1.0);
        sharpest = std::max(sharpest, std::acos(cosine) * 180 / 3.141592653589793);
    }
    return sharpest;
}

// The flow lines chosen in the variable tree: the lines of the grid the solver laid on the billet's
// front and back faces, on the grid's positions the solver wrote for the shown step, on the pressed
// billet's faces; the lines of the first step carried by the upset's motion are those of the last, and
// the window draws them where they are, seen on the billet's front face in the front view (they used
// to lie inside it, hidden by its faces: an empty white box under the heading). Along each line the
// front face's lines turn gently: a grid on the front face alone had the axis of its flow parameter
// across it, where the lines broke into teeth and small triangles.
TEST_F(Forming_3D_Post, FlowLinesMoveWithTheWrittenGridAndAreDrawnThere) {
    ASSERT_NO_FATAL_FAILURE(Run_Upset());
    Choose_Variable(10);
    for (const auto& box : hooks_.Boxes) ADD_FAILURE() << "the flow lines said: " << box.Text;
    EXPECT_EQ(Model_Word_Low(PST.Variable), 10);
    const int cells = Fake_Q3D_Upset_Grid_Cells(POST_SIZE);
    ASSERT_EQ(PST.Flow3D.nPoint2, FAKE_Q3D_UPSET_GRID_FACES * (cells + 1) * (cells + 1));
    ASSERT_EQ(PST.Flow3D.nTria, FAKE_Q3D_UPSET_GRID_FACES * 2 * cells * cells);
    const std::vector<double>& grid = written_.Steps.back().N.at(36);
    for (int i = 0; i < 3 * PST.Flow3D.nPoint2; ++i) EXPECT_DOUBLE_EQ(PST.Flow3D.Point2(i + 1), grid[i]) << i;

    ASSERT_GE(ISO.nWPCS, 1);
    const ISO_Record& iso = ISO.WPCS(1);
    ASSERT_GT(iso.Segment.nSegment, 0);
    const int s = RUN_STEPS;
    const double height = FAKE_Q3D_UPSET_EDGE - FAKE_Q3D_UPSET_STROKE * s;
    const double spread = std::sqrt(FAKE_Q3D_UPSET_EDGE / height);
    const double front = 5.0 + 5.0 * spread, back = 5.0 - 5.0 * spread;
    int on_front = 0;
    for (int p = 1; p <= iso.Point.nPoint; ++p) {
        const double* x = iso.Point.XYZ.At(3 * p - 2);
        SCOPED_TRACE("flow point " + std::to_string(p));
        on_front += std::abs(x[2] - front) < 1e-9;
        EXPECT_TRUE(std::abs(x[2] - front) < 1e-9 || std::abs(x[2] - back) < 1e-9) << x[2];
        EXPECT_GE(x[1], -1e-9);
        EXPECT_LE(x[1], height + 1e-9);
        EXPECT_LE(std::abs(x[0] - 5.0), 5.0 * spread + 1e-9);
    }
    EXPECT_GT(on_front, iso.Point.nPoint / 4);
    EXPECT_LT(Sharpest_Turn_On(iso, front), 45.0);

    // On the screen: black lines across the billet's front face, at the segments' middles, with the
    // face's light grey between them (a pixel of the face away from every line).
    {
        const QImage image = Grab();
        shots::Save_Picture(QPixmap::fromImage(image), "forming_3d_flow_lines");
        const double corner_lo[3] = {5.0 - 5.0 * spread, 0.0, front},
                     corner_hi[3] = {5.0 + 5.0 * spread, height, front};
        const QPoint a = Pixel_Of(corner_lo), b = Pixel_Of(corner_hi);
        const QRect face = QRect(a, b).normalized().adjusted(4, 4, -4, -4);
        ASSERT_GT(face.width(), 40);
        ASSERT_GT(face.height(), 20);
        const Flow_Line_Pixels seen = Flow_Line_Pixels_In(
            image, iso, face, [this](const double* p) { return Pixel_Of(p); },
            [front](const double* m) { return std::abs(m[2] - front) < 1e-9; });
        ASSERT_GT(seen.Inside, 100);
        EXPECT_GE(seen.Drawn, seen.Inside * 95 / 100)
            << seen.Drawn << " of " << seen.Inside << " segment middles drawn black";
        EXPECT_GT(seen.Face_Light, face.width() * face.height() / 3) << "the billet's face between the lines";
    }
    // The lines follow the material: those of the first step, carried by the upset's motion to the
    // last, are the lines of the last step.
    std::vector<std::array<double, 3>> last;
    for (int p = 1; p <= iso.Point.nPoint; ++p) {
        const double* x = iso.Point.XYZ.At(3 * p - 2);
        last.push_back({x[0], x[1], x[2]});
    }
    const std::int32_t last_segments = iso.Segment.nSegment;
    ASSERT_NO_FATAL_FAILURE(Show_Step(1));
    ASSERT_EQ(PST.Step.Current, 1);
    ASSERT_GE(ISO.nWPCS, 1);
    const ISO_Record& first = ISO.WPCS(1);
    EXPECT_LT(Sharpest_Turn_On(first, 5.0 + 5.0 * std::sqrt(FAKE_Q3D_UPSET_EDGE / (FAKE_Q3D_UPSET_EDGE - 1))),
              45.0);
    EXPECT_EQ(first.Segment.nSegment, last_segments);
    ASSERT_EQ(first.Point.nPoint, static_cast<std::int32_t>(last.size()));
    // Lines of fewer than five points are kept as cut from the grid and move exactly with it (the
    // longer ones are smoothed after the cut, by a rule that does not follow the press's stretch).
    std::vector<int> chain(static_cast<std::size_t>(first.Point.nPoint + 1));
    for (int p = 0; p <= first.Point.nPoint; ++p) chain[p] = p;
    const auto root = [&chain](int p) {
        while (chain[p] != p) p = chain[p] = chain[chain[p]];
        return p;
    };
    for (int e = 1; e <= first.Segment.nSegment; ++e)
        chain[root(first.Segment.Ends(2 * e - 1))] = root(first.Segment.Ends(2 * e));
    std::map<int, int> chain_points;
    for (int p = 1; p <= first.Point.nPoint; ++p) ++chain_points[root(p)];
    int exact = 0;
    for (int p = 1; p <= first.Point.nPoint; ++p) {
        if (chain_points[root(p)] >= 5) continue;
        ++exact;
        const std::array<double, 3> moved = Upset_Carry(first.Point.XYZ.At(3 * p - 2), 1, s);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(moved[c], last[p - 1][c], 1e-6) << "flow point " << p << " " << c;
    }
    EXPECT_GT(exact, 0);
    ASSERT_NO_FATAL_FAILURE(Show_Step(s));
    ASSERT_GE(ISO.nWPCS, 1);
    const ISO_Record& shown = ISO.WPCS(1);
    ASSERT_EQ(shown.Segment.nSegment, last_segments);

    // The window's flow-line pass: line vertices at the flow points through the view, for every
    // segment of the front face (those of the back face look away).
    int front_segments = 0;
    for (int e = 1; e <= shown.Segment.nSegment; ++e)
        front_segments += std::abs(shown.Point.XYZ(3 * shown.Segment.Ends(2 * e - 1)) - front) < 1e-9 &&
                          std::abs(shown.Point.XYZ(3 * shown.Segment.Ends(2 * e)) - front) < 1e-9;
    ASSERT_GT(front_segments, shown.Segment.nSegment / 4);
    Frame_List list;
    PST_Draw_Flow_Lines(window_, PST_Order_Models(window_), list);
    const Drawn_Count lines =
        Count_Drawn_At(list, View(), shown.Point.XYZ, shown.Point.nPoint, [](Frame_Primitive p) {
            return p == Frame_Primitive::Lines || p == Frame_Primitive::Line_Strip;
        });
    EXPECT_GE(lines.On_Points, 2 * front_segments) << lines.Vertices << " line vertices drawn";
}

// YY of the load group in the variable tree: one curve per plate over the solver's strokes, its loads
// in tons as the solver wrote them in newtons, drawn in the graph box of the window through the
// points the axes give and seen there in the curves' colours.
TEST_F(Forming_3D_Post, TheLoadStrokeCurveShowsTheWrittenLoadsOfBothPlates) {
    ASSERT_NO_FATAL_FAILURE(Run_Upset());
    Choose_Variable(116);
    for (const auto& box : hooks_.Boxes) ADD_FAILURE() << "the curve said: " << box.Text;
    EXPECT_EQ(Model_Word_High(PST.Variable), 116);
    const PST_Die_History& r = PST.Load_History;
    ASSERT_EQ(PST.nLoad_Curves, 2);
    ASSERT_EQ(r.nRow, RUN_STEPS);
    for (int k = 1; k <= RUN_STEPS; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(r.X(k), FAKE_Q3D_UPSET_STROKE * k, 1e-12);
        const double tons = Fake_Q3D_Upset_Load(k) / 9810.0;
        EXPECT_NEAR(r.V(k), tons, 1e-9) << "upper plate";
        EXPECT_NEAR(r.V(RUN_STEPS + k), tons, 1e-9) << "lower plate";
    }

    // The window's graph box: each plate's curve a strip from the origin through the written
    // (stroke, load) points on the graph's axes over them, black under its colour.
    Frame_List list;
    Graph_Draw(window_, 1, list);
    History_Graph graph;
    ASSERT_TRUE(History_Graph_Begin(window_, 1, graph));
    std::vector<double> strokes, loads;
    for (int k = 1; k <= RUN_STEPS; ++k) strokes.push_back(FAKE_Q3D_UPSET_STROKE * k);
    for (int plate = 0; plate < 2; ++plate)
        for (int k = 1; k <= RUN_STEPS; ++k) loads.push_back(Fake_Q3D_Upset_Load(k) / 9810.0);
    const Graph_Extremes e = Graph_Data_Extremes(strokes, loads);
    graph.X = Graph_Axis_Setup(e.XMin, e.XMax);
    graph.Y = Graph_Axis_Setup(e.YMin, e.YMax);
    std::vector<std::pair<std::int32_t, std::int32_t>> expected{
        {History_Graph_Pixel(graph.Plot.Left), History_Graph_Pixel(graph.Plot.Bottom)}};
    for (int k = 0; k < RUN_STEPS; ++k)
        expected.emplace_back(History_Graph_Pixel(Graph_Map_X(graph.Plot, graph.X, strokes[k])),
                              History_Graph_Pixel(Graph_Map_Y(graph.Plot, graph.Y, loads[k])));
    std::vector<std::array<int, 3>> strip_colours;
    for (const Frame_Item& item : list.Items) {
        if (item.What != Frame_Item::Kind::Draw || item.Primitive != Frame_Primitive::Line_Strip ||
            item.Count != RUN_STEPS + 1)
            continue;
        std::vector<std::pair<std::int32_t, std::int32_t>> drawn;
        for (int k = item.First; k < item.First + item.Count; ++k)
            drawn.emplace_back(static_cast<std::int32_t>(list.Vertex[3 * k]),
                               static_cast<std::int32_t>(list.Vertex[3 * k + 1]));
        if (drawn.front() == drawn.back()) continue; // the plot's outline
        EXPECT_EQ(drawn, expected);
        const std::uint8_t* c = &list.Color[4 * static_cast<std::size_t>(item.First)];
        strip_colours.push_back({c[0], c[1], c[2]});
    }
    // Two curves, each a black strip and one in its colour: red for the upper plate, yellow for the
    // lower.
    const std::vector<std::array<int, 3>> colours = {{0, 0, 0}, {255, 0, 0}, {0, 0, 0}, {255, 255, 0}};
    EXPECT_EQ(strip_colours, colours);

    // On the screen: the lower plate's curve, drawn last over the upper one's, in yellow midway
    // along each of its segments (pixels counted from the viewport's foot).
    const QImage image = Grab();
    ASSERT_FALSE(image.isNull());
    int yellow = 0;
    for (std::size_t k = 1; k < expected.size(); ++k) {
        const int x = (expected[k - 1].first + expected[k].first) / 2;
        const int y = image.height() - 1 - (expected[k - 1].second + expected[k].second) / 2;
        bool seen = false;
        for (int dy = -2; dy <= 2 && !seen; ++dy)
            for (int dx = -2; dx <= 2 && !seen; ++dx) {
                const QRgb c = image.pixel(std::clamp(x + dx, 0, image.width() - 1),
                                           std::clamp(y + dy, 0, image.height() - 1));
                seen = qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) < 60;
            }
        yellow += seen;
    }
    EXPECT_EQ(yellow, RUN_STEPS) << "the curve's segments seen on the screen";

    // The stroke labels under the plot, measured in the font the window draws them in: each stands
    // clear of the one before it.
    std::vector<std::pair<double, std::string>> labels;
    for (const Halo_Text& t : Halo_Texts(list))
        if (t.y == History_Graph_Pixel(graph.o) && t.text.find('E') == std::string::npos)
            labels.emplace_back(t.x, t.text);
    std::sort(labels.begin(), labels.end());
    ASSERT_GE(labels.size(), 2u);
    EXPECT_EQ(labels.front().second, "0.000");
    EXPECT_EQ(labels.back().second, Graph_Abscissa_Label(graph.X.Top));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(graph.Label_Size);
    const QFontMetrics metrics(font);
    for (std::size_t k = 1; k < labels.size(); ++k) {
        const double end = labels[k - 1].first +
                           metrics.horizontalAdvance(QString::fromStdString(labels[k - 1].second)) +
                           2 * graph.Halo;
        EXPECT_GT(labels[k].first - graph.Halo, end)
            << labels[k - 1].second << " runs into " << labels[k].second;
    }
    // The load labels left of the plot end before its outline, inside the box.
    int values = 0;
    for (const Halo_Text& t : Halo_Texts(list)) {
        const bool value =
            !t.text.empty() && (std::isdigit(static_cast<unsigned char>(t.text[0])) || t.text[0] == '-');
        if (t.x >= graph.Plot.Left || !value || t.text.find('E') == std::string::npos) continue;
        ++values;
        EXPECT_GE(t.x, 0) << t.text;
        const double end = t.x + metrics.horizontalAdvance(QString::fromStdString(t.text)) + 2 * graph.Halo;
        EXPECT_LT(end, graph.Plot.Left - graph.s) << t.text << " runs into the plot's outline";
    }
    EXPECT_EQ(values, Graph_Label_Count(graph.Y));
}

// The load graph's marker and the status bar's readout of a shown step: the step's time is the
// stroke it reached, so each plate's marker points at the curve over that stroke and the readout
// gives that step's load, for the last step and for one before it.
TEST_F(Forming_3D_Post, TheLoadMarkerAndReadoutFollowTheShownStepsStroke) {
    ASSERT_NO_FATAL_FAILURE(Run_Upset());
    Choose_Variable(116);
    for (const int step : {RUN_STEPS, 2}) {
        SCOPED_TRACE(step);
        if (step != RUN_STEPS) Show_Step(step);
        EXPECT_NEAR(PST.Time, FAKE_Q3D_UPSET_STROKE * step, 1e-12);
        Frame_List list;
        Graph_Draw(window_, 1, list);
        std::vector<double> strokes, loads;
        for (int k = 1; k <= RUN_STEPS; ++k) {
            strokes.push_back(FAKE_Q3D_UPSET_STROKE * k);
            loads.push_back(Fake_Q3D_Upset_Load(k) / 9810.0);
        }
        const std::pair<float, float> tip =
            Graph_Marker_Tip_Of(window_, strokes, loads, strokes[step - 1], loads[step - 1]);
        EXPECT_EQ(Graph_Marker_Tips(list), (std::vector<std::pair<float, float>>{tip, tip}))
            << "one marker a plate";
        char load[32];
        std::snprintf(load, sizeof load, "%.4f", loads[step - 1]);
        const std::string status = Pst_Status_Text();
        EXPECT_NE(status.find(std::string("Upper_Die_1: ") + load), std::string::npos) << status;
        EXPECT_NE(status.find(std::string("Lower_Die_1: ") + load), std::string::npos) << status;
    }
}

// Point Tracking from the post toolbar, then a click on the billet's front face: the point picked is
// where the click meets the face the solver's nodes give at the shown step, drawn there as the red
// marker "P1"; Tracking stays greyed, a 3-D result carrying its points as picked, and Close closes
// without a question.
TEST_F(Forming_3D_Post, APointPickedOnTheBilletLiesOnItsFrontFaceAndIsMarkedThere) {
    ASSERT_NO_FATAL_FAILURE(Run_Upset());
    Shortcut_Palette* palette = Toolbar_Show_Palette_Widget();
    ASSERT_NE(palette, nullptr);
    ASSERT_NE(palette->Button(PST_TOOLBAR_TRACKING), nullptr);
    ASSERT_TRUE(palette->Button(PST_TOOLBAR_TRACKING)->isEnabled());
    palette->Button(PST_TOOLBAR_TRACKING)->click();
    QCoreApplication::processEvents();
    Dialog_PST_Tracking* tracking = Tracking_Dialog();
    ASSERT_NE(tracking, nullptr);

    // The billet's front face at the last step: z where the solver put its front nodes.
    const std::vector<double>& xyz = written_.Steps.back().N.at(1);
    double front = -1e9;
    for (std::size_t i = 2; i < xyz.size(); i += 3) front = std::max(front, xyz[i]);
    const double aim[3] = {6.3, 2.2, front};
    QTest::mouseClick(Document_Window_Of(window_)->View(), Qt::LeftButton, {}, Pixel_Of(aim));
    QCoreApplication::processEvents();
    for (const auto& box : hooks_.Boxes) ADD_FAILURE() << "the pick said: " << box.Text;
    ASSERT_EQ(PST.Track.nPoint, 1);
    const double* p = PST.Track.Point.At(1);
    const double pixel = Pixel_Length();
    const Window_View& view = View();
    EXPECT_NEAR(p[2], front, 1e-6) << "on the front face";
    EXPECT_NEAR(p[0], aim[0], 2 * pixel);
    EXPECT_NEAR(p[1], aim[1], 2 * pixel);

    // The marker: red triangles around the point through the view, labelled "P1".
    Frame_List list;
    Tracking_Points_Emit(window_, list);
    double q[3];
    View_Transform_Point(view, p, q);
    int red_near = 0;
    for (const Frame_Item& item : list.Items)
        if (item.What == Frame_Item::Kind::Draw && item.Primitive == Frame_Primitive::Triangles)
            for (int k = item.First; k < item.First + item.Count; ++k) {
                const float* w = &list.Vertex[3 * static_cast<std::size_t>(k)];
                const std::uint8_t* c = &list.Color[4 * static_cast<std::size_t>(k)];
                red_near +=
                    c[0] > 200 && c[1] < 60 && c[2] < 60 && std::hypot(w[0] - q[0], w[1] - q[1]) < 20 * pixel;
            }
    EXPECT_GT(red_near, 0);
    EXPECT_NE(std::find(list.Texts.begin(), list.Texts.end(), "P1"), list.Texts.end());

    // Tracking follows points through 2-D results only: greyed, its tip says so; Enter keeps the
    // point as picked, and Close closes without asking about it.
    EXPECT_FALSE(tracking->Tracking_Button()->isEnabled());
    EXPECT_FALSE(tracking->Tracking_Button()->toolTip().isEmpty());
    tracking->Command(IDOK); // Enter
    QCoreApplication::processEvents();
    for (const auto& box : hooks_.Boxes) ADD_FAILURE() << "Tracking said: " << box.Text;
    ASSERT_EQ(PST.Track.nPoint, 1);
    EXPECT_NEAR(PST.Track.Point(3), front, 1e-6);
    QTest::mouseClick(tracking->Close_Button(), Qt::LeftButton);
    QCoreApplication::processEvents();
    for (const auto& box : hooks_.Boxes) ADD_FAILURE() << "Close said: " << box.Text;
    EXPECT_EQ(Tracking_Dialog(), nullptr);
}

} // namespace
