// Rigid transforms of a body by kind (move, rotate, mirror) on a closed cube of triangles and
// quadrilaterals: what moves, what turns, and that a mirror keeps the mesh wound outward.
#include "base/matrix_transform.h"
#include "mesh/model_record.h"
#include "tests/mesh/mixed_cube_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using mixed_cube::P3;

void Translation(const P3& t, double* M) {
    Mat_Identity4(M);
    for (int j = 0; j < 3; ++j) M[3 + 4 * j] = t[j];
}

void Quarter_Turn_Z(double* M) {
    const double centre[3] = {0, 0, 0}, axis[3] = {0, 0, 1};
    Mat_Rotation(1, centre, axis, 90.0, M);
}

// x -> -x.
void Mirror_YZ(double* M) {
    Mat_Identity4(M);
    M[0] = -1;
}

P3 Normal_T3(const Model& m, int f) { return {m.T3.Norm(3 * f - 2), m.T3.Norm(3 * f - 1), m.T3.Norm(3 * f)}; }
P3 Normal_Q4(const Model& m, int f) { return {m.Q4.Norm(3 * f - 2), m.Q4.Norm(3 * f - 1), m.Q4.Norm(3 * f)}; }

void Expect_Near(const P3& got, const P3& want, const std::string& what) {
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(got[j], want[j], 1e-12) << what << " [" << j << "]";
}

TEST(ModelTransform, KindsOnAMixedCube) {
    const Model before = mixed_cube::Cube({2, 0, 0});
    const struct Case {
        const char* Name;
        std::int32_t Kind;
        std::function<void(double*)> Matrix;
        std::function<P3(const P3&)> Point; // where a point goes
        std::function<P3(const P3&)> Turn;  // where a direction goes
        bool Reversed;                      // face corners and profile order reversed
        int Off;                            // faces left off their stored normal
    } cases[] = {
        {"move", MODEL_TRANSFORM_MOVE,
         [](double* M) {
             Translation({1, 2, 3}, M);
         },
         [](const P3& p) {
             return P3{p[0] + 1, p[1] + 2, p[2] + 3};
         },
         [](const P3& d) { return d; }, false, 0},
        // A rotation matrix applied as a move shifts positions only.
        {"rotation as a move", MODEL_TRANSFORM_MOVE, Quarter_Turn_Z,
         [](const P3& p) {
             return P3{-p[1], p[0], p[2]};
         },
         [](const P3& d) { return d; }, false, 4},
        {"rotate", MODEL_TRANSFORM_ROTATE, Quarter_Turn_Z,
         [](const P3& p) {
             return P3{-p[1], p[0], p[2]};
         },
         [](const P3& d) {
             return P3{-d[1], d[0], d[2]};
         },
         false, 0},
        {"mirror", MODEL_TRANSFORM_MIRROR, Mirror_YZ,
         [](const P3& p) {
             return P3{-p[0], p[1], p[2]};
         },
         [](const P3& d) {
             return P3{-d[0], d[1], d[2]};
         },
         true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Model m = mixed_cube::Cube({2, 0, 0});
        double M[16];
        c.Matrix(M);
        Model_Transform(m, M, c.Kind);

        for (int i = 1; i <= 8; ++i)
            Expect_Near(mixed_cube::Vertex(m, i), c.Point(mixed_cube::Vertex(before, i)), "vertex");
        Expect_Near({m.Ref_P1[0], m.Ref_P1[1], m.Ref_P1[2]},
                    c.Point({before.Ref_P1[0], before.Ref_P1[1], before.Ref_P1[2]}), "Ref_P1");
        Expect_Near({m.Local_O[0], m.Local_O[1], m.Local_O[2]},
                    c.Point({before.Local_O[0], before.Local_O[1], before.Local_O[2]}), "Local_O");
        Expect_Near({m.Local_U[0], m.Local_U[1], m.Local_U[2]},
                    c.Turn({before.Local_U[0], before.Local_U[1], before.Local_U[2]}), "Local_U");
        for (int f = 1; f <= 4; ++f) {
            Expect_Near(Normal_T3(m, f), c.Turn(Normal_T3(before, f)), "triangle normal");
            Expect_Near(Normal_Q4(m, f), c.Turn(Normal_Q4(before, f)), "quadrilateral normal");
        }
        // Profile points: x and y as a point in z = 0, the third value kept; reversed by a mirror.
        for (int i = 1; i <= 5; ++i) {
            const int from = c.Reversed ? 6 - i : i;
            const P3 p = c.Point({before.Line.Line_Val(3 * from - 2), before.Line.Line_Val(3 * from - 1), 0});
            EXPECT_NEAR(m.Line.Line_Val(3 * i - 2), p[0], 1e-12);
            EXPECT_NEAR(m.Line.Line_Val(3 * i - 1), p[1], 1e-12);
            EXPECT_EQ(m.Line.Line_Val(3 * i), before.Line.Line_Val(3 * from));
            EXPECT_EQ(m.Line.Line_Idx(4 * i - 3), before.Line.Line_Idx(4 * from - 3));
        }
        EXPECT_EQ(m.T3.Face(1), c.Reversed ? before.T3.Face(3) : before.T3.Face(1));
        EXPECT_EQ(m.E2.Edge(1), c.Reversed ? before.E2.Edge(2) : before.E2.Edge(1));
        // The mesh stays closed, wound outward and consistent with its edges; the range follows.
        EXPECT_NEAR(mixed_cube::Volume(m), 1.0, 1e-12);
        EXPECT_EQ(mixed_cube::Faces_Off_Their_Normal(m), c.Off);
        EXPECT_EQ(mixed_cube::Stale_Edge_Slots(m), 0);
        const P3 lo = c.Point({2, 0, 0}), hi = c.Point({3, 1, 1});
        EXPECT_NEAR(m.Range[0], std::min(lo[0], hi[0]), 1e-12);
        EXPECT_NEAR(m.Range[3], std::max(lo[1], hi[1]), 1e-12);
    }
}

TEST(ModelTransform, MirrorTwiceRestoresTheRecord) {
    const Model before = mixed_cube::Cube({0.5, -1, 2});
    Model m = mixed_cube::Cube({0.5, -1, 2});
    double M[16];
    // The plane x + y + z = 1.
    const double n[3] = {1 / std::sqrt(3.0), 1 / std::sqrt(3.0), 1 / std::sqrt(3.0)}, d = -1 / std::sqrt(3.0);
    Mat_Identity4(M);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) M[i + 4 * j] -= 2 * n[i] * n[j];
        M[3 + 4 * i] = -2 * d * n[i];
    }
    Model_Transform(m, M, MODEL_TRANSFORM_MIRROR);
    EXPECT_GT(mixed_cube::Volume(m), 0.999);
    EXPECT_EQ(mixed_cube::Faces_Off_Their_Normal(m), 0);
    Model_Transform(m, M, MODEL_TRANSFORM_MIRROR);
    for (int i = 1; i <= 24; ++i) EXPECT_NEAR(m.V3.XYZ(i), before.V3.XYZ(i), 1e-12);
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(m.T3.Face(i), before.T3.Face(i));
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(m.T3.Edge(i), before.T3.Edge(i));
    for (int i = 1; i <= 16; ++i) EXPECT_EQ(m.Q4.Face(i), before.Q4.Face(i));
    for (int i = 1; i <= 16; ++i) EXPECT_EQ(m.Q4.Edge(i), before.Q4.Edge(i));
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(m.Line.Line_Idx(i), before.Line.Line_Idx(i));
    for (int i = 1; i <= 2 * m.E2.nEdge; ++i) EXPECT_EQ(m.E2.Edge(i), before.E2.Edge(i));
}

