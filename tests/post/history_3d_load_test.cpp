// The load readers of 3-D results on files from the test writer: loads in tons by the unit system
// and the section count, the stroke as magnitudes, the average curve, the directions a version holds,
// and the full-part pass after them.
#include "history_3d_fixture.h"
#include "q3dsrf_opened_file.h"
#include "q3dsrf_writer.h"

#include "model/records/history_curves.h"
#include "model/records/post_record.h"
#include "platform/recorder.h"
#include "post/q3dsrf_history.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The shown step's dies and the history code; the load record's switches as a user left them.
void Load_3D_Post(std::int32_t code, std::int32_t upper, std::int32_t lower, std::int32_t average = 0,
                  std::int32_t copies = 0) {
    History_3D_Test_Post(code, upper, lower, copies);
    PST.Load_History.Average = average;
}

// Three points, an upper and a lower die: YY 39240 N of the upper die at point 1 is 1 ton per
// section of four copies.
Q3D_Test_Load_History Load_3D_Three_Points() {
    Q3D_Test_Load_History h;
    h.Stroke = {-12.5, 3.0, 20.0};
    h.Stage = {1, 1, 2};
    h.Loads[0] = {{9810, 0, 0}, {0, 0, 0}};
    h.Loads[1] = {{39240, 78480, 0}, {117720, 0, 39240}};
    h.Loads[2] = {{0, 0, 19620}, {0, 0, 0}};
    return h;
}

} // namespace

TEST(History_3D_Load, TonsPerSectionStrokesStagesAndAverage) {
    Q3D_Test_Opened_File opened;
    ASSERT_TRUE(opened.Open("loads", History_3D_Test_File(20, Load_3D_Three_Points())));
    for (std::int32_t average : {0, 1}) {
        SCOPED_TRACE("average " + std::to_string(average));
        Load_3D_Post(116, 1, 1, average, 4);
        Scoped_Hook_Recorder recorder;
        PST_Read_Load_History_3D(opened.Unit, 1, 1);
        EXPECT_TRUE(recorder.Boxes.empty());
        const PST_Die_History& r = PST.Load_History;
        ASSERT_EQ(PST.nLoad_Curves, 2 + average);
        ASSERT_EQ(r.nRow, 3);
        EXPECT_EQ(r.File_Time, 77u);
        EXPECT_DOUBLE_EQ(r.Xmin, 0.0);
        EXPECT_DOUBLE_EQ(r.Xmax, 20.0);
        const double x[] = {12.5, 3.0, 20.0};
        const std::int32_t stage[] = {1, 1, 2};
        const double upper[] = {1, 2, 0}, lower[] = {3, 0, 1};
        for (int k = 1; k <= 3; ++k) {
            EXPECT_DOUBLE_EQ(r.X(k), x[k - 1]);
            EXPECT_EQ(r.Step(k), stage[k - 1]);
            EXPECT_NEAR(r.V(k), upper[k - 1], 1e-12);
            EXPECT_NEAR(r.V(3 + k), lower[k - 1], 1e-12);
            if (average == 1) {
                EXPECT_NEAR(r.V(6 + k), (upper[k - 1] + lower[k - 1]) / 2, 1e-12);
            }
        }
        EXPECT_NEAR(r.Vmax, 3.0, 1e-12);
    }
}

// Each direction from its own table; a version-10 file holds no stages; the section
// count divides from version 19 on; kgf results convert by 1/981; a code of another family sizes the
// record and copies nothing.
TEST(History_3D_Load, DirectionsVersionsAndUnits) {
    struct Load_Case {
        std::int32_t Version, Code, Unit, Copies;
        double First; // curve 1 at point 1
        std::int32_t Stage;
    };
    const Load_Case cases[] = {
        {20, 115, 2, 0, 1.0, 1}, {20, 117, 2, 2, 0.0, 1}, {19, 116, 2, 4, 1.0, 1},  {18, 116, 2, 4, 4.0, 1},
        {15, 115, 2, 1, 1.0, 1}, {10, 116, 2, 0, 4.0, 0}, {20, 116, 1, 1, 40.0, 1},
    };
    for (const Load_Case& c : cases) {
        SCOPED_TRACE("version " + std::to_string(c.Version) + ", code " + std::to_string(c.Code));
        Q3D_Test_Load_History h = Load_3D_Three_Points();
        Q3D_Test_Opened_File opened;
        ASSERT_TRUE(opened.Open("dir", History_3D_Test_File(c.Version, h, c.Unit)));
        Load_3D_Post(c.Code, 1, 1, 0, c.Copies);
        Scoped_Hook_Recorder recorder;
        c.Version >= 20 ? PST_Read_Load_History_3D(opened.Unit, 1, 1)
                        : PST_Read_Load_History_3D_V1(opened.Unit, 1, 1);
        EXPECT_TRUE(recorder.Boxes.empty()) << opened.Unit.Fault;
        ASSERT_EQ(PST.Load_History.nRow, 3);
        EXPECT_NEAR(PST.Load_History.V(1), c.First, 1e-12);
        EXPECT_EQ(PST.Load_History.Step(1), c.Stage);
    }
    Q3D_Test_Opened_File opened;
    ASSERT_TRUE(opened.Open("torque", History_3D_Test_File(20, Load_3D_Three_Points())));
    Load_3D_Post(118, 1, 1);
    PST.Load_History.V = Array_R8{};
    PST_Read_Load_History_3D(opened.Unit, 1, 1);
    ASSERT_EQ(PST.Load_History.nRow, 3);
    ASSERT_EQ(PST.Load_History.V.Count(), 6);
    EXPECT_DOUBLE_EQ(PST.Load_History.V(1), 0.0);
}

