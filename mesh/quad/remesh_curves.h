// Boundary curves of the 2-D remeshing. The working boundary (WPCS) is cut at its corner nodes into
// curves, each fitted with a piecewise cubic through its nodes and stored in the curve list (CL), so
// that nodes the pliant passes insert or move land on the die's shape and not on a chord, while the
// corners stay where they are.
//
// Only the loop that holds the lowest-numbered live node is worked on. A node is a corner when its
// code has the kind 2 (code modulo 1000, with the code's sign). Curve parameters run from 0 at the
// curve's first end to 1 at its second, by chord length; inner nodes keep theirs in WPCS.V2.Parm and
// every edge the number of its curve in WPCS.E2.Curve (0 straight).
#pragma once

// Curve_Corners, then Curve_Gen.
void Curve_Gen_Driver();

// Marks corners (code set to exactly 2) by the turn at each node: 30 degrees anywhere, less where the
// two edges at the node differ in length by a factor of 2 or more. Logs "Corner" / "Additional
// Corner" with the node and its position.
void Curve_Corners();

// Cuts the loop at its corners into curves and appends them to CL (numbering continues from
// CL.nCL); a loop with a single corner gets a second one at the middle of its run. A loop without
// corners gets no curve and its edges keep their curve numbers.
void Curve_Gen();

// The point P (x, y, z) on curve k of the edge from node nA to node nB at fraction t (0 at nA, 1 at
// nB); t comes back as the curve parameter of P. A curve number outside the list gives the chord's
// midpoint (x, y; t unchanged) and sets k to 0, marking the edge straight. A corner at an edge end
// that is not an end of the edge's curve stops the run (Fatal_Stop).
void Curve_Point(int& k, int nA, int nB, double& t, double* P);
