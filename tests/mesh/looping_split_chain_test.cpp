#include "mesh/quad/looping_split_chain.h"

#include "looping_chain_fixture.h"
#include "platform/fatal.h"
#include "platform/log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

class Split_Chain : public Chain_Test {
protected:
    // Mesh nodes at the given points, each of size 1, and a current loop through them in order.
    static void Load_Loop(const std::vector<std::array<double, 2>>& points) {
        const int n = static_cast<int>(points.size());
        Looping_Clear(Looping);
        Looping_Resize_V2(Looping, n);
        Looping.V2.kXYZ = Looping.V2.nXYZ = n;
        for (int k = 1; k <= n; ++k) {
            Looping.V2.XY(2 * k - 1) = points[k - 1][0];
            Looping.V2.XY(2 * k) = points[k - 1][1];
            Looping.V2.Type(k) = 1;
            Looping.V2.Size(k) = 1;
        }
        Looping_Resize_L2(Looping.L2, n);
        Looping.L2.kList = Looping.L2.nList = n;
        for (int k = 1; k <= n; ++k) Looping.L2.Node(k) = k;
    }

    // The counter-clockwise boundary of the rectangle 0..w x 0..h with nodes one unit apart.
    static std::vector<std::array<double, 2>> Rectangle(int w, int h) {
        std::vector<std::array<double, 2>> p;
        for (int x = 0; x < w; ++x) p.push_back({double(x), 0});
        for (int y = 0; y < h; ++y) p.push_back({double(w), double(y)});
        for (int x = w; x > 0; --x) p.push_back({double(x), double(h)});
        for (int y = h; y > 0; --y) p.push_back({0, double(y)});
        return p;
    }

    // A loop of N positions whose positions i and j hold two nodes d apart (the others repeat node 1).
    static void Two_Nodes(double d, int i, int j, int N = 12) {
        Load_Loop({{0, 0}, {d * 0.6, d * 0.8}});
        Looping_Resize_L2(Looping.L2, N);
        Looping.L2.kList = Looping.L2.nList = N;
        for (int k = 1; k <= N; ++k) Looping.L2.Node(k) = 1;
        Looping.L2.Node(i) = 1;
        Looping.L2.Node(j) = 2;
    }
};

// Every cut between two nodes of an even loop gives a chain that keeps both sub-loops even, runs
// from the one node to the other with its links intact, and, where the cut is long enough for it,
// has every edge within 1/sqrt2 .. sqrt2 of the (uniform) size.
TEST_F(Split_Chain, EveryCutKeepsBothSubLoopsEven) {
    const auto points = Rectangle(8, 3);
    const int N = static_cast<int>(points.size());
    int cuts = 0;
    for (int i = 1; i <= N; ++i) {
        for (int j = i + 2; j <= N && N - (j - i) >= 2; ++j) {
            Load_Loop(points);
            Candidate_Build(i, j);
            SCOPED_TRACE("cut " + std::to_string(i) + " - " + std::to_string(j) + ": " + Extents());
            const int u = Live_Points();
            EXPECT_EQ((j - i + u - 1) % 2, 0);
            EXPECT_EQ((N - (j - i) + u - 1) % 2, 0);
            Check_Chain();
            for (int c = 0; c < 2; ++c) {
                EXPECT_EQ(Candidate.V2.XY(1 + c), points[i - 1][c]);
                EXPECT_EQ(Candidate.V2.XY(3 + c), points[j - 1][c]);
            }
            const double d =
                std::hypot(points[j - 1][0] - points[i - 1][0], points[j - 1][1] - points[i - 1][1]);
            if (d >= 3) {
                EXPECT_TRUE(All_In_Band());
            }
            ++cuts;
        }
    }
    EXPECT_EQ(cuts, 209);
}

// Point counts of short and medium cuts: one size apart the chain is one edge, or two halves when
// the sub-loop needs another node; 4.6 sizes apart five edges of 0.92, or four of 1.15.
TEST_F(Split_Chain, SegmentCountFollowsSizeAndParity) {
    struct Case {
        double d;
        int i, j, points;
        double spacing;
    } cases[] = {
        {1.0, 2, 5, 2, 1.0},  {1.0, 2, 6, 3, 0.5}, {4.6, 3, 8, 6, 0.92},
        {4.6, 3, 9, 5, 1.15}, {0.2, 1, 4, 2, 0.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.d) + " " + std::to_string(c.j - c.i));
        Two_Nodes(c.d, c.i, c.j);
        Candidate_Build(c.i, c.j);
        EXPECT_EQ(Live_Points(), c.points);
        const std::vector<int> walk = Check_Chain();
        for (size_t m = 1; m < walk.size(); ++m) {
            const int a = walk[m - 1], b = walk[m];
            const double L = std::hypot(Candidate.V2.XY(2 * b - 1) - Candidate.V2.XY(2 * a - 1),
                                        Candidate.V2.XY(2 * b) - Candidate.V2.XY(2 * a));
            EXPECT_NEAR(L, c.spacing, 1e-12) << "edge " << m;
        }
    }
}

