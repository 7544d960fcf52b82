// Least forms until the readers are built.
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "post/q3dsrf_tensors.h"

void Q3DSRF_Read_Strain_Tensor(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component) {}
void Q3DSRF_Read_Stress(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component) {}
void Q3DSRF_Read_Principal_Strain(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component) {}
void Q3DSRF_Read_Principal_Stress(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component) {}
void Q3DSRF_Read_Pressure(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component) {}
void Q3DSRF_Read_Effective_Strain(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component) {}
