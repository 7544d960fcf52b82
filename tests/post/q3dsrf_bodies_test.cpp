// The workpiece body of a 3-D result step built from its mesh lists: surface faces of hexahedra and
// tetrahedra, outward normals, edges, outline, extent and volume; faces naming missing nodes; the kept
// counts; the symmetry face marks and the snapping of nodes onto the symmetry planes; a result body
// taken into a stage keeps its mesh.
#include "post/q3dsrf_bodies.h"

#include "model/module_init.h"
#include "model/records/post_record.h"
#include "model/records/project_record.h"
#include "model/tree/result_insert.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "post/q3dsrf_file.h"
#include "post/q3dsrf_keep.h"
#include "post/result_surface.h"
#include "q3dsrf_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// A mesh as the step's lists hand it over: coordinates, eight slots per element, node flags, codes.
struct Bodies_Test_Mesh {
    std::vector<double> XYZ;
    std::vector<std::int32_t> Cells;
    std::vector<std::int32_t> Flags;
    std::vector<std::int32_t> Codes;
    std::int32_t N = 0, E = 0;
};

// nx * ny * nz hexahedra of edge h from the origin, nodes x fastest, the element's bottom face
// counter-clockwise seen from +z, then its top face; flags 1 on the block's surface.
Bodies_Test_Mesh Bodies_Test_Hex_Block(int nx, int ny, int nz, double h) {
    Bodies_Test_Mesh m;
    auto id = [&](int i, int j, int k) { return 1 + i + (nx + 1) * (j + (ny + 1) * k); };
    for (int k = 0; k <= nz; ++k)
        for (int j = 0; j <= ny; ++j)
            for (int i = 0; i <= nx; ++i) {
                m.XYZ.insert(m.XYZ.end(), {i * h, j * h, k * h});
                m.Flags.push_back(i == 0 || j == 0 || k == 0 || i == nx || j == ny || k == nz);
            }
    for (int k = 0; k < nz; ++k)
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i)
                m.Cells.insert(m.Cells.end(), {id(i, j, k), id(i + 1, j, k), id(i + 1, j + 1, k),
                                               id(i, j + 1, k), id(i, j, k + 1), id(i + 1, j, k + 1),
                                               id(i + 1, j + 1, k + 1), id(i, j + 1, k + 1)});
    m.N = static_cast<int>(m.Flags.size());
    m.E = nx * ny * nz;
    m.Codes.assign(3 * m.N, 0);
    return m;
}

// The unit cube of edge h in six tetrahedra about its main diagonal, face flags 1 on the faces that
// only one tetrahedron has (the cube's sides); every node on the surface.
Bodies_Test_Mesh Bodies_Test_Tet_Cube(double h) {
    Bodies_Test_Mesh m;
    for (int v = 0; v < 8; ++v)
        m.XYZ.insert(m.XYZ.end(), {h * (v & 1), h * ((v >> 1) & 1), h * ((v >> 2) & 1)});
    const int paths[6][3] = {{1, 2, 4}, {1, 4, 2}, {2, 1, 4}, {2, 4, 1}, {4, 1, 2}, {4, 2, 1}};
    std::map<std::array<int, 3>, int> count;
    std::vector<std::array<int, 4>> tets;
    for (const auto& p : paths) {
        int a = 1, b = 1 + p[0], c = 1 + p[0] + p[1], d = 8;
        // Every element numbered the same way round, as a solver numbers them.
        auto at = [&m](int v, int k) { return m.XYZ[3 * (v - 1) + k]; };
        double u[3], w[3], z[3];
        for (int k = 0; k < 3; ++k)
            u[k] = at(b, k) - at(a, k), w[k] = at(c, k) - at(a, k), z[k] = at(d, k) - at(a, k);
        const double vol = (u[1] * w[2] - u[2] * w[1]) * z[0] + (u[2] * w[0] - u[0] * w[2]) * z[1] +
                           (u[0] * w[1] - u[1] * w[0]) * z[2];
        if (vol < 0) std::swap(b, c);
        tets.push_back({a, b, c, d});
    }
    const int faces[4][3] = {{0, 1, 2}, {3, 1, 0}, {3, 2, 1}, {3, 0, 2}};
    auto key = [](int x, int y, int z) {
        std::array<int, 3> k{x, y, z};
        std::sort(k.begin(), k.end());
        return k;
    };
    for (const auto& t : tets)
        for (const auto& f : faces) ++count[key(t[f[0]], t[f[1]], t[f[2]])];
    for (const auto& t : tets) {
        m.Cells.insert(m.Cells.end(), t.begin(), t.end());
        for (const auto& f : faces) m.Cells.push_back(count[key(t[f[0]], t[f[1]], t[f[2]])] == 1);
    }
    m.N = 8;
    m.E = 6;
    m.Flags.assign(8, 1);
    m.Codes.assign(24, 0);
    return m;
}

class Q3dsrfBodies : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Module_PST(0);
        Init_Module_PRJ(0);
        Log_Capture(&log);
    }
    void TearDown() override {
        Log_Capture(nullptr);
        Init_Module_PST(0);
        Init_Module_PRJ(0);
    }
    void Build(const Bodies_Test_Mesh& m, std::int32_t type) {
        PST_Build_WPCS_Body(m.XYZ, m.Cells, m.Flags, m.Codes, m.N, m.E, type, unit);
    }
    Q3DSRF_Unit unit;
    std::vector<std::string> log;
};

