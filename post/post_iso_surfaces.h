// Iso surfaces of the shown result variable inside one body of the shown step, cut from its volume
// elements by marching tetrahedra. The entry tests, the iso values, the edge cut and the rule that a
// value equal to a level counts as above it are those of the contour lines (post/post_contour_lines.h),
// so that the surfaces of neighbouring cells share their edges and close.
#pragma once

#include "mesh/model_record.h"
#include "model/records/iso_lines.h"

#include <cstdint>

// The iso surfaces of the body, appended to its record after its iso lines (the preparation clears
// the record and calls Pst_Contour_Body first). Nothing for a body without tetrahedra and hexahedra,
// and nothing in the cases where Pst_Contour_Body does nothing.
//
// Tetrahedra come first, each one cell, then hexahedra, each split into the six cells of
// TET_CUT_HEXA_SPLIT (post/tet_cut_cases.h); a hexahedron is passed over whole when no level lies
// within its values. A cell crossed by a level gives a triangle (one corner apart from the other
// three) or a quadrilateral (two against two, its corners in cyclic order) split into the triangles
// (P1, P2, P3) and (P1, P3, P4). Corners that meet in one node (the level through a node) are merged,
// and a section left with fewer than three corners gives nothing.
//
// Points: coordinates, value Normal(p) = the iso value, kind List1 = 0 (a surface vertex, which the
// iso-line drawing passes over), List2 = 0. Each section brings its own points. Triangles: corners
// Corner (point numbers), unit normal Value2 by the right-hand rule over the corners as found (not
// turned towards either side). The second counts follow the counts. Points grow by E2.nEdge and
// triangles by the larger of the tetrahedron and hexahedron counts, at least doubling: the record
// ends with the capacities and lists that appending the sections one by one would leave, but its
// lists grow once. The elements are cut on all threads (base/parallel_parts.h); the record is the same
// whatever their count.
void Pst_ISO_Surface_Body(const Model& body, ISO_Record& record);
