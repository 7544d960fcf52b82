#include "export/hdn_flow_grid.h"

#include "export/hdn_collect.h"
#include "export/hdn_model_view.h"
#include "model/post_view/flow_grid_lattice.h"
#include "platform/log.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

constexpr std::uint8_t FLOW_GRID_BLACK[3] = {0, 0, 0};
constexpr std::uint8_t FLOW_GRID_RED[3] = {255, 0, 0};
// Smallest radius of a marker octagon, in model units.
constexpr double FLOW_GRID_MARKER_RADIUS_MIN = 0.002;

// What a routine appends, run twice: first counting, so that each group of the record grows once to
// exactly the room the call needs, then appending. The vertex numbers handed out while counting are
// those the appending run gives, so one walk over the grid serves both runs.
struct Flow_Grid_Sink {
    HDN_Module& hdn;
    const double* view; // the window's view matrix
    bool counting = true;
    int nv = 0, ne = 0, nf = 0;

    // Appends the view position of model point p, taken first through the sweep transform M when
    // given; returns its vertex number.
    int Point(const double p[3], const double* M = nullptr) {
        if (counting) return hdn.V3.nXYZ + ++nv;
        double q[3] = {p[0], p[1], p[2]};
        if (M != nullptr) Grid_Sweep_Point(M, q, q);
        double v[3];
        HDN_View_Transform(view, q, 1.0, v);
        return HDN_Append_Vertex(hdn, v);
    }
    // Appends a vertex already in view coordinates.
    int View_Point(const double v[3]) {
        if (counting) return hdn.V3.nXYZ + ++nv;
        return HDN_Append_Vertex(hdn, v);
    }
    void Edge(int a, int b, const std::uint8_t* rgb) {
        if (counting)
            ++ne;
        else
            HDN_Append_Edge(hdn, a, b, rgb);
    }
    void Face(int a, int b, int c) {
        if (counting)
            ++nf;
        else
            HDN_Append_Face(hdn, a, b, c);
    }
};

void Flow_Grid_Log_Counts(const HDN_Module& hdn) {
    Log_Write_Values("HDN.V3.nXYZ ", {double(hdn.V3.nXYZ)});
    Log_Write_Values("HDN.E2.nEdge", {double(hdn.E2.nEdge)});
    Log_Write_Values("HDN.T3.nFace", {double(hdn.T3.nFace)});
}

// Counts what `walk` appends, grows the record to hold it (logging the needs), then appends it.
template <class Walk> void Flow_Grid_Run(HDN_Module& hdn, const double* view, Walk walk) {
    Flow_Grid_Sink sink{hdn, view};
    walk(sink);
    const int vertices = hdn.V3.nXYZ + sink.nv, edges = hdn.E2.nEdge + sink.ne,
              faces = hdn.T3.nFace + sink.nf;
    Log_Write_Values("HDN.V3.kXYZ ", {double(vertices)});
    Log_Write_Values("HDN.E2.kEdge", {double(edges)});
    Log_Write_Values("HDN.T3.kFace", {double(faces)});
    if (sink.nv > 0) HDN_Reserve_Vertices(hdn, vertices);
    if (sink.ne > 0) HDN_Reserve_Edges(hdn, edges);
    if (sink.nf > 0) HDN_Reserve_Faces(hdn, faces);
    sink.counting = false;
    walk(sink);
}

// The first n points of the grid (knots, then cut points) are stored.
bool Flow_Grid_Points_Stored(const PST_Flow_2D& grid, std::int64_t n) {
    return n >= 0 && 3 * n <= grid.Point.Count();
}

// The listed segments of the cell form are stored with their flags.
bool Flow_Grid_Cells_Stored(const PST_Flow_2D& grid) {
    const std::int64_t n = Grid_Count(grid, GRID_NSEG);
    return n >= 0 && 2 * n <= grid.List2.Count() && n <= grid.Flag1.Count();
}

// The knot numbers of listed segment k when it is drawn: its flag 1 and both ends knots that are not
// lost. An end outside the knots is a broken record: it is passed over.
bool Flow_Grid_Cell_Drawn(const PST_Flow_2D& grid, int k, int& a, int& b) {
    if (!Grid_Flag_H(grid, k)) return false;
    const double *pa = nullptr, *pb = nullptr;
    const bool stored = Grid_Cell_Segment(grid, k, pa, pb);
    assert(stored && "a listed grid segment ends outside the knots");
    if (!stored || Grid_Point_Lost(pa) || Grid_Point_Lost(pb)) return false;
    a = grid.List2(2 * k - 1);
    b = grid.List2(2 * k);
    return true;
}

