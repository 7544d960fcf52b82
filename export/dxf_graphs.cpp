// The history graphs of the DXF drawing export: a fixed frame in drawing units (plot box from
// (11, 5) to (103, 85), eight steps per axis), the curves of the post-processing record's history,
// the minimum and maximum readouts and, for die histories, a legend. Entities carry no colour: they
// take that of their layer, which the post-processing layer table declares.
#include "export/dxf_export.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <string>

#include "export/table_text.h"
#include "model/post_view/graph_axes.h"
#include "model/records/post_record.h"

namespace {

constexpr double DXF_GRAPH_LEFT = 11.0, DXF_GRAPH_RIGHT = 103.0;
constexpr double DXF_GRAPH_BOTTOM = 5.0, DXF_GRAPH_TOP = 85.0;
// The small text height is the 4-byte 1.8 carried as an 8-byte real.
constexpr double DXF_GRAPH_SMALL = static_cast<double>(1.8f);
constexpr double DXF_GRAPH_LIMIT = 1e10;

using DXF_Graph_Labels = std::array<std::string, 9>;

void DXF_Graph_Text(DXF_Export_Out& out, const std::string& text, double x, double y, double height,
                    std::int32_t& row) {
    DXF_Put_Text(out, text, x, y, 0.0, height, 0.0, "L", "0", row);
}

void DXF_Graph_Line(DXF_Export_Out& out, double x1, double y1, double x2, double y2, std::string_view layer,
                    std::int32_t& row) {
    DXF_Put_Line(out, x1, y1, 0.0, x2, y2, 0.0, "CONTINUOUS", layer, row);
}

// Title, unit line, plot box, horizontal grid, value labels, vertical grid, stroke labels.
void DXF_Graph_Frame(DXF_Export_Out& out, const std::string& title, const std::string& unit,
                     const DXF_Graph_Labels& value_labels, const DXF_Graph_Labels& x_labels,
                     std::int32_t& row) {
    DXF_Graph_Text(out, title, -1.0, 98.0, 3.5, row);
    DXF_Graph_Text(out, unit, -1.0, 90.0, DXF_GRAPH_SMALL, row);
    DXF_Graph_Line(out, DXF_GRAPH_LEFT, DXF_GRAPH_BOTTOM, DXF_GRAPH_RIGHT, DXF_GRAPH_BOTTOM, "0", row);
    DXF_Graph_Line(out, DXF_GRAPH_RIGHT, DXF_GRAPH_BOTTOM, DXF_GRAPH_RIGHT, DXF_GRAPH_TOP, "0", row);
    DXF_Graph_Line(out, DXF_GRAPH_RIGHT, DXF_GRAPH_TOP, DXF_GRAPH_LEFT, DXF_GRAPH_TOP, "0", row);
    DXF_Graph_Line(out, DXF_GRAPH_LEFT, DXF_GRAPH_TOP, DXF_GRAPH_LEFT, DXF_GRAPH_BOTTOM, "0", row);
    for (int k = 1; k <= 7; ++k)
        DXF_Graph_Line(out, DXF_GRAPH_LEFT, 5.0 + 10.0 * k, DXF_GRAPH_RIGHT, 5.0 + 10.0 * k, "DOT", row);
    for (int j = 0; j <= 8; ++j) DXF_Graph_Text(out, value_labels[j], -1.0, 4.5 + 10.0 * j, 1.5, row);
    for (int k = 1; k <= 7; ++k)
        DXF_Graph_Line(out, 11.0 + 11.5 * k, DXF_GRAPH_BOTTOM, 11.0 + 11.5 * k, DXF_GRAPH_TOP, "DOT", row);
    for (int j = 0; j <= 8; ++j) DXF_Graph_Text(out, x_labels[j], 8.5 + 11.5 * j, 2.0, 1.5, row);
}

// Annotation line a (0 the first) at the right of the box.
void DXF_Graph_Annotation(DXF_Export_Out& out, const std::string& text, int a, std::int32_t& row) {
    DXF_Graph_Text(out, text, 104.0, 83.5 - 3.0 * a, DXF_GRAPH_SMALL, row);
}

// An axis from its bottom to its top, with the placement of a value on the drawing. Spans and places
// are worked out from halves of the numbers, so that an axis whose ends reach the largest finite
// numbers (a stroke of 1.7e308) never overflows into labels or places that are no numbers.
struct DXF_Graph_Axis {
    double Bottom = 0.0;
    double Top = 0.0;
    double Half_Span() const { return 0.5 * Top - 0.5 * Bottom; }
    // A span of 0 (or ends that are no numbers) places nothing: such an axis draws no curve. The ends
    // are compared, not halved: half the span of the least numbers (a top of 5e-324) is 0.
    bool Drawable() const { return std::isfinite(Bottom) && std::isfinite(Top) && Top > Bottom; }
    // The value of grid line j (0 the bottom, 8 the top).
    double Value(int j) const {
        // j / 8 is exact: the same number as j * span / 8 without its overflow.
        const double span = Top - Bottom;
        if (std::isfinite(span)) return Bottom + span * (j / 8.0);
        if (j <= 0) return Bottom;
        if (j >= 8) return Top;
        return 2.0 * (0.5 * Bottom + (j / 8.0) * Half_Span());
    }
    // Where value v lies, from 0 at the bottom to 1 at the top.
    double Place(double v) const {
        const double span = Top - Bottom, offset = v - Bottom;
        if (std::isfinite(span) && std::isfinite(offset)) return offset / span;
        return (0.5 * v - 0.5 * Bottom) / Half_Span();
    }
};

DXF_Graph_Axis DXF_Graph_Axis_To_Top(double low, double high) { return {low, DXF_Graph_Axis_Top(high)}; }

double DXF_Graph_X(const DXF_Graph_Axis& axis, double x) {
    return DXF_GRAPH_LEFT + (DXF_GRAPH_RIGHT - DXF_GRAPH_LEFT) * axis.Place(x);
}

double DXF_Graph_Y(const DXF_Graph_Axis& axis, double y) {
    return DXF_GRAPH_BOTTOM + (DXF_GRAPH_TOP - DXF_GRAPH_BOTTOM) * axis.Place(y);
}

DXF_Graph_Labels DXF_Graph_Fixed_Labels(const DXF_Graph_Axis& axis) {
    DXF_Graph_Labels labels;
    for (int j = 0; j <= 8; ++j) labels[j] = Graph_Abscissa_Label(axis.Value(j));
    return labels;
}

// 0 below `below`, else the value.
double DXF_Graph_Zeroed(double v, double below) { return std::fabs(v) < below ? 0.0 : v; }

// The values of a record list that it holds: n from 1, or none when the list is shorter.
std::span<const double> DXF_Graph_Values(const Array_R8& list, std::int32_t first, std::int32_t n) {
    if (n < 1 || first < 1 || first + n - 1 > list.Upper() || list.Lower() != 1) return {};
    return std::span<const double>(list.At(first), static_cast<std::size_t>(n));
}

// The first n values of each list of one history, or no values at all when any list holds fewer (a
// count the lists do not bear out is not read).
template <std::size_t K>
std::array<std::span<const double>, K> DXF_Graph_Lists(std::int32_t n,
                                                       const std::array<const Array_R8*, K>& lists) {
    std::array<std::span<const double>, K> values;
    for (std::size_t k = 0; k < K; ++k) {
        values[k] = DXF_Graph_Values(*lists[k], 1, n);
        if (values[k].empty()) return {};
    }
    return values;
}

// The values of one column of a graph, checked before anything of the graph is drawn: false at the
// first that is no finite number, the file then refused at the row the graph would have begun.
bool DXF_Graph_Finite(DXF_Export_Out& out, std::int32_t& row, std::string_view title, std::string_view column,
                      std::span<const double> values) {
    if (row < 0) return false;
    for (std::size_t k = 0; k < values.size(); ++k) {
        if (std::isfinite(values[k])) continue;
        out.Lines.Out.clear();
        out.Refused_Line = row + 1;
        out.Refused_Item = title;
        out.Refused_Field = Table_Point_Field(static_cast<long long>(k + 1), column);
        out.Refused_Found.clear();
        Append_CSV_Real(out.Refused_Found, values[k]);
        row = -(row + 1);
        return false;
    }
    return true;
}

// The points of a curve joined by lines on its layer.
void DXF_Graph_Polyline(DXF_Export_Out& out, std::span<const double> x, std::span<const double> v,
                        const DXF_Graph_Axis& xa, const DXF_Graph_Axis& ya, std::string_view layer,
                        std::int32_t& row) {
    if (!xa.Drawable() || !ya.Drawable()) return;
    const std::size_t n = std::min(x.size(), v.size());
    for (std::size_t i = 0; i + 1 < n; ++i)
        DXF_Graph_Line(out, DXF_Graph_X(xa, x[i]), DXF_Graph_Y(ya, v[i]), DXF_Graph_X(xa, x[i + 1]),
                       DXF_Graph_Y(ya, v[i + 1]), layer, row);
}

// A series as a staircase: at each x a riser to the next value, then the run to the next x.
void DXF_Graph_Staircase(DXF_Export_Out& out, std::span<const double> x, std::span<const double> v,
                         const DXF_Graph_Axis& xa, const DXF_Graph_Axis& ya, std::string_view riser_layer,
                         std::string_view run_layer, std::int32_t& row) {
    if (!xa.Drawable() || !ya.Drawable()) return;
    const std::size_t n = std::min(x.size(), v.size());
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const double px = DXF_Graph_X(xa, x[i]);
        const double next_y = DXF_Graph_Y(ya, v[i + 1]);
        DXF_Graph_Line(out, px, DXF_Graph_Y(ya, v[i]), px, next_y, riser_layer, row);
        DXF_Graph_Line(out, px, next_y, DXF_Graph_X(xa, x[i + 1]), next_y, run_layer, row);
    }
}

