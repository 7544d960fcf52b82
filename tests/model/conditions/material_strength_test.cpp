#include "model/conditions/material_strength.h"

#include <gtest/gtest.h>

namespace {

TEST(MaterialStrength, CoefficientAndExponentFromYieldAndTensile) {
    struct Case {
        double yield, tensile;
        double c1, n;
    };
    const Case cases[] = {
        {300, 450, 679.5, 0.4 / 3.0}, // r = 1.5 in the segment 1.3 .. 1.6: F = 1.51
        {300, 300, 300, 0.0},         // r = 1: the first row
        {100, 500, 1110, 0.35},       // r beyond 4.1: the last row
        {0, 0, 0, 0.0},               // no strengths
        {0, 400, 888, 0.35},          // no yield strength
        {200, 320, 320 * 1.56, 0.15}, // r = 1.6 exactly: the row of 1.6
    };
    for (const Case& c : cases) {
        Material m;
        Material_Clear(m);
        m.PlasticityModel = 10;
        m.FormConstants[3] = c.yield;
        m.FormConstants[4] = c.tensile;
        m.FormConstants[5] = 0.002;
        Material_Strength_Constants(m);
        EXPECT_NEAR(m.FormConstants[0], c.c1, 1e-9) << c.yield << " " << c.tensile;
        EXPECT_NEAR(m.FormConstants[1], c.n, 1e-12) << c.yield << " " << c.tensile;
        EXPECT_EQ(m.FormConstants[2], 0.002);
    }
    // Other models are left alone.
    Material m;
    Material_Clear(m);
    m.PlasticityModel = 1;
    m.FormConstants[4] = 450;
    Material_Strength_Constants(m);
    EXPECT_EQ(m.FormConstants[0], 0.0);
}

} // namespace
