// Kept counts of the bodies of a step and the marks of the faces on the symmetry surfaces.
#pragma once

#include "mesh/model_record.h"
#include "post/q3dsrf_file.h"

#include <cstdint>
#include <string_view>
#include <vector>

// Copies every count into its kept count for the chosen body kinds.
void PST_Keep_Group_Counts(std::int32_t wpcs, std::int32_t dies, std::int32_t symmetry);
// Marks the workpiece faces that lie on a symmetry surface.
void PST_Mark_WPCS_Symmetry_Faces();
// Marks the die faces that lie on a symmetry surface.
void PST_Mark_Die_Symmetry_Faces();
