#include "post/q3dsrf_bodies.h"
#include "post/q3dsrf_keep.h"
#include "post/q3dsrf_nodal.h"
#include "q3dsrf_field_fixture.h"
#include "q3dsrf_writer.h"

#include "base/vector.h"
#include "model/records/post_record.h"
#include "platform/log.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <unistd.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double NODAL_TEST_IDENTITY[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
// Rotation by 90 degrees about z, by column: T(1,2) = -1, T(2,1) = 1, T(3,3) = 1.
constexpr double NODAL_TEST_ROT_Z[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};

// Builds the edge lists of the body's faces (T3 when it has triangles, else Q4) as the result
// surface builder leaves them: edge k of a face joins its corners k and k + 1, each edge lists its
// two faces; the kept counts equal the counts.
template <class Group> void Nodal_Test_Build_Edges(Model& body, Group& g) {
    const int N = Group::CORNERS;
    std::map<std::pair<int, int>, int> index;
    std::vector<int> ends, faces;
    Model_Resize_E2(body, 0);
    g.Edge.Resize(N * g.nFace);
    for (int f = 1; f <= g.nFace; ++f) {
        for (int k = 0; k < N; ++k) {
            const int a = g.Face((f - 1) * N + k + 1), b = g.Face((f - 1) * N + (k + 1) % N + 1);
            const auto key = std::make_pair(std::min(a, b), std::max(a, b));
            auto it = index.find(key);
            int e;
            if (it == index.end()) {
                e = static_cast<int>(index.size()) + 1;
                index[key] = e;
                ends.insert(ends.end(), {key.first, key.second});
                faces.insert(faces.end(), {f, 0});
            } else {
                e = it->second;
                faces[2 * (e - 1) + 1] = f;
            }
            g.Edge((f - 1) * N + k + 1) = e;
        }
    }
    const int nE = static_cast<int>(index.size());
    Model_Resize_E2(body, nE);
    for (int i = 0; i < 2 * nE; ++i) {
        body.E2.Edge(i + 1) = ends[i];
        body.E2.Face(i + 1) = faces[i];
    }
    body.E2.nEdge = body.E2.kEdge = nE;
    g.kFace = g.nFace;
}

void Nodal_Test_Set_Nodes(Model& body, const std::vector<double>& xyz) {
    const int n = static_cast<int>(xyz.size() / 3);
    Model_Resize_V3(body, n);
    for (int i = 0; i < 3 * n; ++i) body.V3.XYZ(i + 1) = xyz[i];
    for (int i = 1; i <= n; ++i) body.V3.Type(i) = 1;
    body.V3.nXYZ = body.V3.kXYZ = n;
}

template <class Group>
void Nodal_Test_Set_Faces(Model& body, Group& g, const std::vector<int>& corners,
                          const std::vector<int>& types) {
    const int nF = static_cast<int>(types.size());
    if constexpr (Group::CORNERS == 3) {
        Model_Resize_T3(body, nF);
    } else {
        Model_Resize_Q4(body, nF);
    }
    for (std::size_t i = 0; i < corners.size(); ++i) g.Face(static_cast<int>(i) + 1) = corners[i];
    for (int f = 1; f <= nF; ++f) g.Type(f) = types[f - 1];
    g.nFace = nF;
    Nodal_Test_Build_Edges(body, g);
}

// Two quadrilaterals hinged on the edge from node 1 (origin) to node 2 (1, 0, 0): the first reaches
// towards +y, the second towards (0, cos psi, sin psi).
void Nodal_Test_Hinge(Model& body, double psi_deg, std::int32_t type1, std::int32_t type2) {
    const double psi = psi_deg * PI_R8 / 180.0, cy = std::cos(psi), cz = std::sin(psi);
    Nodal_Test_Set_Nodes(body, {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 1, cy, cz, 0, cy, cz});
    // Face 1 (1, 4, 3, 2) and face 2 (1, 2, 5, 6): the shared edge runs 2 -> 1 in face 1, 1 -> 2 in face 2.
    Nodal_Test_Set_Faces(body, body.Q4, {1, 4, 3, 2, 1, 2, 5, 6}, {type1, type2});
}

} // namespace

