#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "log_folder_fixture.h"
#include "looping_split_fixture.h"
#include "mesh/quad/looping_ring.h"
#include "platform/fatal.h"
#include "platform/log.h"
#include "platform/safe_file.h"

using namespace looping_split_test;

using LoopingRing = Mesh_Test;

namespace {

// Node number of grid point (i, j) in an nx-wide grid.
int Id(int nx, int i, int j) { return j * (nx + 1) + i + 1; }

// The ring as read counter-clockwise must turn left at every step around the centre: each entry's
// ring node lies counter-clockwise of the previous one.
bool Ring_Turns_Ccw(int centre, const LV_Record& lv, int entries) {
    const double* c = Looping.V2.XY.At(2 * centre - 1);
    for (int k = 1; k < entries; ++k) {
        const double* a = Looping.V2.XY.At(2 * lv.Node(2 * k - 1) - 1);
        const double* b = Looping.V2.XY.At(2 * lv.Node(2 * k + 1) - 1);
        const double cross = (a[0] - c[0]) * (b[1] - c[1]) - (a[1] - c[1]) * (b[0] - c[0]);
        if (cross <= 0) return false;
    }
    return true;
}

} // namespace

TEST_F(LoopingRing, InteriorNodeGivesClosedCounterClockwiseRing) {
    Load_Grid(2, 2);
    const int c = Id(2, 1, 1);
    LV_Record lv;
    Looping_Supporting_Quadrangles(c, lv);
    ASSERT_EQ(lv.nList, 4);
    EXPECT_EQ(lv.Open, 0);
    EXPECT_EQ(lv.kList, 101);
    const int e = Looping.V2.Edge(c);
    EXPECT_EQ(lv.Face(1), std::max(Looping.E2.Face(2 * e - 1), Looping.E2.Face(2 * e)));
    EXPECT_TRUE(Ring_Turns_Ccw(c, lv, 4));
    for (int k = 1; k <= 4; ++k) {
        // The first node of every entry is the far end of its spoke; the second is the far corner.
        const int s = lv.Edge(k);
        const int far = Looping.E2.Edge(2 * s - 1) == c ? Looping.E2.Edge(2 * s) : Looping.E2.Edge(2 * s - 1);
        EXPECT_EQ(lv.Node(2 * k - 1), far);
        const double* o = Looping.V2.XY.At(2 * lv.Node(2 * k) - 1);
        EXPECT_NE(o[0], 1.0);
        EXPECT_NE(o[1], 1.0);
        EXPECT_NEAR(lv.Angle(k), 3.14159265358979 / 2, 1e-12);
    }
}

TEST_F(LoopingRing, BoundaryNodesGiveOpenRingsInCounterClockwiseOrder) {
    // A bottom-edge node of a 4 x 2 grid has two quadrilaterals; a corner has one. The start edge
    // is chosen so that the walk has to go clockwise first as well.
    Load_Grid(4, 2);
    struct Case {
        int node, start_edge_to, entries;
    };
    const int mid = Id(4, 2, 0);
    const int corner = Id(4, 0, 0);
    for (const Case& t : {Case{mid, Id(4, 2, 1), 3}, Case{mid, Id(4, 1, 0), 3}, Case{mid, Id(4, 3, 0), 3},
                          Case{corner, Id(4, 1, 0), 2}, Case{corner, Id(4, 0, 1), 2}}) {
        for (int e = 1; e <= Looping.E2.nEdge; ++e) {
            const int a = Looping.E2.Edge(2 * e - 1), b = Looping.E2.Edge(2 * e);
            if ((a == t.node && b == t.start_edge_to) || (b == t.node && a == t.start_edge_to))
                Looping.V2.Edge(t.node) = e;
        }
        LV_Record lv;
        Looping_Supporting_Quadrangles(t.node, lv);
        SCOPED_TRACE(std::to_string(t.node) + " from " + std::to_string(t.start_edge_to));
        ASSERT_EQ(lv.nList, t.entries);
        EXPECT_EQ(lv.Open, 1);
        EXPECT_EQ(lv.Face(t.entries), 0);
        EXPECT_EQ(lv.Node(2 * t.entries), 0);
        EXPECT_EQ(Looping.E2.Type(lv.Edge(1)), 1);
        EXPECT_EQ(Looping.E2.Type(lv.Edge(t.entries)), 1);
        EXPECT_TRUE(Ring_Turns_Ccw(t.node, lv, t.entries));
    }
}

