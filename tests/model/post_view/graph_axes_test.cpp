#include "model/post_view/graph_axes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Axis tops from the largest value, with the divisions and labels the grid shows.
TEST(GraphAxes, TopsDivisionsAndLabels) {
    struct Case {
        double high;
        double top;
        int divisions, step;
    };
    const Case cases[] = {
        {1.02, 1.0, 8, 2},       // 0.99 m rounds to 2, 0.95 of that to 1: the half wins
        {2.3e-5, 3e-5, 6, 2},    // exponent -5 read whole
        {1221.66, 2000.0, 8, 2}, // 0.99 m = 1209.4: four digits, S = 1000
        {0.0, 0.0, 8, 2},        // empty or all-zero curve
        {3e9, 3e9, 6, 2},        // above 2^31
        {5e-12, 5e-12, 8, 2},    // below 1e-9, two-digit exponent
        {0.0123, 0.02, 8, 2},    {7.0, 7.0, 7, 1}, {9.5e-3, 0.01, 8, 2}, // 9.405e-3 written 9.4E-03
        {1e10, 1e10, 8, 2},
    };
    for (const Case& c : cases) {
        const Graph_Axis axis = Graph_Axis_Setup(0.0, c.high);
        EXPECT_NEAR(axis.Top, c.top, 1e-12 * std::max(std::fabs(c.top), 1e-300)) << c.high;
        EXPECT_EQ(axis.Divisions, c.divisions) << c.high;
        EXPECT_EQ(axis.Label_Step, c.step) << c.high;
    }

    const Graph_Axis x = Graph_Axis_Setup(0.0, 1.02);
    std::vector<std::string> labels;
    for (int k = 0; k < Graph_Label_Count(x); ++k)
        labels.push_back(Graph_Abscissa_Label(Graph_Axis_Value(x, k * x.Label_Step)));
    EXPECT_EQ(labels, (std::vector<std::string>{"0.000", "0.250", "0.500", "0.750", "1.000"}));

    // Six divisions, a label on every second: 0, 2, 4, 6.
    const Graph_Axis y = Graph_Axis_Setup(0.0, 2.3e-5);
    EXPECT_EQ(Graph_Label_Count(y), 4);
    EXPECT_EQ(Graph_Value_Label(Graph_Axis_Value(y, 6), y.Top), "3.000E- 5");

    // An all-zero curve: a range of tol, every label zero.
    const Graph_Axis z = Graph_Axis_Setup(0.0, 0.0);
    EXPECT_DOUBLE_EQ(z.Range, GRAPH_TOL);
    EXPECT_EQ(Graph_Label_Count(z), 5);
    for (int k = 0; k < Graph_Label_Count(z); ++k) {
        EXPECT_EQ(Graph_Value_Label(Graph_Axis_Value(z, 2 * k), z.Top), "0.000E+0");
        EXPECT_EQ(Graph_Abscissa_Label(Graph_Axis_Value(z, 2 * k)), "0.000");
    }

    // A negative low end widens the range below the origin.
    const Graph_Axis n = Graph_Axis_Setup(-0.5, 1.02);
    EXPECT_DOUBLE_EQ(n.Range, 1.5);
    EXPECT_EQ(Graph_Abscissa_Label(Graph_Axis_Value(n, 0)), "-0.500");
}

// The label step that leaves room for labels 40 wide with a gap of 5: the axis's own step while
// it does, else the next multiple of it that divides the divisions, so the top keeps its label;
// origin and top alone when nothing fits.
TEST(GraphAxes, LabelStepFitsTheLabelsBetweenTheirGridLines) {
    const struct {
        double Top;     // the axis top (0 to top)
        double Spacing; // pixels between grid lines
        int Divisions;  // of the top's leading digit
        int Step;       // the fitted label step
    } cases[] = {
        {6.0, 50.0, 6, 1}, // room for a label on every line
        {6.0, 40.0, 6, 2}, // 40 < 45: every second line
        {6.0, 20.0, 6, 3}, // 40 < 45: every third, 60
        {6.0, 10.0, 6, 6}, // 30 < 45: origin and top
        {6.0, 1.0, 6, 6},  // nothing fits: origin and top still
        {7.0, 30.0, 7, 7}, // 7 is prime: from every line straight to origin and top
        {2.0, 23.0, 8, 2}, // the table's own step of 2 (46) fits
        {2.0, 20.0, 8, 4}, // the next multiple of 2 that divides 8
        {9.0, 10.0, 9, 9}, // the table's step of 3 (30) does not fit: 9
        {9.0, 15.0, 9, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Top) + " / " + std::to_string(c.Spacing));
        const Graph_Axis axis = Graph_Axis_Setup(0.0, c.Top);
        ASSERT_EQ(axis.Divisions, c.Divisions);
        EXPECT_EQ(Graph_Label_Step_Fit(axis, c.Spacing, 40.0, 5.0), c.Step);
    }
}

