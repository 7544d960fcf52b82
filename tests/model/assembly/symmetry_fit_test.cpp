#include "model/assembly/symmetry_fit.h"

#include "model/module_init.h"
#include "model/records/process_settings.h"
#include "model/records/project_record.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

template <class T> std::vector<T> Symmetry_Fit_Values(const Typed_Array<T>& a) {
    return std::vector<T>(a.begin(), a.end());
}

// A symmetry record of the given points (x, y, z each) and faces (three point numbers each).
void Set_Symm(Q3DSIF_Symm& s, const std::vector<double>& xyz, const std::vector<int>& faces) {
    s.nModel_Node = static_cast<int>(xyz.size() / 3);
    s.nModel_Elem = static_cast<int>(faces.size() / 3);
    s.Model_XYZ.Alloc(static_cast<int>(xyz.size()));
    for (int i = 0; i < static_cast<int>(xyz.size()); ++i) s.Model_XYZ(i + 1) = xyz[i];
    s.Model_Conn.Alloc(4 * s.nModel_Elem);
    for (int d = 0; d < s.nModel_Elem; ++d)
        for (int c = 0; c < 3; ++c) s.Model_Conn(4 * d + c + 1) = faces[3 * d + c];
}

void Set_Range(Model& m, std::vector<double> r) { std::copy(r.begin(), r.end(), m.Range); }

class SymmetryFit : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Module_PRJ(0);
        Q3DSIF_Reset();
    }
    void TearDown() override {
        Init_Module_PRJ(0);
        Q3DSIF_Reset();
    }
    // One symmetry record: a triangle in the plane z = 2 with its normal along +z.
    void One_Plane_Z() {
        PM3D.SIF.nSymm = 1;
        PM3D.SIF.Symmetry_Data.Alloc(1);
        Set_Symm(PM3D.SIF.Symmetry_Data(1), {0, 0, 2, 1, 0, 2, 0, 1, 2}, {1, 2, 3});
    }
    const Q3DSIF_Symm& Symm(int i) { return PM3D.SIF.Symmetry_Data(i); }
    // The fitted points of record i as (x, y, z) rows.
    std::vector<std::vector<double>> Points(int i) {
        std::vector<std::vector<double>> p;
        for (int k = 0; k < Symm(i).nModel_Node; ++k)
            p.push_back(
                {Symm(i).Model_XYZ(3 * k + 1), Symm(i).Model_XYZ(3 * k + 2), Symm(i).Model_XYZ(3 * k + 3)});
        return p;
    }
};

// The plane z = 2 covering a workpiece box: four corners at the plane's height at the box's x and y
// extremes, two triangles.
TEST_F(SymmetryFit, RectangleCoversTheFirstWorkpieceBoxOnly) {
    One_Plane_Z();
    PRJ_Resize_WPCS(PRJ_WPCS, 2);
    Set_Range(PRJ_WPCS(1), {-1, 3, 0.5, 2, -7, 9});
    Set_Range(PRJ_WPCS(2), {-100, 100, -100, 100, 0, 0}); // not covered
    PRJ_Resize_UDIE(PRJ_UDIE, 1);
    Set_Range(PRJ_UDIE(1), {-50, 50, -50, 50, 0, 0});
    Q3DSIF_Fit_Symm();

    ASSERT_EQ(Symm(1).nModel_Node, 4);
    ASSERT_EQ(Symm(1).nModel_Elem, 2);
    EXPECT_EQ(Symm(1).Model_XYZ.Count(), 12);
    EXPECT_EQ(Symmetry_Fit_Values(Symm(1).Model_Conn), (std::vector<std::int32_t>{1, 2, 3, 0, 1, 3, 4, 0}));
    double x_min = 1e9, x_max = -1e9, y_min = 1e9, y_max = -1e9;
    for (const auto& p : Points(1)) {
        EXPECT_NEAR(p[2], 2.0, 1e-12);
        x_min = std::min(x_min, p[0]), x_max = std::max(x_max, p[0]);
        y_min = std::min(y_min, p[1]), y_max = std::max(y_max, p[1]);
    }
    EXPECT_NEAR(x_min, -1, 1e-12);
    EXPECT_NEAR(x_max, 3, 1e-12);
    EXPECT_NEAR(y_min, 0.5, 1e-12);
    EXPECT_NEAR(y_max, 2, 1e-12);
    // The triangles (1, 2, 3) and (1, 3, 4) keep the plane's normal direction (+z).
    const auto p = Points(1);
    const double cross_z =
        (p[1][0] - p[0][0]) * (p[2][1] - p[0][1]) - (p[1][1] - p[0][1]) * (p[2][0] - p[0][0]);
    EXPECT_GT(cross_z, 0);
}

