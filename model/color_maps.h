// The colour maps of the result legends: seven maps (1 to 7), each with its colour stops, its band
// boundaries and its contour levels. The post-processing code picks the map of the shown result
// variable (Color_Map_Current), sets the end values of the map to the value range of that variable
// and spreads the stops, bands and levels evenly between them.
#pragma once

#include <cstdint>

constexpr int COLOR_MAP_STOPS = 20;
constexpr int COLOR_MAP_BANDS = 51; // boundaries 0 to 51
constexpr int COLOR_MAP_LEVELS = 50;

struct Color_Map_Record {
    double Stop[COLOR_MAP_STOPS + 1] = {}; // stops 1..20: position on the value range; entry 0 unused
    double R[COLOR_MAP_STOPS + 1] = {};    // colour of each stop, 0 to 1; entry 0 unused
    double G[COLOR_MAP_STOPS + 1] = {};
    double B[COLOR_MAP_STOPS + 1] = {};
    std::uint8_t nStop = 0;                  // stops in use
    double Band[COLOR_MAP_BANDS + 1] = {};   // band boundaries 0..nBand
    std::uint8_t nBand = 0;                  // bands in use
    double Level[COLOR_MAP_LEVELS + 1] = {}; // levels 1..50; entry 0 unused
    std::uint8_t nLevel = 0;                 // levels in use
};

constexpr std::uint8_t nColor_Map = 7;

extern Color_Map_Record Color_Map[nColor_Map + 1]; // maps 1 to 7; entry 0 unused
extern std::uint8_t Color_Map_Current;             // the map in use, 0 none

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
// ends are about zero, else the last one's. Without a current map the outputs stay as they were.
void Result_Value_To_Color(double value, double& red, double& green, double& blue, double& alpha);
