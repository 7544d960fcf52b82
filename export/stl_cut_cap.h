// The cap that closes a body cut at a plane, triangulated from the cut line alone: the loops that the
// kept faces leave open on the plane, given in the plane's own 2-D coordinates, become triangles
// whose corners are the loops' own points, so that cap and faces meet edge to edge. Outlines run
// counter-clockwise, holes clockwise; a hole may touch its outline or another hole at a corner and
// points may lie in a row along a side (the crossings of a straight cut).
#pragma once

#include <vector>

// Triangulates `loops` (each a closed ring of point numbers into `xy`, two values per point, from 0;
// the last point joins the first) into `triangles`, three point numbers each, turning the way the
// outlines turn. Every hole is joined to the outline around it first. False, with `triangles` as far
// as it came, when a hole lies in no outline, a loop has no area or a ring cannot be cut to the end
// (as loops that cross each other may leave it).
bool STL_Cut_Cap(const std::vector<double>& xy, const std::vector<std::vector<int>>& loops,
                 std::vector<int>& triangles);
