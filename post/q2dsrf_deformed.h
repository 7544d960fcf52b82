// The nodal vectors and the deformed shape of the workpiece body of a 2-D result.
#pragma once

#include "mesh/model_record.h"
#include "post/q2dsrf_records.h"

#include <cstdint>

// Called once per workpiece build, on the last workpiece body: the nodal vectors, and the displaced nodes
// while the deformed shape is on.
void Q2DSRF_Read_Deformed_Shape(Q2DSRF_Unit& unit);
