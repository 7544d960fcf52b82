#include "mesh/color_module.h"
#include "model/post_view/color_maps.h"
#include "model/records/post_record.h"

#include <gtest/gtest.h>

namespace {

class Color_Maps : public ::testing::Test {
protected:
    void SetUp() override {
        Color_Set_Defaults(0);
        Color_Map_Current = 0;
    }
    void TearDown() override {
        Color_Set_Defaults(0);
        Color_Map_Current = 0;
        PST_Reset(PST);
    }
};

TEST_F(Color_Maps, DefaultsGiveTheStopColoursAndCounts) {
    struct Case {
        int map, nStop, nBand, nLevel;
        int stop;
        double r, g, b;
    };
    const Case cases[] = {
        {1, 6, 11, 11, 1, 0.95, 0.95, 0.95},
        {1, 6, 11, 11, 6, 1, 0, 0},
        {2, 6, 11, 11, 4, 1, 0.5, 0},
        {3, 5, 13, 13, 2, 0, 1, 1},
        {4, 2, 2, 2, 1, 0, 0, 0.6901960784313725},
        {4, 2, 2, 2, 2, 0.8784313725490196, 0.8784313725490196, 0.8784313725490196},
        {5, 5, 11, 11, 5, 1, 1, 0},
        {6, 2, 2, 2, 2, 1, 0, 0},
        {7, 11, 11, 11, 7, 0.5019607843137255, 0, 0},
        {7, 11, 11, 11, 11, 0, 0, 0.5019607843137255},
    };
    // Values left by a previous result are cleared, colours restored.
    for (int k = 1; k <= nColor_Map; ++k) {
        Color_Map[k].Stop[1] = Color_Map[k].Band[0] = Color_Map[k].Level[50] = 3.0;
        Color_Map[k].R[1] = 0.25;
        Color_Map[k].nBand = 40;
    }
    Color_Set_Defaults(0);
    for (const Case& c : cases) {
        const Color_Map_Record& m = Color_Map[c.map];
        EXPECT_EQ(m.nStop, c.nStop) << c.map;
        EXPECT_EQ(m.nBand, c.nBand) << c.map;
        EXPECT_EQ(m.nLevel, c.nLevel) << c.map;
        EXPECT_EQ(m.R[c.stop], c.r) << c.map << " stop " << c.stop;
        EXPECT_EQ(m.G[c.stop], c.g) << c.map << " stop " << c.stop;
        EXPECT_EQ(m.B[c.stop], c.b) << c.map << " stop " << c.stop;
    }
    for (int k = 1; k <= nColor_Map; ++k) {
        EXPECT_EQ(Color_Map[k].Stop[1], 0.0) << k;
        EXPECT_EQ(Color_Map[k].Band[0], 0.0) << k;
        EXPECT_EQ(Color_Map[k].Level[50], 0.0) << k;
    }
}

TEST_F(Color_Maps, SpreadingFillsTheInnerValuesEvenly) {
    Color_Map_Current = 3; // 5 stops, 13 bands, 13 levels
    Color_Map_Record& m = Color_Map[3];
    m.Stop[1] = 10, m.Stop[5] = 50;
    m.Band[0] = 0, m.Band[13] = 26;
    m.Level[1] = -6, m.Level[13] = 18;
    Color_Set_Defaults(2);
    for (int i = 1; i <= 5; ++i) EXPECT_DOUBLE_EQ(m.Stop[i], 10.0 * i) << i;
    for (int i = 0; i <= 13; ++i) EXPECT_DOUBLE_EQ(m.Band[i], 2.0 * i) << i;
    for (int i = 1; i <= 13; ++i) EXPECT_DOUBLE_EQ(m.Level[i], -6.0 + 2.0 * (i - 1)) << i;
    EXPECT_EQ(m.Stop[6], 0.0); // beyond the stops in use
}

TEST_F(Color_Maps, SpreadingTwoStopsChangesNoStop) {
    Color_Map_Current = 4; // 2 stops, 2 bands, 2 levels
    Color_Map_Record& m = Color_Map[4];
    m.Stop[1] = 1, m.Stop[2] = 9;
    m.Band[0] = 1, m.Band[2] = 9;
    m.Level[1] = 1, m.Level[2] = 9;
    Color_Set_Defaults(2);
    EXPECT_EQ(m.Stop[1], 1.0);
    EXPECT_EQ(m.Stop[2], 9.0);
    EXPECT_EQ(m.Band[1], 5.0); // the one inner band boundary
    EXPECT_EQ(m.Level[1], 1.0);
    EXPECT_EQ(m.Level[2], 9.0);
}

TEST_F(Color_Maps, SpreadingNeedsACurrentMapAndStaysInsideTheTables) {
    Color_Map[1].Stop[6] = 5;
    for (int current : {0, 8, 255}) {
        Color_Map_Current = static_cast<std::uint8_t>(current);
        Color_Set_Defaults(2);
        EXPECT_EQ(Color_Map[1].Stop[2], 0.0) << current;
    }
    // Counts larger than the tables: spread to the last entry of each table, never past it.
    Color_Map_Current = 1;
    Color_Map_Record& m = Color_Map[1];
    m.nStop = m.nBand = m.nLevel = 255;
    m.Stop[20] = 19, m.Band[51] = 51, m.Level[50] = 49;
    Color_Set_Defaults(2);
    EXPECT_DOUBLE_EQ(m.Stop[10], 9.0);
    EXPECT_DOUBLE_EQ(m.Band[17], 17.0);
    EXPECT_DOUBLE_EQ(m.Level[25], 24.0);
}

TEST_F(Color_Maps, NewRunClearsRangesButKeepsUserRanges) {
    struct Case {
        int code;
        std::int32_t mode;
        bool user_kept, others_kept;
    };
    const Case cases[] = {{21, PST_CONTOUR_LOCAL, false, false},
                          {40, PST_CONTOUR_GLOBAL, false, false},
                          {55, PST_CONTOUR_USER, true, false},
                          {90, 7, true, true}};
    for (const Case& c : cases) {
        PST.Contour_Mode[c.code] = c.mode;
        PST.User_Min[c.code] = -1, PST.User_Max[c.code] = 1;
        PST.Global_Min[c.code] = -2, PST.Global_Max[c.code] = 2;
        PST.Local_Min[c.code] = -3, PST.Local_Max[c.code] = 3;
    }
    Color_Map[2].Level[3] = 4;
    Color_Set_Defaults(1);
    for (const Case& c : cases) {
        EXPECT_EQ(PST.User_Min[c.code], c.user_kept ? -1.0 : 0.0) << c.code;
        EXPECT_EQ(PST.User_Max[c.code], c.user_kept ? 1.0 : 0.0) << c.code;
        EXPECT_EQ(PST.Global_Min[c.code], c.others_kept ? -2.0 : 0.0) << c.code;
        EXPECT_EQ(PST.Global_Max[c.code], c.others_kept ? 2.0 : 0.0) << c.code;
        EXPECT_EQ(PST.Local_Min[c.code], c.others_kept ? -3.0 : 0.0) << c.code;
        EXPECT_EQ(PST.Local_Max[c.code], c.others_kept ? 3.0 : 0.0) << c.code;
    }
    EXPECT_EQ(Color_Map[2].Level[3], 0.0);
    EXPECT_EQ(Color_Map[2].nLevel, 11); // counts and colours stay
    EXPECT_EQ(Color_Map[2].R[3], 1.0);
}

} // namespace

