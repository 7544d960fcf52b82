#include "post/q3dsrf_tensors.h"

#include "model/records/post_record.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Tensor6 = std::array<double, 6>; // XX, YY, ZZ, XY, YZ, ZX

// Eigenvalues of the symmetric tensor by cyclic Jacobi rotations, largest first: an independent
// computation of what the reader derives from the characteristic cubic.
std::array<double, 3> Tensors_Test_Jacobi(const Tensor6& t) {
    double a[3][3] = {{t[0], t[3], t[5]}, {t[3], t[1], t[4]}, {t[5], t[4], t[2]}};
    for (int sweep = 0; sweep < 60; ++sweep) {
        for (int p = 0; p < 2; ++p) {
            for (int q = p + 1; q < 3; ++q) {
                if (std::fabs(a[p][q]) < 1e-300) continue;
                const double theta = (a[q][q] - a[p][p]) / (2 * a[p][q]);
                const double tt = (theta >= 0 ? 1 : -1) / (std::fabs(theta) + std::sqrt(theta * theta + 1));
                const double c = 1 / std::sqrt(tt * tt + 1), s = tt * c;
                for (int k = 0; k < 3; ++k) { // columns p, q
                    const double akp = a[k][p], akq = a[k][q];
                    a[k][p] = c * akp - s * akq;
                    a[k][q] = s * akp + c * akq;
                }
                for (int k = 0; k < 3; ++k) { // rows p, q
                    const double apk = a[p][k], aqk = a[q][k];
                    a[p][k] = c * apk - s * aqk;
                    a[q][k] = s * apk + c * aqk;
                }
            }
        }
    }
    std::array<double, 3> r = {a[0][0], a[1][1], a[2][2]};
    std::sort(r.begin(), r.end(), [](double x, double y) { return x > y; });
    return r;
}

// |S u - lambda u| for the direction u.
double Tensors_Test_Residual(const Tensor6& t, const double* u, double lambda) {
    const double s[3][3] = {{t[0], t[3], t[5]}, {t[3], t[1], t[4]}, {t[5], t[4], t[2]}};
    double sum = 0;
    for (int i = 0; i < 3; ++i) {
        double row = -lambda * u[i];
        for (int j = 0; j < 3; ++j) row += s[i][j] * u[j];
        sum += row * row;
    }
    return std::sqrt(sum);
}

struct Tensors_Test_Case {
    const char* Name;
    Tensor6 T;
};

// Diagonal, out of order; pure shear and a tensor whose elimination meets a zero last pivot (both
// singular only in the last step); repeated and triple values; uniaxial (singular in the second
// step); zero; a general tensor; stresses in pascals and strains of 1e-6.
const Tensors_Test_Case TENSORS_TEST_CASES[] = {
    {"diagonal", {1, 3, 2, 0, 0, 0}},
    {"pure shear", {0, 0, 0, 4, 0, 0}},
    {"singular last pivot", {2, 2, 0, 1, 0, 0}},
    {"repeated 5 5 1", {5, 5, 1, 0, 0, 0}},
    {"repeated rotated", {3, 3, 1, 2, 0, 0}}, // values 5, 1, 1
    {"isotropic", {-2, -2, -2, 0, 0, 0}},
    {"uniaxial", {2, 0, 0, 0, 0, 0}},
    {"zero", {0, 0, 0, 0, 0, 0}},
    {"general", {1.5, -0.7, 2.2, 0.3, -1.1, 0.8}},
    {"pascals", {1.2e8, -3.0e7, 4.5e7, 2.2e7, -1.0e7, 5.0e6}},
    {"small strains", {1e-6, -2e-6, 5e-7, 3e-7, 0, -4e-7}},
};

