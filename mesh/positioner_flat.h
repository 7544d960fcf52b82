// Dropping of flat models (two-dimensional profiles in the plane z = 0): how far a model A can travel
// along a direction d in that plane before it first touches a model B. Two passes over private work
// copies: the forward pass drops the boundary nodes of A that face d onto the boundary edges of B that
// face A, the backward pass reverses d and drops the facing nodes of B onto the facing edges of A.
// An edge faces the way of its outward normal, the edge's direction from its first to its second node
// turned clockwise (outward for a boundary running anticlockwise round its region). A positive
// tolerance first shrinks both copies by half of it along their node normals.
//
// A direction along no axis is handled in a frame whose first axis is the in-plane part of d and whose
// third axis stays +z, so the profiles keep their plane and their orientation whatever the direction;
// the travel is then measured along d. A direction without an in-plane part (along z) never meets.
// The edge scan of a node passes over edges wholly behind it and goes on after a hit while a later
// edge can still be nearer, so the travel does not depend on the grid.
#pragma once

#include "mesh/model_record.h"
#include "mesh/positioner_frame.h"
#include "mesh/positioner_grid.h"

#include <cstdint>

// Moves every node in use of both copies by half the tolerance against the unit sum of the normals
// (three doubles per edge, Edge_Normals_A for A and Edge_Normals_B for B) of its edges in use; a sum of
// length EPS_R8 or less moves nothing. A tolerance below EPS_R8 changes nothing.
void Positioner_Shrink_Flat_Models(Model& A, Model& B, const Array_R8& Edge_Normals_A,
                                   const Array_R8& Edge_Normals_B, double tolerance);

// Registers the column of `Bucket` cell (ix, iy, iz): the target's front edges (type at least
// POSITIONER_FRONT) that meet the cell's rectangle in x and y (z plays no part), ordered by their near
// end along the drop: ascending smaller x for +x (and code 0), ascending smaller y for +y, descending
// larger x for -x, descending larger y for -y. The target's edges must be indexed in this pass
// (Positioner_Index_Edges).
void Positioner_Register_Flat_Column(const Model& target, Positioner_Columns& columns, int ix, int iy, int iz,
                                     int axis);

// Node search of a pass along +x (codes 0 and 1), -x, +y or -y (other codes search nothing): lines
// along d from the mover's front nodes, visited front-most first, that lie within the transverse box
// Box_Lo .. Box_Hi ((y, z) for a drop along x, (z, x) along y), against the target's front edges of
// their columns. travel is lowered to every hit distance not above it (hits up to EPS_R8 behind a node
// count by their size) and found raised by 1 for each; the search ends once travel is below EPS_R8.
// Reports percentages through Set_Progress.
void Positioner_Drop_Flat_Nodes(const Model& mover, const Model& target, const Positioner_Sort_Lists& sorted,
                                Positioner_Columns& columns, const double* Box_Lo, const double* Box_Hi,
                                int axis, const double* d, double& travel, std::int32_t& found);

// The flat driver: travel = the distance A can move along direction (unit length expected) before it
// touches B, 1.7976931348623157e308 with found = 0 when they never meet; found counts the accepted
// hits of both passes. A or B without nodes or triangles returns at once with found = 0 and travel
// untouched; a direction shorter than EPS_R8 in every component gives no contact. Shows the wait
// cursor and the progress captions "Positioner: Forward Dropping..." and "Positioner: Backward
// Dropping..."; marks the window busy; clears the `Bucket` grid on every way out. A and B are only read.
void Positioner_Drop(const Model& A, const Model& B, const double* direction, double tolerance,
                     double& travel, std::int32_t& found);