// What a person checks on a closed surface body: every face normal points away from the centre, each
// edge has two faces, the volume and the box are those of the block, the outline holds the block's
// edges.
void Bodies_Test_Expect_Closed(const Model& b, std::array<double, 3> size, int faces, int edges,
                               int outline) {
    const bool tri = b.T3.nFace > 0;
    const int nf = tri ? b.T3.nFace : b.Q4.nFace;
    const int c = tri ? 3 : 4;
    const Array_I4& face = tri ? b.T3.Face : b.Q4.Face;
    const Array_R8& norm = tri ? b.T3.Norm : b.Q4.Norm;
    EXPECT_EQ(nf, faces);
    for (int f = 1; f <= nf; ++f) {
        double g[3] = {};
        for (int k = 1; k <= c; ++k)
            for (int x = 0; x < 3; ++x) g[x] += b.V3.XYZ(3 * face(c * (f - 1) + k) - 2 + x) / c;
        double d = 0;
        for (int x = 0; x < 3; ++x) d += (g[x] - size[x] / 2) * norm(3 * (f - 1) + 1 + x);
        EXPECT_GT(d, 0) << "face " << f << " points inwards";
        EXPECT_NEAR(std::hypot(norm(3 * f - 2), norm(3 * f - 1), norm(3 * f)), 1, 1e-12);
    }
    EXPECT_EQ(b.E2.nEdge, edges);
    int sharp = 0;
    for (int e = 1; e <= b.E2.nEdge; ++e) {
        EXPECT_NE(b.E2.Face(2 * e - 1), 0);
        EXPECT_NE(b.E2.Face(2 * e), 0);
        sharp += b.E2.Type(e) == 2;
    }
    EXPECT_EQ(sharp, outline);
    EXPECT_EQ(b.nOpen, 0);
    EXPECT_EQ(b.nMulti, 0);
    EXPECT_NEAR(b.Volume, size[0] * size[1] * size[2], 1e-9);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(b.Range[2 * k], 0);
        EXPECT_EQ(b.Range[2 * k + 1], size[k]);
    }
}

TEST_F(Q3dsrfBodies, HexahedralBlockGivesItsClosedSurface) {
    // Surface flags as the file gives them, and every node flagged (the faces the elements share are
    // then dropped by their keys).
    for (const bool all_flagged : {false, true}) {
        Bodies_Test_Mesh m = Bodies_Test_Hex_Block(2, 2, 2, 1.5);
        if (all_flagged) m.Flags.assign(m.N, 1);
        Build(m, 1);
        ASSERT_EQ(PST.nWPCS, 1);
        const Model& b = PST.WPCS(1);
        EXPECT_EQ(b.Kind, 5);
        EXPECT_EQ(b.Tag, 0);
        EXPECT_EQ(b.Dim, 3);
        EXPECT_EQ(b.V3.nXYZ, 27);
        EXPECT_EQ(b.H8.nPoly, 8);
        EXPECT_EQ(b.Q4.Flag_A, all_flagged ? 1 : 0);
        // 24 quadrilaterals, 48 edges (V - E + F = 2), the block's 12 edges in two segments each.
        Bodies_Test_Expect_Closed(b, {3, 3, 3}, 24, 48, 24);
        const std::vector<int> first(b.H8.Poly.begin(), b.H8.Poly.begin() + 8);
        const std::vector<int> s(m.Cells.begin(), m.Cells.begin() + 8);
        EXPECT_EQ(first, (std::vector<int>{s[3], s[2], s[1], s[0], s[7], s[6], s[5], s[4]}));
        EXPECT_EQ(b.V3.Type(14), all_flagged ? 1 : 0); // the centre node
        EXPECT_EQ(PST.Step.Header_Count[0], 27);
        EXPECT_EQ(PST.Step.Header_Count[1], 8);
    }
}

TEST_F(Q3dsrfBodies, SheetOneElementThickKeepsOnlyItsSurface) {
    // Every node of a sheet is on its surface: the faces between its elements go by their keys, and
    // the lists hold the surface only.
    Bodies_Test_Mesh m = Bodies_Test_Hex_Block(3, 2, 1, 1.0);
    Build(m, 1);
    const Model& b = PST.WPCS(1);
    // 6 + 6 faces on top and bottom, 10 around; the box edges in 3, 2 and 1 segments, four of each.
    Bodies_Test_Expect_Closed(b, {3, 2, 1}, 22, 44, 24);
    EXPECT_EQ(b.Q4.Item_Flag.Count(), 22);
    EXPECT_EQ(b.Q4.Flag_A, 1);
}

TEST_F(Q3dsrfBodies, TetrahedralCubeGivesItsClosedSurface) {
    // By the face flags, and with no face flag by the node flags (every face of every element then,
    // the shared ones dropped).
    for (const bool by_flags : {true, false}) {
        Bodies_Test_Mesh m = Bodies_Test_Tet_Cube(2.0);
        if (!by_flags)
            for (int j = 0; j < m.E; ++j)
                for (int s = 4; s < 8; ++s) m.Cells[8 * j + s] = 0;
        Build(m, 2);
        ASSERT_EQ(PST.nWPCS, 1);
        const Model& b = PST.WPCS(1);
        EXPECT_EQ(b.T4.nPoly, 6);
        EXPECT_EQ(b.Q4.nFace, 0);
        EXPECT_EQ(b.T3.Flag_A, 1);
        // 12 triangles and 18 edges: the cube's 12 edges are the outline, the 6 diagonals smooth.
        Bodies_Test_Expect_Closed(b, {2, 2, 2}, 12, 18, 12);
        const std::vector<int> first(b.T4.Poly.begin(), b.T4.Poly.begin() + 4);
        EXPECT_EQ(first, (std::vector<int>{m.Cells[2], m.Cells[1], m.Cells[0], m.Cells[3]}));
    }
}

