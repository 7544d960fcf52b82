// The loop construction and its loop utilities on loops written out by hand.
#include "base/vector.h"
#include "mesh/bucket_grid.h"
#include "mesh/density_regions.h"
#include "mesh/looping_records.h"
#include "mesh/quad/looping_build.h"
#include "mesh/quad/looping_numerics.h"
#include "mesh/quad/looping_utilities.h"
#include "platform/fatal.h"
#include "platform/log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Looping_Build_Point = std::array<double, 2>;

// The mesher records as the set-up leaves them, for a loop given by its points
// (counter-clockwise): nodes 1 .. n, loop 1 with its box, area and angles, and
// room in every list. A stored area or angle can be overridden afterwards
// through Looping.SV.
class Looping_Build : public ::testing::Test {
protected:
    void SetUp() override {
        Bucket_Clear(Bucket);
        Density.BD = 1.0;
        Density.Graded = 1;
        Log_Capture(&log_);
    }
    void TearDown() override {
        Log_Capture(nullptr);
        Looping_Clear(Looping);
        Density.BD = DENSITY_BD_UNSET;
    }

    static void Load(const std::vector<Looping_Build_Point>& points, double size = 1.0) {
        Looping_Clear(Looping);
        const int n = static_cast<int>(points.size());
        const int capacity = n + 100;
        Looping_Resize_V2(Looping, capacity);
        Looping.V2.kXYZ = capacity;
        Looping.V2.nXYZ = n;
        for (int k = 1; k <= n; ++k) {
            Looping.V2.XY(2 * k - 1) = points[k - 1][0];
            Looping.V2.XY(2 * k) = points[k - 1][1];
            Looping.V2.Type(k) = 1;
            Looping.V2.Size(k) = size;
        }
        Looping_Resize_Q4(Looping.Q4, capacity);
        Looping.Q4.kFace = capacity;
        Looping_Resize_SV(Looping.SV, 100, 10 * capacity);
        Looping.SV.kLoop = 100;
        Looping.SV.kList = 10 * capacity;
        Looping_Resize_L2(Looping.L2, 2 * n);
        Looping.L2.kList = 2 * n;
        Looping.L2.nList = n;
        for (int k = 1; k <= n; ++k) Looping.L2.Node(k) = k;
        Node_Range_Bounds(1, n);
        Loop_Cross_Sum(1, n);
        Loop_Vertex_Angles(1, n);
        int type = 0;
        for (int k = 1; k <= n; ++k)
            if (Looping.L2.Area(k) > PI_R8 + Deg_To_Rad_R8(0.1)) type = 1;
        Looping.L2.Type = type;
        Looping.SV.nLoop = 1;
        Looping.SV.nList = n;
        Looping.SV.Loop(1) = type;
        Looping.SV.Loop(2) = 1;
        Looping.SV.Loop(3) = n;
        for (int k = 0; k < 4; ++k) Looping.SV.Box(1 + k) = Looping.L2.Box[k];
        Looping.SV.Area(1) = Looping.L2.Loop_Area;
        for (int k = 1; k <= n; ++k) {
            Looping.SV.Node(k) = k;
            Looping.SV.Angle(k) = Looping.L2.Area(k);
        }
        Candidate_Resize_V2(Candidate, n + 10);
        Candidate.V2.kXYZ = n + 10;
        Candidate_Resize_E2(Candidate.E2, n + 10);
        Candidate.E2.kEdge = n + 10;
    }

