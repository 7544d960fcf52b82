// Ranges, limits and plot axes of the flow-stress models, the axis rounding and the softening of the
// damage models.
#include "model/conditions/material_range.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr double INF = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Gives the cases one common starting record, so a field that a builder does not set holds what
// Material_Clear wrote there. The first worked case passes it on unchanged, to pin the ranges of a
// record without a model.
Material Cleared() {
    Material m;
    Material_Clear(m);
    return m;
}

// Fills FormConstants from its first element with as many values as c has and leaves the later
// ones as cleared. The count is not checked against the array, so c must not be longer. The model
// may be negative: several cases pass -1 to -4, which select the softening forms.
Material With_Constants(int model, std::vector<double> c) {
    Material m = Cleared();
    m.PlasticityModel = static_cast<std::int8_t>(model);
    m.Unit = 2;
    for (std::size_t k = 0; k < c.size(); ++k) m.FormConstants[k] = c[k];
    return m;
}

// Six values spread evenly from a to b into FlowTable elements first .. first + 5 (from 1).
void Spread(Material& m, int first, double a, double b) {
    // The table is counted from 1 and the array from 0, hence first - 1. At k = 5 the full span is
    // added: Spread(m, 11, 800, 1250) writes 800, 890, 980, 1070, 1160 and 1250 into FlowTable[10]
    // to FlowTable[15].
    for (int k = 0; k <= 5; ++k) m.FlowTable[first - 1 + k] = a + k * (b - a) / 5.0;
}

// Model 5 with a law that does not depend on the strain: (exp(400000 / (8.314 T) - 30))^(1/5) / 0.01,
// on the library grid 800 .. 1250 C.
Material Grid_5() {
    // The fifth and sixth constants are the 0.01 and 8.314 of the law; table elements 3, 6 and 9
    // are its 5, 400000 and 30. At 800 C (1073.15 K) the exponent is 44.83 - 30 = 14.83, a fifth
    // of it is 2.966, and exp(2.966) / 0.01 is about 1942. At 1250 C the same steps give about
    // 137. The worked case expects these two stresses.
    Material m = With_Constants(5, {0.0001, 3.0, 800, 1250, 0.01, 8.314});
    const double c[9] = {0, 0, 5, 0, 0, 400000, 0, 0, 30};
    std::copy(c, c + 9, m.FlowTable);
    Spread(m, 11, 800, 1250);
    Spread(m, 31, 0.0001, 3.0);
    // The three counts belong together: 36 rows are 6 times 6. The tests of damaged grids change
    // ME or MT and leave nRow at 36, which gives a record with rows but no usable grid.
    m.nRow = 36, m.ME = 6, m.MT = 6;
    return m;
}

// Model 9 (carbon 0.2 %, strains 0.05 .. 1, temperatures 800 .. 1250 C), as the library reader sets it.
Material Grid_9() {
    // The strain ends stand in two places, as the third and fourth constants and as the ends of
    // table elements 31 to 36; the temperature ends are doubled in the same way in the fifth and
    // sixth constants and elements 11 to 16. A case that moves an end has to change both places to
    // keep the record consistent.
    Material m = With_Constants(9, {1.0, 0.2, 0.05, 1.0, 800, 1250});
    Spread(m, 11, 800, 1250);
    Spread(m, 31, 0.05, 1.0);
    m.nRow = 36, m.ME = 6, m.MT = 6;
    return m;
}

// Packs the rows without gaps, so value k of row r lies at r * width + k. The width depends on the
// model: 3 for model 8, 4 for models 7, 13 and 16, and 6 for model 6. Each row must hold at least
// that many values, because the copy does not check its length.
Material Material_Range_Rows(int model, int width, std::vector<std::vector<double>> rows) {
    Material m = With_Constants(model, {});
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int k = 0; k < width; ++k) m.FlowTable[r * width + k] = rows[r][k];
    m.nRow = static_cast<std::int32_t>(rows.size());
    return m;
}

