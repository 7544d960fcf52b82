// 3-D flow lines of a workpiece body: lines of a linear parameter are straight and whole, one chained
// polyline per level; with symmetry planes only inside the body's outlines on them, each plane on its
// own.
#include "flow_legend_fixture.h"

#include "post/post_flow_lines_3d.h"

#include "base/predicate_2d.h"
#include "mesh/model_record.h"
#include "model/post_view/color_maps.h"
#include "model/records/iso_lines.h"
#include "model/records/model_arrays.h"
#include "model/records/post_record.h"
#include "post/q3dsrf_file.h"
#include "post/q3dsrf_symmetry.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace {

using Flow_Lines_Test_Point = std::array<double, 3>;

// The flow grid built by the tests: positions (the parameters follow from them) and triangles.
struct Flow_Lines_Test_Grid {
    std::vector<Flow_Lines_Test_Point> Nodes;
    std::vector<std::array<std::int32_t, 3>> Trias;
    std::vector<std::int32_t> Kinds;

    // A patch of nu x nv cells from `origin` along du and dv, each cell two triangles of `kind`.
    void Patch(Flow_Lines_Test_Point origin, Flow_Lines_Test_Point du, Flow_Lines_Test_Point dv, int nu,
               int nv, std::int32_t kind) {
        const auto first = static_cast<std::int32_t>(Nodes.size()) + 1;
        for (int j = 0; j <= nv; ++j)
            for (int i = 0; i <= nu; ++i)
                Nodes.push_back({origin[0] + i * du[0] + j * dv[0], origin[1] + i * du[1] + j * dv[1],
                                 origin[2] + i * du[2] + j * dv[2]});
        const auto node = [&](int i, int j) { return first + j * (nu + 1) + i; };
        for (int j = 0; j < nv; ++j)
            for (int i = 0; i < nu; ++i) {
                Trias.push_back({node(i, j), node(i + 1, j), node(i + 1, j + 1)});
                Trias.push_back({node(i, j), node(i + 1, j + 1), node(i, j + 1)});
                Kinds.push_back(kind);
                Kinds.push_back(kind);
            }
    }

    // Into PST.Flow3D, the parameters of each node from its position.
    void Store(const std::function<Flow_Lines_Test_Point(const Flow_Lines_Test_Point&)>& parameters) const {
        PST_Flow_3D& f = PST.Flow3D;
        f.nPoint = f.nPoint2 = static_cast<std::int32_t>(Nodes.size());
        f.nTria = static_cast<std::int32_t>(Trias.size());
        f.nQuad = 0;
        PST_Grow_Flow_Lines_3D(f);
        for (std::size_t i = 0; i < Nodes.size(); ++i) {
            const Flow_Lines_Test_Point v = parameters(Nodes[i]);
            for (int k = 0; k < 3; ++k) {
                f.Point.Data()[3 * i + k] = v[k];
                f.Point2.Data()[3 * i + k] = Nodes[i][k];
            }
        }
        for (std::size_t t = 0; t < Trias.size(); ++t) {
            for (int k = 0; k < 3; ++k) f.Tria.Data()[3 * t + k] = Trias[t][k];
            f.Tria_Word.Data()[t] = Kinds[t];
        }
    }
};

// The polylines of a record: its segments run polyline after polyline, each continuing where the one
// before it ended.
std::vector<std::vector<std::int32_t>> Flow_Lines_Test_Polylines(const ISO_Record& r) {
    std::vector<std::vector<std::int32_t>> lines;
    for (std::int32_t s = 1; s <= r.Segment.nSegment; ++s) {
        const std::int32_t a = r.Segment.Ends(2 * s - 1), b = r.Segment.Ends(2 * s);
        if (lines.empty() || lines.back().back() != a) lines.push_back({a});
        lines.back().push_back(b);
    }
    return lines;
}

const double* Flow_Lines_Test_XYZ(const ISO_Record& r, std::int32_t p) { return r.Point.XYZ.At(3 * p - 2); }

class Flow_Lines_3D : public Flow_Legend_Fixture {
protected:
    void SetUp() override {
        Flow_Legend_Fixture::SetUp();
        PST_Resize_WPCS(PST.WPCS, 1);
        PST.nWPCS = 1;
        const double box[6] = {0, 4, 0, 3, 0, 2};
        std::copy(box, box + 6, PST.WPCS(1).Range);
    }
};

} // namespace

