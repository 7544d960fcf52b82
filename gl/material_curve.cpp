#include "gl/material_curve.h"

#include "gl/bitmap_font.h"
#include "model/conditions/material_range.h"
#include "model/records/tool_module.h"
#include "model/shell/display_state.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "platform/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr double MATERIAL_CURVE_TOL = 4.5341508325691393e-13;

// Pixel coordinates are kept within this size, so a steep curve far off the frame still goes to
// OpenGL as finite single-precision vertices.
constexpr double PIXEL_LIMIT = 1e7;

// Curves of temperature block i take entry i mod 6.
constexpr std::uint8_t BLOCK_RGB[6][3] = {{255, 255, 0}, {255, 0, 0},   {0, 255, 0},
                                          {0, 0, 255},   {0, 255, 255}, {255, 0, 255}};
constexpr std::uint8_t RED[3] = {255, 0, 0};

using Points = std::vector<std::array<double, 2>>; // (abscissa, flow stress)

struct Plot {
    float s = 1, a = 10, b = 20, t = 13;
    double left = 0, right = 0, bottom = 0, top = 0, pw = 0, ph = 0;
    // PlotRange: abscissa start and end, stress start, abscissa and stress range, yield value.
    double x0 = 0, xe = 0, y0 = 0, xr = 0, yr = 0, yield = 0;
    // The ranges the mapping divides by: a range that is not positive maps as 1.
    double xr_map = 1, yr_map = 1;
    std::uint8_t ink[6] = {}; // text colour, then halo colour
    float halo = 1;
    int font_px = 13; // the size the texts are drawn at
    double width = 0; // the view's width

    double X(double x) const { return left + x / xr_map * pw; }
    double Y(double v) const { return bottom + v / yr_map * ph; }
};

double Usable_Range(double r) { return r > MATERIAL_CURVE_TOL ? r : 1.0; }

double Pixel(double v) { return std::clamp(v, -PIXEL_LIMIT, PIXEL_LIMIT); }

// x moved away from zero for a power: at least MATERIAL_CURVE_TOL in size, +MATERIAL_CURVE_TOL for 0.
double Away(double x) {
    if (std::fabs(x) >= MATERIAL_CURVE_TOL) return x;
    return x < 0 ? -MATERIAL_CURVE_TOL : MATERIAL_CURVE_TOL;
}