TEST_F(Q3dsrfBodies, FacesNamingMissingNodesAreDropped) {
    Bodies_Test_Mesh m = Bodies_Test_Hex_Block(2, 2, 2, 1.0);
    m.Cells[0] = 999; // node 1 of element 1 is not in the mesh
    m.Cells[9] = -4;  // nor is a negative one in element 2
    Build(m, 1);
    ASSERT_EQ(PST.nWPCS, 1);
    const Model& b = PST.WPCS(1);
    // Elements 1 and 2 add no faces (3 outer faces each); their cells stay, naming no node there.
    EXPECT_EQ(b.Q4.nFace, 18);
    for (int i = 1; i <= 4 * b.Q4.nFace; ++i) {
        EXPECT_GE(b.Q4.Face(i), 1);
        EXPECT_LE(b.Q4.Face(i), 27);
    }
    EXPECT_EQ(b.H8.nPoly, 8);
    EXPECT_EQ(b.H8.Poly(4), 0);
    EXPECT_EQ(b.H8.Poly(8 + 3), 0);
    EXPECT_EQ(b.nMulti, 0);
}

TEST_F(Q3dsrfBodies, EdgeCasesOfTheBuild) {
    struct Case {
        const char* Name;
        std::int32_t Type;
        std::int32_t N, E;
        int nWPCS, nXYZ, Faces;
        std::vector<std::string> Log;
    };
    const Case cases[] = {
        {"element type 3: no cells", 3, 27, 8, 1, 0, 0, {}},
        {"element type 0", 0, 27, 8, 1, 0, 0, {}},
        {"no nodes", 1, 0, 8, 0, 0, 0, {"NUMNP = 0", "NUMEL = 8"}},
        {"no elements", 1, 27, 0, 0, 0, 0, {"NUMNP = 27", "NUMEL = 0"}},
    };
    for (const Case& c : cases) {
        Init_Module_PST(0);
        log.clear();
        Bodies_Test_Mesh m = Bodies_Test_Hex_Block(2, 2, 2, 1.0);
        Build(m, 1); // a body from an earlier step
        log.clear();
        PST_Build_WPCS_Body(m.XYZ, m.Cells, m.Flags, m.Codes, c.N, c.E, c.Type, unit);
        EXPECT_EQ(PST.nWPCS, c.nWPCS) << c.Name;
        ASSERT_GE(PST.WPCS.Count(), 1);
        const Model& b = PST.WPCS(1);
        EXPECT_EQ(b.V3.nXYZ, c.nXYZ) << c.Name;
        EXPECT_EQ(b.Q4.nFace + b.T3.nFace + b.H8.nPoly + b.T4.nPoly + b.E2.nEdge, c.Faces) << c.Name;
        EXPECT_EQ(log, c.Log) << c.Name;
    }
}

