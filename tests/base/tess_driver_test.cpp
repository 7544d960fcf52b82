/*
 * Checks Tess_Polygon, which cuts a polygon into triangles given as point numbers from 1. Small
 * polygons are compared with exact lists; larger ones are judged by properties worked out again
 * from the result: count, orientation, area, shared edges and diagonals left to flip. The work
 * goes through the global record Tess and the Tess_Ring lists, which must be empty again after a
 * call, even one that stops. The last test calls the scaling step on its own and therefore sizes
 * the record itself.
 */
#include "base/tess_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "base/compare_tol.h"
#include "base/tess_ear_cut.h"
#include "base/tess_mesh.h"
#include "base/vector.h"
#include "platform/fatal.h"
#include "platform/log.h"
#include "tess_test_support.h"

using tess_test::Triangle;

namespace {

// The count starts at -1, which no finished call is expected to give, so one that never sets it is
// noticed.
struct Tess_Driver_Result {
    int count = -1;
    std::vector<int> tri;
};

Tess_Driver_Result Tessellate(const std::vector<double>& pts) {
    const int n = static_cast<int>(pts.size() / 2);
    Tess_Driver_Result r;
    // For six points this is 12 numbers for the four triangles plus 3 guards. The maximum keeps
    // the size from going negative below two points, and -7 can never be a point number.
    r.tri.assign(static_cast<size_t>(std::max(3 * (n - 2), 0)) + 3, -7); // one spare triangle of guards
    Tess_Polygon(pts.data(), n, r.tri.data(), r.count);
    return r;
}

std::vector<Triangle> Triangles(const Tess_Driver_Result& r) {
    std::vector<Triangle> out;
    // Only the counted triangles are taken, so the guards never reach a comparison.
    for (int t = 0; t < r.count; ++t) out.push_back({r.tri[3 * t], r.tri[3 * t + 1], r.tri[3 * t + 2]});
    return out;
}

// Counts of zero are not enough: the arrays of the record and the three ring lists must have been
// released as well.
bool Record_Is_Empty() {
    const Tess_Mesh& r = Tess;
    return r.V2.nXYZ == 0 && r.E2.nEdge == 0 && r.T3.nFace == 0 && !r.V2.XY.Allocated() &&
           !r.V2.Type.Allocated() && !r.V2.Edge.Allocated() && !r.V2.Face.Allocated() &&
           !r.E2.Edge.Allocated() && !r.E2.Face.Allocated() && !r.E2.Type.Allocated() &&
           !r.T3.Face.Allocated() && !r.T3.Edge.Allocated() && !r.T3.Type.Allocated() &&
           !r.T3.Angle.Allocated() && !r.T3.Quality.Allocated() && !Tess_Ring_Node.Allocated() &&
           !Tess_Ring_Edge.Allocated() && !Tess_Ring_Flag.Allocated();
}

// Twice the signed area of the triangle, positive when a, b, c run counter-clockwise: (0,0),
// (1,0), (0,1) gives 1.
double Cross(const double* a, const double* b, const double* c) {
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
}

// The working coordinates the tessellation decides on: the longer extent scaled to 100, the
// shorter one by the same factor times short/long.
std::vector<double> Working(const std::vector<double>& pts) {
    // The bounds start the wrong way round so that the first point replaces all four.
    double xmin = HUGE_R8, xmax = -HUGE_R8, ymin = HUGE_R8, ymax = -HUGE_R8;
    for (size_t k = 0; k < pts.size(); k += 2) {
        xmin = std::min(xmin, pts[k]), xmax = std::max(xmax, pts[k]);
        ymin = std::min(ymin, pts[k + 1]), ymax = std::max(ymax, pts[k + 1]);
    }
    const double dx = xmax - xmin, dy = ymax - ymin;
    const double l = std::max(dx, dy), s = std::min(dx, dy);
    // For a box of 4 by 1, f is 25 and g is 6.25, so the long side spans 100 and the short one
    // 6.25 instead of 25. The points must not all coincide, as l is a divisor.
    const double f = 100.0 / l, g = f * s / l;
    std::vector<double> w(pts.size());
    for (size_t k = 0; k < pts.size(); k += 2) {
        w[k] = (pts[k] - xmin) * (dx >= dy ? f : g);
        w[k + 1] = (pts[k + 1] - ymin) * (dx >= dy ? g : f);
    }
    return w;
}

// What a caller relies on for a simple counter-clockwise polygon: n - 2 triangles of its own points,
// none inverted, covering exactly its area, every side in one triangle and every diagonal in two
// with opposite directions; and after the flips no diagonal is, beyond the tolerance, the longest side
// of both its triangles while longer than the other diagonal of their quadrilateral.
void Expect_Valid_Tessellation(const std::vector<double>& pts, const Tess_Driver_Result& r) {
    const int n = static_cast<int>(pts.size() / 2);
    // This has to end the check at once, because the guard position and the loops below rely on
    // the count.
    ASSERT_EQ(r.count, n - 2);
    EXPECT_EQ(r.tri[3 * (n - 2)], -7) << "written past the triangles";
    // Point numbers start at 1 while the coordinates lie in pairs from 0.
    auto P = [&pts](int v) { return &pts[2 * (v - 1)]; };
    double polygon = 0.0, total = 0.0;
    // Adds the signed triangles seen from point 1. Parts outside a reflex corner cancel, so the
    // sum is right for non-convex polygons too; k % n + 1 leads from the last point back to the
    // first.
    for (int k = 1; k <= n; ++k) polygon += 0.5 * Cross(P(1), P(k), P(k % n + 1));
    // Triangles of one orientation pass a shared edge in opposite directions, so the same directed
    // edge twice means that two of them lie on the same side of it.
    std::map<std::pair<int, int>, int> directed; // edge (from, to) -> triangle
    for (int t = 0; t < r.count; ++t) {
        const int a = r.tri[3 * t], b = r.tri[3 * t + 1], c = r.tri[3 * t + 2];
        ASSERT_TRUE(a >= 1 && a <= n && b >= 1 && b <= n && c >= 1 && c <= n) << "triangle " << t + 1;
        ASSERT_TRUE(a != b && b != c && c != a) << "triangle " << t + 1;
        const double area = 0.5 * Cross(P(a), P(b), P(c));
        EXPECT_GT(area, 0.0) << "triangle " << t + 1 << " inverted or flat";
        total += area;
        for (auto e : {std::make_pair(a, b), std::make_pair(b, c), std::make_pair(c, a)}) {
            EXPECT_TRUE(directed.emplace(e, t).second) << "edge " << e.first << "-" << e.second << " twice";
        }
    }
    // As no triangle may have negative area, an equal sum rules out gaps and overlaps hiding
    // behind each other.
    EXPECT_NEAR(total, polygon, 1e-9 * std::fabs(polygon));
    for (const auto& [e, t] : directed) {
        // A side leads from a point to the next one in the ring, with the last going to 1: for n =
        // 5, 5 % 5 + 1 = 1.
        const bool side = e.second == e.first % n + 1;
        const bool twin = directed.count({e.second, e.first}) > 0;
        if (side) {
            EXPECT_FALSE(twin) << "side " << e.first << "-" << e.second << " in two triangles";
        }
        // A pair running backwards along a side, such as 2-1, is not a diagonal and needs no twin.
        if (!side && e.first % n + 1 != e.second && e.second % n + 1 != e.first) {
            EXPECT_TRUE(twin) << "diagonal " << e.first << "-" << e.second << " in one triangle";
        }
    }

    // Flips are judged in the scaled coordinates. The two axes have different factors, so the
    // longer diagonal there need not be the longer one in the original polygon.
    const std::vector<double> w = Working(pts);
    auto W = [&w](int v) { return &w[2 * (v - 1)]; };
    auto dist = [&W](int p, int q) {
        double d = 0;
        Vec_Dist_R8(W(p), W(q), d, 2);
        return d;
    };
    // Takes the answer 1 to mean that a is the greater one. Lengths that are equal within the
    // tolerance do not count, so a square may keep either diagonal.
    auto beyond = [](double a, double b) {
        int s = 0;
        Compare_Real8_Tol(a, b, 1021, s);
        return s == 1;
    };
    // Gives the corner opposite the edge a-b. The 0 is not reached for an edge of triangle t,
    // whose corners were found to be distinct above.
    auto third = [&r](int t, int a, int b) {
        for (int k = 0; k < 3; ++k) {
            const int v = r.tri[3 * t + k];
            if (v != a && v != b) return v;
        }
        return 0;
    };
    for (const auto& [e, t] : directed) {
        // A diagonal is stored in both directions; taking only the rising pair examines it once.
        // Sides drop out here or for want of a twin.
        if (e.first > e.second) continue;
        auto it = directed.find({e.second, e.first});
        if (it == directed.end()) continue;
        const int A = e.first, B = e.second, C = third(t, A, B), D = third(it->second, A, B);
        const double d1 = dist(A, B);
        // Both triangles must have A-B as their longest side. If it is longer in just one of them,
        // it may stay even when C-D is shorter.
        const bool longest =
            beyond(d1, std::max(dist(A, C), dist(B, C))) && beyond(d1, std::max(dist(A, D), dist(B, D)));
        EXPECT_FALSE(longest && beyond(d1, dist(C, D))) << "diagonal " << A << "-" << B << " left to flip";
    }
}

// A star-shaped polygon around the origin: sorted random angles, random radii.
std::vector<double> Tess_Driver_Star(int n, unsigned seed, double rmin) {
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> angle(0.0, 2.0 * PI_R8), radius(rmin, 1.0);
    std::vector<double> a(static_cast<size_t>(n));
    for (double& v : a) v = angle(gen);
    // Rising angles make the ring run counter-clockwise around the origin, whatever the radii are.
    std::sort(a.begin(), a.end());
    std::vector<double> pts;
    for (double v : a) {
        const double r = radius(gen);
        pts.push_back(r * std::cos(v));
        pts.push_back(r * std::sin(v));
    }
    return pts;
}

// A band wound twice around a centre: far from star-shaped, with long chains of reflex corners.
std::vector<double> Spiral(int per_side) {
    std::vector<double> pts;
    // Two full windings, as an angle.
    const double turns = 2.0 * 2.0 * PI_R8;
    for (int k = 0; k < per_side; ++k) {
        // Needs at least two points per side, or the divisor is zero.
        const double t = turns * k / (per_side - 1);
        const double r = 1.0 + 0.5 * t;
        pts.push_back(r * std::cos(t));
        pts.push_back(r * std::sin(t));
    }
    for (int k = per_side - 1; k >= 0; --k) {
        const double t = turns * k / (per_side - 1);
        // The radius grows by 0.5 per radian, about 3.14 per winding. A band 1.5 wide therefore
        // leaves a gap of about 1.64 to the next winding, and the outline does not cross itself.
        const double r = 1.0 + 0.5 * t + 1.5;
        pts.push_back(r * std::cos(t));
        pts.push_back(r * std::sin(t));
    }
    // The outer chain runs back the other way: reverse the whole ring to make it counter-clockwise.
    std::vector<double> ccw;
    // Taking pairs from the back keeps each x ahead of its y. The unsigned counter ends at 0 and
    // never wraps.
    for (size_t k = pts.size(); k >= 2; k -= 2) ccw.insert(ccw.end(), {pts[k - 2], pts[k - 1]});
    return ccw;
}

// A comb with narrow teeth of different heights.
std::vector<double> Comb(int teeth) {
    std::vector<double> pts = {0, 0, 2.0 * teeth, 0};
    for (int k = teeth - 1; k >= 0; --k) {
        const double h = 3.0 + (k % 3);
        // Teeth are added from right to left to keep the ring counter-clockwise. The one for k = 0
        // has height 3 and gives (2,3), (1,3) and the foot of the gap (1,1).
        pts.insert(pts.end(), {2.0 * k + 2.0, h, 2.0 * k + 1.0, h, 2.0 * k + 1.0, 1.0});
    }
    pts.resize(pts.size() - 2); // the last gap would close on the left side
    return pts;
}

// Corners on the unit circle, counter-clockwise from (1, 0).
std::vector<double> Regular(int n) {
    std::vector<double> pts;
    for (int k = 0; k < n; ++k) {
        pts.push_back(std::cos(2.0 * PI_R8 * k / n));
        pts.push_back(std::sin(2.0 * PI_R8 * k / n));
    }
    return pts;
}

class Tess_Polygon_Test : public ::testing::Test {
protected:
    void SetUp() override { Log_Capture(&log_); }
    void TearDown() override {
        // The capture holds a pointer to log_, so it must be taken away before the fixture and its
        // log are destroyed.
        Log_Capture(nullptr);
        Tess_Reset();
    }
    std::vector<std::string> log_;
};

} // namespace

