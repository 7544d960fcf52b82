#include "post/q3dsrf_flow.h"

#include "base/message_box.h"
#include "model/records/post_record.h"
#include "platform/recorder.h"
#include "q3dsrf_opened_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// PST is the program's one post record: every test starts and ends with it reset.
class Flow_Grid_Test : public ::testing::Test {
protected:
    void SetUp() override { PST_Reset(PST); }
    void TearDown() override { PST_Reset(PST); }
};

void Flow_Test_Set_Points(const std::vector<double>& xyz) {
    PST_Flow_3D& f = PST.Flow3D;
    f.nPoint = static_cast<std::int32_t>(xyz.size() / 3);
    PST_Grow_Flow_Lines_3D(f);
    for (std::size_t i = 0; i < xyz.size(); ++i) f.Point(static_cast<int>(i) + 1) = xyz[i];
}

// A symmetry body with one triangle of the given normal at point p.
void Flow_Test_Add_Plane(const double n[3], const double p[3]) {
    PST_Resize_Model_Array4(PST.AUX, PST.nAUX + 1);
    Model& m = PST.AUX(PST.nAUX);
    Model_Resize_V3(m, 3);
    Model_Resize_T3(m, 1);
    m.V3.nXYZ = 3;
    m.T3.nFace = 1;
    for (int k = 0; k < 3; ++k) m.V3.XYZ(k + 1) = p[k], m.T3.Norm(k + 1) = n[k], m.T3.Face(k + 1) = k + 1;
}

std::vector<double> Flow_Test_Point(int i) {
    const double* x = PST.Flow3D.Point.At(3 * i - 2);
    return {x[0], x[1], x[2]};
}

void Flow_Test_Expect_Near(const std::vector<double>& got, const std::vector<double>& want,
                           const std::string& what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t k = 0; k < got.size(); ++k)
        EXPECT_NEAR(got[k], want[k], 1e-12) << what << " [" << k << "]";
}

std::vector<double> Flow_Test_Axis(int end) {
    const double* r = PST.Flow3D.Reader_Vector[end];
    return {r[0], r[1], r[2]};
}

} // namespace

// Two symmetry planes meeting in the z axis: the axis runs from the lowest to the highest point of
// the grid, whichever way the planes' normals point; the parameters are the distance from the axis
// and the height, each over its range.
TEST_F(Flow_Grid_Test, TwoPlanesGiveTheAxisOfTheirLine) {
    struct Case {
        const char* Name;
        double N1[3];
    } cases[] = {{"normals +x, +y", {1, 0, 0}}, {"normals -x, +y", {-1, 0, 0}}};
    for (const Case& c : cases) {
        PST_Reset(PST);
        const double origin[3] = {0, 0, 0}, ny[3] = {0, 1, 0};
        Flow_Test_Add_Plane(c.N1, origin);
        Flow_Test_Add_Plane(ny, origin);
        // No triangles: the two-plane split has nothing to do.
        Flow_Test_Set_Points({1, 0, 2, 0, 2, 5, 1, 1, 3});
        Flow_Grid_Parameters();
        Flow_Test_Expect_Near(Flow_Test_Axis(0), {0, 0, 2}, c.Name);
        Flow_Test_Expect_Near(Flow_Test_Axis(1), {0, 0, 5}, c.Name);
        Flow_Test_Expect_Near(Flow_Test_Point(1), {0, 0, 0}, c.Name);
        Flow_Test_Expect_Near(Flow_Test_Point(2), {1, 1, 0}, c.Name);
        Flow_Test_Expect_Near(Flow_Test_Point(3), {std::sqrt(2.0) - 1, 1.0 / 3, 0}, c.Name);
    }
}

