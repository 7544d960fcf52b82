/*
 * Measures how far one flat model can slide along a direction before it touches another, working
 * on private copies. Positioner_Drop turns a skew direction into +x, computes the edge normals,
 * marks the facing edges and nodes, shrinks the copies, then runs Flat_Pass up to twice with the
 * roles swapped. A pass sets up the process-wide Bucket grid, sorts the mover's nodes and fills a
 * grid cell with target edges when a node first lands in it. travel and found run through both
 * passes, so the second can only lower the distance left by the first. The marks must be set
 * before a pass, because index and search pass over unmarked items.
 */
#include "mesh/positioner_flat.h"

#include "base/box_test.h"
#include "base/line_crossing.h"
#include "base/vector.h"
#include "mesh/bucket_grid.h"
#include "platform/hooks.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Nodes count from 1 with three doubles each, so node 4 starts at double 9. The index is widened
// before the multiplication to keep large models out of int overflow.
const double* Node_XYZ(const Model& m, int node) { return m.V3.XYZ.Data() + 3 * std::ptrdiff_t(node - 1); }

// The flat searches serve drops along x and y only.
bool Flat_Axis(int axis) { return axis >= -2 && axis <= 2; }

} // namespace

void Positioner_Shrink_Flat_Models(Model& A, Model& B, const Array_R8& Edge_Normals_A,
                                   const Array_R8& Edge_Normals_B, double tolerance) {
    // This also turns away a negative tolerance, which would push the nodes the opposite way.
    if (tolerance < EPS_R8) return;
    const double h = tolerance * 0.5;
    Positioner_Shrink_Nodes(A, A.E2.Type, A.E2.nEdge, Edge_Normals_A, A.E2.Edge, 2, h);
    Positioner_Shrink_Nodes(B, B.E2.Type, B.E2.nEdge, Edge_Normals_B, B.E2.Edge, 2, h);
}

void Positioner_Register_Flat_Column(const Model& target, Positioner_Columns& columns, int ix, int iy, int iz,
                                     int axis) {
    const Bucket_Module& g = Bucket;
    // Cell indices count from 1: with Bmin 0 and Gdim 2, cell ix = 3 spans x from 4 to 6.
    const double lo[2] = {g.Bmin[0] + (ix - 1) * g.Gdim[0], g.Bmin[1] + (iy - 1) * g.Gdim[1]};
    const double hi[2] = {g.Bmin[0] + ix * g.Gdim[0], g.Bmin[1] + iy * g.Gdim[1]};
    // The cell number runs along x first, then y, then z, also from 1: with nGx = 4, cell (2, 3,
    // 1) is 2 + 4 * 2 = 10.
    const int cell = ix + g.nGx * ((iy - 1) + g.nGy * (iz - 1));
    Positioner_Index_Edges(target, columns);
    int n_candidates;
    // The candidates come from a whole index block, which may cover several cells, so each one is
    // still tested against this cell.
    const int* candidates = Positioner_Candidates(columns, ix, iy, iz, n_candidates);
    const double* boxes = columns.Item_Boxes.Data();
    std::vector<int>& items = columns.Column_Items;
    items.clear();
    for (int q = 0; q < n_candidates; ++q) {
        const int e = candidates[q];
        const double* b = boxes + 4 * std::ptrdiff_t(e - 1);
        // A box holds smaller x, larger x, smaller y, larger y. The comparisons are strict, so an
        // edge that just touches the cell's border goes on to the exact test.
        if (b[0] > hi[0] || lo[0] > b[1] || b[2] > hi[1] || lo[1] > b[3]) continue;
        const double* p = Node_XYZ(target, target.E2.Edge(2 * e - 1));
        const double* r = Node_XYZ(target, target.E2.Edge(2 * e));
        int meets;
        // A slanting edge can pass a cell's corner although their boxes overlap; this test drops
        // it.
        Int_Segment_Box(2, p, r, lo, hi, meets);
        if (meets) items.push_back(e);
    }
    const bool valid = Flat_Axis(axis);
    if (valid) {
        const int k = Positioner_Axis_Coordinate(axis);
        const int side = axis < 0 ? 1 : 0;
        std::vector<double>& keys = columns.Column_Keys;
        keys.resize(items.size());
        // The key is the end of the edge that the drop reaches first: for -y, k = 1 and side = 1
        // pick box entry 3, the larger y.
        for (std::size_t q = 0; q < items.size(); ++q)
            keys[q] = boxes[4 * std::ptrdiff_t(items[q] - 1) + 2 * k + side];
    }
    Positioner_Store_Column(columns, cell, valid, axis < 0);
}

