#include "export/hdn_glyphs.h"
#include "export/model_cut_arrows.h"

#include "export/model_cut_common.h"
#include "model_cut_fixture.h"

#include <gtest/gtest.h>

using namespace cut_test;

namespace {

class Model_Cut_Arrows : public ::testing::Test {
protected:
    void SetUp() override { Set_Up_View(); }
    void TearDown() override { Reset_All(); }
};

// A workpiece whose section has 4 vertices: vectors along x of length 2 (the body's scale), the third
// with a magnitude below a thousandth of the scale, the fourth not facing the viewer.
int Add_Arrow_Body(std::int16_t low, std::int16_t high, double volume = 300) {
    const int k = Add_Body(1, Cube_Section(), low, high);
    Model& body = PST.WPCS(1);
    body.Volume = volume;
    body.Value_Min = -1;
    body.Value_Max = 2;
    CUT_Section& s = CUT.WPCS(1);
    const double magnitude[4] = {2, -2, 0.0019, 2};
    for (int i = 1; i <= 4; ++i) {
        s.IP.Scal(i) = magnitude[i - 1];
        s.IP.Vect(3 * i - 2) = 2;
    }
    s.V3.Show(4) = 0;
    return k;
}

// Each arrow's vertices start with its tip and its tail.
double Tip_Distance(int arrow) {
    const int tip = 11 * (arrow - 1) + 1;
    double d2 = 0;
    for (int j = 0; j < 3; ++j) {
        const double d = Vertex(tip)[j] - Vertex(tip + 1)[j];
        d2 += d * d;
    }
    return std::sqrt(d2);
}

TEST_F(Model_Cut_Arrows, ElevenVerticesPerArrowAndTheLengthRule) {
    struct Case {
        const char* name;
        int code, contour;
        std::int16_t high;
        double pixel;
        int arrows;
        double length;
    };
    const Case cases[] = {
        {"2-D: sqrt(300 / 300)", 28, 0, -1, 1.0, 2, 1.0},
        {"code 12 doubles it", 12, 0, -1, 1.0, 2, 2.0},
        {"never above 15 pixels", 28, 0, -1, 0.01, 2, 0.15},
        {"not front-only: the unfacing vertex too", 28, 0, 1, 1.0, 3, 1.0},
        {"iso lines: none", 28, 2, -1, 1.0, 0, 0},
        {"iso surfaces: none", 28, 3, -1, 1.0, 0, 0},
        {"flow lines: none", 10, 0, -1, 1.0, 0, 0},
        {"scalar variable: none", 20, 0, -1, 1.0, 0, 0},
    };
    for (const Case& c : cases) {
        Set_Up_View();
        PST.Kind = 2;
        Pixel_Size = c.pixel;
        Add_Arrow_Body(3, c.high);
        PST.Variable = c.code;
        PST.Contour_Display = c.contour;
        MODL_Cut_Vector_Arrows(WINDOW);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HDN.V3.nXYZ, 11 * c.arrows);
        // Arrows in the drawing plane: the shaft, eight rim edges and two outline generators; of the
        // cone only the three sides that face the viewer, no base disc.
        EXPECT_EQ(HDN.E2.nEdge, 11 * c.arrows);
        EXPECT_EQ(HDN.T3.nFace, 3 * c.arrows);
        EXPECT_EQ(HDN.V3.kXYZ, 11 * c.arrows); // room only for the arrows built
        for (int a = 1; a <= c.arrows; ++a) EXPECT_NEAR(Tip_Distance(a), c.length, 1e-12);
    }
}

TEST_F(Model_Cut_Arrows, ThreeDimensionalLengthWithoutElements) {
    PST.Kind = 3;
    PST.Mirror.nMax = 4;
    Pixel_Size = 100;
    Add_Arrow_Body(3, -1, 12500); // A = cbrt(4 * 12500 / 50000) = 1
    PST.Variable = 28;
    MODL_Cut_Vector_Arrows(WINDOW);
    ASSERT_EQ(HDN.V3.nXYZ, 22);
    EXPECT_NEAR(Tip_Distance(1), 1.0, 1e-12);
    // With 500 tetrahedra over 2 copies shown: E = 250 * 4, A = sqrt(50) * A0.
    HDN_Clear(HDN);
    PST.WPCS(1).T4.nPoly = 500;
    PST.Mirror.On = 1;
    PST.Mirror.WPCS = Model_Word(0, 2);
    Pixel_Size = 1;
    MODL_Cut_Vector_Arrows(WINDOW);
    EXPECT_NEAR(Tip_Distance(1), std::min(15.0, std::sqrt(50.0)), 1e-12);
}

TEST_F(Model_Cut_Arrows, GlyphShape) {
    const double base[3] = {0, 0, 0}, shaft[3] = {0.7, 0, 0}, tip[3] = {1, 0, 0};
    const double colour[4] = {1, 0.5, 0, 1};
    // Without room nothing is written.
    HDN_Add_Arrow(HDN, base, shaft, tip, 0.05, 0.15, 0, 8, 1, colour);
    EXPECT_EQ(HDN.V3.nXYZ, 0);

    MODL_Cut_Reserve_Vertices(11);
    MODL_Cut_Reserve_Edges(11);
    MODL_Cut_Reserve_Faces(16);
    HDN_Add_Arrow(HDN, base, shaft, tip, 0.05, 0.15, 0, 8, 1, colour);
    ASSERT_EQ(HDN.V3.nXYZ, 11);
    ASSERT_EQ(HDN.E2.nEdge, 11);
    ASSERT_EQ(HDN.T3.nFace, 3); // the arrow lies in the drawing plane: three sides face the viewer
    EXPECT_DOUBLE_EQ(Vertex(1)[0], 1.0);
    for (int i = 4; i <= 11; ++i) {
        EXPECT_NEAR(Vertex(i)[0], 0.7, 1e-15);
        EXPECT_NEAR(std::hypot(Vertex(i)[1], Vertex(i)[2]), 0.15, 1e-15);
    }
    for (int e = 1; e <= 11; ++e) {
        EXPECT_EQ(HDN.E2.Edge_RGB(3 * e - 2), 255);
        EXPECT_EQ(HDN.E2.Edge_RGB(3 * e - 1), 128);
        EXPECT_EQ(HDN.E2.Edge_RGB(3 * e), 0);
    }
    // The two sides of the cone drawn as edges run from the tip to the rim points nearest the outline
    // across the drawing, on the viewer's side.
    for (int e = 10; e <= 11; ++e) {
        EXPECT_EQ(HDN.E2.Edge(2 * e - 1), 1);
        const double* r = Vertex(HDN.E2.Edge(2 * e));
        EXPECT_NEAR(std::fabs(r[1]), 0.15 * std::cos(PI_R8 / 8), 1e-15);
        EXPECT_GT(r[2], 0);
    }
    // Cone faces point away from the axis and towards the viewer.
    for (int f = 1; f <= 3; ++f) {
        const double *a = Vertex(HDN.T3.Face(3 * f - 2)), *b = Vertex(HDN.T3.Face(3 * f - 1)),
                     *c = Vertex(HDN.T3.Face(3 * f));
        const double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        const double w[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        const double n[3] = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
        const double g[3] = {(a[0] + b[0] + c[0]) / 3 - 0.7, (a[1] + b[1] + c[1]) / 3,
                             (a[2] + b[2] + c[2]) / 3};
        EXPECT_GT(n[1] * g[1] + n[2] * g[2], 0) << f;
        EXPECT_GT(n[2], 0) << f;
    }
}

} // namespace
