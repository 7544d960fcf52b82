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
#include "platform/fatal.h"
#include "platform/hooks.h"
#include "platform/log.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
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
    std::vector<double> shortest(static_cast<std::size_t>(std::max(runs, 1)), tol);
    Parallel_Runs(nf, GRAIN, [&](int run, std::int64_t b, std::int64_t e) {
        double least = tol;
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
    for (const double d : shortest)
        if (d < tol) tol = d;
    MODL_Touch_Tolerance(r) = tol;
    Log_Write_Values("MODL_Touch", {tol, double(base)});
}

namespace {

// Items put into buckets by a key from 0 to keys - 1, each bucket then put in order by `before`
// (a total order, so the result does not depend on how the items were placed): the items counted per
// key and placed on all threads, the buckets ordered by parts of the keys.
template <class Entry> struct Key_Buckets {
    std::unique_ptr<int[]> start; // keys + 1 entries: bucket k is start[k] .. start[k + 1] - 1
    std::unique_ptr<Entry[]> entry;

    template <class Key, class Make, class Before>
    Key_Buckets(std::int64_t items, int keys, const Key& key, const Make& make, const Before& before)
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

// The steps of Sort_Rows_R8 and Group_Equal_Rows_R8 on a table of three values per row that come
// after the exact lexicographic order, done as those routines do them, so that the results are the
// same: the runs of rows that tie within EPS_R8 sorted by each further value, and the grouping walk.
// The walk's searches and the test of each start's candidates, which do not depend on one another,
// are done side by side first.
class Vertex_Table {
public:
    Vertex_Table(double* xyz, int n) : xyz_(xyz), n_(n) {}

    double Value(int r, int k) const { return xyz_[3 * static_cast<std::ptrdiff_t>(r - 1) + (k - 1)]; }

    // Each value after the first sorts the runs of rows that tie, within EPS_R8 of the run's first
    // row, in every earlier value; ids move with the rows.
    void Sort_Tied_Runs(int* ids) {
        struct Scan {
            double first = 0;
            int end = 0;
        };
        Row_Sort_Stack stack;
        for (int k = 2; k <= 3; ++k) {
            Scan scans[2] = {};
            int g = 1;
            while (g < n_) {
                int l = n_;
                for (int i = 1; i < k; ++i) {
                    Scan& scan = scans[i - 1];
                    const double first = Value(g, i);
                    const double limit = first + EPS_R8;
                    int r = g;
                    if (scan.end > g && first >= scan.first) r = std::min(scan.end, l);
                    while (r < l && Value(r + 1, i) <= limit) ++r;
                    scan = {first, r};
                    l = r;
                }
                if (g < l && !In_Order(g, l, k)) Sort_Rows_Range_R8(ids, xyz_, stack, g, l, k, 3);
                g = l + 1;
            }
        }
    }

    // The grouping of the rows within tol (at or above EPS_R8): jd as the walk leaves it, then the
    // rows, ids and flags as the packing leaves them; returns the group count.
    int Group(int* ids, int* jd, double tol) {
        const int n = n_;
        // Each row's last candidate, and whether any candidate lies within tol of it in the other
        // values (a start without such a candidate gathers no row).
        std::unique_ptr<int[]> last(new int[static_cast<std::size_t>(n)]);
        std::unique_ptr<std::uint8_t[]> lonely(new std::uint8_t[static_cast<std::size_t>(n)]);
        Parallel_Runs(n, GRAIN, [&](int, std::int64_t b, std::int64_t e) {
            for (std::int64_t q = b; q < e; ++q) {
                const int j = static_cast<int>(q + 1);
                const int end = Last_Candidate(j, Value(j, 1) + tol);
                last[q] = end;
                const Bounds box(*this, j, tol);
                bool alone = true;
                for (int k = j + 1; k <= end && alone; ++k) alone = !box.Joins(*this, k);
                lonely[q] = alone;
            }
        });
        std::fill_n(jd, n, 0);
        int groups = 0, j = 1;
        while (j <= n) {
            const int e = last[j - 1];
            ++groups;
            if (j < e) {
                jd[j - 1] = groups;
                int next = 0;
                bool joined = false;
                if (lonely[j - 1]) {
                    for (int k = j + 1; k <= e && next == 0; ++k)
                        if (jd[k - 1] == 0) next = k;
                } else {
                    const Bounds box(*this, j, tol);
                    for (int k = j + 1; k <= e && next == 0; ++k)
                        if (jd[k - 1] == 0 && !box.Joins(*this, k)) next = k;
                    for (int k = j + 1; k <= e; ++k)
                        if (jd[k - 1] == 0 && box.Joins(*this, k)) jd[k - 1] = groups, joined = true;
                }
                if (!joined) jd[j - 1] = -groups;
                j = next != 0 ? next : e + 1;
            } else {
                jd[j - 1] = -groups;
                j = e + 1;
            }
        }
        if (std::any_of(jd, jd + n, [](int v) { return v == 0; })) Fatal_Stop("any(JD(1:nMax) == 0, dim = 1");
        // One row per group, in group order (a group's rows all lie at or after its number).
        for (int r = 1; r <= n; ++r) {
            const int l = std::abs(jd[r - 1]);
            if (l != r)
                std::copy_n(xyz_ + 3 * static_cast<std::ptrdiff_t>(r - 1), 3,
                            xyz_ + 3 * static_cast<std::ptrdiff_t>(l - 1));
        }
        Parallel_Runs(n, GRAIN, [&](int, std::int64_t b, std::int64_t e) {
            for (std::int64_t i = b; i < e; ++i) {
                const long long v = ids[i];
                const long long row = v < 0 ? -v : v;
                if (row < 1 || row > n) continue;
                const int g = std::abs(jd[row - 1]);
                ids[i] = v <= 0 ? -g : g;
            }
        });
        for (int k = 1; k <= n; ++k) {
            const int v = jd[k - 1];
            if (v < 0)
                jd[-v - 1] = 1;
            else
                jd[v - 1] = 0;
        }
        return groups;
    }

private:
    bool In_Order(int lo, int hi, int k) const {
        for (int r = lo; r < hi; ++r)
            if (Value(r + 1, k) < Value(r, k)) return false;
        return true;
    }

    // The bounds of a start's group in the second and third values.
    struct Bounds {
        double low[2], high[2];
        Bounds(const Vertex_Table& t, int j, double tol) {
            for (int c = 0; c < 2; ++c) {
                const double v = t.Value(j, c + 2);
                low[c] = v - tol;
                high[c] = v + tol;
            }
        }
        bool Joins(const Vertex_Table& t, int k) const {
            for (int c = 0; c < 2; ++c) {
                const double v = t.Value(k, c + 2);
                if (!(v >= low[c] && v <= high[c])) return false;
            }
            return true;
        }
    };

    double Entry(int i) const { return Value(i, 1); }

    // The search of the sorted first values as the grouping does it (Search_Sorted_R8 '+'): the last
    // row from `start` on whose first value is not above value + EPS_R8, by brackets growing by
    // factorials and bisection.
    int Bracket(char direction, int start, double value) const {
        const int n = n_;
        std::int64_t f = std::max(std::min(n - start, 4), 1), o = 1;
        if (direction == '+') {
            const double w = value + EPS_R8;
            if (Entry(start) > w) return start;
            if (Entry(n) <= w) return n;
            std::int64_t g = start;
            while (Entry(static_cast<int>(g)) <= w) {
                ++o;
                f *= o;
                g += f;
                if (g >= n) return n;
            }
            return static_cast<int>(g);
        }
        const double w = value - EPS_R8;
        if (Entry(start) >= w) return start;
        if (Entry(n) < w) return n;
        std::int64_t g = (static_cast<std::int64_t>(start) + n) / 2;
        if (g <= start) g = start;
        while (Entry(static_cast<int>(g)) >= w) {
            ++o;
            f *= o;
            g -= f;
            if (g <= start) return start;
        }
        return static_cast<int>(g);
    }

    int Last_Candidate(int start, double value) const {
        const int lo = Bracket('-', start, value);
        const int hi = Bracket('+', lo, value);
        const double w = value + EPS_R8;
        int result;
        if (Entry(lo) > w) {
            result = lo;
        } else if (Entry(hi) <= w) {
            result = hi;
        } else {
            int a = lo, b = hi;
            while (b - a > 1) {
                const int mid = a + (b - a) / 2;
                if (Entry(mid) <= w)
                    a = mid;
                else
                    b = mid;
            }
            result = a;
        }
        return std::clamp(result, start, n_);
    }

    double* xyz_;
    int n_;
};

// Sort_Rows_R8 and Group_Equal_Rows_R8 of the n x 3 vertex table (ids: the row numbers, jd: work and
// flags, n: the group count on return). Where the rows are finite and no two are equal as numbers,
// the exact lexicographic order is unique: it is found by a sort spread over the threads, rows and ids
// moved together, which is where the single-thread sort's first pass leaves them; the rest of the sort
// and the grouping then go on as those routines do (Vertex_Table). Any other table is sorted and
// grouped by the routines themselves.
void Merge_Vertices(int* ids, int* jd, double* xyz, double& tol, int& n) {
    struct Entry {
        double p[3];
        int row;
    };
    bool usable = n >= 2;
    if (usable) {
        std::unique_ptr<Entry[]> e(new Entry[static_cast<std::size_t>(n)]);
        std::atomic<bool> finite{true};
        Parallel_Runs(n, GRAIN, [&](int, std::int64_t b, std::int64_t end) {
            for (std::int64_t i = b; i < end; ++i) {
                Entry& x = e[static_cast<std::size_t>(i)];
                std::copy_n(xyz + 3 * i, 3, x.p);
                x.row = static_cast<int>(i);
                if (!std::isfinite(x.p[0]) || !std::isfinite(x.p[1]) || !std::isfinite(x.p[2]))
                    finite = false;
            }
        });
        usable = finite;
        if (usable) {
            Parallel_Sort(e.get(), static_cast<std::size_t>(n), [](const Entry& a, const Entry& b) {
                for (int c = 0; c < 3; ++c)
                    if (a.p[c] != b.p[c]) return a.p[c] < b.p[c];
                return a.row < b.row;
            });
            std::atomic<bool> distinct{true};
            Parallel_Runs(n - 1, GRAIN, [&](int, std::int64_t b, std::int64_t end) {
                for (std::int64_t i = b; i < end; ++i) {
                    const Entry& x = e[static_cast<std::size_t>(i)];
                    const Entry& y = e[static_cast<std::size_t>(i) + 1];
                    if (x.p[0] == y.p[0] && x.p[1] == y.p[1] && x.p[2] == y.p[2]) {
                        distinct = false;
                        return;
                    }
                }
            });
            usable = distinct;
        }
        if (usable) {
            // The ids in sorted order go to jd for now: that is the order the sort reports.
            Parallel_Runs(n, GRAIN, [&](int, std::int64_t b, std::int64_t end) {
                for (std::int64_t i = b; i < end; ++i) jd[i] = ids[e[static_cast<std::size_t>(i)].row];
            });
            Parallel_Runs(n, GRAIN, [&](int, std::int64_t b, std::int64_t end) {
                for (std::int64_t i = b; i < end; ++i) {
                    std::copy_n(e[static_cast<std::size_t>(i)].p, 3, xyz + 3 * i);
                    ids[i] = jd[i];
                }
            });
        }
    }
    if (usable) {
        // The rest of the sort, its rank and order (the ids in sorted order are in jd), the grouping.
        Vertex_Table table(xyz, n);
        table.Sort_Tied_Runs(ids);
        std::copy_n(ids, n, jd);
        Parallel_Runs(n, GRAIN, [&](int, std::int64_t b, std::int64_t end) {
            for (std::int64_t i = b; i < end; ++i) {
                const long long id = jd[i];
                const long long row = id < 0 ? -id : id;
                if (row >= 1 && row <= n)
                    ids[row - 1] = id > 0 ? static_cast<int>(i + 1) : -static_cast<int>(i + 1);
            }
        });
        if (!(tol >= EPS_R8)) tol = EPS_R8;
        n = table.Group(ids, jd, tol);
        return;
    }
    Sort_Rows_R8(ids, jd, xyz, n, 3);
    int singles = 0;
    Group_Equal_Rows_R8(ids, jd, xyz, tol, n, singles, 3);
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
    const Key_Buckets<Entry> buckets(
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
    const Key_Buckets<Entry> buckets(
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
        Merge_Vertices(order.get() + 1, sorted.get() + 1, v.XYZ.Data(), MODL_Touch_Tolerance(r), v.nXYZ);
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
        // The normals follow their triangles.
        std::unique_ptr<double[]> normals(new double[3 * static_cast<std::size_t>(std::max(t.nFace, 1))]);
        Parallel_Runs(3 * std::int64_t(t.nFace), GRAIN, [&](int, std::int64_t b, std::int64_t end) {
            std::copy(t.Norm.Data() + b, t.Norm.Data() + end, normals.get() + b);
        });
        Parallel_Runs(t.nFace, GRAIN, [&](int, std::int64_t b, std::int64_t end) {
            for (std::int64_t i = b; i < end; ++i) {
                const int w = sorted[i + 1];
                const int src = std::abs(w);
                std::copy_n(normals.get() + 3 * std::size_t(src - 1), 3, t.Norm.Data() + 3 * i);
                std::int32_t* f = t.Face.Data() + 3 * i;
                if (w <= 0) std::swap(f[0], f[2]);
                t.Type.Data()[i] = 1;
            }
        });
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
