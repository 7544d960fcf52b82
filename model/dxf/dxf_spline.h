// Spline conversion: the profile code works with lines and circular arcs only, so right after a DXF
// drawing is read every spline of the DXF record is replaced by a chain of new lines (a point list)
// or new arcs (a biarc list), appended to the record's line or arc group, in the plane z = 0. The
// settings DXF.Spline_Tol and DXF.Spline_Kind (set by the spline dialog, model/dxf/dxf_spline_dialog.h)
// choose the tolerance and the kind of output. The spline group itself is left in the record.
//
// A spline is sampled by adaptive double steps over its parameter range [U(p), U(n)]: each step
// evaluates three curve points and is halved (by up to 7) while its middle point lies farther than
// the step tolerance from the chord of the outer two, and doubled (up to a hundredth of the range)
// while it is well inside it. Rational splines (weights kept by the reader) are evaluated with their
// weights. A spline whose data is unusable (counts that do not match the pool, knots that decrease,
// values that are not finite, weights that are not positive) or whose parameter range is empty is
// skipped with a warning in the log.
#pragma once

#include "model/dxf/dxf_module.h"

// The point of a B-spline of degree p with n control points at the parameter t: U(0 .. n + p) the
// knots, P the control points as x, y pairs (P[2k], P[2k + 1], k = 0 .. n - 1), W the weights
// (W[k]) of a rational spline or nullptr; point receives x, y. The knot span is found by bisection; a
// parameter at or past the end of a clamped knot vector gives the last control point, the end U(n)
// of an unclamped one the curve's own end point. Degree 0, or n <= p, gives the last control point.
void BSpline_Point_2D(int n, int p, const double* U, const double* P, double t, double* point,
                      const double* W = nullptr);

// d = distance of the plane point b from the segment a-c.
void Chord_Deviation_2D(const double* a, const double* b, const double* c, double& d);

// Converts every spline of the DXF record with the current settings: Spline_Kind 1 appends lines
// through the sampled points, any other value the arcs Fit_Arcs_To_Points (base/fit_arcs.h) lays over
// them. Spline_Tol > 0 is a fraction of the spline's size (half the sum of the width and height of
// 101 evenly spaced samples), <= 0 an absolute tolerance of its magnitude; points are sampled within
// it, arcs within a tenth of it and fitted within half of it. The line and arc groups grow as needed.
void DXF_Spline_Convert(DXF_Record& record);
void DXF_Spline_Convert();