TEST(GraphAxes, RoundUpWithinTheMaterialRangeAndBeyond) {
    struct Case {
        double v, want;
    };
    const Case cases[] = {{1.01, 2.0},       {347.2, 400.0},    {12000.0, 20000.0}, {0.35, 0.4},
                          {0.96, 1.0},       {1.0, 1.0},        {0.0, 0.0},         {0.3, 0.3},
                          {4.95e-12, 5e-12}, {2.97e9, 3e9},     {2.5e15, 3e15},     {9.99, 10.0},
                          {-0.5, -0.5},      {1.5e-100, 2e-100}};
    for (const Case& c : cases)
        EXPECT_NEAR(Graph_Round_Up(c.v), c.want, 1e-12 * std::max(std::fabs(c.want), 1e-300)) << c.v;
    EXPECT_EQ(Graph_Round_Up(std::nan("")), 0.0);
}

TEST(GraphAxes, LabelAndReadoutTexts) {
    struct Case {
        double value, top;
        const char* text;
    };
    const Case values[] = {
        {-0.5, 1.0, "- 5.000E- 1"},   {-0.01, 1.0, "- 1.000E- 2"}, {5e-10, 1.0, "0.000E+0"},
        {2500.0, 3000.0, "2.500E+3"}, {2e10, 3e10, "2.00E+10"},    {5e-10, 3e10, "5.00E- 10"},
        {-1e10, 1.0, "- 1.000E+10"}, // the clamped low end widens the exponent, never asterisks
    };
    for (const Case& c : values) EXPECT_EQ(Graph_Value_Label(c.value, c.top), c.text) << c.value;

    double vmin = 1, vmax = 1;
    Graph_Readout_Extremes({}, vmin, vmax);
    EXPECT_EQ(Graph_Readout_Min(vmin, vmax), "MIN : +0.000E+0");
    EXPECT_EQ(Graph_Readout_Max(vmax), "MAX: +0.000E+0");

    const std::vector<double> y = {0.02, 0.01, 0.015};
    Graph_Readout_Extremes(y, vmin, vmax);
    EXPECT_EQ(Graph_Readout_Min(vmin, vmax), "MIN : +1.000E- 2");
    EXPECT_EQ(Graph_Readout_Max(vmax), "MAX: +2.000E- 2");

    const std::vector<double> neg = {-3.0, -2e11};
    Graph_Readout_Extremes(neg, vmin, vmax);
    EXPECT_EQ(vmin, -1e10);
    EXPECT_EQ(vmax, 0.0);
    EXPECT_EQ(Graph_Readout_Min(vmin, vmax), "MIN : - 1.000E+10");
}

TEST(GraphAxes, BoxAndExtremes) {
    struct Case {
        int w, h, overlay, bw, bh;
    };
    const Case cases[] = {
        {1200, 800, 1, 600, 400}, {500, 900, 1, 375, 250}, {1200, 800, 0, 1200, 800}, {3, 3, 1, 1, 1}};
    for (const Case& c : cases) {
        int bw = 0, bh = 0;
        Graph_Box(c.w, c.h, c.overlay, bw, bh);
        EXPECT_EQ(bw, c.bw) << c.w << "x" << c.h;
        EXPECT_EQ(bh, c.bh) << c.w << "x" << c.h;
    }

    const std::vector<double> x = {1.0, 2.0, 3.0};
    const std::vector<double> y = {2e11, 5.0, 1.0};
    const Graph_Extremes e = Graph_Data_Extremes(x, y);
    EXPECT_EQ(e.XMin, 0.0); // every range takes in 0
    EXPECT_EQ(e.XMax, 3.0);
    EXPECT_EQ(e.YMin, 0.0);
    EXPECT_EQ(e.YMax, 1e10); // values held at 1e10
    const Graph_Extremes none = Graph_Data_Extremes({}, {});
    EXPECT_EQ(none.XMax, 0.0);
    EXPECT_EQ(none.YMax, 0.0);
}