    // A cut chain: point 1 (Type 1) and point 2 (Type 2) at the two loop nodes,
    // and the interior points in `order` of the chain, each given as (point
    // number, x, y); links follow that order.
    static void Chain(int node_i, int node_j, const std::vector<std::array<double, 3>>& interior) {
        const int n = 2 + static_cast<int>(interior.size());
        Candidate.V2.nXYZ = n;
        for (int k = 1; k <= n; ++k) Candidate.V2.Type(k) = 0;
        Candidate.V2.Type(1) = 1;
        Candidate.V2.Type(2) = 2;
        Candidate.V2.XY(1) = Looping.V2.XY(2 * node_i - 1);
        Candidate.V2.XY(2) = Looping.V2.XY(2 * node_i);
        Candidate.V2.XY(3) = Looping.V2.XY(2 * node_j - 1);
        Candidate.V2.XY(4) = Looping.V2.XY(2 * node_j);
        std::vector<int> order{1};
        for (const auto& p : interior) {
            const int k = static_cast<int>(p[0]);
            order.push_back(k);
            Candidate.V2.XY(2 * k - 1) = p[1];
            Candidate.V2.XY(2 * k) = p[2];
            Candidate.V2.Size(k) = 0.5 + 0.1 * k;
        }
        order.push_back(2);
        for (std::size_t s = 0; s < order.size(); ++s) {
            const int k = order[s];
            Candidate.V2.Node(2 * k - 1) = s > 0 ? order[s - 1] : 0;
            Candidate.V2.Node(2 * k) = s + 1 < order.size() ? order[s + 1] : 0;
        }
    }