// Compares as many elements as want holds, so an empty list checks nothing and a short one checks
// only the leading elements. The tolerance is relative above 1 and absolute below it: 1e-4 for a
// limit of 100000, 1e-9 for a strain of 0.0001.
void Expect_Near(const double* got, const std::vector<double>& want, const std::string& what) {
    for (std::size_t k = 0; k < want.size(); ++k)
        EXPECT_NEAR(got[k], want[k], 1e-9 * std::max(1.0, std::fabs(want[k]))) << what << " " << k;
}

// The limits are low and high pairs: flow stress, then strain or strain rate, then temperature. In
// the expected axis, element 1 is the end of the horizontal axis and element 3 the stress rounded
// up to one digit; elements 4 and 5 repeat these two. Elements 6 and 7 are stresses left
// unrounded.
TEST(MaterialAxisRange, WorkedCasesOfTheModels) {
    struct Case {
        const char* name;
        std::function<Material()> make;
        bool automatic;                // LimitsAuto 1
        std::vector<double> limits;    // LimitsShown (and Limits when automatic)
        std::vector<double> axis;      // PlotRange
        std::vector<double> extent;    // TableExtent (empty: not checked)
        std::vector<double> constants; // FormConstants[0..3] afterwards (empty: not checked)
    };
    // The law of model 1 at strain 1 with the constants 10, 0.2 and 0.01: (0.01 + 1) / 0.01 = 101.
    // Its 25.17 rounds up to the 30 expected as the top of the stress axis.
    const double h1 = 10.0 * std::pow(101.0, 0.2); // about 25.17
    const std::vector<Case> cases = {
        {"cleared record",
         Cleared,
         false,
         {0, 0, 0, 0, 0, 0},
         {0, 1, 0, 0, 1, 0, 0, 0},
         {0, 0, 0, 0, 0, 0},
         {}},
        {"model 1, automatic limits",
         [] {
             return With_Constants(1, {10, 0.2, 0.01});
         },
         true,
         {10, 100000, 0.0001, 3, 0, 0},
         {0, 1, 0, 30, 1, 30, 10, 10},
         {0, 0, 0, 0, 0, 0},
         {}},
        {"model -1 softening from the fourth constant",
         [] {
             // The top is taken at strain 0.1 instead of 1: 10 * 11^0.2 is about 16.15, which
             // rounds up to 20.
             return With_Constants(-1, {10, 0.2, 0.01, 0.1});
         },
         true,
         {10, 100000, 0.0001, 3, 0, 0},
         {0, 1, 0, 20, 1, 20, 10, 10},
         {},
         {}},
        {"model 1 without exponent is flat",
         [] {
             return With_Constants(1, {10, 0, 0.01});
         },
         true,
         {10, 100000, 0.0001, 3, 0, 0},
         {0, 1, 0, 10, 1, 10, 10, 10},
         {},
         {}},
        {"model 3 from the minimum strain",
         [] {
             // The low stress belongs to the minimum strain, 100 * 0.04^0.5 = 20, and the top to
             // strain 1, where the power is 1 and the stress 100.
             return With_Constants(3, {100, 0.5, 0.04});
         },
         true,
         {20, 100000, 0.04, 3, 0, 0},
         {0, 1, 0, 100, 1, 100, 20, 20},
         {},
         {}},
        {"model 2 with a large minimum rate still takes the flow stress there",
         [] {
             return With_Constants(2, {100, 0.5, 0.25});
         },
         true,
         {50, 100000, 0.25, 3, 0, 0},
         {0, 1, 0, 100, 1, 100, 50, 50},
         {},
         {}},
        {"model -3 high end at the first softening strain",
         [] {
             // The softening strain lies beyond 1 here, and the stress is still taken there: 100 *
             // 2.25^0.5 = 150, rounded up to 200.
             return With_Constants(-3, {100, 0.5, 0.04, 2.25});
         },
         true,
         {20, 100000, 0.04, 3, 0, 0},
         {0, 1, 0, 200, 1, 200, 20, 20},
         {},
         {}},
        {"model 4 adds the yield constant",
         [] {
             return With_Constants(4, {300, 480, 0.3});
         },
         true,
         {300, 100000, 0.0001, 3, 0, 0},
         {0, 1, 0, 800, 1, 800, 300, 300},
         {},
         {}},
        {"model -4 at the first softening strain",
         [] {
             // 300 + 480 * 0.25^0.5 = 540, rounded up to 600. Without softening, at strain 1, the
             // same kind of sum with 480 gives 780 and an axis of 800.
             return With_Constants(-4, {300, 480, 0.5, 0.25});
         },
         true,
         {300, 100000, 0.0001, 3, 0, 0},
         {0, 1, 0, 600, 1, 600, 300, 300},
         {},
         {}},
        {"a large yield stress lifts the upper limit",
         [] {
             // The upper limit is 100000 unless five times the low stress is larger: 5 * 30000 =
             // 150000. The axis top comes from 30000 + 1000 = 31000, rounded up to 40000.
             return With_Constants(4, {30000, 1000, 0.3});
         },
         true,
         {30000, 150000, 0.0001, 3, 0, 0},
         {0, 1, 0, 40000, 1, 40000, 30000, 30000},
         {},
         {}},
        {"stored limits are kept when not automatic",
         [] {
             // Six different values show a swap or a partial overwrite of the stored limits. The
             // plot axis is still computed from the law, as in the automatic case.
             Material m = With_Constants(1, {10, 0.2, 0.01});
             const double l[6] = {1, 2, 3, 4, 5, 6};
             std::copy(l, l + 6, m.Limits);
             return m;
         },
         false,
         {1, 2, 3, 4, 5, 6},
         {0, 1, 0, 30, 1, 30, 10, 10},
         {},
         {}},
        {"model 5 on its grid",
         Grid_5,
         true,
         {137.35302232129004, 100000, 0.0001, 3, 1073.15, 1523.15},
         {0, 1, 0, 2000, 1, 2000, 137.35302232129004, 1942.2447311686794},
         {0, 0, 0, 0, 0, 0},
         {}},
        {"model 9 on its grid",
         Grid_9,
         true,
         {1.6565429332945796, 100000, 0.05, 1, 1073.15, 1523.15},
         {0, 1, 0, 20, 1, 20, 1.6565429332945796, 4.223671155485943},
         {},
         {}},
        {"model 9 whose smallest yield strain is 0: the temperatures and stresses stand",
         [] {
             Material m = Grid_9();
             m.FormConstants[2] = 0.0;
             Spread(m, 31, 0.0, 1.0);
             return m;
         },
         true,
         {0, 100000, 0, 1, 1073.15, 1523.15},
         {0, 1, 0, 20, 1, 20, 0, 0},
         {},
         {}},
        {"model 8: strain axis and limit from the largest strain",
         [] {
             // FormConstants[1] is the largest strain. It becomes the upper strain limit
             // unchanged, 1.2, while the axis end is rounded up to 2. FormConstants[5] supplies
             // the low stress of 250.
             Material m = Material_Range_Rows(8, 3, {{0.5, 600, 0.2}, {1.2, 700, 0.2}});
             m.FormConstants[1] = 1.2, m.FormConstants[4] = 0.2, m.FormConstants[5] = 250;
             return m;
         },
         true,
         {250, 100000, 0.0001, 1.2, 0, 0},
         {0, 2, 0, 800, 2, 800, 250, 250},
         {},
         {}},
        {"model 6 rows",
         [] {
             return Material_Range_Rows(6, 6, {{0.1, 900, 120, 0.2, 0.1, 1}, {0.5, 1000, 80, 0, 0.5, 1}});
         },
         true,
         {8, 100000, 0.0001, 3, 900, 1000},
         {0, 1, 0, 200, 1, 200, 8, 120 * std::pow(0.01, 0.2)},
         {},
         {}},
        {"model 7 rows",
         [] {
             // The stresses carry a power of 0.01: 150 * 0.01^0.5 = 15 for the first row, and 90 *
             // 0.01^0 = 90 for the second. The axis top uses the unscaled 150, rounded up to 200.
             return Material_Range_Rows(7, 4, {{900, 150, 0, 0.5}, {1100, 90, 0, 0}});
         },
         true,
         {15, 100000, 0.0001, 3, 900, 1100},
         {0, 1, 0, 200, 1, 200, 15, 90},
         {},
         {}},
        {"model 13 takes its extent and constants from the rows",
         [] {
             return Material_Range_Rows(13, 4, {{0.01, 20, 800, 0.1}, {10, 300, 500, 0}});
         },
         true,
         {500, 100000, 0.0001, 3, 20, 300},
         {0, 1, 0, 800, 1, 800, 500, 800 * std::pow(0.01, 0.1)},
         {0, 0, 0.01, 10, 20, 300},
         {0.01, 10, 20, 300}},
        {"model 16 without rows",
         [] {
             // The constants 5 to 8 must be gone afterwards: with an automatic extent they are
             // overwritten by its last four values, 0, 3, 0 and 0, even when no row supplies any.
             return With_Constants(16, {5, 6, 7, 8});
         },
         true,
         {0, 100000, 0.0001, 3, 0, 0},
         {0, 1, 0, 0, 1, 0, 0, 0},
         {0, 0, 0, 3, 0, 0},
         {0, 3, 0, 0}},
        {"model 16 keeps its constants when its extent is not automatic",
         [] {
             // With TableExtentAuto 0 the extent and the constants taken from it stay as stored,
             // so the 7 and the 5 survive. The limits still follow the row, whose single
             // temperature gives 20 for both ends.
             Material m = Material_Range_Rows(16, 4, {{0.5, 20, 800, 0.1}});
             m.FormConstants[0] = 5;
             m.TableExtentAuto = 0;
             m.TableExtent[0] = 7;
             return m;
         },
         true,
         {800 * std::pow(0.01, 0.1), 100000, 0.0001, 3, 20, 20},
         {},
         {7, 100000, 0.0001, 3, 0, 0},
         {5}},
        {"a model without flow-stress data",
         [] {
             return With_Constants(12, {5, 6, 7});
         },
         true,
         {0, 100000, 0.0001, 3, 0, 0},
         {0, 1, 0, 0, 1, 0, 0, 0},
         {0, 0, 0, 0, 0, 0},
         {5, 6, 7}},
    };
    ASSERT_NEAR(h1, 25.17, 0.005);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Material m = c.make();
        // The flag is set before the copy is taken, so the copy differs from the result only by
        // what Material_Axis_Range writes. LimitsShown is filled in both modes; Limits follows it
        // only in the automatic one.
        m.LimitsAuto = c.automatic ? 1 : 0;
        const Material before = m;
        Material_Axis_Range(m);
        Expect_Near(m.LimitsShown, c.limits, "limits shown");
        if (c.automatic)
            Expect_Near(m.Limits, c.limits, "limits");
        else
            Expect_Near(m.Limits, std::vector<double>(before.Limits, before.Limits + 6), "stored limits");
        Expect_Near(m.PlotRange, c.axis, "plot");
        if (!c.extent.empty()) Expect_Near(m.TableExtent, c.extent, "extent");
        if (!c.constants.empty()) Expect_Near(m.FormConstants, c.constants, "constants");
        // The model's data is not touched, nor the plot page's flags.
        EXPECT_EQ(std::memcmp(m.FlowTable, before.FlowTable, sizeof m.FlowTable), 0);
        EXPECT_EQ(m.nRow, before.nRow);
        // Compared with a literal 1 and not with the copy, so it also pins the value the cleared
        // record starts with; no builder of this table sets it.
        EXPECT_EQ(m.CurveOnMT[0], 1);
    }
}

