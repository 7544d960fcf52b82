#include "gl/legend_2d.h"

#include "base/text_helpers.h"
#include "base/vector.h"
#include "gl/bitmap_font.h"
#include "gl/frame_draw.h"
#include "mesh/model_record.h"
#include "model/post_view/color_maps.h"
#include "model/post_view/legend_range_word.h"
#include "model/post_view/legend_words.h"
#include "model/post_view/result_words.h"
#include "model/records/post_record.h"
#include "model/records/tool_module.h"
#include "model/shell/display_state.h"
#include "model/shell/file_names.h"
#include "model/shell/window_table.h"
#include "platform/system_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The measures and text set-up every legend shares.
struct Legend_Frame {
    double s = 1;                                      // line-width unit
    double u = 13;                                     // text height
    double p = 0;                                      // label pitch
    double x0 = 0;                                     // left side of the bar
    double yb = 0;                                     // bottom of the bar
    std::uint8_t colors[6] = {255, 255, 255, 0, 0, 0}; // text, then halo
    std::int32_t halo = 1;                             // offset of the halo copies
    int size = 13;                                     // pixel size of the font the texts take
    double w = 0;                                      // width of the viewport
};

const Window_View* View_Of(std::int32_t window) {
    if (window < 1 || window > MDI.nMDI || window > MDI.MDI_Table.Count()) return nullptr;
    return &MDI.MDI_Table(window);
}

double Round(double x) { return static_cast<double>(std::lround(x)); }

// Field variable code of the shown variable.
int Variable_Code() { return std::abs(static_cast<int>(Model_Word_Low(PST.Variable))); }

bool Code_In_Tables(int code) { return code >= 1 && code <= PST_VARIABLE_CODE_MAX; }

// The current legend map, or nullptr.
const Color_Map_Record* Legend_Map() {
    const int k = Color_Map_Current;
    if (k < 1 || k > nColor_Map) return nullptr;
    return &Color_Map[k];
}

int Stop_Count(const Color_Map_Record& map) { return std::clamp<int>(map.nStop, 1, COLOR_MAP_STOPS); }
int Label_Count(const Color_Map_Record& map) { return std::clamp<int>(map.nLevel, 0, COLOR_MAP_LEVELS); }

// Every measure follows the scale of the font the texts are drawn in: the picture's while a picture
// or a page is drawn. The line width is no measure here: a print sets it to its own fine lines, and
// a bar and pitch taken from it would shrink under the picture's larger texts.
Legend_Frame Legend_Setup(const Window_View& view, Frame_List& list) {
    Legend_Frame f;
    const bool picture = view.Target == 1;
    const Font& font = picture ? Font_Offscreen : Font_Frame;
    f.s = font.Scale;
    f.u = 13 * f.s;
    f.p = 1.2 * f.u;
    f.x0 = view.Viewport[2] - 20 * f.s - 7 * f.u;
    f.yb = f.p + 20 * f.s;
    f.size = static_cast<int>(std::floor(13 * font.Scale));
    f.w = view.Viewport[2];
    list.Select_Font(picture ? Frame_Font::Print : Frame_Font::Screen, f.size);
    f.halo = static_cast<std::int32_t>(std::floor(font.Scale));
    const std::int32_t picture_background = File_Names.Background;
    const bool flat = Tool.Background_Mode == 1;
    const bool dark = picture ? (picture_background != 1 || flat) : (Print.Background_Option != 0 || flat);
    const std::uint8_t dark_colors[6] = {0, 0, 0, 255, 255, 255};
    if (dark) std::copy(dark_colors, dark_colors + 6, f.colors);
    return f;
}

// A text of the legend at (x, y), or further left where its font (a picture's larger one) would run
// it out of the viewport, so that it always stands whole.
void Legend_Text(const Legend_Frame& f, std::string_view text, double x, double y, Frame_List& list) {
    const double width = Bitmap_Font_Layout_Width(f.size, text);
    if (f.w > 0) x = std::max(0.0, std::min(x, f.w - width - 2.0 * f.halo));
    const std::int32_t at[2] = {static_cast<std::int32_t>(std::lround(x)),
                                static_cast<std::int32_t>(std::lround(y))};
    GL_Text_Halo_2D(static_cast<int>(text.size()), text.data(), at, f.halo, f.halo, f.colors, list);
}