TEST_F(LoopingRing, ReflexBoundaryNodeReadsCounterClockwiseFromEveryStartEdge) {
    // An L of three unit squares: node 5 at (1, 1) has three quadrilaterals and two boundary edges.
    // Started from the incoming boundary edge the walk finds all three clockwise.
    const std::vector<double> xy = {0, 0, 1, 0, 2, 0, 0, 1, 1, 1, 2, 1, 0, 2, 1, 2};
    const std::vector<int> quads = {1, 2, 5, 4, 2, 3, 6, 5, 4, 5, 8, 7};
    for (int to : {2, 4, 6, 8}) {
        Load_Mesh(xy, quads);
        for (int e = 1; e <= Looping.E2.nEdge; ++e) {
            const int a = Looping.E2.Edge(2 * e - 1), b = Looping.E2.Edge(2 * e);
            if ((a == 5 && b == to) || (b == 5 && a == to)) Looping.V2.Edge(5) = e;
        }
        LV_Record lv;
        Looping_Supporting_Quadrangles(5, lv);
        SCOPED_TRACE(to);
        ASSERT_EQ(lv.nList, 4);
        EXPECT_EQ(lv.Open, 1);
        EXPECT_EQ(lv.Node(1), 8) << "from the outgoing boundary edge";
        EXPECT_EQ(lv.Node(7), 6) << "to the incoming one";
        EXPECT_EQ(lv.Face(4), 0);
        EXPECT_TRUE(Ring_Turns_Ccw(5, lv, 4));
    }
}

TEST_F(LoopingRing, NoNodeOrDeletedNodeGivesEmptyRing) {
    Load_Grid(1, 1);
    std::vector<std::string> lines;
    Log_Capture(&lines);
    LV_Record lv;
    lv.nList = 7;
    Looping_Supporting_Quadrangles(0, lv);
    EXPECT_EQ(lv.nList, 0);
    Looping.V2.Type(2) = -1;
    Looping_Supporting_Quadrangles(2, lv);
    Log_Capture(nullptr);
    EXPECT_EQ(lv.nList, 0);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "Looping.V2.Type(nV) < 0");
}

TEST_F(LoopingRing, BrokenReferencesStopTheRunWithTheirTexts) {
    struct Case {
        const char* text;
        void (*spoil)(int centre);
    };
    const Case cases[] = {
        {"Looping_Supporting_Quadrangles", [](int c) { Looping.V2.Edge(c) = 0; }},
        {"Looping_Supporting_Quadrangles",
         [](int c) {
             const int e = Looping.V2.Edge(c);
             Looping.E2.Face(2 * e - 1) = Looping.E2.Face(2 * e) = 0;
         }},
        {"Looping_Supporting_Quadrangles(CCW)",
         [](int c) {
             // an edge that does not end at the centre
             for (int e = 1; e <= Looping.E2.nEdge; ++e) {
                 if (Looping.E2.Edge(2 * e - 1) != c && Looping.E2.Edge(2 * e) != c) {
                     Looping.V2.Edge(c) = e;
                     return;
                 }
             }
         }},
        {"nQ_n Fail-Looping_Supporting_Quadrangles(CCW)",
         [](int c) {
             // one quadrilateral of the ring forgets the spoke it shares with its neighbour
             const int q = Looping.V2.Face(c);
             for (int k = 4 * q - 3; k <= 4 * q; ++k) {
                 if (Looping.Q4.Face(k) == c) {
                     const int in = k == 4 * q - 3 ? 4 * q : k - 1;
                     const int e = Looping.Q4.Edge(in);
                     const int other = Looping.E2.Face(2 * e - 1) == q ? Looping.E2.Face(2 * e)
                                                                       : Looping.E2.Face(2 * e - 1);
                     for (int m = 4 * other - 3; m <= 4 * other; ++m) {
                         if (Looping.Q4.Edge(m) == e) Looping.Q4.Edge(m) = 1;
                     }
                     Looping.V2.Edge(c) = Looping.Q4.Edge(k);
                 }
             }
         }},
    };
    for (const Case& t : cases) {
        Load_Grid(2, 2);
        const int c = Id(2, 1, 1);
        t.spoil(c);
        LV_Record lv;
        try {
            Looping_Supporting_Quadrangles(c, lv);
            ADD_FAILURE() << "no stop for " << t.text;
        } catch (const Fatal_Stop_Error& e) {
            EXPECT_STREQ(e.what(), t.text);
        }
    }
}

