// Hidden-line drawings checked against pieces worked out by hand: a cube turned so that three of its
// sides face the viewer, a bar in front of a larger cube hiding a stretch of two of its edges, the
// cube's DXF file read back by ezdxf, and a post-processing body whose lower half the section cut
// takes away. Every drawing uses one view in which whole-number corners land on whole numbers, so the
// expected end points can be read off the corners. The bar keeps clear of coincidences in the
// picture (a corner on another edge, an edge along a face's diagonal), where a drawing may differ
// by a repeated line.
#include "dxf_export_fixture.h"
#include "export/drawing_entries.h"
#include "export/dxf_view.h"
#include "export/hdn_collect.h"
#include "hdn_fixture.h"
#include "model_cut_fixture.h"

#include "model/records/model_arrays.h"
#include "model/records/post_record.h"
#include "model/records/project_record.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// (x, y, z) -> (x + 2y - 2z, -2x + 2y + z, 2x + y + 2z): three times a turn that looks from (2, 1, 2),
// so the sides +x, +y and +z face the viewer and -x, -y, -z face away. Stored by column.
constexpr double DRAWING_VIEW[16] = {1, 2, -2, 0, -2, 2, 1, 0, 2, 1, 2, 0, 0, 0, 0, 1};
constexpr double DRAWING_TOWARDS[3] = {2, 1, 2};

using Drawing_Piece = std::array<double, 4>; // x1, y1, x2, y2

// The pieces of HDN.L2 in order.
std::vector<Drawing_Piece> Drawing_Pieces() {
    std::vector<Drawing_Piece> out;
    for (int i = 1; i <= HDN.L2.nLine; ++i) {
        const double* s = HDN.L2.Segment.At(4 * i - 3);
        out.push_back({s[0], s[1], s[2], s[3]});
    }
    return out;
}

std::string Drawing_Text(const std::vector<Drawing_Piece>& pieces) {
    std::ostringstream s;
    for (const Drawing_Piece& p : pieces)
        s << "(" << p[0] << ", " << p[1] << ")-(" << p[2] << ", " << p[3] << ")\n";
    return s.str();
}

// The same pieces in the same order and directions, ends within `tol`.
void Expect_Drawing(const std::vector<Drawing_Piece>& got, const std::vector<Drawing_Piece>& want,
                    double tol = 1e-9) {
    bool same = got.size() == want.size();
    for (std::size_t i = 0; same && i < got.size(); ++i)
        for (int k = 0; k < 4; ++k) same = same && std::fabs(got[i][k] - want[i][k]) <= tol;
    EXPECT_TRUE(same) << "drawn:\n" << Drawing_Text(got) << "expected:\n" << Drawing_Text(want);
}

