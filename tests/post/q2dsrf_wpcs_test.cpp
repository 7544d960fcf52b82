#include "../q2dsrf_test_file.h"

#include "post/q2dsrf_wpcs.h"

#include "model/records/post_record.h"
#include "model/shell/shell_settings.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "post/q2dsrf_sweep.h"
#include "post/result_surface.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

std::vector<std::int32_t> Workpiece_Test_Ints(const Array_I4& list, int from, int to) {
    std::vector<std::int32_t> out;
    for (int i = from; i <= to; ++i) out.push_back(list(i));
    return out;
}

// A plate of nx by ny unit squares: nodes row by row, quadrilaterals counter-clockwise, and the loop
// codes of its boundary (the solver's order: clockwise from node 1).
struct Workpiece_Test_Mesh {
    std::vector<double> XY;
    std::vector<std::int32_t> Conn, Loops, Codes;
    std::int32_t NUMNP = 0, NUMEL = 0;
};

Workpiece_Test_Mesh Workpiece_Test_Plate(int nx, int ny) {
    Workpiece_Test_Mesh m;
    auto id = [nx](int i, int j) { return j * (nx + 1) + i + 1; };
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i) m.XY.insert(m.XY.end(), {1.0 + i, static_cast<double>(j)});
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i)
            m.Conn.insert(m.Conn.end(), {id(i, j), id(i + 1, j), id(i + 1, j + 1), id(i, j + 1)});
    m.NUMNP = (nx + 1) * (ny + 1);
    m.NUMEL = nx * ny;
    m.Loops.assign(static_cast<std::size_t>(m.NUMNP), 0);
    m.Codes.assign(2 * static_cast<std::size_t>(m.NUMNP), 0);
    std::int32_t p = 0;
    for (int j = 0; j < ny; ++j) m.Loops[id(0, j) - 1] = ++p;
    for (int i = 0; i < nx; ++i) m.Loops[id(i, ny) - 1] = ++p;
    for (int j = ny; j > 0; --j) m.Loops[id(nx, j) - 1] = ++p;
    for (int i = nx; i > 0; --i) m.Loops[id(i, 0) - 1] = ++p;
    return m;
}

// A body whose nodes lie where the loop tests want them, for the outline alone.
Model Workpiece_Test_Nodes(const std::vector<std::array<double, 2>>& points) {
    Model b;
    Model_Resize_V3(b, static_cast<int>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) {
        b.V3.XYZ(3 * static_cast<int>(i) + 1) = points[i][0];
        b.V3.XYZ(3 * static_cast<int>(i) + 2) = points[i][1];
        b.V3.Type(static_cast<int>(i) + 1) = 1;
    }
    b.V3.nXYZ = static_cast<int>(points.size());
    return b;
}

// Nodes 1..n on a circle (boundary nodes of the loop tests) and the rest at the centre.
std::vector<std::array<double, 2>> Workpiece_Test_Circle(int n, int on) {
    std::vector<std::array<double, 2>> p(static_cast<std::size_t>(n), {0.0, 0.0});
    for (int i = 0; i < on; ++i) {
        const double t = 2 * 3.141592653589793 * i / on;
        p[static_cast<std::size_t>(i)] = {std::cos(t), std::sin(t)};
    }
    return p;
}

} // namespace