TEST_F(LoopingRing, SmoothingMovesMarkedFreeNodesTowardsSquareQuads) {
    Load_Grid(2, 2);
    const int c = Id(2, 1, 1);
    Looping.V2.XY(2 * c - 1) = 1.3;
    Looping.V2.XY(2 * c) = 0.8;
    Extent_Edge(1, Looping.E2.nEdge);
    Extent_Area(1, Looping.Q4.nFace);
    LV_Record lv;
    int moved = -1;
    Laplace_Q4_Smoothing_Local(lv, 1, Looping.V2.nXYZ, moved);
    EXPECT_EQ(moved, 0) << "nothing is marked";
    Looping.V2.Move(c) = 1;
    Looping.V2.Mark(c) = -1;
    Laplace_Q4_Smoothing_Local(lv, 1, Looping.V2.nXYZ, moved);
    EXPECT_EQ(moved, 1);
    EXPECT_LT(std::hypot(Looping.V2.XY(2 * c - 1) - 1.0, Looping.V2.XY(2 * c) - 1.0), std::hypot(0.3, 0.2));
    EXPECT_EQ(Looping.V2.Mark(c), 0);
    const int q = Looping.V2.Face(c);
    double area = 0;
    for (int k = 0; k < 4; ++k) {
        const double* a = Looping.V2.XY.At(2 * Looping.Q4.Face(4 * q - 3 + k) - 1);
        const double* b = Looping.V2.XY.At(2 * Looping.Q4.Face(4 * q - 3 + (k + 1) % 4) - 1);
        area += 0.5 * (a[0] * b[1] - a[1] * b[0]);
    }
    EXPECT_NEAR(Looping.Q4.Area(q), area, 1e-12) << "measures refreshed";
    for (int sweep = 0; sweep < 100 && Looping.V2.Move(c) == 1; ++sweep)
        Laplace_Q4_Smoothing_Local(lv, c, c, moved);
    EXPECT_EQ(Looping.V2.Move(c), 0) << "at rest";
    EXPECT_NEAR(Looping.V2.XY(2 * c - 1), 1.0, 0.02) << "rests once its quads are near square";
    EXPECT_NEAR(Looping.V2.XY(2 * c), 1.0, 0.02);
    Laplace_Q4_Smoothing_Local(lv, c, c, moved);
    EXPECT_EQ(moved, 0);
}

TEST_F(LoopingRing, SmoothingNeverTurnsACornerTheWrongWay) {
    // Free node 1 at the origin; the mean of its edge neighbours 2, 4, 6, 8 lies at (0.55, -1),
    // beyond the line through its close neighbour 2 and the far corner 3: moving there would turn
    // the corner at 2 the wrong way, so the node stays.
    const std::vector<double> xy = {0, 0, 0.2, 0, 0.2, 1, 0, 1, -1, 1, -1, 0, -1, -5, 3, -5, 3, -0.5};
    const std::vector<int> quads = {1, 2, 3, 4, 1, 4, 5, 6, 1, 6, 7, 8, 1, 8, 9, 2};
    Load_Mesh(xy, quads);
    ASSERT_EQ(Inverted_Quads(), 0);
    ASSERT_EQ(Looping.V2.Type(1), 0);
    Looping.V2.Move(1) = 1;
    Looping.V2.Mark(1) = -2;
    LV_Record lv;
    int moved = -1;
    Laplace_Q4_Smoothing_Local(lv, 1, 1, moved);
    EXPECT_EQ(moved, 0);
    EXPECT_EQ(Looping.V2.XY(1), 0.0);
    EXPECT_EQ(Looping.V2.XY(2), 0.0);
    EXPECT_EQ(Inverted_Quads(), 0);
}

TEST_F(LoopingRing, SwapOfferChangesNothing) {
    Load_Grid(2, 2);
    const std::string before = Mesh_Problems();
    for (int mode : {0, -1}) {
        int depth = 0;
        Looping_Swap_Edge(mode, 5, depth);
        EXPECT_EQ(depth, 0);
    }
    EXPECT_EQ(Mesh_Problems(), before);
}

