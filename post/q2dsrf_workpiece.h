// The workpiece body of a 2-D result step: its quadrilateral mesh with boundary loops and corners.
#pragma once

#include "mesh/model_record.h"
#include "post/q2dsrf_records.h"

#include <cstdint>

// Reads the loaded step's workpiece into record 1 of PST.WPCS (the only workpiece body) and sets the step's
// node and element counts; a step that cannot be read leaves no workpiece.
void Q2DSRF_Read_Workpiece(Q2DSRF_Unit& unit);