// A coordinate that is no finite number refuses the build: the body of the step before stays as it
// was and one malformed-file box names the step, the workpiece and the node.
TEST_F(Q3dsrfBodies, CoordinatesThatAreNoNumbers) {
    struct Case {
        const char* Name;
        int Value; // position in the coordinate list
        double X;
        const char* Node;
    };
    const Case cases[] = {
        {"NaN", 0, std::nan(""), "node 1 "},
        {"+infinity", 4, INFINITY, "node 2 "},
        {"-infinity", 23, -INFINITY, "node 8 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Scoped_Hook_Recorder boxes;
        Q3DSRF_Clear_State(unit);
        unit.Head.Step = 7;
        Build(Bodies_Test_Hex_Block(2, 1, 1, 1.0), 1); // the step before
        Bodies_Test_Mesh m = Bodies_Test_Hex_Block(1, 1, 1, 1.0);
        m.XYZ[static_cast<std::size_t>(c.Value)] = c.X;
        Build(m, 1);
        ASSERT_EQ(PST.nWPCS, 1);
        EXPECT_EQ(PST.WPCS(1).V3.nXYZ, 12);
        EXPECT_EQ(PST.WPCS(1).Range[1], 2.0);
        ASSERT_EQ(boxes.Boxes.size(), 1u);
        EXPECT_NE(boxes.Boxes[0].Text.find(std::string("Step 7, Workpiece: the coordinates of ") + c.Node +
                                           "are not finite numbers."),
                  std::string::npos)
            << boxes.Boxes[0].Text;
    }
}

TEST_F(Q3dsrfBodies, ListsHoldTheMirrorCopiesAndTheKeptCountsTheBody) {
    // A half model of one hexahedron (two copies shown): the lists hold both, the counts and the kept
    // counts the body as read.
    PST.Mirror.On = 1;
    PST.Mirror.WPCS = Model_Word(1, 2);
    Bodies_Test_Mesh m = Bodies_Test_Hex_Block(1, 1, 1, 1.0);
    Build(m, 1);
    PST_Keep_Group_Counts(1, 1, 1);
    const Model& b = PST.WPCS(1);
    EXPECT_EQ(b.V3.nXYZ, 8);
    EXPECT_EQ(b.V3.kXYZ, 8);
    EXPECT_EQ(b.V3.XYZ.Count(), 48);
    EXPECT_EQ(b.Q4.Item_Flag.Count(), 12);
    EXPECT_EQ(b.Q4.kFace, 6);
    EXPECT_EQ(b.E2.kEdge, 12);
    EXPECT_EQ(b.H8.kPoly, 1);
    EXPECT_EQ(b.H8.Poly.Count(), 16);

    // Upper dies: array of 3, a builder made 2; the pass keeps to the count.
    PST_Resize_Upper_Die(PST.UDIE, 3);
    PST.nUDIE = 2;
    for (int i = 1; i <= 3; ++i) PST.UDIE(i).V3.nXYZ = 10 * i;
    PST_Keep_Group_Counts(0, 1, 0);
    EXPECT_EQ(PST.UDIE(1).V3.kXYZ, 10);
    EXPECT_EQ(PST.UDIE(2).V3.kXYZ, 20);
    EXPECT_EQ(PST.UDIE(3).V3.kXYZ, 0);
    EXPECT_EQ(PST.nUDIE, 2);
    EXPECT_EQ(PST.UDIE.Count(), 3);
    PST_Free_Upper_Die(PST.UDIE);
    EXPECT_EQ(PST.nUDIE, 0);
}

// A symmetry surface of two triangles in the plane x = x0 with the normal (sign, 0, 0).
Model Bodies_Test_Symmetry_Plane(double x0, double sign) {
    Model s;
    Model_Resize_V3(s, 4);
    const double p[4][3] = {{x0, -1, -1}, {x0, 5, -1}, {x0, 5, 5}, {x0, -1, 5}};
    for (int v = 0; v < 4; ++v)
        for (int k = 0; k < 3; ++k) s.V3.XYZ(3 * v + 1 + k) = p[v][k];
    s.V3.nXYZ = 4;
    Model_Resize_T3(s, 2);
    const int f[2][3] = {{1, 2, 3}, {1, 3, 4}};
    for (int t = 0; t < 2; ++t) {
        for (int k = 0; k < 3; ++k) s.T3.Face(3 * t + 1 + k) = f[t][k];
        s.T3.Norm(3 * t + 1) = sign;
        s.T3.Type(t + 1) = 1;
    }
    s.T3.nFace = 2;
    return s;
}

TEST_F(Q3dsrfBodies, FacesOnTheSymmetryPlaneOfTheInitialStep) {
    struct Case {
        const char* Name;
        double Sign;          // of the symmetry surface's normal
        int Marked_At_X0;     // quadrilaterals of the side x = 0 marked
        int Marked_Elsewhere; // other quadrilaterals marked
    };
    const Case cases[] = {
        {"normal into the workpiece", 1, 4, 0},
        // The plane is taken facing the workpiece: the same faces (the end face at x = 2, outward +x,
        // used to be marked, every node passing the signed test, and the faces on x = 0 not).
        {"normal away from the workpiece", -1, 4, 0},
    };
    for (const Case& c : cases) {
        Init_Module_PST(0);
        Build(Bodies_Test_Hex_Block(2, 2, 2, 1.0), 1);
        PST_Resize_Model_Array4(PST.SYMM, 1);
        PST.SYMM(1) = Bodies_Test_Symmetry_Plane(0, c.Sign);
        PST.nSYMM = 1;
        PST_Resize_Step_Directory(PST.Step, 1);
        PST.Step.nStep = 1;
        PST.Step.Current = 1;
        PST.Step.Step_Number(1) = 0;
        unit.Head.NUMNP = 27;
        PST_Mark_WPCS_Symmetry_Faces(unit);
        const Model& b = PST.WPCS(1);
        int at_x0 = 0, elsewhere = 0;
        for (int f = 1; f <= b.Q4.nFace; ++f) {
            bool on_x0 = true;
            for (int k = 1; k <= 4; ++k) on_x0 &= b.V3.XYZ(3 * b.Q4.Face(4 * (f - 1) + k) - 2) == 0;
            if (b.Q4.Type(f) == 1001)
                ++(on_x0 ? at_x0 : elsewhere);
            else
                EXPECT_EQ(b.Q4.Type(f), 1) << c.Name;
        }
        EXPECT_EQ(at_x0, c.Marked_At_X0) << c.Name;
        EXPECT_EQ(elsewhere, c.Marked_Elsewhere) << c.Name;

        // With the Mother Ring shown no workpiece face is marked; dies are marked by the plane.
        PST.Ring_Switch = 1;
        PST_Resize_Upper_Die(PST.UDIE, 1);
        PST.UDIE(1) = PST.WPCS(1);
        PST.nUDIE = 1;
        for (int f = 1; f <= PST.UDIE(1).Q4.nFace; ++f) PST.UDIE(1).Q4.Type(f) = 1;
        PST_Mark_Die_Symmetry_Faces();
        int die_marked = 0;
        for (int f = 1; f <= PST.UDIE(1).Q4.nFace; ++f) die_marked += PST.UDIE(1).Q4.Type(f) == 1001;
        EXPECT_EQ(die_marked, c.Marked_At_X0 + c.Marked_Elsewhere) << c.Name;
    }
}

TEST_F(Q3dsrfBodies, ConstrainedNodesSnapOntoTheNearestSymmetryPlane) {
    struct Case {
        std::array<std::int32_t, 3> Codes;
        bool Moves;
    };
    const Case cases[] = {
        {{0, 0, 10000}, false}, {{0, 9999, 0}, true}, {{-5, 0, 20000}, false}, {{1, 0, 0}, true}};
    for (const Case& c : cases) {
        Init_Module_PST(0);
        PST.Mirror.On = 1;
        PST.Mirror.WPCS = Model_Word(1, 2);
        PST_Resize_Model_Array4(PST.SYMM, 2);
        PST.SYMM(1) = Bodies_Test_Symmetry_Plane(-0.25, 1);
        PST.SYMM(2) = Bodies_Test_Symmetry_Plane(3, -1);
        PST.nSYMM = 2;
        Bodies_Test_Mesh m = Bodies_Test_Hex_Block(1, 1, 1, 1.0);
        for (int k = 0; k < 3; ++k) m.Codes[k] = c.Codes[k]; // node 1 at the origin
        Build(m, 1);
        EXPECT_EQ(PST.WPCS(1).V3.XYZ(1), c.Moves ? -0.25 : 0.0) << c.Codes[0] << " " << c.Codes[1];
        EXPECT_EQ(PST.WPCS(1).V3.XYZ(4), 1.0); // node 2 has no codes
    }
}

TEST_F(Q3dsrfBodies, ResultBodyTakenIntoAStageKeepsItsMesh) {
    Build(Bodies_Test_Hex_Block(2, 2, 2, 1.0), 1);
    const Model& b = PST.WPCS(1);
    PST_Resize_Extract_Lists(PST.Extract, 1);
    PST.Extract.nItem = 1;
    PST.Extract.Name(1).Set("Workpiece");
    PST.Extract.Kind(1) = 30;
    PST.Extract.Index(1) = 1;
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    PRJ_Restart_Items(t, PRJ_Label_Text("Process"));
    const std::int32_t stage = PRJ_Append_Item(t, PRJ_Label_Text("Stage1"), PRJ_ITEM_STAGE, 1, 0);
    const std::int32_t wpcs = PRJ_Append_Item(t, PRJ_Label_Text("Workpiece"), PRJ_ITEM_WORKPIECE, 0, stage);
    PRJ_Tree_Target group{1, wpcs};
    std::int32_t index = 0;
    ASSERT_TRUE(PRJ_Insert_Result_Body(group, 0, index, 30));
    ASSERT_EQ(index, 1);
    const Model& inserted = PRJ_WPCS(1);
    EXPECT_EQ(inserted.Tag, 0); // no shape mode: the mesh is the body
    EXPECT_EQ(inserted.T3.nFace, 2 * b.Q4.nFace);
    EXPECT_NEAR(inserted.Volume, 8.0, 1e-9);
    EXPECT_EQ(inserted.Range[1], 2.0);
}

// ---------------------------------------------------------------------------------------------
// The same bodies read from written result files.

std::string Bodies_Test_Path(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("q3dsrf_bodies_" + std::to_string(::getpid()) + "_" + name))
        .string();
}

