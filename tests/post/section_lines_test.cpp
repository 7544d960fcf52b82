// Lines on the cut faces: contour lines of a linear field across hand-built sections (a square of two
// triangles, a hexagon of six), the 3-D flow lines of the three families with their colours, the
// mirrored 2-D flow grid cut by planes through the axis and across the sweep, and the conditions of
// the four section-line passes as a table.
#include "post/section_line_kernels.h"
#include "post/section_lines.h"
#include "post/section_mirror_flow.h"

#include "iso_test_bodies.h"
#include "model/post_view/color_maps.h"
#include "model/records/cutting_planes.h"
#include "model/records/iso_lines.h"
#include "model/records/post_record.h"
#include "post_one_stage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr double SECTION_TEST_PI = 3.14159265358979323846;

struct Section_Lines_Test_Reset {
    Section_Lines_Test_Reset() { Clear(); }
    ~Section_Lines_Test_Reset() { Clear(); }
    static void Clear() {
        PST_Reset(PST);
        CUT_Reset(CUT);
        ISO_Reset(ISO);
        Color_Set_Defaults(0);
        Color_Map_Current = 0;
    }
};

// A section of the given points and triangles (all of type 1), values from f at every point.
void Section_Test_Build(CUT_Section& s, const std::vector<std::array<double, 3>>& points,
                        const std::vector<std::array<int, 3>>& triangles,
                        const std::function<std::array<double, 3>(const double*)>& f) {
    const int n = static_cast<int>(points.size());
    s.IP.nIP = s.IP.kIP = n;
    CUT_Grow_Section_IP(s, n);
    s.V3.nXYZ = s.V3.kXYZ = n;
    CUT_Grow_Section_V3(s.V3, n);
    s.Vmin = 1e300, s.Vmax = -1e300;
    for (int k = 1; k <= n; ++k) {
        std::copy(points[k - 1].begin(), points[k - 1].end(), s.V3.XYZ.At(3 * k - 2));
        s.V3.Type(k) = 1;
        const std::array<double, 3> v = f(s.V3.XYZ.At(3 * k - 2));
        // Scalar value k at entry k; the flow parameters of point k at 3k-2 .. 3k. Tests of one kind
        // read only their own layout, so the scalar layout is written last where they overlap.
        for (int b = 0; b < 3; ++b) s.IP.Vect(3 * k - 2 + b) = v[b];
    }
    for (int k = 1; k <= 3 * n; ++k) s.IP.Scal(k) = s.IP.Vect(k);
    const int m = static_cast<int>(triangles.size());
    s.T3.nFace = s.T3.kFace = m;
    CUT_Grow_Section_T3(s.T3, m);
    for (int t = 1; t <= m; ++t) {
        for (int c = 0; c < 3; ++c) s.T3.Node(3 * t - 2 + c) = triangles[t - 1][c];
        s.T3.Type(t) = 1;
    }
    s.E2.nEdge = 6;
}

// Scalar values at entries 1 .. n from f.
void Section_Test_Scalars(CUT_Section& s, const std::function<double(const double*)>& f) {
    s.Vmin = 1e300, s.Vmax = -1e300;
    for (int k = 1; k <= s.IP.nIP; ++k) {
        const double v = f(s.V3.XYZ.At(3 * k - 2));
        s.IP.Scal(k) = v;
        s.Vmin = std::min(s.Vmin, v), s.Vmax = std::max(s.Vmax, v);
    }
}

// The hexagon the plane x + y + z = 1.5 cuts from the unit cube, as six triangles about its centre.
void Section_Test_Hexagon(CUT_Section& s) {
    Section_Test_Build(
        s, {{0.5, 0.5, 0.5}, {1, 0.5, 0}, {1, 0, 0.5}, {0.5, 0, 1}, {0, 0.5, 1}, {0, 1, 0.5}, {0.5, 1, 0}},
        {{1, 2, 3}, {1, 3, 4}, {1, 4, 5}, {1, 5, 6}, {1, 6, 7}, {1, 7, 2}}, [](const double* x) {
            return std::array<double, 3>{x[0], x[1], x[2]};
        });
}

void Section_Test_Square(CUT_Section& s) {
    Section_Test_Build(s, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{1, 2, 3}, {1, 3, 4}},
                       [](const double* x) {
                           return std::array<double, 3>{x[0], x[1], x[0] + x[1]};
                       });
}