// Loop codes into loops: each loop from its highest position down, its end stored, a loop whose
// positions do not add up logged, and codes naming loops the mesh cannot hold refused.
TEST(Q2DSRF_Build_Outline_Loops, ListsEveryLoopFromItsCodes) {
    struct Loop_Case {
        const char* Name;
        std::vector<std::array<double, 2>> Points;
        std::vector<std::int32_t> Codes;
        bool Ok;
        std::int32_t Bad_Node;
        std::vector<std::int32_t> Ends;    // Set_Idx over nSet loops
        std::vector<std::int32_t> Entries; // Point_Vtx
        std::vector<std::int32_t> Corners; // Point_Aux1, when checked
        std::vector<std::string> Log;
    };
    std::vector<std::int32_t> two_loops(50, 0);
    for (int i = 0; i < 10; ++i) two_loops[i] = i + 1;
    for (int i = 0; i < 6; ++i) two_loops[20 + i] = 51 + i;
    std::vector<std::int32_t> two_entries;
    for (int i = 10; i >= 1; --i) two_entries.push_back(i);
    for (int i = 26; i >= 21; --i) two_entries.push_back(i);
    std::vector<std::array<double, 2>> two_points = Workpiece_Test_Circle(50, 10);
    for (int i = 0; i < 6; ++i)
        two_points[20 + i] = {10 + std::cos(i * 1.0471975511965976), std::sin(i * 1.0471975511965976)};
    const std::int32_t big = std::numeric_limits<std::int32_t>::max();
    const std::vector<Loop_Case> cases = {
        {"no node coded", Workpiece_Test_Circle(4, 4), {0, 0, 0, 0}, true, 0, {0}, {}, {}, {}},
        {"a square",
         Workpiece_Test_Circle(6, 4),
         {1, 2, 3, 4, 0, 0},
         true,
         0,
         {4},
         {4, 3, 2, 1},
         {2, 2, 2, 2},
         {}},
        {"every node of the mesh on the loop",
         Workpiece_Test_Circle(4, 4),
         {1, 2, 3, 4},
         true,
         0,
         {4},
         {4, 3, 2, 1},
         {},
         {}},
        {"two loops of 10 and 6 in 50 nodes", two_points, two_loops, true, 0, {10, 16}, two_entries, {}, {}},
        {"a position missing",
         Workpiece_Test_Circle(5, 4),
         {1, 2, 4, 0, 0},
         true,
         0,
         {2},
         {2, 1},
         {},
         {"nC /= NUMLP 2 3"}},
        {"two nodes at one position",
         Workpiece_Test_Circle(5, 4),
         {0, 1, 2, 1, 0},
         true,
         0,
         {2},
         {3, 2},
         {},
         {"nC /= NUMLP 2 3"}},
        {"a straight run",
         {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}},
         {5, 4, 3, 2, 1},
         true,
         0,
         {5},
         {1, 2, 3, 4, 5},
         {2, 1, 2, 2, 2},
         {}},
        {"a code of 2^31 - 1",
         Workpiece_Test_Circle(8, 4),
         {1, 2, 3, 4, 0, big, 0, 0},
         false,
         6,
         {},
         {},
         {},
         {}},
        {"a negative code", Workpiece_Test_Circle(8, 4), {1, 2, 3, -4, 0, 0, 0, 0}, false, 4, {}, {}, {}, {}},
    };
    std::vector<std::string> log;
    for (const Loop_Case& c : cases) {
        Model b = Workpiece_Test_Nodes(c.Points);
        b.Line_Set.nSet = b.Line_Point.nLinePt = 9; // a former step's outline
        log.clear();
        Log_Capture(&log);
        std::int32_t bad = -1;
        const bool ok = Q2DSRF_Build_Outline_Loops(b, c.Codes.data(), static_cast<int>(c.Codes.size()), bad);
        Log_Capture(nullptr);
        EXPECT_EQ(ok, c.Ok) << c.Name;
        EXPECT_EQ(bad, c.Bad_Node) << c.Name;
        EXPECT_EQ(log, c.Log) << c.Name;
        EXPECT_EQ(b.Line_Set.nSet, static_cast<int>(c.Ends.size())) << c.Name;
        EXPECT_EQ(b.Line_Point.nLinePt, static_cast<int>(c.Entries.size())) << c.Name;
        EXPECT_EQ(b.Line.nLine, 0) << c.Name;
        if (!ok) continue;
        EXPECT_EQ(Workpiece_Test_Ints(b.Line_Set.Set_Idx, 1, b.Line_Set.nSet), c.Ends) << c.Name;
        EXPECT_EQ(Workpiece_Test_Ints(b.Line_Point.Point_Vtx, 1, b.Line_Point.nLinePt), c.Entries) << c.Name;
        if (!c.Corners.empty()) {
            EXPECT_EQ(Workpiece_Test_Ints(b.Line_Point.Point_Aux1, 1, b.Line_Point.nLinePt), c.Corners)
                << c.Name;
        }
        EXPECT_GE(b.Line_Point.Point_Aux2.Count(), b.Line_Point.nLinePt) << c.Name;
    }
}

