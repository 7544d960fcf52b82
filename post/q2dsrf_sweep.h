// The swept display bodies of a 2-D result under the mirror display: sections revolved (axisymmetric)
// or extruded (plane strain) into solids.
#pragma once

#include "mesh/model_record.h"
#include "post/q2dsrf_records.h"

#include <cstdint>

// Sweeps the workpiece bodies of PST.
void Q2DSRF_Workpiece_Bodies();
// Sweeps the upper-die bodies of PST.
void Q2DSRF_Upper_Die_Bodies();
// Sweeps the lower-die bodies of PST.
void Q2DSRF_Lower_Die_Bodies();