TEST(GraphAxes, MarkerValueBeforeAfterBetweenAndAtAJump) {
    // A staircase of time steps with a jump at x = 2 (two abscissae 1e-11 apart).
    const std::vector<double> x = {1.0, 2.0, 2.0 + 1e-11, 4.0};
    const std::vector<double> y = {10.0, 20.0, 30.0, 50.0};
    struct Case {
        double tau, want;
    };
    const Case cases[] = {
        {0.0, 10.0},                                  // before the curve: first value
        {9.0, 50.0},                                  // after it: last value
        {1.0, 10.0},                                  // on the first point
        {1.5, 15.0},                                  // between two points: interpolated
        {3.0, 40.0},           {2.0 + 0.2e-11, 20.0}, // at the jump, nearer the earlier point
        {2.0 + 0.8e-11, 30.0},                        // nearer the later point
        {4.0 - 1e-14, 50.0},                          // within tol of the last point
    };
    for (const Case& c : cases) EXPECT_NEAR(Graph_Marker_Value(x, y, c.tau), c.want, 1e-9) << c.tau;

    // A tie at a jump takes the later value.
    const std::vector<double> tx = {0.0, 1.0, 1.0 + 2e-12, 3.0};
    EXPECT_EQ(Graph_Marker_Value(tx, std::vector<double>{1.0, 2.0, 3.0, 4.0}, 1.0 + 1e-12), 3.0);
    // One point: its value everywhere.
    EXPECT_EQ(Graph_Marker_Value(std::vector<double>{2.0}, std::vector<double>{7.0}, 5.0), 7.0);
}

// The grid lines and the curve share one mapping: a value on a grid line lands on that line.
TEST(GraphAxes, PlotAreaMappingAndCurveColours) {
    const Graph_Plot_Rect plot = Graph_Plot_Area(600, 400, 1.0);
    EXPECT_DOUBLE_EQ(plot.Left, 78.5);
    EXPECT_DOUBLE_EQ(plot.Right, 463.0);
    EXPECT_DOUBLE_EQ(plot.Bottom, 35.6);
    EXPECT_DOUBLE_EQ(plot.Top, 320.0);

    const Graph_Axis x = Graph_Axis_Setup(-0.5, 1.02);
    const double pw = plot.Right - plot.Left;
    EXPECT_DOUBLE_EQ(Graph_Map_X(plot, x, -0.5), plot.Left);
    EXPECT_DOUBLE_EQ(Graph_Map_X(plot, x, 1.0), plot.Right);
    for (int i = 0; i <= x.Divisions; ++i)
        EXPECT_NEAR(Graph_Map_X(plot, x, Graph_Axis_Value(x, i)), plot.Left + i * pw / x.Divisions, 1e-9)
            << i;
    const Graph_Axis y = Graph_Axis_Setup(0.0, 2.3e-5);
    EXPECT_NEAR(Graph_Map_Y(plot, y, 1e-5), plot.Bottom + (plot.Top - plot.Bottom) / 3.0, 1e-9);

    struct Case {
        int curve;
        int r, g, b;
    };
    const Case colours[] = {{1, 255, 0, 0},   {2, 255, 255, 0}, {3, 0, 255, 0},
                            {4, 255, 0, 255}, {5, 0, 255, 255}, {6, 255, 0, 0}};
    for (const Case& c : colours) {
        const std::uint8_t* rgb = Graph_Curve_Color(c.curve);
        EXPECT_EQ(rgb[0], c.r) << c.curve;
        EXPECT_EQ(rgb[1], c.g) << c.curve;
        EXPECT_EQ(rgb[2], c.b) << c.curve;
    }
}

// The volume axis: symmetric about 0, from a list of round tops, labels with two decimals.
TEST(GraphAxes, VolumeAxisTopsAndLabels) {
    struct Case {
        double low, high, top;
    };
    const Case cases[] = {
        {-0.3, 0.12, 0.5},                     // M = 0.3
        {0.0, 60.0, 100.0},                    // M = 59.4
        {-55.0, 0.0, 100.0},                   // M = 55
        {0.0, 50.5, 50.0},                     // M = 49.995
        {0.0, 0.0, 0.1},     {-0.1, 0.0, 0.2}, // a top must lie above M
        {0.0, 1e12, 100.0},
    };
    for (const Case& c : cases) {
        const Graph_Axis axis = Graph_Volume_Axis(c.low, c.high);
        EXPECT_DOUBLE_EQ(axis.Top, c.top) << c.low << " " << c.high;
        EXPECT_DOUBLE_EQ(axis.Low, -c.top);
        EXPECT_DOUBLE_EQ(axis.Range, 2 * c.top);
        EXPECT_EQ(axis.Divisions, 8);
        EXPECT_EQ(axis.Label_Step, 2);
    }
    const Graph_Axis axis = Graph_Volume_Axis(-0.3, 0.12);
    std::vector<std::string> labels;
    for (int j = 0; j <= axis.Divisions; j += axis.Label_Step)
        labels.push_back(Graph_Volume_Label(Graph_Axis_Value(axis, j)));
    EXPECT_EQ(labels,
              (std::vector<std::string>{"- 5.00E- 1", "- 2.50E- 1", "+0.00E+0", "+2.50E- 1", "+5.00E- 1"}));
    EXPECT_EQ(Graph_Volume_Label(0.05), "+5.00E- 2");
    EXPECT_EQ(Graph_Volume_Label(1e-12), "+1.00E- 12"); // no zero threshold
}