TEST(Q3DSRF_Tensor_Derived, PrincipalMeanShearAndVonMisesAgainstJacobi) {
    for (const Tensors_Test_Case& c : TENSORS_TEST_CASES) {
        SCOPED_TRACE(c.Name);
        const std::array<double, 3> r = Tensors_Test_Jacobi(c.T);
        double scale = 0;
        for (double x : c.T) scale = std::max(scale, std::fabs(x));
        // The closed-form cubic finds a double root to about half the digits of a double.
        const double tol = 1e-7 * std::max(scale, 1e-300);
        const double mean = (r[0] + r[1] + r[2]) / 3;
        const double shear = 0.5 * (r[0] - r[2]);
        const double mises = std::sqrt(0.5 * ((r[0] - r[1]) * (r[0] - r[1]) + (r[1] - r[2]) * (r[1] - r[2]) +
                                              (r[2] - r[0]) * (r[2] - r[0])));
        double vec[3] = {7, 7, 7};
        EXPECT_NEAR(Q3DSRF_Tensor_Derived(c.T.data(), 4, vec), mean, tol);
        EXPECT_NEAR(Q3DSRF_Tensor_Derived(c.T.data(), 5, vec), shear, tol);
        EXPECT_NEAR(Q3DSRF_Tensor_Derived(c.T.data(), 6, vec), mises, 1e-6 * std::max(scale, 1e-300));
        EXPECT_EQ(vec[0], 7.0) << "d 4..6 leave the vector alone";
        EXPECT_EQ(Q3DSRF_Tensor_Derived(c.T.data(), 7, vec), 0.0);
        for (int d = 1; d <= 3; ++d) {
            SCOPED_TRACE(d);
            const double v = Q3DSRF_Tensor_Derived(c.T.data(), d, vec);
            EXPECT_NEAR(v, r[d - 1], tol);
            for (double x : vec) ASSERT_TRUE(std::isfinite(x));
            double len = std::sqrt(vec[0] * vec[0] + vec[1] * vec[1] + vec[2] * vec[2]);
            EXPECT_NEAR(len, std::fabs(v), tol);
            if (std::fabs(v) > tol) {
                const double u[3] = {vec[0] / len, vec[1] / len, vec[2] / len};
                EXPECT_LT(Tensors_Test_Residual(c.T, u, v), 1e-6 * scale) << "a principal direction";
            }
        }
    }
}

