#include "q2dsrf_vectors_fixture.h"

#include "post/q2dsrf_deformed.h"
#include "post/q2dsrf_wpcs.h"

#include <cmath>

namespace {

// Three nodes at (0, 0), (1, 0), (1, 1) with axes (1, 0), (0, 1), (1, 0) and velocities whose
// longest (node 3) is 0.5 long.
Q2dvec_Step Deformed_Step() {
    Q2dvec_Step st;
    st.NUMNP = 3;
    st.N[1] = {0, 0, 1, 0, 1, 1};
    st.N[2] = {1, 0, 0, 1, 1, 0};
    st.N[3] = {0.1, 0, 0.2, 0, 0.3, 0.4};
    return st;
}

// Node positions as the workpiece build stores them before the deformed shape, and the area its
// previous build left.
void Deformed_Place_Nodes(Model& body, double area) {
    const double xyz[9] = {0, 0, 0, 1, 0, 0, 1, 1, 0};
    body.V3.XYZ.Resize(9);
    std::copy(xyz, xyz + 9, body.V3.XYZ.begin());
    body.V3.nXYZ = 3;
    body.Volume = area;
}

// The global vectors of the step: node 2's (0.2, 0) in axes (0, 1) is (0, 0.2).
const double DEFORMED_GLOBAL[9] = {0.1, 0, 0, 0, 0.2, 0, 0.3, 0.4, 0};

} // namespace

