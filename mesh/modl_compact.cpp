// Compaction of the MODL work record: unused and deleted items removed, coincident vertices merged,
// triangles in a canonical order, and the edges with their triangle links rebuilt. The large steps
// are spread over the threads in parts whose results do not depend on the thread count, and a sort
// whose order is the one possible order (no two rows equal) is done side by side; where rows repeat,
// the single-thread sorts give the order as before.
#include "mesh/modl_tools.h"

#include "base/group_length.h"
#include "base/parallel_parts.h"
#include "base/row_sort.h"
#include "base/vector.h"
#include "platform/hooks.h"
#include "platform/log.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <utility>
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

constexpr std::int64_t GRAIN = 65536; // items per run of a parallel step

// Resizes a list to n elements as the group resizing does; a work list that holds nothing (its
// record keeps no working values) stays empty.
template <class List> void Fit(List& list, int n, bool work) {
    if (!work || list.Count() > 0) list.Resize(n);
}

// The vertex and triangle lists sized by their counts, as MODL_Resize_V3 and MODL_Resize_T3 size
// them, except for empty work lists.
void Fit_Lists(MODL_V3& v, MODL_T3& t) {
    const int nv = std::max(v.nXYZ, 0), nf = std::max(t.nFace, 0);
    Fit(v.XYZ, Group_Length(3, nv), false), Fit(v.Work_V3, Group_Length(3, nv), true);
    for (Array_I4* l : {&v.Edge, &v.Face, &v.Type}) Fit(*l, nv, false);
    for (Array_I4* l : {&v.Work_I1, &v.Work_I2, &v.Work_I3, &v.Work_I4}) Fit(*l, nv, true);
    for (Array_R8* l : {&v.Work_R1, &v.Work_R2, &v.Work_R3}) Fit(*l, nv, true);
    Fit(t.Face, Group_Length(3, nf), false), Fit(t.Edge, Group_Length(3, nf), false);
    Fit(t.Norm, Group_Length(3, nf), false), Fit(t.Work_V3, Group_Length(3, nf), true);
    Fit(t.Type, nf, false), Fit(t.Work_I1, nf, true);
    for (Array_R8* l : {&t.Work_R1, &t.Work_R2, &t.Work_R3}) Fit(*l, nf, true);
}

// The edge lists for n edges, as MODL_Resize_E2 sizes them: the pairs, sides and types left unset
// beyond what they held (the edge building writes them whole), the angles cleared, empty work lists
// left empty.
void Fit_Edges(MODL_E2& e, int n) {
    e.Edge.Resize_Unset(Group_Length(2, n));
    e.Face.Resize_Unset(Group_Length(2, n));
    e.Type.Resize_Unset(n);
    Parallel_Resize_Cleared(e.Angl, n);
    if (e.Work_V3.Count() > 0) Parallel_Resize_Cleared(e.Work_V3, Group_Length(3, n));
    for (Array_I4* l : {&e.Work_I1, &e.Work_I2})
        if (l->Count() > 0) Parallel_Resize_Cleared(*l, n);
    for (Array_R8* l : {&e.Work_R1, &e.Work_R2, &e.Work_R3})
        if (l->Count() > 0) Parallel_Resize_Cleared(*l, n);
}

// Copies every per-triangle list of row j to row k (the work lists where the record holds them).
void Copy_Triangle(MODL_T3& t, int j, int k) {
    for (int q = 0; q < 3; ++q) {
        t.Face(3 * k - 2 + q) = t.Face(3 * j - 2 + q);
        t.Edge(3 * k - 2 + q) = t.Edge(3 * j - 2 + q);
        t.Norm(3 * k - 2 + q) = t.Norm(3 * j - 2 + q);
        if (t.Work_V3.Count() > 0) t.Work_V3(3 * k - 2 + q) = t.Work_V3(3 * j - 2 + q);
    }
    t.Type(k) = t.Type(j);
    if (t.Work_I1.Count() > 0) t.Work_I1(k) = t.Work_I1(j);
    if (t.Work_R1.Count() > 0) t.Work_R1(k) = t.Work_R1(j);
    if (t.Work_R2.Count() > 0) t.Work_R2(k) = t.Work_R2(j);
    if (t.Work_R3.Count() > 0) t.Work_R3(k) = t.Work_R3(j);
}

// The type a vertex of type x ends with when the unused mark is taken off: lowered by the mark, then
// raised again while negative where a kept triangle uses it.
std::int32_t Unmarked_Type(std::int32_t x, bool used) {
    x -= UNUSED_MARK;
    if (used)
        while (x < 0) x += UNUSED_MARK;
    return x;
}

