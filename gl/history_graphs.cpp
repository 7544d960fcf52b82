/*
 * Turns the history records in PST into graphs of the time step, the die curves, the volume change
 * and the node and element counts. Each drawing function runs in the same order:
 * History_Graph_Begin, a row count cut to what the arrays hold, extremes, axes, box and grid,
 * curves, readouts, markers and History_Graph_End. The axes must be set before any value is
 * mapped, because the pixel helpers read them from the History_Graph. PST is only read, and a
 * record without rows still gives the frame and its readouts.
 */
#include "gl/history_graphs.h"

#include "gl/history_graph_frame.h"
#include "mesh/model_record.h"
#include "model/post_view/legend_words.h"
#include "model/post_view/result_words.h"
#include "model/records/post_record.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

namespace {

// The first n elements of a record list (n no more than it holds).
std::span<const double> History_Graphs_Span(const Array_R8& a, std::int32_t n) {
    // A negative n gives an empty span. The span looks into the array's own storage, so it holds
    // only as long as the array is not resized.
    return {a.Data(), static_cast<std::size_t>(std::clamp(n, 0, a.Count()))};
}
// The callers do not count the stage list when they work out n, so this span can be shorter than
// the abscissae beside it.
std::span<const std::int32_t> History_Graphs_Stages(const Array_I4& a, std::int32_t n) {
    return {a.Data(), static_cast<std::size_t>(std::clamp(n, 0, a.Count()))};
}

// The stage of the shown step, 0 when the step list has no current entry.
std::int32_t History_Graphs_Shown_Stage() {
    const PST_Step_Directory& step = PST.Step;
    // The current step is checked against the step count and against the array's own bounds, since
    // any of them may exclude it.
    if (step.Current < 1 || step.Current > step.nStep || step.Current > step.Stage_Word.Upper() ||
        step.Current < step.Stage_Word.Lower())
        return 0;
    return Model_Word_Low(step.Stage_Word(step.Current));
}

std::string History_Graphs_Value_Label(double value, double top) { return Graph_Value_Label(value, top); }
// The unused second parameter keeps the signature that History_Graph_Axes expects of its label
// function.
std::string History_Graphs_Volume_Label(double value, double) { return Graph_Volume_Label(value); }

// One pixel for each value in the same order, so that xs[i] pairs with ys[i] when the curves are
// put together.
std::vector<std::int32_t> History_Graphs_Xs(const History_Graph& g, std::span<const double> x) {
    std::vector<std::int32_t> xs;
    xs.reserve(x.size());
    for (const double v : x) xs.push_back(History_Graph_Pixel(Graph_Map_X(g.Plot, g.X, v)));
    return xs;
}

std::vector<std::int32_t> History_Graphs_Ys(const History_Graph& g, std::span<const double> y) {
    std::vector<std::int32_t> ys;
    ys.reserve(y.size());
    for (const double v : y) ys.push_back(History_Graph_Pixel(Graph_Map_Y(g.Plot, g.Y, v)));
    return ys;
}

// The height of a volume change: 0 on the middle line of the symmetric axis.
double History_Graphs_Volume_Y(const History_Graph& g, double value) {
    // The value is scaled from the bottom and then raised by half the plot. With a bottom of 60, a
    // height of 300 and a Range of 10, a value of 0 lands at 210, 2 at 270 and -5 at 60, so the
    // axis covers half the Range to either side of zero.
    return History_Graph_Pixel(History_Graph_Pixel(g.Plot.Bottom + value / g.Y.Range * g.ph) + g.ph / 2.0);
}

} // namespace

