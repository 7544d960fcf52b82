// Compaction of the MODL work record: unused and deleted items removed, coincident vertices merged,
// triangles in a canonical order, and the edges with their triangle links rebuilt by sorting.
#include "mesh/modl_tools.h"

#include "base/row_sort.h"
#include "base/vector.h"
#include "platform/hooks.h"
#include "platform/log.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int UNUSED_MARK = 9999; // lowers every vertex type until a kept triangle raises it again
constexpr int EDGE_MULTI = 9001;

// Spacing of single-precision numbers at x (the gap to the next larger one).
float Spacing_R4(float x) {
    x = std::fabs(x);
    if (!(x >= std::ldexp(1.0f, -103))) return std::ldexp(1.0f, -126);
    int e = 0;
    std::frexp(x, &e); // x = m 2^e with 0.5 <= m < 1
    return std::ldexp(1.0f, e - 1 - 23);
}

bool Corners_Exist(const std::int32_t* v, int nv) {
    return std::min({v[0], v[1], v[2]}) >= 1 && std::max({v[0], v[1], v[2]}) <= nv;
}

// Copies every per-triangle list of row j to row k.
void Copy_Triangle(MODL_T3& t, int j, int k) {
    for (int q = 0; q < 3; ++q) {
        t.Face(3 * k - 2 + q) = t.Face(3 * j - 2 + q);
        t.Edge(3 * k - 2 + q) = t.Edge(3 * j - 2 + q);
        t.Norm(3 * k - 2 + q) = t.Norm(3 * j - 2 + q);
        t.Work_V3(3 * k - 2 + q) = t.Work_V3(3 * j - 2 + q);
    }
    t.Type(k) = t.Type(j);
    t.Work_I1(k) = t.Work_I1(j);
    t.Work_R1(k) = t.Work_R1(j);
    t.Work_R2(k) = t.Work_R2(j);
    t.Work_R3(k) = t.Work_R3(j);
}

// Drops deleted triangles and the vertices that no kept triangle uses.
void Remove_Unused(MODL_Record& r) {
    MODL_V3& v = r.V3;
    MODL_T3& t = r.T3;
    for (int i = 1; i <= v.nXYZ; ++i) v.Type(i) -= UNUSED_MARK;
    int k = 0;
    for (int j = 1; j <= t.nFace; ++j) {
        // A triangle naming a vertex that does not exist cannot be kept.
        if (t.Type(j) < 0 || !Corners_Exist(t.Face.At(3 * j - 2), v.nXYZ)) continue;
        for (int q = 0; q < 3; ++q) {
            std::int32_t& vt = v.Type(t.Face(3 * j - 2 + q));
            while (vt < 0) vt += UNUSED_MARK;
        }
        if (++k != j) Copy_Triangle(t, j, k);
    }
    t.nFace = k;
    std::vector<int> renumber(v.nXYZ + 1, 0);
    k = 0;
    for (int i = 1; i <= v.nXYZ; ++i) {
        if (v.Type(i) < 0) continue;
        renumber[i] = ++k;
        if (k == i) continue;
        for (int q = 0; q < 3; ++q) v.XYZ(3 * k - 2 + q) = v.XYZ(3 * i - 2 + q);
        v.Edge(k) = 0;
        v.Face(k) = 0;
        v.Type(k) = v.Type(i);
        v.Work_I1(k) = v.Work_I1(i);
        v.Work_I2(k) = v.Work_I2(i);
    }
    v.nXYZ = k;
    for (int j = 1; j <= t.nFace; ++j)
        for (int q = 0; q < 3; ++q) t.Face(3 * j - 2 + q) = renumber[t.Face(3 * j - 2 + q)];
}

} // namespace

