#include "model/assembly/stroke_check_3d.h"

#include "model/assembly/stroke_check.h"
#include "model/records/process_settings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// Contact-surface nodes of die d: its node count bounded by the coordinates held; 0 for a die the
// model does not hold.
int Stroke_Check_3d_Die_Node_Count(std::int32_t d) {
    const PM3D_SIF& sif = PM3D.SIF;
    const int n_die = std::min(std::abs(sif.nDie), sif.Die_Data.Count());
    if (d < 1 || d > n_die) return 0;
    const Q3DSIF_Die& die = sif.Die_Data(sif.Die_Data.Lower() + d - 1);
    return std::max(0, std::min(die.nNode, die.XYZ.Count() / 3));
}

double Stroke_Check_3d_Node_Y(std::int32_t d, std::int32_t node) {
    const Q3DSIF_Die& die = PM3D.SIF.Die_Data(PM3D.SIF.Die_Data.Lower() + d - 1);
    return die.XYZ(die.XYZ.Lower() + 3 * node - 2);
}

} // namespace

int Check_Stroke_Control_3D() {
    return Stroke_Check_Stages(
        PM3D.SCF, [](std::int32_t method) { return method == 2 || method == 60; },
        Stroke_Check_3d_Die_Node_Count, Stroke_Check_3d_Node_Y);
}