std::string Trimmed(std::string text) {
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

// Fixed point with `decimals` digits after the point, no blanks.
std::string Material_Curve_Fixed_Text(double value, int decimals) {
    return Trimmed(Format_Fixed(value, 400, decimals));
}

// Fixed point with one decimal, shown up to the point (52.34 shows as 52).
std::string Whole_Text(double value) {
    std::string text = Material_Curve_Fixed_Text(value, 1);
    const std::size_t point = text.find('.');
    if (point != std::string::npos) text.erase(point);
    return text;
}

// One digit before the point, two after it, at least two exponent digits (5.23E-02).
std::string Scientific_Text(double value) {
    if (!std::isfinite(value)) return Format_Shortest(value);
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 2);
    std::string text(buffer, r.ptr);
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

std::string Yield_Text(double y) {
    if (y > 100) return Whole_Text(y);
    if (y > 10) return Material_Curve_Fixed_Text(y, 1);
    if (y > 1) return Material_Curve_Fixed_Text(y, 2);
    if (y > 0.1) return Material_Curve_Fixed_Text(y, 3);
    return Scientific_Text(y);
}

// The plot's titles and captions in the five languages; the units in them stay.
enum Plot_Text { STRESS_KGF, STRESS_MPA, TRUE_STRAIN, STRAIN_RATE, YIELD, MIN_YIELD };
constexpr const char* PLOT_TEXTS[][5] = {
    {"True stress (kgf/mm^2)", "真应力 (kgf/mm^2)", "真應力 (kgf/mm^2)", "真応力 (kgf/mm^2)",
     "진응력 (kgf/mm^2)"},
    {"True stress (MPa)", "真应力 (MPa)", "真應力 (MPa)", "真応力 (MPa)", "진응력 (MPa)"},
    // Strain has no unit: its parentheses hold blanks, as the plot page's labels have them.
    {"True strain (    )", "真应变 (    )", "真應變 (    )", "真ひずみ (    )", "진변형률 (    )"},
    {"Strain rate (/s)", "应变速率 (/s)", "應變速率 (/s)", "ひずみ速度 (/s)", "변형률속도 (/s)"},
    {"Yield", "屈服", "降伏", "降伏", "항복"},
    {"min(Y)", "最小(Y)", "最小(Y)", "最小(Y)", "최소(Y)"},
};

std::string_view Plot_Word(Plot_Text text) { return Language_Text(PLOT_TEXTS[text], Language_Index); }

Plot Plot_Setup(const Window_View& view, const Material& m, Frame_List& list) {
    Plot p;
    p.s = Font_Frame.Scale;
    p.a = 10.0f * p.s;
    p.b = 20.0f * p.s;
    p.t = 13.0f * p.s;
    const double w = view.Viewport[2], h = view.Viewport[3];
    p.left = 3.0 * p.t + p.a;
    p.right = w - 4.0 * p.t;
    p.bottom = p.b + p.t;
    p.top = h - 1.5 * p.b;
    p.pw = p.right - p.left;
    p.ph = p.top - p.bottom;
    // A range value that is not finite is taken as 0.
    double r[8];
    for (int k = 0; k < 8; ++k) r[k] = std::isfinite(m.PlotRange[k]) ? m.PlotRange[k] : 0.0;
    p.x0 = r[0], p.xe = r[1], p.y0 = r[2], p.xr = r[4], p.yr = r[5], p.yield = r[6];
    p.xr_map = Usable_Range(p.xr);
    p.yr_map = Usable_Range(p.yr);
    const bool black = Tool.Background_Mode == 1;
    const std::uint8_t ink = black ? 0 : 255, halo = black ? 255 : 0;
    const std::uint8_t colours[6] = {ink, ink, ink, halo, halo, halo};
    std::copy(colours, colours + 6, p.ink);
    const bool picture = view.Target == 1;
    const Font& font = picture ? Font_Offscreen : Font_Frame;
    list.Select_Font(picture ? Frame_Font::Print : Frame_Font::Screen,
                     static_cast<int>(std::floor(13.0 * font.Scale)));
    p.halo = std::max(1.0f, std::floor(font.Scale));
    p.font_px = static_cast<int>(std::floor(13.0 * font.Scale));
    p.width = w;
    return p;
}

void Text(const Plot& p, std::string_view text, double x, double y, const std::uint8_t colours[6],
          Frame_List& list) {
    const float at[2] = {static_cast<float>(Pixel(x)), static_cast<float>(Pixel(y))};
    GL_Text_Halo_2D_Float(static_cast<int>(text.size()), text.data(), at, p.halo, p.halo, colours, list);
}

void Ink_Text(const Plot& p, std::string_view text, double x, double y, Frame_List& list) {
    Text(p, text, x, y, p.ink, list);
}

void Set_Ink(const Plot& p, Frame_List& list) { list.Set_Color(p.ink[0], p.ink[1], p.ink[2]); }

// Frame, dotted grid, axis labels and titles.
void Draw_Frame(const Plot& p, const Material& m, Frame_List& list) {
    Set_Ink(p, list);
    const double corners[4][2] = {{p.left, p.bottom}, {p.right, p.bottom}, {p.right, p.top}, {p.left, p.top}};
    list.Begin(Frame_Primitive::Line_Strip);
    for (int k = 0; k <= 4; ++k) list.Add_Vertex(corners[k % 4][0], corners[k % 4][1], 0);
    list.End();
    list.Begin(Frame_Primitive::Points);
    for (const auto& c : corners) list.Add_Vertex(c[0], c[1], 0);
    list.End();

    list.Line_Width(p.s);
    list.Line_Stipple(4, 0xAAAA);
    list.Enable(Frame_Cap::Line_Stipple);
    list.Begin(Frame_Primitive::Lines);
    for (int k = 1; k <= 3; ++k) {
        const double y = p.bottom + k * p.ph / 4 - p.s;
        list.Add_Vertex(p.left, y, 0);
        list.Add_Vertex(p.right, y, 0);
    }
    for (int k = 1; k <= 3; ++k) {
        const double x = p.left + k * p.pw / 4 + p.s / 2.0;
        list.Add_Vertex(x, p.bottom, 0);
        list.Add_Vertex(x, p.top, 0);
    }
    list.End();
    list.Disable(Frame_Cap::Line_Stipple);

    for (int k = 2; k <= 4; k += 2)
        Ink_Text(p, Whole_Text(p.y0 + k * p.yr / 4), p.a + p.t / 2.0, p.bottom + k * p.ph / 4 - 0.3 * p.t,
                 list);
    Ink_Text(p, Plot_Word(m.Unit == 1 ? STRESS_KGF : STRESS_MPA), p.left + 2.0 * p.s, p.top + 7.0 * p.s,
             list);
    for (int k = 0; k <= 4; k += 4)
        Ink_Text(p, Material_Curve_Fixed_Text(p.x0 + k * p.xr / 4, 1), p.left - 1.4 * p.t + k * p.pw / 4, p.b,
                 list);
    std::string_view title;
    switch (m.PlasticityModel) {
    case -4:
    case -3:
    case -1:
    case 1:
    case 3:
    case 4:
    case 8:
    case 10:
    case 13:
        title = Plot_Word(TRUE_STRAIN);
        break;
    case -2:
    case 2:
    case 5:
    case 6:
    case 7:
    case 9:
    case 16:
        title = Plot_Word(STRAIN_RATE);
        break;
    default:
        break;
    }
    if (!title.empty()) Ink_Text(p, title, p.left - 3.0 * p.t + p.pw / 2, p.b, list);
}

void Draw_Yield(const Plot& p, const Material& m, Frame_List& list) {
    list.Line_Width(2.0f * p.s);
    Set_Ink(p, list);
    const double y = Pixel(p.Y(p.yield));
    list.Begin(Frame_Primitive::Lines);
    list.Add_Vertex(p.X(0), y, 0);
    list.Add_Vertex(Pixel(p.X(p.xe)), y, 0);
    list.End();
    const double x = Pixel(p.X(p.xe)) + p.t / 2.0;
    // Beside the line's end, moved left as far as a text needs to stand whole in the view.
    const auto whole = [&](std::string_view text) {
        return std::min(x, p.width - Bitmap_Font_Layout_Width(p.font_px, text) - 2.0 * p.halo);
    };
    const std::string value = Yield_Text(p.yield);
    Ink_Text(p, value, whole(value), y - p.t / 2.0, list);
    const int code = m.PlasticityModel;
    const bool yield = (code >= -4 && code <= -1) || (code >= 1 && code <= 4) || code == 8 || code == 10;
    const std::string_view caption = Plot_Word(yield ? YIELD : MIN_YIELD);
    Ink_Text(p, caption, whole(caption), y - 1.5 * p.t, list);
}

// One line strip. Points whose place is not finite are left out; the others are kept within
// PIXEL_LIMIT.
void Material_Curve_Emit(const Plot& p, const Points& points, const std::uint8_t rgb[3], Frame_List& list) {
    list.Set_Color(rgb[0], rgb[1], rgb[2]);
    list.Begin(Frame_Primitive::Line_Strip);
    for (const auto& q : points) {
        const double x = p.X(q[0]), y = p.Y(q[1]);
        if (!std::isfinite(x) || !std::isfinite(y)) continue;
        list.Add_Vertex(Pixel(x), Pixel(y), 0);
    }
    list.End();
}

Points Flat(const Plot& p, double value) { return {{0.0, value}, {p.xe, value}}; }

// Abscissas of a sampled curve: x0, then x0 + 0.001, each next one 0.001 k further (k = 2, 3, ...)
// while it stays at or below `end`, then `end`; a curve that reaches k = 1000 ends there. The
// softening models pass their breakpoints: a step that passes one, in their order, is put on it,
// each once.
std::vector<double> Sample(double x0, double end, const double* breaks = nullptr, int n_breaks = 0) {
    std::vector<double> xs{x0};
    bool used[4] = {};
    double x = x0;
    for (int k = 1; k <= 1000; ++k) {
        const double previous = x;
        x += 0.001 * k;
        for (int i = 0; i < n_breaks; ++i) {
            if (used[i] || !(breaks[i] > previous && breaks[i] <= x)) continue;
            used[i] = true;
            x = breaks[i];
            break;
        }
        if (!(x <= end)) {
            xs.push_back(end);
            return xs;
        }
        xs.push_back(x);
    }
    return xs;
}

// A curve sampled from x0 to the plot end; `power` when x enters a power (then moved away from zero
// where it is drawn too).
Points Sampled(const Plot& p, double x0, bool power, const std::function<double(double)>& law) {
    Points points;
    for (double x : Sample(x0, p.xe)) {
        if (power) x = Away(x);
        points.push_back({x, law(x)});
    }
    return points;
}

// Models 1 to 4, 10, 101 and their softening forms -1 to -4.
void Draw_Formula(const Plot& p, const Material& m, Frame_List& list) {
    const int code = m.PlasticityModel;
    const double* c = m.FormConstants; // c[0] is C1
    std::function<double(double)> law; // the curve, when the constants give one
    double flat = 0;                   // the flat value otherwise
    bool power = true;
    double x0 = MATERIAL_CURVE_TOL;
    switch (code) {
    case 1:
    case -1:
        power = false;
        x0 = 0;
        if (c[0] < MATERIAL_CURVE_TOL)
            flat = 0;
        else if (c[1] < MATERIAL_CURVE_TOL || c[2] < MATERIAL_CURVE_TOL)
            flat = c[0];
        else
            law = [c](double x) { return c[0] * std::pow(Away(1 + x / c[2]), c[1]); };
        break;
    case 2:
    case 3:
    case 10:
    case -2:
    case -3:
        if (c[0] < MATERIAL_CURVE_TOL)
            flat = 0;
        else if (c[1] >= MATERIAL_CURVE_TOL)
            law = [c](double x) { return c[0] * std::pow(x, c[1]); };
        else
            flat = c[0];
        break;
    case 4:
    case 101:
    case -4:
        if (c[1] < MATERIAL_CURVE_TOL)
            flat = 0;
        else if (c[2] >= MATERIAL_CURVE_TOL)
            law = [c](double x) { return c[0] + c[1] * std::pow(x, c[2]); };
        else
            flat = c[0] + c[1];
        break;
    default:
        return;
    }
    if (code > 0) {
        Material_Curve_Emit(p, law ? Sampled(p, x0, power, law) : Flat(p, flat), RED, list);
        return;
    }
    // Softening: every point but the first times the softening factor, with points on the three
    // softening strains and on the plot end of the softening; a flat value is sampled too.
    const double e1 = c[3], e2 = c[4], e3 = c[5];
    double end = 0;
    Material_Curve_Plot_End(e1, e2, e3, end);
    const double breaks[4] = {e1, e2, e3, end};
    const std::vector<double> xs = Sample(x0, p.xe, breaks, 4);
    Points points;
    for (std::size_t k = 0; k < xs.size(); ++k) {
        const double x = power ? Away(xs[k]) : xs[k];
        double v = law ? law(x) : flat;
        if (k > 0) {
            double factor = 1;
            Material_Curve_Factor(e1, e2, e3, x, factor);
            v *= factor;
        }
        points.push_back({x, v});
    }
    Material_Curve_Emit(p, points, RED, list);
}

// Model 8: a power law up to the second breakpoint, then straight lines through the others.
void Draw_Segments(const Plot& p, const Material& m, Frame_List& list) {
    const int k_points = std::clamp(m.nRow, 0, MATERIAL_FLOW_TABLE_SIZE / 3);
    if (k_points < 1) return;
    const double* row = m.FlowTable; // row p (from 1): strain, coefficient, exponent
    const double c1 = row[1], n1 = row[2];
    const double first_end = k_points >= 2 ? row[3] : p.xe;
    Points points;
    for (double x : Sample(MATERIAL_CURVE_TOL, first_end)) {
        x = Away(x);
        points.push_back({x, c1 * std::pow(x, n1)});
    }
    for (int q = 2; q <= k_points; ++q) {
        const double* r = row + 3 * (q - 1);
        if (r[2] >= MATERIAL_CURVE_TOL) {
            const double x = Away(r[0]);
            points.push_back({x, r[1] * std::pow(x, r[2])});
        } else {
            points.push_back({r[0], r[1]});
        }
    }
    Material_Curve_Emit(p, points, RED, list);
}

int Block_Count(std::int32_t n) { return std::clamp<std::int32_t>(n, 0, MATERIAL_FLOW_ROWS_MAX); }

bool Family(int code) { return code == 5 || code == 6 || code == 7 || code == 9 || code == 13 || code == 16; }

// Row width of the table models, and the columns of an entry's temperature, coefficient and
// exponent (7: the first of its two exponents).
struct Table_Columns {
    int width, temperature, coefficient, exponent;
};
Table_Columns Columns_Of(int code) {
    if (code == 6) return {6, 1, 2, 4};
    if (code == 7) return {4, 0, 1, 2};
    return {4, 1, 2, 3};
}

// The table entry of temperature block i and strain block j (from 1), nullptr beyond the rows in use.
const double* Entry(const Material& m, int i, int j) {
    const Table_Columns c = Columns_Of(m.PlasticityModel);
    const int rows = std::min(m.nRow, MATERIAL_FLOW_TABLE_SIZE / c.width);
    const long long q = static_cast<long long>(i - 1) * std::max(m.ME, 0) + j;
    if (q < 1 || q > rows) return nullptr;
    return m.FlowTable + (q - 1) * c.width;
}

// The temperature that the legend shows for block i; false when the block has none.
bool Block_Temperature(const Material& m, int i, double& temperature) {
    const int code = m.PlasticityModel;
    if (code == 5 || code == 9) {
        temperature = m.FlowTable[10 + i - 1];
        return true;
    }
    const double* e = Entry(m, i, 1);
    if (!e) return false;
    temperature = e[Columns_Of(code).temperature];
    return true;
}

void Draw_Legend(const Plot& p, const Material& m, Frame_List& list) {
    const int mt = Block_Count(m.MT);
    for (int i = 1; i <= mt; ++i) {
        double temperature = 0;
        if (m.CurveOnMT[i - 1] == 0 || !Block_Temperature(m, i, temperature)) continue;
        const std::uint8_t* rgb = BLOCK_RGB[i % 6];
        const std::uint8_t colours[6] = {rgb[0], rgb[1], rgb[2], p.ink[3], p.ink[4], p.ink[5]};
        Text(p, Whole_Text(temperature), p.right + p.t / 2.0, p.top - 1.25 * i * p.t, colours, list);
    }
}

// The curve of temperature block i and strain block j of a family model.
Points Family_Curve(const Plot& p, const Material& m, int i, int j) {
    const int code = m.PlasticityModel;
    const double* c = m.FormConstants;
    const double* t = m.FlowTable; // t[0] is Table(1)
    if (code == 5 || code == 9) {
        const double temperature = t[10 + i - 1] + 273.15;
        const double e = t[30 + j - 1];
        std::function<double(double)> law;
        if (code == 5) {
            const double alpha = c[4], r = c[5];
            const double n = t[0] / std::pow(e, t[1]) + t[2];
            const double q = t[3] / std::pow(e, t[4]) + t[5];
            const double l = t[6] / std::pow(e, t[7]) + t[8];
            const bool zero =
                std::fabs(r * temperature) < MATERIAL_CURVE_TOL || std::fabs(n) < MATERIAL_CURVE_TOL;
            law = [=](double x) {
                return zero ? 0.0 : std::pow(x * std::exp(q / (r * temperature) - l), 1 / n) / alpha;
            };
        } else {
            const double carbon = c[1];
            const double s = c[0] * std::exp(0.126 - 1.75 * carbon + 0.594 * carbon * carbon +
                                             (2851 + 2968 * carbon - 1120 * carbon * carbon) / temperature);
            const bool zero = std::fabs(temperature) < MATERIAL_CURVE_TOL;
            law = [=](double x) { return zero ? 0.0 : s * std::pow(e, 0.21) * std::pow(x, 0.13); };
        }
        // The curve starts at 0 with the flow stress 0.
        Points points;
        for (double x : Sample(0, p.xe)) {
            const double v = points.empty() ? 0.0 : law(x);
            points.push_back({x, v});
        }
        return points;
    }
    const double* e = Entry(m, i, j);
    if (!e) return {};
    const Table_Columns col = Columns_Of(code);
    const double coefficient = e[col.coefficient];
    double exponent = e[col.exponent];
    bool curve = exponent >= MATERIAL_CURVE_TOL;
    if (code == 7) {
        curve = true;
        if (e[2] >= 0.001)
            exponent = e[2];
        else if (e[3] >= 0.001)
            exponent = e[3];
        else
            curve = false;
    }
    if (!curve) return Flat(p, coefficient);
    return Sampled(p, MATERIAL_CURVE_TOL, true,
                   [=](double x) { return coefficient * std::pow(x, exponent); });
}

void Draw_Family(const Plot& p, const Material& m, Frame_List& list) {
    const int code = m.PlasticityModel;
    if ((code == 5 && (std::fabs(m.FormConstants[4]) < MATERIAL_CURVE_TOL ||
                       std::fabs(m.FormConstants[5]) < MATERIAL_CURVE_TOL)) ||
        (code == 9 && std::fabs(m.FormConstants[3]) < MATERIAL_CURVE_TOL)) {
        Material_Curve_Emit(p, Flat(p, 0), RED, list);
        return;
    }
    const int mt = Block_Count(m.MT), me = Block_Count(m.ME);
    for (int i = 1; i <= mt; ++i) {
        if (m.CurveOnMT[i - 1] == 0) continue;
        for (int j = 1; j <= me; ++j) {
            if (m.CurveOnME[j - 1] == 0) continue;
            const Points points = Family_Curve(p, m, i, j);
            if (!points.empty()) Material_Curve_Emit(p, points, BLOCK_RGB[i % 6], list);
        }
    }
}

} // namespace

void Graph_Draw_Material_Curve(std::int32_t window, const Material& material, Frame_List& list) {
    if (material.PlasticityModel == 0) return;
    if (window < 1 || window > MDI.nMDI || window > MDI.MDI_Table.Count()) return;
    const Plot p = Plot_Setup(MDI.MDI_Table(window), material, list);
    list.Line_Width(p.s);
    list.Point_Size(p.s);
    Draw_Frame(p, material, list);
    Draw_Yield(p, material, list);
    const int code = material.PlasticityModel;
    if (Family(code)) Draw_Legend(p, material, list);
    list.Point_Size(2.0f * p.s);
    list.Line_Width(2.0f * p.s);
    if (Family(code))
        Draw_Family(p, material, list);
    else if (code == 8)
        Draw_Segments(p, material, list);
    else
        Draw_Formula(p, material, list);
    list.Point_Size(p.s);
    list.Line_Width(p.s);
}
