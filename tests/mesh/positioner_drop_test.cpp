#include "mesh/positioner_flat.h"
#include "mesh/positioner_frame.h"
#include "mesh/positioner_grid.h"
#include "mesh/positioner_solid.h"
#include "tests/mesh/positioner_oracle.h"

#include "base/box_test.h"
#include "base/matrix_transform.h"
#include "mesh/bucket_grid.h"
#include "platform/fatal.h"
#include "platform/hooks.h"
#include "platform/log.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace positioner_test;

namespace {

// Every test runs with recorded hooks, a captured log and the machine's memory guard answering
// "plenty", and leaves the grid cleared.
class Positioner : public ::testing::Test {
protected:
    void SetUp() override {
        Bucket_Clear(Bucket);
        Bucket_Set_Memory_Query([this](std::uint64_t& bytes) {
            bytes = avail;
            return true;
        });
        Log_Capture(&log);
    }
    void TearDown() override {
        Log_Capture(nullptr);
        Bucket_Set_Memory_Query(nullptr);
        Bucket_Clear(Bucket);
    }
    std::vector<std::string> Captions() const {
        std::vector<std::string> out;
        for (const Recorded_Progress& p : hooks.Progress_Calls)
            if (p.Code == 999) out.push_back(p.Caption);
        return out;
    }

    Scoped_Hook_Recorder hooks;
    std::uint64_t avail = 64ull << 30;
    std::vector<std::string> log;
};

struct Pair {
    Model A, B;
};

void Drop(const Pair& p, const double* d, double tolerance, bool flat, double& travel, std::int32_t& found) {
    if (flat)
        Positioner_Drop(p.A, p.B, d, tolerance, travel, found);
    else
        Positioner_Drop_Check(p.A, p.B, d, tolerance, travel, found);
}

// The rotation about unit(1, 2, 3) by 37 degrees, and a direction turned by it.
void Turn(double* M) {
    double axis[3] = {1, 2, 3}, centre[3] = {0, 0, 0};
    int ok;
    Vec_Unit_R8(axis, axis, ok, 3);
    Mat_Rotation(1, centre, axis, 37.0, M);
}
void Turn_Direction(const double* M, const double* d, double* out) {
    for (int j = 0; j < 3; ++j) out[j] = d[0] * M[4 * j] + d[1] * M[4 * j + 1] + d[2] * M[4 * j + 2];
}

Pair Box_On_Plane() {
    return {To_Model(Box_With_Fine_Bottom({-1, 3, -1}, {1, 5, 1}, 4)),
            To_Model(Square_Y(-0.25, 0.25, 0, -0.25, 0.25, {0, 1, 0}))};
}

// A small downward triangle over two upward ones in one column: a steep one whose top lies nearest
// along the drop but which the rays meet low down, and a level one that they meet first. The mover's
// nodes meet the steep face sooner the later they are visited.
Pair Slanted_Face() {
    Mesh a;
    a.Add({-0.1, 12, -0.1}), a.Add({0.1, 12.1, -0.1}), a.Add({0, 12.05, 0.1});
    a.Add_Triangle(1, 2, 3, {0, -1, 0});
    Mesh b;
    b.Add({-2, -1.2, -3}), b.Add({-2, -1.2, 3}), b.Add({5, 10, 0});
    b.Add_Triangle(1, 2, 3, {-1, 1, 0});
    b.Add({-1, 8, -1}), b.Add({1, 8, -1}), b.Add({0, 8, 1});
    b.Add_Triangle(4, 5, 6, {0, 1, 0});
    return {To_Model(a), To_Model(b)};
}

// A die whose bottom face (y = 2) lies over the workpiece's base (y = 0) and whose cavity ceiling
// (y = 10) lies over a post of the workpiece (top y = 4) that already stands inside the cavity.
Pair Die_Cavity() {
    Mesh die;
    die.Add({-4, 2, -1}), die.Add({-2, 2, -1}), die.Add({-3, 2, 1});
    die.Add_Triangle(1, 2, 3, {0, -1, 0});
    die.Add({2, 10, -1}), die.Add({4, 10, -1}), die.Add({3, 10, 1});
    die.Add_Triangle(4, 5, 6, {0, -1, 0});
    Mesh work;
    work.Add({-10, 0, -10}), work.Add({-10, 0, 10}), work.Add({10, 0, 0});
    work.Add_Triangle(1, 2, 3, {0, 1, 0});
    work.Add({2.5, 4, -0.5}), work.Add({3.5, 4, -0.5}), work.Add({3, 4, 0.5});
    work.Add_Triangle(4, 5, 6, {0, 1, 0});
    return {To_Model(die), To_Model(work)};
}

// A die wedge with its lower ridge along x at y = 5 over a workpiece wedge with its upper ridge along
// z at y = 0: the ridges cross between the nodes of both models, where only check points reach.
Pair Crossed_Wedges() {
    const double s = std::sqrt(0.5);
    Mesh die;
    const int r0 = die.Add({-2, 5, 0}), r1 = die.Add({2, 5, 0});
    const int p0 = die.Add({-2, 5 + s, s}), p1 = die.Add({2, 5 + s, s});
    const int m0 = die.Add({-2, 5 + s, -s}), m1 = die.Add({2, 5 + s, -s});
    die.Add_Quad(r0, r1, p1, p0, {0, -1, 1});
    die.Add_Quad(r0, r1, m1, m0, {0, -1, -1});
    die.Add_Quad(p0, p1, m1, m0, {0, 1, 0});
    Mesh work;
    const int q0 = work.Add({0, 0, -2}), q1 = work.Add({0, 0, 2});
    const int a0 = work.Add({1, -1, -2}), a1 = work.Add({1, -1, 2});
    const int b0 = work.Add({-1, -1, -2}), b1 = work.Add({-1, -1, 2});
    work.Add_Quad(q0, q1, a1, a0, {1, 1, 0});
    work.Add_Quad(q0, q1, b1, b0, {-1, 1, 0});
    work.Add_Quad(a0, a1, b1, b0, {0, -1, 0});
    return {To_Model(die), To_Model(work)};
}

// A flat mover with a shallow V for its bottom (tip at (0.5, 3)) above a long flat-topped profile
// (top y = 1, its top edge divided at -1, 0, 0.5, 1 and 2).
Pair Flat_V_Over_Bar() {
    return {Flat_Profile({{0, 3.05}, {0.5, 3}, {1, 3.05}, {1, 4}, {0, 4}}, {0.5, 3.5}),
            Flat_Profile({{-2, 0}, {3, 0}, {3, 1}, {2, 1}, {1, 1}, {0.5, 1}, {0, 1}, {-1, 1}, {-2, 1}},
                         {0.5, 0.5})};
}

// The flat twins: a small profile with a tilted bottom over a steep edge (top at y = 10) and a level
// one (y = 8) of the target ...
Pair Flat_Slanted_Edge() {
    const Model b = Flat_Profile({{-2, -1.2}, {5, -1.2}, {5, 10}}, {3, 0});
    const Model level = Flat_Rectangle(-1, 7.8, 1, 8);
    // Both regions in one target: the second's nodes, triangles and edges follow the first's.
    Model t;
    const int nv = b.V3.nXYZ + level.V3.nXYZ, nt = b.T3.nFace + level.T3.nFace,
              ne = b.E2.nEdge + level.E2.nEdge;
    Model_Resize_V3(t, nv), Model_Resize_T3(t, nt), Model_Resize_E2(t, ne);
    t.V3.nXYZ = nv, t.T3.nFace = nt, t.E2.nEdge = ne;
    int v = 0, f = 0, e = 0;
    for (const Model* m : {&b, &level}) {
        for (int i = 1; i <= 3 * m->V3.nXYZ; ++i) t.V3.XYZ(3 * v + i) = m->V3.XYZ(i);
        for (int i = 1; i <= m->V3.nXYZ; ++i) t.V3.Type(v + i) = 1;
        for (int i = 1; i <= 3 * m->T3.nFace; ++i) {
            t.T3.Face(3 * f + i) = m->T3.Face(i) + v;
            t.T3.Norm(3 * f + i) = m->T3.Norm(i);
        }
        for (int i = 1; i <= m->T3.nFace; ++i) t.T3.Type(f + i) = 1;
        for (int i = 1; i <= 2 * m->E2.nEdge; ++i) t.E2.Edge(2 * e + i) = m->E2.Edge(i) + v;
        for (int i = 1; i <= m->E2.nEdge; ++i) t.E2.Type(e + i) = 1;
        v += m->V3.nXYZ, f += m->T3.nFace, e += m->E2.nEdge;
    }
    WSP_Range(t);
    return {Flat_Profile({{-0.1, 12}, {0.1, 12.1}, {0.1, 12.3}, {-0.1, 12.3}}, {0, 12.2}), t};
}

// ... and a die profile with a cavity over a workpiece whose post stands inside the cavity (the fan
// of the die's profile only gives it triangles).
Pair Flat_Die_Cavity() {
    return {Flat_Profile({{-4, 2}, {1, 2}, {1, 10}, {4, 10}, {4, 2}, {5, 2}, {5, 12}, {-4, 12}}, {-1, 11}),
            Flat_Profile({{-10, -1}, {10, -1}, {10, 0}, {3.5, 0}, {3.5, 4}, {2.5, 4}, {2.5, 0}, {-10, 0}},
                         {3, 1})};
}

Pair Flat_Squares(double x0, double y0) {
    return {Flat_Rectangle(x0, y0, x0 + 1, y0 + 1), Flat_Rectangle(0, 0, 1, 1)};
}

Pair Turned(Pair p) {
    double M[16];
    Turn(M);
    Model_Transform(p.A, M, MODEL_TRANSFORM_ROTATE);
    Model_Transform(p.B, M, MODEL_TRANSFORM_ROTATE);
    return p;
}

Pair Sphere_On_Cylinder() {
    return {To_Model(Sphere({0, 5, 0}, 1, 8, 16)), To_Model(Cylinder(2, -5, 5, 16))};
}
Pair Sphere_Beside_Cylinder() {
    return {To_Model(Sphere({10, 5, 0}, 1, 8, 16)), To_Model(Cylinder(2, -5, 5, 16))};
}
Pair Turned_Box_On_Plane() { return Turned(Box_On_Plane()); }
Pair Turned_Sphere_On_Cylinder() { return Turned(Sphere_On_Cylinder()); }
Pair Box_Without_Triangles() {
    Pair p = Box_On_Plane();
    p.A.T3.nFace = 0;
    return p;
}

const double Y_DOWN[3] = {0, -1, 0};

} // namespace