// Without two usable planes the box of the grid gives the axis: through the box centre's x and z at
// the lowest y towards the corner (xmin, ymax, zmin). The ends then move to the feet of the extreme
// projections on that line, so an axis of any length spans exactly the grid.
TEST_F(Flow_Grid_Test, BoxRuleAxisSpansTheGrid) {
    struct Case {
        const char* Name;
        int Planes; // 0 none, 2 parallel
    } cases[] = {{"no symmetry surface", 0}, {"parallel planes", 2}};
    for (const Case& c : cases) {
        PST_Reset(PST);
        if (c.Planes == 2) {
            const double n[3] = {1, 0, 0}, p0[3] = {0, 0, 0}, p1[3] = {1, 0, 0};
            Flow_Test_Add_Plane(n, p0);
            Flow_Test_Add_Plane(n, p1);
        }
        std::vector<double> corners;
        for (int k = 0; k < 8; ++k)
            corners.insert(corners.end(), {k & 1 ? 10.0 : 0.0, k & 2 ? 4.0 : 0.0, k & 4 ? 2.0 : 0.0});
        Flow_Test_Set_Points(corners);
        Flow_Grid_Parameters();

        // The line from (5, 0, 1) towards (0, 4, 0), measured along its unit direction.
        const double a[3] = {5, 0, 1}, v[3] = {-5, 4, -1};
        const double len = std::sqrt(42.0);
        double tmin = 1e300, tmax = -1e300;
        for (int k = 0; k < 8; ++k) {
            double t = 0;
            for (int i = 0; i < 3; ++i) t += (corners[3 * k + i] - a[i]) * v[i] / len;
            tmin = std::min(tmin, t), tmax = std::max(tmax, t);
        }
        std::vector<double> foot_lo(3), foot_hi(3);
        for (int i = 0; i < 3; ++i)
            foot_lo[i] = a[i] + tmin * v[i] / len, foot_hi[i] = a[i] + tmax * v[i] / len;
        Flow_Test_Expect_Near(Flow_Test_Axis(0), foot_lo, c.Name);
        Flow_Test_Expect_Near(Flow_Test_Axis(1), foot_hi, c.Name);
        for (int k = 1; k <= 8; ++k) {
            const std::vector<double> p = Flow_Test_Point(k);
            EXPECT_GE(p[0], 0.0) << c.Name;
            EXPECT_LE(p[0], 1.0) << c.Name;
            EXPECT_GE(p[1], 0.0) << c.Name;
            EXPECT_LE(p[1], 1.0) << c.Name;
            EXPECT_EQ(p[2], 0.0) << c.Name;
        }
    }
}

// Grids whose points all share a distance or a height, a single point, and a quadrilateral grid:
// every parameter is a number (0 where its range is empty), a quadrilateral grid's as a triangle
// grid's (its lines are cut from its triangles over the same legend).
TEST_F(Flow_Grid_Test, DegenerateGridsGiveNoNaN) {
    const double origin[3] = {0, 0, 0}, nx[3] = {1, 0, 0}, ny[3] = {0, 1, 0};
    struct Case {
        const char* Name;
        std::vector<double> Points;
        bool Quads;
        std::vector<std::vector<double>> Expected;
    } cases[] = {
        // Same distance 1 from the z axis, heights 0 and 2.
        {"one distance", {1, 0, 0, 0, 1, 2}, false, {{0, 0, 0}, {0, 1, 0}}},
        // Same height 3, distances 1 and 2: no range along the axis, the distances keep theirs.
        {"one height", {1, 0, 3, 0, 2, 3}, false, {{0, 0, 0}, {1, 0, 0}}},
        {"one point", {1, 1, 1}, false, {{0, 0, 0}}},
        {"quadrilaterals", {3, 4, 1, 0, 2, 6}, true, {{1, 0, 0}, {0, 1, 0}}},
    };
    for (const Case& c : cases) {
        PST_Reset(PST);
        Flow_Test_Add_Plane(nx, origin);
        Flow_Test_Add_Plane(ny, origin);
        Flow_Test_Set_Points(c.Points);
        if (c.Quads) PST.Flow3D.nQuad = 1;
        Flow_Grid_Parameters();
        for (std::size_t i = 0; i < c.Expected.size(); ++i)
            Flow_Test_Expect_Near(Flow_Test_Point(static_cast<int>(i) + 1), c.Expected[i], c.Name);
    }
}