// Calls f(a, b) with the knot numbers of every drawn listed segment, in order.
template <class F> void Flow_Grid_Each_Cell_Segment(const PST_Flow_2D& grid, F f) {
    const int segments = Grid_Count(grid, GRID_NSEG);
    for (int k = 1; k <= segments; ++k) {
        int a = 0, b = 0;
        if (Flow_Grid_Cell_Drawn(grid, k, a, b)) f(a, b);
    }
}

// Calls f(horizontal, line) for every line the lattice's families show, in drawing order.
template <class F> void Flow_Grid_Each_Line(const Grid_Lattice& lattice, F f) {
    Grid_Family families[2];
    const int n = Grid_Families(lattice, families);
    for (int k = 0; k < n; ++k)
        Grid_Family_Lines(lattice, families[k], [&](int line) { f(families[k].Horizontal, line); });
}

// Segment m of a lattice line is drawn: its flag 1 and neither knot lost.
bool Flow_Grid_Segment_Drawn(const PST_Flow_2D& grid, const Grid_Lattice& lattice, bool horizontal, int line,
                             int m) {
    if (!Grid_Segment_Flag(grid, lattice, horizontal, line, m)) return false;
    const double* a = Grid_XYZ(grid, Grid_Line_Knot(lattice, horizontal, line, m));
    const double* b = Grid_XYZ(grid, Grid_Line_Knot(lattice, horizontal, line, m + 1));
    return a != nullptr && b != nullptr && !Grid_Point_Lost(a) && !Grid_Point_Lost(b);
}

// Sweeps point p through the c copies of the mirror display: c + 1 vertices, copy 0 first; returns
// the first.
int Flow_Grid_Sweep_Point(Flow_Grid_Sink& s, const double p[3], const Grid_Sweep& sweep, int c) {
    const int first = s.Point(p);
    double q[3] = {p[0], p[1], p[2]};
    for (int t = 1; t <= c; ++t) {
        Grid_Sweep_Point(sweep.Step, q, q);
        s.Point(q);
    }
    return first;
}

// Calls put(p) for every knot p in order, valid or not, each call appending the knot's vertices and
// returning the first; knot k's first vertex is then base + (k - 1) times the vertices of one knot,
// plus 1. Returns base.
template <class Put> int Flow_Grid_Knots(const PST_Flow_2D& grid, Put put) {
    const int n = Grid_Count(grid, GRID_NXYZ);
    int base = 0;
    for (int k = 1; k <= n; ++k) {
        const int v = put(Grid_XYZ(grid, k));
        if (k == 1) base = v - 1;
    }
    return base;
}

// The chain of c edges joining the swept copies from vertex first on.
void Flow_Grid_Sweep_Chain(Flow_Grid_Sink& s, int first, int c) {
    for (int t = 1; t <= c; ++t) s.Edge(first + t - 1, first + t, FLOW_GRID_BLACK);
}

// The band of 2c faces between the swept copies of a (from vertex a) and of b (from vertex b).
void Flow_Grid_Band(Flow_Grid_Sink& s, int a, int b, int c) {
    for (int t = 1; t <= c; ++t) {
        s.Face(a + t - 1, a + t, b + t);
        s.Face(a + t - 1, b + t, b + t - 1);
    }
}

// One face of the grid lines (the section, or its copy through M): every knot, valid or not, so that
// knot k is vertex base + k, then the drawn listed segments and lattice segments as edges.
void Flow_Grid_Line_Face(Flow_Grid_Sink& s, const PST_Flow_2D& grid, const Grid_Lattice& lattice, bool cells,
                         const double* M) {
    const int base = Flow_Grid_Knots(grid, [&](const double* p) { return s.Point(p, M); });
    if (cells)
        Flow_Grid_Each_Cell_Segment(grid, [&](int a, int b) { s.Edge(base + a, base + b, FLOW_GRID_BLACK); });
    Flow_Grid_Each_Line(lattice, [&](bool h, int line) {
        const int segments = Grid_Line_Segments(lattice, h);
        for (int m = 1; m <= segments; ++m)
            if (Flow_Grid_Segment_Drawn(grid, lattice, h, line, m))
                s.Edge(base + static_cast<int>(Grid_Line_Knot(lattice, h, line, m)),
                       base + static_cast<int>(Grid_Line_Knot(lattice, h, line, m + 1)), FLOW_GRID_BLACK);
    });
}