// Whether every triangle is kept and every vertex used by one: then nothing moves, and each vertex
// only takes the type the unused mark leaves it. False, with nothing changed, otherwise.
bool All_Kept(MODL_Record& r) {
    MODL_V3& v = r.V3;
    MODL_T3& t = r.T3;
    const int nv = v.nXYZ;
    if (nv < 1 || t.nFace < 1) return false;
    std::atomic<bool> kept{true};
    std::unique_ptr<std::uint8_t[]> used(new std::uint8_t[static_cast<std::size_t>(nv)]);
    Parallel_Fill(used.get(), nv, std::uint8_t(0));
    Parallel_Runs(t.nFace, GRAIN, [&](int, std::int64_t b, std::int64_t e) {
        for (std::int64_t j = b; j < e; ++j) {
            const std::int32_t* f = t.Face.Data() + 3 * j;
            if (t.Type.Data()[j] < 0 || !Corners_Exist(f, nv)) {
                kept = false;
                return;
            }
            for (int q = 0; q < 3; ++q)
                std::atomic_ref<std::uint8_t>(used[f[q] - 1]).store(1, std::memory_order_relaxed);
        }
    });
    if (!kept) return false;
    Parallel_Runs(nv, GRAIN, [&](int, std::int64_t b, std::int64_t e) {
        if (std::find(used.get() + b, used.get() + e, std::uint8_t(0)) != used.get() + e) kept = false;
    });
    if (!kept) return false;
    Parallel_Runs(nv, GRAIN, [&](int, std::int64_t b, std::int64_t e) {
        std::int32_t* type = v.Type.Data();
        for (std::int64_t i = b; i < e; ++i) type[i] = Unmarked_Type(type[i], true);
    });
    return true;
}

// Drops deleted triangles and the vertices that no kept triangle uses.
void Remove_Unused(MODL_Record& r) {
    MODL_V3& v = r.V3;
    MODL_T3& t = r.T3;
    if (All_Kept(r)) return;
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
        if (v.Work_I1.Count() > 0) v.Work_I1(k) = v.Work_I1(i);
        if (v.Work_I2.Count() > 0) v.Work_I2(k) = v.Work_I2(i);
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
    // The shortest side at or above the base: a minimum, the same whatever order the runs take.
    const int runs = Parallel_Run_Count(nf, GRAIN);
    std::vector<double> shortest(static_cast<std::size_t>(std::max(runs, 1)), HUGE_R8);
    Parallel_Runs(nf, GRAIN, [&](int run, std::int64_t b, std::int64_t e) {
        double least = HUGE_R8;
        for (std::int64_t j = b; j < e; ++j) {
            const std::int32_t* v = r.T3.Face.Data() + 3 * j;
            if (!Corners_Exist(v, nv)) continue;
            for (int q = 0; q < 3; ++q) {
                double d = 0;
                Vec_Dist_R8(r.V3.XYZ.At(3 * v[q] - 2), r.V3.XYZ.At(3 * v[(q + 1) % 3] - 2), d, 3);
                if (d >= base && d < least) least = d;
            }
        }
        shortest[static_cast<std::size_t>(run)] = least;
    });
    // Half the shortest side, never below the base: the strict merge test then keeps the ends of
    // every real edge apart, the shortest one included.
    for (const double d : shortest)
        if (d < HUGE_R8) tol = std::min(tol, std::max(d / 2, double(base)));
    MODL_Touch_Tolerance(r) = tol;
    Log_Write_Values("MODL_Touch", {tol, double(base)});
}

