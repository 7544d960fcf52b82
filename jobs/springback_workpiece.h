// The workpiece mesh that a 2-D springback case hands its elastic solver: the nodes and the
// quadrilaterals of the result's workpiece at the case's step, put where the case's input file is
// written from (E2D.Spring_Run).
#pragma once

#include "mesh/analysis_records.h"

#include <cstdint>
#include <string_view>

// Gives `run` the nodes and quadrilaterals of step `step` (a step number of the file) of the 2-D
// result at `path`, with the elastic constants of the run's settings (E2D_Springback_Fill_Record).
// False, with a box that names the file or says what is wrong with the step, when the file is not
// there, the step cannot be read whole or holds no mesh of quadrilaterals; `run` then carries no mesh.
bool E2D_Springback_Read_Workpiece(E2D_Run& run, std::string_view path, std::int32_t step);
