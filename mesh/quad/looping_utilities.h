// Steps of the loop construction as routines of their own, and measures of the current loop
// (Looping.L2): appending the two sub-loops of a cut, closing a four-node or a six-node loop, two
// width measures and the reference sizes of the split search.
#pragma once

// Appends the two sub-loops of a cut of the current loop between positions i < j along the chain
// held in Candidate (point 1 at i, the point of Type 2 at j): the chain's interior points become
// interior nodes (Type 0, with the chain's size; entry k of Candidate.V2.Edge receives the node made
// for point k), then loop nLoop + 1 runs i, chain, j, .., N, 1, .., i and loop nLoop + 2 runs j,
// reversed chain, i, .., j. The junction angles come from angles (4 values, as the split search
// writes Split_Angles), the areas from areas (Split_Areas); a sub-loop of a loop with a reflex corner
// is marked reflex when one of its copied angles exceeds 180.1 degrees. The loop table and entry list
// must have room (the loop driver makes it, by compression); the node lists grow as needed. The
// parent loop is left as it is. A cut that does not fit the loop (positions out of order or adjacent)
// or a chain whose links do not lead from its first to its last end stops through Fatal_Stop.
void Looping_Append_Subloops(int i, int j, const double* angles, const double* areas);

// Closes the current four-node loop: appends the quadrilateral of positions 1, 2, 3, 4 (done = 1),
// or, where that quadrilateral would turn the wrong way at a corner between boundary nodes only
// (which no move of a free node can mend), or be straight at such a corner with all four nodes on
// the boundary, five quadrilaterals around a ring of four new interior nodes, each side's
// quadrilateral against its side and one inside the ring (done = 2). done = 0 only for a loop of
// fewer than four positions, which is left alone.
void Looping_Quad_From_Four(int& done);

// Closes the current six-node loop by the template its corners call for (the best diagonal when none
// applies); done = 1 when the loop was closed.
void Looping_Six_Node_Fill(int& done);

// Widths of the current loop across its principal axes (from the spread of its nodes about the mean
// of its fan centroids): wmin is lowered to the smaller and wmax raised to the larger extent. A loop
// of fewer than three nodes changes nothing.
void Loop_Principal_Widths(double& wmin, double& wmax);

// Widths of the current loop across the directions turned by 22.5, 45 and 67.5 degrees: wmin is
// lowered to each smaller and wmax raised to each larger extent.
void Loop_Rotated_Widths(double& wmin, double& wmax);

// The short and the long reference size of the current loop as the split search takes them: a code
// that is a multiple of 100 asks for the rule of a loop without reflex corner, any other code for
// the general rule with the short size lowered to the smallest node size of the loop. A long size
// below the system tolerance gives 1 for both.
void Loop_Reference_Sizes(int code, double& smin, double& sref);
