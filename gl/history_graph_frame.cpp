/*
 * Emits the parts that the history graphs share as commands in a Frame_List. History_Graph_Begin
 * fills a History_Graph with box, scale, plot rectangle and fonts; the caller then sets its X and
 * Y axes, and the other functions only read it. Curves arrive already mapped to pixels, while
 * texts, grid lines and markers are cut to whole pixels here. Colour, line width and point size
 * are state of the list that one function leaves to the next, so each sets what it needs and
 * History_Graph_End comes last.
 */
#include "gl/history_graph_frame.h"

#include "gl/bitmap_font.h"
#include "model/post_view/legend_words.h"
#include "model/records/post_record.h"
#include "model/shell/display_state.h"
#include "model/shell/window_table.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Well inside the range of a 32-bit integer, so the cast after the clamp cannot overflow.
constexpr double HISTORY_GRAPH_PIXEL_LIMIT = 1e7;
// Advances of a bold digit and of a point in the label font, in font heights.
constexpr double HISTORY_GRAPH_DIGIT_ADVANCE = 0.7, HISTORY_GRAPH_POINT_ADVANCE = 0.4;

// The window's record, or null for a number outside the table.
const Window_View* History_Graph_View(std::int32_t window) {
    // The pointer leads into MDI's own table, so it serves within a call and is not kept in the
    // History_Graph.
    if (window < 1 || window > MDI.nMDI || window > MDI.MDI_Table.Count()) return nullptr;
    return &MDI.MDI_Table(window);
}

// Font, sizes and halo offset of the window's texts: the picture font while it draws a picture.
void History_Graph_Fonts(const Window_View& view, History_Graph& g) {
    // Sizes are rounded down to whole pixels: a scale of 1.5 gives labels of 19, titles of 30 and
    // a halo offset of 1. A scale below 1 gives a halo offset of 0.
    const bool picture = view.Target == 1;
    const Font& font = picture ? Font_Offscreen : Font_Frame;
    g.Font = picture ? Frame_Font::Print : Frame_Font::Screen;
    g.Label_Size = static_cast<int>(std::floor(13.0 * font.Scale));
    g.Title_Size = static_cast<int>(std::floor(20.0 * font.Scale));
    g.Halo = static_cast<std::int32_t>(std::floor(font.Scale));
}

// The font is selected for every text because labels and titles differ in size. The six colour
// bytes are the text's colour followed by black for the outline, and the length is passed along
// because a string_view need not end in a zero.
void History_Graph_Halo(const History_Graph& g, int size, std::string_view text, std::int32_t x,
                        std::int32_t y, const std::uint8_t rgb[3], Frame_List& list) {
    list.Select_Font(g.Font, size);
    const std::uint8_t colours[6] = {rgb[0], rgb[1], rgb[2], 0, 0, 0};
    const std::int32_t at[2] = {x, y};
    GL_Text_Halo_2D(static_cast<int>(text.size()), text.data(), at, g.Halo, g.Halo, colours, list);
}

// Adds one segment's two vertices and nothing else, so it belongs between the caller's Begin with
// Lines and its End; a whole set of grid lines thus shares one primitive.
void History_Graph_Line(double x0, double y0, double x1, double y1, Frame_List& list) {
    list.Add_Vertex(History_Graph_Pixel(x0), History_Graph_Pixel(y0), 0);
    list.Add_Vertex(History_Graph_Pixel(x1), History_Graph_Pixel(y1), 0);
}

// Colour and width are the caller's to set beforehand, which lets History_Graph_Curve run the same
// points twice.
void History_Graph_Strip(const History_Graph_Points& points, Frame_List& list) {
    list.Begin(Frame_Primitive::Line_Strip);
    for (const auto& [x, y] : points) list.Add_Vertex(x, y, 0);
    list.End();
}

} // namespace

std::int32_t History_Graph_Pixel(double v) {
    // This test has to come first: std::clamp passes a NaN through, and converting it to an
    // integer is undefined. Other values are cut toward zero, so 12.9 gives 12 and -0.5 gives 0.
    if (std::isnan(v)) return 0;
    return static_cast<std::int32_t>(std::clamp(v, -HISTORY_GRAPH_PIXEL_LIMIT, HISTORY_GRAPH_PIXEL_LIMIT));
}