// The layer and legend text of curve c of a die history.
std::string DXF_Graph_Series_Name(std::int32_t c) {
    if (c <= PST.nUDIE) return DXF_Die_Name(true, c);
    if (c <= PST.nUDIE + PST.nLDIE) return DXF_Die_Name(false, c - PST.nUDIE);
    return "Average";
}

// Load and torque, power or energy graphs: one curve per die and average curve, with a legend.
void DXF_Graph_Die_History(DXF_Export_Out& out, std::int32_t& row, const PST_Die_History& record,
                           std::int32_t n_curve, const std::string& title, const std::string& unit,
                           bool torque) {
    if (row < 0) return;
    const std::int32_t n = record.nRow;
    const std::span<const double> x = DXF_Graph_Values(record.X, 1, n);
    // Only the curves the value list holds.
    std::int32_t curves = 0;
    if (!x.empty() && n_curve >= 1)
        curves = std::min<std::int64_t>(n_curve, record.V.Lower() == 1 ? record.V.Upper() / n : 0);
    if (!DXF_Graph_Finite(out, row, title, "Stroke(s)", x)) return;
    for (std::int32_t c = 1; c <= curves; ++c)
        if (!DXF_Graph_Finite(out, row, title, DXF_Graph_Series_Name(c),
                              DXF_Graph_Values(record.V, (c - 1) * n + 1, n)))
            return;
    Graph_Extremes e;
    if (curves >= 1)
        e = Graph_Data_Extremes(x, DXF_Graph_Values(record.V, 1, static_cast<std::int32_t>(curves) * n));
    const DXF_Graph_Axis xa = DXF_Graph_Axis_To_Top(e.XMin, e.XMax);
    const DXF_Graph_Axis ya = DXF_Graph_Axis_To_Top(e.YMin, e.YMax);

    DXF_Graph_Labels value_labels;
    for (int j = 0; j <= 8; ++j)
        value_labels[j] = Graph_Scientific_Text(DXF_Graph_Zeroed(ya.Value(j), 1e-9), 3, 1, false);
    DXF_Graph_Frame(out, title, unit, value_labels, DXF_Graph_Fixed_Labels(xa), row);

    for (std::int32_t c = 1; c <= curves; ++c)
        DXF_Graph_Polyline(out, x, DXF_Graph_Values(record.V, (c - 1) * n + 1, n), xa, ya,
                           DXF_Graph_Series_Name(c), row);

    std::string min_text, max_text;
    if (e.YMax < DXF_GRAPH_LIMIT) {
        min_text = Graph_Scientific_Text(DXF_Graph_Zeroed(e.YMin, 1e-9), 3, 1, true);
        max_text = Graph_Scientific_Text(DXF_Graph_Zeroed(e.YMax, 1e-9), 3, 1, true);
    } else {
        min_text = torque ? Graph_Scientific_Text(e.YMin, 3, 2, true)
                          : Graph_Scientific_Text(DXF_Graph_Zeroed(e.YMin, 1e-99), 2, 2, true);
        max_text = Graph_Scientific_Text(DXF_Graph_Zeroed(e.YMax, 1e-99), 2, 2, true);
    }
    DXF_Graph_Annotation(out, "MIN : " + min_text, 0, row);
    DXF_Graph_Annotation(out, "MAX: " + max_text, 1, row);

    // A row for every die, whether or not the history holds its curve, and one per average curve.
    const std::int32_t rows = std::max(PST.nUDIE + PST.nLDIE, n_curve);
    for (std::int32_t r = 1; r <= rows; ++r) {
        const std::string name = DXF_Graph_Series_Name(r);
        DXF_Graph_Line(out, 104.0, 80.5 - 3.0 * r, 108.0, 80.5 - 3.0 * r, name, row);
        DXF_Put_Text(out, name, 109.0, 80.0 - 3.0 * r, 0.0, DXF_GRAPH_SMALL, 0.0, "L", name, row);
    }
}

} // namespace

