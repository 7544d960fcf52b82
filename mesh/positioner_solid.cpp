/*
 * Finds how far one triangle mesh can travel along a direction before it meets another. The driver
 * works on copies, turns an oblique drop onto +x, marks and shrinks both models, then runs a pass
 * with A moving towards B and one with B moving back towards A. Each pass sizes the shared Bucket
 * grid and resets the column flags before it searches, and a column gets its target triangles when
 * a search first enters it. Rays from the mover's nodes go first, then rays from points inside its
 * long edges, and in the backward pass edges against edges. All of them share `travel`, which no
 * search raises, so each contact found narrows the searches that follow.
 */
#include "mesh/positioner_solid.h"

#include "base/array_ops.h"
#include "base/box_test.h"
#include "base/triangle_crossing.h"
#include "base/vector.h"
#include "mesh/bucket_grid.h"
#include "platform/hooks.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Node numbers count from 1, so node 5 starts at offset 12. Widening before the multiplication
// keeps the offset from overflowing an int.
const double* Positioner_Solid_Node_XYZ(const Model& m, int node) {
    return m.V3.XYZ.Data() + 3 * std::ptrdiff_t(node - 1);
}

// The near face of the target's range for a pass along axis coordinate k with sense s.
double Near_Face(const Model& target, int k, int s) {
    // Range holds a minimum and a maximum per axis; the near face is the minimum for a drop in the
    // positive sense and the maximum otherwise. Hence s * (F - p[k]) is the least distance p must
    // cover before it can reach anything of the target.
    return s > 0 ? target.Range[2 * k] : target.Range[2 * k + 1];
}

// The scan of one column for a ray from p: every front triangle whose near level lies within the
// travel is tried, those wholly behind p are passed over.
void Scan_Column(const Model& target, const Positioner_Columns& columns, int cell, const double* p,
                 const double* d, int k, int s, double& travel, std::int32_t& found) {
    // The early exit below relies on the order Positioner_Register_Column gives the list: near
    // faces ascending for a positive drop, descending for a negative one.
    const Grid_Cell& c = Bucket.Cell(cell);
    const std::int32_t* list = c.Entry.Data();
    const double* boxes = columns.Item_Boxes.Data();
    const std::int32_t* node = target.T3.Face.Data();
    for (int e = 0; e < c.nEntry; ++e) {
        const int t = list[e];
        const double* b = boxes + 6 * std::ptrdiff_t(t - 1);
        const double lo = b[2 * k], hi = b[2 * k + 1];
        // Distance from p to the side of the triangle's box that faces it. With s = -1, p[k] = 10
        // and hi = 7 it is 3.
        const double near = s > 0 ? lo - p[k] : p[k] - hi;
        // Later entries are at least as far away, so the scan can end here. Since travel shrinks
        // inside the loop, a hit on one triangle can end the scan at the next.
        if (near > travel - EPS_R8) break;
        const double far = s > 0 ? hi - p[k] : p[k] - lo;
        // This triangle lies behind p, but later ones may still be ahead, so it is skipped without
        // ending the scan.
        if (far < -EPS_R8) continue;
        const std::int32_t* v = node + 3 * std::ptrdiff_t(t - 1);
        double h;
        int ok;
        Int_Line_Triangle(3, p, d, Positioner_Solid_Node_XYZ(target, v[0]),
                          Positioner_Solid_Node_XYZ(target, v[1]), Positioner_Solid_Node_XYZ(target, v[2]), h,
                          1, ok);
        // A hit up to EPS_R8 behind p counts as contact, and its small negative distance is made
        // positive so that travel cannot drop below zero.
        if (ok && h > -EPS_R8) {
            h = std::fabs(h);
            // A hit at exactly the current travel is counted too, so found is the number of
            // accepted hits, not of distinct distances.
            if (h <= travel) {
                travel = h;
                ++found;
            }
        }
    }
}

