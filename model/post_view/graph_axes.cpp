/*
 * Turns the points of a curve into axis ranges, tick texts and marker positions. The extremes go
 * into an axis setup that rounds the top and picks the divisions; the resulting axis then drives
 * the grid values, the label spacing and the mapping to pixels. An axis must be set up before it
 * is mapped with, because the mapping divides by its range. The functions keep no state between
 * calls, and labels and readouts share one number formatter so that their forms agree.
 */
#include "model/post_view/graph_axes.h"

#include "base/text_helpers.h"
#include "model/post_view/legend_words.h"
#include "model/post_view/result_words.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace {

// Serves both as the clamp of curve values and as the switch of number form: a limit that reaches
// it gets two decimals and a two-digit exponent.
constexpr double GRAPH_AXES_VALUE_LIMIT = 1e10;

// ceil, but a quotient within rounding noise of a whole number stays that number (0.3 * 10).
double Graph_Axes_Ceil_Near(double x) {
    const double n = std::round(x);
    // The tolerance is absolute up to 1 and grows with x beyond it. 2.0000000000001 stays 2, while
    // 2.001 goes up to 3.
    if (std::fabs(x - n) <= 1e-12 * std::max(1.0, std::fabs(x))) return n;
    return std::ceil(x);
}

// The decimal exponent of v written in scientific notation with `decimals` decimals (after the
// mantissa's rounding: 9.96 with one decimal is 1.0E+01, exponent 1).
int Graph_Axes_Exponent(double v, int decimals) {
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, v, std::chars_format::scientific, decimals);
    const std::string_view s(text, static_cast<std::size_t>(written.ptr - text));
    const std::size_t e = s.find('e');
    // Infinity and nan are written without an exponent and count as exponent 0.
    if (e == std::string_view::npos) return 0;
    std::size_t p = e + 1;
    // from_chars accepts a leading minus but no plus, so the plus has to be stepped over.
    if (p < s.size() && s[p] == '+') ++p;
    int exponent = 0;
    std::from_chars(s.data() + p, s.data() + s.size(), exponent);
    return exponent;
}

// v in scientific notation with `decimals` decimals and an exponent of at least `exponent_digits`
// digits ("5.000E-1", "+1.00E+10"); `plus` writes a sign on zero and positive values.
std::string Graph_Axes_Scientific(double v, int decimals, int exponent_digits, bool plus) {
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, v, std::chars_format::scientific, decimals);
    const std::string_view s(text, static_cast<std::size_t>(written.ptr - text));
    const std::size_t e = s.find('e');
    std::string out;
    if (plus && !s.empty() && s[0] != '-') out += '+';
    out.append(s.substr(0, e));
    if (e == std::string_view::npos) return out; // inf or nan: never reached from the clamped values
    out += 'E';
    out += s[e + 1];
    // to_chars writes at least two exponent digits after the sign. Leading zeros go until the
    // wanted width is left, so "05" becomes "5" for width 1, while "12" stays whole.
    std::string_view digits = s.substr(e + 2);
    while (digits.size() > static_cast<std::size_t>(exponent_digits) && digits.front() == '0')
        digits.remove_prefix(1);
    // Zeros fill up a width larger than what was written: "05" becomes "005" for width 3. The
    // comparison comes first because the unsigned difference would wrap round below zero.
    out.append(static_cast<std::size_t>(exponent_digits) > digits.size()
                   ? static_cast<std::size_t>(exponent_digits) - digits.size()
                   : 0,
               '0');
    out.append(digits);
    return out;
}

// The number of a value label or readout: the short-exponent form while the axis stays below 1e10.
std::string Graph_Axes_Number(double value, double limit, bool plus) {
    const bool small = limit < GRAPH_AXES_VALUE_LIMIT;
    // Assigning 0.0 also replaces a negative zero, which would otherwise be written with a minus.
    if (std::fabs(value) < (small ? 1e-9 : 1e-99)) value = 0.0;
    return Str_Spaced_Minus(Graph_Axes_Scientific(value, small ? 3 : 2, small ? 1 : 2, plus));
}

} // namespace

