/*
 * Draws spheres over the flow-line grid: blue ones at sampled knots, and red ones at four marker
 * points that are also copied and joined along the sweep. Both entry points check Grid_Shown, then
 * take the radius from Symbol_Size and the slice count from GL_Glyph_Slices. Knots are drawn plane
 * by plane through a Knot_Plane, while markers are moved copy by copy with the sweep's Step. The
 * marker chords change lighting and line width in the list, and these are set again at the end.
 */
#include "gl/flow_grid_marks.h"

#include "gl/arrow_glyphs.h"
#include "gl/flow_grid_common.h"
#include "gl/gl_scene_least.h"
#include "gl/gl_state.h"
#include "gl/model_faces.h"
#include "gl/scene_pass.h"
#include "model/shell/view_pixel_scale.h"

#include <cstdint>

namespace {

constexpr std::uint8_t KNOT_BLUE[3] = {0, 0, 255};
constexpr std::uint8_t MARKER_RED[3] = {255, 0, 0};

// Knot spheres of one plane: M is the plane's transform (nullptr for the base plane).
struct Knot_Plane {
    // The plane holds references only, so it must not outlive what it was built from; the entry
    // point builds it and draws it in one statement.
    const Window_View& view;
    const PST_Flow_2D& grid;
    const Grid_Lattice& lattice;
    const double* M;
    double radius;
    int slices;
    Frame_List& list;

    void Sphere(const double* p) {
        if (p == nullptr || Grid_Point_Lost(p)) return;
        double v[3];
        Grid_Place(view, M, p, v);
        // Only the centre is tested, so a knot sphere goes once its centre leaves the view, even
        // if its rim would still reach in.
        if (!View_Points_In_Box(view, {v})) return;
        GL_Sphere_Triangles(v, radius, slices, slices, list);
    }

    // The knots sampled on the shown lines of one family: along a horizontal line every stepV-th knot
    // from the second on, along a vertical line every stepH-th.
    void Family(Grid_Family family) {
        const bool h = family.Horizontal;
        const int segments = Grid_Line_Segments(lattice, h);
        const int step = h ? lattice.stepV : lattice.stepH;
        Grid_Family_Lines(lattice, family, [&](int line) {
            // With step 3 and 9 segments the knots are 4, 7 and 10, the last being the far end,
            // which takes segment 9. The first knot is never sampled, and the loop needs a step of
            // at least 1 to advance.
            for (int m = step + 1; m <= segments + 1; m += step) {
                // The segment that starts at the knot; the far end of the line starts none and takes
                // the segment that ends there.
                const int segment = m <= segments ? m : segments;
                if (!Grid_Segment_Flag(grid, lattice, h, line, segment)) continue;
                const std::int64_t k = Grid_Line_Knot(lattice, h, line, m);
                // Numbers above nXYZ belong to cut points, so they are refused before the lookup;
                // otherwise a sphere could land on one.
                if (k > lattice.nXYZ) continue;
                Sphere(Grid_XYZ(grid, k));
            }
        });
    }

    void Draw() {
        // The cell form has no lines to sample along, so each of its points that is not lost gets
        // a sphere.
        if (lattice.Cell_Form) {
            const int n = lattice.nXYZ;
            for (int k = 1; k <= n; ++k) {
                const double* p = Grid_XYZ(grid, k);
                if (p == nullptr) break;
                Sphere(p);
            }
        }
        Grid_Family families[2];
        const int n = Grid_Families(lattice, families);
        for (int f = 0; f < n; ++f) Family(families[f]);
    }
};

// The grid draws over the body at all: the body is in view and the grid has knots.
bool Grid_Shown(const Window_View& view, const Model& body, const PST_Flow_2D& grid) {
    return GL_Model_In_View(view, body) && Grid_Count(grid, GRID_NXYZ) >= 1;
}

} // namespace

