// Least forms until the readers are built.
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "post/q3dsrf_scalars.h"

void Q3DSRF_Read_Damage(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component) {}
void Q3DSRF_Read_Microstructure(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component) {}
void Q3DSRF_Read_Hardness(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component) {}
void Q3DSRF_Read_Die_Wear(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component) {}
void Q3DSRF_Read_Minimum_Distance(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component) {}
void Q3DSRF_Read_Relative_Density(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component) {}
void Q3DSRF_Read_Volumetric_Strain_Rate(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component) {}
void Q3DSRF_Read_Volumetric_Strain(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component) {}
void Q3DSRF_Read_Crack_Possibility(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component) {}