bool History_Graph_Begin(std::int32_t window, std::int32_t overlay, History_Graph& g) {
    const Window_View* view = History_Graph_View(window);
    if (!view) return false;
    // Clears what an earlier use left in g, the axes included. When the window number fails the
    // test above, g keeps its old contents.
    g = History_Graph();
    g.Window = window;
    Graph_Box(view->Viewport[2], view->Viewport[3], overlay, g.W, g.H);
    // The scale of the font the texts are drawn in: a print's lines are finer than its texts, and a
    // frame measured from the line width would run its larger texts together.
    g.s = (view->Target == 1 ? Font_Offscreen : Font_Frame).Scale;
    g.o = 20.0 * g.s;
    g.t = 13.0 * g.s;
    // The order counts from here back: the plot rectangle needs the box and the scale, and the
    // plot width and height need the rectangle.
    g.Plot = Graph_Plot_Area(g.W, g.H, g.s);
    g.pw = g.Plot.Right - g.Plot.Left;
    g.ph = g.Plot.Top - g.Plot.Bottom;
    History_Graph_Fonts(*view, g);
    return true;
}

// The window number is not used. The calls set fixed states and do not restore earlier ones:
// afterwards blending is off, shading is flat and depth writes are on, while lighting and the 1D
// texture stay off for the lines and texts that follow.
void Graph_Background(std::int32_t, std::int32_t w, std::int32_t h, Frame_List& list) {
    list.Depth_Mask(false);
    list.Enable(Frame_Cap::Blend);
    list.Disable(Frame_Cap::Lighting);
    list.Disable(Frame_Cap::Texture_1D);
    list.Shade_Model(true);
    // The strip (0, 0), (w, 0), (0, h), (w, h) as its two triangles.
    const double corners[4][2] = {{0, 0}, {double(w), 0}, {0, double(h)}, {double(w), double(h)}};
    // Corners 1 and 2 are the shared diagonal, and both triangles run counterclockwise.
    const int order[6] = {0, 1, 2, 1, 3, 2};
    list.Begin(Frame_Primitive::Triangles);
    for (const int k : order) {
        // Corners 0 and 1 are the bottom edge, so smooth shading blends from the lighter blue
        // there to the dark blue at the top.
        if (k < 2)
            list.Set_Color(60, 60, 180, 120);
        else
            list.Set_Color(20, 20, 60, 120);
        list.Add_Vertex(corners[k][0], corners[k][1], 0);
    }
    list.End();
    list.Set_Color(255, 255, 255, 255);
    list.Shade_Model(false);
    list.Disable(Frame_Cap::Blend);
    list.Depth_Mask(true);
}

void Graph_Title_Units(std::int32_t window, std::int32_t, std::int32_t h, std::string_view title,
                       std::string_view units, Frame_List& list) {
    // This local graph only supplies the scale and the fonts, so overlay 0 does no harm for the
    // small box: the heights come from the h passed in.
    History_Graph g;
    if (!History_Graph_Begin(window, 0, g)) return;
    // The position is truncated twice, which can differ by a pixel from truncating the sum. At a
    // scale of 1.33, 26.6 becomes 26 and 28.66 becomes 28, whereas 29.26 would give 29.
    const std::int32_t x = History_Graph_Pixel(History_Graph_Pixel(g.o) + 2.0 * g.s);
    const std::int32_t y = History_Graph_Pixel(History_Graph_Pixel(h - 40.0 * g.s) - 2.0 * g.s);
    History_Graph_Halo(g, g.Title_Size, Legend_Words(title), x, y, HISTORY_GRAPH_WHITE, list);
    const std::string line = Legend_Words("UNIT") + ":  " + Legend_Words(units);
    History_Graph_Halo(g, g.Label_Size, line, History_Graph_Pixel(g.o), History_Graph_Pixel(h - 63.0 * g.s),
                       HISTORY_GRAPH_WHITE, list);
}