class Q2DSRF_Workpiece : public ::testing::Test {
protected:
    void SetUp() override { PST_Reset(PST); }
    void TearDown() override {
        PST_Reset(PST);
        Language_Index = LANGUAGE_ENGLISH;
    }
    Q2DSRF_Unit unit;
    Scoped_Hook_Recorder recorder;
};

// The body of a plate: every node at z = 0, quadrilaterals with their normals, the boundary marked by
// the edge build, the loop, box and signed area; a 2-D body.
TEST_F(Q2DSRF_Workpiece, BuildsTheBodyOfAPlate) {
    const Workpiece_Test_Mesh m = Workpiece_Test_Plate(2, 2);
    ASSERT_TRUE(Q2DSRF_Build_Workpiece(m.XY, m.Conn, m.Loops, m.Codes, m.NUMNP, m.NUMEL, unit));
    ASSERT_EQ(PST.nWPCS, 1);
    const Model& b = PST.WPCS(1);
    EXPECT_EQ(b.Kind, MODEL_KIND_2D);
    EXPECT_EQ(b.Dim, 2);
    EXPECT_EQ(PST.Step.Header_Count[0], 9);
    EXPECT_EQ(PST.Step.Header_Count[1], 4);
    EXPECT_EQ(b.V3.nXYZ, 9);
    EXPECT_EQ(b.Q4.nFace, 4);
    EXPECT_EQ(b.T3.nFace + b.T4.nPoly + b.H8.nPoly, 0);
    EXPECT_EQ(b.E2.nEdge, 12);
    for (int i = 1; i <= 9; ++i) {
        EXPECT_EQ(b.V3.XYZ(3 * i), 0.0);
        EXPECT_EQ(b.V3.Type(i), i == 5 ? 1 : 2) << i;
    }
    for (int j = 1; j <= 4; ++j) {
        EXPECT_EQ(b.Q4.Type(j), 1);
        EXPECT_EQ(b.Q4.Norm(3 * j), 1.0);
    }
    EXPECT_EQ(Workpiece_Test_Ints(b.Q4.Face, 1, 4), (std::vector<std::int32_t>{1, 2, 5, 4}));
    EXPECT_EQ(b.Line_Set.nSet, 1);
    EXPECT_EQ(b.Line_Point.nLinePt, 8);
    EXPECT_EQ(Workpiece_Test_Ints(b.Line_Point.Point_Vtx, 1, 8),
              (std::vector<std::int32_t>{2, 3, 6, 9, 8, 7, 4, 1}));
    EXPECT_EQ(Workpiece_Test_Ints(b.Line_Point.Point_Aux1, 1, 8),
              (std::vector<std::int32_t>{1, 2, 1, 2, 1, 2, 1, 2}));
    EXPECT_DOUBLE_EQ(b.Volume, 4.0);
    const double box[6] = {1, 3, 0, 2, -1, 1};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(b.Range[k], box[k]) << k;
    EXPECT_EQ(b.V3.Flag_A + b.Q4.Flag_A + b.E2.Flag_A + b.Measure_2 + b.nMulti + b.nOpen, 0);
    EXPECT_TRUE(recorder.Boxes.empty());
}

