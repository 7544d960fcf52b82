/*
 * Rejects a pair without geometry, then a zero direction, and hands the rest with the positioner's
 * direction and tolerance to the flat or the solid driver.
 */
#include "model/tools/positioner_pair_drop.h"

#include "base/vector.h"
#include "mesh/positioner_flat.h"
#include "mesh/positioner_solid.h"
#include "model/records/tool_module.h"

#include <algorithm>
#include <cmath>

namespace {

// Range holds a minimum and a maximum for each axis in turn, so 4 and 5 are the z limits.
bool Is_Flat(const Model& m) { return m.Range[5] - m.Range[4] < EPS_R8; }

} // namespace

void Positioner_Pair_Drop(const Model& A, const Model& B, double& travel, std::int32_t& found) {
    found = 0;
    if (A.V3.nXYZ == 0 || A.T3.nFace == 0 || B.V3.nXYZ == 0 || B.T3.nFace == 0) return;
    travel = HUGE_R8;
    const Tool_Positioner& p = Tool.Positioner_State;
    const double* d = p.Direction;
    if (std::max({std::fabs(d[0]), std::fabs(d[1]), std::fabs(d[2])}) < EPS_R8) return;
    if (Is_Flat(A) && Is_Flat(B))
        Positioner_Drop(A, B, d, p.Tolerance, travel, found);
    else
        Positioner_Drop_Check(A, B, d, p.Tolerance, travel, found);
}
