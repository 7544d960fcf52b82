// Orientation and corner lists of the DXF profiles, and their clean-up. A profile's corner list
// (Line.Line_Val: x, y, radius per corner; Line.Line_Idx: four attributes per corner; Line.nLine
// corners) is its closed boundary written as points: a sharp corner has radius 0, a rounded corner
// stands for the arc inscribed between the edges arriving at and leaving it, tangent to both. Every
// routine works on the profiles 1 .. DXF.nModel of DXF.Model.
#pragma once

// Turns every profile counter-clockwise: when twice its signed area (lines as chords, arcs cut into
// sub-arcs of at most pi/4 taken as chords) is not positive, the segment list is reversed and every
// kind negated.
void Profile_Orient_CCW();

// Writes the corner list of every profile from its segments: a line adds the end farther from the
// last corner (the first line both ends, the last line nothing); an arc is cut into equal sub-arcs of
// about pi/2 (fewer than 135 degrees each), each giving the meeting point of its end tangents with the
// arc's radius, and its end point with radius 0 unless it is the last segment. Attributes 100, 1, 0,
// 100 on every corner.
void Profile_Build_Corners();

// Merges corners closer than tol = max(1e-4, 5e-7 (width + height)) of the corner box (the shorter
// edge collapses into the midpoint) and drops rounded corners whose fillet arc is shorter than tol or
// whose edges admit no fillet (parallel).
void Profile_Clean_Corners();

// Drops corners that lie on one vertical or horizontal line with both neighbours (within 1e-6) or
// whose angle between the two legs is within 1e-6 of 0 or pi.
void Profile_Remove_Collinear();
