#include "export/model_cut.h"

#include "model_cut_fixture.h"

#include <gtest/gtest.h>

using namespace cut_test;

namespace {

class Model_Cut : public ::testing::Test {
protected:
    void SetUp() override { Set_Up_View(); }
    void TearDown() override { Reset_All(); }
};

TEST_F(Model_Cut, CubeLosesWhatLiesBehindThePlane) {
    Add_Cube();
    MODL_Cut_To_HDN(WINDOW);
    // 4 bottom vertices deleted; 4 vertical edges shortened (a vertex each); the 8 side triangles
    // clipped (two crossing vertices each), 4 of them split in two; the 2 bottom faces deleted.
    EXPECT_EQ(HDN.V3.nXYZ, 8 + 4 + 16);
    EXPECT_EQ(Live_Vertices(), 24);
    EXPECT_EQ(HDN.E2.nEdge, 12);
    EXPECT_EQ(Live_Edges(), 8);
    EXPECT_EQ(HDN.T3.nFace, 16);
    EXPECT_EQ(Live_Faces(), 14);
    EXPECT_EQ(HDN.V3.kXYZ, HDN.V3.nXYZ);
    EXPECT_EQ(HDN.T3.kFace, HDN.T3.nFace);
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(HDN.V3.Vertex_Flag(i) < 0, Vertex(i)[2] < 0.5) << i;
    // The vertical edges end on the plane.
    for (int e = 9; e <= 12; ++e) {
        const double z1 = Vertex(HDN.E2.Edge(2 * e - 1))[2], z2 = Vertex(HDN.E2.Edge(2 * e))[2];
        EXPECT_DOUBLE_EQ(std::min(z1, z2), 0.5) << e;
        EXPECT_DOUBLE_EQ(std::max(z1, z2), 1.0) << e;
    }
    Expect_Clean_Cut();
    // No section record: nothing added beyond the clipping.
}

// The plane is taken into the window's view: a turned and shifted view cuts the same vertices.
TEST_F(Model_Cut, PlaneFollowsTheView) {
    // Row points (x, y, z, 1) go to (x + 10, z + 20, 30 - y).
    double* M = MDI.MDI_Table(WINDOW).View_Matrix;
    for (int i = 0; i < 16; ++i) M[i] = 0;
    M[0] = 1, M[6] = 1, M[9] = -1, M[3] = 10, M[7] = 20, M[11] = 30, M[15] = 1;
    Add_Cube();
    for (int i = 1; i <= 8; ++i) {
        double* p = HDN.V3.XYZ.At(3 * i - 2);
        const double x = p[0], y = p[1], z = p[2];
        p[0] = x + 10, p[1] = z + 20, p[2] = 30 - y;
    }
    MODL_Cut_To_HDN(WINDOW);
    EXPECT_EQ(HDN.V3.nXYZ, 28);
    EXPECT_EQ(Live_Vertices(), 24);
    EXPECT_EQ(Live_Faces(), 14);
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(HDN.V3.Vertex_Flag(i) < 0, Vertex(i)[1] < 20.5) << i;
    for (int i = 9; i <= 28; ++i) EXPECT_NEAR(Vertex(i)[1], 20.5, 1e-12) << i;
}

TEST_F(Model_Cut, GatesLeaveTheModelAsItWas) {
    struct Case {
        const char* name;
        int cut_word, kind, current;
    };
    const Case cases[] = {
        {"cutting off", 0, MDI_KIND_POSTPROCESSING, 1},
        {"angular mode", 2, MDI_KIND_POSTPROCESSING, 1},
        {"project window", 1, MDI_KIND_PROJECT, 1},
        {"workspace window", 1, MDI_KIND_WORKSPACE, 1},
        {"pre-processing window", 1, MDI_KIND_PREPROCESSING, 1},
        {"no current step", 1, MDI_KIND_POSTPROCESSING, 0},
        {"step past the count", 1, MDI_KIND_POSTPROCESSING, 2},
    };
    for (const Case& c : cases) {
        Set_Up_View();
        Add_Cube();
        PST.Cut_Word = c.cut_word;
        MDI.MDI_Table(WINDOW).Kind = c.kind;
        PST.Step.Current = c.current;
        MODL_Cut_To_HDN(WINDOW);
        EXPECT_EQ(HDN.V3.nXYZ, 8) << c.name;
        EXPECT_EQ(Live_Vertices(), 8) << c.name;
        EXPECT_EQ(Live_Faces(), 12) << c.name;
    }
    Set_Up_View();
    Add_Cube();
    MODL_Cut_To_HDN(7); // a window that does not exist
    EXPECT_EQ(Live_Vertices(), 8);
}

// Faces and edges touching the plane at a corner: the cut adds no vertex on top of the corner and no
// face or edge without area or length.
TEST_F(Model_Cut, CornerOnThePlaneLeavesNoStrayVertex) {
    struct Case {
        const char* name;
        double z[3];        // heights of the corners (plane at 0.5)
        int added_vertices; // by the face clipping
        int live_faces;
    };
    const Case cases[] = {
        {"one on, one cut, one kept", {0.5, 0.0, 1.0}, 1, 1},
        {"one on, one kept, one cut", {0.5, 1.0, 0.0}, 1, 1},
        {"cut first, then on, then kept", {0.0, 0.5, 1.0}, 1, 1},
        {"one on, two cut", {0.5, 0.0, 0.0}, 0, 0},
        {"two on, one cut", {0.5, 0.5, 0.0}, 0, 0},
        {"two on, one kept", {0.5, 0.5, 1.0}, 0, 1},
        {"ordinary split", {0.0, 1.0, 1.0}, 2, 2},
        {"ordinary shrink", {1.0, 0.0, 0.0}, 2, 1},
    };
    const double xy[3][2] = {{0, 0}, {1, 0}, {0, 1}};
    for (const Case& c : cases) {
        Set_Up_View();
        int v[3];
        for (int i = 0; i < 3; ++i) v[i] = Add_Vertex(xy[i][0], xy[i][1], c.z[i]);
        Add_Face(v[0], v[1], v[2]);
        Add_Edge(v[0], v[1]);
        Add_Edge(v[1], v[2]);
        Add_Edge(v[2], v[0]);
        int crossing_edges = 0; // edges with one end kept off the plane and one cut
        for (int i = 0; i < 3; ++i) {
            const double a = c.z[i], b = c.z[(i + 1) % 3];
            crossing_edges += (a > 0.5 && b < 0.5) || (a < 0.5 && b > 0.5);
        }
        MODL_Cut_To_HDN(WINDOW);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HDN.V3.nXYZ, 3 + crossing_edges + c.added_vertices);
        EXPECT_EQ(Live_Faces(), c.live_faces);
        Expect_Clean_Cut(4);
    }
}

