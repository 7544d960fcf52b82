// The valence repair of the quadrilateral mesh's interior: free interior nodes with five or more
// edges next to two free nodes with only three are relieved by inserting one quadrilateral, either
// by opening the node along one of its edges (Looping_Split_Edge) or by splitting it in two across
// three of its quadrilaterals (Looping_Split_Node). Both keep every face a quadrilateral and every
// reference of the Looping record current (node edge and face, edge ends and faces, quadrilateral
// corners and edges, valences), refresh the size of the new node and the measures of what changed,
// mark the touched nodes for the local smoothing, smooth them and offer the touched edges to the edge
// swap. Works on the process-wide Looping record and its ring Looping.LV; a broken edge found by
// Looping_Split_Edge stops through Fatal_Stop before anything is changed.
#pragma once

// Repeats passes over the free nodes (each pass over the nodes that existed when it began, at most
// ten passes, until a pass splits nothing) and picks at each overloaded node the split that fits
// its ring. splits := the number of splits made.
void Looping_Split_Edge_Pass(int& splits);

// Splits edge nE at its midpoint and opens the node at the edge's start in its first quadrilateral
// (Looping.E2.Face(2 nE - 1)) into a new quadrilateral; the new node gets three edges. nV must be an
// end of the edge (else Fatal_Stop "n1 /= nV .and. n2 /= nV") and the edge must have a quadrilateral
// on both sides that agree about it (else Fatal_Stop "kQ1 /= nQ" or
// "nE1 /= kE1 .or. nV1 /= kV2 .or. nV2 /= kV1"). done := 1 when the split is made.
void Looping_Split_Edge(int nV, int nE, int& done);

// Splits the free centre node nC in two across the three quadrilaterals that follow the odd ring
// position nP of its ring (which must be in Looping.LV, as Looping_Supporting_Quadrangles leaves it,
// with at least five entries): the three move to a new node of four edges between nC and the
// corner opposite it in the middle one, and nC loses two edges. done := 1 when the split is made.
void Looping_Split_Node(int nC, int nP, int& done);