// With two symmetry planes a triangle whose centre lies nearer the first plane keeps type 1000, every
// other one takes 2000, whichever way the planes' normals point (the normals of a file's symmetry
// surfaces follow the order it gives their nodes in: away from the material, the triangles nearer the
// first plane were typed as the second's).
TEST_F(Flow_Grid_Test, TwoPlaneSplitTypesTheTriangles) {
    const double origin[3] = {0, 0, 0};
    for (const double sense : {1.0, -1.0}) {
        SCOPED_TRACE(sense);
        PST_Reset(PST);
        const double nx[3] = {sense, 0, 0}, ny[3] = {0, sense, 0};
        Flow_Test_Add_Plane(nx, origin);
        Flow_Test_Add_Plane(ny, origin);
        // Triangle 1 centred at (1, 3, 0), triangle 2 at (3, 1, 0).
        Flow_Test_Set_Points({0, 2, 0, 1, 4, 0, 2, 3, 0, 2, 0, 0, 3, 2, 0, 4, 1, 0});
        PST_Flow_3D& f = PST.Flow3D;
        f.nTria = 2;
        PST_Grow_Flow_Lines_3D(f);
        for (int k = 1; k <= 6; ++k) f.Tria(k) = k;
        f.Tria_Word(1) = f.Tria_Word(2) = 1000;
        Flow_Grid_Parameters();
        EXPECT_EQ(f.Tria_Word(1), 1000);
        EXPECT_EQ(f.Tria_Word(2), 2000);
    }
}

// The sphere shape measures each point from the axis centre by distance and angle, both over their
// ranges.
TEST_F(Flow_Grid_Test, SphereShapeGivesDistanceAndAngle) {
    const double origin[3] = {0, 0, 0}, nx[3] = {1, 0, 0}, ny[3] = {0, 1, 0};
    Flow_Test_Add_Plane(nx, origin);
    Flow_Test_Add_Plane(ny, origin);
    // On the z axis from 0 to 2 (centre at height 1), and one point beside the centre.
    Flow_Test_Set_Points({0, 0, 0, 0, 0, 2, 1, 0, 1, 0, 0, 1});
    PST.Flow3D.List_Choice = 3;
    Flow_Grid_Parameters();
    // (d, t, z) before: (0, 0, 0), (0, 2, 2), (1, 1, 1), (0, 1, 1); from C = (0, 1, 0):
    // r = 1, sqrt(5), sqrt(2), 1 and angles acos(1), acos(-1/sqrt(5)), acos(0), acos(0).
    const double r[4] = {1, std::sqrt(5.0), std::sqrt(2.0), 1};
    const double ang[4] = {0, std::acos(-1 / std::sqrt(5.0)), M_PI / 2, M_PI / 2};
    for (int i = 0; i < 4; ++i)
        Flow_Test_Expect_Near(Flow_Test_Point(i + 1), {(r[i] - 1) / (std::sqrt(5.0) - 1), ang[i] / ang[1], 0},
                              "point " + std::to_string(i + 1));
}

