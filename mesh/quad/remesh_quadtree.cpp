/*
 * Covers the region with boxes that follow the density field and uses their number to calibrate
 * the base size Density.BD for a wanted count of elements. Qtree_Density tries a base, has Build
 * lay a coarse grid over the extent held in Bucket, and corrects the base by the number of leaves.
 * Refine_Box splits cells near the boundary and hands those with all corners inside to
 * Refine_Inner, which needs no more polygon tests. Leaves collect in the global Qtree.B2 with mark
 * 0 for inner and 1 for crossing; Qtree_Classify_Boxes later turns these into 0 for kept and -1
 * for outside. Bucket and the density must be set up before a build.
 */
#include "mesh/quad/remesh_quadtree.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <string>

#include "base/box_test.h"
#include "base/predicate_2d.h"
#include "base/vector.h"
#include "mesh/bucket_grid.h"
#include "mesh/density_regions.h"
#include "mesh/quad/looping_setup.h"
#include "mesh/quad/remesh_density.h"
#include "mesh/quad/remesh_failure.h"
#include "mesh/quadtree.h"
#include "platform/fatal.h"
#include "platform/log.h"
#include "platform/number_text.h"

namespace {

// Ends the recursion where the size tends to zero: 30 halvings leave about a billionth of the base
// cell's side.
constexpr int MAX_DEPTH = 30;
constexpr int BOX_GROWTH = 1000;
constexpr double BASE_FLOOR = 1e-6; // of the region's extent

// The most boxes one build may make: far more than the leaves the calibration aims at, which it
// reaches within a few builds; a build that would make more stops there. Without a target (a build
// on its own) the bound is what the box lists can hold.
int Box_Limit = QTREE_BOX_LIMIT_MAX;
constexpr int BOX_SHARE = 16;           // boxes per element asked for
constexpr double MIN_AREA_SHARE = 1e-6; // of the extent's square
// Raised by Append_Leaf and cleared by Build. The recursion and the cell loops test it, so a build
// unwinds quickly and keeps the leaves it has.
bool Box_Limit_Reached = false;

void Check_Kind() {
    if (Qtree.Type != 1) Fatal_Stop("Qtree.Type /= 1");
}

double Remesh_Quadtree_Size_At(double x, double y) {
    const double P[3] = {x, y, 0.0};
    double s = 0;
    int status = 0;
    Density_Size_At_Point(P, s, status);
    return s;
}

bool Inside(const DIE2_Record& region, double x, double y) {
    // An empty polygon has no first element to point at, so p serves as a valid address. Any code
    // other than 1 counts as not inside.
    const double p[2] = {x, y};
    int code = 0;
    Point2D_In_Polygon(p, region.Mesh.nMesh > 0 ? &region.Mesh.Mesh_XY(1) : p, region.Mesh.nMesh, code);
    return code == 1;
}

// The side count in doubles, so that a vanishing size cannot overflow an integer.
double Side_Count(const double* box, const double* s) {
    // Boxes are stored as xmin, xmax, ymin, ymax and corner sizes as lower-left, lower-right,
    // upper-left, upper-right. Each term is a side's length over sqrt(2) times the mean size of
    // its two corners, rounded down.
    const double dx = box[1] - box[0];
    const double dy = box[3] - box[2];
    return std::floor(2.0 * dy / ((s[0] + s[2]) * std::numbers::sqrt2)) +
           std::floor(2.0 * dx / ((s[2] + s[3]) * std::numbers::sqrt2)) +
           std::floor(2.0 * dy / ((s[1] + s[3]) * std::numbers::sqrt2)) +
           std::floor(2.0 * dx / ((s[0] + s[1]) * std::numbers::sqrt2));
}

// With an even size the box splits once its sides reach sqrt(2) times that size. Side 1 and size
// 0.6 give 1.18, so 1 per side and 4 in all: split. Size 0.8 gives 0.88, so 0 per side: a leaf.
bool Needs_Split(const double* box, const double* s) { return Side_Count(box, s) > 3.0; }

void Append_Leaf(const double* box, int type) {
    Qtree_B2& b2 = Qtree.B2;
    // The limit is tested before the lists grow, so a box beyond it is dropped and the lists stay
    // as they are.
    if (b2.nBox2 >= Box_Limit) {
        Box_Limit_Reached = true;
        return;
    }
    // The lists grow by half at least, so that each box is copied a bounded number of times.
    if (b2.nBox2 >= b2.Mark.Count()) {
        // A full list of 10000 grows to 15000, one of 1000 to 2000. The cap cannot leave the list
        // too short, because Box_Limit never exceeds it.
        const std::int64_t grown =
            std::max<std::int64_t>(b2.nBox2 + BOX_GROWTH, b2.Mark.Count() + b2.Mark.Count() / 2);
        Qtree_Resize_Boxes(b2, static_cast<int>(std::min<std::int64_t>(grown, QTREE_BOX_LIMIT_MAX)));
    }
    const int k = ++b2.nBox2;
    for (int i = 0; i < 4; ++i) b2.Bound(4 * k - 3 + i) = box[i];
    b2.Mark(k) = type;
}

// The 3 x 3 grid of a box split into four: coordinates, sizes (the five new points evaluated, the
// corners handed down) and, for the boundary refinement, inside flags (-1 not known yet).
struct Split_Grid {
    double x[3], y[3];
    double s[3][3]; // [row j][column i]
    int in[3][3];

