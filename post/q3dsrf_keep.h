// Kept counts of the bodies of a step and the marks of the faces on the symmetry surfaces.
//
// The kept counts (kVal, kXYZ, kEdge, kFace, kPoly) are the body's own items before the mirror
// display appends copies to the same lists. A face on symmetry surface j (the plane through the first
// node of PST.SYMM(j) with the normal of its first triangle) gets the type word 1000 + j: all its
// nodes on the plane (workpiece: constrained by the step's node condition codes, 0 < code < 10000;
// the initial step and the dies: within 0.001 of the body's diagonal on the plane's signed side) and
// its normal within about 26 degrees of the reversed plane normal, the plane's normal taken to point
// into the body (turned round when the body's nodes lie on its other side on the whole, as a file
// may give the surface either way round). A face on several surfaces keeps the highest j.
#pragma once

#include "mesh/model_record.h"
#include "post/q3dsrf_file.h"

#include <cstdint>

// Copies every count into its kept count for the chosen body kinds (1 chooses the workpieces, the
// dies, the symmetry surfaces).
void PST_Keep_Group_Counts(std::int32_t wpcs, std::int32_t dies, std::int32_t symmetry);
// Marks the workpiece faces that lie on a symmetry surface; the condition codes come from the
// program's reader state (Q3DSRF_Reader()).
void PST_Mark_WPCS_Symmetry_Faces();
// The same with the condition codes of the step loaded in `unit`.
void PST_Mark_WPCS_Symmetry_Faces(Q3DSRF_Unit& unit);
// Marks the die faces that lie on a symmetry surface.
void PST_Mark_Die_Symmetry_Faces();
