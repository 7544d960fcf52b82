// Choices of the 3-D simulation information file (q3dsif) that its writer and its readers must make
// alike, so that whatever is written reads back.
#pragma once

#include "model/records/process_settings.h"

#include <cstdint>

// Current layout version of the file.
constexpr std::int32_t Q3DSIF_CURRENT_VERSION = 60;

// The header code of a list of workpiece records: 10000 + 100 * records. Each record is written as a
// line "i Kind", the geometry lines of its kind and its control line.
constexpr std::int64_t Q3DSIF_LIST_CODE_BASE = 10000;
constexpr std::int64_t Q3DSIF_LIST_CODE_STEP = 100;

// Most workpiece, die and symmetry-plane records a file may announce.
constexpr std::int64_t Q3DSIF_MAX_RECORDS = 10000;

// Press kinds (other than 2, -2 and 102) that carry a count line and a table like kind 2: the kinds
// above 10 whose last digit is 2 or 3, 102 excepted.
inline bool Q3DSIF_Press_Like_Kind_2(std::int32_t kind) {
    return kind > 10 && kind != 102 && (kind % 10 == 2 || kind % 10 == 3);
}

// True when the workpieces are written as one block under the header code of its kind and sub-kind:
// one record whose kind 1 .. 6 the header carries. Any other number of records, or a single record
// that the header code cannot describe, is written as a list.
inline bool Q3DSIF_Single_Workpiece(const PM3D_SIF& sif) {
    return sif.nWorkpiece == 1 && sif.Workpiece_Data.Count() >= 1 && sif.Workpiece_Kind >= 1 &&
           sif.Workpiece_Kind <= 6 && sif.Workpiece_Subkind >= 0 && sif.Workpiece_Subkind <= 9 &&
           sif.Workpiece_Data(1).Kind == sif.Workpiece_Kind;
}