    Split_Grid(const double* box, const double* sizes) {
        const double hx = (box[1] - box[0]) / 2, hy = (box[3] - box[2]) / 2;
        // Neighbouring children take their common side from the same array entry, so their bounds
        // agree exactly.
        x[0] = box[0], x[1] = box[0] + hx, x[2] = box[0] + 2 * hx;
        y[0] = box[2], y[1] = box[2] + hy, y[2] = box[2] + 2 * hy;
        s[0][0] = sizes[0], s[0][2] = sizes[1], s[2][0] = sizes[2], s[2][2] = sizes[3];
        // The four children have sixteen corners between them; these five values and the four
        // handed down serve them all.
        s[0][1] = Remesh_Quadtree_Size_At(x[1], y[0]);
        s[1][0] = Remesh_Quadtree_Size_At(x[0], y[1]);
        s[1][1] = Remesh_Quadtree_Size_At(x[1], y[1]);
        s[1][2] = Remesh_Quadtree_Size_At(x[2], y[1]);
        s[2][1] = Remesh_Quadtree_Size_At(x[1], y[2]);
        for (auto& row : in) std::fill(std::begin(row), std::end(row), -1);
    }
    // Child c (0 lower-left, 1 lower-right, 2 upper-left, 3 upper-right): bounds and corner sizes.
    void Child(int c, double* box, double* sizes, int* inside = nullptr) const {
        const int i = c % 2, j = c / 2;
        box[0] = x[i], box[1] = x[i + 1], box[2] = y[j], box[3] = y[j + 1];
        // Corners are numbered like the children. Child 2 has i = 0 and j = 1, so its corners are
        // s[1][0], s[1][1], s[2][0] and s[2][1].
        const int ci[4] = {i, i + 1, i, i + 1}, cj[4] = {j, j, j + 1, j + 1};
        for (int k = 0; k < 4; ++k) {
            sizes[k] = s[cj[k]][ci[k]];
            if (inside) inside[k] = in[cj[k]][ci[k]];
        }
    }
};

// Takes the whole box as lying inside the region, so the leaves below it get mark 0 without a
// test.
void Refine_Inner(const double* box, const double* sizes, int depth) {
    Check_Kind();
    if (Box_Limit_Reached) return;
    if (depth >= MAX_DEPTH || !Needs_Split(box, sizes)) {
        Append_Leaf(box, 0);
        return;
    }
    const Split_Grid grid(box, sizes);
    double cb[4], cs[4];
    for (int c = 0; c < 4; ++c) {
        grid.Child(c, cb, cs);
        Refine_Inner(cb, cs, depth + 1);
    }
}

// inside: the corners' inside flags as far as known (-1 unknown).
void Refine_Box(const DIE2_Record& region, const double* box, const double* sizes, int* inside, int depth) {
    if (Box_Limit_Reached) return;
    const double cx[4] = {box[0], box[1], box[0], box[1]}, cy[4] = {box[2], box[2], box[3], box[3]};
    int count = 0;
    for (int k = 0; k < 4; ++k) {
        // Only unknown corners are tested, and the answers go back into the caller's array, from
        // which the parent passes them to the sibling boxes.
        if (inside[k] < 0) inside[k] = Inside(region, cx[k], cy[k]) ? 1 : 0;
        count += inside[k];
    }
    if (count == 4) {
        Refine_Inner(box, sizes, depth);
        return;
    }
    int centre = -1;
    if (count == 0) {
        // With no corner inside, the centre decides: a box that misses there too is dropped
        // without a leaf, while a hit means part of the region lies between the corners.
        centre = Inside(region, 0.5 * (box[0] + box[1]), 0.5 * (box[2] + box[3])) ? 1 : 0;
        if (centre == 0) return;
        // A box reaching into the region with its middle only is split whatever its sides hold.
        if (depth >= MAX_DEPTH) {
            Append_Leaf(box, 1);
            return;
        }
    } else {
        Check_Kind();
        // A box with one to three corners inside follows the same size rule as an inner one, but
        // its leaf is marked 1.
        if (depth >= MAX_DEPTH || !Needs_Split(box, sizes)) {
            Append_Leaf(box, 1);
            return;
        }
    }
    Split_Grid grid(box, sizes);
    grid.in[0][0] = inside[0], grid.in[0][2] = inside[1], grid.in[2][0] = inside[2],
    grid.in[2][2] = inside[3];
    // The centre of the box is the middle point of the grid; its test is not repeated.
    if (centre >= 0 && grid.x[1] == 0.5 * (box[0] + box[1]) && grid.y[1] == 0.5 * (box[2] + box[3]))
        grid.in[1][1] = centre;
    double cb[4], cs[4];
    int ci[4];
    for (int c = 0; c < 4; ++c) {
        grid.Child(c, cb, cs, ci);
        Refine_Box(region, cb, cs, ci, depth + 1);
        // Flags found by this child serve its neighbours.
        const int i = c % 2, j = c / 2;
        // The lower right corner of child 0 is the lower left of child 1, so in[0][1] is tested
        // once and then reused.
        grid.in[j][i] = ci[0], grid.in[j][i + 1] = ci[1], grid.in[j + 1][i] = ci[2],
        grid.in[j + 1][i + 1] = ci[3];
    }
}

void Count_Boxes(int& outside, int& inner, int& crossing) {
    outside = inner = crossing = 0;
    if (Qtree.B2.Mark.Count() == 0) return;
    for (int k = 1; k <= Qtree.B2.nBox2; ++k) {
        const int t = Qtree.B2.Mark(k);
        // Refinement writes only marks 0 and 1, so the outside count stays 0 until
        // Qtree_Classify_Boxes has run.
        outside += t == -1;
        inner += t == 0;
        crossing += t == 1;
    }
}

void Build(const DIE2_Record& region, double b) {
    Check_Kind();
    const double bx = Bucket.Bdim[0], by = Bucket.Bdim[1];
    // The cells are stretched to fill the extent exactly: an extent of 10 with b = 3 gives 3 cells
    // of 3.33. An extent below half of b still gets one cell.
    const int nGx = std::max(1, static_cast<int>(std::round(bx / b)));
    const int nGy = std::max(1, static_cast<int>(std::round(by / b)));
    const double dGx = bx / nGx, dGy = by / nGy;
    Log_Write_Values("nGx    ", {static_cast<double>(nGx)});
    Log_Write_Values("nGy    ", {static_cast<double>(nGy)});
    Log_Write_Values("dGx-dGy", {dGx, dGy});
    Qtree_Clear_Boxes(Qtree.B2);
    Box_Limit_Reached = false;
    for (int j = 1; j <= nGy && !Box_Limit_Reached; ++j)
        for (int i = 1; i <= nGx && !Box_Limit_Reached; ++i) {
            const double box[4] = {Bucket.Bmin[0] + (i - 1) * dGx, Bucket.Bmin[0] + i * dGx,
                                   Bucket.Bmin[1] + (j - 1) * dGy, Bucket.Bmin[1] + j * dGy};
            const double sizes[4] = {
                Remesh_Quadtree_Size_At(box[0], box[2]), Remesh_Quadtree_Size_At(box[1], box[2]),
                Remesh_Quadtree_Size_At(box[0], box[3]), Remesh_Quadtree_Size_At(box[1], box[3])};
            // Flags are shared only within one base cell; each cell starts with all its corners
            // unknown.
            int inside[4] = {-1, -1, -1, -1};
            Refine_Box(region, box, sizes, inside, 0);
        }
    int outside, inner, crossing;
    Count_Boxes(outside, inner, crossing);
    Log_Write_Values("Qtree.B2.nBox2", {static_cast<double>(Qtree.B2.nBox2)});
    Log_Write_Values("Qtree.B2.nBox2", {static_cast<double>(outside)});
    Log_Write_Values("Qtree.B2.nBox2", {static_cast<double>(inner)});
    Log_Write_Values("Qtree.B2.nBox2", {static_cast<double>(crossing)});
    if (Box_Limit_Reached)
        Log_Write_Values("Qtree_Build: the build stopped at its box limit", {double(Box_Limit)});
}

// Density.BD is set first because the bucket grid is laid out with it. A build for this base must
// come after this call.
void Set_Base(DIE2_Record& region, double base) {
    Density.BD = base;
    Bucket_Setup(Density.BD, &region.Mesh.Mesh_XY(1), region.Mesh.nMesh, 2);
    Density_Adjust(region);
}

} // namespace

