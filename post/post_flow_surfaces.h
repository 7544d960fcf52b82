// Flow surfaces of a workpiece body of a 3-D forming result (field code 11): for each family the flow
// settings show (PST.Flow3D: Horizontal, Vertical, Rotational with the surface counts nHorizontal,
// nVertical, nRotational), the iso-surfaces of the body's nodal flow values (R1.Val1, three per node:
// family i of node k at 3(k - 1) + i) inside its tetrahedra and hexahedra, at the N levels
// V1 + j (Vn - V1) / (N + 1), j = 1 .. N, strictly inside the current colour map's range V1 .. Vn.
//
// Each tetrahedron, and each of the six tetrahedra a hexahedron is split into (TET_CUT_HEXA_SPLIT of
// post/tet_cut_cases.h, as the iso surfaces split it: neighbouring hexahedra split their common face
// alike, so their surfaces meet there), is cut at every level within its value range (marching
// tetrahedra): a corner whose value equals the level counts as above it, so a level through corners
// still closes the surface. The cut triangle or quadrilateral (as two triangles fanned from its first
// point) becomes facets of their own new points: point value list (Normal) the colour, three per
// point, flag List1 0; facet Corner the points, Value the colour, Value2 the unit normal (its
// orientation follows the corner order and is not made consistent). Points are not shared between
// elements. An element whose value spread is below EPS_R8, that touches a node valued below V1 - 1,
// or that names a node outside the body or without values, is left out.
//
// Appends behind what the record holds (the body's flow lines); afterwards the second counts of the
// points and facets equal their counts. Nothing is reported.
#pragma once

#include "mesh/model_record.h"
#include "model/records/iso_lines.h"

#include <cstdint>

// Appends the flow surfaces of `body` to `record` (the caller clears it and adds the flow lines first).
void Pst_Flow_Surface_Body(const Model& body, ISO_Record& record);

// Colour of flow surface `index` (1 .. nLine) of `family` (1 .. 3) at level `value`, red, green and blue
// in 0 .. 1: the first and last surface of a family in its colour (red, green 0.5, blue), the others
// black. On a cylinder grid (shape 1) the first family colours its last surface and its first only
// below a value of 0.001. Any other shape or family is black. The section cut of the flow surfaces
// colours its lines by the same rule.
void Flow_Family_Color(std::int32_t family, std::int32_t index, double value, double color[3]);