class Q3dsrfBodiesFile : public Q3dsrfBodies {
protected:
    void TearDown() override {
        Q3DSRF_Close(unit);
        for (const std::string& p : paths) std::filesystem::remove(p);
        Q3dsrfBodies::TearDown();
    }
    // Writes the file and loads the step's tables into the unit.
    void Load(const Q3D_Test_File& file, std::int32_t step, const std::string& name) {
        const std::string path = Bodies_Test_Path(name);
        paths.push_back(path);
        ASSERT_TRUE(Q3D_Test_Write(path, file));
        int error = 0;
        ASSERT_EQ(Q3DSRF_Open(path, unit, error), 1);
        std::int32_t status = 0;
        Q3DSRF_Read_Step_Directory(unit, step, status);
        ASSERT_EQ(status, 1) << unit.Fault;
    }
    static Q3D_Test_File One_Step(const Q3D_Test_Mesh& mesh, std::int32_t type) {
        Q3D_Test_File file;
        file.Steps.push_back(Q3D_Test_Mesh_Step(mesh, 10, 0.25, type));
        return file;
    }
    std::vector<std::string> paths;
    Scoped_Hook_Recorder boxes;
};

TEST_F(Q3dsrfBodiesFile, BlockAndCubeReadFromTheFile) {
    Load(One_Step(Q3D_Test_Hex_Block(2, 2, 2, 1.0), 1), 10, "block");
    Q3DSRF_Read_Header_Coordinates(unit);
    ASSERT_EQ(PST.nWPCS, 1);
    Bodies_Test_Expect_Closed(PST.WPCS(1), {2, 2, 2}, 24, 48, 24);
    EXPECT_EQ(PST.WPCS(1).H8.nPoly, 8);

    Load(One_Step(Q3D_Test_Tet_Cube(3.0), 2), 10, "cube");
    Q3DSRF_Read_Header_Coordinates(unit);
    ASSERT_EQ(PST.nWPCS, 1);
    Bodies_Test_Expect_Closed(PST.WPCS(1), {3, 3, 3}, 12, 18, 12);
    EXPECT_EQ(PST.WPCS(1).T4.nPoly, 6);
    EXPECT_TRUE(boxes.Boxes.empty());
}

