// The 2-D remeshing of a die: the one entry through which the die mesh generation turns the die
// boundary it extracted into the quadrilateral mesh of the die structural analysis.
//
// Input: the die record DIE2 (mesh/analysis_records.h; its boundary DIE2.Mesh in loop order with node
// codes and curvature values, the stress samples DIE2.Geom, the value windows Die_Box and the enclosed
// area Area), the base element size Density.BD set by the caller (the working boundary's first sizes
// come from it) and the element count the user asked for. Output: the die run of E2D (Node_Count, Nodes,
// Quad_Count, Quads) and the calibrated base size Density.BD. DIE2 is only read.
//
// The run: the working boundary WPCS from the die boundary; the density quadtree settles Density.BD so
// that about NUMEL_target elements come out; the die boundary is cleaned and untangled; then the meshing
// cycle: boundary curves, pliant redistribution of the boundary nodes, an even number of boundary edges,
// the looping mesher with its improvement phases. A failed mesh leads to shaving of the boundary, a
// degenerate one (three double beeps) to marking and untangling, and another cycle. The accepted mesh
// goes into E2D with its nodes renumbered to reduce the profile. The log gets "NUMEL_target" (the request
// and the boundary's signed area) before the cycle and "NUMEL, NUMEL_target" (the elements made and the
// request) at the end.
//
// The window is marked busy (Busy_Mark) for the whole run, since the long passes keep it alive through
// the keep-alive hook. The work records WPCS, Looping, Candidate, Qtree, CL, the bucket grid, the density
// regions and the node work list are empty afterwards, on success and on failure alike.
#pragma once

#include "mesh/quad/remesh_failure.h"

// The most meshing cycles one run makes before it gives up.
constexpr int REMESH_CYCLE_MAX = 20;

// Meshes the die boundary of DIE2 into E2D.Die_Run with about NUMEL_target quadrilaterals.
// status := 1 when the mesh was made, failure of kind None. status := 0 when it was not, with failure
// saying why (the caller words it for the user); E2D then keeps the mesh it had. A run fails when the
// die boundary is empty, when the density calibration refuses the request or the die (a request below
// one element or above what the mesher can make, a die of no area or of an area tiny against its
// extent's square, a boundary coordinate that is no finite number: each its own kind), when another
// internal consistency check stops it (Fatal_Stop: Internal_Check with the check's text), when the
// meshing cycle runs REMESH_CYCLE_MAX times without an accepted mesh, or when a repair after a failed
// or degenerate mesh leaves the working boundary as it was (another cycle would repeat the last).
// Every failure logs "Remesh_2D failed: <Remesh_Failure_Log_Text>"; one after the working boundary was
// built also writes it to the "remesh.inp" dump in the log folder.
void Remesh_2D(int NUMEL_target, int& status, Remesh_Failure& failure);
