// The history graphs of the DXF drawing export: axis tops, labels, curve places, readouts, legends,
// entity counts, empty and degenerate histories, and the audit of every graph's file.
#include "tests/export/dxf_export_fixture.h"

#include "platform/recorder.h"

#include <cmath>

using namespace dxf_export_fixture;

namespace {

// M is the largest value a history reaches and Top the axis end expected for it.
struct Dxf_Graphs_Top_Case {
    double M, Top;
};

// The top is the largest value rounded up to one leading digit times a power of ten: 23.4 gives
// 30, 0.53 gives 0.6 and 123.4 gives 200. A value already of that form stays, as 20 and 0.0004 do,
// and 0 stays 0, so callers have to cope with an axis of no span.
TEST(DxfGraphAxes, Tops) {
    const Dxf_Graphs_Top_Case cases[] = {
        {23.4, 30},       {0.53, 0.6},       {1.2, 2},   {9.7, 10}, {20, 20},         {123.4, 200},
        {0.96, 1},        {0.0053, 0.006},   {1, 1},     {0, 0},    {149.99999, 200}, {4999.99999, 5000},
        {0.0004, 0.0004}, {0.00025, 0.0003}, {3e9, 3e9},
    };
    // The tolerance is relative for tops above 1 and absolute below: 3e9 may be off by 0.003,
    // 0.0003 by 1e-12.
    for (const auto& c : cases)
        EXPECT_NEAR(DXF_Graph_Axis_Top(c.M), c.Top, 1e-12 * std::max(1.0, c.Top)) << c.M;
}

using DxfGraphs = Dxf_Records;

// The texts of the entities in order, and those of the LINEs on one layer.
std::vector<std::string> Dxf_Graphs_Texts(const Dxf_Parsed& p) {
    // File order fixes the places the tests index: 0 the title, 1 the unit, 2 to 10 the nine
    // labels of the value axis from the bottom up, 11 to 19 those of the horizontal axis, from 20
    // the readouts and after them the legend names. A text written earlier or later in the file
    // shifts these indices.
    std::vector<std::string> texts;
    for (const Dxf_Entity& e : p.Entities)
        if (e.Type == "TEXT") texts.push_back(e.Get(1));
    return texts;
}

// The pointers refer into p.Entities, so p must be a named object that outlives them and is not
// assigned anew while they are in use. Dxf_Graphs_Texts copies its strings and can therefore take
// a temporary.
std::vector<const Dxf_Entity*> Dxf_Graphs_Lines_On(const Dxf_Parsed& p, const std::string& layer) {
    std::vector<const Dxf_Entity*> lines;
    for (const Dxf_Entity& e : p.Entities)
        if (e.Type == "LINE" && e.Get(8) == layer) lines.push_back(&e);
    return lines;
}

// Copies n texts from the 0-based index `from`; (texts, 2, 9) gives texts[2] to texts[10]. The
// range is not checked, so from + n must not exceed the size.
std::vector<std::string> Dxf_Graphs_Slice(const std::vector<std::string>& v, std::size_t from,
                                          std::size_t n) {
    return std::vector<std::string>(v.begin() + from, v.begin() + from + n);
}

void Dxf_Graphs_Load_Fixture() {
    // One upper and one lower die, so the first two curves take the dies' names and the third
    // becomes the average. V holds the curves one after another, three points each: point 2 of the
    // lower die is V(3 + 2) = 5.
    Dxf_Stage({{34, 1, 255, 0, 0}, {38, 1, 0, 0, 255}}, 1, 1);
    // Upper die, lower die, average: the largest load 23.4, the largest stroke 0.53.
    Dxf_Die_History(PST.Load_History, PST.nLoad_Curves, {0, 0.25, 0.53}, {0, 10, 23.4, 0, 5, 8, 0, 7.5, 15.7},
                    3);
    Dxf_Show(115);
}

TEST_F(DxfGraphs, LoadGraphLabelsCurvesAndLegend) {
    Dxf_Graphs_Load_Fixture();
    const Dxf_Parsed p = Dxf_Parse(Write(MDI_KIND_POSTPROCESSING));
    const std::vector<std::string> texts = Dxf_Graphs_Texts(p);
    // Title and unit, nine labels on each of two axes, two readouts and three legend names make
    // 25. This is an ASSERT because the indexing and slicing below would otherwise read past the
    // end.
    ASSERT_EQ(texts.size(), 2u + 18u + 2u + 3u);
    EXPECT_EQ(texts[0], "LOAD vs. STROKE: XX");
    EXPECT_EQ(texts[1], "UNIT:  ton vs. s");
    // The largest load 23.4 gives the top 30, and eight intervals of 30 / 8 = 3.75 give the nine
    // labels. The strokes likewise run to 0.6 in steps of 0.075.
    EXPECT_EQ(Dxf_Graphs_Slice(texts, 2, 9),
              (std::vector<std::string>{"0.000E+0", "3.750E+0", "7.500E+0", "1.125E+1", "1.500E+1",
                                        "1.875E+1", "2.250E+1", "2.625E+1", "3.000E+1"}));
    EXPECT_EQ(Dxf_Graphs_Slice(texts, 11, 9),
              (std::vector<std::string>{"0.000", "0.075", "0.150", "0.225", "0.300", "0.375", "0.450",
                                        "0.525", "0.600"}));
    // The readouts give the extremes over all three curves, not the rounded axis ends. The blank
    // before the colon is there for MIN and absent for MAX.
    EXPECT_EQ(texts[20], "MIN : +0.000E+0");
    EXPECT_EQ(texts[21], "MAX: +2.340E+1");
    EXPECT_EQ(Dxf_Graphs_Slice(texts, 22, 3),
              (std::vector<std::string>{"Upper_Die_01", "Lower_Die_01", "Average"}));

    // Curves: two lines each on the series layer; the first starts on the box corner.
    const auto upper = Dxf_Graphs_Lines_On(p, "Upper_Die_01");
    ASSERT_EQ(upper.size(), 3u); // two curve lines and the legend line
    EXPECT_DOUBLE_EQ(upper[0]->Real(10), 11.0);
    EXPECT_DOUBLE_EQ(upper[0]->Real(20), 5.0);
    // The box has its lower left corner at (11, 5) and is 92 wide and 80 high. The last point
    // (0.53, 23.4) on axes to 0.6 and 30 therefore lies at about x = 92.267, y = 67.4.
    EXPECT_NEAR(upper[1]->Real(11), 11 + 92 * 0.53 / 0.6, 1e-12);
    EXPECT_NEAR(upper[1]->Real(21), 5 + 80 * 23.4 / 30, 1e-12);
    // Legend rows at 77.5, 74.5, 71.5 (lines) and 77, 74, 71 (texts), on the series layers.
    const char* names[] = {"Upper_Die_01", "Lower_Die_01", "Average"};
    for (int r = 1; r <= 3; ++r) {
        // The legend line is written after the curve's own lines, so it is the last one on its
        // layer.
        const auto on = Dxf_Graphs_Lines_On(p, names[r - 1]);
        EXPECT_EQ(on.back()->Get(10), "104.000000000000");
        EXPECT_DOUBLE_EQ(on.back()->Real(20), 80.5 - 3 * r);
        EXPECT_DOUBLE_EQ(on.back()->Real(11), 108.0);
    }
    const Dxf_Entity& legend_text = p.Entities.back();
    EXPECT_EQ(legend_text.Get(8), "Average");
    EXPECT_DOUBLE_EQ(legend_text.Real(20), 71.0);
    // The height 1.8 is held in single precision; its nearest float, printed with 15 digits, reads
    // 1.79999995231628. Holding it as a double would change the text.
    EXPECT_EQ(legend_text.Get(40), "1.79999995231628");
    // Every text: z 0, rotation 0, no justification group.
    for (const Dxf_Entity& e : p.Entities) {
        if (e.Type != "TEXT") continue;
        EXPECT_EQ(e.Get(30), "0.000000000000000E+000");
        // Comparing the last group checks two things at once: the rotation is zero, and no further
        // group follows it.
        EXPECT_EQ(e.Groups.back(), (std::pair<int, std::string>{50, "0.000000000000000E+000"}));
    }
}

// With a negative value the axis starts at the smallest value itself, unrounded: the labels run
// from -12.5 to 20. The first curve line falls from load 0, somewhere above the bottom edge, to
// -12.5 exactly on it at y = 5.
TEST_F(DxfGraphs, NegativeLoadsLieOnTheBottomEdge) {
    Dxf_Stage({}, 1, 0);
    Dxf_Die_History(PST.Load_History, PST.nLoad_Curves, {0, 1, 2}, {0, -12.5, 20}, 1);
    Dxf_Show(117);
    const Dxf_Parsed p = Dxf_Parse(Write(MDI_KIND_POSTPROCESSING));
    const std::vector<std::string> texts = Dxf_Graphs_Texts(p);
    EXPECT_EQ(texts[0], "LOAD vs. STROKE: ZZ");
    EXPECT_EQ(texts[2], "-1.250E+1");
    EXPECT_EQ(texts[10], "2.000E+1");
    EXPECT_EQ(texts[20], "MIN : -1.250E+1");
    const auto curve = Dxf_Graphs_Lines_On(p, "Upper_Die_01");
    EXPECT_DOUBLE_EQ(curve[0]->Real(21), 5.0);
    EXPECT_GT(curve[0]->Real(20), 5.0);
}

TEST_F(DxfGraphs, TorqueTitlesAndLimitedValues) {
    Dxf_Stage({}, 1, 0);
    // One history serves the three codes 118 to 120, which differ here in title and unit. Both
    // values lie beyond the limit, one on each side, so the readouts show -1e10 and +1e10 in place
    // of -5e11 and 2e12.
    Dxf_Die_History(PST.Torque_History, PST.nTorque_Curves, {0, 1}, {-5e11, 2e12}, 1);
    struct Title {
        std::int32_t Code;
        const char *Text, *Unit;
    };
    for (const Title& t : {Title{118, "TORQUE vs. STROKE", "UNIT:  N*m vs. s"},
                           Title{119, "POWER vs. STROKE", "UNIT:  W vs. s"},
                           Title{120, "ENERGY vs. STROKE", "UNIT:  J vs. s"}}) {
        Dxf_Show(t.Code);
        const std::vector<std::string> texts = Dxf_Graphs_Texts(Dxf_Parse(Write(MDI_KIND_POSTPROCESSING)));
        EXPECT_EQ(texts[0], t.Text);
        EXPECT_EQ(texts[1], t.Unit);
        // Limited to 1e10: a two-digit exponent widens the label rather than becoming asterisks.
        EXPECT_EQ(texts[10], "1.000E+10");
        // At a two-digit exponent the two readouts differ in form: MIN keeps three decimals while
        // MAX drops to two. The load graph below uses two for MIN as well, so the forms cannot be
        // shared between the graphs.
        EXPECT_EQ(texts[20], "MIN : -1.000E+10");
        EXPECT_EQ(texts[21], "MAX: +1.00E+10");
    }
    // The load graph writes the long form with two decimals in both.
    Dxf_Die_History(PST.Load_History, PST.nLoad_Curves, {0, 1}, {-5e11, 2e12}, 1);
    Dxf_Show(115);
    const std::vector<std::string> texts = Dxf_Graphs_Texts(Dxf_Parse(Write(MDI_KIND_POSTPROCESSING)));
    EXPECT_EQ(texts[20], "MIN : -1.00E+10");
}

TEST_F(DxfGraphs, VolumeChangeAxisIsSymmetric) {
    struct Case {
        std::initializer_list<double> V;
        std::vector<std::string> Labels;
    };
    Dxf_Fill(PST.Volume_History.X, {0, 1, 2});
    PST.Volume_History.nRow = 3;
    PST.nVolume_Curves = 1;
    Dxf_Show(121);
    // The largest magnitude, 0.3, decides the half range, whatever its sign. It becomes 0.5 here,
    // although 0.3 already has one leading digit, so this axis does not follow the rounding of the
    // other graphs. Eight intervals of 0.125 then put 0 on the middle label.
    Dxf_Fill(PST.Volume_History.V, {0, -0.3, 0.15});
    Dxf_Parsed p = Dxf_Parse(Write(MDI_KIND_POSTPROCESSING));
    std::vector<std::string> texts = Dxf_Graphs_Texts(p);
    EXPECT_EQ(Dxf_Graphs_Slice(texts, 2, 9),
              (std::vector<std::string>{"-0.500", "-0.375", "-0.250", "-0.125", "0.000", "0.125", "0.250",
                                        "0.375", "0.500"}));
    EXPECT_EQ(texts[20], "MIN : -3.000E-1");
    EXPECT_EQ(texts[21], "MAX: +1.500E-1");
    const auto curve = Dxf_Graphs_Lines_On(p, "Volume_change");
    // Three points give two lines and nothing more on this layer, since the volume graph has no
    // legend.
    ASSERT_EQ(curve.size(), 2u);
    // Zero lies at mid-height, 5 + 80 / 2 = 45, with 40 units for each half range; -0.3 of 0.5
    // ends at 45 - 24 = 21.
    EXPECT_DOUBLE_EQ(curve[0]->Real(20), 45.0);
    EXPECT_DOUBLE_EQ(curve[0]->Real(21), 45.0 - 40 * 0.3 / 0.5);
    // 50 per cent or more: the half range is 100.
    Dxf_Fill(PST.Volume_History.V, {0, 50, 20});
    texts = Dxf_Graphs_Texts(Dxf_Parse(Write(MDI_KIND_POSTPROCESSING)));
    EXPECT_EQ(texts[2], "-100.000");
    EXPECT_EQ(texts[10], "100.000");
}

TEST_F(DxfGraphs, NodeElementGraphOnTheStepAxis) {
    PST_Node_Element_History& ne = PST.Node_Element_History;
    // The lists have to be grown before the rows are filled through their 1-based indices, and
    // nRow is set separately.
    PST_Grow_Node_Element_History(ne, 150);
    ne.nRow = 150;
    ne.Versus_Time = 0;
    for (int i = 1; i <= 150; ++i) {
        // The values lie 1e-5 below whole numbers, so a readout that cut off the decimals would be
        // one too small. The integer division makes the counts run from 1201 + 2 = 1203 at row 1
        // to 1201 + 329 = 1530 at row 150, which the readouts must show.
        ne.X(i) = i - 1e-5;
        ne.Nodes(i) = 1201 + (i * 329) / 150 - 1e-5;
        ne.Elements(i) = 1000 - 1e-5;
    }
    Dxf_Show(122);
    const Dxf_Parsed p = Dxf_Parse(Write(MDI_KIND_POSTPROCESSING));
    const std::vector<std::string> texts = Dxf_Graphs_Texts(p);
    EXPECT_EQ(texts[0], "NODE / ELEMENT vs. STEP");
    EXPECT_EQ(texts[1], "UNIT:  NUMBER");
    EXPECT_EQ(Dxf_Graphs_Slice(texts, 11, 9),
              (std::vector<std::string>{"0.000", "25.000", "50.000", "75.000", "100.000", "125.000",
                                        "150.000", "175.000", "200.000"}));
    EXPECT_EQ(texts[10], "2000.000");
    EXPECT_EQ(Dxf_Graphs_Slice(texts, 20, 4),
              (std::vector<std::string>{"min(NODE) : 1203", "max(NODE): 1530", "min(ELEMENT) : 1000",
                                        "max(ELEMENT): 1000"}));
    // From each row to the next the staircase has a riser and a run, so 150 rows give 2 * 149
    // lines. There is no legend line to add, unlike in the load graph.
    EXPECT_EQ(Dxf_Graphs_Lines_On(p, "Node").size(), 2u * 149u);
    const auto elements = Dxf_Graphs_Lines_On(p, "Element");
    ASSERT_EQ(elements.size(), 2u * 149u);
    // A constant count: risers of zero length just below the value, runs level.
    EXPECT_EQ(elements[0]->Get(20), elements[0]->Get(21));
    // Both counts share one axis, whose top 2000 comes from the larger one, 1530. The stored value
    // is drawn unrounded, so the line lies just under 45.
    EXPECT_NEAR(elements[0]->Real(20), 5 + 80 * (1000 - 1e-5) / 2000, 1e-9);
    ne.Versus_Time = 1;
    EXPECT_EQ(Dxf_Graphs_Texts(Dxf_Parse(Write(MDI_KIND_POSTPROCESSING)))[0], "NODE / ELEMENT vs. STROKE");
}

TEST_F(DxfGraphs, TimeStepStaircaseOnTwoLayers) {
    PST_Time_Step_History& ts = PST.Time_Step_History;
    PST_Grow_Time_Step_History(ts, 3);
    ts.nRow = 3;
    const double t[] = {0.0004, 0.0006, 0.00085};
    for (int i = 1; i <= 3; ++i) {
        ts.X(i) = t[i - 1];
        // Each step is the difference to the time before; the first has no predecessor and takes
        // its own time. This gives 0.0004, 0.0002 and 0.00025.
        ts.DT(i) = i == 1 ? t[0] : t[i - 1] - t[i - 2];
    }
    Dxf_Show(123);
    const Dxf_Parsed p = Dxf_Parse(Write(MDI_KIND_POSTPROCESSING));
    const std::vector<std::string> texts = Dxf_Graphs_Texts(p);
    EXPECT_EQ(texts[0], "TIME STEP vs. STROKE");
    EXPECT_EQ(texts[1], "UNIT:  STEPER");
    for (std::size_t j = 2; j < 11; ++j) EXPECT_EQ(texts[j], "0.000"); // the largest step 0.0004
    // The readouts use exponents and so still show values that the three decimals of the axis
    // labels round to 0.
    EXPECT_EQ(texts[20], "min(TIME STEP) : 2.000E-4");
    EXPECT_EQ(texts[21], "max(TIME STEP): 4.000E-4");
    const auto risers = Dxf_Graphs_Lines_On(p, "Time Step");
    const auto runs = Dxf_Graphs_Lines_On(p, "Node");
    ASSERT_EQ(risers.size(), 2u);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(risers[0]->Get(10), risers[0]->Get(11));
    EXPECT_EQ(runs[0]->Get(20), runs[0]->Get(21));
    // The riser ends at the height where the run starts, so the stair joins up. Comparing the
    // written texts is enough, as equal numbers are written alike.
    EXPECT_EQ(risers[0]->Get(21), runs[0]->Get(20));
}

// The entities of each graph: 38 for the frame (title, unit, box, grids, labels), the curves, the
// readouts and the legend rows.
TEST_F(DxfGraphs, EntityCounts) {
    struct Case {
        const char* What;
        std::int32_t History, Rows;
        std::size_t Entities;
    };
    // The 38 are 20 texts and 18 lines. Four rows give three intervals: nodes and elements add 4
    // lines for each, so 38 + 12 + 4 readouts = 54. Three load curves add 9 lines, 2 readouts and
    // three legend rows of a line and a text, together 55. Without load data the two dies keep
    // their legend rows, but the average has none.
    const Case cases[] = {
        {"node and element, none", 122, 0, 38 + 4},
        {"node and element, one", 122, 1, 38 + 4},
        {"node and element, four", 122, 4, 38 + 4 * 3 + 4},
        {"time step, none", 123, 0, 38 + 2},
        {"time step, four", 123, 4, 38 + 2 * 3 + 2},
        {"load, none", 115, 0, 38 + 2 + 2 * 2},
        {"load, four", 115, 4, 38 + 3 * 3 + 2 + 2 * 3},
        {"volume, four", 121, 4, 38 + 3 + 2},
        {"volume, one", 121, 1, 38 + 2},
    };
    for (const Case& c : cases) {
        // The records are global, so each case has to empty them first; a later reset would also
        // wipe the stage and the shown variable.
        Reset();
        Dxf_Stage({}, 1, 1);
        Dxf_Show(c.History);
        // All four histories are filled in every case and the history code picks one, so the count
        // also shows that the others add nothing.
        PST_Grow_Node_Element_History(PST.Node_Element_History, c.Rows);
        PST_Grow_Time_Step_History(PST.Time_Step_History, c.Rows);
        PST_Grow_Die_History(PST.Load_History, c.Rows, 3);
        PST_Grow_Volume_History(PST.Volume_History, c.Rows);
        PST.Node_Element_History.nRow = PST.Time_Step_History.nRow = c.Rows;
        PST.Load_History.nRow = PST.Volume_History.nRow = c.Rows;
        PST.nLoad_Curves = c.Rows > 0 ? 3 : 0;
        PST.nVolume_Curves = c.Rows > 0 ? 1 : 0;
        for (int i = 1; i <= c.Rows; ++i) {
            PST.Node_Element_History.X(i) = PST.Time_Step_History.X(i) = PST.Load_History.X(i) =
                PST.Volume_History.X(i) = i;
            PST.Node_Element_History.Nodes(i) = PST.Time_Step_History.DT(i) = PST.Volume_History.V(i) = i;
            // The three curves follow each other in V: with four rows, point 2 of the second curve
            // is V(1 * 4 + 2) = V(6).
            for (int k = 0; k < 3; ++k) PST.Load_History.V(k * c.Rows + i) = i;
        }
        EXPECT_EQ(Dxf_Parse(Write(MDI_KIND_POSTPROCESSING)).Entities.size(), c.Entities) << c.What;
    }
}

// Histories without data or with an axis of span 0: the frame and labels, no curve, no number that
// no reader takes.
TEST_F(DxfGraphs, EmptyAndFlatHistoriesKeepTheFrame) {
    struct Case {
        const char* What;
        std::int32_t History;
        std::vector<double> X, V;
    };
    // Apart from the first, which has no points, each case makes the span of one axis 0, where
    // scaling by the span would divide by zero.
    const std::vector<Case> cases = {
        {"load without points", 115, {}, {}},
        {"load, strokes all 0", 115, {0, 0, 0}, {1, 2, 3}},
        {"load, values all 0", 116, {0, 1, 2}, {0, 0, 0}},
        {"volume, strokes all 0", 121, {0, 0}, {1, 2}},
        {"node and element, counts all 0", 122, {1, 2, 3}, {0, 0, 0}},
        {"time step, times all 0", 123, {0, 0, 0}, {0.1, 0.1, 0.1}},
    };
    for (const Case& c : cases) {
        Reset();
        Dxf_Stage({}, 1, 0);
        Dxf_Show(c.History);
        const int n = static_cast<int>(c.X.size());
        PST_Grow_Die_History(PST.Load_History, n, 1);
        PST_Grow_Volume_History(PST.Volume_History, n);
        PST_Grow_Node_Element_History(PST.Node_Element_History, n);
        PST_Grow_Time_Step_History(PST.Time_Step_History, n);
        PST.Load_History.nRow = PST.Volume_History.nRow = PST.Node_Element_History.nRow =
            PST.Time_Step_History.nRow = n;
        PST.nLoad_Curves = PST.nVolume_Curves = n > 0 ? 1 : 0;
        for (int i = 1; i <= n; ++i) {
            PST.Load_History.X(i) = PST.Volume_History.X(i) = PST.Node_Element_History.X(i) =
                PST.Time_Step_History.X(i) = c.X[i - 1];
            PST.Load_History.V(i) = PST.Volume_History.V(i) = PST.Node_Element_History.Nodes(i) =
                PST.Node_Element_History.Elements(i) = PST.Time_Step_History.DT(i) = c.V[i - 1];
        }
        const std::string text = Write(MDI_KIND_POSTPROCESSING);
        // The search covers the whole file, so layer names and header words must not contain these
        // letters either.
        EXPECT_EQ(text.find("nan"), std::string::npos) << c.What;
        EXPECT_EQ(text.find("inf"), std::string::npos) << c.What;
        const Dxf_Parsed p = Dxf_Parse(text);
        // The frame's lines lie on the layers 0 and DOT; whatever is on another layer belongs to a
        // curve or the legend.
        std::size_t frame_lines = 0, other_lines = 0;
        for (const Dxf_Entity& e : p.Entities) {
            if (e.Type != "LINE") continue;
            (e.Get(8) == "0" || e.Get(8) == "DOT" ? frame_lines : other_lines) += 1;
        }
        EXPECT_EQ(frame_lines, 18u) << c.What;
        // Codes up to 120 are the die graphs, which keep the legend row of the one upper die even
        // without a curve. The others have no legend, so not a single line may remain outside the
        // frame.
        const std::size_t legend = c.History <= 120 ? 1 : 0;
        EXPECT_EQ(other_lines, legend) << c.What;
        EXPECT_EQ(Dxf_Graphs_Texts(p).size(), 2u + 18u + (c.History == 122 ? 4u : 2u) + legend) << c.What;
    }
    // Without data every label of the load graph reads 0.
    Reset();
    Dxf_Stage({}, 1, 0);
    Dxf_Show(115);
    const std::vector<std::string> texts = Dxf_Graphs_Texts(Dxf_Parse(Write(MDI_KIND_POSTPROCESSING)));
    EXPECT_EQ(texts[2], "0.000E+0");
    EXPECT_EQ(texts[10], "0.000E+0");
    EXPECT_EQ(texts[19], "0.000");
    EXPECT_EQ(texts[20], "MIN : +0.000E+0");
    EXPECT_EQ(texts[21], "MAX: +0.000E+0");
}

TEST_F(DxfGraphs, CountsBeyondTheListsAreNotRead) {
    Dxf_Stage({}, 1, 0);
    Dxf_Die_History(PST.Load_History, PST.nLoad_Curves, {0, 1, 2}, {0, 1, 2},
                    3); // one curve stored, three told
    PST.Load_History.nRow = 3;
    Dxf_Show(115);
    Dxf_Parsed p = Dxf_Parse(Write(MDI_KIND_POSTPROCESSING));
    // V holds three values, enough for the first curve: its two lines and its legend line.
    EXPECT_EQ(Dxf_Graphs_Lines_On(p, "Upper_Die_01").size(), 3u);
    // With no lower die, the second and third curves both go by the name Average, which gives two
    // legend lines on that layer.
    EXPECT_EQ(Dxf_Graphs_Lines_On(p, "Average").size(), 2u); // legend lines only
    PST.Load_History.nRow = 7;                               // more points told than stored
    p = Dxf_Parse(Write(MDI_KIND_POSTPROCESSING));
    // A curve whose told points exceed the stored ones is left out whole, not drawn up to the
    // third point; its legend line remains.
    EXPECT_EQ(Dxf_Graphs_Lines_On(p, "Upper_Die_01").size(), 1u);
    PST_Grow_Node_Element_History(PST.Node_Element_History, 2);
    PST.Node_Element_History.nRow = 9;
    Dxf_Show(122);
    p = Dxf_Parse(Write(MDI_KIND_POSTPROCESSING));
    EXPECT_EQ(p.Entities.size(), 38u + 4u);
}

TEST_F(DxfGraphs, EveryGraphFilePassesTheAudit) {
    // The process number keeps test processes that run at the same time out of each other's
    // directory.
    const fs::path dir = fs::temp_directory_path() / ("dxf_graphs_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    Dxf_Stage({{34, 1, 255, 0, 0}, {38, 1, 0, 0, 255}}, 1, 1);
    Dxf_Die_History(PST.Load_History, PST.nLoad_Curves, {0, 0.25, 0.53}, {0, 10, 23.4, 0, 5, 8, 0, 7.5, 15.7},
                    3);
    Dxf_Die_History(PST.Torque_History, PST.nTorque_Curves, {0, 1}, {0, 2, 0, 3}, 2);
    Dxf_Fill(PST.Volume_History.X, {0, 1});
    Dxf_Fill(PST.Volume_History.V, {0, 0.2});
    PST.Volume_History.nRow = 2;
    PST.nVolume_Curves = 1;
    PST_Grow_Node_Element_History(PST.Node_Element_History, 2);
    PST.Node_Element_History.nRow = 2;
    PST_Grow_Time_Step_History(PST.Time_Step_History, 2);
    PST.Time_Step_History.nRow = 2;
    for (int i = 1; i <= 2; ++i) {
        PST.Node_Element_History.X(i) = PST.Time_Step_History.X(i) = i;
        PST.Node_Element_History.Nodes(i) = 10 * i;
        PST.Node_Element_History.Elements(i) = 5 * i;
        PST.Time_Step_History.DT(i) = 1;
    }
    Scoped_Hook_Recorder hooks;
    // Each graph with its data, then without any (frame and labels only).
    for (const std::int32_t h : {115, 118, 121, 122, 123, -115, -118, -121, -122, -123}) {
        if (h < 0) {
            PST_Reset(PST);
            Dxf_Stage({}, 1, 0);
        }
        Dxf_Show(std::abs(h));
        // The name keeps the sign, so graph_115.dxf and graph_-115.dxf are separate files.
        const fs::path file = dir / ("graph_" + std::to_string(h) + ".dxf");
        ASSERT_TRUE(DXF_Export_File(file.string(), Dxf_Window(MDI_KIND_POSTPROCESSING), true));
        std::string report;
        EXPECT_EQ(Dxf_Ezdxf_Audit(file, report), 0) << h << "\n" << report;
        // The audit script prints this line after its checks, so finding it shows that the file
        // was opened and its contents counted.
        EXPECT_NE(report.find("entities "), std::string::npos) << report;
    }
    fs::remove_all(dir);
}

} // namespace
