// The frame that every history graph of a post-processing window shares, emitted into a frame list in
// the window's pixel projection (origin at the viewport's lower left, one unit a pixel): the graph
// box, its translucent background strip, the title and units line, the plot rectangle with its
// outline, the stippled grid with the tick labels, the minimum and maximum readouts, curves drawn
// twice (a black line under a coloured one) and the arrowhead marker of the shown step.
//
// With s the Scale of the font the texts are drawn in (the screen's, or the picture font's while the
// window is drawn for a picture or a page, its Target 1), o = 20 s and t = 13 s; every position and
// width is a multiple of s. Texts are halo texts (white on a black outline unless a colour is given)
// in the font sizes 13 s (labels, readouts, units) and 20 s (title). The arithmetic (box, axes, label texts,
// marker values) is model/post_view/ graph_axes.h; vertices are the mapped points truncated to whole pixels,
// as OpenGL gets them.
#pragma once

#include "gl/frame_list.h"
#include "model/post_view/graph_axes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct History_Graph {
    std::int32_t Window = 0;
    std::int32_t W = 0, H = 0; // the graph box, from the viewport's origin
    double s = 1.0, o = 20.0, t = 13.0;
    Graph_Plot_Rect Plot;
    double pw = 0.0, ph = 0.0; // plot width and height
    Graph_Axis X, Y;
    Frame_Font Font = Frame_Font::Screen;
    int Label_Size = 13, Title_Size = 20;
    std::int32_t Halo = 1; // outline offset of the texts
};

// A curve's vertices in whole pixels.
using History_Graph_Points = std::vector<std::pair<std::int32_t, std::int32_t>>;

// Colours of the frame's texts and lines.
inline constexpr std::uint8_t HISTORY_GRAPH_WHITE[3] = {255, 255, 255};
inline constexpr std::uint8_t HISTORY_GRAPH_BLACK[3] = {0, 0, 0};

// A pixel coordinate as OpenGL gets it: truncated, kept within +-1e7 (a value far beyond the axes
// still gives a finite vertex), 0 for a value that is not a number.
std::int32_t History_Graph_Pixel(double v);

// The box, scale, plot rectangle and fonts of window `window`'s graph (overlay 1: the box at the
// lower left); false for a window number outside the table. The axes are the caller's.
bool History_Graph_Begin(std::int32_t window, std::int32_t overlay, History_Graph& graph);

// The shaded translucent background of a box of w x h pixels (blue below, dark blue above, alpha
// 120), with depth writes off and blending on around it.
void Graph_Background(std::int32_t window, std::int32_t w, std::int32_t h, Frame_List& list);
// Title in the large font and "UNIT:  " with the units below it, placed by the box height h.
void Graph_Title_Units(std::int32_t window, std::int32_t w, std::int32_t h, std::string_view title,
                       std::string_view units, Frame_List& list);
// The title and units of the shown history code (nothing for a code without a graph).
void Graph_Titles(std::int32_t window, std::int32_t w, std::int32_t h, Frame_List& list);

// Background, titles and the plot rectangle of the graph after History_Graph_Begin.
void History_Graph_Box(const History_Graph& graph, Frame_List& list);
// Plot outline, grid and tick labels by the graph's axes. The value labels take their text from
// `value_label` (value, axis top); `shift_abscissa_grid` moves the vertical grid lines half a scale
// unit to the right (the multi-curve graphs).
void History_Graph_Axes(const History_Graph& graph, std::string (*value_label)(double, double),
                        bool shift_abscissa_grid, Frame_List& list);

// A halo text in the label font at whole pixels, in `rgb` on black.
void History_Graph_Text(const History_Graph& graph, std::string_view text, double x, double y,
                        const std::uint8_t rgb[3], Frame_List& list);
// The width in pixels of a text in the label font with its halo: the characters' advances from the
// glyph source, or those of a bold sans font when there is none.
double History_Graph_Text_Width(const History_Graph& graph, std::string_view text);
// A text of the column right of the plot: one label height past the plot's right edge, or further
// left where the label font (a picture's larger one) would run it out of the graph box, so that it
// always stands whole.
void History_Graph_Right_Text(const History_Graph& graph, std::string_view text, double y,
                              const std::uint8_t rgb[3], Frame_List& list);
// "MIN : " and "MAX: " of the value readout at the right of the plot, in white.
void History_Graph_Readouts(const History_Graph& graph, double vmin, double vmax, Frame_List& list);
// The y of legend line c (from 1), 1.2 t per line below the readouts; `first` is 2.2 for the lines
// under the MIN and MAX readouts, 5.0 under the node and element readouts.
double History_Graph_Legend_Y(const History_Graph& graph, std::int32_t curve, float first);

// A curve as a line strip, black at width 4 s and then in `rgb` at 2 s.
void History_Graph_Curve(const History_Graph& graph, const History_Graph_Points& points,
                         const std::uint8_t rgb[3], Frame_List& list);
// A staircase through (x(i), y(i)): from the left edge at the first height, each value held until the
// next abscissa. `ys` holds the truncated heights, `xs` the truncated abscissae.
History_Graph_Points History_Graph_Staircase(const History_Graph& graph, const std::vector<std::int32_t>& xs,
                                             const std::vector<std::int32_t>& ys);
// The arrowhead of the shown step pointing down at (x, y): filled in `rgb`, outlined in black.
void History_Graph_Marker(const History_Graph& graph, double x, double y, const std::uint8_t rgb[3],
                          Frame_List& list);
// Line width and point size back to s.
void History_Graph_End(const History_Graph& graph, Frame_List& list);
