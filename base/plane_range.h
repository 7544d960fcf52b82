// Extents in the shared work plane: a rectangle in the (u, v) frame of Current_Plane grown by points
// or by the corners of a box. Callers set Current_Plane with Plane_Set first and seed an empty range
// with the minima at HUGE_R8 and the maxima at -HUGE_R8.
#pragma once

#include <cstdint>

// Widens the range by the point p (three doubles): u = (p - O) . U, v = (p - O) . V in Current_Plane;
// u_min := min(u_min, u), u_max := max(u_max, u), and the same for v.
void Plane_Range_Point(const double* p, double& u_min, double& u_max, double& v_min, double& v_max);

// Widens the range by the eight corners of a box given as x min, x max, y min, y max, z min, z max
// (the layout of a body's Range).
void Plane_Range_Box(const double* box, double& u_min, double& u_max, double& v_min, double& v_max);

// The rectangle of the range as a surface of four points and two triangles: `points` (12 doubles)
// receives the corners (u min, v min), (u max, v min), (u max, v max), (u min, v max) back in space,
// `triangles` (8 integers) the corner lists 1, 2, 3, 0 and 1, 3, 4, 0 (three corners and a 0 each).
void Plane_Range_Rectangle(double u_min, double u_max, double v_min, double v_max, double* points,
                           std::int32_t* triangles);