void Graph_Draw_Time_Step(std::int32_t window, std::int32_t overlay, Frame_List& list) {
    History_Graph g;
    if (!History_Graph_Begin(window, overlay, g)) return;
    const PST_Time_Step_History& r = PST.Time_Step_History;
    // The shortest of the row count and the two arrays decides, so every index below n is valid in
    // both.
    const std::int32_t n = std::clamp(r.nRow, 0, std::min(r.X.Count(), r.DT.Count()));
    const std::span<const double> x = History_Graphs_Span(r.X, n), y = History_Graphs_Span(r.DT, n);
    const std::int32_t curves = std::clamp(PST.nTime_Step_Curves, 0, 1); // the record holds one
    const Graph_Extremes e = Graph_Data_Extremes(x, y);
    g.X = Graph_Axis_Setup(e.XMin, e.XMax);
    g.Y = Graph_Axis_Setup(e.YMin, e.YMax);
    History_Graph_Box(g, list);
    History_Graph_Axes(g, &History_Graphs_Value_Label, false, list);
    if (n >= 1)
        for (std::int32_t c = 1; c <= curves; ++c)
            History_Graph_Curve(g,
                                History_Graph_Staircase(g, History_Graphs_Xs(g, x), History_Graphs_Ys(g, y)),
                                Graph_Curve_Color(c), list);
    double vmin = 0, vmax = 0;
    // The readouts are taken from the values alone, apart from the extremes that set up the axes.
    Graph_Readout_Extremes(y, vmin, vmax);
    History_Graph_Readouts(g, vmin, vmax, list);
    if (n >= 1)
        for (std::int32_t c = 1; c <= curves; ++c) {
            // No stages are handed over here, so the shown step is looked up by PST.Time. The
            // result is in axis units and still has to be mapped.
            const Graph_Marker_Point at = Graph_Marker_At(g.X, x, y, {}, 0, PST.Time);
            History_Graph_Marker(g, Graph_Map_X(g.Plot, g.X, at.X), Graph_Map_Y(g.Plot, g.Y, at.Y),
                                 Graph_Curve_Color(c), list);
        }
    History_Graph_End(g, list);
}

void Graph_Draw_Body_Curves(std::int32_t window, std::int32_t overlay, const PST_Die_History& r,
                            Frame_List& list) {
    History_Graph g;
    if (!History_Graph_Begin(window, overlay, g)) return;
    // The address decides, not the contents: a copy of the torque record would be counted with
    // nLoad_Curves.
    const std::int32_t count = &r == &PST.Torque_History ? PST.nTorque_Curves : PST.nLoad_Curves;
    const std::int32_t n = std::clamp(r.nRow, 0, r.X.Count());
    // V holds the curves one after another, n values each, so 250 values at 100 rows allow two
    // whole curves. The test on n also keeps the division from a zero.
    const std::int32_t curves = n > 0 ? std::clamp(count, 0, r.V.Count() / n) : 0;
    const std::int32_t dies = std::max(0, PST.nUDIE) + std::max(0, PST.nLDIE);
    // Without points the legend still names the record's curves (the dies and the average at most).
    const std::int32_t legends = n > 0 ? curves : std::clamp(count, 0, dies + 1);
    const std::span<const double> x = History_Graphs_Span(r.X, n);
    // The product stays within V because curves is at most its count divided by n; the subspans
    // below rely on that.
    const std::span<const double> all = History_Graphs_Span(r.V, curves * n);
    // Without curves the default extremes set up both axes, and the abscissae are left out as
    // well.
    const Graph_Extremes e = curves > 0 ? Graph_Data_Extremes(x, all) : Graph_Extremes();
    g.X = Graph_Axis_Setup(e.XMin, e.XMax);
    g.Y = Graph_Axis_Setup(e.YMin, e.YMax);
    History_Graph_Box(g, list);
    History_Graph_Axes(g, &History_Graphs_Value_Label, true, list);

    const auto colour = [&](std::int32_t c) {
        // Curves 1 to dies have their own colours and a curve after them is white. Lines, legend
        // and markers all ask this function, so they agree.
        return c <= dies ? Graph_Curve_Color(c) : HISTORY_GRAPH_WHITE;
    };
    const std::vector<std::int32_t> xs = History_Graphs_Xs(g, x);
    // Every curve starts from no load at no stroke: the plot's origin, or above it where loads below
    // zero take the axis down.
    const std::pair<std::int32_t, std::int32_t> origin{History_Graph_Pixel(Graph_Map_X(g.Plot, g.X, 0.0)),
                                                       History_Graph_Pixel(Graph_Map_Y(g.Plot, g.Y, 0.0))};
    for (std::int32_t c = 1; c <= curves; ++c) {
        // Curve c starts at (c - 1) x n: with 100 rows, curve 2 is values 100 to 199.
        const std::vector<std::int32_t> ys = History_Graphs_Ys(g, all.subspan(std::size_t(c - 1) * n, n));
        History_Graph_Points points{origin};
        // The points are joined directly, with no staircase, and the origin in front makes n + 1
        // vertices.
        for (std::int32_t i = 0; i < n; ++i) points.emplace_back(xs[i], ys[i]);
        History_Graph_Curve(g, points, colour(c), list);
    }
    History_Graph_Readouts(g, e.YMin, e.YMax, list);
    for (std::int32_t c = 1; c <= legends; ++c)
        History_Graph_Right_Text(g, Graph_Die_Legend(c, PST.nUDIE, PST.nLDIE),
                                 History_Graph_Legend_Y(g, c, 2.2f), colour(c), list);
    const std::span<const std::int32_t> stages = History_Graphs_Stages(r.Step, n);
    const std::int32_t stage = History_Graphs_Shown_Stage();
    // A loop of its own after all the curves, so that no later curve is drawn over a marker. Each
    // marker gets the same slice of values as its curve.
    for (std::int32_t c = 1; c <= curves; ++c) {
        const Graph_Marker_Point at =
            Graph_Marker_At(g.X, x, all.subspan(std::size_t(c - 1) * n, n), stages, stage, PST.Time);
        History_Graph_Marker(g, Graph_Map_X(g.Plot, g.X, at.X), Graph_Map_Y(g.Plot, g.Y, at.Y), colour(c),
                             list);
    }
    History_Graph_End(g, list);
}

