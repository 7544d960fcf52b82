// Edge swapping in the quadrilateral mesh of the Looping record. Two quadrilaterals P and Q sharing an
// interior edge e form a hexagon; e is one of its three diagonals that cut it into two
// quadrilaterals, and a swap replaces it by one of the other two. The choice goes first by node
// valence (the distance of each node's number of quadrilaterals from its ideal, Looping.V2.Ideal at a
// boundary node and 4 inside) and on ties by the shape quality of the quadrilaterals. After a swap
// the six outer edges of the hexagon are offered in turn, so one swap may start a cascade.
//
// Names of one swap: in P the edge e sits at slot k, A1 .. A4 are P's corners at slots k .. k + 3
// (A1 to A2 is e), and B1 .. B4 are Q's corners from e's slot in Q (B1 = A2, B2 = A1). The hexagon
// runs counter-clockwise A1, B3, B4, A2, A3, A4; direction 33 is the diagonal A3-B3 and direction 44
// the diagonal A4-B4.
//
// Swap codes: 0 no swap; 33 or 44 swap that way; -33 or -44 swap that way only when the shape
// improves; 34 the better shaped of 33 and 44; -34 the best shaped of all three, keeping the current
// diagonal unless one of the others is strictly better.
//
// Everything works on the process-wide Looping record on the user-interface thread. Broken adjacency
// around the edge is an internal consistency check (Fatal_Stop).
#pragma once

// Tries to swap edge e. mode 0: by the valence and shape rules, after removing a doublet (an interior
// node on two quadrilaterals) at an end of e when both ends are interior and neither quadrilateral
// touches the boundary (Looping_Collapse_Node; count is then left as it is); -1: by the rules, and where they
// decline, forced onto A3-B3 when both are interior nodes, else onto A4-B4 when both are; 33 or 44:
// that direction; 1: not supported (logs "Special case" and stops). A boundary, deleted or unknown
// edge, two quadrilaterals that share a second edge, or fewer than three quadrilaterals at an end of
// e leave the mesh unchanged. A swap adds 1 to count; count is also the cascade depth: the six
// outer edges of the hexagon are then offered with mode 0, each with its own counter starting at
// the new count, unless it exceeds 100 or the whole cascade of the outermost offer (the swaps of all
// its branches) has made 1000 swaps, which bounds its work. The swapped edge keeps its number and the two
// quadrilaterals keep theirs; the nodes around the place get Looping.V2.Move 1 and Mark -1.
void Looping_Swap_Edge(int mode, int e, int& count);

// True when Looping_Swap_Edge(0, e, count) is sure to leave the mesh and count as they are, judged on
// the connectivity, the node kinds and the valences alone: a boundary, deleted or unknown edge, or
// one the valence rules decline with no doublet at an end. The answer holds while none of those
// changes (node moves do not touch it).
bool Looping_Swap_Offer_Declined(int e);

// Looping_Swap_Edge(0, e, count) right after Looping_Swap_Offer_Declined(e) gave false, with nothing
// changed since: the valence rules that answer already asked are not asked again.
void Looping_Swap_Edge_Offered(int e, int& count);

// Sweeps over all interior edges whose end nodes have at least three quadrilaterals, offering each
// with mode 0, while a sweep swaps something, at most 10 sweeps; one log line "nC1" per sweep with
// the sweep number and its swaps. count = the swaps made.
void Looping_Swap_Pass(int& count);

// Recounts the valences, then sweeps over the interior edges from an interior node to a boundary
// node whose valence differs from its ideal: too many quadrilaterals offers the edge with mode -1,
// too few with mode 0. At most 10 sweeps, while a sweep swaps something; one log line
// "Looping_Swap_Boundary" per sweep with its swaps. count = the swaps made.
void Looping_Swap_Boundary(int& count);

// The swap code for the hexagon of edge A1-A2 (A2 = B1): 0, 33, 44, or the shape comparison's result.
void Looping_Swap_Choose(int A1, int A2, int A3, int B3, int A4, int B4, int& code);

// result = 0, 33 or 44 for code ±33, ±44, ±34 by the shape qualities of the three configurations.
void Looping_Swap_Compare(int code, int A1, int A2, int A3, int B3, int A4, int B4, int& result);

// quality[0..1] := the shape qualities of the two quadrilaterals nodes[0..3] and nodes[4..7]
// (counter-clockwise corners); lengths and angles are work arrays of eight doubles.
void Quad_Pair_Quality(const int* nodes, double* lengths, double* angles, double* quality);