TEST_F(Q3dsrfBodiesFile, MotherRingMeshWhileTheSwitchIsExactlyOne) {
    Q3D_Test_File file = One_Step(Q3D_Test_Hex_Block(1, 1, 1, 1.0), 1);
    const Q3D_Test_Mesh ring = Q3D_Test_Hex_Block(2, 1, 1, 2.0);
    Q3D_Test_Step& s = file.Steps[0];
    s.NUMNPRING = ring.NUMNP;
    s.NUMELRING = ring.NUMEL;
    s.N[31] = ring.XYZ;
    s.W6[13] = ring.Cells;
    s.W5[18].assign(ring.NUMNP, 1); // every node of the ring mesh is on its surface
    Load(file, 10, "ring");
    struct Case {
        std::int32_t Switch;
        int Nodes, Faces;
        double Length;
    };
    for (const Case& c : {Case{1, 12, 10, 4.0}, Case{2, 8, 6, 1.0}, Case{0, 8, 6, 1.0}}) {
        PST.Ring_Switch = c.Switch;
        Q3DSRF_Read_Header_Coordinates(unit);
        ASSERT_EQ(PST.nWPCS, 1) << c.Switch;
        const Model& b = PST.WPCS(1);
        EXPECT_EQ(b.V3.nXYZ, c.Nodes) << c.Switch;
        EXPECT_EQ(b.Q4.nFace, c.Faces) << c.Switch;
        EXPECT_EQ(b.Range[1], c.Length) << c.Switch;
        EXPECT_EQ(PST.Step.Header_Count[0], c.Nodes);
    }
    EXPECT_TRUE(boxes.Boxes.empty());
}

TEST_F(Q3dsrfBodiesFile, EmptyMeshesLogTheirCounts) {
    struct Case {
        std::int32_t Ring;
        std::int32_t NUMNP, NUMEL;
        std::vector<std::string> Log;
    };
    const Case cases[] = {
        {0, 0, 1, {"NUMNP = 0", "NUMEL = 1"}},
        {0, 8, 0, {"NUMNP = 8", "NUMEL = 0"}},
        {1, 8, 1, {}}, // no Mother Ring mesh in the file: nothing logged
    };
    int i = 0;
    for (const Case& c : cases) {
        Q3D_Test_File file = One_Step(Q3D_Test_Hex_Block(1, 1, 1, 1.0), 1);
        file.Steps[0].NUMNP = c.NUMNP;
        file.Steps[0].NUMEL = c.NUMEL;
        Load(file, 10, "empty" + std::to_string(i++));
        Build(Bodies_Test_Hex_Block(1, 1, 1, 1.0), 1); // an earlier step's body
        PST.Ring_Switch = c.Ring;
        log.clear();
        Q3DSRF_Read_Header_Coordinates(unit);
        EXPECT_EQ(PST.nWPCS, 0);
        EXPECT_EQ(PST.WPCS(1).V3.nXYZ, 0);
        EXPECT_EQ(log, c.Log);
    }
    EXPECT_TRUE(boxes.Boxes.empty());
}

TEST_F(Q3dsrfBodiesFile, UnreadableMeshesAreRefusedOncePerFile) {
    // Short sections show the section-length box, a section past the end of the file the
    // malformed-file box; each once per file however often the step is read, and no body is left.
    struct Case {
        const char* Name;
        int What; // 0 coordinates short, 1 connectivity short, 2 coordinates past the end
        const char* Box_Start;
    };
    const Case cases[] = {
        {"coordinates short", 0, "N(2) - N(1) < NUMNP * 3\r\r"},
        {"connectivity short", 1, "W6(4) - W6(3) < NUMEL * 8\r\r"},
        {"coordinates past the end", 2, nullptr},
    };
    int i = 0;
    for (const Case& c : cases) {
        Q3D_Test_File file = One_Step(Q3D_Test_Hex_Block(2, 2, 2, 1.0), 1);
        Q3D_Test_Step& s = file.Steps[0];
        if (c.What == 0) s.N[1].pop_back();
        if (c.What == 1) s.W6[3].pop_back();
        if (c.What == 2) s.Table_Override[101] = 1 << 30;
        Load(file, 10, "unreadable" + std::to_string(i++));
        boxes.Clear();
        for (int read = 0; read < 3; ++read) {
            Build(Bodies_Test_Hex_Block(1, 1, 1, 1.0), 1); // the previous step's body
            Q3DSRF_Read_Header_Coordinates(unit);
            EXPECT_EQ(PST.nWPCS, 0) << c.Name;
            EXPECT_EQ(PST.WPCS(1).Q4.nFace, 0) << c.Name;
        }
        ASSERT_EQ(boxes.Boxes.size(), 1u) << c.Name;
        if (c.Box_Start)
            EXPECT_EQ(boxes.Boxes[0].Text.rfind(c.Box_Start, 0), 0u) << boxes.Boxes[0].Text;
        else
            EXPECT_NE(boxes.Boxes[0].Text.find(
                          "The workpiece mesh of step 10 cannot be read (27 nodes, 8 elements)."),
                      std::string::npos)
                << boxes.Boxes[0].Text;
    }
}

