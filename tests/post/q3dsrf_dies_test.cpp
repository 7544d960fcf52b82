#include "post/q3dsrf_dies.h"

#include "model/records/post_record.h"
#include "platform/recorder.h"
#include "q3dsrf_opened_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

class Die_Bodies_Test : public ::testing::Test {
protected:
    void SetUp() override { PST_Reset(PST); }
    void TearDown() override { PST_Reset(PST); }
};

// A tetrahedron (1, 2, 3, 4) with the four face flags.
std::vector<std::int32_t> Dies_Test_Tetra(std::int32_t f1, std::int32_t f2, std::int32_t f3,
                                          std::int32_t f4) {
    return {1, 2, 3, 4, f1, f2, f3, f4};
}

const std::vector<double> DIES_TEST_CORNERS = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};

std::vector<std::int32_t> Dies_Test_Triangle(const Model& m, int i) {
    return {m.T3.Face(3 * i - 2), m.T3.Face(3 * i - 1), m.T3.Face(3 * i)};
}

} // namespace

// The faces whose flag is set become the body's triangles in the order the element lists them, the
// tetrahedron is kept as (c, b, a, d), only the nodes of surface triangles are in use, and the
// edges are those of the triangles, each once.
TEST_F(Die_Bodies_Test, FlaggedFacesBecomeTheSurface) {
    struct Case {
        const char* Name;
        std::vector<std::int32_t> Tetra;
        std::vector<std::vector<std::int32_t>> Triangles;
        std::vector<std::int32_t> In_Use;
        int Edges;
    } cases[] = {
        {"faces 1 and 4", Dies_Test_Tetra(1, 0, 0, 1), {{1, 2, 3}, {4, 1, 3}}, {1, 1, 1, 1}, 5},
        {"face 2", Dies_Test_Tetra(0, 7, 0, 0), {{4, 2, 1}}, {1, 1, 0, 1}, 3},
        {"face 3", Dies_Test_Tetra(0, 0, -1, 0), {{4, 3, 2}}, {0, 1, 1, 1}, 3},
        {"no face", Dies_Test_Tetra(0, 0, 0, 0), {}, {0, 0, 0, 0}, 0},
        // A face naming node 5 of a mesh of 4 nodes is dropped, and so is the tetrahedron.
        {"node beyond the mesh", {1, 2, 5, 4, 1, 1, 0, 0}, {{4, 2, 1}}, {1, 1, 0, 1}, 3},
    };
    for (const Case& c : cases) {
        Model m;
        PST_Build_Die_Temperature_Body(DIES_TEST_CORNERS, c.Tetra, 4, 1, 1, m);
        ASSERT_EQ(m.T3.nFace, static_cast<int>(c.Triangles.size())) << c.Name;
        for (int i = 1; i <= m.T3.nFace; ++i) {
            EXPECT_EQ(Dies_Test_Triangle(m, i), c.Triangles[i - 1]) << c.Name << " triangle " << i;
            EXPECT_EQ(m.T3.Type(i), 1) << c.Name;
        }
        for (int p = 1; p <= 4; ++p) EXPECT_EQ(m.V3.Type(p), c.In_Use[p - 1]) << c.Name << " node " << p;
        EXPECT_EQ(m.V3.nXYZ, 4) << c.Name;
        EXPECT_EQ(m.E2.nEdge, c.Edges) << c.Name;
        const bool whole = c.Tetra[2] <= 4;
        ASSERT_EQ(m.T4.nPoly, whole ? 1 : 0) << c.Name;
        if (whole) {
            EXPECT_EQ(std::vector<std::int32_t>({m.T4.Poly(1), m.T4.Poly(2), m.T4.Poly(3), m.T4.Poly(4)}),
                      std::vector<std::int32_t>({3, 2, 1, 4}))
                << c.Name;
        }
    }
}

// Normals follow the triangle's node order; a mesh with a coordinate that is no finite number builds
// nothing (the reader refuses its step), so that nothing of the body is NaN.
TEST_F(Die_Bodies_Test, CoordinatesAndNormalsAreFinite) {
    Model m;
    PST_Build_Die_Temperature_Body(DIES_TEST_CORNERS, Dies_Test_Tetra(1, 0, 0, 0), 4, 1, 1, m);
    // (1, 2, 3) lies in z = 0, counter-clockwise seen from +z.
    EXPECT_NEAR(m.T3.Norm(1), 0, 1e-15);
    EXPECT_NEAR(m.T3.Norm(2), 0, 1e-15);
    EXPECT_NEAR(m.T3.Norm(3), 1, 1e-15);

    std::vector<double> odd = DIES_TEST_CORNERS;
    odd[0] = std::numeric_limits<double>::quiet_NaN();
    odd[4] = std::numeric_limits<double>::infinity();
    odd[11] = -std::numeric_limits<double>::infinity();
    for (const int at : {0, 4, 11}) {
        SCOPED_TRACE(at);
        Model n = m; // the body of the step before
        PST_Build_Die_Temperature_Body(odd, Dies_Test_Tetra(1, 1, 1, 1), 4, 1, 1, n);
        EXPECT_EQ(n.T3.nFace, 1);
        EXPECT_EQ(n.V3.XYZ(1), DIES_TEST_CORNERS[0]);
        for (int i = 1; i <= 3 * n.T3.nFace; ++i) EXPECT_FALSE(std::isnan(n.T3.Norm(i))) << i;
        odd[static_cast<std::size_t>(at)] = DIES_TEST_CORNERS[static_cast<std::size_t>(at)];
    }
}

