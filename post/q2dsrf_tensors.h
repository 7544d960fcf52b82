// The tensor and temperature section readers of a 2-D result.
//
// Every reader is called as reader(unit, a, b): a the reals per node of its section, b the value
// of the node it shows (the step read gives both).
#pragma once

#include "mesh/model_record.h"
#include "post/q2dsrf_records.h"

#include <cstdint>

void Q2DSRF_Read_Strain_Tensor(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
void Q2DSRF_Read_Stress(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
void Q2DSRF_Read_Principal_Strain(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
void Q2DSRF_Read_Principal_Stress(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
void Q2DSRF_Read_WPCS_Temperature(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
void Q2DSRF_Read_Die_Temperature(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
