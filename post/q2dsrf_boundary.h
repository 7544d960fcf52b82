// The boundary-condition, die contact, underfill and die wear readers of a 2-D result.
//
// Every reader is called as reader(unit, a, b): a the reals per node of its section, b the value
// of the node it shows (the step read gives both).
#pragma once

#include "mesh/model_record.h"
#include "post/q2dsrf_records.h"

#include <cstdint>

void Q2DSRF_Read_Boundary_Conditions(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
void Q2DSRF_Read_Die_Velocity(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
void Q2DSRF_Read_Die_Contact(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
void Q2DSRF_Read_Underfill(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
void Q2DSRF_Read_Die_Wear(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