// Each label step divides its divisions, so the origin and the top both carry a label. A top of 3
// gets six divisions of 0.5 when the axis starts at 0, with labels at 0, 1, 2 and 3.
const Graph_Division Graph_Division_Table[10] = {{8, 2}, {8, 2}, {8, 2}, {6, 2}, {8, 2},
                                                 {8, 2}, {6, 1}, {7, 1}, {8, 2}, {9, 3}};

double Graph_Round_Up(double v) {
    if (std::isnan(v)) return 0.0;
    if (std::isinf(v)) return v;
    if (v > 1.0) {
        // S: the power of ten of the leading digit of the whole part.
        const double whole = std::floor(v);
        // log10 may land just beside a whole number near a power of ten. The two loops below then
        // move s by a factor of ten, so that v / s keeps one digit before the point. For 34.2, s
        // is 10, the quotient 3.42 goes up to 4 and the result is 40.
        double s = std::pow(10.0, std::floor(std::log10(whole)));
        while (s > 1.0 && s > whole) s /= 10.0;
        while (s * 10.0 <= whole) s *= 10.0;
        // A top whose rounding passes the largest finite number takes that number.
        const double top = Graph_Axes_Ceil_Near(v / s) * s;
        return std::isfinite(top) ? top : std::numeric_limits<double>::max();
    }
    // The exponent is taken after rounding to one decimal: 0.996 is written 1.0e+00, so s is 1 and
    // the result 1. For smaller values it is negative, and its absolute value gives the power that
    // lifts the leading digit before the point.
    const int exponent = std::abs(Graph_Axes_Exponent(v, 1));
    // Below about 1e-308 the power of ten passes the largest finite number: the value is lifted by
    // 1e300 first and the rounded digit let down by it last.
    const int lift = exponent > 300 ? 300 : 0;
    const double s = std::pow(10.0, exponent - lift);
    const double l = std::pow(10.0, lift);
    return Graph_Axes_Ceil_Near(v * l * s) / s / l;
}

double Nice_Ceiling(double m) {
    const double a = 0.99 * m;
    const double b = 0.95 * a;
    const double ra = Graph_Round_Up(a);
    const double rb = Graph_Round_Up(b);
    // For m = 10.5, a is 10.395 and rounds to 20, b is 9.875 and rounds to 10, so the top is 10.
    // The top may thus lie a little below the extreme, but for a positive m not below 0.9405 m.
    // The first test keeps a top of 0 from being divided by.
    if (std::fabs(rb) > GRAPH_TOL && std::floor(ra / rb + GRAPH_TOL) == 2.0) return rb;
    return ra;
}

Graph_Axis Graph_Axis_Setup(double low, double high) {
    Graph_Axis axis;
    axis.Low = low;
    axis.Top = Nice_Ceiling(high);
    // The floor keeps the range above 0 for an empty or all-zero curve, since Graph_Map_X and
    // Graph_Map_Y divide by it.
    axis.Range = std::max(axis.Top - low, GRAPH_TOL);
    // The leading digit of the top written with one decimal (a top of 0 takes the table's 1).
    char text[64];
    const auto written =
        std::to_chars(text, text + sizeof text, std::fabs(axis.Top), std::chars_format::scientific, 1);
    int d = 1;
    // A top of 2000 is written 2.0e+03, so its first character is the leading digit 2.
    if (written.ptr > text && text[0] >= '1' && text[0] <= '9') d = text[0] - '0';
    // A negative top writes "-" first; its first character is no digit, so it takes the 1 as well.
    if (axis.Top < 0.0) d = 1;
    axis.Divisions = Graph_Division_Table[d].Divisions;
    axis.Label_Step = Graph_Division_Table[d].Label_Step;
    return axis;
}

double Graph_Axis_Value(const Graph_Axis& axis, std::int32_t j) {
    // The product is formed in double before the division, so no integer division cuts it: range
    // 2000 in 8 divisions gives 500 for j = 2.
    return axis.Low + j * axis.Range / axis.Divisions;
}

