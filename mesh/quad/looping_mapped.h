// Mapped loops and the split-pair search of the looping mesher, for meshing four-sided regions as
// structured grids. Both act only while the mesher takes no sizes from the density field
// (Density.Graded 0); otherwise they return at once and the general split search decides.
//
// Both work on the current loop Looping.L2 (positions 1 .. n cyclic, interior angles in radians).
#pragma once

// Looks for exactly four corners (positions within a tolerance of a right angle, the tolerance
// narrowed or widened from 45 degrees until four remain, at most 75 degrees). result 0: nothing done.
// result 1: the two pairs of opposite sides have equal node counts and the loop has been filled
// with a mapped grid of quadrilaterals (new interior nodes and quadrilaterals appended to Looping).
// result 2: a cut is proposed between the side with the most nodes and the side opposite to it: p1 <
// p2 are the proposed positions, p3 and p4 the half-widths of the search windows around p1 and p2.
void Looping_Mapped_Loop(int& p1, int& p2, int& p3, int& p4, int& result);

// Scores every pair of positions in the windows of half-widths w1 around p1 and w2 around p2 by the
// angles the cut would make at its two ends, and returns the best pair as p1 < p2 (0 and 0 when none
// passes the angle checks) with its four junction angles and two sub-loop areas, in the form the
// general split search gives them.
void Looping_Pair_Search(int& p1, int& p2, int w1, int w2, double* angles, double* areas);