void Graph_Titles(std::int32_t window, std::int32_t w, std::int32_t h, Frame_List& list) {
    // The same decoding as in Graph_Draw_History, so a change to one needs the other, or titles
    // and graph no longer match.
    const auto high = static_cast<std::int16_t>((static_cast<std::uint32_t>(PST.Variable) >> 16) & 0xFFFF);
    std::string title, units;
    if (!Graph_History_Titles(std::abs(static_cast<int>(high)), PST.nNode_Element_Curves,
                              PST.Node_Element_History.Versus_Time, title, units))
        return;
    Graph_Title_Units(window, w, h, title, units, list);
}

// The titles follow the background because they are drawn over it.
void History_Graph_Box(const History_Graph& g, Frame_List& list) {
    Graph_Background(g.Window, g.W, g.H, list);
    Graph_Titles(g.Window, g.W, g.H, list);
}

// Both axes must be set before this call, with at least one division each, since positions are
// divided by the division counts.
void History_Graph_Axes(const History_Graph& g, std::string (*value_label)(double, double),
                        bool shift_abscissa_grid, Frame_List& list) {
    const Graph_Plot_Rect& p = g.Plot;
    const double corners[4][2] = {{p.Left, p.Bottom}, {p.Right, p.Bottom}, {p.Right, p.Top}, {p.Left, p.Top}};
    // The outline: black under white.
    const std::uint8_t* inks[2] = {HISTORY_GRAPH_BLACK, HISTORY_GRAPH_WHITE};
    // The black pass is 4 s wide and the white one 2 s, which leaves a black rim of one s on
    // either side. The reverse order would bury the white line.
    for (int pass = 0; pass < 2; ++pass) {
        const float width = static_cast<float>((pass == 0 ? 4.0 : 2.0) * g.s);
        list.Line_Width(width);
        list.Point_Size(width);
        list.Set_Color(inks[pass][0], inks[pass][1], inks[pass][2]);
        list.Begin(Frame_Primitive::Line_Strip);
        // The fifth vertex repeats corner 0 and closes the rectangle.
        for (int k = 0; k <= 4; ++k)
            list.Add_Vertex(History_Graph_Pixel(corners[k % 4][0]), History_Graph_Pixel(corners[k % 4][1]),
                            0);
        list.End();
        // Wide lines leave notches where they meet at a right angle; points as wide as the line
        // fill the corners.
        list.Begin(Frame_Primitive::Points);
        for (const auto& c : corners)
            list.Add_Vertex(History_Graph_Pixel(c[0]), History_Graph_Pixel(c[1]), 0);
        list.End();
    }

    // Value axis: dotted lines, then the labels from the axis origin.
    list.Line_Width(static_cast<float>(g.s));
    // Each bit of the alternating pattern lasts four pixels, which gives dashes and gaps of four.
    // The stipple is switched off again before the labels and curves, or the lines drawn later
    // would be broken as well.
    list.Line_Stipple(4, 0xAAAA);
    list.Enable(Frame_Cap::Line_Stipple);
    list.Set_Color(255, 255, 255);
    const std::int32_t ny = g.Y.Divisions, nx = g.X.Divisions;
    list.Begin(Frame_Primitive::Lines);
    // Divisions 0 and ny lie on the outline, so five divisions give four grid lines.
    for (std::int32_t j = 1; j < ny; ++j) {
        // With a bottom of 60, a height of 300, five divisions and a scale of 1, the first line
        // stands at 60 + 60 - 1 = 119.
        const double y = History_Graph_Pixel(History_Graph_Pixel(p.Bottom + j * g.ph / ny) - g.s);
        History_Graph_Line(p.Left, y, p.Right, y, list);
    }
    list.End();
    list.Disable(Frame_Cap::Line_Stipple);
    // Each label from the box's margin, or further left where the font is wide enough to run it into
    // the outline; never out of the box. Measured in the font it is drawn in, as every position is.
    const double outline = p.Left - 2.0 * g.s;
    // k counts labels and j divisions: with a Label_Step of 2 the labels stand at divisions 0, 2,
    // 4 and so on.
    for (std::int32_t k = 0; k < Graph_Label_Count(g.Y); ++k) {
        const std::int32_t j = k * g.Y.Label_Step;
        const std::string text = value_label(Graph_Axis_Value(g.Y, j), g.Y.Top);
        // With the plot's left edge at 80, a scale of 1 and a halo of 1, a text 40 wide starts at
        // 20, one 70 wide at 8, and one 90 wide would start at -12 and is held at 1.
        const double x =
            std::max(static_cast<double>(g.Halo), std::min(g.o, outline - History_Graph_Text_Width(g, text)));
        History_Graph_Text(g, text, x, p.Bottom - 0.3 * g.t + j * g.ph / ny, HISTORY_GRAPH_WHITE, list);
    }

    // Abscissa.
    list.Enable(Frame_Cap::Line_Stipple);
    // Set again because the labels drawn in between have their own colours.
    list.Set_Color(255, 255, 255);
    list.Begin(Frame_Primitive::Lines);
    for (std::int32_t i = 1; i < nx; ++i) {
        double x = History_Graph_Pixel(p.Left + i * g.pw / nx);
        if (shift_abscissa_grid) x = History_Graph_Pixel(x + 0.5 * g.s);
        History_Graph_Line(x, p.Bottom, x, p.Top, list);
    }
    list.End();
    list.Disable(Frame_Cap::Line_Stipple);
    // The labels stand a division or more apart, as many divisions as keep them from running into
    // each other in a small box; the widest labels are those of the axis's two ends.
    Graph_Axis labelled = g.X;
    const double widest =
        std::max(History_Graph_Text_Width(g, Graph_Abscissa_Label(Graph_Axis_Value(g.X, 0))),
                 History_Graph_Text_Width(g, Graph_Abscissa_Label(Graph_Axis_Value(g.X, nx))));
    // Only the copy's Label_Step changes, so the labels thin out while the grid keeps a line at
    // every division. The last argument asks for a gap of half a label height.
    labelled.Label_Step = Graph_Label_Step_Fit(g.X, g.pw / nx, widest, 0.5 * g.t);
    for (std::int32_t k = 0; k < Graph_Label_Count(labelled); ++k) {
        const std::int32_t i = k * labelled.Label_Step;
        // The text starts 1.4 t left of its grid line, 18.2 pixels at a scale of 1, which puts a
        // label of ordinary length roughly around the line.
        History_Graph_Text(g, Graph_Abscissa_Label(Graph_Axis_Value(g.X, i)),
                           p.Left - 1.4 * g.t + i * g.pw / nx, g.o, HISTORY_GRAPH_WHITE, list);
    }
}

