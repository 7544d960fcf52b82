// The flow lines of a 2-D result at the workpiece outline: which edges of the shown flow net are drawn
// whole, which not at all, and which are replaced by their parts inside the current workpiece outline.
// An edge is only cut when it has stretched to at least the stretch limit times its reference length
// and a sample of it lies outside the outline; its two end parts, from each end point to the outline,
// are appended behind the net's points as cut segments.
//
// The outline is the boundary of the last workpiece body of the step, loop by loop (Line_Point, loop
// ends in Line_Set; one loop when there are none), so a workpiece with holes clips at every wall. The
// record's counts and lists come from the result file and are never trusted: a point, flag or length
// the lists do not hold counts as absent, a grid whose points the lists do not hold selects no line,
// and a net whose point count exceeds its list gets no cut segments.
#pragma once

#include "model/records/flow_lines.h"

#include <cstdint>
#include <vector>

// The outline as the clipping reads it, with an index over its sides: vertex k (from 0) at XY[2k],
// XY[2k + 1]; side k joins vertex k and Next[k] (the next vertex of its loop). The sides are listed
// per cell of a grid over the outline's box (ascending within a cell; a side in every cell it passes
// within a margin of), and every cell that no side comes near knows whether it lies inside, so a
// point test looks at the sides between the point and the nearest such cell below it and a cut at
// the sides near the edge. A point away from the sides of its cell may look sideways instead, along
// the cheaper of the three ways: away from the outline every way gives the same answer.
struct Flow_Clip_Outline {
    std::vector<double> XY;
    std::vector<std::int32_t> Next, Prev;
    double X0 = 0, Y0 = 0, Cell_W = 1, Cell_H = 1;
    int nX = 0, nY = 0;                   // cells across and up; cell (i, j) is number j nX + i
    std::vector<std::int32_t> Cell_First; // nX nY + 1 offsets into Cell_Side
    std::vector<std::int32_t> Cell_Side;
    std::vector<std::uint8_t> Cell_Inside; // of the cells without sides: 1 inside the outline
    // Per cell, the sides listed in it and in the cells passed on the way down, left or right to the
    // nearest cell without sides: what a point test in the cell reads going that way.
    std::vector<std::int32_t> Cost_Down, Cost_Left, Cost_Right;
    double Margin = 0; // nearer than this to a side, a point is tested the plain test's way
    // Scratch of the gathering of sides from several cells.
    mutable std::vector<std::uint32_t> Seen;
    mutable std::uint32_t Pass = 0;
    mutable std::vector<std::int32_t> Gathered;
};

// Builds the outline from n vertices (x, y pairs) split into loops by the cumulative loop ends
// (nEnds of them, the last n; none: one loop).
void Flow_Clip_Outline_Build(Flow_Clip_Outline& outline, const double* xy, int n, const std::int32_t* ends,
                             int nEnds);

// Where p lies against the outline: 1 inside, 2 outside, 3 on a vertex, 4 on a side. Over one loop the
// answer of Point2D_In_Polygon, decided by the same arithmetic; over several loops their crossings
// count together (inside the outer loop and outside its holes).
int Flow_Clip_Locate(const Flow_Clip_Outline& outline, const double* p);

// Appends to flow's cut segments the parts of the edge A-B (x, y each) that run from its end points to
// the outline: up to two segments, each as the outline point and then the end point (z 0), nCut rising
// by 2 per segment and the room (kCut) growing by at least 400 points, and at least doubling, when
// fewer than 4 are left (every growth copies the net's points). Nothing when
// the edge meets the outline other than twice (its first two crossings kept when it starts on the
// outline and runs inside between them, else the second and third).
void Flow_Clip_Cut_Edge(const double* A, const double* B, Flow_Clip_Outline& outline, PST_Flow_2D& flow);

// The same for the single loop of n vertices `outline`, on PST.Flow2D.
void PST_Cut_Flow_Edge_2D(const double* A, const double* B, const double* outline, const std::int32_t& n);

// Sets the show flags of the edges the settings select and rebuilds the cut segments of PST.Flow2D for
// the shown step (nCut starts from 0). Edges are tested cheapest first: an absent end point gives
// flag 0; a reference length below the tolerance, or a length below the stretch limit times it, flag
// 1; otherwise the samples at 0.5, 0.25 and 0.75 of the edge are located, and the first outside gives
// flag 0 and the cut. Nothing for a result that is neither axisymmetric nor plane strain (high half of
// PST.Kind 1 or 2). The outline is taken where the net lies: a section that the mirror display's sweep
// moved back under "Flip Direction" is moved forward again by the steps it was moved
// (Q2DSRF_Workpiece_Section_Back); one the step read left in place (the mirror display off) is taken
// as it is.
void PST_Clip_Flow_Lines_2D();
