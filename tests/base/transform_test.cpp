#include "base/matrix_transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Mat4 = std::vector<double>;

Mat4 Fresh(double fill = 0.0) { return Mat4(16, fill); }

// Row point (x, y, z, 1) times M.
std::vector<double> Apply(const Mat4& m, double x, double y, double z) {
    std::vector<double> p = {x, y, z, 1.0};
    Mat_Mul(p.data(), m.data(), p.data(), 1, 4, 4);
    return p;
}

void Transform_Expect_Point(const std::vector<double>& p, double x, double y, double z, double tol = 1e-14) {
    EXPECT_NEAR(p[0], x, tol);
    EXPECT_NEAR(p[1], y, tol);
    EXPECT_NEAR(p[2], z, tol);
    EXPECT_NEAR(p[3], 1.0, tol);
}

void Expect_Identity(const Mat4& m, double tol) {
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(m[i], (i % 5 == 0) ? 1.0 : 0.0, tol) << "element " << i;
}

Mat4 Product(const Mat4& a, const Mat4& b) {
    Mat4 c = Fresh();
    Mat_Mul(a.data(), b.data(), c.data(), 4, 4, 4);
    return c;
}

const double Origin[3] = {0, 0, 0};
const double Z_Axis[3] = {0, 0, 1};

} // namespace

TEST(MatRotation, TurnsByRightHandRuleAboutOriginAndCentre) {
    Mat4 m = Fresh(9.0);
    Mat_Rotation(1, Origin, Z_Axis, 90.0, m.data());
    Transform_Expect_Point(Apply(m, 1, 0, 0), 0, 1, 0);
    Transform_Expect_Point(Apply(m, 1, 2, 3), -2, 1, 3);
    EXPECT_EQ(m[3], 0.0);
    EXPECT_EQ(m[15], 1.0);
    EXPECT_EQ(m[12], 0.0);

    // About the axis through (1, 0, 0): (2, 0, 0) goes to (0, 0, 0), points on the axis stay.
    const double c[3] = {1, 0, 0};
    Mat_Rotation(2, c, Z_Axis, 180.0, m.data());
    Transform_Expect_Point(Apply(m, 2, 0, 0), 0, 0, 0);
    Transform_Expect_Point(Apply(m, 1, 0, 5), 1, 0, 5);

    // A general axis: the axis direction is fixed and a perpendicular vector keeps its length.
    const double s = 1.0 / std::sqrt(3.0);
    const double axis[3] = {s, s, s};
    Mat_Rotation(1, Origin, axis, 120.0, m.data());
    Transform_Expect_Point(Apply(m, 2, 2, 2), 2, 2, 2);
    Transform_Expect_Point(Apply(m, 1, 0, 0), 0, 1, 0); // a third of a turn cycles the axes
}

TEST(MatRotation, RecentreMatchesModeTwoAndOtherModesChangeNothing) {
    const double c[3] = {3, -1, 2};
    const double axis[3] = {0.6, 0, 0.8};
    Mat4 m2 = Fresh(), m3 = Fresh();
    Mat_Rotation(2, c, axis, 37.0, m2.data());
    Mat_Rotation(1, Origin, axis, 37.0, m3.data());
    const double unused[3] = {5, 5, 5};
    Mat_Rotation(3, c, unused, 123.0, m3.data());
    for (int i = 0; i < 16; ++i) EXPECT_DOUBLE_EQ(m3[i], m2[i]) << i;
    Transform_Expect_Point(Apply(m2, 3, -1, 2), 3, -1, 2);

    for (int mode : {0, 4, -1}) {
        Mat4 m = Fresh(7.0);
        Mat_Rotation(mode, c, axis, 30.0, m.data());
        for (double v : m) EXPECT_EQ(v, 7.0);
    }
}

TEST(MatFromAxes, FrameToSpaceAndBack) {
    const double q[3] = {1, 2, 3}, e1[3] = {0, 1, 0}, e2[3] = {-1, 0, 0}, e3[3] = {0, 0, 1};
    const double t[3] = {0, 0, 0};
    Mat4 m = Fresh(5.0);
    Mat_From_Axes(1, q, e1, e2, e3, t, m.data());
    Transform_Expect_Point(Apply(m, 1, 0, 0), 1, 3, 3);
    Transform_Expect_Point(Apply(m, 0, 1, 0), 0, 2, 3);
    const Mat4 expected1 = {0, -1, 0, 1, 1, 0, 0, 2, 0, 0, 1, 3, 0, 0, 0, 1};
    EXPECT_EQ(m, expected1);

    // Mode 2 puts the axes in columns: a space point maps to its components along them, plus q.
    const double t2[3] = {7, 8, 9};
    Mat_From_Axes(2, q, e1, e2, e3, t2, m.data());
    const Mat4 expected2 = {0, 1, 0, 1, -1, 0, 0, 2, 0, 0, 1, 3, 7, 8, 9, 1};
    EXPECT_EQ(m, expected2);

    Mat4 untouched = Fresh(4.0);
    Mat_From_Axes(3, q, e1, e2, e3, t, untouched.data());
    for (double v : untouched) EXPECT_EQ(v, 4.0);
}

