// Scalar fields of the workpiece (damage, hardness, microstructure, die wear, minimum distance),
// the workpiece and die temperatures and the porous-material values.
#pragma once

#include "mesh/model_record.h"
#include "post/q3dsrf_file.h"

#include <cstdint>
#include <string_view>
#include <vector>

void Q3DSRF_Read_Damage(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
void Q3DSRF_Read_Microstructure(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
void Q3DSRF_Read_Hardness(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
void Q3DSRF_Read_Die_Wear(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
void Q3DSRF_Read_Minimum_Distance(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
void Q3DSRF_Read_WPCS_Temperature(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
void Q3DSRF_Read_Die_Temperature(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
void Q3DSRF_Read_Relative_Density(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
void Q3DSRF_Read_Volumetric_Strain_Rate(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
void Q3DSRF_Read_Volumetric_Strain(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
void Q3DSRF_Read_Crack_Possibility(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