// Whatever the record holds, the limits and the plot get finite values: a grid model with rows but
// no grid falls back to the values of a model without data, an overflowing law to the largest axis.
TEST(MaterialAxisRange, NoInfinityOrNaNReachesTheLimitsOrThePlot) {
    struct Case {
        const char* name;
        std::function<Material()> make;
        std::vector<double> limits; // empty: only finiteness checked
        std::vector<double> axis;
    };
    const std::vector<Case> cases = {
        {"model 5 with rows but no grid temperatures",
         [] {
             // nRow still says 36, so a test of the row count alone would go on to search an empty
             // grid for its smallest and largest stress and leave the start values of that search
             // in the limits.
             Material m = Grid_5();
             m.MT = 0;
             return m;
         },
         {0, 100000, 0.0001, 3, 0, 0},
         {0, 1, 0, 0, 1, 0, 0, 0}},
        {"model 9 with grid temperatures but no strain-rate blocks",
         [] {
             // The temperatures still come from the grid, and the strains too; only the stresses,
             // which need the strain-rate blocks, fall back to 0.
             Material m = Grid_9();
             m.ME = 0;
             return m;
         },
         {0, 100000, 0.05, 1, 1073.15, 1523.15},
         {0, 1, 0, 0, 1, 0, 0, 0}},
        {"model 5 with counts beyond its table",
         [] {
             // The counts must be checked before they bound a loop or an index: a million blocks
             // would run far past FlowTable, and a negative count is no size at all.
             Material m = Grid_5();
             m.ME = 1000000, m.MT = -5;
             return m;
         },
         {0, 100000, 0.0001, 3, 0, 0},
         {0, 1, 0, 0, 1, 0, 0, 0}},
        {"a power that overflows",
         [] {
             // (1 + 1 / 1e-6)^500 is about 1e3000, far above the 1.8e308 a double can hold, so the
             // power becomes infinite.
             return With_Constants(1, {10, 500, 1e-6});
         },
         {},
         {}},
        {"an exponential that overflows",
         [] {
             Material m = Grid_9();
             m.FlowTable[10] = -273.15 + 1e-6; // a grid temperature of almost 0 K
             return m;
         },
         {},
         {}},
        {"constants that are not numbers",
         [] {
             return With_Constants(-2, {NaN, NaN, NaN, NaN});
         },
         {0, 100000, 0.0001, 3, 0, 0},
         {0, 1, 0, 0, 1, 0, 0, 0}},
        {"infinite table values",
         [] {
             return Material_Range_Rows(13, 4, {{INF, INF, INF, 0.1}, {NaN, NaN, NaN, NaN}});
         },
         {},
         {}},
        {"model 8 with an infinite largest strain",
         [] {
             // The infinite strain is replaced by the usual ends, 3 for the limit and 1 for the
             // axis, while the finite stresses 250 and 600 are still used.
             Material m = Material_Range_Rows(8, 3, {{0.5, 600, 0.2}});
             m.FormConstants[1] = INF, m.FormConstants[5] = 250;
             return m;
         },
         {250, 100000, 0.0001, 3, 0, 0},
         {0, 1, 0, 600, 1, 600, 250, 250}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Material m = c.make();
        m.LimitsAuto = 1;
        Material_Axis_Range(m);
        for (int k = 0; k < 6; ++k) {
            EXPECT_TRUE(std::isfinite(m.Limits[k])) << k;
            EXPECT_TRUE(std::isfinite(m.LimitsShown[k])) << k;
            EXPECT_TRUE(std::isfinite(m.TableExtent[k])) << k;
        }
        // Model 13 gets these constants from its rows, so they are results and must be finite. For
        // other models they are input: the case of model -2 holds NaN there on purpose.
        if (m.PlasticityModel == 13) {
            for (int k = 0; k < 4; ++k) EXPECT_TRUE(std::isfinite(m.FormConstants[k])) << k;
        }
        for (int k = 0; k < 8; ++k) EXPECT_TRUE(std::isfinite(m.PlotRange[k])) << k;
        if (!c.limits.empty()) Expect_Near(m.LimitsShown, c.limits, "limits");
        if (!c.axis.empty()) Expect_Near(m.PlotRange, c.axis, "plot");
    }
    // An overflowing law tops the plot at the largest axis the rounding holds.
    Material m = With_Constants(1, {10, 500, 1e-6});
    Material_Axis_Range(m);
    // The infinite stress is held at 2147483647 and then rounded up to one digit, which gives 3e9.
    // The low stress of 10 is finite and stays exact.
    EXPECT_EQ(m.PlotRange[3], 3e9);
    EXPECT_EQ(m.PlotRange[6], 10.0);
}

// Rounding goes toward plus infinity, so 1.01 becomes 2 but -0.35 becomes -0.3. Values that
// already have one digit, such as 0.3, 0.7 and 3000, must come back unchanged and not slip to the
// next digit through rounding error. NaN gives 0, and minus infinity gives the negative bound
// itself, unrounded.
TEST(MaterialAxisRange, AxisEndsRoundUpToOneDigit) {
    struct Case {
        double v, want;
    };
    const Case cases[] = {
        {1.0, 1.0},
        {1.01, 2.0},
        {0.96, 1.0},
        {10000, 10000},
        {12000, 20000},
        {0.35, 0.4},
        {1.2, 2.0},
        {9.5, 10.0},
        {347.2, 400},
        {99.6, 100},
        {25.17, 30},
        {0.05, 0.05},
        {0.0996, 0.1},
        {0.0, 0.0},
        {0.3, 0.3},
        {0.7, 0.7},
        {3000, 3000},
        {-0.35, -0.3},
        // Held within 1e-9 .. 2147483647, where the rule holds.
        {1e-12, 1e-9},
        {1e-10, 1e-9},
        {5e9, 3e9},
        {1e300, 3e9},
        {INF, 3e9},
        {NaN, 0.0},
        {-INF, -2147483647.0},
    };
    for (const Case& c : cases) {
        const double got = Material_Axis_Round(c.v);
        EXPECT_NEAR(got, c.want, 1e-12 * std::max(1.0, std::fabs(c.want))) << c.v;
        EXPECT_TRUE(std::isfinite(got)) << c.v;
    }
}

TEST(MaterialCurve, SofteningFactorAndPlotEnd) {
    struct Case {
        double e1, e2, e3, e;
        double factor;
    };
    const Case cases[] = {
        {0.2, 0.4, 0.6, 0.1, 1.0},
        {0.2, 0.4, 0.6, 0.2, 1.0},
        {0.2, 0.4, 0.6, 0.3, 0.75},
        {0.2, 0.4, 0.6, 0.4, 0.5},
        {0.2, 0.4, 0.6, 0.5, 0.375},
        {0.2, 0.4, 0.6, 0.6, 0.25},
        {0.2, 0.4, 0.6, 0.64, 0.2},
        {0.2, 0.4, 0.6, 2.0, 0.1},
        {0.6, 0.2, 0.4, 0.3, 0.75}, // any order
        {0.4, 0.4, 0.6, 0.4, 0.5},
        {0.2, 0.4, 0.4, 0.4, 0.25},
        {0.2, 0.4, 0.4, 5.0, 0.25},
        // Equal softening strains: a step from 1 to 0.25.
        {0.5, 0.5, 0.5, 0.49, 1.0},
        {0.5, 0.5, 0.5, 0.5, 0.25},
        {0.5, 0.5, 0.5, 9.0, 0.25},
    };
    for (const Case& c : cases) {
        // -1 lies outside the range of the factor, so an output that is never written fails the
        // comparison.
        double f = -1;
        Material_Curve_Factor(c.e1, c.e2, c.e3, c.e, f);
        EXPECT_NEAR(f, c.factor, 1e-12) << c.e1 << " " << c.e2 << " " << c.e3 << " at " << c.e;
    }

    struct End {
        double e2, e3, end;
    };
    // The fall from 0.25 to 0.1 takes 0.15 / 0.25 = 0.6 of the last interval, so the end is 0.6 +
    // 0.6 * 0.2 = 0.72 for the first entry. Without a rising last interval the end is the third
    // strain itself.
    const End ends[] = {{0.4, 0.6, 0.72}, {0.4, 0.4, 0.4}, {0.6, 0.4, 0.4}, {0.0, 1.0, 1.6}};
    for (const End& c : ends) {
        double end = -1;
        // The first strain must not matter; an absurd 99 would show in the result if it did.
        Material_Curve_Plot_End(99.0, c.e2, c.e3, end);
        EXPECT_NEAR(end, c.end, 1e-12) << c.e2 << " " << c.e3;
        // Where the factor meets its floor.
        if (c.e3 > c.e2) {
            // Ties the two functions together: the factor at the computed end has to be exactly
            // its lowest value. Equal strains are left out because their factor never gets below
            // 0.25.
            double f = 0;
            Material_Curve_Factor(0.0, c.e2, c.e3, end, f);
            EXPECT_NEAR(f, 0.1, 1e-12);
        }
    }
}

} // namespace
