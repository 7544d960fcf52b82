#include "mesh/quad/remesh_quadtree.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "log_folder_fixture.h"
#include "mesh/bucket_grid.h"
#include "mesh/density_regions.h"
#include "mesh/quadtree.h"
#include "platform/fatal.h"
#include "platform/log.h"
#include "remesh_die_fixture.h"

namespace {

class QuadtreeTest : public ::testing::Test {
protected:
    std::vector<std::string> log;
    void SetUp() override {
        Remesh_Reset_Records();
        Log_Capture(&log);
    }
    void TearDown() override {
        Log_Capture(nullptr);
        Remesh_Reset_Records();
    }
    struct Leaf {
        double box[4];
        int type;
    };
    static std::vector<Leaf> Leaves() {
        std::vector<Leaf> out;
        for (int k = 1; k <= Qtree.B2.nBox2; ++k) {
            Leaf l{};
            for (int i = 0; i < 4; ++i) l.box[i] = Qtree.B2.Bound(4 * k - 3 + i);
            l.type = Qtree.B2.Mark(k);
            out.push_back(l);
        }
        return out;
    }
    static double Leaf_Area() {
        double a = 0;
        for (const Leaf& l : Leaves()) a += (l.box[1] - l.box[0]) * (l.box[3] - l.box[2]);
        return a;
    }
    // The bases of the builds, from the lines "base <base> A <k>".
    std::vector<std::vector<double>> Builds() const {
        std::vector<std::vector<double>> out;
        for (const auto& v : Lines("base"))
            if (v.size() == 3 && std::isnan(v[1])) out.push_back(v);
        return out;
    }
    // The numbers after a label on each log line that starts with it.
    std::vector<std::vector<double>> Lines(const std::string& label) const {
        std::vector<std::vector<double>> out;
        for (const std::string& line : log) {
            if (line.rfind(label + " ", 0) != 0) continue;
            std::istringstream in(line.substr(label.size()));
            std::vector<double> values;
            std::string word;
            while (in >> word) {
                try {
                    values.push_back(std::stod(word));
                } catch (...) {
                    values.push_back(NAN); // a text such as "A" or "B"
                }
            }
            out.push_back(values);
        }
        return out;
    }
};

// A box is split while some side holds the mean target size at its ends times sqrt 2.
TEST_F(QuadtreeTest, SplitRule) {
    struct Case {
        double box[4];
        double sizes[4];
        int split;
    };
    const std::vector<Case> cases = {
        {{0, 1.42, 0, 1.42}, {1, 1, 1, 1}, 1},   // each side holds sqrt 2 once: 4 > 3
        {{0, 1.41, 0, 1.41}, {1, 1, 1, 1}, 0},   // no side does
        {{0, 3, 0, 0.5}, {1, 1, 1, 1}, 1},       // the two long sides twice each
        {{0, 2, 0, 1}, {1, 1, 1, 1}, 0},         // long sides once each: 2
        {{0, 1, 0, 1}, {0.5, 0.5, 0.5, 4}, 0},   // left and bottom once each: 2
        {{0, 1, 0, 1}, {0.5, 0.5, 0.5, 0.5}, 1}, // every side once: 4
        {{0, 1, 0, 1}, {0, 0, 0, 0}, 1},         // vanishing sizes split (no overflow)
    };
    for (const Case& c : cases) {
        int split = -1;
        Box2_Needs_Split(c.box, c.sizes, split);
        EXPECT_EQ(split, c.split) << c.box[1] << " x " << c.box[3];
        Box2_Split_Test(c.box, c.sizes, split);
        EXPECT_EQ(split, c.split);
    }
    Qtree.Type = 2;
    int split = 0;
    try {
        Box2_Split_Test(cases[0].box, cases[0].sizes, split);
        ADD_FAILURE() << "no stop";
    } catch (const Fatal_Stop_Error& e) {
        EXPECT_STREQ(e.what(), "Qtree.Type /= 1");
    }
    Box2_Needs_Split(cases[0].box, cases[0].sizes, split);
    EXPECT_EQ(split, 1);
    const double box[4] = {0, 8, 0, 8}, sizes[4] = {1, 1, 1, 1};
    EXPECT_THROW(Qtree_Refine_Inner(box, sizes), Fatal_Stop_Error);
}

// Inside boxes in a uniform field: 8 x 8 in size 1 ends in 64 unit leaves of status 0; in a graded
// field the leaves still tile the box.
TEST_F(QuadtreeTest, RefineInnerTilesTheBox) {
    Density.BD = 1;
    const double box[4] = {0, 8, 0, 8}, ones[4] = {1, 1, 1, 1};
    Qtree_Refine_Inner(box, ones);
    ASSERT_EQ(Qtree.B2.nBox2, 64);
    for (const Leaf& l : Leaves()) {
        EXPECT_EQ(l.type, 0);
        EXPECT_EQ(l.box[1] - l.box[0], 1);
        EXPECT_EQ(l.box[3] - l.box[2], 1);
    }
    // The list grows in steps of 1000.
    EXPECT_EQ(Qtree.B2.Mark.Count(), 1000);

    Qtree_Clear_Boxes(Qtree.B2);
    const double bounds[3] = {0, 0, 0};
    Bucket_Setup(1, bounds, 1, 2);
    const double centre[3] = {0, 0, 0}, radius[3] = {6, 0, 0};
    Density_Register(11, centre, radius, 6.0);
    Qtree_Refine_Inner(box, ones);
    EXPECT_GT(Qtree.B2.nBox2, 64);
    EXPECT_DOUBLE_EQ(Leaf_Area(), 64);
}

// Boxes against the square [0, 10]^2 in a field too coarse to split by size: inside boxes become
// one leaf of status 0, outside ones vanish, a box reaching in with its centre only is split once
// into crossing leaves, and corners on the boundary count as outside.
TEST_F(QuadtreeTest, RefineBoxAgainstTheRegion) {
    Die_Square(10, 10);
    Density.BD = 100;
    struct Case {
        const char* name;
        double box[4];
        int inner, crossing;
    };
    const std::vector<Case> cases = {
        {"inside", {2, 4, 2, 4}, 1, 0},
        {"outside", {20, 30, 20, 30}, 0, 0},
        {"crossing", {5, 15, 2, 4}, 0, 1},
        {"centre only inside", {-1, 11, -1, 11}, 0, 4},
        {"corners on the boundary", {0, 10, 0, 10}, 0, 4},
        {"corner on a vertex, centre outside", {10, 20, 10, 20}, 0, 0},
    };
    const double sizes[4] = {100, 100, 100, 100};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Qtree_Clear_Boxes(Qtree.B2);
        Qtree_Refine_Box(DIE2, c.box, sizes);
        int inner = 0, crossing = 0;
        for (const Leaf& l : Leaves()) (l.type == 0 ? inner : crossing) += 1;
        EXPECT_EQ(inner, c.inner);
        EXPECT_EQ(crossing, c.crossing);
    }
}