// The sweep lines between the section and the far face: for the cell form every knot swept and each
// drawn segment's four edges per copy step; for the lattice the two ends of every shown line.
void Flow_Grid_Line_Sweeps(Flow_Grid_Sink& s, const PST_Flow_2D& grid, const Grid_Lattice& lattice,
                           bool cells, const Grid_Sweep& sweep) {
    const int c = sweep.Copies;
    if (cells) {
        const int base =
            Flow_Grid_Knots(grid, [&](const double* p) { return Flow_Grid_Sweep_Point(s, p, sweep, c); });
        // Knot k after t steps.
        auto at = [&](int k, int t) { return base + (k - 1) * (c + 1) + t + 1; };
        Flow_Grid_Each_Cell_Segment(grid, [&](int a, int b) {
            for (int t = 1; t <= c; ++t) {
                s.Edge(at(a, t - 1), at(b, t - 1), FLOW_GRID_BLACK);
                s.Edge(at(a, t), at(b, t), FLOW_GRID_BLACK);
                s.Edge(at(a, t - 1), at(a, t), FLOW_GRID_BLACK);
                s.Edge(at(b, t - 1), at(b, t), FLOW_GRID_BLACK);
            }
        });
    }
    Flow_Grid_Each_Line(lattice, [&](bool h, int line) {
        const int last = Grid_Line_Segments(lattice, h) + 1;
        for (const int m : {1, last}) {
            const double* p = Grid_XYZ(grid, Grid_Line_Knot(lattice, h, line, m));
            if (p == nullptr || Grid_Point_Lost(p)) continue;
            Flow_Grid_Sweep_Chain(s, Flow_Grid_Sweep_Point(s, p, sweep, c), c);
        }
    });
}

// What the grid record can show: its knots stored and either a lattice within its lists or a cell
// form whose segments and flags are stored. Sets `cells` for a usable cell form.
bool Flow_Grid_Usable(const PST_Flow_2D& grid, const Grid_Lattice& lattice, bool& cells) {
    cells = false;
    if (!Flow_Grid_Points_Stored(grid, Grid_Count(grid, GRID_NXYZ))) return false;
    cells = lattice.Cell_Form && Flow_Grid_Cells_Stored(grid);
    return cells || lattice.Valid;
}

// The copies of the mirror display keep the vertex and edge numbers of the grid's sweeps within the
// record's 32-bit counts (a bound of every item a routine may add per knot, cut point and segment).
bool Flow_Grid_Sweep_Fits(const PST_Flow_2D& grid, const Grid_Sweep& sweep) {
    const std::int64_t items = std::int64_t{std::max(0, Grid_Count(grid, GRID_NXYZ))} +
                               std::max(0, Grid_Count(grid, GRID_NCUT)) +
                               std::max(0, Grid_Count(grid, GRID_NSEG));
    return items * (sweep.Copies + 1) * 8 <= std::int64_t{INT_MAX};
}

// The number of cut points taken: whole pairs only, an unpaired last point left out.
int Flow_Grid_Cut_Points(const PST_Flow_2D& grid) { return Grid_Count(grid, GRID_NCUT) / 2 * 2; }

// One face of the trim segments (the section, or its copy through M): the cut points and an edge per
// pair.
void Flow_Grid_Trim_Face(Flow_Grid_Sink& s, const PST_Flow_2D& grid, int cut, const double* M) {
    const std::int64_t first = Grid_Count(grid, GRID_NXYZ) + std::int64_t{1};
    for (int k = 0; k < cut; k += 2) {
        const int a = s.Point(Grid_XYZ(grid, first + k), M);
        const int b = s.Point(Grid_XYZ(grid, first + k + 1), M);
        s.Edge(a, b, FLOW_GRID_BLACK);
    }
}

// Marker k (0 .. 3) of the grid, or nullptr when it is absent.
const double* Flow_Grid_Marker(const PST_Flow_2D& grid, int k) {
    const double* p = grid.Bound + 3 * k;
    return Grid_Point_Lost(p) ? nullptr : p;
}

// A red octagon of radius r in the drawing plane about view point v.
void Flow_Grid_Octagon(Flow_Grid_Sink& s, const double v[3], double r) {
    int first = 0;
    for (int q = 0; q < 8; ++q) {
        const double a = q * (std::numbers::pi / 4);
        const double p[3] = {v[0] + r * std::cos(a), v[1] + r * std::sin(a), v[2]};
        const int k = s.View_Point(p);
        if (q == 0) first = k;
    }
    for (int q = 0; q < 8; ++q) s.Edge(first + q, first + (q + 1) % 8, FLOW_GRID_RED);
}

} // namespace