// The distance to first contact on small fixtures with hand-computed answers.
TEST_F(Positioner, DropDistanceOnExactFixtures) {
    double turned_down[3], M[16];
    Turn(M);
    Turn_Direction(M, Y_DOWN, turned_down);
    const std::array<double, 3> turned = {turned_down[0], turned_down[1], turned_down[2]};
    const double untouched = -7.0;
    auto squares = [](double x, double y) { return [=] { return Flat_Squares(x, y); }; };
    struct Case {
        const char* name;
        std::function<Pair()> make;
        std::array<double, 3> d;
        double tolerance;
        bool flat;
        double travel; // HUGE_R8: no contact; `untouched`: travel left as it came in
    } cases[] = {
        {"box on a plane: the gap", Box_On_Plane, {0, -1, 0}, -0.001, false, 3.0},
        {"box on a plane with the tolerance box on", Box_On_Plane, {0, -1, 0}, 0.2, false, 3.2},
        {"box on a plane, all turned off the axes", Turned_Box_On_Plane, turned, 0.2, false, 3.2},
        // h - r - R = 5 - 1 - 2: the sphere's pole (centre height h, radius r) over the cylinder's top (R).
        {"sphere on a cylinder, pole over its top", Sphere_On_Cylinder, {0, -1, 0}, -0.001, false, 2.0},
        {"sphere on a cylinder, turned", Turned_Sphere_On_Cylinder, turned, 0.0, false, 2.0},
        {"a slanted face hit later but nearer", Slanted_Face, {0, -1, 0}, -0.001, false, 4.0},
        {"a workpiece partly inside a die cavity", Die_Cavity, {0, -1, 0}, -0.001, false, 2.0},
        {"crossed wedges: the additional check", Crossed_Wedges, {0, -1, 0}, -0.001, false, 5.0},
        {"no contact: apart across the drop", Sphere_Beside_Cylinder, {0, -1, 0}, -0.001, false, HUGE_R8},
        {"a zero direction", Box_On_Plane, {0, 0, 0}, -0.001, false, HUGE_R8},
        {"a mover without triangles", Box_Without_Triangles, {0, -1, 0}, -0.001, false, untouched},
        {"flat +x", squares(-3, 0), {1, 0, 0}, -0.001, true, 2.0},
        {"flat -x", squares(3, 0), {-1, 0, 0}, -0.001, true, 2.0},
        {"flat +y", squares(0, -3), {0, 1, 0}, -0.001, true, 2.0},
        {"flat -y", squares(0, 3), {0, -1, 0}, -0.001, true, 2.0},
        {"flat along (0.6, 0.8): |dy| > |dx|", squares(-3, -4), {0.6, 0.8, 0}, -0.001, true, 3.75},
        {"flat along (-0.6, -0.8)", squares(3, 4), {-0.6, -0.8, 0}, -0.001, true, 3.75},
        {"flat along (-0.8, 0.6)", squares(4, -3), {-0.8, 0.6, 0}, -0.001, true, 3.75},
        {"flat: a slanted edge hit later but nearer", Flat_Slanted_Edge, {0, -1, 0}, -0.001, true, 4.0},
        {"flat: a workpiece partly inside a die cavity", Flat_Die_Cavity, {0, -1, 0}, -0.001, true, 2.0},
        {"flat: the gap", Flat_V_Over_Bar, {0, -1, 0}, 0.0, true, 2.0},
        {"flat: the gap plus the tolerance", Flat_V_Over_Bar, {0, -1, 0}, 0.2, true, 2.2},
        {"flat along z never meets", squares(0, 3), {0, 0, -1}, -0.001, true, HUGE_R8},
        {"flat, a zero direction", squares(0, 3), {0, 0, 0}, -0.001, true, HUGE_R8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Pair p = c.make();
        double travel = untouched;
        std::int32_t found = -1;
        Drop(p, c.d.data(), c.tolerance, c.flat, travel, found);
        if (c.travel == HUGE_R8 || c.travel == untouched) {
            EXPECT_EQ(found, 0);
            EXPECT_EQ(travel, c.travel);
        } else {
            EXPECT_GT(found, 0);
            EXPECT_NEAR(travel, c.travel, 1e-9 * c.travel);
        }
        EXPECT_EQ(Bucket.nGrid, 0);
        EXPECT_EQ(Bucket.Cell.Count(), 0);
    }
}

namespace {

// Two cubes of side 2 turned 45 degrees, the upper about x (its lower ridge along x), the lower about z
// (its upper ridge along z), the upper's centre `height` above the lower's and shifted by `shift`
// along its ridge: the ridges cross at right angles, between the nodes of both unless n is even and
// there is no shift. The ridges meet after height - 2 sqrt(2).
Pair Crossed_Boxes(int n, double height, double shift) {
    return {To_Model(Turned_Mesh(Box({-1, -1, -1}, {1, 1, 1}, n), {1, 0, 0}, 45, {shift, height, 0})),
            To_Model(Turned_Mesh(Box({-1, -1, -1}, {1, 1, 1}, n), {0, 0, 1}, 45, {0, 0, -shift / 2}))};
}

// The pair turned about the unit axis through the origin, with the direction that goes with it.
Pair Turned_About(Pair p, const Point& axis, double degrees, const double* d, double* turned) {
    Mesh m;
    m.V = {{d[0], d[1], d[2]}};
    const Point t = Turned_Mesh(m, axis, degrees, {0, 0, 0}).V[0];
    std::copy(t.begin(), t.end(), turned);
    for (Model* model : {&p.A, &p.B}) {
        Mesh shape;
        for (int i = 1; i <= model->V3.nXYZ; ++i)
            shape.V.push_back({model->V3.XYZ(3 * i - 2), model->V3.XYZ(3 * i - 1), model->V3.XYZ(3 * i)});
        for (int f = 1; f <= model->T3.nFace; ++f)
            shape.T.push_back({model->T3.Face(3 * f - 2), model->T3.Face(3 * f - 1), model->T3.Face(3 * f)});
        *model = To_Model(Turned_Mesh(shape, axis, degrees, {0, 0, 0}));
    }
    return p;
}

} // namespace

// Contacts between edges that cross between the nodes of both models stop the drop as corners meeting
// faces do: crossed ridges at any mesh size, along the axes and off them, tilted boxes and spheres,
// each against the brute force and, where it is known, the exact travel.
TEST_F(Positioner, FirstContactOfAnyKindAgreesWithBruteForce) {
    const double ridges = 5 - 2 * std::sqrt(2.0), none = -1;
    const double s = std::sqrt(1.0 / 3);
    double along_z[3], off_axes[3];
    const Pair crossed_along_z = Turned_About(Crossed_Boxes(3, 5, 0.37), {1, 0, 0}, 90, Y_DOWN, along_z);
    const Pair crossed_off_axes = Turned_About(Crossed_Boxes(2, 5, 0.37), {s, s, s}, 50, Y_DOWN, off_axes);
    double up[3];
    const Pair crossed_up = Turned_About(Crossed_Boxes(5, 5, 0.37), {0, 0, 1}, 180, Y_DOWN, up);
    struct Case {
        const char* name;
        Pair pair;
        std::array<double, 3> d;
        double exact; // none: known only by the brute force
    } cases[] = {
        {"crossed boxes, one face a side", Crossed_Boxes(1, 5, 0), {0, -1, 0}, ridges},
        {"crossed boxes, 2 x 2 faces", Crossed_Boxes(2, 5, 0), {0, -1, 0}, ridges},
        {"crossed boxes, 3 x 3 faces", Crossed_Boxes(3, 5, 0), {0, -1, 0}, ridges},
        {"crossed boxes, 8 x 8 faces, shifted off the nodes", Crossed_Boxes(8, 5, 0.37), {0, -1, 0}, ridges},
        {"crossed boxes along -z", crossed_along_z, {along_z[0], along_z[1], along_z[2]}, ridges},
        {"crossed boxes along +y", crossed_up, {up[0], up[1], up[2]}, ridges},
        {"crossed boxes off the axes", crossed_off_axes, {off_axes[0], off_axes[1], off_axes[2]}, ridges},
        // Corners on faces: the pole of a sphere (centre height 6, radius 2) over a plane at 0.
        {"a sphere on a plane",
         {To_Model(Sphere({0.3, 6, -0.2}, 2, 8, 16)), To_Model(Square_Y(-5, 5, 0, -5, 5, {0, 1, 0}))},
         {0, -1, 0},
         4.0},
        {"a tilted box on a box",
         {To_Model(Turned_Mesh(Box({-1, -0.5, -0.7}, {1, 0.5, 0.7}, 2), {s, 0, -2 * s}, 33, {0.2, 5, 0.1})),
          To_Model(Box({-3, -1, -3}, {3, 1, 3}, 3))},
         {0, -1, 0},
         none},
        {"two tilted boxes",
         {To_Model(Turned_Mesh(Box({-1, -0.5, -0.7}, {1, 0.5, 0.7}, 1), {s, s, s}, 40, {0.3, 4, -0.2})),
          To_Model(Turned_Mesh(Box({-1.2, -0.4, -0.9}, {1.2, 0.4, 0.9}, 2), {0, s, 2 * s}, -25, {0, 0, 0}))},
         {0, -1, 0},
         none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool hit;
        const double expected = Brute_Force_Travel(c.pair.A, c.pair.B, c.d.data(), -0.001, hit);
        ASSERT_TRUE(hit);
        if (c.exact != none) {
            EXPECT_NEAR(expected, c.exact, 1e-12);
        }
        double travel;
        std::int32_t found;
        Positioner_Drop_Check(c.pair.A, c.pair.B, c.d.data(), -0.001, travel, found);
        EXPECT_GT(found, 0);
        EXPECT_NEAR(travel, expected, 1e-9 * std::max(1.0, expected));
    }
}

// Random pairs of smooth closed shapes (and star-shaped profiles) at random places, along axes and
// general directions, with and without the tolerance, agree with trying every point against every
// triangle (or edge).
TEST_F(Positioner, RandomPairsAgreeWithBruteForce) {
    std::mt19937 rng(20240611);
    std::uniform_real_distribution<double> U(0.0, 1.0);
    const double pi = 3.141592653589793;
    auto direction = [&](int i, bool flat) {
        static const double axes[6][3] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                          {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
        std::array<double, 3> d{};
        if (i % 2 == 0) {
            const int k = static_cast<int>(U(rng) * (flat ? 4 : 6));
            std::copy(axes[k], axes[k] + 3, d.begin());
        } else if (flat) {
            const double a = 2 * pi * U(rng);
            d = {std::cos(a), std::sin(a), 0};
        } else {
            const double z = 2 * U(rng) - 1, a = 2 * pi * U(rng), r = std::sqrt(1 - z * z);
            d = {r * std::cos(a), r * std::sin(a), z};
        }
        return d;
    };
    int hits = 0;
    for (int i = 0; i < 24; ++i) {
        SCOPED_TRACE("solid pair " + std::to_string(i));
        const std::array<double, 3> d = direction(i, false);
        auto blob = [&](const Point& c, double R) {
            const double a = 0.25 * U(rng), k1 = 1 + std::floor(3 * U(rng)), k2 = 1 + std::floor(3 * U(rng));
            const double p1 = 2 * pi * U(rng), p2 = 2 * pi * U(rng);
            const int n_lat = 6 + static_cast<int>(6 * U(rng)), n_lon = 8 + static_cast<int>(10 * U(rng));
            return To_Model(Sphere_Like(c, n_lat, n_lon, [=](double th, double ph) {
                return R * (1 + a * std::sin(k1 * th + p1) * std::sin(k2 * ph + p2));
            }));
        };
        // The mover starts behind the target along d, shifted across it by up to about its size.
        const double gap = 4 + 4 * U(rng);
        Point c{-gap * d[0], -gap * d[1], -gap * d[2]};
        for (double& x : c) x += 1.6 * (U(rng) - 0.5);
        const Pair p{blob(c, 1 + U(rng)), blob({0, 0, 0}, 1 + U(rng))};
        const double tolerance = i % 3 == 0 ? 0.0 : 0.1 * U(rng);
        bool hit;
        const double expected = Brute_Force_Travel(p.A, p.B, d.data(), tolerance, hit);
        double travel;
        std::int32_t found;
        Positioner_Drop_Check(p.A, p.B, d.data(), tolerance, travel, found);
        ASSERT_EQ(found > 0, hit);
        if (hit) {
            ++hits;
            EXPECT_NEAR(travel, expected, 1e-9 * std::max(1.0, expected));
        }
    }
    // Boxes of one to three faces a side turned every way: their edges meet as often as their corners.
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE("box pair " + std::to_string(i));
        const std::array<double, 3> d = direction(i, false);
        auto box = [&](const Point& c) {
            const Point half = {0.5 + U(rng), 0.5 + U(rng), 0.5 + U(rng)};
            const double z = 2 * U(rng) - 1, a = 2 * pi * U(rng), r = std::sqrt(1 - z * z);
            return To_Model(Turned_Mesh(Box({-half[0], -half[1], -half[2]}, half, 1 + i % 3),
                                        {r * std::cos(a), r * std::sin(a), z}, 360 * U(rng), c));
        };
        const double gap = 4 + 2 * U(rng);
        Point c{-gap * d[0], -gap * d[1], -gap * d[2]};
        for (double& x : c) x += 1.2 * (U(rng) - 0.5);
        const Pair p{box(c), box({0, 0, 0})};
        bool hit;
        const double expected = Brute_Force_Travel(p.A, p.B, d.data(), -0.001, hit);
        double travel;
        std::int32_t found;
        Positioner_Drop_Check(p.A, p.B, d.data(), -0.001, travel, found);
        ASSERT_EQ(found > 0, hit);
        if (hit) {
            ++hits;
            EXPECT_NEAR(travel, expected, 1e-9 * std::max(1.0, expected));
        }
    }
    for (int i = 0; i < 24; ++i) {
        SCOPED_TRACE("flat pair " + std::to_string(i));
        const std::array<double, 3> d = direction(i, true);
        auto star = [&](double cx, double cy, double R) {
            const int n = 10 + static_cast<int>(20 * U(rng));
            const double a = 0.3 * U(rng), k = 1 + std::floor(4 * U(rng)), ph = 2 * pi * U(rng);
            std::vector<std::array<double, 2>> loop;
            for (int j = 0; j < n; ++j) {
                const double t = 2 * pi * j / n, r = R * (1 + a * std::sin(k * t + ph));
                loop.push_back({cx + r * std::cos(t), cy + r * std::sin(t)});
            }
            return Flat_Profile(loop, {cx, cy});
        };
        const double gap = 4 + 4 * U(rng), side = 1.6 * (U(rng) - 0.5);
        const Pair p{star(-gap * d[0] - side * d[1], -gap * d[1] + side * d[0], 1 + U(rng)),
                     star(0, 0, 1 + U(rng))};
        const double tolerance = i % 3 == 0 ? 0.0 : 0.1 * U(rng);
        bool hit;
        const double expected = Oracle_Flat(p.A, p.B, d.data(), tolerance, hit);
        double travel;
        std::int32_t found;
        Positioner_Drop(p.A, p.B, d.data(), tolerance, travel, found);
        ASSERT_EQ(found > 0, hit);
        if (hit) {
            ++hits;
            EXPECT_NEAR(travel, expected, 1e-9 * std::max(1.0, expected));
        }
    }
    EXPECT_GT(hits, 45); // most pairs meet, so the comparison says something
}

// The worked grids: counts across the drop, the single cell along it, the stretch towards the target
// and the log lines.
TEST_F(Positioner, BucketGridsForSmallModels) {
    auto model = [](int nodes, int triangles, std::array<double, 6> range) {
        Model m;
        m.V3.nXYZ = nodes;
        m.T3.nFace = triangles;
        std::copy(range.begin(), range.end(), m.Range);
        return m;
    };
    struct Case {
        const char* name;
        Model mover, target;
        int axis;
        std::array<int, 3> counts;
        std::array<double, 6> box; // Bmin, Bmax
    } cases[] = {
        {"50 nodes along +x",
         model(50, 90, {0, 1, 0, 1, 0, 1}),
         model(20, 30, {3, 4, 0, 1, 0, 1}),
         1,
         {1, 5, 5},
         {-1, -1, -1, 5, 2, 2}},
        {"code 0 is +x",
         model(50, 90, {0, 1, 0, 1, 0, 1}),
         model(20, 30, {3, 4, 0, 1, 0, 1}),
         0,
         {1, 5, 5},
         {-1, -1, -1, 5, 2, 2}},
        {"150 nodes along -y, 100 by 2 across",
         model(150, 290, {0, 98, 5, 6, 0, 0}),
         model(10, 16, {0, 10, -3, 0, 0, 0}),
         -2,
         {20, 1, 1},
         {-1, -4, -1, 99, 7, 1}},
        {"sizes 30 and 12 across, 200 nodes",
         model(200, 396, {0, 28, 0, 1, 0, 10}),
         model(200, 396, {0, 28, -5, -4, 0, 10}),
         -2,
         {20, 1, 8},
         {-1, -6, -1, 29, 2, 11}},
        {"a mover beyond the target keeps its box",
         model(50, 90, {5, 6, 0, 1, 0, 1}),
         model(20, 30, {0, 1, 0, 1, 0, 1}),
         1,
         {1, 5, 5},
         {4, -1, -1, 7, 2, 2}},
        {"along -z",
         model(30, 50, {0, 1, 0, 2, 4, 5}),
         model(5, 4, {0, 1, 0, 1, 0, 1}),
         -3,
         {3, 3, 1},
         {-1, -1, -1, 2, 3, 6}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        Positioner_Bucket_Setup(c.mover, c.target, c.axis);
        EXPECT_EQ((std::array<int, 3>{Bucket.nGx, Bucket.nGy, Bucket.nGz}), c.counts);
        EXPECT_EQ(Bucket.nGrid, c.counts[0] * c.counts[1] * c.counts[2]);
        EXPECT_EQ(Bucket.Cell.Count(), Bucket.nGrid);
        for (int a = 0; a < 3; ++a) {
            EXPECT_DOUBLE_EQ(Bucket.Bmin[a], c.box[a]);
            EXPECT_DOUBLE_EQ(Bucket.Bmax[a], c.box[3 + a]);
            EXPECT_DOUBLE_EQ(Bucket.Gdim[a], (c.box[3 + a] - c.box[a]) / c.counts[a]);
        }
        ASSERT_EQ(log.size(), 8u);
        const char* labels[8] = {"Bucket.Bmin ", "Bucket.Bmax ", "Bucket.Bdim ", "Bucket.nGx  ",
                                 "Bucket.nGy  ", "Bucket.nGz  ", "Bucket.nGrid", "Bucket.Gdim "};
        for (int k = 0; k < 8; ++k) EXPECT_EQ(log[k].rfind(labels[k], 0), 0u) << log[k];
        EXPECT_EQ(log[3], "Bucket.nGx   " + std::to_string(c.counts[0]));
        Bucket_Clear(Bucket);
    }
}

// Large targets get about the square root of their triangle count across the drop, within the
// memory guard, and the travel found is the same whatever the grid.
TEST_F(Positioner, ColumnsGrowWithTheTargetAndTheTravelIgnoresTheGrid) {
    Model mover, target;
    mover.V3.nXYZ = target.V3.nXYZ = 5000;
    target.T3.nFace = 40000;
    const double range[6] = {0, 98, 0, 1, 0, 48};
    std::copy(range, range + 6, mover.Range);
    std::copy(range, range + 6, target.Range);
    Positioner_Bucket_Setup(mover, target, -2);
    EXPECT_EQ(Positioner_Column_Cap(target), 50);
    EXPECT_EQ(Bucket.nGx, 50);
    EXPECT_EQ(Bucket.nGy, 1);
    EXPECT_EQ(Bucket.nGz, 25);
    Model small = target;
    small.T3.nFace = 6400;
    EXPECT_EQ(Positioner_Column_Cap(small), 20);
    // Too little memory: the guard coarsens the grid and says so.
    avail = 10 * 1520 * 400;
    log.clear();
    Positioner_Bucket_Setup(mover, target, -2);
    EXPECT_LE(Bucket.nGrid, 400);
    EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                            [](const std::string& l) { return l.rfind("Changed !!", 0) == 0; }));
    Bucket_Clear(Bucket);

    // A torus dropped round a sphere touches along a ring: fine and coarse grids give the same travel.
    const Pair p{To_Model(Torus({0.7, 12, 0.3}, 3.0, 1.2, 24, 12)), To_Model(Sphere({0, 0, 0}, 4, 16, 32))};
    double fine, coarse;
    std::int32_t found_fine, found_coarse;
    avail = 64ull << 30;
    Positioner_Drop_Check(p.A, p.B, Y_DOWN, 0.05, fine, found_fine);
    avail = 10 * 1520 * 4;
    Positioner_Drop_Check(p.A, p.B, Y_DOWN, 0.05, coarse, found_coarse);
    ASSERT_GT(found_fine, 0);
    ASSERT_GT(found_coarse, 0);
    EXPECT_EQ(fine, coarse);
    bool hit;
    EXPECT_NEAR(fine, Brute_Force_Travel(p.A, p.B, Y_DOWN, 0.05, hit), 1e-9 * fine);
}

// A disc fanned into N long, thin triangles under a sphere: the index lists each triangle in the cells
// it crosses, some 16 entries a triangle whatever N, where the cells of its box would be hundreds;
// every column holds what testing every triangle against it gives, also when the memory guard coarsens
// the index; and the drop stops at the sphere's pole without searching the fan's spokes again.
TEST_F(Positioner, ColumnIndexOfAFanGrowsWithItsTriangles) {
    const Model sphere = To_Model(Sphere({0.3, 8, 0.7}, 4, 8, 16));
    for (int n : {1000, 4000, 16000}) {
        SCOPED_TRACE(n);
        Model fan = To_Model(Fan_Disc({0, 0, 0}, 10, n));
        for (int t = 1; t <= fan.T3.nFace; ++t) fan.T3.Type(t) = POSITIONER_FRONT;
        for (std::uint64_t memory : {std::uint64_t(64) << 30, std::uint64_t(2) << 20}) {
            avail = memory;
            Positioner_Bucket_Setup(sphere, fan, -2);
            Positioner_Columns columns;
            Positioner_Columns_Start(columns);
            Positioner_Index_Triangles(fan, columns);
            const std::size_t cells = std::size_t(Bucket.nGx) * Bucket.nGz;
            EXPECT_LE(columns.Candidate_Items.size(), 16 * std::size_t(n) + cells);
            if (memory < (std::uint64_t(1) << 30)) { // a tenth of it for the index
                EXPECT_LE(columns.Candidate_Items.size() * sizeof(int),
                          std::max<std::size_t>(memory / 10, n * sizeof(int)));
            }
            if (n == 1000) {
                for (int ix = 1; ix <= Bucket.nGx; ++ix)
                    for (int iz = 1; iz <= Bucket.nGz; ++iz) {
                        Positioner_Register_Column(fan, columns, ix, 1, iz, -2);
                        const double lo[3] = {Bucket.Bmin[0] - EPS_R8 + (ix - 1) * Bucket.Gdim[0],
                                              Bucket.Bmin[1] - EPS_R8,
                                              Bucket.Bmin[2] - EPS_R8 + (iz - 1) * Bucket.Gdim[2]};
                        const double hi[3] = {Bucket.Bmin[0] + EPS_R8 + ix * Bucket.Gdim[0],
                                              Bucket.Bmax[1] + EPS_R8,
                                              Bucket.Bmin[2] + EPS_R8 + iz * Bucket.Gdim[2]};
                        std::vector<int> touching, held;
                        for (int t = 1; t <= fan.T3.nFace; ++t) {
                            int touch;
                            Int_Triangle_Box(3, fan.V3.XYZ.At(3 * fan.T3.Face(3 * t - 2) - 2),
                                             fan.V3.XYZ.At(3 * fan.T3.Face(3 * t - 1) - 2),
                                             fan.V3.XYZ.At(3 * fan.T3.Face(3 * t) - 2), lo, hi, touch);
                            if (touch) touching.push_back(t);
                        }
                        const Grid_Cell& column = Bucket.Cell(ix + Bucket.nGx * (iz - 1));
                        held.assign(column.Entry.Data(), column.Entry.Data() + column.nEntry);
                        std::sort(held.begin(), held.end());
                        ASSERT_EQ(held, touching) << "cell " << ix << ", " << iz;
                    }
            }
            Bucket_Clear(Bucket);
        }
    }
    avail = 64ull << 30;
    // A fan of 10^4 triangles of radius 50: the hit on the thin triangles under the pole is rounded by
    // more than EPS_R8 (some 7e-13 too far), and the spokes lie level with the contact.
    const Model fan = To_Model(Fan_Disc({0, 0, 0}, 50, 10000));
    const Model ball = To_Model(Sphere({0.3, 30, 0.7}, 20, 8, 16));
    hooks.Clear();
    double travel;
    std::int32_t found;
    Positioner_Drop_Check(ball, fan, Y_DOWN, -0.001, travel, found);
    EXPECT_GT(found, 0);
    EXPECT_NEAR(travel, 10.0, 1e-9);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Positioner: Forward Dropping...",
                                                    "Positioner: Backward Dropping..."}));
}