std::int32_t Graph_Label_Count(const Graph_Axis& axis) {
    // Counts the origin too: 8 divisions with step 2 give 10 / 2 = 5 labels, and a step of the
    // whole axis gives 2.
    return (axis.Divisions + axis.Label_Step) / axis.Label_Step;
}

std::int32_t Graph_Label_Step_Fit(const Graph_Axis& axis, double spacing, double width, double gap) {
    const std::int32_t divisions = std::max(axis.Divisions, 1);
    // A step of at least 1 makes the loop below advance, and divisions is raised to 1 first
    // because std::clamp needs its bounds in order.
    const std::int32_t step = std::clamp(axis.Label_Step, 1, divisions);
    // With 8 divisions, step 2, spacing 20, width 50 and gap 10, k = 2 gives 40 pixels, less than
    // 60, and k = 4 gives 80 and is taken. With 9 divisions and step 3, k = 6 is passed over
    // because it does not divide 9.
    for (std::int32_t k = step; k < divisions; k += step)
        if ((k == step || divisions % k == 0) && k * spacing >= width + gap) return k;
    return divisions;
}

void Graph_Box(std::int32_t w, std::int32_t h, std::int32_t overlay, std::int32_t& box_w,
               std::int32_t& box_h) {
    box_w = w;
    box_h = h;
    if (overlay != 1) return;
    // The halves are whole pixels: a viewport of 800 by 600 gives a height of 300 and a width of
    // 450.
    box_h = std::min(h / 2, w / 2);
    box_w = std::min(3 * box_h / 2, w);
}

Graph_Extremes Graph_Data_Extremes(std::span<const double> x, std::span<const double> y) {
    Graph_Extremes e;
    for (const double v : x) {
        // The running extreme stands first in min and max, so a nan among the values compares
        // false and is passed over.
        e.XMin = std::min(e.XMin, v);
        e.XMax = std::max(e.XMax, v);
    }
    for (const double v : y) {
        e.YMin = std::min(e.YMin, v);
        e.YMax = std::max(e.YMax, v);
    }
    // Just the values are clamped; the abscissae keep their full range.
    e.YMin = std::clamp(e.YMin, -GRAPH_AXES_VALUE_LIMIT, GRAPH_AXES_VALUE_LIMIT);
    e.YMax = std::clamp(e.YMax, -GRAPH_AXES_VALUE_LIMIT, GRAPH_AXES_VALUE_LIMIT);
    return e;
}

void Graph_Readout_Extremes(std::span<const double> y, double& vmin, double& vmax) {
    // Starting from the largest double lets a curve from 5 to 9 read a minimum of 5, where
    // Graph_Data_Extremes would give 0.
    vmin = std::numeric_limits<double>::max();
    vmax = 0.0;
    for (const double v : y) {
        vmin = std::min(vmin, v);
        vmax = std::max(vmax, v);
    }
    vmin = std::clamp(vmin, -GRAPH_AXES_VALUE_LIMIT, GRAPH_AXES_VALUE_LIMIT);
    vmax = std::clamp(vmax, -GRAPH_AXES_VALUE_LIMIT, GRAPH_AXES_VALUE_LIMIT);
    // An empty curve arrives here with vmin clamped to 1e10 and vmax 0.
    if (vmin > vmax) vmin = 0.0;
}

std::string Graph_Value_Label(double value, double top) { return Graph_Axes_Number(value, top, false); }

std::string Graph_Scientific_Text(double v, int decimals, int exponent_digits, bool plus) {
    return Graph_Axes_Scientific(v, decimals, exponent_digits, plus);
}

std::string Graph_Abscissa_Label(double value) {
    // The longest finite double in fixed form has 309 digits before the point, so sign, point and
    // three decimals still fit.
    char text[400];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 3);
    return std::string(text, written.ptr);
}

