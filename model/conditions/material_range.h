// Ranges of a material's flow-stress model: the flow stress, strain and temperature the model
// covers, the automatic limits derived from them, the extent of a tabulated model and the axes of the
// flow-curve plot; and the softening of the damage (negative) models.
//
// Conventions: tol is 4.5341508325691393e-13 (below it a constant counts as zero); s(v) moves v away
// from zero to at least tol, keeping its sign. Flow stresses are in the record's stress unit
// (kgf/mm^2 or MPa), temperatures of the grid models 5 and 9 in kelvin (grid value + 273.15).
// Nothing here reports an error: degenerate constants take the tol branches, and no infinity or NaN
// reaches a limit or a plot axis.
#pragma once

#include "model/records/library_records.h"

// From the model (PlasticityModel, FormConstants, FlowTable with nRow, ME, MT) derives the smallest
// and largest flow stress at the low end of the model's strain (or strain-rate) range (Smin, Slow),
// the largest one at its high end (Shigh), the strain limits, the temperature range and the end of
// the plot's strain axis (xEnd), and stores:
// - LimitsAuto 1 (limits automatic; the Limit_Auto of the limits dialog): LimitsShown (the
//   Limit_Work) = (Smin, max(5 Slow, 100000), strain min, strain max, Tmin, Tmax) and Limits = the
//   same; LimitsAuto 0: LimitsShown = Limits (the user's limits, as the model assembly wants them);
// - TableExtentAuto 1 (Table_Auto): TableExtent (Table_Range) = (0, 0, first-column min and max,
//   Tmin, Tmax) for models 13 and 16, whose FormConstants[0..3] take the same four values (no rows:
//   0, 3, 0, 0); zeros for every other model;
// - PlotRange (Plot_Axis) = (0, xEnd', 0, Shigh', xEnd', Shigh', Smin, Slow), where ' marks a value
//   rounded up by Material_Axis_Round.
// Models without flow-stress data (0, 11, 12, 14, 15, ...) give zero stresses and temperatures. A
// quantity for which the model yields no finite value (a grid model with table rows but no grid
// temperatures or strain blocks, an overflowing power) takes its value of that empty case.
void Material_Axis_Range(Material& material);

// An axis end rounded up to one significant digit: above 1 to ceil(v / p) p with p the power of ten
// of v's leading digit (1.01 -> 2, 347.2 -> 400, 12000 -> 20000); up to 1 to ceil(v 10^d) / 10^d
// with d the last digit of v's decimal exponent (0.35 -> 0.4, 0.96 -> 1, 1 -> 1, 0 -> 0). Values are
// first held within 1e-9 .. 2147483647 (negative ones down to -2147483647), then rounded as the
// history graphs round their axes (Graph_Round_Up); a value that is not a number gives 0.
double Material_Axis_Round(double v);

// The softening factor at strain e of a damage (negative) model with the softening strains e1, e2, e3
// (any order; lo <= mid <= hi once sorted): 1 below lo, falling linearly to 0.5 at mid and 0.25 at
// hi, beyond hi on the same slope down to 0.1. Coinciding strains (closer than tol) give 0.5 from lo
// and 0.25 from mid on.
void Material_Curve_Factor(double e1, double e2, double e3, double e, double& factor);

// The strain at which the softening factor reaches its floor 0.1: e2 + 1.6 (e3 - e2), or e3 when
// e3 - e2 < tol; e1 is not used.
void Material_Curve_Plot_End(double e1, double e2, double e3, double& end);
