// The rounded corner of a die's axis point when the outline is carried across the symmetry axis.
#include "model/assembly/pm2d_outline.h"

#include "mesh/modl_record.h"
#include "model/module_init.h"
#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

std::vector<double> Outline_Of(const std::vector<double>& xyr) {
    Model die;
    const int n = static_cast<int>(xyr.size() / 3);
    Model_Resize_Line(die, n);
    die.Line.nLine = n;
    for (int j = 1; j <= 3 * n; ++j) die.Line.Line_Val(j) = xyr[static_cast<std::size_t>(j - 1)];
    die.Volume = 100.0;
    PM2D_Die_Outline(die, 0); // no element size: the extension reaches x = -1
    std::vector<double> v;
    for (int j = 1; j <= 3 * MODL.Line.nLine; ++j) v.push_back(MODL.Line.Line_Val(j));
    return v;
}

class Pm2dAxisCorner : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Module_PRJ(0);
        MODL_Clear(MODL);
        PRJ_Scratch.Info.Simulation = 1;
    }
    void TearDown() override {
        Init_Module_PRJ(0);
        MODL_Clear(MODL);
    }
};

// A punch whose tip on the axis is rounded (radius 4) between the axis and a conical face of slope
// 1/2: the arc's lowest point lies 2 + 2 sqrt 5 - 4 above the tip. The extension leaves the arc there,
// horizontally: the tip point moves up the face to the height of that point, keeps its radius (so it
// rounds the same arc), and the added point lies at the same height.
TEST_F(Pm2dAxisCorner, ExtensionLeavesARoundedTipTangentially) {
    const std::vector<double> got = Outline_Of({0, 30, 4, 10, 35, 0, 10, 60, 0, 0, 60, 0});
    const double centre_y = 30.0 + 2.0 + 2.0 * std::sqrt(5.0);
    const double y = centre_y - 4.0;
    const std::vector<double> expected = {-1, y,  4, 2.0 * (y - 30.0), y, 4, 10, 35, 0, 10, 60, 0, 0, 60, 0,
                                          -1, 60, 0};
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t j = 0; j < got.size(); ++j) EXPECT_NEAR(got[j], expected[j], 1e-9) << j;
    // The moved point lies on the face, and the arc of its radius keeps the original centre (4, c).
    EXPECT_NEAR(got[4] - 30.0, got[3] / 2.0, 1e-9);
    EXPECT_NEAR(centre_y - got[4], 4.0, 1e-9);
}

TEST_F(Pm2dAxisCorner, CornersThatStayAsModelled) {
    struct Case {
        const char* what;
        std::vector<double> points;
        std::vector<double> outline;
    };
    // A boss on a lower die, its top on the axis rounded with radius 3 between the axis and a face of
    // slope -1/3: the top of the arc at 9 - sqrt 10 + 3.
    const double top = 12.0 - std::sqrt(10.0);
    const Case cases[] = {
        {"boss: the upper axis point moves down its face",
         {0, -20, 0, 30, -20, 0, 30, 0, 0, 0, 10, 3},
         {-1, -20, 0, 0, -20, 0, 30, -20, 0, 30, 0, 0, 30.0 - 3.0 * top, top, 3, -1, top, 3}},
        {"flat face beside the axis point: the extension continues it",
         {0, 30, 4, 10, 30, 0, 10, 60, 0, 0, 60, 0},
         {-1, 30, 4, 0, 30, 4, 10, 30, 0, 10, 60, 0, 0, 60, 0, -1, 60, 0}},
        {"sharp tip",
         {0, 30, 0, 10, 35, 0, 10, 60, 0, 0, 60, 0},
         {-1, 30, 0, 0, 30, 0, 10, 35, 0, 10, 60, 0, 0, 60, 0, -1, 60, 0}},
        {"overhang: the arc never turns horizontal",
         {0, 30, 4, 10, 25, 0, 10, 60, 0, 0, 60, 0},
         {-1, 30, 4, 0, 30, 4, 10, 25, 0, 10, 60, 0, 0, 60, 0, -1, 60, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<double> got = Outline_Of(c.points);
        ASSERT_EQ(got.size(), c.outline.size());
        for (std::size_t j = 0; j < got.size(); ++j) EXPECT_NEAR(got[j], c.outline[j], 1e-9) << j;
    }
}

} // namespace
