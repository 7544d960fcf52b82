// The legend of the shown variable: the colour class by code and the range the legend's ends stand
// for, by range mode, gathered over the bodies the code belongs to.
#include "post/post_legend.h"

#include "mesh/model_record.h"
#include "model/module_init.h"
#include "model/post_view/color_maps.h"
#include "model/records/model_arrays.h"
#include "model/records/post_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <vector>

namespace {

// A body of the shown step with its local pair (Value_Min / Max), global pair (Range_Min / Max) and
// value count.
struct Legend_Test_Body {
    double local_low, local_high, global_low, global_high;
    std::int32_t values;
};

void Legend_Test_Bodies(Model_Array& bodies, std::int32_t& count,
                        std::initializer_list<Legend_Test_Body> list) {
    Model_Array_Resize(bodies, count, static_cast<std::int32_t>(list.size()));
    std::int32_t b = 0;
    for (const Legend_Test_Body& body : list) {
        Model& m = bodies(++b);
        m.Value_Min = body.local_low;
        m.Value_Max = body.local_high;
        m.Range_Min = body.global_low;
        m.Range_Max = body.global_high;
        m.R1.nVal = body.values;
    }
}

class PostLegend : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Module_PST(0);
        Color_Set_Defaults(0);
        std::fill(std::begin(PST.Contour_Mode), std::end(PST.Contour_Mode), PST_CONTOUR_LOCAL);
        // Two workpieces, an upper die with values and one without, a lower die with values.
        Legend_Test_Bodies(PST.WPCS, PST.nWPCS, {{1, 5, 0, 9, 10}, {-2, 3, -4, 6, 10}});
        Legend_Test_Bodies(PST.UDIE, PST.nUDIE, {{20, 30, 10, 40, 4}, {-100, 100, -200, 200, 0}});
        Legend_Test_Bodies(PST.LDIE, PST.nLDIE, {{25, 35, 15, 45, 4}});
    }
    void TearDown() override {
        Init_Module_PST(0);
        Color_Set_Defaults(0);
        Color_Map_Current = 0;
    }
};

TEST_F(PostLegend, ClassAndRangeFollowTheCodeItsBodiesAndTheRangeMode) {
    struct Case {
        std::int32_t variable; // PST.Variable (low half the field code, negated while stepping)
        std::int32_t mode;     // PST.Contour_Mode of the code
        int color_class;
        double low, high; // the legend's ends
    } cases[] = {
        {40, PST_CONTOUR_LOCAL, 1, -2, 5},  // workpieces, local
        {40, PST_CONTOUR_GLOBAL, 1, -4, 9}, // workpieces, global
        {40, PST_CONTOUR_USER, 1, 7, 8},    // the typed range
        {-40, PST_CONTOUR_LOCAL, 1, -2, 5}, // a stepped (negated) code is the same code
        {Model_Word(-40, 117), PST_CONTOUR_LOCAL, 1, -2, 5},
        {40, 7, 1, 0, 0}, // an unknown mode assigns nothing
        {13, PST_CONTOUR_LOCAL, 3, -2, 5},
        {14, PST_CONTOUR_LOCAL, 6, -2, 5},
        {80, PST_CONTOUR_LOCAL, 2, -2, 5},
        {81, PST_CONTOUR_LOCAL, 2, 20, 35}, // the dies with values; the empty upper die is left out
        {81, PST_CONTOUR_GLOBAL, 2, 10, 45},
        {93, PST_CONTOUR_LOCAL, 1, 20, 35},
        {82, PST_CONTOUR_LOCAL, 2, -2, 35}, // workpieces and dies
        {90, PST_CONTOUR_USER, 4, -2, 5},   // flags: the local range in user mode too
        {91, PST_CONTOUR_USER, 5, -2, 5},
        {106, PST_CONTOUR_USER, 5, -2, 5},
        {107, PST_CONTOUR_USER, 1, -2, 5}, // die velocity: the default class, local in user mode
        {108, PST_CONTOUR_USER, 5, -2, 5},
        {111, PST_CONTOUR_USER, 5, -2, 5},
        {112, PST_CONTOUR_USER, 1, 7, 8},
        {10, PST_CONTOUR_LOCAL, 1, 0, 1}, // flow lines span 0 to 1 whatever the bodies hold
        {11, PST_CONTOUR_GLOBAL, 1, 0, 1},
        {5, PST_CONTOUR_LOCAL, 1, 0, 0},   // clear: nothing gathered
        {151, PST_CONTOUR_LOCAL, 1, 0, 0}, // no such code
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "variable " << c.variable << " mode " << c.mode);
        PST.Variable = c.variable;
        const std::int32_t code = std::abs(static_cast<std::int32_t>(Model_Word_Low(c.variable)));
        if (code <= PST_VARIABLE_CODE_MAX) {
            PST.Contour_Mode[code] = c.mode;
            PST.User_Min[code] = 7;
            PST.User_Max[code] = 8;
        }
        Pst_Variable_Class();
        ASSERT_EQ(Color_Map_Current, c.color_class);
        const Color_Map_Record& map = Color_Map[c.color_class];
        ASSERT_GE(map.nStop, 2);
        ASSERT_GE(map.nBand, 1);
        ASSERT_GE(map.nLevel, 2);
        EXPECT_EQ(map.Stop[1], c.low);
        EXPECT_EQ(map.Stop[map.nStop], c.high);
        EXPECT_EQ(map.Band[0], c.low);
        EXPECT_EQ(map.Band[map.nBand], c.high);
        EXPECT_EQ(map.Level[1], c.low);
        EXPECT_EQ(map.Level[map.nLevel], c.high);
        // The inner values evenly spaced between the ends.
        for (int i = 1; i < map.nBand; ++i)
            EXPECT_NEAR(map.Band[i], c.low + i * (c.high - c.low) / map.nBand, 1e-12);
        for (int i = 2; i < map.nStop; ++i)
            EXPECT_NEAR(map.Stop[i], c.low + (i - 1) * (c.high - c.low) / (map.nStop - 1), 1e-12);
        if (code <= PST_VARIABLE_CODE_MAX) PST.Contour_Mode[code] = 0;
    }
}

