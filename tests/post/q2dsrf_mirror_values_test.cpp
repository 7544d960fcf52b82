// Values of the mirror copies of 2-D result bodies: scalar and vector fields over two and four
// copies, axisymmetric and plane-strain results, the flip byte off and on, checked against copies
// turned or shifted here by the rule of the sweep (copy j at j steps, or j - C steps with the flip);
// die wear with its arrows (directions) and wear points as the die wear reader lays them.
#include "post/q2dsrf_mirror_values.h"

#include "model/records/model_arrays.h"
#include "model/records/post_record.h"
#include "post/q2dsrf_later.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double Q2D_MIRROR_PI = 3.141592653589793;

// (x, y, z) turned by `degrees` about the y axis through the origin by the right-hand rule.
std::vector<double> Q2d_Mirror_Turn_Y(const double* p, double degrees) {
    const double a = degrees * Q2D_MIRROR_PI / 180.0, c = std::cos(a), s = std::sin(a);
    return {c * p[0] + s * p[2], p[1], -s * p[0] + c * p[2]};
}

// The shown result's settings: symmetry kind, 90 degrees (or a depth of 90) per copy about the y
// axis, the flip byte, the mirror display on, the field code negated as after a step change.
void Q2d_Mirror_Settings(std::int16_t symmetry, bool flip, std::int32_t code, std::int16_t copies) {
    PST.Kind = Model_Word(2, symmetry);
    PST.Mirror.On = 1;
    PST.Mirror.Angl = 90.0;
    const double axis[6] = {0, 0, 0, 0, 1, 0};
    std::copy(axis, axis + 6, PST.Mirror.P);
    PST.Mirror.Flip = flip ? 1 : 0;
    PST.Mirror.WPCS = PST.Mirror.UDIE = PST.Mirror.LDIE = Model_Word(0, copies);
    PST.Variable = Model_Word(static_cast<std::int16_t>(-code), 0);
    PST.Ring_Switch = 0;
}

// A body of two nodes with section values 1.5, -2 and, three (or four) per node, the vectors or points
// (1, 2, 3), (-4, 0.5, 6) (and fourth values 8, 9), lists sized for `copies` + 1 copies, copy room
// filled with 77.
void Q2d_Mirror_Body(Model& body, std::int32_t copies, int a, int v) {
    const int n = 2, room = n * (copies + 1);
    Model_Resize_R1(body, room);
    Array_Resize_R8(body.R1.Val1, a * room);
    Array_Resize_R8(body.R1.Val2, v * room);
    for (double& x : body.R1.Val1) x = 77;
    for (double& x : body.R1.Val2) x = 77;
    const double val[2][3] = {{1.5, 0.25, -1}, {-2, 4, 5}};
    const double vec[2][4] = {{1, 2, 3, 8}, {-4, 0.5, 6, 9}};
    for (int k = 0; k < n; ++k) {
        for (int c = 0; c < a; ++c) body.R1.Val1(a * k + c + 1) = val[k][c];
        for (int c = 0; c < v; ++c) body.R1.Val2(v * k + c + 1) = vec[k][c];
    }
    body.R1.nVal = n;
    body.R2.nVal = 5;
}

void Q2d_Mirror_Clear() {
    Model_Array_Free(PST.WPCS, PST.nWPCS);
    Model_Array_Free(PST.UDIE, PST.nUDIE);
    Model_Array_Free(PST.LDIE, PST.nLDIE);
    PST.Kind = 0;
    PST.Mirror = PST_Mirror_Settings{};
    PST.Variable = 0;
    PST.Ring_Switch = 0;
}

// Where copy j of a section point or direction lies: j steps on (j - C with the flip byte).
std::vector<double> Q2d_Mirror_Expected(const double* p, bool point, std::int16_t symmetry, bool flip, int j,
                                        int copies) {
    const double steps = flip ? j - copies : j;
    if (symmetry == 1) return Q2d_Mirror_Turn_Y(p, steps * 90.0);
    return {p[0], p[1], point ? p[2] - steps * 90.0 : p[2]};
}

} // namespace

