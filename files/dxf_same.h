// Duplicate finders of the DXF entity readers: an entity already stored in the DXF record that
// equals a new one. They answer only while DXF.Check_Same is on (1); with it off, or with no entity
// of the kind stored, they answer 0. Points are near when they lie less than 1e-4 apart (3-D).
//
// The answers are those of a scan over the stored entities in order, with the rules below; the
// search finds them through a grid of cells over the end points and centres, so that reading a
// drawing costs time in proportion to its size. The grid follows the record as the readers fill it
// (entities appended at the end); after DXF_Free, or when a count went down, it is built anew.
// Stored values changed in place are not seen: whoever does that calls DXF_Same_Reset.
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

// Forgets the search grids and frees their memory; the next search builds them from the record.
void DXF_Same_Reset();

// World coordinates of an arc's centre and of its start and end points (three doubles each).
void DXF_Arc_World_Points(const double* arc, double* centre, double* start, double* end);
