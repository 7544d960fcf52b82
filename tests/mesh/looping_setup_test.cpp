#include "mesh/quad/looping_setup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "base/vector.h"
#include "mesh/density_regions.h"
#include "mesh/looping_records.h"
#include "platform/log.h"

namespace {

// A working boundary in WPCS: boundary nodes at `xy` linked in the given order (order[i] is the WPCS
// number of the i-th node along the loop), `extra` further nodes in front of them that are not on the
// boundary, and one kind-1 edge per loop node unless `edges` says otherwise.
struct Boundary {
    Boundary(std::vector<double> points, std::vector<int> numbers = {}, int kind1_edges = -1)
        : xy(std::move(points)), order(std::move(numbers)), edges(kind1_edges) {}
    std::vector<double> xy;
    std::vector<int> order; // WPCS numbers of the loop nodes in loop order; empty: 1 .. n
    int edges;              // kind-1 edges; -1: one per node
};

void Put_Boundary(const Boundary& b) {
    WPCS_Clear(WPCS);
    const int n = static_cast<int>(b.xy.size() / 2);
    std::vector<int> order = b.order;
    if (order.empty())
        for (int i = 1; i <= n; ++i) order.push_back(i);
    int nNode = 0;
    for (int k : order) nNode = std::max(nNode, k);
    WPCS_Resize_V2(WPCS, nNode);
    WPCS.V2.nXYZ = WPCS.V2.kXYZ = nNode;
    for (int i = 0; i < n; ++i) {
        const int k = order[static_cast<std::size_t>(i)];
        WPCS.V2.XY(2 * k - 1) = b.xy[2 * static_cast<std::size_t>(i)];
        WPCS.V2.XY(2 * k) = b.xy[2 * static_cast<std::size_t>(i) + 1];
        WPCS.V2.Type(k) = 1;
        WPCS.V2.Node(2 * k - 1) = order[static_cast<std::size_t>((i + n - 1) % n)];
        WPCS.V2.Node(2 * k) = order[static_cast<std::size_t>((i + 1) % n)];
    }
    const int nEdge = b.edges < 0 ? n : b.edges;
    WPCS_Resize_E2(WPCS.E2, nEdge);
    WPCS.E2.nEdge = WPCS.E2.kEdge = nEdge;
    for (int e = 1; e <= nEdge; ++e) WPCS.E2.Type(e) = 1;
}

class Looping_Setup : public ::testing::Test {
protected:
    void SetUp() override {
        Looping_Clear(Looping);
        WPCS_Clear(WPCS);
        Log_Capture(&log_);
    }
    void TearDown() override {
        Log_Capture(nullptr);
        Looping_Clear(Looping);
        WPCS_Clear(WPCS);
        Density.Graded = 1;
    }
    bool Logged(const std::string& text) const {
        for (const std::string& line : log_)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> log_;
};

// Polygon points (x, y pairs) along a circle of radius r, n of them, counter-clockwise.
std::vector<double> Circle(int n, double r) {
    std::vector<double> xy;
    for (int i = 0; i < n; ++i) {
        xy.push_back(r * std::cos(2 * PI_R8 * i / n));
        xy.push_back(r * std::sin(2 * PI_R8 * i / n));
    }
    return xy;
}

// Points along the rectangle 0 .. a x 0 .. b at spacing 1 (a and b whole numbers).
std::vector<double> Rectangle(int a, int b) {
    std::vector<double> xy;
    for (int i = 0; i < a; ++i) xy.insert(xy.end(), {double(i), 0.0});
    for (int j = 0; j < b; ++j) xy.insert(xy.end(), {double(a), double(j)});
    for (int i = a; i > 0; --i) xy.insert(xy.end(), {double(i), double(b)});
    for (int j = b; j > 0; --j) xy.insert(xy.end(), {0.0, double(j)});
    return xy;
}

// The capacities for a boundary loop: what a mesh of the boundary's spacing needs (the boundary
// nodes and a tenth more than the enclosed squares of that spacing), far below a quarter of the
// squared node count for large outlines; a loop whose mesh would need more than the limit is
// refused. Then the rule that sorts interior angles into wanted quadrilateral counts, thresholds
// included in the higher class; 180.1 degrees is not reflex.
TEST(Looping_Setup_Tables, CapacitiesAndAngleClasses) {
    struct Capacity {
        const char* what;
        std::vector<double> xy;
        int m, kLoop, kList;
    } capacities[] = {
        {"unit square", {0, 0, 1, 0, 1, 1, 0, 1}, 4 + 2, 61, 6},
        {"10 x 10 at spacing 1", Rectangle(10, 10), 40 + 110, 509, 436},
        {"100 x 100 at spacing 1", Rectangle(100, 100), 400 + 11000, 4093,
         11400 + 2 * (5700 + 2850 + 1425 + 712 + 356 + 178 + 89 + 44 + 22 + 11 + 5)},
        {"strip 4000 x 1 at spacing 1", Rectangle(4000, 1), 8002 + 4400, 65533, -1},
    };
    for (const Capacity& c : capacities) {
        const int n = static_cast<int>(c.xy.size() / 2);
        int m = -1, kLoop = -1, kList = -1;
        ASSERT_TRUE(Looping_Boundary_Capacities(n, c.xy.data(), m, kLoop, kList)) << c.what;
        EXPECT_EQ(m, c.m) << c.what;
        EXPECT_EQ(kLoop, c.kLoop) << c.what;
        if (c.kList >= 0) {
            EXPECT_EQ(kList, c.kList) << c.what;
        }
        EXPECT_LT(m, std::max(64, n * n / 8)) << c.what;
    }
    for (const int n : {8000, 46000}) {
        const std::vector<double> xy = Circle(n, n / (2 * PI_R8));
        int m = -7, kLoop = -7, kList = -7;
        EXPECT_FALSE(Looping_Boundary_Capacities(n, xy.data(), m, kLoop, kList)) << n;
        EXPECT_EQ(m, -7);
    }
    const std::vector<double> xy = Circle(4000, 4000 / (2 * PI_R8));
    int m = 0, kLoop = 0, kList = 0;
    EXPECT_TRUE(Looping_Boundary_Capacities(4000, xy.data(), m, kLoop, kList));
    EXPECT_NEAR(m, 4000 + 1.1 * 4000.0 * 4000.0 / (4 * PI_R8), 1000);

    struct Angle_Class {
        double degrees;
        int ideal;
        bool reflex;
    } classes[] = {{90, 1, false},          {120, 2, false},     {180, 2, false}, {180.1, 2, false},
                   {180.2, 2, true},        {216, 3, true},      {270, 3, true},  {308.571, 4, true},
                   {2160.0 / 7.0, 4, true}, {308.5709, 3, true}, {350, 4, true}};
    for (const Angle_Class& c : classes) {
        EXPECT_EQ(Looping_Ideal_Count(Deg_To_Rad_R8(c.degrees)), c.ideal) << c.degrees;
        EXPECT_EQ(Looping_Reflex_Angle(Deg_To_Rad_R8(c.degrees)), c.reflex) << c.degrees;
    }
    EXPECT_EQ(Looping_Ideal_Count(std::nextafter(Deg_To_Rad_R8(120.0), 0.0)), 1);
    EXPECT_EQ(Looping_Ideal_Count(std::nextafter(Deg_To_Rad_R8(216.0), 0.0)), 2);
    EXPECT_FALSE(Looping_Reflex_Angle(PI_R8 + Deg_To_Rad_R8(0.1)));
    EXPECT_TRUE(Looping_Reflex_Angle(std::nextafter(PI_R8 + Deg_To_Rad_R8(0.1), 4.0)));
}

// An L-shaped boundary whose loop nodes are numbered out of order behind a free and a deleted node:
// the loop starts at the lowest boundary node, keeps the links' direction, and carries its angles,
// classes, box and area into loop 1; the counts go to the log.
TEST_F(Looping_Setup, LoadsAnLShapedBoundary) {
    Put_Boundary({{0, 0, 2, 0, 2, 1, 1, 1, 1, 2, 0, 2}, {5, 3, 8, 4, 7, 6}, 6});
    WPCS.V2.Type(1) = 0;
    WPCS.V2.Type(2) = -1;
    // Edges of other kinds and deleted ones do not count.
    WPCS_Resize_E2(WPCS.E2, 9);
    WPCS.E2.nEdge = 9;
    const int types[] = {1, 1001, 1, 1, 1, 2001, 2, -1, -999};
    for (int e = 1; e <= 9; ++e) WPCS.E2.Type(e) = types[e - 1];
    Density.Graded = 0;

    ASSERT_EQ(Looping_Load_Boundary(), 1);
    // Start node 3 is the second loop node: (2, 0).
    const double xy[] = {2, 0, 2, 1, 1, 1, 1, 2, 0, 2, 0, 0};
    const int ideal[] = {1, 1, 3, 1, 1, 1};
    EXPECT_EQ(Looping.V2.nXYZ, 6);
    EXPECT_EQ(Looping.V2.kXYZ, 8); // 6 and 1.1 x area 3 / spacing (8 / 6) squared, rounded up
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(Looping.V2.XY(2 * i - 1), xy[2 * i - 2]) << i;
        EXPECT_EQ(Looping.V2.XY(2 * i), xy[2 * i - 1]) << i;
        EXPECT_EQ(Looping.V2.Type(i), 1);
        EXPECT_EQ(Looping.L2.Node(i), i);
        EXPECT_EQ(Looping.SV.Node(i), i);
        EXPECT_NEAR(Looping.V2.Angle(i), i == 3 ? 1.5 * PI_R8 : 0.5 * PI_R8, 1e-14) << i;
        EXPECT_EQ(Looping.SV.Angle(i), Looping.V2.Angle(i));
        EXPECT_EQ(Looping.V2.Ideal(i), ideal[i - 1]) << i;
    }
    EXPECT_EQ(Looping.SV.nLoop, 1);
    EXPECT_EQ(Looping.SV.nList, 6);
    EXPECT_EQ(Looping.SV.Loop(1), 1);
    EXPECT_EQ(Looping.SV.Loop(2), 1);
    EXPECT_EQ(Looping.SV.Loop(3), 6);
    const double box[] = {0, 2, 0, 2};
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(Looping.SV.Box(i), box[i - 1]);
    EXPECT_DOUBLE_EQ(Looping.SV.Area(1), 3.0);
    EXPECT_EQ(Looping.E2.nEdge + Looping.E2.kEdge + Looping.Q4.nFace, 0);
    EXPECT_EQ(Looping.Q4.kFace, 8);
    EXPECT_EQ(Looping.L2.kList, 12);
    EXPECT_EQ(Candidate.V2.nXYZ, 0);
    EXPECT_EQ(Candidate.V2.kXYZ, 6);
    EXPECT_EQ(Candidate.E2.kEdge, 6);
    EXPECT_EQ(Density.Graded, 1);