// The distance h along d at which the segment p0 p1, moving along d, meets the segment q0 q1:
// p0 + a (p1 - p0) + h d = q0 + b (q1 - q0) with a and b in [0, 1]. False when they never meet, and
// when d lies (nearly) in a plane parallel to both: their shadows across d are then parallel, and
// where they meet, an end of one lies on the other, which the corner searches find.
bool Positioner_Solid_Swept_Edges(const double* p0, const double* p1, const double* q0, const double* q1,
                                  const double* d, double& h) {
    // With w = q0 - p0 the condition reads a r - b q + h d = w, solved by Cramer's rule with
    // triple products. For p0 = (0,0,0), p1 = (0,2,0), q0 = (5,1,-1), q1 = (5,1,1) and d =
    // (1,0,0), den is 4, a and b are 0.5 and h is 5.
    const double r[3] = {p1[0] - p0[0], p1[1] - p0[1], p1[2] - p0[2]};
    const double q[3] = {q1[0] - q0[0], q1[1] - q0[1], q1[2] - q0[2]};
    const double w[3] = {q0[0] - p0[0], q0[1] - p0[1], q0[2] - p0[2]};
    auto cross_dot = [](const double* x, const double* y, const double* z) { // z . (x cross y)
        return z[0] * (x[1] * y[2] - x[2] * y[1]) + z[1] * (x[2] * y[0] - x[0] * y[2]) +
               z[2] * (x[0] * y[1] - x[1] * y[0]);
    };
    auto square = [](const double* x) { return x[0] * x[0] + x[1] * x[1] + x[2] * x[2]; };
    const double den = cross_dot(r, q, d);
    // The threshold is relative to the lengths of the three vectors, so the scale of the model
    // does not matter. An edge of zero length gives 0 > 0 and is refused, and the negated form
    // refuses NaN as well, which keeps the divisions below away from a zero den.
    if (!(den * den > 1e-24 * square(r) * square(q) * square(d))) return false;
    const double a = cross_dot(w, q, d) / den, b = cross_dot(w, r, d) / den;
    // Both limits are inclusive, so edges that meet just at their ends count as meeting.
    if (!(a >= 0 && a <= 1 && b >= 0 && b <= 1)) return false;
    h = cross_dot(r, q, w) / den;
    return true;
}

// The search shared by the node and point searches. origin(i) gives point i; front(i) whether it is
// searched at all; Box_Lo null skips the transverse box test.
template <class Origin, class Front>
void Drop_Search(const Model& target, const Positioner_Sort_Lists& sorted, int n, Positioner_Columns& columns,
                 const double* Box_Lo, const double* Box_Hi, int axis, bool from_last, const double* d,
                 double& travel, std::int32_t& found, Origin origin, Front front) {
    if (axis < -3 || axis > 3 || n <= 0) return;
    // The index has to exist before any column is scanned, because Scan_Column reads the triangle
    // boxes built with it. Later searches of the same pass find it ready.
    Positioner_Index_Triangles(target, columns);
    const int k = Positioner_Axis_Coordinate(axis), s = Positioner_Axis_Sense(axis);
    // The transverse axes follow k cyclically: k = 1 gives u = 2 and v = 0. Box_Lo and Box_Hi must
    // be in this same order, as Transverse_Box fills them.
    const int u = (k + 1) % 3, v = (k + 2) % 3;
    const double F = Near_Face(target, k, s);
    const std::int32_t* order = sorted.Node_Sorted.Data();
    std::int32_t* flags = columns.Cell_Flags.Data();
    Progress_Steps progress;
    for (int j = 1; j <= n; ++j) {
        progress.Show(100LL * j / n);
        const int i = order[(from_last ? n - j + 1 : j) - 1];
        if (!front(i)) continue;
        const double* p = origin(i);
        // Even the target's nearest face is too far for this point to improve travel. The test
        // skips one point instead of ending the loop, so it does not depend on the order in which
        // points arrive.
        if (s * (F - p[k]) > travel - EPS_R8) continue;
        if (Box_Lo) {
            const double q[2] = {p[u], p[v]};
            int inside;
            Box_Contains_Point(2, q, Box_Lo, Box_Hi, inside);
            if (!inside) continue;
        }
        int ix, iy, iz, cell;
        Bucket_Find_Cell(p, ix, iy, iz, cell);
        // Cell numbers start at 1 and 0 stands for no cell; going on would index the flags at -1.
        if (cell == 0) continue;
        // The flag is set even when the column turns out empty, so no column is collected twice in
        // a pass, and the point and edge searches reuse what the node search registered.
        if (flags[cell - 1] == 0) {
            Positioner_Register_Column(target, columns, ix, iy, iz, axis);
            flags[cell - 1] = 1;
        }
        Scan_Column(target, columns, cell, p, d, k, s, travel, found);
        // The models already touch within EPS_R8, so no further point can give a meaningful
        // improvement.
        if (travel < EPS_R8) return;
    }
}

} // namespace