double History_Graph_Text_Width(const History_Graph& g, std::string_view text) {
    double width = Bitmap_Font_Text_Width(g.Label_Size, text);
    // Without a glyph source, the advances of a bold sans font: narrow points and blanks, digits
    // and letters about 0.7 of the height.
    if (width <= 0.0)
        for (const char c : text)
            width += (c == '.' || c == ' ' ? HISTORY_GRAPH_POINT_ADVANCE : HISTORY_GRAPH_DIGIT_ADVANCE) *
                     g.Label_Size;
    // The halo stands out on both sides. By the fallback advances, "0.25" at size 13 is (3 x 0.7 +
    // 0.4) x 13 = 32.5 wide, and 34.5 with a halo of 1; an empty text is just the halo.
    return width + 2.0 * g.Halo;
}

void History_Graph_Text(const History_Graph& g, std::string_view text, double x, double y,
                        const std::uint8_t rgb[3], Frame_List& list) {
    History_Graph_Halo(g, g.Label_Size, text, History_Graph_Pixel(x), History_Graph_Pixel(y), rgb, list);
}

void History_Graph_Right_Text(const History_Graph& g, std::string_view text, double y,
                              const std::uint8_t rgb[3], Frame_List& list) {
    // With the plot ending at 500, t 13 and a box 600 wide, a text up to 87 wide starts at 513 and
    // one of 120 moves left to 480, over the plot. A text wider than the box starts at 0.
    const double x = std::min(g.Plot.Right + g.t, g.W - History_Graph_Text_Width(g, text));
    History_Graph_Text(g, text, std::max(x, 0.0), y, rgb, list);
}