// Lists sized for the mirror copies and reused by a smaller step, which keeps the larger lists and
// their entries beyond its counts.
TEST_F(Q2DSRF_Workpiece, SizesForTheMirrorCopiesAndReusesTheLists) {
    PST.Mirror.On = 1;
    PST.Mirror.WPCS = Model_Word(0, 2); // two copies beside the section
    const Workpiece_Test_Mesh big = Workpiece_Test_Plate(3, 1);
    ASSERT_TRUE(Q2DSRF_Build_Workpiece(big.XY, big.Conn, big.Loops, big.Codes, big.NUMNP, big.NUMEL, unit));
    const Model& b = PST.WPCS(1);
    EXPECT_EQ(b.V3.nXYZ, 8);
    EXPECT_EQ(b.Q4.nFace, 3);
    EXPECT_EQ(b.V3.Item_Flag.Count(), 24);
    EXPECT_EQ(b.V3.Type.Count(), 24);
    EXPECT_EQ(b.V3.XYZ.Count(), 72);
    EXPECT_EQ(b.E2.Item_Flag.Count(), 36);
    EXPECT_EQ(b.Q4.Item_Flag.Count(), 9);

    PST.Mirror.On = 0;
    const Workpiece_Test_Mesh small = Workpiece_Test_Plate(1, 1);
    ASSERT_TRUE(Q2DSRF_Build_Workpiece(small.XY, small.Conn, small.Loops, small.Codes, small.NUMNP,
                                       small.NUMEL, unit));
    EXPECT_EQ(b.V3.nXYZ, 4);
    EXPECT_EQ(b.Q4.nFace, 1);
    EXPECT_EQ(b.V3.XYZ.Count(), 72);
    EXPECT_EQ(b.V3.XYZ(3 * 8 - 2), 4.0); // node 8 of the larger step
    EXPECT_EQ(b.Line_Point.nLinePt, 4);
    EXPECT_DOUBLE_EQ(b.Volume, 1.0);
}

// An axisymmetric result shown with mirror copies puts the nodes fixed in x onto the axis; without
// the mirror display they keep their x.
TEST_F(Q2DSRF_Workpiece, SnapsNodesFixedInXOntoTheAxis) {
    Workpiece_Test_Mesh m = Workpiece_Test_Plate(1, 1);
    m.Codes[2 * 2] = 1; // node 3 fixed in x
    PST.Kind = Model_Word(2, 1);
    PST.nAUX = 1;
    PST.AUX.Resize(1);
    for (const bool mirror : {true, false}) {
        PST.Mirror.On = mirror ? 1 : 0;
        PST.Mirror.WPCS = Model_Word(0, 3);
        ASSERT_TRUE(Q2DSRF_Build_Workpiece(m.XY, m.Conn, m.Loops, m.Codes, m.NUMNP, m.NUMEL, unit));
        const Model& b = PST.WPCS(1);
        EXPECT_EQ(b.V3.XYZ(3 * 3 - 2), mirror ? 0.0 : 1.0) << mirror;
        EXPECT_EQ(b.V3.XYZ(3 * 4 - 2), 2.0) << mirror;
    }
}

