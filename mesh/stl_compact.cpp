#include "mesh/stl_compact.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "base/row_sort.h"
#include "base/vector.h"
#include "platform/fatal.h"
#include "platform/hooks.h"
#include "platform/log.h"

int STL_Canonical_Triangle(std::int32_t* f) {
    const std::int32_t a = f[0], b = f[1], c = f[2];
    // Positions (1..3) of the smallest and the largest corner; with three equal corners the largest is
    // taken one position on, so the sign stays defined.
    const int low = (c < a && c < b) ? 3 : (b < a ? 2 : 1);
    int high = (c > a && c > b) ? 3 : (a < b ? 2 : 1);
    if (low == high) high = high % 3 + 1;
    const int sign = low == high % 3 + 1 ? 1 : -1;
    const std::int32_t lo = std::min({a, b, c}), hi = std::max({a, b, c});
    const std::int32_t mid = std::max(std::min(a, b), std::min(std::max(a, b), c));
    f[0] = lo;
    f[1] = mid;
    f[2] = hi;
    return sign;
}

namespace {

// The groups of equal rows among the n canonical triangles face (lowest corner first, from lo to hi),
// as the grouping of the rows gives them: the distinct rows packed to the front in ascending order,
// first(j) the group of triangle j with the sign it holds, second(g) 1 for a group of one triangle.
// The triangles go into buckets by their lowest corner, in triangle order, carrying the other two;
// each bucket is then put in order, equal rows kept in triangle order.
// Returns the group count, or 0, with nothing changed, when the corners spread too wide for buckets.
int Bucket_Triangles(std::int32_t* face, int n, std::int64_t lo, std::int64_t hi, Array_I4& first,
                     Array_I4& second) {
    const std::int64_t spread = hi - lo + 1;
    if (spread > 4 * static_cast<std::int64_t>(n) + 65536) return 0;
    std::vector<int> start(static_cast<std::size_t>(spread) + 1, 0);
    for (int j = 0; j < n; ++j) ++start[static_cast<std::size_t>(face[3 * std::ptrdiff_t(j)] - lo) + 1];
    for (std::size_t k = 1; k < start.size(); ++k) start[k] += start[k - 1];
    struct Entry {
        std::int32_t mid, high;
        int row; // from 0
        bool Before(const Entry& o) const { return mid != o.mid ? mid < o.mid : high < o.high; }
    };
    std::unique_ptr<Entry[]> bucket(new Entry[static_cast<std::size_t>(n)]);
    {
        std::vector<int> fill(start.begin(), start.end() - 1);
        for (int j = 0; j < n; ++j) {
            const std::int32_t* f = face + 3 * std::ptrdiff_t(j);
            bucket[static_cast<std::size_t>(fill[static_cast<std::size_t>(f[0] - lo)]++)] = {f[1], f[2], j};
        }
    }
    int* number = first.Data();
    int* single = second.Data();
    int groups = 0;
    for (std::size_t k = 0; k + 1 < start.size(); ++k) {
        Entry* b = bucket.get() + start[k];
        Entry* e = bucket.get() + start[k + 1];
        Sort_Bucket(b, e, [](const Entry& x, const Entry& y) { return x.Before(y); });
        for (Entry* p = b; p < e; ++p) {
            if (p == b || p[-1].mid != p->mid || p[-1].high != p->high) {
                // The rows behind the entries are read no more: the packed rows may overwrite them.
                std::int32_t* f = face + 3 * std::ptrdiff_t(groups);
                f[0] = static_cast<std::int32_t>(lo + static_cast<std::int64_t>(k));
                f[1] = p->mid;
                f[2] = p->high;
                single[groups] = 1;
                ++groups;
            } else {
                single[groups - 1] = 0;
            }
            number[p->row] = number[p->row] < 0 ? -groups : groups;
        }
    }
    return groups;
}

} // namespace

