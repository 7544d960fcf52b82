/*
 * Moves an opened 2-D project from PM2D into the project's records, information first, then
 * process settings, then the per-stage records. The last step reads Problem from the scratch
 * information, so that must be filled beforehand.
 */
#include "model/assembly/after_open_2d.h"

#include "model/assembly/scf_take_over.h"
#include "model/assembly/stroke_remap.h"
#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"
#include "model/records/project_update_items.h"
#include "model/records/workspace_module.h"
#include "model/workspace/workspace_defaults.h"

void PRJ_Info_After_Open_2D() {
    const SCF& r = PM2D.SCF;
    PRJ_Info& info = PRJ_Scratch.Info;
    SCF_Take_Information(r, info);
    info.Zaveduv = SCF_Forming_Kind(r);
    // Any value other than 1 becomes 2, including 0.
    info.Simulation = PM2D.SIF.Simulation == 1 ? 1 : 2;
    // Both copies wait until Zaveduv and Simulation are set, or they would carry the earlier
    // values.
    PRJ_Info_Copy(info, PRJ.Info);
    PRJ_Info_Copy(info, WSP.Info);
    PRJ_Update_Friction_Defaults(info);
    // The materials of the project just read, not those of the last 3-D project.
    PRJ_Update_Items(r);
}

void PRJ_After_Open_2D() {
    PRJ_Info_After_Open_2D();
    SCF_Take_Process(PM2D.SCF);
    PRJ_Analyse_Process_2D();
}

void PRJ_Analyse_Process_2D() {
    // This changes node numbers inside PM2D, so it comes before the records are taken from
    // PM2D.SCF.
    PM2D_Renumber_Control_Points(-1);

    const PM2D_SIF& sif = PM2D.SIF;
    // Table counts go in by value and the tables by address, so PM2D.SIF must stay loaded during
    // the call.
    const SCF_Thermal_Tables thermal{sif.nMat_Table1, &sif.Mat_Table1_X, &sif.Mat_Table1_Y,
                                     sif.nMat_Table2, &sif.Mat_Table2_X, &sif.Mat_Table2_Y};
    SCF_Take_Records(PM2D.SCF, thermal, PRJ_Scratch.Info.Problem, false);
}