void Positioner_Register_Column(const Model& target, Positioner_Columns& columns, int ix, int iy, int iz,
                                int axis) {
    const Bucket_Module& g = Bucket;
    const int index[3] = {ix, iy, iz};
    double lo[3], hi[3];
    for (int a = 0; a < 3; ++a) {
        // The cell's box, widened by EPS_R8 so that triangles lying on a shared wall enter both
        // neighbours. With Bmin 0 and Gdim 2, index 3 spans 4 to 6 before widening.
        lo[a] = g.Bmin[a] - EPS_R8 + (index[a] - 1) * g.Gdim[a];
        hi[a] = g.Bmin[a] + EPS_R8 + index[a] * g.Gdim[a];
    }
    // Cells are numbered from 1 with x running fastest: with nGx = 4, cell (2, 3, 1) is 2 + 4 * 2
    // = 10.
    const int cell = ix + g.nGx * ((iy - 1) + g.nGy * (iz - 1));
    Positioner_Index_Triangles(target, columns);
    int n_candidates;
    const int* candidates = Positioner_Candidates(columns, ix, iy, iz, n_candidates);
    const double* boxes = columns.Item_Boxes.Data();
    const std::int32_t* node = target.T3.Face.Data();
    std::vector<int>& items = columns.Column_Items;
    items.clear();
    for (int q = 0; q < n_candidates; ++q) {
        const int t = candidates[q];
        const double* b = boxes + 6 * std::ptrdiff_t(t - 1);
        // The candidates are a superset, so the cheap box comparison discards most misses before
        // the exact triangle test. Boxes that merely touch pass on to that test.
        if (b[0] > hi[0] || lo[0] > b[1] || b[2] > hi[1] || lo[1] > b[3] || b[4] > hi[2] || lo[2] > b[5])
            continue;
        const std::int32_t* v = node + 3 * std::ptrdiff_t(t - 1);
        int touch;
        Int_Triangle_Box(3, Positioner_Solid_Node_XYZ(target, v[0]), Positioner_Solid_Node_XYZ(target, v[1]),
                         Positioner_Solid_Node_XYZ(target, v[2]), lo, hi, touch);
        if (touch) items.push_back(t);
    }
    const bool valid = axis >= -3 && axis <= 3;
    if (valid) {
        const int k = Positioner_Axis_Coordinate(axis);
        // The key is the triangle's face nearest to the arriving mover, sorted descending for
        // negative drops. The early exits in Scan_Column and Positioner_Drop_Edges depend on
        // exactly this key.
        const int side = axis < 0 ? 1 : 0; // the facing side: the box's minimum or maximum on the drop axis
        std::vector<double>& keys = columns.Column_Keys;
        keys.resize(items.size());
        for (std::size_t q = 0; q < items.size(); ++q)
            keys[q] = boxes[6 * std::ptrdiff_t(items[q] - 1) + 2 * k + side];
    }
    // Storing also happens for an empty collection, which sets the count to 0 and so hides
    // whatever an earlier pass left in the cell. For an axis code out of range the items stay in
    // candidate order.
    Positioner_Store_Column(columns, cell, valid, axis < 0);
}