void MODL_Touch(MODL_Record& r) {
    if (r.T3.nFace < 1) return;
    MODL_Range(r);
    const double* b = r.Range;
    float lo = std::min({float(b[0]), float(b[2]), float(b[4])});
    float hi = std::min({float(b[1]), float(b[3]), float(b[5])});
    float dx = float(b[1]) - float(b[0]), dy = float(b[3]) - float(b[2]), dz = float(b[5]) - float(b[4]);
    float diag = std::sqrt(dx * dx + dy * dy + dz * dz);
    float base =
        std::max({200.0f * Spacing_R4(lo), EPS_R4, 200.0f * Spacing_R4(hi), 200.0f * Spacing_R4(diag)});
    double tol = 100.0f * base;
    const int nv = std::min(r.V3.nXYZ, r.V3.XYZ.Count() / 3);
    const int nf = std::min(r.T3.nFace, r.T3.Face.Count() / 3);
    for (int f = 1; f <= nf; ++f) {
        const std::int32_t* v = r.T3.Face.At(3 * f - 2);
        if (!Corners_Exist(v, nv)) continue;
        for (int q = 0; q < 3; ++q) {
            double d = 0;
            Vec_Dist_R8(r.V3.XYZ.At(3 * v[q] - 2), r.V3.XYZ.At(3 * v[(q + 1) % 3] - 2), d, 3);
            if (d >= base && d < tol) tol = d;
        }
    }
    MODL_Touch_Tolerance(r) = tol;
    Log_Write_Values("MODL_Touch", {tol, double(base)});
}