TEST_F(Flow_Lines_3D, LinearParameterGivesStraightWholeLinesOnePerLevel) {
    // A tilted plane z = x / 2 over 0 <= x <= 4, 0 <= y <= 3; the shown direction's parameter x / 4,
    // y / 3, or (x / 4 + y / 3) / 2, whose levels on a square grid run through grid points across the
    // cells from corner to corner (in half of the triangles the level meets the second corner from
    // both sides there and crosses the side opposite: the line goes on through them).
    struct Case {
        const char* name;
        int nx, ny;
        int direction; // 0 or 1
        std::int32_t count;
        int lines;
        double (*parameter)(const double* x);
        // The coordinate a line runs across, and where line l (from 1) of `count` ends in it.
        int other;
        std::array<double, 2> (*ends)(int l, int count);
    };
    const auto along_x = [](const double* x) { return x[0] / 4; };
    const auto along_y = [](const double* x) { return x[1] / 3; };
    const auto across = [](const double* x) { return (x[0] / 4 + x[1] / 3) / 2; };
    const auto over_y = [](int, int) { return std::array<double, 2>{0.0, 3.0}; };
    const auto over_x = [](int, int) { return std::array<double, 2>{0.0, 4.0}; };
    // On the 6 x 6 grid level l / 6 runs through the grid points (i, j) with i + j = 2 l.
    const auto corner_to_corner = [](int l, int) {
        return std::array<double, 2>{4.0 / 6 * std::max(0, 2 * l - 6), 4.0 / 6 * std::min(2 * l, 6)};
    };
    const Case cases[] = {
        {"levels through node columns", 8, 5, 0, 4, 3, along_x, 1, over_y},
        {"levels between node columns", 7, 5, 0, 4, 3, along_x, 1, over_y},
        {"two lines give the middle", 7, 6, 1, 2, 1, along_y, 0, over_x},
        {"one line gives none", 8, 5, 0, 1, 0, along_x, 1, over_y},
        {"the default count gives 31 lines", 9, 4, 0, 32, 31, along_x, 1, over_y},
        {"levels through grid points across the cells", 6, 6, 0, 6, 5, across, 0, corner_to_corner},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Flow_Lines_Test_Grid grid;
        grid.Patch({0, 0, 0}, {4.0 / c.nx, 0, 2.0 / c.nx}, {0, 3.0 / c.ny, 0}, c.nx, c.ny, 1000);
        grid.Store([&c](const Flow_Lines_Test_Point& p) {
            Flow_Lines_Test_Point v{p[0] / 4, p[1] / 3, 0.5};
            v[c.direction] = c.parameter(p.data());
            return v;
        });
        PST_Flow_3D& f = PST.Flow3D;
        f.Horizontal = c.direction == 0, f.Vertical = c.direction == 1, f.Rotational = 0;
        f.nHorizontal = f.nVertical = c.count;

        ISO_Record r;
        Pst_Flow_Lines_Body(r);
        const auto lines = Flow_Lines_Test_Polylines(r);
        ASSERT_EQ(static_cast<int>(lines.size()), c.lines);
        EXPECT_EQ(r.Point.nPoint2, r.Point.nPoint);
        EXPECT_EQ(r.Segment.nSegment2, r.Segment.nSegment);
        std::vector<int> seen(static_cast<std::size_t>(r.Point.nPoint) + 1, 0);
        for (std::size_t l = 0; l < lines.size(); ++l) {
            const double level = (l + 1.0) / c.count;
            double lo = 1e9, hi = -1e9;
            for (const std::int32_t p : lines[l]) {
                ASSERT_GE(p, 1);
                ASSERT_LE(p, r.Point.nPoint);
                ++seen[p];
                const double* x = Flow_Lines_Test_XYZ(r, p);
                EXPECT_NEAR(c.parameter(x), level, 2.5e-13);
                EXPECT_NEAR(x[2], x[0] / 2, 1e-12);
                lo = std::min(lo, x[c.other]), hi = std::max(hi, x[c.other]);
            }
            // Whole: from one side of the grid to the other.
            const std::array<double, 2> ends = c.ends(static_cast<int>(l) + 1, c.count);
            EXPECT_NEAR(lo, ends[0], 1e-12);
            EXPECT_NEAR(hi, ends[1], 1e-12);
        }
        // Merged: every point lies on exactly one line, once (a corner that a level only touches
        // leaves no point behind).
        for (std::int32_t p = 1; p <= r.Point.nPoint; ++p) EXPECT_EQ(seen[p], 1) << "point " << p;
        for (std::int32_t s = 1; s <= r.Segment.nSegment; ++s) {
            EXPECT_EQ(r.Segment.List1(s), 1000);
            EXPECT_GE(r.Segment.List2(s), 1);
            EXPECT_LE(r.Segment.List2(s), f.nTria);
        }

        // A second call appends the same lines behind the first, its ends counted on.
        if (c.lines == 0) continue;
        const ISO_Record once = r;
        Pst_Flow_Lines_Body(r);
        ASSERT_EQ(r.Point.nPoint, 2 * once.Point.nPoint);
        ASSERT_EQ(r.Segment.nSegment, 2 * once.Segment.nSegment);
        for (std::int32_t s = 1; s <= once.Segment.nSegment; ++s)
            EXPECT_EQ(r.Segment.Ends(2 * (once.Segment.nSegment + s)),
                      once.Segment.Ends(2 * s) + once.Point.nPoint);
    }
}