// What the mesh cannot give leaves nothing of the former step: an element naming a node outside the
// mesh, lists shorter than the counts, counts no list can hold; each reported once. A step without
// nodes or elements leaves no workpiece silently, and malformed loop codes only the loops.
TEST_F(Q2DSRF_Workpiece, LeavesNothingStaleWhenTheMeshCannotBeBuilt) {
    struct Bad_Case {
        const char* Name;
        int Node, Value; // connectivity entry (from 0) written over, and its value; -1: none
        std::int32_t NUMNP, NUMEL;
        bool Ok;
        const char* Box; // the text's start, nullptr: no box
    };
    const Bad_Case cases[] = {
        {"node 0", 2, 0, 4, 1, false, "severe : Q2DSRF file is illegal"},
        {"node beyond the mesh", 1, 5, 4, 1, false, "severe : Q2DSRF file is illegal"},
        {"more nodes than coordinates", -1, 0, 6, 1, false, "severe : Q2DSRF file is illegal"},
        {"more elements than the connectivity", -1, 0, 4, 2, false, "severe : Q2DSRF file is illegal"},
        {"a negative count", -1, 0, -4, 1, false, "severe : Q2DSRF file is illegal"},
        {"counts no list can hold", -1, 0, std::numeric_limits<std::int32_t>::max(), 1, false,
         "severe : Q2DSRF file is illegal"},
        {"no nodes", -1, 0, 0, 1, true, nullptr},
        {"no elements", -1, 0, 4, 0, true, nullptr},
    };
    for (const Bad_Case& c : cases) {
        const Workpiece_Test_Mesh good = Workpiece_Test_Plate(2, 1);
        ASSERT_TRUE(
            Q2DSRF_Build_Workpiece(good.XY, good.Conn, good.Loops, good.Codes, good.NUMNP, good.NUMEL, unit));
        Workpiece_Test_Mesh m = Workpiece_Test_Plate(1, 1);
        if (c.Node >= 0) m.Conn[static_cast<std::size_t>(c.Node)] = c.Value;
        recorder.Clear();
        unit.Reported.clear();
        EXPECT_EQ(Q2DSRF_Build_Workpiece(m.XY, m.Conn, m.Loops, m.Codes, c.NUMNP, c.NUMEL, unit), c.Ok)
            << c.Name;
        EXPECT_EQ(PST.nWPCS, 0) << c.Name;
        const Model& b = PST.WPCS(1);
        EXPECT_EQ(b.V3.nXYZ + b.Q4.nFace + b.E2.nEdge + b.Line_Point.nLinePt + b.Line_Set.nSet + b.R1.nVal, 0)
            << c.Name;
        if (c.Box) {
            ASSERT_EQ(recorder.Boxes.size(), 1u) << c.Name;
            EXPECT_EQ(recorder.Boxes[0].Text.rfind(c.Box, 0), 0u) << recorder.Boxes[0].Text;
        } else {
            EXPECT_TRUE(recorder.Boxes.empty()) << c.Name;
        }
    }
    recorder.Clear();
    unit.Reported.clear();
    Workpiece_Test_Mesh m = Workpiece_Test_Plate(1, 1);
    m.Conn[3] = 9;
    unit.Head.Step = 7;
    EXPECT_FALSE(Q2DSRF_Build_Workpiece(m.XY, m.Conn, m.Loops, m.Codes, m.NUMNP, m.NUMEL, unit));
    EXPECT_EQ(unit.Fault, "Step 7: element 1 names node 9, outside 1 to 4.");
    Language_Index = LANGUAGE_JAPANESE;
    EXPECT_FALSE(Q2DSRF_Build_Workpiece(m.XY, m.Conn, m.Loops, m.Codes, m.NUMNP, m.NUMEL, unit));
    EXPECT_EQ(unit.Fault, "ステップ 7: 要素 1 が節点 9 を指していますが、1 から 4 の範囲外です。");
    Language_Index = LANGUAGE_KOREAN;
    EXPECT_FALSE(Q2DSRF_Build_Workpiece(m.XY, m.Conn, m.Loops, m.Codes, -1, m.NUMEL, unit));
    EXPECT_EQ(unit.Fault, "스텝 7의 소재 메시를 읽을 수 없습니다(절점 -1개, 요소 1개).");
    Language_Index = LANGUAGE_ENGLISH;

    // Loop codes naming more loops than there are nodes: the body stands without loops, one box.
    recorder.Clear();
    m = Workpiece_Test_Plate(1, 1);
    m.Loops[1] = 1000;
    EXPECT_TRUE(Q2DSRF_Build_Workpiece(m.XY, m.Conn, m.Loops, m.Codes, m.NUMNP, m.NUMEL, unit));
    EXPECT_EQ(PST.nWPCS, 1);
    EXPECT_EQ(PST.WPCS(1).Q4.nFace, 1);
    EXPECT_EQ(PST.WPCS(1).Line_Point.nLinePt + PST.WPCS(1).Line_Set.nSet, 0);
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_NE(recorder.Boxes[0].Text.find("the boundary loop code 1000 of node 2"), std::string::npos);
}

