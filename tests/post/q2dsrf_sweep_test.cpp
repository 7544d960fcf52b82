#include "q2dsrf_section_fixture.h"

#include "post/q2dsrf_sweep.h"

#include "model/records/model_arrays.h"
#include "model/records/post_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>
#include <vector>

namespace {

// Enclosed volume of the faces in use, by the divergence theorem over their fans.
template <int C> double Sweep_Test_Volume(const Model& b, const Model_Face_Group<C>& g) {
    double v = 0;
    auto P = [&](int node) { return b.V3.XYZ.At(3 * node - 2); };
    for (int t = 1; t <= g.nFace; ++t) {
        if (g.Type(t) < 0) continue;
        const double* a = P(g.Face(C * (t - 1) + 1));
        for (int c = 1; c + 1 < C; ++c) {
            const double* p = P(g.Face(C * (t - 1) + c + 1));
            const double* q = P(g.Face(C * (t - 1) + c + 2));
            v += (a[0] * (p[1] * q[2] - p[2] * q[1]) - a[1] * (p[0] * q[2] - p[2] * q[0]) +
                  a[2] * (p[0] * q[1] - p[1] * q[0])) /
                 6.0;
        }
    }
    return v;
}

// Links of the swept surface that do not hold: an edge in use with no face, an edge naming a face
// outside the list or one without a corner at each of its ends, a face side naming an edge in use
// that does not run between its corners. Ends and corners are compared by place, since the caps share
// the section's edges on the axis and a full revolution closes onto ring 0 without sharing its nodes.
// Face 0 and edge 0 mean none (the open side of a ring edge, a triangle's diagonal); deleted faces
// are not followed.
template <int C> int Sweep_Test_Bad_Links(const Model& b, const Model_Face_Group<C>& g) {
    int bad = 0;
    auto same = [&](int p, int q) {
        const double* u = b.V3.XYZ.At(3 * p - 2);
        const double* v = b.V3.XYZ.At(3 * q - 2);
        return std::hypot(u[0] - v[0], u[1] - v[1], u[2] - v[2]) < 1e-9;
    };
    auto corner = [&](int t, int c) { return g.Face(C * (t - 1) + (c % C) + 1); };
    for (int k = 1; k <= b.E2.nEdge; ++k) {
        if (b.E2.Type(k) <= 0) continue;
        const int p = b.E2.Edge(2 * k - 1), q = b.E2.Edge(2 * k);
        bad += b.E2.Face(2 * k - 1) == 0 && b.E2.Face(2 * k) == 0;
        for (int s = 0; s < 2; ++s) {
            const int t = b.E2.Face(2 * k - 1 + s);
            if (t == 0) continue;
            if (t < 0 || t > g.nFace) {
                ++bad;
                continue;
            }
            if (g.Type(t) <= 0) continue;
            bool has_p = false, has_q = false;
            for (int c = 0; c < C; ++c) {
                has_p = has_p || same(corner(t, c), p);
                has_q = has_q || same(corner(t, c), q);
            }
            bad += !(has_p && has_q);
        }
    }
    for (int t = 1; t <= g.nFace; ++t) {
        if (g.Type(t) <= 0) continue;
        for (int c = 0; c < C; ++c) {
            const int k = g.Edge(C * (t - 1) + c + 1);
            if (k == 0 || b.E2.Type(k) <= 0) continue;
            const int p = corner(t, c), q = corner(t, c + 1);
            const int u = b.E2.Edge(2 * k - 1), v = b.E2.Edge(2 * k);
            bad += !((same(u, p) && same(v, q)) || (same(u, q) && same(v, p)));
        }
    }
    return bad;
}

class Q2DSRF_Sweep : public ::testing::Test {
protected:
    void SetUp() override { PST_Reset(PST); }
    void TearDown() override { PST_Reset(PST); }
    static void Axisymmetric(double degrees, std::int32_t full) {
        PST.Kind = Model_Word(2, 1);
        PST.Mirror.Angl = degrees;
        PST.Mirror.nMax = full;
        const double axis[6] = {0, 0, 0, 0, 1, 0};
        std::copy(axis, axis + 6, PST.Mirror.P);
    }
    static void Plane_Strain(double depth, std::int32_t full) {
        PST.Kind = Model_Word(2, 2);
        PST.Mirror.Angl = depth;
        PST.Mirror.nMax = full;
    }
};

TEST_F(Q2DSRF_Sweep, CountsOfTheSweptSurface) {
    Plane_Strain(1.0, 50);
    {
        // 4 nodes, 5 edges, 2 triangles, a 4-entry outline, 3 slices.
        Sweep_Test_Section s;
        Sweep_Test_Grid(s, 0, 1, 0, 1, 1, 1);
        Sweep_Test_Triangulate(s);
        Model b;
        Sweep_Test_Body(s, b, false);
        ASSERT_EQ(b.E2.nEdge, 5);
        Q2DSRF_Sweep_Tri_Body(b, 3);
        EXPECT_EQ(b.V3.nXYZ, 16);
        EXPECT_EQ(b.E2.nEdge, 34);
        EXPECT_EQ(b.T3.nFace, 28);
        EXPECT_EQ(b.Q4.nFace, 0);
        EXPECT_EQ(Sweep_Test_Bad_Links(b, b.T3), 0);
        EXPECT_NEAR(Sweep_Test_Volume(b, b.T3), 3.0, 1e-12);
    }
    {
        // 6 nodes, 7 edges, 2 quadrilaterals, a 6-entry outline, 2 slices.
        Sweep_Test_Section s;
        Sweep_Test_Grid(s, 0, 2, 0, 1, 2, 1);
        Model b;
        Sweep_Test_Body(s, b, true);
        ASSERT_EQ(b.E2.nEdge, 7);
        Q2DSRF_Workpiece_Body_Pass(b, 2);
        EXPECT_EQ(b.V3.nXYZ, 18);
        EXPECT_EQ(b.E2.nEdge, 38);
        EXPECT_EQ(b.Q4.nFace, 16);
        EXPECT_EQ(b.H8.nPoly, 4);
        EXPECT_EQ(b.T3.nFace, 0);
        EXPECT_EQ(Sweep_Test_Bad_Links(b, b.Q4), 0);
        EXPECT_NEAR(Sweep_Test_Volume(b, b.Q4), 4.0, 1e-12);
        // The section's nodes keep their numbers; ring 2 is the section 2 deep.
        for (int i = 1; i <= 6; ++i) {
            EXPECT_EQ(b.V3.XYZ(3 * i - 2), b.V3.XYZ(3 * (12 + i) - 2));
            EXPECT_DOUBLE_EQ(b.V3.XYZ(3 * (12 + i)), -2.0);
        }
        // Hexahedron 1: the first face's corners 4, 3, 2, 1, then the same one ring on.
        const std::array<int, 8> hex = {4, 5, 2, 1, 10, 11, 8, 7};
        for (int c = 0; c < 8; ++c) EXPECT_EQ(b.H8.Poly(c + 1), hex[static_cast<std::size_t>(c)]);
    }
}

// Volumes of swept sections against area times depth (plane strain) and Pappus's rule
// (axisymmetric, 2 pi times the centroid's distance from the axis times the area), within the
// faceting of the revolution.
TEST_F(Q2DSRF_Sweep, SweptVolumes) {
    struct Volume_Case {
        const char* Name;
        bool Axisymmetric;
        double Step;
        std::int32_t Copies, Full;
        double X0, X1;
        bool Triangles;
    };
    const Volume_Case cases[] = {
        {"plane strain slab, 50 slices", false, 0.2, 50, 50, 1.0, 3.0, false},
        {"plane strain slab of triangles", false, 0.2, 10, 50, 1.0, 3.0, true},
        {"ring, half revolution", true, 5.0, 36, 72, 1.0, 3.0, false},
        {"ring, full revolution without caps", true, 5.0, 72, 72, 1.0, 3.0, false},
        {"solid cylinder on the axis, full", true, 5.0, 72, 72, 0.0, 2.0, false},
        {"solid cylinder of triangles, quarter", true, 5.0, 18, 72, 0.0, 2.0, true},
    };
    for (const Volume_Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PST_Reset(PST);
        if (c.Axisymmetric)
            Axisymmetric(c.Step, c.Full);
        else
            Plane_Strain(c.Step, c.Full);
        Sweep_Test_Section s;
        Sweep_Test_Grid(s, c.X0, c.X1, 0, 1, 4, 3);
        if (c.Triangles) Sweep_Test_Triangulate(s);
        Model b;
        Sweep_Test_Body(s, b, !c.Triangles);
        const double area = (c.X1 - c.X0) * 1.0;
        double expected = area * c.Step * c.Copies;
        if (c.Axisymmetric) {
            // The exact polygonal solid: the section revolved in straight sectors.
            const double theta = c.Step * std::numbers::pi / 180.0;
            expected = 0.5 * std::sin(theta) * (c.X1 * c.X1 - c.X0 * c.X0) * 1.0 * c.Copies;
            const double pappus =
                2 * std::numbers::pi * 0.5 * (c.X0 + c.X1) * area * c.Copies / (360.0 / c.Step);
            EXPECT_NEAR(expected, pappus, 2e-3 * pappus);
        }
        double v = 0;
        if (c.Triangles) {
            Q2DSRF_Sweep_Tri_Body(b, c.Copies);
            v = Sweep_Test_Volume(b, b.T3);
        } else {
            Q2DSRF_Workpiece_Body_Pass(b, c.Copies);
            v = Sweep_Test_Volume(b, b.Q4);
        }
        EXPECT_NEAR(v, expected, 1e-9 * expected);
        // No face in use without a normal, no edge in use without a face.
        const auto& norm = c.Triangles ? b.T3.Norm : b.Q4.Norm;
        const auto& type = c.Triangles ? b.T3.Type : b.Q4.Type;
        const int nf = c.Triangles ? b.T3.nFace : b.Q4.nFace;
        for (int t = 1; t <= nf; ++t) {
            if (type(t) < 0) continue;
            const double len = std::hypot(norm(3 * t - 2), norm(3 * t - 1), norm(3 * t));
            EXPECT_NEAR(len, 1.0, 1e-9) << "face " << t;
        }
        EXPECT_EQ(c.Triangles ? Sweep_Test_Bad_Links(b, b.T3) : Sweep_Test_Bad_Links(b, b.Q4), 0);
    }
}

TEST_F(Q2DSRF_Sweep, FullRevolutionHasNoCapsAndDeletesWhatCollapsesOnTheAxis) {
    Axisymmetric(5.0, 72);
    Sweep_Test_Section s;
    Sweep_Test_Grid(s, 0.0, 1.0, 0, 1, 1, 1);
    Model b;
    Sweep_Test_Body(s, b, true);
    const int e = b.E2.nEdge, f = b.Q4.nFace, n = b.V3.nXYZ, L = b.Line_Point.nLinePt;
    Q2DSRF_Workpiece_Body_Pass(b, 72);
    for (int t = 1; t <= 2 * f; ++t) EXPECT_EQ(b.Q4.Type(t), -1) << "cap face " << t;
    // The section's boundary edges stay as ordinary edges; its inner ones go.
    for (int i = 1; i <= e; ++i) EXPECT_EQ(b.E2.Type(i), b.E2.Face(2 * i) == 0 ? 1 : -1) << "edge " << i;
    // The side faces on the axis edge collapse to lines: deleted in every sector, and so are the
    // circumferential edges of the axis nodes.
    int deleted = 0;
    for (int t = 2 * f + 1; t <= b.Q4.nFace; ++t) deleted += b.Q4.Type(t) < 0;
    EXPECT_EQ(deleted, 72);
    for (int k = 2 * e + 1; k <= b.E2.nEdge; ++k) {
        const double* p = b.V3.XYZ.At(3 * b.E2.Edge(2 * k - 1) - 2);
        const double* q = b.V3.XYZ.At(3 * b.E2.Edge(2 * k) - 2);
        const bool axis = std::hypot(p[0], p[2]) < 1e-4 && std::hypot(q[0], q[2]) < 1e-4;
        if (axis) {
            EXPECT_EQ(b.E2.Type(k), -1) << "edge " << k;
        }
    }
    // The last ring comes back onto the section without sharing its nodes.
    for (int i = 1; i <= n; ++i)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(b.V3.XYZ(3 * (72 * n + i) - 2 + c), b.V3.XYZ(3 * i - 2 + c), 1e-12);
    EXPECT_EQ(b.V3.nXYZ, 73 * n);
    EXPECT_EQ(b.E2.nEdge, 2 * e + 2 * 72 * L);
}

TEST_F(Q2DSRF_Sweep, AxisEdgeSharedByBothCapsAndFeatureByAngle) {
    struct Axis_Case {
        std::int32_t Copies;
        std::int32_t Type; // of the section's edge on the axis
    };
    // The caps meet at the axis edge: at a quarter turn at 90 degrees and in a 10-degree wedge almost
    // back to back (feature edges); at a half turn they lie in one plane (an ordinary edge); with no
    // copies the back cap lies on the section itself, facing the other way.
    for (const Axis_Case c : {Axis_Case{18, 2}, Axis_Case{2, 2}, Axis_Case{36, 1}, Axis_Case{0, 2}}) {
        SCOPED_TRACE(c.Copies);
        PST_Reset(PST);
        Axisymmetric(5.0, 72);
        Sweep_Test_Section s;
        Sweep_Test_Grid(s, 0.0, 1.0, 0, 1, 1, 1);
        Model b;
        Sweep_Test_Body(s, b, true);
        const int e = b.E2.nEdge, f = b.Q4.nFace;
        int axis_edge = 0;
        for (int i = 1; i <= e; ++i)
            if (b.V3.XYZ(3 * b.E2.Edge(2 * i - 1) - 2) == 0.0 && b.V3.XYZ(3 * b.E2.Edge(2 * i) - 2) == 0.0)
                axis_edge = i;
        ASSERT_GT(axis_edge, 0);
        // Room reserved past the section's edges still holds an earlier body's: a sweep without
        // copies builds no sector and reads none of it.
        Model_Resize_E2(b, e + 64);
        for (int k = 2 * e + 1; k <= 2 * (e + 64); ++k) b.E2.Edge(k) = 1000000000;
        Q2DSRF_Workpiece_Body_Pass(b, c.Copies);
        EXPECT_EQ(b.E2.nEdge, 2 * e + 2 * 4 * c.Copies);
        EXPECT_EQ(b.E2.Face(2 * axis_edge - 1), f + 1);
        EXPECT_EQ(b.E2.Face(2 * axis_edge), 1);
        EXPECT_EQ(b.E2.Type(e + axis_edge), -1);
        EXPECT_EQ(b.E2.Type(axis_edge), c.Type);
        EXPECT_EQ(Sweep_Test_Bad_Links(b, b.Q4), 0);
    }
}

TEST_F(Q2DSRF_Sweep, FlipPutsTheLastRingWhereTheSectionWas) {
    for (const bool axisymmetric : {false, true}) {
        SCOPED_TRACE(axisymmetric);
        PST_Reset(PST);
        if (axisymmetric)
            Axisymmetric(5.0, 72);
        else
            Plane_Strain(0.5, 50);
        PST.Mirror.Flip = 1;
        Sweep_Test_Section s;
        Sweep_Test_Grid(s, 1.0, 2.0, 0, 1, 2, 2);
        Model b;
        Sweep_Test_Body(s, b, true);
        const int n = b.V3.nXYZ;
        Q2DSRF_Workpiece_Body_Pass(b, 6);
        for (int i = 1; i <= n; ++i) {
            const auto& p = s.Nodes[static_cast<std::size_t>(i - 1)];
            EXPECT_NEAR(b.V3.XYZ(3 * (6 * n + i) - 2), p[0], 1e-12);
            EXPECT_NEAR(b.V3.XYZ(3 * (6 * n + i) - 1), p[1], 1e-12);
            EXPECT_NEAR(b.V3.XYZ(3 * (6 * n + i)), 0.0, 1e-12);
        }
        // The section's own faces keep the normals they had.
        for (int t = 1; t <= 4; ++t) EXPECT_EQ(b.Q4.Norm(3 * t), 1.0);
    }
}

// A workpiece or a die mesh of two pieces: each loop sweeps its own wall.
TEST_F(Q2DSRF_Sweep, TwoLoopsSweepTheirOwnWalls) {
    for (const bool die : {false, true}) {
        SCOPED_TRACE(die ? "die" : "workpiece");
        PST_Reset(PST);
        Plane_Strain(1.0, 50);
        Sweep_Test_Section s;
        Sweep_Test_Grid(s, 0, 1, 0, 1, 1, 1);
        Sweep_Test_Grid(s, 3, 5, 0, 1, 2, 1);
        Model b;
        Sweep_Test_Body(s, b, true);
        ASSERT_EQ(b.Line_Set.nSet, 2);
        if (die)
            Q2DSRF_Sweep_Quad_Body(b, 4);
        else
            Q2DSRF_Workpiece_Body_Pass(b, 4);
        EXPECT_EQ(Sweep_Test_Bad_Links(b, b.Q4), 0);
        EXPECT_NEAR(Sweep_Test_Volume(b, b.Q4), (1.0 + 2.0) * 4.0, 1e-12);
    }
}

TEST_F(Q2DSRF_Sweep, BoundaryEdgeMapFindsTheFirstBoundaryEdgeOfEachEntry) {
    Sweep_Test_Section s;
    Sweep_Test_Grid(s, 0, 2, 0, 1, 2, 1);
    Model b;
    Sweep_Test_Body(s, b, true);
    for (int j = 1; j <= b.Line_Point.nLinePt; ++j) b.Line_Point.Point_Aux2(j) = -7;
    Q2DSRF_Boundary_Edge_Map(b);
    for (int j = 1; j <= b.Line_Point.nLinePt; ++j) {
        const int a = b.Line_Point.Point_Vtx(j);
        const int next = b.Line_Point.Point_Vtx(j == b.Line_Point.nLinePt ? 1 : j + 1);
        const int k = b.Line_Point.Point_Aux2(j);
        ASSERT_GE(k, 1);
        EXPECT_EQ(b.E2.Type(k), 2);
        EXPECT_EQ(std::min(a, next), std::min(b.E2.Edge(2 * k - 1), b.E2.Edge(2 * k)));
        EXPECT_EQ(std::max(a, next), std::max(b.E2.Edge(2 * k - 1), b.E2.Edge(2 * k)));
    }
    // An entry whose pair is no boundary edge keeps its value.
    for (int k = 1; k <= b.E2.nEdge; ++k) b.E2.Type(k) = 1;
    b.Line_Point.Point_Aux2(1) = -7;
    Q2DSRF_Boundary_Edge_Map(b);
    EXPECT_EQ(b.Line_Point.Point_Aux2(1), -7);
}

// The drivers: which bodies they sweep, with how many copies, and the die result lists.
TEST_F(Q2DSRF_Sweep, DriversByKindCopiesAndField) {
    auto section = [](bool triangles) {
        Sweep_Test_Section s;
        Sweep_Test_Grid(s, 1, 2, 0, 1, 1, 1);
        if (triangles) Sweep_Test_Triangulate(s);
        return s;
    };
    auto fill = [&](Model_Array& a, std::int32_t& count, std::int16_t display, bool triangles) {
        Model_Array_Resize(a, count, 1, display);
        Sweep_Test_Body(section(triangles), a(1), !triangles);
        Model_Resize_R1(a(1), 12);
        a(1).R1.nVal = 4;
    };
    struct Driver_Case {
        const char* Name;
        std::int16_t Symmetry;
        std::int32_t Mirror_On;
        std::int32_t Field;
        bool Workpiece_Triangles;
        int Workpiece_Nodes, Upper_Nodes, Lower_Nodes;
        bool Die_Values_Kept;
    };
    const Driver_Case cases[] = {
        {"mirror on, 3 copies of each", 1, 1, 40, false, 16, 16, 16, false},
        {"mirror off: one copy", 1, 0, 40, false, 8, 8, 8, false},
        {"no symmetry kind: nothing", 0, 1, 40, false, 4, 4, 4, true},
        {"workpiece of triangles: not swept", 2, 1, 40, true, 4, 16, 16, false},
        {"die wear shown: the die values stay", 1, 1, -93, false, 16, 16, 16, true},
        {"die temperature shown", 2, 1, 81, false, 16, 16, 16, true},
    };
    for (const Driver_Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PST_Reset(PST);
        Axisymmetric(5.0, 72);
        PST.Kind = Model_Word(2, c.Symmetry);
        PST.Mirror.On = c.Mirror_On;
        PST.Mirror.WPCS = PST.Mirror.UDIE = PST.Mirror.LDIE = Model_Word(0, 3);
        PST.Variable = Model_Word(static_cast<std::int16_t>(c.Field), 0);
        fill(PST.WPCS, PST.nWPCS, -1, c.Workpiece_Triangles);
        fill(PST.UDIE, PST.nUDIE, 1, true);
        fill(PST.LDIE, PST.nLDIE, 1, false);
        Q2DSRF_Workpiece_Bodies();
        Q2DSRF_Upper_Die_Bodies();
        Q2DSRF_Lower_Die_Bodies();
        EXPECT_EQ(PST.WPCS(1).V3.nXYZ, c.Workpiece_Nodes);
        EXPECT_EQ(PST.UDIE(1).V3.nXYZ, c.Upper_Nodes);
        EXPECT_EQ(PST.LDIE(1).V3.nXYZ, c.Lower_Nodes);
        // Only the quadrilateral die pass releases the die's values.
        EXPECT_EQ(PST.LDIE(1).R1.nVal, c.Die_Values_Kept ? 4 : 0);
        EXPECT_EQ(PST.UDIE(1).R1.nVal, 4);
        EXPECT_EQ(PST.WPCS(1).R1.nVal, 4);
    }
}

// A section the readers could not have built is left as it is: an outline naming no node of the
// body, loop ends past the outline, or no copies at all asked.
TEST_F(Q2DSRF_Sweep, SectionsThatCannotBeSweptAreLeftAlone) {
    Plane_Strain(1.0, 50);
    struct Bad_Case {
        const char* Name;
        int Entry, Node, Set_End;
    };
    const Bad_Case cases[] = {
        {"outline node 0", 2, 0, 0},
        {"outline node past the nodes", 3, 99, 0},
        {"loop end past the outline", 0, 0, 99},
    };
    for (const Bad_Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Sweep_Test_Section s;
        Sweep_Test_Grid(s, 0, 1, 0, 1, 1, 1);
        Model b;
        Sweep_Test_Body(s, b, true);
        if (c.Entry > 0) b.Line_Point.Point_Vtx(c.Entry) = c.Node;
        if (c.Set_End > 0) b.Line_Set.Set_Idx(1) = c.Set_End;
        Q2DSRF_Workpiece_Body_Pass(b, 3);
        EXPECT_EQ(b.V3.nXYZ, 4);
        EXPECT_EQ(b.Q4.nFace, 1);
        EXPECT_EQ(b.H8.nPoly, 0);
    }
    // No copies: the back cap on the section's own nodes, reversed; no wall.
    Sweep_Test_Section s;
    Sweep_Test_Grid(s, 0, 1, 0, 1, 1, 1);
    Model b;
    Sweep_Test_Body(s, b, true);
    Q2DSRF_Workpiece_Body_Pass(b, 0);
    EXPECT_EQ(b.V3.nXYZ, 4);
    EXPECT_EQ(b.Q4.nFace, 2);
    const std::array<int, 4> back = {1, 3, 4, 2};
    for (int c = 0; c < 4; ++c) EXPECT_EQ(b.Q4.Face(5 + c), back[static_cast<std::size_t>(c)]);
}

} // namespace
