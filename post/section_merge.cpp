#include "post/section_merge.h"

#include "base/parallel_parts.h"
#include "base/row_sort.h"
#include "base/vector.h"
#include "model/records/post_record.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

// The work lists of the module hold at least n entries each (grown together, never shrunk).
void Section_Merge_Work(std::int32_t n) {
    if (n <= CUT.kOrder && n <= CUT.kRank && n <= CUT.kWork && CUT.Order.Count() >= n &&
        CUT.Rank.Count() >= n && CUT.Work.Count() >= n)
        return;
    const std::int32_t k = std::max({n, CUT.kOrder, CUT.kRank, CUT.kWork});
    CUT.Order.Resize(k);
    CUT.Rank.Resize(k);
    CUT.Work.Resize(k);
    CUT.kOrder = CUT.kRank = CUT.kWork = k;
}

// The merge tolerance: 1e-5 of the largest extent of the bodies' box, or of the points' own box
// while that one is empty.
double Section_Merge_Tolerance(const CUT_Section& s) {
    const double* b = PST.Cut.Box;
    double extent = std::max({b[1] - b[0], b[3] - b[2], b[5] - b[4]});
    if (!(extent > 0.0) || !std::isfinite(extent)) {
        double lo[3] = {HUGE_R8, HUGE_R8, HUGE_R8}, hi[3] = {-HUGE_R8, -HUGE_R8, -HUGE_R8};
        for (int i = 0; i < s.V3.nXYZ; ++i)
            for (int k = 0; k < 3; ++k) {
                lo[k] = std::min(lo[k], s.V3.XYZ.Data()[3 * i + k]);
                hi[k] = std::max(hi[k], s.V3.XYZ.Data()[3 * i + k]);
            }
        extent = std::max({hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]});
    }
    const double tol = 1.0e-5 * extent;
    return std::isfinite(tol) && tol > EPS_R8 ? tol : EPS_R8;
}

// The coordinate the sort takes first: the one the plane's normal has least of (the lowest on a tie),
// along which the section's points spread, so that the merge window along it holds few points. For a
// plane across x that is y; for any plane whose normal has no more of x than of y and z, x.
int Section_Merge_First_Axis() {
    const double a[3] = {std::abs(CUT.Normal[0]), std::abs(CUT.Normal[1]), std::abs(CUT.Normal[2])};
    return a[0] <= a[1] && a[0] <= a[2] ? 0 : a[1] <= a[2] ? 1 : 2;
}

// Exchanges x and coordinate `axis` of n points (nothing for axis 0).
void Section_Merge_Swap(double* xyz, std::int32_t n, int axis) {
    if (axis == 0) return;
    for (std::int32_t i = 0; i < n; ++i) std::swap(xyz[3 * i], xyz[3 * i + axis]);
}

// Sorts the n rows of xyz by x, then y, then z, in place; ids(k) (k = 1..n on entry) becomes the
// position of row k. Rows equal to the bit keep their order, so the order is one for any thread count.
// A table with a value that is not a number goes to the row sort of the base library.
void Section_Merge_Sort(int* ids, int* work, double* xyz, int n) {
    if (!std::all_of(xyz, xyz + 3 * static_cast<std::ptrdiff_t>(n),
                     [](double v) { return std::isfinite(v); })) {
        Sort_Rows_R8(ids, work, xyz, n, 3);
        return;
    }
    struct Row {
        double X[3];
        int Id;
    };
    std::vector<Row> rows(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) rows[k] = {{xyz[3 * k], xyz[3 * k + 1], xyz[3 * k + 2]}, k};
    Parallel_Sort(rows.data(), rows.size(), [](const Row& a, const Row& b) {
        if (a.X[0] != b.X[0]) return a.X[0] < b.X[0];
        if (a.X[1] != b.X[1]) return a.X[1] < b.X[1];
        if (a.X[2] != b.X[2]) return a.X[2] < b.X[2];
        return a.Id < b.Id;
    });
    for (int p = 0; p < n; ++p) {
        std::copy_n(rows[p].X, 3, xyz + 3 * p);
        ids[rows[p].Id] = p + 1;
    }
}

// The numbers of the distinct points when the kernels' copies are known by their recipes: points of
// one recipe (N1, N2) that are one point to the bit share a number (1..D, in the order first met) in
// `id`, `first` holding the first point of each. False, with nothing to go by, when the recipes do not
// cover the points or some recipe stands for two different points.
bool Section_Merge_Copies(const CUT_Section& s, std::int32_t m, std::vector<int>& id,
                          std::vector<int>& first) {
    const CUT_IP& ip = s.IP;
    if (m < 2 || ip.nIP < m || ip.N1.Count() < m || ip.N2.Count() < m) return false;
    std::vector<std::int32_t> pairs(2 * static_cast<std::size_t>(m));
    for (std::int32_t k = 0; k < m; ++k) pairs[2 * k] = ip.N1.Data()[k], pairs[2 * k + 1] = ip.N2.Data()[k];
    id.resize(static_cast<std::size_t>(m));
    Hash_Equal_Rows_I4(pairs.data(), m, 2, id.data(), first);
    const double* xyz = s.V3.XYZ.Data();
    for (std::int32_t k = 0; k < m; ++k) {
        const double* a = xyz + 3 * k;
        const double* b = xyz + 3 * first[static_cast<std::size_t>(id[k]) - 1];
        if (!(a[0] == b[0] && a[1] == b[1] && a[2] == b[2])) return false;
    }
    return true;
}