TEST_F(Positioner, AxisCodesAndFrames) {
    struct Axis_Case {
        std::array<double, 3> d;
        int code;
    } codes[] = {{{1, 0, 0}, 1},   {{-1, 0, 0}, -1}, {{0, 1, 0}, 2},     {{0, -1, 0}, -2}, {{0, 0, 1}, 3},
                 {{0, 0, -1}, -3}, {{1, 0.5, 0}, 1}, {{0.6, 0, 0.8}, 0}, {{0, 0, 0}, 0}};
    for (const Axis_Case& c : codes) EXPECT_EQ(Positioner_Drop_Axis(c.d.data()), c.code);

    // Solid frames: c1 = d, c3 = unit(d x e), c2 = unit(c3 x d).
    const double s = std::sqrt(0.5);
    struct Frame_Case {
        std::array<double, 3> d, c2, c3;
    } frames[] = {
        {{0.6, 0, 0.8}, {0.8, 0, -0.6}, {0, 1, 0}}, // largest z: e = x
        {{s, s, 0}, {-s, s, 0}, {0, 0, 1}},         // a tie goes to x: e = y
    };
    for (const Frame_Case& f : frames) {
        double M[16];
        Positioner_Drop_Frame(f.d.data(), M);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(M[i], f.d[i], 1e-15);
            EXPECT_NEAR(M[4 + i], f.c2[i], 1e-15);
            EXPECT_NEAR(M[8 + i], f.c3[i], 1e-15);
        }
        Model m;
        Model_Resize_V3(m, 1);
        m.V3.nXYZ = 1;
        m.V3.Type(1) = 1;
        std::copy(f.d.begin(), f.d.end(), m.V3.XYZ.At(1));
        Positioner_Frame_Apply(m, M);
        EXPECT_NEAR(m.V3.XYZ(1), 1.0, 1e-15);
        EXPECT_NEAR(m.V3.XYZ(2), 0.0, 1e-15);
        EXPECT_NEAR(m.V3.XYZ(3), 0.0, 1e-15);
    }
    // Flat frames keep z and the turning sense of a profile for every in-plane direction.
    for (const std::array<double, 3>& d :
         {std::array<double, 3>{0.6, 0.8, 0}, {-0.8, 0.6, 0}, {-0.6, -0.8, 0}}) {
        double M[16], scale;
        Positioner_Flat_Drop_Frame(d.data(), M, scale);
        EXPECT_NEAR(scale, 1.0, 1e-15);
        EXPECT_EQ(M[8 + 2], 1.0);
        EXPECT_NEAR(M[0] * M[5] - M[1] * M[4], 1.0, 1e-15); // in-plane determinant: no mirror
    }
    double M[16], scale;
    Positioner_Flat_Drop_Frame(std::array<double, 3>{0.6, 0, 0.8}.data(), M, scale);
    EXPECT_NEAR(scale, 0.6, 1e-15);
}