// The base length and the automatic factor by analysis kind, area and shown variable.
TEST(Q2DSRF_Deformed_Scale, BaseLengthAndAutomaticFactor) {
    const struct {
        const char* Name;
        std::int32_t Kind;
        double Area;
        std::int32_t Copies;
        std::int32_t Variable;
        bool Known;
        double Factor; // with the longest vector 0.5
    } cases[] = {
        {"2-D forming", 2, 30000, 0, 0, true, 20},
        {"2-D die analysis", -2, 30000, 0, 0, true, 20},
        {"nodal force shown", 2, 30000, 0, Model_Word(-94, 3), true, 40},
        {"interfacial stress shown", 2, 30000, 0, 95, true, 40},
        {"nodal velocity shown", 2, 30000, 0, -12, true, 40},
        {"symmetry kind in the high half", Model_Word(2, 1), 30000, 0, 40, true, 20},
        {"3-D: 72 copies of the area", 3, 50000.0 / 72 * 8, 72, 0, true, 4},
        {"3-D with no copy count", -3, 50000.0 * 8, 0, 0, true, 4},
        {"no area yet", 2, 0, 0, 0, true, 0},
        {"negative area, 2-D", 2, -300, 0, 0, true, 0},
        {"negative area, 3-D", 3, -50000, 1, 0, true, 0},
        {"another kind", 1, 30000, 0, 0, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        double base = 0;
        ASSERT_EQ(Q2DSRF_Deformed_Base_Length(c.Kind, c.Area, c.Copies, base), c.Known);
        if (c.Known) {
            EXPECT_NEAR(Q2DSRF_Deformed_Scale(base, c.Variable, 0.5), c.Factor, 1e-12);
        }
    }
}

// With the deformed shape on, the build takes the nodal vectors as the field and moves every node by
// the factor times its vector: the automatic factor makes the longest vector move by the base length
// (L = 10 for the area 30000), a user factor is kept as it is.
TEST_F(Q2dvec_Test, DeformedShapeMovesTheNodesByTheScaledVectors) {
    const struct {
        const char* Name;
        std::int32_t Mode;
        double User_Factor;
        double Area;
        std::int32_t Variable;
        double Factor;
    } cases[] = {
        {"automatic", 0, 0, 30000, 40, 20},
        {"automatic, nodal force shown", 0, 0, 30000, -94, 40},
        {"automatic after an emptied body array", 0, 0, 0, 40, 0},
        {"user defined", 1, 5, 30000, 40, 5},
        {"user defined, no area", 1, 5, 0, 40, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Load(Deformed_Step(), "deformed");
        Deformed_Place_Nodes(Body(), c.Area);
        PST.Kind = 2;
        PST.Deformed_Switch = 1;
        PST.Scale.Mode = c.Mode;
        PST.Scale.Factor = c.User_Factor;
        PST.Variable = c.Variable;
        Q2DSRF_Read_Deformed_Shape(unit);
        EXPECT_NEAR(PST.Scale.Factor, c.Factor, 1e-12);
        const double start[9] = {0, 0, 0, 1, 0, 0, 1, 1, 0};
        for (int j = 0; j < 9; ++j) {
            EXPECT_NEAR(Body().V3.XYZ.Data()[j], start[j] + c.Factor * DEFORMED_GLOBAL[j], 1e-12) << j;
            EXPECT_NEAR(Vec(j), DEFORMED_GLOBAL[j], 1e-15) << j;
        }
        EXPECT_NEAR(Val(0), 0.1, 1e-15);
        EXPECT_NEAR(Val(1), 0.2, 1e-15);
        EXPECT_NEAR(Val(2), 0.5, 1e-15);
        EXPECT_EQ(Body().R1.nVal, 3);
        EXPECT_NEAR(Body().Range_Min, 0.1, 1e-15);
        EXPECT_NEAR(Body().Range_Max, 0.5, 1e-15);
        EXPECT_EQ(PST.Time, 2.5);
    }
}

// A velocity component that is no number (NaN, +inf, -inf at node 3's x) has no value: the node does
// not move along it (it keeps a finite place), the automatic factor is taken from the longest finite
// vector (node 2's 0.2: 10 / 0.2), and the other nodes move by it.
TEST_F(Q2dvec_Test, DeformedShapeMovesNoNodeByAVelocityWithoutAValue) {
    for (const double none : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        SCOPED_TRACE(none);
        Q2dvec_Step st = Deformed_Step();
        st.N[3][4] = none;
        Load(st, "deformed_none");
        Deformed_Place_Nodes(Body(), 30000);
        PST.Kind = 2;
        PST.Deformed_Switch = 1;
        PST.Scale.Mode = 0;
        PST.Variable = 40;
        Q2DSRF_Read_Deformed_Shape(unit);
        EXPECT_NEAR(PST.Scale.Factor, 50, 1e-12);
        const double moved[9] = {5, 0, 0, 1, 10, 0, 1, 21, 0};
        for (int j = 0; j < 9; ++j) EXPECT_NEAR(Body().V3.XYZ.Data()[j], moved[j], 1e-12) << j;
        EXPECT_FALSE(std::isfinite(Val(2)));
    }
}

// Cases in which the nodes stay where they are: the deformed shape off or the Mother Ring shown
// (nothing changes), all vectors zero (the automatic factor 1), a step without nodal axes (the field
// cleared), a short velocity section (refused with its box), an analysis kind that is no 2-D one.
TEST_F(Q2dvec_Test, DeformedShapeLeavesTheNodesWhenItCannotApply) {
    const struct {
        const char* Name;
        std::function<void(Q2dvec_Step&)> Change;
        std::int32_t Switch, Ring, Kind;
        bool Untouched; // no field of the body changed
        double Factor;  // automatic factor afterwards
        std::int32_t nVal;
        const char* Box;
    } cases[] = {
        {"deformed shape off", [](Q2dvec_Step&) {}, 0, 0, 2, true, 7, 42, ""},
        {"Mother Ring shown", [](Q2dvec_Step&) {}, 1, 1, 2, true, 7, 42, ""},
        {"all vectors zero", [](Q2dvec_Step& st) { st.N[3] = {0, 0, 0, 0, 0, 0}; }, 1, 0, 2, false, 1, 3, ""},
        {"no nodal axes", [](Q2dvec_Step& st) { st.N.erase(2); }, 1, 0, 2, false, 7, 0, ""},
        {"velocities short", [](Q2dvec_Step& st) { st.N_Length[3] = 5; }, 1, 0, 2, false, 7, 0,
         "N(4) - N(3) < NUMNP * 2"},
        {"no velocities", [](Q2dvec_Step& st) { st.N.erase(3); }, 1, 0, 2, false, 7, 0,
         "N(4) - N(3) < NUMNP * 2"},
        {"axes short", [](Q2dvec_Step& st) { st.N_Length[2] = 4; }, 1, 0, 2, false, 7, 0,
         "N(3) - N(2) < NUMNP * 2"},
        {"another analysis kind", [](Q2dvec_Step&) {}, 1, 0, 1, false, 1, 3, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Q2dvec_Step st = Deformed_Step();
        c.Change(st);
        Load(st, "deformed_stays");
        Deformed_Place_Nodes(Body(), 30000);
        Body().R1.nVal = 42;
        PST.Deformed_Switch = c.Switch;
        PST.Ring_Switch = c.Ring;
        PST.Kind = c.Kind;
        PST.Scale.Mode = 0;
        PST.Scale.Factor = 7;
        Scoped_Hook_Recorder recorder;
        Q2DSRF_Read_Deformed_Shape(unit);
        const double start[9] = {0, 0, 0, 1, 0, 0, 1, 1, 0};
        for (int j = 0; j < 9; ++j) EXPECT_EQ(Body().V3.XYZ.Data()[j], start[j]) << j;
        EXPECT_EQ(PST.Scale.Factor, c.Factor);
        EXPECT_EQ(Body().R1.nVal, c.nVal);
        if (c.Untouched) {
            EXPECT_EQ(Vec(0), 99.0);
            EXPECT_EQ(Body().Value_Max, 99.0);
            EXPECT_EQ(PST.Time, -1.0);
        } else if (c.nVal == 0) {
            for (int j = 0; j < 9; ++j) EXPECT_EQ(Vec(j), 0.0) << j;
            EXPECT_EQ(Body().Value_Max, 0.0);
            EXPECT_EQ(PST.Time, -1.0);
        }
        if (c.Box[0] == 0) {
            EXPECT_TRUE(recorder.Boxes.empty());
        } else {
            ASSERT_EQ(recorder.Boxes.size(), 1u);
            EXPECT_EQ(recorder.Boxes[0].Text,
                      std::string(c.Box) + "\r\rPlease contact local sales representative or "
                                           "developer\r\rDeveloper contact information");
        }
        PST.Ring_Switch = 0;
    }
}

// Through the workpiece read of a step, as the step read runs it: the first build of the record has
// no area yet, so the automatic scale leaves the nodes; the next build of the same step takes the
// area that build left (100 for a square of side 10), and the node with the longest vector moves by
// the base length, the square root of a three-hundredth of it.
TEST_F(Q2dvec_Test, DeformedShapeThroughTheWorkpieceRead) {
    Q2dvec_Step st;
    st.NUMNP = 4;
    st.N[1] = {0, 0, 10, 0, 10, 10, 0, 10};
    st.N[2] = {1, 0, 1, 0, 0, 1, 1, 0};
    st.N[3] = {0.1, 0, 0.2, 0, 0, -0.5, 0, 0.3}; // node 3's (0, -0.5) in axes (0, 1) is (0.5, 0)
    st.BC[2] = {1, 2, 3, 4};
    Q2D_Test_File file = Q2dvec_File(st);
    file.Steps[0].Elements = {1, 2, 3, 4};
    Load(file, "deformed_read");
    PST.Kind = 2;
    PST.Deformed_Switch = 1;
    PST.Scale.Mode = 0;
    PST_Free_WPCS(PST.WPCS);
    PST.nWPCS = 0;

    Q2DSRF_Read_Workpiece(unit);
    ASSERT_EQ(PST.nWPCS, 1);
    EXPECT_EQ(PST.Scale.Factor, 0.0);
    EXPECT_EQ(Body().V3.XYZ(7), 10.0);
    EXPECT_NEAR(Body().Volume, 100.0, 1e-9);

    Q2DSRF_Read_Workpiece(unit);
    const double L = std::sqrt(100.0 / 300.0);
    EXPECT_NEAR(PST.Scale.Factor, L / 0.5, 1e-12);
    EXPECT_NEAR(Body().V3.XYZ(7), 10.0 + L, 1e-12); // node 3 moved by L along x
    EXPECT_NEAR(Body().V3.XYZ(8), 10.0, 1e-12);
    EXPECT_NEAR(Body().V3.XYZ(1), 0.1 * L / 0.5, 1e-12);
    EXPECT_NEAR(Body().R1.Val1(3), 0.5, 1e-15);
    EXPECT_EQ(Body().R1.nVal, 4);
}
