// The cut chain of a loop split: when the loop driver has chosen two positions i < j of the current
// loop (Looping.L2), Candidate_Build lays a chain of points in the Candidate record along the straight
// line from the node at position i to the node at position j, with as many points as the target size
// asks for and with a point count that keeps both sub-loops even (each loop must end as
// quadrilaterals). Point 1 is the end at position i (Type 1), point 2 the end at position j (Type 2);
// interior points (Type 0) are numbered from 3 and their chain order is given by the links alone.
// The chain is refined by the chain pass, edited by splits and collapses, and relaxed.
//
// The sub-loop made of positions i .. j and the chain's interior points has u + j - i - 1 nodes, u the
// number of live chain points; the other sub-loop has the same parity when the loop is even.
// A chain left with an odd sub-loop, vanishing sizes or a broken link is an internal consistency
// failure: it stops through Fatal_Stop, which the meshing run catches.
#pragma once

// Builds and adjusts the chain for the cut from loop position i to loop position j (i < j).
void Candidate_Build(int i, int j);
// The adjustment of Candidate_Build (fine adjustment, parity repair and check, relaxation) on the
// chain already held in Candidate.
void Candidate_Adjust(int i, int j);
// Splits the live chain edge of largest extent (the first of equal ones; edge 1 when none is live).
void Candidate_Split_Longest();
// Collapses the live chain edge of smallest extent (the first of equal ones; edge 1 when none is live).
void Candidate_Collapse_Shortest();
// ok = 0 when the current loop's area is too small for its quadrilaterals at the mean target size of
// its nodes (twice the area extent per quadrilateral at most 1); otherwise ok is left as it was.
// Nothing happens without graded sizes. A loop of fewer than four nodes has no quadrilateral count:
// ok = 0.
void Looping_Loop_Area_Check(int& ok);
