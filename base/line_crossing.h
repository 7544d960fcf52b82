// Crossings of a line with a segment and of two segments, in two or three dimensions, within the
// geometric tolerance EPS_R8. Segment parameters are accepted in [-EPS_R8, 1 + EPS_R8]; a line given
// by two points is turned into p + t*u with a unit u, so its parameters are lengths. Every routine
// clears its status (and t) first and writes the crossing point only on success.
#pragma once

// The line p + t*d (d a unit vector) against segment a-b: status 1 and the line parameter t of the
// crossing, else status 0 and t = 0. In three dimensions the line and the segment must meet within
// EPS_R8, or within 64 machine epsilons of the largest coordinate of p, a and b where that is more
// (the rounding of coordinates far from the origin). A line parallel to the segment crosses it when
// it runs along it: t = 0 when p lies on the segment, else the parameter of the end nearer to p. A
// segment shorter than EPS_R8 counts as its end a. t is not limited (it may be negative).
void Int_Line_Segment(int n, const double* p, const double* d, const double* a, const double* b, double& t,
                      int& status);

// The decision of Int_Line_Segment without the parameter.
void Test_Line_Segment(int n, const double* p, const double* d, const double* a, const double* b, int& ok);

// The infinite line through p and q against segment a-b. With p and q closer than EPS_R8 the line
// is the point p, which must lie on the segment.
void Test_Line2P_Segment(int n, const double* p, const double* q, const double* a, const double* b, int& ok);

// As Test_Line2P_Segment; on a yes x is the crossing point.
void Int_Line2P_Segment(int n, const double* p, const double* q, const double* a, const double* b, double* x,
                        int& ok);

// Segment p-q against segment a-b. The first segment is turned into a line whose length bounds the
// crossing, so for collinear overlapping segments the crossing point is p when p lies on a-b, else
// the end of a-b nearer to p.
void Test_Segment_Segment(int n, const double* p, const double* q, const double* a, const double* b, int& ok);

// As Test_Segment_Segment; on status 1 x is the crossing point (on the first segment).
void Int_Segment_Segment(int n, const double* p, const double* q, const double* a, const double* b, double* x,
                         int& status);