void Positioner_Shrink_Models(Model& first, Model& second, double tolerance) {
    // A tolerance below EPS_R8, negative values included, leaves both models as they are.
    // Otherwise it is split evenly: 0.02 gives 0.01 to each model.
    if (tolerance < EPS_R8) return;
    const double h = tolerance * 0.5;
    for (Model* m : {&first, &second})
        Positioner_Shrink_Nodes(*m, m->T3.Type, m->T3.nFace, m->T3.Norm, m->T3.Face, 3, h);
}

void Positioner_Drop_Nodes(const Model& mover, const Model& target, const Positioner_Sort_Lists& sorted,
                           Positioner_Columns& columns, const double* Box_Lo, const double* Box_Hi, int axis,
                           const double* d, double& travel, std::int32_t& found) {
    // Only nodes whose type has reached POSITIONER_FRONT send out a ray; the others are filtered
    // out before any geometry is computed.
    const std::int32_t* type = mover.V3.Type.Data();
    Drop_Search(
        target, sorted, mover.V3.nXYZ, columns, Box_Lo, Box_Hi, axis, axis >= 0, d, travel, found,
        [&mover](int i) { return Positioner_Solid_Node_XYZ(mover, i); },
        [type](int i) { return type[i - 1] >= POSITIONER_FRONT; });
}

void Positioner_Drop_Points(const Model& target, const Positioner_Sort_Lists& sorted,
                            Positioner_Columns& columns, const Positioner_Check_Points& points, int axis,
                            const double* d, double& travel, std::int32_t& found) {
    // No transverse box and no front filter are needed here: Check_Points_Build keeps only points
    // inside the box, taken from front edges.
    const double* xyz = points.Check_Points.Data();
    Drop_Search(
        target, sorted, points.Check_Point_Count, columns, nullptr, nullptr, axis, true, d, travel, found,
        [xyz](int i) { return xyz + 3 * std::ptrdiff_t(i - 1); }, [](int) { return true; });
}

void Positioner_Mark_Front_Edges(Model& mover) {
    const int ne = mover.E2.nEdge;
    for (int t = 1; t <= mover.T3.nFace; ++t) {
        if (mover.T3.Type(t) < POSITIONER_FRONT) continue;
        for (int c = 0; c < 3; ++c) {
            // Triangle t owns slots 3t - 2 to 3t, so triangle 2 reads 4, 5 and 6. Edge numbers
            // outside 1..ne are passed over.
            const int e = mover.T3.Edge(3 * t - 2 + c);
            if (e < 1 || e > ne) continue;
            // The comparison before the addition leaves an edge alone once it has reached
            // POSITIONER_FRONT, whether through a neighbouring triangle or an earlier call. Both
            // Check_Points_Build and Positioner_Drop_Edges call this in one pass.
            if (mover.E2.Type(e) < POSITIONER_FRONT) mover.E2.Type(e) += POSITIONER_FRONT_MARK;
        }
    }
}

double Positioner_Travel_Slack(const Model& mover, const Model& target, int axis, double travel) {
    if (axis < -3 || axis > 3) return 0;
    const int k = Positioner_Axis_Coordinate(axis);
    // Rounding error grows with the size of the coordinates, so the slack does too: with values up
    // to 5000 it is 5e-6, and it does not fall below 1e-9 for small models.
    return 1e-9 * std::max({1.0, std::fabs(travel), std::fabs(target.Range[2 * k]),
                            std::fabs(target.Range[2 * k + 1]), std::fabs(mover.Range[2 * k]),
                            std::fabs(mover.Range[2 * k + 1])});
}