TEST_F(Tess_Polygon_Test, SmallPolygonsGiveKnownTriangles) {
    struct Case {
        const char* name;
        std::vector<double> pts;
        std::vector<Triangle> triangles;
    };
    // The order of triangles and corners is part of what is expected. The rhombus shows the
    // scaling at work: its 4 by 2 box becomes 100 by 25, so the diagonal 1-3 is 100 long and 2-4
    // only 25, and the result uses 2-4. Four points on one line still give two triangles, flat
    // ones that the stricter check would reject.
    const Case cases[] = {
        {"triangle", {0, 0, 1, 0, 0, 1}, {{3, 1, 2}}},
        {"unit square", {0, 0, 1, 0, 1, 1, 0, 1}, {{3, 4, 1}, {1, 2, 3}}},
        {"rhombus", {-2, 0, 0, -1, 2, 0, 0, 1}, {{2, 3, 4}, {4, 1, 2}}},
        {"L hexagon", {0, 0, 2, 0, 2, 1, 1, 1, 1, 2, 0, 2}, {{5, 6, 4}, {4, 6, 1}, {4, 1, 2}, {2, 3, 4}}},
        {"pentagon", {0, 0, 10, 0, 10, 1, 5, 1.2, 0, 1}, {{1, 2, 4}, {2, 3, 4}, {4, 5, 1}}},
        {"points on one line", {0, 0, 1, 0, 2, 0, 3, 0}, {{2, 3, 4}, {4, 1, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tess_Driver_Result r = Tessellate(c.pts);
        EXPECT_EQ(r.count, static_cast<int>(c.triangles.size()));
        EXPECT_EQ(Triangles(r), c.triangles);
        EXPECT_TRUE(Record_Is_Empty());
    }
}

TEST_F(Tess_Polygon_Test, InvariantsOnHarderPolygons) {
    struct Case {
        std::string name;
        std::vector<double> pts;
    };
    std::vector<Case> cases = {
        {"regular 64", Regular(64)},
        {"spiral", Spiral(60)},
        {"comb", Comb(15)},
        {"flat star", {}},
    };
    // Stars of 60 to 260 points. They are appended, so the flat star keeps index 3 and can be
    // filled in below.
    for (unsigned seed = 1; seed <= 6; ++seed) {
        cases.push_back(
            {"star " + std::to_string(seed), Tess_Driver_Star(20 + 40 * static_cast<int>(seed), seed, 0.2)});
    }
    // Far from square: the working box is strongly non-uniform.
    cases[3].pts = Tess_Driver_Star(80, 42, 0.5);
    // Only y is shrunk. With the box about a hundred times wider than high, the scaled height is
    // roughly 100 * 0.01 * 0.01 = 0.01.
    for (size_t k = 1; k < cases[3].pts.size(); k += 2) cases[3].pts[k] *= 0.01;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tess_Driver_Result r = Tessellate(c.pts);
        Expect_Valid_Tessellation(c.pts, r);
        EXPECT_TRUE(Record_Is_Empty());
    }
}

TEST_F(Tess_Polygon_Test, ResultDoesNotDependOnPlaceOrSize) {
    const std::vector<double> base = Tess_Driver_Star(50, 7, 0.3);
    const Tess_Driver_Result expected = Tessellate(base);
    std::vector<double> moved = base;
    // One factor for both axes and a shift leave the scaled polygon the same up to rounding, so
    // the same triangles must come in the same order. The comparison includes the guards.
    for (size_t k = 0; k < moved.size(); ++k) moved[k] = 1000.0 + 250.0 * moved[k];
    EXPECT_EQ(Tessellate(moved).tri, expected.tri);
}

TEST_F(Tess_Polygon_Test, FewerThanThreePoints) {
    tess_test::Scoped_Temp_Folder temp;
    const double pts[] = {0, 0, 1, 0};
    for (int n : {2, 1, 0, -1}) {
        int tri[3] = {-7, -7, -7};
        int count = -1;
        Tess_Polygon(pts, n, tri, count);
        EXPECT_EQ(count, 0);
        EXPECT_EQ(tri[0], -7);
        EXPECT_TRUE(Record_Is_Empty());
    }
    std::string expected;
    // The four calls add one line each to the same file. The message goes there and not to the
    // log, which must stay empty.
    for (int k = 0; k < 4; ++k) expected += "nPoly < 3\r\n";
    EXPECT_EQ(tess_test::Read_File(temp.Path() + TESS_CHANNEL_88_FILE), expected);
    EXPECT_TRUE(log_.empty());
}

TEST_F(Tess_Polygon_Test, ClockwisePolygonEndsWithoutTriangles) {
    std::vector<double> mirrored = Regular(12);
    // Mirroring in the x axis turns the counter-clockwise ring into a clockwise one.
    for (size_t k = 1; k < mirrored.size(); k += 2) mirrored[k] = -mirrored[k];
    for (const std::vector<double>& cw : {std::vector<double>{0, 0, 0, 1, 1, 1, 1, 0}, mirrored}) {
        // Every corner turns right: no candidate ear at all.
        Tess_Driver_Result r = Tessellate(cw);
        // This ends as a normal return with no triangles, not as a stop.
        EXPECT_EQ(r.count, 0);
        EXPECT_TRUE(Record_Is_Empty());
    }
}

TEST_F(Tess_Polygon_Test, LeftoverStateOfAStoppedRunDoesNotDisturbTheNext) {
    // What a run stopped half-way could leave: a record and ring lists full of stale numbers,
    // sized exactly as the next call will ask for.
    auto dirty = [] {
        // The final sizes for a hexagon: 6 sides and 3 diagonals make 9 edges, and 6 - 2 = 4
        // triangles. With equal sizes, stale numbers could survive a resize that does nothing when
        // the size already fits.
        Tess.V2.nXYZ = 6;
        Tess.E2.nEdge = 9;
        Tess.T3.nFace = 4;
        Tess_Mesh_Resize(Tess);
        for (int k = 1; k <= 18; ++k) Tess.E2.Face(k) = 3, Tess.E2.Edge(k) = 2;
        for (int k = 1; k <= 12; ++k) Tess.T3.Face(k) = 5, Tess.T3.Edge(k) = 1;
        Array_Resize_I4(Tess_Ring_Node, 6);
        Array_Resize_I4(Tess_Ring_Edge, 6);
        Array_Resize_I4(Tess_Ring_Flag, 6);
        for (int k = 1; k <= 6; ++k) Tess_Ring_Node(k) = Tess_Ring_Edge(k) = Tess_Ring_Flag(k) = 1001;
    };
    const std::vector<double> hexagon = {0, 0, 2, 0, 2, 1, 1, 1, 1, 2, 0, 2};
    dirty();
    Tess_Driver_Result r = Tessellate(hexagon);
    EXPECT_EQ(Triangles(r), (std::vector<Triangle>{{5, 6, 4}, {4, 6, 1}, {4, 1, 2}, {2, 3, 4}}));
    EXPECT_TRUE(Record_Is_Empty());

    // A call that stops leaves the record empty as well.
    dirty();
    int count = -1;
    // The polygon has six points and the output is null, so the call has to stop on the count
    // itself, before it reads points or writes triangles.
    EXPECT_THROW(Tess_Polygon(hexagon.data(), INT_MAX, nullptr, count), Fatal_Stop_Error);
    EXPECT_TRUE(Record_Is_Empty());
    EXPECT_EQ(Triangles(Tessellate(hexagon)), Triangles(r));
}

TEST(Tess_Normalise, LongerExtentSpansHundredShorterOneSquaresTheRatio) {
    const std::vector<double> pts = {10, 5, 30, 5, 30, 15};
    // The scaling step works on arrays that already exist, so the record and the ring list are
    // sized for three points first.
    Tess_Reset();
    Tess.V2.nXYZ = 3;
    Tess_Mesh_Resize(Tess);
    Array_Resize_I4(Tess_Ring_Node, 3);
    Tess_Normalise(Tess_Ring_Node, pts.data(), 3, 3);
    // dx = 20, dy = 10: sx = 5, sy = 0.5 * 5 = 2.5.
    EXPECT_EQ(std::vector<double>(Tess.V2.XY.begin(), Tess.V2.XY.end()),
              (std::vector<double>{0, 0, 100, 0, 100, 25}));
    EXPECT_EQ(std::vector<int>(Tess.V2.Type.begin(), Tess.V2.Type.end()), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(std::vector<int>(Tess_Ring_Node.begin(), Tess_Ring_Node.end()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Tess.E2.nEdge, 3);

    // Points on one vertical line keep their spacing.
    const std::vector<double> line = {4, 1, 4, 3, 4, 2};
    // The horizontal extent is 0 here. The values 1, 3, 2 become 0, 2, 1: they are moved to start
    // at zero but not stretched to 100.
    Tess_Normalise(Tess_Ring_Node, line.data(), 3, 3);
    EXPECT_EQ(std::vector<double>(Tess.V2.XY.begin(), Tess.V2.XY.end()),
              (std::vector<double>{0, 0, 0, 2, 0, 1}));
    // This test runs without the fixture and has to empty the global record itself.
    Tess_Reset();
}