// A size field falling to nothing at a corner of the box would refine without end; at depth 30 a
// box becomes a leaf.
TEST_F(QuadtreeTest, DepthIsCappedAtThirty) {
    Density.BD = 0.1;
    const double corners[4] = {0, 0, 1, 1};
    Bucket_Setup(Density.BD, corners, 2, 2);
    const double centre[3] = {0, 0, 0}, radius[3] = {0.75, 0, 0};
    Density_Register(11, centre, radius, 1e15);
    const double box[4] = {0, 1, 0, 1};
    double sizes[4];
    const double points[8] = {0, 0, 1, 0, 0, 1, 1, 1};
    Box2_Density(points, sizes, 1);
    EXPECT_NEAR(sizes[0], 1e-16, 1e-20);
    Qtree_Refine_Inner(box, sizes);
    double smallest = 1;
    for (const Leaf& l : Leaves()) smallest = std::min(smallest, l.box[1] - l.box[0]);
    EXPECT_EQ(smallest, std::ldexp(1.0, -30));
    EXPECT_DOUBLE_EQ(Leaf_Area(), 1);
    EXPECT_LT(Qtree.B2.nBox2, 20000);
}

// The search for the base size, worked examples on the square [0, 10]^2 (no density regions):
// - N = 4: the first build has four crossing leaves, ratio 1: one build, BD = sqrt 2 sqrt(A / N).
// - N = 50: the first build's 5 x 5 leaves give 0.5, the base shrinks by sqrt 0.5, the second build's
//   7 x 7 give 0.98: two builds, BD = sqrt 2.
TEST_F(QuadtreeTest, SearchStopsInTheBand) {
    struct Case {
        int N;
        int builds;
        double bd;
    };
    for (const Case& c : std::vector<Case>{{4, 1, 10 / std::sqrt(2.0)}, {50, 2, std::sqrt(2.0)}}) {
        SCOPED_TRACE(c.N);
        Remesh_Reset_Records();
        log.clear();
        Die_Square(10, 1);
        Qtree_Density(c.N);
        EXPECT_EQ(static_cast<int>(Builds().size()), c.builds);
        EXPECT_NEAR(Density.BD, c.bd, 1e-12);
        // The bucket grid stays set up for the final size, the quadtree is freed.
        EXPECT_GT(Bucket.nGrid, 0);
        EXPECT_NEAR(Bucket.Bmin[0], -0.1 * c.bd, 1e-12);
        EXPECT_EQ(Qtree.B2.nBox2, 0);
        EXPECT_EQ(Qtree.B2.Mark.Count(), 0);
        EXPECT_EQ(Qtree.Type, 1);
    }
}