// The lists make room for the mirror copies and never shrink: a second, smaller mesh keeps the
// larger lists, and a mesh or element list shorter than its counts changes nothing.
TEST_F(Die_Bodies_Test, ListsHoldTheCopiesAndKeepTheirSize) {
    std::vector<double> xyz(300, 0.0);
    for (int p = 0; p < 100; ++p) xyz[3 * p] = p;
    Model m;
    PST_Build_Die_Temperature_Body(xyz, Dies_Test_Tetra(1, 1, 0, 0), 100, 1, 4, m);
    EXPECT_EQ(m.V3.nXYZ, 100);
    EXPECT_EQ(m.V3.Item_Flag.Count(), 400);
    EXPECT_EQ(m.V3.XYZ.Count(), 1200);
    EXPECT_EQ(m.T3.Item_Flag.Count(), 8);  // 2 flagged faces, 4 copies
    EXPECT_EQ(m.E2.Item_Flag.Count(), 24); // 3 edges per face
    EXPECT_EQ(m.T4.Item_Flag.Count(), 4);

    PST_Build_Die_Temperature_Body(DIES_TEST_CORNERS, Dies_Test_Tetra(1, 0, 0, 0), 4, 1, 1, m);
    EXPECT_EQ(m.V3.nXYZ, 4);
    EXPECT_EQ(m.T3.nFace, 1);
    EXPECT_EQ(m.V3.Item_Flag.Count(), 400);
    EXPECT_EQ(m.T3.Item_Flag.Count(), 8);

    PST_Build_Die_Temperature_Body(DIES_TEST_CORNERS, Dies_Test_Tetra(1, 1, 1, 1), 5, 1, 1, m);
    PST_Build_Die_Temperature_Body(DIES_TEST_CORNERS, Dies_Test_Tetra(1, 1, 1, 1), 4, 2, 1, m);
    EXPECT_EQ(m.V3.nXYZ, 4);
    EXPECT_EQ(m.T3.nFace, 1);
}

// In a transfer or cooling step the first upper and the first lower die are emptied and no mesh is
// read; the other dies keep what they held. In a forming step every die is emptied before its mesh
// is read.
TEST_F(Die_Bodies_Test, TransferAndCoolingStepsEmptyTheFirstDies) {
    struct Case {
        const char* Name;
        std::int16_t Kind;
        bool Upper2_Kept, Lower2_Kept;
    } cases[] = {
        {"transfer", 2, true, true},
        {"cooling", 3, true, true},
        {"dwelling", 1, true, false},
    };
    for (const Case& c : cases) {
        PST_Reset(PST);
        PST_Resize_Upper_Die(PST.UDIE, 2);
        PST_Resize_Lower_Die(PST.LDIE, 2);
        for (Model* m : {&PST.UDIE(1), &PST.UDIE(2), &PST.LDIE(1), &PST.LDIE(2)}) {
            m->V3.nXYZ = 3;
            m->T3.nFace = 1;
            m->R1.nVal = 3;
            m->R1.Flag_A = 1;
        }
        PST_Resize_Step_Directory(PST.Step, 1);
        PST.Step.Current = PST.Step.nStep = 1;
        PST.Step.Stage_Word(1) = Model_Word(1, c.Kind);
        Q3DSRF_Unit unit;
        unit.Dir.JVERSION = 20;
        unit.Head.Step = 1;
        unit.Head.Die_Table_Loaded = true;
        unit.Head.Die_Table[1] = 4; // meshes without nodes: nothing is read
        Q3DSRF_Read_Die_Temperature_Meshes(unit);
        EXPECT_EQ(PST.UDIE(1).V3.nXYZ, 0) << c.Name;
        EXPECT_EQ(PST.UDIE(1).T3.nFace, 0) << c.Name;
        EXPECT_EQ(PST.UDIE(1).Kind, MODEL_KIND_SURFACE) << c.Name;
        EXPECT_EQ(PST.UDIE(1).Dim, 3) << c.Name;
        EXPECT_EQ(PST.UDIE(1).R1.nVal, 0) << c.Name;
        EXPECT_EQ(PST.UDIE(1).R1.Flag_A, 1) << c.Name; // the result flags stay
        EXPECT_EQ(PST.UDIE(2).V3.nXYZ, c.Upper2_Kept ? 3 : 0) << c.Name;
        EXPECT_EQ(PST.LDIE(1).V3.nXYZ, 0) << c.Name;
        EXPECT_EQ(PST.LDIE(2).V3.nXYZ, c.Lower2_Kept ? 3 : 0) << c.Name;
        EXPECT_EQ(PST.nUDIE, 2) << c.Name;
        EXPECT_EQ(PST.nLDIE, 2) << c.Name;
    }
}

