// Circular arcs fitted over runs of consecutive plane points, for turning a sampled curve (a DXF
// spline) into as few arcs as a tolerance allows. A point list of n points is 2n doubles x1, y1, x2,
// y2, ...; a point is two adjacent doubles. An arc record is nine doubles in the layout of the DXF
// arc entities: centre x, y, 0, radius, start and end angle (radians in [0, 2 pi), the arc running
// counter-clockwise from start to end, through 2 pi when the end is the smaller), extrusion 0, 0, 1.
// Degenerate systems and zero radii are judged with the geometric tolerance EPS_R8.
#pragma once

// Fits arcs over the n points: the longest run from the current start that one least-squares circle
// describes with a root-mean-square radial deviation below `tolerance` (a length) is taken, a poorer
// run is halved (down to 2 segments, which are always taken), and the next run starts at the last
// point of the taken one, so successive arcs share their end points. A last single segment becomes a
// flat arc whose middle lies 0.1 tolerance times half its chord off the chord; a segment shorter than
// 0.1 tolerance, or a run too degenerate for any circle, yields nothing (a gap). Fewer than three
// points give no arc. arcs needs room for n / 2 records (integer division), the most that can be
// written; m receives the number written.
void Fit_Arcs_To_Points(double tolerance, const double* points, int n, double* arcs, int& m);

// Fits arcs over equal parts of the n points without a tolerance: the list is cut into t runs that
// share their end points (t = 1, 2, ... up to 200, while a part keeps more than two points), each run
// gets its least-squares circle moved onto its end points, and t stops growing once the last run's
// root-mean-square deviation is below 0.05 (a run whose circle cannot reach both its ends never
// passes). A run too degenerate for a circle keeps the circle of the run before it (the first such
// run a flat arc over its chord); one whose chord is also shorter than 0.005 (a run of equal points)
// has nothing to draw and is left out, the arcs of the other runs following one another without a
// gap in the records. arcs needs room for min(200, n / 3) records; m receives the number written.
// Runs of any length are taken; fewer than three points give no arc.
void Fit_Arcs_Uniform(const double* points, int n, double* arcs, int& m);

// Algebraic least-squares circle through the n points (relative to the first): status 1 with the
// centre (two doubles) and radius; status 0 when n <= 2 or the system is degenerate, the centre and
// radius then unchanged.
void Circle_Fit_LSQ(const double* points, int n, double* centre, double& radius, int& status);

// Moves the centre so that the circle of the given radius passes exactly through the first and the
// last of the n points: of the two such centres the one nearer to the given centre (the second of
// them on a tie). A radius below half the chord (no such circle) puts the centre on the chord, the
// radius away from the first point. Status 0, nothing changed, when the radius is below the tolerance.
void Circle_Through_Chord(const double* points, int n, double* centre, double radius, int& status);

// Signed radial deviations |p - centre| - radius of the n points: their lowest, highest and root mean
// square; all 0 for n <= 0.
void Circle_Residual(const double* points, int n, const double* centre, double radius, double& lowest,
                     double& highest, double& rms);

// The arc record for the run of n points about the centre and radius: its start and end are the
// angles of the first and the last point, swapped when the run goes clockwise (judged against the
// ray from the centre through the middle point).
void Arc_From_Points(const double* points, int n, const double* centre, double radius, double* arc);
