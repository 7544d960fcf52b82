// Edge tables, extent, signed area and capacities of the bodies of a 2-D result, and the display
// model of a quadrilateral mesh.
#pragma once

#include "mesh/model_record.h"
#include "post/q2dsrf_records.h"

#include <cstdint>

// Fills E2 from the quadrilaterals: every edge once, with its faces and its boundary mark.
void Q2DSRF_Build_Q4_Edge_Faces(Model& model);
// The same from the triangles.
void Q2DSRF_Build_T3_Edge_Faces(Model& model);
// The bounding box of the vertices in use into Range (six zeros when none is).
void Q2DSRF_Model_Extent(Model& model);
// The signed area of the faces into Volume; faces naming a vertex outside the body are marked -1.
void Q2DSRF_Model_Area(Model& model);
// Sets the kept counts (k words) of the selected body arrays of PST to their used counts (each selects when
// 1).
void Q2DSRF_Sync_Capacities(std::int32_t workpiece, std::int32_t dies, std::int32_t mirror_source);
// The display model of a mesh of nn nodes (x, y) and nq quadrilaterals (four 1-based node numbers), with room
// for m copies.
void Q2DSRF_Build_Quad_Model(const double* xy, const std::int32_t* quads, std::int32_t nn, std::int32_t nq,
                             std::int32_t m, Model& model);