// The L-shape for one element: the single base cell's corners lie outside and its centre is the
// re-entrant corner, so the build stores nothing; that counts as the ratio 0.5.
TEST_F(QuadtreeTest, AnEmptyBuildCountsAsHalf) {
    Die_L_Shape(10, 1);
    Qtree_Density(1);
    const auto bases = Builds();
    ASSERT_GE(bases.size(), 2u);
    EXPECT_NEAR(bases[0][0], std::sqrt(150.0), 1e-12);
    EXPECT_NEAR(bases[1][0], std::sqrt(150.0) * std::sqrt(0.5), 1e-12);
    EXPECT_EQ(Lines("Qtree.B2.nBox2")[0][0], 0);
}

// Synthetic dies over a range of element counts: at most ten builds; a build within 5 % of the
// target ends the search with its size, otherwise the size is interpolated between the closest
// builds above and below (or, with one side never reached, is the closest build's size).
TEST_F(QuadtreeTest, SearchEndsWithinTenBuilds) {
    struct Case {
        const char* die;
        int N;
    };
    const std::vector<Case> cases = {{"L", 7},     {"L", 33},     {"L", 120},   {"disc", 20},
                                     {"disc", 60}, {"disc", 150}, {"disc", 400}};
    int interpolated = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.die) + " " + std::to_string(c.N));
        Remesh_Reset_Records();
        log.clear();
        if (std::string(c.die) == "L")
            Die_L_Shape(10, 0.5);
        else
            Die_Notched_Disc(10, 0.5);
        Qtree_Density(c.N);
        // Per build its base and ratio (the line "Qtree.B2.nBox2 nBox2 m N r" after its "base" line;
        // none for a build that stored no box).
        std::vector<double> bases, ratios;
        for (const std::string& line : log) {
            std::istringstream in(line);
            std::string label, a, b, c, d;
            in >> label >> a >> b >> c >> d;
            if (label == "base" && b == "A") {
                bases.push_back(std::stod(a));
                ratios.push_back(NAN);
            } else if (label == "Qtree.B2.nBox2" && !d.empty() && !ratios.empty()) {
                ratios.back() = std::stod(d);
            }
        }
        ASSERT_GE(bases.size(), 1u);
        ASSERT_LE(bases.size(), 10u);
        const double last = ratios.back();
        if (last >= 0.95 && last <= 1.05) {
            EXPECT_EQ(Density.BD, bases.back());
            continue;
        }
        EXPECT_EQ(bases.size(), 10u);
        double r_hi = HUGE_R8, b_hi = 0, r_lo = -HUGE_R8, b_lo = 0;
        for (std::size_t k = 0; k < ratios.size(); ++k) {
            if (ratios[k] > 1 && ratios[k] < r_hi) r_hi = ratios[k], b_hi = bases[k];
            if (ratios[k] <= 1 && ratios[k] > r_lo) r_lo = ratios[k], b_lo = bases[k];
        }
        if (r_lo == -HUGE_R8)
            EXPECT_NEAR(Density.BD, b_hi, 1e-12);
        else if (r_hi == HUGE_R8)
            EXPECT_NEAR(Density.BD, b_lo, 1e-12);
        else
            EXPECT_NEAR(Density.BD, b_lo + (b_hi - b_lo) * (1 - r_lo) / (r_hi - r_lo), 1e-12);
        ++interpolated;
    }
    // The cases cover both endings.
    EXPECT_GT(interpolated, 0);
    EXPECT_LT(interpolated, static_cast<int>(cases.size()));
}