void Graph_Draw_Volume_Change(std::int32_t window, std::int32_t overlay, Frame_List& list) {
    History_Graph g;
    if (!History_Graph_Begin(window, overlay, g)) return;
    const PST_Volume_History& r = PST.Volume_History;
    const std::int32_t n = std::clamp(r.nRow, 0, std::min(r.X.Count(), r.V.Count()));
    const std::int32_t count = std::clamp(PST.nVolume_Curves, 0, 1); // the record holds one
    // The legend further down goes by count and the drawing by curves, so an empty record still
    // shows the workpiece's name.
    const std::int32_t curves = n > 0 ? count : 0;
    const std::span<const double> x = History_Graphs_Span(r.X, n), y = History_Graphs_Span(r.V, n);
    const Graph_Extremes e = curves > 0 ? Graph_Data_Extremes(x, y) : Graph_Extremes();
    g.X = Graph_Axis_Setup(e.XMin, e.XMax);
    // Has to stand after Graph_Axis_Setup, whose result replaces the whole axis, and before
    // History_Graph_Axes reads the step.
    g.X.Label_Step = 2;
    g.Y = Graph_Volume_Axis(e.YMin, e.YMax);
    History_Graph_Box(g, list);
    History_Graph_Axes(g, &History_Graphs_Volume_Label, true, list);
    const std::vector<std::int32_t> xs = History_Graphs_Xs(g, x);
    std::vector<std::int32_t> ys;
    // The height is already a whole number held in a double, so this cast loses nothing.
    for (const double v : y) ys.push_back(static_cast<std::int32_t>(History_Graphs_Volume_Y(g, v)));
    for (std::int32_t c = 1; c <= curves; ++c)
        History_Graph_Curve(g, History_Graph_Staircase(g, xs, ys), Graph_Curve_Color(c), list);
    History_Graph_Readouts(g, e.YMin, e.YMax, list);
    for (std::int32_t c = 1; c <= count; ++c)
        History_Graph_Right_Text(g, std::string(Result_Word("Workpiece_")) + std::to_string(c),
                                 History_Graph_Legend_Y(g, c, 2.2f), Graph_Curve_Color(c), list);
    const std::span<const std::int32_t> stages = History_Graphs_Stages(r.Step, n);
    const std::int32_t stage = History_Graphs_Shown_Stage();
    for (std::int32_t c = 1; c <= curves; ++c) {
        const Graph_Marker_Point at = Graph_Marker_At(g.X, x, y, stages, stage, PST.Time);
        // The height comes from the same function as the curve's, which keeps the tip on the line;
        // Graph_Map_Y takes no part in this graph.
        History_Graph_Marker(g, Graph_Map_X(g.Plot, g.X, at.X), History_Graphs_Volume_Y(g, at.Y),
                             Graph_Curve_Color(c), list);
    }
    History_Graph_End(g, list);
}

