// Closest points of a segment and of a triangle to a point q, in two or three dimensions (n first).
// A segment point is p = a + t (b - a), a triangle point p = a + s (b - a) + t (c - a) with s, t >= 0
// and s + t <= 1. Distances are returned squared. Degenerate cases are decided by the tolerance
// EPS_R8 compared with squared lengths and with the Gram determinant of the triangle's edges.
#pragma once

// The point p of segment a-b nearest to q, t clamped to [0, 1], d2 = |q - p|^2. A segment with
// |b - a|^2 < EPS_R8 gives its midpoint and t = 0.
void Closest_Point_Segment(int n, const double* q, const double* a, const double* b, double* p, double& t,
                           double& d2);

// The point p of triangle a, b, c nearest to q, with its parameters s, t and d2 = |q - p|^2. Where q
// projects beyond a vertex the nearer of the two edges that meet there answers. A triangle whose
// determinant is below EPS_R8 is searched edge by edge (Closest_Point_Triangle_Edges).
void Closest_Point_Triangle(int n, const double* q, const double* a, const double* b, const double* c,
                            double* p, double& s, double& t, double& d2);

// As Closest_Point_Triangle, by the full region analysis of the quadratic distance form; d2 is that
// form's value, never negative or subnormal. Where a divisor falls below EPS_R8 the answer comes from
// the edge-wise search.
void Closest_Point_Triangle_Exact(int n, const double* q, const double* a, const double* b, const double* c,
                                  double* p, double& s, double& t, double& d2);

// The best of the closest points on the edges a-b, a-c and b-c (each by Closest_Point_Segment), for
// triangles too flat for the determinant; ties go to a-b, then a-c.
void Closest_Point_Triangle_Edges(int n, const double* q, const double* a, const double* b, const double* c,
                                  double* p, double& s, double& t, double& d2);
