#include "model/dxf/entity_2d.h"

#include "base/current_plane.h"
#include "base/plane.h"
#include "model/dxf/dxf_module.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double Pi = 3.141592653589793;
using Vec3 = std::array<double, 3>;
using Entity = std::array<double, 9>;

Entity Entity_2d_Arc(Vec3 c, double r, double start, double end, Vec3 n) {
    return {c[0], c[1], c[2], r, start, end, n[0], n[1], n[2]};
}

// World point of the entity at angle a, computed independently from the stored form.
Vec3 World_Point(const Entity& e, double a) {
    double s[9];
    DXF_Arbitrary_Axis(e.data() + 6, s);
    const double o[3] = {e[0] + e[3] * std::cos(a), e[1] + e[3] * std::sin(a), e[2]};
    Vec3 w{};
    for (int c = 0; c < 3; ++c) w[c] = o[0] * s[c] + o[1] * s[3 + c] + o[2] * s[6 + c];
    return w;
}

double Sweep(const Entity& e) {
    double s = e[5] - e[4];
    return s < 0 ? s + 2 * Pi : s;
}

// Rotation of a world point by deg degrees about the unit axis through c (Rodrigues).
Vec3 Rotate(Vec3 p, Vec3 c, Vec3 k, double deg) {
    const double t = deg * Pi / 180.0, ct = std::cos(t), st = std::sin(t);
    Vec3 v{p[0] - c[0], p[1] - c[1], p[2] - c[2]};
    const double kv = k[0] * v[0] + k[1] * v[1] + k[2] * v[2];
    const Vec3 kxv{k[1] * v[2] - k[2] * v[1], k[2] * v[0] - k[0] * v[2], k[0] * v[1] - k[1] * v[0]};
    Vec3 r{};
    for (int i = 0; i < 3; ++i) r[i] = c[i] + v[i] * ct + kxv[i] * st + k[i] * kv * (1 - ct);
    return r;
}

Vec3 Row_Point(const std::string& row) {
    std::istringstream in(row);
    Vec3 p{};
    in >> p[0] >> p[1] >> p[2];
    return p;
}

void Entity_2d_Expect_Near(const Vec3& a, const Vec3& b, double tol, const std::string& what) {
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(a[c], b[c], tol) << what << " component " << c;
}

TEST(DXF_Arbitrary_Axis, HelperAxisAndOutputs) {
    struct Case {
        Vec3 n, ax, ay;
    } cases[] = {
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
        // On the threshold the comparison is strict: the helper is world z, Ax = z x N.
        {{0.015625, 0, 1},
         {0, 1, 0},
         {-1 / std::sqrt(1 + 0.015625 * 0.015625), 0, 0.015625 / std::sqrt(1 + 0.015625 * 0.015625)}},
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, // no direction: zero axes, N copied
        {{0, 0, 2}, {1, 0, 0}, {0, 1, 0}}, // N is not normalised
    };
    for (const Case& c : cases) {
        double s[9];
        DXF_Arbitrary_Axis(c.n.data(), s);
        Entity_2d_Expect_Near({s[0], s[1], s[2]}, c.ax, 1e-15, "Ax");
        Entity_2d_Expect_Near({s[3], s[4], s[5]}, c.ay, 1e-15, "Ay");
        Entity_2d_Expect_Near({s[6], s[7], s[8]}, c.n, 0.0, "N");
    }
}

TEST(DXF_Rotate_Arc, QuarterArcHalfTurnAboutZ) {
    Entity a = Entity_2d_Arc({0, 0, 0}, 1, Pi / 2, Pi, {0, 0, 1});
    const double c[3] = {0, 0, 0}, z[3] = {0, 0, 1};
    DXF_Rotate_Arc(a.data(), c, z, 180.0);
    EXPECT_NEAR(a[4], 3 * Pi / 2, 1e-12);
    EXPECT_EQ(a[5], 0.0); // 2 pi snapped to 0; the sweep stays a quarter turn
    EXPECT_NEAR(Sweep(a), Pi / 2, 1e-12);
    EXPECT_EQ(a[3], 1.0);
}