void MODL_Compact(MODL_Record& r, int& merge) {
    MODL_V3& v = r.V3;
    MODL_E2& e = r.E2;
    MODL_T3& t = r.T3;
    Log_Write_Values("MODL_Compact", {double(v.nXYZ)});
    Log_Write_Values("MODL_Compact", {double(e.nEdge)});
    Log_Write_Values("MODL_Compact", {double(t.nFace)});
    // Counts are only trusted as far as the lists go.
    MODL_Resize_V3(v, std::max(v.nXYZ, 0));
    MODL_Resize_T3(t, std::max(t.nFace, 0));

    if (merge != 0 && t.nFace >= 1) MODL_Touch(r);
    if (merge != 0) Remove_Unused(r);

    r.nMulti = r.nNull = r.nOpen = 0;
    const int work = std::max(v.nXYZ, 3 * t.nFace);
    if (work <= 0) return;
    std::vector<int> order(work + 1), sorted(work + 1);
    std::vector<double> normals(3 * std::max(t.nFace, 1));
    for (int i = 1; i <= v.nXYZ; ++i) order[i] = i, sorted[i] = 0;

    if (merge == 1 && v.nXYZ >= 1) {
        Sort_Rows_R8(order.data() + 1, sorted.data() + 1, v.XYZ.Data(), v.nXYZ, 3);
        int singles = 0;
        Group_Equal_Rows_R8(order.data() + 1, sorted.data() + 1, v.XYZ.Data(), MODL_Touch_Tolerance(r),
                            v.nXYZ, singles, 3);
    }
    for (int i = 1; i <= v.nXYZ; ++i) v.Type(i) = 1;
    Log_Write_Values("MODL_Compact", {double(v.nXYZ)});

    // Vertex numbers through the merge; a number outside the old vertex list stays as it is and the
    // triangle is dropped below.
    const int old_vertices = static_cast<int>(order.size()) - 1;
    for (int j = 1; j <= 3 * t.nFace; ++j) {
        const int a = t.Face(j);
        if (a >= 1 && a <= old_vertices && merge == 1) t.Face(j) = order[a];
    }

    // Deleted and degenerate triangles.
    int k = 0;
    for (int j = 1; j <= t.nFace; ++j) {
        const std::int32_t* f = t.Face.At(3 * j - 2);
        if (t.Type(j) < 0 || f[0] == f[1] || f[1] == f[2] || f[2] == f[0] || !Corners_Exist(f, v.nXYZ))
            continue;
        if (++k != j) Copy_Triangle(t, j, k);
    }
    t.nFace = k;
    Log_Write_Values("MODL_Compact", {double(k)});

    // Canonical order: rows (smallest, middle, largest), the sign noting a reversed cyclic order.
    for (int j = 1; j <= t.nFace; ++j) {
        std::int32_t* f = t.Face.At(3 * j - 2);
        const int pmn = int(std::min_element(f, f + 3) - f), pmx = int(std::max_element(f, f + 3) - f);
        int d = pmx - pmn;
        if (d <= 0) d += 3;
        order[j] = d == 2 ? j : -j;
        // With fewer than two rows the sort writes nothing: the identity is the sorted result.
        sorted[j] = order[j];
        const std::int32_t mn = f[pmn], mx = f[pmx], mid = f[0] + f[1] + f[2] - mn - mx;
        f[0] = mn, f[1] = mid, f[2] = mx;
    }
    Sort_Rows_I4(order.data() + 1, sorted.data() + 1, t.Face.Data(), t.nFace, 3);
    Set_Progress(85);
    Log_Write_Values("MODL_Compact", {double(t.nFace)});
    std::copy(t.Norm.Data(), t.Norm.Data() + 3 * t.nFace, normals.begin());
    for (int i = 1; i <= t.nFace; ++i) {
        const int w = sorted[i];
        const int src = std::abs(w);
        for (int q = 0; q < 3; ++q) t.Norm(3 * i - 2 + q) = normals[3 * (src - 1) + q];
        if (w <= 0) std::swap(t.Face(3 * i - 2), t.Face(3 * i));
        t.Type(i) = 1;
    }
    Set_Progress(90);

    // Edges: three per triangle, then one per distinct vertex pair.
    if (e.Edge.Count() < 6 * t.nFace || e.Type.Count() < 3 * t.nFace) MODL_Resize_E2(e, 3 * t.nFace);
    e.nEdge = 3 * t.nFace;
    for (int j = 1; j <= t.nFace; ++j) {
        for (int q = 0; q < 3; ++q) {
            const int id = 3 * j - 2 + q;
            const std::int32_t a = t.Face(3 * j - 2 + q), b = t.Face(3 * j - 2 + (q + 1) % 3);
            t.Edge(id) = id;
            e.Edge(2 * id - 1) = std::min(a, b);
            e.Edge(2 * id) = std::max(a, b);
            e.Face(2 * id - 1) = e.Face(2 * id) = 0;
            e.Type(id) = 0;
        }
    }
    Set_Progress(95);
    Log_Write_Values("Model.E2.nEdge, nEdge", {double(e.nEdge), double(work)});
    for (int i = 1; i <= e.nEdge; ++i) order[i] = i, sorted[i] = 0;
    // The distinct vertex pairs numbered in ascending order, as sorting the rows and grouping the equal
    // ones would number them, through a hash table: linear in the number of edges.
    Set_Progress(95);
    int singles = 0;
    Group_Equal_Rows_Hashed_I4(order.data() + 1, sorted.data() + 1, e.Edge.Data(), e.nEdge, singles, 2);
    Set_Progress(100);
    for (int i = 1; i <= e.nEdge; ++i) e.Type(i) = 1;
    Log_Write_Values("Model.E2.nEdge, nEdge", {double(e.nEdge), double(work)});

    // Triangle-edge links: the first two triangles of an edge; a third one marks the edge.
    for (int j = 1; j <= 3 * t.nFace; ++j) t.Edge(j) = order[t.Edge(j)];
    for (int j = 1; j <= t.nFace; ++j) {
        for (int q = 0; q < 3; ++q) {
            const int id = t.Edge(3 * j - 2 + q);
            if (e.Face(2 * id - 1) == 0)
                e.Face(2 * id - 1) = j;
            else if (e.Face(2 * id) == 0)
                e.Face(2 * id) = j;
            else {
                ++r.nMulti;
                e.Type(id) = EDGE_MULTI;
                Log_Write_Values("T3.Edge -> E2.Face", {double(id), double(EDGE_MULTI)});
            }
        }
    }
    Set_Progress(-999);
    Log_Write_Values("MODL.V3.nXYZ -WPCS_Compact", {double(v.nXYZ)});
    Log_Write_Values("MODL.E2.nEdge-WPCS_Compact", {double(e.nEdge)});
    Log_Write_Values("MODL.T3.nFace-WPCS_Compact", {double(t.nFace)});
}