TEST(Q3DSRF_Tensor_Derived, KnownValuesAndDirections) {
    double vec[3];
    // Pure shear XY = 4: principal values 4, 0, -4 along (1, 1, 0), z, (1, -1, 0).
    const Tensor6 shear = {0, 0, 0, 4, 0, 0};
    EXPECT_NEAR(Q3DSRF_Tensor_Derived(shear.data(), 1, vec), 4, 1e-12);
    EXPECT_NEAR(vec[0], 4 / std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(vec[1], 4 / std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(vec[2], 0, 1e-9);
    EXPECT_NEAR(Q3DSRF_Tensor_Derived(shear.data(), 2, vec), 0, 1e-12);
    EXPECT_NEAR(std::hypot(vec[0], vec[1], vec[2]), 0, 1e-12) << "a zero value has a zero vector";
    EXPECT_NEAR(Q3DSRF_Tensor_Derived(shear.data(), 3, vec), -4, 1e-12);
    EXPECT_NEAR(std::fabs(vec[0]), 4 / std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(vec[0], -vec[1], 1e-9);
    EXPECT_NEAR(Q3DSRF_Tensor_Derived(shear.data(), 6, vec), 4 * std::sqrt(3.0), 1e-9);

    // Uniaxial XX = 2: 2, 0, 0, mean 2/3, shear 1, von Mises 2; the largest along x.
    const Tensor6 uni = {2, 0, 0, 0, 0, 0};
    EXPECT_NEAR(Q3DSRF_Tensor_Derived(uni.data(), 1, vec), 2, 1e-12);
    EXPECT_NEAR(vec[0], 2, 1e-12);
    EXPECT_NEAR(Q3DSRF_Tensor_Derived(uni.data(), 4, vec), 2.0 / 3, 1e-12);
    EXPECT_NEAR(Q3DSRF_Tensor_Derived(uni.data(), 5, vec), 1, 1e-12);
    EXPECT_NEAR(Q3DSRF_Tensor_Derived(uni.data(), 6, vec), 2, 1e-12);

    // Diagonal (1, 3, 2): the largest lies along y, the smallest along x.
    const Tensor6 diag = {1, 3, 2, 0, 0, 0};
    EXPECT_NEAR(Q3DSRF_Tensor_Derived(diag.data(), 1, vec), 3, 1e-12);
    EXPECT_NEAR(vec[1], 3, 1e-9);
    EXPECT_NEAR(Q3DSRF_Tensor_Derived(diag.data(), 2, vec), 2, 1e-12);
    EXPECT_NEAR(vec[2], 2, 1e-9);
    EXPECT_NEAR(Q3DSRF_Tensor_Derived(diag.data(), 3, vec), 1, 1e-12);
    EXPECT_NEAR(vec[0], 1, 1e-9);

    // A component that is not finite: 0 and a zero vector, for every d.
    const Tensor6 bad = {1, NAN, 0, 0, 0, 0};
    const Tensor6 inf = {INFINITY, 0, 0, 0, 0, 0};
    for (int d = 1; d <= 6; ++d) {
        vec[0] = vec[1] = vec[2] = 5;
        EXPECT_EQ(Q3DSRF_Tensor_Derived(bad.data(), d, vec), 0.0);
        EXPECT_EQ(Q3DSRF_Tensor_Derived(inf.data(), d, nullptr), 0.0);
        if (d <= 3) {
            EXPECT_EQ(vec[0] + vec[1] + vec[2], 0.0);
        }
    }
}

TEST(Q3DSRF_Principal_Directions, OrthonormalEigenvectorsForRepeatedValues) {
    for (const Tensors_Test_Case& c : TENSORS_TEST_CASES) {
        SCOPED_TRACE(c.Name);
        const std::array<double, 3> r = Tensors_Test_Jacobi(c.T);
        double scale = 1e-300;
        for (double x : c.T) scale = std::max(scale, std::fabs(x));
        double v[9];
        Q3DSRF_Principal_Directions(c.T.data(), r.data(), v);
        for (int a = 0; a < 3; ++a) {
            for (int b = 0; b < 3; ++b) {
                const double dot =
                    v[3 * a] * v[3 * b] + v[3 * a + 1] * v[3 * b + 1] + v[3 * a + 2] * v[3 * b + 2];
                EXPECT_NEAR(dot, a == b ? 1.0 : 0.0, 1e-9) << a << " " << b;
            }
            EXPECT_LT(Tensors_Test_Residual(c.T, v + 3 * a, r[a]), 1e-8 * scale) << a;
        }
    }
}

TEST(Q3DSRF_Ring_Average, ElementValuesOntoNodes) {
    // Node 1 in three elements (1, 2, 6); node 9 in none; element 3 has an incomplete entry (0) and
    // a number beyond the mesh (12); element 2 lists node 5 twice.
    const std::vector<std::int32_t> poly = {
        1, 2, 3, 4, 5,  6, 7,  8, //
        1, 2, 3, 4, 5,  5, 7,  8, //
        1, 0, 3, 4, 10, 6, 12, 8,
    };
    const double elem[3] = {1, 2, 6};
    double value[10], weight[10];
    std::fill_n(value, 10, 99.0);
    std::fill_n(weight, 10, 99.0);
    Q3DSRF_Ring_Average(poly.data(), 3, elem, 10, value, weight);
    struct Row {
        int Node;
        double Value, Weight;
    };
    const Row rows[] = {
        {1, 3, 3},                 // (1 + 2 + 6) / 3
        {2, 1.5, 2},               // element 3's 0 adds nothing
        {5, (1 + 2 + 2) / 3.0, 3}, // listed twice in element 2
        {6, 3.5, 2},               //
        {9, 0, 0},                 // in no element
        {10, 6, 1},                //
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Node);
        EXPECT_DOUBLE_EQ(value[row.Node - 1], row.Value);
        EXPECT_DOUBLE_EQ(weight[row.Node - 1], row.Weight);
    }
}

// ---- Readers on in-memory records: the paths that read no section ----

class Q3DSRF_Tensors_Memory : public ::testing::Test {
protected:
    void SetUp() override {
        PST_Reset(PST);
        PST_Resize_WPCS(PST.WPCS, 2);
        unit.Head.NUMNP = 4;
        unit.Head.NUMNPRING = 5;
        unit.Head.Header[1] = 2.5;
        for (int p = 1; p <= 30; ++p) {
            unit.Range_Table[2 * p - 1] = -p;
            unit.Range_Table[2 * p] = 10 * p;
        }
        // Stale values of an earlier variable.
        Model& b = PST.WPCS(2);
        b.R1.Val1.Resize(30);
        b.R1.Val2.Resize(30);
        for (int i = 1; i <= 30; ++i) b.R1.Val1(i) = b.R1.Val2(i) = 9;
        b.R1.nVal = 10;
        b.R2.nVal = 3;
        b.Value_Min = b.Value_Max = 9;
        PST.Time = -1;
    }
    void TearDown() override { PST_Reset(PST); }
    Q3DSRF_Unit unit;
};

TEST_F(Q3DSRF_Tensors_Memory, MotherRingPathsWithoutSections) {
    PST.Ring_Switch = 1;
    struct Case {
        const char* Name;
        void (*Reader)(Q3DSRF_Unit&, std::int32_t&, std::int32_t&);
        std::int32_t C;
        double Low, High; // legend range of every workpiece body
        bool Time;        // step time copied
    };
    const Case cases[] = {
        {"strain XY", Q3DSRF_Read_Strain_Tensor, 4, -7, 70, false},
        {"stress YY", Q3DSRF_Read_Stress, 2, -12, 120, true},
        {"effective stress", Q3DSRF_Read_Stress, 7, 0, 170, true},
        {"principal strain", Q3DSRF_Read_Principal_Strain, 1, 0, 0, true},
        {"von Mises stress", Q3DSRF_Read_Principal_Stress, 6, 0, 0, true},
        {"pressure", Q3DSRF_Read_Pressure, 1, -2, 20, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        PST.Ring_Switch = 1;
        std::int32_t s = 7, comp = c.C;
        if (c.Reader == Q3DSRF_Read_Pressure) s = 1;
        c.Reader(unit, s, comp);
        const Model& b = PST.WPCS(2);
        EXPECT_EQ(b.R1.nVal, 5) << "NUMNPRING zeros";
        EXPECT_EQ(b.R2.nVal, 0);
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(b.R1.Val1(i), 0.0) << i;
        EXPECT_EQ(b.Value_Min, 0.0);
        EXPECT_EQ(b.Value_Max, 0.0);
        for (int w = 1; w <= 2; ++w) {
            EXPECT_EQ(PST.WPCS(w).Range_Min, c.Low) << w;
            EXPECT_EQ(PST.WPCS(w).Range_Max, c.High) << w;
        }
        EXPECT_EQ(PST.Time, c.Time ? 2.5 : -1.0);
    }
}

TEST_F(Q3DSRF_Tensors_Memory, NoBodyOrNoNodes) {
    // No workpiece body: nothing changes.
    PST.nWPCS = 0;
    std::int32_t s = 7, c = 1;
    Q3DSRF_Read_Principal_Stress(unit, s, c);
    Q3DSRF_Read_Strain_Tensor(unit, s, c);
    EXPECT_EQ(PST.WPCS(2).R1.nVal, 10);
    EXPECT_EQ(PST.Time, -1.0);

    // A step of no nodes: no values, range 0, time kept.
    PST.nWPCS = 2;
    unit.Head.NUMNP = 0;
    for (auto reader : {Q3DSRF_Read_Strain_Tensor, Q3DSRF_Read_Stress, Q3DSRF_Read_Principal_Strain,
                        Q3DSRF_Read_Principal_Stress, Q3DSRF_Read_Pressure, Q3DSRF_Read_Effective_Strain}) {
        PST.WPCS(2).R1.nVal = 10;
        PST.WPCS(2).Value_Max = 9;
        reader(unit, s, c);
        EXPECT_EQ(PST.WPCS(2).R1.nVal, 0);
        EXPECT_EQ(PST.WPCS(2).Value_Max, 0.0);
    }
    EXPECT_EQ(PST.Time, -1.0);
}

TEST_F(Q3DSRF_Tensors_Memory, CapacityForMirrorCopies) {
    PST.Ring_Switch = 1;
    unit.Head.NUMNPRING = 100;
    PST.Mirror.On = 1;
    PST.Mirror.WPCS = Model_Word(1, 4);
    std::int32_t s = 1, c = 1;
    Q3DSRF_Read_Pressure(unit, s, c);
    EXPECT_EQ(PST.WPCS(2).R1.Val1.Count(), 1200);
    EXPECT_EQ(PST.WPCS(2).R1.Val2.Count(), 1200);
    EXPECT_EQ(PST.WPCS(2).R1.nVal, 100);
}

} // namespace
