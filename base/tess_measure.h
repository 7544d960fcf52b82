// Triangle measures of the polygon tessellation: circumscribed and inscribed circles, the angle at a
// corner and the shape quality 2r/R (1 for an equilateral triangle, towards 0 for a flat one). Points
// are two doubles (x, y); angles in radians. Comparisons with zero use Compare_Real8_Tol with n = 1021.
#pragma once

// Circumscribed circle of a, b, c: centre and radius R. turn = -1 when a, b, c turn counter-clockwise,
// +1 when clockwise, 0 when they lie on one line within the tolerance; the degenerate circle is the
// one on the longest side as diameter (ties go to a-b, then b-c, then c-a).
void Tess_Circumcircle(const double* a, const double* b, const double* c, double* centre, double& R,
                       int& turn);

// Inscribed circle of a, b, c: centre and radius r; for a zero perimeter the centroid and r = 0.
// ok is always 1.
void Tess_Incircle(const double* a, const double* b, const double* c, double* centre, double& r, int& ok);

// The angle at q between q->p and q->r, in [0, pi]; 0 when either side is not longer than EPS_R8.
void Tess_Angle_At(const double* p, const double* q, const double* r, double& angle);

// q = 2r/R of the triangle a, b, c. Only clockwise triangles get a quality; counter-clockwise and
// degenerate ones get 0, and mode 1 gives 0 without computing.
void Tess_Tri_Quality(int mode, const double* a, const double* b, const double* c, double& q);

// Angle at the second corner (T3.Angle slot 3t - 2) and quality of the triangles first ... last of
// the working record Tess, skipping dropped triangles (T3.Type < 0).
void Tess_Tri_Update(int first, int last);
