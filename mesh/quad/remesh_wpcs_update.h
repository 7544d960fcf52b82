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

// The guard for a point P (x, y; replaced in place) proposed for the middle of the chord A-B at
// fraction t: only at t = 0.5 (within the tolerance), and only when P lies clear of both ends and the
// chord has a length, P becomes the chord midpoint when it lies farther from an end than the ends
// lie apart, or more than three times as far from one end as from the other. replaced := 1 when P
// was replaced, else 0. WPCS_Edge_Point applies it to every curve midpoint it proposes.
void Curve_Midpoint_Guard(double t, const double* A, const double* B, double* P, int& replaced);

// The kind of a working-boundary code: its remainder modulo 1000 with the code's sign, so that a
// deleted item (negative code) has neither kind 1 nor kind 2.
inline int WPCS_Kind(int code) { return code % 1000; }

// Activity of the ordinary (kind-1) nodes of the pliant passes.
struct WPCS_Activity {
    int active = 0;   // Actv 1
    int settled = 0;  // Actv 0
    int ordinary = 0; // Actv not negative
};
WPCS_Activity WPCS_Count_Activity();