// Starts at depth 0 with unknown corners and adds to the boxes already in Qtree.B2 instead of
// clearing them.
void Qtree_Refine_Box(const DIE2_Record& region, const double* box, const double* sizes) {
    int inside[4] = {-1, -1, -1, -1};
    Refine_Box(region, box, sizes, inside, 0);
}

void Qtree_Refine_Inner(const double* box, const double* sizes) { Refine_Inner(box, sizes, 0); }

void Qtree_Build() { Build(DIE2, Density.BD); }

// The result is Density.BD, with the bucket grid and density set up to match; the boxes serve only
// for counting. The input is checked first, because the calibration divides by N and takes roots
// of the area.
void Qtree_Density(int N) {
    DIE2_Record& region = DIE2;
    using K = Remesh_Failure_Kind;
    if (N < 1) Remesh_Stop({K::Target_Below_One});
    if (N > LOOPING_MAX_NODES) Remesh_Stop({K::Target_Above_Limit, LOOPING_MAX_NODES});
    // Written as a negation so that an area that is not a number is refused as well.
    if (!(region.Area > 0) || region.Mesh.nMesh < 3) Remesh_Stop({K::Area_Not_Positive});
    if (region.Mesh.Mesh_XY.Count() < 2 * region.Mesh.nMesh) Remesh_Stop({K::Boundary_Lists_Short});
    double xmin = HUGE_R8, xmax = -HUGE_R8, ymin = HUGE_R8, ymax = -HUGE_R8;
    for (int i = 1; i <= region.Mesh.nMesh; ++i) {
        const double x = region.Mesh.Mesh_XY(2 * i - 1), y = region.Mesh.Mesh_XY(2 * i);
        if (!std::isfinite(x) || !std::isfinite(y)) Remesh_Stop({K::Coordinate_Not_Finite, i});
        xmin = std::min(xmin, x), xmax = std::max(xmax, x);
        ymin = std::min(ymin, y), ymax = std::max(ymax, y);
    }
    const double extent = std::max(xmax - xmin, ymax - ymin);
    // An area this small against the square of the region's extent is a boundary folded onto itself
    // (a bow tie, a line walked there and back) or a wrong area: no size of element would fit it.
    if (!(region.Area >= MIN_AREA_SHARE * extent * extent))
        Remesh_Stop({K::Area_Too_Small, 0, region.Area, extent});
    // The base cells of a build and the boxes refined from them stay within a multiple of the
    // elements asked for.
    Box_Limit =
        static_cast<int>(std::min<std::int64_t>(QTREE_BOX_LIMIT_MAX, BOX_SHARE * std::int64_t(N) + 4096));
    // Restores the full limit on every way out, so that a later Qtree_Build on its own is not held
    // to this target.
    struct Limit_Scope {
        ~Limit_Scope() { Box_Limit = QTREE_BOX_LIMIT_MAX; }
    } limit_scope;
    // Below the second bound the base cells alone would outnumber the limit. N = 1000 gives a
    // limit of 20096, and for a 100 by 100 region a floor of about 0.71.
    const double base_floor =
        std::max(BASE_FLOOR * extent, std::sqrt((xmax - xmin) * (ymax - ymin) / Box_Limit));

    const double a = region.Area / N;
    double base = std::max(std::sqrt(std::max(0.0, a)) * std::numbers::sqrt2, base_floor);
    // The bracket around the target: r_hi is the smallest ratio found above 1 and r_lo the largest
    // at or below 1, each with the base that gave it.
    double r_hi = HUGE_R8, b_hi = base, r_lo = -HUGE_R8, b_lo = base;
    for (int k = 1; k <= 10; ++k) {
        Log_Write("base " + Format_Shortest(base) + " A " + std::to_string(k));
        Set_Base(region, base);
        Build(region, base);
        // Stands in for the ratio when a build yields no box, so that the base shrinks by about
        // 0.71 and the next build is finer.
        double r = 0.5;
        if (Qtree.B2.nBox2 > 0) {
            int outside, inner, crossing;
            Count_Boxes(outside, inner, crossing);
            const int m = inner + crossing;
            r = static_cast<double>(m) / N;
            Log_Write_Values("Qtree.B2.nBox2", {static_cast<double>(m)});
            Log_Write_Values("Qtree.B2.nBox2", {static_cast<double>(Qtree.B2.nBox2), static_cast<double>(m),
                                                static_cast<double>(N), r});
            if (r > 1 && r < r_hi) r_hi = r, b_hi = base;
            if (r <= 1 && r > r_lo) r_lo = r, b_lo = base;
            // Within 5 percent the base is accepted. Setting both ratios to 1 makes the spread 0,
            // which skips the interpolation below and keeps the base already in force.
            if (r >= 0.95 && r <= 1.05) {
                r_hi = r_lo = 1.0;
                b_hi = b_lo = base;
                break;
            }
        }
        // This is the square root of r, as the number of boxes falls with the square of the base:
        // four times too many boxes double the base.
        const double f = std::pow(2.0, 0.5 * Log2_R8(r));
        base = std::max(base * f, base_floor);
        Log_Write("** base " + Format_Shortest(base) + " B " + std::to_string(k) + " " + Format_Shortest(f) +
                  " " + Format_Shortest(Cube_Root_R8(f)));
    }
    const std::string brackets = "** base " + Format_Shortest(base) + " " + Format_Shortest(b_hi) + " " +
                                 Format_Shortest(b_lo) + " " + Format_Shortest(r_hi) + " " +
                                 Format_Shortest(r_lo);
    Log_Write("");
    Log_Write(brackets);
    Log_Write(brackets);
    Log_Write("");
    const double spread = (r_hi - 1) + (1 - r_lo);
    if (spread > 0.001) {
        // Interpolates linearly to ratio 1. With r_hi = 1.2 and r_lo = 0.9 the spread is 0.3 and u
        // = 1/3, so the base is a third of b_hi and two thirds of b_lo. If only one side was
        // found, the huge ratio on the other moves practically all the weight to the found one.
        const double u = (1 - r_lo) / spread;
        Set_Base(region, u * b_hi + (1 - u) * b_lo);
    }
    Qtree_Free(Qtree);
}

