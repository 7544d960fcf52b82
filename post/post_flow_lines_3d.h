// Grain-flow lines of a workpiece body of a 3-D forming result (field codes 10 and 11): the lines along
// which a flow parameter of the material takes evenly spaced values, cut from the triangles of the
// step's flow grid (PST.Flow3D, model/records/flow_lines.h: the parameters Point, three per grid
// point, normalised per direction by the reader; the positions at the step Point2; the triangles Tria
// with their kinds Tria_Word, 1000 or 2000 on the first or second symmetry plane, 0 or less left out).
//
// For each shown direction j (Horizontal, Vertical, Rotational with the counts nHorizontal, nVertical,
// nRotational; a count k gives the k - 1 levels strictly inside the legend range V1 .. Vn of the
// current colour map) and each level, the triangles are cut into segments, the segment ends that
// coincide within a millionth of the smallest extent of the first workpiece body are merged (through a
// hash of cells), the segments are chained into polylines (through an index of the segments at each
// point), so a level with many segments costs no more per segment than one with few, and each polyline
// of 5 points or more is smoothed (Kink_Smooth with window 5, then Savitzky_Golay_Smooth with a window
// of a tenth of its points, odd, 5 to 13). The grid is read once per direction, each triangle cut at
// every level of its value range. A result with symmetry planes (PST.SYMM) gets lines only on the grid
// triangles of plane k (kind 1000 k) whose centroid lies inside or on one of the outline loops of the
// first workpiece body on that plane (Line_Set / Line_Point, the loops of plane k ending at
// Q3DSRF_Symmetry_Outline_Surface_End(k)); each plane is chained on its own. With shape 1 or 3 and the
// rotational direction shown, triangles of kind 1000 and above carry no lines.
//
// Each level (and plane) appends its polylines as segments, then its merged points, to the ISO record:
// point List1 / segment List1 the kind of the source triangle, List2 its number (the flow plane the
// drawer tests for facing); segment ends count on from the points the record held. Afterwards the
// second counts equal the counts (the body's own lines end there; section lines follow them).
// Triangles naming a grid point outside the grid, or a point whose position is lost (beyond 999999),
// or whose values lie below V1 - 1, are left out. Nothing is reported.
#pragma once

#include "model/records/iso_lines.h"

#include <vector>

// Appends the flow lines of the shown step to `record` (the caller clears it first).
void Pst_Flow_Lines_Body(ISO_Record& record);

// The first and last stop V1 and Vn of the current colour map, the range the flow levels span; false
// without a current map.
bool Flow_Legend_Ends(double& v1, double& vn);

// The crossing of one triangle by level L, shared with the flow lines of the cutting-plane sections:
// corners P[0..2] with values v[0..2]; the sides (1, 2), (2, 3), (3, 1) in this order each give a point
// when L lies between their end values (ends included) and those differ by at least EPS_R8, at
// A + r (B - A) with r = (L - va) / (vb - va). A level through a corner counts that corner once (the
// second side through it gives no second point), so a level through a corner and across the side
// opposite gives the segment from the corner to that side, and one touching a corner alone gives
// none. The first two points go to out[0..5]; false with fewer.
bool Flow_Cut_Triangle(const double* const P[3], const double v[3], double L, double out[6]);

// The entries of an evenly spaced table of levels `L` (ascending or descending) that lie in lo .. hi,
// both included: first and last index from 0, found from the spacing and checked value by value;
// last < first when none. The flow lines and the flow surfaces take their levels through it, so an
// element costs the levels it crosses rather than every level.
void Flow_Levels_Within(const std::vector<double>& L, double lo, double hi, int& first, int& last);