TEST(ModelTransform, WhatABodyHoldsDecidesWhatMoves) {
    double M[16];
    Translation({1, 0, 0}, M);

    // Quadrilaterals without triangles move and turn like any other body.
    Model quads = mixed_cube::Cube();
    quads.T3.nFace = 0;
    Quarter_Turn_Z(M);
    Model_Transform(quads, M, MODEL_TRANSFORM_ROTATE);
    Expect_Near(mixed_cube::Vertex(quads, 2), {0, 1, 0}, "vertex of a body without triangles");
    Expect_Near(Normal_Q4(quads, 2), {0, 1, 0}, "normal of a body without triangles");

    // A solid without a profile list keeps the ends of its edges through a mirror.
    Model solid = mixed_cube::Cube();
    solid.Line.nLine = 0;
    Mirror_YZ(M);
    Model_Transform(solid, M, MODEL_TRANSFORM_MIRROR);
    EXPECT_EQ(solid.E2.Edge(1), mixed_cube::Cube().E2.Edge(1));

    // An empty record stays as it is, its range included; an unknown kind only renews the range.
    Model empty;
    empty.Range[1] = 5;
    empty.Ref_P1[0] = 3;
    Translation({1, 0, 0}, M);
    Model_Transform(empty, M, MODEL_TRANSFORM_MOVE);
    EXPECT_EQ(empty.Range[1], 5);
    EXPECT_EQ(empty.Ref_P1[0], 3);
    Model other = mixed_cube::Cube();
    other.Range[1] = 99;
    Model_Transform(other, M, 0);
    Expect_Near(mixed_cube::Vertex(other, 2), {1, 0, 0}, "unknown kind");
    EXPECT_EQ(other.Range[1], 1);
}

} // namespace
