// The node-by-node and whole-boundary passes of the pliant redistribution of the working boundary
// WPCS (mesh/looping_records.h): edge split, the removal of one end of an edge and the two passes
// built on it (pliant collapse and clean), the subdivision of long edges, the density refinement
// where edges stay short, the histogram of normalised edge lengths and the node smoothing kernel.
//
// Indices are 1-based. A code's kind is its remainder modulo 1000 with the code's sign: kind 1
// ordinary nodes and edges take part, kind 2 nodes (corners, curve ends) stay fixed, deleted items
// (Type -1) have no kind. Nothing is compacted: splits append, removals mark Type -1 and relink.
// After every change WPCS_V2_Update runs for changed nodes and WPCS_E2_Update for their edges.
// Inconsistent links are programming errors and stop the run through Fatal_Stop with the check's
// text.
#pragma once

// Strictness exponent of the length tests for a node with the given move counter: 3 up to 20 moves,
// 2 up to 40, 1 beyond (the plain thresholds 1/sqrt(2) and sqrt(2)).
int Pliant_Strictness(int iter);

// Inserts a new node in the middle of edge e (on its curve when it follows one) and a new edge from
// it to e's end node; e keeps its start. The lists grow by 1000 entries when full. Link failures stop
// with "WPCS_Split-aaaa" (start node not linked to the end) or "WPCS_Split-bbbb".
void WPCS_Split(int e);

// Remove one end of edge e (a its start, b its end): N1 removes a and keeps b, N2 removes b and keeps
// a. The edge and the node get Type -1; the kept node takes over the removed node's other edge, which
// is refreshed. The neighbourhood is activated with Iter 0. Removing a kind-2 node makes the
// remaining edge straight.
void Bossen_E2_Edge_Collapse_N1(int e, int a, int b);
void Bossen_E2_Edge_Collapse_N2(int e, int a, int b);

// Removes node r, an end of edge e; done = 1. An r that is not an end of e stops with
// "Bossen_E2_Edge_Collapse".
void WPCS_Collapse_Node(int r, int e, int& done);

// Removes the better end of the kind-1 edge e: a node not marked by the die extraction before a
// marked one, an ordinary node before a fixed one, the end towards a degenerate neighbour, the end
// whose shorter neighbouring edge can absorb e, else the end where the boundary runs straighter.
// done = 0 when it declines (deleted or not kind 1, both ends fixed, a 1001 edge between two marked
// nodes above 1001). The second argument is not used.
void WPCS_Collapse_Edge(int e, int unused, int& done);

// Pliant collapse pass over the active ordinary nodes: a node with a too short edge is removed along
// its shorter edge. Logs "nC  " and the count. law is not used.
void Bossen_E2_Edge_Collapse(int law);

// Clean pass: removes (by WPCS_Collapse_Edge) the ends of the shortest edges while their normalised
// length is at most 0.5, whatever their activity. Logs "Bossen_E2_Clean" and the count. flag is not
// used.
void Bossen_E2_Clean(int flag);

// Splits the longest kind-1 edges while Lext^2 / sqrt(2) >= 1, at most a quarter of the edges per
// sweep and at most ten sweeps; changed = 1 when something was split.
void Bossen_E2_Subdivision(int& changed);

// Registers circular refinement regions (kind 11) around the active nodes of edges that stay clearly
// short (Lext 0.2 .. 1/sqrt(2)) where the region would still refine the size in force
// (Density_Region_Refines); changed = 1 when a region was registered (the boundary's sizes and lengths are
// then refreshed).
void Bossen_E2_Density(int& changed);

// Writes the histogram of the kind-1 edges' normalised lengths to the program log: 21 bins with the
// single-precision edges 0.05, 0.15, .. 1.95, then the minimum, maximum and average.
void E2_Length_Histogram();

// One smoothing pass over the nodes first .. last: every active ordinary node slides along one of
// its edges (or that edge's curve) by the spacing forces of law on its two edges. phase 0 and 1 only
// count moves; phase 2 also settles nodes whose move was small and whose edges are balanced. With
// first /= last a move that improves the node noticeably wakes its neighbours.
void Bossen_E2_Smoothing(int law, int phase, int first, int last);
