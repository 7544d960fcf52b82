// Knot and marker spheres of the two-dimensional flow-line grid, read from the frame list: which knots
// each grid mode samples and by which flags, the base and end planes of the mirror sweep, the marker
// copies and their paths, the view tests, the sphere detail, and grids that must draw nothing.
#include "gl/flow_grid_marks.h"

#include "base/vector.h"
#include "gl/gl_state.h"
#include "grid_sweep_fixture.h"
#include "model/records/post_record.h"
#include "model/shell/view_pixel_scale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace grid_fixture;

class Flow_Grid_Marks : public ::testing::Test {
protected:
    void SetUp() override {
        PST_Reset(PST);
        pixel = Pixel_Size, symbol = Symbol_Size, width = GL_Line_Width;
        Pixel_Size = 0.02, Symbol_Size = 0.1; // spheres of 10 pixels: 10 slices and stacks
        GL_Line_Width = 1.5f;
    }
    void TearDown() override {
        Pixel_Size = pixel, Symbol_Size = symbol, GL_Line_Width = width;
        PST_Reset(PST);
    }

    // Centres of the spheres in the list (each 6 s^2 vertices, s slices and stacks), in drawing order;
    // every sphere vertex must carry the colour rgb.
    static std::vector<Point> Centres(const Frame_List& list, std::array<std::uint8_t, 3> rgb, int s = 10) {
        const auto v = Lit_Triangles(list);
        const std::size_t per = 6u * s * s;
        EXPECT_EQ(v.size() % per, 0u);
        std::vector<Point> c;
        for (std::size_t first = 0; first + per <= v.size(); first += per) {
            Point sum{0, 0, 0};
            for (std::size_t k = first; k < first + per; ++k) {
                for (int i = 0; i < 3; ++i) sum[i] += v[k].P[i] / static_cast<double>(per);
                EXPECT_EQ(v[k].Rgb, rgb);
            }
            c.push_back(sum);
        }
        return c;
    }

    static void Expect_Points(const std::vector<Point>& got, const std::vector<Point>& want,
                              const std::string& what) {
        ASSERT_EQ(got.size(), want.size()) << what;
        for (std::size_t k = 0; k < got.size(); ++k)
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(got[k][i], want[k][i],
                            1e-6 * std::max(1.0, std::abs(want[k][i]))) // single precision
                    << what << " point " << k;
    }

    double pixel = 0, symbol = 0;
    float width = 1;
    Model body = Body({0, 0, -1}, {10, 10, 1});
    Window_View view = View();
};

constexpr std::array<std::uint8_t, 3> BLUE{0, 0, 255}, RED{255, 0, 0};

TEST_F(Flow_Grid_Marks, KnotsSampledOnTheShownLinesByTheirOwnSegmentFlags) {
    // A 4 x 4 lattice, knot (i, j) at x = j, y = i; Full mode with two lines each way gives steps of 2:
    // horizontal line 3 sampled at j = 3 and 5 (its far end), vertical line 3 at i = 3 and 5.
    struct Case {
        const char* What;
        int Low, High, nFull_H, nFull_V, nBound_H, nBound_V;
        std::vector<int> Off_H; // Flag_H entries set to 0
        int Pattern;
        std::vector<Point> Want;
    };
    const std::vector<Case> cases = {
        {"full horizontal", 1, 1, 2, 2, 0, 0, {}, 1, {{3, 3, 0}, {5, 3, 0}}},
        {"full vertical", 1, 2, 2, 2, 0, 0, {}, 1, {{3, 3, 0}, {3, 5, 0}}},
        {"both, horizontal first, shared knot twice",
         1,
         3,
         2,
         2,
         0,
         0,
         {},
         1,
         {{3, 3, 0}, {5, 3, 0}, {3, 3, 0}, {3, 5, 0}}},
        // Segment 3 of line 3 (flag 11) starts at knot (3, 3); segment 2 (flag 10), which ends there, is
        // not its own.
        {"flag of the segment starting at the knot", 1, 1, 2, 2, 0, 0, {11}, 1, {{5, 3, 0}}},
        {"flag of the segment ending at the knot ignored", 1, 1, 2, 2, 0, 0, {10}, 1, {{3, 3, 0}, {5, 3, 0}}},
        // The far end takes the last segment of its own line (flag 12), never the next line's first (13).
        {"far end by its own last segment", 1, 1, 2, 2, 0, 0, {12}, 1, {{3, 3, 0}}},
        {"far end not by the next line", 1, 1, 2, 2, 0, 0, {13}, 1, {{3, 3, 0}, {5, 3, 0}}},
        // Boundary mode, one line next to each edge: lines 4 then 2, sampled with the Full step 2.
        {"boundary horizontal", 2, 1, 2, 2, 1, 0, {}, 1, {{3, 4, 0}, {5, 4, 0}, {3, 2, 0}, {5, 2, 0}}},
        {"boundary without lines", 2, 1, 2, 2, 0, 0, {}, 1, {}},
        {"one full line is the border", 1, 1, 1, 2, 0, 0, {}, 1, {}},
        {"mode high half 0", 1, 0, 2, 2, 0, 0, {}, 1, {}},
        {"pattern line", 1, 3, 2, 2, 0, 0, {}, 0, {}},
        {"pattern banded", 1, 3, 2, 2, 0, 0, {}, 2, {}},
    };
    for (const Case& c : cases) {
        PST_Flow_2D g = Lattice(4, 4);
        g.Options = Model_Word(static_cast<std::int16_t>(c.Low), static_cast<std::int16_t>(c.High));
        g.Setting[GRID_NFULL_H] = c.nFull_H, g.Setting[GRID_NFULL_V] = c.nFull_V;
        g.Setting[GRID_NBOUND_H] = c.nBound_H, g.Setting[GRID_NBOUND_V] = c.nBound_V;
        for (int k : c.Off_H) g.Flag1(k) = 0;
        g.Grid_Advanced[GRID_PATTERN] = static_cast<std::uint8_t>(c.Pattern);
        Frame_List list;
        GL_PST_Grid_Knots(view, body, g, list);
        Expect_Points(Centres(list, BLUE), c.Want, c.What);
    }
}

