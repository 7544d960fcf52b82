// Fills the card groups of a Bulk Data record from one body, for writing it as a Bulk Data File.
#pragma once

#include "mesh/bdf_record.h"
#include "mesh/model_record.h"

// GRID cards for the vertices, CTRIA3, CQUAD4, CTETRA and CHEXA cards for the triangles,
// quadrilaterals, tetrahedra and hexahedra. Deleted items are left out and the rest numbered
// densely: a triangle or quadrilateral whose Type is below 1 is deleted, and so is an element with a
// corner that is not a vertex of the body or whose vertex is deleted (V3.Type below 0); a vertex is
// written when its Type is positive or a written element uses it. GRID identifiers are the new
// vertex numbers; element identifiers run on from one kind to the next, so every element has its
// own (PID 1). Tetrahedra and hexahedra reverse the corner order of their first face (and the
// hexahedron of its second) on the way to the card, which orders corners the other way round.
// The record is expected to be empty; its card groups are replaced.
void Model_To_BDF(const Model& model, BDF_Record& bdf);
