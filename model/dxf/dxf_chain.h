// Chaining of the loose lines and arcs of the DXF record into closed loops, and the geometry of a
// profile segment that the profile passes share. A segment is one DXF line or arc traversed in a
// stated direction: kind +2 / -2 a line from start to end / end to start, +3 / -3 likewise an arc
// (start angle to end angle counter-clockwise about its extrusion, or back). Entity marks
// (DXF.Line.Used, DXF.Arc.Used): 0 free, 1 in a profile, -10 inside an open chain, -2 / -1 the last
// segment of an open chain whose loose end is the entity's own end / start point.
#pragma once

#include <cstdint>

// Sweep of an arc record (end - start, plus 2 pi when negative), in [0, 2 pi]: angles more than a
// turn apart give the remainder of their difference by whole turns.
double Profile_Arc_Sweep(const double* arc);

// World point (x, y, z) of the arc record at the angle a: the object point (cx + r cos a,
// cy + r sin a, cz) mapped through the arbitrary-axis frame of the arc's extrusion.
void Profile_Arc_Point(const double* arc, double a, double* p);

// Whether the extrusion of an arc or circle record lies along +z or -z (within 1e-9 of the axis after
// normalising): such entities lie in the drawing plane. Others are tilted out of it.
bool Profile_Along_Plus_Z(const double* arc);
bool Profile_Along_Minus_Z(const double* arc);

// World start and end point of segment (entity, kind) in its direction of travel.
void Profile_Segment_Ends(std::int32_t entity, std::int32_t kind, double* start, double* end);

// Joins the lines and arcs with mark 0 into loops whose end points meet within tol (2-D distance
// strictly below tol). Each chain starts at the lowest-numbered free line (else arc) and grows at its
// end only, always by the first free entity, lines before arcs and lower numbers first, whose start
// (taken forward) or else end (taken reversed) lies within tol of the chain's end. A chain whose end
// comes back within tol of its start after an append becomes profile DXF.nModel + 1 (its segment list
// filled, the record otherwise reset) and its entities get mark 1. A chain whose end comes back to
// one of its own corners instead (an outline touching itself there: two squares sharing a corner)
// gives the loop from that corner as a profile of its own and goes on from the corner without it, so
// that no profile touches itself at a corner. DXF.Model grows by 10 records
// whenever the record after the last profile is missing. A chain that finds no continuation is
// marked open (-10, and -2 / -1 on its last segment). Candidates are found through a grid of the
// free end points, with the same choice as a scan of every free entity.
void Profile_Chain_Segments(const double& tol);