// An element that repeats a node (a triangle written as a quadrilateral) stays a quadrilateral with its
// four node numbers; its edge of one node is a boundary edge like any other of one face.
TEST_F(Q2DSRF_Workpiece, KeepsATriangleWrittenAsAQuadrilateral) {
    Workpiece_Test_Mesh m = Workpiece_Test_Plate(1, 1);
    m.Conn = {1, 2, 4, 4};
    m.Loops = {3, 2, 0, 1};
    ASSERT_TRUE(Q2DSRF_Build_Workpiece(m.XY, m.Conn, m.Loops, m.Codes, m.NUMNP, m.NUMEL, unit));
    const Model& b = PST.WPCS(1);
    EXPECT_EQ(b.Q4.nFace, 1);
    EXPECT_EQ(Workpiece_Test_Ints(b.Q4.Face, 1, 4), (std::vector<std::int32_t>{1, 2, 4, 4}));
    EXPECT_DOUBLE_EQ(b.Volume, 0.5);
    EXPECT_EQ(b.E2.nEdge, 4);
    EXPECT_EQ(Workpiece_Test_Ints(b.V3.Type, 1, 4), (std::vector<std::int32_t>{2, 2, 1, 2}));
    EXPECT_EQ(Workpiece_Test_Ints(b.Line_Point.Point_Vtx, 1, 3), (std::vector<std::int32_t>{1, 2, 4}));
}

// With the Mother Ring shown the step's counts become 0 and the bodies stay as they are.
TEST_F(Q2DSRF_Workpiece, LeavesTheBodiesAloneWhileTheMotherRingIsShown) {
    const Workpiece_Test_Mesh m = Workpiece_Test_Plate(1, 1);
    ASSERT_TRUE(Q2DSRF_Build_Workpiece(m.XY, m.Conn, m.Loops, m.Codes, m.NUMNP, m.NUMEL, unit));
    PST.Ring_Switch = 1;
    unit.Head.NUMNP = 50;
    unit.Head.NUMEL = 40;
    Q2DSRF_Read_Workpiece(unit);
    EXPECT_EQ(PST.Step.Header_Count[0], 0);
    EXPECT_EQ(PST.Step.Header_Count[1], 0);
    EXPECT_EQ(PST.nWPCS, 1);
    EXPECT_EQ(PST.WPCS(1).V3.nXYZ, 4);
}

// A plate with a hole, its two loops from the loop codes, revolved under the mirror display: each
// loop sweeps its own wall, so the solid is closed and holds the volume of Pappus's rule.
TEST_F(Q2DSRF_Workpiece, PlateWithAHoleSweepsIntoAClosedSolid) {
    Workpiece_Test_Mesh m = Workpiece_Test_Plate(3, 3);
    // Around the square left out, from its lower left, in the solver's order (the mesh on the right).
    const std::int32_t hole[4] = {6, 7, 11, 10};
    m.Conn.erase(m.Conn.begin() + 4 * 4, m.Conn.begin() + 4 * 5);
    m.NUMEL = 8;
    for (int k = 0; k < 4; ++k) m.Loops[hole[k] - 1] = m.NUMNP + k + 1;
    PST.Kind = Model_Word(2, 1);
    PST.Mirror.On = 1;
    PST.Mirror.WPCS = Model_Word(0, 4);
    PST.Mirror.Angl = 10;
    PST.Mirror.nMax = 36;
    const double axis[6] = {0, 0, 0, 0, 1, 0};
    std::copy(axis, axis + 6, PST.Mirror.P);
    ASSERT_TRUE(Q2DSRF_Build_Workpiece(m.XY, m.Conn, m.Loops, m.Codes, m.NUMNP, m.NUMEL, unit));
    const Model& b = PST.WPCS(1);
    ASSERT_EQ(b.Line_Set.nSet, 2);
    EXPECT_EQ(Workpiece_Test_Ints(b.Line_Set.Set_Idx, 1, 2), (std::vector<std::int32_t>{12, 16}));
    EXPECT_DOUBLE_EQ(b.Volume, 8.0);
    Q2DSRF_Workpiece_Bodies();
    EXPECT_EQ(b.V3.nXYZ, 5 * 16);
    EXPECT_EQ(b.H8.nPoly, 4 * 8);
    EXPECT_EQ(b.nOpen + b.nMulti, 0);
    const double pappus = 8.0 * 2.5 * (40.0 * 3.141592653589793 / 180.0);
    EXPECT_NEAR(std::fabs(PST_Face_Volume(b)), pappus, 0.01 * pappus);
}