void Set_Color(double r, double g, double b, Frame_List& list) {
    list.Set_Color(Contour_Texel_Byte(r), Contour_Texel_Byte(g), Contour_Texel_Byte(b));
}

// A band of the bar between heights y1 and y2: the lower corners in the list's colour `lower`, the
// upper ones in `upper`. Two triangles that end on the upper side, so a flat shade shows the upper
// colour as the quad strip of the bar would.
void Band(const Legend_Frame& f, double y1, double y2, const double lower[3], const double upper[3],
          Frame_List& list) {
    const double xl = Round(f.x0), xr = Round(f.x0 + f.u), ya = Round(y1), yc = Round(y2);
    list.Begin(Frame_Primitive::Triangles);
    Set_Color(lower[0], lower[1], lower[2], list);
    list.Add_Vertex(xl, ya, 0);
    list.Add_Vertex(xr, ya, 0);
    Set_Color(upper[0], upper[1], upper[2], list);
    list.Add_Vertex(xr, yc, 0);
    Set_Color(lower[0], lower[1], lower[2], list);
    list.Add_Vertex(xl, ya, 0);
    Set_Color(upper[0], upper[1], upper[2], list);
    list.Add_Vertex(xr, yc, 0);
    list.Add_Vertex(xl, yc, 0);
    list.End();
}

// Black outline round the bar from yb to yb + h, and lines across it at the given heights.
void Outline(const Legend_Frame& f, double h, int n_lines, double step, Frame_List& list) {
    const double xl = Round(f.x0), xr = Round(f.x0 + f.u), ya = Round(f.yb), yc = Round(f.yb + h);
    list.Set_Color(0, 0, 0);
    list.Begin(Frame_Primitive::Line_Strip);
    list.Add_Vertex(xl, ya, 0);
    list.Add_Vertex(xr, ya, 0);
    list.Add_Vertex(xr, yc, 0);
    list.Add_Vertex(xl, yc, 0);
    list.Add_Vertex(xl, ya, 0);
    list.End();
    list.Begin(Frame_Primitive::Lines);
    for (int i = 1; i <= n_lines; ++i) {
        const double y = Round(f.yb + i * step);
        list.Add_Vertex(xl, y, 0);
        list.Add_Vertex(xr, y, 0);
    }
    list.End();
}

// Two-band legend of a categorical variable: the first text beside the lowest label slot, the
// second beside every other.
void Legend_Draw_Categorical(const Window_View& view, std::string_view first, std::string_view second,
                             Frame_List& list) {
    const Color_Map_Record* map = Legend_Map();
    if (map == nullptr) return;
    const Legend_Frame f = Legend_Setup(view, list);
    const int n = Stop_Count(*map);
    const int m = Label_Count(*map);
    const double h = m * f.p;
    for (int i = 1; i <= n; ++i) {
        const double c[3] = {map->R[i], map->G[i], map->B[i]};
        Band(f, f.yb + (i - 1) * h / n, f.yb + i * h / n, c, c, list);
    }
    Outline(f, h, m - 1, m > 0 ? h / m : 0, list);
    for (int l = 0; l < m; ++l)
        Legend_Text(f, Legend_Words(l == 0 ? first : second), f.x0 + 1.5 * f.u,
                    f.yb + (l + 0.5) * h / m - 0.3 * f.u, list);
}

void Legend_Draw_Elastic_Plastic(const Window_View& view, Frame_List& list) {
    Legend_Draw_Categorical(view, "Elastic", "Plastic", list);
}

void Legend_Draw_Filled(const Window_View& view, Frame_List& list) {
    Legend_Draw_Categorical(view, "Filled", "Underfilled", list);
}

