// The vector field readers of a 2-D result, turned from the nodal axes into global ones.
//
// Every reader is called as reader(unit, a, b): a the reals per node of its section, b the value
// of the node it shows (the step read gives both).
#pragma once

#include "mesh/model_record.h"
#include "post/q2dsrf_records.h"

#include <cstdint>

void Q2DSRF_Read_Velocity(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
void Q2DSRF_Read_Nodal_Force(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
void Q2DSRF_Read_Interfacial_Stress(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