TEST_F(Flow_Lines_3D, NothingWithoutLegendGridOrShownDirection) {
    Flow_Lines_Test_Grid grid;
    grid.Patch({0, 0, 0}, {0.5, 0, 0}, {0, 0.5, 0}, 8, 6, 1000);
    grid.Store([](const Flow_Lines_Test_Point& p) { return Flow_Lines_Test_Point{p[0] / 4, p[1] / 3, 0}; });
    const PST_Flow_3D stored = PST.Flow3D;
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"no colour map", [] { Color_Map_Current = 0; }},
        {"a flat legend", [] { Color_Map[1].Stop[6] = Color_Map[1].Stop[1]; }},
        {"no direction shown", [] { PST.Flow3D.Horizontal = 0; }},
        {"no positions", [] { PST.Flow3D.nPoint2 = 0; }},
        {"triangles of no kind", [] { std::fill_n(PST.Flow3D.Tria_Word.Data(), PST.Flow3D.nTria, 0); }},
        {"every node lost", [] { std::fill_n(PST.Flow3D.Point2.Data(), 3 * PST.Flow3D.nPoint2, 1e7); }},
        {"values below the legend",
         [] { std::fill_n(PST.Flow3D.Point.Data(), 3 * PST.Flow3D.nPoint, -1.5); }},
        {"triangles naming no grid point",
         [] { std::fill_n(PST.Flow3D.Tria.Data(), 3 * PST.Flow3D.nTria, 99999); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PST.Flow3D = stored;
        Color_Map_Current = 1;
        Color_Map[1].Stop[6] = 1.0;
        ISO_Record r;
        Pst_Flow_Lines_Body(r);
        ASSERT_GT(r.Segment.nSegment, 0); // the grid as stored has lines
        c.change();
        ISO_Record none;
        Pst_Flow_Lines_Body(none);
        EXPECT_EQ(none.Segment.nSegment, 0);
        EXPECT_EQ(none.Point.nPoint, 0);
    }
}