// Die legend of `texts` (from the second band up): one band per text and one below them.
void Legend_Draw_Die_Bands(const Window_View& view, const std::vector<std::string>& texts, Frame_List& list) {
    if (Legend_Map() == nullptr) return;
    const Legend_Frame f = Legend_Setup(view, list);
    const int bands = static_cast<int>(texts.size()) + 1;
    for (int i = 0; i < bands; ++i) {
        double c[4] = {0, 0, 0, 0};
        Result_Value_To_Color(i, c[0], c[1], c[2], c[3]);
        Band(f, f.yb + i * f.p, f.yb + (i + 1) * f.p, c, c, list);
    }
    Outline(f, bands * f.p, bands - 1, f.p, list);
    for (int k = 1; k < bands; ++k)
        Legend_Text(f, texts[static_cast<std::size_t>(k - 1)], f.x0 + 1.5 * f.u,
                    f.yb + 0.5 * f.p - 0.3 * f.u + k * f.p, list);
}

void Add_Numbered(std::vector<std::string>& texts, const char* name, std::int32_t count) {
    const std::string word(Result_Word(name));
    for (std::int32_t i = count; i >= 1; --i) texts.push_back(word + std::to_string(i));
}

void Legend_Draw_Die_Select(std::int32_t window, Frame_List& list) {
    const int kind = Model_Word_Low(PST.Kind);
    if (kind == 2 || kind == -2) {
        if (Model_Word_High(PST.Kind) == 1)
            Legend_Draw_Die_Axis(window, list);
        else
            Legend_Draw_Die_Planes(window, list);
    } else if (kind == 3 || kind == -3) {
        Legend_Draw_Die_Planes(window, list);
    }
}

// value in scientific notation with one digit before the point, `decimals` after it and an exponent
// of at least `digits` digits.
std::string Scientific(double value, int decimals, int digits) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*E", decimals, value);
    std::string text(buffer);
    const std::size_t e = text.find('E');
    if (e == std::string::npos || e + 2 >= text.size()) return text; // not finite
    const int exponent = std::atoi(text.c_str() + e + 1);
    std::string number = std::to_string(std::abs(exponent));
    if (static_cast<int>(number.size()) < digits)
        number.insert(0, static_cast<std::size_t>(digits) - number.size(), '0');
    return text.substr(0, e + 1) + (exponent < 0 ? "-" : "+") + number;
}

} // namespace

std::string Legend_Number_Text(double value, double g) {
    std::string text;
    if (g < 1e10) {
        text = Scientific(std::fabs(value) < 1e-9 ? 0.0 : value, 3, 1);
    } else if (g < 1e100) {
        text = Scientific(std::fabs(value) < 1e-99 ? 0.0 : value, 2, 2);
    } else {
        text = Scientific(value, 1, 3);
    }
    return Str_Spaced_Minus(text);
}

void Legend_Draw_Bar(std::int32_t window, Frame_List& list) {
    const Window_View* view = View_Of(window);
    const Color_Map_Record* map = Legend_Map();
    if (view == nullptr || map == nullptr) return;
    const Legend_Frame f = Legend_Setup(*view, list);
    const int n = Stop_Count(*map);
    const int m = Label_Count(*map);
    const double h = (m - 1) * f.p;
    const double yt = 20 * f.s + m * f.p;
    // A table with a single stop or label has no height to divide: everything stays at the bottom.
    const double stop_step = n > 1 ? h / (n - 1) : 0;
    const double label_step = m > 1 ? h / (m - 1) : 0;

    list.Shade_Model(true);
    for (int i = 2; i <= n; ++i) {
        const double lower[3] = {map->R[i - 1], map->G[i - 1], map->B[i - 1]};
        const double upper[3] = {map->R[i], map->G[i], map->B[i]};
        Band(f, f.yb + (i - 2) * stop_step, f.yb + (i - 1) * stop_step, lower, upper, list);
    }
    list.Shade_Model(false);
    Outline(f, h, m - 1, label_step, list);

    if (m >= 1) {
        const double g = std::max(std::fabs(map->Level[1]), std::fabs(map->Level[m]));
        for (int i = 1; i <= m; ++i)
            Legend_Text(f, Legend_Number_Text(map->Level[i], g), f.x0 + 1.5 * f.u,
                        f.yb - 0.3 * f.u + (i - 1) * label_step, list);
    }

    const char* word = PST_Legend_Range_Word(Variable_Code());
    if (word != nullptr) Legend_Text(f, Legend_Words(word), f.x0 + 1.5 * f.u, yt + f.u, list);
}