// The rotated arc passes through the rotated world points of the original, with the same radius and
// sweep, for arcs off the origin, tilted extrusions and axes out of the arc's plane.
TEST(DXF_Rotate_Arc, MovesWorldPointsLikeTheRotation) {
    struct Case {
        Entity arc;
        Vec3 centre, axis;
        double degrees;
    } cases[] = {
        {Entity_2d_Arc({2, 1, 0.5}, 3, 0.3, 1.9, {0, 0, 1}), {1, -1, 0}, {0, 0, 1}, 40},
        {Entity_2d_Arc({2, 1, 0.5}, 3, 5.5, 0.7, {0, 0, 1}), {0, 0, 0}, {1, 0, 0}, 90}, // through angle 0
        {Entity_2d_Arc({-1, 4, 2}, 0.5, 1.0, 2.5, {0.6, 0, 0.8}), {3, 2, 1}, {0, 1, 0}, -75},
        {Entity_2d_Arc({0, 0, 0}, 2, 0.2, 3.0, {0, 0, -1}), {0, 0, 0}, {0, 0.6, 0.8}, 123},
    };
    for (const Case& k : cases) {
        Entity a = k.arc;
        DXF_Rotate_Arc(a.data(), k.centre.data(), k.axis.data(), k.degrees);
        EXPECT_EQ(a[3], k.arc[3]);
        EXPECT_NEAR(Sweep(a), Sweep(k.arc), 1e-12);
        EXPECT_GE(a[4], 0.0);
        EXPECT_LT(a[4], 2 * Pi);
        const Vec3 n = Rotate({k.arc[6], k.arc[7], k.arc[8]}, {0, 0, 0}, k.axis, k.degrees);
        Entity_2d_Expect_Near({a[6], a[7], a[8]}, n, 1e-12, "extrusion");
        for (double t : {0.0, 0.5, 1.0}) {
            const Vec3 expected =
                Rotate(World_Point(k.arc, k.arc[4] + t * Sweep(k.arc)), k.centre, k.axis, k.degrees);
            Entity_2d_Expect_Near(World_Point(a, a[4] + t * Sweep(a)), expected, 1e-11,
                                  "point " + std::to_string(t));
        }
    }
}

TEST(DXF_Rotate_Arc, WholeTurnGivesTheArcBack) {
    const Entity original = Entity_2d_Arc({1, 2, 0}, 1.5, 0.4, 2.2, {0, 0, 1});
    Entity a = original;
    const double c[3] = {5, 5, 0}, z[3] = {0, 0, 1};
    DXF_Rotate_Arc(a.data(), c, z, 360.0);
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(a[i], original[i], 1e-12) << i;
}

// A full-turn arc stays a full turn: its end is not snapped to 0 along with a start of 0, which would
// leave an arc without sweep.
TEST(DXF_Rotate_Arc, FullTurnArcKeepsItsSweep) {
    Entity a = Entity_2d_Arc({0, 0, 0}, 1, 0, 2 * Pi, {0, 0, 1});
    const double c[3] = {0, 0, 0}, z[3] = {0, 0, 1};
    DXF_Rotate_Arc(a.data(), c, z, 360.0);
    EXPECT_EQ(a[4], 0.0);
    EXPECT_NEAR(a[5], 2 * Pi, 1e-10);
    const double n[3] = {0, 1, 0};
    Plane_Set(n, c, Current_Plane); // mirror in y = 0: the image of the start point lies at angle 0
    DXF_Mirror_Arc(a.data());
    EXPECT_EQ(a[4], 0.0);
    EXPECT_NEAR(Sweep(a), 2 * Pi, 1e-10);
}

