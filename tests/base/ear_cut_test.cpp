#include "base/ear_cut.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/log.h"

namespace {

struct Result {
    std::vector<std::int32_t> tri;
    int count = -1;
    int status = -1;
};

Result Triangulate(const std::vector<double>& pts) {
    int n = static_cast<int>(pts.size() / 2);
    Result r;
    r.tri.assign(static_cast<std::size_t>(3 * std::max(n - 2, 1)), -7);
    Earcut_Triangulate(pts.data(), n, r.tri.data(), r.count, r.status);
    return r;
}

std::vector<std::int32_t> Written(const Result& r) {
    return std::vector<std::int32_t>(r.tri.begin(), r.tri.begin() + 3 * std::max(r.count, 0));
}

double Signed_Area(const std::vector<double>& pts) {
    double area = 0;
    std::size_t n = pts.size() / 2;
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t j = (i + 1) % n;
        area += pts[2 * i] * pts[2 * j + 1] - pts[2 * j] * pts[2 * i + 1];
    }
    return area / 2;
}

double Triangle_Area(const std::vector<double>& pts, int a, int b, int c) {
    const double* p = &pts[2 * (a - 1)];
    const double* q = &pts[2 * (b - 1)];
    const double* r = &pts[2 * (c - 1)];
    return ((q[0] - p[0]) * (r[1] - p[1]) - (r[0] - p[0]) * (q[1] - p[1])) / 2;
}

// A complete triangulation: every triangle turns with the boundary and the areas add up to the
// polygon's, so the triangles tile it.
void Expect_Tiling(const std::vector<double>& pts, const Result& r, int expected_count) {
    ASSERT_EQ(r.status, 0);
    ASSERT_EQ(r.count, expected_count);
    double polygon = Signed_Area(pts);
    double sum = 0;
    for (int t = 0; t < r.count; ++t) {
        double area = Triangle_Area(pts, r.tri[3 * t], r.tri[3 * t + 1], r.tri[3 * t + 2]);
        EXPECT_GE(area * polygon, 0.0) << "triangle " << t + 1 << " turns against the boundary";
        sum += area;
    }
    EXPECT_NEAR(sum, polygon, 1e-9 * std::fabs(polygon));
}

void Expect_Record_Empty() {
    EXPECT_EQ(Earcut.Pts.nPts, 0);
    EXPECT_EQ(Earcut.Tri.nTri, 0);
    EXPECT_EQ(Earcut.Ring.nRing, 0);
    EXPECT_FALSE(Earcut.Pts.XY.Allocated());
    EXPECT_FALSE(Earcut.Tri.Node.Allocated());
    EXPECT_FALSE(Earcut.Ring.Vert.Allocated());
    EXPECT_FALSE(Earcut.Ring.Ear.Allocated());
}

// A star-shaped polygon around the origin (hence simple): n corners at increasing angles with radii
// between 0.5 and 1.5, counter-clockwise.
std::vector<double> Noisy_Circle(int n, unsigned seed) {
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> radius(0.5, 1.5);
    std::vector<double> pts;
    for (int k = 0; k < n; ++k) {
        double angle = 2 * 3.141592653589793 * k / n;
        double r = radius(gen);
        pts.push_back(r * std::cos(angle));
        pts.push_back(r * std::sin(angle));
    }
    return pts;
}

std::vector<double> Reversed(const std::vector<double>& pts) {
    std::vector<double> out;
    for (std::size_t k = pts.size() / 2; k-- > 0;) {
        out.push_back(pts[2 * k]);
        out.push_back(pts[2 * k + 1]);
    }
    return out;
}

} // namespace

TEST(EarCut, FewerThanFourPoints) {
    Result two = Triangulate({0, 0, 1, 0});
    EXPECT_EQ(two.count, 0);
    EXPECT_EQ(two.status, 0);
    EXPECT_EQ(two.tri[0], -7);

    // Three points give their triangle as they stand, even collinear.
    Result three = Triangulate({0, 0, 1, 0, 2, 0});
    EXPECT_EQ(three.count, 1);
    EXPECT_EQ(three.status, 1);
    EXPECT_EQ(Written(three), (std::vector<std::int32_t>{1, 2, 3}));
    Expect_Record_Empty();
}

