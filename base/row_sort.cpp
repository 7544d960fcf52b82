#include "base/row_sort.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "base/sorted_search.h"
#include "base/vector.h"
#include "platform/fatal.h"

namespace {

// The rows of a table and their ids. M > 0 fixes the row width at compile time (the common widths,
// so that moving a row is a few plain copies); M = 0 takes it from m.
template <class T, int M> class Rows {
public:
    Rows(T* keys, int* ids, int m) : keys_(keys), ids_(ids), m_(m), temp_(M > 0 ? 0 : m) {}
    Rows(const Rows&) = delete;
    Rows& operator=(const Rows&) = delete;

    int Width() const {
        if constexpr (M > 0)
            return M;
        else
            return m_;
    }
    T* Row(int r) const { return keys_ + static_cast<std::ptrdiff_t>(r - 1) * Width(); }
    T Value(int r, int k) const { return Row(r)[k - 1]; }
    void Swap(int a, int b) {
        T* x = Row(a);
        T* y = Row(b);
        for (int c = 0; c < Width(); ++c) std::swap(x[c], y[c]);
        std::swap(ids_[a - 1], ids_[b - 1]);
    }
    void Copy(int from, int to) {
        std::copy_n(Row(from), Width(), Row(to));
        ids_[to - 1] = ids_[from - 1];
    }
    // One row held aside during straight insertion.
    void Save(int r) {
        std::copy_n(Row(r), Width(), Temp());
        saved_id_ = ids_[r - 1];
    }
    void Restore(int r) {
        std::copy_n(Temp(), Width(), Row(r));
        ids_[r - 1] = saved_id_;
    }
    const T* Saved() { return Temp(); }

private:
    T* Temp() {
        if constexpr (M > 0)
            return fixed_;
        else
            return temp_.data();
    }

    T* keys_;
    int* ids_;
    int m_;
    std::vector<T> temp_;
    T fixed_[M > 0 ? M : 1] = {};
    int saved_id_ = 0;
};

// Orders of rows: by one value, or lexicographically by all of them. Both are strict weak orders on
// numbers; a value that is not a number compares as neither less nor greater.
template <class T> struct By_Value {
    int c; // 0-based
    bool operator()(const T* a, const T* b) const { return a[c] < b[c]; }
};
template <class T, int M> struct By_Row {
    int m;
    bool operator()(const T* a, const T* b) const {
        const int w = M > 0 ? M : m;
        for (int c = 0; c < w; ++c) {
            if (a[c] < b[c]) return true;
            if (b[c] < a[c]) return false;
        }
        return false;
    }
};

// Straight insertion of rows lo..hi; equal rows keep their order.
template <class T, int M, class Less> void Insertion_Sort(Rows<T, M>& t, int lo, int hi, const Less& less) {
    for (int j = lo + 1; j <= hi; ++j) {
        if (!less(t.Row(j), t.Row(j - 1))) continue;
        t.Save(j);
        int i = j - 1;
        while (i >= lo && less(t.Saved(), t.Row(i))) {
            t.Copy(i, i + 1);
            --i;
        }
        t.Restore(i + 1);
    }
}

// Heapsort of rows lo..hi: the guaranteed finish of ranges that partition badly.
template <class T, int M, class Less> void Heap_Sort(Rows<T, M>& t, int lo, int hi, const Less& less) {
    const int count = hi - lo + 1;
    auto row = [&](int p) { return t.Row(lo + p); };
    auto sift = [&](int root, int size) {
        for (;;) {
            int child = 2 * root + 1;
            if (child >= size) return;
            if (child + 1 < size && less(row(child), row(child + 1))) ++child;
            if (!less(row(root), row(child))) return;
            t.Swap(lo + root, lo + child);
            root = child;
        }
    };
    for (int s = count / 2 - 1; s >= 0; --s) sift(s, count);
    for (int e = count - 1; e > 0; --e) {
        t.Swap(lo, lo + e);
        sift(0, e);
    }
}

// The row among a, b and c whose value lies between the other two.
template <class T, int M, class Less>
int Median_Of_Three(const Rows<T, M>& t, int a, int b, int c, const Less& less) {
    int smaller = a, larger = b;
    if (!less(t.Row(a), t.Row(b))) smaller = b, larger = a;
    if (!less(t.Row(smaller), t.Row(c))) return smaller;
    return !less(t.Row(larger), t.Row(c)) ? c : larger;
}

int Depth_Budget(int count) { return 2 * static_cast<int>(std::bit_width(static_cast<unsigned>(count))); }

// Quicksort of rows lo..hi with the explicit stack: median-of-three pivot (of nine on longer ranges),
// partitions of ten rows or more, straight insertion below. The scans stop on rows equal to the pivot, so
// runs of equal values split evenly instead of costing quadratic time; a range that still partitions badly is
// finished by heapsort.
template <class T, int M, class Less>
void Quick_Sort(Rows<T, M>& t, Row_Sort_Stack& stack, int lo, int hi, const Less& less) {
    if (hi <= lo) return;
    const std::size_t base = stack.size();
    stack.push_back({lo, hi, Depth_Budget(hi - lo + 1)});
    while (stack.size() > base) {
        const Row_Sort_Range range = stack.back();
        stack.pop_back();
        int l = range.Lo, h = range.Hi, depth = range.Depth;
        bool finished = false;
        while (h - l >= 9) {
            if (depth == 0) {
                Heap_Sort(t, l, h, less);
                finished = true;
                break;
            }
            --depth;
            const int mid = l + (h - l) / 2;
            int pivot;
            if (h - l < 40) {
                pivot = Median_Of_Three(t, l, mid, h, less);
            } else {
                // Ranges left by a partition start with their largest rows when the data were nearly
                // in order, which would make the first, middle and last row a poor choice: take the
                // median of three such medians spread over the range.
                const int d = (h - l) / 8;
                pivot = Median_Of_Three(t, Median_Of_Three(t, l, l + d, l + 2 * d, less),
                                        Median_Of_Three(t, mid - d, mid, mid + d, less),
                                        Median_Of_Three(t, h - 2 * d, h - d, h, less), less);
            }
            if (pivot != l) t.Swap(pivot, l);
            const T* v = t.Row(l); // stays in place during the scans
            int left = l, right = h + 1;
            for (;;) {
                do --right;
                while (less(v, t.Row(right))); // stops at l at the latest
                do ++left;
                while (left < h && less(t.Row(left), v));
                if (left >= right) break;
                t.Swap(left, right);
            }
            if (right != l) t.Swap(l, right);
            // The larger part waits on the stack; the smaller one is worked on.
            if (h - right < right - l) {
                if (right - 1 > l) stack.push_back({l, right - 1, depth});
                l = right + 1;
            } else {
                if (h > right + 1) stack.push_back({right + 1, h, depth});
                h = right - 1;
            }
        }
        if (!finished) Insertion_Sort(t, l, h, less);
    }
}

template <class T, int M> void Range_Sort(Rows<T, M>& t, Row_Sort_Stack& stack, int lo, int hi, int k) {
    Quick_Sort(t, stack, lo, hi, By_Value<T>{k - 1});
}

template <class T, int M> bool In_Order(const Rows<T, M>& t, int lo, int hi, int k) {
    for (int r = lo; r < hi; ++r)
        if (t.Value(r + 1, k) < t.Value(r, k)) return false;
    return true;
}

// Whether a later row ties with the first row of a run in one value.
template <class T> struct Tie_With {
    T first, limit;
    explicit Tie_With(T f)
        : first(f), limit(std::is_floating_point_v<T> ? T(f + Precision_Tolerance<T>()) : f) {}
    bool operator()(T v) const {
        if constexpr (std::is_floating_point_v<T>)
            return v <= limit;
        else
            return v == limit;
    }
    // Whether every value that ties with a run starting at other ties with this one.
    bool Covers(T other) const {
        if constexpr (std::is_floating_point_v<T>)
            return first >= other;
        else
            return first == other;
    }
};

// Where the last scan for runs in one value started from (its first value) and ended.
template <class T> struct Run_Scan {
    T first{};
    int end = 0;
};

template <class T, int M> void Sort_Table(int* rank, int* order, T* keys, int n, int m) {
    if (n < 2 || m < 1) return;
    Rows<T, M> t(keys, rank, m);
    Row_Sort_Stack stack;
    stack.reserve(static_cast<std::size_t>(std::lround(Log2_R8(n))) + 2);
    // Exact lexicographic order first: it is one of the orders that sorting by the first value alone may
    // leave (rows with equal first values are in no particular order), and it leaves the runs below in
    // order already, except where values differ by less than the tolerance.
    Quick_Sort(t, stack, 1, n, By_Row<T, M>{m});
    // Each further value sorts the runs of rows that tie, within the tolerance of the run's first row,
    // in every earlier value.
    std::vector<Run_Scan<T>> scans(static_cast<std::size_t>(m));
    for (int k = 2; k <= m; ++k) {
        std::fill(scans.begin(), scans.end(), Run_Scan<T>{});
        int g = 1;
        while (g < n) {
            int l = n;
            for (int i = 1; i < k; ++i) {
                Run_Scan<T>& scan = scans[i - 1];
                const T first = t.Value(g, i);
                const Tie_With<T> tie(first);
                // The rows up to where the last scan of this value ended tie with this run's first row
                // too when its value is not below that scan's: go on from there, not from g.
                int r = g;
                if (scan.end > g && tie.Covers(scan.first)) r = std::min(scan.end, l);
                while (r < l && tie(t.Value(r + 1, i))) ++r;
                scan = {first, r};
                l = r;
            }
            if (g < l && !In_Order(t, g, l, k)) Range_Sort(t, stack, g, l, k);
            g = l + 1;
        }
    }
    std::copy_n(rank, n, order);
    for (int i = 1; i <= n; ++i) {
        const long long id = order[i - 1];
        const long long row = id < 0 ? -id : id;
        if (row >= 1 && row <= n) rank[row - 1] = id > 0 ? i : -i;
    }
}

template <class T> void Sort_Rows_Any(int* rank, int* order, T* keys, int n, int m) {
    switch (m) {
    case 1:
        Sort_Table<T, 1>(rank, order, keys, n, m);
        break;
    case 2:
        Sort_Table<T, 2>(rank, order, keys, n, m);
        break;
    case 3:
        Sort_Table<T, 3>(rank, order, keys, n, m);
        break;
    case 4:
        Sort_Table<T, 4>(rank, order, keys, n, m);
        break;
    default:
        Sort_Table<T, 0>(rank, order, keys, n, m);
        break;
    }
}

template <class T>
void Sort_Range_Any(int* ids, T* keys, Row_Sort_Stack& stack, int lo, int hi, int k, int m) {
    if (k < 1 || k > m || lo < 1) return;
    switch (m) {
    case 1: {
        Rows<T, 1> t(keys, ids, m);
        Range_Sort(t, stack, lo, hi, k);
        break;
    }
    case 2: {
        Rows<T, 2> t(keys, ids, m);
        Range_Sort(t, stack, lo, hi, k);
        break;
    }
    case 3: {
        Rows<T, 3> t(keys, ids, m);
        Range_Sort(t, stack, lo, hi, k);
        break;
    }
    default: {
        Rows<T, 0> t(keys, ids, m);
        Range_Sort(t, stack, lo, hi, k);
        break;
    }
    }
}

// Grouping of a sorted table. The candidates of a group are the rows from its start row J to the last
// row E whose first value lies within the tolerance; the rows among them that have no group yet and
// whose other values all lie within the tolerance of row J's join the group, and the first that does
// not becomes the next start. The joining rows are found without visiting the whole candidate range:
// in the sorted table the candidates form stretches that ascend in each further value, so each value
// narrows the stretch by bisection (this keeps grids and extrusions, where thousands of rows share a
// first value, from costing quadratic time).
template <class T> class Grouping {
public:
    Grouping(int* jd, const T* rows, int n, int m, T tol)
        : jd_(jd), rows_(rows), n_(n), m_(m), tol_(tol), low_(m), high_(m),
          ascend_end_(static_cast<std::size_t>(m - 1) * n) {
        // ascend_end_: for each further value c and row r, the last row of the stretch from r on in which
        // value c does not decrease.
        for (int c = 2; c <= m_; ++c) {
            int* end = Ascend_End(c);
            end[n_ - 1] = n_;
            for (int r = n_ - 1; r >= 1; --r) end[r - 1] = Value(r + 1, c) >= Value(r, c) ? end[r] : r;
        }
    }

    // Runs the walk over the rows; returns the group count.
    int Walk() {
        std::fill_n(jd_, n_, 0);
        int groups = 0, j = 1;
        while (j <= n_) {
            for (int c = 1; c <= m_; ++c) {
                const T v = Value(j, c);
                if constexpr (std::is_floating_point_v<T>) {
                    low_[c - 1] = v - tol_;
                    high_[c - 1] = v + tol_;
                } else {
                    low_[c - 1] = high_[c - 1] = v;
                }
            }
            const int e = Last_Candidate(j);
            ++groups;
            if (j < e) {
                jd_[j - 1] = groups;
                int next = 0;
                for (int k = j + 1; k <= e && next == 0; ++k)
                    if (jd_[k - 1] == 0 && !Joins(k)) next = k;
                bool joined = false;
                if (m_ == 1) {
                    for (int k = j + 1; k <= e; ++k)
                        if (jd_[k - 1] == 0) jd_[k - 1] = groups, joined = true;
                } else {
                    joined = Join(j + 1, e, 2, groups);
                }
                if (!joined) jd_[j - 1] = -groups;
                j = next != 0 ? next : e + 1;
            } else {
                jd_[j - 1] = -groups;
                j = e + 1;
            }
        }
        return groups;
    }

private:
    T Value(int r, int c) const { return rows_[static_cast<std::ptrdiff_t>(r - 1) * m_ + (c - 1)]; }
    int* Ascend_End(int c) { return ascend_end_.data() + static_cast<std::size_t>(c - 2) * n_; }

    int Last_Candidate(int j) const {
        int e = j;
        if constexpr (std::is_same_v<T, double>) {
            Search_Sorted_R8('+', rows_, j, n_, high_[0], e, m_);
        } else if constexpr (std::is_same_v<T, float>) {
            Search_Sorted_R4('+', rows_, j, n_, high_[0], e, m_);
        } else {
            while (e < n_ && Value(e + 1, 1) == Value(j, 1)) ++e;
        }
        return e;
    }

    bool Within(T v, int c) const { return v >= low_[c - 1] && v <= high_[c - 1]; }
    bool Joins(int k) const {
        for (int c = 2; c <= m_; ++c)
            if (!Within(Value(k, c), c)) return false;
        return true;
    }

    // Gives group g to the rows of a..b without a group whose values c..m lie within their bounds.
    bool Join(int a, int b, int c, int g) {
        bool joined = false;
        const int* end = Ascend_End(c);
        int p = a;
        while (p <= b) {
            const int q = std::min(end[p - 1], b);
            // In p..q value c ascends: bisect for the rows first..last within low..high.
            int first = p, stop = q + 1;
            while (first < stop) {
                const int mid = first + (stop - first) / 2;
                if (Value(mid, c) >= low_[c - 1])
                    stop = mid;
                else
                    first = mid + 1;
            }
            int after = first;
            stop = q + 1;
            while (after < stop) {
                const int mid = after + (stop - after) / 2;
                if (Value(mid, c) <= high_[c - 1])
                    after = mid + 1;
                else
                    stop = mid;
            }
            const int last = after - 1;
            if (first <= last) {
                if (c == m_) {
                    for (int r = first; r <= last; ++r)
                        if (jd_[r - 1] == 0 && Within(Value(r, c), c)) jd_[r - 1] = g, joined = true;
                } else if (Join(first, last, c + 1, g)) {
                    joined = true;
                }
            }
            p = q + 1;
        }
        return joined;
    }

    int* jd_;
    const T* rows_;
    int n_, m_;
    T tol_;
    std::vector<T> low_, high_;
    std::vector<int> ascend_end_;
};

template <class T> void Group_Rows(int* ids, int* jd, T* rows, T& tol, int& n_max, int& n_single, int m) {
    const int n = n_max;
    if (n < 2 || m < 1) return;
    if constexpr (std::is_floating_point_v<T>) {
        if (!(tol >= Precision_Tolerance<T>())) tol = Precision_Tolerance<T>();
    }
    const int groups = Grouping<T>(jd, rows, n, m, tol).Walk();

    if (std::any_of(jd, jd + n, [](int v) { return v == 0; })) Fatal_Stop("any(JD(1:nMax) == 0, dim = 1");

    // One row per group, in group order: a group's rows all lie at or after its number.
    for (int r = 1; r <= n; ++r) {
        const int l = std::abs(jd[r - 1]);
        if (l != r)
            std::copy_n(rows + static_cast<std::ptrdiff_t>(r - 1) * m, m,
                        rows + static_cast<std::ptrdiff_t>(l - 1) * m);
    }
    for (int i = 0; i < n; ++i) {
        const long long v = ids[i];
        const long long row = v < 0 ? -v : v;
        if (row < 1 || row > n) continue;
        const int g = std::abs(jd[row - 1]);
        ids[i] = v <= 0 ? -g : g;
    }
    // Flags per group: the start row of a single-row group carries its number negated.
    n_single = 0;
    for (int k = 1; k <= n; ++k) {
        const int v = jd[k - 1];
        if (v < 0) {
            jd[-v - 1] = 1;
            ++n_single;
        } else {
            jd[v - 1] = 0;
        }
    }
    n_max = groups;
}

// Three-way partitioning quicksort: the pivot is the last row's value; rows equal to it are gathered
// at both ends during the scan and swapped to the middle afterwards. Recurses into the smaller part.
template <class T> void Three_Way_Sort(Rows<T, 0>& t, int lo, int hi, int k) {
    while (hi > lo) {
        const T v = t.Value(hi, k);
        int i = lo - 1, j = hi, p = lo - 1, q = hi;
        for (;;) {
            ++i;
            while (t.Value(i, k) < v) ++i;
            --j;
            while (v < t.Value(j, k)) {
                if (j == lo) break;
                --j;
            }
            if (i >= j) break;
            t.Swap(i, j);
            if (t.Value(i, k) == v) t.Swap(++p, i);
            if (t.Value(j, k) == v) t.Swap(j, --q);
        }
        t.Swap(i, hi);
        j = i - 1;
        i = i + 1;
        for (int s = lo; s < p; ++s, --j) t.Swap(s, j);
        for (int s = hi - 1; s > q; --s, ++i) t.Swap(i, s);
        if (j - lo < hi - i) {
            Three_Way_Sort(t, lo, j, k);
            lo = i;
        } else {
            Three_Way_Sort(t, i, hi, k);
            hi = j;
        }
    }
}

// Quicksort with the middle row's value as pivot, straight insertion below ten rows. Recurses into
// the smaller part.
template <class T> void Middle_Pivot_Sort(Rows<T, 0>& t, int lo, int hi, int k) {
    while (hi - lo > 8) {
        const T v = t.Value(lo + (hi - lo) / 2, k);
        int i = lo, j = hi;
        while (i < j) {
            while (t.Value(i, k) < v) ++i;
            while (t.Value(j, k) > v) --j;
            if (i >= j) {
                if (i == j) --j, ++i;
                break;
            }
            t.Swap(i, j);
            ++i;
            --j;
        }
        if (j - lo < hi - i) {
            if (lo < j) Middle_Pivot_Sort(t, lo, j, k);
            lo = i;
        } else {
            if (i < hi) Middle_Pivot_Sort(t, i, hi, k);
            hi = j;
        }
    }
    Insertion_Sort(t, lo, hi, By_Value<T>{k - 1});
}

template <class T> void Sort_Recursive_Any(int* ids, T* keys, int lo, int hi, int k, int m) {
    if (k < 1 || k > m || lo < 1) return;
    Rows<T, 0> t(keys, ids, m);
    Three_Way_Sort(t, lo, hi, k);
}

template <class T> void Sort_Quick_Any(int* ids, T* keys, int lo, int hi, int k, int m) {
    if (k < 1 || k > m || lo < 1) return;
    Rows<T, 0> t(keys, ids, m);
    Middle_Pivot_Sort(t, lo, hi, k);
}

} // namespace