// Requests and regions no size of element can serve stop with their texts and leave the base size
// alone: no elements or more than the mesher can make, a region without area, a coordinate that is
// no number, and an area tiny against the square of the extent (a bow tie's, or a wrong one).
TEST_F(QuadtreeTest, ErrorPaths) {
    struct Case {
        const char* name;
        int N;
        std::function<void()> spoil;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"no elements", 0, [] {}, "Qtree_Density: number of elements below 1"},
        {"negative count", -5, [] {}, "Qtree_Density: number of elements below 1"},
        {"more than the mesher makes", 4000001, [] {}, "Qtree_Density: number of elements above 4000000"},
        {"zero area", 10, [] { DIE2.Area = 0; }, "Qtree_Density: die area not positive"},
        {"area not a number", 10, [] { DIE2.Area = NAN; }, "Qtree_Density: die area not positive"},
        {"coordinate not a number", 10, [] { DIE2.Mesh.Mesh_XY(4) = NAN; },
         "Qtree_Density: die boundary coordinate not finite at node 2"},
        {"infinite coordinate", 10, [] { DIE2.Mesh.Mesh_XY(5) = -HUGE_VAL; },
         "Qtree_Density: die boundary coordinate not finite at node 3"},
        {"area tiny against the extent", 100, [] { DIE2.Area = 1e-12; },
         "Qtree_Density: die area 1e-12 too small for its extent 10"},
        {"bow tie", 100,
         [] {
             Die_Load_Boundary({{0, 0}, {1, 1}, {1, 0}, {0, 1}});
             DIE2.Area = 3.6e-15;
         },
         "Qtree_Density: die area 3.6e-15 too small for its extent 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Remesh_Reset_Records();
        Die_Square(10, 1);
        c.spoil();
        Density.BD = 3;
        try {
            Qtree_Density(c.N);
            ADD_FAILURE() << "no stop";
        } catch (const Fatal_Stop_Error& e) {
            EXPECT_STREQ(e.what(), c.text);
        }
        EXPECT_EQ(Density.BD, 3);
    }
    // A boundary of two nodes encloses nothing whatever Area says.
    Remesh_Reset_Records();
    Die_Load_Boundary({{0, 0}, {1, 1}});
    DIE2.Area = 1;
    EXPECT_THROW(Qtree_Density(1), Fatal_Stop_Error);
}