// Two upper dies and no lower die: the average curve is the sum; no dies: nothing read.
TEST(History_3D_Load, AverageOfUpperDiesAloneIsTheSum) {
    Q3D_Test_Load_History h;
    h.Stroke = {1.0};
    h.Loads[1] = {{9810}, {29430}};
    Q3D_Test_Opened_File opened;
    ASSERT_TRUE(opened.Open("upper", History_3D_Test_File(20, h)));
    Load_3D_Post(116, 2, 0, 1);
    PST_Read_Load_History_3D(opened.Unit, 1, 1);
    ASSERT_EQ(PST.nLoad_Curves, 3);
    EXPECT_NEAR(PST.Load_History.V(3), 4.0, 1e-12);
    PST.nUDIE = 0;
    PST_Read_Load_History_3D(opened.Unit, 1, 1);
    EXPECT_EQ(PST.nLoad_Curves, 0);
    EXPECT_EQ(PST.Load_History.nRow, 1); // the former points stay
}

// Through the refresh's entry: Full shows the whole part (a version-19 file's stored loads again, a
// version-18 file's times the section count, the average curve with them), Section the reader's
// curves; a single copy leaves the values.
TEST(History_3D_Load, FullPartScalesBySectionCount) {
    struct Full_Case {
        std::int32_t Version, Full, Copies;
        double Upper; // curve 1 at point 1, tons
    };
    const Full_Case cases[] = {
        {19, 1, 4, 4.0}, {19, 0, 4, 1.0}, {18, 1, 4, 16.0}, {18, 0, 4, 4.0}, {20, 1, 0, 4.0}};
    for (const Full_Case& c : cases) {
        SCOPED_TRACE("version " + std::to_string(c.Version) + ", full " + std::to_string(c.Full));
        Q3D_Test_Opened_File opened;
        ASSERT_TRUE(opened.Open("full", History_3D_Test_File(c.Version, Load_3D_Three_Points())));
        Load_3D_Post(116, 1, 1, 1, c.Copies);
        PST_Set_History_Full(PST.Load_History, c.Full);
        PST.Load_History.Filter = 0;
        Q3DSRF_Read_Load_History(opened.Unit, 1, 1);
        const PST_Die_History& r = PST.Load_History;
        ASSERT_EQ(PST.nLoad_Curves, 3);
        EXPECT_NEAR(r.V(1), c.Upper, 1e-12);
        EXPECT_NEAR(r.V(7), 2 * c.Upper, 1e-12); // the average of 1 and 3 tons in the section
        EXPECT_NEAR(r.Vmax, 3 * c.Upper, 1e-12);
    }
}

// The filter after the read, on loads whose smoothing thresholds meet the band widths exactly: the
// threshold of a pass is its fraction (0.1 over the pass number) times the value, and a value whose
// band is just half the threshold stays in that pass. Whole tons, so no rounding of the read enters.
TEST(History_3D_Load, FilterThresholdsOfWholeTons) {
    Q3D_Test_Load_History h;
    h.Stroke = {0.01, 0.11, 0.11, 0.21, 0.21, 0.31};
    h.Stage = {1, 1, 1, 1, 1, 1};
    const double tons[] = {26, 15, 29, 5, 27, 9};
    h.Loads[1].emplace_back();
    for (double t : tons) h.Loads[1].back().push_back(9810 * t);
    Q3D_Test_Opened_File opened;
    ASSERT_TRUE(opened.Open("filter", History_3D_Test_File(20, h)));
    Load_3D_Post(116, 1, 0);
    PST.Load_History.Filter = 1;
    Q3DSRF_Read_Load_History(opened.Unit, 1, 1);
    const PST_Die_History& r = PST.Load_History;
    ASSERT_EQ(PST.nLoad_Curves, 1);
    ASSERT_EQ(r.nRow, 6);
    const double filtered[] = {26, 26.25, 26.53125, 26.765625, 27, 9};
    for (int k = 1; k <= 6; ++k) EXPECT_DOUBLE_EQ(r.V(k), filtered[k - 1]) << "point " << k;
    EXPECT_DOUBLE_EQ(r.Vmax, 27.0);
}
