// Point incidence predicates: whether two points coincide and whether a point lies on a line or a
// segment, within the geometric tolerance EPS_R8 compared with lengths. The dimension n (2 or 3)
// comes first; every routine clears its flag (and parameter) before any test and writes its extra
// output only on a yes.
#pragma once

// ok = 1 when |p - q| <= EPS_R8.
void Points_Coincide(int n, const double* p, const double* q, int& ok);

// As Points_Coincide; on a yes x is the midpoint of p and q.
void Points_Merge(int n, const double* p, const double* q, double* x, int& ok);

// ok = 1 when p lies within EPS_R8 of the infinite line through a and b. When a and b are closer
// than EPS_R8 the line is the point a.
void Point_On_Line(int n, const double* a, const double* b, const double* p, int& ok);

// As Point_On_Line; on a yes x is the foot of p on the line (the midpoint of a and p for a line
// shrunk to a point).
void Point_On_Line_Project(int n, const double* a, const double* b, const double* p, double* x, int& ok);

// ok = 1 when p lies within EPS_R8 of segment a-b, its ends included with a margin of EPS_R8. A
// segment shorter than EPS_R8 stands for its midpoint.
void Point_On_Segment(int n, const double* a, const double* b, const double* p, int& ok);

// As Point_On_Segment; on a yes x is the foot of p on the segment (for a segment shrunk to a point,
// the midpoint of that point and p).
void Point_On_Segment_Project(int n, const double* a, const double* b, const double* p, double* x, int& ok);

// ok = 1 when p lies on the line through a with direction d: |d x (p - a)| <= EPS_R8. d need not be
// a unit vector; with a unit d the test compares the distance of p from the line.
void Point_On_Line_Dir(int n, const double* a, const double* d, const double* p, int& ok);

// As Point_On_Line_Dir; on a yes t = (p - a).d, the signed distance along a unit d (0 when p is
// within EPS_R8 of a).
void Point_On_Line_Dir_Param(int n, const double* a, const double* d, const double* p, double& t, int& ok);
