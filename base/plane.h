// A plane in space carried with both its implicit equation N . p + D = 0 and an orthonormal in-plane
// frame (Origin, U, V), so that planar work can be done in 2-D coordinates and mapped back. All points
// are three doubles.
#pragma once

// Sixteen doubles in this order. For a non-zero normal U, V and W / |W| form a right-handed orthonormal
// frame; for a zero normal (or three points on a line) Normal, U, V and W are zero vectors.
struct Plane {
    double Normal[3]; // N, not necessarily of unit length (Plane_Set keeps it as given)
    double Offset;    // D = -(N . Origin)
    double Origin[3]; // origin O of the in-plane frame: the point the plane was built from
    double U[3];      // first in-plane axis, unit
    double V[3];      // second in-plane axis, unit, V = W x U normalised
    double W[3];      // copy of Normal
};

// Fills the plane from the normal n (kept unchanged, any length) and the point p0. The in-plane axes
// start from the coordinate axis after the normal's dominant one (ties to the lower axis), so the frame
// is well conditioned for every non-zero normal. A zero normal gives zero axes and Offset 0.
void Plane_Set(const double* n, const double* p0, Plane& plane);

// The plane through p0, p1 and p2 with a unit normal by the right-hand rule over p0 -> p1 -> p2, origin
// p0 and U pointing from p0 towards p1. Coincident or collinear points give zero Normal, Offset and axes.
void Plane_Set_3P(const double* p0, const double* p1, const double* p2, Plane& plane);

// s = N . p + D: the signed distance times |N|, positive on the side N points to.
void Plane_Eval(const double* p, const Plane& plane, double& s);

// q = the orthogonal projection of p onto the plane, formed from the in-plane frame.
void Plane_Project(const double* p, const Plane& plane, double* q);

// In-plane coordinates of p: u = (p - O) . U, v = (p - O) . V.
void Plane_To_UV(const double* p, const Plane& plane, double& u, double& v);

// The space point with in-plane coordinates (u, v): p = (u U + v V) + O.
void Plane_From_UV(double u, double v, const Plane& plane, double* p);
