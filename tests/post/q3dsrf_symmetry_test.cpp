#include "q3dsrf_test_step.h"
#include "q3dsrf_writer.h"

#include "post/q3dsrf_symmetry.h"

#include "base/message_box.h"
#include "model/records/model_arrays.h"
#include "model/records/post_record.h"
#include "platform/log.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// One rigid surface of die section 6 as the solver writes it: kind (word 2), node coordinates (values
// 18 + 3p .. 20 + 3p), triangles (words 4k + 17 .. 4k + 20, the fourth unused), the fifth values of
// the motion table rows (value 47 + 5r) and the reference length (value 18).
struct Symmetry_Test_Surface {
    std::int32_t Kind = 1;
    std::vector<std::array<double, 3>> Nodes;
    std::vector<std::array<std::int32_t, 3>> Triangles;
    std::vector<double> Table_Fifth;
    double Ref_Length = 0;
    std::int32_t Node_Count = -1; // words 4 and 5 when a test writes other counts than it holds
    std::int32_t Triangle_Count = -1;
};

struct Symmetry_Test_Sections {
    std::vector<double> A;
    std::vector<std::int32_t> B;
    std::int32_t m = 0, sR = 0, sI = 0;
};

// The two sections cut into m + 1 slices of sR reals and sI words (slice m + 1 left zero); a surface
// that does not fit its slice runs into the next one, and the sections grow to hold it.
Symmetry_Test_Sections Symmetry_Test_Slices(const std::vector<Symmetry_Test_Surface>& surfaces, int sR,
                                            int sI) {
    Symmetry_Test_Sections s;
    s.m = static_cast<std::int32_t>(surfaces.size());
    s.sR = sR;
    s.sI = sI;
    s.A.assign(static_cast<std::size_t>(sR) * (surfaces.size() + 1), 0.0);
    s.B.assign(static_cast<std::size_t>(sI) * (surfaces.size() + 1), 0);
    for (std::size_t i = 0; i < surfaces.size(); ++i) {
        const Symmetry_Test_Surface& f = surfaces[i];
        auto A = [&](int k) -> double& {
            const std::size_t at = i * sR + static_cast<std::size_t>(k) - 1;
            if (at >= s.A.size()) s.A.resize(at + 1, 0.0);
            return s.A[at];
        };
        auto B = [&](int k) -> std::int32_t& {
            const std::size_t at = i * sI + static_cast<std::size_t>(k) - 1;
            if (at >= s.B.size()) s.B.resize(at + 1, 0);
            return s.B[at];
        };
        B(2) = f.Kind;
        B(4) = f.Node_Count >= 0 ? f.Node_Count : static_cast<std::int32_t>(f.Nodes.size());
        B(5) = f.Triangle_Count >= 0 ? f.Triangle_Count : static_cast<std::int32_t>(f.Triangles.size());
        B(10) = static_cast<std::int32_t>(f.Table_Fifth.size());
        A(18) = f.Ref_Length;
        for (std::size_t r = 1; r <= f.Table_Fifth.size(); ++r)
            A(47 + 5 * static_cast<int>(r)) = f.Table_Fifth[r - 1];
        for (std::size_t p = 1; p <= f.Nodes.size(); ++p)
            for (int c = 0; c < 3; ++c)
                A(18 + 3 * static_cast<int>(p) + c) = f.Nodes[p - 1][static_cast<std::size_t>(c)];
        for (std::size_t k = 1; k <= f.Triangles.size(); ++k) {
            for (int c = 0; c < 3; ++c)
                B(4 * static_cast<int>(k) + 17 + c) = f.Triangles[k - 1][static_cast<std::size_t>(c)];
            B(4 * static_cast<int>(k) + 20) = 77;
        }
    }
    return s;
}