void Positioner_Drop_Edges(Model& mover, const Model& target, Positioner_Columns& columns, int axis,
                           const double* d, double& travel, std::int32_t& found) {
    // Travel already below EPS_R8, or NaN, leaves nothing to look for.
    if (axis < -3 || axis > 3 || !(travel >= EPS_R8)) return;
    Positioner_Mark_Front_Edges(mover);
    // Must precede Positioner_Segment_Cells, which needs the axes of the index, and the reading of
    // the box pointer below.
    Positioner_Index_Triangles(target, columns);
    const int k = Positioner_Axis_Coordinate(axis), s = Positioner_Axis_Sense(axis);
    const double F = Near_Face(target, k, s);
    const int ne = mover.E2.nEdge, n_target = target.E2.nEdge;
    // The nearest edge contact so far: none at or beyond it counts.
    double bound = travel - Positioner_Travel_Slack(mover, target, axis, travel);
    // The bound sits a little under travel so that an edge pair which merely repeats a known
    // corner contact, differing by rounding, is not reported as new. With coordinates up to 100
    // and travel 10 it starts at 10 - 1e-7.
    bool hit = false;
    std::vector<int> seen(static_cast<std::size_t>(std::max(0, n_target)), 0); // the last mover edge tried
    const double* boxes = columns.Item_Boxes.Data();
    std::int32_t* flags = columns.Cell_Flags.Data();
    const Bucket_Module& g = Bucket;
    Progress_Steps progress;
    for (int e = 1; e <= ne; ++e) {
        progress.Show(100LL * e / ne);
        if (mover.E2.Type(e) < POSITIONER_FRONT) continue;
        const double* p0 = Positioner_Solid_Node_XYZ(mover, mover.E2.Edge(2 * e - 1));
        const double* p1 = Positioner_Solid_Node_XYZ(mover, mover.E2.Edge(2 * e));
        // The leading end of the edge gives the smallest gap to the target, the trailing end
        // decides below whether a triangle is behind the whole edge. With s = 1 and ends at 2 and
        // 4, nearer is 4 and farther is 2.
        const double nearer = s > 0 ? std::max(p0[k], p1[k]) : std::min(p0[k], p1[k]);
        const double farther = s > 0 ? std::min(p0[k], p1[k]) : std::max(p0[k], p1[k]);
        if (s * (F - nearer) >= bound) continue;
        Positioner_Segment_Cells(p0, p1, columns);
        const std::vector<int>& cells = columns.Segment_Cells;
        for (std::size_t c = 0; c < cells.size(); c += 3) {
            const int ix = cells[c], iy = cells[c + 1], iz = cells[c + 2];
            const int cell = ix + g.nGx * ((iy - 1) + g.nGy * (iz - 1));
            // The edge may cross columns that no node or check point entered, so registration on
            // demand is needed here as well.
            if (flags[cell - 1] == 0) {
                Positioner_Register_Column(target, columns, ix, iy, iz, axis);
                flags[cell - 1] = 1;
            }
            const Grid_Cell& column = g.Cell(cell);
            const std::int32_t* list = column.Entry.Data();
            for (int m = 0; m < column.nEntry; ++m) {
                const int t = list[m];
                const double* b = boxes + 6 * std::ptrdiff_t(t - 1);
                const double lo = b[2 * k], hi = b[2 * k + 1];
                if ((s > 0 ? lo - nearer : nearer - hi) >= bound) break; // the column is in order of this
                if ((s > 0 ? hi - farther : farther - lo) < -EPS_R8) continue;
                for (int side = 0; side < 3; ++side) {
                    const int f = target.T3.Edge(3 * t - 2 + side);
                    // One target edge can turn up through both its triangles and through several
                    // columns. Stamping it with the mover edge e tests each pair once, without
                    // clearing the array between mover edges; the initial 0 matches no edge
                    // because e starts at 1.
                    if (f < 1 || f > n_target || seen[f - 1] == e) continue;
                    seen[f - 1] = e;
                    double h;
                    if (!Positioner_Solid_Swept_Edges(
                            p0, p1, Positioner_Solid_Node_XYZ(target, target.E2.Edge(2 * f - 1)),
                            Positioner_Solid_Node_XYZ(target, target.E2.Edge(2 * f)), d, h) ||
                        !(h > -EPS_R8))
                        continue;
                    h = std::fabs(h);
                    if (h < bound) bound = h, hit = true;
                }
            }
        }
    }
    // However many pairs tightened the bound, the edge search adds one to found. Without a hit
    // travel keeps its exact value, not the bound reduced by the slack.
    if (hit) {
        travel = bound;
        ++found;
    }
}