TEST_F(PostLegend, OnlyTheShownCodeKeepsItsRangesAndNoBodiesGiveZero) {
    PST.Variable = 60;
    Pst_Variable_Class();
    EXPECT_EQ(PST.Local_Min[60], -2);
    EXPECT_EQ(PST.Global_Max[60], 9);
    PST.Variable = 61;
    Pst_Variable_Class();
    EXPECT_EQ(PST.Local_Min[60], 0);
    EXPECT_EQ(PST.Local_Max[60], 0);
    EXPECT_EQ(PST.Global_Min[60], 0);
    EXPECT_EQ(PST.Global_Max[60], 0);
    EXPECT_EQ(PST.Local_Max[61], 5);

    // A step without workpieces: the workpiece codes' legend is 0 to 0; dies without values too.
    Model_Array_Free(PST.WPCS, PST.nWPCS);
    Pst_Variable_Class();
    EXPECT_EQ(PST.Local_Min[61], 0);
    EXPECT_EQ(PST.Local_Max[61], 0);
    EXPECT_EQ(Color_Map[1].Band[Color_Map[1].nBand / 2], 0);
    PST.UDIE(1).R1.nVal = PST.LDIE(1).R1.nVal = 0;
    PST.Variable = 81;
    Pst_Variable_Class();
    EXPECT_EQ(PST.Local_Min[81], 0);
    EXPECT_EQ(PST.Local_Max[81], 0);
}

TEST_F(PostLegend, ShortTablesKeepOnlyTheirEnds) {
    // A map of 2 stops and 1 band: the ends alone, nothing written beyond them.
    Color_Map[1].nStop = 2;
    Color_Map[1].nBand = 1;
    Color_Map[1].Stop[3] = Color_Map[1].Band[2] = 77;
    PST.Variable = 40;
    Pst_Variable_Class();
    EXPECT_EQ(Color_Map[1].Stop[1], -2);
    EXPECT_EQ(Color_Map[1].Stop[2], 5);
    EXPECT_EQ(Color_Map[1].Band[0], -2);
    EXPECT_EQ(Color_Map[1].Band[1], 5);
    EXPECT_EQ(Color_Map[1].Stop[3], 77);
    EXPECT_EQ(Color_Map[1].Band[2], 77);
}