void DXF_Put_Text(DXF_Export_Out& out, std::string_view text, double x, double y, double z, double height,
                  double rotation, std::string_view justification, std::string_view layer,
                  std::int32_t& row) {
    if (row < 0) return;
    const bool ok = DXF_Export_Pair(out, 0, "TEXT", row) && DXF_Export_Pair(out, 8, layer, row) &&
                    DXF_Export_Real(out, 10, x, row) && DXF_Export_Real(out, 20, y, row) &&
                    DXF_Export_Real(out, 30, z, row) && DXF_Export_Real(out, 40, height, row) &&
                    DXF_Export_Pair(out, 1, text, row) && DXF_Export_Real(out, 50, rotation, row);
    if (ok && DXF_Trim(justification) == "C") DXF_Export_Pair(out, 72, "1", row);
}

void DXF_Put_Line(DXF_Export_Out& out, double x1, double y1, double z1, double x2, double y2, double z2,
                  std::string_view linetype, std::string_view layer, std::int32_t& row) {
    if (row < 0) return;
    DXF_Export_Pair(out, 0, "LINE", row) && DXF_Export_Pair(out, 8, layer, row) &&
        DXF_Export_Pair(out, 6, linetype, row) && DXF_Export_Real(out, 10, x1, row) &&
        DXF_Export_Real(out, 20, y1, row) && DXF_Export_Real(out, 30, z1, row) &&
        DXF_Export_Real(out, 11, x2, row) && DXF_Export_Real(out, 21, y2, row) &&
        DXF_Export_Real(out, 31, z2, row);
}