TEST(EarCut, CutsInScanOrder) {
    struct Case {
        const char* name;
        std::vector<double> pts;
        std::vector<std::int32_t> tri;
    } cases[] = {
        {"square", {0, 0, 1, 0, 1, 1, 0, 1}, {3, 4, 1, 2, 3, 1}},
        {"L-shaped hexagon", {0, 0, 2, 0, 2, 1, 1, 1, 1, 2, 0, 2}, {5, 6, 1, 4, 5, 1, 3, 4, 1, 2, 3, 1}},
        {"straight corner", {0, 0, 1, 0, 1, 1, 0, 1, 0, 0.5}, {3, 4, 5, 3, 5, 1, 2, 3, 1}},
        // Far from the origin and tiny: the working copy is scaled to a fixed size.
        {"tiny square far away",
         {1e6, 1e6, 1e6 + 1e-7, 1e6, 1e6 + 1e-7, 1e6 + 1e-7, 1e6, 1e6 + 1e-7},
         {3, 4, 1, 2, 3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Result r = Triangulate(c.pts);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(Written(r), c.tri);
        Expect_Record_Empty();
    }
}

TEST(EarCut, ReportsWhatItCannotCut) {
    struct Case {
        const char* name;
        std::vector<double> pts;
        int status;
    } cases[] = {
        {"four points on a line", {0, 0, 1, 0, 2, 0, 3, 0}, 4},
        {"bow-tie", {0, 0, 2, 2, 2, 0, 0, 2}, 4},
        {"all points coincide", {1, 1, 1, 1, 1, 1, 1, 1}, 1},
        {"two distinct points", {0, 0, 1, 1, 1, 1, 0, 0}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Result r = Triangulate(c.pts);
        EXPECT_EQ(r.count, 0);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.tri[0], -7);
        Expect_Record_Empty();
    }
}

// A polygon that touches itself at corners is cut as the rings it splits into there; one that
// crosses itself still reports what it cannot cut.
TEST(EarCut, PartsSplitWhereThePolygonTouchesItself) {
    struct Case {
        const char* name;
        std::vector<double> pts;
        int count, status;
        double area;
    } cases[] = {
        {"square", {0, 0, 1, 0, 1, 1, 0, 1}, 2, 0, 1},
        {"two squares sharing a corner", {0, 0, 1, 0, 1, 1, 2, 1, 2, 2, 1, 2, 1, 1, 0, 1}, 4, 0, 2},
        {"a square touching a triangle, within rounding",
         {0, 0, 1, 0, 1, 1, 2, 2, 1, 2, 1 + 1e-12, 1, 0, 1},
         3,
         0,
         1.5},
        {"bow-tie", {0, 0, 2, 2, 2, 0, 0, 2}, 0, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int n = static_cast<int>(c.pts.size() / 2);
        std::vector<std::int32_t> tri(3 * static_cast<std::size_t>(n - 2), -7);
        int count = -1, status = -1;
        Earcut_Triangulate_Parts(c.pts.data(), n, tri.data(), count, status);
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(status, c.status);
        double area = 0;
        for (int t = 0; t < count; ++t) {
            const double* a = &c.pts[2 * (tri[3 * t] - 1)];
            const double* b = &c.pts[2 * (tri[3 * t + 1] - 1)];
            const double* d = &c.pts[2 * (tri[3 * t + 2] - 1)];
            area += 0.5 * ((b[0] - a[0]) * (d[1] - a[1]) - (d[0] - a[0]) * (b[1] - a[1]));
        }
        EXPECT_NEAR(area, c.area, 1e-9);
        Expect_Record_Empty();
    }
}

TEST(EarCut, ClockwiseBoundaryIsCutCompletely) {
    // Given clockwise, these used to stop at once (square) or after a few triangles.
    std::vector<double> square_cw = {0, 0, 0, 1, 1, 1, 1, 0};
    Result square = Triangulate(square_cw);
    Expect_Tiling(square_cw, square, 2);

    std::vector<double> hexagon_cw = Reversed({0, 0, 2, 0, 2, 1, 1, 1, 1, 2, 0, 2});
    Result hexagon = Triangulate(hexagon_cw);
    Expect_Tiling(hexagon_cw, hexagon, 4);
    Expect_Record_Empty();
}

TEST(EarCut, RepeatedPointsArePassedOver) {
    struct Case {
        const char* name;
        std::vector<double> pts;
        int unused;
    } cases[] = {
        {"first point repeated at the end", {0, 0, 1, 0, 1, 1, 0, 1, 0, 0}, 5},
        {"repeated twice at the end", {0, 0, 1, 0, 1, 1, 0, 1, 0, 0, 0, 0}, 6},
        {"repeated corner inside the list", {0, 0, 1, 0, 1, 0, 1, 1, 0, 1}, 3},
        {"clockwise and closed", {0, 0, 0, 1, 1, 1, 1, 0, 0, 0}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Result r = Triangulate(c.pts);
        // The corners without their repeats: a square, two triangles.
        std::vector<double> corners;
        std::set<int> used;
        for (int v : Written(r)) used.insert(v);
        EXPECT_EQ(used.count(c.unused), 0u);
        for (int v : used) {
            corners.push_back(c.pts[2 * (v - 1)]);
            corners.push_back(c.pts[2 * (v - 1) + 1]);
        }
        EXPECT_EQ(used.size(), 4u);
        double sum = 0;
        for (int t = 0; t < r.count; ++t)
            sum += Triangle_Area(c.pts, r.tri[3 * t], r.tri[3 * t + 1], r.tri[3 * t + 2]);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.count, 2);
        EXPECT_NEAR(std::fabs(sum), 1.0, 1e-12);
        EXPECT_EQ(r.tri[6], -7) << "no entry beyond the triangles cut";
    }
    Expect_Record_Empty();
}

TEST(EarCut, SimplePolygonsOfEitherWinding) {
    for (unsigned seed : {1u, 2u, 3u}) {
        for (int n : {5, 40, 300}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", n " << n);
            std::vector<double> ccw = Noisy_Circle(n, seed);
            Expect_Tiling(ccw, Triangulate(ccw), n - 2);
            std::vector<double> cw = Reversed(ccw);
            Expect_Tiling(cw, Triangulate(cw), n - 2);
        }
    }
    // A comb: deep reflex notches (teeth of width 1, gaps of width 1, height 10).
    std::vector<double> comb = {0, 0, 9, 0};
    for (int k = 4; k >= 0; --k) {
        double x = 2.0 * k;
        comb.insert(comb.end(), {x + 1, 10, x, 10});
        if (k > 0) comb.insert(comb.end(), {x, 2, x - 1, 2});
    }
    Expect_Tiling(comb, Triangulate(comb), static_cast<int>(comb.size() / 2) - 2);
    Expect_Tiling(Reversed(comb), Triangulate(Reversed(comb)), static_cast<int>(comb.size() / 2) - 2);
}

TEST(EarCut, StepsOnTheWorkingRecord) {
    EXPECT_EQ(Earcut.Ring.nRing, 0);
    double xmin, xmax, ymin, ymax;
    Earcut_Box(nullptr, 0, xmin, xmax, ymin, ymax);
    EXPECT_EQ(xmin, 1.7976931348623157e308);
    EXPECT_EQ(ymax, -1.7976931348623157e308);
    const double pts[] = {3, -1, -2, 4, 0, 0};
    Earcut_Box(pts, 3, xmin, xmax, ymin, ymax);
    EXPECT_EQ(xmin, -2);
    EXPECT_EQ(xmax, 3);
    EXPECT_EQ(ymin, -1);
    EXPECT_EQ(ymax, 4);

    // A square with a reflex notch at vertex 4 (2, 1): positions 3 and 5 cannot be joined past it.
    const double notch[] = {0, 0, 4, 0, 4, 4, 2, 1, 0, 4};
    Earcut.Pts.nPts = 5;
    Earcut.Tri.nTri = 3;
    Earcut.Ring.nRing = 5;
    Earcut_Alloc(Earcut);
    for (int k = 1; k <= 5; ++k) {
        Earcut.Pts.XY(2 * k - 1) = notch[2 * k - 2];
        Earcut.Pts.XY(2 * k) = notch[2 * k - 1];
        Earcut.Ring.Vert(k) = k;
    }
    Earcut.Tri.nTri = 0;
    int ok = -1;
    Earcut_In_Cone(4, 1, ok);
    EXPECT_EQ(ok, 1) << "the reflex corner sees vertex 1 inside";
    Earcut_In_Cone(4, 2, ok);
    EXPECT_EQ(ok, 1);
    Earcut_Diagonal(3, 5, ok);
    EXPECT_EQ(ok, 0) << "outside the polygon";
    Earcut_Diagonal(1, 4, ok);
    EXPECT_EQ(ok, 1);
    Earcut_Diagonal_Clear(1, 3, ok);
    EXPECT_EQ(ok, 0) << "crosses the notch";
    Earcut_Init_Ears();
    EXPECT_EQ(Earcut.Ring.Ear(4), 0);
    EXPECT_EQ(Earcut.Ring.Ear(5), 1);
    int status = -1;
    Earcut_Cut(status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Earcut.Tri.nTri, 3);
    EXPECT_EQ(Earcut.Pts.XY(3), 4.0) << "coordinates shifted back";

    std::vector<std::string> lines;
    Log_Capture(&lines);
    Earcut.Ring.nRing = 2;
    Earcut_Log_State();
    Log_Capture(nullptr);
    ASSERT_EQ(lines.size(), 2u);

    Earcut_Free(Earcut);
    Expect_Record_Empty();
}

class EarCutDebugKit : public testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("TMPDIR");
        if (old) old_tmpdir_ = old;
        had_tmpdir_ = old != nullptr;
        folder_ = std::filesystem::temp_directory_path() /
                  ("earcut_kit_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                   std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(folder_);
        setenv("TMPDIR", folder_.c_str(), 1);
    }
    void TearDown() override {
        if (had_tmpdir_)
            setenv("TMPDIR", old_tmpdir_.c_str(), 1);
        else
            unsetenv("TMPDIR");
        std::filesystem::remove_all(folder_);
        Earcut_Free(Earcut);
    }
    void Write_Input(const std::string& text) {
        std::ofstream(folder_ / "Earcut.inp", std::ios::binary) << text;
    }
    std::filesystem::path folder_;
    std::string old_tmpdir_;
    bool had_tmpdir_ = false;
};

TEST_F(EarCutDebugKit, ReadCutAndWrite) {
    // Values may run on over lines; surplus values on a line are ignored; commas separate too.
    Write_Input("4 extra\r\n1 0.0 0.0 9 9\r\n2, 1.0\n1.0\n3 0 1\n4 1.0D0 0\n");
    ASSERT_TRUE(Earcut_Read_Input());
    EXPECT_EQ(Earcut.Pts.nPts, 4);
    EXPECT_EQ(Earcut.Ring.nRing, 4);
    EXPECT_EQ(Earcut.Tri.Node.Count(), 6);
    EXPECT_EQ(Earcut.Pts.XY(3), 1.0);
    EXPECT_EQ(Earcut.Pts.XY(4), 1.0);
    EXPECT_EQ(Earcut.Pts.XY(7), 1.0);
    EXPECT_EQ(Earcut.Ring.Vert(3), 3);

    // Vertex 2 is (1, 1), 3 is (0, 1), 4 is (1, 0): the ring 1, 2, 3, 4 crosses itself, so cut the
    // square in the order 1, 4, 2, 3.
    Earcut.Ring.Vert(2) = 4;
    Earcut.Ring.Vert(3) = 2;
    Earcut.Ring.Vert(4) = 3;
    Earcut_Init_Ears();
    int status = -1;
    Earcut_Cut(status);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(Earcut.Tri.nTri, 2);
    ASSERT_TRUE(Earcut_Write_Output());

    std::ifstream in(folder_ / "Earcut.out", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The first triangle is (2, 3, 1): (1, 1), (0, 1), (0, 0), closed.
    std::string first = "         1\r\n"
                        "       1.00000000000       1.00000000000\r\n"
                        "       0.00000000000       1.00000000000\r\n"
                        "       0.00000000000       0.00000000000\r\n"
                        "       1.00000000000       1.00000000000\r\n";
    ASSERT_EQ(text.size(), 2 * first.size());
    EXPECT_EQ(text.substr(0, first.size()), first);
}

TEST_F(EarCutDebugKit, MalformedInputLeavesTheRecordEmpty) {
    EXPECT_FALSE(Earcut_Read_Input()) << "missing file";
    EXPECT_FALSE(std::filesystem::exists(folder_ / "Earcut.inp")) << "a missing file is not created";
    const char* bad[] = {
        "",
        "x\n1 0 0\n",
        "0\n",
        "3\n1 0 0\n2 1 0\n",        // short
        "3\n1 0 0\n4 1 0\n3 0 1\n", // vertex number beyond n
        "3\n1 0 0\n2 one 0\n3 0 1\n",
        "1000000000\n1 0 0\n",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        Write_Input(text);
        EXPECT_FALSE(Earcut_Read_Input());
        Expect_Record_Empty();
    }
}

namespace {

// Both cuttings of one polygon: the grid search and the scan of every edge.
void Expect_Same_As_Scan(const std::vector<double>& pts, const std::string& what) {
    int n = static_cast<int>(pts.size() / 2);
    std::vector<std::int32_t> fast(3 * static_cast<std::size_t>(std::max(n - 2, 1)), -7), scan = fast;
    int fast_count = -1, fast_status = -1, scan_count = -1, scan_status = -1;
    Earcut_Triangulate(pts.data(), n, fast.data(), fast_count, fast_status);
    Earcut_Triangulate_Scan(pts.data(), n, scan.data(), scan_count, scan_status);
    EXPECT_EQ(fast_count, scan_count) << what;
    EXPECT_EQ(fast_status, scan_status) << what;
    EXPECT_EQ(fast, scan) << what;
}

// A rounded rectangle: straight sides with corner arcs of k points each.
std::vector<double> Rounded_Rectangle(double w, double h, double r, int k) {
    std::vector<double> pts;
    const double cx[4] = {w - r, w - r, r, r}, cy[4] = {r, h - r, h - r, r};
    for (int c = 0; c < 4; ++c) {
        for (int i = 0; i <= k; ++i) {
            double a = (c - 1) * 0.5 * 3.141592653589793 + 0.5 * 3.141592653589793 * i / k;
            pts.push_back(cx[c] + r * std::cos(a));
            pts.push_back(cy[c] + r * std::sin(a));
        }
    }
    return pts;
}

// A comb: n slots cut into a bar from above, with rounded slot bottoms of k points.
std::vector<double> Notched(int slots, int k) {
    std::vector<double> pts = {0, 0, 4.0 * slots + 2, 0, 4.0 * slots + 2, 10};
    for (int s = slots - 1; s >= 0; --s) {
        double x = 4.0 * s + 2;
        pts.insert(pts.end(), {x + 2, 10});
        for (int i = 0; i <= k; ++i) { // bottom of the slot, from right to left
            double a = -3.141592653589793 * i / k;
            pts.push_back(x + 1 + std::cos(a));
            pts.push_back(3 + std::sin(a));
        }
        pts.insert(pts.end(), {x, 10});
    }
    pts.insert(pts.end(), {0, 10});
    return pts;
}

} // namespace

TEST(EarCut, GridCuttingMatchesTheScan) {
    Expect_Same_As_Scan(Rounded_Rectangle(100, 40, 8, 90), "rounded rectangle");
    Expect_Same_As_Scan(Rounded_Rectangle(100, 0.5, 0.2, 50), "thin rounded bar");
    Expect_Same_As_Scan(Notched(12, 9), "comb with rounded slots");
    Expect_Same_As_Scan(Notched(40, 1), "comb with square-ish slots");
    {
        // A spiral corridor: long vertical and horizontal walls that many diagonals pass near.
        std::vector<double> in, out;
        for (int k = 0; k < 12; ++k) {
            double r = 10 + 2 * k;
            const double c[4][2] = {{-r, -r}, {r, -r}, {r, r}, {-r + 2, r}};
            for (const auto& p : c) {
                out.insert(out.end(), {p[0], p[1]});
                in.insert(in.end(), {p[0] * 0.92, p[1] * 0.92});
            }
        }
        std::vector<double> ring = out;
        for (std::size_t i = in.size(); i >= 2; i -= 2) ring.insert(ring.end(), {in[i - 2], in[i - 1]});
        Expect_Same_As_Scan(ring, "spiral band");
    }
    {
        std::vector<double> pts = Notched(6, 5); // clockwise too
        std::vector<double> rev;
        for (std::size_t i = pts.size(); i >= 2; i -= 2) rev.insert(rev.end(), {pts[i - 2], pts[i - 1]});
        Expect_Same_As_Scan(rev, "clockwise comb");
    }
    std::mt19937 gen(4711);
    for (int round = 0; round < 30; ++round) {
        // Star-shaped rings of random radii (simple), and random rings that cross themselves.
        int n = 5 + 13 * round;
        std::uniform_real_distribution<double> radius(0.2, 1.0), coord(-1.0, 1.0);
        std::vector<double> star, wild;
        for (int k = 0; k < n; ++k) {
            double a = 2 * 3.141592653589793 * k / n, r = radius(gen);
            star.insert(star.end(), {r * std::cos(a), r * std::sin(a)});
            wild.insert(wild.end(), {coord(gen), coord(gen)});
        }
        Expect_Same_As_Scan(star, "star " + std::to_string(round));
        Expect_Same_As_Scan(wild, "self-crossing " + std::to_string(round));
    }
    // Collinear runs and repeated points, along the axes and along slanted lines (where rounding
    // leaves the points a hair off their line).
    Expect_Same_As_Scan({0, 0, 1, 0, 2, 0, 3, 0, 3, 1, 3, 1, 2, 1, 1, 1, 0, 1, 0, 0}, "collinear runs");
    for (double slope : {0.3, 1.0 / 3.0, 0.7071067811865476, 2.9}) {
        std::vector<double> pts;
        for (int k = 0; k <= 40; ++k) pts.insert(pts.end(), {0.1 * k, 0.1 * k * slope});
        pts.insert(pts.end(), {4.0, 4.0 * slope + 3, 0.0, 3.0});
        for (int k = 1; k <= 20; ++k) pts.insert(pts.end(), {0.0, 3.0 - 0.15 * k});
        Expect_Same_As_Scan(pts, "slanted run " + std::to_string(slope));
    }
}

// A large rounded ring (24,004 corners) is cut completely.
TEST(EarCut, LargeRoundedRingIsCutCompletely) {
    std::vector<double> pts = Rounded_Rectangle(200, 100, 30, 6000);
    int n = static_cast<int>(pts.size() / 2);
    std::vector<std::int32_t> tri(3 * static_cast<std::size_t>(n - 2));
    int count = 0, status = -1;
    Earcut_Triangulate(pts.data(), n, tri.data(), count, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(count, n - 2);
}