// Every die body is emptied before the dies of a step are built, result flags included; without a
// step loaded, without die surfaces or with empty die sections there are no dies.
TEST_F(Die_Bodies_Test, DieReadEmptiesTheBodiesFirst) {
    struct Case {
        const char* Name;
        std::int32_t Step, DC1;
    } cases[] = {{"no step loaded", 0, 2}, {"no die surface", 3, 0}, {"empty die sections", 3, -2}};
    for (const Case& c : cases) {
        PST_Reset(PST);
        PST_Resize_Upper_Die(PST.UDIE, 2);
        PST_Resize_Lower_Die(PST.LDIE, 1);
        for (Model* m : {&PST.UDIE(1), &PST.UDIE(2), &PST.LDIE(1)}) {
            m->Kind = 6, m->Tag = 4, m->Dim = 2;
            m->V3.nXYZ = m->T3.nFace = m->E2.nEdge = m->T4.nPoly = m->Line_Set.nSet = 5;
            m->R1.nVal = 5, m->R1.Flag_A = m->T3.Flag_B = 1;
        }
        Q3DSRF_Unit unit;
        unit.Head.Step = c.Step;
        unit.Head.DC[1] = c.DC1;
        Q3DSRF_Read_Die_Bodies(unit);
        for (const Model* m : {&PST.UDIE(1), &PST.UDIE(2), &PST.LDIE(1)}) {
            EXPECT_EQ(std::vector<int>({m->Kind, m->Layer_Exp, m->Tag, m->Dim}),
                      std::vector<int>({5, 0, 0, 3}))
                << c.Name;
            EXPECT_EQ(m->V3.nXYZ + m->T3.nFace + m->E2.nEdge + m->T4.nPoly + m->Line_Set.nSet + m->R1.nVal, 0)
                << c.Name;
            EXPECT_EQ(m->R1.Flag_A + m->T3.Flag_B, 0) << c.Name;
        }
        EXPECT_EQ(PST.nUDIE, 0) << c.Name;
        EXPECT_EQ(PST.nLDIE, 0) << c.Name;
    }
}

namespace {

// A die temperature mesh: the tetrahedral cube of edge h with its temperatures.
Q3D_Test_Die_Mesh Dies_Test_Mesh(double h) {
    const Q3D_Test_Mesh cube = Q3D_Test_Tet_Cube(h);
    Q3D_Test_Die_Mesh m;
    m.XYZ = cube.XYZ;
    m.Tetra = cube.Cells;
    m.Temperature.assign(static_cast<std::size_t>(cube.NUMNP), 20.0);
    return m;
}

// The largest x of a body's nodes, 0 for an empty body: which mesh the body was built from.
double Dies_Test_Size(const Model& m) {
    double x = 0;
    for (int p = 1; p <= m.V3.nXYZ; ++p) x = std::max(x, m.V3.XYZ(3 * p - 2));
    return x;
}

class Die_File_Test : public Die_Bodies_Test {
protected:
    // Writes a one-step file with the meshes and reads the step's tables.
    void Open(const std::string& name, const std::vector<Q3D_Test_Die_Mesh>& meshes, bool old_table = false) {
        Q3D_Test_File file;
        Q3D_Test_Step step = Q3D_Test_Mesh_Step(Q3D_Test_Hex_Block(1, 1, 1, 1.0), 3, 0.5);
        step.Die_Meshes = meshes;
        step.Old_Die_Table = old_table;
        file.Steps.push_back(step);
        ASSERT_TRUE(opened.Open(name, file));
        std::int32_t status = 0;
        Q3DSRF_Read_Step_Directory(unit, 3, status);
        ASSERT_EQ(status, 1);
    }
    Q3D_Test_Opened_File opened;
    Q3DSRF_Unit& unit = opened.Unit;
};

} // namespace

