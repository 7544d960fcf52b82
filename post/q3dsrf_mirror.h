// Mirror copies of the bodies and their values for the display of half and sector models whole.
#pragma once

#include "mesh/model_record.h"
#include "post/q3dsrf_file.h"

#include <cstdint>
#include <string_view>
#include <vector>

// Appends the mirror copies of the chosen bodies (mode -1 meshes, 1 values).
void PST_Mirror_Bodies(std::int32_t mode, std::int32_t wpcs, std::int32_t dies);
// Copies of the values over the sectors.
void PST_Mirror_Sector_Pass1();
void PST_Mirror_Sector_Pass2();
void PST_Mirror_Sector_Pass3();