// One table over the field kinds (workpiece scalar, workpiece vector, die point, die wear), two and
// four copies, both symmetries and the flip byte: every copy holds the section's values, turned or
// shifted where the rule says, the counts N (C + 1) and 0.
TEST(Q2DSRF_Mirror_Values, CopiesFollowTheSweep) {
    struct Field {
        const char* Name;
        std::int32_t Code;
        bool Die;
        int A, V; // values per node in Val1 and Val2
    };
    const Field fields[] = {
        {"workpiece scalar", 1, false, 1, 3},
        {"workpiece vector", 12, false, 1, 3},
        {"die temperature", 81, true, 1, 3},
        {"die wear", 93, true, 3, 4},
    };
    for (const Field& f : fields)
        for (std::int16_t copies : {1, 3})
            for (std::int16_t symmetry : {1, 2})
                for (bool flip : {false, true}) {
                    SCOPED_TRACE(std::string(f.Name) + ", " + std::to_string(copies + 1) +
                                 " copies, symmetry " + std::to_string(symmetry) + (flip ? ", flip" : ""));
                    Q2d_Mirror_Settings(symmetry, flip, f.Code, copies);
                    Model_Array& bodies = f.Die ? PST.UDIE : PST.WPCS;
                    std::int32_t& count = f.Die ? PST.nUDIE : PST.nWPCS;
                    Model_Array_Resize(bodies, count, 1);
                    Model& body = bodies(1);
                    Q2d_Mirror_Body(body, copies, f.A, f.V);
                    const std::vector<double> val0(body.R1.Val1.begin(), body.R1.Val1.begin() + 2 * f.A);
                    const std::vector<double> vec0(body.R1.Val2.begin(), body.R1.Val2.begin() + 2 * f.V);
                    Q2DSRF_Mirror_Values_WPCS();
                    Q2DSRF_Mirror_Values_Upper_Die();
                    Q2DSRF_Mirror_Values_Lower_Die();
                    EXPECT_EQ(body.R1.nVal, 2 * (copies + 1));
                    EXPECT_EQ(body.R2.nVal, 0);
                    const bool scalar = f.Code == 1;
                    const bool vector_moves = f.Code == 12;
                    for (int j = 0; j <= copies; ++j)
                        for (int k = 0; k < 2; ++k) {
                            SCOPED_TRACE("copy " + std::to_string(j) + ", node " + std::to_string(k + 1));
                            const int d = 2 * j + k;
                            if (f.Code == 93) {
                                const std::vector<double> p =
                                    Q2d_Mirror_Expected(&val0[3 * k], true, symmetry, flip, j, copies);
                                for (int c = 0; c < 3; ++c)
                                    EXPECT_NEAR(body.R1.Val1(3 * d + c + 1), p[c], 1e-9);
                                const std::vector<double> q =
                                    Q2d_Mirror_Expected(&vec0[4 * k], false, symmetry, flip, j, copies);
                                for (int c = 0; c < 3; ++c)
                                    EXPECT_NEAR(body.R1.Val2(4 * d + c + 1), q[c], 1e-9);
                                EXPECT_EQ(body.R1.Val2(4 * d + 4), vec0[4 * k + 3]);
                                continue;
                            }
                            EXPECT_EQ(body.R1.Val1(d + 1), val0[k]);
                            if (scalar) {
                                for (int c = 0; c < 3; ++c)
                                    EXPECT_EQ(body.R1.Val2(3 * d + c + 1), j == 0 ? vec0[3 * k + c] : 77.0);
                                continue;
                            }
                            const std::vector<double> p =
                                Q2d_Mirror_Expected(&vec0[3 * k], !vector_moves, symmetry, flip, j, copies);
                            for (int c = 0; c < 3; ++c) EXPECT_NEAR(body.R1.Val2(3 * d + c + 1), p[c], 1e-9);
                        }
                    Q2d_Mirror_Clear();
                }
}

