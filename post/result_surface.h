// Edges, faces, extent and outline of a body of a result step, built by sorting and grouping.
#pragma once

#include "mesh/model_record.h"
#include "post/q3dsrf_file.h"

#include <cstdint>
#include <string_view>
#include <vector>

// Edges of the active triangles with their faces and states.
void PST_Build_T3_Edge_Faces(Model& body);
// Edges of the active quadrilaterals with their faces and states.
void PST_Build_Q4_Edge_Faces(Model& body);
// Drops faces naming a missing node and sums the enclosed volume.
void PST_Check_Q4_Faces(Model& body);
// Bounding box of the nodes in use.
void PST_Model_Extent(Model& body);
// Marks the outline edges (state 2).
void SRF_Outline(Model& body);
