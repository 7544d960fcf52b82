// Finishing of triangulated surface models: compaction of the MODL work record (merge of coincident
// vertices, canonical triangle order, edges and edge-to-triangle links rebuilt), the outline edges
// (crease and border edges, open edges and faces without normal), the range (bounding box) and the
// volume. A surface is finished in this order: compaction, outline, range, volume; the volume reads
// the range's z extent to tell flat records (signed area) from solid ones.
//
// Each operation exists for the MODL work record (MODL_*) and, except compaction, for a Model record
// (WSP_*; WSP_Range is declared with the Model record in mesh/model_record.h). The check counters of
// both records are nMulti (edges with more than two triangles), nNull (faces without normal) and nOpen
// (open edges); the touch tolerance of the MODL record is its Measure_2 field.
#pragma once

#include "mesh/model_record.h"
#include "mesh/modl_record.h"

// The merge distance of MODL vertices, kept in the record's Measure_2 field.
inline double& MODL_Touch_Tolerance(MODL_Record& modl) { return modl.Measure_2; }

// Bounding box of the vertices in use (V3.Type > 0) into Range (xmin, xmax, ymin, ymax, zmin, zmax);
// six zeros when no vertex is in use. Coordinates that are not numbers are ignored. Reports progress
// under "MODL Range..." when there are vertices.
void MODL_Range(MODL_Record& modl);

// Signed volume of the triangles in use (T3.Type > 0) with the origin, positive for outward normals
// (cube of the length unit), into Volume. A record whose vertices in use are flat in z (z extent
// below the tolerance, measured here: the stored range is neither needed nor changed) gets the sum
// of the signed x-y areas of those triangles instead, positive for counter-clockwise ones. Progress
// "MODL Volume..." (for a Model record only when `progress`: a pass over many small profiles keeps
// its own progress).
void MODL_Volume(MODL_Record& modl);
void WSP_Volume(Model& m, bool progress = true);

// Classifies the edges in use (E2.Type 1..9000) as ordinary (1) or outline (2) from the angles between
// neighbouring triangles, with a threshold searched per model; writes the edge angles (E2.Angl,
// radians); marks the edges of a triangle without normal 9002 (nNull counts the triangles) and the
// open edges 9003 (nOpen counts them, each logged as "... ** Warning ** - Open Surface" with the edge
// number). Types 0 or less and above 9000 are kept; earlier marks are neither counted nor logged
// again. Needs current topology (E2.Face, T3.Edge) and unit normals. WSP_Outline checks the
// quadrilaterals of a Model without triangles for zero normals.
void MODL_Outline(MODL_Record& modl);
void WSP_Outline(Model& m);

// Touch tolerance of the record from its range (single-precision spacing of the box: the base
// distance b) and its shortest triangle side of at least b: half that side, never below b and never
// above 100 b. Recomputes the range first. Nothing happens without triangles.
void MODL_Touch(MODL_Record& modl);

// Turns the triangles of the record into a clean connected surface: merge != 0 first drops deleted
// triangles and unused vertices and computes the touch tolerance; merge == 1 also merges vertices
// that lie closer than the touch tolerance to one another, through chains of such vertices
// (each merged vertex is the group's first in x, y, z order). Then degenerate triangles are removed,
// triangles are put in ascending order of their vertex triples (orientation kept), edges are built once each
// (smaller vertex first, ascending), T3.Edge holds the sides (a,b), (b,c), (c,a), E2.Face the first
// two triangles of each edge (0 for none) and an edge with a third triangle is typed 9001 and counted
// in nMulti. All vertex, edge and triangle types end as 1 (9001 for those edges); nNull and nOpen are
// reset to 0. The edge lists are grown as needed. The vertex and triangle lists are sized by the
// counts; a work list (Work_*) the record does not hold (empty) stays empty, the others are sized and
// moved along with their items. The large steps run on all threads; the result is the same on one.
void MODL_Compact(MODL_Record& modl, int& merge);
