#include "mesh/quad/looping_compress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/angle.h"
#include "base/vector.h"
#include "mesh/looping_records.h"
#include "mesh/meshing_numerics.h"
#include "platform/fatal.h"
#include "platform/log.h"

namespace {

struct Loop_Spec {
    int type;
    std::vector<double> xy; // counter-clockwise, two values per node
};

class Looping_Compress : public ::testing::Test {
protected:
    void SetUp() override { Log_Capture(&log); }
    void TearDown() override {
        Log_Capture(nullptr);
        Looping_Clear(Looping);
    }

    // Fills the loop table with the loops, each on nodes of its own, with its interior angles, a box
    // of (m, m + 1, m + 2, m + 3) and an area of 10 m so that moved loops can be recognised. The
    // capacities equal the counts.
    static void Load_Table(const std::vector<Loop_Spec>& loops) {
        Looping_Clear(Looping);
        int nodes = 0;
        for (const Loop_Spec& l : loops) nodes += static_cast<int>(l.xy.size() / 2);
        Looping_Resize_V2(Looping, nodes);
        Looping.V2.kXYZ = nodes;
        Looping_Resize_SV(Looping.SV, static_cast<int>(loops.size()), nodes);
        Looping.SV.kLoop = Looping.SV.nLoop = static_cast<int>(loops.size());
        Looping.SV.kList = Looping.SV.nList = nodes;
        int node = 0;
        for (int m = 1; m <= Looping.SV.nLoop; ++m) {
            const Loop_Spec& l = loops[m - 1];
            const int n = static_cast<int>(l.xy.size() / 2);
            Looping.SV.Loop(3 * m - 2) = l.type;
            Looping.SV.Loop(3 * m - 1) = node + 1;
            Looping.SV.Loop(3 * m) = n;
            for (int i = 1; i <= 4; ++i) Looping.SV.Box(4 * m - 4 + i) = m + i - 1;
            Looping.SV.Area(m) = 10.0 * m;
            for (int i = 0; i < n; ++i) {
                const int v = node + 1 + i;
                Looping.V2.XY(2 * v - 1) = l.xy[2 * i];
                Looping.V2.XY(2 * v) = l.xy[2 * i + 1];
                Looping.V2.Type(v) = 1;
                double angle = 0;
                Vertex_Angle(1, &l.xy[2 * ((i + n - 1) % n)], &l.xy[2 * i], &l.xy[2 * ((i + 1) % n)], angle);
                Looping.SV.Node(v) = v;
                Looping.SV.Angle(v) = angle;
            }
            node += n;
        }
        Looping.V2.nXYZ = nodes;
    }

