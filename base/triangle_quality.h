// Shape measures of a triangle, 1 for an equilateral triangle and 0 for a degenerate one, and two
// tests that decide whether the diagonal shared by two triangles should be swapped. Space points are
// three doubles, plane points two.
#pragma once

// Shape measure q in [0, 1] of the space triangle p1, p2, p3 by mode: 1 none (q = 0); 2 the radius
// ratio 2 r / R; 3 (shortest edge / sqrt 3) / R; 4 and every other mode (the system uses 0)
// 16 A^2 / (L1 L2 L3 (L1 + L2 + L3)) from the edge lengths. Degenerate triangles give 0.
void Tri_Quality(int mode, const double* p1, const double* p2, const double* p3, double& q);

// Tri_Quality for a plane triangle. Every mode measures both orientations alike; mode 2 gives 0 for
// collinear corners (twice the signed area within the tolerance band).
void Tri_Quality_2D(int mode, const double* p1, const double* p2, const double* p3, double& q);

// Delaunay angle criterion for the edge p1-p2 shared by the triangles (p1, p2, p3) and (p1, p2, p4):
// swap = 1 when the two angles opposite the edge add up to more than pi, or, with the four points on
// one circle, when p1-p2 is the longer diagonal; else 0.
void Swap_Test_Angles(const double* p1, const double* p2, const double* p3, const double* p4, int& swap);

// Circumcircle criterion for the same configuration: the circle of the better-shaped triangle is
// taken, and swap = 1 when the other triangle's far corner lies inside it. When that does not decide
// (poor triangles, collinear corners, the point on the circle), swap = 1 only when p1-p2 is the longest
// edge of both triangles and longer than p3-p4.
void Swap_Test_Circle(const double* p1, const double* p2, const double* p3, const double* p4, int& swap);
