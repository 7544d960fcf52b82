// The step read driver of the 3-D result file: opens the file, reads the bodies of the current step
// when asked, the history curve and the one section the shown variable needs, or refreshes the step
// list; everything it reads lands in PST.
#pragma once

#include "mesh/model_record.h"
#include "post/q3dsrf_file.h"

#include <cstdint>
#include <string_view>
#include <vector>

// Reads the current step of the result at `path` as PST.Variable asks (see the file).
void Open_QUELM3D_Q3DSRF(std::string_view path);
// Empties the post records of the open result: bodies, history records, stages, step list, shown
// variable, step time, iso and section records.
void Q3DSRF_Full_Reset();
// Field code 5: the mesh alone, no values.
void Q3DSRF_Read_Clear(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
// Rebuilds PST.Step from the file's directory, the newest step current; on a first look also the
// workpiece body, the symmetry surfaces and plane and the flow grid.
void Q3DSRF_Refresh_Step_List(Q3DSRF_Unit& unit);