    const std::vector<std::string> expected = {
        "           nXYZ  6",  "Looping.V2.nXYZ  6",   "Looping.V2.kXYZ  8",   "Looping.E2.nEdge 0",
        "Looping.E2.kEdge 0",  "Looping.Q4.nFace 0",   "Looping.Q4.kFace 8",   "Looping.SV.nLoop 1",
        "Looping.SV.kLoop 61", "Looping.SV.nList 6",   "Looping.SV.kList 16",  "Looping.L2.nList 6",
        "Looping.L2.kList 12", "Candidate.V2.nXYZ  0", "Candidate.V2.kXYZ  6", "Candidate.E2.nEdge 0",
        "Candidate.E2.kEdge 6"};
    EXPECT_EQ(log_, expected);
}

// A convex loop has Type 0; no boundary edge (n = 0) is refused before anything is sized.
TEST_F(Looping_Setup, ConvexLoopAndEmptyBoundary) {
    Put_Boundary({{0, 0, 1, 0, 2, 0, 2, 1, 1, 1, 0, 1}});
    ASSERT_EQ(Looping_Load_Boundary(), 1);
    EXPECT_EQ(Looping.SV.Loop(1), 0);
    EXPECT_EQ(Looping.V2.Ideal(2), 2); // a straight boundary node

    WPCS_Clear(WPCS);
    log_.clear();
    EXPECT_EQ(Looping_Load_Boundary(), 0);
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_TRUE(Logged("boundary refused"));
    EXPECT_EQ(Looping.V2.nXYZ, 0);
    EXPECT_EQ(Looping.SV.nLoop, 0);
    EXPECT_FALSE(Looping.SV.Node.Allocated());
}

// Boundaries that are not one closed simple loop of an even count of at least four nodes are refused
// with the reason in the log and leave Looping empty; none of them reads or writes past a list.
TEST_F(Looping_Setup, InvalidBoundariesAreRefused) {
    const std::vector<double> square = {0, 0, 1, 0, 1, 1, 0, 1};
    const std::vector<double> hexagon = {0, 0, 1, 0, 2, 0, 2, 1, 1, 1, 0, 1};
    struct Case {
        const char* what;
        Boundary boundary;
        int broken_node; // node whose next link is replaced by `link`, 0 none
        int link;
        const char* reason;
    } cases[] = {
        {"odd count", {{0, 0, 1, 0, 0, 1}}, 0, 0, "even number"},
        {"two nodes", {{0, 0, 1, 0}}, 0, 0, "even number"},
        {"chain shorter than the edge count", {square, {}, 6}, 0, 0, "closes after 4 of 6"},
        {"chain longer than the edge count", {hexagon, {}, 4}, 0, 0, "does not close after 4"},
        {"link to nowhere", {square}, 3, 0, "broken link"},
        {"link past the nodes", {square}, 2, 99, "broken link"},
        {"link to a free node", {hexagon, {1, 2, 3, 4, 5, 7}}, 5, 6, "broken link"},
        {"crossing edges", {{0, 0, 1, 1, 1, 0, 0, 1}}, 0, 0, "meet"},
        {"touching edges", {{0, 0, 4, 0, 4, 2, 2, 0, 1, 2, 0, 2}}, 0, 0, "meet"},
        {"degenerate edge", {{0, 0, 1, 0, 1, 0, 0, 1}}, 0, 0, "degenerate edge"},
        {"folded edge", {{0, 0, 2, 0, 1, 0, 1, 1}}, 0, 0, "fold back"},
        {"coordinate not a number", {{0, 0, 1, 0, std::nan(""), 1, 0, 1}}, 0, 0, "not finite"},
        {"infinite coordinate", {{0, 0, 1, 0, 1, HUGE_VAL, 0, 1}}, 0, 0, "not finite"},
        {"mesh beyond the limit", {Circle(8000, 8000 / (2 * PI_R8))}, 0, 0, "would need more than 4000000"},
    };
    for (const Case& c : cases) {
        Put_Boundary(c.boundary);
        if (c.broken_node > 0) WPCS.V2.Node(2 * c.broken_node) = c.link;
        log_.clear();
        EXPECT_EQ(Looping_Load_Boundary(), 0) << c.what;
        EXPECT_TRUE(Logged(c.reason)) << c.what << ": " << (log_.empty() ? "" : log_.back());
        EXPECT_EQ(Looping.V2.nXYZ, 0) << c.what;
        EXPECT_EQ(Looping.SV.nLoop, 0) << c.what;
        EXPECT_FALSE(Looping.V2.XY.Allocated()) << c.what;
        EXPECT_FALSE(Logged("Looping.V2.kXYZ")) << c.what << ": refused before it is sized";
    }
}

class Looping_Setup_File : public Looping_Setup {
protected:
    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = (std::filesystem::path(::testing::TempDir()) / name).string();
        std::ofstream(path, std::ios::binary) << text;
        files_.push_back(path);
        return path;
    }
    void TearDown() override {
        for (const std::string& f : files_) std::filesystem::remove(f);
        Looping_Setup::TearDown();
    }
    std::vector<std::string> files_;
};

