/*
 * Refills PM3D.SCF by resetting it, testing the friction records that the project tree refers to
 * against fixed limits, and passing the resulting switch to SCF_From_Tree together with the
 * element-group option.
 */
#include "model/assembly/q3dscf_from_tree.h"

#include "base/vector.h"
#include "model/conditions/scf_from_tree.h"
#include "model/records/process_settings.h"
#include "model/records/process_tree_walk.h"
#include "model/records/project_record.h"

#include <cmath>

namespace {

constexpr double COULOMB_LIMIT = 0.2 - EPS_R8;
constexpr double SHEAR_LIMIT = 0.4 - EPS_R8;

bool Above_Limit(const Friction& f) {
    const int model = f.FrictionModel < 2 ? 1 : f.FrictionModel;
    const bool coulomb = std::fabs(f.Coulomb) > COULOMB_LIMIT;
    const bool shear = std::fabs(f.ShearFactor) > SHEAR_LIMIT;
    switch (model) {
    case 1:
        return coulomb;
    case 2:
        return shear;
    case 4:
        return coulomb || shear;
    default:
        return false;
    }
}

} // namespace

std::int32_t Q3DSCF_Friction_Switch() {
    bool hit = false;
    PRJ_Tree_Walk(PRJ.Tree_Item, [&](int, std::int32_t kind, std::int32_t o) {
        // Once hit is set the remaining items are passed over. Each tested record assigns hit
        // anew, so without this guard a later item within its limits would clear an earlier
        // finding.
        if (hit || kind < PRJ_ITEM_FRICTION || kind > PRJ_ITEM_FRICTION_LAST) return;
        if (o < 1 || o > PRJ.Friction.Count()) return;
        hit = Above_Limit(PRJ.Friction(o));
    });
    return hit ? 102 : 1;
}

void Q3DSCF_From_Tree() {
    Q3DSCF_Reset();
    SCF_Tree_Rules rules;
    rules.Friction_Switch = Q3DSCF_Friction_Switch();
    rules.Element_Groups = true;
    SCF_From_Tree(PM3D.SCF, rules);
}
