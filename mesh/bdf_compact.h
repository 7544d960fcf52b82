// Compaction of the Bulk Data mesh groups: the triangles (or the boundary faces of the tetrahedra)
// become a compact triangle surface with distinct edges and links. With tetrahedra, the triangle and
// edge lists are sized here to the boundary kept; the caller need not make room for the four faces
// of every tetrahedron.
#pragma once

#include "mesh/bdf_record.h"

void BDF_Compact(BDF_Record& record);
