// The density quadtree of the 2-D remeshing: chooses the base element size Density.BD so that the die
// region, meshed with the density field of that size, comes out with about the requested number of
// elements. For a trial size it covers the die boundary polygon (DIE2.Mesh) with a grid of base
// cells, refines every cell that is not outside until each side holds no more than about one target
// size (times the square root of 2), counts the leaves and scales the size by the square root of
// leaves / target. Boxes live in Qtree.B2 (mesh/quadtree.h): Mark the box status (1 leaf crossing
// the boundary, 0 leaf inside, -1 outside), Bound (xmin, xmax, ymin, ymax), Value sized with them.
//
// A box's corners are c1 = (xmin, ymin), c2 = (xmax, ymin), c3 = (xmin, ymax), c4 = (xmax, ymax);
// corner sizes follow that order. A point is inside the region only when it lies strictly inside
// the polygon (a point on a vertex or an edge is outside). Refinement stops at depth 30 below a base
// cell: such a box becomes a leaf whatever its sides hold.
//
// Not re-entrant; user-interface thread only.
#pragma once

#include <string>

#include "mesh/analysis_records.h"

// The most boxes a build may hold (the box lists' limit).
constexpr int QTREE_BOX_LIMIT_MAX = 1 << 26;

// Settles Density.BD for N elements over the region of DIE2: at most ten builds, starting from
// sqrt(2 Area / N); stops at the first build whose leaf count lies within 5 % of N, else
// interpolates between the closest builds above and below. Leaves the bucket grid set up and
// Density_Adjust run for the final size, and frees the quadtree. A build holds at most 16 N + 4096
// boxes: one that would make more stops there (log line "Qtree_Build: the build stopped at its box
// limit"), which counts as too many leaves, and the base size never falls below what gives that
// many base cells over the region's box, nor below a millionth of its extent. Refused, each with a
// stop of its own text: N below 1 ("Qtree_Density: number of elements below 1") or above what the
// mesher can make ("... above 4000000"), a region of no positive area or of fewer than three nodes
// ("Qtree_Density: die area not positive"), a boundary coordinate that is not finite ("... not
// finite at node k"), and an area below a millionth of the square of the region's extent ("Qtree_Density:
// die area A too small for its extent E": a boundary folded onto itself, or a wrong area); each a
// Remesh_Stop_Error (mesh/quad/remesh_failure.h) that carries its kind and numbers.
void Qtree_Density(int N);

// One build for the base size Density.BD over the region of DIE2, with the bucket grid already set
// up for it: the base cells over the bucket box, each refined; the box counts go to the log.
void Qtree_Build();

// Refines one box that may cross the region boundary, appending its leaves to Qtree.B2: a box with
// all four corners inside goes to Qtree_Refine_Inner; one with none inside is split once when its
// centre is inside and dropped otherwise; a crossing box is split while its side count exceeds 3 and
// stored with status 1 otherwise. box holds the four bounds, sizes the four corner sizes.
void Qtree_Refine_Box(const DIE2_Record& region, const double* box, const double* sizes);

// Refines one box that lies inside the region: split while its side count exceeds 3, leaves stored
// with status 0.
void Qtree_Refine_Inner(const double* box, const double* sizes);

// sizes(k) := the target size at points(k) (x, y pairs) for the (n + 1)^2 points of a 2 x 2 (n = 1,
// every point) or 3 x 3 grid (n = 2, only points 2, 4, 5, 6 and 8; the corners keep their sizes).
// Any other n stops with "Box2_Density".
void Box2_Density(const double* points, double* sizes, int n);

// The (n + 1)^2 points (xmin + i dx / n, ymin + j dy / n), i, j = 0 .. n, row by row with i running
// fastest, as x, y pairs. n below 1 writes nothing.
void Box2_Grid_Points(const double* box, double* points, int n);

// The n x n sub-boxes of the box, row by row from (xmin, ymin), four bounds each. n below 1 writes
// nothing.
void Box2_Subdivide(const double* box, double* boxes, int n);

// Every stored box: status 1 becomes 0; any other gets 0 when its centre is inside the region and -1
// otherwise.
void Qtree_Classify_Boxes(const DIE2_Record& region);

// split := 1 when the box's side count exceeds 3, else 0. The side count adds, for each side, its
// length divided by sqrt(2) times the mean size at its two ends, rounded down. Box2_Split_Test first
// stops with "Qtree.Type /= 1" when the quadtree is not of kind 1.
void Box2_Split_Test(const double* box, const double* sizes, int& split);
void Box2_Needs_Split(const double* box, const double* sizes, int& split);

// hit := 1 when a side of the region polygon (the closing side included) meets the box centre +- half
// (Int_Segment_Box), else 0; 0 for an empty polygon.
void Box2_Cuts_Boundary(const DIE2_Record& region, const double* centre, const double* half, int& hit);

// Writes "qtree.inp" into the log's folder (Write_Log_Dump): every box of status 0 as one line with 1
// in ten columns, then its four corners counter-clockwise from (xmin, ymin), one per line, x and y
// each in 20 columns with 11 decimals. Returns the path written, empty when nothing was written.
std::string Qtree_Dump();

// Appends the five lines of one box to output.
void Qtree_Dump_Box(std::string& output, const double* box);
