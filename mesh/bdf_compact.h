// Compaction of the Bulk Data mesh groups: the triangles (or the boundary faces of the tetrahedra)
// become a compact triangle surface with distinct edges and links.
#pragma once

#include "mesh/bdf_record.h"

void BDF_Compact(BDF_Record& record);
