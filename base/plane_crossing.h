// Crossings with a plane nrm.x + d = 0 (nrm need not be a unit vector; nrm.x + d is called the plane
// value of x): of a line, a segment and a ray, the position of a triangle with the cut the plane makes
// in it, and the relation of two planes with their common line. A line or segment through p and q is
// p + t*u with u the unit vector from p to q, so its parameters are lengths. Every routine clears its
// flag or code first; points are written only where stated.
#pragma once

// The infinite line through p and q crosses the plane. A line parallel to the plane (|nrm.u| below
// EPS_R8) does not, even when it lies in it. p and q closer than EPS_R8 stand for their midpoint,
// which crosses when its plane value is below EPS_R8 in magnitude.
void Test_Line_Plane(int n, const double* p, const double* q, const double* nrm, double d, int& ok);

// As Test_Line_Plane; on a yes x is the crossing point.
void Int_Line_Plane(int n, const double* p, const double* q, const double* nrm, double d, double* x, int& ok);

// As Test_Line_Plane, with the crossing within the segment p-q widened by EPS_R8 at both ends.
void Test_Segment_Plane(int n, const double* p, const double* q, const double* nrm, double d, int& ok);

// As Test_Segment_Plane; on a yes x is the crossing point.
void Int_Segment_Plane(int n, const double* p, const double* q, const double* nrm, double d, double* x,
                       int& ok);

// The line o + t*u (u as given, not normalised) crosses the plane; with ray = 1 only at t >= -EPS_R8.
void Test_Ray_Plane(int n, const double* o, const double* u, const double* nrm, double d, int ray, int& ok);

// As Test_Ray_Plane, with the parameter t of the crossing; t is written whenever the line is not
// parallel to the plane, also when the ray flag rejects a crossing behind o.
void Int_Ray_Plane(int n, const double* o, const double* u, const double* nrm, double d, double& t, int ray,
                   int& ok);

// Position of triangle a, b, c against the plane, from the signs of the vertices' plane values
// (values below EPS_R8 in magnitude count as 0): code 0 all on one side, 1 touching at one vertex,
// 2 cut along a segment (through two edges, a vertex and an edge, or along an edge), 3 in the plane.
void Triangle_Plane_Class(int n, const double* nrm, double d, const double* a, const double* b,
                          const double* c, int& code);

// As Triangle_Plane_Class; for code 1 x1 = x2 = the touching vertex, for code 2 x1 and x2 are the
// ends of the cut. Codes 0 and 3 write no point.
void Int_Triangle_Plane(int n, const double* nrm, double d, const double* a, const double* b, const double* c,
                        double* x1, double* x2, int& code);

// Relation of two planes: code 2 they meet in a line (|nrm1 x nrm2| >= EPS_R8), 3 they coincide
// (parallel, with the first plane lying within EPS_R8 of the second), 0 parallel and apart.
void Plane_Plane_Class(int n, const double* nrm1, double d1, const double* nrm2, double d2, int& code);

// As Plane_Plane_Class; for code 2 x is a point of the common line and y = x + nrm1 x nrm2 a second
// one.
void Int_Plane_Plane(int n, const double* nrm1, double d1, const double* nrm2, double d2, double* x,
                     double* y, int& code);
