// The arithmetic of the XY graphs of post-processing windows, free of drawing: the graph box, the
// data extremes, the rounded axis tops with their grid divisions, the texts of tick labels and of
// the minimum and maximum readouts, and the curve's value at the shown step (the marker). The
// drawers in gl/ take every position and text from here, so the curve agrees with its labels.
//
// tol is 4.5341508325691393e-13: below it a difference or a range counts as zero.
#pragma once

#include <cstdint>
#include <span>
#include <string>

constexpr double GRAPH_TOL = 4.5341508325691393e-13;

// A value rounded up to one significant digit: above 1 to S ceil(v / S) with S the power of ten of
// the leading digit of v's whole part (1221.66 -> 2000, 3e9 -> 3e9); up to 1 to ceil(v S) / S with
// S = 10^|e|, e the exponent of v written with one decimal (0.0123 -> 0.02, 0.96 -> 1, 0 -> 0,
// 4.95e-12 -> 5e-12). Worked in doubles over the whole exponent; a value that is not a number gives 0.
double Graph_Round_Up(double v);

// The axis top for the extreme m (xmax or ymax): Graph_Round_Up(0.99 m), or Graph_Round_Up of 0.95
// times that when the first is twice the second (1.02 -> 1.0, not 2).
double Nice_Ceiling(double m);

// Grid divisions and label step by the leading digit d (1..9) of an axis top.
struct Graph_Division {
    std::int32_t Divisions;
    std::int32_t Label_Step; // a label on every step-th grid line, from the axis origin
};
extern const Graph_Division Graph_Division_Table[10]; // [0] unused; d = 0 takes [1]

// One axis from its data extremes: top (Nice_Ceiling of the largest value), range (top - lowest,
// at least tol), divisions and label step from the leading digit of the top.
struct Graph_Axis {
    double Low = 0.0;
    double Top = 0.0;
    double Range = GRAPH_TOL;
    std::int32_t Divisions = 8;
    std::int32_t Label_Step = 2;
};
Graph_Axis Graph_Axis_Setup(double low, double high);

// The value of the j-th grid line of an axis (j = 0 .. Divisions), and the grid lines that carry a
// label: 0, step, 2 step, ... ((Divisions + step) div step of them).
double Graph_Axis_Value(const Graph_Axis& axis, std::int32_t j);
std::int32_t Graph_Label_Count(const Graph_Axis& axis);

// The label step that keeps tick labels apart on an axis whose grid lines stand `spacing` pixels
// apart, its labels at most `width` pixels wide with `gap` pixels wanted between neighbours: the
// axis's own step when it leaves that room, else the smallest multiple of it that divides the
// divisions (so the top keeps its label) and does; the whole axis (origin and top alone) when none
// does.
std::int32_t Graph_Label_Step_Fit(const Graph_Axis& axis, double spacing, double width, double gap);

// The box the graph takes in a viewport of w by h pixels: the whole viewport with overlay 0; with
// overlay 1 the small box at the lower left, h' = min(h div 2, w div 2), w' = min(3 h' div 2, w).
void Graph_Box(std::int32_t w, std::int32_t h, std::int32_t overlay, std::int32_t& box_w,
               std::int32_t& box_h);

// Extremes of a curve for its axes: each range includes 0, the values (y) clamped into
// [-1e10, 1e10]; all
// zero for an empty curve.
struct Graph_Extremes {
    double XMin = 0.0, XMax = 0.0, YMin = 0.0, YMax = 0.0;
};
Graph_Extremes Graph_Data_Extremes(std::span<const double> x, std::span<const double> y);

// The minimum and maximum of the readout: smallest value (not held at 0) and max(0, largest),
// clamped into [-1e10, 1e10]; the minimum becomes 0 when it would exceed the maximum (so an empty
// curve reads 0 and 0).
void Graph_Readout_Extremes(std::span<const double> y, double& vmin, double& vmax);

// Tick label of the value axis whose top is `top`: below a top of 1e10 values under 1e-9 read 0 and
// the form is "5.000E-1" (three decimals, exponent as short as it goes), else under 1e-99 read 0 and
// "5.00E-01"; every "-" then shows as "- " ("- 5.000E- 1").
std::string Graph_Value_Label(double value, double top);

// v in scientific notation with `decimals` decimals and an exponent of at least `exponent_digits`
// digits, as many as it needs ("2.500E+1", "1.250E+10"); `plus` signs zero and positive values. No
// spacing of the minus: the form of files.
std::string Graph_Scientific_Text(double v, int decimals, int exponent_digits, bool plus);

