/*
 * Works in place on the shared records PRJ and File_Names, and on pairs of records handed in by
 * the caller. The loops over project arrays stop at the smaller of the stored count and the
 * array's extent. The process copy goes field by field, so a setting not listed there keeps the
 * target's value.
 */
#include "model/records/project_record_upkeep.h"

#include "model/records/project_record.h"
#include "model/records/project_tree_sinks.h"
#include "model/shell/file_names.h"

#include <algorithm>
#include <cmath>

namespace {

// The file-name table whose entries name the family the next save writes; an entry with flag 1
// names a file.
constexpr int SAVE_TABLE = 2;

} // namespace

void PRJ_Forming_Fill(const Zaveduv& source) {
    // With nForming 5 and 3 entries, 3 are filled; a released array gives 0 and the loop does not
    // run.
    const int stages = std::clamp<int>(PRJ.nForming, 0, PRJ.Zaveduv.Count());
    for (int i = PRJ.Zaveduv.Lower(); i < PRJ.Zaveduv.Lower() + stages; ++i)
        PRJ.Zaveduv(i).Reset_Temperature_Value = source.Reset_Temperature_Value;
}

void PRJ_Reset_Flags() {
    File_Names.File_Kind = 1;
    for (File_Name_Entry& entry : File_Names.Table[SAVE_TABLE]) entry.Flag = 0;
}

void PRJ_Unit_Copy(const PRJ_Info& from, PRJ_Info& to) {
    PRJ_Info_Copy(from, to);
    // PRJ_Info_Copy leaves Type out, so it is carried over here.
    to.Type = from.Type;
}

void PRJ_Process_Copy(const Process& from, Process& to) {
    to.Control.Solver = from.Control.Solver;
    to.Control.Cores = from.Control.Cores;
    to.Control.Incompressibility = from.Control.Incompressibility;
    to.Velocity_Pressure_Error = from.Velocity_Pressure_Error;
    to.FE_Error = from.FE_Error;
    to.Remeshing_Type = from.Remeshing_Type;
    to.Angle_Max = from.Angle_Max;
    to.Distortion = from.Distortion;
    to.Penetration = from.Penetration;
    to.Expansion = from.Expansion;
    to.After_Remeshing = from.After_Remeshing;
    to.Local_Remeshing = from.Local_Remeshing;
    to.Node_Separation_Step = from.Node_Separation_Step;
    to.Contact_R1 = from.Contact_R1;
    to.Contact_R2 = from.Contact_R2;
    to.Save_Remeshing_Default = from.Save_Remeshing_Default;
    to.Save_Solver_Default = from.Save_Solver_Default;
}

void PRJ_Root_Edit_Label(PRJ_Tree_Target& item) { PRJ_Tree_Edit_Label(item); }

double PRJ_Workpiece_Size() {
    double size = 0.0;
    const int n = std::max(0, std::min(PRJ.nWPCS, PRJ_WPCS.Count()));
    // Magnitudes are taken per body, before adding: -3 and 5 give 8, where the magnitude of the
    // sum would be 2.
    for (int i = 1; i <= n; ++i) size += std::fabs(PRJ_WPCS(i).Volume);
    return size;
}