// Sorts and groups the n points of xyz; ids (1..n on entry) become the groups, the table holds the
// merged points. Returns their count.
int Section_Merge_Group(CUT_Section& s, double* xyz, int n, int* ids, int* work) {
    if (n < 2) return n;
    Section_Merge_Sort(ids, work, xyz, n);
    double tol = Section_Merge_Tolerance(s);
    int groups = n, single = 0;
    Group_Equal_Rows_R8(ids, work, xyz, tol, groups, single, 3);
    return groups;
}

// The points merged: afterwards CUT.Rank(k) is the merged point of the point that had number k, the
// merged points are V3 rows 1..n (type 1) and the IP recipes follow them. Returns m, the count of
// points on entry (the range of CUT.Rank).
std::int32_t Section_Merge_Points(CUT_Section& s) {
    const int axis = Section_Merge_First_Axis();
    const std::int32_t m = std::max(0, std::min(s.V3.nXYZ, s.V3.XYZ.Count() / 3));
    Section_Merge_Work(m);
    int* rank = CUT.Rank.Data();
    int* order = CUT.Order.Data();
    double* xyz = s.V3.XYZ.Data();
    // The copies the kernels made of one point go first: the grouping then sees each point once,
    // and groups as it would group all of them.
    std::vector<int> id, first;
    int n = m;
    if (Section_Merge_Copies(s, m, id, first)) {
        const int d = static_cast<int>(first.size());
        std::vector<double> distinct(3 * static_cast<std::size_t>(d));
        for (int j = 0; j < d; ++j) std::copy_n(xyz + 3 * first[j], 3, distinct.data() + 3 * j);
        for (int j = 0; j < d; ++j) order[j] = j + 1;
        Section_Merge_Swap(distinct.data(), d, axis);
        std::vector<int> work(static_cast<std::size_t>(d));
        n = Section_Merge_Group(s, distinct.data(), d, order, work.data());
        Section_Merge_Swap(distinct.data(), n, axis);
        for (std::int32_t k = 0; k < m; ++k) rank[k] = order[id[k] - 1];
        std::copy_n(distinct.data(), 3 * static_cast<std::size_t>(n), xyz);
    } else {
        for (std::int32_t k = 0; k < m; ++k) rank[k] = k + 1;
        Section_Merge_Swap(xyz, m, axis);
        n = Section_Merge_Group(s, xyz, m, rank, order);
        Section_Merge_Swap(xyz, n, axis);
    }
    s.V3.nXYZ = n;
    for (std::int32_t i = 1; i <= std::min(n, s.V3.Type.Count()); ++i) s.V3.Type(i) = 1;

    // The recipes move with their points; where several land on one point the last one stays.
    CUT_IP& ip = s.IP;
    const std::int32_t carried =
        std::max(0, std::min({ip.nIP, m, ip.W1.Count(), ip.W2.Count(), ip.N1.Count(), ip.N2.Count()}));
    if (carried > 0) {
        double* real = CUT.Work.Data();
        int* whole = CUT.Order.Data();
        for (Array_R8* list : {&ip.W1, &ip.W2}) {
            std::fill(real, real + n, 0.0);
            for (std::int32_t k = 0; k < carried; ++k) real[rank[k] - 1] = list->Data()[k];
            std::copy(real, real + std::min(n, list->Count()), list->Data());
        }
        for (Array_I4* list : {&ip.N1, &ip.N2}) {
            std::fill(whole, whole + n, 0);
            for (std::int32_t k = 0; k < carried; ++k) whole[rank[k] - 1] = list->Data()[k];
            std::copy(whole, whole + std::min(n, list->Count()), list->Data());
        }
    }
    ip.nIP = std::min(n, ip.W1.Count());
    return m;
}