void HDN_Shade_Model_Render_GRID_LINE(HDN_Module& hdn, std::int32_t window, const Model&,
                                      const PST_Flow_2D& grid, std::int32_t, std::int32_t) {
    if (Grid_Count(grid, GRID_NXYZ) < 1) return;
    Log_Write("HDN_Shade_Model_Render_GRID_LINE");
    Flow_Grid_Log_Counts(hdn);
    const Window_View* view = HDN_Collect_View(window);
    const Grid_Lattice lattice = Grid_Lattice_Of(grid);
    bool cells = false;
    if (view == nullptr || !Flow_Grid_Usable(grid, lattice, cells)) return;
    const Grid_Sweep sweep = Grid_Sweep_Of();
    if (sweep.Has_Transforms && !Flow_Grid_Sweep_Fits(grid, sweep)) return;
    Flow_Grid_Run(hdn, view->View_Matrix, [&](Flow_Grid_Sink& s) {
        if (sweep.Base_Plane) Flow_Grid_Line_Face(s, grid, lattice, cells, nullptr);
        // A full revolution shows no face; another kind of result has no sweep.
        if (!sweep.Has_Transforms || !sweep.End_Plane) return;
        Flow_Grid_Line_Face(s, grid, lattice, cells, sweep.Last);
        Flow_Grid_Line_Sweeps(s, grid, lattice, cells, sweep);
    });
    Flow_Grid_Log_Counts(hdn);
}

void HDN_Shade_Model_Render_GRID_LINE_TRIM(HDN_Module& hdn, std::int32_t window, const Model&,
                                           const PST_Flow_2D& grid, std::int32_t, std::int32_t) {
    if (Grid_Count(grid, GRID_NXYZ) < 1 || Grid_Count(grid, GRID_NCUT) < 1) return;
    Log_Write("HDN_Shade_Model_Render_GRID_LINE_TRIM");
    Flow_Grid_Log_Counts(hdn);
    const Window_View* view = HDN_Collect_View(window);
    const int cut = Flow_Grid_Cut_Points(grid);
    if (view == nullptr || !Flow_Grid_Points_Stored(grid, std::int64_t{Grid_Count(grid, GRID_NXYZ)} + cut))
        return;
    const Grid_Sweep sweep = Grid_Sweep_Of();
    Flow_Grid_Run(hdn, view->View_Matrix, [&](Flow_Grid_Sink& s) {
        // The section's trim segments stand also for a full revolution.
        Flow_Grid_Trim_Face(s, grid, cut, nullptr);
        if (sweep.Has_Transforms && sweep.End_Plane) Flow_Grid_Trim_Face(s, grid, cut, sweep.Last);
    });
    Flow_Grid_Log_Counts(hdn);
}

void HDN_Shade_Model_Render_GRID_SURFACE(HDN_Module& hdn, std::int32_t window, const Model&,
                                         const PST_Flow_2D& grid, std::int32_t, std::int32_t) {
    const Grid_Sweep sweep = Grid_Sweep_Of();
    if (Grid_Count(grid, GRID_NXYZ) < 1 || !sweep.On) return;
    Log_Write("HDN_Shade_Model_Render_GRID_SURFACE");
    Flow_Grid_Log_Counts(hdn);
    const char* labels[] = {"NGRIDX", "NGRIDY", "NGDX  ", "NGDY  ", "IBND  ", "JBND  "};
    const int settings[] = {GRID_NI, GRID_NJ, GRID_NFULL_H, GRID_NFULL_V, GRID_NBOUND_H, GRID_NBOUND_V};
    for (int k = 0; k < 6; ++k) Log_Write_Values(labels[k], {double(Grid_Count(grid, settings[k]))});
    Log_Write_Values("GRID_PST.nFace", {double(Grid_Count(grid, GRID_NCELL))});
    Log_Write_Values("GRID_PST.nEdge", {double(Grid_Count(grid, GRID_NSEG))});
    const Window_View* view = HDN_Collect_View(window);
    const Grid_Lattice lattice = Grid_Lattice_Of(grid);
    bool cells = false;
    if (view == nullptr || !sweep.Has_Transforms || !Flow_Grid_Sweep_Fits(grid, sweep) ||
        !Flow_Grid_Usable(grid, lattice, cells))
        return;
    const int c = sweep.Copies;
    Flow_Grid_Run(hdn, view->View_Matrix, [&](Flow_Grid_Sink& s) {
        if (cells) {
            const int base =
                Flow_Grid_Knots(grid, [&](const double* p) { return Flow_Grid_Sweep_Point(s, p, sweep, c); });
            Flow_Grid_Each_Cell_Segment(grid, [&](int a, int b) {
                Flow_Grid_Band(s, base + (a - 1) * (c + 1) + 1, base + (b - 1) * (c + 1) + 1, c);
            });
        }
        // Every knot of a shown line is swept, then the line's drawn segments banded.
        Flow_Grid_Each_Line(lattice, [&](bool h, int line) {
            const int segments = Grid_Line_Segments(lattice, h);
            int first = 0;
            for (int m = 1; m <= segments + 1; ++m) {
                const int v =
                    Flow_Grid_Sweep_Point(s, Grid_XYZ(grid, Grid_Line_Knot(lattice, h, line, m)), sweep, c);
                if (m == 1) first = v;
            }
            for (int m = 1; m <= segments; ++m)
                if (Flow_Grid_Segment_Drawn(grid, lattice, h, line, m))
                    Flow_Grid_Band(s, first + (m - 1) * (c + 1), first + m * (c + 1), c);
        });
    });
    Flow_Grid_Log_Counts(hdn);
}

