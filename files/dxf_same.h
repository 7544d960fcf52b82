// Duplicate finders of the DXF entity readers: an entity already stored in the DXF record that
// equals a new one. They answer only while DXF.Check_Same is on (1); with it off, or with no entity
// of the kind stored, they answer 0. Points are near when they lie less than 1e-4 apart (3-D).
#pragma once

#include <cstdint>

// point: x, y, z. The first stored point near it, or 0.
std::int32_t DXF_Find_Same_Point(const double* point);
// line: start x, y, z, end x, y, z. The first stored line with both ends near, i when they match in
// the same direction (tried first for each line), -i when reversed, or 0.
std::int32_t DXF_Find_Same_Line(const double* line);
// arc: the nine values of an arc. The first stored arc that is the same curve: with the same
// extrusion, centres near and (radius, start, end) within 1e-4; with the opposite extrusion, world
// centres near, radii within 1e-4, and each arc's start point near the other's end point.
std::int32_t DXF_Find_Same_Arc(const double* arc);
// circle: the nine values of a circle. The last stored circle with parallel or opposite extrusion,
// centres near in world coordinates and radii within 1e-4, or 0.
std::int32_t DXF_Find_Same_Circle(const double* circle);

// World coordinates of an arc's centre and of its start and end points (three doubles each).
void DXF_Arc_World_Points(const double* arc, double* centre, double* start, double* end);
