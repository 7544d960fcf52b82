#include "model/assembly/q3dsif_fix_up.h"

#include "model/records/process_settings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// Smallest second-column magnitude of a press table row that counts as motion.
constexpr double PRESS_MOTION_MIN = 0.001;

bool Press_Moves(const Q3DSIF_Surface& s) {
    switch (s.Press_Kind) {
    case 3:
    case 4:
        return true;
    case 1:
    case 2:
    case -2:
    case 102: {
        // Kind -2 counts its rows by magnitude; for the other kinds a row count below 1 means no rows.
        const Array_R8& speed = s.Press_Col[1];
        const std::int64_t counted = s.Press_Kind == -2 ? std::llabs(s.nPress_Row) : s.nPress_Row;
        const std::int64_t rows = std::min<std::int64_t>(counted, speed.Count());
        for (int k = 1; k <= rows; ++k)
            if (std::fabs(speed(k)) > PRESS_MOTION_MIN) return true;
        return false;
    }
    default:
        return false;
    }
}

void Fix_Surface(Q3DSIF_Surface& s) {
    if (Press_Moves(s)) return;
    std::fill(std::begin(s.Ref), std::end(s.Ref), 0.0);
    std::fill(std::begin(s.Model_Ref), std::end(s.Model_Ref), 0.0);
}

} // namespace

void Q3DSIF_Fix_Up() {
    PM3D_SIF& sif = PM3D.SIF;
    const std::int64_t dies = std::min<std::int64_t>(std::llabs(sif.nDie), sif.Die_Data.Count());
    for (int i = 1; i <= dies; ++i) Fix_Surface(sif.Die_Data(i));
    const std::int64_t planes = std::min<std::int64_t>(std::max(sif.nSymm, 0), sif.Symmetry_Data.Count());
    for (int i = 1; i <= planes; ++i) Fix_Surface(sif.Symmetry_Data(i));
}