TEST_F(Flow_Grid_Marks, CellFormKnotsAllButTheLostOnesAndThoseOutOfView) {
    // x = 999999 is kept, 999999.5 is lost; the knot at x = 150 lies outside the view box.
    PST_Flow_2D g = Cells({{1, 1, 0}, {999999.5, 1, 0}, {2, 2, 0}, {150, 1, 0}}, {{1, 3}}, {1});
    Frame_List list;
    GL_PST_Grid_Knots(view, body, g, list);
    Expect_Points(Centres(list, BLUE), {{1, 1, 0}, {2, 2, 0}}, "cell form");

    PST_Flow_2D far = Cells({{999999.0, 1, 0}}, {{1, 1}}, {1});
    Window_View wide = View(2e6);
    Frame_List all;
    GL_PST_Grid_Knots(wide, body, far, all);
    Expect_Points(Centres(all, BLUE), {{999999.0, 1, 0}}, "x = 999999 is not lost");
}

TEST_F(Flow_Grid_Marks, KnotPlanesOfTheMirrorSweep) {
    // One sampled knot K = (2, 2, 0): lattice 2 x 1, Full horizontal line 2, its far end.
    const Point K{2, 2, 0};
    auto turned = [&](double degrees) { // about +y through the origin
        const double a = degrees * PI_R8 / 180.0;
        return Point{K[0] * std::cos(a), K[1], -K[0] * std::sin(a)};
    };
    struct Case {
        const char* What;
        bool On;
        int Kind, T;
        bool Flip;
        std::vector<Point> Want;
    };
    const std::vector<Case> cases = {
        {"mirror off", false, 1, 3, false, {K}},
        {"axisymmetric, part of a revolution", true, 1, 3, false, {K, turned(15)}},
        {"axisymmetric, flipped", true, 1, 3, true, {K, turned(-15)}},
        {"axisymmetric, full revolution", true, 1, 72, false, {}},
        {"axisymmetric, beyond a revolution", true, 1, 80, false, {turned(400)}},
        {"no copies: the end plane is the base plane", true, 1, 0, false, {K, K}},
        {"plane strain", true, 2, 3, false, {K, {2, 2, -6}}},
        {"plane strain, flipped", true, 2, 3, true, {K, {2, 2, 6}}},
        {"plane strain at the full count", true, 2, 72, false, {K, {2, 2, -144}}},
        {"other kind", true, 3, 3, false, {K}},
        {"other kind, full count", true, 3, 72, false, {}},
    };
    PST_Flow_2D g = Lattice(2, 1);
    g.Setting[GRID_NFULL_H] = 2;
    const Window_View wide = View(500);
    for (const Case& c : cases) {
        Mirror(c.On, c.Kind, c.Kind == 2 ? 2.0 : 5.0, c.T, 72, c.Flip);
        Frame_List list;
        GL_PST_Grid_Knots(wide, body, g, list);
        Expect_Points(Centres(list, BLUE), c.Want, c.What);
    }
}

