// Lit solid glyphs built from cylinders, cones, discs and spheres: arrows, the segments of bent
// arrows and their joints. Points are in view coordinates (already through the window's View_Matrix);
// each glyph appends lit triangles with normals to the frame list in its current colour, in its own
// triangle block.
#pragma once

#include "gl/frame_list.h"

// An arrow: a cylindrical shaft of radius `shaft_radius` from `tail` to `neck` and a cone from radius
// `head_radius` at the neck to `tip_radius` at the tip. Slices n = 2 x head_radius / Pixel_Size
// rounded half away from zero, kept within 3..64; nothing when the rounded value is below 1. The
// head's base is closed by a ring when the tail lies nearer the viewer than the neck (greater view z),
// the tail by a disc when it lies nearer than the tip.
void GL_Arrow_Glyph(const double tail[3], const double neck[3], const double tip[3], double shaft_radius,
                    double head_radius, double tip_radius, Frame_List& list);

// The same arrow with 12 slices whatever its size; tail = neck gives a bare cone.
void GL_Axis_Cylinder(const double tail[3], const double neck[3], const double tip[3], double shaft_radius,
                      double head_radius, double tip_radius, Frame_List& list);

// An open cylinder (or cone) from a towards b with the radii at a and b, 12 slices.
void GL_Segment_Cylinder(const double a[3], const double b[3], double radius_a, double radius_b,
                         Frame_List& list);

// A sphere of the radius at p, 12 slices and 12 stacks.
void GL_Segment_Sphere(const double p[3], double radius, Frame_List& list);