namespace {

TEST(Result_Value_To_Color, InterpolatesBetweenStopsAndHoldsTheEnds) {
    Color_Set_Defaults(0);
    Color_Map_Current = 3; // blue, cyan, green, yellow, red over 0 .. 4
    Color_Map[3].Stop[1] = 0;
    Color_Map[3].Stop[5] = 4;
    Color_Set_Defaults(2);
    const std::int32_t alpha = Color.Alpha;
    Color.Alpha = 51;
    struct Case {
        double value, r, g, b;
    };
    const Case cases[] = {
        {-1, 0, 0, 1},                                                  // below the range: first stop
        {0, 0, 0, 1},                                                   // first stop
        {0.5, 0, 0.5, 1}, {1, 0, 1, 1}, {2.5, 0.5, 1, 0}, {4, 1, 0, 0}, // last stop
        {9, 1, 0, 0},                                                   // above the range: last stop
    };
    for (const Case& c : cases) {
        double r = -1, g = -1, b = -1, a = -1;
        Result_Value_To_Color(c.value, r, g, b, a);
        EXPECT_NEAR(r, c.r, 1e-12) << c.value;
        EXPECT_NEAR(g, c.g, 1e-12) << c.value;
        EXPECT_NEAR(b, c.b, 1e-12) << c.value;
        EXPECT_DOUBLE_EQ(a, 0.2);
    }
    Color.Alpha = alpha;
    Color_Set_Defaults(0);
    Color_Map_Current = 0;
}

TEST(Result_Value_To_Color, FlatRangeAndNoLegend) {
    Color_Set_Defaults(0);
    Color_Map_Current = 3;
    double r = -1, g = -1, b = -1, a = -1;
    // Both ends zero: the first stop; a flat range elsewhere: the last stop. No division by the range.
    Result_Value_To_Color(5, r, g, b, a);
    EXPECT_EQ(b, 1);
    Color_Map[3].Stop[1] = Color_Map[3].Stop[5] = 7;
    Result_Value_To_Color(5, r, g, b, a);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(b, 0);
    // Without a current map the outputs stay.
    Color_Map_Current = 0;
    r = g = b = a = -1;
    Result_Value_To_Color(5, r, g, b, a);
    EXPECT_EQ(r, -1);
    EXPECT_EQ(a, -1);
    Color_Set_Defaults(0);
}

} // namespace