int STL_Group_Triangles(std::int32_t* face, int n, Array_I4& first, Array_I4& second) {
    if (n < 1) return 0;
    std::int64_t lo = 0, hi = 0;
    for (int j = 1; j <= n; ++j) {
        std::int32_t* f = face + 3 * static_cast<std::ptrdiff_t>(j - 1);
        first(j) = j * STL_Canonical_Triangle(f);
        second(j) = 0;
        lo = j == 1 ? f[0] : std::min<std::int64_t>(lo, f[0]);
        hi = j == 1 ? f[0] : std::max<std::int64_t>(hi, f[0]);
    }
    Set_Progress(85);
    int groups = n, singles = 0;
    if (n == 1) {
        second(1) = 1; // the grouping leaves a single row as it is
    } else {
        groups = Bucket_Triangles(face, n, lo, hi, first, second);
        if (groups == 0) {
            groups = n;
            Group_Equal_Rows_Hashed_I4(first.Data(), second.Data(), face, groups, singles, 3);
        }
    }
    return groups;
}

int STL_Merge_Repeated_Triangles(std::int32_t* face, int n, Array_I4& first, Array_I4& second) {
    const int groups = STL_Group_Triangles(face, n, first, second);
    // The last member of each group in triangle order represents it, with that member's orientation.
    for (int j = 1; j <= n; ++j) second(j) = first(j);
    for (int j = 1; j <= n; ++j) {
        const int g = second(j);
        first(std::abs(g)) = g < 0 ? -j : j;
    }
    for (int g = 1; g <= groups; ++g)
        if (first(g) < 0) std::swap(face[3 * (g - 1)], face[3 * (g - 1) + 2]);
    return groups;
}

namespace {

// The distinct edges of the 3 nf raw edges (slot k of triangle i is raw edge 3 i - 2 + k), as the
// grouping of their rows gives them: s.Edge holds the distinct pairs in ascending order, first(e) the
// distinct number of raw edge e, second(g) 1 for an edge of one triangle and 0 otherwise. The raw
// edges go into buckets by their lower vertex, in raw order, carrying the higher one; each bucket
// (the few edges at one vertex) is then put in order, equal pairs kept in raw order. False, with
// nothing changed, when the vertex numbers spread too wide for the buckets.
bool Bucket_Edges(STL_Surface_Lists& s, int nf, Array_I4& first, Array_I4& second) {
    const std::int32_t* face = s.Face.Data();
    const std::ptrdiff_t n = 3 * static_cast<std::ptrdiff_t>(nf);
    std::int64_t lo = face[0], hi = face[0];
    for (std::ptrdiff_t i = 1; i < n; ++i) {
        lo = std::min<std::int64_t>(lo, face[i]);
        hi = std::max<std::int64_t>(hi, face[i]);
    }
    const std::int64_t spread = hi - lo + 1;
    if (spread > 4 * n + 65536) return false;
    // The corners of raw edge e, the lower first.
    auto ends = [&](std::ptrdiff_t e, std::int32_t& a, std::int32_t& b) {
        const std::ptrdiff_t k = e % 3;
        const std::int32_t x = face[e], y = face[k == 2 ? e - 2 : e + 1];
        a = std::min(x, y);
        b = std::max(x, y);
    };
    std::vector<int> start(static_cast<std::size_t>(spread) + 1, 0);
    for (std::ptrdiff_t t = 0; t < nf; ++t) {
        const std::int32_t x = face[3 * t], y = face[3 * t + 1], z = face[3 * t + 2];
        ++start[static_cast<std::size_t>(std::min(x, y) - lo) + 1];
        ++start[static_cast<std::size_t>(std::min(y, z) - lo) + 1];
        ++start[static_cast<std::size_t>(std::min(z, x) - lo) + 1];
    }
    for (std::size_t k = 1; k < start.size(); ++k) start[k] += start[k - 1];
    struct Entry {
        std::int32_t high;
        int edge; // raw edge, from 0
    };
    std::unique_ptr<Entry[]> bucket(new Entry[static_cast<std::size_t>(n)]);
    {
        std::vector<int> fill(start.begin(), start.end() - 1);
        for (std::ptrdiff_t t = 0; t < nf; ++t) {
            for (int k = 0; k < 3; ++k) {
                const std::int32_t x = face[3 * t + k], y = face[3 * t + (k == 2 ? 0 : k + 1)];
                const int e = static_cast<int>(3 * t + k);
                bucket[static_cast<std::size_t>(fill[static_cast<std::size_t>(std::min(x, y) - lo)]++)] = {
                    std::max(x, y), e};
            }
        }
    }
    int groups = 0;
    std::int32_t* edge = s.Edge.Data();
    int* number = first.Data();
    int* single = second.Data();
    for (std::size_t k = 0; k + 1 < start.size(); ++k) {
        Entry* b = bucket.get() + start[k];
        Entry* e = bucket.get() + start[k + 1];
        Sort_Bucket(b, e, [](const Entry& x, const Entry& y) { return x.high < y.high; });
        for (Entry* p = b; p < e; ++p) {
            if (p == b || p[-1].high != p->high) {
                edge[2 * groups] = static_cast<std::int32_t>(lo + static_cast<std::int64_t>(k));
                edge[2 * groups + 1] = p->high;
                single[groups] = 1;
                ++groups;
            } else {
                single[groups - 1] = 0;
            }
            number[p->edge] = groups;
        }
    }
    // The rows after the distinct ones keep the raw edges there, as the grouping of the rows leaves them.
    for (std::ptrdiff_t e = groups; e < n; ++e) ends(e, edge[2 * e], edge[2 * e + 1]);
    s.nEdge = groups;
    return true;
}

} // namespace