TEST_F(Flow_Grid_Marks, BrokenGridsDrawNothing) {
    struct Case {
        const char* What;
        void (*Break)(PST_Flow_2D&);
    };
    const Case cases[] = {
        {"more full lines than cells: step 0", [](PST_Flow_2D& g) { g.Setting[GRID_NFULL_H] = 5; }},
        {"flags shorter than the lattice", [](PST_Flow_2D& g) { g.Flag1.Resize(3); }},
        {"knots fewer than the lattice", [](PST_Flow_2D& g) { g.Setting[GRID_NXYZ] = 20; }},
        {"points fewer than the knots", [](PST_Flow_2D& g) { g.Point.Resize(30); }},
        {"negative counts", [](PST_Flow_2D& g) { g.Setting[GRID_NI] = -4; }},
        {"no knots", [](PST_Flow_2D& g) { g.Setting[GRID_NXYZ] = 0; }},
    };
    for (const Case& c : cases) {
        PST_Flow_2D g = Lattice(4, 4);
        g.Options = Model_Word(1, 3);
        g.Setting[GRID_NFULL_H] = 2, g.Setting[GRID_NFULL_V] = 2;
        c.Break(g);
        Frame_List list;
        GL_PST_Grid_Knots(view, body, g, list);
        EXPECT_TRUE(Lit_Triangles(list).empty()) << c.What;
    }
    // A cell grid counting more knots than it stores draws the stored ones.
    PST_Flow_2D cells = Cells({{1, 1, 0}, {2, 1, 0}}, {{1, 2}}, {1});
    cells.Setting[GRID_NXYZ] = 1000;
    Frame_List list;
    GL_PST_Grid_Knots(view, body, cells, list);
    Expect_Points(Centres(list, BLUE), {{1, 1, 0}, {2, 1, 0}}, "cell count beyond the points");
}

TEST_F(Flow_Grid_Marks, NothingForAnEmptyOrUnseenBodyOrAGridWithoutKnots) {
    PST_Flow_2D g = Cells({{1, 1, 0}}, {{1, 1}}, {1});
    g.Bound[0] = 1, g.Bound[1] = 2, g.Bound[2] = 0;
    Mirror(true, 1, 5.0, 3);
    Model empty;
    const Model away = Body({300, 300, 0}, {400, 400, 0});
    PST_Flow_2D no_knots = g;
    no_knots.Setting[GRID_NXYZ] = 0;
    struct Case {
        const char* What;
        const Model& Body;
        const PST_Flow_2D& Grid;
    };
    const Case cases[] = {{"body without nodes", empty, g},
                          {"body out of view", away, g},
                          {"grid without knots", body, no_knots}};
    for (const Case& c : cases) {
        Frame_List knots, markers;
        GL_PST_Grid_Knots(view, c.Body, c.Grid, knots);
        GL_PST_Grid_Markers(view, c.Body, c.Grid, markers);
        EXPECT_TRUE(knots.Items.empty() && knots.Vertex.empty()) << c.What;
        EXPECT_TRUE(markers.Items.empty() && markers.Vertex.empty()) << c.What;
    }
}

TEST_F(Flow_Grid_Marks, MarkersTheirCopiesAndPathsAlongTheSweep) {
    // Markers 1 and 3 set, 2 and 4 never set (-9999999); axisymmetric, 5 degrees, 3 copies.
    PST_Flow_2D g = Cells({{1, 1, 0}}, {{1, 1}}, {1});
    const Point m1{2, 1, 0}, m3{4, 3, 0};
    for (int c = 0; c < 3; ++c) g.Bound[c] = m1[c], g.Bound[6 + c] = m3[c];
    auto turned = [](Point p, double degrees) {
        const double a = degrees * PI_R8 / 180.0;
        return Point{p[0] * std::cos(a) + p[2] * std::sin(a), p[1], -p[0] * std::sin(a) + p[2] * std::cos(a)};
    };
    Mirror(true, 1, 5.0, 3);
    Frame_List list;
    GL_PST_Grid_Markers(view, body, g, list);
    Expect_Points(Centres(list, RED),
                  {m1, m3, turned(m1, 5), turned(m1, 10), turned(m1, 15), turned(m3, 5), turned(m3, 10),
                   turned(m3, 15)},
                  "bases then copies");
    // The paths: unlit lines twice the default width, one chord per copy, then width and lighting back.
    std::vector<Point> chords;
    std::vector<std::string> state;
    for (const Frame_Item& it : list.Items) {
        if (it.What == Frame_Item::Kind::Disable && it.Cap == Frame_Cap::Lighting) state.push_back("unlit");
        if (it.What == Frame_Item::Kind::Enable && it.Cap == Frame_Cap::Lighting) state.push_back("lit");
        if (it.What == Frame_Item::Kind::Line_Width) state.push_back("width " + std::to_string(it.Size));
        if (it.What == Frame_Item::Kind::Draw && it.Primitive == Frame_Primitive::Lines) {
            state.push_back("lines");
            for (int v = it.First; v < it.First + it.Count; ++v)
                chords.push_back({list.Vertex[3 * v], list.Vertex[3 * v + 1], list.Vertex[3 * v + 2]});
        }
    }
    EXPECT_EQ(state, (std::vector<std::string>{"unlit", "width " + std::to_string(3.0f), "lines",
                                               "width " + std::to_string(1.5f), "lit"}));
    Expect_Points(chords,
                  {m1, turned(m1, 5), turned(m1, 5), turned(m1, 10), turned(m1, 10), turned(m1, 15), m3,
                   turned(m3, 5), turned(m3, 5), turned(m3, 10), turned(m3, 10), turned(m3, 15)},
                  "chords");

    // Plane strain, flipped: copies towards +z.
    Mirror(true, 2, 2.0, 2, 50, true);
    Frame_List strain;
    GL_PST_Grid_Markers(view, body, g, strain);
    Expect_Points(Centres(strain, RED), {m1, m3, {2, 1, 2}, {2, 1, 4}, {4, 3, 2}, {4, 3, 4}}, "plane strain");
}