namespace {

// A file of one step of a 2 x 1 x 1 hexahedral block whose flow grid is the given cells on a grid
// of six points, with the positions of the points at the step (the grid moved by (0, 0, 1)).
struct Flow_Test_File {
    Q3D_Test_File File;
    std::vector<double> Positions;
};

Flow_Test_File Flow_Test_Grid_File(std::int32_t version, std::vector<std::int32_t> cells) {
    Flow_Test_File f;
    f.File.Version = version;
    const Q3D_Test_Mesh mesh = Q3D_Test_Hex_Block(2, 1, 1, 1.0);
    Q3D_Test_Step step = Q3D_Test_Mesh_Step(mesh, 5, 0.25);
    f.File.Grid.Present = true;
    f.File.Grid.XYZ = {0, 0, 0, 1, 0, 0, 2, 0, 0, 0, 1, 0, 1, 1, 0, 2, 1, 0};
    f.File.Grid.Cells = std::move(cells);
    f.Positions = f.File.Grid.XYZ;
    for (std::size_t i = 2; i < f.Positions.size(); i += 3) f.Positions[i] += 1.0;
    step.N[36] = f.Positions;
    f.File.Steps.push_back(step);
    return f;
}

// Opens a written file into a unit of the test's own with a workpiece body to read into.
class Flow_File_Test : public Flow_Grid_Test {
protected:
    void SetUp() override {
        Flow_Grid_Test::SetUp();
        PST_Resize_WPCS(PST.WPCS, 1);
    }
    void Open(const std::string& name, const Q3D_Test_File& file) { ASSERT_TRUE(opened.Open(name, file)); }
    // Reads the grid, then the step and its positions, as a step shown with flow lines does.
    void Read_Grid_And_Step(std::int32_t step) {
        Q3DSRF_Read_Flow_Lines(unit, 1, 0);
        std::int32_t status = 0;
        Q3DSRF_Read_Step_Directory(unit, step, status);
        ASSERT_EQ(status, 1);
        Q3DSRF_Read_Flow_Lines(unit, 0, 0);
    }
    Q3D_Test_Opened_File opened;
    Q3DSRF_Unit& unit = opened.Unit;
};

std::vector<std::int32_t> Flow_Test_Ints(const Array_I4& a, int n) {
    return std::vector<std::int32_t>(a.Data(), a.Data() + n);
}

} // namespace

