// The quadrilateral mesh of a 2-D die for its structural analysis, generated from the forming
// result just before the analysis starts.
//
// DIE2_Mesh_Generation reads the 2-D result at `result_path` in three stages: the outline of the
// analysed die (E2D.Die_Run.Setting.Body_Index_Copy) at the first step of the chosen range, twice
// (the first pass, with base size 1, gives the area from which the outline spacing of the second
// comes: Density.BD = sqrt(area / max(Elem_Count, 2000))); the contact density over every step of
// the range; then Remesh_2D with the target Elem_Count, which leaves the mesh in E2D.Die_Run.
// Reference_X and Reference_Y get the die's reference point at the first step.
//
// On entry Step_First and Step_Last are positions in Step_List; on success they become the step
// numbers at those positions (the analysis files name steps). The caller clears DIE2 first.
//
// While it runs DIE2.Mesh_Running is 1 (closing the frame, starting a job and opening another 2-D
// die analysis are refused) and the window is marked busy; each result step read runs one pass of
// the message loop and the progress shows the share of the range read. Mesh_Running is 0 again
// when it returns, also after a failure.
//
// Returns false after its message (task-modal error box), with nothing for the caller to launch:
// a result file that is missing or cannot be opened, a step range outside Step_List, a malformed
// result (the malformed-file box saying what is wrong: a record, count or index beyond what the
// file holds, a short section such as "N(2) - N(1) < NUMNP * 2"), or a mesh that could not be
// generated (the remeshing's reason). Step_First and Step_Last then stay positions.
#pragma once

#include <string_view>

bool DIE2_Mesh_Generation(std::string_view result_path);