// A box from `origin` with sides `size` appended to the lists of one body: corner (i, j, k) is vertex
// base + 1 + i + 2j + 4k; six quadrilaterals with outward normals; twelve outline edges (type 2) in the
// order x-edges at (j, k) = (0, 0), (1, 0), (0, 1), (1, 1), then y-edges at (i, k), then z-edges at
// (i, j), each from its lower to its upper corner. Facing flags as the view above gives them: a face
// whose normal has a positive part towards (2, 1, 2) faces the viewer (1), the others face away (-1);
// an edge faces the viewer when one of its faces does. All flags 0 when `facing` is false.
void Drawing_Add_Box(std::array<double, 3> origin, std::array<double, 3> size,
                     std::vector<std::array<double, 3>>& vertices, std::vector<hdn_test::Face_Spec>& faces,
                     std::vector<hdn_test::Edge_Spec>& edges, bool facing = true) {
    const int base = static_cast<int>(vertices.size());
    const int face_base = static_cast<int>(faces.size());
    for (int c = 0; c < 8; ++c)
        vertices.push_back({origin[0] + (c & 1) * size[0], origin[1] + ((c >> 1) & 1) * size[1],
                            origin[2] + ((c >> 2) & 1) * size[2]});
    auto v = [base](int i, int j, int k) { return base + 1 + i + 2 * j + 4 * k; };
    // Faces -x, +x, -y, +y, -z, +z (numbers face_base + 1 .. face_base + 6).
    for (int axis = 0; axis < 3; ++axis) {
        for (int side = 0; side < 2; ++side) {
            std::array<int, 4> c{};
            const int corner[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            for (int q = 0; q < 4; ++q) {
                int ijk[3];
                ijk[axis] = side;
                ijk[(axis + 1) % 3] = corner[q][0];
                ijk[(axis + 2) % 3] = corner[q][1];
                c[static_cast<std::size_t>(q)] = v(ijk[0], ijk[1], ijk[2]);
            }
            if (side == 0) std::swap(c[1], c[3]); // outward, counter-clockwise seen from outside
            std::array<double, 3> n{0, 0, 0};
            n[static_cast<std::size_t>(axis)] = side == 0 ? -1.0 : 1.0;
            const bool front = n[static_cast<std::size_t>(axis)] * DRAWING_TOWARDS[axis] > 0;
            faces.push_back({{c[0], c[1], c[2], c[3]}, n, 1, facing ? (front ? 1 : -1) : 0});
        }
    }
    auto face_of = [face_base](int axis, int side) { return face_base + 1 + 2 * axis + side; };
    for (int axis = 0; axis < 3; ++axis) {
        const int order[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
        for (const auto& o : order) {
            // (j, k) for x-edges, (i, k) for y-edges, (i, j) for z-edges.
            const int lo[2] = {o[0], o[1]};
            int ijk0[3], ijk1[3];
            const int other[2] = {axis == 0 ? 1 : 0, axis == 2 ? 1 : 2};
            ijk0[axis] = 0, ijk1[axis] = 1;
            ijk0[other[0]] = ijk1[other[0]] = lo[0];
            ijk0[other[1]] = ijk1[other[1]] = lo[1];
            const int fa = face_of(other[0], lo[0]), fb = face_of(other[1], lo[1]);
            const bool front = faces[static_cast<std::size_t>(fa - 1)].Show == 1 ||
                               faces[static_cast<std::size_t>(fb - 1)].Show == 1;
            edges.push_back({v(ijk0[0], ijk0[1], ijk0[2]), v(ijk1[0], ijk1[1], ijk1[2]), fa, fb, 2,
                             facing ? (front ? 1 : -1) : 0});
        }
    }
}

Model Drawing_Body(const std::vector<std::array<double, 3>>& origins,
                   const std::vector<std::array<double, 3>>& sizes, bool facing = true) {
    std::vector<std::array<double, 3>> vertices;
    std::vector<hdn_test::Face_Spec> faces;
    std::vector<hdn_test::Edge_Spec> edges;
    for (std::size_t b = 0; b < origins.size(); ++b)
        Drawing_Add_Box(origins[b], sizes[b], vertices, faces, edges, facing);
    Model m = hdn_test::Make_Body(vertices, faces, edges);
    WSP_Range(m);
    return m;
}

// The cube of side 1 at the origin. Its corners in the drawing: (0, 0, 0) at (0, 0), hidden behind
// the three front sides (on the picture of the edge from (1, 0, 1) to (1, 1, 1)); (1, 0, 0) at
// (1, -2), (0, 1, 0) at (2, 2), (0, 0, 1) at (-2, 1), (1, 1, 0) at (3, 0), (1, 0, 1) at (-1, -1),
// (0, 1, 1) at (0, 3), (1, 1, 1) at (1, 1). In edge order:
const std::vector<Drawing_Piece> DRAWING_CUBE_EDGES = {
    {0, 0, 1, -2}, {2, 2, 3, 0},    {-2, 1, -1, -1}, {0, 3, 1, 1},   // x-edges
    {0, 0, 2, 2},  {1, -2, 3, 0},   {-2, 1, 0, 3},   {-1, -1, 1, 1}, // y-edges
    {0, 0, -2, 1}, {1, -2, -1, -1}, {2, 2, 0, 3},    {3, 0, 1, 1},   // z-edges
};
// The nine that show: all but the three from the hidden corner (edges 1, 5 and 9). Six lie on the
// outline of the picture and three meet at (1, 1); none is hidden in part.
std::vector<Drawing_Piece> Drawing_Cube_Visible() {
    std::vector<Drawing_Piece> out;
    for (std::size_t e = 0; e < DRAWING_CUBE_EDGES.size(); ++e)
        if (e != 0 && e != 4 && e != 8) out.push_back(DRAWING_CUBE_EDGES[e]);
    return out;
}

// A folder of its own for the files of one test, removed with what it holds however the test ends.
struct Drawing_Folder {
    fs::path Path = fs::temp_directory_path() / ("hdn_drawing_" + std::to_string(getpid()));
    Drawing_Folder() {
        fs::remove_all(Path);
        fs::create_directories(Path);
    }
    ~Drawing_Folder() { fs::remove_all(Path); }
    Drawing_Folder(const Drawing_Folder&) = delete;
    Drawing_Folder& operator=(const Drawing_Folder&) = delete;
};

// The LINE entities of a DXF file as ezdxf reads them, in file order; a failed audit or another
// entity fails the test.
std::vector<Drawing_Piece> Drawing_File_Lines(const fs::path& file) {
    std::vector<Drawing_Piece> lines;
    for (const dxf_export_fixture::Dxf_Read_Entity& e : dxf_export_fixture::Dxf_Ezdxf_Entities(file)) {
        if (e.Type == "LINE")
            lines.push_back({e.X1, e.Y1, e.X2, e.Y2});
        else
            ADD_FAILURE() << "unexpected: " << e.Type << " " << e.Text;
    }
    return lines;
}

// A project window (1) showing workpiece 1 in the view above.
class HDN_Drawing : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        cut_test::Reset_All();
        Model_Array_Free(PRJ.WPCS, PRJ.nWPCS);
        Set_HDN_Face_Facing_Hook(nullptr);
    }
    static void Show(Model body, std::int32_t display_word) {
        Model_Array_Resize(PRJ.WPCS, PRJ.nWPCS, 1);
        PRJ.WPCS(1) = std::move(body);
        PRJ.WPCS(1).Display_Word = display_word;
        Window_View& view = hdn_test::Set_Up_Window(MDI_KIND_PROJECT);
        view.Sub_Kind = 30;
        view.Index = 1;
        std::copy(DRAWING_VIEW, DRAWING_VIEW + 16, view.View_Matrix);
    }
};