namespace {

// A fan of n quadrilaterals around node 1 at the origin: ring node r_k (2k) on the unit circle,
// far corner o_k (2k + 1) at radius 2 half-way to r_(k+1), quadrilateral (1, r_k, o_k, r_(k+1)).
void Load_Fan(int n) {
    std::vector<double> xy = {0, 0};
    std::vector<int> quads;
    const double step = 2 * 3.14159265358979323846 / n;
    for (int k = 0; k < n; ++k) {
        xy.insert(xy.end(), {std::cos(k * step), std::sin(k * step)});
        xy.insert(xy.end(), {2 * std::cos((k + 0.5) * step), 2 * std::sin((k + 0.5) * step)});
        quads.insert(quads.end(), {1, 2 * k + 2, 2 * k + 3, 2 * ((k + 1) % n) + 2});
    }
    Load_Mesh(xy, quads);
}

// Checks the ring of node c read from every edge at c as start edge: every quadrilateral at c
// appears once, each entry's nodes, spoke and far edges belong to its quadrilateral, an open ring
// has one closing entry (last) and boundary spokes at both ends, and the ring turns counter-
// clockwise. Returns the problems found, empty when none.
std::string Ring_Problems(int c) {
    std::ostringstream out;
    std::vector<int> quads_at;
    for (int q = 1; q <= Looping.Q4.nFace; ++q) {
        for (int k = 4 * q - 3; k <= 4 * q; ++k) {
            if (Looping.Q4.Face(k) == c) quads_at.push_back(q);
        }
    }
    const bool boundary = Looping.V2.Type(c) == 1;
    for (int e = 1; e <= Looping.E2.nEdge; ++e) {
        if (Looping.E2.Edge(2 * e - 1) != c && Looping.E2.Edge(2 * e) != c) continue;
        Looping.V2.Edge(c) = e;
        LV_Record lv;
        Looping_Supporting_Quadrangles(c, lv);
        const int m = lv.nList, quads = m - (boundary ? 1 : 0);
        out << (lv.Open != (boundary ? 1 : 0) ? " open" : "");
        out << (quads != int(quads_at.size()) ? " count" : "");
        if (quads != int(quads_at.size())) continue;
        std::vector<int> seen;
        for (int k = 1; k <= m; ++k) {
            const int s = lv.Edge(k);
            const int far =
                Looping.E2.Edge(2 * s - 1) == c ? Looping.E2.Edge(2 * s) : Looping.E2.Edge(2 * s - 1);
            if (lv.Node(2 * k - 1) != far) out << " spoke" << k;
            if (k > quads) continue;
            const int q = lv.Face(k);
            seen.push_back(q);
            auto has = [&](const Array_I4& list, int v) {
                for (int i = 4 * q - 3; i <= 4 * q; ++i) {
                    if (list(i) == v) return true;
                }
                return false;
            };
            if (!has(Looping.Q4.Face, c) || !has(Looping.Q4.Face, lv.Node(2 * k)) ||
                !has(Looping.Q4.Edge, s) || !has(Looping.Q4.Edge, lv.Side(2 * k - 1)) ||
                !has(Looping.Q4.Edge, lv.Side(2 * k)))
                out << " entry" << k;
        }
        std::sort(seen.begin(), seen.end());
        if (seen != quads_at) out << " faces";
        if (boundary &&
            (lv.Face(m) != 0 || Looping.E2.Type(lv.Edge(1)) != 1 || Looping.E2.Type(lv.Edge(m)) != 1))
            out << " ends";
        if (!Ring_Turns_Ccw(c, lv, m)) out << " order";
    }
    return out.str();
}

} // namespace

TEST_F(LoopingRing, EveryNodeOfDefectMeshesReadsCounterClockwiseFromEveryStartEdge) {
    // Fans give interior nodes of valence 3 and 5 (and boundary nodes of one and two
    // quadrilaterals); the perturbed grid gives interior, edge and corner nodes in general position.
    std::vector<double> xy;
    std::vector<int> quads;
    Load_Grid(3, 3, &xy, &quads);
    for (int n = 0; n < int(xy.size() / 2); ++n) {
        const double i = xy[2 * n], j = xy[2 * n + 1];
        if (i > 0 && i < 3) xy[2 * n] += 0.2 * std::sin(3 * n + 1.0);
        if (j > 0 && j < 3) xy[2 * n + 1] += 0.2 * std::cos(5 * n + 2.0);
    }
    const std::vector<std::function<void()>> meshes = {[] { Load_Fan(3); }, [] { Load_Fan(5); },
                                                       [&] { Load_Mesh(xy, quads); }};
    for (std::size_t m = 0; m < meshes.size(); ++m) {
        meshes[m]();
        ASSERT_EQ(Inverted_Quads(), 0);
        for (int c = 1; c <= Looping.V2.nXYZ; ++c) {
            SCOPED_TRACE("mesh " + std::to_string(m) + " node " + std::to_string(c));
            EXPECT_EQ(Ring_Problems(c), "");
        }
    }
}