// Which mesh of the die table each die takes: in a forming step the upper dies first, then the
// lower dies; in a dwelling step the first upper die is empty, the second keeps its body and the
// lower die takes the mesh after the upper dies'; a mesh without nodes leaves its die empty and the
// next die takes the next mesh; the old five-mesh form of the table reads alike.
TEST_F(Die_File_Test, DiesTakeTheMeshesOfTheTableInTurn) {
    struct Case {
        const char* Name;
        std::int16_t Kind;
        std::vector<double> Sizes; // edge of mesh j, 0: a mesh without nodes
        bool Old_Table;
        double Upper1, Upper2, Lower1; // size of the mesh each die shows; -1 kept as it was
        std::int16_t Copies = 0;       // mirror copies of the upper dies shown (0: mirror display off)
    } cases[] = {
        {"forming", 0, {1, 2, 3}, false, 1, 2, 3},
        {"forming, four upper copies", 0, {1, 2, 3}, false, 1, 2, 3, 4},
        {"forming, old table", 0, {1, 2, 3}, true, 1, 2, 3},
        {"dwelling", 1, {1, 2, 3}, false, 0, -1, 3},
        {"forming, second mesh empty", 0, {1, 0, 3}, false, 1, 0, 3},
        {"forming, first mesh empty", 0, {0, 2, 3}, false, 0, 2, 3},
        {"forming, two meshes", 0, {1, 2}, false, 1, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PST_Reset(PST);
        std::vector<Q3D_Test_Die_Mesh> meshes;
        for (double h : c.Sizes) meshes.push_back(h > 0 ? Dies_Test_Mesh(h) : Q3D_Test_Die_Mesh{});
        Open(c.Name, meshes, c.Old_Table);
        PST_Resize_Upper_Die(PST.UDIE, 2);
        PST_Resize_Lower_Die(PST.LDIE, 1);
        PST.UDIE(2).V3.nXYZ = 7; // what the die surface builder left
        PST_Resize_Step_Directory(PST.Step, 1);
        PST.Step.Current = PST.Step.nStep = 1;
        PST.Step.Stage_Word(1) = Model_Word(1, c.Kind);
        if (c.Copies > 0) {
            PST.Mirror.On = 1;
            PST.Mirror.UDIE = Model_Word(0, c.Copies);
        }
        Q3DSRF_Read_Die_Temperature_Meshes(unit);
        EXPECT_EQ(Dies_Test_Size(PST.UDIE(1)), c.Upper1);
        // The upper dies' lists hold the copies; the lower die's hold its own nodes.
        const int nodes = Q3D_Test_Tet_Cube(1.0).NUMNP;
        if (c.Upper1 > 0) {
            EXPECT_EQ(PST.UDIE(1).V3.Item_Flag.Count(), nodes * std::max<int>(c.Copies, 1));
        }
        if (c.Lower1 > 0) {
            EXPECT_EQ(PST.LDIE(1).V3.Item_Flag.Count(), nodes);
        }
        if (c.Upper2 < 0) {
            EXPECT_EQ(PST.UDIE(2).V3.nXYZ, 7);
        } else {
            EXPECT_EQ(Dies_Test_Size(PST.UDIE(2)), c.Upper2);
        }
        EXPECT_EQ(Dies_Test_Size(PST.LDIE(1)), c.Lower1);
        // A cube's surface: two triangles on each of its six faces.
        if (c.Upper1 > 0) {
            EXPECT_EQ(PST.UDIE(1).T3.nFace, 12);
        }
    }
}

// A file older than version 13, a step without temperature meshes and a table naming more meshes
// than have words of their own are each told once per file; the surface bodies stay.
TEST_F(Die_File_Test, MessagesOncePerFile) {
    struct Case {
        const char* Name;
        std::int32_t Version;
        std::int32_t Meshes;
        std::string Text;
        unsigned Style;
    } cases[] = {
        {"version 12", 12, 1, "Not Supported with the Current Version", MB_TASKMODAL | MB_ICONERROR},
        {"no meshes", 20, 0, "Could Not Find Die Temperature Results...!", MB_TASKMODAL | MB_ICONINFORMATION},
        {"nine meshes", 20, 9,
         "The result file holds 9 die temperature meshes; only the first 8 can be shown.",
         MB_TASKMODAL | MB_ICONERROR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PST_Reset(PST);
        Q3DSRF_Unit memory;
        memory.Dir.JVERSION = c.Version;
        memory.Head.Step = 3;
        memory.Head.Die_Table_Loaded = true;
        memory.Head.Die_Table[1] = c.Meshes; // meshes without nodes: nothing to read
        PST_Resize_Upper_Die(PST.UDIE, 1);
        Scoped_Hook_Recorder boxes;
        for (int k = 0; k < 3; ++k) Q3DSRF_Read_Die_Temperature_Meshes(memory);
        ASSERT_EQ(boxes.Boxes.size(), 1u);
        EXPECT_EQ(boxes.Boxes[0].Text, c.Text);
        EXPECT_EQ(boxes.Boxes[0].Style, c.Style);
    }
}