void Positioner_Drop_Flat_Nodes(const Model& mover, const Model& target, const Positioner_Sort_Lists& sorted,
                                Positioner_Columns& columns, const double* Box_Lo, const double* Box_Hi,
                                int axis, const double* d, double& travel, std::int32_t& found) {
    const int n = mover.V3.nXYZ;
    if (!Flat_Axis(axis) || n <= 0) return;
    // Indexing may reallocate Item_Boxes, so it has to come before the pointer to the boxes is
    // taken. The call inside Positioner_Register_Flat_Column then returns at once.
    Positioner_Index_Edges(target, columns);
    const int k = Positioner_Axis_Coordinate(axis), s = Positioner_Axis_Sense(axis);
    const int u = (k + 1) % 3, v = (k + 2) % 3;
    const double side = s > 0 ? target.Range[2 * k] : target.Range[2 * k + 1];
    const std::int32_t* order = sorted.Node_Sorted.Data();
    const std::int32_t* type = mover.V3.Type.Data();
    std::int32_t* flags = columns.Cell_Flags.Data();
    const double* boxes = columns.Item_Boxes.Data();
    Progress_Steps progress;
    for (int j = 1; j <= n; ++j) {
        progress.Show(100LL * j / n);
        // The order is ascending, so a drop in the positive sense reads it from the back: with n =
        // 5, j = 1 takes position 5 for s > 0 and position 1 for s < 0. Front-most nodes tend to
        // shorten travel early, which lets the tests below discard more.
        const int i = order[(s > 0 ? n - j + 1 : j) - 1];
        if (type[i - 1] < POSITIONER_FRONT) continue;
        const double* p = Node_XYZ(mover, i);
        // Even the near side of the target's range lies too far from this node to improve on
        // travel.
        if (s * (side - p[k]) > travel - EPS_R8) continue;
        const double q[2] = {p[u], p[v]};
        int inside;
        Box_Contains_Point(2, q, Box_Lo, Box_Hi, inside);
        if (!inside) continue;
        int ix, iy, iz, cell;
        Bucket_Find_Cell(p, ix, iy, iz, cell);
        if (cell == 0) continue;
        // A column is built when the first node falls into its cell and reused by later nodes of
        // the pass; Positioner_Columns_Start resets the flags.
        if (flags[cell - 1] == 0) {
            Positioner_Register_Flat_Column(target, columns, ix, iy, iz, axis);
            flags[cell - 1] = 1;
        }
        const Grid_Cell& c = Bucket.Cell(cell);
        const std::int32_t* list = c.Entry.Data();
        for (int m = 0; m < c.nEntry; ++m) {
            const int e = list[m];
            const double* b = boxes + 4 * std::ptrdiff_t(e - 1);
            const double near = s > 0 ? b[2 * k] : b[2 * k + 1];
            const double far = s > 0 ? b[2 * k + 1] : b[2 * k];
            // The list is ordered by near end, so every later edge starts at least as far away.
            // With the node at 0 and travel 5 in the +x sense, a near end at 6 ends the scan.
            if (s * (near - p[k]) > travel - EPS_R8) break;
            // An edge wholly behind the node says nothing about the later ones, so the scan goes
            // on.
            if (s * (far - p[k]) < -EPS_R8) continue;
            double t;
            int ok;
            Int_Line_Segment(2, p, d, Node_XYZ(target, target.E2.Edge(2 * e - 1)),
                             Node_XYZ(target, target.E2.Edge(2 * e)), t, ok);
            if (ok && t > -EPS_R8) {
                t = std::fabs(t);
                // Ties are accepted, so a node that meets the shared end of two edges can raise
                // found twice.
                if (t <= travel) {
                    travel = t;
                    ++found;
                }
            }
        }
        if (travel < EPS_R8) return;
    }
}