namespace {

// Items put into buckets by a key from 0 to keys - 1, each bucket then put in order by `before`
// (a total order, so the result does not depend on how the items were placed): the items counted per
// key and placed on all threads, the buckets ordered by parts of the keys.
template <class Entry> struct Modl_Compact_Key_Buckets {
    std::unique_ptr<int[]> start; // keys + 1 entries: bucket k is start[k] .. start[k + 1] - 1
    std::unique_ptr<Entry[]> entry;

    template <class Key, class Make, class Before>
    Modl_Compact_Key_Buckets(std::int64_t items, int keys, const Key& key, const Make& make,
                             const Before& before)
        : start(new int[static_cast<std::size_t>(keys) + 1]),
          entry(new Entry[static_cast<std::size_t>(items)]) {
        Parallel_Fill(start.get(), std::int64_t(keys) + 1, 0);
        Parallel_Runs(items, GRAIN, [&](int, std::int64_t b, std::int64_t e) {
            for (std::int64_t i = b; i < e; ++i)
                std::atomic_ref<int>(start[key(i) + 1]).fetch_add(1, std::memory_order_relaxed);
        });
        for (int k = 1; k <= keys; ++k) start[k] += start[k - 1];
        std::unique_ptr<int[]> next(new int[static_cast<std::size_t>(keys)]);
        Parallel_Runs(keys, GRAIN, [&](int, std::int64_t b, std::int64_t e) {
            std::copy(start.get() + b, start.get() + e, next.get() + b);
        });
        Parallel_Runs(items, GRAIN, [&](int, std::int64_t b, std::int64_t e) {
            for (std::int64_t i = b; i < e; ++i) {
                const int at = std::atomic_ref<int>(next[key(i)]).fetch_add(1, std::memory_order_relaxed);
                entry[static_cast<std::size_t>(at)] = make(i);
            }
        });
        Parallel_Runs(keys, 16384, [&](int, std::int64_t b, std::int64_t e) {
            for (std::int64_t k = b; k < e; ++k) {
                Entry* from = Bucket(k);
                Entry* to = Bucket(k + 1);
                if (to - from > 24)
                    std::sort(from, to, before);
                else
                    Sort_Bucket(from, to, before);
            }
        });
    }
    Entry* Bucket(std::int64_t k) const { return entry.get() + start[k]; }
};

// Numbers ascending, then values that are not numbers: a total order for the exact vertex sort.
bool Before_R8(double a, double b) {
    const bool na = std::isnan(a), nb = std::isnan(b);
    if (na || nb) return !na && nb;
    return a < b;
}

// Whether two points lie closer than tol. Distance rather than a per-coordinate test, and strict:
// the ends of an edge at least as long as the tolerance, in any direction, stay apart.
bool Near(const double* p, const double* q, double tol) {
    const double d[3] = {p[0] - q[0], p[1] - q[1], p[2] - q[2]};
    return d[0] * d[0] + d[1] * d[1] + d[2] * d[2] < tol * tol;
}

// A distinct point of the vertex table: its coordinates and the first row (from 0) that holds them.
struct Point {
    double p[3];
    int row;
    int id; // number before the sort
};

// The bits of a coordinate as == compares it: -0 and +0 alike.
std::uint64_t Equal_Bits(double x) {
    if (x == 0) x = 0;
    std::uint64_t u;
    std::memcpy(&u, &x, sizeof u);
    return u;
}

std::uint64_t Mix(std::uint64_t h) {
    h ^= h >> 31;
    h *= 0x7FB5D329728EA185ull;
    h ^= h >> 27;
    h *= 0x81DADEF4BC2DD44Dull;
    h ^= h >> 33;
    return h;
}

std::uint64_t Hash_Row(const double* p) {
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    for (int k = 0; k < 3; ++k) h = Mix(h ^ Equal_Bits(p[k]));
    return h;
}

// The distinct points of the n rows (three values each) under == on every coordinate (a value that is
// not a number equals nothing, so its row is a point of its own), each kept with the first row that
// holds it, sorted exactly: x, then y, then z (numbers ascending, then values that are not numbers),
// then the row. point(i) receives the place in that order of the point of row i. The rows are put
// into buckets by a hash of their coordinates, in row order within each, and each bucket finds its
// copies in its own table, side by side; only the distinct points are sorted.
void Distinct_Points(const double* xyz, int n, std::vector<Point>& pts, int* point) {
    // Some thousands of rows a bucket, at most 256 buckets: few enough for the placing to write to
    // all of them at once from the cache.
    int bits = 0;
    while (bits < 8 && (std::int64_t(1) << bits) * 16384 < n) ++bits;
    const int buckets = 1 << bits;
    auto bucket_of = [bits](std::uint64_t h) { return bits == 0 ? 0 : static_cast<int>(h >> (64 - bits)); };
    // Rows by bucket, in row order within each: counted per run, placed from each run's offsets.
    const int runs = Parallel_Run_Count(n, GRAIN);
    std::vector<int> counts(static_cast<std::size_t>(runs) * buckets, 0);
    Parallel_Runs(n, GRAIN, [&](int run, std::int64_t b, std::int64_t e) {
        int* c = counts.data() + static_cast<std::size_t>(run) * buckets;
        for (std::int64_t i = b; i < e; ++i) ++c[bucket_of(Hash_Row(xyz + 3 * i))];
    });
    std::vector<int> start(static_cast<std::size_t>(buckets) + 1, 0);
    for (int k = 0; k < buckets; ++k) {
        int at = start[k];
        for (int run = 0; run < runs; ++run) {
            int& c = counts[static_cast<std::size_t>(run) * buckets + k];
            const int here = c;
            c = at;
            at += here;
        }
        start[k + 1] = at;
    }
    // Each row's coordinates go with it, so that the buckets read their own rows from one place.
    std::unique_ptr<Point[]> rows(new Point[static_cast<std::size_t>(n)]);
    Parallel_Runs(n, GRAIN, [&](int run, std::int64_t b, std::int64_t e) {
        int* c = counts.data() + static_cast<std::size_t>(run) * buckets;
        for (std::int64_t i = b; i < e; ++i) {
            Point& x = rows[c[bucket_of(Hash_Row(xyz + 3 * i))]++];
            std::copy_n(xyz + 3 * i, 3, x.p);
            x.row = static_cast<int>(i);
        }
    });
    // Each bucket: the places of its distinct points (first rows) from its start on, and each row's
    // point in the bucket.
    std::unique_ptr<int[]> local(new int[static_cast<std::size_t>(n)]);
    std::unique_ptr<int[]> firsts(new int[static_cast<std::size_t>(n)]);
    std::vector<int> distinct(static_cast<std::size_t>(buckets) + 1, 0);
    Parallel_Runs(buckets, 16, [&](int, std::int64_t b, std::int64_t e) {
        std::vector<int> table;
        for (std::int64_t k = b; k < e; ++k) {
            const int from = start[k], size = start[k + 1] - from;
            std::size_t slots = 16;
            while (slots < 2 * static_cast<std::size_t>(size)) slots *= 2;
            table.assign(slots, -1);
            int found = 0;
            for (int j = 0; j < size; ++j) {
                const double* p = rows[from + j].p;
                std::size_t s = Hash_Row(p) & (slots - 1);
                for (;; s = (s + 1) & (slots - 1)) {
                    const int d = table[s];
                    if (d < 0) {
                        table[s] = found;
                        firsts[from + found] = j;
                        local[from + j] = found++;
                        break;
                    }
                    const double* q = rows[from + firsts[from + d]].p;
                    if (p[0] == q[0] && p[1] == q[1] && p[2] == q[2]) {
                        local[from + j] = d;
                        break;
                    }
                }
            }
            distinct[k + 1] = found;
        }
    });
    for (int k = 0; k < buckets; ++k) distinct[k + 1] += distinct[k];
    pts.resize(static_cast<std::size_t>(distinct[buckets]));
    Parallel_Runs(buckets, 16, [&](int, std::int64_t b, std::int64_t e) {
        for (std::int64_t k = b; k < e; ++k) {
            const int from = start[k];
            for (int d = 0; d < distinct[k + 1] - distinct[k]; ++d) {
                Point& x = pts[static_cast<std::size_t>(distinct[k] + d)];
                x = rows[from + firsts[from + d]];
                x.id = distinct[k] + d;
            }
            for (int j = from; j < start[k + 1]; ++j) point[rows[j].row] = distinct[k] + local[j];
        }
    });
    Parallel_Sort(pts.data(), pts.size(), [](const Point& a, const Point& b) {
        for (int c = 0; c < 3; ++c) {
            if (Before_R8(a.p[c], b.p[c])) return true;
            if (Before_R8(b.p[c], a.p[c])) return false;
        }
        return a.row < b.row;
    });
    std::unique_ptr<int[]> rank(new int[pts.size() + 1]);
    Parallel_Runs(static_cast<std::int64_t>(pts.size()), GRAIN, [&](int, std::int64_t b, std::int64_t e) {
        for (std::int64_t d = b; d < e; ++d) rank[pts[static_cast<std::size_t>(d)].id] = static_cast<int>(d);
    });
    Parallel_Runs(n, GRAIN, [&](int, std::int64_t b, std::int64_t e) {
        for (std::int64_t i = b; i < e; ++i) point[i] = rank[point[i]];
    });
}

// Merges the n vertices of the table (three values per row) that lie closer than tol to another of
// them, through chains of such neighbours. The rows are ordered exactly (x, then y, then z, then the
// row); every group becomes its first row in that order, the groups numbered in that order, and
// ids(i) the new number of the vertex that stood at row i. Exact copies are gathered first, so that
// only the distinct points are sorted and searched. Neighbours are found through cells of twice the
// tolerance, so each point is tested only against the points of the cells its box touches; a point
// too far out for a cell, or not finite, merges only with exact copies of itself.
void Merge_Vertices(int* ids, double* xyz, double& tol, int& n) {
    if (!(tol >= EPS_R8)) tol = EPS_R8;
    if (n < 1) return;
    const std::size_t count = static_cast<std::size_t>(n);
    std::vector<Point> pts;
    std::unique_ptr<int[]> point(new int[count]); // distinct point of each row, in sorted order
    Distinct_Points(xyz, n, pts, point.get());
    const int m = static_cast<int>(pts.size());

    // Cells of side 2 tol: a point's box of half-width tol meets at most two cells per axis.
    const double side = 2 * tol;
    constexpr double CELL_LIMIT = 1152921504606846976.0; // 2^60: cell numbers stay well inside 64 bits
    struct Cell {
        std::int64_t c[3];
        int point;
    };
    auto cell_of = [&](const double* p, std::int64_t* c) {
        for (int k = 0; k < 3; ++k) {
            const double x = std::floor(p[k] / side);
            if (!(std::fabs(x) < CELL_LIMIT)) return false;
            c[k] = static_cast<std::int64_t>(x);
        }
        return true;
    };
    std::vector<Cell> cells(static_cast<std::size_t>(m));
    // A point in a cell whose box reaches beyond the cell numbers (see the pair search below).
    auto outside = [&](const double* p) {
        std::int64_t c[3];
        const double low[3] = {p[0] - tol, p[1] - tol, p[2] - tol};
        const double high[3] = {p[0] + tol, p[1] + tol, p[2] + tol};
        return !cell_of(low, c) || !cell_of(high, c);
    };
    std::atomic<bool> all_in{true}, any_outside{false};
    Parallel_Runs(m, GRAIN, [&](int, std::int64_t b, std::int64_t e) {
        for (std::int64_t d = b; d < e; ++d) {
            Cell& x = cells[static_cast<std::size_t>(d)];
            x.point = static_cast<int>(d);
            const double* p = pts[static_cast<std::size_t>(d)].p;
            if (!cell_of(p, x.c))
                all_in = false;
            else if (outside(p))
                any_outside = true;
        }
    });
    if (!all_in) {
        std::size_t k = 0;
        for (std::size_t d = 0; d < cells.size(); ++d)
            if (cell_of(pts[d].p, cells[d].c)) cells[k++] = cells[d];
        cells.resize(k);
    }
    const auto cell_less = [](const Cell& a, const Cell& b) {
        for (int k = 0; k < 3; ++k)
            if (a.c[k] != b.c[k]) return a.c[k] < b.c[k];
        return a.point < b.point;
    };
    // The points are in x order, so the cells come in order of their first number already: only
    // each run of one first number is put in order, side by side (the whole list at once when one
    // run holds much of it).
    std::vector<std::size_t> run_start{0};
    for (std::size_t i = 1; i < cells.size(); ++i)
        if (cells[i].c[0] != cells[i - 1].c[0]) run_start.push_back(i);
    run_start.push_back(cells.size());
    std::size_t longest = 0;
    for (std::size_t r = 0; r + 1 < run_start.size(); ++r)
        longest = std::max(longest, run_start[r + 1] - run_start[r]);
    if (longest > cells.size() / 8) {
        Parallel_Sort(cells.data(), cells.size(), cell_less);
    } else {
        Parallel_Runs(
            static_cast<std::int64_t>(run_start.size()) - 1, 16, [&](int, std::int64_t b, std::int64_t e) {
                for (std::int64_t r = b; r < e; ++r)
                    std::sort(cells.begin() + static_cast<std::ptrdiff_t>(run_start[r]),
                              cells.begin() + static_cast<std::ptrdiff_t>(run_start[r + 1]), cell_less);
            });
    }
    // Pairs of distinct points closer than tol, found side by side. A point's box meets at most two
    // cells per axis. Each pair is found once: from the point in the lower cell (in the order of the
    // cell numbers), or within one cell from the lower point, so only the cells at or after a point's
    // own are looked at, found by walking the list. A point too far out for the cells of its box
    // looks in its own cell only and is found from the lower point of a pair; where there is one,
    // every point looks up all the cells of its box (in a table) and keeps the pairs whose other point
    // is higher, which finds the same pairs.
    const bool forward = !any_outside;
    // Open-addressing table from a cell to the first of its points in `cells`.
    auto hash = [](const std::int64_t* c) {
        std::uint64_t h = 0x9E3779B97F4A7C15ull;
        for (int k = 0; k < 3; ++k) {
            h ^= static_cast<std::uint64_t>(c[k]) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
            h *= 0xBF58476D1CE4E5B9ull;
            h ^= h >> 31;
        }
        return h;
    };
    std::size_t slots = 16;
    std::vector<int> table;
    if (!forward) {
        while (slots < 2 * cells.size()) slots *= 2;
        table.assign(slots, -1);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0 && std::equal(cells[i].c, cells[i].c + 3, cells[i - 1].c)) continue;
            std::size_t s = hash(cells[i].c) & (slots - 1);
            while (table[s] >= 0) s = (s + 1) & (slots - 1);
            table[s] = static_cast<int>(i);
        }
    }
    auto find_cell = [&](const std::int64_t* c) {
        for (std::size_t s = hash(c) & (slots - 1);; s = (s + 1) & (slots - 1)) {
            const int i = table[s];
            if (i < 0 || std::equal(c, c + 3, cells[static_cast<std::size_t>(i)].c)) return i;
        }
    };
    const int runs = Parallel_Run_Count(static_cast<std::int64_t>(cells.size()), GRAIN);
    std::vector<std::vector<std::pair<int, int>>> pairs(static_cast<std::size_t>(std::max(runs, 1)));
    Parallel_Runs(
        static_cast<std::int64_t>(cells.size()), GRAIN, [&](int run, std::int64_t b, std::int64_t end) {
            std::vector<std::pair<int, int>>& out = pairs[static_cast<std::size_t>(run)];
            constexpr std::size_t NOT_SET = ~std::size_t(0);
            std::size_t next[27]; // per offset of a neighbour cell: where its search stands
            std::fill(next, next + 27, NOT_SET);
            for (std::int64_t i = b; i < end; ++i) {
                const Cell& own = cells[static_cast<std::size_t>(i)];
                const int d = own.point;
                const double* p = pts[static_cast<std::size_t>(d)].p;
                std::int64_t lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0};
                const double low[3] = {p[0] - tol, p[1] - tol, p[2] - tol};
                const double high[3] = {p[0] + tol, p[1] + tol, p[2] + tol};
                if (!cell_of(low, lo) || !cell_of(high, hi)) {
                    // At the edge of the cell numbers: its own cell only.
                    cell_of(p, lo);
                    std::copy_n(lo, 3, hi);
                }
                std::int64_t c[3];
                for (c[0] = lo[0]; c[0] <= hi[0]; ++c[0])
                    for (c[1] = lo[1]; c[1] <= hi[1]; ++c[1])
                        for (c[2] = lo[2]; c[2] <= hi[2]; ++c[2]) {
                            std::size_t j = 0;
                            if (forward) {
                                if (std::lexicographical_compare(c, c + 3, own.c, own.c + 3)) continue;
                                if (std::equal(c, c + 3, own.c)) {
                                    j = static_cast<std::size_t>(i) + 1;
                                } else {
                                    // The first cell at or after c: the cells are visited in
                                    // order, so the place for one offset only moves on.
                                    // (A box of half-width tol reaches no further than the
                                    // next cell; a place is only kept for such offsets.)
                                    const bool next_cell = std::abs(c[0] - own.c[0]) <= 1 &&
                                                           std::abs(c[1] - own.c[1]) <= 1 &&
                                                           std::abs(c[2] - own.c[2]) <= 1;
                                    std::size_t fresh = NOT_SET;
                                    std::size_t& at =
                                        next_cell ? next[9 * (c[0] - own.c[0] + 1) +
                                                         3 * (c[1] - own.c[1] + 1) + (c[2] - own.c[2] + 1)]
                                                  : fresh;
                                    if (at == NOT_SET)
                                        at = static_cast<std::size_t>(
                                            std::lower_bound(cells.begin() + i, cells.end(), c,
                                                             [](const Cell& x, const std::int64_t* y) {
                                                                 return std::lexicographical_compare(
                                                                     x.c, x.c + 3, y, y + 3);
                                                             }) -
                                            cells.begin());
                                    while (at < cells.size() && std::lexicographical_compare(
                                                                    cells[at].c, cells[at].c + 3, c, c + 3))
                                        ++at;
                                    j = at;
                                }
                            } else {
                                const int at = find_cell(c);
                                if (at < 0) continue;
                                j = static_cast<std::size_t>(at);
                            }
                            for (; j < cells.size() && std::equal(c, c + 3, cells[j].c); ++j) {
                                const int q = cells[j].point;
                                if ((forward || q > d) && Near(p, pts[static_cast<std::size_t>(q)].p, tol))
                                    out.emplace_back(std::min(d, q), std::max(d, q));
                            }
                        }
            }
        });

    // Union-find over the pairs, each group rooted at its lowest point (its first row in order).
    std::vector<int> parent(static_cast<std::size_t>(m));
    for (int d = 0; d < m; ++d) parent[static_cast<std::size_t>(d)] = d;
    auto root = [&](int d) {
        while (parent[static_cast<std::size_t>(d)] != d) {
            int& up = parent[static_cast<std::size_t>(d)];
            up = parent[static_cast<std::size_t>(up)];
            d = up;
        }
        return d;
    };
    for (const auto& run : pairs)
        for (const auto& [a, b] : run) {
            const int ra = root(a), rb = root(b);
            if (ra != rb) parent[static_cast<std::size_t>(std::max(ra, rb))] = std::min(ra, rb);
        }
    std::vector<int> group(static_cast<std::size_t>(m));
    int groups = 0;
    for (int d = 0; d < m; ++d) {
        const int r = root(d);
        if (r == d) {
            group[static_cast<std::size_t>(d)] = ++groups;
            std::copy_n(pts[static_cast<std::size_t>(d)].p, 3,
                        xyz + 3 * static_cast<std::ptrdiff_t>(groups - 1));
        } else {
            group[static_cast<std::size_t>(d)] = group[static_cast<std::size_t>(r)];
        }
    }
    Parallel_Runs(n, GRAIN, [&](int, std::int64_t b, std::int64_t end) {
        for (std::int64_t i = b; i < end; ++i) ids[i] = group[static_cast<std::size_t>(point[i])];
    });
    n = groups;
}

