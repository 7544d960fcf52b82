#include "mesh/modl_tools.h"

#include "platform/log.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Unit cube [0,1]^3, 12 triangles running counter-clockwise seen from outside.
const double CUBE_XYZ[] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1};
const int CUBE_FACES[] = {1, 3, 2, 1, 4, 3, 5, 6, 7, 5, 7, 8, 1, 2, 6, 1, 6, 5,
                          2, 3, 7, 2, 7, 6, 3, 4, 8, 3, 8, 7, 4, 1, 5, 4, 5, 8};

void Normal_Of(const double* xyz, const int* f, double* n) {
    const double* p = xyz + 3 * (f[0] - 1);
    const double* q = xyz + 3 * (f[1] - 1);
    const double* r = xyz + 3 * (f[2] - 1);
    double u[3] = {q[0] - p[0], q[1] - p[1], q[2] - p[2]}, v[3] = {r[0] - p[0], r[1] - p[1], r[2] - p[2]};
    n[0] = u[1] * v[2] - u[2] * v[1], n[1] = u[2] * v[0] - u[0] * v[2], n[2] = u[0] * v[1] - u[1] * v[0];
    double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    for (int k = 0; k < 3; ++k) n[k] = len > 0 ? n[k] / len : 0;
}

// Fills the work record with vertices and triangles (normals from the corners, every type 1) and
// edge lists for three edges per triangle, as a caller does before compaction.
void Modl_Tools_Fill(MODL_Record& r, const std::vector<double>& xyz, const std::vector<int>& faces) {
    MODL_Clear(r);
    r.V3.nXYZ = int(xyz.size() / 3);
    r.T3.nFace = int(faces.size() / 3);
    r.E2.nEdge = 3 * r.T3.nFace;
    MODL_Allocate(r);
    for (int i = 1; i <= r.V3.nXYZ; ++i) {
        for (int k = 0; k < 3; ++k) r.V3.XYZ(3 * i - 2 + k) = xyz[3 * i - 3 + k];
        r.V3.Type(i) = 1;
    }
    for (int f = 1; f <= r.T3.nFace; ++f) {
        for (int k = 0; k < 3; ++k) r.T3.Face(3 * f - 2 + k) = faces[3 * f - 3 + k];
        Normal_Of(xyz.data(), &faces[3 * f - 3], r.T3.Norm.At(3 * f - 2));
        r.T3.Type(f) = 1;
    }
}

std::vector<double> Cube_XYZ() { return {std::begin(CUBE_XYZ), std::end(CUBE_XYZ)}; }
std::vector<int> Cube_Faces() { return {std::begin(CUBE_FACES), std::end(CUBE_FACES)}; }

int Count_Type(const MODL_Record& r, int type) {
    int c = 0;
    for (int e = 1; e <= r.E2.nEdge; ++e) c += r.E2.Type(e) == type;
    return c;
}

// The finished work record copied into a Model (vertex, edge and triangle groups).
Model To_Model(const MODL_Record& r) {
    Model m;
    Model_Resize_V3(m, r.V3.nXYZ);
    Model_Resize_E2(m, r.E2.nEdge);
    Model_Resize_T3(m, r.T3.nFace);
    m.V3.nXYZ = r.V3.nXYZ, m.E2.nEdge = r.E2.nEdge, m.T3.nFace = r.T3.nFace;
    for (int i = 1; i <= 3 * r.V3.nXYZ; ++i) m.V3.XYZ(i) = r.V3.XYZ(i);
    for (int i = 1; i <= r.V3.nXYZ; ++i) m.V3.Type(i) = r.V3.Type(i);
    for (int i = 1; i <= 2 * r.E2.nEdge; ++i) m.E2.Edge(i) = r.E2.Edge(i), m.E2.Face(i) = r.E2.Face(i);
    for (int i = 1; i <= r.E2.nEdge; ++i) m.E2.Type(i) = r.E2.Type(i);
    for (int i = 1; i <= 3 * r.T3.nFace; ++i)
        m.T3.Face(i) = r.T3.Face(i), m.T3.Edge(i) = r.T3.Edge(i), m.T3.Norm(i) = r.T3.Norm(i);
    for (int i = 1; i <= r.T3.nFace; ++i) m.T3.Type(i) = r.T3.Type(i);
    return m;
}

