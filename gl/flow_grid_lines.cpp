/*
 * Turns the flow-line grid of one body into batches of points and lines in a frame list. Both
 * entry points at the end first ask Grid_Drawn whether there is anything to draw, then read the
 * sweep and set black before opening a batch. The emit functions pick points in model space and
 * hand them to a Grid_Emitter, which places them in the view, tests them and appends them. The
 * emitter's M is the one piece of state that changes on the way: setting it lets the same plane
 * code draw the end plane.
 */
#include "gl/flow_grid_lines.h"

#include "gl/flow_grid_common.h"
#include "gl/gl_scene_least.h"
#include "gl/model_faces.h"
#include "gl/scene_pass.h"

#include <algorithm>
#include <cstdint>

namespace {

// Places points of one plane (or of the sweep) in view coordinates and appends the visible ones.
struct Grid_Emitter {
    const Window_View& view;
    Frame_List& list;
    // Stays null for the base plane and for the sweep, whose copies are already moved in model
    // space by Step. It is set to sweep.Last only just before the end plane, so the sweep has to
    // be emitted before that.
    const double* M = nullptr; // sweep transform applied first in model space, or none

    void Place(const double p[3], double out[3]) const { Grid_Place(view, M, p, out); }
    // Takes a point already in view coordinates and tests nothing; the caller has to place it and
    // decide on its visibility.
    void Put(const double v[3]) { list.Add_Vertex(v[0], v[1], v[2]); }
    void Point(const double p[3]) {
        double v[3];
        Place(p, v);
        if (View_Points_In_Box(view, {v})) Put(v);
    }
    // Appends both ends or neither, so a Lines batch keeps its vertices in pairs. The ends are
    // tested together because a line can cross the window with both ends outside it.
    void Segment(const double a[3], const double b[3]) {
        double u[3], v[3];
        Place(a, u);
        Place(b, v);
        if (View_Points_In_Box(view, {u, v})) Put(u), Put(v);
    }
};

bool Usable(const double* p) { return p != nullptr && !Grid_Point_Lost(p); }

// Node of outline entry m: the vertex that Line_Point.Point_Vtx(m) names, or nullptr.
const double* Outline_Node(const Model& body, int m) {
    const Array_I4& list = body.Line_Point.Point_Vtx;
    if (m < 1 || m > list.Count()) return nullptr;
    const std::int32_t v = list(m);
    // The product is taken in 64 bits so that a large vertex number cannot overflow. Vertex 5
    // needs 15 stored values, its coordinates being numbers 13 to 15, and At(3 * v - 2) points at
    // the first of them.
    if (v < 1 || v > body.V3.nXYZ || 3 * static_cast<std::int64_t>(v) > body.V3.XYZ.Count()) return nullptr;
    return body.V3.XYZ.At(3 * v - 2);
}

// Loop k of the outline: entries first .. last of Line_Point (loop ends cumulative in Set_Idx).
// False for a loop beyond the stored ends or entries, or whose last entry precedes its first.
bool Outline_Loop(const Model& body, int k, int& first, int& last) {
    const Array_I4& ends = body.Line_Set.Set_Idx;
    if (k < 1 || k > ends.Count()) return false;
    // Each stored end is the last entry of its loop, so a loop starts one past the end before it.
    // With ends 4 and 9, loop 1 takes entries 1 to 4 and loop 2 entries 5 to 9.
    const std::int64_t from = k == 1 ? 1 : static_cast<std::int64_t>(ends(k - 1)) + 1;
    const std::int64_t to = ends(k);
    // The smaller of the used count and the stored count bounds the loop, so neither a stale tail
    // nor a count that is too large is read.
    const int entries = std::min(body.Line_Point.nLinePt, body.Line_Point.Point_Vtx.Count());
    if (from < 1 || to < from || to > entries) return false;
    first = static_cast<int>(from);
    last = static_cast<int>(to);
    return true;
}

// The body outline: its nodes, then each loop closed by lines.
void Emit_Outline(const Model& body, Grid_Emitter& e) {
    const int loops = body.Line_Set.nSet;
    e.list.Begin(Frame_Primitive::Points);
    for (int k = 1; k <= loops; ++k) {
        int first = 0, last = 0;
        // A bad loop is skipped alone; the loops after it still draw, since each one works out its
        // own range.
        if (!Outline_Loop(body, k, first, last)) continue;
        for (int m = first; m <= last; ++m)
            if (const double* p = Outline_Node(body, m)) e.Point(p);
    }
    e.list.End();
    e.list.Begin(Frame_Primitive::Lines);
    for (int k = 1; k <= loops; ++k) {
        int first = 0, last = 0;
        if (!Outline_Loop(body, k, first, last)) continue;
        for (int m = first; m <= last; ++m) {
            const double* a = Outline_Node(body, m);
            // The last entry pairs with the first, which closes the loop: entries 5 to 9 give 5-6,
            // 6-7, 7-8, 8-9 and 9-5. An entry without a node loses only the two lines that touch
            // it.
            const double* b = Outline_Node(body, m < last ? m + 1 : first);
            if (a != nullptr && b != nullptr) e.Segment(a, b);
        }
    }
    e.list.End();
}

// One plane of the grid (base or end): cell form, the shown lattice lines, the body outline.
void Emit_Plane(const PST_Flow_2D& grid, const Grid_Lattice& lattice, const Model& body, Grid_Emitter& e) {
    if (lattice.Cell_Form) {
        const int n = Grid_Count(grid, GRID_NXYZ);
        e.list.Begin(Frame_Primitive::Points);
        for (int k = 1; k <= n; ++k) {
            const double* p = Grid_XYZ(grid, k);
            // A null point ends the pass, while a lost point is merely left out and the ones after
            // it are still drawn.
            if (p == nullptr) break;
            if (!Grid_Point_Lost(p)) e.Point(p);
        }
        e.list.End();
        e.list.Begin(Frame_Primitive::Lines);
        const int segments = Grid_Count(grid, GRID_NSEG);
        for (int k = 1; k <= segments; ++k) {
            const double *a = nullptr, *b = nullptr;
            // The ends a and b are looked at only once Grid_Cell_Segment has succeeded, and a
            // segment with one lost end is dropped whole.
            if (!Grid_Flag_H(grid, k) || !Grid_Cell_Segment(grid, k, a, b)) continue;
            if (Usable(a) && Usable(b)) e.Segment(a, b);
        }
        e.list.End();
    }
    Grid_Family families[2];
    // Only the first nf entries of families are read, so a count of 0 draws no lattice line and
    // goes straight on to the outline.
    const int nf = Grid_Families(lattice, families);
    for (int f = 0; f < nf; ++f) {
        const bool h = families[f].Horizontal;
        const int segments = Grid_Line_Segments(lattice, h);
        e.list.Begin(Frame_Primitive::Points);
        Grid_Family_Lines(lattice, families[f], [&](int line) {
            // A line of n segments has n + 1 knots, so 4 segments run over knots 1 to 5; segment m
            // joins knots m and m + 1.
            for (int m = 1; m <= segments + 1; ++m)
                if (const double* p = Grid_Knot_Shown(grid, lattice, h, line, m)) e.Point(p);
        });
        e.list.End();
        e.list.Begin(Frame_Primitive::Lines);
        Grid_Family_Lines(lattice, families[f], [&](int line) {
            for (int m = 1; m <= segments; ++m) {
                if (!Grid_Segment_Flag(grid, lattice, h, line, m)) continue;
                const double* a = Grid_XYZ(grid, Grid_Line_Knot(lattice, h, line, m));
                const double* b = Grid_XYZ(grid, Grid_Line_Knot(lattice, h, line, m + 1));
                if (Usable(a) && Usable(b)) e.Segment(a, b);
            }
        });
        e.list.End();
    }
    Emit_Outline(body, e);
}

// A point at its place (not tested against the view) and its t copies along the sweep.
void Sweep_Point(const double p[3], const Grid_Sweep& sweep, Grid_Emitter& e) {
    double v[3];
    e.Place(p, v);
    e.Put(v);
    double q[3] = {p[0], p[1], p[2]};
    for (int c = 1; c <= sweep.Copies; ++c) {
        // Step is applied to the previous copy, not to the original, so after pass c the point has
        // moved c steps. With Copies 0 only the original is appended.
        Grid_Sweep_Point(sweep.Step, q, q);
        e.Point(q);
    }
}

// The chords joining the copies 0 .. t of a point.
void Sweep_Chords(const double p[3], const Grid_Sweep& sweep, Grid_Emitter& e) {
    // Three copies give the chords 0-1, 1-2 and 2-3. Each is tested on its own, so a chord outside
    // the view does not stop the later ones.
    double q[3] = {p[0], p[1], p[2]};
    for (int c = 1; c <= sweep.Copies; ++c) {
        double r[3];
        Grid_Sweep_Point(sweep.Step, q, r);
        e.Segment(q, r);
        q[0] = r[0], q[1] = r[1], q[2] = r[2];
    }
}

// The sweep of the grid: cell-form points and cells, and the two ends of every shown lattice line.
void Emit_Sweep(const PST_Flow_2D& grid, const Grid_Lattice& lattice, const Grid_Sweep& sweep,
                Grid_Emitter& e) {
    if (lattice.Cell_Form) {
        const int n = Grid_Count(grid, GRID_NXYZ);
        e.list.Begin(Frame_Primitive::Points);
        for (int k = 1; k <= n; ++k) {
            const double* p = Grid_XYZ(grid, k);
            if (p == nullptr) break;
            if (!Grid_Point_Lost(p)) Sweep_Point(p, sweep, e);
        }
        e.list.End();
        e.list.Begin(Frame_Primitive::Lines);
        const int segments = Grid_Count(grid, GRID_NSEG);
        for (int k = 1; k <= segments; ++k) {
            const double *pa = nullptr, *pb = nullptr;
            if (!Grid_Flag_H(grid, k) || !Grid_Cell_Segment(grid, k, pa, pb) || !Usable(pa) || !Usable(pb))
                continue;
            // The ends are copied because they advance with each cell, and the stored grid must
            // stay as it is.
            double a[3] = {pa[0], pa[1], pa[2]}, b[3] = {pb[0], pb[1], pb[2]};
            for (int c = 1; c <= sweep.Copies; ++c) {
                double a2[3], b2[3];
                Grid_Sweep_Point(sweep.Step, a, a2);
                Grid_Sweep_Point(sweep.Step, b, b2);
                double va[3], vb[3], vb2[3], va2[3];
                e.Place(a, va), e.Place(b, vb), e.Place(b2, vb2), e.Place(a2, va2);
                // A cell is kept or dropped as a whole. Its corners are taken in order round the
                // cell, and the eight vertices make its four edges as separate pairs. The far edge
                // of one cell is the near edge of the next, so it is appended twice when both are
                // kept.
                if (View_Points_In_Box(e.view, {va, vb, vb2, va2})) {
                    e.Put(va), e.Put(vb);
                    e.Put(vb), e.Put(vb2);
                    e.Put(vb2), e.Put(va2);
                    e.Put(va2), e.Put(va);
                }
                // Moves on to the next cell even when this one was not visible, so that later
                // cells keep their place.
                std::copy(a2, a2 + 3, a);
                std::copy(b2, b2 + 3, b);
            }
        }
        e.list.End();
    }
    Grid_Family families[2];
    const int nf = Grid_Families(lattice, families);
    for (int f = 0; f < nf; ++f) {
        const bool h = families[f].Horizontal;
        const int last = Grid_Line_Segments(lattice, h) + 1;
        // A batch holds one kind of primitive, so the lines are walked twice: first for the end
        // knots and their copies, then for the chords between them.
        for (const bool points : {true, false}) {
            e.list.Begin(points ? Frame_Primitive::Points : Frame_Primitive::Lines);
            Grid_Family_Lines(lattice, families[f], [&](int line) {
                for (const int m : {1, last}) {
                    const double* p = Grid_XYZ(grid, Grid_Line_Knot(lattice, h, line, m));
                    if (!Usable(p)) continue;
                    if (points)
                        Sweep_Point(p, sweep, e);
                    else
                        Sweep_Chords(p, sweep, e);
                }
            });
            e.list.End();
        }
    }
}

// The body can be seen and the grid has knots (and, for the cut segments, cut points).
bool Grid_Drawn(const Window_View& view, const Model& body, const PST_Flow_2D& grid, bool cut) {
    if (body.V3.nXYZ == 0 || !GL_Model_In_View(view, body)) return false;
    if (Grid_Count(grid, GRID_NXYZ) < 1) return false;
    // The cut points are required only when the caller draws cut segments; the grid lines do
    // without them.
    return !cut || Grid_Count(grid, GRID_NCUT) >= 1;
}

} // namespace