// A loop file (CR LF lines, free format, a trailing blank in the path) loads like the boundary and
// echoes the area and each node's coordinates and angle.
TEST_F(Looping_Setup_File, LoadsAndEchoesTheLoop) {
    const std::string path = Write("loop_ok.txt", "4\r\n1 0 0\r\n2, 2.0, 0\r\n 3 2 1\r\n\r\n4 0 1.0D0\r\n");
    ASSERT_EQ(Looping_Load_Boundary_File(path + "  "), 1);
    EXPECT_EQ(Looping.V2.nXYZ, 4);
    EXPECT_EQ(Looping.SV.nLoop, 1);
    EXPECT_EQ(Looping.V2.XY(3), 2.0);
    EXPECT_EQ(Looping.V2.XY(8), 1.0);
    EXPECT_DOUBLE_EQ(Looping.SV.Area(1), 2.0);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(Looping.V2.Ideal(i), 1);
    ASSERT_EQ(log_.size(), 17u + 1u + 8u);
    EXPECT_EQ(log_[17], "Looping.L2.Area 2");
    EXPECT_EQ(log_[18], "    1                   0                   0");
    EXPECT_EQ(log_[20], "    2                   2                   0");
    EXPECT_EQ(log_[19].substr(0, 5), "    1");
    EXPECT_EQ(log_[19].size(), 25u);
}