// An iso record whose own part holds 2 points and a segment and whose section part holds 2 more
// points and a segment from an earlier update.
void Section_Test_Stale_Record(ISO_Record& r) {
    r.Point.kPoint = 8;
    ISO_Grow_Lines(r.Point, 8);
    r.Segment.kSegment = 8;
    ISO_Grow_Segments(r.Segment, 8);
    for (int k = 1; k <= 4; ++k) {
        r.Point.XYZ(3 * k - 2) = 100 + k;
        r.Point.List1(k) = 1;
    }
    r.Point.nPoint = 2, r.Point.nPoint2 = 4;
    r.Segment.Ends(1) = 1, r.Segment.Ends(2) = 2, r.Segment.Ends(3) = 3, r.Segment.Ends(4) = 4;
    r.Segment.List1(1) = r.Segment.List1(2) = 1;
    r.Segment.nSegment = 1, r.Segment.nSegment2 = 2;
}

using Section_Test_Point = std::array<double, 3>;

Section_Test_Point Section_Test_At(const ISO_Record& r, int p) {
    return {r.Point.XYZ(3 * p - 2), r.Point.XYZ(3 * p - 1), r.Point.XYZ(3 * p)};
}

double Section_Test_Dist(const Section_Test_Point& a, const Section_Test_Point& b) {
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

// The section segments of a record, each as its two end points.
std::vector<std::array<Section_Test_Point, 2>> Section_Test_Segments(const ISO_Record& r, bool own = false) {
    std::vector<std::array<Section_Test_Point, 2>> out;
    const int first = own ? 1 : r.Segment.nSegment + 1;
    const int last = own ? r.Segment.nSegment : r.Segment.nSegment2;
    for (int s = first; s <= last; ++s)
        out.push_back(
            {Section_Test_At(r, r.Segment.Ends(2 * s - 1)), Section_Test_At(r, r.Segment.Ends(2 * s))});
    return out;
}

bool Section_Test_On(const Section_Test_Point& p, const std::array<Section_Test_Point, 2>& s) {
    return Section_Test_Dist(s[0], p) + Section_Test_Dist(p, s[1]) - Section_Test_Dist(s[0], s[1]) < 1e-9;
}

// Whether the pieces of `got` cover each segment of `want` exactly once: every piece lies on one of
// them, has a length, and the pieces on each add up to its length.
bool Section_Test_Same_Segments(const std::vector<std::array<Section_Test_Point, 2>>& got,
                                const std::vector<std::array<Section_Test_Point, 2>>& want,
                                std::string& why) {
    std::vector<double> covered(want.size(), 0.0);
    for (const auto& g : got) {
        const double length = Section_Test_Dist(g[0], g[1]);
        std::size_t w = 0;
        while (w < want.size() && !(Section_Test_On(g[0], want[w]) && Section_Test_On(g[1], want[w]))) ++w;
        if (w == want.size() || !(length > 1e-12)) {
            why = "a piece from (" + std::to_string(g[0][0]) + ", " + std::to_string(g[0][1]) + ", " +
                  std::to_string(g[0][2]) + ") of length " + std::to_string(length) +
                  " is on no grid segment";
            return false;
        }
        covered[w] += length;
    }
    for (std::size_t w = 0; w < want.size(); ++w)
        if (std::fabs(covered[w] - Section_Test_Dist(want[w][0], want[w][1])) > 1e-9) {
            why = "grid segment " + std::to_string(w) + " covered over " + std::to_string(covered[w]);
            return false;
        }
    return true;
}

} // namespace