TEST_F(SymmetryFit, WithoutWorkpiecesEveryDieBoxIsCovered) {
    One_Plane_Z();
    PRJ_Resize_UDIE(PRJ_UDIE, 1);
    Set_Range(PRJ_UDIE(1), {0, 1, 0, 1, 5, 6});
    PRJ_Resize_LDIE(PRJ_LDIE, 2);
    Set_Range(PRJ_LDIE(1), {-4, -3, 0, 1, -6, -5});
    Set_Range(PRJ_LDIE(2), {0, 1, 7, 8, 0, 0});
    Q3DSIF_Fit_Symm();
    double x_min = 1e9, x_max = -1e9, y_min = 1e9, y_max = -1e9;
    for (const auto& q : Points(1)) {
        x_min = std::min(x_min, q[0]), x_max = std::max(x_max, q[0]);
        y_min = std::min(y_min, q[1]), y_max = std::max(y_max, q[1]);
    }
    EXPECT_NEAR(x_min, -4, 1e-12);
    EXPECT_NEAR(x_max, 1, 1e-12);
    EXPECT_NEAR(y_min, 0, 1e-12);
    EXPECT_NEAR(y_max, 8, 1e-12);
}

TEST_F(SymmetryFit, RecordsLeftAsTheyWere) {
    // No bodies at all: nothing changes.
    One_Plane_Z();
    const std::vector<double> before = Symmetry_Fit_Values(Symm(1).Model_XYZ);
    Q3DSIF_Fit_Symm();
    EXPECT_EQ(Symm(1).nModel_Node, 3);
    EXPECT_EQ(Symmetry_Fit_Values(Symm(1).Model_XYZ), before);

    // With a workpiece: records of two points, without faces, with only degenerate faces or with
    // faces naming missing points stay; the sound fourth record is fitted.
    PRJ_Resize_WPCS(PRJ_WPCS, 1);
    Set_Range(PRJ_WPCS(1), {0, 1, 0, 1, 0, 1});
    PM3D.SIF.nSymm = 5;
    PM3D.SIF.Symmetry_Data.Alloc(5);
    Set_Symm(PM3D.SIF.Symmetry_Data(1), {0, 0, 0, 1, 0, 0}, {1, 2, 1});
    Set_Symm(PM3D.SIF.Symmetry_Data(2), {0, 0, 0, 1, 0, 0, 0, 1, 0}, {});
    Set_Symm(PM3D.SIF.Symmetry_Data(3), {0, 0, 0, 1, 0, 0, 2, 0, 0}, {1, 2, 3});
    Set_Symm(PM3D.SIF.Symmetry_Data(4), {0, 0, 0, 1, 0, 0, 0, 1, 0}, {1, 2, 3});
    Set_Symm(PM3D.SIF.Symmetry_Data(5), {0, 0, 0, 1, 0, 0, 0, 1, 0}, {1, 2, 7});
    Q3DSIF_Fit_Symm();
    EXPECT_EQ(Symm(1).nModel_Node, 2);
    EXPECT_EQ(Symm(2).nModel_Elem, 0);
    EXPECT_EQ(Symm(3).nModel_Node, 3);
    EXPECT_EQ(Symm(3).Model_Conn.Count(), 4);
    EXPECT_EQ(Symm(4).nModel_Node, 4);
    EXPECT_EQ(Symm(5).nModel_Node, 3);
}

// The first face is degenerate (points on a line): the plane comes from the second face, whose
// point numbers are entries 5 to 7; its origin is that face's first point.
TEST_F(SymmetryFit, PlaneFromTheFirstSoundFace) {
    PM3D.SIF.nSymm = 1;
    PM3D.SIF.Symmetry_Data.Alloc(1);
    // Points 1 to 3 on the x axis, points 4 and 5 make the plane x = 5 with point 4 at y = 3, z = 3.
    Set_Symm(PM3D.SIF.Symmetry_Data(1), {0, 0, 0, 1, 0, 0, 2, 0, 0, 5, 3, 3, 5, 4, 3, 5, 3, 4},
             {1, 2, 3, 4, 5, 6});
    PRJ_Resize_WPCS(PRJ_WPCS, 1);
    Set_Range(PRJ_WPCS(1), {0, 1, -1, 2, -2, 1});
    Q3DSIF_Fit_Symm();
    ASSERT_EQ(Symm(1).nModel_Node, 4);
    for (const auto& p : Points(1)) {
        EXPECT_NEAR(p[0], 5, 1e-12);
        EXPECT_TRUE(std::abs(p[1] + 1) < 1e-12 || std::abs(p[1] - 2) < 1e-12) << p[1];
        EXPECT_TRUE(std::abs(p[2] + 2) < 1e-12 || std::abs(p[2] - 1) < 1e-12) << p[2];
    }
    EXPECT_EQ(Symm(1).Model_XYZ.Count(), 12);
    EXPECT_EQ(Symm(1).Model_Conn.Count(), 8);
}

} // namespace
