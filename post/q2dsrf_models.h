// Edge tables, extent, signed area and capacities of the bodies of a 2-D result, and the display
// model of a quadrilateral mesh.
//
// A 2-D result body lies in the plane z = 0. Its outline is kept in the point-sequence groups:
// Line_Point.Point_Vtx holds the boundary nodes loop after loop, Point_Aux1 per entry 2 at a corner
// (the boundary turns by 20 degrees or more) and 1 where it runs on almost straight, Point_Aux2 per
// entry the edge to the next entry (sized here, filled by the sweeps); Line_Set.Set_Idx holds the
// cumulative loop ends and Line_Set.nSet the number of loops, 0 meaning that all nLinePt entries form
// one loop. Line.nLine stays 0.
#pragma once

#include "mesh/model_record.h"
#include "post/q2dsrf_records.h"

#include <cstdint>

// Fills E2 from the quadrilaterals (the edge build of the 3-D result bodies: distinct node pairs in
// ascending order, faces on either side, the coincident-node merge and face clean-up when the flag
// bytes ask for them) and marks the boundary: every edge of kind 0..9000 with a face on one side only
// becomes 2, and so does V3.Type of its nodes. Every other V3.Type stays as the caller set it.
void Q2DSRF_Build_Q4_Edge_Faces(Model& model);
// The same from the triangles; an edge met by a third triangle is 9001 and never a boundary edge.
void Q2DSRF_Build_T3_Edge_Faces(Model& model);
// The bounding box of the vertices in use into Range, the z range widened to contain -1 .. 1; six
// zeros for a body without vertices.
void Q2DSRF_Model_Extent(Model& model);
// The signed area of the faces into Volume (counter-clockwise faces count positive; the triangles when
// the body has any, else the quadrilaterals); a face of kind 0 or above that names a vertex outside
// 1..V3.nXYZ becomes -1 and adds nothing.
void Q2DSRF_Model_Area(Model& model);
// Sets the kept counts (k words) of every body of the selected arrays of PST to their used counts
// (each selects when 1; dies are PST.UDIE and PST.LDIE, the mirror source PST.AUX).
void Q2DSRF_Sync_Capacities(std::int32_t workpiece, std::int32_t dies, std::int32_t mirror_source);
// The display model of a mesh of nn nodes (x, y) and nq quadrilaterals (four 1-based node numbers), with room
// for m copies. Nothing is changed when nn or nq is 0 or below. Its outline is walked from the
// boundary edges: every loop of it (the outer boundary, each hole, each separate piece), each with the
// mesh on its left (outer boundaries counter-clockwise, holes clockwise, as the sweeps want them); one
// loop leaves Line_Set alone with nSet 0, several are stored with their ends.
void Q2DSRF_Build_Quad_Model(const double* xy, const std::int32_t* quads, std::int32_t nn, std::int32_t nq,
                             std::int32_t m, Model& model);

// Copies of a body kind's mesh held in its lists (c of the body builders): 1 while the mirror display
// is off, else the section and the copies the sweeps add: 1 + the high half of the kind's copy word
// (PST.Mirror.WPCS, UDIE or LDIE), at least 2.
std::int32_t Q2DSRF_Copy_Factor(std::int32_t copy_word);
// Corner flags (Line_Point.Point_Aux1) of outline entries first..last, one closed loop: 1 where the
// angle between the legs to the neighbouring entries is above 160 degrees, else 2 (a leg of zero
// length, or a node outside the body, gives a corner).
void Q2DSRF_Mark_Corners(Model& model, std::int32_t first, std::int32_t last);
