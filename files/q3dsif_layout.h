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

// The header code of a single workpiece: 10 * Workpiece_Kind + Workpiece_Subkind with a sub-kind,
// else Workpiece_Kind.
inline std::int64_t Q3DSIF_Single_Code(const PM3D_SIF& sif) {
    return sif.Workpiece_Subkind > 0 ? 10LL * sif.Workpiece_Kind + sif.Workpiece_Subkind : sif.Workpiece_Kind;
}

// The workpiece kind whose geometry lines follow a header code, as the readers decode it (1 .. 6,
// 11 .. 10000 by its tens); 0 where none follow.
inline std::int64_t Q3DSIF_Geometry_Of_Code(std::int64_t code) {
    const std::int64_t kind = code >= 1 && code <= 6 ? code : code >= 11 && code <= 10000 ? code / 10 : 0;
    return kind == 1 || kind == 2 || kind == 3 || kind == 5 || kind == 6 ? kind : 0;
}

// True when the workpieces are written as one block under the header code of their kind and sub-kind:
// one record, whose geometry lines are those the header code announces (a record without geometry,
// kind 0 or 4, under the code 0 or 4). Any other number of records, or a record that such a code
// would misdescribe, is written as a list.
inline bool Q3DSIF_Single_Workpiece(const PM3D_SIF& sif) {
    if (sif.nWorkpiece != 1 || sif.Workpiece_Data.Count() < 1) return false;
    const std::int64_t code = Q3DSIF_Single_Code(sif);
    const std::int32_t kind = sif.Workpiece_Data(sif.Workpiece_Data.Lower()).Kind;
    return code <= Q3DSIF_LIST_CODE_BASE &&
           Q3DSIF_Geometry_Of_Code(code) == Q3DSIF_Geometry_Of_Code(kind >= 1 && kind <= 6 ? kind : 0);
}