TEST_F(Q3dsrfBodiesFile, FacesNamingMissingNodesAndConditionCodes) {
    // A file whose connectivity names node 999 gives the body without the faces of that node and no
    // message; the step's condition codes mark the faces on the symmetry plane x = 0.
    Q3D_Test_File file = One_Step(Q3D_Test_Hex_Block(2, 2, 2, 1.0), 1);
    Q3D_Test_Step& s = file.Steps[0];
    s.W6[3][8 * 7 + 6] = 999; // node 7 of the last element (its corner at (2, 2, 2))
    for (int v = 0; v < s.NUMNP; ++v) {
        const double x = s.N[1][3 * v];
        if (x == 0) s.W5[14][3 * v + 1] = 9999;  // constrained
        if (x == 2) s.W5[14][3 * v + 1] = 10000; // not
    }
    Load(file, 10, "codes");
    Q3DSRF_Read_Header_Coordinates(unit);
    ASSERT_EQ(PST.nWPCS, 1);
    Model& b = PST.WPCS(1);
    EXPECT_EQ(b.Q4.nFace, 21);
    EXPECT_EQ(b.H8.Poly(8 * 7 + 6), 0); // the missing node in the stored cell (slot 7 is place 6)
    PST_Resize_Model_Array4(PST.SYMM, 2);
    PST.SYMM(1) = Bodies_Test_Symmetry_Plane(0, 1);
    PST.SYMM(2) = Bodies_Test_Symmetry_Plane(2, -1);
    PST.nSYMM = 2;
    PST_Resize_Step_Directory(PST.Step, 1);
    PST.Step.nStep = 1;
    PST.Step.Current = 1;
    PST.Step.Step_Number(1) = 10;
    PST_Mark_WPCS_Symmetry_Faces(unit);
    int marked = 0;
    for (int f = 1; f <= b.Q4.nFace; ++f) {
        if (b.Q4.Type(f) == 1001)
            ++marked;
        else
            EXPECT_EQ(b.Q4.Type(f), 1);
    }
    EXPECT_EQ(marked, 4);
    EXPECT_TRUE(boxes.Boxes.empty());
}

TEST_F(Q3dsrfBodiesFile, DeformedShape) {
    // Node frames: the identity, except node 2, turned a quarter about z; displacements (1, 0, 0)
    // at node 2 and (0, 0, 0.5) at node 8.
    const Q3D_Test_Mesh mesh = Q3D_Test_Hex_Block(2, 2, 2, 1.0);
    Q3D_Test_File file = One_Step(mesh, 1);
    std::vector<double> frames, moves(3 * mesh.NUMNP, 0.0);
    for (int i = 1; i <= mesh.NUMNP; ++i) {
        if (i == 2)
            frames.insert(frames.end(), {0, 1, 0, -1, 0, 0, 0, 0, 1});
        else
            frames.insert(frames.end(), {1, 0, 0, 0, 1, 0, 0, 0, 1});
    }
    moves[3] = 1;
    moves[3 * 7 + 2] = 0.5;
    file.Steps[0].N[2] = frames;
    file.Steps[0].N[3] = moves;
    Load(file, 10, "deformed");
    const double time = 0.25;
    // Size scale of a block of volume 8 with 8 hexahedra: the largest move (1) drawn S long.
    const double S = std::cbrt(8.0 / 50000) * std::sqrt(50000.0 / 8);
    struct Case {
        const char* Name;
        std::int32_t Mode;
        double User;
        std::int32_t Variable;
        double Factor;
    };
    const Case cases[] = {
        {"automatic", 0, 0, 0, S},
        {"automatic, code 94 twice as long", 0, 0, 94, 2 * S},
        {"automatic, code -12", 0, 0, -12, 2 * S},
        {"user 0.5", 1, 0.5, 0, 0.5},
    };
    for (const Case& c : cases) {
        PST.Deformed_Switch = 1;
        PST.Scale.Mode = c.Mode;
        PST.Scale.Factor = c.User;
        PST.Variable = Model_Word(static_cast<std::int16_t>(c.Variable), 0);
        PST.Time = -1;
        Q3DSRF_Read_Header_Coordinates(unit);
        ASSERT_EQ(PST.nWPCS, 1);
        const Model& b = PST.WPCS(1);
        EXPECT_NEAR(PST.Scale.Factor, c.Factor, 1e-12) << c.Name;
        EXPECT_EQ(b.R1.nVal, mesh.NUMNP);
        EXPECT_EQ(b.R1.Val2(4), 0) << c.Name; // node 2 turned: (0, 1, 0)
        EXPECT_EQ(b.R1.Val2(5), 1) << c.Name;
        EXPECT_EQ(b.R1.Val1(2), 1);
        EXPECT_EQ(b.R1.Val1(8), 0.5);
        EXPECT_EQ(b.Value_Max, 1);
        EXPECT_EQ(b.Value_Min, 0);
        EXPECT_EQ(b.Range_Max, 1);
        EXPECT_NEAR(b.V3.XYZ(5), 0 + c.Factor, 1e-12) << c.Name; // node 2 at (1, 0, 0) moves in y
        EXPECT_NEAR(b.V3.XYZ(24), 0 + 0.5 * c.Factor, 1e-12) << c.Name;
        EXPECT_EQ(b.V3.XYZ(4), 1) << c.Name;
        EXPECT_EQ(PST.Time, time);
    }
    // Switched off: the shape as read, nothing of the step's time or values touched.
    PST.Deformed_Switch = 0;
    PST.Time = -1;
    Q3DSRF_Read_Header_Coordinates(unit);
    EXPECT_EQ(PST.WPCS(1).V3.XYZ(5), 0);
    EXPECT_EQ(PST.Time, -1);
    // The Mother Ring mesh has no displacements: zero lengths, an automatic factor of 1.
    PST.Deformed_Switch = 1;
    PST.Scale.Mode = 0;
    unit.Head.NUMNPRING = 5;
    PST.Ring_Switch = 1;
    Q3DSRF_Read_Displacement(unit, 1, 1);
    EXPECT_EQ(PST.WPCS(1).R1.nVal, 5);
    EXPECT_EQ(PST.Scale.Factor, 1.0);
    EXPECT_EQ(PST.WPCS(1).Value_Max, 0);
    EXPECT_TRUE(boxes.Boxes.empty());
}

