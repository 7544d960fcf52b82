// Models made from a few typed dimensions (the automatic shapes): a circular cylinder, a cylindrical
// pipe and a box from a rectangle profile, a sphere from a half disc, an elliptic cylinder from a
// rectangle whose revolution is stretched by the ratio of its two radii. Each routine writes the
// shape's definition and its four-corner profile into the MODL work record, has the surface generated
// (MODL_Generate_Surface) and finished (3-D: compaction, outline, range, volume; 2-D: range and area
// only) and copies it into a Model.
//
// The AutoShape_Add_WSP family appends a new workspace model (kind-30 row named after the shape, its
// model window opened); the AutoShape_Regenerate family rebuilds a model in place, keeping its name,
// display state, colour, placement, layer exponent and element-count settings. Shapes map onto the
// routines by AutoShape.Shape: 1 to 3 the plain routine, 4 (sphere) the _1 one, 5 (elliptic cylinder)
// the _2 one. Callers pass the fields of AutoShape.
//
// A generation that yields no vertex or no triangle tells the user ("The shape has no surface...!")
// and changes nothing: no model, row or window is added, a regenerated model stays as it was. The
// routines answer true when a model was added or rebuilt. The MODL record is cleared at the end of
// every call.
#pragma once

#include "mesh/model_record.h"

#include <cstdint>

// The message shown when the generator leaves no surface.
inline constexpr const char* AUTOSHAPE_NO_SURFACE = "The shape has no surface...!";

// Rectangle profile (X1, Y1) - (X2, Y2): circular cylinder, cylindrical pipe, box (Kind 1).
bool AutoShape_Add_WSP(const double& x1, const double& y1, const double& x2, const double& y2,
                       const std::int32_t& mode, const std::int32_t& dimension, const double& sweep1,
                       const double& sweep2, const double (&origin)[3], const double (&axis1)[3],
                       const double (&axis2)[3]);
// Sphere of the given radius: the half disc (0, 0) - (R, 2R) with both outer corners rounded by R
// (Kind 2, sizes R four times).
bool AutoShape_Add_WSP_1(const double& radius, const std::int32_t& mode, const std::int32_t& dimension,
                         const double& sweep1, const double& sweep2, const double (&origin)[3],
                         const double (&axis1)[3], const double (&axis2)[3]);
// Elliptic cylinder: the profile (0, 0) - (X1, Y2), major radius X1, minor radius X2 (Kind 3).
bool AutoShape_Add_WSP_2(const double& x1, const double& y1, const double& x2, const double& y2,
                         const std::int32_t& mode, const std::int32_t& dimension, const double& sweep1,
                         const double& sweep2, const double (&origin)[3], const double (&axis1)[3],
                         const double (&axis2)[3]);

// The same shapes rebuilt into `target`. The profile is first placed by the frame (origin, axis1,
// axis2), which the target keeps as its Local_O, Local_U, Local_V; then origin, axis1 and axis2 are
// set to the identity frame, which the generator receives.
bool AutoShape_Regenerate(const double& x1, const double& y1, const double& x2, const double& y2,
                          const std::int32_t& mode, const std::int32_t& dimension, const double& sweep1,
                          const double& sweep2, double (&origin)[3], double (&axis1)[3], double (&axis2)[3],
                          Model& target);
bool AutoShape_Regenerate_1(const double& radius, const std::int32_t& mode, const std::int32_t& dimension,
                            const double& sweep1, const double& sweep2, double (&origin)[3],
                            double (&axis1)[3], double (&axis2)[3], Model& target);
bool AutoShape_Regenerate_2(const double& x1, const double& y1, const double& x2, const double& y2,
                            const std::int32_t& mode, const std::int32_t& dimension, const double& sweep1,
                            const double& sweep2, double (&origin)[3], double (&axis1)[3], double (&axis2)[3],
                            Model& target);

// Moves the profile points of MODL.Line into the plane of a frame: with e1 = unit(axis1),
// e2 = unit(axis2), e3 = unit(e1 x e2) and e1 again = unit(e2 x e3), each point (x, y, r) becomes the
// first two components of origin + x e1 + y e2; r stays. A zero axis gives a zero unit vector.
void AutoShape_Place_Profile(const double (&origin)[3], const double (&axis1)[3], const double (&axis2)[3]);
