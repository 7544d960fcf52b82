/*
 * Runs the 3-D rebuild in its required order and then fills the working project information, which
 * is copied to the project and the workspace. The rebuild comes first and reads Problem from that
 * information, so Problem has to be set before the call.
 */
#include "model/assembly/project_load_3d.h"

#include "mesh/modl_record.h"
#include "model/assembly/project_conditions_3d.h"
#include "model/assembly/project_models_3d.h"
#include "model/assembly/scf_take_over.h"
#include "model/assembly/symmetry_fit.h"
#include "model/dxf/profile_transfer.h"
#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"
#include "model/records/project_update_items.h"
#include "model/records/workspace_module.h"
#include "model/shell/file_names.h"
#include "model/workspace/workspace_defaults.h"

#include <algorithm>
#include <cstdlib>

namespace {

// 0 without stages, else the forming kind of the record's slots.
std::int32_t Forming_Kind(const SCF& r) { return r.nStage < 1 ? 0 : SCF_Forming_Kind(r); }

} // namespace

void Q3DSIF_To_Project() {
    Q3DSIF_Workpieces_To_Project();
    Q3DSIF_Dies_To_Project();
    // The fit changes the meshes of the symmetry records, so it has to precede the step that
    // builds bodies from them.
    Q3DSIF_Fit_Symm();
    Q3DSIF_Symmetry_To_Project();
    Q3DSIF_Conditions_To_Project();

    // The body builders use MODL as their work record and leave the last body in it.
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
    // Set before the folder lookup below, which uses it as an index.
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