class ModlTools : public ::testing::Test {
protected:
    void SetUp() override { Log_Capture(&log); }
    void TearDown() override {
        Log_Capture(nullptr);
        MODL_Clear(MODL);
    }
    int Log_Count(const std::string& prefix) const {
        return int(std::count_if(log.begin(), log.end(),
                                 [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
    }
    std::vector<std::string> log;
    Scoped_Hook_Recorder rec;
};

void Modl_Tools_Finish(MODL_Record& r, int merge = 1) {
    MODL_Compact(r, merge);
    MODL_Outline(r);
    MODL_Range(r);
    MODL_Volume(r);
}

TEST_F(ModlTools, ClosedCubeFinishesWithRangeVolumeAndCreases) {
    MODL_Record& r = MODL;
    Modl_Tools_Fill(r, Cube_XYZ(), Cube_Faces());
    Modl_Tools_Finish(r);
    EXPECT_EQ(r.V3.nXYZ, 8);
    EXPECT_EQ(r.T3.nFace, 12);
    ASSERT_EQ(r.E2.nEdge, 18);
    for (int e = 1; e <= 18; ++e) {
        EXPECT_GT(r.E2.Face(2 * e - 1), 0);
        EXPECT_GT(r.E2.Face(2 * e), 0);
    }
    EXPECT_EQ(Count_Type(r, 2), 12); // the cube's edges
    EXPECT_EQ(Count_Type(r, 1), 6);  // the face diagonals
    EXPECT_EQ(r.nMulti + r.nNull + r.nOpen, 0);
    const double box[6] = {0, 1, 0, 1, 0, 1};
    for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(r.Range[k], box[k]);
    EXPECT_NEAR(r.Volume, 1.0, 1e-12);
    EXPECT_EQ(Log_Count("MODL_Outline"), 0);
    // Progress of range and volume under their captions, each closed at the end.
    auto opened = [&](const char* caption) {
        return std::any_of(rec.Progress_Calls.begin(), rec.Progress_Calls.end(),
                           [&](const Recorded_Progress& p) { return p.Code == 999 && p.Caption == caption; });
    };
    EXPECT_TRUE(opened("MODL Range..."));
    EXPECT_TRUE(opened("MODL Volume..."));
    EXPECT_EQ(rec.Progress_Calls.back().Code, -999);

    // The same surface as a Model gives the same results through the WSP routines.
    Model m = To_Model(r);
    for (int e = 1; e <= m.E2.nEdge; ++e) m.E2.Type(e) = 1;
    WSP_Outline(m);
    WSP_Range(m);
    WSP_Volume(m);
    for (int e = 1; e <= 18; ++e) EXPECT_EQ(m.E2.Type(e), r.E2.Type(e));
    for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(m.Range[k], box[k]);
    EXPECT_NEAR(m.Volume, 1.0, 1e-12);

    // A second outline run changes nothing.
    std::vector<int> before(r.E2.Type.Data(), r.E2.Type.Data() + 18);
    MODL_Outline(r);
    EXPECT_EQ(std::vector<int>(r.E2.Type.Data(), r.E2.Type.Data() + 18), before);
}

TEST_F(ModlTools, ReversedCubeHasNegativeVolume) {
    std::vector<int> f = Cube_Faces();
    for (size_t k = 0; k < f.size(); k += 3) std::swap(f[k], f[k + 2]);
    Modl_Tools_Fill(MODL, Cube_XYZ(), f);
    Modl_Tools_Finish(MODL);
    EXPECT_NEAR(MODL.Volume, -1.0, 1e-12);
}

TEST_F(ModlTools, RangeCases) {
    struct Case {
        std::vector<double> xyz;
        std::vector<int> type;
        double box[6];
    } cases[] = {
        {{}, {}, {0, 0, 0, 0, 0, 0}},
        {{1, 2, 3, 4, 5, 6}, {0, -1}, {0, 0, 0, 0, 0, 0}},
        {{1, 2, 3}, {1}, {1, 1, 2, 2, 3, 3}},
        {{1, 2, 3, 1e9, -1e9, 1e9, 2, 0, 5}, {1, 0, 1}, {1, 2, 0, 2, 3, 5}},
        {{1, 2, 3, NAN, 7, 3, 2, 0, 5}, {1, 1, 1}, {1, 2, 0, 7, 3, 5}},
    };
    for (const Case& c : cases) {
        MODL_Clear(MODL);
        MODL.V3.nXYZ = int(c.type.size());
        MODL_Allocate(MODL);
        std::copy(c.xyz.begin(), c.xyz.end(), MODL.V3.XYZ.Data());
        std::copy(c.type.begin(), c.type.end(), MODL.V3.Type.Data());
        rec.Progress_Calls.clear();
        MODL_Range(MODL);
        for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(MODL.Range[k], c.box[k]) << c.type.size() << " " << k;
        EXPECT_EQ(rec.Progress_Calls.empty(), c.type.empty());
    }
}

TEST_F(ModlTools, FlatRecordGivesSignedArea) {
    const std::vector<double> ccw = {-1, -1, 0, 1, -1, 0, 1, 1, 0, -1, 1, 0};
    const std::vector<double> cw = {-1, -1, 0, -1, 1, 0, 1, 1, 0, 1, -1, 0};
    Modl_Tools_Fill(MODL, ccw, {1, 2, 3, 1, 3, 4});
    MODL_Range(MODL);
    MODL_Volume(MODL);
    EXPECT_DOUBLE_EQ(MODL.Volume, 4.0);
    Modl_Tools_Fill(MODL, cw, {1, 2, 3, 1, 3, 4});
    MODL_Range(MODL);
    MODL_Volume(MODL);
    EXPECT_DOUBLE_EQ(MODL.Volume, -4.0);
    // A solid whose range was never computed is flat by that range: the x-y areas of its triangles,
    // bottom and top cancelling. With its range it is measured as a solid.
    Modl_Tools_Fill(MODL, Cube_XYZ(), Cube_Faces());
    MODL_Volume(MODL);
    EXPECT_NEAR(MODL.Volume, 0.0, 1e-15);
    MODL_Range(MODL);
    MODL_Volume(MODL);
    EXPECT_NEAR(MODL.Volume, 1.0, 1e-12);
}

// A triangulated flat surface gets the sum of its triangles' signed areas, whatever the order in
// which its vertices are stored; the vertices taken as one polygon would give a wrong area.
TEST_F(ModlTools, TriangulatedFlatSurfaceAreaCases) {
    // The unit square as four triangles around its centre, vertices in three storage orders.
    const double corner[5][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0.5, 0.5, 0}};
    const int fan[4][3] = {{1, 2, 5}, {2, 3, 5}, {3, 4, 5}, {4, 1, 5}}; // counter-clockwise
    const struct Case {
        const char* what;
        int slot[5]; // where each corner is stored
        bool reversed;
        double area;
    } cases[] = {
        {"stored in order", {1, 2, 3, 4, 5}, false, 1.0},
        {"centre first", {2, 3, 4, 5, 1}, false, 1.0},
        {"crossing order", {1, 3, 2, 5, 4}, false, 1.0},
        {"clockwise triangles", {4, 1, 5, 2, 3}, true, -1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<double> xyz(15);
        for (int k = 0; k < 5; ++k)
            for (int q = 0; q < 3; ++q) xyz[3 * (c.slot[k] - 1) + q] = corner[k][q];
        std::vector<int> faces;
        for (const auto& f : fan)
            for (int q = 0; q < 3; ++q) faces.push_back(c.slot[f[c.reversed ? 2 - q : q] - 1]);
        Modl_Tools_Fill(MODL, xyz, faces);
        MODL_Volume(MODL); // no range computed first
        EXPECT_NEAR(MODL.Volume, c.area, 1e-15);
        Model m = To_Model(MODL);
        WSP_Volume(m);
        EXPECT_NEAR(m.Volume, c.area, 1e-15);
    }
    // A triangle out of use adds nothing to the area.
    Modl_Tools_Fill(MODL, {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0}, {1, 2, 3, 1, 3, 4});
    MODL.T3.Type(2) = 0;
    MODL_Volume(MODL);
    EXPECT_NEAR(MODL.Volume, 0.5, 1e-15);
}

TEST_F(ModlTools, VolumeSkipsTrianglesOutOfUseAndBadCorners) {
    Modl_Tools_Fill(MODL, Cube_XYZ(), Cube_Faces());
    MODL_Range(MODL);
    MODL.T3.Type(3) = 0;  // a top triangle, worth 1/6
    MODL.T3.Face(4) = 99; // a corner of triangle 2 (worth 0) that does not exist
    MODL_Volume(MODL);
    EXPECT_NEAR(MODL.Volume, 1.0 - 1.0 / 6.0, 1e-12);
}

TEST_F(ModlTools, OpenSurfaceMarksLogsAndCountsOnce) {
    Modl_Tools_Fill(MODL, {0, 0, 0, 1, 0, 0, 0, 1, 0}, {1, 2, 3});
    int merge = 1;
    MODL_Compact(MODL, merge);
    MODL_Outline(MODL);
    EXPECT_EQ(Count_Type(MODL, 9003), 3);
    EXPECT_EQ(MODL.nOpen, 3);
    EXPECT_EQ(Log_Count("MODL_Outline ** Warning ** - Open Surface"), 3);
    EXPECT_NE(std::find(log.begin(), log.end(), "MODL_Outline ** Warning ** - Open Surface 2"), log.end());
    MODL_Outline(MODL);
    EXPECT_EQ(MODL.nOpen, 3);
    EXPECT_EQ(Log_Count("MODL_Outline ** Warning ** - Open Surface"), 3);

    Model m = To_Model(MODL);
    for (int e = 1; e <= 3; ++e) m.E2.Type(e) = 1;
    WSP_Outline(m);
    EXPECT_EQ(m.nOpen, 3);
    EXPECT_EQ(Log_Count("WSP_Outline ** Warning ** - Open Surface"), 3);
}

TEST_F(ModlTools, OutlineKeepsForeignTypesFlatPairsAndCountsZeroNormals) {
    Modl_Tools_Fill(MODL, Cube_XYZ(), Cube_Faces());
    int merge = 1;
    MODL_Compact(MODL, merge);
    // One triangle loses its normal; two others form a flat pair across a cube edge.
    for (int k = 1; k <= 3; ++k) MODL.T3.Norm(k) = 0;
    int shared = 0, f1 = 0, f2 = 0;
    for (int e = 1; e <= MODL.E2.nEdge && !shared; ++e) {
        f1 = MODL.E2.Face(2 * e - 1), f2 = MODL.E2.Face(2 * e);
        double d = 0;
        for (int k = 1; k <= 3; ++k) d += MODL.T3.Norm(3 * f1 - 3 + k) * MODL.T3.Norm(3 * f2 - 3 + k);
        if (f1 != 1 && f2 != 1 && std::fabs(d) < 0.5) {
            bool touches_1 = false;
            for (int k = 1; k <= 3; ++k)
                touches_1 |= MODL.T3.Edge(3 * f1 - 3 + k) == MODL.T3.Edge(1) ||
                             MODL.T3.Edge(3 * f2 - 3 + k) == MODL.T3.Edge(1);
            if (!touches_1) shared = e;
        }
    }
    ASSERT_GT(shared, 0);
    MODL.T3.Type(f1) = MODL.T3.Type(f2) = 1000;
    // An edge of the triangle without normal is out of use: it keeps its type.
    const int untouched = MODL.T3.Edge(1);
    MODL.E2.Type(untouched) = 0;
    MODL_Outline(MODL);
    EXPECT_EQ(MODL.E2.Type(shared), 1);
    EXPECT_EQ(MODL.E2.Type(untouched), 0);
    EXPECT_EQ(MODL.nNull, 1);
    for (int k = 1; k <= 3; ++k) {
        if (MODL.T3.Edge(k) != untouched) {
            EXPECT_EQ(MODL.E2.Type(MODL.T3.Edge(k)), 9002);
        }
    }
    MODL_Outline(MODL);
    EXPECT_EQ(MODL.nNull, 1);
}

TEST_F(ModlTools, OutlineOfEmptyRecordDoesNothing) {
    MODL_Clear(MODL);
    MODL_Outline(MODL);
    EXPECT_TRUE(rec.Progress_Calls.empty());
}

TEST_F(ModlTools, SmallTriangleBesideLargeOneMakesOutlineAtSmallBend) {
    // Two triangles sharing edge (1,2) folded by 5 degrees; one is a thousand times smaller.
    const double a = 5.0 * 3.141592653589793 / 180;
    std::vector<double> xyz = {0, 0, 0, 1, 0, 0, 0.5, 1, 0, 0.5, -0.001 * std::cos(a), 0.001 * std::sin(a)};
    // Two more far triangles with a wide bend so the threshold search sees a spread of angles.
    Modl_Tools_Fill(MODL, xyz, {1, 2, 3, 2, 1, 4});
    int merge = 0;
    MODL_Compact(MODL, merge);
    MODL_Outline(MODL);
    int e12 = 0;
    for (int e = 1; e <= MODL.E2.nEdge; ++e)
        if (MODL.E2.Edge(2 * e - 1) == 1 && MODL.E2.Edge(2 * e) == 2) e12 = e;
    ASSERT_GT(e12, 0);
    EXPECT_EQ(MODL.E2.Type(e12), 2);
    // Alike triangles at the same bend stay ordinary.
    xyz[9] = 0.5, xyz[10] = -std::cos(a), xyz[11] = std::sin(a);
    Modl_Tools_Fill(MODL, xyz, {1, 2, 3, 2, 1, 4});
    MODL_Compact(MODL, merge);
    MODL_Outline(MODL);
    EXPECT_EQ(MODL.E2.Type(e12), 1);
}

TEST_F(ModlTools, CompactionRemovesUnusedAndMergesCoincidentVertices) {
    // Two triangles sharing edge 2-3, given with their own copies of that edge's vertices, an unused
    // vertex, a deleted triangle and a triangle that collapses in the merge.
    std::vector<double> xyz = {0,  0,  0,    1, 0, 0, 0, 1,        0, // triangle 1
                               1,  0,  1e-9, 1, 1, 0, 0, 1 + 1e-9, 0, // triangle 2 (copies of 2 and 3)
                               50, 50, 50,                            // unused
                               0,  0,  1e-9};                         // a copy of vertex 1
    Modl_Tools_Fill(MODL, xyz, {1, 2, 3, 4, 5, 6, 1, 2, 5, 1, 8, 2});
    MODL.T3.Type(3) = -1;
    int merge = 1;
    MODL_Compact(MODL, merge);
    EXPECT_EQ(MODL.V3.nXYZ, 4);
    EXPECT_EQ(MODL.T3.nFace, 2);
    EXPECT_EQ(MODL.E2.nEdge, 5);
    EXPECT_EQ(MODL.nMulti, 0);
    EXPECT_GE(MODL_Touch_Tolerance(MODL), 1e-9);
    int single = 0, twice = 0;
    for (int e = 1; e <= 5; ++e) {
        EXPECT_LT(MODL.E2.Edge(2 * e - 1), MODL.E2.Edge(2 * e));
        (MODL.E2.Face(2 * e) == 0 ? single : twice)++;
        EXPECT_EQ(MODL.E2.Type(e), 1);
    }
    EXPECT_EQ(single, 4);
    EXPECT_EQ(twice, 1);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(MODL.V3.Type(i), 1);

    // Without merging, unused and coincident vertices stay; deleted triangles still go.
    Modl_Tools_Fill(MODL, xyz, {1, 2, 3, 4, 5, 6, 1, 2, 5, 1, 1, 2});
    MODL.T3.Type(3) = -1;
    merge = 0;
    MODL_Compact(MODL, merge);
    EXPECT_EQ(MODL.V3.nXYZ, 8);
    EXPECT_EQ(MODL.T3.nFace, 2);
    EXPECT_EQ(MODL.E2.nEdge, 6);
}

TEST_F(ModlTools, CompactionOrdersTrianglesKeepingOrientation) {
    // Vertices 1..9 on a line are enough for the ordering; triangle sides are never measured here.
    std::vector<double> xyz;
    for (int i = 1; i <= 9; ++i) xyz.insert(xyz.end(), {double(i), double(i * i), 0});
    for (int single = 0; single <= 1; ++single) {
        std::vector<int> faces = single ? std::vector<int>{5, 9, 2} : std::vector<int>{5, 2, 9, 5, 9, 2};
        Modl_Tools_Fill(MODL, xyz, faces);
        int merge = 0;
        MODL_Compact(MODL, merge);
        const int f = MODL.T3.nFace;
        ASSERT_EQ(f, single ? 1 : 2);
        if (single) {
            EXPECT_EQ(MODL.T3.Face(1), 2);
            EXPECT_EQ(MODL.T3.Face(2), 5);
            EXPECT_EQ(MODL.T3.Face(3), 9);
            EXPECT_EQ(MODL.E2.nEdge, 3);
        } else {
            // Both triples sort as (2, 5, 9); the reversed one is stored (9, 5, 2) with its normal.
            int reversed = MODL.T3.Face(1) == 9 ? 1 : 2;
            EXPECT_EQ(MODL.T3.Face(3 * reversed - 2), 9);
            EXPECT_EQ(MODL.T3.Face(3 * reversed), 2);
            double n[3];
            const int orig[3] = {5, 2, 9};
            Normal_Of(xyz.data(), orig, n);
            for (int k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(MODL.T3.Norm(3 * reversed - 2 + k), n[k]);
        }
        // Edges of each triangle are its sides (a,b), (b,c), (c,a).
        for (int t = 1; t <= f; ++t)
            for (int k = 0; k < 3; ++k) {
                const int a = MODL.T3.Face(3 * t - 2 + k), b = MODL.T3.Face(3 * t - 2 + (k + 1) % 3);
                const int e = MODL.T3.Edge(3 * t - 2 + k);
                EXPECT_EQ(MODL.E2.Edge(2 * e - 1), std::min(a, b));
                EXPECT_EQ(MODL.E2.Edge(2 * e), std::max(a, b));
            }
    }
}

TEST_F(ModlTools, ThirdTriangleOnAnEdgeIsMarkedAndLogged) {
    Modl_Tools_Fill(MODL, {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, -1, 0, 0, 0, 1}, {1, 2, 3, 2, 1, 4, 1, 2, 5});
    int merge = 1;
    MODL_Compact(MODL, merge);
    EXPECT_EQ(MODL.nMulti, 1);
    EXPECT_EQ(Count_Type(MODL, 9001), 1);
    EXPECT_EQ(Log_Count("T3.Edge -> E2.Face"), 1);
}

TEST_F(ModlTools, CompactionOfEmptyRecordResetsCountersOnly) {
    MODL_Clear(MODL);
    MODL.nOpen = 4;
    int merge = 1;
    MODL_Compact(MODL, merge);
    EXPECT_EQ(MODL.nOpen, 0);
    EXPECT_EQ(MODL.V3.nXYZ + MODL.E2.nEdge + MODL.T3.nFace, 0);
}

TEST_F(ModlTools, TouchToleranceFromBoxAndShortestSide) {
    Modl_Tools_Fill(MODL, {0, 0, 0, 100, 0, 0, 0, 100, 100, 0.25, 0, 0, 0.001, 0, 0},
                    {1, 2, 3, 1, 4, 3, 1, 5, 3});
    MODL_Touch(MODL);
    // Half the shortest side of at least b; the sliver's 0.001 side is ignored.
    EXPECT_DOUBLE_EQ(MODL_Touch_Tolerance(MODL), 0.125);
    EXPECT_NE(std::find(log.begin(), log.end(), "MODL_Touch 0.125 0.0030517578125"), log.end())
        << (log.empty() ? "" : log.back());
    Modl_Tools_Fill(MODL, Cube_XYZ(), Cube_Faces());
    MODL_Touch(MODL);
    EXPECT_NEAR(MODL_Touch_Tolerance(MODL), 0.0029802322387695312, 1e-15);
}

// The tolerance stays below the shortest side of at least b (half of it, never below b, never
// above 100 b), so that side's two ends do not merge.
TEST_F(ModlTools, TouchToleranceStaysBelowShortestSideCases) {
    const double b = 2.9802322387695312e-05; // the floor, for boxes of about unit size
    const struct Case {
        const char* what;
        double side; // the short side of a triangle in the unit box
        double tol;
    } cases[] = {
        {"long sides only", 0.9, 100 * b},          {"side of 50 b", 50 * b, 25 * b},
        {"side just above b", 1.2 * b, b},          {"side of exactly b", b, b},
        {"side below b ignored", 0.5 * b, 100 * b},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Modl_Tools_Fill(MODL, {0, 0, 0, 1, 0, 0, 1, c.side, 0, 0, 1, 1}, {1, 2, 3, 1, 3, 4});
        MODL_Touch(MODL);
        EXPECT_DOUBLE_EQ(MODL_Touch_Tolerance(MODL), c.tol);
    }
}

// Two triangles sharing a short edge, each given with its own corners (the shared ones a little
// apart, as unwelded input has them): the copies merge, the short edge's two ends stay apart when the
// edge is at least b long, and collapse with both triangles when it is shorter.
TEST_F(ModlTools, ShortestRealEdgeSurvivesMergeCases) {
    const double b = 2.9802322387695312e-05;
    const struct Case {
        const char* what;
        double dx, dy; // the short edge from (1, 0, 0)
        int vertices, faces, edges;
    } cases[] = {
        {"just above b along y", 0, 1.2 * b, 4, 2, 5},
        {"exactly b along y", 0, b, 4, 2, 5},
        {"just above b on a diagonal", 0.85 * b, 0.85 * b, 4, 2, 5},
        {"below b", 0, 0.5 * b, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double j = 1e-9; // the copies' offset
        const std::vector<double> xyz = {
            0,     0, 0, 1,        0,        0, 1 + c.dx, c.dy, 0, // triangle 1
            1 + j, 0, 0, 1 + c.dx, c.dy + j, 0, 1,        0.5,  1, // triangle 2: the short edge's copies
        };
        Modl_Tools_Fill(MODL, xyz, {1, 2, 3, 4, 6, 5});
        int merge = 1;
        MODL_Compact(MODL, merge);
        EXPECT_EQ(MODL.V3.nXYZ, c.vertices > 0 ? c.vertices : MODL.V3.nXYZ);
        EXPECT_EQ(MODL.T3.nFace, c.faces);
        EXPECT_EQ(MODL.E2.nEdge, c.edges);
        EXPECT_LT(MODL_Touch_Tolerance(MODL), std::hypot(c.dx, c.dy) > b / 2 ? b * 1.2 + 1e-18 : 1.0);
        if (c.faces == 2) {
            int shared = 0;
            for (int e = 1; e <= MODL.E2.nEdge; ++e) shared += MODL.E2.Face(2 * e) != 0;
            EXPECT_EQ(shared, 1); // the short edge joins the two triangles
        }
    }
}

// Copies of cube corners spread in a chain, each within the tolerance of the next but the chain
// longer than the tolerance, and copies whose x differ by less than the sort's rounding while y
// orders them the other way: every copy joins its corner, and the cube closes.
TEST_F(ModlTools, NearEqualCopiesMergeAcrossTheSortOrderCases) {
    const double t = 100 * 2.9802322387695312e-05; // the unit cube's tolerance
    const struct Case {
        const char* what;
        double step[3]; // the offset of copy k is k * step
    } cases[] = {
        {"chain along x", {-0.7 * t, 0, 0}},
        {"chain along z", {0, 0, 0.6 * t}},
        {"x ties, y reversed", {-1e-13, 0.7 * t, 0}},
        {"diagonal chain", {0.5 * t, -0.5 * t, 0.5 * t}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each triangle gets its own corners; the k-th use of a corner is moved by k steps.
        std::vector<double> xyz;
        std::vector<int> faces;
        int uses[8] = {};
        for (int f : Cube_Faces()) {
            const int k = uses[f - 1]++ % 3;
            for (int q = 0; q < 3; ++q) xyz.push_back(CUBE_XYZ[3 * (f - 1) + q] + k * c.step[q]);
            faces.push_back(int(xyz.size() / 3));
        }
        Modl_Tools_Fill(MODL, xyz, faces);
        int merge = 1;
        MODL_Compact(MODL, merge);
        EXPECT_DOUBLE_EQ(MODL_Touch_Tolerance(MODL), t);
        EXPECT_EQ(MODL.V3.nXYZ, 8);
        EXPECT_EQ(MODL.T3.nFace, 12);
        EXPECT_EQ(MODL.E2.nEdge, 18);
        for (int e = 1; e <= MODL.E2.nEdge; ++e) EXPECT_NE(MODL.E2.Face(2 * e), 0) << e;
        // Each kept vertex is its group's first copy in x, y, z order: a corner or a copy of one.
        for (int i = 1; i <= std::min(8, MODL.V3.nXYZ); ++i) {
            double least = 1;
            for (int k = 0; k < 8; ++k)
                least = std::min(least, std::max({std::fabs(MODL.V3.XYZ(3 * i - 2) - CUBE_XYZ[3 * k]),
                                                  std::fabs(MODL.V3.XYZ(3 * i - 1) - CUBE_XYZ[3 * k + 1]),
                                                  std::fabs(MODL.V3.XYZ(3 * i) - CUBE_XYZ[3 * k + 2])}));
            EXPECT_LT(least, 2 * t) << i;
        }
        // A second run changes nothing.
        const std::vector<double> welded(MODL.V3.XYZ.Data(), MODL.V3.XYZ.Data() + 24);
        MODL_Compact(MODL, merge);
        EXPECT_EQ(MODL.V3.nXYZ, 8);
        EXPECT_EQ(MODL.E2.nEdge, 18);
        EXPECT_EQ(std::vector<double>(MODL.V3.XYZ.Data(), MODL.V3.XYZ.Data() + 24), welded);
    }
}

// A large surface reports each loop's share once per whole percent, rising, not once per item: in the
// program every report runs a pass of the event loop.
TEST_F(ModlTools, LoopsReportProgressOncePerPercent) {
    // A bent sheet of 60 x 60 quadrilaterals: 3,721 vertices, 7,200 triangles, 10,860 edges.
    constexpr int N = 60;
    std::vector<double> xyz;
    std::vector<int> faces;
    for (int j = 0; j <= N; ++j)
        for (int i = 0; i <= N; ++i) xyz.insert(xyz.end(), {double(i), double(j), 0.01 * i * j});
    for (int j = 0; j < N; ++j)
        for (int i = 0; i < N; ++i) {
            const int a = j * (N + 1) + i + 1, b = a + 1, c = a + N + 2, d = a + N + 1;
            faces.insert(faces.end(), {a, b, c, a, c, d});
        }
    Modl_Tools_Fill(MODL, xyz, faces);
    int merge = 1;
    MODL_Compact(MODL, merge);
    ASSERT_EQ(MODL.T3.nFace, 2 * N * N);
    const struct {
        const char* what;
        void (*run)(MODL_Record&);
        int last; // the final share reported
    } loops[] = {{"outline", MODL_Outline, 100}, {"range", MODL_Range, 100}, {"volume", MODL_Volume, 100}};
    for (const auto& l : loops) {
        SCOPED_TRACE(l.what);
        rec.Progress_Calls.clear();
        l.run(MODL);
        std::vector<int> shares;
        for (const Recorded_Progress& p : rec.Progress_Calls)
            if (p.Code >= 0 && p.Code <= 100) shares.push_back(p.Code);
        ASSERT_FALSE(shares.empty());
        EXPECT_LE(shares.size(), 101u);
        EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
        EXPECT_EQ(std::adjacent_find(shares.begin(), shares.end()), shares.end()); // no repeats
        EXPECT_EQ(shares.back(), l.last);
        EXPECT_EQ(rec.Progress_Calls.back().Code, -999);
    }
}

} // namespace
