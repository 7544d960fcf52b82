/*
 * Builds cyan bands by carrying grid segments through the copies of the mirror sweep. Both
 * emitters first go through Bands_Start, which fills the sweep and sets the colour, and then open
 * a triangle batch and hand pairs of end points to Band_Sweeper::Segment. Segment steps each pair
 * through the sweep and passes the bands in view to Band, which appends to the batch the emitter
 * has open.
 */
#include "gl/flow_grid_surfaces.h"

#include "base/vector.h"
#include "gl/flow_grid_common.h"
#include "gl/gl_scene_least.h"
#include "gl/model_faces.h"
#include "gl/scene_pass.h"
#include "mesh/model_record.h"

#include <cstdint>

namespace {

constexpr std::uint8_t BAND_CYAN[3] = {0, 255, 255};

// Sweeps segments into bands of the current triangle batch.
struct Band_Sweeper {
    // These refer to the emitter's own arguments and local sweep, so a sweeper must not outlive
    // the call that made it.
    const Window_View& view;
    const Grid_Sweep& sweep;
    Frame_List& list;

    // The quadrilateral p, q, r, s as the triangles p-q-r and p-r-s under the normal n, in the current
    // colour.
    void Band(const double n[3], const double p[3], const double q[3], const double r[3], const double s[3]) {
        const int first = list.Grow_Vertices(6);
        // All six vertices are reserved at once, so a refused request drops the whole band and
        // leaves no partial triangle.
        if (first < 0) return;
        Frame_Vertex_Writer w(list, static_cast<std::size_t>(first));
        const float nf[3] = {static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2])};
        const std::uint8_t* rgb = w.Color();
        w.Put(p, nf, rgb), w.Put(q, nf, rgb), w.Put(r, nf, rgb);
        w.Put(p, nf, rgb), w.Put(r, nf, rgb), w.Put(s, nf, rgb);
    }

    void Segment(const double a[3], const double b[3]) {
        double d[3] = {b[0] - a[0], b[1] - a[1], 0.0};
        int ok = 0;
        // ok is not read: a zero direction gives a zero normal, whose view z passes neither facing
        // test below, so no band is sent.
        Vec_Unit_R8(d, d, ok, 2); // 0 for a segment without length
        double n[3] = {-d[1], d[0], 0.0};
        // For a turning step of 10 degrees the normal starts at -5 and stands at 5 for band 1,
        // which spans 0 to 10.
        Grid_Sweep_Direction(sweep.Half, n, n);
        double A[3] = {a[0], a[1], a[2]}, B[3] = {b[0], b[1], b[2]};
        double va[3], vb[3], va2[3], vb2[3], vn[3];
        View_Transform_Point(view, A, va);
        View_Transform_Point(view, B, vb);
        for (int k = 1; k <= sweep.Copies; ++k) {
            // Input and output are the same array here, so the sweep helpers must keep working in
            // place.
            Grid_Sweep_Point(sweep.Step, A, A);
            Grid_Sweep_Point(sweep.Step, B, B);
            Grid_Sweep_Direction(sweep.Step, n, n);
            View_Transform_Point(view, A, va2);
            View_Transform_Point(view, B, vb2);
            Grid_Sweep_Direction(view.View_Matrix, n, vn);
            if (View_Points_In_Box(view, {va, vb, vb2, va2})) {
                if (vn[2] < -EPS_R8) {
                    // The corner order is reversed along with the normal, so that winding and
                    // normal still agree.
                    const double back[3] = {-vn[0], -vn[1], -vn[2]};
                    Band(back, va2, vb2, vb, va);
                } else if (vn[2] > EPS_R8) {
                    Band(vn, va, vb, vb2, va2);
                }
            }
            // This runs for skipped bands too; otherwise the next band would start from an
            // outdated edge and span several steps.
            for (int i = 0; i < 3; ++i) va[i] = va2[i], vb[i] = vb2[i];
        }
    }
};