// The cases the rule sets apart: a copy count of 0 leaves the lists and sets the second count to 0;
// die wear leaves the workpiece's counts while the dies get N (C + 1); the codes 90, 91 and 108 copy
// the workpiece vectors unturned; with the Mother Ring shown the workpiece stays untouched and the
// dies are still extended; the dies take no copies for a workpiece field.
TEST(Q2DSRF_Mirror_Values, RulesByCodeAndSwitch) {
    struct Case {
        const char* Name;
        std::int32_t Code;
        std::int16_t Copies;
        bool Ring;
        std::int32_t Workpiece_nVal, Die_nVal; // afterwards
        std::int32_t Workpiece_Aux;
        bool Workpiece_Vectors_Copied; // vector of node 1 in copy 1 equals the section's
    };
    const Case cases[] = {
        {"no copies", 1, 0, false, 2, 2, 0, false},       {"die wear", 93, 1, false, 2, 4, 5, false},
        {"underfill", 90, 1, false, 4, 2, 0, true},       {"die contact", 91, 3, false, 8, 2, 0, true},
        {"symmetry plane", 108, 1, false, 4, 2, 0, true}, {"mother ring", 82, 1, true, 2, 4, 5, false},
        {"flow line", 10, 1, false, 4, 2, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Q2d_Mirror_Settings(1, false, c.Code, c.Copies);
        PST.Ring_Switch = c.Ring ? 1 : 0;
        Model_Array_Resize(PST.WPCS, PST.nWPCS, 1);
        Model_Array_Resize(PST.LDIE, PST.nLDIE, 1);
        const int a = c.Code == 93 ? 3 : 1, v = c.Code == 93 ? 4 : 3;
        Q2d_Mirror_Body(PST.WPCS(1), c.Copies, 1, 3);
        Q2d_Mirror_Body(PST.LDIE(1), c.Copies, a, v);
        const std::vector<double> before(PST.WPCS(1).R1.Val2.begin(), PST.WPCS(1).R1.Val2.end());
        Q2DSRF_Mirror_Values_WPCS();
        Q2DSRF_Mirror_Values_Upper_Die();
        Q2DSRF_Mirror_Values_Lower_Die();
        const Model& w = PST.WPCS(1);
        EXPECT_EQ(w.R1.nVal, c.Workpiece_nVal);
        EXPECT_EQ(w.R2.nVal, c.Workpiece_Aux);
        EXPECT_EQ(PST.LDIE(1).R1.nVal, c.Die_nVal);
        if (c.Copies == 0) {
            EXPECT_EQ(std::vector<double>(w.R1.Val2.begin(), w.R1.Val2.end()), before);
            EXPECT_EQ(w.R1.Val1(1), 1.5);
        }
        if (c.Workpiece_Vectors_Copied) {
            for (int k = 1; k <= 3; ++k) EXPECT_EQ(w.R1.Val2(6 + k), before[static_cast<std::size_t>(k - 1)]);
        }
        if (c.Ring || c.Code == 93) {
            EXPECT_EQ(std::vector<double>(w.R1.Val2.begin(), w.R1.Val2.end()), before);
            EXPECT_EQ(w.R1.Val1(3), 77.0); // no copy written
        }
        Q2d_Mirror_Clear();
    }
}

// The step read's mirror-copy call, with the passes installed as the program installs them, extends
// the workpiece and the die bodies alike.
TEST(Q2DSRF_Mirror_Values, ThroughTheStepReadsCall) {
    Q2d_Mirror_Settings(2, false, 82, 1);
    Model_Array_Resize(PST.WPCS, PST.nWPCS, 1);
    Model_Array_Resize(PST.UDIE, PST.nUDIE, 1);
    Q2d_Mirror_Body(PST.WPCS(1), 1, 1, 3);
    Q2d_Mirror_Body(PST.UDIE(1), 1, 1, 3);
    Q2DSRF_Later_Readers later;
    later.Contact_Flags = Q2DSRF_Mirror_Value_Passes;
    const Q2DSRF_Later_Readers before = Q2DSRF_Set_Later_Readers(std::move(later));
    Q2DSRF_Contact_Flag_Passes();
    Q2DSRF_Set_Later_Readers(before);
    EXPECT_EQ(PST.WPCS(1).R1.nVal, 4);
    EXPECT_EQ(PST.WPCS(1).R1.Val1(4), -2.0);
    EXPECT_EQ(PST.UDIE(1).R1.nVal, 4);
    EXPECT_EQ(PST.UDIE(1).R1.Val2(12), 6.0 - 90.0); // node 2's point in copy 1, 90 deeper
    Q2d_Mirror_Clear();
}
