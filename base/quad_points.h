// Points of a quadrilateral with corners 1 to 4 in order around it: snapping a 2-D point onto a
// triangle or a quadrilateral, the natural coordinates of a 2-D point in a quadrilateral, and the
// point of a 3-D quadrilateral at given natural coordinates. The bilinear map puts corner 1 at
// (u, v) = (0, 0), corner 2 at (1, 0), corner 3 at (1, 1) and corner 4 at (0, 1):
//     X(u, v) = (1 - v) ((1 - u) C1 + u C2) + v ((1 - u) C4 + u C3).
// The point tracking of the post view turns a click on a face into a material point with them, attaches
// tracked points to the cells of a 2-D flow net and carries them along with the cells from step to step.
// The tolerance of the natural coordinates is EPS_R8 (base/vector.h), taken in units of the
// quadrilateral's size.
#pragma once

// Moves (px, py) to its closest point on the triangle (x1, y1), (x2, y2), (x3, y3); a point inside
// stays where it is. Also known as Triangle_Closest_Point_2D.
void Triangle_Snap_Point(double x1, double y1, double x2, double y2, double x3, double y3, double& px,
                         double& py);

// Moves (px, py) onto the quadrilateral: the nearer of its closest points on the triangles (1, 2, 3)
// and (1, 3, 4); at equal distance the point on (1, 3, 4). Also known as Quad_Closest_Point_2D.
void Quad_Snap_Point(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                     double& px, double& py);

// The natural coordinates (u, v) of the 2-D point (px, py) in the quadrilateral: the inverse of the
// bilinear map, ok = 1. Of the two solutions the one nearer to the unit square is taken, so a point
// on or inside a convex quadrilateral gets u and v within [0, 1]; a point outside gets the coordinates
// the map extends to. ok = 0 (u and v untouched) when there is no real solution: a quadrilateral
// without area, or a point beyond the fold of a non-convex one.
void Quad_Local_Coords(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                       double px, double py, double& u, double& v, int& ok);

// Every solution (u, v) of the inverse bilinear map that lies in [-tol, 1 + tol] in both coordinates
// (not clamped): count 0, 1 or 2, the first in (u1, v1), the second in (u2, v2), outputs of solutions
// not found untouched. Also known as Quad_Inverse_Bilinear. u solves I u^2 + 2 (H - F) u + F = 0
// (F, G, H, I of the corners relative to the point); the candidates come in the order
// (F - H - sqrt D) / I, (F - H + sqrt D) / I (D = H^2 - F G, at least 0), or u = F / (F - G) where
// the equation is linear (every parallelogram); v follows from u along the larger component of the
// edge 4-3 to 1-2 vector. A quadrilateral without area (both coefficients within tol) takes the edge
// fallback: the first of the edges 1-2, 2-3, 3-4, 4-1 onto which the point projects within
// [-tol, 1 + tol] gives the one solution (r, 0), (1, r), (1 - r, 1) or (0, 1 - r), r clamped to
// [0, 1], even for a point beside the edge.
void Quad_Local_Coords(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                       double px, double py, double& u1, double& v1, double& u2, double& v2, int& count);

// x = the point of the 3-D quadrilateral c1 .. c4 (three coordinates each) at (u, v). x may be the
// storage of a corner. Also known as Quad_Bilinear_3D.
void Quad_Bilinear_Point(const double* c1, const double* c2, const double* c3, const double* c4, double u,
                         double v, double* x);
