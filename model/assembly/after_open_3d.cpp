/*
 * Moves an opened 3-D project from PM3D into the project's records in the same order as the 2-D
 * step, with information completed in the scratch copy before it is handed on.
 */
#include "model/assembly/after_open_3d.h"

#include "model/assembly/die_contact_surface.h"
#include "model/assembly/scf_take_over.h"
#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"
#include "model/records/project_update_items.h"
#include "model/records/workspace_module.h"
#include "model/workspace/workspace_defaults.h"

void PRJ_After_Open_3D() {
    const SCF& r = PM3D.SCF;
    PRJ_Info& info = PRJ_Scratch.Info;

    SCF_Take_Information(r, info);
    // Without a stage there is no material form to judge by, so the kind is 0.
    info.Zaveduv = r.nStage >= 1 ? SCF_Forming_Kind(r) : 0;
    // The sign of nDie carries the choice: -2 gives 3, while 0 or 2 gives 4.
    info.Simulation = PM3D.SIF.nDie < 0 ? 3 : 4;
    PRJ_Info_Copy(info, PRJ.Info);
    PRJ_Info_Copy(info, WSP.Info);
    PRJ_Update_Friction_Defaults(info);
    PRJ_Update_Items();

    SCF_Take_Process(r);
    Q3DSCF_To_Project();
}

void Q3DSCF_To_Project() {
    // The remap runs first so that SCF_Take_Records sees die model nodes.
    Die_Node_Remap(-1);

    const PM3D_SIF& sif = PM3D.SIF;
    const SCF_Thermal_Tables thermal{sif.nMat_Table1, &sif.Mat_Table1_X, &sif.Mat_Table1_Y,
                                     sif.nMat_Table2, &sif.Mat_Table2_X, &sif.Mat_Table2_Y};
    SCF_Take_Records(PM3D.SCF, thermal, PRJ_Scratch.Info.Problem, true);
}