void Box2_Density(const double* points, double* sizes, int n) {
    const int m = (n + 1) * (n + 1);
    if (m == 4) {
        for (int k = 0; k < 4; ++k) sizes[k] = Remesh_Quadtree_Size_At(points[2 * k], points[2 * k + 1]);
    } else if (m == 9) {
        // On the 3 by 3 grid only the edge middles and the centre are evaluated. Entries 0, 2, 6
        // and 8 are the corners, which the caller must have filled from the parent box.
        for (int k : {1, 3, 4, 5, 7}) sizes[k] = Remesh_Quadtree_Size_At(points[2 * k], points[2 * k + 1]);
    } else {
        Fatal_Stop("Box2_Density");
    }
}

// Writes (n + 1)^2 points as x, y pairs, row by row from the bottom, in the order Box2_Density
// expects; n = 2 needs room for 18 values.
void Box2_Grid_Points(const double* box, double* points, int n) {
    if (n < 1) return;
    const double dx = (box[1] - box[0]) / n, dy = (box[3] - box[2]) / n;
    int k = 0;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            points[k++] = box[0] + i * dx;
            points[k++] = box[2] + j * dy;
        }
}

// Writes n * n boxes of four bounds each, row by row from the bottom; n = 2 needs room for 16
// values.
void Box2_Subdivide(const double* box, double* boxes, int n) {
    if (n < 1) return;
    const double dx = (box[1] - box[0]) / n, dy = (box[3] - box[2]) / n;
    int k = 0;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            boxes[k++] = box[0] + i * dx;
            boxes[k++] = box[0] + (i + 1) * dx;
            boxes[k++] = box[2] + j * dy;
            boxes[k++] = box[2] + (j + 1) * dy;
        }
}