void Check_Points_Build(Model& mover, const Model& target, int axis, const double* Box_Lo,
                        const double* Box_Hi, double travel, Array_R8& Sort_Keys,
                        Positioner_Check_Points& points) {
    // Picks points inside the mover's long front edges, where rays from the nodes alone could miss
    // a small target feature. The typical length L is the mean over front edges no longer than
    // about the overall mean. Lengths 1, 1, 1 and 9 have mean 3, so L = 1 and the long edge is cut
    // into 9 pieces with 8 inner points, the others into none.
    const int ne = mover.E2.nEdge;
    Positioner_Mark_Front_Edges(mover);
    points.Check_Point_Count = 0;
    // The sort's key array is borrowed for edge lengths, indexed by edge number. Entries of edges
    // that are not front hold leftovers, so the loops below test front(e) before reading one.
    if (Sort_Keys.Count() < ne) Array_Resize_R8(Sort_Keys, ne);

    auto front = [&mover](int e) { return mover.E2.Type(e) >= POSITIONER_FRONT; };
    auto ends = [&mover](int e, const double*& a, const double*& b) {
        a = Positioner_Solid_Node_XYZ(mover, mover.E2.Edge(2 * e - 1));
        b = Positioner_Solid_Node_XYZ(mover, mover.E2.Edge(2 * e));
    };
    int c1 = 0;
    double S1 = 0;
    for (int e = 1; e <= ne; ++e) {
        if (!front(e)) continue;
        const double *a, *b;
        ends(e, a, b);
        double length;
        Vec_Dist_R8(b, a, length, 3);
        Sort_Keys(e) = length;
        ++c1;
        S1 += length;
    }
    if (c1 == 0) return;
    // The extra one per cent keeps edges of equal length within the limit when rounding puts their
    // mean slightly below them.
    const double m = (S1 / c1) * 1.01;
    int c2 = 0;
    double S2 = 0;
    for (int e = 1; e <= ne; ++e) {
        if (front(e) && Sort_Keys(e) <= m) ++c2, S2 += Sort_Keys(e);
    }
    if (c2 == 0) return;
    const double L = S2 / c2;
    // If all the shorter edges have zero length, the division by L below would fail.
    if (L == 0) return;

    if (axis < -3 || axis > 3) return;
    const int k = Positioner_Axis_Coordinate(axis), s = Positioner_Axis_Sense(axis);
    const int u = (k + 1) % 3, v = (k + 2) % 3;
    const double F = Near_Face(target, k, s);
    const double slack = std::max(EPS_R8, Positioner_Travel_Slack(mover, target, axis, travel));
    auto gap = [&](const double* p) { return s * (F - p[k]); };
    for (int e = 1; e <= ne; ++e) {
        if (!front(e)) continue;
        // At most 100 pieces per edge, so one extreme edge cannot flood the list. A single piece
        // has no inner point.
        const int n = std::min(100, static_cast<int>(std::round(Sort_Keys(e) / L)));
        if (n <= 1) continue;
        const double *a, *b;
        ends(e, a, b);
        const double nearer = s > 0 ? std::max(a[k], b[k]) : std::min(a[k], b[k]);
        // Not even the edge's leading end can reach the target soon enough to improve travel, so
        // none of its inner points can.
        if (s * (F - nearer) > travel - slack) continue;
        const double au[2] = {a[u], a[v]}, bu[2] = {b[u], b[v]};
        int crosses;
        Int_Segment_Box(2, au, bu, Box_Lo, Box_Hi, crosses);
        if (!crosses) continue;
        if (points.Check_Point_Count + n - 1 > points.Check_Point_Capacity) {
            // At least 10000 more, and twice the room, so that many points cost linear copying. Points
            // beyond what one list holds are not made: the edge search finds what they would.
            const std::int64_t most = INT32_MAX / 3;
            // The limit is a third of INT32_MAX because the array holds three coordinates per
            // point and its size must fit an int. Points made so far remain usable after this
            // return.
            if (points.Check_Point_Count + std::int64_t(n) > most) return;
            const std::int64_t room =
                std::min(most, std::max<std::int64_t>(points.Check_Point_Count + 10000,
                                                      2 * std::int64_t(points.Check_Point_Capacity)));
            // For example, 9995 points with capacity 10000 and n = 10 could reach 10004, so the
            // room becomes max(19995, 20000) = 20000.
            Array_Resize_R8(points.Check_Points, 3 * static_cast<int>(room));
            points.Check_Point_Capacity = static_cast<std::int32_t>(room);
        }
        // The walk starts at the end nearer to the target (b on a tie).
        const bool from_a = s > 0 ? a[k] > b[k] : b[k] > a[k];
        const double* start = from_a ? a : b;
        const double* end = from_a ? b : a;
        double V[3];
        Vec_Sub_R8(end, start, V, 3);
        double t = 0;
        // The ends are left out because the node search handles them. For n = 4 the points lie at
        // 0.25, 0.5 and 0.75 of the edge.
        for (int j = 1; j <= n - 1; ++j) {
            t += 1.0 / n;
            double Q[3];
            Vec_Combine_R8(start, 1.0, V, t, Q, 3);
            // The walk leads away from the target, so once one point is too far, all that follow
            // are as well.
            if (gap(Q) > travel + EPS_R8) break;
            const double q[2] = {Q[u], Q[v]};
            int inside;
            Box_Contains_Point(2, q, Box_Lo, Box_Hi, inside);
            if (!inside) continue;
            ++points.Check_Point_Count;
            // The count is raised first and the array counts from 1, so point 2 goes to elements 4
            // to 6.
            std::copy(Q, Q + 3, points.Check_Points.At(3 * points.Check_Point_Count - 2));
        }
    }
}