void STL_Build_Edges(STL_Surface_Lists& s, Array_I4& first, Array_I4& second,
                     const std::function<void(int)>& log_count, bool log_triangle) {
    const int nf = std::max(s.nFace, 0);
    Fatal_Check(s.Face.Count() >= 3 * nf && s.Face_Edge.Count() >= 3 * nf && s.Edge.Count() >= 6 * nf &&
                    s.Edge_Face.Count() >= 6 * nf && s.Edge_Type.Count() >= 3 * nf &&
                    first.Count() >= 3 * nf && second.Count() >= 3 * nf,
                "STL_Build_Edges: lists shorter than 3 nFace edges");
    // Three edges per triangle, each with its lower vertex first; the links are cleared.
    std::fill_n(s.Edge_Face.Data(), 6 * static_cast<std::size_t>(nf), 0);
    std::fill_n(s.Edge_Type.Data(), 3 * static_cast<std::size_t>(nf), 0);
    std::fill_n(second.Data(), 3 * static_cast<std::size_t>(nf), 0);
    s.nEdge = 3 * nf;
    Set_Progress(95);
    log_count(s.nEdge);

    // One edge per distinct pair: first(e) becomes the distinct number of raw edge e.
    Set_Progress(95);
    if (nf < 1 || !Bucket_Edges(s, nf, first, second)) {
        for (int i = 1; i <= nf; ++i) {
            for (int k = 0; k < 3; ++k) {
                const int e = 3 * i - 2 + k;
                const std::int32_t a = s.Face(3 * i - 2 + k), b = s.Face(3 * i - 2 + (k + 1) % 3);
                s.Edge(2 * e - 1) = std::min(a, b);
                s.Edge(2 * e) = std::max(a, b);
            }
        }
        for (int i = 1; i <= s.nEdge; ++i) first(i) = i;
        int singles = 0;
        Group_Equal_Rows_Hashed_I4(first.Data(), second.Data(), s.Edge.Data(), s.nEdge, singles, 2);
    }
    Set_Progress(100);
    for (int i = 1; i <= s.nEdge; ++i) s.Edge_Type(i) = 1;
    log_count(s.nEdge);

    for (int i = 1; i <= 3 * nf; ++i) s.Face_Edge(i) = first(i);

    // The first two triangles on an edge are its sides; each further one marks it.
    for (int j = 1; j <= nf; ++j) {
        for (int k = 1; k <= 3; ++k) {
            const int e = std::abs(s.Face_Edge(3 * (j - 1) + k));
            if (s.Edge_Face(2 * e - 1) == 0) {
                s.Edge_Face(2 * e - 1) = j;
            } else if (s.Edge_Face(2 * e) == 0) {
                s.Edge_Face(2 * e) = j;
            } else {
                ++s.nMulti;
                s.Edge_Type(e) = STL_EDGE_NONMANIFOLD;
                if (log_triangle) {
                    Log_Write_Values("T3.Face", {double(s.Face(3 * j - 2)), double(s.Face(3 * j - 1)),
                                                 double(s.Face(3 * j))});
                    Log_Write_Values("T3.Edge", {double(s.Face_Edge(3 * j - 2)),
                                                 double(s.Face_Edge(3 * j - 1)), double(s.Face_Edge(3 * j))});
                }
                Log_Write_Values("T3.Edge -> E2.Face", {double(e), double(STL_EDGE_NONMANIFOLD)});
            }
        }
    }
}

