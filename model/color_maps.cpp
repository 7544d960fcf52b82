/*
 * Keeps the color maps and turns a result value into a color by interpolating between the stops of
 * the current map. Color_Set_Defaults loads colors and counts (mode 0), clears values and contour
 * ranges (mode 1), or spaces the current map's values evenly (mode 2). Loading zeroes the values,
 * so the first and last entries have to be filled in before mode 2 can spread them. Map numbers
 * start at 1; with 0 as the current map, both spreading and coloring do nothing.
 */
#include "model/color_maps.h"

#include "base/vector.h"
#include "mesh/color_module.h"
#include "mesh/model_record.h"
#include "model/post_record.h"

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

// The stop colors here are indexed from 0, while the R, G and B of a map record start at 1;
// Color_Set_Defaults shifts by one when copying.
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

// Colors and counts survive; only the values attached to them are zeroed.
void Clear_Values(Color_Map_Record& map) {
    std::fill(std::begin(map.Stop), std::end(map.Stop), 0.0);
    std::fill(std::begin(map.Band), std::end(map.Band), 0.0);
    std::fill(std::begin(map.Level), std::end(map.Level), 0.0);
}

// values[first + i] := values[first] + i * h for the inner entries of first..last, h the even step.
void Spread(double* values, int first, int last) {
    int steps = last - first;
    // With fewer than two steps there is no inner entry, and the division by zero is avoided too.
    // For five stops from 0 to 100 the step is 25, giving 25, 50 and 75 in between.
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
            // Limits in user mode are kept, while the global and local ones are cleared in each of
            // the three modes. A code with any other mode is left untouched.
            if (range_mode != PST_CONTOUR_USER) PST.User_Min[code] = PST.User_Max[code] = 0.0;
            PST.Global_Min[code] = PST.Global_Max[code] = 0.0;
            PST.Local_Min[code] = PST.Local_Max[code] = 0.0;
        }
    } else if (mode == 2) {
        int k = Color_Map_Current;
        if (k <= 0 || k > nColor_Map) return;
        Color_Map_Record& map = Color_Map[k];
        // Counts beyond a table's size are taken as its size, so the spreading stays inside it.
        Spread(map.Stop, 1, std::min<int>(map.nStop, COLOR_MAP_STOPS));
        Spread(map.Band, 0, std::min<int>(map.nBand, COLOR_MAP_BANDS));
        Spread(map.Level, 1, std::min<int>(map.nLevel, COLOR_MAP_LEVELS));
    }
}

void Result_Value_To_Color(double value, double& red, double& green, double& blue, double& alpha) {
    const int k = Color_Map_Current;
    // Without a valid map none of the four outputs is written, so the caller must give them values
    // beforehand.
    if (k < 1 || k > nColor_Map) return;
    const Color_Map_Record& map = Color_Map[k];
    const int n = std::clamp<int>(map.nStop, 1, COLOR_MAP_STOPS);
    const int code = std::abs(static_cast<int>(Model_Word_Low(PST.Variable)));
    // The smaller tolerance lets narrow ranges count: a range 5e-6 wide is flat for most codes but
    // not for 76 or 77.
    const double eps = code == 76 ? 1e-6 : (code == 77 ? 1e-8 : 1e-5);
    const double lo = map.Stop[1];
    const double hi = map.Stop[n];
    auto stop_color = [&](int s, double f) {
        const int t = std::min(s + 1, n);
        red = std::clamp(map.R[s] + (map.R[t] - map.R[s]) * f, 0.0, 1.0);
        green = std::clamp(map.G[s] + (map.G[t] - map.G[s]) * f, 0.0, 1.0);
        blue = std::clamp(map.B[s] + (map.B[t] - map.B[s]) * f, 0.0, 1.0);
    };
    if (n < 2 || std::fabs(hi - lo) < eps) {
        // A flat range has no position to interpolate. If both ends are near zero, as after
        // clearing, the first stop's color is used, otherwise the last one's.
        stop_color(std::fabs(lo) < eps && std::fabs(hi) < eps ? 1 : n, 0.0);
    } else {
        const double t = (value - lo) / (hi - lo);
        int s;
        if (t < EPS_R8)
            s = 1;
        else if (t > 0.9999999999995466)
            s = n - 1;
        else
            s = std::max(1, std::min(static_cast<int>(std::floor((n - 1) * t)) + 1, n - 1));
        const double span = map.Stop[s + 1] - map.Stop[s];
        // Two equal stops would divide by zero, so the value takes the upper color from that stop
        // on and the lower color below it.
        double f = span != 0 ? (value - map.Stop[s]) / span : (value >= map.Stop[s + 1] ? 1.0 : 0.0);
        stop_color(s, std::clamp(f, 0.0, 1.0));
    }
    alpha = std::clamp(Color.Alpha / 255.0, 0.0, 1.0);
}