namespace {

// The target's extent across the drop axis, in the transverse order (u, v), widened by margin.
void Transverse_Box(const Model& target, int axis, double margin, double* lo, double* hi) {
    const int k = Positioner_Axis_Coordinate(axis);
    const int u = (k + 1) % 3, v = (k + 2) % 3;
    lo[0] = target.Range[2 * u] - margin;
    lo[1] = target.Range[2 * v] - margin;
    hi[0] = target.Range[2 * u + 1] + margin;
    hi[1] = target.Range[2 * v + 1] + margin;
}

// One pass: mover travels along d towards target. False when the models already touch. With `edges`
// the pass ends with the edge search: the backward pass, as the pairs of edges are the same in both
// and the corners of both are known by then.
bool Solid_Pass(Model& mover, const Model& target, int axis, const double* d, double margin,
                const char* check_caption, bool edges, Positioner_Sort_Lists& sort,
                Positioner_Columns& columns, Positioner_Check_Points& points, double& travel,
                std::int32_t& found) {
    // The order matters: the flags are sized by the new grid, so it is set up first. Resizing
    // keeps old cells with the lists of an earlier pass, and the cleared flags are what makes each
    // column be collected anew for the current target.
    Positioner_Bucket_Setup(mover, target, axis);
    Positioner_Columns_Start(columns);
    Positioner_Sort_Points(mover.V3.XYZ.Data(), mover.V3.nXYZ, axis, sort);
    double Box_Lo[2], Box_Hi[2];
    Transverse_Box(target, axis, margin, Box_Lo, Box_Hi);
    Positioner_Drop_Nodes(mover, target, sort, columns, Box_Lo, Box_Hi, axis, d, travel, found);
    if (travel < EPS_R8) return false;
    Check_Points_Build(mover, target, axis, Box_Lo, Box_Hi, travel, sort.Sort_Keys, points);
    if (points.Check_Point_Count > 0) {
        Set_Progress(PROGRESS_CLOSE);
        Set_Progress(999, check_caption);
        // This replaces the node order in `sort` with that of the check points, so the node search
        // must be finished by now.
        Positioner_Sort_Points(points.Check_Points.Data(), points.Check_Point_Count, axis, sort);
        Positioner_Drop_Points(target, sort, columns, points, axis, d, travel, found);
    }
    if (edges) Positioner_Drop_Edges(mover, target, columns, axis, d, travel, found);
    return true;
}

} // namespace

