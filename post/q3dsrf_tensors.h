// Strain, strain-rate and stress tensors, their principal and derived values, hydrostatic pressure
// and effective strain.
#pragma once

#include "mesh/model_record.h"
#include "post/q3dsrf_file.h"

#include <cstdint>
#include <string_view>
#include <vector>

void Q3DSRF_Read_Strain_Tensor(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
void Q3DSRF_Read_Stress(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
void Q3DSRF_Read_Principal_Strain(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
void Q3DSRF_Read_Principal_Stress(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
void Q3DSRF_Read_Pressure(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
void Q3DSRF_Read_Effective_Strain(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