void Legend_Draw_Local_MinMax(std::int32_t window, Frame_List& list) {
    const Window_View* view = View_Of(window);
    if (view == nullptr || PST.Contour_MinMax != 1) return;
    const int code = Variable_Code();
    if (!Code_In_Tables(code)) return;
    if (code == 81) {
        bool results = false;
        for (int i = 1; i <= std::min(PST.nUDIE, PST.UDIE.Count()); ++i) results |= PST.UDIE(i).R1.nVal > 0;
        for (int i = 1; i <= std::min(PST.nLDIE, PST.LDIE.Count()); ++i) results |= PST.LDIE(i).R1.nVal > 0;
        if (!results) return;
    }
    const Color_Map_Record* map = Legend_Map();
    if (map == nullptr) return;
    const Legend_Frame f = Legend_Setup(*view, list);
    const double yl = (Label_Count(*map) + 4) * f.p;
    const double r = f.u / 3;

    // Disks as GLU draws them: 16 slices round the centre, facing the viewer.
    auto disk = [&](double cx, double cy) {
        list.Begin(Frame_Primitive::Triangles);
        for (int k = 0; k < 16; ++k) {
            const double a1 = 2 * PI_R8 * k / 16, a2 = 2 * PI_R8 * (k + 1) / 16;
            list.Add_Vertex(cx, cy, 0);
            list.Add_Vertex(cx + r * std::sin(a1), cy + r * std::cos(a1), 0);
            list.Add_Vertex(cx + r * std::sin(a2), cy + r * std::cos(a2), 0);
        }
        list.End();
    };
    list.Set_Color(255, 0, 0);
    disk(f.x0 + 1.5 * r, yl + f.p + r);
    list.Set_Color(0, 0, 255);
    disk(f.x0 + 1.5 * r, yl + 2 * f.p + r);

    const double x = f.x0 + 1.5 * f.u;
    // The format follows the signed maximum.
    const double g = PST.Local_Max[code];
    Legend_Text(f, Legend_Words("LOCAL"), x, yl + 3 * f.p, list);
    Legend_Text(f, Legend_Number_Text(PST.Local_Min[code], g), x, yl + f.p, list);
    Legend_Text(f, Legend_Number_Text(PST.Local_Max[code], g), x, yl + 2 * f.p, list);
}

void Legend_Draw_Die_Axis(std::int32_t window, Frame_List& list) {
    const Window_View* view = View_Of(window);
    if (view == nullptr) return;
    std::vector<std::string> texts{std::string(Result_Word("Symm_Axis"))};
    Add_Numbered(texts, "Lower_Die_", PST.nLDIE);
    Add_Numbered(texts, "Upper_Die_", PST.nUDIE);
    Legend_Draw_Die_Bands(*view, texts, list);
}

void Legend_Draw_Die_Planes(std::int32_t window, Frame_List& list) {
    const Window_View* view = View_Of(window);
    if (view == nullptr) return;
    std::vector<std::string> texts;
    Add_Numbered(texts, "Plane_", PST.nSYMM);
    Add_Numbered(texts, "Lower_Die_", PST.nLDIE);
    Add_Numbered(texts, "Upper_Die_", PST.nUDIE);
    Legend_Draw_Die_Bands(*view, texts, list);
}

void Legend_Draw_2D(std::int32_t window, Frame_List& list) {
    const Window_View* view = View_Of(window);
    if (view == nullptr || PST.nPROC < 1) return;
    if (view->Target == 1 && File_Names.Show_Legend == 0) return;
    const int code = Variable_Code();
    switch (code) {
    case 5:
    case 10:
    case 11:
        return;
    case 14:
        Legend_Draw_Elastic_Plastic(*view, list);
        return;
    case 90:
        Legend_Draw_Filled(*view, list);
        return;
    case 91:
    case 106:
    case 108:
    case 109:
    case 110:
    case 111:
        Legend_Draw_Die_Select(window, list);
        return;
    case 107:
        Legend_Draw_Bar(window, list);
        return;
    default:
        Legend_Draw_Bar(window, list);
        Legend_Draw_Local_MinMax(window, list);
        return;
    }
}

void Legend_Draw_2D(std::int32_t window) {
    Frame_List list;
    Legend_Draw_2D(window, list);
    Frame_Draw(list);
}