// A side whose crossing cannot be computed (shorter than the tolerance, its ends on either side of a
// plane whose normal is longer than 1): its kept corner stands for the crossing, and no value is taken
// over from the crossing computed before it.
TEST_F(Model_Cut, SideWithoutCrossingUsesItsKeptCorner) {
    PST.Cut.Plane[2] = 4.0; // plane values four times the distance
    const int p = Add_Vertex(5, 5, 0), q = Add_Vertex(6, 5, 1), r = Add_Vertex(5, 6, 1);
    Add_Face(p, q, r); // leaves crossings near (5, 5, 0.5) behind
    const int a = Add_Vertex(0, 0, 0.5 + 2e-13), b = Add_Vertex(0, 0, 0.5 - 2e-13), c = Add_Vertex(1, 0, 1);
    Add_Face(a, b, c);
    MODL_Cut_To_HDN(WINDOW);
    EXPECT_EQ(HDN.V3.Vertex_Flag(a), 1);
    EXPECT_EQ(HDN.V3.Vertex_Flag(b), -1);
    // First face: two crossings and a new face; second face: one crossing (on b - c), and the sliver
    // between a and the cut corner dropped.
    EXPECT_EQ(HDN.V3.nXYZ, 6 + 2 + 1);
    EXPECT_EQ(Live_Faces(), 3);
    for (int j = 0; j < 3; ++j) EXPECT_LE(Vertex(HDN.T3.Face(3 * 2 - 2 + j))[0], 1.0);
    Expect_Clean_Cut(7, 0); // the face was a sliver to begin with
}

TEST_F(Model_Cut, SectionsOfTwoBodiesAreAddedOnce) {
    Add_Cube();
    Add_Cube(3);
    Add_Body(1, Cube_Section(), 3, -1);                 // workpiece: front-only, the negative pass
    Add_Body(2, Cube_Section(3), 1, 1, {200, 100, 50}); // upper die: the positive pass
    PST.Variable = 20;
    MODL_Cut_To_HDN(WINDOW);
    const int clipped_vertices = 2 * (8 + 4 + 16);
    EXPECT_EQ(HDN.V3.nXYZ, clipped_vertices + 8);
    EXPECT_EQ(HDN.E2.nEdge, 2 * 12 + 8);
    EXPECT_EQ(HDN.T3.nFace, 2 * 16 + 4);
    // Section lines of the workpiece in black, of the die in its colour; faces numbered from the
    // vertices of each section.
    EXPECT_EQ(HDN.E2.Edge(2 * 25 - 1), clipped_vertices + 1);
    EXPECT_EQ(HDN.E2.Edge_RGB(3 * 25 - 2), 0);
    EXPECT_EQ(HDN.E2.Edge(2 * 29 - 1), clipped_vertices + 5);
    EXPECT_EQ(HDN.E2.Edge_RGB(3 * 29 - 2), 200);
    EXPECT_EQ(HDN.T3.Face(3 * 33 - 2), clipped_vertices + 1);
    EXPECT_EQ(HDN.T3.Face(3 * 35 - 2), clipped_vertices + 5);
    for (int i = clipped_vertices + 1; i <= HDN.V3.nXYZ; ++i) EXPECT_DOUBLE_EQ(Vertex(i)[2], 0.5);
    EXPECT_EQ(Max_Edge_Multiplicity(25), 1);
}

TEST_F(Model_Cut, SectionOfABodyPastThePostCountAddsNothing) {
    Add_Body(1, Cube_Section(), 3, -1);
    PST.nWPCS = 0; // the section record is there, the body is not
    MODL_Cut_To_HDN(WINDOW);
    EXPECT_EQ(HDN.V3.nXYZ, 0);
    EXPECT_EQ(HDN.E2.nEdge, 0);
    EXPECT_EQ(HDN.T3.nFace, 0);
}

TEST_F(Model_Cut, NoSectionFaceMeansClippingOnly) {
    Add_Cube();
    Section_Shape empty = Cube_Section();
    empty.faces.clear();
    Add_Body(1, empty, 3, -1);
    MODL_Cut_To_HDN(WINDOW);
    EXPECT_EQ(HDN.V3.nXYZ, 28);
    EXPECT_EQ(HDN.E2.nEdge, 12);
}

} // namespace
