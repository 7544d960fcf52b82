// The per-variable section readers of a 2-D result: one value per workpiece node.
//
// Every reader is called as reader(unit, a, b): a the reals per node of its section, b the value
// of the node it shows (the step read gives both).
#pragma once

#include "mesh/model_record.h"
#include "post/q2dsrf_records.h"

#include <cstdint>

void Q2DSRF_Read_Effective_Strain(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
void Q2DSRF_Read_Hardness(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
void Q2DSRF_Read_Pressure(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
void Q2DSRF_Read_Damage(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
void Q2DSRF_Read_Relative_Density(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
void Q2DSRF_Read_Volumetric_Strain_Rate(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
void Q2DSRF_Read_Volumetric_Strain(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
void Q2DSRF_Read_Crack_Possibility(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
void Q2DSRF_Read_Microstructure(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
void Q2DSRF_Read_Minimum_Distance(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
// Field code 5: the mesh alone, no values.
void Q2DSRF_Clear_Field(Q2DSRF_Unit& unit);