    std::vector<std::string> log;
};

const std::vector<double> SQUARE = {0, 0, 1, 0, 1, 1, 0, 1};
const std::vector<double> RECTANGLE_2X1 = {0, 0, 1, 0, 2, 0, 2, 1, 1, 1, 0, 1};
// A reflex corner of 191 degrees at node 5: the loop construction would close it by template.
const std::vector<double> DENTED_2X1 = {0, 0, 1, 0, 2, 0, 2, 1, 1, 0.9, 0, 1};
// A reflex corner of 270 degrees: the loop construction splits such a loop instead; a template would
// put its centre node beside the reflex corner and fold two quadrilaterals.
const std::vector<double> L_SHAPE = {0, 0, 3, 0, 3, 1, 1, 1, 1, 2, 0, 2};
const std::vector<double> OCTAGON = {0, 0, 1, 0, 2, 0, 3, 1, 3, 2, 2, 2, 1, 2, 0, 1};
const std::vector<double> DECAGON = {0, 0, 1, 0, 2, 0, 3, 0, 4, 0, 4, 1, 3, 1, 2, 1, 1, 1, 0, 1};

double Quad_Area(int q) {
    double a = 0;
    for (int k = 0; k < 4; ++k) {
        const int i = Looping.Q4.Face(4 * q - 3 + k), j = Looping.Q4.Face(4 * q - 3 + (k + 1) % 4);
        a +=
            Looping.V2.XY(2 * i - 1) * Looping.V2.XY(2 * j) - Looping.V2.XY(2 * j - 1) * Looping.V2.XY(2 * i);
    }
    return 0.5 * a;
}

// Four- and six-node loops are closed, finished ones dropped, the rest packed to the front in their
// order with their type, box, area and entries; room is reserved from the levels and entries that the
// kept loops (8 + 10 = 18 entries) still need; the log shows the counts before and after.
TEST_F(Looping_Compress, ClosesSmallLoopsAndPacksTheRest) {
    Load_Table({{-1, RECTANGLE_2X1},
                {0, SQUARE},
                {1, OCTAGON},
                {-1, SQUARE},
                {1, DENTED_2X1},
                {0, DECAGON},
                {1, L_SHAPE}});
    const int octagon_first = 6 + 4 + 1;
    const int decagon_first = 6 + 4 + 8 + 4 + 6 + 1;
    const int l_first = decagon_first + 10;
    std::vector<double> l_angles;
    for (int i = 0; i < 6; ++i) l_angles.push_back(Looping.SV.Angle(l_first + i));

    Looping_Compress_Loops();

    // The square as one quadrilateral in loop order, then the dented loop by template; the L-shaped loop
    // is kept for a split.
    ASSERT_GE(Looping.Q4.nFace, 3);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(Looping.Q4.Face(k), 6 + k);
    for (int q = 1; q <= Looping.Q4.nFace; ++q) {
        EXPECT_GT(Quad_Area(q), 0) << "quadrilateral " << q;
        const double* c[4];
        for (int k = 0; k < 4; ++k) c[k] = Looping.V2.XY.At(2 * Looping.Q4.Face(4 * q - 3 + k) - 1);
        int meet = 0;
        Segments2D_Intersect(c[0], c[1], c[2], c[3], meet);
        EXPECT_EQ(meet, 0) << "quadrilateral " << q;
        Segments2D_Intersect(c[1], c[2], c[3], c[0], meet);
        EXPECT_EQ(meet, 0) << "quadrilateral " << q;
    }

    const Looping_SV_Group& sv = Looping.SV;
    ASSERT_EQ(sv.nLoop, 3);
    const int expected[3][3] = {{1, 1, 8}, {0, 9, 10}, {1, 19, 6}};
    const int was[3] = {3, 6, 7}, first[3] = {octagon_first, decagon_first, l_first};
    for (int j = 1; j <= 3; ++j) {
        SCOPED_TRACE("kept loop " + std::to_string(j));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(sv.Loop(3 * j - 2 + i), expected[j - 1][i]);
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(sv.Box(4 * j - 4 + i), was[j - 1] + i - 1);
        EXPECT_EQ(sv.Area(j), 10.0 * was[j - 1]);
        for (int i = 0; i < expected[j - 1][2]; ++i)
            EXPECT_EQ(sv.Node(expected[j - 1][1] + i), first[j - 1] + i);
    }
    for (int i = 0; i < 6; ++i) EXPECT_EQ(sv.Angle(19 + i), l_angles[i]);
    EXPECT_EQ(sv.nList, 24);

    // S = 24: the levels L = 7 and T = 1 + 4 + ... + 128 = 253; entries E = 24 + 34 + 18.
    EXPECT_EQ(sv.kLoop, 3 + 253);
    EXPECT_EQ(sv.Loop.Count(), 3 * sv.kLoop);
    EXPECT_EQ(sv.Box.Count(), 4 * sv.kLoop);
    EXPECT_EQ(sv.kList, 24 + 24 + 34 + 18);
    EXPECT_EQ(sv.Node.Count(), sv.kList);
    EXPECT_GE(Looping.V2.kXYZ, Looping.V2.nXYZ + 7);
    EXPECT_GE(Looping.Q4.kFace, Looping.Q4.nFace + 7);

    ASSERT_GE(log.size(), 22u);
    EXPECT_EQ(log[0], "Loop Compressing");
    EXPECT_EQ(log[1], "Looping.SV.nLoop 7 7");
    EXPECT_EQ(log[2], "Looping.SV.nList 44 44");
    // Lines whose values this table fixes are compared whole, the others by their label.
    const std::vector<std::pair<std::string, bool>> tail = {
        {"Looping.SV.nLoop 3 7", true}, {"Looping.SV.nList 24 44", true}, {"           nXYZ  24", true},
        {"Looping.V2.nXYZ  ", false},   {"Looping.V2.kXYZ  ", false},     {"Looping.E2.nEdge ", false},
        {"Looping.E2.kEdge ", false},   {"Looping.Q4.nFace ", false},     {"Looping.Q4.kFace ", false},
        {"Looping.SV.nLoop 3", true},   {"Looping.SV.kLoop 256", true},   {"Looping.SV.nList 24", true},
        {"Looping.SV.kList 100", true}, {"Looping.L2.nList ", false},     {"Looping.L2.kList ", false},
        {"Candidate.V2.nXYZ  ", false}, {"Candidate.V2.kXYZ  ", false},   {"Candidate.E2.nEdge ", false},
        {"Candidate.E2.kEdge ", false}};
    const size_t start = log.size() - tail.size();
    for (size_t i = 0; i < tail.size(); ++i) {
        const auto& [text, whole] = tail[i];
        EXPECT_EQ(whole ? log[start + i] : log[start + i].substr(0, text.size()), text)
            << "log line " << start + i;
    }
}

// With every loop finished the table empties: S = 0, one level, one loop and no entries to reserve.
TEST_F(Looping_Compress, AllFinishedEmptiesTheTable) {
    Load_Table({{-1, SQUARE}, {-1, RECTANGLE_2X1}});
    Looping_Compress_Loops();
    EXPECT_EQ(Looping.SV.nLoop, 0);
    EXPECT_EQ(Looping.SV.nList, 0);
    EXPECT_EQ(Looping.Q4.nFace, 0);
    EXPECT_EQ(Looping.V2.kXYZ, Looping.V2.nXYZ + 1);
    EXPECT_EQ(Looping.Q4.kFace, 1);
    EXPECT_EQ(Looping.SV.kLoop, 2);
    EXPECT_EQ(Looping.SV.kList, 10);
    EXPECT_NE(std::find(log.begin(), log.end(), "           nXYZ  0"), log.end());
}

// An open loop that quadrilaterals cannot close (under four nodes, or an odd count) stops the
// compression as a checked failure, with "nList" and the count in the log, before anything changes;
// the same loop finished is simply dropped.
TEST_F(Looping_Compress, UnclosableOpenLoopStopsBeforeAnyChange) {
    const struct {
        const char* what;
        std::vector<double> xy;
        const char* line;
    } cases[] = {
        {"two nodes", {0, 0, 1, 0}, "nList 2"},
        {"five nodes", {0, 0, 1, 0, 2, 0, 1, 1, 0, 1}, "nList 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Load_Table({{0, SQUARE}, {0, c.xy}, {0, OCTAGON}});
        log.clear();
        EXPECT_THROW(Looping_Compress_Loops(), Fatal_Stop_Error);
        EXPECT_NE(std::find(log.begin(), log.end(), c.line), log.end());
        EXPECT_EQ(Looping.Q4.nFace, 0);
        EXPECT_EQ(Looping.SV.nLoop, 3);
        EXPECT_EQ(Looping.SV.Loop(1), 0);

        Load_Table({{0, SQUARE}, {-1, c.xy}, {0, OCTAGON}});
        EXPECT_NO_THROW(Looping_Compress_Loops());
        EXPECT_EQ(Looping.SV.nLoop, 1);
        EXPECT_EQ(Looping.Q4.nFace, 1);
    }
}

} // namespace
