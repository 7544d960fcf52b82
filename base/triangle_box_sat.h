// Triangle against axis-aligned box in three dimensions by the separating-axis theorem. The box is
// given by its centre c and half sizes h (h(i) >= 0). Every comparison is exact (no tolerance):
// touching counts as overlap. Vectors have exactly three components.
#pragma once

// ok = 1 when the triangle p0, p1, p2 and the box of centre c and half sizes h overlap, else 0. The
// thirteen candidate axes are tried in turn (nine edge-cross-coordinate axes, the three coordinate
// axes, the triangle's normal); the first that separates ends the test.
void Tri_Box_Overlap(const double* c, const double* h, const double* p0, const double* p1, const double* p2,
                     int& ok);

// ok = 1 when the plane through vert with the given normal meets the box of half sizes h centred at
// the origin. A zero normal always meets it.
void Plane_Box_Overlap(const double* normal, const double* vert, const double* h, int& ok);

// Edge-axis tests on the triangle moved to the box centre. Each projects the two vertices its name
// gives (counting from 0) on the axis made from an edge (components a, b; absolute values fa, fb)
// and a coordinate axis; ok = 0 when both projections lie beyond the box's projected radius on the
// same side, else 1.
void Edge_Axis_Test_X02(double a, double b, double fa, double fb, const double* p0, const double* p1,
                        const double* p2, const double* h, int& ok);
void Edge_Axis_Test_X01(double a, double b, double fa, double fb, const double* p0, const double* p1,
                        const double* p2, const double* h, int& ok);
void Edge_Axis_Test_Y02(double a, double b, double fa, double fb, const double* p0, const double* p1,
                        const double* p2, const double* h, int& ok);
void Edge_Axis_Test_Y01(double a, double b, double fa, double fb, const double* p0, const double* p1,
                        const double* p2, const double* h, int& ok);
void Edge_Axis_Test_Z12(double a, double b, double fa, double fb, const double* p0, const double* p1,
                        const double* p2, const double* h, int& ok);
void Edge_Axis_Test_Z01(double a, double b, double fa, double fb, const double* p0, const double* p1,
                        const double* p2, const double* h, int& ok);

// dest = p1 x p2 (dest may be p1 or p2).
void Tri_Box_Cross(double* dest, const double* p1, const double* p2);
// result = p1 . p2
void Tri_Box_Dot(double& result, const double* p1, const double* p2);
// dest = p1 - p2 (dest may be p1 or p2).
void Tri_Box_Sub(double* dest, const double* p1, const double* p2);
// lo and hi the smallest and largest of x0, x1, x2.
void Tri_Box_Min_Max(double x0, double x1, double x2, double& lo, double& hi);
