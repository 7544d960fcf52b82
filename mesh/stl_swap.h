// Edge swapping on a compacted STL model: the shared edge P-Q of two triangles (P, Q, R) and (Q, P, S)
// that are degenerate, needle-shaped or folded back onto each other is replaced by the other diagonal
// R-S of the quadrilateral, when a circumcircle test accepts it. Edge and triangle numbers and all
// counts stay; only the vertices that a swapped edge and its two triangles join change, with every
// topology link (T3.Face, T3.Edge, E2.Edge, E2.Face, V3.Edge, V3.Face), the edge's length and both
// normals brought up to date.
//
// Naming for one edge k: T1 and T2 are its two triangles (E2.Face entries 1 and 2); k sits in T1 at
// T3.Edge slot p, and P, Q, R are T1's corners at slots p, p + 1, p + 2; S is T2's far corner. The
// outer edges are Q-R and R-P of T1 and Q-S and S-P of T2.
#pragma once

#include "mesh/stl_record.h"

// Runs passes over the edges 1..nEdge until a pass swaps nothing, at most 10 passes. Every active edge
// (E2.Type >= 1) between two triangles is tried when one of them has a zero normal or a radius ratio
// below EPS_R4, or when both are well shaped but folded onto each other (normals opposite within
// 0.001). Each pass writes "STL_Swap" with its count to the log; swaps is the total. A model with no
// vertices, edges or triangles returns at once with swaps = 0.
void STL_Swap(STL_Model& model, int& swaps);

// Swaps edge k when the test accepts the flip and the new diagonal is not an existing edge:
// swapped = 1, else 0. An inactive edge, one with a single triangle, or links that name items outside
// the model's lists are left alone. Links that contradict each other (k missing from the triangles
// that E2.Face names, or a second triangle that does not hold both ends of k) stop with Fatal_Stop.
void STL_Swap_Edge(STL_Model& model, int k, int& swapped);

// 1 when the flip of k is wanted, else 0. With L = "k is longer than each outer edge" and
// D = "k is longer than R-S" (both beyond the tolerance): two triangles with zero normals, or two with
// radius ratios below EPS_R4, are flipped exactly when L holds. Otherwise the circumcircle of the
// better-shaped triangle is taken (T2's on a tie) with the other triangle's far corner as test point:
// inside accepts, outside refuses, on the circle accepts when L and D hold. Collinear corners (no
// proper circle) refuse unless L and D hold, and then go on with the circle on the longest side.
int STL_Swap_Test(const STL_Model& model, int t1, int t2, int q, int p, int r, int s, int k, int qr, int rp,
                  int qs, int sp);

// 1 when the diagonal R-S would duplicate connectivity, 0 when it is free. beyond_* are the triangles
// across the outer edges from T1 (Q-R, R-P) and from T2 (Q-S, S-P), 0 where there is none. Refused:
// one triangle beyond both Q-R and Q-S, or beyond both R-P and S-P; a triangle beyond Q-R or R-P
// that holds S, or beyond Q-S or S-P that holds R; S among the ring neighbours of R (the edge R-S
// exists already). The ring is built into STL.LV; a ring that cannot be built (topology the walk
// cannot follow) refuses as well, since the edge cannot then be ruled out.
int STL_Swap_Diagonal_Exists(const STL_Model& model, int r, int s, int beyond_qr, int beyond_rp,
                             int beyond_qs, int beyond_sp);
