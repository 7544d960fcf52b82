// Lit solid glyphs: arrows, cones, tubes and their joints, spheres, laid out as GLU's quadrics (cylinders
// along a local +z from z = 0, disks in z = 0 facing +z, the sphere's poles on the z axis) and placed by the
// rotation that carries local +z onto the glyph's direction. Points are in view coordinates (already
// through the window's View_Matrix, a larger z nearer the viewer); each glyph appends lit triangles
// with normals in the current colour to the frame list, in one triangle block. A glyph that draws
// nothing leaves the list untouched. The working vectors belong to the calling thread: glyphs may be
// laid out on several threads at once, each into its own list.
#pragma once

#include "gl/frame_list.h"

// Slices of a glyph of radius r whose size follows the view: its diameter in pixels 2 r / Pixel_Size
// rounded half away from zero, kept within 3..64; 0 (draw nothing) when that is below 1.
int GL_Glyph_Slices(double radius);

// The rotation that carries local +z onto the unit direction d: the axis (unit) and the angle in
// degrees, 0 or 180 about (0, 1, 0) when d lies along the view z axis.
void GL_Glyph_Orientation(const double d[3], double axis[3], double& degrees);

// An arrow from three points on one line: shaft of radius `shaft_radius` from `tail` to `neck`, head
// from `head_radius` at the neck to `tip_radius` at the tip. Slices from the head radius (see
// GL_Glyph_Slices). The ring closing the head's back is drawn when the tail is nearer the viewer than
// the neck, the tail's cap when the tail is nearer than the tip; without a head the tail cap always,
// without a shaft the ring alone when the tail is nearer than the tip. Nothing for three equal points.
void GL_Arrow_Glyph(const double tail[3], const double neck[3], const double tip[3], double shaft_radius,
                    double head_radius, double tip_radius, Frame_List& list);

// The same arrow with 12 slices whatever its size; tail = neck gives a head alone.
void GL_Axis_Cylinder(const double tail[3], const double neck[3], const double tip[3], double shaft_radius,
                      double head_radius, double tip_radius, Frame_List& list);

// An open tube (cylinder or frustum) from a to b with the radii at a and b, 12 slices; nothing when
// a = b.
void GL_Tube_Segment(const double a[3], const double b[3], double radius_a, double radius_b,
                     Frame_List& list);

// The same tube with the slices taken from radius_a (see GL_Glyph_Slices).
void GL_Tube_Segment_Adaptive(const double a[3], const double b[3], double radius_a, double radius_b,
                              Frame_List& list);

// A sphere of the radius about p, 12 slices and 12 stacks.
void GL_Tube_Joint(const double p[3], double radius, Frame_List& list);

// A sphere of the radius about the view point `centre` as gluSphere lays it out (poles on the view z
// axis, fans at the poles, two triangles per slice on every other stack), smooth normals. Nothing for
// fewer than 3 slices or 2 stacks.
void GL_Sphere_Glyph(const double centre[3], double radius, int slices, int stacks, Frame_List& list);

// A cone or frustum from the view point `tip` (radius tip_radius) to the view point `base` (radius
// base_radius), closed at the base by a disk facing away from the tip when the base is nearer the
// viewer than the tip (base z above tip z). Slices from the base radius (see GL_Glyph_Slices); nothing
// when that gives none or the two points coincide.
void GL_Cone_Glyph(const double base[3], const double tip[3], double base_radius, double tip_radius,
                   Frame_List& list);

// Names the overlays' bent arrows use for the tube and its joint.
inline void GL_Segment_Cylinder(const double a[3], const double b[3], double radius_a, double radius_b,
                                Frame_List& list) {
    GL_Tube_Segment(a, b, radius_a, radius_b, list);
}
inline void GL_Segment_Sphere(const double p[3], double radius, Frame_List& list) {
    GL_Tube_Joint(p, radius, list);
}