// The grid of each file version: triangles taken as (c, b, a) with type 1000, quadrilaterals as
// (b, a, c, d) and as the two triangles (a, b, c) and (a, c, d) their flow lines are cut from, a cell
// naming a point beyond the grid dropped; the positions of the step read after
// it, with the step time.
TEST_F(Flow_File_Test, GridOfEachVersionAndThePositionsOfAStep) {
    struct Case {
        const char* Name;
        std::int32_t Version;
        std::vector<std::int32_t> Cells;
        std::vector<std::int32_t> Tria, Quad;
        std::int32_t Record_Bytes = 256;
    } cases[] = {
        {"version 19, triangles", 19, {1, 2, 5, 0, 1, 5, 4, 0}, {5, 2, 1, 4, 5, 1}, {}},
        {"version 20, triangles", 20, {1, 2, 5, 0, 1, 5, 4, 0}, {5, 2, 1, 4, 5, 1}, {}},
        {"version 20, records of 1024 bytes", 20, {1, 2, 5, 0, 1, 5, 4, 0}, {5, 2, 1, 4, 5, 1}, {}, 1024},
        {"version 20, quadrilaterals",
         20,
         {1, 2, 5, 4, 2, 3, 6, 5},
         {5, 2, 1, 4, 5, 1, 6, 3, 2, 5, 6, 2},
         {2, 1, 5, 4, 3, 2, 6, 5}},
        {"version 20, a cell naming point 7",
         20,
         {1, 2, 5, 0, 1, 7, 4, 0, 2, 3, 6, 0},
         {5, 2, 1, 6, 3, 2},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PST_Reset(PST);
        PST_Resize_WPCS(PST.WPCS, 1);
        Flow_Test_File f = Flow_Test_Grid_File(c.Version, c.Cells);
        f.File.Record_Bytes = c.Record_Bytes;
        Open(c.Name, f.File);
        Read_Grid_And_Step(5);
        const PST_Flow_3D& flow = PST.Flow3D;
        EXPECT_EQ(unit.NUMNPORG, 6);
        EXPECT_EQ(flow.nPoint, 6);
        ASSERT_EQ(flow.nTria, static_cast<int>(c.Tria.size() / 3));
        ASSERT_EQ(flow.nQuad, static_cast<int>(c.Quad.size() / 4));
        EXPECT_EQ(Flow_Test_Ints(flow.Tria, 3 * flow.nTria), c.Tria);
        EXPECT_EQ(Flow_Test_Ints(flow.Quad, 4 * flow.nQuad), c.Quad);
        for (int e = 1; e <= flow.nTria; ++e) EXPECT_EQ(flow.Tria_Word(e), 1000);
        // The grid lies in z = 0 and the triangles turn clockwise seen from +z: normal -z.
        for (int e = 1; e <= flow.nTria; ++e) EXPECT_NEAR(flow.Tria_Real(3 * e), -1.0, 1e-12);
        ASSERT_EQ(flow.nPoint2, 6);
        EXPECT_EQ(std::vector<double>(flow.Point2.Data(), flow.Point2.Data() + 18), f.Positions);
        EXPECT_EQ(PST.Time, 0.25);
        EXPECT_EQ(PST.WPCS(1).R1.nVal, 12); // the nodes of the 2 x 1 x 1 block
    }
}

// The lead-in as the versions lay it out: versions 18 and below have no grid header and reads the grid by the
// counts an earlier read left (none on a first read); version 20 blocks of 0 words take no record,
// and an index beyond the 102-word block refuses the grid. A grid that is not read leaves the record
// empty and the position read says once per file that there are no flow-line results.
TEST_F(Flow_File_Test, LeadInBlocksOfEachVersion) {
    struct Case {
        const char* Name;
        std::int32_t Version;
        std::int32_t Index, Pair_Words, Tail_Words;
        std::int32_t Counts_Before; // NUMNPORG and NUMELORG an earlier read left (0: none)
        bool Read;
    } cases[] = {
        {"version 18, no counts", 18, 0, 0, 0, 0, false},
        {"version 18, counts from before", 18, 0, 0, 0, 1, true},
        // Version 0 and any below it: the oldest lead-ins (one word first in version 0).
        {"version 0, no counts", 0, 0, 0, 0, 0, false},
        {"version 0, counts from before", 0, 0, 0, 0, 1, true},
        {"version -1, counts from before", -1, 0, 0, 0, 1, true},
        {"version 20, empty variable blocks", 20, 0, 0, 0, 0, true},
        {"version 20, index 2", 20, 2, 5, 70, 0, true},
        {"version 20, index 50", 20, 50, 1, 65, 0, true},
        {"version 20, index 51", 20, 51, 0, 0, 0, false},
        {"version 20, index -1", 20, -1, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PST_Reset(PST);
        PST_Resize_WPCS(PST.WPCS, 1);
        Flow_Test_File f = Flow_Test_Grid_File(c.Version, {1, 2, 5, 4, 2, 3, 6, 5});
        if (c.Version == 20) {
            const bool held = c.Index >= 0 && c.Index <= 50;
            f.File.Grid.Lead_In = Q3D_Test_Lead_In(20, held ? c.Index : 0, c.Pair_Words, c.Tail_Words);
            // The 103-word block: its first word indexes the 102-word block after it.
            f.File.Grid.Lead_In[9][0] = c.Index;
        }
        Open(c.Name, f.File);
        if (c.Counts_Before) unit.NUMNPORG = 6, unit.NUMELORG = 2;
        // An axis left from a file read before.
        PST.Flow3D.Reader_Vector[0][0] = PST.Flow3D.Reader_Vector[1][0] = 5.0;
        Scoped_Hook_Recorder boxes;
        Read_Grid_And_Step(5);
        Q3DSRF_Read_Flow_Lines(unit, 0, 0);
        const PST_Flow_3D& flow = PST.Flow3D;
        EXPECT_EQ(flow.nPoint, c.Read ? 6 : 0);
        EXPECT_EQ(flow.nQuad, c.Read ? 2 : 0);
        // The grid lies in 0 <= x <= 2, 0 <= y <= 1, z = 0: the box rule's line from (1, 0, 0) towards
        // (0, 1, 0) is covered from (1.5, -0.5, 0) to (0, 1, 0); without a grid there is no axis.
        EXPECT_NEAR(flow.Reader_Vector[0][0], c.Read ? 1.5 : FLOW_UNSET, 1e-12);
        EXPECT_NEAR(flow.Reader_Vector[1][0], c.Read ? 0.0 : FLOW_UNSET, 1e-12);
        EXPECT_EQ(flow.nPoint2, c.Read ? 6 : 0);
        // A step read replaced the lead-in's die count.
        if (c.Version == 20 && c.Read) {
            EXPECT_EQ(unit.Head.DC[1], 0);
        }
        ASSERT_EQ(boxes.Boxes.size(), c.Read ? 0u : 1u);
        if (!c.Read) {
            EXPECT_EQ(boxes.Boxes[0].Text, "Could Not Find Flow Line Results...!");
            EXPECT_EQ(boxes.Boxes[0].Style, static_cast<unsigned>(MB_TASKMODAL | MB_ICONINFORMATION));
        }
    }
}

// After a grid read of version 20 the grid's tables are in place (no step loaded) with the lead-in's
// die count in DC(1); a grid read that stops before the grid's tables leaves the step's tables and
// its die count as they were.
TEST_F(Flow_File_Test, GridReadReplacesTheStepTablesOnlyWhenItHasAGrid) {
    for (const bool points : {true, false}) {
        SCOPED_TRACE(points ? "a grid" : "a grid of no points");
        PST_Reset(PST);
        PST_Resize_WPCS(PST.WPCS, 1);
        Flow_Test_File f = Flow_Test_Grid_File(20, {1, 2, 5, 0});
        f.File.Grid.Lead_In = Q3D_Test_Lead_In(20, 2, 3, 4);
        f.File.Steps[0].DC[0] = 3;
        if (!points) f.File.Grid.XYZ.clear();
        Open(points ? "lead-in count" : "no grid points", f.File);
        std::int32_t status = 0;
        Q3DSRF_Read_Step_Directory(unit, 5, status);
        ASSERT_EQ(status, 1);
        Q3DSRF_Read_Flow_Lines(unit, 1, 0);
        EXPECT_EQ(PST.Flow3D.nTria, points ? 1 : 0);
        EXPECT_EQ(unit.Head.DC[1], points ? 2 : 3);
        EXPECT_EQ(unit.Head.Step, points ? 0 : 5);
    }
}

// Positions of a step: a section one value short resets the record and says so once per file; a
// section the file cannot hold clears the positions of the step before.
TEST_F(Flow_File_Test, PositionsShortOrPastTheEnd) {
    Flow_Test_File f = Flow_Test_Grid_File(20, {1, 2, 5, 0});
    f.File.Steps[0].N[36].pop_back();
    Q3D_Test_Step second = f.File.Steps[0];
    second.Step_Number = 6;
    second.N[36] = f.Positions;
    f.File.Steps.push_back(second);
    Q3D_Test_Step third = second;
    third.Step_Number = 7;
    f.File.Steps.push_back(third);
    Open("short positions", f.File);
    Scoped_Hook_Recorder boxes;
    Read_Grid_And_Step(6);
    ASSERT_EQ(PST.Flow3D.nPoint2, 6);

    // Step 5 holds 17 values for 6 points: no results, told once however often it is read.
    for (int k = 0; k < 2; ++k) {
        std::int32_t status = 0;
        Q3DSRF_Read_Step_Directory(unit, 5, status);
        ASSERT_EQ(status, 1);
        Q3DSRF_Read_Flow_Lines(unit, 0, 0);
        EXPECT_EQ(PST.Flow3D.nPoint, 0);
        EXPECT_EQ(PST.Flow3D.nPoint2, 0);
    }
    EXPECT_EQ(boxes.Boxes.size(), 1u);

    // Step 7's positions point past the end of the file.
    Read_Grid_And_Step(6);
    ASSERT_EQ(PST.Flow3D.nPoint2, 6);
    std::int32_t status = 0;
    Q3DSRF_Read_Step_Directory(unit, 7, status);
    ASSERT_EQ(status, 1);
    unit.Head.Table[136] = static_cast<std::int32_t>(unit.Size / 256 + 10);
    Q3DSRF_Read_Flow_Lines(unit, 0, 0);
    EXPECT_EQ(PST.Flow3D.nPoint2, 0);
    EXPECT_EQ(PST.Flow3D.nPoint, 6); // the grid stays
}

// On the Mother Ring mesh there are no flow data: neither the grid nor the positions are read, only
// the step time is taken; the workpiece body's values are sized for its nodes and mirror copies
// either way.
TEST_F(Flow_File_Test, MotherRingReadsNoFlowData) {
    Flow_Test_File f = Flow_Test_Grid_File(20, {1, 2, 5, 0});
    f.File.Steps[0].NUMNPRING = 4;
    Open("mother ring", f.File);
    std::int32_t status = 0;
    Q3DSRF_Read_Step_Directory(unit, 5, status);
    ASSERT_EQ(status, 1);
    PST.Ring_Switch = 1;
    PST.Mirror.On = 1;
    PST.Mirror.WPCS = Model_Word(0, 2);
    Scoped_Hook_Recorder boxes;
    for (std::int32_t mode : {1, 0}) {
        PST.Time = -1;
        Q3DSRF_Read_Flow_Lines(unit, mode, 0);
        EXPECT_EQ(PST.Flow3D.nPoint, 0) << mode;
        EXPECT_EQ(PST.Flow3D.nPoint2, 0) << mode;
        EXPECT_EQ(PST.Time, 0.25) << mode;
        EXPECT_EQ(PST.WPCS(1).R1.nVal, 4) << mode;
        EXPECT_GE(PST.WPCS(1).R1.Val1.Count(), 3 * 4 * 2) << mode;
    }
    EXPECT_TRUE(boxes.Boxes.empty());
    EXPECT_EQ(unit.Head.Step, 5); // the step's tables stay in place
}

// The grid model's symmetry surfaces are read with the grid's tables and the surface count of the
// step read last: two planes x = 0 and y = 0 type the triangles by side and give the z axis.
TEST_F(Flow_File_Test, GridSymmetrySurfacesSplitTheTrianglesAndGiveTheAxis) {
    Flow_Test_File f = Flow_Test_Grid_File(20, {1, 2, 3, 0, 4, 5, 6, 0});
    // Triangle 1 centred at (1, 3, 0), on the side of the second plane; triangle 2 at (3, 1, 0).
    f.File.Grid.XYZ = {0, 2, 0, 1, 4, 0, 2, 3, 0, 2, 0, 0, 3, 2, 0, 4, 1, 0};
    Q3D_Test_Surface x0, y0;
    // The surface bodies face away from the solver's node order: these face +x and +y.
    x0.XYZ = {0, 0, 0, 0, 1, 0, 0, 0, 1};
    x0.Tri = {1, 3, 2};
    y0.XYZ = {0, 0, 0, 0, 0, 1, 1, 0, 0};
    y0.Tri = {1, 3, 2};
    Q3D_Test_Add_Symmetry_Surfaces(f.File.Grid, {x0, y0});
    f.File.Steps[0].DC[2] = 2;
    Open("grid symmetry", f.File);
    std::int32_t status = 0;
    Q3DSRF_Read_Step_Directory(unit, 5, status);
    ASSERT_EQ(status, 1);
    Q3DSRF_Read_Flow_Lines(unit, 1, 0);

    ASSERT_EQ(PST.nSYMM, 2);
    EXPECT_EQ(PST.SYMM(1).T3.Norm(1), 1.0);
    EXPECT_EQ(PST.SYMM(2).T3.Norm(2), 1.0);
    const PST_Flow_3D& flow = PST.Flow3D;
    ASSERT_EQ(flow.nTria, 2);
    EXPECT_EQ(flow.Tria_Word(1), 1000);
    EXPECT_EQ(flow.Tria_Word(2), 2000);
    // Every point lies at height 0: the axis keeps the planes' line from the origin upwards, and only
    // the distances from it have a range: sqrt(4), sqrt(17), sqrt(13), sqrt(4), sqrt(13), sqrt(17).
    Flow_Test_Expect_Near(Flow_Test_Axis(0), {0, 0, 0}, "A");
    Flow_Test_Expect_Near(Flow_Test_Axis(1), {0, 0, 1}, "B");
    const double lo = 2, hi = std::sqrt(17.0);
    const double d[6] = {2, std::sqrt(17.0), std::sqrt(13.0), 2, std::sqrt(13.0), std::sqrt(17.0)};
    for (int i = 1; i <= 6; ++i)
        Flow_Test_Expect_Near(Flow_Test_Point(i), {(d[i - 1] - lo) / (hi - lo), 0, 0},
                              "point " + std::to_string(i));
}