// Field values that are no finite numbers, as a reader leaves them in a workpiece: left out of the
// local and run ranges (the body's ends written back finite), so that every stop, band and level is
// a number, and drawn in the no-value grey, where a finite value keeps its legend colour.
TEST_F(PostLegend, ValuesThatAreNotFiniteAreLeftOutAndShowTheNoValueColour) {
    const double nan = std::nan(""), inf = HUGE_VAL, most = std::numeric_limits<double>::max();
    struct Case {
        const char* what;
        std::vector<double> values;
        double value_min, value_max; // as the reader left them
        double range_min, range_max; // the file's run range
        double local_low, local_high, run_low, run_high;
    } cases[] = {
        {"NaN node", {1, nan, 3}, 1, 3, 0, 9, 1, 3, 0, 9},
        {"+inf node", {1, inf, 3}, 1, inf, 0, 9, 1, 3, 0, 9},
        {"-inf node", {-inf, 2, 3}, -inf, 3, -5, 9, 2, 3, -5, 9},
        {"no finite node", {nan, inf, -inf}, most, -most, 0, 9, 0, 0, 0, 9},
        {"one finite node", {nan, 4, nan}, 4, 4, 0, 9, 4, 4, 0, 9},
        {"NaN run range", {1, 2, 3}, 1, 3, nan, 9, 1, 3, 1, 9},
        {"infinite run range", {1, 2, 3}, 1, 3, -inf, inf, 1, 3, 1, 3},
        {"NaN ends from a reader", {1, nan, 3}, nan, nan, nan, nan, 1, 3, 1, 3},
        // A reader that takes the step's own range for the run leaves the least above the greatest
        // when no node has a value: no run range, the legend takes the step's.
        {"run range of no values", {1, 2, 3}, 1, 3, most, -most, 1, 3, 1, 3},
        {"nothing finite, nor the run", {nan, inf, -inf}, most, -most, most, -most, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Legend_Test_Bodies(PST.WPCS, PST.nWPCS, {{c.value_min, c.value_max, c.range_min, c.range_max, 3}});
        Model& body = PST.WPCS(1);
        Model_Resize_R1(body, 3);
        for (int i = 1; i <= 3; ++i) body.R1.Val1(i) = c.values[static_cast<std::size_t>(i - 1)];
        for (const std::int32_t mode : {PST_CONTOUR_LOCAL, PST_CONTOUR_GLOBAL}) {
            PST.Contour_Mode[40] = mode;
            PST.Variable = 40;
            Pst_Variable_Class();
            EXPECT_EQ(PST.Local_Min[40], c.local_low);
            EXPECT_EQ(PST.Local_Max[40], c.local_high);
            EXPECT_EQ(PST.Global_Min[40], c.run_low);
            EXPECT_EQ(PST.Global_Max[40], c.run_high);
            EXPECT_EQ(body.Value_Min, c.local_low);
            EXPECT_EQ(body.Value_Max, c.local_high);
            const Color_Map_Record& map = Color_Map[1];
            for (int k = 1; k <= map.nStop; ++k) EXPECT_TRUE(std::isfinite(map.Stop[k])) << k;
            for (int k = 0; k <= map.nBand; ++k) EXPECT_TRUE(std::isfinite(map.Band[k])) << k;
            for (int k = 1; k <= map.nLevel; ++k) EXPECT_TRUE(std::isfinite(map.Level[k])) << k;
            EXPECT_EQ(map.Stop[1], mode == PST_CONTOUR_LOCAL ? c.local_low : c.run_low);
            for (int i = 1; i <= 3; ++i) {
                const double v = body.R1.Val1(i);
                double rgba[4] = {-1, -1, -1, -1}, s = -1, t = -1;
                Result_Value_To_Color(v, rgba[0], rgba[1], rgba[2], rgba[3]);
                Result_Value_To_TexCoord(v, s);
                Result_Value_To_Unit(v, t);
                for (int k = 0; k < 4; ++k) EXPECT_TRUE(rgba[k] >= 0 && rgba[k] <= 1) << i << " " << k;
                if (std::isfinite(v)) {
                    EXPECT_TRUE(s >= 0 && s <= 1) << i;
                    continue;
                }
                for (int k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(rgba[k], Color_No_Value / 255.0) << i;
                EXPECT_EQ(s, 0.0) << i;
                EXPECT_EQ(t, 0.0) << i;
            }
        }
    }
}

// A legend whose ends are no numbers (set past the range gathering) still gives every value a colour
// in 0 .. 1, and a map position that is no number gives the no-value grey.
TEST_F(PostLegend, LegendEndsThatAreNoNumbersGiveColoursInRange) {
    Color_Map_Current = 1;
    Color_Map_Record& map = Color_Map[1];
    for (const double end : {std::nan(""), HUGE_VAL}) {
        map.Stop[1] = 0;
        map.Stop[map.nStop] = end;
        Color_Set_Defaults(2);
        for (const double v : {-1.0, 0.0, 0.5, 7.0}) {
            double rgba[4] = {-1, -1, -1, -1};
            Result_Value_To_Color(v, rgba[0], rgba[1], rgba[2], rgba[3]);
            for (int k = 0; k < 4; ++k) EXPECT_TRUE(rgba[k] >= 0 && rgba[k] <= 1) << end << " " << v;
        }
    }
    double rgba[4] = {};
    Color_Map_Lookup(1, std::nan(""), rgba[0], rgba[1], rgba[2], rgba[3]);
    for (int k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(rgba[k], Color_No_Value / 255.0);
    EXPECT_EQ(Contour_Texel_Byte(std::nan("")), 0);
}

} // namespace