TEST_F(Positioner, SortedPointsAlongTheDropAxis) {
    const double xyz[] = {0, 5, 1, 0, -2, 3, 0, 7, 2, 0, 1, 0};
    Positioner_Sort_Lists lists;
    Positioner_Sort_Points(xyz, 4, -2, lists);
    EXPECT_EQ(std::vector<int>(lists.Node_Sorted.begin(), lists.Node_Sorted.begin() + 4),
              (std::vector<int>{2, 4, 1, 3}));
    Positioner_Sort_Points(xyz, 4, 3, lists);
    EXPECT_EQ(std::vector<int>(lists.Node_Sorted.begin(), lists.Node_Sorted.begin() + 4),
              (std::vector<int>{4, 1, 3, 2}));
    Positioner_Sort_Points(xyz, 1, 1, lists);
    EXPECT_EQ(lists.Node_Sorted(1), 1);
}

TEST_F(Positioner, WorkCopyHoldsExactlyTheSurfaceLists) {
    Model work = To_Model(Sphere({0, 0, 0}, 1, 20, 30)); // about 600 nodes
    Model_Resize_Q4(work, 7);
    work.Q4.nFace = 7;
    Model_Resize_R1(work, 3);
    work.R1.nVal = 3;
    Model source = To_Model(Square_Y(0, 1, 0, 0, 1, {0, 1, 0}));
    Model_Resize_V3(source, 5);
    source.V3.nXYZ = 5;
    source.Ref_P1[1] = 2.5;
    source.Range[3] = 9;
    Positioner_Copy_Model(source, work);
    EXPECT_EQ(work.V3.nXYZ, 5);
    EXPECT_EQ(work.V3.XYZ.Count(), 15);
    EXPECT_EQ(work.V3.Type.Count(), 5);
    EXPECT_EQ(work.E2.Edge.Count(), 2 * source.E2.nEdge);
    EXPECT_EQ(work.T3.Norm.Count(), 6);
    EXPECT_EQ(work.T3.Edge.Count(), 6);
    EXPECT_EQ(work.Q4.nFace, 0);
    EXPECT_FALSE(work.Q4.Face.Allocated());
    EXPECT_FALSE(work.Q4.Norm.Allocated());
    EXPECT_EQ(work.R1.nVal, 3); // not part of the copy
    EXPECT_EQ(work.Ref_P1[1], 2.5);
    EXPECT_EQ(work.Range[3], 9);
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(work.V3.XYZ(i), source.V3.XYZ(i));
}