namespace {

std::string Workpiece_Test_Path(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("q2dsrf_wpcs_" + std::to_string(::getpid()) + "_" + name))
        .string();
}

// A step of the file holding the plate's mesh: coordinates (N 1), connectivity (word 503), loop codes
// (BC 2) and fixed-DOF codes (BC 1).
Q2D_Test_Step Workpiece_Test_Step(std::int32_t number, const Workpiece_Test_Mesh& m) {
    Q2D_Test_Step st;
    st.Number = number;
    st.XY = m.XY;
    st.Elements = m.Conn;
    st.C_Sections[2] = m.Loops;
    st.C_Sections[1] = m.Codes;
    return st;
}

// Opens the file and reads the workpiece of `step` through the reader's own routines.
void Workpiece_Test_Read(Q2DSRF_Unit& unit, const std::string& path, std::int32_t step) {
    int error = 0;
    ASSERT_EQ(Q2DSRF_Open(path, unit, error), 1);
    std::int32_t status = -1, answer = 0;
    Q2DSRF_Check_Capacity(unit, status);
    ASSERT_EQ(status, 0) << unit.Fault;
    Q2DSRF_Read_Step_Directory(unit, step, answer);
    ASSERT_EQ(answer, 1) << unit.Fault;
    Q2DSRF_Read_Workpiece(unit);
    Q2DSRF_Close(unit);
}

} // namespace

// A workpiece read from a written file, in either record length: the mesh, its loop and the box.
TEST_F(Q2DSRF_Workpiece, ReadsTheWorkpieceOfAWrittenStep) {
    for (const std::int32_t bytes : {256, 1024}) {
        Q2D_Test_File file;
        file.Record_Bytes = bytes;
        file.Steps = {Workpiece_Test_Step(10, Workpiece_Test_Plate(3, 1)),
                      Workpiece_Test_Step(20, Workpiece_Test_Plate(2, 2))};
        const std::string path = Workpiece_Test_Path("written");
        ASSERT_TRUE(Q2D_Write_Test_File(path, file));
        Q2DSRF_Unit reader;
        Workpiece_Test_Read(reader, path, 20);
        ASSERT_EQ(PST.nWPCS, 1) << bytes;
        const Model& b = PST.WPCS(1);
        EXPECT_EQ(PST.Step.Header_Count[0], 9);
        EXPECT_EQ(PST.Step.Header_Count[1], 4);
        EXPECT_EQ(b.V3.nXYZ, 9);
        EXPECT_EQ(b.Q4.nFace, 4);
        EXPECT_EQ(Workpiece_Test_Ints(b.Line_Point.Point_Vtx, 1, b.Line_Point.nLinePt),
                  (std::vector<std::int32_t>{2, 3, 6, 9, 8, 7, 4, 1}));
        EXPECT_DOUBLE_EQ(b.Volume, 4.0);
        EXPECT_EQ(b.Range[1], 3.0);
        Workpiece_Test_Read(reader, path, 10);
        EXPECT_EQ(b.V3.nXYZ, 8);
        EXPECT_EQ(b.Line_Point.nLinePt, 8);
        EXPECT_DOUBLE_EQ(b.Volume, 3.0);
        EXPECT_TRUE(recorder.Boxes.empty());
        std::filesystem::remove(path);
    }
}

