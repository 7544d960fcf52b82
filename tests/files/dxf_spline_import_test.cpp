// Splines read from a drawing become lines or arcs on the curve the drawing describes: a rational
// spline (a full circle with weights) stays a circle.
#include "files/dxf_open.h"

#include "model/dxf/dxf_module.h"
#include "model/dxf/dxf_spline.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

const std::string SPLINES = std::string(QUELM_TESTDATA) + "/dxf/splines.dxf";

} // namespace

TEST(DXF_Spline_Import, RationalCircleSplineStaysOnItsCircle) {
    Scoped_Hook_Recorder hooks;
    for (std::uint8_t kind : {1, 0}) {
        SCOPED_TRACE(kind == 1 ? "point list" : "biarc list");
        ASSERT_TRUE(Open_DXF_File(SPLINES, "R"));
        ASSERT_EQ(DXF.Spline.nSpline, 2);
        ASSERT_EQ(DXF.Line.nLine + DXF.Arc.nArc, 0);
        const double setting = DXF.Spline_Tol;
        DXF.Spline_Kind = kind;
        DXF.Spline_Tol = 0.001;
        DXF_Spline_Convert();
        // The cubic from (0, 0) to (4, 0) first, then the circle of radius 2 about (10, 0).
        int on_circle = 0;
        if (kind == 1) {
            ASSERT_GT(DXF.Line.nLine, 10);
            for (int i = 1; i <= DXF.Line.nLine; ++i) {
                const double* l = DXF.Line.Data.At(6 * (i - 1) + 1);
                if (l[0] < 5) continue;
                ++on_circle;
                // The vertices are points of the curve itself.
                EXPECT_NEAR(std::hypot(l[0] - 10, l[1]), 2.0, 1e-9) << i;
                EXPECT_NEAR(std::hypot(l[3] - 10, l[4]), 2.0, 1e-9) << i;
            }
        } else {
            ASSERT_GT(DXF.Arc.nArc, 1);
            for (int i = 1; i <= DXF.Arc.nArc; ++i) {
                const double* a = DXF.Arc.Data.At(9 * (i - 1) + 1);
                if (a[0] < 7) continue;
                ++on_circle;
                // T = 0.001 x (4 + 4) / 2 for the circle: its arcs lie within it.
                EXPECT_NEAR(a[0], 10.0, 0.004) << i;
                EXPECT_NEAR(a[1], 0.0, 0.004) << i;
                EXPECT_NEAR(a[3], 2.0, 0.004) << i;
            }
        }
        EXPECT_GT(on_circle, 0);
        DXF.Spline_Tol = setting;
        DXF_Free(DXF);
    }
    EXPECT_TRUE(hooks.Boxes.empty());
}