// A file that cannot be read, or is malformed, is reported with the row of the failing record and
// changes nothing; a well-formed loop that is not simple is refused the same way.
TEST_F(Looping_Setup_File, MalformedFilesLoadNothing) {
    Put_Boundary({{0, 0, 3, 0, 3, 3, 0, 3}});
    ASSERT_EQ(Looping_Load_Boundary(), 1);
    const double x2 = Looping.V2.XY(3);
    struct Case {
        const char* what;
        const char* text;
        const char* report;
    } cases[] = {
        {"empty", "", "check on 1 row"},
        {"count not a number", "four\n", "check on 1 row"},
        {"odd count", "5\n1 0 0\n2 1 0\n3 1 1\n4 0 1\n5 0 2\n", "check on 1 row"},
        {"two nodes", "2\n1 0 0\n2 1 0\n", "check on 1 row"},
        {"count beyond the file", "6\n1 0 0\n2 1 0\n3 1 1\n4 0 1\n", "check on 6 row"},
        {"node number outside", "4\n1 0 0\n2 1 0\n7 1 1\n4 0 1\n", "check on 4 row"},
        {"node repeated", "4\n1 0 0\n2 1 0\n2 1 1\n4 0 1\n", "check on 4 row"},
        {"bad real", "4\n1 0 0\n2 1x 0\n3 1 1\n4 0 1\n", "check on 3 row"},
        {"huge count", "2000000000\n1 0 0\n", "check on 1 row"},
        {"crossing loop", "4\n1 0 0\n2 1 1\n3 1 0\n4 0 1\n", "boundary refused"},
    };
    for (const Case& c : cases) {
        const std::string path = Write("loop_bad.txt", c.text);
        log_.clear();
        EXPECT_EQ(Looping_Load_Boundary_File(path), 0) << c.what;
        EXPECT_TRUE(Logged(c.report)) << c.what << ": " << (log_.empty() ? "" : log_.back());
        EXPECT_EQ(Looping.V2.nXYZ, 4) << c.what;
        EXPECT_EQ(Looping.V2.XY(3), x2) << c.what;
        EXPECT_EQ(Looping.SV.nLoop, 1) << c.what;
    }
    log_.clear();
    EXPECT_EQ(Looping_Load_Boundary_File(::testing::TempDir() + "no_such_loop_file.txt"), 0);
    EXPECT_TRUE(Logged("cannot open"));
    EXPECT_EQ(Looping.V2.nXYZ, 4);
}

} // namespace
