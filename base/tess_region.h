// The triangulation of a region of the plane bounded by closed rings of points: the section of a body
// that closes a cut, an outline with holes, outlines that touch. The region is where the rings wind
// once round a point (outlines counter-clockwise, holes clockwise); its triangles are a constrained
// Delaunay triangulation of the rings' points with every ring side an edge, built with an exact
// orientation test, so that no triangle is turned over or has no area and none lies outside the
// region. Points of the same place are one point; a ring side that passes through another point is
// met in two pieces there; a side run out and back (a flap of no area) bounds nothing.
#pragma once

#include <vector>

// Triangulates the region of `rings` (each a closed ring of point numbers into `xy`, two values per
// point, from 0; the last point joins the first) into `triangles`, three point numbers each, counter-
// clockwise: where several numbers name one place, the first met in the rings stands for them. False,
// with no triangle, for a coordinate that is no finite number or rings that wind other than 0 or 1
// times round some point (rings that cross or overlap, an outline turned clockwise, a hole outside
// every outline).
bool Tess_Region(const std::vector<double>& xy, const std::vector<std::vector<int>>& rings,
                 std::vector<int>& triangles);

// The turn of a, b, c (two values each), decided exactly for every double input: 1 counter-clockwise,
// -1 clockwise, 0 in a row.
int Tess_Orient_Exact(const double* a, const double* b, const double* c);
