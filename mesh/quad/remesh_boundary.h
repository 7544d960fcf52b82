// Preparing and repairing the working boundary (WPCS) between the meshing attempts of the 2-D
// remeshing: an even number of free edges before the looping mesher runs, and, after a failed or
// degenerate mesh, the removal of spikes and self-crossings where the mesher had trouble.
//
// A code's kind is its remainder modulo 1000 with the code's sign: free nodes and edges have kind 1,
// deleted items a negative code. Every change runs WPCS_V2_Update for the changed nodes and then
// WPCS_E2_Update for their edges.
#pragma once

// Makes the number of free edges even by splitting the longest free edge or collapsing a short one,
// whichever disturbs the edge sizes least, then marks the nodes whose two edges are badly balanced,
// smooths them (Laplace_E2_Smoothing with law 6) and logs the length histogram. An even count only
// logs "nEven".
void Remesh_Even_Boundary();

// After a failed meshing attempt: marks the boundary nodes nearest to the mesher's last loop
// (Looping.L2), removes the spikes among them and cuts self-crossings of the boundary. changed = 1 when
// it removed or cut anything, else 0; the caller repeats it (with cleaning) while it is 1.
void Remesh_Shaving(int& changed);

// After a degenerate mesh: marks the boundary nodes next to the degenerate quadrilaterals of Looping
// and moves each to the midpoint of its neighbours.
void Remesh_Mark_Degenerate();

// Spike pass: walks the loop of the first live node and removes every node (only nodes with Actv 1
// when marked_only is non-zero) whose angle between its neighbours is at most T (radians), or its
// next node, whichever lies where the boundary runs less straight. Walks again while a walk changed
// something. count = spikes removed; changed = 1 when there was one (left alone otherwise).
void Remesh_Spike_Pass(double T, int marked_only, int& changed, int& count);

// Crossing pass: finds the pair of crossing or touching edges of the loop that lie farthest apart
// along it, cuts away the part of the loop between them (the node at the cut moves to the crossing
// point and becomes a corner) and starts again until no pair crosses. count = cuts made; changed = 1
// when there was one (left alone otherwise).
void Remesh_Crossing_Pass(int& changed, int& count);
