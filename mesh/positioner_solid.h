// Dropping of solid (three-dimensional) models: how far a model A can travel along a direction d
// before it first touches a model B. Two passes over private work copies: the forward pass drops the
// front nodes of A (nodes of triangles facing along d) onto the triangles of B that face A, then
// sample points along A's long front edges (the additional check); the backward pass reverses d and
// does the same with B moving towards A, and ends by sweeping B's front edges (the edges of its front
// triangles) against A's, exactly, so that two edges that cross between the nodes (crossed ridges) stop
// the drop as well. Every search lowers one travel, so the first contact of any kind wins. A positive
// tolerance first shrinks both copies by half of it along their node normals, so the models come to
// rest overlapping by about the tolerance.
//
// The searches shoot rays along d from the points of the mover and meet the target's front triangles
// of the point's column of the grid (mesh/positioner_grid.h), in order of their near level along the
// drop. A column's scan passes over triangles wholly behind the point and goes on after a hit while a
// later triangle can still be nearer, so the travel is the smallest over all rays and triangles and
// does not depend on the grid. Triangle normals must point the way of (P2 - P1) x (P3 - P1).
#pragma once

#include "mesh/model_record.h"
#include "mesh/positioner_frame.h"
#include "mesh/positioner_grid.h"

#include <cstdint>

// The sample points of the additional check: three doubles per point, capacity in points (it only
// grows during a driver call).
struct Positioner_Check_Points {
    Array_R8 Check_Points;
    std::int32_t Check_Point_Count = 0;
    std::int32_t Check_Point_Capacity = 0;
};

// Registers the column of `Bucket` cell (ix, iy, iz): the target's front triangles (type at least
// POSITIONER_FRONT) that touch the cell widened by EPS_R8 (box test, then the exact triangle-box
// test), nearest first along the drop: ascending xmin, ymin, zmin for +x (and code 0), +y, +z,
// descending xmax, ymax, zmax for -x, -y, -z; for any other code in the order found. The target's
// boxes and candidates must be indexed in this pass (Positioner_Index_Triangles).
void Positioner_Register_Column(const Model& target, Positioner_Columns& columns, int ix, int iy, int iz,
                                int axis);

// Moves every node in use of both copies by half the tolerance against the unit sum of the stored
// normals of its triangles in use (a sum of length EPS_R8 or less moves nothing). A tolerance below
// EPS_R8 changes nothing. Ranges and normals are not recomputed.
void Positioner_Shrink_Models(Model& first, Model& second, double tolerance);

// Node search of a pass: rays along d from the mover's front nodes (type at least POSITIONER_FRONT)
// lying within the transverse box Box_Lo .. Box_Hi (the target's extent across the drop, EPS_R8
// allowed), visited front-most first through the sorted list, against the target's front triangles
// (one-sided: only triangles whose normal points against d). travel is lowered to every hit distance
// not above it (hits up to EPS_R8 behind a point count by their size) and found raised by 1 for
// each; the search ends once travel is below EPS_R8. Columns are registered as points need them.
// Codes outside -3..3 search nothing. Reports percentages through Set_Progress.
void Positioner_Drop_Nodes(const Model& mover, const Model& target, const Positioner_Sort_Lists& sorted,
                           Positioner_Columns& columns, const double* Box_Lo, const double* Box_Hi, int axis,
                           const double* d, double& travel, std::int32_t& found);

// The same for the sample points (every point, no transverse box test), visited from the last sorted
// position to the first whatever the sense of the drop.
void Positioner_Drop_Points(const Model& target, const Positioner_Sort_Lists& sorted,
                            Positioner_Columns& columns, const Positioner_Check_Points& points, int axis,
                            const double* d, double& travel, std::int32_t& found);

// Marks the edges of the mover's front triangles as front edges (an edge number outside the edge list
// is none); marked edges stay as they are.
void Positioner_Mark_Front_Edges(Model& mover);

// How much sooner than the travel of a pass a contact must come for the searches that follow the node
// search (check points, edges) to take it up: a billionth of the largest of 1, |travel| and the two
// models' coordinates along the drop axis of `axis` (0 for codes outside -3..3). The nodes' travel is
// rounded, most on long, thin triangles (on a fan of 10^6 spokes by some 6e-12 of the travel), and
// without the slack every item level with the contact would be searched again.
double Positioner_Travel_Slack(const Model& mover, const Model& target, int axis, double travel);

// Edge search of a pass: each front edge of the mover (marked here) that can reach the target's near
// face within travel is swept along d against the edges of the target's front triangles in the columns
// that the edge crosses, exactly: the first distance at which the two segments meet, hits up to EPS_R8
// behind counting by their size. The nearest such contact becomes the travel, and found rises by 1,
// only where it comes sooner than the travel on entry by more than Positioner_Travel_Slack: where a
// corner meets a face, the travel of the searches before stays. Edges whose shadows across d are
// parallel meet at an end, which those searches find. Travel below EPS_R8 and codes outside -3..3
// search nothing. Reports percentages through Set_Progress.
void Positioner_Drop_Edges(Model& mover, const Model& target, Positioner_Columns& columns, int axis,
                           const double* d, double& travel, std::int32_t& found);

// The additional check's sample points of a pass: the edges of the mover's front triangles are marked
// as front edges; with L the mean length of the front edges no longer than 1.01 times their mean
// length, an edge of length l gets n = round(l / L) (at most 100) divisions and its n - 1 inner points,
// walked from the end nearer to the target, as long as the edge's near end can reach the target's
// near face sooner than travel by EPS_R8 or Positioner_Travel_Slack, whichever is larger, the edge
// crosses the transverse box and each point lies within travel (EPS_R8 allowed) of that face; points
// outside the box are skipped. Sort_Keys holds the edge lengths meanwhile. The count starts at 0;
// storage grows by 10000 points, or doubles, when it runs out; an edge whose points one list could
// not hold ends the step.
void Check_Points_Build(Model& mover, const Model& target, int axis, const double* Box_Lo,
                        const double* Box_Hi, double travel, Array_R8& Sort_Keys,
                        Positioner_Check_Points& points);

// The solid driver: travel = the distance A can move along direction (unit length expected) before
// it touches B, 1.7976931348623157e308 with found = 0 when they never meet; found counts the accepted
// hits of all searches. A or B without nodes or triangles returns at once with found = 0 and travel
// untouched; a direction shorter than EPS_R8 in every component gives no contact. A direction along
// no axis is handled in the frame of Positioner_Drop_Frame. Shows the wait cursor and the progress
// captions "Positioner: Forward Dropping...", "Additional Check: Forward Dropping...", "Positioner:
// Backward Dropping...", "Additional Check: Backward Dropping..."; marks the window busy; clears the
// `Bucket` grid on every way out. A and B are only read.
void Positioner_Drop_Check(const Model& A, const Model& B, const double* direction, double tolerance,
                           double& travel, std::int32_t& found);