TEST_F(Flow_Grid_Marks, MarkersWithoutSweep) {
    PST_Flow_2D g = Cells({{1, 1, 0}}, {{1, 1}}, {1});
    const Point m1{2, 1, 0};
    for (int c = 0; c < 3; ++c) g.Bound[c] = m1[c];
    auto kinds = [](const Frame_List& list) {
        int lines = 0, widths = 0, lighting = 0;
        for (const Frame_Item& it : list.Items) {
            lines += it.What == Frame_Item::Kind::Draw && it.Primitive == Frame_Primitive::Lines;
            widths += it.What == Frame_Item::Kind::Line_Width;
            lighting += (it.What == Frame_Item::Kind::Enable || it.What == Frame_Item::Kind::Disable) &&
                        it.Cap == Frame_Cap::Lighting;
        }
        return std::array<int, 3>{lines, widths, lighting};
    };
    // Mirror off, or a kind without sweep: the base spheres only, no state change.
    for (int kind : {1, 3}) {
        Mirror(kind == 3, kind, 5.0, 3);
        Frame_List list;
        GL_PST_Grid_Markers(view, body, g, list);
        Expect_Points(Centres(list, RED), {m1}, "no sweep");
        EXPECT_EQ(kinds(list), (std::array<int, 3>{0, 0, 0}));
    }
    // No copies: no path, but the width is still set and put back around the (empty) line batch.
    Mirror(true, 1, 5.0, 0);
    Frame_List list;
    GL_PST_Grid_Markers(view, body, g, list);
    Expect_Points(Centres(list, RED), {m1}, "t = 0");
    EXPECT_EQ(kinds(list), (std::array<int, 3>{0, 2, 2}));
}

TEST_F(Flow_Grid_Marks, ViewTestsAndSphereDetail) {
    // The view box ends at x = 10. A marker sphere reaching into it is drawn, a knot only when its centre
    // lies in the box.
    const Window_View small = View(10);
    PST_Flow_2D g = Cells({{10.05, 1, 0}, {9.95, 2, 0}}, {{1, 2}}, {1});
    const double bound[6] = {10.05, 1, 0, 10.15, 2, 0};
    std::memcpy(g.Bound, bound, sizeof bound);
    Frame_List knots, markers;
    GL_PST_Grid_Knots(small, body, g, knots);
    GL_PST_Grid_Markers(small, body, g, markers);
    Expect_Points(Centres(knots, BLUE), {{9.95, 2, 0}}, "knot centre test");
    Expect_Points(Centres(markers, RED), {{10.05, 1, 0}}, "marker square test");

    // Slices and stacks: the diameter in pixels, rounded half away from zero, held to 3 .. 64; under
    // one pixel (0.5 rounds to 1) no sphere.
    struct Detail {
        double Radius;
        int Slices;
    };
    const Detail table[] = {{0.1, 10}, {0.0125, 3}, {0.0351, 4}, {0.6401, 64},
                            {5.0, 64}, {0.0051, 3}, {0.0049, 0}};
    PST_Flow_2D one = Cells({{1, 1, 0}}, {{1, 1}}, {1});
    for (const Detail& d : table) {
        Symbol_Size = d.Radius;
        Frame_List list;
        GL_PST_Grid_Knots(view, body, one, list);
        EXPECT_EQ(Lit_Triangles(list).size(), 6u * d.Slices * d.Slices) << d.Radius;
    }
}

} // namespace