// The segments renumbered onto the merged points: those whose ends merged or that repeat a kept one
// are dropped, the others become (lower, higher) of type 2, and their end points type 2.
void Section_Merge_Segments(CUT_Section& s, std::int32_t m) {
    CUT_E2& g = s.E2;
    const int* rank = CUT.Rank.Data();
    const std::int32_t ne = std::max(0, std::min({g.nEdge, g.Type.Count(), g.Edge.Count() / 2}));
    std::unordered_set<std::uint64_t> seen;
    seen.reserve(static_cast<std::size_t>(ne));
    std::int32_t kept = 0;
    for (std::int32_t i = 1; i <= ne; ++i) {
        if (g.Type(i) <= 0) continue;
        const std::int32_t p = g.Edge(2 * i - 1), q = g.Edge(2 * i);
        if (p < 1 || p > m || q < 1 || q > m) continue;
        const std::int32_t a = std::min(rank[p - 1], rank[q - 1]), b = std::max(rank[p - 1], rank[q - 1]);
        if (a == b) continue;
        if (!seen.insert(static_cast<std::uint64_t>(a) << 32 | static_cast<std::uint32_t>(b)).second)
            continue;
        ++kept;
        g.Edge(2 * kept - 1) = a;
        g.Edge(2 * kept) = b;
        g.Type(kept) = 2;
    }
    g.nEdge = kept;
    const std::int32_t nv = std::min(s.V3.nXYZ, s.V3.Type.Count());
    for (std::int32_t i = 1; i <= kept; ++i)
        for (const std::int32_t v : {g.Edge(2 * i - 1), g.Edge(2 * i)})
            if (v >= 1 && v <= nv) s.V3.Type(v) = 2;
}

// The triangles renumbered onto the merged points (those that lost a corner dropped), then put in the
// order of their sorted point numbers, each keeping its turn.
void Section_Merge_Triangles(CUT_Section& s, std::int32_t m) {
    CUT_T3& g = s.T3;
    const int* rank = CUT.Rank.Data();
    const std::int32_t nf = std::max(0, std::min({g.nFace, g.Type.Count(), g.Node.Count() / 3}));
    std::int32_t kept = 0;
    for (std::int32_t t = 1; t <= nf; ++t) {
        if (g.Type(t) <= 0) continue;
        std::int32_t c[3];
        bool inside = true;
        for (int k = 0; k < 3; ++k) {
            const std::int32_t p = g.Node(3 * t - 2 + k);
            inside = inside && p >= 1 && p <= m;
            c[k] = inside ? rank[p - 1] : 0;
        }
        if (!inside || c[0] == c[1] || c[1] == c[2] || c[0] == c[2]) continue;
        ++kept;
        std::copy_n(c, 3, g.Node.At(3 * kept - 2));
        g.Type(kept) = g.Type(t);
    }
    g.nFace = kept;
    if (kept == 0) return;

    // Each triangle as its ascending numbers, and whether that order turns the other way.
    std::vector<std::int32_t> sorted(3 * static_cast<std::size_t>(kept));
    std::vector<std::uint8_t> turned(static_cast<std::size_t>(kept));
    for (std::int32_t t = 0; t < kept; ++t) {
        const std::int32_t* c = g.Node.Data() + 3 * t;
        const int lo = static_cast<int>(std::min_element(c, c + 3) - c);
        const int hi = static_cast<int>(std::max_element(c, c + 3) - c);
        int d = hi - lo;
        if (d < 1) d += 3;
        turned[static_cast<std::size_t>(t)] = d == 1;
        std::int32_t* r = sorted.data() + 3 * t;
        std::copy_n(c, 3, r);
        std::sort(r, r + 3);
    }
    std::vector<int> order;
    Order_Rows_I4(sorted.data(), kept, 3, order);
    for (std::int32_t p = 0; p < kept; ++p) {
        const int t = order[static_cast<std::size_t>(p)];
        std::int32_t* c = g.Node.Data() + 3 * p;
        std::copy_n(sorted.data() + 3 * t, 3, c);
        if (turned[static_cast<std::size_t>(t)]) std::swap(c[0], c[2]);
        g.Type(p + 1) = 1;
    }
}

bool Section_Merge_Has_Points(const CUT_Section& s) { return s.V3.nXYZ > 0 && s.V3.XYZ.Count() >= 3; }

} // namespace

void CUT_Merge_Section(CUT_Section& section) {
    if (section.T3.nFace > 0)
        CUT_Merge_Section_Volume(section);
    else if (section.E2.nEdge > 0)
        CUT_Merge_Section_Surface(section);
}

void CUT_Merge_Section_Surface(CUT_Section& section) {
    if (!Section_Merge_Has_Points(section) || section.E2.nEdge <= 0) return;
    const std::int32_t m = Section_Merge_Points(section);
    Section_Merge_Segments(section, m);
}

void CUT_Merge_Section_Volume(CUT_Section& section) {
    if (!Section_Merge_Has_Points(section) || section.T3.nFace <= 0) return;
    const std::int32_t m = Section_Merge_Points(section);
    Section_Merge_Segments(section, m);
    Section_Merge_Triangles(section, m);
}

void CUT_Set_Section_Normals(CUT_Section& section) {
    const std::int32_t nf = std::max(0, std::min(section.T3.nFace, section.T3.Norm.Count() / 3));
    for (std::int32_t t = 1; t <= nf; ++t)
        for (int k = 0; k < 3; ++k) section.T3.Norm(3 * t - 3 + k + 1) = 0.0 - CUT.Normal[k];
}
