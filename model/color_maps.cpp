#include "model/color_maps.h"

#include "model/post_record.h"

#include <algorithm>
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
void Spread(double* values, int first, int last) {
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
        Spread(map.Stop, 1, std::min<int>(map.nStop, COLOR_MAP_STOPS));
        Spread(map.Band, 0, std::min<int>(map.nBand, COLOR_MAP_BANDS));
        Spread(map.Level, 1, std::min<int>(map.nLevel, COLOR_MAP_LEVELS));
    }
}