// A drop changes neither model nor the direction, and leaves the grid empty; the captions follow the
// passes that ran.
TEST_F(Positioner, DriversLeaveTheirInputsAndShowThePasses) {
    auto flatten = [](const Model& m) {
        std::vector<double> v(m.V3.XYZ.begin(), m.V3.XYZ.end());
        v.insert(v.end(), m.V3.Type.begin(), m.V3.Type.end());
        v.insert(v.end(), m.E2.Type.begin(), m.E2.Type.end());
        v.insert(v.end(), m.T3.Type.begin(), m.T3.Type.end());
        v.insert(v.end(), m.T3.Norm.begin(), m.T3.Norm.end());
        v.insert(v.end(), m.Range, m.Range + 6);
        return v;
    };
    const Pair wedges = Crossed_Wedges();
    const std::vector<double> a = flatten(wedges.A), b = flatten(wedges.B);
    const double d[3] = {0, -1, 0};
    double travel;
    std::int32_t found;
    Positioner_Drop_Check(wedges.A, wedges.B, d, 0.2, travel, found);
    EXPECT_EQ(flatten(wedges.A), a);
    EXPECT_EQ(flatten(wedges.B), b);
    EXPECT_EQ(Bucket.nGrid, 0);
    EXPECT_EQ(Captions(), (std::vector<std::string>{
                              "Positioner: Forward Dropping...", "Additional Check: Forward Dropping...",
                              "Positioner: Backward Dropping...", "Additional Check: Backward Dropping..."}));
    EXPECT_EQ(hooks.Progress_Calls.back().Code, PROGRESS_CLOSE);
    EXPECT_EQ(hooks.Wait_Cursor_Calls, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Busy_Marked());

    // Models that already touch: the forward pass alone.
    hooks.Clear();
    const Pair touching{To_Model(Square_Y(-1, 1, 0, -1, 1, {0, -1, 0})),
                        To_Model(Square_Y(-2, 2, 0, -2, 2, {0, 1, 0}))};
    Positioner_Drop_Check(touching.A, touching.B, d, -0.001, travel, found);
    EXPECT_GT(found, 0);
    EXPECT_LT(travel, EPS_R8);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Positioner: Forward Dropping..."}));

    // Flat models along z: the dialog opens and closes, no contact.
    hooks.Clear();
    const Pair squares = Flat_Squares(0, 3);
    const double z[3] = {0, 0, -1};
    Positioner_Drop(squares.A, squares.B, z, -0.001, travel, found);
    EXPECT_EQ(found, 0);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Positioner: Forward Dropping..."}));
    EXPECT_EQ(hooks.Progress_Calls.back().Code, PROGRESS_CLOSE);
    EXPECT_EQ(hooks.Wait_Cursor_Calls, (std::vector<bool>{true, false}));

    // Nothing to drop: no cursor, no dialog.
    hooks.Clear();
    const Model empty;
    Positioner_Drop_Check(empty, squares.B, d, -0.001, travel, found);
    Positioner_Drop(squares.A, squares.B, std::array<double, 3>{0, 0, 0}.data(), -0.001, travel, found);
    EXPECT_TRUE(hooks.Progress_Calls.empty());
    EXPECT_TRUE(hooks.Wait_Cursor_Calls.empty());
}