namespace {

// The outward normal (ty, -tx, 0) of every edge in use, t the unit direction of the edge in x and y
// (zero for an edge no longer than EPS_R8).
void Edge_Normals(const Model& m, Array_R8& normals) {
    Array_Alloc_R8(normals, 3 * m.E2.nEdge);
    for (int e = 1; e <= m.E2.nEdge; ++e) {
        // The normals of unused edges are not filled in; marking and shrinking skip the same edges
        // and do not read them.
        if (m.E2.Type(e) <= 0) continue;
        const double* a = Node_XYZ(m, m.E2.Edge(2 * e - 1));
        const double* b = Node_XYZ(m, m.E2.Edge(2 * e));
        double t[2] = {b[0] - a[0], b[1] - a[1]};
        int ok;
        Vec_Unit_R8(t, t, ok, 2);
        double* nrm = normals.At(3 * e - 2);
        // An edge from (0, 0) to (2, 0) has t = (1, 0) and normal (0, -1), which points below it.
        nrm[0] = t[1];
        nrm[1] = -t[0];
        nrm[2] = 0;
    }
}

// The target's extent across a drop along x ((y, z)) or y ((z, x)), the z side widened by 1 as well.
void Flat_Box(const Model& target, int axis, double margin, double* lo, double* hi) {
    const double* r = target.Range;
    if (axis == 2 || axis == -2) {
        // The order (z, x) must match the (u, v) order in which the node search builds its point.
        // Flat models have no extent in z, so the extra 1 gives the box some thickness there.
        lo[0] = r[4] - margin - 1, lo[1] = r[0] - margin;
        hi[0] = r[5] + 1 + margin, hi[1] = r[1] + margin;
    } else {
        lo[0] = r[2] - margin, lo[1] = r[4] - margin - 1;
        hi[0] = r[3] + margin, hi[1] = r[5] + 1 + margin;
    }
}

bool Flat_Pass(const Model& mover, const Model& target, int axis, const double* d, double margin,
               Positioner_Sort_Lists& sort, Positioner_Columns& columns, double& travel,
               std::int32_t& found) {
    // The grid comes first: Positioner_Columns_Start sizes and clears its flags by the grid's cell
    // count, and drops the index of the previous pass, whose target was the other model.
    Positioner_Bucket_Setup(mover, target, axis);
    Positioner_Columns_Start(columns);
    double Box_Lo[2], Box_Hi[2];
    Flat_Box(target, axis, margin, Box_Lo, Box_Hi);
    Positioner_Sort_Points(mover.V3.XYZ.Data(), mover.V3.nXYZ, axis, sort);
    Positioner_Drop_Flat_Nodes(mover, target, sort, columns, Box_Lo, Box_Hi, axis, d, travel, found);
    // False means the models already touch, and no further pass can matter.
    return travel >= EPS_R8;
}

} // namespace

void Positioner_Drop(const Model& A, const Model& B, const double* direction, double tolerance,
                     double& travel, std::int32_t& found) {
    found = 0;
    if (A.V3.nXYZ == 0 || A.T3.nFace == 0 || B.V3.nXYZ == 0 || B.T3.nFace == 0) return;
    travel = HUGE_R8;
    double d[3] = {direction[0], direction[1], direction[2]};
    if (std::max({std::fabs(d[0]), std::fabs(d[1]), std::fabs(d[2])}) < EPS_R8) return;

    Busy_Mark busy;
    Positioner_Drop_Session session;
    Set_Progress(PROGRESS_CLOSE);
    Set_Progress(999, "Positioner: Forward Dropping...");
    int axis = Positioner_Drop_Axis(d);
    // Along z flat models cannot meet in their plane.
    if (axis == 3 || axis == -3) return;

    Positioner_Bucket_Lease lease;
    Model work_a, work_b;
    Positioner_Copy_Model(A, work_a);
    Positioner_Copy_Model(B, work_b);
    double scale = 1.0; // in-plane distance per unit of travel along the caller's direction
    if (axis == 0) {
        double M[16];
        Positioner_Flat_Drop_Frame(d, M, scale);
        if (scale == 0) return;
        Positioner_Frame_Apply(work_a, M);
        Positioner_Frame_Apply(work_b, M);
        // axis stays 0 here, which acts as +x; after the reversal below, d gives the code -1.
        d[0] = 1, d[1] = 0, d[2] = 0;
    }
    // The normals are taken from the turned copies, because the frame change does not supply edge
    // normals.
    Array_R8 normals_a, normals_b;
    Edge_Normals(work_a, normals_a);
    Edge_Normals(work_b, normals_b);
    // These marks serve both passes: reversing d swaps mover and target but not the sides that
    // face each other.
    Positioner_Mark_Front(work_a, work_a.E2.Type, work_a.E2.nEdge, normals_a, work_a.E2.Edge, 2, d, +1);
    Positioner_Mark_Front(work_b, work_b.E2.Type, work_b.E2.nEdge, normals_b, work_b.E2.Edge, 2, d, -1);
    Positioner_Shrink_Flat_Models(work_a, work_b, normals_a, normals_b, tolerance);

    Positioner_Sort_Lists sort;
    Positioner_Columns columns;
    // The second pass is needed because the first contact may be a corner of B against the middle
    // of an edge of A, which the nodes of A alone would miss.
    if (Flat_Pass(work_a, work_b, axis, d, EPS_R8, sort, columns, travel, found)) {
        Set_Progress(PROGRESS_CLOSE);
        for (double& c : d) c = -c;
        axis = Positioner_Drop_Axis(d);
        Set_Progress(999, "Positioner: Backward Dropping...");
        Flat_Pass(work_b, work_a, axis, d, 0.0, sort, columns, travel, found);
    }
    // Converts the in-plane distance back to travel along the caller's direction: for (0.6, 0,
    // 0.8) scale is 0.6, so a gap of 3 gives a travel of 5. Without a hit travel is still HUGE_R8,
    // and dividing it by a scale below 1 would overflow.
    if (found > 0 && scale != 1.0) travel /= scale;
}