void GL_PST_Grid_Knots(const Window_View& view, const Model& body, const PST_Flow_2D& grid,
                       Frame_List& list) {
    if (grid.Grid_Advanced[GRID_PATTERN] != 1) return;
    if (!Grid_Shown(view, body, grid)) return;
    const Grid_Lattice lattice = Grid_Lattice_Of(grid);
    const Grid_Sweep sweep = Grid_Sweep_Of();
    const double radius = Symbol_Size;
    const int slices = GL_Glyph_Slices(radius);
    // The colour goes into the list even when the spheres prove too small to draw, so later
    // entries cannot count on the earlier colour.
    list.Set_Color(KNOT_BLUE[0], KNOT_BLUE[1], KNOT_BLUE[2]);
    if (slices < 1) return; // under one pixel
    if (sweep.Base_Plane) Knot_Plane{view, grid, lattice, nullptr, radius, slices, list}.Draw();
    if (sweep.End_Plane) Knot_Plane{view, grid, lattice, sweep.Last, radius, slices, list}.Draw();
}

void GL_PST_Grid_Markers(const Window_View& view, const Model& body, const PST_Flow_2D& grid,
                         Frame_List& list) {
    if (!Grid_Shown(view, body, grid)) return;
    const Grid_Sweep sweep = Grid_Sweep_Of();
    const double g = Symbol_Size;
    const int slices = GL_Glyph_Slices(g);
    auto sphere = [&](const double v[3]) {
        // The test box reaches one radius around the centre, so a marker partly inside the view is
        // kept. A centre at x = 5 with g = 2 covers 3 to 7.
        const double lo[2] = {v[0] - g, v[1] - g}, hi[2] = {v[0] + g, v[1] + g};
        if (slices >= 1 && View_Box_Overlap(view, lo, hi)) GL_Sphere_Triangles(v, g, slices, slices, list);
    };
    auto marker = [&](int m) -> const double* {
        // Bound holds three values per marker and m counts from 0, so marker 2 starts at offset 6.
        // A lost marker gives nullptr, which leaves out its sphere, copies and chords alike.
        const double* p = grid.Bound + 3 * m;
        return Grid_Point_Lost(p) ? nullptr : p;
    };
    list.Set_Color(MARKER_RED[0], MARKER_RED[1], MARKER_RED[2]);
    for (int m = 0; m < 4; ++m)
        if (const double* p = marker(m)) {
            double v[3];
            View_Transform_Point(view, p, v);
            sphere(v);
        }
    // Returns before lighting and line width are touched, so there is nothing to set again on this
    // path.
    if (!sweep.Has_Transforms) return;
    const int t = sweep.Copies;
    for (int m = 0; m < 4; ++m)
        if (const double* p = marker(m)) {
            double q[3] = {p[0], p[1], p[2]}, v[3];
            for (int c = 1; c <= t; ++c) {
                Grid_Sweep_Point(sweep.Step, q, q);
                View_Transform_Point(view, q, v);
                sphere(v);
            }
        }
    // The chords are plain lines given without normals, so they are drawn unlit in the marker
    // colour.
    list.Disable(Frame_Cap::Lighting);
    list.Line_Width(2.0f * GL_Line_Width);
    list.Begin(Frame_Primitive::Lines);
    for (int m = 0; m < 4; ++m)
        if (const double* p = marker(m)) {
            double q[3] = {p[0], p[1], p[2]}, u[3], v[3];
            View_Transform_Point(view, q, u);
            for (int c = 1; c <= t; ++c) {
                Grid_Sweep_Point(sweep.Step, q, q);
                View_Transform_Point(view, q, v);
                if (View_Points_In_Box(view, {u, v})) {
                    list.Add_Vertex(u[0], u[1], u[2]);
                    list.Add_Vertex(v[0], v[1], v[2]);
                }
                // The chord's end becomes the next start whether or not it was visible, so a later
                // chord never bridges a hidden one.
                u[0] = v[0], u[1] = v[1], u[2] = v[2];
            }
        }
    list.End();
    // These are fixed values, not the state found on entry: after the chords the list has the
    // default width and lighting on.
    list.Line_Width(GL_Line_Width);
    list.Enable(Frame_Cap::Lighting);
}