// Modes with faces hide the three edges of the far corner; modes without faces (and a transparent
// body, which hides nothing) draw all twelve whole. Pieces come in edge order, in the body's colour.
TEST_F(HDN_Drawing, CubeDrawsTheEdgesItsFrontSidesLeaveVisible) {
    struct Case {
        const char* Name;
        std::int16_t Mode, High;
        bool Hides;
    };
    const Case cases[] = {
        {"Shade + Outline", 2, -1, true},
        {"Shade + Mesh", 3, -1, true},
        {"Outline", 4, -1, false},
        {"Wireframe", 5, -1, false},
        {"Shade + Outline, transparent", 2, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Show(Drawing_Body({{0, 0, 0}}, {{1, 1, 1}}), Model_Word(c.Mode, c.High));
        DXF_Prepare_View(hdn_test::WINDOW);
        Expect_Drawing(Drawing_Pieces(), c.Hides ? Drawing_Cube_Visible() : DRAWING_CUBE_EDGES);
        for (int i = 1; i <= HDN.L2.nLine; ++i) {
            EXPECT_EQ(HDN.L2.Segment_RGB(3 * i - 2), 10);
            EXPECT_EQ(HDN.L2.Segment_RGB(3 * i - 1), 20);
            EXPECT_EQ(HDN.L2.Segment_RGB(3 * i), 30);
        }
    }
}

// A cube of side 2 at the origin and, in front of it, a bar of 1/2 x 2 x 1 from (2, 5/3, 8/3). The
// cube's corners in the drawing are twice those of the unit cube; the bar's picture is the hexagon
// (1/2, 1), (9/2, 5), (4, 6), (2, 7), (-2, 3), (-3/2, 2), at depth 11 to 16 against the cube's 0 to
// 10, between its long sides on y = x + 1/2 and y = x + 5. Two cube edges pass behind it:
// - the x-edge at (j, k) = (1, 1), (0, 6) to (2, 2) as P(t) = (2t, 6 - 4t), enters where
//   6 - 4t = 2t + 5, t = 1/6, at (1/3, 16/3), and leaves where 6 - 4t = 2t + 1/2, t = 11/12, at
//   (11/6, 7/3);
// - the z-edge at (i, j) = (0, 1), (4, 4) to (0, 6) as P(t) = (4 - 4t, 4 + 2t), enters where
//   4 + 2t = 4 - 4t + 1/2, t = 1/12, at (11/3, 25/6), and leaves where 4 + 2t = 9 - 4t, t = 5/6, at
//   (2/3, 17/3).
// The bar hides nothing else of the cube; nothing hides the bar.
TEST_F(HDN_Drawing, BarInFrontHidesAStretchOfTwoEdgesBehindIt) {
    Show(Drawing_Body({{0, 0, 0}, {2, 5.0 / 3, 8.0 / 3}}, {{2, 2, 2}, {0.5, 2, 1}}), Model_Word(2, -1));
    DXF_Prepare_View(hdn_test::WINDOW);
    const double third = 1.0 / 3, sixth = 1.0 / 6;
    const std::vector<Drawing_Piece> want = {
        // The cube: x-edges, y-edges, z-edges without those of the hidden corner.
        {4, 4, 6, 0},
        {-4, 2, -2, -2},
        {0, 6, third, 16 * third},
        {11 * sixth, 7 * third, 2, 2},
        {2, -4, 6, 0},
        {-4, 2, 0, 6},
        {-2, -2, 2, 2},
        {2, -4, -2, -2},
        {4, 4, 11 * third, 25 * sixth},
        {2 * third, 17 * third, 0, 6},
        {6, 0, 2, 2},
        // The bar, whole, from its corners (2, 5/3, 8/3) + (i/2, 2j, k).
        {4, 6, 4.5, 5},
        {-2, 3, -1.5, 2},
        {2, 7, 2.5, 6},
        {0.5, 1, 4.5, 5},
        {-2, 3, 2, 7},
        {-1.5, 2, 2.5, 6},
        {0.5, 1, -1.5, 2},
        {4, 6, 2, 7},
        {4.5, 5, 2.5, 6},
    };
    Expect_Drawing(Drawing_Pieces(), want);
}

// The File, Export command of a project window: the facing flags are refreshed first (the body holds
// none of its own here), and the file that ezdxf reads back and audits holds the nine lines and no
// other entity.
TEST_F(HDN_Drawing, CubeDrawingFileHoldsExactlyTheNineLines) {
    Show(Drawing_Body({{0, 0, 0}}, {{1, 1, 1}}, false), Model_Word(2, -1));
    int refreshed = 0;
    Set_HDN_Face_Facing_Hook([&](std::int32_t id) {
        EXPECT_EQ(id, hdn_test::WINDOW);
        ++refreshed;
        PRJ.WPCS(1) = Drawing_Body({{0, 0, 0}}, {{1, 1, 1}});
        PRJ.WPCS(1).Display_Word = Model_Word(2, -1);
    });
    const Drawing_Folder folder;
    const fs::path& dir = folder.Path;
    const fs::path file = dir / "cube.dxf";
    ASSERT_TRUE(File_QUELM3D_DXF(file.string(), 'W', hdn_test::WINDOW));
    EXPECT_EQ(refreshed, 1);

    const std::vector<Drawing_Piece> lines = Drawing_File_Lines(file);
    Expect_Drawing(lines, Drawing_Cube_Visible(), 1e-6);
}

// Bodies shown as outline or wireframe have no faces, so every edge is copied whole: a cube looked at
// along z, turned a little (x' = x + s z), draws its upright edges as lines s times its side long.
// Those below the visibility pass's end-on limit (1e-5 of the picture's larger extent) are left out
// as the pass leaves them; longer ones stay. The File, Export road, read back by ezdxf.
TEST_F(HDN_Drawing, OutlineDrawingLeavesOutTheEdgesSeenEndOn) {
    struct Case {
        const char* Name;
        std::int16_t Mode;
        double Side, Shear;
        bool Upright; // the four upright edges drawn
    };
    const Case cases[] = {
        {"outline, straight down", 4, 1, 0, false},
        {"wireframe, straight down", 5, 1, 0, false},
        {"outline, a hair off", 4, 1, 1e-7, false},
        {"wireframe, a hair off", 5, 1, 9e-6, false},
        {"outline, turned", 4, 1, 1e-3, true},
        // The limit goes with the picture: 5 units of a 1000000 wide cube are end on, 200 are not.
        {"large outline, a hair off", 4, 1e6, 5e-6, false},
        {"large wireframe, turned", 5, 1e6, 2e-4, true},
    };
    const Drawing_Folder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Show(Drawing_Body({{0, 0, 0}}, {{c.Side, c.Side, c.Side}}, false), Model_Word(c.Mode, -1));
        double view[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        view[2] = c.Shear;
        std::copy(view, view + 16, MDI.MDI_Table(hdn_test::WINDOW).View_Matrix);
        const fs::path file = folder.Path / "outline.dxf";
        ASSERT_TRUE(File_QUELM3D_DXF(file.string(), 'W', hdn_test::WINDOW));
        const double a = c.Side, t = c.Shear * c.Side;
        // Corner (i, j, k) at (a i + t k, a j); the edges in the body's order.
        std::vector<Drawing_Piece> want = {
            {0, 0, a, 0}, {0, a, a, a}, {t, 0, a + t, 0}, {t, a, a + t, a},     // x-edges
            {0, 0, 0, a}, {a, 0, a, a}, {t, 0, t, a},     {a + t, 0, a + t, a}, // y-edges
        };
        if (c.Upright) {
            const std::vector<Drawing_Piece> upright = {
                {0, 0, t, 0}, {a, 0, a + t, 0}, {0, a, t, a}, {a, a, a + t, a}};
            want.insert(want.end(), upright.begin(), upright.end());
        }
        const std::vector<Drawing_Piece> lines = Drawing_File_Lines(file);
        Expect_Drawing(lines, want, 1e-6 * c.Side);
        for (const Drawing_Piece& p : lines)
            EXPECT_GT(std::hypot(p[2] - p[0], p[3] - p[1]), 1e-5 * c.Side) << Drawing_Text({p});
    }
}

// A post-processing window with the section cut on, keeping what lies above z = 1 of a cube of side 2
// (corners at twice those of the unit cube). The four lower edges and the lower halves of the upright
// ones go; the upright edges now start at mid-height: (2, 0, 1) at (0, -3), (0, 2, 1) at (2, 5),
// (2, 2, 1) at (4, 1), and (0, 0, 1) at (-2, 1), which stays behind the top. No section record is
// shown, so the cut adds no lines of its own.
TEST_F(HDN_Drawing, SectionCutLeavesNoLineOfTheRemovedHalf) {
    cut_test::Set_Up_View();
    std::copy(DRAWING_VIEW, DRAWING_VIEW + 16, MDI.MDI_Table(cut_test::WINDOW).View_Matrix);
    PST.Kind = 3;
    PST.Cut.Plane[2] = 1.0; // normal +z, the kept side
    PST.Cut.Plane[6] = 1.0; // through z = 1
    Model_Array_Resize(PST.WPCS, PST.nWPCS, 1);
    PST.WPCS(1) = Drawing_Body({{0, 0, 0}}, {{2, 2, 2}});
    PST_Stage& stage = PST.PROC(1);
    PST_Resize_Model_List(stage.Models, 1);
    stage.nMODL = 1;
    stage.Models(1).Kind = 30, stage.Models(1).Index = 1, stage.Models(1).Display_Word = Model_Word(2, -1);
    DXF_Prepare_View(cut_test::WINDOW);
    const std::vector<Drawing_Piece> want = {
        {-4, 2, -2, -2}, {0, 6, 2, 2},                 // the upper x-edges
        {-4, 2, 0, 6},   {-2, -2, 2, 2},               // the upper y-edges
        {0, -3, -2, -2}, {2, 5, 0, 6},   {4, 1, 2, 2}, // the upper halves of three upright edges
    };
    Expect_Drawing(Drawing_Pieces(), want);
}

} // namespace

