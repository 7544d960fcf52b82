/*
 * Checks how stored strain and stress tensors become displayed values, from the bare arithmetic up
 * to the readers. The derived values are first compared with an independent Jacobi eigenvalue
 * solution, and the averaging of element values onto nodes with hand-computed rows. The readers
 * then run on in-memory records, where no section is needed, and on result files written by the
 * tests. Stale numbers are planted in the shared PST record before many reads, so a reader that
 * returns early or keeps old data is noticed. One table of tensors feeds both the arithmetic tests
 * and the file sections, and its order therefore matters.
 */
#include "q3dsrf_field_fixture.h"

#include "post/q3dsrf_bodies.h"
#include "post/q3dsrf_tensors.h"

#include "base/message_box.h"
#include "base/vector.h"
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

// Eigenvalues of the symmetric tensor by cyclic Jacobi rotations, largest first: a plain computation
// of what the reader derives.
std::array<double, 3> Tensors_Test_Jacobi(const Tensor6& t) {
    // Spreads the six stored components over a symmetric matrix: XY goes to (0,1), YZ to (1,2) and
    // ZX to (0,2), each mirrored below the diagonal.
    double a[3][3] = {{t[0], t[3], t[5]}, {t[3], t[1], t[4]}, {t[5], t[4], t[2]}};
    for (int sweep = 0; sweep < 60; ++sweep) {
        for (int p = 0; p < 2; ++p) {
            for (int q = p + 1; q < 3; ++q) {
                // The next line divides by this entry, so one that is already zero must be
                // skipped. A diagonal tensor passes through the sweeps unchanged.
                if (std::fabs(a[p][q]) < 1e-300) continue;
                const double theta = (a[q][q] - a[p][p]) / (2 * a[p][q]);
                // Tangent of the smaller of the two angles that zero a[p][q]. For pure shear XY =
                // 4, theta is 0, tt is 1 and c = s = 1/sqrt(2), which turns the diagonal (0, 0)
                // into (-4, 4).
                const double tt = (theta >= 0 ? 1 : -1) / (std::fabs(theta) + std::sqrt(theta * theta + 1));
                const double c = 1 / std::sqrt(tt * tt + 1), s = tt * c;
                // The old pair is copied first because both new entries need both old ones. The
                // row loop then works on the result of this loop; together they form the two-sided
                // rotation that keeps the eigenvalues.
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
    // The off-diagonal entries have been rotated away, so the diagonal holds the eigenvalues, in
    // no fixed order. Sorting them downwards makes r[d - 1] the value expected for d = 1, 2, 3.
    std::array<double, 3> r = {a[0][0], a[1][1], a[2][2]};
    std::sort(r.begin(), r.end(), [](double x, double y) { return x > y; });
    return r;
}

// |S u - lambda u| for the direction u.
double Tensors_Test_Residual(const Tensor6& t, const double* u, double lambda) {
    // The result is near zero only when u and lambda belong together. It scales with the tensor
    // and with the length of u, so callers pass unit directions and multiply their limit by the
    // tensor's largest component.
    const double s[3][3] = {{t[0], t[3], t[5]}, {t[3], t[1], t[4]}, {t[5], t[4], t[2]}};
    double sum = 0;
    for (int i = 0; i < 3; ++i) {
        double row = -lambda * u[i];
        for (int j = 0; j < 3; ++j) row += s[i][j] * u[j];
        sum += row * row;
    }
    return std::sqrt(sum);
}

// One tensor with its trace name. Tensors_Test_File also picks table entries by position: entries
// 0 to 7 become the strains of nodes 1 to 8 and entries 2 to 9 their stresses. Reordering the
// table changes those sections, and it must keep at least ten entries.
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

// The second argument d selects the result: 1 to 3 are the principal values from largest to
// smallest, 4 the mean, 5 the maximum shear, 6 the von Mises value, and 7 gives 0.
TEST(Q3DSRF_Tensor_Derived, PrincipalMeanShearAndVonMisesAgainstJacobi) {
    for (const Tensors_Test_Case& c : TENSORS_TEST_CASES) {
        SCOPED_TRACE(c.Name);
        const std::array<double, 3> r = Tensors_Test_Jacobi(c.T);
        // Largest absolute component, which makes the limits relative, so pascals near 1e8 and
        // strains near 1e-6 are judged alike. The floor of 1e-300 further down keeps the limit
        // above zero for the zero tensor.
        double scale = 0;
        for (double x : c.T) scale = std::max(scale, std::fabs(x));
        // Repeated values are found as closely as distinct ones.
        const double tol = 1e-13 * std::max(scale, 1e-300);
        const double mean = (r[0] + r[1] + r[2]) / 3;
        const double shear = 0.5 * (r[0] - r[2]);
        // With principal values 4, 0, -4 the shear is 0.5 * 8 = 4 and the von Mises value sqrt(0.5
        // * (16 + 16 + 64)) = sqrt(48), which is 4 * sqrt(3).
        const double mises = std::sqrt(0.5 * ((r[0] - r[1]) * (r[0] - r[1]) + (r[1] - r[2]) * (r[1] - r[2]) +
                                              (r[2] - r[0]) * (r[2] - r[0])));
        // The 7s are markers: d = 4, 5 and 6 yield a scalar only and must not write the vector.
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
            // The returned vector is the principal direction multiplied by its value, so its
            // length is the absolute value: 4 for a principal value of -4.
            EXPECT_NEAR(len, std::fabs(v), tol);
            // A zero principal value has a zero vector and thus no direction to test; dividing by
            // its length would give NaN. This skips, for example, d = 2 and 3 of the uniaxial
            // tensor.
            if (std::fabs(v) > tol) {
                const double u[3] = {vec[0] / len, vec[1] / len, vec[2] / len};
                // The residual is the same for u and -u, so this accepts either sign of the
                // direction.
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
    // The vector has length 4 along (1, 1, 0), so x and y are both 4 / sqrt(2), about 2.83. Here
    // the sign is checked too.
    EXPECT_NEAR(vec[0], 4 / std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(vec[1], 4 / std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(vec[2], 0, 1e-9);
    EXPECT_NEAR(Q3DSRF_Tensor_Derived(shear.data(), 2, vec), 0, 1e-12);
    EXPECT_NEAR(std::hypot(vec[0], vec[1], vec[2]), 0, 1e-12) << "a zero value has a zero vector";
    EXPECT_NEAR(Q3DSRF_Tensor_Derived(shear.data(), 3, vec), -4, 1e-12);
    // Only the size of x and the opposite signs of x and y are checked, since (1, -1, 0) and (-1,
    // 1, 0) describe the same principal direction.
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

    // A small shear under a large mean pressure: principal values -1e8 + 100, -1e8, -1e8 - 100 and
    // the von Mises value keep their digits.
    const Tensor6 deep = {-1e8, -1e8, -1e8, 100, 0, 0};
    // Doubles near 1e8 are about 1.5e-8 apart. The von Mises limit of 1e-9 below is finer than
    // that, so a result computed from a largest principal value that is off by one such step would
    // already fail.
    EXPECT_NEAR(Q3DSRF_Tensor_Derived(deep.data(), 1, vec), -1e8 + 100, 1e-6);
    EXPECT_NEAR(vec[0] / vec[1], 1.0, 1e-9) << "along (1, 1, 0)";
    EXPECT_NEAR(Q3DSRF_Tensor_Derived(deep.data(), 3, vec), -1e8 - 100, 1e-6);
    EXPECT_NEAR(Q3DSRF_Tensor_Derived(deep.data(), 5, vec), 100, 1e-6);
    EXPECT_NEAR(Q3DSRF_Tensor_Derived(deep.data(), 6, vec), 100 * std::sqrt(3.0), 1e-9);
    EXPECT_EQ(Q3DSRF_Tensor_Derived(deep.data(), 4, vec), -1e8);

    // A component that has no value (NaN, +inf, -inf): no value and a zero vector, for every d,
    // never a number that would be coloured as one.
    const Tensor6 bad = {1, NAN, 0, 0, 0, 0};
    const Tensor6 inf = {INFINITY, 0, 0, 0, 0, 0};
    const Tensor6 minus_inf = {0, 0, 0, 0, 0, -INFINITY};
    for (int d = 1; d <= 6; ++d) {
        // The 5s show that the vector is really cleared for d = 1 to 3 and not just left alone
        // when the value is NaN.
        vec[0] = vec[1] = vec[2] = 5;
        EXPECT_TRUE(std::isnan(Q3DSRF_Tensor_Derived(bad.data(), d, vec))) << d;
        // These calls pass no vector, so a null pointer has to be accepted for d = 1 to 3 as well
        // as for the scalar results.
        EXPECT_TRUE(std::isnan(Q3DSRF_Tensor_Derived(inf.data(), d, nullptr))) << d;
        EXPECT_TRUE(std::isnan(Q3DSRF_Tensor_Derived(minus_inf.data(), d, nullptr))) << d;
        if (d <= 3) {
            EXPECT_EQ(vec[0] + vec[1] + vec[2], 0.0);
        }
    }
    // A derived value too large to be finite has none either.
    const Tensor6 huge = {1e300, -1e300, 0, 0, 0, 0};
    // The squares involved reach 1e600, beyond the range of a double. Either an infinity or a NaN
    // passes, as neither is finite.
    EXPECT_FALSE(std::isfinite(Q3DSRF_Tensor_Derived(huge.data(), 6, nullptr)));
}

// Repeated eigenvalues leave the directions partly free: for the isotropic tensor any orthonormal
// frame is correct. The test therefore checks the properties of the three vectors and not
// particular components.
TEST(Q3DSRF_Principal_Directions, OrthonormalEigenvectorsForRepeatedValues) {
    for (const Tensors_Test_Case& c : TENSORS_TEST_CASES) {
        SCOPED_TRACE(c.Name);
        const std::array<double, 3> r = Tensors_Test_Jacobi(c.T);
        // Starting at 1e-300 instead of 0 matters for the zero tensor: the residual check below is
        // a strict less-than, and 0 < 0 would fail.
        double scale = 1e-300;
        for (double x : c.T) scale = std::max(scale, std::fabs(x));
        double v[9];
        // The eigenvalues are an input here, taken from the Jacobi solution in descending order.
        // Vector a comes back in v[3 * a] to v[3 * a + 2] and belongs to r[a].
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
    // The arrays hold exactly the ten nodes of the mesh, so the entry 12 must be dropped before it
    // is used as an index. The fill with 99 shows that the function clears both arrays itself:
    // node 9 has to come back as 0.
    double value[10], weight[10];
    std::fill_n(value, 10, 99.0);
    std::fill_n(weight, 10, 99.0);
    Q3DSRF_Ring_Average(poly.data(), 3, elem, 10, value, weight);
    struct Row {
        int Node;
        double Value, Weight;
    };
    // The weight counts how often a node is listed, not how many elements contain it. Node 5 is
    // listed once in element 1 and twice in element 2, so its value is 5 / 3 with weight 3.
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
    // Runs before each test and is also called inside a case loop to restore the starting state.
    // NUMNP and NUMNPRING differ on purpose, so the number of values tells which count a reader
    // used.
    void SetUp() override {
        PST_Reset(PST);
        PST_Resize_WPCS(PST.WPCS, 2);
        unit.Head.NUMNP = 4;
        unit.Head.NUMNPRING = 5;
        unit.Head.Header[1] = 2.5;
        // Pair p lies in words 2p - 1 and 2p and holds -p and 10p, so a legend range names its
        // pair: -12 to 120 can only come from pair 12, words 23 and 24.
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

// With the Mother Ring switch on, these variables have no section to read, and the readers fill in
// zeros without an open file. Components take their legend from the range table, while derived
// values use the range of the zeros themselves.
TEST_F(Q3DSRF_Tensors_Memory, MotherRingPathsWithoutSections) {
    PST.Ring_Switch = 1;
    struct Case {
        const char* Name;
        void (*Reader)(Q3DSRF_Unit&, std::int32_t&, std::int32_t&);
        std::int32_t C;
        double Low, High; // legend range of every workpiece body
        bool Time;        // step time copied
    };
    // The strain component c uses pair 3 + c and the stress component c pair 10 + c: strain XY (4)
    // gives -7 to 70 and stress YY (2) gives -12 to 120. For the effective stress, pair 17 would
    // start at -17, but its low end is raised to 0.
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
        // SetUp has just reset PST, so the switch must be set again after it.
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
        // The strain tensor reader leaves the time alone on this path, so the -1 planted by SetUp
        // remains; the others copy 2.5 from the header.
        EXPECT_EQ(PST.Time, c.Time ? 2.5 : -1.0);
    }
}

TEST_F(Q3DSRF_Tensors_Memory, NoBodyOrNoNodes) {
    // No workpiece body: nothing changes.
    PST.nWPCS = 0;
    // The two body records still exist although nWPCS is 0, so their stale count of 10 can show
    // that the readers returned without touching them.
    std::int32_t s = 7, c = 1;
    Q3DSRF_Read_Principal_Stress(unit, s, c);
    Q3DSRF_Read_Strain_Tensor(unit, s, c);
    EXPECT_EQ(PST.WPCS(2).R1.nVal, 10);
    EXPECT_EQ(PST.Time, -1.0);

    // A step of no nodes: no values, range 0, time kept.
    PST.nWPCS = 2;
    // Only NUMNP is cleared; NUMNPRING stays 5, so a reader that took the wrong count would leave
    // five values.
    unit.Head.NUMNP = 0;
    for (auto reader : {Q3DSRF_Read_Strain_Tensor, Q3DSRF_Read_Stress, Q3DSRF_Read_Principal_Strain,
                        Q3DSRF_Read_Principal_Stress, Q3DSRF_Read_Pressure, Q3DSRF_Read_Effective_Strain}) {
        // The stale values are planted again for each reader, because the one before has already
        // cleared them.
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
    // 1200 is 100 nodes * 3 * 4, the 4 being the one in the mirror word. Only room is reserved for
    // the copies: nVal stays at the 100 values of the ring itself.
    EXPECT_EQ(PST.WPCS(2).R1.Val1.Count(), 1200);
    EXPECT_EQ(PST.WPCS(2).R1.Val2.Count(), 1200);
    EXPECT_EQ(PST.WPCS(2).R1.nVal, 100);
}

// ---- Readers on written result files ----

// The node tensors of the file: the first eight cases, each with an effective value.
constexpr int TENSORS_TEST_NODES = 8;

// A step of one hexahedron (8 nodes) at time 0.75 with strain, stress, pressure and effective-strain
// sections, and a Mother Ring mesh of two hexahedra (12 nodes) with its element values.
Q3D_Test_File Tensors_Test_File() {
    Q3D_Test_File file;
    file.Version = 20;
    const Q3D_Test_Mesh mesh = Q3D_Test_Hex_Block(1, 1, 1, 1.0);
    Q3D_Test_Step step = Q3D_Test_Mesh_Step(mesh, 10, 0.75);
    std::vector<double> strain, stress, pressure, effective;
    // Strain and stress are stored node by node with seven numbers each, six components and then
    // the effective value, giving 56 numbers per section. The stress entries are shifted by two in
    // the table and doubled, so a reader that mixes up the sections is caught.
    for (int i = 0; i < TENSORS_TEST_NODES; ++i) {
        const Tensor6& t = TENSORS_TEST_CASES[i].T;
        strain.insert(strain.end(), t.begin(), t.end());
        strain.push_back(0.1 * (i - 3)); // effective strain: negative at nodes 1..3
        const Tensor6& u = TENSORS_TEST_CASES[i + 2].T;
        for (double x : u) stress.push_back(2 * x);
        stress.push_back(5.0 + i); // effective stress, all positive
        // Gives 0, 4, -6, 12, -12, 20, -18, 28 for nodes 1 to 8. The mixed signs and the extremes
        // -18 and 28 are what the pressure test expects.
        pressure.push_back(i % 2 == 0 ? -3.0 * i : 4.0 * i);
        effective.push_back(i == 2 ? -0.01 : 0.2 * i);
    }
    step.N[16] = strain;
    step.N[17] = stress;
    step.N[15] = pressure;
    step.N[18] = effective;
    step.NUMNPRING = 12;
    step.NUMELRING = 2;
    // One value per ring element. NE[13] serves the effective strain reader and NE[14] component 7
    // of the strain tensor reader; the different numbers show which section was used.
    step.NE[13] = {0.3, 0.9};
    step.NE[14] = {1.0, 3.0};
    file.Steps.push_back(step);
    Q3DSRF_Field_Test_Ranges(file);
    return file;
}

class Q3DSRF_Tensors_File : public Q3DSRF_Field_File_Test {
protected:
    // The Mother Ring mesh as the body holds it: hexahedra of nodes 1..12, the second with an
    // incomplete entry (0).
    void Ring_Body() {
        Model& b = PST.WPCS(2);
        b.H8.Poly.Resize(16);
        // The elements share nodes 2, 3, 6 and 7. The 0 stands where node 12 would complete the
        // second hexahedron, which leaves node 12 in no element.
        const std::int32_t poly[16] = {1, 2, 3, 4, 5, 6, 7, 8, 2, 9, 10, 3, 6, 11, 0, 7};
        for (int i = 0; i < 16; ++i) b.H8.Poly(i + 1) = poly[i];
        b.H8.nPoly = b.H8.kPoly = 2;
    }
    // With two workpiece bodies, the tests find the values in the second one, while the legend
    // range is set on both.
    Model& Body() { return PST.WPCS(2); }
};

TEST_F(Q3DSRF_Tensors_File, ComponentsPerCode) {
    Load(Tensors_Test_File(), "components");
    // The expected numbers come from a second, identical build of the file. It must outlive the
    // cases, since strain and stress are references into it.
    const Q3D_Test_File file = Tensors_Test_File();
    const std::vector<double>& strain = file.Steps[0].N.at(16);
    const std::vector<double>& stress = file.Steps[0].N.at(17);
    struct Case {
        const char* Code;
        void (*Reader)(Q3DSRF_Unit&, std::int32_t&, std::int32_t&);
        std::int32_t C;
        const std::vector<double>* Section;
        int Pair;
        bool Effective;
    };
    const Case cases[] = {
        {"22 STRAIN: XX", Q3DSRF_Read_Strain_Tensor, 1, &strain, 4, false},
        {"23 / 43 STRAIN: YY", Q3DSRF_Read_Strain_Tensor, 2, &strain, 5, false},
        {"27 STRAIN: ZX", Q3DSRF_Read_Strain_Tensor, 6, &strain, 9, false},
        {"21 EFFECTIVE STRAIN", Q3DSRF_Read_Strain_Tensor, 7, &strain, 10, true},
        {"62 STRESS: XX", Q3DSRF_Read_Stress, 1, &stress, 11, false},
        {"65 STRESS: XY", Q3DSRF_Read_Stress, 4, &stress, 14, false},
        {"61 EFFECTIVE STRESS", Q3DSRF_Read_Stress, 7, &stress, 17, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Code);
        PST.Time = -1;
        std::int32_t s = 7, comp = c.C;
        c.Reader(unit, s, comp);
        const Model& b = Body();
        ASSERT_EQ(b.R1.nVal, TENSORS_TEST_NODES);
        double lo = HUGE_R8, hi = -HUGE_R8;
        for (int i = 1; i <= TENSORS_TEST_NODES; ++i) {
            // Seven numbers per node: component 4 of node 3 is at 7 * 2 + 3 = 17. Effective values
            // are raised to 0 on the next line, so the -0.3 of node 1 is expected as 0.
            double v = (*c.Section)[7 * (i - 1) + c.C - 1];
            if (c.Effective) v = std::max(v, 0.0);
            EXPECT_EQ(b.R1.Val1(i), v) << i;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        // The effective stress keeps 0 as its step minimum; the effective strain its smallest value.
        if (c.Reader == Q3DSRF_Read_Stress && c.C == 7) lo = 0;
        EXPECT_EQ(b.Value_Min, lo);
        EXPECT_EQ(b.Value_Max, hi);
        for (int w = 1; w <= 2; ++w) {
            EXPECT_EQ(PST.WPCS(w).Range_Min, c.Effective ? 0.0 : -c.Pair) << w;
            EXPECT_EQ(PST.WPCS(w).Range_Max, 10.0 * c.Pair) << w;
        }
        // Unlike the ring path that reads no section, the strain tensor reader does take the step
        // time when it reads from the file.
        EXPECT_EQ(PST.Time, 0.75);
    }
}

TEST_F(Q3DSRF_Tensors_File, PrincipalValuesPerNode) {
    Load(Tensors_Test_File(), "principal");
    const Q3D_Test_File file = Tensors_Test_File();
    for (bool stress : {false, true}) {
        const std::vector<double>& section = file.Steps[0].N.at(stress ? 17 : 16);
        for (std::int32_t d = 1; d <= 6; ++d) {
            SCOPED_TRACE(std::string(stress ? "stress " : "strain ") + std::to_string(d));
            std::int32_t s = 7, dd = d;
            (stress ? Q3DSRF_Read_Principal_Stress : Q3DSRF_Read_Principal_Strain)(unit, s, dd);
            const Model& b = Body();
            ASSERT_EQ(b.R1.nVal, TENSORS_TEST_NODES);
            double lo = HUGE_R8, hi = -HUGE_R8;
            for (int i = 1; i <= TENSORS_TEST_NODES; ++i) {
                // Takes the first six of the node's seven numbers and leaves out the effective
                // value: for node 2 these are indices 7 to 12.
                const std::array<double, 3> r =
                    Tensors_Test_Jacobi({section[7 * i - 7], section[7 * i - 6], section[7 * i - 5],
                                         section[7 * i - 4], section[7 * i - 3], section[7 * i - 2]});
                double want = 0;
                if (d <= 3) want = r[d - 1];
                if (d == 4) want = (r[0] + r[1] + r[2]) / 3;
                if (d == 5) want = 0.5 * (r[0] - r[2]);
                if (d == 6)
                    want = std::sqrt(0.5 * ((r[0] - r[1]) * (r[0] - r[1]) + (r[1] - r[2]) * (r[1] - r[2]) +
                                            (r[2] - r[0]) * (r[2] - r[0])));
                // Absolute for small values and relative for large ones, since the doubled pascal
                // tensor at node 8 reaches values above 1e8.
                EXPECT_NEAR(b.R1.Val1(i), want, 1e-6 * std::max(1.0, std::fabs(want))) << i;
                // Val2 carries the vector with three numbers per node, so node i owns entries 3i -
                // 2 to 3i.
                for (int k = 1; k <= 3; ++k) ASSERT_TRUE(std::isfinite(b.R1.Val2(3 * i - 3 + k)));
                // The limits are gathered from the reader's own values, not from want. The values
                // match only within a tolerance, yet the minimum and maximum can then be compared
                // exactly.
                lo = std::min(lo, b.R1.Val1(i));
                hi = std::max(hi, b.R1.Val1(i));
            }
            EXPECT_EQ(b.Value_Min, lo);
            EXPECT_EQ(b.Value_Max, hi);
            for (int w = 1; w <= 2; ++w) {
                EXPECT_EQ(PST.WPCS(w).Range_Min, lo) << "the step's own range";
                EXPECT_EQ(PST.WPCS(w).Range_Max, hi);
            }
        }
    }
    EXPECT_EQ(PST.Time, 0.75);
}

TEST_F(Q3DSRF_Tensors_File, PressureAndEffectiveStrain) {
    Load(Tensors_Test_File(), "scalars");
    std::int32_t s = 1, c = 1;
    Q3DSRF_Read_Pressure(unit, s, c);
    ASSERT_EQ(Body().R1.nVal, TENSORS_TEST_NODES);
    EXPECT_EQ(Body().R1.Val1(2), 4.0) << "pressures keep their sign";
    EXPECT_EQ(Body().R1.Val1(3), -6.0);
    EXPECT_EQ(Body().Value_Min, -18.0);
    EXPECT_EQ(Body().Value_Max, 28.0);
    EXPECT_EQ(PST.WPCS(1).Range_Min, -2.0);
    EXPECT_EQ(PST.WPCS(1).Range_Max, 20.0);

    Q3DSRF_Read_Effective_Strain(unit, s, c);
    ASSERT_EQ(Body().R1.nVal, TENSORS_TEST_NODES);
    EXPECT_EQ(Body().R1.Val1(3), 0.0) << "-0.01 is shown as 0";
    EXPECT_EQ(Body().Value_Min, 0.0);
    EXPECT_DOUBLE_EQ(Body().Value_Max, 1.4);
    // Pair 1 of the range table is -1 to 10; its low end is raised to 0 because an effective
    // strain has no negative values to show.
    EXPECT_EQ(PST.WPCS(1).Range_Min, 0.0) << "the range never below 0";
    EXPECT_EQ(PST.WPCS(1).Range_Max, 10.0);
    EXPECT_EQ(PST.Time, 0.75);
}

TEST_F(Q3DSRF_Tensors_File, MotherRingSwitch) {
    Load(Tensors_Test_File(), "ring");
    PST.Ring_Switch = 1;
    Ring_Body();
    // Element values 1 and 3 (strain, code 21) and 0.3 and 0.9 (effective strain, code 40): nodes
    // 2, 3, 6, 7 are shared, node 12 is in no element, element 2's entry 0 adds nothing.
    struct Case {
        const char* Name;
        void (*Reader)(Q3DSRF_Unit&, std::int32_t&, std::int32_t&);
        std::int32_t S, C;
        double First, Shared, Second, Max, Range_Low, Range_High;
    };
    // A shared node gets the mean of both elements: (1 + 3) / 2 = 2 for code 21 and (0.3 + 0.9) /
    // 2 = 0.6 for code 40.
    const Case cases[] = {
        {"21 on the Mother Ring", Q3DSRF_Read_Strain_Tensor, 7, 7, 1.0, 2.0, 3.0, 3.0, 0, 100},
        {"40 on the Mother Ring", Q3DSRF_Read_Effective_Strain, 1, 1, 0.3, 0.6, 0.9, 0.9, 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::int32_t s = c.S, comp = c.C;
        c.Reader(unit, s, comp);
        const Model& b = Body();
        ASSERT_EQ(b.R1.nVal, 12);
        EXPECT_DOUBLE_EQ(b.R1.Val1(1), c.First);
        for (int j : {2, 3, 6, 7}) EXPECT_DOUBLE_EQ(b.R1.Val1(j), c.Shared) << j;
        for (int j : {9, 10, 11}) EXPECT_DOUBLE_EQ(b.R1.Val1(j), c.Second) << j;
        EXPECT_EQ(b.R1.Val1(12), 0.0);
        // On this path Val2 holds the averaging weights, not vectors. Nodes 2, 3, 6 and 7 count
        // twice and nodes 1, 4, 5, 8, 9, 10 and 11 once, which makes 15, one less than the 16
        // entries of the two hexahedra.
        EXPECT_EQ(b.R1.Val2(2), 2.0) << "the element count";
        double weights = 0;
        for (int j = 1; j <= 12; ++j) weights += b.R1.Val2(j);
        EXPECT_EQ(weights, 15.0) << "element 2's entry 0 counts for no node";
        EXPECT_EQ(b.Value_Min, 0.0);
        EXPECT_DOUBLE_EQ(b.Value_Max, c.Max);
        EXPECT_EQ(PST.WPCS(1).Range_Min, c.Range_Low);
        EXPECT_EQ(PST.WPCS(1).Range_Max, c.Range_High);
    }

    // A body with fewer hexahedra than the file's Mother Ring elements: no values.
    Body().H8.nPoly = Body().H8.kPoly = 1;
    std::int32_t s = 1, c = 1;
    Q3DSRF_Read_Effective_Strain(unit, s, c);
    EXPECT_EQ(Body().R1.nVal, 0);
    EXPECT_EQ(Body().R1.Val1(1), 0.0);
}

TEST_F(Q3DSRF_Tensors_File, MotherRingValuesOnTheBuiltRingBody) {
    // The Mother Ring body as the step read builds it: two hexahedra side by side along x (edge 2),
    // element values 0.3 and 0.9: the nodes at x = 0, 2, 4 take 0.3, 0.6 and 0.9.
    Q3D_Test_File file = Tensors_Test_File();
    // Two cells have 3 * 2 * 2 = 12 nodes, which matches the NUMNPRING of 12 and NUMELRING of 2
    // already set in the step.
    const Q3D_Test_Mesh ring = Q3D_Test_Hex_Block(2, 1, 1, 2.0);
    Q3D_Test_Step& step = file.Steps[0];
    step.N[31] = ring.XYZ;
    step.W6[13] = ring.Cells;
    step.W5[18].assign(ring.NUMNP, 1);
    Load(file, "ring_body");
    PST.Ring_Switch = 1;
    // The switch is set before this read, which then builds a single body from the ring mesh. The
    // values are therefore found in body 1 here, not in body 2.
    Q3DSRF_Read_Header_Coordinates(unit);
    ASSERT_EQ(PST.nWPCS, 1);
    const Model& b = PST.WPCS(1);
    ASSERT_EQ(b.V3.nXYZ, 12);
    std::int32_t s = 1, c = 1;
    Q3DSRF_Read_Effective_Strain(unit, s, c);
    ASSERT_EQ(b.R1.nVal, 12);
    for (int j = 1; j <= 12; ++j) {
        // The expected value follows from the node's position, so the test does not depend on how
        // the body numbers its nodes: x = 2 gives 0.3 + 0.15 * 2 = 0.6.
        const double x = b.V3.XYZ(3 * j - 2);
        EXPECT_NEAR(b.R1.Val1(j), 0.3 + 0.15 * x, 1e-12) << "node " << j << " at x " << x;
    }
}

TEST_F(Q3DSRF_Tensors_File, ShortEmptyAndUnreadableSectionsLeaveNoValues) {
    Scoped_Hook_Recorder recorder;
    struct Case {
        const char* Name;
        int Cut;         // values left in N section 16 (-1: as written)
        int Move_Record; // record-table word 116 moved past the end of the file
        size_t Boxes;    // boxes after two reads and a second step
        bool Ring;
    };
    // Only a section that is present but too short raises a box: 55 strain values instead of 56,
    // or one ring value for two elements. An empty section, or one that lies past the end of the
    // file, is refused silently.
    const Case cases[] = {
        {"short strain section", 7 * TENSORS_TEST_NODES - 1, 0, 1, false},
        {"empty strain section", 0, 0, 0, false},
        {"strain section past the end", -1, 1, 0, false},
        {"short Mother Ring section", -1, 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        recorder.Clear();
        PST.Ring_Switch = c.Ring ? 1 : 0;
        Q3D_Test_File file = Tensors_Test_File();
        Q3D_Test_Step second = file.Steps[0];
        second.Step_Number = 20;
        file.Steps.push_back(second);
        // Both steps are damaged alike, so the read of step 20 meets the same fault again and can
        // show that the box is not repeated.
        for (Q3D_Test_Step& step : file.Steps) {
            if (c.Cut >= 0) step.N[16].resize(c.Cut);
            if (c.Move_Record) step.Table_Override[116] = 1 << 28;
            if (c.Ring) step.NE[14].resize(1);
        }
        Load(file, std::string("refused_") + std::to_string(&c - cases));
        if (c.Ring) Ring_Body();
        // Values of an earlier variable are in the body.
        Model& b = Body();
        b.R1.Val1.Resize(3 * 12);
        for (int i = 1; i <= 3 * 12; ++i) b.R1.Val1(i) = 9;
        b.R1.nVal = 8;
        b.Value_Min = b.Value_Max = 9;
        PST.WPCS(1).Range_Min = -9;
        PST.WPCS(1).Range_Max = 9;
        // Component 7 is the variable that reads element values on the ring. The principal strain
        // needs no section there and would succeed with zeros, so the repeated read below is left
        // out for the ring case.
        std::int32_t s = 7, comp = 7, d = 1;
        Q3DSRF_Read_Strain_Tensor(unit, s, comp);
        EXPECT_EQ(b.R1.nVal, 0);
        if (!c.Ring) {
            EXPECT_EQ(PST.WPCS(1).Range_Min, -9.0) << "the legend range of the earlier variable stays";
            EXPECT_EQ(PST.WPCS(1).Range_Max, 9.0);
        }
        EXPECT_EQ(b.Value_Min, 0.0);
        EXPECT_EQ(b.Value_Max, 0.0);
        for (int i = 1; i <= 8; ++i) EXPECT_EQ(b.R1.Val1(i), 0.0) << i;
        EXPECT_EQ(PST.Time, -1.0) << "the step time is not taken";
        // Read again (a change of variable) and on the next step: no second box.
        if (!c.Ring) Q3DSRF_Read_Principal_Strain(unit, s, d);
        std::int32_t status = 0;
        // Moves the unit to the second step. The status must be 1 before the next read, or an
        // empty result would prove nothing about step 20.
        Q3DSRF_Read_Step_Directory(unit, 20, status);
        ASSERT_EQ(status, 1);
        Q3DSRF_Read_Strain_Tensor(unit, s, comp);
        EXPECT_EQ(b.R1.nVal, 0);
        // Counted after the last read: the box is shown once per file, not once per read, variable
        // or step.
        ASSERT_EQ(recorder.Boxes.size(), c.Boxes);
        if (c.Boxes > 0) {
            EXPECT_EQ(recorder.Boxes[0].Text.rfind(
                          c.Ring ? "NE(15) - NE(14) < NUMELRING\r\r" : "N(17) - N(16) < NUMNP * 7\r\r", 0),
                      0u)
                << recorder.Boxes[0].Text;
            EXPECT_EQ(recorder.Boxes[0].Style, MB_TASKMODAL | MB_ICONERROR);
        }
        Q3DSRF_Close(unit);
        PST.Time = -1;
    }
}

} // namespace