void Graph_Draw_Node_Element(std::int32_t window, std::int32_t overlay, Frame_List& list) {
    History_Graph g;
    if (!History_Graph_Begin(window, overlay, g)) return;
    const PST_Node_Element_History& r = PST.Node_Element_History;
    std::int32_t n = std::clamp(r.nRow, 0, std::min({r.X.Count(), r.Nodes.Count(), r.Elements.Count()}));
    // Zero rows empty all the spans below, so the curves and markers drop out while frame,
    // readouts and names remain.
    if (PST.nNode_Element_Curves < 1) n = 0;
    const std::span<const double> x = History_Graphs_Span(r.X, n);
    const std::span<const double> counts[2] = {History_Graphs_Span(r.Nodes, n),
                                               History_Graphs_Span(r.Elements, n)};
    const bool shown[2] = {r.Show_Node == 1, r.Show_Element == 1};

    // Each shown curve's range takes in 0 and is held within +-1e10; a hidden one counts as 0.
    Graph_Extremes e = Graph_Data_Extremes(x, {});
    for (int c = 0; c < 2; ++c) {
        if (!shown[c]) continue;
        // The abscissae are left empty because only the vertical extremes are used. If the nodes
        // reach 1500 and hidden elements 9000, the axis is set up for 1500.
        const Graph_Extremes own = Graph_Data_Extremes({}, counts[c]);
        e.YMin = std::min(e.YMin, own.YMin);
        e.YMax = std::max(e.YMax, own.YMax);
    }
    g.X = Graph_Axis_Setup(e.XMin, e.XMax);
    g.Y = Graph_Axis_Setup(e.YMin, e.YMax);
    History_Graph_Box(g, list);
    History_Graph_Axes(g, &History_Graphs_Value_Label, true, list);
    const std::vector<std::int32_t> xs = History_Graphs_Xs(g, x);
    for (int c = 0; c < 2; ++c)
        if (shown[c] && n >= 1)
            History_Graph_Curve(g, History_Graph_Staircase(g, xs, History_Graphs_Ys(g, counts[c])),
                                Graph_Curve_Color(c + 1), list);

    // Whole-number readouts of both counts, shown or not, then their names.
    for (int c = 0; c < 2; ++c) {
        // The four readouts stand at 1.0, 2.2, 3.4 and 4.6 t below the plot's top, nodes before
        // elements, and the two names follow at 6.2 and 7.4 t.
        double vmin = 0, vmax = 0;
        Graph_Readout_Extremes(counts[c], vmin, vmax);
        const std::uint8_t* rgb = Graph_Curve_Color(c + 1);
        History_Graph_Right_Text(g, Legend_Words("MIN") + " : " + Graph_Count_Text(vmin),
                                 g.Plot.Top - (1.0 + 2.4 * c) * g.t, rgb, list);
        History_Graph_Right_Text(g, Legend_Words("MAX") + ": " + Graph_Count_Text(vmax),
                                 g.Plot.Top - (2.2 + 2.4 * c) * g.t, rgb, list);
    }
    History_Graph_Right_Text(g, Result_Word("Node"), History_Graph_Legend_Y(g, 1, 5.0f), Graph_Curve_Color(1),
                             list);
    History_Graph_Right_Text(g, Result_Word("Element"), History_Graph_Legend_Y(g, 2, 5.0f),
                             Graph_Curve_Color(2), list);

    // The step number serves directly as the row number, counted from 1, with no search by stage
    // or time as in the other graphs. This needs row k to belong to step k, and a step beyond the
    // rows gets no marker.
    const std::int32_t k = PST.Step.Current;
    if (k >= 1 && k <= n)
        for (int c = 0; c < 2; ++c)
            if (shown[c])
                History_Graph_Marker(g, Graph_Map_X(g.Plot, g.X, x[k - 1]),
                                     Graph_Map_Y(g.Plot, g.Y, counts[c][k - 1]), Graph_Curve_Color(c + 1),
                                     list);
    History_Graph_End(g, list);
}