void Sort_Rows_R8(int* rank, int* order, double* keys, int n, int m) {
    Sort_Rows_Any(rank, order, keys, n, m);
}
void Sort_Rows_R4(int* rank, int* order, float* keys, int n, int m) {
    Sort_Rows_Any(rank, order, keys, n, m);
}
void Sort_Rows_I4(int* rank, int* order, std::int32_t* keys, int n, int m) {
    Sort_Rows_Any(rank, order, keys, n, m);
}

void Sort_Rows_Range_R8(int* ids, double* keys, Row_Sort_Stack& stack, int lo, int hi, int k, int m) {
    Sort_Range_Any(ids, keys, stack, lo, hi, k, m);
}
void Sort_Rows_Range_R4(int* ids, float* keys, Row_Sort_Stack& stack, int lo, int hi, int k, int m) {
    Sort_Range_Any(ids, keys, stack, lo, hi, k, m);
}
void Sort_Rows_Range_I4(int* ids, std::int32_t* keys, Row_Sort_Stack& stack, int lo, int hi, int k, int m) {
    Sort_Range_Any(ids, keys, stack, lo, hi, k, m);
}

void Group_Equal_Rows_R8(int* ids, int* jd, double* rows, double& tol, int& n_max, int& n_single, int m) {
    Group_Rows(ids, jd, rows, tol, n_max, n_single, m);
}
void Group_Equal_Rows_R4(int* ids, int* jd, float* rows, float& tol, int& n_max, int& n_single, int m) {
    Group_Rows(ids, jd, rows, tol, n_max, n_single, m);
}
void Group_Equal_Rows_I4(int* ids, int* jd, std::int32_t* rows, int& n_max, int& n_single, int m) {
    std::int32_t no_tolerance = 0;
    Group_Rows(ids, jd, rows, no_tolerance, n_max, n_single, m);
}