void History_Graph_Readouts(const History_Graph& g, double vmin, double vmax, Frame_List& list) {
    History_Graph_Right_Text(g, Graph_Readout_Min(vmin, vmax), g.Plot.Top - g.t, HISTORY_GRAPH_WHITE, list);
    History_Graph_Right_Text(g, Graph_Readout_Max(vmax), g.Plot.Top - 2.2 * g.t, HISTORY_GRAPH_WHITE, list);
}

double History_Graph_Legend_Y(const History_Graph& g, std::int32_t curve, float first) {
    // Curve 1 with a first of 2.2 lands 3.4 t below the plot's top and curve 2 at 4.6 t,
    // continuing the 1.2 t spacing of the readouts at 1 and 2.2 t. The factor is computed in
    // single precision, so a change to double may move a truncated row by a pixel.
    const float factor = 1.2f * static_cast<float>(curve) + first;
    return g.Plot.Top - g.t * factor;
}

void History_Graph_Curve(const History_Graph& g, const History_Graph_Points& points,
                         const std::uint8_t rgb[3], Frame_List& list) {
    // Returns before touching the list, so an empty curve leaves width and colour as they were.
    if (points.empty()) return;
    list.Line_Width(static_cast<float>(4.0 * g.s));
    list.Set_Color(0, 0, 0);
    History_Graph_Strip(points, list);
    list.Line_Width(static_cast<float>(2.0 * g.s));
    list.Set_Color(rgb[0], rgb[1], rgb[2]);
    History_Graph_Strip(points, list);
}

History_Graph_Points History_Graph_Staircase(const History_Graph& g, const std::vector<std::int32_t>& xs,
                                             const std::vector<std::int32_t>& ys) {
    // The shorter list sets the number of steps, and n steps give 2n points. With the left edge at
    // 50, xs 60, 80 and ys 10, 30 the result is (50,10), (60,10), (80,10), (80,30).
    History_Graph_Points points;
    const std::size_t n = std::min(xs.size(), ys.size());
    if (n == 0) return points;
    points.reserve(2 * n);
    points.emplace_back(History_Graph_Pixel(g.Plot.Left), ys[0]);
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0) points.emplace_back(xs[i], ys[i - 1]);
        points.emplace_back(xs[i], ys[i]);
    }
    return points;
}

void History_Graph_Marker(const History_Graph& g, double x, double y, const std::uint8_t rgb[3],
                          Frame_List& list) {
    const double d = 8.0 * g.s;
    // Truncated once and used for both fill and outline, so the two coincide. At a scale of 1 and
    // a tip at (100, 50), the base runs from 92 to 108 at height 61.
    const std::int32_t corners[3][2] = {
        {History_Graph_Pixel(x + d), History_Graph_Pixel(y + 1.4 * d)},
        {History_Graph_Pixel(x - d), History_Graph_Pixel(y + 1.4 * d)},
        {History_Graph_Pixel(x), History_Graph_Pixel(y)},
    };
    list.Set_Color(rgb[0], rgb[1], rgb[2]);
    list.Begin(Frame_Primitive::Triangles);
    for (const auto& c : corners) list.Add_Vertex(c[0], c[1], 0);
    list.End();
    list.Line_Width(static_cast<float>(2.0 * g.s));
    list.Set_Color(0, 0, 0);
    list.Begin(Frame_Primitive::Line_Strip);
    // The fourth vertex returns to the first corner and closes the outline.
    for (int k = 0; k <= 3; ++k) list.Add_Vertex(corners[k % 3][0], corners[k % 3][1], 0);
    list.End();
}

void History_Graph_End(const History_Graph& g, Frame_List& list) {
    list.Point_Size(static_cast<float>(g.s));
    list.Line_Width(static_cast<float>(g.s));
}
