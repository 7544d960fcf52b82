// The stages of the 2-D remeshing, each on its own, so that a caller (and the remeshing driver
// Remesh_2D, mesh/quad/remesh_2d.h) can run the remeshing stage by stage on the process-wide records:
// the working boundary WPCS built from the die record, its signed area, the touch distance, one run
// of the looping mesher with the degeneracy test, the copy of the mesh into the die run of E2D with
// its profile-reducing renumbering, a diagnostic dump of the working boundary, and the audible
// signals.
//
// The die record is DIE2 (mesh/analysis_records.h): its boundary DIE2.Mesh (Mesh_XY, Mesh_Node the
// node codes, Mesh_Weight the curvature values) is what the remeshing meshes.
//
// Degeneracy test: the smallest corner angle (Looping.Q4.Angle), normalised area (Aext), shape measure
// (Aspect) and normalised edge length (Looping.E2.Lext) of the mesh in Looping; an empty list gives
// the largest double. A mesh with any of them below EPS_R8 is degenerate: three double beeps
// (Remesh_Beep kind 2) and result -1; else result 1. A minimum equal to EPS_R8 passes.
//
// Single-threaded, on the user-interface thread.
#pragma once

#include <cstdint>
#include <string>

#include "base/typed_array.h"
#include "mesh/analysis_records.h"
#include "mesh/looping_records.h"

// The node work list of the result's renumbering (one integer per node that travels with its node).
// Empty between calls.
extern Array_I4 Remesh_Node_Work;

// Builds the working boundary as one closed loop of the n = dies.Mesh.nMesh die nodes: node k from
// die node k (position, code, curvature; Actv 1, the other node values 0), links to k - 1 and k + 1
// around the loop, edge e from node e to node e + 1 (the last back to node 1) with code 1, or 1001
// when both its ends carry codes above 999; capacities n + 100. Then the signed area (as WPCS_Area
// computes it) and, for the process-wide WPCS, the node sizes and edge values (WPCS_V2_Update,
// WPCS_E2_Update). n = 0 only clears the record. Die lists shorter than n stop through Fatal_Stop.
void WPCS_Fill_From_DIES(DIE2_Record& dies, WPCS_Record& wpcs);

// WPCS.Area := half the sum, over the loop of the first node with a positive code walked through
// the previous-node links, of x_k y_p - x_p y_k (p the node before k): positive when the next-node
// links run clockwise, 0 with no node of positive code. The walk ends where a link leaves the node
// range and after at most WPCS.V2.nXYZ steps, so a broken loop cannot hold it.
void WPCS_Area();

// Logs "NUMEL_target" with the target and WPCS.Area, sets the touch distance
// WPCS.Touch = min(sqrt(max(WPCS.Area / 2000, 0)) / 5 / 10, Density.BD / 5 / 10) (0 for a
// counter-clockwise loop), logs "touch" with it, and refreshes every node size and edge value.
void Remesh_Touch(int NUMEL_target);

// One run of the looping mesher on WPCS (Looping_Mesh_Generate with the base size Density.BD) and
// the degeneracy test: result 1 a usable mesh, -1 a degenerate one (the signal has sounded), 0 the
// mesher made no mesh (no signal). Stops of the mesher's checks pass on to the caller.
void Remesh_Mesh_And_Check(int& result);

// Copies the mesh of Looping (nodes, quadrilaterals) into the die run of E2D and renumbers its nodes
// to reduce the profile (Renumber_Nodes), with Remesh_Node_Work as the per-node list. The result is
// built and renumbered aside and moved into E2D.Die_Run (Node_Count, Nodes, Quad_Count, Quads) only
// when all has succeeded: a stop on the way leaves E2D as it was. Remesh_Node_Work is empty again
// afterwards on every path; Looping and WPCS are left as they are.
void Remesh_Result_Renumber();

// The text of the dump "remesh.inp" of the working boundary: a line with the number of edges of kind
// 1 (I10), then, walking the next-node links from the first node of positive code, one line per node
// with its position in the walk (I10) and x, y (F20.11 each). The walk ends as WPCS_Area's does.
// found := 1 when there was a start node, else 0. Lines end in CR LF.
std::string Remesh_Dump_Text(int& found);

// Writes Remesh_Dump_Text into the program's log folder under a unique name (Write_Log_Dump with
// the stem "remesh"); a write that fails is logged and goes no further. Returns the path, empty when
// nothing was written.
std::string Remesh_Dump_Write();

// Writes the dump; result := 0 when the working boundary has no node of positive code, else the
// degeneracy test's result for the mesh in Looping.
void Remesh_Dump(int& result);

// Sounds `count` signals of one kind (none for a count below 1 or a kind other than 1, 2, 3): 1 a
// short click, 2 a double beep (the remeshing's alert), 3 a long double beep. Each signal is one call
// of the beep hook; nothing waits between them.
void Remesh_Beep(int kind, int count);

// An element-count band check that makes no test: result := 0.
void Remesh_Count_Check(int mode, int NUMEL_target, int& result);