namespace {

// Stops the operation at the first percentage a search reports.
class Stopping_Recorder : public Scoped_Hook_Recorder {
public:
    void Progress(int code, const std::string& caption) override {
        Scoped_Hook_Recorder::Progress(code, caption);
        if (code >= 0 && code <= 100) Fatal_Stop("stopped in the search");
    }
};

} // namespace

// An internal check that stops a drop half way leaves the grid cleared, the dialog closed, the cursor
// off, the window no longer busy and the models as they were.
TEST_F(Positioner, StoppedDropLeavesNothingBehind) {
    const Pair p = Box_On_Plane();
    const Pair flat = Flat_Squares(0, 3);
    for (bool solid : {true, false}) {
        SCOPED_TRACE(solid ? "solid" : "flat");
        Stopping_Recorder stop;
        double travel = 1.0;
        std::int32_t found = 0;
        EXPECT_THROW(solid ? Positioner_Drop_Check(p.A, p.B, Y_DOWN, 0.2, travel, found)
                           : Positioner_Drop(flat.A, flat.B, Y_DOWN, 0.2, travel, found),
                     Fatal_Stop_Error);
        EXPECT_EQ(Bucket.nGrid, 0);
        EXPECT_EQ(Bucket.Cell.Count(), 0);
        EXPECT_EQ(stop.Progress_Calls.back().Code, PROGRESS_CLOSE);
        EXPECT_EQ(stop.Wait_Cursor_Calls, (std::vector<bool>{true, false}));
        EXPECT_FALSE(Busy_Marked());
    }
    const Pair fresh = Box_On_Plane();
    for (int i = 1; i <= p.A.V3.XYZ.Count(); ++i) ASSERT_EQ(p.A.V3.XYZ(i), fresh.A.V3.XYZ(i));
}