void HDN_Shade_Model_Render_GRID_SURFACE_TRIM(HDN_Module& hdn, std::int32_t window, const Model&,
                                              const PST_Flow_2D& grid, std::int32_t, std::int32_t) {
    const Grid_Sweep sweep = Grid_Sweep_Of();
    if (Grid_Count(grid, GRID_NXYZ) < 1 || Grid_Count(grid, GRID_NCUT) < 1 || !sweep.On) return;
    Log_Write("HDN_Shade_Model_Render_GRID_SURFACE");
    Flow_Grid_Log_Counts(hdn);
    const Window_View* view = HDN_Collect_View(window);
    const int cut = Flow_Grid_Cut_Points(grid);
    const std::int64_t first = std::int64_t{Grid_Count(grid, GRID_NXYZ)} + 1;
    if (view == nullptr || !sweep.Has_Transforms || !Flow_Grid_Sweep_Fits(grid, sweep) ||
        !Flow_Grid_Points_Stored(grid, first - 1 + cut))
        return;
    const int c = sweep.Copies;
    Flow_Grid_Run(hdn, view->View_Matrix, [&](Flow_Grid_Sink& s) {
        for (int k = 0; k < cut; k += 2) {
            const int a = Flow_Grid_Sweep_Point(s, Grid_XYZ(grid, first + k), sweep, c);
            const int b = Flow_Grid_Sweep_Point(s, Grid_XYZ(grid, first + k + 1), sweep, c);
            Flow_Grid_Band(s, a, b, c);
        }
    });
    Flow_Grid_Log_Counts(hdn);
}

void HDN_Shade_Model_Render_GRID_MARKER(HDN_Module& hdn, std::int32_t window, const Model& body,
                                        const PST_Flow_2D& grid, std::int32_t, std::int32_t) {
    if (Grid_Count(grid, GRID_NXYZ) < 1) return;
    int present = 0;
    for (int k = 0; k < 4; ++k) present += Flow_Grid_Marker(grid, k) != nullptr;
    const Window_View* view = HDN_Collect_View(window);
    if (present == 0 || view == nullptr) return;
    const double* m = view->View_Matrix;
    const double r = std::max(FLOW_GRID_MARKER_RADIUS_MIN,
                              FLOW_GRID_MARKER_RADIUS_MIN *
                                  std::min(body.Range[1] - body.Range[0], body.Range[3] - body.Range[2]));
    const Grid_Sweep sweep = Grid_Sweep_Of();
    const int c = sweep.Copies;
    Flow_Grid_Run(hdn, m, [&](Flow_Grid_Sink& s) {
        auto octagon_at = [&](const double p[3]) {
            double v[3];
            HDN_View_Transform(m, p, 1.0, v);
            Flow_Grid_Octagon(s, v, r);
        };
        for (int k = 0; k < 4; ++k)
            if (const double* p = Flow_Grid_Marker(grid, k)) octagon_at(p);
        if (!sweep.Has_Transforms) return;
        for (int k = 0; k < 4; ++k)
            if (const double* p = Flow_Grid_Marker(grid, k)) {
                double q[3] = {p[0], p[1], p[2]};
                for (int t = 1; t <= c; ++t) {
                    Grid_Sweep_Point(sweep.Step, q, q);
                    octagon_at(q);
                }
            }
        // The path of each marker through its copies, one edge per step on vertices of its own.
        for (int k = 0; k < 4; ++k)
            if (const double* p = Flow_Grid_Marker(grid, k)) {
                double q[3] = {p[0], p[1], p[2]};
                for (int t = 1; t <= c; ++t) {
                    const int a = s.Point(q);
                    Grid_Sweep_Point(sweep.Step, q, q);
                    s.Edge(a, s.Point(q), FLOW_GRID_RED);
                }
            }
    });
}
