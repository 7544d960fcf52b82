// Mirror copies of the bodies and their values, so that a half or sector model is shown whole.
//
// Copy l (0 the body as read, 1 .. k - 1 the copies) of item j of a group with n items as read is item
// l * n + j of every list of the group, values and vectors included; k is the high half of the body
// kind's copy word (PST.Mirror.WPCS, UDIE, LDIE). Copy 1 is the reflection of the body in the mirror
// plane (the first node and first triangle's normal of symmetry surface 2, or 1 with Flip or a single
// surface); each further copy reflects the previous one in that plane turned once more by the copy
// angle (PST.Mirror.Angl, negated with Flip) about the axis PST.Mirror.P. Faces marked as lying on a
// symmetry surface (type 1000 + j) that meet on an inner mirror plane are hidden (negative type) in
// both copies. "As read" means the kept counts (the k words) of the keep pass, so a second pass over
// the same body writes the same copies again. Lists too short for the copies are grown.
#pragma once

#include "mesh/model_record.h"
#include "post/q3dsrf_file.h"

#include <cstdint>
#include <string_view>
#include <vector>

// While the mirror display is on: mode -1 appends the mesh copies of the workpiece bodies (wpcs 1)
// and of the die bodies (dies 1), widening their boxes and size measures; mode 1 fills the values of
// the copies (the three sector passes). Nothing while the display is off or for another mode.
void PST_Mirror_Bodies(std::int32_t mode, std::int32_t wpcs, std::int32_t dies);
// Values of the copies: the workpiece for every field (scalars copied, vectors reflected, node codes
// copied), the upper and the lower dies for the die temperatures (codes 81 and 82).
void PST_Mirror_Sector_Pass1();
void PST_Mirror_Sector_Pass2();
void PST_Mirror_Sector_Pass3();
// Widens a bounding box (xmin, xmax, ymin, ymax, zmin, zmax) to hold its k - 1 mirror copies.
void PST_Mirror_Model(double* box, std::int32_t k);