// The unit square in the plane z = h as 4 nodes and the triangles (1, 2, 3, x), (1, 3, 4, x).
Symmetry_Test_Surface Symmetry_Test_Square(std::int32_t kind, double h = 0) {
    Symmetry_Test_Surface f;
    f.Kind = kind;
    f.Nodes = {{0, 0, h}, {1, 0, h}, {1, 1, h}, {0, 1, h}};
    f.Triangles = {{1, 2, 3}, {1, 3, 4}};
    f.Ref_Length = 2.5;
    return f;
}

class Q3DSRF_Symmetry : public ::testing::Test {
protected:
    void SetUp() override { PST_Reset(PST); }
    void TearDown() override { PST_Reset(PST); }
};

// A symmetry body with one triangle through p with the normal n, and a box.
void Symmetry_Test_Plane_Body(Model& s, const std::array<double, 3>& p, const std::array<double, 3>& n) {
    Model_Reset(s);
    Model_Resize_V3(s, 3);
    Model_Resize_T3(s, 1);
    for (int c = 0; c < 3; ++c) s.V3.XYZ(1 + c) = p[static_cast<std::size_t>(c)];
    s.V3.nXYZ = 3;
    s.T3.Face(1) = 1, s.T3.Face(2) = 2, s.T3.Face(3) = 3;
    for (int c = 0; c < 3; ++c) s.T3.Norm(1 + c) = n[static_cast<std::size_t>(c)];
    s.T3.nFace = 1;
    const double box[6] = {-1, 3, -2, 2, 0, 10};
    std::copy(box, box + 6, s.Range);
}

void Symmetry_Test_Planes(const std::vector<std::array<double, 3>>& normals) {
    PST_Resize_Model_Array4(PST.SYMM, static_cast<int>(normals.size()));
    for (std::size_t i = 0; i < normals.size(); ++i)
        Symmetry_Test_Plane_Body(PST.SYMM(static_cast<int>(i) + 1), {0, 0, 0}, normals[i]);
    PST.nSYMM = static_cast<int>(normals.size());
    PST_Resize_WPCS(PST.WPCS, 1);
}

} // namespace

TEST_F(Q3DSRF_Symmetry, SurfacesOfKindOneAndFiveBecomeBodies) {
    Symmetry_Test_Surface other = Symmetry_Test_Square(3);
    Symmetry_Test_Surface second = Symmetry_Test_Square(5, 4);
    second.Table_Fifth = {0, 1e-12, 0};
    Symmetry_Test_Surface first = Symmetry_Test_Square(1);
    first.Table_Fifth = {0, 0};
    // Slices as two surfaces in 6141 reals would have them: 2047 values each.
    const Symmetry_Test_Sections s = Symmetry_Test_Slices({first, other, second}, 2047, 60);
    std::string fault;
    EXPECT_TRUE(PST_Build_Symmetry_Surfaces(s.A, s.B, s.m, s.sR, s.sI, fault)) << fault;
    ASSERT_EQ(PST.nSYMM, 2);
    const Model& a = PST.SYMM(1);
    const Model& b = PST.SYMM(2);
    EXPECT_EQ(a.V3.nXYZ, 4);
    ASSERT_EQ(a.T3.nFace, 2);
    // Triangles stored in the reverse of the file's order, normals from the stored order.
    const std::int32_t want[6] = {3, 2, 1, 4, 3, 1};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(a.T3.Face(i + 1), want[i]) << i;
    for (int f = 1; f <= 2; ++f) {
        EXPECT_NEAR(a.T3.Norm(3 * f - 2), 0, 1e-15);
        EXPECT_NEAR(a.T3.Norm(3 * f), -1, 1e-15);
    }
    EXPECT_EQ(a.Table_Flag, 0);
    EXPECT_EQ(b.Table_Flag, 1);
    EXPECT_EQ(a.Measure_2, 2.5);
    EXPECT_EQ(b.V3.XYZ(3), 4); // z of the second surface's first node
    EXPECT_EQ(a.Kind, MODEL_KIND_SURFACE);
    for (int v = 1; v <= 4; ++v) EXPECT_EQ(a.V3.Type(v), 1);
    EXPECT_EQ(a.H8.nPoly, 0);
    EXPECT_EQ(a.R1.nVal, 0);
}