TEST(DXF_Rotate_Circle, TurnsCentreAndExtrusionAndResetsAngles) {
    Entity c = Entity_2d_Arc({1, 0, 0}, 2, 0.7, 1.3, {0, 0, 1});
    const double centre[3] = {0, 0, 0}, x[3] = {1, 0, 0};
    DXF_Rotate_Circle(c.data(), centre, x, 90.0);
    EXPECT_EQ(c[4], 0.0);
    EXPECT_EQ(c[5], 2 * Pi);
    EXPECT_EQ(c[3], 2.0);
    Entity_2d_Expect_Near({c[6], c[7], c[8]}, {0, -1, 0}, 1e-15, "extrusion");
    Entity_2d_Expect_Near(
        World_Point(c, 0.0),
        Rotate(World_Point(Entity_2d_Arc({1, 0, 0}, 2, 0, 0, {0, 0, 1}), 0.0), {0, 0, 0}, {1, 0, 0}, 90),
        1e-12, "point at angle 0");
}

TEST(DXF_Mirror_Arc, QuarterArcInPlaneXEqualsZero) {
    const double n[3] = {1, 0, 0}, o[3] = {0, 5, 0};
    Plane_Set(n, o, Current_Plane);
    Entity a = Entity_2d_Arc({0, 0, 0}, 1, 0, Pi / 2, {0, 0, 1});
    DXF_Mirror_Arc(a.data());
    EXPECT_NEAR(a[4], Pi / 2, 1e-12);
    EXPECT_NEAR(a[5], Pi, 1e-12);
    Entity_2d_Expect_Near({a[6], a[7], a[8]}, {0, 0, 1}, 0.0, "extrusion");
    Entity_2d_Expect_Near(World_Point(a, a[4]), {0, 1, 0}, 1e-12, "start");
    Entity_2d_Expect_Near(World_Point(a, a[5]), {-1, 0, 0}, 1e-12, "end");
}

// The mirrored arc covers the mirror images of the original's points, travelled the other way.
TEST(DXF_Mirror_Arc, ImagesOfPointsInTiltedPlane) {
    const double n[3] = {1, 1, 1}, o[3] = {0.5, 0, 0};
    Plane_Set(n, o, Current_Plane);
    const Entity original = Entity_2d_Arc({2, 1, 0.5}, 1.5, 0.3, 2.0, {0, 0, 1});
    Entity a = original;
    DXF_Mirror_Arc(a.data());
    EXPECT_NEAR(Sweep(a), Sweep(original), 1e-12);
    auto image = [&](Vec3 p) {
        double q[3];
        Plane_Project(p.data(), Current_Plane, q);
        return Vec3{2 * q[0] - p[0], 2 * q[1] - p[1], 2 * q[2] - p[2]};
    };
    for (double t : {0.0, 0.25, 1.0}) {
        const Vec3 expected = image(World_Point(original, original[4] + (1 - t) * Sweep(original)));
        Entity_2d_Expect_Near(World_Point(a, a[4] + t * Sweep(a)), expected, 1e-11,
                              "point " + std::to_string(t));
    }

    // Mirroring twice gives the arc back.
    DXF_Mirror_Arc(a.data());
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(a[i], original[i], 1e-11) << i;
}

TEST(DXF_Mirror_Circle, ReflectsCentreAndEndsWithFullTurn) {
    const double n[3] = {0, 0, 1}, o[3] = {0, 0, 1};
    Plane_Set(n, o, Current_Plane); // the plane z = 1
    Entity c = Entity_2d_Arc({3, 4, 0.5}, 1, 0.2, 0.9, {0, 0, 1});
    DXF_Mirror_Circle(c.data());
    EXPECT_EQ(c[4], 0.0);
    EXPECT_EQ(c[5], 2 * Pi);
    Entity_2d_Expect_Near({c[6], c[7], c[8]}, {0, 0, -1}, 1e-15, "extrusion");
    // The object system of (0, 0, -1) has Ax = -x, so the world centre (3, 4, 1.5) is stored as
    // (-3, 4, -1.5).
    Entity_2d_Expect_Near({c[0], c[1], c[2]}, {-3, 4, -1.5}, 1e-12, "centre");
}

