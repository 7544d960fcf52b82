// Layout rules of the 2-D simulation information file (q2dsif) that its writer and its readers
// share.
#pragma once

#include <cstdint>

// The layout the program writes; a simulation-control version below it selects the oldest layout.
// Versions up to Q2DSIF_NEWER_VERSION - 1 are read in the current layout; from it on a file is
// newer than the program and refused.
constexpr std::int32_t Q2DSIF_CURRENT_VERSION = 60;
constexpr std::int32_t Q2DSIF_NEWER_VERSION = 70;

// Sane limits of the record counts read from a file (a stage holds at most 20 dies); a count is also
// never more than the rest of the file can hold (File_Items_Left).
constexpr std::int64_t Q2DSIF_MAX_WORKPIECE = 1000;
constexpr std::int64_t Q2DSIF_MAX_DIE = 20000;

// The number of workpiece records that the arrangement code of the header announces: one for a
// shape kind 1 .. 5, (code - 10000) / 100 above 10000, none otherwise.
constexpr std::int64_t Q2DSIF_Workpiece_Count(std::int64_t code) {
    if (code >= 1 && code <= 5) return 1;
    if (code > 10000) return (code - 10000) / 100;
    return 0;
}

// Press kinds whose lines follow the press name line: tabular with a count line (2, -2 and the
// slave motion 102), tabular of one row (1), hammer (3) and crank press (4).
constexpr bool Q2DSIF_Press_Has_Table(std::int32_t kind) { return kind == 2 || kind == -2 || kind == 102; }

// Die kinds that carry die-type lines.
constexpr bool Q2DSIF_Die_Has_Type(std::int32_t kind) { return kind == -1 || kind == 16 || kind == 17; }
