// Die outlines of the 2-D process model. The 2-D solver sees a die as a closed outline of points
// (x, y, corner radius) derived from the die model's point list: on the symmetry axis of an
// axisymmetric die the outline is carried a little across the axis, so that the workpiece cannot slip
// past the die's end. Where the upper and lower die of a stage meet at the end of the stroke the
// outline points of the upper die are marked (a negated Outline_ID) and snapped onto the lower die.
#pragma once

#include "mesh/model_record.h"

#include <cstdint>

// Builds the outline of a 2-D die model (its Line point list: x, y, radius per point; area in
// Volume) into MODL.Line (nLine points, Line_Val three values each). n is the workpiece element
// count of the die's stage; with the mean workpiece area (or the die's own area when the project has
// no workpiece) it gives the element size h that sets the axis tolerance and the width N of the
// extension across the axis. An axisymmetric die (or a plane-strain die that does not lie beyond
// x = -N) with exactly two points on the axis gets two more points at x = -N: one right after the
// upper axis point, one right before the lower, each at its axis point's height and with its radius.
// Where the extension takes the place of the axis segment from the upper to the lower axis point and
// an axis point rounds the corner between its face and that segment, the extension leaves the
// rounded corner tangentially: when the arc turns through the horizontal, the axis point moves along
// its face to the corner of the part of the arc in front of the horizontal tangent (the same radius
// rounding the same arc) and it and its added point lie at the tangent's height. Otherwise the
// outline is the point list as it stands. A model without points gives no points.
void PM2D_Die_Outline(const Model& die_model, std::int32_t n);

// Marks, for every stage of PM2D.SCF whose stroke method uses die points, the outline points of the
// stage's upper stroke die (P1) that meet the lower stroke die (P2) when P1 stands the stroke
// distance above P2, thins pairs of neighbouring marks and snaps the remaining marked points onto
// the lower die along x. A stage whose dies are not found exactly once, or whose point numbers lie
// outside the outlines, is left untouched.
void PM2D_Mark_Contact();