namespace {

// Copies triangle j of the model's lists onto position k.
void Move_Triangle(STL_Model_T3& t, int j, int k) {
    for (int q = 0; q < 3; ++q) {
        t.Face(3 * k - 2 + q) = t.Face(3 * j - 2 + q);
        t.Edge(3 * k - 2 + q) = t.Edge(3 * j - 2 + q);
        t.Norm(3 * k - 2 + q) = t.Norm(3 * j - 2 + q);
    }
    t.Type(k) = t.Type(j);
}

// Corners that coincide within tol become one vertex: first(i) becomes the new number of vertex i,
// and the list holds one point per group, in ascending (x, y, z) order. Equal points (nearly all of
// them: each point of a closed surface is a corner of about six facets) are made one through a hash
// table first, so that only the distinct points are sorted and grouped; distinct says that they are
// all different already.
void Merge_Corners(STL_Model_V3& v, float& tol, bool distinct, Array_I4& first) {
    const int n = v.nXYZ;
    std::vector<int> number(static_cast<std::size_t>(n)), at;
    int d = n;
    if (distinct) {
        for (int i = 0; i < n; ++i) number[i] = i + 1;
        at = number;
        for (int& a : at) --a;
    } else {
        d = Hash_Equal_Rows_R4(v.XYZ.Data(), n, 3, number.data(), at);
    }
    std::vector<float> points(3 * static_cast<std::size_t>(d));
    for (int k = 0; k < d; ++k) std::copy_n(v.XYZ.At(3 * at[k] + 1), 3, points.begin() + 3 * k);
    std::vector<int> rank(static_cast<std::size_t>(d)), order(static_cast<std::size_t>(d)),
        flags(static_cast<std::size_t>(d));
    for (int k = 0; k < d; ++k) rank[k] = k + 1;
    Sort_Rows_R4(rank.data(), order.data(), points.data(), d, 3);
    int groups = d, singles = 0;
    Group_Near_Rows_R4(rank.data(), flags.data(), points.data(), tol, groups, singles, 3);
    for (int i = 1; i <= n; ++i) first(i) = rank[number[i - 1] - 1];
    std::copy_n(points.begin(), 3 * static_cast<std::size_t>(groups), v.XYZ.Data());
    v.nXYZ = groups;
}

// Vertices that no triangle uses go (a dropped facet leaves none behind); the others keep their
// order. first is work storage of nXYZ entries.
void Drop_Unused_Vertices(STL_Model& model, Array_I4& first) {
    STL_Model_V3& v = model.V3;
    STL_Model_T3& t = model.T3;
    for (int i = 1; i <= v.nXYZ; ++i) first(i) = 0;
    for (int i = 1; i <= 3 * t.nFace; ++i) first(t.Face(i)) = 1;
    int kept = 0;
    for (int i = 1; i <= v.nXYZ; ++i) {
        if (first(i) == 0) continue;
        first(i) = ++kept;
        if (kept != i) std::copy_n(v.XYZ.At(3 * i - 2), 3, v.XYZ.At(3 * kept - 2));
    }
    for (int i = 1; i <= 3 * t.nFace; ++i) t.Face(i) = first(t.Face(i));
    v.nXYZ = kept;
    for (int i = 1; i <= v.nXYZ; ++i) v.Type(i) = 1;
}

} // namespace

