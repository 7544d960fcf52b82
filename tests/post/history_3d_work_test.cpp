// The torque, power and energy readers of 3-D results on files from the test writer, through the
// refresh's entry: the quantity of the history code from the torque block of each layout, the units
// and the section count, the mean curve, the full-part pass and the filter after them.
#include "history_3d_fixture.h"
#include "q3dsrf_opened_file.h"
#include "q3dsrf_writer.h"

#include "model/records/history_curves.h"
#include "model/records/post_record.h"
#include "platform/recorder.h"
#include "post/history_filter.h"
#include "post/q3dsrf_history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int WORK_3D_POINTS = 5;

double Work_3D_Stored(int q, int c, int i) { return (q + 1) * 1000.0 * c + 100 * i; }

// Five points in two stages (1, 1, 1, 2, 2) of two upper dies and one lower die; quantity q of column
// c at point i is (q + 1) * 1000 * c + 100 * i in the file's units (where the version has a torque
// block).
Q3D_Test_Load_History Work_3D_History(std::int32_t version) {
    Q3D_Test_Load_History h;
    h.Stroke = {-1.5, 2.0, 4.0, 5.0, 6.0};
    h.Stage = {1, 1, 1, 2, 2};
    if (version >= 16)
        for (int q = 0; q < 3; ++q)
            for (int c = 1; c <= 3; ++c) {
                h.Work[q].emplace_back();
                for (int i = 1; i <= WORK_3D_POINTS; ++i) h.Work[q].back().push_back(Work_3D_Stored(q, c, i));
            }
    return h;
}

// The shown step's dies and history code, the torque record's switches as a user left them.
void Work_3D_Post(std::int32_t code, std::int32_t upper, std::int32_t lower, std::int32_t copies,
                  std::int32_t full, std::int32_t filter = 0, std::int32_t average = 1) {
    History_3D_Test_Post(code, upper, lower, copies);
    PST.Torque_History.Average = average;
    PST.Torque_History.Filter = filter;
    PST_Set_History_Full(PST.Torque_History, full);
}

} // namespace

// Every layout and quantity: N m, W or J of each die (0.01 in kgf results, 0.001 in N), divided by
// the section count from version 19 on and multiplied back by the full-part pass; older files
// without a torque block (versions 5 and 10, and 12 whose block the reader must not take) give curves of
// zeros with their strokes and stages.
TEST(History_3D_Work, QuantitiesOfEveryLayout) {
    struct Work_Case {
        std::int32_t Version, Code, Unit, Copies, Full;
        double Factor; // of the stored value in the record
        std::int32_t Stage5;
    };
    const Work_Case cases[] = {
        {20, 118, 2, 4, 1, 0.001, 2}, {20, 118, 2, 4, 0, 0.00025, 2}, {20, 119, 1, 0, 0, 0.01, 2},
        {20, 120, 2, 1, 1, 0.001, 2}, {19, 120, 2, 4, 0, 0.00025, 2}, {18, 119, 2, 4, 0, 0.001, 2},
        {18, 118, 2, 4, 1, 0.004, 2}, {16, 118, 1, 2, 0, 0.01, 2},    {12, 118, 2, 0, 0, 0.0, 2},
        {10, 119, 2, 0, 0, 0.0, 0},   {5, 120, 2, 0, 0, 0.0, 2},
    };
    for (const Work_Case& c : cases) {
        SCOPED_TRACE("version " + std::to_string(c.Version) + ", code " + std::to_string(c.Code) + ", full " +
                     std::to_string(c.Full));
        Q3D_Test_File file = History_3D_Test_File(c.Version, Work_3D_History(c.Version), c.Unit);
        if (c.Version == 12) file.Grid.Lead_In[2].assign(file.Grid.Lead_In[2].size(), 0x3ff00000);
        Q3D_Test_Opened_File opened;
        ASSERT_TRUE(opened.Open("work", file));
        Work_3D_Post(-c.Code, 2, 1, c.Copies, c.Full);
        Scoped_Hook_Recorder recorder;
        Q3DSRF_Read_Energy_History(opened.Unit, 1, 1);
        EXPECT_TRUE(recorder.Boxes.empty()) << opened.Unit.Fault;
        const PST_Die_History& r = PST.Torque_History;
        ASSERT_EQ(PST.nTorque_Curves, 4);
        const int n = WORK_3D_POINTS;
        ASSERT_EQ(r.nRow, n);
        ASSERT_EQ(r.V.Count(), 4 * n);
        EXPECT_EQ(r.File_Time, 77u);
        EXPECT_DOUBLE_EQ(r.Xmin, 0.0);
        EXPECT_DOUBLE_EQ(r.Xmax, 6.0);
        EXPECT_DOUBLE_EQ(r.X(1), 1.5);
        EXPECT_EQ(r.Step(1), c.Stage5 == 0 ? 0 : 1);
        EXPECT_EQ(r.Step(5), c.Stage5);
        const int q = c.Code - 118;
        for (int i = 1; i <= n; ++i) {
            double sum = 0;
            for (int die = 1; die <= 3; ++die) {
                const double want = c.Factor * Work_3D_Stored(q, die, i);
                EXPECT_NEAR(r.V((die - 1) * n + i), want, 1e-9) << "die " << die << " point " << i;
                sum += want;
            }
            EXPECT_NEAR(r.V(3 * n + i), sum / 3, 1e-9) << "the mean of the dies, point " << i;
        }
        EXPECT_NEAR(r.Vmax, c.Factor * Work_3D_Stored(q, 3, n), 1e-9);
    }
}

