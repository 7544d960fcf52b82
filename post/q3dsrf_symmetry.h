// Symmetry surfaces of a half or sector model, the symmetry plane and copy axis derived from them,
// and the outline loops of the workpiece on them.
#pragma once

#include "mesh/model_record.h"
#include "post/q3dsrf_file.h"

#include <cstdint>
#include <string_view>
#include <vector>

// Reads the rigid symmetry surfaces (die section 6) into PST.SYMM.
void Q3DSRF_Read_Symmetry_Surfaces(Q3DSRF_Unit& unit);
// Builds the symmetry surface bodies from the sections read.
void PST_Build_Symmetry_Surfaces(const std::vector<double>& a, const std::vector<std::int32_t>& b,
                                 std::int32_t m, std::int32_t real_slice, std::int32_t word_slice);
// Derives the mirror geometry (angle, axis, copies) from the symmetry surfaces.
void QUELM3D_Q3DSRF_MIRROR_PLANE();
// Outline loops of the workpiece on the symmetry surfaces (for the flow lines).
void Q3DSRF_Symmetry_Outlines(Q3DSRF_Unit& unit);