void Qtree_Classify_Boxes(const DIE2_Record& region) {
    Qtree_B2& b2 = Qtree.B2;
    if (b2.Mark.Count() == 0) return;
    for (int k = 1; k <= b2.nBox2; ++k) {
        // Crossing leaves are kept as they are, without a test, while the others stay only if
        // their centre is inside. The crossing mark is lost here, so count such leaves before this
        // call.
        if (b2.Mark(k) == 1) {
            b2.Mark(k) = 0;
            continue;
        }
        const double* box = &b2.Bound(4 * k - 3);
        b2.Mark(k) = Inside(region, 0.5 * (box[0] + box[1]), 0.5 * (box[2] + box[3])) ? 0 : -1;
    }
}

void Box2_Split_Test(const double* box, const double* sizes, int& split) {
    Check_Kind();
    Box2_Needs_Split(box, sizes, split);
}

void Box2_Needs_Split(const double* box, const double* sizes, int& split) {
    split = Needs_Split(box, sizes) ? 1 : 0;
}

void Box2_Cuts_Boundary(const DIE2_Record& region, const double* centre, const double* half, int& hit) {
    hit = 0;
    const int n = region.Mesh.nMesh;
    const double bmin[2] = {centre[0] - half[0], centre[1] - half[1]};
    const double bmax[2] = {centre[0] + half[0], centre[1] + half[1]};
    for (int i = 1; i <= n; ++i) {
        // The last point joins back to the first, which closes the boundary. The first segment
        // that meets the box ends the search.
        const int j = i == n ? 1 : i + 1;
        int ok = 0;
        Int_Segment_Box(2, &region.Mesh.Mesh_XY(2 * i - 1), &region.Mesh.Mesh_XY(2 * j - 1), bmin, bmax, ok);
        if (ok == 1) {
            hit = 1;
            return;
        }
    }
}

void Qtree_Dump_Box(std::string& output, const double* box) {
    output += Format_Int(1, 10) + "\r\n";
    // The corners run counter-clockwise from the lower left.
    const double corners[8] = {box[0], box[2], box[1], box[2], box[1], box[3], box[0], box[3]};
    for (int c = 0; c < 4; ++c)
        output += Format_Fixed(corners[2 * c], 20, 11) + Format_Fixed(corners[2 * c + 1], 20, 11) + "\r\n";
}

std::string Qtree_Dump() {
    std::string text;
    const Qtree_B2& b2 = Qtree.B2;
    if (b2.Mark.Count() > 0)
        for (int k = 1; k <= b2.nBox2; ++k)
            if (b2.Mark(k) == 0) Qtree_Dump_Box(text, &b2.Bound(4 * k - 3));
    return Write_Log_Dump("qtree", text);
}