void GL_PST_Grid_Lines(const Window_View& view, const Model& body, const PST_Flow_2D& grid,
                       Frame_List& list) {
    if (!Grid_Drawn(view, body, grid, false)) return;
    const Grid_Lattice lattice = Grid_Lattice_Of(grid);
    const Grid_Sweep sweep = Grid_Sweep_Of();
    list.Set_Color(0, 0, 0);
    Grid_Emitter e{view, list};
    if (sweep.Base_Plane) Emit_Plane(grid, lattice, body, e);
    // Without transforms there is neither a sweep nor an end plane, and the base plane drawn above
    // is the whole picture.
    if (!sweep.Has_Transforms) return;
    Emit_Sweep(grid, lattice, sweep, e);
    if (!sweep.End_Plane) return;
    e.M = sweep.Last;
    Emit_Plane(grid, lattice, body, e);
}

void GL_PST_Grid_Cut_Segments(const Window_View& view, const Model& body, const PST_Flow_2D& grid,
                              Frame_List& list) {
    if (!Grid_Drawn(view, body, grid, true)) return;
    const Grid_Sweep sweep = Grid_Sweep_Of();
    list.Set_Color(0, 0, 0);
    // The cut points are stored right after the knots. With 10 knots and 5 cut points, first is 11
    // and end is 15.
    const std::int64_t first = static_cast<std::int64_t>(Grid_Count(grid, GRID_NXYZ)) + 1;
    const std::int64_t end = first - 1 + Grid_Count(grid, GRID_NCUT); // last cut point
    Grid_Emitter e{view, list};
    for (const bool end_plane : {false, true}) {
        if (end_plane) {
            // Leaves before a batch is opened, so a missing end plane adds nothing to the list.
            if (!sweep.Has_Transforms || !sweep.End_Plane) return;
            e.M = sweep.Last;
        }
        list.Begin(Frame_Primitive::Points);
        for (std::int64_t k = first; k <= end; ++k) {
            const double* p = Grid_XYZ(grid, k);
            if (p == nullptr) break;
            e.Point(p);
        }
        list.End();
        list.Begin(Frame_Primitive::Lines);
        for (std::int64_t k = first; k + 1 <= end; k += 2) {
            const double* a = Grid_XYZ(grid, k);
            const double* b = Grid_XYZ(grid, k + 1);
            if (a == nullptr || b == nullptr) break;
            e.Segment(a, b);
        }
        list.End();
    }
}