TEST(MatIdentityTranspose, IdentityAndSquareTransposeInPlaceOrNot) {
    Mat4 m = Fresh(3.0);
    Mat_Identity4(m.data());
    Expect_Identity(m, 0.0);

    const std::vector<double> a = {1, 2, 3, 4, 5, 6, 7, 8, 9}; // columns (1,2,3), (4,5,6), (7,8,9)
    std::vector<double> b(9, -1.0);
    Mat_Transpose(a.data(), b.data(), 3, 3);
    const std::vector<double> off_diagonal = {-1, 4, 7, 2, -1, 8, 3, 6, -1}; // diagonal not written
    EXPECT_EQ(b, off_diagonal);
    std::vector<double> in_place = a;
    Mat_Transpose(in_place.data(), in_place.data(), 3, 3);
    const std::vector<double> transposed = {1, 4, 7, 2, 5, 8, 3, 6, 9};
    EXPECT_EQ(in_place, transposed);

    std::vector<double> untouched(9, -1.0);
    Mat_Transpose(a.data(), untouched.data(), 3, 2);
    Mat_Transpose(a.data(), untouched.data(), 0, 0);
    for (double v : untouched) EXPECT_EQ(v, -1.0);
}

TEST(MatInvert, TwoByTwoAndNothingForEmpty) {
    const std::vector<double> a = {2, 0, 0, 4};
    std::vector<double> b(4, 9.0);
    int status = -1;
    Mat_Invert(a.data(), 2, b.data(), status);
    EXPECT_EQ(status, 1);
    const std::vector<double> expected = {0.5, 0, 0, 0.25};
    EXPECT_EQ(b, expected);

    const std::vector<double> general = {1, 3, 2, 4}; // ((1, 2), (3, 4)): inverse ((-2, 1), (1.5, -0.5))
    Mat_Invert(general.data(), 2, b.data());
    const std::vector<double> inv = {-2, 1.5, 1, -0.5};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(b[i], inv[i], 1e-15);

    std::vector<double> untouched(4, 9.0);
    Mat_Invert(a.data(), 0, untouched.data(), status);
    EXPECT_EQ(status, 0);
    for (double v : untouched) EXPECT_EQ(v, 9.0);
}

// Transforms that the undo of the move, rotate and mirror commands inverts. Those with a zero on the
// diagonal (quarter turns, axis swaps) need row exchanges.
TEST(MatInvert, EveryInvertibleTransformComesBackInverted) {
    struct Case {
        const char* name;
        Mat4 m;
    };
    std::vector<Case> cases;
    const double c[3] = {1.5, -2, 4};
    const double x_axis[3] = {1, 0, 0};
    const double s = 1.0 / std::sqrt(2.0);
    const double diag[3] = {s, s, 0};
    for (double angle : {30.0, 90.0, 180.0, -90.0, 270.0}) {
        for (const double* axis : {Z_Axis, x_axis, diag}) {
            Mat4 m = Fresh();
            Mat_Rotation(2, c, axis, angle, m.data());
            cases.push_back({"rotation", m});
        }
    }
    // Mirror swapping x and y (the plane x = y), and a mirror through x = 3.
    cases.push_back({"swap mirror", {0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}});
    cases.push_back({"x mirror", {-1, 0, 0, 6, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}});
    // A move far from the origin composed with a quarter turn.
    Mat4 move = Fresh();
    Mat_Identity4(move.data());
    move[3] = 1e7;
    move[7] = -3e6;
    move[11] = 250;
    Mat4 turn = Fresh();
    Mat_Rotation(1, Origin, Z_Axis, 90.0, turn.data());
    cases.push_back({"far move then turn", Product(move, turn)});

    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        Mat4 inv = Fresh(std::nan(""));
        int status = 0;
        Mat_Invert(t.m.data(), 4, inv.data(), status);
        EXPECT_EQ(status, 1);
        const Mat4 p = Product(t.m, inv);
        for (int i = 0; i < 16; ++i) {
            // Entries of the translation row scale with the translation.
            const double tol = (i % 4 == 3) ? 1e-8 : 1e-14;
            EXPECT_NEAR(p[i], (i % 5 == 0) ? 1.0 : 0.0, tol) << "element " << i;
        }
    }

    // The inverse of a rotation about a centre is the opposite rotation about the same centre.
    Mat4 r = Fresh(), back = Fresh(), inv = Fresh();
    Mat_Rotation(2, c, Z_Axis, 30.0, r.data());
    Mat_Rotation(2, c, Z_Axis, -30.0, back.data());
    Mat_Invert(r.data(), 4, inv.data());
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(inv[i], back[i], 1e-14) << i;

    // In place: b the same storage as a.
    Mat_Invert(r.data(), 4, r.data());
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(r[i], back[i], 1e-14) << i;
}

TEST(MatInvert, SingularMatrixIsReportedAndLeavesResultAlone) {
    // A projection onto the plane z = 0, a zero matrix, and the projection onto the plane square to
    // (1, 2, 2) / 3, singular only up to rounding. A 2 x 2 with proportional rows follows.
    const Mat4 flatten = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    const Mat4 zero = Fresh();
    Mat4 nearly = Fresh();
    const double n[3] = {1.0 / 3.0, 2.0 / 3.0, 2.0 / 3.0};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) nearly[i + 4 * j] = (i == j ? 1.0 : 0.0) - n[i] * n[j];
    nearly[15] = 1.0;
    for (const Mat4* m : std::initializer_list<const Mat4*>{&flatten, &zero, &nearly}) {
        Mat4 b = Fresh(3.0);
        int status = 1;
        Mat_Invert(m->data(), 4, b.data(), status);
        EXPECT_EQ(status, 0);
        for (double v : b) EXPECT_EQ(v, 3.0);
    }
    const std::vector<double> rows = {1, 2, 2, 4};
    std::vector<double> b(4, 3.0);
    int status = 1;
    Mat_Invert(rows.data(), 2, b.data(), status);
    EXPECT_EQ(status, 0);
    for (double v : b) EXPECT_EQ(v, 3.0);
}