TEST(DXF_Elevate_Arc, RaisesElevationByDistanceTimesSquaredLength) {
    Entity a = Entity_2d_Arc({1, 2, 3}, 1, 0, 1, {0, 0, 1});
    DXF_Elevate_Arc(a.data(), 2.5);
    EXPECT_EQ(a[0], 1.0);
    EXPECT_EQ(a[1], 2.0);
    EXPECT_EQ(a[2], 5.5);
    Entity b = Entity_2d_Arc({1, 2, 3}, 1, 0, 1, {0, 0, 2});
    DXF_Elevate_Arc(b.data(), 1.0);
    EXPECT_EQ(b[2], 7.0);
}

TEST(DXF_Move_Arc, AddsWorldVectorInObjectCoordinates) {
    const Entity original = Entity_2d_Arc({1, 2, 3}, 1, 0.5, 1.5, {0, 0, -1});
    Entity a = original;
    const double v[3] = {1, 2, 3};
    DXF_Move_Arc(a.data(), v);
    Entity_2d_Expect_Near({a[0], a[1], a[2]}, {0, 4, 0}, 1e-15,
                          "centre"); // (v . Ax, v . Ay, v . N) = (-1, 2, -3)
    for (int i = 3; i < 9; ++i) EXPECT_EQ(a[i], original[i]);
    const Vec3 p = World_Point(original, 0.7), q = World_Point(a, 0.7);
    Entity_2d_Expect_Near(q, {p[0] + 1, p[1] + 2, p[2] + 3}, 1e-14, "moved point");

    Entity c = original;
    DXF_Move_Circle(c.data(), v);
    EXPECT_EQ(c, a);
}

// Chord (0, 0)-(2, 0): bulge 1 is the lower half travelled counter-clockwise from p1, bulge -1 the
// upper half (stored from p2); a bulge below the tolerance leaves the record alone.
TEST(DXF_Arc_From_Bulge, HalfCirclesAndStraightSegments) {
    struct Case {
        double Bulge;
        std::int32_t Status;
        Entity Arc;
    };
    const Entity untouched = Entity_2d_Arc({9, 9, 9}, 9, 9, 9, {9, 9, 9});
    const Case cases[] = {
        {1.0, 1, Entity_2d_Arc({1, 0, 0}, 1, Pi, 2 * Pi, {0, 0, 1})},
        {-1.0, 1, Entity_2d_Arc({1, 0, 0}, 1, 0, Pi, {0, 0, 1})},
        {1e-13, 0, untouched},
        // A quarter turn below the chord: centre (1, 1), from p1 at 5 pi / 4 to p2 at 7 pi / 4.
        {std::tan(Pi / 8), 1, Entity_2d_Arc({1, 1, 0}, std::sqrt(2.0), 5 * Pi / 4, 7 * Pi / 4, {0, 0, 1})},
    };
    const double p1[2] = {0, 0}, p2[2] = {2, 0};
    for (const Case& c : cases) {
        Entity a = untouched;
        std::int32_t status = -1;
        DXF_Arc_From_Bulge(p1, p2, c.Bulge, a.data(), status);
        EXPECT_EQ(status, c.Status) << c.Bulge;
        for (int k = 0; k < 9; ++k) EXPECT_NEAR(a[k], c.Arc[k], 1e-12) << c.Bulge << " value " << k;
    }
    // An arc whose end passes 2 pi is lowered once: start 7 pi / 4 plus a half turn.
    const double q1[2] = {1, -1}, q2[2] = {-1, 1};
    Entity a{};
    std::int32_t status = 0;
    DXF_Arc_From_Bulge(q1, q2, 1.0, a.data(), status);
    EXPECT_NEAR(a[4], 7 * Pi / 4, 1e-12);
    EXPECT_NEAR(a[5], 7 * Pi / 4 + Pi - 2 * Pi, 1e-12);
}

