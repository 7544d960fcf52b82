// The small result operations: points turned by their own matrices, the step time from the loaded
// step header, the scale that follows the fourth body array, the edge map by face kind and the
// strided test for a value that is not negligible.
#include "post/q3dsrf_misc.h"

#include "base/vector.h"
#include "mesh/model_record.h"
#include "model/records/post_record.h"
#include "post/q3dsrf_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// Each point by its own matrix; mode 1 reads the matrix by columns, any other mode by rows.
TEST(Q3DSRF_Misc, PointsApplyMatrices) {
    const std::vector<double> identity = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    const std::vector<double> turn = {0, 1, 0, -1, 0, 0, 0, 0, 1}; // m2 = 1, m4 = -1, m9 = 1
    struct Case {
        std::vector<double> Matrix, Point, Expected;
        std::int32_t Mode;
    };
    for (const Case& c : {Case{identity, {1.5, -2, 3}, {1.5, -2, 3}, 1},
                          Case{identity, {1.5, -2, 3}, {1.5, -2, 3}, 2}, Case{turn, {1, 0, 0}, {0, 1, 0}, 1},
                          Case{turn, {1, 0, 0}, {0, -1, 0}, 2}, Case{turn, {1, 0, 0}, {0, -1, 0}, 0}}) {
        std::vector<double> p = c.Point;
        Points_Apply_Matrices(p.data(), c.Matrix.data(), 1, c.Mode);
        EXPECT_EQ(p, c.Expected) << "mode " << c.Mode;
    }
    // Two points, each with its own matrix; a count of 0 changes nothing.
    std::vector<double> points = {1, 0, 0, 1, 0, 0};
    std::vector<double> matrices = identity;
    matrices.insert(matrices.end(), turn.begin(), turn.end());
    Points_Apply_Matrices(points.data(), matrices.data(), 2, 1);
    EXPECT_EQ(points, (std::vector<double>{1, 0, 0, 0, 1, 0}));
    Points_Apply_Matrices(points.data(), turn.data(), 0, 1);
    Points_Apply_Matrices(points.data(), turn.data(), -3, 1);
    EXPECT_EQ(points, (std::vector<double>{1, 0, 0, 0, 1, 0}));
}

// The step time comes from the reader's loaded step header (the combined temperature read's from the
// unit it read); the scale applies only while the fourth
// body array holds a body.
TEST(Q3DSRF_Misc, StepTimeAndScaleOfTheFourthArray) {
    Q3DSRF_Unit& unit = Q3DSRF_Reader();
    const double kept = unit.Head.Header[1];
    unit.Head.Header[1] = 0.125;
    PST.Time = 7;
    PST_Set_Step_Time();
    EXPECT_EQ(PST.Time, 0.125);
    unit.Head.Header[1] = kept;

    // The combined temperature read ends on the step time of the unit it read.
    Q3DSRF_Unit other;
    other.Head.Header[1] = 0.75;
    std::int32_t values = 0, component = 0;
    Q3DSRF_Read_Both_Temperatures(other, values, component);
    EXPECT_EQ(PST.Time, 0.75);

    const std::int32_t aux = PST.nAUX;
    double v = 2.5;
    PST.nAUX = 0;
    PST_Scale_If_Array4(v, 4);
    EXPECT_EQ(v, 2.5);
    PST.nAUX = 1;
    PST_Scale_If_Array4(v, 4);
    EXPECT_EQ(v, 10.0);
    PST.nAUX = aux;
}

// A body with triangles gets the triangles' map even when it has quadrilaterals too; one with only
// quadrilaterals theirs; one without faces none.
TEST(Q3DSRF_Misc, EdgeFacesByFaceKind) {
    auto square = [](bool triangles, bool quads) {
        Model m;
        Model_Resize_V3(m, 4);
        const double xyz[12] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
        for (int i = 0; i < 12; ++i) m.V3.XYZ(i + 1) = xyz[i];
        m.V3.nXYZ = 4;
        Model_Resize_E2(m, 8);
        if (triangles) {
            Model_Resize_T3(m, 1);
            const int f[3] = {1, 2, 3};
            for (int k = 0; k < 3; ++k) m.T3.Face(k + 1) = f[k];
            m.T3.Type(1) = 1;
            m.T3.nFace = 1;
        }
        if (quads) {
            Model_Resize_Q4(m, 1);
            for (int k = 0; k < 4; ++k) m.Q4.Face(k + 1) = k + 1;
            m.Q4.Type(1) = 1;
            m.Q4.nFace = 1;
        }
        PST_Build_Edge_Faces(m);
        return m.E2.nEdge;
    };
    EXPECT_EQ(square(true, true), 3);
    EXPECT_EQ(square(false, true), 4);
    EXPECT_EQ(square(false, false), 0);
}

// Every fifth value from s + 1 (s = offset1 + offset2 - 2000); the shared tolerance itself counts.
TEST(Q3DSRF_Misc, AnyStridedNonzero) {
    std::vector<double> v(40, 0.0);
    struct Case {
        int At; // position set, -1 none
        double Value;
        std::int32_t Count, Offset1, Offset2, Answer;
    };
    for (const Case& c :
         {Case{-1, 0, 5, 1000, 1000, 0}, Case{6, 1.0, 0, 1000, 1000, 0}, Case{6, 1.0, 2, 1000, 1000, 1},
          Case{6, 1.0, 1, 1000, 1000, 0}, Case{7, 1.0, 5, 1000, 1000, 0}, Case{11, EPS_R8, 3, 1000, 1000, 1},
          Case{11, -EPS_R8, 3, 1000, 1000, 1}, Case{11, std::nextafter(EPS_R8, 0.0), 3, 1000, 1000, 0},
          Case{13, 1.0, 2, 1005, 1002, 1}, Case{39, 1.0, 100, 1000, 1000, 0},
          Case{36, 1.0, 100, 1000, 1000, 1}}) {
        std::fill(v.begin(), v.end(), 0.0);
        if (c.At >= 0) v[static_cast<std::size_t>(c.At)] = c.Value;
        std::int32_t answer = -1;
        Any_Strided_Nonzero(v.data(), static_cast<std::int64_t>(v.size()), c.Count, c.Offset1, c.Offset2,
                            answer);
        EXPECT_EQ(answer, c.Answer) << "at " << c.At << " count " << c.Count;
    }
}
