// The geometry of the post view's one section plane (PST.Cut, also Section_Plane). The user sets a
// kind (a coordinate plane moved along its normal, or a plane turned about a coordinate axis), a
// direction, a position and a flip; everything else in the record is derived here from them and from
// the bodies of the shown step: the range the position may take, the plane (unit normal, offset and
// a point of it), the bounding box of the bodies and the four corners of the patch the view draws.
//
// Fields of PST.Cut used here: Kind (low half the kind, high half the direction), Option (the flip:
// 1 keeps the normal as constructed, 0 reverses it), Range (low, high, span, position: model length
// units for a translation, degrees for a rotation), Plane (normal, offset, origin, a spare kept 0),
// Box (xmin, xmax, ymin, ymax, zmin, zmax) and Corner (four points around the patch's edge).
//
// A translation ranges over the bodies of the shown step that have tetrahedra or hexahedra; when
// there are none (no bodies at all, or only surface bodies) the range is 0 to 1. The box takes every
// workpiece, upper-die and lower-die body. Bodies are read by their stored bounding boxes.
#pragma once

#include <cstdint>

constexpr std::int32_t SECTION_TRANSLATION = 1; // a coordinate plane moved along its normal
constexpr std::int32_t SECTION_ROTATION = 2;    // a plane turned about a coordinate axis

// Directions: translation +XY, +YZ, +ZX plane; rotation +X, +Y, +Z axis.
constexpr std::int32_t SECTION_DIRECTION_1 = 1;
constexpr std::int32_t SECTION_DIRECTION_3 = 3;

// Steps of the dialog's slider over the range: 100 for a translation, 360 (degrees) for a rotation.
constexpr int SECTION_TRANSLATION_STEPS = 100;
constexpr int SECTION_ROTATION_STEPS = 360;

// The kind, direction and flip that suit the shown result when the user has chosen none, from the
// analysis-kind word (PST.Kind): 2-D results translate the +XY plane for plane strain (high half 2)
// and turn about +Y otherwise; 3-D results translate the +XY plane without a symmetry-plane body,
// turn about +Y with two or more, and with exactly one translate the coordinate plane that the first
// face normal of that body is closest to, flipped when that component is negative (ties go to x
// before y). True with the three written; false for any other analysis kind, which changes nothing.
bool Section_Plane_Default_Kind(std::int32_t& kind, std::int32_t& direction, std::int32_t& flip);

// Range of a translation along the normal axis of `direction` (1: z, 2: x, 3: y) over the bodies
// with tetrahedra or hexahedra. False, with low 0 and high 1, when no body has them or the direction
// is not 1 to 3.
bool Section_Plane_Solid_Range(std::int32_t direction, double& low, double& high);

// The range and position that the section-plane dialog shows for a kind and direction: a translation
// over the solid bodies (0 to 1 and position 0 without them), a rotation over 0 to 360; a position
// outside the range moves to its middle (a rotation: 180). Writes low, high, span and position. Any
// other kind is an internal error: Fatal_Stop with "nLow == 0", the record unchanged.
void Section_Plane_Set_Range(std::int32_t kind, std::int32_t direction);

// Recomputes what derives from the kind, direction, position and flip (choosing them first when no
// kind is set, Section_Plane_Default_Kind, position 0), then cuts the shown bodies again
// (CUT_Update_Sections with "C"). The plane lies 0.001 beyond the nominal one, on the side its normal
// points to. With a kind or direction outside the known ones the plane stays as it was.
void Section_Plane_Range();

// Recomputes the box (all zeros without bodies) and, for a known kind and direction, the corners:
// a translation patch 1.2 times the box across the plane at the position, a rotation patch that holds
// the axis, 2.2 times the box's reach along it, 3 times across it, turned with the plane.
void Section_Plane_Box();

// The slider step of a position: (position - low) / span * steps, cut towards zero and kept within
// 0 .. steps; 0 when the span gives no finite step.
int Section_Plane_Step(double position, double low, double span, int steps);

// The steps of a kind's slider (100 or 360).
int Section_Plane_Steps(std::int32_t kind);
