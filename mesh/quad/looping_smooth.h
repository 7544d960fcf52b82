// Smoothing of the looping quadrilateral mesh: the sweeps that move free interior nodes towards
// better shaped quadrilaterals, the tests they share, and the smoothing pass that runs the sweeps
// until the mesh comes to rest. Everything works on the process-wide Looping record on the
// user-interface thread; the pass lets the window breathe (Message_Loop_Step) before every sweep,
// so its caller must keep commands that reset the records away while it runs.
//
// Node flags: Looping.V2.Move 1 means the node is still to be smoothed, 0 settled. Looping.V2.Mark
// is the node's smoothing counter: at 0 or less a move goes straight onto the target and adds 1
// (-2 allows three such moves); above 0 every move must pass Laplace_Q4_Angle_Test, and the
// counter grows (at most to 100) when no improvement is found and after every accepted move that
// was not tiny. Only interior nodes (Looping.V2.Type 0) ever move.
//
// "Flag the neighbourhood" sets Move 1 and Mark 0 on the node and every node of its ring; "settle"
// sets both to 0; "refresh" recomputes the node's target size and the measures of its spokes and
// quadrilaterals.
#pragma once

#include "mesh/looping_records.h"

// The plain sweep over nodes first .. last: every flagged interior node gets its ring in lv and moves
// towards the weighted mean of the centroids of its corner triangles (weight: the triangle's area
// times how far the node's corner lies below 180 degrees). A node whose quadrilaterals are all near
// square (shape above 0.9999) is settled; a ring with a quadrilateral below 0.0001 is flagged and the
// node moves freely. A free move that would fold a corner of the ring that is proper now is refused
// like a failed checked move. After a move the ring's flags follow the change in shape (only when
// first differs from last), and the node's spokes and far edges are offered to the edge swap.
// moved := the number of nodes moved. lv holds no useful content afterwards.
void Laplace_Q4_Smoothing_Local(LV_Record& lv, int first, int last, int& moved);

// The angle-based sweep: every spoke is turned about its far end so that it bisects the angle there
// (a spoke ending at a boundary node also moves its length halfway towards that node's target size);
// the target is the mean of the spokes' proposals, and every move passes the angle test (full, half
// or third step).
void Laplace_Q4_Smoothing_Angle_Based(LV_Record& lv, int first, int last, int& moved);

// The centroid-based sweep: flagged interior nodes with a counter below 4 move onto the weighted
// centroid target (a corner above 180 degrees pulls through the mirror image of the node), judged by
// the angle test, or, where the edge lengths around the node spread by sqrt(3) or more, taken unless
// the step is below 0.001 of the target size or the move would fold a proper corner of the ring. A
// moved node flags its ring.
void Laplace_Q4_Smoothing_Centroid_Based(LV_Record& lv, int first, int last, int& moved);

// result := -1 when moving node n to T would bring a corner at n or at one of its two neighbouring
// corners, in some quadrilateral of the ring lv, to 0 or below or to pi or above while that corner is
// proper now (corners of the ring folded already do not let others fold); 1 when T lowers both the
// largest and the mean deviation of those corners from 90 degrees; 0 otherwise.
void Laplace_Q4_Angle_Test(int n, const LV_Record& lv, const double* T, int& result);

// After an accepted move of node n by the vector step: a step below a counter-scaled share of the
// node's target size in an undistorted ring settles the node; otherwise the counter goes up.
void Laplace_Q4_Settle(int n, const LV_Record& lv, const double* step);

// result := 1 when a live quadrilateral of the ring lv has a shape below 0.85 or a corner below 60 or
// above 120 degrees, else 0.
void Laplace_Q4_Distorted(const LV_Record& lv, int& result);

// The smoothing pass. mode 0: every node is flagged with counter -2, then marked (mode 0); mode 1:
// flags kept, marked with mode 1; mode 2: marked afresh, and a centroid-based run follows; other
// modes: flags kept, no marking. Runs plain sweeps (at most 100, ending when nothing moves or the
// moved count repeats 11 times in a row), then angle-based sweeps (at most 100, until nothing moves),
// each after a Message_Loop_Step and followed by a Set_Progress percentage. Refreshes the target
// sizes and measures of the whole mesh first. Within the pass a node whose checked move found no
// improvement is not tested again while its ring stays as it was (no node of it moved, no swap or
// collapse since), and an edge whose swap offer the valence rules declined is not offered again
// until a swap or collapse: the decisions are those of sweeps that test every time, at a fraction of
// the work.
void Laplace_Q4_Smoothing(int mode);
// The same pass trusting the sizes and measures already stored.
void Laplace_Q4_Smoothing_Cached(int mode);
// Tells the sweeps that the connectivity of the mesh changed, so that nothing they remember of a
// node's ring or of a declined swap offer is trusted without a fresh look. The edge swap and the
// doublet collapse call it before they change anything: they are the changes a smoothing pass can
// meet (through the swaps it offers); moves of nodes are noted by the sweeps themselves. A routine
// that changes the connectivity while a pass runs must call it too, before its change.
void Laplace_Q4_Note_Change();

// Plain sweeps only, on the flags as found, at least one and at most 200, with no refresh, marking,
// progress or message-loop step.
void Laplace_Q4_Smoothing_Plain();
