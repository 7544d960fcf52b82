// The polygon tessellation: a simple polygon of the plane, given as its n corner points in
// counter-clockwise order, becomes n - 2 triangles whose corners are the polygon's own points, by
// smallest-angle ear cutting followed by passes of edge flips. Not reentrant (it works on the
// process-wide record Tess); user-interface thread only.
#pragma once

#include "base/typed_array.h"

// pts: n points, x and y of point k at 2k - 2 and 2k - 1 (the polygon closes from point n to point 1).
// tri: room for 3(n - 2) point numbers; triangle t gets its three corners (1 ... n, counter-clockwise)
// at 3t - 3 ... 3t - 1. count: the number of triangles written, n - 2 for a simple counter-clockwise
// polygon; fewer when the ear cutting found no ear left (a clockwise or self-crossing polygon), 0 for
// n < 3. The working record is empty again on return, also when a consistency check stops the run.
void Tess_Polygon(const double* pts, int n, int* tri, int& count);

// Scales the n points into a box of side 100 as the working coordinates of Tess (the box and the
// factors of the ear cutting: Earcut_Box, which is also the tessellation's Tess_Box, and
// Earcut_Box_Scale: the longer extent spans 100, the shorter 100 (short/long)^2; factors 1 for points
// on one line) with node type 1,
// then ring node i = i for i = 1 ... m, E2.nEdge = m and T3.nFace = 0. The record and the ring list
// must already be sized.
void Tess_Normalise(Array_I4& ring_node, const double* pts, int n, int m);

// The polygon sides: for i = 1 ... E2.nEdge, edge i joins ring node i to the next one (the last to the
// first), has no triangles, type 1, and is the ring edge at position i and the edge of its first node.
void Tess_Boundary_Edges(const Array_I4& ring_node, Array_I4& ring_edge);

// Flip passes over all edges of Tess until a pass flips nothing, at most 10 passes.
void Tess_Flip_All();