namespace {

// Symmetry planes x = 0 and y = 0, and the workpiece outline `rings[k - 1]` on plane k as the reader's
// outline pass finds it: each ring edge has a face marked 1000 + k on one side, an unmarked one on the
// other.
void Flow_Lines_Test_Outlines(const std::vector<std::vector<Flow_Lines_Test_Point>>& rings) {
    PST_Resize_Model_Array4(PST.SYMM, 2);
    PST.nSYMM = 2;
    const double normal[2][3] = {{1, 0, 0}, {0, 1, 0}};
    for (int k = 1; k <= 2; ++k) {
        Model& s = PST.SYMM(k);
        Model_Resize_V3(s, 1);
        Model_Resize_T3(s, 1);
        s.V3.nXYZ = s.T3.nFace = 1;
        std::copy(normal[k - 1], normal[k - 1] + 3, s.T3.Norm.At(1));
    }
    Model& w = PST.WPCS(1);
    int total = 0;
    for (const auto& ring : rings) total += static_cast<int>(ring.size());
    Model_Resize_V3(w, total);
    Model_Resize_E2(w, total);
    Model_Resize_T3(w, 2 * total);
    int v = 0;
    for (std::size_t k = 0; k < rings.size(); ++k) {
        const auto& ring = rings[k];
        const int first = v + 1, n = static_cast<int>(ring.size());
        for (int i = 0; i < n; ++i) {
            ++v;
            std::copy(ring[static_cast<std::size_t>(i)].begin(), ring[static_cast<std::size_t>(i)].end(),
                      w.V3.XYZ.At(3 * v - 2));
            w.E2.Edge(2 * v - 1) = v;
            w.E2.Edge(2 * v) = i + 1 < n ? v + 1 : first;
            w.E2.Face(2 * v - 1) = 2 * v - 1;
            w.E2.Face(2 * v) = 2 * v;
            w.T3.Type(2 * v - 1) = 1001 + static_cast<int>(k);
            w.T3.Type(2 * v) = 1;
        }
    }
    w.V3.nXYZ = w.E2.nEdge = total;
    w.T3.nFace = 2 * total;
    PST.Variable = Model_Word(-10, 0);
    Q3DSRF_Symmetry_Outlines(Q3DSRF_Reader());
}

// The quarter model: the workpiece's outline on plane 1 (x = 0) is the square 0 <= y, z <= 1 with its
// corner below z = y + 0.5 cut off, on plane 2 (y = 0) the square 0 <= x, z <= 1. The flow grid covers
// 0 .. 2 on both planes; direction 1 is z / 2.
void Flow_Lines_Test_Quarter_Model(int planes) {
    Flow_Lines_Test_Outlines({{{0, 0, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0.5, 1}, {0, 0, 0.5}},
                              {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}});
    PST.nSYMM = planes;

    Flow_Lines_Test_Grid grid;
    grid.Patch({0, 0, 0}, {0, 0.25, 0}, {0, 0, 0.25}, 8, 8, 1000);
    grid.Patch({0, 0, 0}, {0.25, 0, 0}, {0, 0, 0.25}, 8, 8, 2000);
    grid.Store([](const Flow_Lines_Test_Point& p) { return Flow_Lines_Test_Point{p[2] / 2, 0, 0}; });
    PST.Flow3D.List_Choice = 2;
    PST.Flow3D.Horizontal = 1, PST.Flow3D.Vertical = 0, PST.Flow3D.Rotational = 0;
    PST.Flow3D.nHorizontal = 3; // levels z = 2/3 and 4/3
}

} // namespace

TEST_F(Flow_Lines_3D, OnSymmetryFacesOnlyInsideTheOutlines) {
    Flow_Lines_Test_Quarter_Model(2);
    ASSERT_EQ(PST.WPCS(1).Line_Set.nSet, 2);
    ISO_Record r;
    Pst_Flow_Lines_Body(r);
    // Level 2/3 on each plane inside its outline (on plane 1 from y = 1/6, where the cut corner
    // ends); level 4/3 lies above both outlines.
    const auto lines = Flow_Lines_Test_Polylines(r);
    ASSERT_EQ(lines.size(), 2u);
    for (int l = 0; l < 2; ++l) {
        const int plane = l + 1, on = plane == 1 ? 0 : 1, along = 1 - on;
        double lo = 1e9, hi = -1e9;
        for (const std::int32_t p : lines[l]) {
            const double* x = Flow_Lines_Test_XYZ(r, p);
            EXPECT_NEAR(x[on], 0.0, 1e-12);
            EXPECT_NEAR(x[2], 2.0 / 3.0, 1e-12);
            lo = std::min(lo, x[along]), hi = std::max(hi, x[along]);
            EXPECT_EQ(r.Point.List1(p), 1000 * plane);
        }
        EXPECT_NEAR(lo, plane == 1 ? 1.0 / 6.0 : 0.0, 1e-12);
        EXPECT_NEAR(hi, 1.0, 1e-12);
    }

    // Without symmetry planes every triangle carries lines, and one pass joins both planes' pieces of
    // a level at the shared corner: two levels, two lines, each over 0 .. 2 on both planes.
    Flow_Lines_Test_Quarter_Model(0);
    ISO_Record all;
    Pst_Flow_Lines_Body(all);
    const auto joined = Flow_Lines_Test_Polylines(all);
    ASSERT_EQ(joined.size(), 2u);
    for (int l = 0; l < 2; ++l) {
        double far_x = 0, far_y = 0;
        for (const std::int32_t p : joined[l]) {
            const double* x = Flow_Lines_Test_XYZ(all, p);
            EXPECT_NEAR(x[2], 2.0 * (l + 1) / 3.0, 1e-12);
            far_x = std::max(far_x, x[0]), far_y = std::max(far_y, x[1]);
        }
        EXPECT_NEAR(far_x, 2.0, 1e-12);
        EXPECT_NEAR(far_y, 2.0, 1e-12);
    }

    // A cylinder or sphere grid with the rotational direction shown uses no triangle on a plane.
    Flow_Lines_Test_Quarter_Model(2);
    PST.Flow3D.List_Choice = 1;
    PST.Flow3D.Rotational = 1;
    PST.Flow3D.nRotational = 2;
    ISO_Record refused;
    Pst_Flow_Lines_Body(refused);
    EXPECT_EQ(refused.Segment.nSegment, 0);
}