double DXF_Graph_Axis_Top(double m) { return Graph_Round_Up(m); }

void DXF_Graph_Load(DXF_Export_Out& out, std::int32_t& row) {
    const std::int32_t h = DXF_Shown_History_Code();
    const char* axis = h == 116 ? "YY" : h == 117 ? "ZZ" : "XX";
    DXF_Graph_Die_History(out, row, PST.Load_History, PST.nLoad_Curves,
                          std::string("LOAD vs. STROKE: ") + axis, "UNIT:  ton vs. s", false);
}

void DXF_Graph_Power_Energy_Torque(DXF_Export_Out& out, std::int32_t& row) {
    const std::int32_t h = DXF_Shown_History_Code();
    const char* title = h == 119 ? "POWER vs. STROKE" : h == 120 ? "ENERGY vs. STROKE" : "TORQUE vs. STROKE";
    const char* unit = h == 119 ? "UNIT:  W vs. s" : h == 120 ? "UNIT:  J vs. s" : "UNIT:  N*m vs. s";
    DXF_Graph_Die_History(out, row, PST.Torque_History, PST.nTorque_Curves, title, unit, true);
}

void DXF_Graph_Volume_Change(DXF_Export_Out& out, std::int32_t& row) {
    if (row < 0) return;
    const PST_Volume_History& record = PST.Volume_History;
    const std::int32_t n = record.nRow;
    const auto [x, v] = PST.nVolume_Curves >= 1 ? DXF_Graph_Lists<2>(n, {&record.X, &record.V})
                                                : std::array<std::span<const double>, 2>{};
    const char* const title = "VOLUME CHANGE vs. STROKE";
    if (!DXF_Graph_Finite(out, row, title, "Stroke(s)", x) ||
        !DXF_Graph_Finite(out, row, title, "Volume Change(%)", v))
        return;
    const Graph_Extremes e = Graph_Data_Extremes(x, v);
    const double ymin = std::clamp(e.YMin, -100.0, 100.0);
    const double ymax = std::clamp(e.YMax, -100.0, 100.0);
    // Symmetric about 0: the half range is the first round value above the largest magnitude.
    const double a = std::max(ymax, std::fabs(ymin));
    double half = 100.0;
    for (const double t : {0.1, 0.2, 0.5, 1.0, 2.0, 5.0, 10.0, 20.0, 50.0})
        if (t > a) {
            half = t;
            break;
        }
    const DXF_Graph_Axis xa = DXF_Graph_Axis_To_Top(e.XMin, e.XMax);
    const DXF_Graph_Axis ya{-half, half};
    DXF_Graph_Frame(out, title, "UNIT:  % vs. s", DXF_Graph_Fixed_Labels(ya), DXF_Graph_Fixed_Labels(xa),
                    row);
    DXF_Graph_Polyline(out, x, v, xa, ya, "Volume_change", row);
    DXF_Graph_Annotation(out, "MIN : " + Graph_Scientific_Text(DXF_Graph_Zeroed(ymin, 1e-9), 3, 1, true), 0,
                         row);
    DXF_Graph_Annotation(out, "MAX: " + Graph_Scientific_Text(DXF_Graph_Zeroed(ymax, 1e-9), 3, 1, true), 1,
                         row);
}