// An edge whose line runs through two corners of a nearer face (here along the diagonal that splits
// a front side of the post into two triangles) is hidden by it: the crossings at the corners count
// although rounding puts them a hair outside the face's sides. The post's far corner (3, 1, 5/2) and
// the three edges from it are hidden behind its front sides.
TEST_F(HDN_Drawing, EdgeBehindAFacesDiagonalIsHidden) {
    Show(Drawing_Body({{0, 0, 0}, {3, 1, 2.5}}, {{2, 2, 2}, {0.5, 1, 2}}), Model_Word(2, -1));
    DXF_Prepare_View(hdn_test::WINDOW);
    // The far corner of the post in the drawing, and the ends of its three edges.
    const double corner[2] = {0, -1.5};
    const double ends[3][2] = {{0.5, -2.5}, {2, 0.5}, {-4, 0.5}};
    for (const Drawing_Piece& p : Drawing_Pieces())
        for (const auto& end : ends) {
            // A drawn piece lying on one of the hidden edges, away from the corner's neighbourhood.
            const double dx = end[0] - corner[0], dy = end[1] - corner[1];
            const double len2 = dx * dx + dy * dy;
            bool on = true;
            for (int k = 0; k < 2; ++k) {
                const double px = p[2 * k] - corner[0], py = p[2 * k + 1] - corner[1];
                const double t = (px * dx + py * dy) / len2;
                on = on && t > -1e-9 && t < 1 + 1e-9 && std::fabs(px * dy - py * dx) < 1e-9;
            }
            const double length = std::hypot(p[2] - p[0], p[3] - p[1]);
            EXPECT_FALSE(on && length > 1e-6) << "drawn along a hidden edge:\n" << Drawing_Text({p});
        }
}
