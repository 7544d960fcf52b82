// The die bodies of a 2-D result step: die outlines of lines and arcs sampled and triangulated, and
// the die temperature meshes.
#pragma once

#include "mesh/model_record.h"
#include "post/q2dsrf_records.h"

#include <cstdint>

// Rebuilds PST.UDIE and PST.LDIE (and their counts) from the loaded step's die tables and die temperature
// meshes.
void Q2DSRF_Read_Dies(Q2DSRF_Unit& unit);