TEST(Entity_Dump_Lines_Arcs, WritesCountsAndPointRows) {
    Entity_Line_Group lines;
    Entity_Arc_Group arcs;
    lines.nLine = 1;
    Array_Resize_R8(lines.Data, 6);
    const double l[6] = {1, 2, 3, -4.5, 0, 1e-3};
    for (int i = 0; i < 6; ++i) lines.Data(i + 1) = l[i];
    arcs.nArc = 1;
    Array_Resize_R8(arcs.Data, 9);
    const Entity a = Entity_2d_Arc({0, 0, 0}, 1, 0, Pi / 2, {0, 0, 1});
    for (int i = 0; i < 9; ++i) arcs.Data(i + 1) = a[i];

    std::ostringstream out;
    Entity_Dump_Lines_Arcs(out, lines, arcs);
    const std::string text = out.str();
    std::vector<std::string> rows;
    for (std::size_t p = 0; p < text.size();) {
        const std::size_t e = text.find("\r\n", p);
        ASSERT_NE(e, std::string::npos) << "every row ends with CR LF";
        rows.push_back(text.substr(p, e - p));
        p = e + 2;
    }
    ASSERT_EQ(rows.size(), 3u + 52u);
    EXPECT_EQ(rows[0], "         2");
    EXPECT_EQ(rows[1], "       1.00000000000       2.00000000000       3.00000000000");
    EXPECT_EQ(rows[2], "      -4.50000000000       0.00000000000       0.00100000000");
    EXPECT_EQ(rows[3], "        51");
    for (int k = 0; k <= 50; ++k) {
        const std::string& row = rows[4 + k];
        ASSERT_EQ(row.size(), 60u) << k;
        const Vec3 p = Row_Point(row), expected{std::cos(k * Pi / 100), std::sin(k * Pi / 100), 0.0};
        Entity_2d_Expect_Near(p, expected, 1e-11, "point " + std::to_string(k));
    }
    EXPECT_EQ(rows[29], "       0.70710678119       0.70710678119       0.00000000000"); // k = 25
}

TEST(Entity_Dump_Lines_Arcs, ArcThroughAngleZeroAndCountBeyondStoredValues) {
    Entity_Line_Group lines;
    lines.nLine = 3; // no values stored: nothing to write for them
    Entity_Arc_Group arcs;
    arcs.nArc = 1;
    Array_Resize_R8(arcs.Data, 9);
    const Entity a = Entity_2d_Arc({0, 0, 0}, 1, 3 * Pi / 2, Pi / 2, {0, 0, 1}); // half turn through angle 0
    for (int i = 0; i < 9; ++i) arcs.Data(i + 1) = a[i];
    std::ostringstream out;
    Entity_Dump_Lines_Arcs(out, lines, arcs);
    const std::string text = out.str();
    ASSERT_EQ(text.substr(0, 12), "        51\r\n");
    // The middle point (k = 25) lies on the positive x axis.
    std::size_t p = 12;
    for (int k = 0; k < 25; ++k) p = text.find("\r\n", p) + 2;
    Entity_2d_Expect_Near(Row_Point(text.substr(p, 60)), {1, 0, 0}, 1e-11, "middle point");
}

TEST(DXF_Dump_Lines_Arcs, WritesTheDxfRecordLines) {
    DXF_Free(DXF);
    DXF.Line.nLine = 1;
    DXF_Allocate_Entities(DXF);
    DXF.Line.Data(4) = 1e25; // too wide for the field: written in full, never cut or starred
    std::ostringstream out;
    DXF_Dump_Lines_Arcs(out);
    EXPECT_EQ(out.str(), "         2\r\n"
                         "       0.00000000000       0.00000000000       0.00000000000\r\n"
                         "               1e+25       0.00000000000       0.00000000000\r\n");
    DXF_Free(DXF);
}

} // namespace