// Sort_Rows_I4 of the n canonical triangles (rank: the signed ids, order: out, the ids in sorted
// order). Without repeated rows the order is unique and found by a sort spread over the threads;
// with repeated rows the single-thread sort decides their order, as before.
void Sort_Triangles(int* rank, int* order, std::int32_t* face, int n, int nv) {
    struct Entry {
        std::int32_t mid, high;
        int row; // from 0
    };
    if (n < 2) return;
    // Buckets by the lowest corner (1..nv for the triangles kept), in order of the other two.
    std::atomic<bool> inside{true};
    Parallel_Runs(n, GRAIN, [&](int, std::int64_t b, std::int64_t e) {
        for (std::int64_t i = b; i < e; ++i)
            if (face[3 * i] < 1 || face[3 * i] > nv) inside = false;
    });
    if (!inside) {
        Sort_Rows_I4(rank, order, face, n, 3);
        return;
    }
    const Modl_Compact_Key_Buckets<Entry> buckets(
        n, nv + 1, [&](std::int64_t i) { return face[3 * i]; },
        [&](std::int64_t i) {
            return Entry{face[3 * i + 1], face[3 * i + 2], static_cast<int>(i)};
        },
        [](const Entry& a, const Entry& b) {
            return a.mid != b.mid ? a.mid < b.mid : a.high != b.high ? a.high < b.high : a.row < b.row;
        });
    std::atomic<bool> distinct{true};
    Parallel_Runs(nv + 1, 16384, [&](int, std::int64_t b, std::int64_t e) {
        for (std::int64_t k = b; k < e; ++k)
            for (const Entry* p = buckets.Bucket(k) + 1; p < buckets.Bucket(k + 1); ++p)
                if (p[-1].mid == p->mid && p[-1].high == p->high) {
                    distinct = false;
                    return;
                }
    });
    if (!distinct) {
        Sort_Rows_I4(rank, order, face, n, 3);
        return;
    }
    // rank and order as the row sort leaves them; the rows from the entries.
    Parallel_Runs(nv + 1, 16384, [&](int, std::int64_t b, std::int64_t e) {
        for (std::int64_t k = b; k < e; ++k)
            for (const Entry* p = buckets.Bucket(k); p < buckets.Bucket(k + 1); ++p)
                order[p - buckets.Bucket(0)] = rank[p->row];
    });
    Parallel_Runs(nv + 1, 16384, [&](int, std::int64_t b, std::int64_t e) {
        for (std::int64_t k = b; k < e; ++k)
            for (const Entry* p = buckets.Bucket(k); p < buckets.Bucket(k + 1); ++p) {
                const std::int64_t i = p - buckets.Bucket(0);
                std::int32_t* f = face + 3 * i;
                f[0] = static_cast<std::int32_t>(k), f[1] = p->mid, f[2] = p->high;
            }
    });
    Parallel_Runs(n, GRAIN, [&](int, std::int64_t b, std::int64_t end) {
        for (std::int64_t i = b; i < end; ++i) {
            const int id = order[i];
            rank[std::abs(id) - 1] = id > 0 ? static_cast<int>(i + 1) : -static_cast<int>(i + 1);
        }
    });
}

