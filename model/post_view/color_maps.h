// The colour maps of the result legends: seven maps (1 to 7), each with its colour stops, its band
// boundaries and its contour levels. The post-processing code picks the map of the shown result
// variable (Color_Map_Current), sets the end values of the map to the value range of that variable
// and spreads the stops, bands and levels evenly between them.
//
// The drawing code knows the same table as the legend table (Legend_Table): a slot is a map, the
// current slot Legend_Index is Color_Map_Current, a slot's Color_Map values are the stops, its
// Contour_Levels (Level, nLevel) are the band boundaries (Band, nBand) and its Legend_Labels (Label,
// nLabel) are the levels (Level, nLevel).
#pragma once

#include <cstdint>
#include <vector>

constexpr int COLOR_MAP_STOPS = 20;
constexpr int COLOR_MAP_BANDS = 51; // boundaries 0 to 51
constexpr int COLOR_MAP_LEVELS = 50;

struct Color_Map_Record {
    double Stop[COLOR_MAP_STOPS + 1] = {}; // stops 1..20: position on the value range (Value); entry 0 unused
    double R[COLOR_MAP_STOPS + 1] = {};    // colour of each stop, 0 to 1; entry 0 unused
    double G[COLOR_MAP_STOPS + 1] = {};
    double B[COLOR_MAP_STOPS + 1] = {};
    std::uint8_t nStop = 0;                  // stops in use
    double Band[COLOR_MAP_BANDS + 1] = {};   // band boundaries 0..nBand (Contour_Levels.Level)
    std::uint8_t nBand = 0;                  // bands in use (Contour_Levels.nLevel)
    double Level[COLOR_MAP_LEVELS + 1] = {}; // levels 1..50, the legend's labels (Legend_Labels.Label)
    std::uint8_t nLevel = 0;                 // levels in use (Legend_Labels.nLabel)
};

constexpr std::uint8_t nColor_Map = 7;

// The grey (red = green = blue, 0 .. 255) of a node or point whose value is no finite number: the
// grey a workpiece without a result is drawn in.
constexpr std::uint8_t Color_No_Value = 224;

extern Color_Map_Record Color_Map[nColor_Map + 1]; // maps 1 to 7; entry 0 unused
extern std::uint8_t Color_Map_Current;             // the map in use (Legend_Index), 0 none

// Mode 0: every map's stop colours and its numbers of stops, bands and levels restored; every
// position, boundary and level 0. Mode 1 (before a new run): positions, boundaries and levels of every
// map 0, and the legend ranges of the post-processing record cleared, keeping the user range of a
// variable in user range mode. Mode 2: the current map's inner stops, bands and levels spread evenly
// between its first and last values (nothing without a current map). Other modes change nothing. No
// log.
void Color_Set_Defaults(int mode);

// The colour of a result value in the current legend (Color_Map_Current): red, green, blue between
// the two stops whose values enclose it, the first stop's colour below the range and the last one's
// above it, alpha the current colour's Alpha / 255; every component in 0 .. 1. A flat range (ends
// closer than 1e-5; 1e-6 for variable code 76, 1e-8 for 77) gives the first stop's colour when both
// ends are about zero, else the last one's. A value that is not finite (NaN, an infinity) gives the
// no-value grey Color_No_Value. Without a current map the outputs stay as they were.
void Result_Value_To_Color(double value, double& red, double& green, double& blue, double& alpha);

// The colour at the normalised position t of map `slot` (1 to 7): red, green, blue between the two
// stops of the segment that holds t, the stops taken as evenly spread; t below 0 gives the first
// stop's colour, t above 1 the last one's; alpha Color.Alpha / 255; every component in 0 .. 1. A
// slot outside 1 .. 7 or without stops leaves the outputs as they were; a t that is no number gives
// the no-value grey.
void Color_Map_Lookup(int slot, double t, double& red, double& green, double& blue, double& alpha);

// The position 0 .. 1 of a result value in the current legend's range: 0 below it, 1 above it; a
// flat range gives 0 when both ends are about zero, else 1; a value that is not finite gives 0.
// Without a current map t stays as it was.
void Result_Value_To_Unit(double value, double& t);

// The coordinate of a result value in the current map's contour texture (Contour_Texture_Image):
// the range takes the first nBand + 1 of the texture's Contour_Texture_Width(nBand) texels, so the
// value falls into the band of its colour; 0 below the range, 1 above it; a flat range gives 0 when
// both ends are about zero, else 1; a value that is not finite gives 0 (the band image holds no
// texel of its own for it). Without a current map s stays as it was.
void Result_Value_To_TexCoord(double value, double& s);

// Texels of the contour texture of a map with n bands: 2 for n <= 2, else the smallest power of two
// from 4 to 1024 that holds n, and 1024 beyond that.
int Contour_Texture_Width(int n);

// A colour component 0 .. 1 as a texel byte: rounded half away from zero, limited to 0 .. 255.
std::uint8_t Contour_Texel_Byte(double c);

// The banded image of map `slot` for its 1-D contour texture, `components` (3 or 4) bytes per texel:
// texel 1 the first stop's colour, texels 2 .. nBand the colours at (i - 1.5) / nBand, the rest up
// to the width the last stop's colour; the fourth byte is the alpha (Color.Alpha). Returns the width
// (Contour_Texture_Width of the slot's nBand); `texels` gets width x components bytes. A slot outside
// 1 .. 7 gives 0 and no texels.
int Contour_Texture_Image(int slot, int components, std::vector<std::uint8_t>& texels);
