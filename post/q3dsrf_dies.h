// The die bodies of a step: the die surfaces, or the die temperature meshes while die temperatures
// are shown.
#pragma once

#include "mesh/model_record.h"
#include "post/q3dsrf_file.h"

#include <cstdint>
#include <string_view>
#include <vector>

// Builds the upper and lower die bodies of the current step.
void Q3DSRF_Read_Die_Bodies(Q3DSRF_Unit& unit);
// Builds the die bodies from the die surface sections.
void PST_Build_Die_Bodies(const std::vector<double>& a, const std::vector<std::int32_t>& b, std::int32_t m,
                          std::int32_t real_slice, std::int32_t word_slice);
