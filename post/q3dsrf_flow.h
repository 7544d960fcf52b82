// The flow grid of the run and its positions at a step, for the flow lines and flow surfaces.
#pragma once

#include "mesh/model_record.h"
#include "post/q3dsrf_file.h"

#include <cstdint>
#include <string_view>
#include <vector>

// Mode 1 reads the flow grid, any other mode its positions at the loaded step.
void Q3DSRF_Read_Flow_Lines(Q3DSRF_Unit& unit, std::int32_t mode, std::int32_t spare);
// Reads the flow grid from the lead-in of the file.
void Q3DSRF_Read_Flow_Grid(Q3DSRF_Unit& unit);
// Bounds and symmetry segment of the flow grid.
void Flow_Grid_Parameters();