std::string Graph_Readout_Min(double vmin, double vmax) {
    // The form follows vmax, so both readouts switch to the long exponent together.
    return Legend_Words("MIN") + " : " + Graph_Axes_Number(vmin, vmax, true);
}

std::string Graph_Readout_Max(double vmax) {
    return Legend_Words("MAX") + ": " + Graph_Axes_Number(vmax, vmax, true);
}

double Graph_Marker_Value(std::span<const double> x, std::span<const double> y, double tau) {
    // With no stage list each point counts as stage 0, so no interval is passed over.
    return Graph_Marker_Value_Staged(x, y, {}, 0, tau);
}

Graph_Plot_Rect Graph_Plot_Area(std::int32_t w, std::int32_t h, double s) {
    const double o = 20.0 * s;
    const double t = 13.0 * s;
    // Bottom is the smaller number, as y grows upwards. A box of 800 by 600 at scale 1 gives left
    // 78.5, right 663, bottom 35.6 and top 520.
    return {o + 4.5 * t, w - o - 9.0 * t, o + 1.2 * t, h - 4.0 * o};
}

double Graph_Map_X(const Graph_Plot_Rect& plot, const Graph_Axis& axis, double x) {
    // Low falls on Left and Low + Range on Right. Nothing is clamped, so a value above a top that
    // Nice_Ceiling lowered lands outside the plot.
    return plot.Left + (x - axis.Low) / axis.Range * (plot.Right - plot.Left);
}

double Graph_Map_Y(const Graph_Plot_Rect& plot, const Graph_Axis& axis, double y) {
    return plot.Bottom + (y - axis.Low) / axis.Range * (plot.Top - plot.Bottom);
}

const std::uint8_t Graph_Curve_Colors[5][3] = {
    {0, 255, 255}, {255, 0, 0}, {255, 255, 0}, {0, 255, 0}, {255, 0, 255}};

const std::uint8_t* Graph_Curve_Color(std::int32_t curve) {
    // The remainder takes the sign of curve, so 5 is added before the second one: -1 becomes 4,
    // still a valid row.
    const std::int32_t c = ((curve % 5) + 5) % 5;
    return Graph_Curve_Colors[c];
}

double Graph_Marker_Value_Staged(std::span<const double> x, std::span<const double> y,
                                 std::span<const std::int32_t> stages, std::int32_t stage, double tau) {
    const std::size_t n = std::min(x.size(), y.size());
    if (n == 0) return 0.0;
    // A point past the stage list carries stage 0.
    const auto stage_of = [&](std::size_t i) { return i < stages.size() ? stages[i] : 0; };
    // Both end tests come before any look at the stages, so outside the curve its first or last
    // value holds whatever the stage. They rely on abscissae in ascending order.
    if (tau < x[0] + GRAPH_TOL) return y[0];
    if (tau > x[n - 1] - GRAPH_TOL) return y[n - 1];
    double v = 0.0;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const bool unstaged = stage_of(i) == 0 && stage_of(i + 1) == 0;
        const bool shown = stage_of(i) == stage && stage_of(i + 1) == stage;
        // An interval whose points carry different stages, such as 1 and 2, joins two stages and
        // is not interpolated.
        if (!unstaged && !shown) continue;
        if (tau < x[i] - GRAPH_TOL) {
            v = y[i];
            continue;
        }
        if (tau > x[i + 1] + GRAPH_TOL) {
            v = y[i + 1];
            continue;
        }
        // The interval that holds tau: at a jump the nearer point (the later on a tie), else the
        // linear interpolation.
        const double dx = x[i + 1] - x[i];
        if (std::fabs(dx) < 1e-10) return std::fabs(x[i + 1] - tau) > std::fabs(tau - x[i]) ? y[i] : y[i + 1];
        // The tests above let tau lie GRAPH_TOL outside the interval, and the clamp takes that
        // back. From (2, 10) to (4, 30), tau 2.5 gives f = 0.25 and the value 15.
        const double f = std::clamp((tau - x[i]) / dx, 0.0, 1.0);
        return y[i] + f * (y[i + 1] - y[i]);
    }
    return v;
}