void Sort_Rows_Recursive_R8(int* ids, double* keys, int lo, int hi, int k, int m) {
    Sort_Recursive_Any(ids, keys, lo, hi, k, m);
}
void Sort_Rows_Recursive_R4(int* ids, float* keys, int lo, int hi, int k, int m) {
    Sort_Recursive_Any(ids, keys, lo, hi, k, m);
}
void Sort_Rows_Recursive_I4(int* ids, std::int32_t* keys, int lo, int hi, int k, int m) {
    Sort_Recursive_Any(ids, keys, lo, hi, k, m);
}

void Sort_Rows_Quick_R8(int* ids, double* keys, int lo, int hi, int k, int m) {
    Sort_Quick_Any(ids, keys, lo, hi, k, m);
}
void Sort_Rows_Quick_R4(int* ids, float* keys, int lo, int hi, int k, int m) {
    Sort_Quick_Any(ids, keys, lo, hi, k, m);
}
void Sort_Rows_Quick_I4(int* ids, std::int32_t* keys, int lo, int hi, int k, int m) {
    Sort_Quick_Any(ids, keys, lo, hi, k, m);
}

void Is_Less_R8(double a, double b, int& result) { result = a < b ? 1 : 0; }
void Is_Less_R4(float a, float b, int& result) { result = a < b ? 1 : 0; }
void Is_Less_I4(std::int32_t a, std::int32_t b, int& result) { result = a < b ? 1 : 0; }