TEST_F(LoopingRing, ListsGrowPastTheFirstHundredAndStopBeyondAThousand) {
    Load_Fan(102);
    LV_Record lv;
    Looping_Supporting_Quadrangles(1, lv);
    EXPECT_EQ(lv.nList, 102);
    EXPECT_EQ(lv.Open, 0);
    EXPECT_EQ(lv.kList, 202) << "102 entries plus 100";
    EXPECT_TRUE(Ring_Turns_Ccw(1, lv, 102));

    Load_Fan(1001);
    Looping_Supporting_Quadrangles(1, lv);
    EXPECT_EQ(lv.nList, 1001) << "a ring that closes at its 1001st entry is whole";
    Load_Fan(1002);
    try {
        Looping_Supporting_Quadrangles(1, lv);
        ADD_FAILURE() << "no stop";
    } catch (const Fatal_Stop_Error& e) {
        EXPECT_STREQ(e.what(), "LV.nList > 1000");
    }
}

namespace {

// Makes the incoming edge of the centre's start quadrilateral miss the centre.
void Spoil_Incoming(int c) {
    const int e = Looping.V2.Edge(c);
    const int q = std::max(Looping.E2.Face(2 * e - 1), Looping.E2.Face(2 * e));
    for (int k = 4 * q - 3; k <= 4 * q; ++k) {
        if (Looping.Q4.Face(k) != c) continue;
        const int in = Looping.Q4.Edge(k == 4 * q - 3 ? 4 * q : k - 1);
        for (int s = 2 * in - 1; s <= 2 * in; ++s) {
            if (Looping.E2.Edge(s) == c) Looping.E2.Edge(s) = c == 1 ? 2 : 1;
        }
    }
}

} // namespace

TEST_F(LoopingRing, SpokeMissingTheCentreDumpsTheLiveQuadrilateralsIntoTheLogFolder) {
    Log_Folder folder("looping_ring");
    Load_Grid(2, 1);
    Looping.Q4.Type(2) = -1; // deleted: not dumped
    const int c = 2;
    Spoil_Incoming(c);
    std::vector<std::string> lines;
    Log_Capture(&lines);
    LV_Record lv;
    try {
        Looping_Supporting_Quadrangles(c, lv);
        ADD_FAILURE() << "no stop";
    } catch (const Fatal_Stop_Error& e) {
        EXPECT_STREQ(e.what(), "eee123");
    }
    Log_Capture(nullptr);
    const auto dumps = folder.Dumps();
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(Read_All(dumps[0]), "    1\r\n"
                                  "       0.00000000000       0.00000000000\r\n"
                                  "       1.00000000000       0.00000000000\r\n"
                                  "       1.00000000000       1.00000000000\r\n"
                                  "       0.00000000000       1.00000000000\r\n");
    EXPECT_FALSE(std::filesystem::exists("looping.inp")) << "nothing in the working folder";
    std::vector<std::string> labels;
    for (const std::string& l : lines) labels.push_back(l.substr(0, l.find(' ')));
    for (const char* want :
         {"nE_n", "nQ_n", "A1", "A2", "A3", "A4", "E1", "E4", "Looping.Q4.nFace", "looping.inp"})
        EXPECT_NE(std::find(labels.begin(), labels.end(), want), labels.end()) << want;

    // A second dump takes a new name; a dump that cannot be written is only logged.
    EXPECT_NE(Looping_Dump_Mesh(), dumps[0].string());
    Replace_Fail_At(Replace_Step::Write, 0);
    EXPECT_EQ(Looping_Dump_Mesh(), "");
    Replace_Fail_At(Replace_Step::None, 0);
    EXPECT_EQ(folder.Dumps().size(), 2u);
}

TEST_F(LoopingRing, DumpWithoutALogFolderIsOnlyLogged) {
    Log_Close();
    Load_Grid(1, 1);
    std::vector<std::string> lines;
    Log_Capture(&lines);
    EXPECT_EQ(Looping_Dump_Mesh(), "");
    Log_Capture(nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "looping.inp not written: no log folder");
}
