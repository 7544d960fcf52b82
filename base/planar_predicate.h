// Orientation and segment predicates of the plane. A point is two doubles (x, y). Near-degenerate
// cases are judged with the geometric tolerance EPS_R8 in a common way: the raw cross product
// C(a, b, c) = (bx - ax)(cy - ay) - (cx - ax)(by - ay) decides collinearity, and the side measure of c
// against the directed line a -> b is C divided by max(|bx - ax|, |by - ay|) when that exceeds the
// tolerance (a perpendicular distance times a factor between 1 and sqrt 2), C itself otherwise.
// Flags are 1 for yes, 0 for no, and set on every path.
#pragma once

// out = C(a, b, c): twice the signed area of the triangle a, b, c, positive when counter-clockwise.
void Cross_2D(const double* a, const double* b, const double* c, double& out);

// ok = 1 when p lies strictly left of the directed line a -> b (side measure above the tolerance).
void Point_Left_Of_Line_2D(const double* a, const double* b, const double* p, int& ok);

// ok = 1 when p lies left of or on the directed line a -> b (side measure above minus the tolerance).
void Point_Left_Or_On_Line_2D(const double* a, const double* b, const double* p, int& ok);

// ok = 1 when |C(a, b, c)| is below the tolerance (raw cross product, not divided).
void Points_Collinear_2D(const double* a, const double* b, const double* c, int& ok);

// ok = 1 when c lies on the segment a-b: collinear within the tolerance and inside the segment's
// range, widened by the tolerance, along its dominant axis. A segment whose ends coincide within
// the tolerance holds only the points within the tolerance of it on both axes.
void Point_On_Segment_2D(const double* a, const double* b, const double* c, int& ok);

// ok = 1 when the segments a-b and c-d cross properly: each separates the ends of the other. An end
// on, or within the tolerance of, the other segment's line is never a proper crossing.
void Segments_Cross_2D(const double* a, const double* b, const double* c, const double* d, int& ok);

// ok = 1 when the segments cross properly or an end of one lies on the other.
void Segments_Meet_2D(const double* a, const double* b, const double* c, const double* d, int& ok);