// Vectors given in a node's frame come out in global axes; the magnitude is that of the turned vector.
TEST(Q3DSRF_Nodal_Velocity, FramesTurnTheNodeVectors) {
    const double u[6] = {3, 4, 0, 1, 0, 0};
    double frames[18];
    std::copy(NODAL_TEST_IDENTITY, NODAL_TEST_IDENTITY + 9, frames);
    std::copy(NODAL_TEST_ROT_Z, NODAL_TEST_ROT_Z + 9, frames + 9);
    double val[2], vec[6];
    const Q3DSRF_Value_Range range = Q3DSRF_Velocity_Values(2, frames, u, val, vec);
    EXPECT_DOUBLE_EQ(val[0], 5.0);
    EXPECT_DOUBLE_EQ(vec[0], 3.0);
    EXPECT_DOUBLE_EQ(vec[1], 4.0);
    EXPECT_DOUBLE_EQ(vec[2], 0.0);
    EXPECT_DOUBLE_EQ(val[1], 1.0);
    EXPECT_DOUBLE_EQ(vec[3], 0.0);
    EXPECT_DOUBLE_EQ(vec[4], 1.0);
    EXPECT_DOUBLE_EQ(vec[5], 0.0);
    EXPECT_DOUBLE_EQ(range.Min, 1.0);
    EXPECT_DOUBLE_EQ(range.Max, 5.0);
}