TEST(CUT_Body_Contour_Lines, LinearFieldGivesStraightJoinedLinesAtTheLegendLevelsInsideItsRange) {
    Section_Lines_Test_Reset reset;
    struct Case {
        const char* Name;
        std::function<double(const double*)> F;
        double First, Last;
        int Bands;
    };
    const std::vector<Case> cases = {
        {"x - y, levels inside", [](const double* x) { return x[0] - x[1]; }, -1, 1, 9},
        {"x, legend wider than the section", [](const double* x) { return x[0]; }, -2, 2, 9},
        {"2x + y through the centre node", [](const double* x) { return 2 * x[0] + x[1]; }, 0, 3, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        CUT_Section s;
        Section_Test_Hexagon(s);
        Section_Test_Scalars(s, c.F);
        iso_test::Legend(c.First, c.Last, c.Bands);
        ISO_Record r;
        Section_Test_Stale_Record(r);
        r.Point.nPoint2 = r.Point.nPoint, r.Segment.nSegment2 = r.Segment.nSegment;
        CUT_Body_Contour_Lines(s, r);

        // The record's own part is left as it was.
        EXPECT_EQ(r.Point.nPoint, 2);
        EXPECT_EQ(r.Segment.nSegment, 1);
        EXPECT_EQ(r.Point.XYZ(1), 101);
        EXPECT_EQ(r.Segment.Ends(1), 1);
        EXPECT_LE(r.Point.nPoint2, r.Point.kPoint);
        EXPECT_LE(r.Segment.nSegment2, r.Segment.kSegment);

        std::map<double, std::vector<std::array<Section_Test_Point, 2>>> by_level;
        for (int seg = r.Segment.nSegment + 1; seg <= r.Segment.nSegment2; ++seg) {
            const int a = r.Segment.Ends(2 * seg - 1), b = r.Segment.Ends(2 * seg);
            ASSERT_GT(a, r.Point.nPoint);
            ASSERT_LE(b, r.Point.nPoint2);
            EXPECT_EQ(r.Segment.List1(seg), 1);
            EXPECT_GE(r.Segment.List2(seg), 1);
            EXPECT_LE(r.Segment.List2(seg), 6);
            const double level = r.Point.Normal(a);
            EXPECT_EQ(r.Point.Normal(b), level);
            for (int p : {a, b}) {
                // Every point lies on its level's straight line across the hexagon's plane.
                EXPECT_NEAR(c.F(r.Point.XYZ.At(3 * p - 2)), level, 1e-12);
                EXPECT_NEAR(r.Point.XYZ(3 * p - 2) + r.Point.XYZ(3 * p - 1) + r.Point.XYZ(3 * p), 1.5, 1e-12);
                EXPECT_EQ(r.Point.List1(p), 1);
            }
            by_level[level].push_back({Section_Test_At(r, a), Section_Test_At(r, b)});
        }
        // The levels drawn are exactly the legend levels inside the section's range.
        std::set<double> want;
        for (int i = 1; i <= c.Bands; ++i) {
            const double level = c.First + i * (c.Last - c.First) / (c.Bands + 1);
            if (level > s.Vmin && level < s.Vmax) want.insert(level);
        }
        std::set<double> got;
        for (const auto& [level, segments] : by_level) got.insert(level);
        ASSERT_EQ(got.size(), want.size());
        for (auto g = got.begin(), w = want.begin(); g != got.end(); ++g, ++w) EXPECT_NEAR(*g, *w, 1e-12);
        // Each level is one open polyline: its pieces join end to end, with two free ends, both on the
        // hexagon's boundary, and no piece of zero length.
        for (const auto& [level, segments] : by_level) {
            std::vector<std::pair<Section_Test_Point, int>> ends;
            for (const auto& sg : segments) {
                EXPECT_GT(Section_Test_Dist(sg[0], sg[1]), 1e-9);
                for (const auto& p : sg) {
                    auto it = std::find_if(ends.begin(), ends.end(), [&](const auto& e) {
                        return Section_Test_Dist(e.first, p) < 1e-12;
                    });
                    if (it == ends.end())
                        ends.push_back({p, 1});
                    else
                        ++it->second;
                }
            }
            int free_ends = 0;
            for (const auto& [p, degree] : ends) {
                EXPECT_LE(degree, 2);
                if (degree != 1) continue;
                ++free_ends;
                const double extreme =
                    std::max({std::fabs(p[0] - 0.5), std::fabs(p[1] - 0.5), std::fabs(p[2] - 0.5)});
                EXPECT_NEAR(extreme, 0.5, 1e-12) << "a free end inside the hexagon at level " << level;
            }
            EXPECT_EQ(free_ends, 2) << "level " << level;
            EXPECT_EQ(ends.size(), segments.size() + 1) << "level " << level;
        }
    }
}

TEST(CUT_Body_Contour_Lines, FlatSectionsAndLegendsGiveNothing) {
    Section_Lines_Test_Reset reset;
    struct Case {
        const char* Name;
        double Span;        // of the field over the square
        double Legend_Span; // of the legend
        int Map;            // current colour map
    };
    const std::vector<Case> cases = {
        {"section values within 1e-4", 0.5e-4, 1, 1},
        {"legend within 1e-4", 1, 0.5e-4, 1},
        {"no current legend", 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        CUT_Section s;
        Section_Test_Square(s);
        Section_Test_Scalars(s, [&](const double* x) { return c.Span * x[0]; });
        iso_test::Legend(0, c.Legend_Span, 3);
        Color_Map_Current = c.Map;
        ISO_Record r;
        CUT_Body_Contour_Lines(s, r);
        EXPECT_EQ(r.Point.nPoint2, 0);
        EXPECT_EQ(r.Segment.nSegment2, 0);
    }
}

TEST(CUT_Body_Flow_Lines, FamiliesAreTracedAtTheirLevelsInTheirColours) {
    Section_Lines_Test_Reset reset;
    CUT_Section s;
    Section_Test_Square(s); // families: x, y, x + y
    s.Vmin = 0, s.Vmax = 1;
    iso_test::Legend(0, 1, 4);
    PST.Variable = Model_Word(10, 0);
    PST_Flow_3D& f = PST.Flow3D;
    f.List_Choice = 2; // cube: the first and the last line of each family coloured
    f.Horizontal = 1, f.nHorizontal = 3;
    f.Vertical = 0, f.nVertical = 5;
    f.Rotational = 1, f.nRotational = 1;
    ISO_Record r;
    CUT_Body_Flow_Lines(s, r);

    // Family 1 (values x) at x = 1/4, 1/2, 3/4, family 3 (values x + y) at its one level 1/2, each line
    // across both triangles of the square; family 2 is off.
    struct Line {
        int Family;
        double Level;
        std::array<double, 3> Colour;
    };
    const std::vector<Line> lines = {
        {1, 0.25, {1, 0, 0}}, {1, 0.5, {0, 0, 0}}, {1, 0.75, {1, 0, 0}}, {3, 0.5, {0, 0, 1}}};
    std::map<std::pair<int, double>, int> met;
    ASSERT_GT(r.Segment.nSegment2, 0);
    for (int seg = 1; seg <= r.Segment.nSegment2; ++seg) {
        const int a = r.Segment.Ends(2 * seg - 1), b = r.Segment.Ends(2 * seg);
        const double* pa = r.Point.XYZ.At(3 * a - 2);
        const double* pb = r.Point.XYZ.At(3 * b - 2);
        bool found = false;
        for (const Line& l : lines) {
            const auto value = [&](const double* p) { return l.Family == 1 ? p[0] : p[0] + p[1]; };
            if (std::fabs(value(pa) - l.Level) > 1e-12 || std::fabs(value(pb) - l.Level) > 1e-12) continue;
            found = true;
            ++met[{l.Family, l.Level}];
            for (int c = 0; c < 3; ++c) {
                EXPECT_EQ(r.Segment.Value(3 * seg - 2 + c), l.Colour[c]);
                EXPECT_EQ(r.Point.Normal(3 * a - 2 + c), l.Colour[c]);
                EXPECT_EQ(r.Point.Normal(3 * b - 2 + c), l.Colour[c]);
            }
        }
        EXPECT_TRUE(found) << "segment " << seg << " lies on no expected line";
        EXPECT_EQ(r.Segment.List1(seg), 1);
        EXPECT_TRUE(r.Segment.List2(seg) == 1 || r.Segment.List2(seg) == 2);
    }
    EXPECT_EQ(met[std::make_pair(1, 0.25)], 2);
    EXPECT_EQ(met[std::make_pair(1, 0.5)], 2);
    EXPECT_EQ(met[std::make_pair(1, 0.75)], 2);
    // x + y = 1/2 crosses both triangles through the diagonal's point (1/4, 1/4).
    EXPECT_EQ(met[std::make_pair(3, 0.5)], 2);
    EXPECT_EQ(r.Segment.nSegment2, 8);

    // A section of one value gives nothing.
    s.Vmax = s.Vmin;
    ISO_Record flat;
    CUT_Body_Flow_Lines(s, flat);
    EXPECT_EQ(flat.Segment.nSegment2, 0);
}

TEST(Flow_Line_Color, FirstAndLastLinesOfAFamilyAreColouredByShape) {
    Section_Lines_Test_Reset reset;
    PST.Flow3D.nHorizontal = 4, PST.Flow3D.nVertical = 4, PST.Flow3D.nRotational = 1;
    struct Case {
        int Shape, Family, Line;
        double Level;
        std::array<double, 3> Colour;
    };
    const std::vector<Case> cases = {
        {2, 1, 1, 0.2, {1, 0, 0}},   {2, 1, 4, 0.8, {1, 0, 0}},    {2, 1, 2, 0.4, {0, 0, 0}},
        {3, 2, 1, 0.2, {0, 0.5, 0}}, {3, 2, 4, 0.8, {0, 0.5, 0}},  {3, 3, 1, 0.5, {0, 0, 1}},
        {1, 1, 1, 0.2, {0, 0, 0}},   {1, 1, 1, 0.0005, {1, 0, 0}}, {1, 1, 4, 0.8, {1, 0, 0}},
        {1, 2, 1, 0.2, {0, 0.5, 0}}, {4, 1, 1, 0.2, {0, 0, 0}},    {2, 4, 1, 0.2, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        PST.Flow3D.List_Choice = c.Shape;
        double rgb[3] = {9, 9, 9};
        Flow_Line_Color(c.Family, c.Line, c.Level, rgb);
        EXPECT_EQ(rgb[0], c.Colour[0]) << c.Shape << " " << c.Family << " " << c.Line;
        EXPECT_EQ(rgb[1], c.Colour[1]) << c.Shape << " " << c.Family << " " << c.Line;
        EXPECT_EQ(rgb[2], c.Colour[2]) << c.Shape << " " << c.Family << " " << c.Line;
    }
    // Shape 1, family 1 with a single line: it is also the last one, so red whatever its level.
    PST.Flow3D.List_Choice = 1, PST.Flow3D.nHorizontal = 1;
    double rgb[3];
    Flow_Line_Color(1, 1, 0.5, rgb);
    EXPECT_EQ(rgb[0], 1.0);
}

namespace {

// A 2-D flow grid of 2 x 2 intervals over x 1 .. 2, y 0 .. 1 (knot (i, j) at x = 1 + (i-1)/2,
// y = (j-1)/2), every segment flagged, showing the middle line of each family (Full mode, both
// directions, two lines a family): the line x = 1.5 and the line y = 0.5.
void Mirror_Test_Grid(PST_Flow_2D& g) {
    const int ni = 2, nj = 2;
    g.Setting[GRID_NI] = ni, g.Setting[GRID_NJ] = nj;
    g.Setting[GRID_NFULL_H] = 2, g.Setting[GRID_NFULL_V] = 2;
    g.Setting[GRID_NXYZ] = (ni + 1) * (nj + 1);
    PST_Grow_Flow_Lines_2D(g, (ni + 1) * (nj + 1));
    for (int j = 1; j <= nj + 1; ++j)
        for (int i = 1; i <= ni + 1; ++i) {
            const int k = (j - 1) * (ni + 1) + i;
            g.Point(3 * k - 2) = 1 + (i - 1) / 2.0, g.Point(3 * k - 1) = (j - 1) / 2.0, g.Point(3 * k) = 0;
        }
    for (int k = 1; k <= g.Flag1.Count(); ++k) g.Flag1(k) = 1;
    for (int k = 1; k <= g.Flag2.Count(); ++k) g.Flag2(k) = 1;
    g.Options = Model_Word(1, 3);
}

// The shown grid segments: two on x = 1.5 (y 0 .. 0.5 .. 1), two on y = 0.5 (x 1 .. 1.5 .. 2), each
// point (x, y) placed at x u + y (0, 1, 0) + z0 (0, 0, 1).
std::vector<std::array<Section_Test_Point, 2>> Mirror_Test_Expected(const Section_Test_Point& u,
                                                                    double z0 = 0, double radial = 1) {
    const auto at = [&](double x, double y) {
        return Section_Test_Point{radial * x * u[0], y, radial * x * u[2] + z0};
    };
    return {{at(1.5, 0), at(1.5, 0.5)},
            {at(1.5, 0.5), at(1.5, 1)},
            {at(1, 0.5), at(1.5, 0.5)},
            {at(1.5, 0.5), at(2, 0.5)}};
}

void Mirror_Test_Plane(const double n[3], double offset) {
    for (int k = 0; k < 3; ++k) CUT.Normal[k] = n[k], CUT.Origin[k] = -offset * n[k];
    CUT.Offset = offset;
}

} // namespace

TEST(CUT_Mirror_Flow_Lines_2D, AxisymmetricSweepCutThroughTheAxisGivesTheGridLines) {
    Section_Lines_Test_Reset reset;
    Mirror_Test_Grid(PST.Flow2D);
    PST.Kind = Model_Word(2, 1); // axisymmetric about the y axis
    PST.Mirror.On = 1;
    PST.Mirror.Angl = 10;
    const double axis[6] = {0, 0, 0, 0, 1, 0};
    std::copy(axis, axis + 6, PST.Mirror.P);
    PST.Mirror.WPCS = Model_Word(0, 9); // 9 copies: 0 .. 90 degrees
    Model body;
    struct Case {
        const char* Name;
        double Degrees; // of the plane through the axis, from the section's own plane
        double Radial;  // the lines lie on the chords of the sweep: x shrinks by cos of half a copy
        int Flip;
    };
    const std::vector<Case> cases = {
        {"the section's own plane, the start of the sweep", 0, 1, 0},
        {"a copy boundary inside the sweep", 40, 1, 0},
        {"the end of the sweep", 90, 1, 0},
        {"the middle of a copy", 45, std::cos(5 * SECTION_TEST_PI / 180), 0},
        {"flipped copies, a copy boundary", -30, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PST.Mirror.Flip = static_cast<std::uint8_t>(c.Flip);
        // A right-handed turn about y takes (1, 0, 0) to (cos a, 0, -sin a).
        const double a = c.Degrees * SECTION_TEST_PI / 180;
        const Section_Test_Point u = {std::cos(a), 0, -std::sin(a)};
        const double n[3] = {u[1] * 0 - u[2] * 1, u[2] * 0 - u[0] * 0, u[0] * 1 - u[1] * 0}; // u x y
        Mirror_Test_Plane(n, 0);
        ISO_Record r;
        CUT_Mirror_Flow_Lines_2D(body, r, PST.Flow2D);
        EXPECT_EQ(r.Point.nPoint2, r.Point.nPoint);
        EXPECT_EQ(r.Segment.nSegment2, r.Segment.nSegment);
        std::string why;
        EXPECT_TRUE(Section_Test_Same_Segments(Section_Test_Segments(r, true),
                                               Mirror_Test_Expected(u, 0, c.Radial), why))
            << why;
    }
    // A plane beyond the sweep (z = 0.1; the copies turn towards negative z) meets nothing; so does a
    // sweep without copies, or the mirror display switched off.
    PST.Mirror.Flip = 0;
    const double n[3] = {0, 0, 1};
    Mirror_Test_Plane(n, -0.1);
    ISO_Record beyond;
    CUT_Mirror_Flow_Lines_2D(body, beyond, PST.Flow2D);
    EXPECT_EQ(beyond.Segment.nSegment, 0);
    Mirror_Test_Plane(n, 0);
    PST.Mirror.WPCS = Model_Word(0, 0);
    ISO_Record none;
    CUT_Mirror_Flow_Lines_2D(body, none, PST.Flow2D);
    EXPECT_EQ(none.Segment.nSegment, 0);
    PST.Mirror.WPCS = Model_Word(0, 9);
    PST.Mirror.On = 0;
    ISO_Record off;
    CUT_Mirror_Flow_Lines_2D(body, off, PST.Flow2D);
    EXPECT_EQ(off.Segment.nSegment, 0);
}

TEST(CUT_Mirror_Flow_Lines_2D, PlaneStrainSweepCutAcrossTheDepthGivesTheGridLines) {
    Section_Lines_Test_Reset reset;
    Mirror_Test_Grid(PST.Flow2D);
    PST.Kind = Model_Word(2, 2);
    PST.Mirror.On = 1;
    PST.Mirror.Angl = 0.5;
    PST.Mirror.WPCS = Model_Word(0, 4); // z from 0 down to -2
    Model body;
    struct Case {
        double Z;
        bool Lines;
    };
    for (const Case& c :
         std::vector<Case>{{-0.75, true}, {-1.0, true}, {0, true}, {-2, true}, {0.25, false}}) {
        SCOPED_TRACE(c.Z);
        const double n[3] = {0, 0, 1};
        Mirror_Test_Plane(n, -c.Z);
        ISO_Record r;
        CUT_Mirror_Flow_Lines_2D(body, r, PST.Flow2D);
        std::string why;
        const auto want =
            c.Lines ? Mirror_Test_Expected({1, 0, 0}, c.Z) : std::vector<std::array<Section_Test_Point, 2>>{};
        EXPECT_TRUE(Section_Test_Same_Segments(Section_Test_Segments(r, true), want, why)) << why;
    }
    // Segments whose flag is not 1, or with a lost end, are not swept: the line x = 1.5 loses its
    // lower segment (flag 0) and the line y = 0.5 its right one (knot (3, 2) lost).
    PST.Flow2D.Flag1(2 * 1 + 1) = 0;                   // horizontal line i = 2, segment j = 1
    PST.Flow2D.Point(3 * (1 * 3 + 3) - 2) = 9999999.0; // knot (3, 2)
    const double n[3] = {0, 0, 1};
    Mirror_Test_Plane(n, 0.75);
    ISO_Record r;
    CUT_Mirror_Flow_Lines_2D(body, r, PST.Flow2D);
    const auto all = Mirror_Test_Expected({1, 0, 0}, -0.75);
    std::string why;
    EXPECT_TRUE(Section_Test_Same_Segments(Section_Test_Segments(r, true), {all[1], all[2]}, why)) << why;
}

namespace {

// The pass fixture: stage 1 with workpiece 1, a hidden workpiece 2, upper die 1 and lower die 1; each
// with a hexagon section (values x in all three families, range 0 .. 1) and a stale iso record.
void Pass_Test_Setup(int kind, bool mirror) {
    Section_Lines_Test_Reset::Clear();
    Post_Test_One_Stage_Step();
    PST_Resize_Model_List(PST.PROC(1).Models, 4);
    PST.PROC(1).nMODL = 4;
    const int entries[4][2] = {{30, 1}, {30, 2}, {34, 1}, {38, 1}};
    for (int k = 1; k <= 4; ++k) {
        PST.PROC(1).Models(k).Kind = entries[k - 1][0];
        PST.PROC(1).Models(k).Index = entries[k - 1][1];
        PST.PROC(1).Models(k).Display_Word = Model_Word(k == 2 ? -1 : 1, 0);
    }
    PST_Resize_WPCS(PST.WPCS, 2);
    PST_Resize_Upper_Die(PST.UDIE, 1);
    PST_Resize_Lower_Die(PST.LDIE, 1);
    CUT_Resize_Array1(CUT.WPCS, 2);
    CUT_Resize_Array2(CUT.UDIE, 1);
    CUT_Resize_Array3(CUT.LDIE, 1);
    for (CUT_Section* s : {&CUT.WPCS(1), &CUT.WPCS(2), &CUT.UDIE(1), &CUT.LDIE(1)}) {
        Section_Test_Hexagon(*s);
        s->Vmin = 0, s->Vmax = 1;
    }
    ISO_Resize_Workpiece(ISO.WPCS, 2);
    ISO_Resize_Upper_Die(ISO.UDIE, 1);
    ISO_Resize_Lower_Die(ISO.LDIE, 1);
    for (ISO_Record* r : {&ISO.WPCS(1), &ISO.WPCS(2), &ISO.UDIE(1), &ISO.LDIE(1)})
        Section_Test_Stale_Record(*r);
    PST.Kind = Model_Word(static_cast<std::int16_t>(kind), 1);
    iso_test::Legend(0, 1, 9);
    Mirror_Test_Grid(PST.Flow2D);
    PST.Mirror.On = mirror ? 1 : 0;
    PST.Mirror.Angl = 10;
    PST.Mirror.P[4] = 1;
    PST.Mirror.WPCS = Model_Word(0, 9);
    CUT.Normal[2] = 1; // the plane z = 0 through the axis
}

void Pass_Test_Run() {
    CUT_Section_Flow_Lines();
    CUT_Section_Flow_Surfaces();
    CUT_Section_Contour_Lines();
    CUT_Section_ISO_Surfaces();
}

// What an update left in a record: 'L' new section lines behind its own part, 'R' the section part
// restarted and left empty, 'K' the stale section part kept, 'E' emptied, 'F' the swept 2-D flow grid
// in its own part, '-' no record (the ISO module reset).
char Pass_Test_State(const ISO_Record_Array& a, std::int32_t count, int b) {
    if (b > count || b > a.Count()) return '-';
    const ISO_Record& r = a(b);
    if (r.Point.nPoint == 0 && r.Segment.nSegment == 0 && r.Point.nPoint2 == 0 && r.Segment.nSegment2 == 0)
        return 'E';
    if (r.Point.nPoint != 2 || r.Segment.nSegment != 1 || r.Point.XYZ(1) != 101) return 'F';
    if (r.Segment.nSegment2 == 1 && r.Point.nPoint2 == 2) return 'R';
    if (r.Segment.nSegment2 == 2 && r.Point.nPoint2 == 4 && r.Point.XYZ(7) == 103) return 'K';
    return r.Segment.nSegment2 > 1 ? 'L' : '?';
}

std::string Pass_Test_States() {
    return {Pass_Test_State(ISO.WPCS, ISO.nWPCS, 1), Pass_Test_State(ISO.WPCS, ISO.nWPCS, 2),
            Pass_Test_State(ISO.UDIE, ISO.nUDIE, 1), Pass_Test_State(ISO.LDIE, ISO.nLDIE, 1)};
}

} // namespace

TEST(CUT_Section_Passes, WhichRecordsGetSectionLinesByCodeDisplayKindAndSlider) {
    Section_Lines_Test_Reset reset;
    struct Case {
        int Kind, Code, Display, Slider;
        bool Mirror;
        const char* States; // workpiece 1, hidden workpiece 2, upper die 1, lower die 1
    };
    const std::vector<Case> cases = {
        // Scalar fields in iso-line and iso-surface display: workpieces, dies only for 81 and 82.
        {3, 40, 2, 0, false, "LRRR"},
        {3, 40, 3, 0, false, "LRRR"},
        {3, 12, 2, 0, false, "LRRR"},
        {3, 93, 2, 0, false, "LRRR"},
        {3, 81, 2, 0, false, "RRLL"},
        {3, 82, 3, 0, false, "LRLL"},
        {-3, 61, 2, 0, false, "LRRR"},
        // Codes without contour lines: every record restarted, none traced.
        {3, 90, 2, 0, false, "RRRR"},
        {3, 91, 3, 0, false, "RRRR"},
        {3, 94, 2, 0, false, "RRRR"},
        {3, 95, 2, 0, false, "RRRR"},
        {3, 106, 2, 0, false, "RRRR"},
        {3, 108, 3, 0, false, "RRRR"},
        {3, 111, 2, 0, false, "RRRR"},
        // A fill display frees the ISO module, except for the codes 5, 10 and 11.
        {3, 40, 0, 0, false, "----"},
        {3, 40, 1, 0, false, "----"},
        {3, 5, 0, 0, false, "KKKK"},
        {3, 5, 2, 0, false, "KKKK"},
        // 3-D flow lines and flow surfaces: the workpieces' sections; the slider drag keeps the last ones.
        {3, 10, 0, 0, false, "LRKK"},
        {3, 11, 1, 0, false, "LRKK"},
        {3, 10, 2, 5, false, "KKKK"},
        {3, 11, 2, 5, false, "KKKK"},
        // The contour passes still run during a drag.
        {3, 40, 2, 5, false, "LRRR"},
        // 2-D results: flow lines of the mirrored grid, emptied records without the mirror display.
        {2, 10, 0, 0, true, "FEKK"},
        {2, 11, 2, 0, true, "FEKK"},
        {2, 10, 0, 0, false, "EEKK"},
        {-2, 11, 3, 0, false, "EEKK"},
        {2, 10, 0, 5, true, "KKKK"},
        {2, 40, 2, 0, true, "LRRR"},
    };
    for (const Case& c : cases) {
        Pass_Test_Setup(c.Kind, c.Mirror);
        PST.Variable = Model_Word(static_cast<std::int16_t>(c.Code), 0);
        PST.Contour_Display = c.Display;
        PST.Cut_Slider_Code = c.Slider;
        Pass_Test_Run();
        EXPECT_EQ(Pass_Test_States(), c.States)
            << "kind " << c.Kind << " code " << c.Code << " display " << c.Display << " slider " << c.Slider;
    }
    // The hidden workpiece's flow grid: 2-D flow lines reach every shown workpiece, and only those.
    Pass_Test_Setup(2, true);
    PST.Variable = Model_Word(10, 0);
    Pass_Test_Run();
    EXPECT_GT(ISO.WPCS(1).Segment.nSegment, 0);
    EXPECT_EQ(ISO.WPCS(2).Segment.nSegment, 0);
}

TEST(CUT_Section_Passes, RepeatedUpdatesDoNotPileUpLines) {
    Section_Lines_Test_Reset reset;
    struct Case {
        int Kind, Code, Display;
    };
    for (const Case& c : std::vector<Case>{{3, 40, 2}, {3, 82, 3}, {3, 10, 0}, {3, 11, 0}, {2, 10, 0}}) {
        Pass_Test_Setup(c.Kind, true);
        PST.Variable = Model_Word(static_cast<std::int16_t>(c.Code), 0);
        PST.Contour_Display = c.Display;
        const auto counts = [] {
            std::vector<std::int32_t> out;
            for (const ISO_Record_Array* a : {&ISO.WPCS, &ISO.UDIE, &ISO.LDIE})
                for (const ISO_Record& r : *a)
                    out.insert(out.end(),
                               {r.Point.nPoint, r.Point.nPoint2, r.Segment.nSegment, r.Segment.nSegment2});
            return out;
        };
        Pass_Test_Run();
        const std::vector<std::int32_t> first = counts();
        Pass_Test_Run();
        Pass_Test_Run();
        const std::vector<std::int32_t> again = counts();
        EXPECT_EQ(first, again) << "kind " << c.Kind << " code " << c.Code;
        EXPECT_NE(std::count(first.begin(), first.end(), 0), static_cast<long>(first.size()));
    }
}

TEST(CUT_Section_Passes, EntriesBeyondTheArraysAndMissingStagesAreSkipped) {
    Section_Lines_Test_Reset reset;
    // More workpiece entries than section records (a step whose bodies grew since the last cut) and an
    // entry naming body 0: no line, no read beyond the arrays.
    Pass_Test_Setup(3, false);
    PST.Variable = Model_Word(40, 0);
    PST.Contour_Display = 2;
    PST.PROC(1).Models(2).Display_Word = Model_Word(1, 0);
    PST.PROC(1).Models(2).Index = 3;
    PST.PROC(1).Models(3).Kind = 30;
    PST.PROC(1).Models(3).Index = 0;
    Pass_Test_Run();
    EXPECT_EQ(Pass_Test_States(), "LRRR");
    // A current step outside the directory: every record restarted, none traced.
    Pass_Test_Setup(3, false);
    PST.Variable = Model_Word(40, 0);
    PST.Contour_Display = 2;
    PST.Step.Current = 2;
    Pass_Test_Run();
    EXPECT_EQ(Pass_Test_States(), "RRRR");
}
