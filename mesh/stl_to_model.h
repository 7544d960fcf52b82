// One surface of the STL module turned into a workspace body: the lists that the reader built
// (vertices, edges, triangles with their references, normals, types) are copied up to their used
// counts, the single-precision reals widened to double, with the import defaults of a new body and
// the colour of its place in the workspace. No geometry is computed here: topology, orientation,
// outline, range, volume and the problem counters come ready from the reader.
#pragma once

#include "mesh/model_record.h"
#include "mesh/stl_record.h"

#include <cstdint>

// Fills `model` (a new record, as the workspace's resize gives it) from `stl`: kind 5, dimension 3,
// the import defaults, the three groups, range, volume and counters; `index` is the body's position
// (from 1) in the workspace's body array and chooses its colour. A group whose count is 0 or less
// gets no lists. The name is left blank with flag 0 for the caller. A source list shorter than its
// count stops the conversion (Fatal_Stop) before the record is touched.
void STL_To_Model(const STL_Model& stl, Model& model, std::int32_t index);
// The same, releasing each list of `stl` once it is copied, so that the surface and the body are never
// held whole at once: `stl` is left with its counts and scalars and no lists.
void STL_Move_To_Model(STL_Model& stl, Model& model, std::int32_t index);