// A build holds at most 16 boxes per element asked for (and 4096): an area far below the
// boundary's, with every boundary node calling for finer elements, would split the base cells
// without end; each build stops at the limit, says so, and the search still ends.
TEST_F(QuadtreeTest, BuildsStayWithinTheirBoxLimit) {
    Die_Square(10, 1);
    for (int i = 1; i <= DIE2.Mesh.nMesh; ++i) DIE2.Mesh.Mesh_Weight(i) = 1.0;
    Die_Set_Windows();
    DIE2.Area = 2e-4;
    Qtree_Density(100);
    const int limit = 16 * 100 + 4096;
    int stopped = 0;
    for (const std::string& line : log)
        stopped += line.rfind("Qtree_Build: the build stopped at its box limit", 0) == 0;
    EXPECT_GT(stopped, 0);
    const auto counts = Lines("Qtree.B2.nBox2");
    ASSERT_FALSE(counts.empty());
    for (const auto& v : counts) EXPECT_LE(v[0], limit);
    EXPECT_LE(Builds().size(), 10u);
    EXPECT_GT(Density.BD, 0);
}

// A build of a hundred thousand boxes over a square of uniform size: every base cell is a leaf,
// stored in row order from the lower left, and the box lists, which grow by half at least as they
// fill, hold no more than half as much again as the build needs.
TEST_F(QuadtreeTest, LargeBuildKeepsEveryCellInOrder) {
    Die_Square(100, 10);
    const double b = 100.0 / std::sqrt(100000.0);
    Density.BD = b;
    Bucket_Setup(b, &DIE2.Mesh.Mesh_XY(1), DIE2.Mesh.nMesh, 2);
    Qtree_Build();
    const int n = 316;
    ASSERT_EQ(Qtree.B2.nBox2, n * n);
    const double dx = Bucket.Bdim[0] / n, dy = Bucket.Bdim[1] / n;
    for (int k : {1, 2, n + 1, n * n / 2, n * n}) {
        const int i = (k - 1) % n, j = (k - 1) / n;
        EXPECT_NEAR(Qtree.B2.Bound(4 * k - 3), Bucket.Bmin[0] + i * dx, 1e-9) << k;
        EXPECT_NEAR(Qtree.B2.Bound(4 * k - 1), Bucket.Bmin[1] + j * dy, 1e-9) << k;
    }
    EXPECT_LE(Qtree.B2.Mark.Count(), 3 * Qtree.B2.nBox2 / 2 + 1000);
    EXPECT_EQ(Qtree.B2.Bound.Count(), 4 * Qtree.B2.Mark.Count());
}

// The grid helpers of a box.
TEST_F(QuadtreeTest, BoxGridsAndSizes) {
    const double box[4] = {0, 2, 10, 14};
    double points[18];
    Box2_Grid_Points(box, points, 2);
    const double want_points[18] = {0, 10, 1, 10, 2, 10, 0, 12, 1, 12, 2, 12, 0, 14, 1, 14, 2, 14};
    for (int k = 0; k < 18; ++k) EXPECT_EQ(points[k], want_points[k]) << k;
    double boxes[16];
    Box2_Subdivide(box, boxes, 2);
    const double want_boxes[16] = {0, 1, 10, 12, 1, 2, 10, 12, 0, 1, 12, 14, 1, 2, 12, 14};
    for (int k = 0; k < 16; ++k) EXPECT_EQ(boxes[k], want_boxes[k]) << k;

    // A 3 x 3 grid: the corners keep their sizes, the five others come from the field.
    Density.BD = 2;
    double sizes[9] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
    Box2_Density(points, sizes, 2);
    const double want_sizes[9] = {-1, 2, -1, 2, 2, 2, -1, 2, -1};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(sizes[k], want_sizes[k]) << k;
    try {
        Box2_Density(points, sizes, 3);
        ADD_FAILURE() << "no stop";
    } catch (const Fatal_Stop_Error& e) {
        EXPECT_STREQ(e.what(), "Box2_Density");
    }
}