Graph_Marker_Point Graph_Marker_At(const Graph_Axis& abscissa, std::span<const double> x,
                                   std::span<const double> y, std::span<const std::int32_t> stages,
                                   std::int32_t stage, double tau) {
    const double value = Graph_Marker_Value_Staged(x, y, stages, stage, tau);
    const std::size_t n = std::min(x.size(), y.size());
    // The same tests, in the same order, as pick the last point's value.
    if (n > 0 && !(tau < x[0] + GRAPH_TOL) && tau > x[n - 1] - GRAPH_TOL) return {x[n - 1], value};
    // On a curve with points just the low side is left to hold, since a tau at or past the end has
    // returned above.
    return {std::max(tau, abscissa.Low), value};
}

bool Graph_History_Titles(std::int32_t code, std::int32_t node_element_curves, std::int32_t versus_time,
                          std::string& title, std::string& units) {
    struct Graph_Title_Row {
        const char* title;
        const char* units;
    };
    static constexpr Graph_Title_Row rows[] = {
        {"LOAD vs. STROKE: XX", "ton vs. s"},    {"LOAD vs. STROKE: YY", "ton vs. s"},
        {"LOAD vs. STROKE: ZZ", "ton vs. s"},    {"TORQUE vs. STROKE", "N*m vs. s"},
        {"POWER vs. STROKE", "W vs. s"},         {"ENERGY vs. STROKE", "J vs. s"},
        {"VOLUME CHANGE vs. STROKE", "% vs. s"}, {"NODE / ELEMENT vs. STROKE", "NUMBER"},
        {"TIME STEP vs. STROKE", "Time (s)"},
    };
    if (code < 115 || code > 123) return false;
    // The rows stand in code order from 115, so a row put in between would shift the titles after
    // it. Code 122 is the eighth row.
    title = rows[code - 115].title;
    units = rows[code - 115].units;
    if (code == 122 && node_element_curves >= 2 && versus_time != 1) title = "NODE / ELEMENT vs. STEP";
    return true;
}

Graph_Axis Graph_Volume_Axis(double low, double high) {
    // Only the high side gets the one percent of slack: high 1.0 gives 0.99 and a top of 1, while
    // low -1.0 gives 1.0 and, as the top must be strictly greater, 2.
    const double m = std::max(0.99 * high, std::fabs(low));
    double top = 100.0;
    for (const double t : {0.1, 0.2, 0.5, 1.0, 2.0, 5.0, 10.0, 20.0, 50.0})
        if (t > m) {
            top = t;
            break;
        }
    // Called with zeros just to take the eight divisions of leading digit 1. The limits are set
    // afterwards, and the fourth grid line, which carries a label, falls on 0.
    Graph_Axis axis = Graph_Axis_Setup(0.0, 0.0);
    axis.Low = -top;
    axis.Top = top;
    axis.Range = 2.0 * top;
    axis.Label_Step = 2; // every top of the list leads with 1, 2 or 5: eight divisions
    return axis;
}

std::string Graph_Volume_Label(double value) {
    return Str_Spaced_Minus(Graph_Axes_Scientific(value, 2, 1, true));
}

std::string Graph_Count_Text(double value) {
    char text[400];
    const auto written =
        std::to_chars(text, text + sizeof text, std::ceil(value) + 0.0, std::chars_format::fixed, 0);
    return std::string(text, written.ptr);
}

std::string Graph_Die_Legend(std::int32_t curve, std::int32_t upper, std::int32_t lower) {
    if (curve >= 1 && curve <= upper) return std::string(Result_Word("Upper_Die_")) + std::to_string(curve);
    // With 2 upper dies and 1 lower die, curve 3 is lower die 1 and curve 4 the average.
    if (curve > upper && curve <= upper + lower)
        return std::string(Result_Word("Lower_Die_")) + std::to_string(curve - upper);
    return std::string(Result_Word("Average"));
}
