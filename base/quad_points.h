// Points of a quadrilateral with corners 1 to 4 in order around it: snapping a 2-D point onto a
// triangle or a quadrilateral, the natural coordinates of a 2-D point in a quadrilateral, and the
// point of a 3-D quadrilateral at given natural coordinates. The bilinear map puts corner 1 at
// (u, v) = (0, 0), corner 2 at (1, 0), corner 3 at (1, 1) and corner 4 at (0, 1):
//     X(u, v) = (1 - v) ((1 - u) C1 + u C2) + v ((1 - u) C4 + u C3).
// The point tracking of the post view turns a click on a face into a material point with them.
#pragma once

// Moves (px, py) to its closest point on the triangle (x1, y1), (x2, y2), (x3, y3); a point inside
// stays where it is.
void Triangle_Snap_Point(double x1, double y1, double x2, double y2, double x3, double y3, double& px,
                         double& py);

// Moves (px, py) onto the quadrilateral: the nearer of its closest points on the triangles (1, 2, 3)
// and (1, 3, 4); at equal distance the point on (1, 3, 4).
void Quad_Snap_Point(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                     double& px, double& py);

// The natural coordinates (u, v) of the 2-D point (px, py) in the quadrilateral: the inverse of the
// bilinear map, ok = 1. Of the two solutions the one nearer to the unit square is taken, so a point
// on or inside a convex quadrilateral gets u and v within [0, 1]; a point outside gets the coordinates
// the map extends to. ok = 0 (u and v untouched) when there is no real solution: a quadrilateral
// without area, or a point beyond the fold of a non-convex one.
void Quad_Local_Coords(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                       double px, double py, double& u, double& v, int& ok);

// x = the point of the 3-D quadrilateral c1 .. c4 (three coordinates each) at (u, v). x may be the
// storage of a corner.
void Quad_Bilinear_Point(const double* c1, const double* c2, const double* c3, const double* c4, double u,
                         double v, double* x);