// Boundary-condition values and vectors, with two upper dies, one lower die and one symmetry surface
// (T = 4).
TEST(Q3DSRF_Nodal_Boundary, ValuesAndVectorsByKindAndCode) {
    struct Case {
        const char* Name;
        int Kind, K;
        std::int32_t Flag;
        std::int32_t Codes[3]; // kind 1: the die-contact code in [0]
        const double* Frame;
        double Value, Vec[3];
    };
    const Case cases[] = {
        {"die contact, code 3", 1, 2, 1, {3, 0, 0}, NODAL_TEST_IDENTITY, 3.00001, {0, -1, 0}},
        {"die contact, code 10002", 1, 2, 1, {10002, 0, 0}, NODAL_TEST_IDENTITY, 1.00001, {0, 1, 0}},
        {"die contact, code 1 is none", 1, 2, 1, {1, 0, 0}, NODAL_TEST_IDENTITY, 0.00001, {0, 0, 0}},
        {"die contact, flag 0", 1, 2, 0, {3, 0, 0}, NODAL_TEST_IDENTITY, 0.00001, {0, 0, 0}},
        {"fixed dof 1, code 5, turned", 3, 1, 1, {5, 0, 0}, NODAL_TEST_ROT_Z, 5.00001, {0, 1, 0}},
        {"fixed dof 1, code 10003", 3, 1, 1, {10003, 0, 0}, NODAL_TEST_IDENTITY, 2.00001, {-1, 0, 0}},
        {"fixed dof 3, code 7", 3, 3, 1, {0, 0, 7}, NODAL_TEST_IDENTITY, 7.00001, {0, 0, 1}},
        {"fixed dof 2, flag 0", 3, 2, 0, {0, 9, 0}, NODAL_TEST_IDENTITY, 0.00001, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        double val = -1, vec[3] = {-1, -1, -1};
        Q3DSRF_Boundary_Values(c.Kind, c.K, 4, 1, &c.Flag, c.Codes, c.Frame, &val, vec);
        EXPECT_NEAR(val, c.Value, 1e-12);
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(vec[j], c.Vec[j], 1e-12);
    }
    // Symmetry planes: each code takes the first free component; a node without flag gets none.
    const std::int32_t flags[2] = {1, 0};
    const std::int32_t cond[6] = {0, 10002, 3, 4, 5, 6};
    double vec[6] = {};
    Q3DSRF_Symmetry_Marks(4, 2, flags, cond, vec);
    EXPECT_NEAR(vec[0], 3.00001, 1e-12);
    EXPECT_NEAR(vec[1], -3.00001, 1e-12);
    EXPECT_DOUBLE_EQ(vec[2], 0.0);
    for (int j = 3; j < 6; ++j) EXPECT_DOUBLE_EQ(vec[j], 0.0);
}

// The die velocity stands only where a node touches a die.
TEST(Q3DSRF_Nodal_Boundary, DieVelocityOnlyInContact) {
    const std::int32_t flags[4] = {1, 1, 1, 0};
    const std::int32_t ndie[4] = {2, 1, 10002, 5};
    const double v[12] = {3, 4, 0, 1, 1, 1, 2, 2, 2, 6, 8, 0};
    double val[4], vec[12];
    const Q3DSRF_Value_Range range = Q3DSRF_Die_Velocity_Values(4, flags, ndie, v, val, vec);
    EXPECT_DOUBLE_EQ(val[0], 5.0);
    EXPECT_DOUBLE_EQ(vec[1], 4.0);
    for (int i = 1; i < 4; ++i) EXPECT_DOUBLE_EQ(val[i], 0.0) << "node " << i + 1;
    for (int j = 3; j < 12; ++j) EXPECT_DOUBLE_EQ(vec[j], 0.0);
    EXPECT_DOUBLE_EQ(range.Min, 0.0);
    EXPECT_DOUBLE_EQ(range.Max, 5.0);
}

// Signed magnitudes of the interfacial stress and the nodal force.
TEST(Q3DSRF_Nodal_Vectors, SignedMagnitudes) {
    struct Case {
        const char* Name;
        bool Force;
        std::int32_t Flag, Codes[3];
        double F[3], Magnitude;
    };
    const Case cases[] = {
        {"stress, F2 negative", false, 1, {0, 0, 0}, {3, -4, 0}, -5},
        {"stress, F2 positive", false, 1, {0, 0, 0}, {3, 4, 0}, 5},
        {"stress, only F3", false, 1, {0, 0, 0}, {0, 0, -2}, 2},
        {"force, largest F2 negative", true, 1, {0, 5, 0}, {1, -3, 2}, -std::sqrt(14.0)},
        {"force, no code: sign of F2", true, 1, {0, 0, 0}, {-3, 1, 0}, std::sqrt(10.0)},
        {"force, code of the other class", true, 1, {10001, 0, 0}, {2, 2, -1}, 3},
        {"force, |F1| = |F2|: the first wins", true, 1, {7, 0, 0}, {-2, 2, 1}, -3},
        {"force, F3 strictly largest", true, 1, {7, 0, 0}, {1, 1, -3}, -std::sqrt(11.0)},
        {"force, flag 0", true, 0, {7, 0, 0}, {1, -3, 2}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        double val = 99, vec[3];
        const std::int32_t flag = c.Flag;
        Q3DSRF_Vector_Values(1, NODAL_TEST_ROT_Z, c.F, c.Force ? &flag : nullptr, c.Force ? c.Codes : nullptr,
                             &val, vec);
        EXPECT_NEAR(val, c.Magnitude, 1e-12);
        // The display vector is the turned vector, also where the magnitude is 0.
        EXPECT_NEAR(vec[0], -c.F[1], 1e-12);
        EXPECT_NEAR(vec[1], c.F[0], 1e-12);
        EXPECT_NEAR(vec[2], c.F[2], 1e-12);
    }
}

// Die-contact and underfill marks, T = 3 (two upper dies, one lower die).
TEST(Q3DSRF_Nodal_Contact, MarksBySlots) {
    struct Case {
        const char* Name;
        std::int32_t Flag, Ndie, Cond[3];
        double Marks[3];
        double Underfill;
    };
    const Case cases[] = {
        {"die code 2", 1, 2, {0, 0, 0}, {3.00001, 0, 0}, 0},
        {"die code 4", 1, 4, {0, 0, 0}, {1.00001, 0, 0}, 0},
        {"die code 10003", 1, 10003, {0, 0, 0}, {-2.00001, 0, 0}, 1},
        {"die and conditions", 1, 2, {5, 0, 10002}, {3.00001, -5.00001, 2.00001}, 0},
        {"no free slot for the third condition", 1, 2, {5, 6, 7}, {3.00001, -5.00001, -6.00001}, 0},
        {"flag 0", 0, 2, {5, 0, 0}, {0, 0, 0}, 1},
        {"die code 1 is no contact", 1, 1, {0, 0, 0}, {0, 0, 0}, 1},
        {"mark with integer part 0 holds its slot", 1, 5, {1, 0, 0}, {0.00001, -1.00001, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        double marks[3] = {}, under[3] = {};
        Q3DSRF_Die_Contact_Marks(3, 1, &c.Flag, &c.Ndie, c.Cond, marks);
        Q3DSRF_Underfill_Marks(1, &c.Flag, &c.Ndie, under);
        for (int j = 0; j < 3; ++j) {
            EXPECT_NEAR(marks[j], c.Marks[j], 1e-12) << "slot " << j + 1;
            EXPECT_DOUBLE_EQ(under[j], c.Underfill);
        }
    }
}

// Fold angles: a flat surface shows 180 everywhere; a hinge opened by psi measures 360 - psi; the
// free surface meeting a symmetry surface counts with the angle to its mirror image.
TEST(Q3DSRF_Nodal_Folding, HingeAnglesByFaceClass) {
    struct Case {
        const char* Name;
        double Psi;
        std::int32_t Type1, Type2;
        double Edge_Angle, Node_Value;
    };
    const Case cases[] = {
        {"right angle", 90, 1, 1, 270, 270},
        {"flat", 180, 1, 1, 180, 180},
        {"folded far", 270, 1, 1, 90, 90},
        {"nearly closed", 10, 1, 1, 350, 350},
        {"free to symmetry at 270: flat with its mirror", 90, 1, 1001, 270, 180},
        {"free to symmetry at 225", 135, 1001, 1, 225, 90},
        {"both on symmetry surfaces: nothing", 90, 1001, 1002, 0, 180},
        {"1000 to symmetry: its plain angle", 90, 1000, 1001, 270, 270},
        {"negative type words count by magnitude", 135, -1, -1001, 225, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Model body;
        Nodal_Test_Hinge(body, c.Psi, c.Type1, c.Type2);
        body.R1.Val1.Resize(18);
        const Q3DSRF_Value_Range range = Q3DSRF_Fold_Angles(body, 6);
        // The hinge edge is the one with two faces.
        int hinge = 0;
        for (int i = 1; i <= body.E2.nEdge; ++i)
            if (body.E2.Face(2 * i - 1) != 0 && body.E2.Face(2 * i) != 0) hinge = i;
        ASSERT_GT(hinge, 0);
        EXPECT_NEAR(body.E2.Angl(hinge), c.Edge_Angle, 1e-9);
        EXPECT_NEAR(body.R1.Val1(1), c.Node_Value, 1e-9);
        EXPECT_NEAR(body.R1.Val1(2), c.Node_Value, 1e-9);
        for (int i = 3; i <= 6; ++i) EXPECT_DOUBLE_EQ(body.R1.Val1(i), 180.0);
        EXPECT_NEAR(range.Min, std::min(180.0, c.Node_Value), 1e-9);
        EXPECT_NEAR(range.Max, std::max(180.0, c.Node_Value), 1e-9);
    }
}

// A closed cube of six quadrilaterals (outward corner order): every edge and every node 270.
TEST(Q3DSRF_Nodal_Folding, ClosedCubeAndFlatTriangles) {
    Model cube;
    Nodal_Test_Set_Nodes(cube, {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1});
    Nodal_Test_Set_Faces(cube, cube.Q4,
                         {1, 4, 3, 2, 5, 6, 7, 8, 1, 2, 6, 5, 2, 3, 7, 6, 3, 4, 8, 7, 4, 1, 5, 8},
                         {1, 1, 1, 1, 1, 1});
    cube.R1.Val1.Resize(24);
    ASSERT_EQ(cube.E2.nEdge, 12);
    Q3DSRF_Fold_Angles(cube, 8);
    for (int i = 1; i <= 12; ++i) EXPECT_NEAR(cube.E2.Angl(i), 270.0, 1e-9) << "edge " << i;
    for (int i = 1; i <= 8; ++i) EXPECT_NEAR(cube.R1.Val1(i), 270.0, 1e-9) << "node " << i;

    // A flat square of two triangles; the body's quadrilaterals (a folded hinge) are not used.
    Model square;
    Nodal_Test_Hinge(square, 90, 1, 1);
    Nodal_Test_Set_Faces(square, square.T3, {1, 2, 3, 1, 3, 4}, {1, 1});
    square.V3.XYZ(5 * 3 - 2) = 0; // keep the triangles' corners where they are
    square.R1.Val1.Resize(18);
    const Q3DSRF_Value_Range range = Q3DSRF_Fold_Angles(square, 6);
    for (int i = 1; i <= 6; ++i) EXPECT_DOUBLE_EQ(square.R1.Val1(i), 180.0) << "node " << i;
    EXPECT_DOUBLE_EQ(range.Min, 180.0);
    EXPECT_DOUBLE_EQ(range.Max, 180.0);
}

// Lists that do not agree (an edge its face does not list, a face or node number beyond the lists,
// coincident nodes) are logged or give 0, never a read outside the lists or a NaN.
TEST(Q3DSRF_Nodal_Folding, BrokenListsAndDegenerateEdges) {
    std::vector<std::string> lines;
    Log_Capture(&lines);
    {
        Model body;
        Nodal_Test_Hinge(body, 90, 1, 1);
        body.R1.Val1.Resize(18);
        for (int i = 1; i <= 8; ++i) body.Q4.Edge(i) = 1; // every face lists edge 1 only
        Q3DSRF_Fold_Angles(body, 6);
        for (int i = 1; i <= 6; ++i) EXPECT_FALSE(std::isnan(body.R1.Val1(i)));
    }
    {
        Model body;
        Nodal_Test_Hinge(body, 90, 1, 1);
        body.R1.Val1.Resize(18);
        for (int i = 1; i <= body.E2.nEdge; ++i) {
            if (body.E2.Face(2 * i) != 0) body.E2.Face(2 * i) = 77; // a face beyond the list
        }
        body.Q4.Face(1) = 1000; // a node beyond the list
        Q3DSRF_Fold_Angles(body, 6);
        for (int i = 1; i <= 6; ++i) EXPECT_DOUBLE_EQ(body.R1.Val1(i), 180.0);
    }
    Log_Capture(nullptr);
    bool logged = false;
    for (const std::string& l : lines) logged = logged || l.find("PST.WPCS(PST.nWPCS).Q4.Edge(noff") == 0;
    EXPECT_TRUE(logged);

    // Nodes 1 and 2 coincide: the edge has no length and marks its nodes as a sharp fold.
    Model body;
    Nodal_Test_Hinge(body, 135, 1, 1);
    body.V3.XYZ(4) = 0;
    body.R1.Val1.Resize(18);
    Q3DSRF_Fold_Angles(body, 6);
    EXPECT_DOUBLE_EQ(body.R1.Val1(1), 0.0);
    EXPECT_DOUBLE_EQ(body.R1.Val1(2), 0.0);
}

// The folding reader writes the last workpiece body only and gives it the legend 0 .. 360.
TEST(Q3DSRF_Nodal_Folding, ReaderOnTheLastBody) {
    Q3D_Field_Test_Reset(2);
    Model& body = PST.WPCS(2);
    Nodal_Test_Hinge(body, 90, 1, 1);
    PST.WPCS(1).Range_Max = 7;
    Q3DSRF_Unit unit;
    unit.Head.NUMNP = 6;
    unit.Head.Header[1] = 2.5;
    std::int32_t s = 1, c = 1;
    Q3DSRF_Read_Folding(unit, s, c);
    EXPECT_EQ(body.R1.nVal, 6);
    EXPECT_DOUBLE_EQ(body.R1.Val1(1), 270.0);
    EXPECT_DOUBLE_EQ(body.Value_Min, 180.0);
    EXPECT_DOUBLE_EQ(body.Value_Max, 270.0);
    EXPECT_DOUBLE_EQ(body.Range_Min, 0.0);
    EXPECT_DOUBLE_EQ(body.Range_Max, 360.0);
    EXPECT_DOUBLE_EQ(PST.WPCS(1).Range_Max, 7.0);
    EXPECT_DOUBLE_EQ(PST.Time, 2.5);
}

// Plastic region: an effective value of 0.0001 or more is plastic; only the values the body holds.
TEST(Q3DSRF_Nodal_Plastic, ThresholdAndBounds) {
    Q3D_Field_Test_Reset(1);
    Model& body = PST.WPCS(1);
    body.R1.Val1.Resize(12);
    body.R1.Val2.Resize(12);
    const double effective[4] = {0.0001, 0.0000999, 2.0, -1.0};
    for (int i = 0; i < 4; ++i) body.R1.Val1(i + 1) = effective[i];
    body.R1.Val1(4) = 5.0;
    body.R1.nVal = 3; // the fourth value is not the step's
    Q3DSRF_Unit unit;
    std::int32_t s = 7, c = 7;
    Q3DSRF_Mark_Plastic_Region(unit, s, c);
    const double flags[3] = {1, 0, 1};
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(body.R1.Val1(i + 1), flags[i]);
        for (int j = 1; j <= 3; ++j) EXPECT_DOUBLE_EQ(body.R1.Val2(3 * i + j), flags[i]);
    }
    EXPECT_DOUBLE_EQ(body.R1.Val1(4), 5.0);
    EXPECT_DOUBLE_EQ(body.Range_Max, 1.0);
    EXPECT_DOUBLE_EQ(body.Value_Max, 1.0);
}

// With the Mother Ring switch on the nodal readers show zeros (die contact and boundary conditions
// with their ranges 0 .. T, underfill all unfilled), over room for the mirror copies.
TEST(Q3DSRF_Nodal_Ring, ZerosAndRanges) {
    struct Case {
        const char* Name;
        Q3D_Field_Reader Read;
        std::int32_t S, C;
        double Weight, Top;
    };
    const Case cases[] = {
        {"boundary conditions", Q3DSRF_Read_Boundary_Conditions, 1, 2, 0, 3},
        {"die velocity", Q3DSRF_Read_Die_Velocity, 1, 1, 0, 0},
        {"nodal force", Q3DSRF_Read_Nodal_Force, 1, 1, 0, 0},
        {"interfacial stress", Q3DSRF_Read_Interfacial_Stress, 1, 1, 0, 0},
        {"die contact", Q3DSRF_Read_Die_Contact, 1, 1, 0, 3},
        {"underfill", Q3DSRF_Read_Underfill, 1, 1, 1, 1},
        {"velocity", Q3DSRF_Read_Velocity, 1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Q3D_Field_Test_Reset(2, 3);
        PST.Ring_Switch = 1;
        PST.Mirror.On = 1;
        PST.Mirror.WPCS = Model_Word(0, 4);
        Model& body = PST.WPCS(2);
        Q3D_Field_Test_Stale(body, 6, 7.0);
        PST.WPCS(1).Range_Max = 7.0;
        Q3DSRF_Unit unit;
        unit.Head.NUMNP = 50;
        unit.Head.NUMNPRING = 5;
        unit.Head.Header[1] = 4.0;
        std::int32_t s = c.S, comp = c.C;
        c.Read(unit, s, comp);
        EXPECT_EQ(body.R1.nVal, 5);
        EXPECT_GE(body.R1.Val1.Count(), 3 * 5 * 4);
        EXPECT_GE(body.R1.Val2.Count(), 3 * 5 * 4);
        for (int i = 1; i <= 15; ++i) {
            if (c.Weight == 0) {
                EXPECT_DOUBLE_EQ(body.R1.Val1(i), 0.0);
            }
            EXPECT_DOUBLE_EQ(body.R1.Val2(i), c.Weight);
        }
        EXPECT_DOUBLE_EQ(body.Value_Min, 0.0);
        EXPECT_DOUBLE_EQ(body.Value_Max, c.Top);
        EXPECT_DOUBLE_EQ(PST.WPCS(1).Range_Min, 0.0);
        EXPECT_DOUBLE_EQ(PST.WPCS(1).Range_Max, c.Top);
        EXPECT_DOUBLE_EQ(PST.Time, 4.0);
    }
}

namespace {

// A 2 x 2 x 2 hexahedral block (27 nodes) whose step holds every section the nodal readers take:
// identity frames but node 2's (a quarter turn about z), velocities, forces, interfacial stress,
// die velocity, fixed degree-of-freedom codes, node flags, die-contact codes and condition codes.
Q3D_Test_File Nodal_File_Test_Block() {
    const Q3D_Test_Mesh mesh = Q3D_Test_Hex_Block(2, 2, 2, 1.0);
    Q3D_Test_Step step = Q3D_Test_Mesh_Step(mesh, 1, 0.75);
    const int n = mesh.NUMNP;
    std::vector<double> frames, u, force, stress, die_v;
    std::vector<std::int32_t> flags(n, 0), nbcd(3 * n, 0), ndie(n, 0), cond(3 * n, 0);
    for (int i = 1; i <= n; ++i) {
        const double* f = i == 2 ? NODAL_TEST_ROT_Z : NODAL_TEST_IDENTITY;
        frames.insert(frames.end(), f, f + 9);
        if (i == 1) {
            u.insert(u.end(), {3, 4, 0});
        } else if (i == 2) {
            u.insert(u.end(), {1, 0, 0});
        } else {
            u.insert(u.end(), {0, 0, static_cast<double>(i)});
        }
        force.insert(force.end(), {1, -3, 2});
        stress.insert(stress.end(), i == 1 ? std::initializer_list<double>{3, -4, 0}
                                           : std::initializer_list<double>{1, 0, 0});
        die_v.insert(die_v.end(), {3, 4, 0});
    }
    flags[0] = flags[1] = 1;
    nbcd[0] = 5;     // node 1, direction 1
    nbcd[3] = 10003; // node 2, direction 1
    ndie[0] = 2;     // node 1 touches die 1
    ndie[1] = 1;     // node 2 touches nothing
    cond[1] = 5;     // node 1, second code
    step.N[2] = frames;
    step.N[3] = u;
    step.N[6] = force;
    step.N[19] = stress;
    step.N[22] = die_v;
    step.W5[1] = nbcd;
    step.W5[2] = flags;
    step.W5[8] = ndie;
    step.W5[14] = cond;
    Q3D_Test_File file;
    file.Steps = {step};
    return file;
}

} // namespace

// Every nodal reader on a written block: node values, vectors, the step range and the legend range
// of both workpiece bodies, the step time.
TEST(Q3DSRF_Nodal_File, ReadersOnAWrittenBlock) {
    const std::string path = Q3D_Field_Test_Path("block.q3dsrf");
    ASSERT_TRUE(Q3D_Test_Write(path, Nodal_File_Test_Block()));
    struct Case {
        const char* Name;
        Q3D_Field_Reader Read;
        std::int32_t S, C;
        double Value1, Vec1[3], Value2, Vec2[3];
        double Min, Max, Legend_Min, Legend_Max;
    };
    const double r14 = std::sqrt(14.0);
    const Case cases[] = {
        {"velocity", Q3DSRF_Read_Velocity, 1, 1, 5, {3, 4, 0}, 1, {0, 1, 0}, 1, 27, 1, 27},
        {"nodal force", Q3DSRF_Read_Nodal_Force, 1, 1, -r14, {1, -3, 2}, -r14, {3, 1, 2}, -r14, 0, -r14, 0},
        {"interfacial stress",
         Q3DSRF_Read_Interfacial_Stress,
         1,
         1,
         -5,
         {3, -4, 0},
         1,
         {0, 1, 0},
         -5,
         1,
         -5,
         1},
        {"die velocity", Q3DSRF_Read_Die_Velocity, 1, 1, 5, {3, 4, 0}, 0, {0, 0, 0}, 0, 5, 0, 5},
        {"fixed dof 1",
         Q3DSRF_Read_Boundary_Conditions,
         3,
         1,
         5.00001,
         {1, 0, 0},
         1.00001,
         {0, -1, 0},
         0,
         3,
         0,
         3},
        {"die contact", Q3DSRF_Read_Die_Contact, 1, 1, 0, {3.00001, -5.00001, 0}, 0, {0, 0, 0}, 0, 3, 0, 3},
        {"underfill", Q3DSRF_Read_Underfill, 1, 1, 0, {0, 0, 0}, 0, {1, 1, 1}, 0, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Q3D_Field_Test_Reset(2, 3);
        Q3DSRF_Unit unit;
        ASSERT_TRUE(Q3D_Field_Test_Open(path, unit));
        Model& body = PST.WPCS(2);
        std::int32_t s = c.S, comp = c.C;
        c.Read(unit, s, comp);
        Q3DSRF_Close(unit);
        EXPECT_EQ(body.R1.nVal, 27);
        EXPECT_EQ(PST.WPCS(1).R1.nVal, 0); // only the last body takes values
        if (c.Read != Q3DSRF_Read_Die_Contact && c.Read != Q3DSRF_Read_Underfill) {
            EXPECT_NEAR(body.R1.Val1(1), c.Value1, 1e-12);
            EXPECT_NEAR(body.R1.Val1(2), c.Value2, 1e-12);
        }
        for (int j = 1; j <= 3; ++j) {
            EXPECT_NEAR(body.R1.Val2(j), c.Vec1[j - 1], 1e-12) << "node 1, " << j;
            EXPECT_NEAR(body.R1.Val2(3 + j), c.Vec2[j - 1], 1e-12) << "node 2, " << j;
        }
        Q3D_Field_Test_Expect_Ranges(body, c.Min, c.Max, c.Legend_Min, c.Legend_Max, 2, 0.75);
    }
    std::remove(path.c_str());
}

// Short sections refuse the field (nothing of an earlier read stays), with the section-length box
// once per file however often the field is read; an empty section clears it without a box.
TEST(Q3DSRF_Nodal_File, ShortAndEmptySectionsRefuseTheField) {
    struct Case {
        const char* Name;
        Q3D_Field_Reader Read;
        std::int32_t S;
        bool Words; // the section is a word-5 block
        int Section;
        int Cut;         // values left out of the section; -1 writes it empty
        const char* Box; // the check text the box opens with; nullptr: no box
    };
    const Case cases[] = {
        {"velocity short", Q3DSRF_Read_Velocity, 1, false, 3, 1, "N(4) - N(3) < NUMNP * 3"},
        {"velocity empty", Q3DSRF_Read_Velocity, 1, false, 3, -1, nullptr},
        {"frames short for the velocity", Q3DSRF_Read_Velocity, 1, false, 2, 1, "N(3) - N(2) < NUMNP * 9"},
        {"frames empty", Q3DSRF_Read_Velocity, 1, false, 2, -1, nullptr},
        {"frames short for the force", Q3DSRF_Read_Nodal_Force, 1, false, 2, 9, "N(3) - N(2) < NUMNP * 9"},
        {"interfacial stress short", Q3DSRF_Read_Interfacial_Stress, 1, false, 19, 3,
         "N(20) - N(19) < NUMNP * 3"},
        {"die velocity short", Q3DSRF_Read_Die_Velocity, 1, false, 22, 2, "N(23) - N(22) < NUMNP * 3"},
        {"fixed dof codes short", Q3DSRF_Read_Boundary_Conditions, 3, true, 1, 1,
         "W5(2) - W5(1) < NUMNP * 3"},
        {"flags short for the contact", Q3DSRF_Read_Die_Contact, 1, true, 2, 1, "W5(3) - W5(2) < NUMNP"},
        {"condition codes short for symmetry planes", Q3DSRF_Read_Boundary_Conditions, 2, true, 14, 3,
         "W5(15) - W5(14) < NUMNP * 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Q3D_Test_File written = Nodal_File_Test_Block();
        Q3D_Test_Step& step = written.Steps[0];
        if (c.Words) {
            auto& list = step.W5[c.Section];
            list.resize(c.Cut < 0 ? 0 : list.size() - c.Cut);
        } else {
            auto& list = step.N[c.Section];
            list.resize(c.Cut < 0 ? 0 : list.size() - c.Cut);
        }
        const std::string path = Q3D_Field_Test_Path("cut.q3dsrf");
        ASSERT_TRUE(Q3D_Test_Write(path, written));
        Scoped_Hook_Recorder hooks;
        Q3D_Field_Test_Reset(1, 3);
        Model& body = PST.WPCS(1);
        Q3DSRF_Unit unit;
        ASSERT_TRUE(Q3D_Field_Test_Open(path, unit));
        for (int pass = 0; pass < 2; ++pass) {
            Q3D_Field_Test_Stale(body, 81, 7.0);
            body.R1.nVal = 27;
            std::int32_t s = c.S, comp = 1;
            c.Read(unit, s, comp);
            EXPECT_EQ(body.R1.nVal, 0);
            for (int i = 1; i <= 81; ++i) {
                ASSERT_NE(body.R1.Val1(i), 7.0) << "value " << i;
                ASSERT_NE(body.R1.Val2(i), 7.0) << "weight " << i;
            }
        }
        Q3DSRF_Close(unit);
        Q3D_Field_Test_Expect_Box(hooks, c.Box);
        std::remove(path.c_str());
    }
}

// Folding on the workpiece body the step read builds of a 2 x 2 x 2 block: the nodes on the block's
// edges and corners fold by a right angle (270 with the faces' outward order), the face centres and
// the inner node stay flat; the edge angles stand in degrees.
TEST(Q3DSRF_Nodal_File, FoldingOnTheBuiltBlock) {
    const std::string path = Q3D_Field_Test_Path("fold.q3dsrf");
    // The node flags as the mesh step writes them (they choose the surface faces).
    Q3D_Test_File written = Nodal_File_Test_Block();
    written.Steps[0].W5[2] = Q3D_Test_Mesh_Step(Q3D_Test_Hex_Block(2, 2, 2, 1.0), 1, 0.75).W5[2];
    ASSERT_TRUE(Q3D_Test_Write(path, written));
    Q3D_Field_Test_Reset(0);
    Q3DSRF_Unit unit;
    ASSERT_TRUE(Q3D_Field_Test_Open(path, unit));
    Q3DSRF_Read_Header_Coordinates(unit);
    ASSERT_EQ(PST.nWPCS, 1);
    PST_Keep_Group_Counts(1, 0, 0);
    std::int32_t s = 1, c = 1;
    Q3DSRF_Read_Folding(unit, s, c);
    Q3DSRF_Close(unit);
    std::remove(path.c_str());
    const Model& body = PST.WPCS(1);
    ASSERT_EQ(body.R1.nVal, 27);
    for (int i = 1; i <= 27; ++i) {
        const double* p = body.V3.XYZ.At(3 * i - 2);
        int on_faces = 0; // block faces the node lies on
        for (int j = 0; j < 3; ++j) on_faces += (p[j] == 0.0 || p[j] == 2.0) ? 1 : 0;
        EXPECT_NEAR(body.R1.Val1(i), on_faces >= 2 ? 270.0 : 180.0, 1e-9) << "node " << i;
    }
    for (int i = 1; i <= body.E2.kEdge; ++i) {
        const double a = body.E2.Angl(i);
        EXPECT_TRUE(std::fabs(a - 180.0) < 1e-9 || std::fabs(a - 270.0) < 1e-9) << "edge " << i << ": " << a;
    }
    Q3D_Field_Test_Expect_Ranges(body, 180, 270, 0, 360, 1, 0.75);
}