namespace {

// The readout pair of one series (the smallest value, the larger of 0 and the largest), limited,
// and zeroed below 1e-9 unless `keep_small`.
void DXF_Graph_Readout(std::span<const double> v, bool keep_small, double& vmin, double& vmax) {
    Graph_Readout_Extremes(v.size() >= 2 ? v : std::span<const double>(), vmin, vmax);
    if (!keep_small) {
        vmin = DXF_Graph_Zeroed(vmin, 1e-9);
        vmax = DXF_Graph_Zeroed(vmax, 1e-9);
    }
}

} // namespace

void DXF_Graph_Node_Element(DXF_Export_Out& out, std::int32_t& row) {
    if (row < 0) return;
    const PST_Node_Element_History& record = PST.Node_Element_History;
    const std::int32_t n = record.nRow;
    const auto [x, nodes, elements] = DXF_Graph_Lists<3>(n, {&record.X, &record.Nodes, &record.Elements});
    const bool versus_time = record.Versus_Time == 1;
    const char* const title = versus_time ? "NODE / ELEMENT vs. STROKE" : "NODE / ELEMENT vs. STEP";
    if (!DXF_Graph_Finite(out, row, title, versus_time ? "Stroke(s)" : "Step", x) ||
        !DXF_Graph_Finite(out, row, title, "Node", nodes) ||
        !DXF_Graph_Finite(out, row, title, "Element", elements))
        return;
    const Graph_Extremes en = Graph_Data_Extremes(x, nodes);
    const Graph_Extremes ee = Graph_Data_Extremes(x, elements);
    const DXF_Graph_Axis xa = DXF_Graph_Axis_To_Top(en.XMin, en.XMax);
    const DXF_Graph_Axis ya = DXF_Graph_Axis_To_Top(std::min(en.YMin, ee.YMin), std::max(en.YMax, ee.YMax));
    DXF_Graph_Frame(out, title, "UNIT:  NUMBER", DXF_Graph_Fixed_Labels(ya), DXF_Graph_Fixed_Labels(xa), row);
    DXF_Graph_Staircase(out, x, nodes, xa, ya, "Node", "Node", row);
    DXF_Graph_Staircase(out, x, elements, xa, ya, "Element", "Element", row);
    const bool keep_small = ya.Top >= DXF_GRAPH_LIMIT;
    double nmin = 0, nmax = 0, emin = 0, emax = 0;
    DXF_Graph_Readout(nodes, keep_small, nmin, nmax);
    DXF_Graph_Readout(elements, keep_small, emin, emax);
    DXF_Graph_Annotation(out, "min(NODE) : " + Graph_Count_Text(nmin), 0, row);
    DXF_Graph_Annotation(out, "max(NODE): " + Graph_Count_Text(nmax), 1, row);
    DXF_Graph_Annotation(out, "min(ELEMENT) : " + Graph_Count_Text(emin), 2, row);
    DXF_Graph_Annotation(out, "max(ELEMENT): " + Graph_Count_Text(emax), 3, row);
}

