#include "model/project_load_3d.h"

#include "mesh/modl_record.h"
#include "model/file_names.h"
#include "model/process_settings.h"
#include "model/profile_transfer.h"
#include "model/project_conditions_3d.h"
#include "model/project_models_3d.h"
#include "model/project_record.h"
#include "model/project_scratch.h"
#include "model/project_update_items.h"
#include "model/symmetry_fit.h"
#include "model/workspace_defaults.h"
#include "model/workspace_module.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool Is_Cold_Kind(int f) { return f == 1 || f == 3 || f == 4 || f == 8 || f == 10 || f == 13; }
bool Is_Hot_Kind(int f) { return f == 2 || f == 5 || f == 6 || f == 7 || f == 9 || f == 16; }

// 0 without stages; 3 when hot and cold kinds occur, 2 when only hot ones, 1 otherwise. The kind of a
// stage record is its material model code; every slot (stage and workpiece) counts.
std::int32_t Forming_Kind(const SCF& r) {
    if (r.nStage < 1) return 0;
    const long long slots = static_cast<long long>(r.nStage) * std::max<std::int32_t>(r.Workpiece_Count, 1);
    const int n = static_cast<int>(std::min<long long>(slots, r.Material_Model.Count()));
    bool cold = false;
    bool hot = false;
    for (int e = 1; e <= n; ++e) {
        const int f = std::abs(r.Material_Model(r.Material_Model.Lower() + e - 1));
        cold = cold || Is_Cold_Kind(f);
        hot = hot || Is_Hot_Kind(f);
    }
    return hot && cold ? 3 : hot ? 2 : 1;
}

} // namespace

void Q3DSIF_To_Project() {
    Q3DSIF_Workpieces_To_Project();
    Q3DSIF_Dies_To_Project();
    Q3DSIF_Fit_Symm();
    Q3DSIF_Symmetry_To_Project();
    Q3DSIF_Conditions_To_Project();

    MODL_Clear(MODL);
    PRJ_To_PRE_WPCS(1, PRJ.nWPCS);
    PRJ_To_PRE_UDIE(1, PRJ.nUDIE);
    PRJ_To_PRE_LDIE(1, PRJ.nLDIE);
    PRJ_To_PRE_SYMM(1, PRJ.nSYMM);
}

void PRJ_Load_Model_3D() {
    Q3DSIF_To_Project();

    const SCF& r = PM3D.SCF;
    PRJ_Info& info = PRJ_Scratch.Info;
    info.Title = r.Title;
    File_Names.File_Kind = 1;
    info.File_Name = File_Names.Table[FILE_NAME_TABLE_PROJECT][1].Name;
    info.File_Folder = File_Names.Table[FILE_NAME_TABLE_PROJECT][File_Names.File_Kind].Folder;
    info.Zaveduv = Forming_Kind(r);
    info.Simulation = PM3D.SIF.nDie >= 0 ? 4 : 3;
    info.Unit = r.Unit;
    PRJ_Info_Copy(info, PRJ.Info);
    PRJ_Info_Copy(info, WSP.Info);
    PRJ_Update_Friction_Defaults(info);
    PRJ_Update_Items();
}