// The edges of the triangles 1..nf: the distinct vertex pairs (lower vertex first) numbered in
// ascending order, each triangle's sides (a,b), (b,c), (c,a) in T3.Edge, each edge's first two
// triangles in E2.Face (0 for none), type 1; returns the sides (from 0, ascending) of the further
// triangles on an edge. The sides go into buckets by their lower vertex, each bucket put in
// order of the higher vertex and the side's number, so the numbers are those that sorting the pairs
// and grouping the equal ones gives. Rows after the distinct ones hold the sides' pairs, without
// triangles, type 0.
std::vector<int> Build_Edges(MODL_Record& r) {
    MODL_E2& e = r.E2;
    MODL_T3& t = r.T3;
    const int nf = t.nFace, nv = r.V3.nXYZ;
    const std::int64_t sides = 3 * static_cast<std::int64_t>(nf);
    const std::int32_t* face = t.Face.Data();
    auto ends = [&](std::int64_t s, std::int32_t& a, std::int32_t& b) {
        const std::int32_t x = face[s], y = face[s % 3 == 2 ? s - 2 : s + 1];
        a = std::min(x, y), b = std::max(x, y);
    };
    struct Entry {
        std::int32_t high;
        int side; // from 0
    };
    const Modl_Compact_Key_Buckets<Entry> buckets(
        sides, nv + 1,
        [&](std::int64_t s) {
            std::int32_t lo, hi;
            ends(s, lo, hi);
            return lo;
        },
        [&](std::int64_t s) {
            std::int32_t lo, hi;
            ends(s, lo, hi);
            return Entry{hi, static_cast<int>(s)};
        },
        [](const Entry& a, const Entry& b) { return a.high != b.high ? a.high < b.high : a.side < b.side; });
    // Parts of the lower vertices: each counts its edges, then numbers them.
    const int parts = Parallel_Run_Count(std::int64_t(nv) + 1, 16384);
    std::vector<int> first_edge(static_cast<std::size_t>(parts) + 1, 0);
    Parallel_Parts(parts, [&](int p) {
        int count = 0;
        for (std::int64_t x = Parallel_Run_Begin(std::int64_t(nv) + 1, parts, p),
                          end = Parallel_Run_Begin(std::int64_t(nv) + 1, parts, p + 1);
             x < end; ++x) {
            const Entry* b = buckets.Bucket(x);
            const Entry* f = buckets.Bucket(x + 1);
            for (const Entry* q = b; q < f; ++q) count += q == b || q[-1].high != q->high;
        }
        first_edge[static_cast<std::size_t>(p) + 1] = count;
    });
    for (int p = 0; p < parts; ++p) first_edge[p + 1] += first_edge[p];
    const int edges = first_edge[static_cast<std::size_t>(parts)];
    std::int32_t* pair = e.Edge.Data();
    std::int32_t* link = e.Face.Data();
    std::int32_t* type = e.Type.Data();
    std::int32_t* slot = t.Edge.Data();
    std::vector<std::vector<int>> further(static_cast<std::size_t>(parts));
    Parallel_Parts(parts, [&](int p) {
        int g = first_edge[static_cast<std::size_t>(p)]; // edges numbered so far (from 0)
        int met = 0;
        for (std::int64_t x = Parallel_Run_Begin(std::int64_t(nv) + 1, parts, p),
                          end = Parallel_Run_Begin(std::int64_t(nv) + 1, parts, p + 1);
             x < end; ++x) {
            const Entry* b = buckets.Bucket(x);
            const Entry* f = buckets.Bucket(x + 1);
            for (const Entry* q = b; q < f; ++q) {
                const int tri = q->side / 3 + 1;
                if (q == b || q[-1].high != q->high) {
                    pair[2 * g] = static_cast<std::int32_t>(x);
                    pair[2 * g + 1] = q->high;
                    link[2 * g] = tri;
                    link[2 * g + 1] = 0;
                    type[g] = 1;
                    ++g;
                    met = 1;
                } else if (met == 1) {
                    link[2 * g - 1] = tri;
                    met = 2;
                } else {
                    further[static_cast<std::size_t>(p)].push_back(q->side);
                }
                slot[q->side] = g;
            }
        }
    });
    Parallel_Runs(sides - edges, GRAIN, [&](int, std::int64_t b, std::int64_t end) {
        for (std::int64_t i = edges + b; i < edges + end; ++i) {
            ends(i, pair[2 * i], pair[2 * i + 1]);
            link[2 * i] = link[2 * i + 1] = 0;
            type[i] = 0;
        }
    });
    e.nEdge = edges;
    std::vector<int> more;
    for (const std::vector<int>& m : further) more.insert(more.end(), m.begin(), m.end());
    std::sort(more.begin(), more.end());
    return more;
}

} // namespace

