// The workpiece a 2-D springback case starts from: the nodes and quadrilaterals of the shown
// result's workpiece at the case's step, which the launch writes into the case's input file.
#pragma once

#include "mesh/analysis_records.h"

#include <cstdint>
#include <string_view>

// Gives `run` the nodes and quadrilaterals of step `step` (a step number of the file) of the 2-D
// result at `path`, with the elastic constants of the run's settings.
// False, with a box that names the file or says what is wrong with the step, when the file is not
// there, the step cannot be read whole or holds no mesh of quadrilaterals; `run` then carries no mesh.
bool E2D_Springback_Read_Workpiece(E2D_Run& run, std::string_view path, std::int32_t step);