    static std::vector<int> Loop_Nodes(int m) {
        std::vector<int> nodes;
        for (int e = 0; e < Looping.SV.Loop(3 * m); ++e)
            nodes.push_back(Looping.SV.Node(Looping.SV.Loop(3 * m - 1) + e));
        return nodes;
    }
    static std::vector<double> Loop_Angles(int m) {
        std::vector<double> angles;
        for (int e = 0; e < Looping.SV.Loop(3 * m); ++e)
            angles.push_back(Looping.SV.Angle(Looping.SV.Loop(3 * m - 1) + e));
        return angles;
    }
    static std::vector<int> Quad(int q) {
        return {Looping.Q4.Face(4 * q - 3), Looping.Q4.Face(4 * q - 2), Looping.Q4.Face(4 * q - 1),
                Looping.Q4.Face(4 * q)};
    }
    bool Logged(const std::string& text) const {
        return std::any_of(log_.begin(), log_.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }

    std::vector<std::string> log_;
};

// A 3 x 1 rectangle with nodes at unit spacing: positions 1 .. 8
// counter-clockwise from (0, 0).
const std::vector<Looping_Build_Point> Strip = {{0, 0}, {1, 0}, {2, 0}, {3, 0},
                                                {3, 1}, {2, 1}, {1, 1}, {0, 1}};

TEST_F(Looping_Build, Cut_Appends_Both_Subloops_Along_The_Chain) {
    Load(Strip);
    Looping_Load_Loop(Looping.SV, 1, Looping.L2);
    // Interior points numbered 4, 3 in chain order: only the links give the
    // order.
    Chain(2, 7, {{4, 1, 1.0 / 3}, {3, 1, 2.0 / 3}});
    const double angles[4] = {1.1, 1.2, 1.3, 1.4};
    const double areas[2] = {2.0, 1.0};
    Looping_Append_Subloops(2, 7, angles, areas);

    ASSERT_EQ(Looping.V2.nXYZ, 10);
    EXPECT_EQ(Candidate.V2.Edge(4), 9);
    EXPECT_EQ(Candidate.V2.Edge(3), 10);
    EXPECT_DOUBLE_EQ(Looping.V2.XY(17), 1.0);
    EXPECT_DOUBLE_EQ(Looping.V2.XY(18), 1.0 / 3);
    EXPECT_EQ(Looping.V2.Type(9), 0);
    EXPECT_DOUBLE_EQ(Looping.V2.Size(9), 0.9);
    EXPECT_DOUBLE_EQ(Looping.V2.Size(10), 0.8);

    ASSERT_EQ(Looping.SV.nLoop, 3);
    EXPECT_EQ(Looping.SV.nList, 8 + 6 + 8);
    EXPECT_EQ(Loop_Nodes(2), (std::vector<int>{9, 10, 7, 8, 1, 2}));
    EXPECT_EQ(Loop_Nodes(3), (std::vector<int>{10, 9, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(Looping.SV.Loop(5),
              9); // first entry of loop 2 follows the parent's entries
    EXPECT_EQ(Looping.SV.Loop(8), 15);
    const double h = PI_R8 / 2;
    const std::vector<double> a2 = Loop_Angles(2), a3 = Loop_Angles(3);
    EXPECT_EQ(a2, (std::vector<double>{PI_R8, PI_R8, 1.2, h, h, 1.1}));
    EXPECT_DOUBLE_EQ(a3[2], 1.4);
    EXPECT_DOUBLE_EQ(a3[7], 1.3);
    EXPECT_DOUBLE_EQ(a3[0], PI_R8);
    EXPECT_DOUBLE_EQ(a3[4], h);
    EXPECT_DOUBLE_EQ(Looping.SV.Area(2), 1.0);
    EXPECT_DOUBLE_EQ(Looping.SV.Area(3), 2.0);
    const std::vector<double> box2(Looping.SV.Box.At(5), Looping.SV.Box.At(9));
    const std::vector<double> box3(Looping.SV.Box.At(9), Looping.SV.Box.At(13));
    EXPECT_EQ(box2, (std::vector<double>{0, 1, 0, 1}));
    EXPECT_EQ(box3, (std::vector<double>{1, 3, 0, 1}));
    EXPECT_EQ(Looping.SV.Loop(1), 0) << "the parent is left to the caller";
}

TEST_F(Looping_Build, Cut_Without_Interior_Points_Shares_The_Two_Nodes) {
    Load(Strip);
    Looping_Load_Loop(Looping.SV, 1, Looping.L2);
    Chain(2, 7, {});
    const double angles[4] = {1.0, 1.0, 1.0, 1.0};
    const double areas[2] = {2.0, 1.0};
    Looping_Append_Subloops(2, 7, angles, areas);
    EXPECT_EQ(Looping.V2.nXYZ, 8);
    EXPECT_EQ(Loop_Nodes(2), (std::vector<int>{7, 8, 1, 2}));       // N + i - j + 1 entries
    EXPECT_EQ(Loop_Nodes(3), (std::vector<int>{2, 3, 4, 5, 6, 7})); // j - i + 1 entries
}

// A sub-loop of a loop with a reflex corner is reflex only when an angle it
// takes over is above 180.1 degrees; a sub-loop of a loop without one is never
// tested.
TEST_F(Looping_Build, Cut_Passes_The_Reflex_Mark_To_The_Subloop_That_Keeps_The_Corner) {
    struct Case {
        int parent;
        double angle_at_5; // position 5 ends up in the second sub-loop
        double junction;   // Split_Angles (1), a corner of the first sub-loop
        int first, second;
    };
    const double limit = PI_R8 + Deg_To_Rad_R8(0.1);
    const Case cases[] = {
        {1, 4.0, 1.0, 0, 1},
        {1, limit, 1.0, 0, 0},
        {1, 1.0, 4.0, 1, 0},
        {0, 4.0, 4.0, 0, 0},
    };
    for (const Case& c : cases) {
        Load(Strip);
        Looping.SV.Loop(1) = c.parent;
        Looping.SV.Angle(5) = c.angle_at_5;
        Looping_Load_Loop(Looping.SV, 1, Looping.L2);
        Chain(2, 7, {{3, 1, 0.5}});
        const double angles[4] = {c.junction, 1.0, 1.0, 1.0};
        const double areas[2] = {2.0, 1.0};
        Looping_Append_Subloops(2, 7, angles, areas);
        EXPECT_EQ(Looping.SV.Loop(4), c.first) << c.parent << " " << c.angle_at_5 << " " << c.junction;
        EXPECT_EQ(Looping.SV.Loop(7), c.second) << c.parent << " " << c.angle_at_5 << " " << c.junction;
    }
}

// A chain whose links do not lead from its first to its last end, or positions
// that are no cut, stop the run and add no node.
TEST_F(Looping_Build, Broken_Chain_Or_Positions_Stop_Without_Appending) {
    struct Case {
        const char* what;
        int i, j;
        void (*spoil)();
    };
    const Case cases[] = {
        {"cycle", 2, 7, [] { Candidate.V2.Node(2 * 4) = 3; }},
        {"link to a removed point", 2, 7, [] { Candidate.V2.Type(4) = -1; }},
        {"link past the chain", 2, 7, [] { Candidate.V2.Node(2 * 3) = 9; }},
        {"back link differs", 2, 7, [] { Candidate.V2.Node(2 * 4 - 1) = 2; }},
        {"no first end", 2, 7, [] { Candidate.V2.Type(1) = 0; }},
        {"adjacent positions", 2, 3, [] {}},
        {"first and last position", 1, 8, [] {}},
        {"positions reversed", 7, 2, [] {}},
    };
    for (const Case& c : cases) {
        Load(Strip);
        Looping_Load_Loop(Looping.SV, 1, Looping.L2);
        Chain(2, 7, {{3, 1, 1.0 / 3}, {4, 1, 2.0 / 3}});
        c.spoil();
        const double angles[4] = {1, 1, 1, 1};
        const double areas[2] = {1, 1};
        EXPECT_THROW(Looping_Append_Subloops(c.i, c.j, angles, areas), Fatal_Stop_Error) << c.what;
        EXPECT_EQ(Looping.V2.nXYZ, 8) << c.what;
        EXPECT_EQ(Looping.SV.nLoop, 1) << c.what;
    }
}

TEST_F(Looping_Build, Four_Node_Quad_Grows_A_Full_List) {
    Load({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    Looping_Load_Loop(Looping.SV, 1, Looping.L2);
    Looping_Resize_Q4(Looping.Q4, 3);
    Looping.Q4.kFace = 3;
    Looping.Q4.nFace = 3;
    int done = 0;
    Looping_Quad_From_Four(done);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Looping.Q4.nFace, 4);
    EXPECT_EQ(Looping.Q4.kFace, 3 + 1001);
    EXPECT_EQ(Quad(4), (std::vector<int>{1, 2, 3, 4}));
}

// Four boundary nodes whose quadrilateral would turn the wrong way at a corner, or would be straight
// at one, are closed by five quadrilaterals around a ring of four new interior nodes. Where a free
// node is among them (a chain point), it can still move the corner right: one quadrilateral, for
// the smoothing or the improvement's split of straight boundary corners.
TEST_F(Looping_Build, Four_Node_Loop_Unmendable_At_A_Corner_Gets_An_Inner_Ring) {
    const std::vector<Looping_Build_Point> dart = {{0, 0}, {4, 1}, {2.2, 2}, {0, 4}}; // reflex at (2.2, 2)
    const std::vector<Looping_Build_Point> straight = {{0, 0}, {1, 0}, {2, 0}, {1, 1}};
    Load(dart);
    int done = 0;
    Looping_Quad_From_Four(done);
    EXPECT_EQ(done, 2);
    ASSERT_EQ(Looping.Q4.nFace, 5);
    ASSERT_EQ(Looping.V2.nXYZ, 8);
    for (int n = 5; n <= 8; ++n) {
        EXPECT_EQ(Looping.V2.Type(n), 0);
        EXPECT_EQ(Looping.V2.Size(n), 1.0);
    }
    // Each side of the loop is the side of one quadrilateral, the ring's sides are shared, and the
    // ring lies halfway towards the centre of the four nodes.
    EXPECT_EQ(Quad(1), (std::vector<int>{1, 2, 6, 5}));
    EXPECT_EQ(Quad(2), (std::vector<int>{2, 3, 7, 6}));
    EXPECT_EQ(Quad(3), (std::vector<int>{3, 4, 8, 7}));
    EXPECT_EQ(Quad(4), (std::vector<int>{4, 1, 5, 8}));
    EXPECT_EQ(Quad(5), (std::vector<int>{5, 6, 7, 8}));
    EXPECT_DOUBLE_EQ(Looping.V2.XY(2 * 7 - 1), 0.5 * (2.2 + 1.55));
    EXPECT_DOUBLE_EQ(Looping.V2.XY(2 * 7), 0.5 * (2 + 1.75));

    const struct {
        const char* what;
        std::vector<Looping_Build_Point> loop;
        int free_node; // 0 for none
        int done;
    } cases[] = {
        {"straight between boundary nodes only", straight, 0, 2},
        {"straight, with a chain point", straight, 4, 1},
        {"reflex, with a chain point next to it", dart, 2, 1},
    };
    for (const auto& c : cases) {
        Load(c.loop);
        if (c.free_node > 0) Looping.V2.Type(c.free_node) = 0;
        Looping_Quad_From_Four(done);
        EXPECT_EQ(done, c.done) << c.what;
        EXPECT_EQ(Looping.Q4.nFace, c.done == 2 ? 5 : 1) << c.what;
        EXPECT_EQ(Looping.V2.nXYZ, c.done == 2 ? 8 : 4) << c.what;
    }
}

TEST_F(Looping_Build, Square_Loop_Becomes_One_Quad_In_Boundary_Order) {
    Load({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    int status = -1;
    Looping_Build_Loops(status);
    EXPECT_EQ(status, 1);
    ASSERT_EQ(Looping.Q4.nFace, 1);
    EXPECT_EQ(Quad(1), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Looping.SV.Loop(1), -1);
    EXPECT_TRUE(Logged("Looping.SV.nList"));
}

TEST_F(Looping_Build, Empty_Table_Only_Logs_Its_Counts) {
    Looping_Clear(Looping);
    int status = -1;
    Looping_Build_Loops(status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(Looping.Q4.nFace, 0);
    ASSERT_EQ(log_.size(), 2u);
    EXPECT_NE(log_[0].find("Looping.SV.nLoop"), std::string::npos);
    EXPECT_NE(log_[1].find("Looping.SV.nList"), std::string::npos);
}

TEST_F(Looping_Build, Loop_Under_Four_Nodes_Stops_The_Run) {
    Load(Strip);
    Looping.SV.Loop(3) = 2;
    int status = 1;
    EXPECT_THROW(Looping_Build_Loops(status), Fatal_Stop_Error);
    EXPECT_TRUE(Logged("nList"));
    EXPECT_EQ(Looping.Q4.nFace, 0);
}

// A loop that no cut can split (here: a stored area of 0, which every cut's
// area test refuses) is given up with its number, count and box in the log, and
// the run reports failure.
TEST_F(Looping_Build, Unsplittable_Loop_Reports_Failure) {
    Load(Strip);
    Looping.SV.Area(1) = 0;
    int status = 1;
    Looping_Build_Loops(status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Looping.SV.Loop(1), -1);
    EXPECT_EQ(Looping.Q4.nFace, 0);
    EXPECT_TRUE(Logged("** error ** nLoop, nList 1 8"));
    EXPECT_TRUE(Logged("Looping.SV.Box 0 3 0 1"));
}

// A six-node loop with a reflex corner is closed by a template below 216
// degrees and cut at 216.
TEST_F(Looping_Build, Six_Node_Reflex_Loop_Is_Cut_From_216_Degrees) {
    const std::vector<Looping_Build_Point> ell = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    for (const double degrees : {215.9, 216.0}) {
        Load(ell);
        ASSERT_EQ(Looping.SV.Loop(1), 1);
        Looping.SV.Angle(4) = Deg_To_Rad_R8(degrees);
        int status = 0;
        Looping_Build_Loops(status);
        EXPECT_EQ(status, 1) << degrees;
        EXPECT_EQ(Looping.SV.nLoop, degrees < 216 ? 1 : 3) << degrees;
        EXPECT_GE(Looping.Q4.nFace, 2) << degrees;
    }
}

// With no room left in the loop table the driver compresses it and starts
// again; the loop is still meshed.
TEST_F(Looping_Build, Full_Loop_Table_Is_Compressed_And_Meshing_Goes_On) {
    Load(Strip);
    Looping_Resize_SV(Looping.SV, 1, 8);
    Looping.SV.kLoop = 1;
    Looping.SV.kList = 8;
    int status = 0;
    Looping_Build_Loops(status);
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(Logged("Loop Compressing"));
    EXPECT_GE(Looping.Q4.nFace, 3);
    double area = 0;
    for (int q = 1; q <= Looping.Q4.nFace; ++q) {
        const std::vector<int> c = Quad(q);
        for (int k = 0; k < 4; ++k) {
            const int a = c[k], b = c[(k + 1) % 4];
            area += 0.5 * (Looping.V2.XY(2 * a - 1) * Looping.V2.XY(2 * b) -
                           Looping.V2.XY(2 * a) * Looping.V2.XY(2 * b - 1));
        }
    }
    EXPECT_NEAR(area, 3.0, 1e-12);
}

// A coarse boundary around a fine interior: the first cut needs more list entries than the
// compression reserves for the loop, so a second compression would change nothing; the list grows
// instead of the passes turning in a circle.
TEST_F(Looping_Build, Cut_Longer_Than_The_Compression_Reserves_Still_Fits) {
    Load({{0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}, {5, 10}, {0, 10}, {0, 5}});
    Looping_Resize_SV(Looping.SV, 1, 8);
    Looping.SV.kLoop = 1;
    Looping.SV.kList = 8;
    int status = 0;
    Looping_Build_Loops(status);
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(Logged("Loop Compressing"));
    EXPECT_GT(Looping.V2.nXYZ, 8 + 8) << "the cuts carry interior nodes at the fine size";
    double area = 0;
    for (int q = 1; q <= Looping.Q4.nFace; ++q) {
        const std::vector<int> c = Quad(q);
        for (int k = 0; k < 4; ++k) {
            const int a = c[k], b = c[(k + 1) % 4];
            area += 0.5 * (Looping.V2.XY(2 * a - 1) * Looping.V2.XY(2 * b) -
                           Looping.V2.XY(2 * a) * Looping.V2.XY(2 * b - 1));
        }
    }
    EXPECT_NEAR(area, 100.0, 1e-9);
}

TEST_F(Looping_Build, Widths_Of_A_Rotated_Rectangle) {
    // A 4 x 1 rectangle turned by 30 degrees: the principal widths are its sides.
    const double t = Deg_To_Rad_R8(30);
    const double c = std::cos(t), s = std::sin(t);
    std::vector<Looping_Build_Point> pts;
    for (const Looping_Build_Point& p : std::vector<Looping_Build_Point>{{0, 0}, {4, 0}, {4, 1}, {0, 1}})
        pts.push_back({c * p[0] - s * p[1] + 5, s * p[0] + c * p[1] - 3});
    Load(pts);
    Looping_Load_Loop(Looping.SV, 1, Looping.L2);
    double wmin = HUGE_R8, wmax = 0;
    Loop_Principal_Widths(wmin, wmax);
    EXPECT_NEAR(wmin, 1.0, 1e-12);
    EXPECT_NEAR(wmax, 4.0, 1e-12);

    // A unit square has the same spread in every direction; its widths are still
    // its sides.
    Load({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    Looping_Load_Loop(Looping.SV, 1, Looping.L2);
    wmin = HUGE_R8, wmax = 0;
    Loop_Principal_Widths(wmin, wmax);
    EXPECT_NEAR(wmin, 1.0, 1e-12);
    EXPECT_NEAR(wmax, 1.0, 1e-12);
    // Turned by 45 degrees the square measures its diagonal; 22.5 and 67.5 lie
    // between.
    wmin = HUGE_R8, wmax = 0;
    Loop_Rotated_Widths(wmin, wmax);
    EXPECT_NEAR(wmax, std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(wmin, std::cos(Deg_To_Rad_R8(22.5)) + std::sin(Deg_To_Rad_R8(22.5)), 1e-12);
}

TEST_F(Looping_Build, Reference_Sizes_Of_A_Point_Loop_Are_One) {
    Load({{2, 2}, {2, 2}, {2, 2}, {2, 2}}, 0.25);
    Looping_Load_Loop(Looping.SV, 1, Looping.L2);
    for (const int code : {100, 1}) {
        double smin = -1, sref = -1;
        Loop_Reference_Sizes(code, smin, sref);
        EXPECT_EQ(smin, 1.0) << code;
        EXPECT_EQ(sref, 1.0) << code;
    }
}

} // namespace
