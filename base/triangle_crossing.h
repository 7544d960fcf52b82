// Crossings of lines and segments with a triangle a, b, c in three dimensions, and the point in
// triangle test (two or three dimensions), within the geometric tolerance EPS_R8. Barycentric bounds
// are -EPS_R8 and 1 + EPS_R8, both inclusive. A triangle whose vertices are collinear stands for its
// longest edge. Every routine clears its flag (and t) first; the crossing point is written only on
// success.
#pragma once

// The line o + t*d against the triangle (Moller-Trumbore): ok = 1 and t, in units of d and not
// limited, when it crosses. With cull = 1 only the front face counts, the one whose normal
// (b - a) x (c - a) points against d; any other cull accepts both faces. A direction whose components
// are all below EPS_R8 never crosses.
void Int_Line_Triangle(int n, const double* o, const double* d, const double* a, const double* b,
                       const double* c, double& t, int cull, int& ok);

// The decision of Int_Line_Triangle without the parameter.
void Test_Line_Triangle(int n, const double* o, const double* d, const double* a, const double* b,
                        const double* c, int cull, int& ok);

// Segment p-q against the triangle, both faces. A segment shorter than EPS_R8 crosses when p lies
// within about EPS_R8 of the triangle's plane and projects into the triangle.
void Test_Segment_Triangle_Unboxed(int n, const double* p, const double* q, const double* a, const double* b,
                                   const double* c, int& ok);

// As Test_Segment_Triangle_Unboxed; on a yes x is the crossing point.
void Int_Segment_Triangle_Unboxed(int n, const double* p, const double* q, const double* a, const double* b,
                                  const double* c, double* x, int& ok);

// As Int_Segment_Triangle_Unboxed, after rejecting a segment whose box lies more than EPS_R8 away from
// the triangle's box on some axis.
void Int_Segment_Triangle_Boxed(int n, const double* p, const double* q, const double* a, const double* b,
                                const double* c, double* x, int& ok);

// ok = 1 when p lies in the triangle within EPS_R8. In two dimensions the triangle must be
// counter-clockwise (a clockwise one contains no point); in three p must also lie within about
// EPS_R8 of its plane.
void Point_In_Triangle(int n, const double* p, const double* a, const double* b, const double* c, int& ok);

// The longest side of the triangle a, b, c, which stands for it when its corners lie in a row: a-b
// when it is at least as long as both others, else a-c when at least as long as b-c, else b-c.
void Triangle_Longest_Side(int n, const double* a, const double* b, const double* c, const double*& from,
                           const double*& to);

// True when the box of segment p-q lies more than EPS_R8 away from the box of the triangle a, b, c on
// some axis, so that the two cannot meet.
bool Segment_Triangle_Boxes_Apart(int n, const double* p, const double* q, const double* a, const double* b,
                                  const double* c);