TEST(GraphAxes, TitlesCountsAndDieLegends) {
    struct Title {
        int code, curves, versus_time;
        const char *title, *units;
    };
    const Title titles[] = {
        {115, 0, 1, "LOAD vs. STROKE: XX", "ton vs. s"},
        {117, 0, 1, "LOAD vs. STROKE: ZZ", "ton vs. s"},
        {118, 0, 1, "TORQUE vs. STROKE", "N*m vs. s"},
        {119, 0, 1, "POWER vs. STROKE", "W vs. s"},
        {120, 0, 1, "ENERGY vs. STROKE", "J vs. s"},
        {121, 0, 1, "VOLUME CHANGE vs. STROKE", "% vs. s"},
        {122, 2, 0, "NODE / ELEMENT vs. STEP", "NUMBER"},
        {122, 2, 1, "NODE / ELEMENT vs. STROKE", "NUMBER"},
        {122, 0, 0, "NODE / ELEMENT vs. STROKE", "NUMBER"},
        {123, 0, 1, "TIME STEP vs. STROKE", "Time (s)"},
    };
    for (const Title& t : titles) {
        std::string title, units;
        ASSERT_TRUE(Graph_History_Titles(t.code, t.curves, t.versus_time, title, units)) << t.code;
        EXPECT_EQ(title, t.title);
        EXPECT_EQ(units, t.units);
    }
    std::string title = "kept", units = "kept";
    for (const int code : {0, 114, 124, -115}) EXPECT_FALSE(Graph_History_Titles(code, 2, 1, title, units));
    EXPECT_EQ(title, "kept");

    const std::pair<double, const char*> counts[] = {
        {811.99999, "812"}, {0.0, "0"}, {-0.00001, "0"}, {1e10, "10000000000"}, {4.2, "5"}};
    for (const auto& [value, text] : counts) EXPECT_EQ(Graph_Count_Text(value), text) << value;

    struct Legend {
        int curve, upper, lower;
        const char* text;
    };
    const Legend legends[] = {
        {1, 2, 1, "Upper_Die_1"},    {2, 2, 1, "Upper_Die_2"},     {3, 2, 1, "Lower_Die_1"},
        {4, 2, 1, "Average"},        {10, 12, 3, "Upper_Die_10"},  {15, 12, 3, "Lower_Die_3"},
        {13, 12, 12, "Lower_Die_1"}, {24, 12, 12, "Lower_Die_12"}, {1, 0, 1, "Lower_Die_1"}};
    for (const Legend& l : legends) EXPECT_EQ(Graph_Die_Legend(l.curve, l.upper, l.lower), l.text) << l.curve;
}

// A die curve over two stages: the marker looks only at intervals within the shown stage (or
// without a stage).
TEST(GraphAxes, StagedMarkerValue) {
    const std::vector<double> x = {0.0, 1.0, 2.0, 3.0};
    const std::vector<double> y = {0.0, 10.0, 20.0, 30.0};
    const std::vector<std::int32_t> two = {1, 1, 2, 2}, none = {0, 0, 0, 0};
    struct Case {
        const std::vector<std::int32_t>* stages;
        int stage;
        double tau, want;
    };
    const Case cases[] = {
        {&two, 2, 1.5, 20.0}, // the gap between the stages is skipped: the start of stage 2
        {&two, 1, 1.5, 10.0}, // the end of stage 1
        {&two, 2, 2.5, 25.0},  {&two, 1, 0.5, 5.0}, {&two, 2, -1.0, 0.0},
        {&two, 2, 5.0, 30.0},  {&two, 3, 1.5, 0.0}, // no interval of the shown stage
        {&none, 2, 1.5, 15.0},                      // points without a stage: every interval
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Graph_Marker_Value_Staged(x, y, *c.stages, c.stage, c.tau), c.want, 1e-12)
            << c.stage << " " << c.tau;
    // A stage list shorter than the curve: the rest carry stage 0.
    EXPECT_NEAR(Graph_Marker_Value_Staged(x, y, std::vector<std::int32_t>{}, 4, 1.5), 15.0, 1e-12);
}

} // namespace