// Hostile steps after a good one: each shows one box and leaves no workpiece of the step before, or
// (short or malformed codes) the body without its loops.
TEST_F(Q2DSRF_Workpiece, RefusesHostileStepsLeavingNothingStale) {
    struct Hostile_Case {
        const char* Name;
        std::function<void(Q2D_Test_Step&)> Lie;
        bool Body;       // the body stands (without loops)
        const char* Box; // a part of the one box's text
    };
    const std::int32_t numnp = 9;
    const std::vector<Hostile_Case> cases = {
        {"a node number 0", [](Q2D_Test_Step& s) { s.Elements[5] = 0; }, false,
         "element 2 names node 0, outside 1 to 9"},
        {"a node number beyond NUMNP", [](Q2D_Test_Step& s) { s.Elements[15] = 10; }, false,
         "element 4 names node 10, outside 1 to 9"},
        {"more elements than written", [](Q2D_Test_Step& s) { s.NUMEL = 5; }, false,
         "element 5 names node 0"},
        {"a short coordinate section", [](Q2D_Test_Step& s) { s.N_Words[2] = 1 + 2 * numnp - 1; }, false,
         "N(2) - N(1) < NUMNP * 2\r\rPlease contact local sales representative or developer"},
        {"coordinates past the end", [](Q2D_Test_Step& s) { s.Table_Words[101] = 1 << 28; }, false,
         "The workpiece mesh of step 20 cannot be read (9 nodes, 4 elements)."},
        {"no connectivity", [](Q2D_Test_Step& s) { s.Elements.clear(), s.NUMEL = 4; }, false,
         "The workpiece mesh of step 20 cannot be read"},
        {"connectivity past the end", [](Q2D_Test_Step& s) { s.Table_Words[503] = 1 << 28; }, false,
         "The workpiece mesh of step 20 cannot be read"},
        {"loop codes past the end", [](Q2D_Test_Step& s) { s.Table_Words[402] = 1 << 28; }, false,
         "The workpiece mesh of step 20 cannot be read"},
        {"a short loop code section", [](Q2D_Test_Step& s) { s.C_Words[3] = 1 + 2 * numnp + numnp - 1; },
         true, "BC(3) - BC(2) < NUMNP"},
        {"a loop code of 2^31 - 1",
         [](Q2D_Test_Step& s) { s.C_Sections[2][4] = std::numeric_limits<std::int32_t>::max(); }, true,
         "the boundary loop code 2147483647 of node 5"},
    };
    for (const Hostile_Case& c : cases) {
        Q2D_Test_File file;
        Q2D_Test_Step bad = Workpiece_Test_Step(20, Workpiece_Test_Plate(2, 2));
        c.Lie(bad);
        file.Steps = {Workpiece_Test_Step(10, Workpiece_Test_Plate(3, 1)), bad};
        const std::string path = Workpiece_Test_Path("hostile");
        ASSERT_TRUE(Q2D_Write_Test_File(path, file));
        Q2DSRF_Unit reader;
        Workpiece_Test_Read(reader, path, 10);
        ASSERT_EQ(PST.nWPCS, 1) << c.Name;
        recorder.Clear();
        Workpiece_Test_Read(reader, path, 20);
        ASSERT_EQ(recorder.Boxes.size(), 1u) << c.Name;
        EXPECT_NE(recorder.Boxes[0].Text.find(c.Box), std::string::npos)
            << c.Name << ": " << recorder.Boxes[0].Text;
        const Model& b = PST.WPCS(1);
        EXPECT_EQ(b.Line_Point.nLinePt + b.Line_Set.nSet, 0) << c.Name;
        if (c.Body) {
            EXPECT_EQ(PST.nWPCS, 1) << c.Name;
            EXPECT_EQ(b.V3.nXYZ, 9) << c.Name;
            EXPECT_EQ(b.Q4.nFace, 4) << c.Name;
        } else {
            EXPECT_EQ(PST.nWPCS, 0) << c.Name;
            EXPECT_EQ(b.V3.nXYZ + b.Q4.nFace + b.E2.nEdge + b.R1.nVal, 0) << c.Name;
        }
        // The same file read again shows no second box.
        recorder.Clear();
        Workpiece_Test_Read(reader, path, 20);
        EXPECT_TRUE(recorder.Boxes.empty()) << c.Name;
        std::filesystem::remove(path);
    }
}