void DXF_Graph_Time_Step(DXF_Export_Out& out, std::int32_t& row) {
    if (row < 0) return;
    const PST_Time_Step_History& record = PST.Time_Step_History;
    const std::int32_t n = record.nRow;
    const auto [x, dt] = DXF_Graph_Lists<2>(n, {&record.X, &record.DT});
    const char* const title = "TIME STEP vs. STROKE";
    if (!DXF_Graph_Finite(out, row, title, "Stroke(s)", x) ||
        !DXF_Graph_Finite(out, row, title, "Time step", dt))
        return;
    const Graph_Extremes e = Graph_Data_Extremes(x, dt);
    const DXF_Graph_Axis xa = DXF_Graph_Axis_To_Top(e.XMin, e.XMax);
    const DXF_Graph_Axis ya = DXF_Graph_Axis_To_Top(e.YMin, e.YMax);
    DXF_Graph_Frame(out, title, "UNIT:  STEPER", DXF_Graph_Fixed_Labels(ya), DXF_Graph_Fixed_Labels(xa), row);
    DXF_Graph_Staircase(out, x, dt, xa, ya, "Time Step", "Node", row);
    double vmin = 0, vmax = 0;
    DXF_Graph_Readout(dt, false, vmin, vmax);
    if (vmax >= DXF_GRAPH_LIMIT) DXF_Graph_Readout(dt, true, vmin, vmax);
    DXF_Graph_Annotation(out, "min(TIME STEP) : " + Graph_Scientific_Text(vmin, 3, 1, false), 0, row);
    DXF_Graph_Annotation(out, "max(TIME STEP): " + Graph_Scientific_Text(vmax, 3, 1, false), 1, row);
}
