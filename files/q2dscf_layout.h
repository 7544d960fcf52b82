// Layout rules of the simulation-control file that its writer and its readers share.
#pragma once

#include <cstdint>

// The lines that follow a stage's stroke-control line for a stroke code: a distance line (codes
// ±21, ±31, ±51 and ±22, ±32, ±52) and the two stroke-point lines (codes 2, ±11, ±12, their
// three-digit forms and ±22, ±32, ±52).
inline void Q2DSCF_Stroke_Lines(std::int32_t code, bool& distance, bool& points) {
    switch (code) {
    case 22:
    case 32:
    case 52:
    case -22:
    case -32:
    case -52:
        distance = points = true;
        return;
    case 21:
    case 31:
    case 51:
    case -21:
    case -31:
    case -51:
        distance = true;
        points = false;
        return;
    case 2:
    case 11:
    case -11:
    case -111:
    case -112:
    case 12:
    case -12:
    case -121:
    case -122:
        distance = false;
        points = true;
        return;
    default:
        distance = points = false;
        return;
    }
}