// The adjustment: a chain in the band with the right parity is returned as it is (no relaxation);
// a chain of two ends is never collapsed, and gets one interior point when the parity asks for it.
TEST_F(Split_Chain, AdjustmentKeepsGoodChainsAndRepairsParity) {
    Lay_Chain({0, 1.3, 2.05});
    Candidate_Adjust(1, 3);
    EXPECT_EQ(Live_Points(), 3);
    EXPECT_EQ(Candidate.V2.XY(5), 1.3);

    Lay_Chain({0, 0.3});
    Candidate_Adjust(1, 2);
    EXPECT_EQ(Live_Points(), 2);

    Lay_Chain({0, 0.3});
    Candidate_Adjust(1, 3);
    EXPECT_EQ(Live_Points(), 3);
    Check_Chain();

    // Odd parity on a chain of short edges: the shortest edge is collapsed.
    Lay_Chain({0, 0.5, 1.2, 1.8, 2.5});
    Candidate_Adjust(1, 2);
    EXPECT_EQ(Live_Points(), 4);
    Check_Chain();
    // Odd parity on a chain of long edges: the longest edge is split.
    Lay_Chain({0, 1.2, 2.5, 3.8});
    Candidate_Adjust(1, 3);
    EXPECT_EQ(Live_Points(), 5);
    Check_Chain();
}

// Vanishing sizes and a chain whose parity cannot be repaired stop the build as checked failures,
// with the text in the log.
TEST_F(Split_Chain, FailuresAreCheckedStops) {
    struct Case {
        const char* text;
        std::function<void()> run;
    } cases[] = {
        {"Vanishing size at node 2 (Candidate_Build)",
         [] {
             Two_Nodes(3.0, 2, 5);
             Looping.V2.Size(2) = 0;
             Candidate_Build(2, 5);
         }},
        {"Vanishing size at node 1 (Candidate_Build)",
         [] {
             Two_Nodes(3.0, 2, 5);
             Looping.V2.Size(1) = std::nan("");
             Candidate_Build(2, 5);
         }},
        {"Vanishing size at node 1 (Candidate_Build)",
         [] {
             Two_Nodes(3.0, 2, 5);
             Looping.V2.Size(1) = Looping.V2.Size(2) = 1e-300;
             Candidate_Build(2, 5);
         }},
        {"Vanishing size",
         [] {
             Two_Nodes(3.0, 2, 5);
             Density.BD = DENSITY_BD_UNSET;
             Candidate_Build(2, 5);
         }},
        // A removed point still linked into the chain: the collapse that should repair the parity
        // removes it once more, and the parity stays odd.
        {"modulo(nXYZ,2) /= 0",
         [] {
             Lay_Chain({0, 0.3, 0.6, 0.9});
             Candidate.V2.Type(3) = -1;
             Candidate_Adjust(1, 2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> log;
        Log_Capture(&log);
        try {
            c.run();
            ADD_FAILURE() << "no stop";
        } catch (const Fatal_Stop_Error& error) {
            EXPECT_EQ(std::string(error.what()).rfind(c.text, 0), 0u) << error.what();
        }
        Log_Capture(nullptr);
        EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const std::string& line) {
            return line.find(c.text) != std::string::npos;
        }));
        Density.BD = 1.0;
    }
}

// The longest edge is split and the shortest collapsed as operations of their own.
TEST_F(Split_Chain, LongestSplitShortestCollapsed) {
    Lay_Chain({0, 0.4, 2.0, 2.5, 4.5});
    Candidate_Split_Longest();
    EXPECT_EQ(Live_Points(), 6);
    EXPECT_EQ(Candidate.V2.Node(2 * 6 - 1), 5);
    EXPECT_EQ(Candidate.V2.Node(2 * 6), 2);
    Check_Chain();

    Lay_Chain({0, 0.4, 2.0, 2.5, 4.5});
    Candidate_Collapse_Shortest();
    EXPECT_EQ(Candidate.V2.Type(3), -1);
    EXPECT_EQ(Live_Points(), 4);
    Check_Chain();
}

// The area check of a loop: a loop too small for its quadrilaterals at the mean size clears ok.
TEST_F(Split_Chain, LoopAreaCheck) {
    struct Case {
        double side;
        int graded, nodes, ok;
    } cases[] = {
        {1.0, 1, 4, 1}, {0.6, 1, 4, 0}, {0.75, 1, 4, 1}, {0.6, 0, 4, 1}, {1.0, 1, 3, 0},
    };
    for (const Case& c : cases) {
        const double s = c.side;
        if (c.nodes == 4)
            Load_Loop({{0, 0}, {s, 0}, {s, s}, {0, s}});
        else
            Load_Loop({{0, 0}, {s, 0}, {0, s}});
        Looping.L2.Loop_Area = c.nodes == 4 ? s * s : s * s / 2;
        Density.Graded = c.graded;
        int ok = 1;
        Looping_Loop_Area_Check(ok);
        EXPECT_EQ(ok, c.ok) << s << " " << c.graded << " " << c.nodes;
    }
}

} // namespace