void MODL_Compact(MODL_Record& r, int& merge) {
    MODL_V3& v = r.V3;
    MODL_E2& e = r.E2;
    MODL_T3& t = r.T3;
    Log_Write_Values("MODL_Compact", {double(v.nXYZ)});
    Log_Write_Values("MODL_Compact", {double(e.nEdge)});
    Log_Write_Values("MODL_Compact", {double(t.nFace)});
    // Counts are only trusted as far as the lists go.
    Fit_Lists(v, t);

    if (merge != 0 && t.nFace >= 1) MODL_Touch(r);
    if (merge != 0) Remove_Unused(r);

    r.nMulti = r.nNull = r.nOpen = 0;
    const int work = std::max(v.nXYZ, 3 * t.nFace);
    if (work <= 0) return;
    // Work lists written before they are read (order and sorted at each step up to the count used).
    std::unique_ptr<int[]> order(new int[static_cast<std::size_t>(work) + 1]);
    std::unique_ptr<int[]> sorted(new int[static_cast<std::size_t>(work) + 1]);
    Parallel_Runs(v.nXYZ, GRAIN, [&](int, std::int64_t b, std::int64_t end) {
        for (std::int64_t i = b + 1; i <= end; ++i) order[i] = static_cast<int>(i), sorted[i] = 0;
    });

    // Vertex numbers through the merge; every corner names a vertex after the removal above.
    const int old_vertices = v.nXYZ;
    if (merge == 1 && v.nXYZ >= 1) {
        Merge_Vertices(order.get() + 1, v.XYZ.Data(), MODL_Touch_Tolerance(r), v.nXYZ);
    }
    Parallel_Runs(v.nXYZ, GRAIN, [&](int, std::int64_t b, std::int64_t end) {
        std::fill(v.Type.Data() + b, v.Type.Data() + end, 1);
    });
    Log_Write_Values("MODL_Compact", {double(v.nXYZ)});

    // Deleted and degenerate triangles (a corner outside the vertices too) are found while the corners
    // are renumbered; only when there are some are the triangles moved.
    std::atomic<bool> all_kept{true};
    const int nv = v.nXYZ;
    Parallel_Runs(t.nFace, GRAIN, [&](int, std::int64_t b, std::int64_t end) {
        bool kept = true;
        for (std::int64_t j = b; j < end; ++j) {
            std::int32_t* f = t.Face.Data() + 3 * j;
            if (merge == 1)
                for (int q = 0; q < 3; ++q)
                    if (f[q] >= 1 && f[q] <= old_vertices) f[q] = order[f[q]];
            kept = kept && t.Type.Data()[j] >= 0 && f[0] != f[1] && f[1] != f[2] && f[2] != f[0] &&
                   Corners_Exist(f, nv);
        }
        if (!kept) all_kept = false;
    });
    if (!all_kept) {
        int k = 0;
        for (int j = 1; j <= t.nFace; ++j) {
            const std::int32_t* f = t.Face.At(3 * j - 2);
            if (t.Type(j) < 0 || f[0] == f[1] || f[1] == f[2] || f[2] == f[0] || !Corners_Exist(f, nv))
                continue;
            if (++k != j) Copy_Triangle(t, j, k);
        }
        t.nFace = k;
    }
    t.nFace = std::max(t.nFace, 0);
    Log_Write_Values("MODL_Compact", {double(t.nFace)});

    // Canonical order: rows (smallest, middle, largest), the sign noting a reversed cyclic order.
    Parallel_Runs(t.nFace, GRAIN, [&](int, std::int64_t b, std::int64_t end) {
        for (std::int64_t i = b; i < end; ++i) {
            std::int32_t* f = t.Face.Data() + 3 * i;
            const int j = static_cast<int>(i + 1);
            const int pmn = int(std::min_element(f, f + 3) - f), pmx = int(std::max_element(f, f + 3) - f);
            int d = pmx - pmn;
            if (d <= 0) d += 3;
            order[j] = d == 2 ? j : -j;
            // With fewer than two rows the sort writes nothing: the identity is the sorted result.
            sorted[j] = order[j];
            const std::int32_t mn = f[pmn], mx = f[pmx], mid = f[0] + f[1] + f[2] - mn - mx;
            f[0] = mn, f[1] = mid, f[2] = mx;
        }
    });
    Sort_Triangles(order.get() + 1, sorted.get() + 1, t.Face.Data(), t.nFace, nv);
    Set_Progress(85);
    Log_Write_Values("MODL_Compact", {double(t.nFace)});
    {
        // The normals follow their triangles into a new list of the same length (the values past the
        // triangles kept as they are), which then takes the old one's place.
        Array_R8 normals;
        normals.Resize_Unset(t.Norm.Count(), t.Norm.Lower());
        const std::int64_t used = std::min<std::int64_t>(3 * std::int64_t(t.nFace), t.Norm.Count());
        Parallel_Runs(t.Norm.Count() - used, GRAIN, [&](int, std::int64_t b, std::int64_t end) {
            std::copy(t.Norm.Data() + used + b, t.Norm.Data() + used + end, normals.Data() + used + b);
        });
        Parallel_Runs(t.nFace, GRAIN, [&](int, std::int64_t b, std::int64_t end) {
            for (std::int64_t i = b; i < end; ++i) {
                const int w = sorted[i + 1];
                const int src = std::abs(w);
                std::copy_n(t.Norm.Data() + 3 * std::size_t(src - 1), 3, normals.Data() + 3 * i);
                std::int32_t* f = t.Face.Data() + 3 * i;
                if (w <= 0) std::swap(f[0], f[2]);
                t.Type.Data()[i] = 1;
            }
        });
        t.Norm.Swap(normals);
    }
    Set_Progress(90);

    // Edges: three per triangle, then one per distinct vertex pair.
    if (e.Edge.Count() < 6 * t.nFace || e.Face.Count() < 6 * t.nFace || e.Type.Count() < 3 * t.nFace)
        Fit_Edges(e, 3 * t.nFace);
    e.nEdge = 3 * t.nFace;
    Set_Progress(95);
    Log_Write_Values("Model.E2.nEdge, nEdge", {double(e.nEdge), double(work)});
    Set_Progress(95);
    const std::vector<int> further = Build_Edges(r);
    Set_Progress(100);
    Log_Write_Values("Model.E2.nEdge, nEdge", {double(e.nEdge), double(work)});

    // A third or further triangle on an edge marks it.
    for (const int side : further) {
        const int id = t.Edge(side + 1);
        ++r.nMulti;
        e.Type(id) = EDGE_MULTI;
        Log_Write_Values("T3.Edge -> E2.Face", {double(id), double(EDGE_MULTI)});
    }
    Set_Progress(-999);
    Log_Write_Values("MODL.V3.nXYZ -WPCS_Compact", {double(v.nXYZ)});
    Log_Write_Values("MODL.E2.nEdge-WPCS_Compact", {double(e.nEdge)});
    Log_Write_Values("MODL.T3.nFace-WPCS_Compact", {double(t.nFace)});
}