// Divisions of a long front edge against the typical length L of the others (here 1): the ratio
// rounded half away from zero, at most 100.
TEST_F(Positioner, CheckPointsDivideLongFrontEdges) {
    struct Case {
        double ratio;
        int points;
        double travel;
    } cases[] = {{1.49, 0, HUGE_R8},
                 {1.5, 1, HUGE_R8},
                 {2.5, 2, HUGE_R8},
                 {250, 99, HUGE_R8},
                 // the long edge's near end lies exactly the travel away from the target: no points
                 {2.5, 0, 5.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        // The long edge 1-2 along x at y = 5 and a chain of five unit edges 1-3-4-5-6-7 along z, all
        // edges of two front triangles, over a wide target whose top is y = 0.
        Mesh m;
        m.Add({0, 5, 0}), m.Add({c.ratio, 5, 0});
        for (int k = 1; k <= 5; ++k) m.Add({0, 5, double(k)});
        m.T = {{1, 2, 3}, {4, 5, 6}};
        Model mover = To_Model(m);
        const int ends[6][2] = {{1, 2}, {1, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}};
        Model_Resize_E2(mover, 6);
        mover.E2.nEdge = 6;
        for (int e = 0; e < 6; ++e) {
            mover.E2.Edge(2 * e + 1) = ends[e][0];
            mover.E2.Edge(2 * e + 2) = ends[e][1];
            mover.E2.Type(e + 1) = 1;
        }
        for (int k = 1; k <= 6; ++k) mover.T3.Edge(k) = k;
        for (int t = 1; t <= 2; ++t) mover.T3.Type(t) = POSITIONER_FRONT;
        const Model target = To_Model(Square_Y(-300, 300, 0, -300, 300, {0, 1, 0}));
        const double lo[2] = {-300, -300}, hi[2] = {300, 300};
        Array_R8 keys;
        Positioner_Check_Points points;
        Check_Points_Build(mover, target, -2, lo, hi, c.travel, keys, points);
        EXPECT_EQ(points.Check_Point_Count, c.points);
        // Level ends: the walk starts at the second node.
        const int n = c.points + 1;
        for (int j = 1; j <= points.Check_Point_Count; ++j) {
            EXPECT_NEAR(points.Check_Points(3 * j - 2), c.ratio * (1 - double(j) / n), 1e-12);
            EXPECT_EQ(points.Check_Points(3 * j - 1), 5.0);
        }
        for (int e = 1; e <= 6; ++e) EXPECT_GE(mover.E2.Type(e), POSITIONER_FRONT);
    }
}

// The tolerance offset moves nodes in use by half the tolerance against their averaged normals.
TEST_F(Positioner, ToleranceShrinksTheWorkCopies) {
    struct Case {
        const char* name;
        double tolerance;
        int node_type;
        double moved, other_moved; // how far the middle node of the bottom face rises, the square sinks
    } cases[] = {{"box off", -0.001, 1, 0.0, 0.0},
                 {"zero", 0.0, 1, 0.0, 0.0},
                 {"0.2", 0.2, 1, 0.1, 0.1},
                 {"the smallest tolerance", EPS_R8, 1, EPS_R8 / 2, EPS_R8 / 2},
                 {"a node not in use stays", 0.2, 0, 0.0, 0.1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model box = To_Model(Box_With_Fine_Bottom({-1, 3, -1}, {1, 5, 1}, 2));
        Model other = To_Model(Square_Y(0, 1, 0, 0, 1, {0, 1, 0}));
        const int middle = 5; // (0, 3, 0)
        ASSERT_EQ(box.V3.XYZ(3 * middle - 1), 3.0);
        box.V3.Type(middle) = c.node_type;
        Positioner_Shrink_Models(box, other, c.tolerance);
        EXPECT_EQ(box.V3.XYZ(3 * middle - 2), 0.0);
        EXPECT_NEAR(box.V3.XYZ(3 * middle - 1), 3.0 + c.moved, 1e-16);
        EXPECT_NEAR(other.V3.XYZ(2), -c.other_moved, 1e-16);
    }
    // A flat corner where two perpendicular edges meet moves along the inward diagonal.
    Model a = Flat_Rectangle(0, 0, 1, 1), b = Flat_Rectangle(0, 3, 1, 4);
    Array_R8 na, nb;
    Array_Alloc_R8(na, 12);
    Array_Alloc_R8(nb, 12);
    const double out[4][3] = {{0, -1, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}};
    for (int e = 0; e < 4; ++e)
        for (int k = 0; k < 3; ++k) na(3 * e + 1 + k) = nb(3 * e + 1 + k) = out[e][k];
    Positioner_Shrink_Flat_Models(a, b, na, nb, 0.2);
    EXPECT_NEAR(a.V3.XYZ(1), 0.1 * std::sqrt(0.5), 1e-15);
    EXPECT_NEAR(a.V3.XYZ(2), 0.1 * std::sqrt(0.5), 1e-15);
    EXPECT_NEAR(b.V3.XYZ(5), 0.1 * std::sqrt(0.5) + 3, 1e-15);
    EXPECT_NEAR(a.V3.XYZ(13), 0.5, 1e-15); // the centre belongs to no edge
}
