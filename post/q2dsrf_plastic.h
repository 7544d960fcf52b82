// The elastic/plastic region and the folding of a 2-D result, and its grain flow ellipses.
//
// Every reader is called as reader(unit, a, b): a the reals per node of its section, b the value
// of the node it shows (the step read gives both).
#pragma once

#include "mesh/model_record.h"
#include "post/q2dsrf_records.h"

#include <cstdint>

void Q2DSRF_Read_Plastic_Region(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
void Q2DSRF_Read_Folding(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
void Q2DSRF_Read_Grain_Flow(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
