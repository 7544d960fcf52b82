// Keeping the derived values of the working boundary WPCS (mesh/looping_records.h) in line with its
// geometry. Every routine that moves, inserts or removes a boundary node runs WPCS_V2_Update for the
// moved or new nodes first and then WPCS_E2_Update for the edges that touch them: the edge values
// read the node sizes.
//
// Ranges first .. last are 1-based and inclusive; deleted items (negative Type) are skipped and keep
// their old values; last below first does nothing; a range past the end of the lists stops at the end.
#pragma once

// WPCS.V2.Size of every node first .. last that is not deleted: the target size of the density field
// at the node (Density_Size_At_Point; 0 while no base size is set). first < 1 or last < 0 logs the
// two numbers and stops with "WPCS_V2_Update".
void WPCS_V2_Update(int first, int last);

// WPCS.E2.Leng, Lext and Norm of every edge first .. last that is not deleted, from the current node
// coordinates and sizes. Lext = 2 Leng / (size at the start + size at the end), 0 for an edge shorter
// than the tolerance; Norm is the unit normal on the left of the edge (start to end turned by +90
// degrees), (0, 0) for a vanishing edge. End sizes summing below the tolerance stop with
// "exts < EPS (Extent_Edge)". first < 1 or last < 0 logs the two numbers and stops with
// "WPCS_E2_Update".
void WPCS_E2_Update(int first, int last);

// P (x, y, 0) := the point at fraction t (0 at n1, 1 at n2) along edge e, whose end nodes the caller
// passes as n1 and n2. On an edge of kind 1 that follows a boundary curve (WPCS.E2.Curve naming an
// entry of CL) the point lies on the curve (Curve_Point) and t comes back as its curve parameter; a
// proposed midpoint (t = 0.5) that lies too far from the chord's middle (farther from an end than
// the ends are apart, or more than three times as far from one end as from the other) is replaced
// by the chord midpoint and the edge becomes straight (Curve 0). Every other edge is straight: P on
// the chord at fraction t, t unchanged, Curve set to 0.
void WPCS_Edge_Point(int e, int n1, int n2, double& t, double* P);
