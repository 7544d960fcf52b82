// Plane drawing entities as the DXF and 2-D geometry modules keep them, and the helpers that build an
// entity's object coordinate system and move whole arcs and circles.
//
// Value layouts (one run of doubles per entity in its group's Data; entity i at (i - 1) k + 1 .. i k):
//   point  k = 3: x, y, z
//   line   k = 6: start x, y, z, end x, y, z
//   arc    k = 9: centre x, y, z in the object system, radius, start and end angle (radians,
//                 counter-clockwise about the extrusion), extrusion x, y, z
//   circle k = 9: as an arc, with start 0 and end 2 pi
// The sweep of an arc is end - start, plus 2 pi when that is negative; an end angle may lie above 2 pi.
//
// Object coordinate system: nine doubles Ax, Ay, N, the columns of a 3 x 3 matrix stored by column.
// The object point (x, y, z) is the world point x Ax + y Ay + z N; a world vector v has the object
// coordinates (v . Ax, v . Ay, v . N).
//
// The helpers keep no state between calls; all callers run on the user-interface thread.
#pragma once

#include <cstdint>
#include <ostream>

#include "base/typed_array.h"

inline constexpr int Entity_Point_Stride = 3;
inline constexpr int Entity_Line_Stride = 6;
inline constexpr int Entity_Arc_Stride = 9;
inline constexpr int Entity_Circle_Stride = 9;

// Used (Open_Entity_Flag): the state of each entity (0 free; > 0 taken into a profile; < 0 part of a chain
// that does not close). The capacity of a group is the length of its Used list.
struct Entity_Point_Group {
    Array_R8 Data;
    Array_I1 Used;
    std::int32_t nPoint = 0;
};

struct Entity_Line_Group {
    Array_R8 Data;
    Array_I1 Used;
    std::int32_t nLine = 0;
};

struct Entity_Arc_Group {
    Array_R8 Data;
    Array_I1 Used;
    std::int32_t nArc = 0;
};

struct Entity_Circle_Group {
    Array_R8 Data;
    Array_I1 Used;
    std::int32_t nCircle = 0;
};

// Object coordinate system of the extrusion direction n by the DXF arbitrary-axis rule: the helper
// axis is world y when |nx| and |ny| are both below 1/64, else world z; Ax = unit(helper x n),
// Ay = unit(n x Ax), each zero when not longer than EPS_R8; n is copied as given (not normalised).
void DXF_Arbitrary_Axis(const double* n, double* system);

// Rotates the arc (nine doubles, in place) by angle degrees about the axis through centre (axis used as
// given, normally a unit vector). The extrusion turns with it; the centre is expressed in the new object
// system and the start angle is measured anew there, in [0, 2 pi) with values within 1e-10 of 0 or 2 pi
// taken as 0; the end is start + sweep, not reduced. The sweep is kept.
void DXF_Rotate_Arc(double* arc, const double* centre, const double* axis, double angle);

// As DXF_Rotate_Arc for a circle; the result has start 0 and end 2 pi.
void DXF_Rotate_Circle(double* circle, const double* centre, const double* axis, double angle);

// Mirrors the arc (in place) in Current_Plane, which the caller sets first. The mirror reverses the
// direction of travel, so the image of the old end point becomes the new start; the sweep is kept.
void DXF_Mirror_Arc(double* arc);

// Mirrors the circle (in place) in Current_Plane; the result has start 0 and end 2 pi.
void DXF_Mirror_Circle(double* circle);

// Raises an arc or circle along its extrusion direction (also known as DXF_Move_Along_Extrusion):
// adds the object coordinates of the world vector d N to the stored centre, that is d |N|^2 to the
// elevation (for a unit extrusion the entity rises by d; x and y stay).
void DXF_Elevate_Arc(double* entity, double d);

// Moves an arc or circle by the world vector v (also known as DXF_Translate_Arc and
// DXF_Translate_Circle): (v . Ax, v . Ay, v . N) is added to the stored centre; radius, angles and
// extrusion stay. The circle form does the same.
void DXF_Move_Arc(double* entity, const double* v);
void DXF_Move_Circle(double* entity, const double* v);

// The arc of one polyline segment from p1 to p2 (x, y each) with bulge b (the tangent of a quarter of
// the included angle; positive runs counter-clockwise from p1 to p2). A bulge of magnitude below
// EPS_R8 is a straight segment: status 0 and the arc left as it was; so is one whose arc record would
// miss the segment's ends by more than 1e-9 times the chord (a radius beyond the digits of a double,
// from a bulge of some 1e-8 and below). Otherwise status 1 and the arc
// record: centre (z 0), radius, normal (0, 0, 1); the arc is stored counter-clockwise, from p1 when
// b > 0 and from p2 when b < 0, its start the polar angle of that point in [0, 2 pi) and its end
// start + the included angle, lowered once by 2 pi when it passes 2 pi.
void DXF_Arc_From_Bulge(const double* p1, const double* p2, double b, double* arc, std::int32_t& status);

// Writes the lines and arcs of two groups as point lists: per line the count 2 and its two end points,
// per arc the count 51 and 51 world points at start + k sweep / 50 (k = 0 .. 50). A count is an
// integer right-aligned in 10 characters, a point three fixed-point reals 20 wide with 11 decimals;
// every line ends with CR LF. Points and circles are not written.
void Entity_Dump_Lines_Arcs(std::ostream& unit, const Entity_Line_Group& lines, const Entity_Arc_Group& arcs);

// Entity_Dump_Lines_Arcs of the DXF record's lines and arcs.
void DXF_Dump_Lines_Arcs(std::ostream& unit);