// Reclassification and the boundary-crossing test against the square [0, 10]^2.
TEST_F(QuadtreeTest, ClassifyAndCutsBoundary) {
    Die_Square(10, 5);
    Qtree_Resize_Boxes(Qtree.B2, 4);
    Qtree.B2.nBox2 = 4;
    const double bounds[16] = {8, 12, 8, 12, 1, 2, 1, 2, 20, 21, 0, 1, 8, 12, 8, 12};
    const int types[4] = {1, -1, 0, 0};
    for (int k = 1; k <= 4; ++k) {
        Qtree.B2.Mark(k) = types[k - 1];
        for (int i = 0; i < 4; ++i) Qtree.B2.Bound(4 * k - 3 + i) = bounds[4 * (k - 1) + i];
    }
    Qtree_Classify_Boxes(DIE2);
    // Crossing -> inside; the others by their centre (the last one's centre (10, 10) is a vertex).
    const int want[4] = {0, 0, -1, -1};
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(Qtree.B2.Mark(k), want[k - 1]) << k;

    struct Case {
        double centre[2], half[2];
        int hit;
    };
    const std::vector<Case> cases = {
        {{10, 5}, {1, 1}, 1},    // across the right side
        {{0, 0}, {0.5, 0.5}, 1}, // about a corner
        {{5, 5}, {6, 6}, 1},     // the whole square inside the box: its sides lie in it
        {{5, 5}, {1, 1}, 0},     // inside
        {{20, 5}, {1, 1}, 0},    // outside
    };
    int hit = -1;
    for (std::size_t k = 0; k < cases.size(); ++k) {
        Box2_Cuts_Boundary(DIE2, cases[k].centre, cases[k].half, hit);
        EXPECT_EQ(hit, cases[k].hit) << k;
    }
    // No polygon: no hit.
    DIE2_Clear(DIE2);
    Box2_Cuts_Boundary(DIE2, cases[0].centre, cases[0].half, hit);
    EXPECT_EQ(hit, 0);
}

// The dump lists the inside boxes with their corners counter-clockwise, in the log's folder.
TEST_F(QuadtreeTest, DumpLandsInTheLogFolder) {
    Qtree_Resize_Boxes(Qtree.B2, 3);
    Qtree.B2.nBox2 = 3;
    const double bounds[12] = {0, 1, 2, 3.5, 5, 6, 5, 6, -1.25, 0, 0, 1000};
    const int types[3] = {0, 1, 0};
    for (int k = 1; k <= 3; ++k) {
        Qtree.B2.Mark(k) = types[k - 1];
        for (int i = 0; i < 4; ++i) Qtree.B2.Bound(4 * k - 3 + i) = bounds[4 * (k - 1) + i];
    }
    // No log open: nothing written, nothing stops.
    EXPECT_EQ(Qtree_Dump(), "");

    const Log_Folder folder("remesh_quadtree");
    const std::string path = Qtree_Dump();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(std::filesystem::path(path).parent_path(), folder.Path);
    EXPECT_EQ(std::filesystem::path(path).filename().string().rfind("qtree", 0), 0u);
    std::ifstream in(path, std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    const std::string want = "         1\r\n"
                             "       0.00000000000       2.00000000000\r\n"
                             "       1.00000000000       2.00000000000\r\n"
                             "       1.00000000000       3.50000000000\r\n"
                             "       0.00000000000       3.50000000000\r\n"
                             "         1\r\n"
                             "      -1.25000000000       0.00000000000\r\n"
                             "       0.00000000000       0.00000000000\r\n"
                             "       0.00000000000    1000.00000000000\r\n"
                             "      -1.25000000000    1000.00000000000\r\n";
    EXPECT_EQ(text, want);
}

} // namespace