// The common start of both emitters: false when nothing is drawn. `points` is the count the emitter
// needs above 0 besides the knots (the cut points), 1 when none.
bool Bands_Start(const Window_View& view, const Model& body, const PST_Flow_2D& grid, int points,
                 Grid_Sweep& sweep, Frame_List& list) {
    sweep = Grid_Sweep_Of();
    if (!sweep.On) return false;
    if (!GL_Model_In_View(view, body)) return false;
    if (Grid_Count(grid, GRID_NXYZ) < 1 || points < 1) return false;
    list.Set_Color(BAND_CYAN[0], BAND_CYAN[1], BAND_CYAN[2]);
    return sweep.Has_Transforms;
}

// Point k of the knots 1 .. nXYZ when stored, else nullptr.
const double* Knot(const PST_Flow_2D& grid, std::int64_t k) {
    // Cut points are numbered on from the knots: with 100 knots, index 101 is a cut point and must
    // not serve as a segment end.
    if (k > Grid_Count(grid, GRID_NXYZ)) return nullptr;
    return Grid_XYZ(grid, k);
}

bool Flow_Grid_Surfaces_Usable(const double* p) { return p != nullptr && !Grid_Point_Lost(p); }

} // namespace

void GL_PST_Grid_Surfaces(const Window_View& view, const Model& body, const PST_Flow_2D& grid,
                          Frame_List& list) {
    Grid_Sweep sweep;
    if (!Bands_Start(view, body, grid, 1, sweep, list)) return;
    Band_Sweeper bands{view, sweep, list};
    const Grid_Lattice lattice = Grid_Lattice_Of(grid);
    if (lattice.Cell_Form) {
        list.Begin(Frame_Primitive::Triangles, true);
        const int segments = Grid_Count(grid, GRID_NSEG);
        for (int k = 1; k <= segments; ++k) {
            // Segment k has its ends at entries 2k - 1 and 2k, so a list of 7 entries serves k up
            // to 3. The product is widened before the comparison so that it cannot overflow.
            if (!Grid_Flag_H(grid, k) || 2 * static_cast<std::int64_t>(k) > grid.List2.Count()) continue;
            const double* a = Knot(grid, grid.List2(2 * k - 1));
            const double* b = Knot(grid, grid.List2(2 * k));
            if (Flow_Grid_Surfaces_Usable(a) && Flow_Grid_Surfaces_Usable(b)) bands.Segment(a, b);
        }
        list.End();
    }
    Grid_Family families[2];
    const int n = Grid_Families(lattice, families);
    for (int f = 0; f < n; ++f) {
        const bool h = families[f].Horizontal;
        const int segments = Grid_Line_Segments(lattice, h);
        list.Begin(Frame_Primitive::Triangles, true);
        Grid_Family_Lines(lattice, families[f], [&](int line) {
            for (int m = 1; m <= segments; ++m) {
                if (!Grid_Segment_Flag(grid, lattice, h, line, m)) continue;
                const double* a = Knot(grid, Grid_Line_Knot(lattice, h, line, m));
                // Segment m joins knots m and m + 1, so the last segment reads one knot beyond the
                // segment count.
                const double* b = Knot(grid, Grid_Line_Knot(lattice, h, line, m + 1));
                if (Flow_Grid_Surfaces_Usable(a) && Flow_Grid_Surfaces_Usable(b)) bands.Segment(a, b);
            }
        });
        list.End();
    }
}

void GL_PST_Grid_Cut_Surfaces(const Window_View& view, const Model& body, const PST_Flow_2D& grid,
                              Frame_List& list) {
    Grid_Sweep sweep;
    const int cut = Grid_Count(grid, GRID_NCUT);
    if (!Bands_Start(view, body, grid, cut, sweep, list)) return;
    Band_Sweeper bands{view, sweep, list};
    const std::int64_t first = Grid_Count(grid, GRID_NXYZ) + std::int64_t{1};
    const std::int64_t last = first - 1 + cut;
    list.Begin(Frame_Primitive::Triangles, true);
    // With 100 knots and 5 cut points, first is 101 and last 105: the pairs are 101-102 and
    // 103-104, and 105 is left over.
    for (std::int64_t k = first; k + 1 <= last; k += 2) {
        const double* a = Grid_XYZ(grid, k);
        const double* b = Grid_XYZ(grid, k + 1);
        if (a == nullptr || b == nullptr) break; // beyond the stored points
        bands.Segment(a, b);
    }
    list.End();
}
