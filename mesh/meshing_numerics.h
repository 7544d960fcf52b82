// Small numerical building blocks of the 2-D meshers and the result readers: centroid smoothing of
// triangle and quadrilateral meshes, an LU solver for small dense systems, the spacing kernels that
// turn a normalised node distance into a force, a quadrilateral shape energy, segment intersection
// tests, the cone and diagonal tests on the quad mesher's current loop, and a point-to-segment
// distance.
//
// Plane points are two doubles (x, y); node coordinate lists hold node n at 2n - 1, 2n (from 1).
// Element lists hold 1-based node numbers, three per triangle or four per quadrilateral. A fixed-node
// list holds one value per node: 0 free, anything else fixed. Dense n x n matrices are stored column
// by column: entry (i, j) at position (j - 1) * n + i. The tolerance is EPS_R8 unless a routine takes
// its own.
#pragma once

// Five sweeps of centroid smoothing on n nodes (xy, 2n values) and m elements. In each sweep every
// free node that belongs to at least one element moves to the mean of the centroids of its elements,
// all from the coordinates of the previous sweep; fixed nodes and nodes in no element stay.
// Smooth_T3_Centroids sums the corners of each incident triangle and divides by 3k (k incident
// elements), Smooth_T3_Centroids2 averages the triangle centroids; Smooth_Q4_Centroids sums the four
// corners and divides by 4k, Smooth_Q4_Centroids2 averages the Centroid_Q4_2D centroids.
void Smooth_T3_Centroids(double* xy, const int* tri, const int* fixed, int n, int m);
void Smooth_T3_Centroids2(double* xy, const int* tri, const int* fixed, int n, int m);
void Smooth_Q4_Centroids(double* xy, const int* quad, const int* fixed, int n, int m);
void Smooth_Q4_Centroids2(double* xy, const int* quad, const int* fixed, int n, int m);

// c = (p + q + r) * 0.3333333333333333.
void Centroid_T3_2D(const double* p, const double* q, const double* r, double* c);
// c = the mean of the centroids of the triangles (p, q, r) and (p, r, s), not weighted by area.
void Centroid_Q4_2D(const double* p, const double* q, const double* r, const double* s, double* c);

// Solves a x = b by Gaussian elimination with column pivoting (n >= 1). mode >= 1 factors a in place
// first (unit lower factor below the diagonal, upper factor on and above it) and sets perm, the
// column order; mode <= 0 takes a and perm as factored by an earlier call, so further right-hand
// sides cost only the substitutions. On success status = 1, b holds the solution in the order of the
// unknowns and x the same solution in pivoted order. Any pivot below tol in magnitude, the last one
// included, gives status = 0 (a singular matrix) and leaves b and x as they were; a then holds a
// partial factorisation. n < 1 gives status = 0.
void Mat_LU_Solve(double* a, double* b, double* x, int* perm, int n, int mode, double tol, int& status);
// The factoring of Mat_LU_Solve alone: status 1, or 0 on a pivot below tol (the last one included).
void Mat_LU_Factor(double* a, int* perm, int n, double tol, int& status);

// f = the spacing kernel of kind at the normalised distance r:
// 1: cos(pi t), t = r clamped to [0, 1];
// 2: 1/r^13 - 1/r^7 (r > 0);
// 3: 1.25 r^3 - 2.375 r^2 + 1.125 below r = 1.5, else 0 (repulsive below 1, attractive up to 1.5);
// 4: (1 - r^4) 2.718281828^(-r^4);
// 6: 0.1 (1 - r^3) 3^(-r^4) below 1, -0.1 (1 - s^3) 3^(-s^4) with s = 2 - r up to 2, then -0.1;
// 5 and any other kind: (1 - r^3) 3^(-r^4).
void Spacing_Force(int kind, double r, double& f);

// e = wq S + wr max(M - S, 0) + ws (|0.5 - min(a1, a4) / b1| + |0.5 - min(a2, a3) / b2|)^2, where
// c_i = 1 + cos(2 a_i), S their mean and M their largest, for shape = (a1, a2, a3, a4, b1, b2).
// A mode other than 0 or 100 gives e = 0.
void Quad_Shape_Energy(int mode, const double* shape, double wq, double wr, double ws, double& e);

// out = 1 when the segments a-b and c-d cross properly or touch: an end on the other segment, a
// shared end and a collinear overlap all count. One implementation with Segments_Meet_2D.
void Segments2D_Intersect(const double* a, const double* b, const double* c, const double* d, int& out);
// out = 1 only when the segments cross properly; touching never counts. One implementation with
// Segments_Cross_2D.
void Segments2D_Cross(const double* a, const double* b, const double* c, const double* d, int& out);

// The following work on the current loop of the Looping record: the node at loop position i is
// Looping.L2.Node(i), i = 1 .. Looping.L2.nList, cyclic; its coordinates come from Looping.V2.XY.
// Positions outside the loop, or nodes without coordinates, give ok = 0.

// ok = 1 when the node at loop position q lies in the cone of the loop's interior at position k: a
// convex corner must see it strictly left of both of its sides, a reflex corner must not have it
// in the reflex wedge.
void Loop_In_Cone(int k, int q, int& ok);
// ok = 1 when the segment between loop positions k and q meets no other loop edge (Loop_Diagonal_Clear).
void Loop_Diagonal(int k, int q, int& ok);
// ok = 1 when the segment between the nodes at loop positions k and q crosses or touches no loop edge
// that has neither k nor q as an end position (Segments2D_Intersect); 0 at the first one that does.
void Loop_Diagonal_Clear(int k, int q, int& ok);

// Distance of p from the segment a-b. Presets: mode 0 gives found = 0 and dist = 0, mode 1 found = 1
// and dist = |p - a|, mode 2 found = 1 and dist = |p - b|, other modes set nothing. When the foot of
// the perpendicular lies in the inner part of the segment (or the segment is shorter than the
// tolerance) dist = the distance to the nearest segment point and found = 1; otherwise the presets
// stand.
void Point2D_Segment_Distance(int mode, const double* p, const double* a, const double* b, double& dist,
                              int& found);
