// Crossings of points, lines and segments with a sphere of centre c and radius r, hollow (mode 1,
// the surface only) or solid (mode 2, the ball). The discriminant of the crossing equation, a
// squared length, is compared with EPS_R8 directly. Every routine clears its count or flag first.
#pragma once

// With D2 = |p - c|^2: mode 1 ok when |r^2 - D2| <= EPS_R8, mode 2 ok when D2 <= r^2 + EPS_R8; any
// other mode answers ok = 1.
void Test_Point_Sphere(int n, const double* p, const double* c, double r, int mode, int& ok);

// Crossings (0, 1 for a tangent, 2) of the infinite line through p and q with the sphere's surface;
// mode is not used. With p and q closer than EPS_R8 the line runs from p towards c (along the last
// axis when p is the centre).
void Count_Line_Sphere(int n, const double* p, const double* q, const double* c, double r, int mode,
                       int& count);

// As Count_Line_Sphere, with the crossings: x1 the one farther along the direction from p to q, x2
// the other (x1 = x2 for a tangent). Nothing is written for count 0.
void Int_Line_Sphere(int n, const double* p, const double* q, const double* c, double r, double* x1,
                     double* x2, int mode, int& count);

// Crossings of segment p-q with the sphere, its ends widened by EPS_R8. Hollow: the crossings of the
// surface on the segment. Solid: 1 when p lies in the ball, else the crossings of the surface. Any
// other mode counts 0.
void Count_Segment_Sphere(int n, const double* p, const double* q, const double* c, double r, int mode,
                          int& count);

// As Count_Segment_Sphere, with the crossings of the surface in x1 (and x2), in the order of
// Int_Line_Sphere. A segment starting inside the solid ball counts 1 and writes no point.
void Int_Segment_Sphere(int n, const double* p, const double* q, const double* c, double r, double* x1,
                        double* x2, int mode, int& count);

// Crossings of the line o + t*u (u a unit vector) with the sphere's surface.
void Count_Line_Dir_Sphere(int n, const double* o, const double* u, const double* c, double r, int& count);

// As Count_Line_Dir_Sphere, with the parameters: t1 >= t2, equal for a tangent, both 0 for no
// crossing.
void Int_Line_Dir_Sphere(int n, const double* o, const double* u, const double* c, double r, double& t1,
                         double& t2, int& count);
