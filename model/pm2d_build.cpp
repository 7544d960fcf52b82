#include "model/pm2d_build.h"

#include "model/process_settings.h"
#include "model/process_tree_walk.h"
#include "model/project_record.h"
#include "model/stroke_check.h"

#include <algorithm>

namespace {

void Take_Model(PM2D_Die& die, const Model& m) {
    die.Name = m.Name;
    die.Name_Set = m.Name_Flag;
    const int n = std::max(0, std::min(m.V3.nXYZ, m.V3.XYZ.Count() / 3));
    die.nModel_Node = n;
    die.Model_XYZ.Free();
    if (n > 0) die.Model_XYZ.Resize(3 * n);
    for (int k = 1; k <= 3 * n; ++k) die.Model_XYZ(k) = m.V3.XYZ(m.V3.XYZ.Lower() + k - 1);
}

} // namespace

void PM2D_Build_From_Tree() {
    PM2D_SIF& sif = PM2D.SIF;
    sif.Die_Data.Free();
    sif.nDie = 0;

    // Count the die groups first, so the list is sized once.
    int n_die = 0;
    PRJ_Tree_Walk(PRJ.Tree_Item, [&](int, std::int32_t kind, std::int32_t) {
        if (kind >= 12 && kind <= 15) ++n_die;
    });
    if (n_die > 0) sif.Die_Data.Resize(n_die);
    sif.nDie = n_die;

    int stage = 0;
    int d = 0;
    PRJ_Tree_Walk(PRJ.Tree_Item, [&](int, std::int32_t kind, std::int32_t o) {
        if (kind == 2) {
            ++stage;
        } else if (kind >= 12 && kind <= 15) {
            ++d;
            PM2D_Die& die = sif.Die_Data(d);
            die.Index = d;
            die.Stage_No = stage;
            die.Side = kind <= 13 ? 1 : 2;
        } else if (d >= 1 && kind >= 34 && kind <= 37) {
            if (o >= 1 && o <= PRJ_UDIE.Count()) Take_Model(sif.Die_Data(d), PRJ_UDIE(o));
        } else if (d >= 1 && kind >= 38 && kind <= 41) {
            if (o >= 1 && o <= PRJ_LDIE.Count()) Take_Model(sif.Die_Data(d), PRJ_LDIE(o));
        }
    });

    Check_Stroke_Control_2D();
}
