#include "model/post_view/color_maps.h"

#include "base/real_index.h"
#include "base/vector.h"
#include "mesh/color_module.h"
#include "mesh/model_record.h"
#include "model/records/post_record.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

Color_Map_Record Color_Map[nColor_Map + 1];
std::uint8_t Color_Map_Current = 0;

namespace {

struct Rgb {
    double r, g, b;
};

struct Map_Default {
    std::uint8_t nStop;
    Rgb stop[11];
    std::uint8_t nBand, nLevel;
};

constexpr double C176 = 176.0 / 255.0;
constexpr double C224 = 224.0 / 255.0;
constexpr double C128 = 128.0 / 255.0;

const Map_Default map_defaults[nColor_Map + 1] = {
    {},
    {6, {{0.95, 0.95, 0.95}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, 11, 11},
    {6, {{0, 0, 1}, {0.1, 0.1, 0.1}, {1, 0, 0}, {1, 0.5, 0}, {1, 1, 0}, {0.95, 0.95, 0.95}}, 11, 11},
    {5, {{0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, 13, 13},
    {2, {{0, 0, C176}, {C224, C224, C224}}, 2, 2},
    {5, {{C224, C224, C224}, {0, 1, 1}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}}, 11, 11},
    {2, {{C224, C224, C224}, {1, 0, 0}}, 2, 2},
    {11,
     {{C224, C224, C224},
      {0, 1, 1},
      {0, 1, 0},
      {1, 0, 1},
      {1, 1, 0},
      {1, 0, 0},
      {C128, 0, 0},
      {0, 1, 0},
      {0, 0, 1},
      {0, C128, C128},
      {0, 0, C128}},
     11,
     11},
};

void Clear_Values(Color_Map_Record& map) {
    std::fill(std::begin(map.Stop), std::end(map.Stop), 0.0);
    std::fill(std::begin(map.Band), std::end(map.Band), 0.0);
    std::fill(std::begin(map.Level), std::end(map.Level), 0.0);
}

// values[first + i] := values[first] + i * h for the inner entries of first..last, h the even step.
void Color_Maps_Spread(double* values, int first, int last) {
    int steps = last - first;
    if (steps < 2) return;
    double h = (values[last] - values[first]) / steps;
    for (int i = first + 1; i < last; ++i) values[i] = values[first] + (i - first) * h;
}

} // namespace

void Color_Set_Defaults(int mode) {
    if (mode == 0) {
        for (int k = 1; k <= nColor_Map; ++k) {
            Color_Map_Record& map = Color_Map[k];
            const Map_Default& d = map_defaults[k];
            map.nStop = d.nStop;
            for (int i = 1; i <= d.nStop; ++i) {
                map.R[i] = d.stop[i - 1].r;
                map.G[i] = d.stop[i - 1].g;
                map.B[i] = d.stop[i - 1].b;
            }
            map.nBand = d.nBand;
            map.nLevel = d.nLevel;
        }
        for (int k = 1; k <= nColor_Map; ++k) Clear_Values(Color_Map[k]);
    } else if (mode == 1) {
        for (int k = 1; k <= nColor_Map; ++k) Clear_Values(Color_Map[k]);
        for (int code = 1; code <= PST_VARIABLE_CODE_MAX; ++code) {
            std::int32_t range_mode = PST.Contour_Mode[code];
            if (range_mode != PST_CONTOUR_LOCAL && range_mode != PST_CONTOUR_GLOBAL &&
                range_mode != PST_CONTOUR_USER)
                continue;
            if (range_mode != PST_CONTOUR_USER) PST.User_Min[code] = PST.User_Max[code] = 0.0;
            PST.Global_Min[code] = PST.Global_Max[code] = 0.0;
            PST.Local_Min[code] = PST.Local_Max[code] = 0.0;
        }
    } else if (mode == 2) {
        int k = Color_Map_Current;
        if (k <= 0 || k > nColor_Map) return;
        Color_Map_Record& map = Color_Map[k];
        // Counts beyond a table's size are taken as its size, so the spreading stays inside it.
        Color_Maps_Spread(map.Stop, 1, std::min<int>(map.nStop, COLOR_MAP_STOPS));
        Color_Maps_Spread(map.Band, 0, std::min<int>(map.nBand, COLOR_MAP_BANDS));
        Color_Maps_Spread(map.Level, 1, std::min<int>(map.nLevel, COLOR_MAP_LEVELS));
    }
}

namespace {

// The current map, or nullptr without one.
const Color_Map_Record* Current_Map() {
    const int k = Color_Map_Current;
    if (k < 1 || k > nColor_Map) return nullptr;
    return &Color_Map[k];
}

int Stop_Count(const Color_Map_Record& map) { return std::clamp<int>(map.nStop, 1, COLOR_MAP_STOPS); }

// Ends closer than this make a flat range; some variables have values of a smaller scale.
double Flat_Tolerance() {
    const int code = std::abs(static_cast<int>(Model_Word_Low(PST.Variable)));
    return code == 76 ? 1e-6 : (code == 77 ? 1e-8 : 1e-5);
}

// The segment 1 .. n - 1 (between stops s and s + 1) of a normalised position t; a t that is no
// number gives the first.
int Segment_Of(double t, int n) {
    if (t < EPS_R8) return 1;
    if (t > 0.9999999999995466) return n - 1;
    return static_cast<int>(Real_Floor_Index((n - 1) * t, 0, n - 2)) + 1;
}

double No_Value_Unit() { return Color_No_Value / 255.0; }

// The colour of a value that is not finite: the no-value grey with the legend's alpha.
void No_Value_Color(double& red, double& green, double& blue) { red = green = blue = No_Value_Unit(); }

void Stop_Color(const Color_Map_Record& map, int n, int s, double f, double& red, double& green,
                double& blue) {
    const int t = std::min(s + 1, n);
    if (std::isnan(f)) f = 0; // a legend end that is no number
    red = std::clamp(map.R[s] + (map.R[t] - map.R[s]) * f, 0.0, 1.0);
    green = std::clamp(map.G[s] + (map.G[t] - map.G[s]) * f, 0.0, 1.0);
    blue = std::clamp(map.B[s] + (map.B[t] - map.B[s]) * f, 0.0, 1.0);
}

double Alpha_Unit() { return std::clamp(Color.Alpha / 255.0, 0.0, 1.0); }

// Where a value lies against a legend range: below it, above it, on a flat range about zero, on a
// flat range elsewhere, or inside with its position u.
enum class Range_Place { Below, Above, Flat_Zero, Flat, Inside };

Range_Place Place_In_Range(const Color_Map_Record& map, double value, double& u) {
    const double eps = Flat_Tolerance();
    const double lo = map.Stop[1];
    const double hi = map.Stop[Stop_Count(map)];
    u = 0;
    if (std::fabs(hi - lo) < eps)
        return std::fabs(lo) < eps && std::fabs(hi) < eps ? Range_Place::Flat_Zero : Range_Place::Flat;
    if (value < lo) return Range_Place::Below;
    if (value > hi) return Range_Place::Above;
    u = std::clamp((value - lo) / (hi - lo), 0.0, 1.0);
    if (std::isnan(u)) u = 0; // a legend end that is no number
    return Range_Place::Inside;
}

} // namespace

void Result_Value_To_Color(double value, double& red, double& green, double& blue, double& alpha) {
    const Color_Map_Record* current = Current_Map();
    if (current == nullptr) return;
    const Color_Map_Record& map = *current;
    const int n = Stop_Count(map);
    const double lo = map.Stop[1];
    const double hi = map.Stop[n];
    const double eps = Flat_Tolerance();
    if (!std::isfinite(value)) {
        No_Value_Color(red, green, blue);
    } else if (n < 2 || std::fabs(hi - lo) < eps) {
        Stop_Color(map, n, std::fabs(lo) < eps && std::fabs(hi) < eps ? 1 : n, 0.0, red, green, blue);
    } else {
        const int s = Segment_Of((value - lo) / (hi - lo), n);
        const double span = map.Stop[s + 1] - map.Stop[s];
        double f = span != 0 ? (value - map.Stop[s]) / span : (value >= map.Stop[s + 1] ? 1.0 : 0.0);
        Stop_Color(map, n, s, std::clamp(f, 0.0, 1.0), red, green, blue);
    }
    alpha = Alpha_Unit();
}

void Color_Map_Lookup(int slot, double t, double& red, double& green, double& blue, double& alpha) {
    if (slot < 1 || slot > nColor_Map) return;
    const Color_Map_Record& map = Color_Map[slot];
    if (map.nStop < 1) return;
    const int n = Stop_Count(map);
    if (std::isnan(t)) {
        No_Value_Color(red, green, blue);
    } else if (n < 2) {
        Stop_Color(map, n, 1, 0.0, red, green, blue);
    } else {
        const double h = 1.0 / (n - 1);
        const int s = Segment_Of(t, n);
        Stop_Color(map, n, s, std::clamp((t - (s - 1) * h) / h, 0.0, 1.0), red, green, blue);
    }
    alpha = Alpha_Unit();
}

namespace {

// The place of a value in the range as a unit position: 0 below (and in a flat range at zero), 1
// above (and in another flat range), its position inside; inside tells which.
double Unit_In_Range(const Color_Map_Record& map, double value, bool& inside) {
    inside = false;
    if (!std::isfinite(value)) return 0;
    double u = 0;
    const Range_Place place = Place_In_Range(map, value, u);
    inside = place == Range_Place::Inside;
    switch (place) {
    case Range_Place::Below:
    case Range_Place::Flat_Zero:
        return 0;
    case Range_Place::Above:
    case Range_Place::Flat:
        return 1;
    case Range_Place::Inside:
        break;
    }
    return u;
}

} // namespace

void Result_Value_To_Unit(double value, double& t) {
    const Color_Map_Record* map = Current_Map();
    if (map == nullptr) return;
    bool inside = false;
    t = Unit_In_Range(*map, value, inside);
}

void Result_Value_To_TexCoord(double value, double& s) {
    const Color_Map_Record* map = Current_Map();
    if (map == nullptr) return;
    bool inside = false;
    const double u = Unit_In_Range(*map, value, inside);
    s = u;
    if (inside) {
        // The image holds the n + 1 bands first and is padded up to its width with the last colour.
        const int n = map->nBand;
        const int w = Contour_Texture_Width(n);
        s = std::clamp(w > n + 1 ? u * (n + 1) / w : u, 0.0, 1.0);
    }
}

int Contour_Texture_Width(int n) {
    if (n <= 2) return 2;
    for (int w = 4; w <= 1024; w *= 2)
        if (w >= n) return w;
    return 1024;
}

std::uint8_t Contour_Texel_Byte(double c) {
    const double x = c * 255;
    if (std::isnan(x)) return 0;
    const double r = std::trunc(x >= 0 ? x + 0.5 : x - 0.5);
    return static_cast<std::uint8_t>(std::clamp(r, 0.0, 255.0));
}

int Contour_Texture_Image(int slot, int components, std::vector<std::uint8_t>& texels) {
    texels.clear();
    if (slot < 1 || slot > nColor_Map) return 0;
    components = components == 4 ? 4 : 3;
    const int n = Color_Map[slot].nBand;
    const int w = Contour_Texture_Width(n);
    texels.assign(static_cast<std::size_t>(w * components), 0);
    for (int i = 1; i <= w; ++i) {
        const double t = i == 1 ? -1.0 : (i <= n ? (i - 1.5) / n : 2.0);
        double c[4] = {0, 0, 0, 0};
        Color_Map_Lookup(slot, t, c[0], c[1], c[2], c[3]);
        for (int k = 0; k < components; ++k)
            texels[static_cast<std::size_t>((i - 1) * components + k)] = Contour_Texel_Byte(c[k]);
    }
    return w;
}