void Positioner_Drop_Check(const Model& A, const Model& B, const double* direction, double tolerance,
                           double& travel, std::int32_t& found) {
    found = 0;
    // With an empty model the caller's travel is left untouched and only found is reset. From here
    // on travel starts at HUGE_R8, and it stays there with found 0 if the direction is practically
    // zero or nothing is hit.
    if (A.V3.nXYZ == 0 || A.T3.nFace == 0 || B.V3.nXYZ == 0 || B.T3.nFace == 0) return;
    travel = HUGE_R8;
    double d[3] = {direction[0], direction[1], direction[2]};
    if (std::max({std::fabs(d[0]), std::fabs(d[1]), std::fabs(d[2])}) < EPS_R8) return;

    Busy_Mark busy;
    Positioner_Drop_Session session;
    Set_Progress(PROGRESS_CLOSE);
    Set_Progress(999, "Positioner: Forward Dropping...");
    int axis = Positioner_Drop_Axis(d);

    Positioner_Bucket_Lease lease;
    Model work_a, work_b;
    // Turning, marking and shrinking all write to the models, so they work on copies and the
    // caller's A and B stay unchanged.
    Positioner_Copy_Model(A, work_a);
    Positioner_Copy_Model(B, work_b);
    // No coordinate axis fits the direction. Both copies are turned by the same matrix, which
    // preserves their relative position, and the drop then runs along +x. The axis code stays 0,
    // inside the -3..3 range the searches accept.
    if (axis == 0) {
        double M[16];
        Positioner_Drop_Frame(d, M);
        Positioner_Frame_Apply(work_a, M);
        Positioner_Frame_Apply(work_b, M);
        d[0] = 1, d[1] = 0, d[2] = 0;
    }
    Positioner_Sort_Lists sort;
    Positioner_Columns columns;
    Positioner_Check_Points points;

    // The signs differ because the side of A facing along d meets the side of B facing against it.
    // Reversing d swaps the roles but not these sides, so the marks serve both passes.
    Positioner_Mark_Front(work_a, work_a.T3.Type, work_a.T3.nFace, work_a.T3.Norm, work_a.T3.Face, 3, d, +1);
    Positioner_Mark_Front(work_b, work_b.T3.Type, work_b.T3.nFace, work_b.T3.Norm, work_b.T3.Face, 3, d, -1);
    Positioner_Shrink_Models(work_a, work_b, tolerance);

    if (!Solid_Pass(work_a, work_b, axis, d, EPS_R8, "Additional Check: Forward Dropping...", false, sort,
                    columns, points, travel, found))
        return;
    Set_Progress(PROGRESS_CLOSE);
    if (travel < EPS_R8) return;
    // Moving B by -d is the same relative motion as moving A by d, but now B's corners are tested
    // against A's triangles. A spike of B that hits the middle of a large face of A is found this
    // way. Travel carries over, so the forward result already limits this search.
    for (double& c : d) c = -c;
    axis = Positioner_Drop_Axis(d);
    Set_Progress(999, "Positioner: Backward Dropping...");
    Solid_Pass(work_b, work_a, axis, d, 0.0, "Additional Check: Backward Dropping...", true, sort, columns,
               points, travel, found);
}