void STL_Compact(STL_Model& model, bool distinct_corners) {
    STL_Model_V3& v = model.V3;
    STL_Model_E2& e = model.E2;
    STL_Model_T3& t = model.T3;
    Log_Write_Values("STL_Compact", {double(v.nXYZ)});
    Log_Write_Values("STL_Compact", {double(e.nEdge)});
    Log_Write_Values("STL_Compact", {double(t.nFace)});
    model.nMulti = model.nNull = model.nOpen = 0;
    v.nXYZ = std::max(v.nXYZ, 0);
    t.nFace = std::max(t.nFace, 0);
    const int n = std::max(v.nXYZ, 3 * t.nFace);
    if (n == 0) return;
    Fatal_Check(v.XYZ.Count() >= 3 * v.nXYZ && v.Edge.Count() >= v.nXYZ && v.Face.Count() >= v.nXYZ &&
                    v.Type.Count() >= v.nXYZ,
                "STL_Compact: vertex lists shorter than nXYZ");
    Fatal_Check(t.Face.Count() >= 3 * t.nFace && t.Edge.Count() >= 3 * t.nFace &&
                    t.Norm.Count() >= 3 * t.nFace && t.Type.Count() >= t.nFace,
                "STL_Compact: triangle lists shorter than nFace");

    Array_I4 first, second;
    first.Resize(n);
    second.Resize(n);
    if (!(model.Tol / 10.0f >= EPS_R4))
        model.Tol = EPS_R4;
    else
        model.Tol /= 10.0f;

    // Corners that coincide within the tolerance: first(i) becomes the new number of vertex i.
    const int old_vertices = v.nXYZ;
    Merge_Corners(v, model.Tol, distinct_corners, first);
    // A corner naming no vertex becomes 0; its triangle is dropped below.
    for (int i = 1; i <= 3 * t.nFace; ++i) {
        const std::int32_t a = t.Face(i);
        t.Face(i) = a >= 1 && a <= old_vertices ? first(a) : 0;
    }

    // Deleted, degenerate and invalid triangles go.
    int kept = 0;
    for (int j = 1; j <= t.nFace; ++j) {
        const std::int32_t a = t.Face(3 * j - 2), b = t.Face(3 * j - 1), c = t.Face(3 * j);
        if (t.Type(j) < 0 || a == 0 || b == 0 || c == 0 || a == b || b == c || c == a) continue;
        if (++kept != j) Move_Triangle(t, j, kept);
    }
    t.nFace = kept;
    Log_Write_Values("STL_Compact-Model.T3.nFace", {double(t.nFace)});

    // Triangles on the same three vertices become one, with orientation and normal of the last.
    const int distinct = STL_Merge_Repeated_Triangles(t.Face.Data(), t.nFace, first, second);
    Log_Write_Values("STL_Compact-Model.T3.nFace", {double(distinct)});
    if (t.nFace > 0) {
        std::vector<float> normals(t.Norm.Data(), t.Norm.Data() + 3 * static_cast<std::size_t>(t.nFace));
        for (int g = 1; g <= distinct; ++g) {
            const int j = std::abs(first(g));
            for (int q = 0; q < 3; ++q)
                t.Norm(3 * g - 2 + q) = normals[3 * static_cast<std::size_t>(j - 1) + q];
            t.Type(g) = 1;
        }
    }
    t.nFace = distinct;
    Drop_Unused_Vertices(model, first);
    Set_Progress(90);

    if (e.Edge.Count() < 6 * t.nFace || e.Face.Count() < 6 * t.nFace || e.Type.Count() < 3 * t.nFace)
        STL_Resize_E2(e, 3 * t.nFace);
    STL_Surface_Lists lists{t.Face, t.Edge, t.nFace, e.Edge, e.Face, e.Type, e.nEdge, model.nMulti};
    STL_Build_Edges(
        lists, first, second,
        [](int count) { Log_Write_Values("Model.E2.nEdge-Model.E2.nEdge", {double(count)}); }, true);

    // One edge and one triangle per vertex: the highest-numbered ones.
    for (int i = 1; i <= e.nEdge; ++i) {
        if (e.Type(i) < 0) continue;
        v.Edge(e.Edge(2 * i - 1)) = i;
        v.Edge(e.Edge(2 * i)) = i;
    }
    for (int i = 1; i <= t.nFace; ++i) {
        if (t.Type(i) < 0) continue;
        for (int q = 0; q < 3; ++q) v.Face(t.Face(3 * i - 2 + q)) = i;
    }

    Log_Write_Values("Model.V3.nXYZ -STL_Compact", {double(v.nXYZ)});
    Log_Write_Values("Model.E2.nEdge-STL_Compact", {double(e.nEdge)});
    Log_Write_Values("Model.T3.nFace-STL_Compact", {double(t.nFace)});
}