// Without the average curve the record holds the dies alone; one point and one die convert like any
// other; a point count of 0 releases the lists; no dies read nothing and keep the former points.
TEST(History_3D_Work, CurveCountsAndEmptyHistories) {
    Q3D_Test_Opened_File opened;
    ASSERT_TRUE(opened.Open("counts", History_3D_Test_File(20, Work_3D_History(20))));
    Work_3D_Post(118, 2, 1, 0, 0, 0, 0);
    Q3DSRF_Read_Energy_History(opened.Unit, 1, 1);
    ASSERT_EQ(PST.nTorque_Curves, 3);
    EXPECT_EQ(PST.Torque_History.V.Count(), 3 * WORK_3D_POINTS);

    Q3D_Test_Load_History one;
    one.Stroke = {7.0};
    one.Work[2] = {{2500.0}};
    ASSERT_TRUE(opened.Open("one", History_3D_Test_File(20, one)));
    Work_3D_Post(120, 1, 0, 0, 0);
    Q3DSRF_Read_Energy_History(opened.Unit, 1, 1);
    ASSERT_EQ(PST.nTorque_Curves, 2);
    ASSERT_EQ(PST.Torque_History.nRow, 1);
    EXPECT_DOUBLE_EQ(PST.Torque_History.V(1), 2.5);
    EXPECT_DOUBLE_EQ(PST.Torque_History.V(2), 2.5);
    EXPECT_DOUBLE_EQ(PST.Torque_History.Vmax, 2.5);

    PST.nUDIE = 0;
    Q3DSRF_Read_Energy_History(opened.Unit, 1, 1);
    EXPECT_EQ(PST.nTorque_Curves, 0);
    EXPECT_EQ(PST.Torque_History.nRow, 1);

    Q3D_Test_Load_History none;
    ASSERT_TRUE(opened.Open("none", History_3D_Test_File(20, none)));
    Work_3D_Post(118, 1, 0, 0, 0);
    PST.Torque_History.Vmax = PST.Torque_History.Xmax = 9;
    Q3DSRF_Read_Energy_History(opened.Unit, 1, 1);
    EXPECT_EQ(PST.Torque_History.nRow, 0);
    EXPECT_EQ(PST.Torque_History.X.Count() + PST.Torque_History.V.Count() + PST.Torque_History.Step.Count(),
              0);
    EXPECT_DOUBLE_EQ(PST.Torque_History.Xmax, 0.0);
    EXPECT_DOUBLE_EQ(PST.Torque_History.Vmax, 0.0);
}

// With Filter 1 the entries filter the die curves after the full-part pass: the first point of a new
// stage drops to 0 in every die curve, the other points (a straight rise) stay, and the combined curve is
// rebuilt from the filtered dies by the family's rule (torque: the mean; loads: half the sum with upper and
// lower dies). Filter 0, or a code of another family, leaves the curves as read.
TEST(History_3D_Work, FilterAfterTheFullPartPass) {
    Q3D_Test_Load_History h = Work_3D_History(20);
    for (int c = 1; c <= 3; ++c) {
        h.Loads[1].emplace_back();
        for (int i = 1; i <= WORK_3D_POINTS; ++i) h.Loads[1].back().push_back(9810.0 * i);
    }
    Q3D_Test_Opened_File opened;
    ASSERT_TRUE(opened.Open("filter", History_3D_Test_File(20, h)));
    struct Filter_Case {
        std::int32_t Code, Filter;
        bool Torque;
    };
    for (const Filter_Case& c : {Filter_Case{118, 1, true}, Filter_Case{118, 0, true},
                                 Filter_Case{116, 1, false}, Filter_Case{116, 0, false}}) {
        SCOPED_TRACE("code " + std::to_string(c.Code) + ", filter " + std::to_string(c.Filter));
        Work_3D_Post(c.Code, 2, 1, 2, 1, c.Filter);
        PST.Load_History.Average = 1;
        PST.Load_History.Filter = c.Filter;
        PST_Set_History_Full(PST.Load_History, 1);
        if (c.Torque)
            Q3DSRF_Read_Energy_History(opened.Unit, 1, 1);
        else
            Q3DSRF_Read_Load_History(opened.Unit, 1, 1);
        const PST_Die_History& r = c.Torque ? PST.Torque_History : PST.Load_History;
        ASSERT_EQ(c.Torque ? PST.nTorque_Curves : PST.nLoad_Curves, 4);
        const int n = WORK_3D_POINTS;
        ASSERT_EQ(r.nRow, n);
        double largest = 0;
        for (int i = 1; i <= n; ++i) {
            double sum = 0;
            for (int die = 1; die <= 3; ++die) {
                // The file's values again: version 20 divides by the two copies, Full multiplies.
                const double read = c.Torque ? 0.001 * Work_3D_Stored(0, die, i) : i;
                const double want = c.Filter == 1 && i == 4 ? 0.0 : read;
                EXPECT_NEAR(r.V((die - 1) * n + i), want, 1e-9) << "die " << die << " point " << i;
                sum += want;
            }
            const double combined = c.Torque ? sum / 3 : sum / 2;
            EXPECT_NEAR(r.V(3 * n + i), combined, 1e-9) << "point " << i;
        }
        for (int k = 1; k <= 4 * n; ++k) largest = std::max(largest, r.V(k));
        EXPECT_DOUBLE_EQ(r.Vmax, largest);
    }
    PST.Load_History.Filter = PST.Torque_History.Filter = 1;
}
