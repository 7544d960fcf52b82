// Small constructions in the plane for the 2-D profile code: the fillet arc between two lines, the
// corner where the end tangents of an arc meet, the crossing of two lines, and the line helpers they
// are built from. A point is two adjacent doubles (x, y); angles are in radians. Degenerate cases
// are decided by the geometric tolerance EPS_R8.
#pragma once

// The fillet arc of radius r that touches line p1-p2 and line p3-p4. On success (status 1) the
// centre is (xc, yc), p2 and p3 are replaced by the tangent points on line 1 and line 2, ang1 is the
// angle of the first tangent point about the centre and ang2 the counter-clockwise turn from the
// first tangent point to the second, both in [0, 2pi). Status 0: the lines are parallel (or one has
// zero length); 2: the midpoint of p3-p4 lies on line 1; 3: the midpoint of p1-p2 lies on line 2.
// On any status but 1 nothing else is written.
void Arc_Fillet_2D(const double* p1, double* p2, double* p3, const double* p4, double r, double& xc,
                   double& yc, double& ang1, double& ang2, int& status);

// The point (x, y) where the tangents at the two ends of an arc meet: the arc has centre (xc, yc),
// radius r, start angle a0 and sweep da. When r is below the tolerance or the tangents are parallel
// the result is the centre and status 0; otherwise status 1 (coordinates below the tolerance are 0).
void Arc_Tangent_Corner_2D(double r, double xc, double yc, double a0, double da, double& x, double& y,
                           int& status);

// Crossing (x, y) of the infinite lines p1-p2 and p3-p4, status 1; coordinates below the tolerance
// become 0. Parallel lines give (0, 0) and status 0.
void Int_Line_Line_2D(const double* p1, const double* p2, const double* p3, const double* p4, double& x,
                      double& y, int& status);

// Coefficients of the line a*x + b*y + c = 0 through p1 and p2: a = y2 - y1, b = x1 - x2,
// c = x2*y1 - x1*y2 (not normalised).
void Line_Coefs_2D(const double* p1, const double* p2, double& a, double& b, double& c);

// Signed distance of p from the line a*x + b*y + c = 0; 0 when (a, b) is shorter than the tolerance.
void Line_Point_Distance_2D(double a, double b, double c, const double* p, double& d);

// Foot (x, y) of the perpendicular from p on the line a*x + b*y + c = 0; (0, 0) when a^2 + b^2 is not
// above the tolerance.
void Line_Foot_2D(double& x, double& y, double a, double b, double c, const double* p);

// Planar cross product z = ux*vy - vx*uy.
void Cross_Vectors_2D(const double* u, const double* v, double& z);

// Unsigned angle between u and v in [0, pi]; 0 when |u|*|v| is not above the tolerance.
void Angle_Between_2D(const double* u, const double* v, double& angle);

// n! for n = 0 to 12 (the largest that fits a 4-byte integer); 0 for any other n.
int Factorial(int n);