// Tick label of the abscissa: fixed point with three decimals ("0.250", "-1.500").
std::string Graph_Abscissa_Label(double value);

// Readout texts: "MIN : " and "MAX: " with the value signed always, in the forms of
// Graph_Value_Label chosen by the maximum ("MIN : +0.000E+0", "MAX: +1.000E- 2"); the words in the
// user-interface language (model/post_view/legend_words.h).
std::string Graph_Readout_Min(double vmin, double vmax);
std::string Graph_Readout_Max(double vmax);

// The curve's value at the shown step time tau (the marker): the first value before the curve, the
// last after it, between two points the linear interpolation, at a jump (abscissae closer than
// 1e-10) the value of the nearer point, the later one on a tie. x and y have the same length >= 1.
double Graph_Marker_Value(std::span<const double> x, std::span<const double> y, double tau);

// The plot rectangle inside a box of w by h pixels at font scale s (o = 20 s, t = 13 s):
// left = o + 4.5 t, right = w - o - 9 t, bottom = o + 1.2 t, top = h - 4 o; and the mapping of a point
// onto it, so that a curve meets its tick labels (x = left + (X - xlow) / xrange pw).
struct Graph_Plot_Rect {
    double Left = 0.0, Right = 0.0, Bottom = 0.0, Top = 0.0;
};
Graph_Plot_Rect Graph_Plot_Area(std::int32_t w, std::int32_t h, double s);
double Graph_Map_X(const Graph_Plot_Rect& plot, const Graph_Axis& axis, double x);
double Graph_Map_Y(const Graph_Plot_Rect& plot, const Graph_Axis& axis, double y);

// Curve colours by curve index c (from 1) taken modulo 5: 1 red, 2 yellow, 3 green, 4 magenta,
// 0 cyan.
extern const std::uint8_t Graph_Curve_Colors[5][3];
const std::uint8_t* Graph_Curve_Color(std::int32_t curve);

// The marker value of a die or workpiece curve: as Graph_Marker_Value before and after the curve;
// between, only the intervals whose two points both carry stage 0 or both the shown step's `stage`
// are looked at (stages holds one stage number per point; points past it carry 0), so that a curve of several
// stages is marked inside the shown stage. The value starts at 0 when no interval is looked at.
double Graph_Marker_Value_Staged(std::span<const double> x, std::span<const double> y,
                                 std::span<const std::int32_t> stages, std::int32_t stage, double tau);

// Where the marker of the shown step stands on a curve of points (x, y), in the curve's units: at the
// step time tau, with the curve's value there (Graph_Marker_Value_Staged). A step past the curve's
// last point (a dwelling or cooling step after the stroke, a history that ends before the result)
// takes that point's value and is marked on that point itself, so that the marker stays on the
// curve and inside the plot rather than beyond it, over the readouts and the legend; nor does it
// stand left of the abscissa's low end.
struct Graph_Marker_Point {
    double X = 0.0, Y = 0.0;
};
Graph_Marker_Point Graph_Marker_At(const Graph_Axis& abscissa, std::span<const double> x,
                                   std::span<const double> y, std::span<const std::int32_t> stages,
                                   std::int32_t stage, double tau);

// Title and units line of a history graph by its code (115 to 123), in English (the graph draws them
// in the user-interface language by model/post_view/legend_words.h); false for any other code. The
// node / element graph (122) reads "vs. STEP" only while both its curves are held and it is drawn
// against the step number.
bool Graph_History_Titles(std::int32_t code, std::int32_t node_element_curves, std::int32_t versus_time,
                          std::string& title, std::string& units);

// The value axis of the volume change, symmetric about 0: top the first of 0.1, 0.2, 0.5, 1, 2, 5,
// 10, 20, 50 above max(0.99 high, |low|), else 100; it runs from -top to top with the divisions of
// the top's leading digit and a label on every second grid line.
Graph_Axis Graph_Volume_Axis(double low, double high);

// A value label of the volume axis: sign always, two decimals, short exponent, no zero threshold
// ("+5.00E- 2", "+0.00E+0", "- 5.00E- 1").
std::string Graph_Volume_Label(double value);

// A count read out as a whole number: rounded up, blanks dropped ("812" for 811.99999).
std::string Graph_Count_Text(double value);

// The legend name of curve c (from 1) of a die history: "Upper_Die_" c for the upper dies,
// "Lower_Die_" (c - upper) for the lower dies, "Average" beyond them, the words in the user-interface
// language (model/post_view/result_words.h). Die numbers from 10 are written whole.
std::string Graph_Die_Legend(std::int32_t curve, std::int32_t upper, std::int32_t lower);