TEST_F(Flow_Lines_3D, ARoundOutlineOfManyVerticesTakesExactlyTheTrianglesInside) {
    // On plane 1 (x = 0) a circle of 400 vertices about (y, z) = (1, 1) of radius 0.9 (the loop the
    // inside test walks is long, so most triangles are decided without it); plane 2 has no outline.
    std::vector<Flow_Lines_Test_Point> circle;
    for (int i = 0; i < 400; ++i) {
        const double a = 2 * 3.141592653589793 * i / 400;
        circle.push_back({0, 1 + 0.9 * std::cos(a), 1 + 0.9 * std::sin(a)});
    }
    Flow_Lines_Test_Outlines({circle});
    Flow_Lines_Test_Grid grid;
    grid.Patch({0, 0, 0}, {0, 0.05, 0}, {0, 0, 0.05}, 40, 40, 1000);
    grid.Store([](const Flow_Lines_Test_Point& p) { return Flow_Lines_Test_Point{p[2] / 2, 0, 0}; });
    PST.Flow3D.List_Choice = 2;
    PST.Flow3D.Horizontal = 1, PST.Flow3D.Vertical = 0, PST.Flow3D.Rotational = 0;
    PST.Flow3D.nHorizontal = 7; // levels z = 2/7 .. 12/7, none on a node row
    ISO_Record r;
    Pst_Flow_Lines_Body(r);

    // Every triangle whose centroid lies in the circle polygon gives one segment at each level its z
    // range spans, and no other triangle gives any.
    std::vector<double> poly;
    for (const auto& p : circle) poly.push_back(p[1]), poly.push_back(p[2]);
    const PST_Flow_3D& f = PST.Flow3D;
    std::vector<int> expected(static_cast<std::size_t>(f.nTria) + 1, 0), got(expected.size(), 0);
    int total = 0;
    for (std::int32_t t = 1; t <= f.nTria; ++t) {
        double c[2] = {0, 0}, lo = 1e9, hi = -1e9;
        for (int k = 0; k < 3; ++k) {
            const double* x = f.Point2.At(3 * f.Tria(3 * t - 2 + k) - 2);
            c[0] += x[1] / 3, c[1] += x[2] / 3;
            lo = std::min(lo, x[2]), hi = std::max(hi, x[2]);
        }
        int code = 2;
        Point2D_In_Polygon(c, poly.data(), 400, code);
        if (code == 2) continue;
        for (int i = 1; i < 7; ++i) expected[t] += lo < 2.0 * i / 7 && 2.0 * i / 7 < hi;
        total += expected[t];
    }
    ASSERT_GT(total, 100);
    ASSERT_EQ(r.Segment.nSegment, total);
    for (std::int32_t s = 1; s <= r.Segment.nSegment; ++s) ++got[r.Segment.List2(s)];
    EXPECT_EQ(got, expected);
}