// The automatic factor of a half or sector model drawn whole: the body's size counts its k sectors
// when the copies are appended (mirror display on, copies, a symmetry surface), and its cells are
// shared out over them. A block of volume 8 with 8 hexahedra, the largest move 1, 2 sectors.
TEST_F(Q3dsrfBodiesFile, DeformedShapeOfAMirroredModelCountsItsSectors) {
    const Q3D_Test_Mesh mesh = Q3D_Test_Hex_Block(2, 2, 2, 1.0);
    Q3D_Test_File file = One_Step(mesh, 1);
    std::vector<double> frames, moves(3 * mesh.NUMNP, 0.0);
    for (int i = 1; i <= mesh.NUMNP; ++i) frames.insert(frames.end(), {1, 0, 0, 0, 1, 0, 0, 0, 1});
    moves[3] = 1;
    file.Steps[0].N[2] = frames;
    file.Steps[0].N[3] = moves;
    Load(file, 10, "deformed_mirror");
    // S = L * sqrt(50000 / E), L = cbrt(a * V / 50000), E = a * (cells div q).
    auto S = [](double V, double E) { return std::cbrt(2 * V / 50000) * std::sqrt(50000 / E); };
    struct Case {
        const char* Name;
        std::int16_t On;
        std::int32_t nSYMM;
        double Factor;
    };
    const Case cases[] = {
        {"mirror display off", 0, 1, S(8, 16)},
        {"on, no symmetry surface", 1, 0, S(8, 8)},
        {"on, copies appended", 1, 1, S(16, 8)},
    };
    for (const Case& c : cases) {
        Init_Module_PST(0);
        PST.Mirror.On = Model_Word(c.On, 0);
        PST.Mirror.WPCS = Model_Word(0, 2);
        PST.Mirror.nMax = 2;
        PST_Resize_Model_Array4(PST.SYMM, 1);
        PST.SYMM(1) = Bodies_Test_Symmetry_Plane(0, 1);
        PST.nSYMM = c.nSYMM;
        PST.Deformed_Switch = 1;
        PST.Scale.Mode = 0;
        Q3DSRF_Read_Header_Coordinates(unit);
        ASSERT_EQ(PST.nWPCS, 1) << c.Name;
        EXPECT_NEAR(PST.Scale.Factor, c.Factor, 1e-12) << c.Name;
    }
    EXPECT_TRUE(boxes.Boxes.empty());
}

// A displacement component that is no number (NaN, +inf, -inf at node 8's x) moves the node by
// nothing (turned by the node's frame it leaves no global component known): every node keeps a
// finite place, node 8 its own, and the automatic factor comes from the finite displacements (node
// 2's 1).
TEST_F(Q3dsrfBodiesFile, DeformedShapeMovesNoNodeByADisplacementWithoutAValue) {
    const Q3D_Test_Mesh mesh = Q3D_Test_Hex_Block(2, 2, 2, 1.0);
    const double S = std::cbrt(8.0 / 50000) * std::sqrt(50000.0 / 8);
    int i = 0;
    for (const double none : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        SCOPED_TRACE(none);
        Q3D_Test_File file = One_Step(mesh, 1);
        std::vector<double> frames, moves(3 * mesh.NUMNP, 0.0);
        for (int k = 1; k <= mesh.NUMNP; ++k) frames.insert(frames.end(), {1, 0, 0, 0, 1, 0, 0, 0, 1});
        moves[3] = 1;
        moves[3 * 7] = none;
        moves[3 * 7 + 2] = 0.5;
        file.Steps[0].N[2] = frames;
        file.Steps[0].N[3] = moves;
        Load(file, 10, "deformed_none_" + std::to_string(i++));
        PST.Deformed_Switch = 1;
        PST.Scale.Mode = 0;
        PST.Variable = Model_Word(40, 0);
        Q3DSRF_Read_Header_Coordinates(unit);
        ASSERT_EQ(PST.nWPCS, 1);
        const Model& b = PST.WPCS(1);
        EXPECT_NEAR(PST.Scale.Factor, S, 1e-12);
        for (int k = 1; k <= 3 * mesh.NUMNP; ++k) EXPECT_TRUE(std::isfinite(b.V3.XYZ(k))) << k;
        EXPECT_NEAR(b.V3.XYZ(4), 1 + S, 1e-12); // node 2 at (1, 0, 0) moves in x
        EXPECT_EQ(b.V3.XYZ(22), 1);             // node 8 stays at (1, 2, 0)
        EXPECT_EQ(b.V3.XYZ(23), 2);
        EXPECT_EQ(b.V3.XYZ(24), 0);
    }
    EXPECT_TRUE(boxes.Boxes.empty());
}

} // namespace