TEST_F(Q3DSRF_Symmetry, MalformedSurfacesAreRefused) {
    struct Case {
        const char* name;
        std::vector<Symmetry_Test_Surface> surfaces;
        int sR, sI;
        bool ok;
        std::vector<int> faces; // triangles of each body built
    };
    Symmetry_Test_Surface beyond = Symmetry_Test_Square(1);
    beyond.Node_Count = 100; // 100 nodes do not fit in 60 values
    Symmetry_Test_Surface triangles = Symmetry_Test_Square(1);
    triangles.Triangle_Count = 50;
    Symmetry_Test_Surface missing = Symmetry_Test_Square(1);
    missing.Triangles = {{1, 2, 9}, {1, 3, 4}, {0, 1, 2}};
    Symmetry_Test_Surface table = Symmetry_Test_Square(5);
    table.Table_Fifth.assign(3, 1.0);
    Symmetry_Test_Surface empty = Symmetry_Test_Square(5);
    empty.Triangles.clear();
    const Case cases[] = {
        {"nodes beyond the slice", {beyond, Symmetry_Test_Square(5)}, 60, 40, false, {0, 2}},
        {"triangles beyond the slice", {triangles}, 60, 40, false, {0}},
        {"triangle naming a missing node dropped", {missing}, 60, 40, true, {1}},
        {"table rows beyond the slice", {table}, 60, 40, false, {0}},
        {"kind 5 without triangles keeps its slot", {empty, Symmetry_Test_Square(1)}, 60, 40, true, {0, 2}},
        {"slices shorter than their header", {Symmetry_Test_Square(1)}, 60, 12, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PST_Reset(PST);
        const Symmetry_Test_Sections s = Symmetry_Test_Slices(c.surfaces, c.sR, c.sI);
        std::string fault;
        EXPECT_EQ(PST_Build_Symmetry_Surfaces(s.A, s.B, s.m, s.sR, s.sI, fault), c.ok) << fault;
        EXPECT_EQ(fault.empty(), c.ok);
        ASSERT_EQ(PST.nSYMM, static_cast<int>(c.faces.size()));
        for (int j = 1; j <= PST.nSYMM; ++j) {
            const Model& b = PST.SYMM(j);
            EXPECT_EQ(b.T3.nFace, c.faces[static_cast<std::size_t>(j - 1)]) << j;
            for (int i = 1; i <= 3 * b.T3.nFace; ++i) {
                EXPECT_TRUE(std::isfinite(b.T3.Norm(i)));
                EXPECT_GE(b.T3.Face(i), 1);
                EXPECT_LE(b.T3.Face(i), b.V3.nXYZ);
            }
        }
    }
    // Sections shorter than their slices say: nothing is read past them.
    Symmetry_Test_Sections s = Symmetry_Test_Slices({Symmetry_Test_Square(1)}, 60, 40);
    s.A.resize(50);
    std::string fault;
    EXPECT_FALSE(PST_Build_Symmetry_Surfaces(s.A, s.B, s.m, s.sR, s.sI, fault));
    EXPECT_EQ(PST.nSYMM, 0);
}

TEST_F(Q3DSRF_Symmetry, MirrorGeometryFromTheSurfaces) {
    const double s60 = std::sqrt(3.0) / 2, a7 = 7 * 3.141592653589793 / 180;
    struct Case {
        const char* name;
        std::vector<std::array<double, 3>> normals;
        double angl;
        int n_max, wpcs, dies;
    };
    const Case cases[] = {
        {"none", {}, 0, 1, 1, 1},
        {"one plane", {{0, 0, 1}}, 180, 2, 2, 2},
        {"two planes 90 degrees apart", {{0, 1, 0}, {1, 0, 0}}, 90, 4, 4, 2},
        {"a 60-degree wedge", {{0, 1, 0}, {s60, -0.5, 0}}, 60, 6, 6, 3},
        {"a 7-degree wedge", {{0, 1, 0}, {std::sin(a7), -std::cos(a7), 0}}, 360.0 / 51, 51, 51, 26},
        {"parallel, opposite normals", {{0, 0, 1}, {0, 0, -1}}, 180, 1, 1, 1},
        {"parallel, equal normals", {{0, 0, 1}, {0, 0, 1}}, 180, 2, 2, 1},
        {"three surfaces as their first two", {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}, 90, 4, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PST_Reset(PST);
        Symmetry_Test_Planes(c.normals);
        QUELM3D_Q3DSRF_MIRROR_PLANE();
        EXPECT_NEAR(PST.Mirror.Angl, c.angl, 1e-9);
        EXPECT_EQ(PST.Mirror.nMax, c.n_max);
        EXPECT_EQ(PST.Mirror.WPCS, Model_Word(0, static_cast<std::int16_t>(c.wpcs)));
        EXPECT_EQ(PST.Mirror.UDIE, Model_Word(2, static_cast<std::int16_t>(c.dies)));
        EXPECT_EQ(PST.Mirror.LDIE, PST.Mirror.UDIE);
        for (double p : PST.Mirror.P) EXPECT_TRUE(std::isfinite(p));
    }
    // Equal normals just beyond -1 from rounding still give an angle.
    PST_Reset(PST);
    Symmetry_Test_Planes({{0, 0, 1}, {0, 0, 1.0000000000000002}});
    QUELM3D_Q3DSRF_MIRROR_PLANE();
    EXPECT_EQ(PST.Mirror.Angl, 180);
    EXPECT_EQ(PST.Mirror.nMax, 2);
}

TEST_F(Q3DSRF_Symmetry, HalfModelAxis) {
    struct Case {
        const char* name;
        std::array<double, 3> normal;
        std::array<double, 3> axis;
    };
    const Case cases[] = {
        {"normal along x", {1, 0, 0}, {0, 0, 0}},
        {"normal (0.6, 0.8, 0)", {0.6, 0.8, 0}, {0, 0, -1}},
        // Equal largest components choose the lower axis: x, so unit(e_x x N).
        {"a tie", {0.6, 0.6, 0.53}, {0, -0.53 / std::hypot(0.53, 0.6), 0.6 / std::hypot(0.53, 0.6)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PST_Reset(PST);
        Symmetry_Test_Planes({c.normal});
        QUELM3D_Q3DSRF_MIRROR_PLANE();
        EXPECT_EQ(PST.Mirror.Angl, 180);
        EXPECT_EQ(PST.Mirror.nMax, 2);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(PST.Mirror.P[3 + i], c.axis[static_cast<std::size_t>(i)], 1e-12) << i;
        // The axis point of a half model is the centre of the surface's box.
        EXPECT_EQ(PST.Mirror.P[0], 1);
        EXPECT_EQ(PST.Mirror.P[1], 0);
        EXPECT_EQ(PST.Mirror.P[2], 5);
    }
}

TEST_F(Q3DSRF_Symmetry, MirrorGeometryKeptWhenUnchanged) {
    Scoped_Hook_Recorder recorder;
    std::vector<std::string> log;
    Log_Capture(&log);
    Symmetry_Test_Planes({{0, 1, 0}, {1, 0, 0}});
    QUELM3D_Q3DSRF_MIRROR_PLANE();
    const auto lines = [&](const std::string& label) {
        int n = 0;
        for (const std::string& l : log) n += l.rfind(label, 0) == 0 ? 1 : 0;
        return n;
    };
    EXPECT_EQ(lines("PST.Mirror.Angl"), 1);
    EXPECT_EQ(lines("QUELM3D_Q3DSRF_MIRROR_PLANE"), 4);
    // The user's copy words stay when the next result has the same geometry.
    PST.Mirror.WPCS = Model_Word(2, 3);
    QUELM3D_Q3DSRF_MIRROR_PLANE();
    EXPECT_EQ(PST.Mirror.WPCS, Model_Word(2, 3));
    EXPECT_EQ(lines("PST.Mirror.Angl"), 1);
    EXPECT_EQ(lines("QUELM3D_Q3DSRF_MIRROR_PLANE"), 8);
    // Without a workpiece body nothing changes and nothing is logged.
    PST_Resize_WPCS(PST.WPCS, 0);
    Symmetry_Test_Planes({{0, 0, 1}});
    PST_Resize_WPCS(PST.WPCS, 0);
    QUELM3D_Q3DSRF_MIRROR_PLANE();
    EXPECT_EQ(PST.Mirror.nMax, 4);
    EXPECT_EQ(lines("QUELM3D_Q3DSRF_MIRROR_PLANE"), 8);
    Log_Capture(nullptr);
    EXPECT_TRUE(recorder.Boxes.empty());

    // A single surface without a usable normal: the notice, then the results as usual.
    PST_Reset(PST);
    Symmetry_Test_Planes({{0, 0, 0}});
    QUELM3D_Q3DSRF_MIRROR_PLANE();
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_EQ(recorder.Boxes[0].Text, "Could not find the NORMAL VECTOR of SYMMETRY PLANE");
    EXPECT_EQ(recorder.Boxes[0].Style, static_cast<unsigned>(MB_TASKMODAL | MB_ICONINFORMATION));
    EXPECT_EQ(PST.Mirror.nMax, 2);
}

namespace {

// An edge of the workpiece for the outline pass: its nodes and the marks of the faces on its two
// sides (0: no face there).
struct Outline_Test_Edge {
    std::int32_t a, b;
    std::int32_t mark1, mark2;
};

// Body 1 of PST.WPCS with these edges, each with faces of its own carrying the marks, nodes at z =
// their number (x = y = 0), and `surfaces` symmetry surfaces.
void Outline_Test_Workpiece(const std::vector<Outline_Test_Edge>& edges, int surfaces) {
    PST_Resize_Model_Array4(PST.SYMM, surfaces);
    PST.nSYMM = surfaces;
    PST_Resize_WPCS(PST.WPCS, 1);
    Model& w = PST.WPCS(1);
    const int ne = static_cast<int>(edges.size());
    int nodes = 0;
    for (const Outline_Test_Edge& e : edges) nodes = std::max({nodes, e.a, e.b});
    Model_Resize_V3(w, nodes);
    for (int v = 1; v <= nodes; ++v) w.V3.XYZ(3 * v) = v;
    w.V3.nXYZ = nodes;
    Model_Resize_E2(w, ne);
    Model_Resize_T3(w, 2 * ne);
    for (int i = 1; i <= ne; ++i) {
        const Outline_Test_Edge& e = edges[static_cast<std::size_t>(i - 1)];
        w.E2.Edge(2 * i - 1) = e.a, w.E2.Edge(2 * i) = e.b;
        w.E2.Face(2 * i - 1) = e.mark1 == 0 ? 0 : 2 * i - 1;
        w.E2.Face(2 * i) = e.mark2 == 0 ? 0 : 2 * i;
        w.T3.Type(2 * i - 1) = e.mark1;
        w.T3.Type(2 * i) = e.mark2;
    }
    w.E2.nEdge = ne;
    w.T3.nFace = 2 * ne;
    PST.Variable = Model_Word(-10, 0);
}

std::vector<std::int32_t> Outline_Test_Loop(const Model& w, int k) {
    const int from = k == 1 ? 1 : w.Line_Set.Set_Idx(k - 1) + 1;
    std::vector<std::int32_t> loop;
    for (int i = from; i <= w.Line_Set.Set_Idx(k); ++i) loop.push_back(w.Line_Point.Point_Vtx(i));
    return loop;
}

// A closed chain of `n` edges through nodes first .. first + n - 1, on symmetry surface `s`.
std::vector<Outline_Test_Edge> Outline_Test_Ring(int first, int n, int s) {
    std::vector<Outline_Test_Edge> edges;
    for (int i = 0; i < n; ++i) edges.push_back({first + i, first + (i + 1) % n, 1000 + s, 1});
    return edges;
}

} // namespace

TEST_F(Q3DSRF_Symmetry, OutlineLoopsOfTheWorkpiece) {
    using Loops = std::vector<std::vector<std::int32_t>>;
    struct Case {
        const char* name;
        std::vector<Outline_Test_Edge> edges;
        Loops loops;
    };
    std::vector<Outline_Test_Edge> free_edge = Outline_Test_Ring(1, 4, 1);
    free_edge[2] = {3, 4, 0, 1001}; // one face only, on the marked side
    const Case cases[] = {
        {"a region bounded by four edges", Outline_Test_Ring(1, 4, 1), {{1, 2, 3, 4, 1}}},
        {"a free edge is collected", free_edge, {{1, 2, 3, 4, 1}}},
        // a = 1 .. g = 7: the closed chain takes the first free edge at a and ends there.
        {"two regions touching in one node",
         {{1, 2, 1001, 1},
          {2, 3, 1001, 1},
          {3, 4, 1001, 1},
          {4, 1, 1001, 1},
          {1, 5, 1001, 1},
          {5, 6, 1001, 1},
          {6, 7, 1001, 1},
          {7, 1, 1001, 1}},
         {{1, 2, 3, 4, 1, 5}, {5, 6, 7, 1}}},
        {"two edges make no loop", {{1, 2, 1001, 1}, {2, 3, 1001, 1}}, {}},
        {"the last two pairs start no chain",
         {{1, 2, 1001, 1}, {2, 3, 1001, 1}, {3, 1, 1001, 1}, {7, 8, 1001, 1}, {8, 9, 1001, 1}},
         {{1, 2, 3, 1}}},
        {"edges inside the surface or off it are not collected",
         {{1, 2, 1001, 1001}, {2, 3, 1, 1}, {3, 4, 0, 1}, {4, 5, 1001, 1}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PST_Reset(PST);
        Outline_Test_Workpiece(c.edges, 1);
        Q3DSRF_Symmetry_Outlines(Q3DSRF_Reader());
        const Model& w = PST.WPCS(1);
        ASSERT_EQ(w.Line_Set.nSet, static_cast<int>(c.loops.size()));
        Loops got;
        for (int k = 1; k <= w.Line_Set.nSet; ++k) got.push_back(Outline_Test_Loop(w, k));
        EXPECT_EQ(got, c.loops);
        int entries = 0;
        for (const auto& l : c.loops) entries += static_cast<int>(l.size());
        EXPECT_EQ(w.Line_Point.nLinePt, entries);
        EXPECT_EQ(Q3DSRF_Symmetry_Outline_Surface_End(1), static_cast<int>(c.loops.size()));
        EXPECT_EQ(w.Line.nLine, 0); // the body stays a 3-D body
        // One surface: no segment of the axis.
        for (double r : PST.Flow3D.Reader_Real) EXPECT_EQ(r, 9999999.0);
    }
}

TEST_F(Q3DSRF_Symmetry, OutlineLoopsOfAQuarterModel) {
    // Two symmetry surfaces of 10 and 6 outline nodes; a copy of the body keeps the loops.
    std::vector<Outline_Test_Edge> edges = Outline_Test_Ring(1, 9, 1);
    for (const Outline_Test_Edge& e : Outline_Test_Ring(11, 5, 2)) edges.push_back(e);
    Outline_Test_Workpiece(edges, 2);
    Q3DSRF_Symmetry_Outlines(Q3DSRF_Reader());
    const Model& w = PST.WPCS(1);
    EXPECT_EQ(w.Line_Set.nSet, 2);
    EXPECT_EQ(w.Line_Set.Set_Idx(1), 10);
    EXPECT_EQ(w.Line_Set.Set_Idx(2), 16);
    EXPECT_EQ(w.Line_Point.nLinePt, 16);
    EXPECT_EQ(Q3DSRF_Symmetry_Outline_Surface_End(1), 1);
    EXPECT_EQ(Q3DSRF_Symmetry_Outline_Surface_End(2), 2);
    Model copy;
    Model_Reset(copy);
    SRF_Copy_Model(w, copy);
    EXPECT_EQ(copy.Line_Set.nSet, 2);
    EXPECT_EQ(copy.Line_Set.Set_Idx(2), 16);
    EXPECT_EQ(copy.Line_Point.nLinePt, 16);
    EXPECT_EQ(Outline_Test_Loop(copy, 2), (std::vector<std::int32_t>{11, 12, 13, 14, 15, 11}));
    // No edge runs between the two surfaces: no segment.
    for (double r : PST.Flow3D.Reader_Real) EXPECT_EQ(r, 9999999.0);

    // Edges between the surfaces give the segment of the axis they cover.
    edges.push_back({3, 12, 1001, 1002});
    edges.push_back({5, 4, 1002, 1001});
    Outline_Test_Workpiece(edges, 2);
    const double axis[2][3] = {{0, 0, 0}, {0, 0, 10}};
    for (int p = 0; p < 2; ++p)
        for (int c = 0; c < 3; ++c) PST.Flow3D.Reader_Vector[p][c] = axis[p][c];
    Q3DSRF_Symmetry_Outlines(Q3DSRF_Reader());
    const double* seg = PST.Flow3D.Reader_Real;
    EXPECT_NEAR(seg[2], 3, 1e-12);
    EXPECT_NEAR(seg[5], 12, 1e-12);
    EXPECT_EQ(seg[0], 0);

    // A hexahedral workpiece, whose surface is of quadrilaterals that carry the marks: the same loops
    // and segment (it used to get none, so its flow lines were never drawn).
    {
        Model& hex = PST.WPCS(1);
        Model_Resize_Q4(hex, hex.T3.nFace);
        for (int f = 1; f <= hex.T3.nFace; ++f) hex.Q4.Type(f) = hex.T3.Type(f), hex.T3.Type(f) = 1;
        hex.Q4.nFace = hex.T3.nFace;
        hex.T3.nFace = 0;
        hex.H8.nPoly = 1;
    }
    std::fill_n(PST.Flow3D.Reader_Real, 6, 0.0);
    Q3DSRF_Symmetry_Outlines(Q3DSRF_Reader());
    EXPECT_EQ(PST.WPCS(1).Line_Set.nSet, 2);
    EXPECT_EQ(PST.WPCS(1).Line_Point.nLinePt, 16);
    EXPECT_EQ(Outline_Test_Loop(PST.WPCS(1), 2), (std::vector<std::int32_t>{11, 12, 13, 14, 15, 11}));
    EXPECT_NEAR(seg[2], 3, 1e-12);
    EXPECT_NEAR(seg[5], 12, 1e-12);
    // Another field code changes nothing.
    PST.WPCS(1).Line_Set.nSet = 7;
    PST.Variable = Model_Word(22, 0);
    Q3DSRF_Symmetry_Outlines(Q3DSRF_Reader());
    EXPECT_EQ(PST.WPCS(1).Line_Set.nSet, 7);
}

namespace {

std::string Symmetry_Test_Path(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("q3dsrf_symmetry_" + std::to_string(::getpid()) + "_" + name + ".q3dsrf"))
        .string();
}

// A result of one step of a 2 x 2 x 2 block whose die section 6 holds the given surfaces (through
// the test writer's own layout of the slices), DC(3) then overwritten by `dc3`.
Q3D_Test_File Symmetry_Test_Result(const std::vector<Q3D_Test_Surface>& surfaces, std::int32_t dc3,
                                   std::int32_t min_real, std::int32_t min_int) {
    Q3D_Test_File file;
    Q3D_Test_Step step = Q3D_Test_Mesh_Step(Q3D_Test_Hex_Block(2, 2, 2, 1.0), 10, 0.5);
    Q3D_Test_Add_Symmetry_Surfaces(step, surfaces, min_real, min_int);
    step.DC[2] = dc3;
    file.Steps = {step};
    return file;
}

// The unit square at z = h as the writer describes a surface.
Q3D_Test_Surface Symmetry_Test_Written_Square(std::int32_t kind, double h = 0) {
    Q3D_Test_Surface f;
    f.Kind = kind;
    f.Ref_Length = 2.5;
    f.XYZ = {0, 0, h, 1, 0, h, 1, 1, h, 0, 1, h};
    f.Tri = {1, 2, 3, 1, 3, 4};
    return f;
}

// Opens the written file, loads step 10 and reads its symmetry surfaces.
void Symmetry_Test_Read(const std::string& path, Q3DSRF_Unit& unit) {
    ASSERT_TRUE(Q3D_Test_Open_Step(path, unit, 10));
    Q3DSRF_Read_Symmetry_Surfaces(unit);
    Q3DSRF_Close(unit);
}

} // namespace

TEST_F(Q3DSRF_Symmetry, SurfacesReadFromAWrittenResult) {
    Scoped_Hook_Recorder recorder;
    Q3D_Test_Surface beyond = Symmetry_Test_Written_Square(1);
    beyond.nN = 900;
    Q3D_Test_Surface flagged = Symmetry_Test_Written_Square(5, 3);
    flagged.Table = {0, 0, 0, 0, 0, 9, 9, 9, 9, 1e-12};
    struct Case {
        const char* name;
        std::vector<Q3D_Test_Surface> surfaces;
        std::int32_t dc3;
        std::int32_t min_real, min_int;
        int bodies;
        int boxes; // malformed-file boxes after two reads
    };
    const Case cases[] = {
        // 6141 reals over three slices: 2047 each, the third not used.
        {"two surfaces", {Symmetry_Test_Written_Square(1), flagged}, 2, 2047, 60, 2, 0},
        {"a negative count", {Symmetry_Test_Written_Square(1), flagged}, -2, 2047, 60, 2, 0},
        {"no surfaces", {Symmetry_Test_Written_Square(1)}, 0, 60, 40, 0, 0},
        {"counts beyond the slice", {beyond, Symmetry_Test_Written_Square(5)}, 2, 60, 40, 2, 1},
        {"more surfaces than the sections hold", {Symmetry_Test_Written_Square(1)}, 40000, 60, 40, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PST_Reset(PST);
        recorder.Clear();
        const std::string path = Symmetry_Test_Path("read");
        ASSERT_TRUE(Q3D_Test_Write(path, Symmetry_Test_Result(c.surfaces, c.dc3, c.min_real, c.min_int)));
        Q3DSRF_Unit unit;
        Symmetry_Test_Read(path, unit);
        ASSERT_EQ(PST.nSYMM, c.bodies);
        if (c.bodies == 2 && c.boxes == 0) {
            const Model& a = PST.SYMM(1);
            EXPECT_EQ(a.T3.nFace, 2);
            EXPECT_EQ(a.T3.Face(1), 3);
            EXPECT_EQ(a.Measure_2, 2.5);
            EXPECT_EQ(a.Table_Flag, 0);
            EXPECT_EQ(PST.SYMM(2).V3.XYZ(3), 3);
            EXPECT_EQ(PST.SYMM(2).Table_Flag, 1);
            // The edge build and the outline: the square's four sides are its open edges.
            int open = 0;
            for (int e = 1; e <= a.E2.nEdge; ++e)
                open += a.E2.Type(e) == 9003 && a.E2.Face(2 * e) == 0 ? 1 : 0;
            EXPECT_EQ(a.E2.nEdge, 5);
            EXPECT_EQ(open, 4);
            EXPECT_EQ(a.Range[1], 1);
        }
        if (c.boxes > 0) {
            EXPECT_FALSE(unit.Fault.empty());
        }
        Symmetry_Test_Read(path, unit); // a second read of the same file shows nothing more
        EXPECT_EQ(static_cast<int>(recorder.Boxes.size()), c.boxes);
        std::filesystem::remove(path);
    }
}
