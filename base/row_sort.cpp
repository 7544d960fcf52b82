#include "base/row_sort.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/parallel_parts.h"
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

// Each value after the first sorts the runs of rows that tie, within the tolerance of the run's first
// row, in every earlier value; the table is in exact lexicographic order before. The runs are taken
// from row lo on and end by row hi (1 and n: the whole table).
template <class T, int M> void Sort_Tied_Runs(Rows<T, M>& t, Row_Sort_Stack& stack, int lo, int hi, int m) {
    std::vector<Run_Scan<T>> scans(static_cast<std::size_t>(m));
    for (int k = 2; k <= m; ++k) {
        std::fill(scans.begin(), scans.end(), Run_Scan<T>{});
        int g = lo;
        while (g < hi) {
            int l = hi;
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
}
template <class T, int M> void Sort_Tied_Runs(Rows<T, M>& t, Row_Sort_Stack& stack, int n, int m) {
    Sort_Tied_Runs(t, stack, 1, n, m);
}

// Sort_Tied_Runs on a table of M values a row in exact lexicographic order, spread over the threads:
// where the first value of a row lies beyond the tolerance of the row before, no run reaches from
// before that row to it or past it (the rows before have first values at most the one before, the
// rows after at least its own, whatever order the runs are put in), so the table is cut at such rows
// into pieces sorted side by side, with the result of the sort in one piece.
template <class T, int M> void Sort_Tied_Runs_Cut(T* keys, int* ids, int n) {
    const int parts = std::min(Parallel_Run_Count(n, 65536), Parallel_Threads());
    const auto first_value = [&](int r) { return keys[static_cast<std::ptrdiff_t>(r - 1) * M]; };
    // The first such row (from 2) in each part's stretch of rows from its nominal begin, 0 for none.
    std::vector<int> cut(static_cast<std::size_t>(parts), 0);
    Parallel_Parts(parts, [&](int q) {
        const int b = static_cast<int>(Parallel_Run_Begin(n, parts, q)) + 1;
        const int e = static_cast<int>(Parallel_Run_Begin(n, parts, q + 1));
        for (int r = std::max(b, 2); r <= e; ++r)
            if (!Tie_With<T>(first_value(r - 1))(first_value(r))) {
                cut[static_cast<std::size_t>(q)] = r;
                return;
            }
    });
    std::vector<int> from{1};
    for (const int r : cut)
        if (r > from.back()) from.push_back(r);
    from.push_back(n + 1);
    Parallel_Parts(static_cast<int>(from.size()) - 1, [&](int q) {
        Rows<T, M> t(keys, ids, M);
        Row_Sort_Stack stack;
        Sort_Tied_Runs(t, stack, from[static_cast<std::size_t>(q)], from[static_cast<std::size_t>(q) + 1] - 1,
                       M);
    });
}

// rank and order from the ids in sorted order (held in rank).
void Rank_And_Order(int* rank, int* order, int n) {
    std::copy_n(rank, n, order);
    for (int i = 1; i <= n; ++i) {
        const long long id = order[i - 1];
        const long long row = id < 0 ? -id : id;
        if (row >= 1 && row <= n) rank[row - 1] = id > 0 ? i : -i;
    }
}

template <class T, int M> void Sort_Table(int* rank, int* order, T* keys, int n, int m) {
    if (n < 2 || m < 1) return;
    Rows<T, M> t(keys, rank, m);
    Row_Sort_Stack stack;
    stack.reserve(static_cast<std::size_t>(std::lround(Log2_R8(n))) + 2);
    // Exact lexicographic order first: it is one of the orders that sorting by the first value alone may
    // leave (rows with equal first values are in no particular order), and it leaves the runs below in
    // order already, except where values differ by less than the tolerance.
    Quick_Sort(t, stack, 1, n, By_Row<T, M>{m});
    Sort_Tied_Runs(t, stack, n, m);
    Rank_And_Order(rank, order, n);
}

// Sorts data[0 .. n - 1] by an unsigned key of `words` 32-bit words, word(item, 0) the most
// significant, spread over the threads: eleven bits a pass, the least significant first, each pass
// moving every block's items to their places from the counts of the digits per block, so that items
// of equal keys keep their order (the result is the same whatever the thread count). The counts of
// the first pass are taken by a pass of their own; those of each further pass while the pass before
// moves the items (each thread counts, per block of the list being written, the next digits of the
// items it moves there), so that the items are read once a pass. A pass whose digit is the same for
// every item moves nothing. spare holds n items of work storage.
template <class T, class Word>
void Radix_Sort(T* data, T* spare, std::size_t n, int words, const Word& word) {
    constexpr int BITS = 11;
    constexpr std::uint32_t DIGITS = 1u << BITS;
    const int blocks = std::min(Parallel_Run_Count(static_cast<std::int64_t>(n), 16384), Parallel_Threads());
    const auto begin = [&](int b) {
        return static_cast<std::size_t>(Parallel_Run_Begin(static_cast<std::int64_t>(n), blocks, b));
    };
    struct Pass {
        int w, shift;
    };
    std::vector<Pass> passes;
    for (int w = words - 1; w >= 0; --w)
        for (int shift = 0; shift < 32; shift += BITS) passes.push_back({w, shift});
    const auto digit = [&](const T& item, const Pass& p) {
        return (word(item, p.w) >> p.shift) & (DIGITS - 1);
    };
    // The counts of the next pass are taken while moving where the threads' tables of them stay small.
    const bool counts_while_moving = blocks <= 16;
    std::vector<std::uint32_t> at(static_cast<std::size_t>(blocks) * DIGITS);
    std::vector<std::uint32_t> next_counts(
        counts_while_moving ? static_cast<std::size_t>(blocks) * blocks * DIGITS : 0);
    T* from = data;
    T* to = spare;
    const auto count_pass = [&](const Pass& p) {
        Parallel_Parts(blocks, [&](int b) {
            std::uint32_t* count = at.data() + static_cast<std::size_t>(b) * DIGITS;
            std::fill(count, count + DIGITS, 0u);
            for (std::size_t i = begin(b), e = begin(b + 1); i < e; ++i) ++count[digit(from[i], p)];
        });
    };
    if (!passes.empty()) count_pass(passes[0]);
    for (std::size_t q = 0; q < passes.size(); ++q) {
        const Pass& pass = passes[q];
        // Each block's first place per digit: the digits in order, the blocks in order within one.
        std::uint32_t place = 0;
        bool moves = true;
        for (std::uint32_t d = 0; d < DIGITS; ++d) {
            std::uint32_t all = 0;
            for (int b = 0; b < blocks; ++b) {
                std::uint32_t& c = at[static_cast<std::size_t>(b) * DIGITS + d];
                const std::uint32_t k = c;
                c = place;
                place += k;
                all += k;
            }
            if (all == n) moves = false;
        }
        const bool last = q + 1 == passes.size();
        if (!moves) {
            if (!last) count_pass(passes[q + 1]);
            continue;
        }
        if (last || !counts_while_moving) {
            Parallel_Parts(blocks, [&](int b) {
                std::uint32_t* next = at.data() + static_cast<std::size_t>(b) * DIGITS;
                for (std::size_t i = begin(b), e = begin(b + 1); i < e; ++i)
                    to[next[digit(from[i], pass)]++] = from[i];
            });
            std::swap(from, to);
            if (!last) count_pass(passes[q + 1]);
            continue;
        }
        const Pass& following = passes[q + 1];
        Parallel_Parts(blocks, [&](int b) {
            std::uint32_t* next = at.data() + static_cast<std::size_t>(b) * DIGITS;
            std::uint32_t* counts = next_counts.data() + static_cast<std::size_t>(b) * blocks * DIGITS;
            std::fill(counts, counts + static_cast<std::size_t>(blocks) * DIGITS, 0u);
            // Per digit, the block of the list being written that its next place lies in, and that
            // block's end: the places of a digit only grow.
            std::vector<std::uint32_t> block(DIGITS, 0), end(DIGITS, static_cast<std::uint32_t>(begin(1)));
            for (std::size_t i = begin(b), e = begin(b + 1); i < e; ++i) {
                const T& item = from[i];
                const std::uint32_t d = digit(item, pass);
                const std::uint32_t place = next[d]++;
                to[place] = item;
                while (place >= end[d])
                    end[d] = static_cast<std::uint32_t>(begin(static_cast<int>(++block[d]) + 1));
                ++counts[static_cast<std::size_t>(block[d]) * DIGITS + digit(item, following)];
            }
        });
        std::swap(from, to);
        // The next pass's counts per block: the sums of the threads' counts (a few thousand each).
        for (std::size_t x = 0; x < at.size(); ++x) {
            std::uint32_t sum = 0;
            for (int t = 0; t < blocks; ++t) sum += next_counts[static_cast<std::size_t>(t) * at.size() + x];
            at[x] = sum;
        }
    }
    if (from != data)
        Parallel_Runs(static_cast<std::int64_t>(n), 65536,
                      [&](int, std::int64_t b, std::int64_t e) { std::copy(from + b, from + e, data + b); });
}

// The bits of a finite real as an unsigned number in the order of the reals, -0 as 0.
std::uint32_t Ordered_Bits(float v) {
    std::uint32_t u;
    std::memcpy(&u, &v, sizeof u);
    if ((u & 0x7FFFFFFFu) == 0) u = 0;
    return (u & 0x80000000u) != 0 ? ~u : u | 0x80000000u;
}

std::uint64_t Ordered_Bits(double v) {
    std::uint64_t u;
    std::memcpy(&u, &v, sizeof u);
    if ((u & 0x7FFFFFFFFFFFFFFFull) == 0) u = 0;
    return (u & 0x8000000000000000ull) != 0 ? ~u : u | 0x8000000000000000ull;
}

// Sorts entries (an unsigned key k of M values, the most significant first) by their keys, entries of
// equal keys kept in their order, spread over the threads. The radix sort runs over the first value
// only; the runs of entries that share it, which are short in a table of points (those on a plane of
// that coordinate are the long ones), are then sorted by the other values: this gives the order of a
// radix sort over the whole key, with a third of its passes over the whole table. spare holds n
// entries of work storage.
template <class Entry> void Sort_Entries_By_Values(Entry* e, Entry* spare, std::size_t n) {
    constexpr int M = static_cast<int>(std::extent_v<decltype(Entry::k)>);
    constexpr int value_words = static_cast<int>(sizeof(Entry::k[0]) / 4);
    const auto word_of = [](const auto& value, int w) {
        if constexpr (sizeof(value) == 4)
            return static_cast<std::uint32_t>(value);
        else
            return static_cast<std::uint32_t>(w == 0 ? value >> 32 : value);
    };
    Radix_Sort(e, spare, n, value_words, [&](const Entry& x, int w) { return word_of(x.k[0], w); });
    if constexpr (M > 1) {
        const auto rest = [&](const Entry& x, int w) {
            return word_of(x.k[1 + w / value_words], w % value_words);
        };
        const auto less_rest = [](const Entry& a, const Entry& b) {
            for (int c = 1; c < M; ++c)
                if (a.k[c] != b.k[c]) return a.k[c] < b.k[c];
            return false;
        };
        // Runs this long are sorted by the radix sort on all threads, one after another; the shorter
        // ones on the threads side by side, each part taking the runs that begin in its stretch.
        constexpr std::size_t LONG_RUN = 16384;
        const auto run_end = [&](std::size_t i) {
            std::size_t j = i + 1;
            while (j < n && e[j].k[0] == e[i].k[0]) ++j;
            return j;
        };
        const auto starts_run = [&](std::size_t i) { return i == 0 || e[i - 1].k[0] != e[i].k[0]; };
        const int parts = Parallel_Run_Count(static_cast<std::int64_t>(n), 65536);
        std::vector<std::vector<std::pair<std::size_t, std::size_t>>> long_runs(
            static_cast<std::size_t>(parts));
        Parallel_Parts(parts, [&](int r) {
            const auto b =
                static_cast<std::size_t>(Parallel_Run_Begin(static_cast<std::int64_t>(n), parts, r));
            const auto end =
                static_cast<std::size_t>(Parallel_Run_Begin(static_cast<std::int64_t>(n), parts, r + 1));
            std::size_t i = b;
            while (i < end && !starts_run(i)) ++i;
            while (i < end) {
                const std::size_t j = run_end(i);
                if (j - i >= LONG_RUN)
                    long_runs[static_cast<std::size_t>(r)].emplace_back(i, j);
                else if (j - i > 32)
                    std::stable_sort(e + i, e + j, less_rest);
                else
                    // A few entries, most often two or three: put in place one by one, an entry
                    // passing only those it sorts before.
                    for (std::size_t q = i + 1; q < j; ++q)
                        for (std::size_t p = q; p > i && less_rest(e[p], e[p - 1]); --p)
                            std::swap(e[p], e[p - 1]);
                i = j;
            }
        });
        for (const auto& runs : long_runs)
            for (const auto& [i, j] : runs) Radix_Sort(e + i, spare + i, j - i, (M - 1) * value_words, rest);
    }
}

// Puts the table of finite rows, no two equal as numbers, into exact lexicographic order (unique
// then), moving the ids along, by a sort spread over the threads. False, with nothing changed, when a
// value is not finite or two rows are equal; with copies set, rows equal to the bit are allowed (they
// keep their order), rows equal only as numbers (-0 beside 0) are not.
template <class T, int M> bool Distinct_Exact_Order(T* keys, int* ids, int n, bool copies) {
    struct Entry {
        decltype(Ordered_Bits(T())) k[M];
        int row;
    };
    // The work lists are written whole on the threads, so they are not cleared first.
    const auto e = std::make_unique_for_overwrite<Entry[]>(static_cast<std::size_t>(n));
    std::atomic<bool> finite{true};
    Parallel_Runs(n, 32768, [&](int, std::int64_t b, std::int64_t end) {
        for (std::int64_t r = b; r < end; ++r) {
            const T* row = keys + r * M;
            Entry& x = e[static_cast<std::size_t>(r)];
            for (int c = 0; c < M; ++c) {
                if (!std::isfinite(row[c])) finite = false;
                x.k[c] = Ordered_Bits(row[c]);
            }
            x.row = static_cast<int>(r);
        }
    });
    if (!finite) return false;
    auto same = [](const Entry& a, const Entry& b) {
        for (int c = 0; c < M; ++c)
            if (a.k[c] != b.k[c]) return false;
        return true;
    };
    // The entries are in row order: the sort keeps rows of equal values in that order.
    {
        const auto spare = std::make_unique_for_overwrite<Entry[]>(static_cast<std::size_t>(n));
        Sort_Entries_By_Values(e.get(), spare.get(), static_cast<std::size_t>(n));
    }
    std::atomic<bool> distinct{true};
    Parallel_Runs(n - 1, 32768, [&](int, std::int64_t b, std::int64_t end) {
        for (std::int64_t p = b; p < end; ++p) {
            const Entry& x = e[static_cast<std::size_t>(p)];
            const Entry& y = e[static_cast<std::size_t>(p) + 1];
            if (same(x, y) &&
                (!copies || std::memcmp(keys + static_cast<std::ptrdiff_t>(x.row) * M,
                                        keys + static_cast<std::ptrdiff_t>(y.row) * M, sizeof(T) * M) != 0))
                distinct = false;
        }
    });
    if (!distinct) return false;
    const auto sorted = std::make_unique_for_overwrite<T[]>(static_cast<std::size_t>(n) * M);
    const auto moved = std::make_unique_for_overwrite<int[]>(static_cast<std::size_t>(n));
    Parallel_Runs(n, 32768, [&](int, std::int64_t b, std::int64_t end) {
        for (std::int64_t p = b; p < end; ++p) {
            const int r = e[static_cast<std::size_t>(p)].row;
            std::copy_n(keys + static_cast<std::ptrdiff_t>(r) * M, M, sorted.get() + p * M);
            moved[static_cast<std::size_t>(p)] = ids[r];
        }
    });
    Parallel_Runs(n, 32768, [&](int, std::int64_t b, std::int64_t end) {
        std::copy(sorted.get() + b * M, sorted.get() + end * M, keys + b * M);
        std::copy(moved.get() + b, moved.get() + end, ids + b);
    });
    return true;
}

template <class T, int M> bool Sort_Distinct_Table(int* rank, int* order, T* keys, int n, bool copies) {
    if (!Distinct_Exact_Order<T, M>(keys, rank, n, copies)) return false;
    Sort_Tied_Runs_Cut<T, M>(keys, rank, n);
    Rank_And_Order(rank, order, n);
    return true;
}

// The distinct-row sort for the common widths; false, with nothing changed, where it does not apply.
template <class T> bool Sort_Distinct_Any(int* rank, int* order, T* keys, int n, int m, bool copies = false) {
    switch (m) {
    case 1:
        return Sort_Distinct_Table<T, 1>(rank, order, keys, n, copies);
    case 2:
        return Sort_Distinct_Table<T, 2>(rank, order, keys, n, copies);
    case 3:
        return Sort_Distinct_Table<T, 3>(rank, order, keys, n, copies);
    case 4:
        return Sort_Distinct_Table<T, 4>(rank, order, keys, n, copies);
    default:
        return false;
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

// The end of a grouping whose walk left in jd, for each row, its group (negated for the start of a
// single-row group): one row per group packed to the front, ids mapped, jd turned into the flags.
template <class T>
void Pack_Groups(int* ids, int* jd, T* rows, int groups, int& n_max, int& n_single, int m) {
    const int n = n_max;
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

template <class T> void Group_Rows(int* ids, int* jd, T* rows, T& tol, int& n_max, int& n_single, int m) {
    const int n = n_max;
    if (n < 2 || m < 1) return;
    if constexpr (std::is_floating_point_v<T>) {
        if (!(tol >= Precision_Tolerance<T>())) tol = Precision_Tolerance<T>();
    }
    const int groups = Grouping<T>(jd, rows, n, m, tol).Walk();
    Pack_Groups(ids, jd, rows, groups, n_max, n_single, m);
}

// --- hash tables ------------------------------------------------------------------------------

std::uint64_t Mix(std::uint64_t h) {
    h ^= h >> 31;
    h *= 0x7FB5D329728EA185ULL;
    h ^= h >> 27;
    h *= 0x81DADEF4BC2DD44DULL;
    h ^= h >> 33;
    return h;
}

// Distinct rows of M 32-bit values, kept in an open-addressing table whose slots hold the values
// themselves (one memory access per probe) and the row's number. The table starts small and doubles at
// half full, so its size follows the distinct rows, not all rows.
template <int M> class Distinct_Rows {
public:
    explicit Distinct_Rows(std::size_t expected) { Resize(Power_Of_Two(2 * expected)); }

    // The hash of the row of values v, to be handed to Number; the slot it leads to is fetched into
    // the cache meanwhile, so that a run of rows waits on memory for several at once.
    std::uint64_t Look_Ahead(const std::uint32_t* v) const {
        Slot key{};
        std::copy_n(v, M, key.v);
        const std::uint64_t h = Hash(key);
        __builtin_prefetch(slots_.data() + (h & mask_));
        return h;
    }

    // The number of the row of values v (of hash h): a new number (count + 1) for values not met before.
    int Number(const std::uint32_t* v, std::uint64_t h) {
        if (2 * (count_ + 1) > slots_.size()) Resize(2 * slots_.size());
        Slot key{};
        std::copy_n(v, M, key.v);
        for (std::size_t p = h & mask_;; p = (p + 1) & mask_) {
            Slot& s = slots_[p];
            if (s.number == 0) {
                key.number = static_cast<int>(++count_);
                s = key;
                return s.number;
            }
            if (Same(s, key)) return s.number;
        }
    }

private:
    struct Slot {
        std::uint32_t v[M];
        int number; // 0: empty
    };
    static bool Same(const Slot& a, const Slot& b) {
        bool same = true;
        for (int c = 0; c < M; ++c) same = same && a.v[c] == b.v[c];
        return same;
    }
    static std::size_t Power_Of_Two(std::size_t n) {
        std::size_t size = 64;
        while (size < n) size *= 2;
        return size;
    }
    static std::uint64_t Hash(const Slot& k) {
        std::uint64_t h = 0x9E3779B97F4A7C15ULL;
        for (int c = 0; c < M; ++c) h = Mix(h ^ k.v[c] ^ (std::uint64_t(c) << 40));
        return h;
    }
    void Resize(std::size_t size) {
        std::vector<Slot> old(size, Slot{});
        old.swap(slots_);
        mask_ = size - 1;
        for (const Slot& s : old) {
            if (s.number == 0) continue;
            std::size_t p = Hash(s) & mask_;
            while (slots_[p].number != 0) p = (p + 1) & mask_;
            slots_[p] = s;
        }
    }

    std::size_t count_ = 0, mask_ = 0;
    std::vector<Slot> slots_;
};

// The bits of a real as a key, with -0 taken as 0 so that values equal as numbers are one key. Values
// that are not numbers equal nothing as numbers but their bits make them keys like any other.
std::uint32_t Key_Bits(float v) {
    std::uint32_t u;
    std::memcpy(&u, &v, sizeof u);
    return v == 0.0f ? 0u : u;
}

template <int M, class Bits>
int Number_Distinct_M(int n, const Bits& bits, int* id, std::vector<int>& first) {
    // Most tables met here hold each row a few times over (the corners of a closed surface about six).
    Distinct_Rows<M> table(static_cast<std::size_t>(n) / 8);
    // The hashes of the next AHEAD rows, computed (and their slots fetched) that many rows early.
    constexpr int AHEAD = 16;
    std::uint64_t hash[AHEAD];
    std::uint32_t v[M];
    auto row = [&](int i) {
        for (int c = 0; c < M; ++c) v[c] = bits(i, c);
    };
    for (int i = 0; i < std::min(n, AHEAD); ++i) {
        row(i);
        hash[i] = table.Look_Ahead(v);
    }
    for (int i = 0; i < n; ++i) {
        const std::uint64_t h = hash[i % AHEAD];
        if (i + AHEAD < n) {
            row(i + AHEAD);
            hash[i % AHEAD] = table.Look_Ahead(v);
        }
        row(i);
        id[i] = table.Number(v, h);
        if (id[i] > static_cast<int>(first.size())) first.push_back(i);
    }
    return static_cast<int>(first.size());
}

// Numbers distinct rows through Distinct_Rows; bits(i, c) gives value c of row i as 32 bits, equal
// bits for equal values.
template <class Bits> int Number_Distinct(int n, int m, const Bits& bits, int* id, std::vector<int>& first) {
    first.clear();
    if (n < 1) return 0;
    switch (m) {
    case 1:
        return Number_Distinct_M<1>(n, bits, id, first);
    case 2:
        return Number_Distinct_M<2>(n, bits, id, first);
    case 3:
        return Number_Distinct_M<3>(n, bits, id, first);
    case 4:
        return Number_Distinct_M<4>(n, bits, id, first);
    default:
        Fatal_Stop("Hash_Equal_Rows: 1 to 4 values per row");
    }
}

// Cells of a given size over the first (up to) three values of a real table. The cells are numbered
// in the order the table first reaches them and hold their rows side by side in table order, so that a
// walk down a sorted table reads them nearly in sequence; a hash table finds a neighbouring cell. A
// scan drops the rows it is done with, so that later scans do not pass over them again.
class Near_Cells {
public:
    template <class T>
    Near_Cells(const T* rows, int n, int m, double size)
        : m_(m), dims_(std::min(m, 3)), size_(size > 0 && std::isfinite(size) ? size : 1.0) {
        for (int c = 0; c < dims_; ++c) {
            double lo = HUGE_VAL;
            for (int r = 0; r < n; ++r)
                lo = std::min(lo, static_cast<double>(rows[std::ptrdiff_t(r) * m + c]));
            origin_[c] = std::isfinite(lo) ? lo : 0.0;
        }
        std::size_t table = 64;
        while (table < 2 * static_cast<std::size_t>(n)) table *= 2;
        mask_ = table - 1;
        slots_.assign(table, -1);
        home_.resize(static_cast<std::size_t>(n));
        for (int r = 0; r < n; ++r) {
            Cell k;
            for (int c = 0; c < dims_; ++c) k.c[c] = Index(c, rows[std::ptrdiff_t(r) * m + c]);
            home_[r] = Find(k, true);
        }
        // Rows side by side per cell: cell q holds list_[begin_[q] .. begin_[q] + live_[q]).
        const std::size_t cells = keys_.size();
        begin_.assign(cells + 1, 0);
        for (int r = 0; r < n; ++r) ++begin_[static_cast<std::size_t>(home_[r]) + 1];
        for (std::size_t q = 1; q <= cells; ++q) begin_[q] += begin_[q - 1];
        live_.resize(cells);
        for (std::size_t q = 0; q < cells; ++q) live_[q] = begin_[q + 1] - begin_[q];
        list_.resize(static_cast<std::size_t>(n));
        std::vector<int> fill(begin_.begin(), begin_.end() - 1);
        for (int r = 0; r < n; ++r)
            list_[static_cast<std::size_t>(fill[static_cast<std::size_t>(home_[r])]++)] = r;
    }

    // The cell of value v in value c. Values far out (or not numbers) share the outermost cells: a
    // wider candidate set, never a lost candidate.
    std::int64_t Index(int c, double v) const {
        const double q = std::floor((v - origin_[c]) / size_);
        if (!(q > -1.0)) return -1;
        return q < 1.0e15 ? static_cast<std::int64_t>(q) : static_cast<std::int64_t>(1.0e15);
    }

    // Calls visit(r) for every row held in the cells that hold values from..to (per value, inclusive),
    // s being a row of one of them; a row for which visit returns true is dropped from its cell.
    template <class Visit> void Scan(int s, const double* from, const double* to, const Visit& visit) {
        Cell lo, hi;
        for (int c = 0; c < dims_; ++c) {
            lo.c[c] = Index(c, from[c]);
            hi.c[c] = Index(c, to[c]);
        }
        const int own = home_[s];
        const Cell& key = keys_[static_cast<std::size_t>(own)];
        if (lo == key && hi == key) {
            // Mostly so: the cells are larger than the tolerance.
            Scan_Cell(own, visit);
            return;
        }
        Cell k;
        for (k.c[0] = lo.c[0]; k.c[0] <= hi.c[0]; ++k.c[0])
            for (k.c[1] = lo.c[1]; k.c[1] <= hi.c[1]; ++k.c[1])
                for (k.c[2] = lo.c[2]; k.c[2] <= hi.c[2]; ++k.c[2]) {
                    const int q = k == key ? own : Find(k, false);
                    if (q >= 0) Scan_Cell(q, visit);
                }
    }

private:
    struct Cell {
        std::int64_t c[3] = {0, 0, 0};
        bool operator==(const Cell& o) const { return c[0] == o.c[0] && c[1] == o.c[1] && c[2] == o.c[2]; }
    };

    template <class Visit> void Scan_Cell(int q, const Visit& visit) {
        int* row = list_.data() + begin_[static_cast<std::size_t>(q)];
        int& live = live_[static_cast<std::size_t>(q)];
        int kept = 0;
        for (int i = 0; i < live; ++i)
            if (!visit(row[i])) row[kept++] = row[i];
        live = kept;
    }

    // The number of cell k; a new one when insert is set, else -1 for a cell that holds no row.
    int Find(const Cell& k, bool insert) {
        std::uint64_t h = 0x9E3779B97F4A7C15ULL;
        for (int c = 0; c < 3; ++c) h = Mix(h ^ static_cast<std::uint64_t>(k.c[c]));
        for (std::size_t p = static_cast<std::size_t>(h) & mask_;; p = (p + 1) & mask_) {
            const int q = slots_[p];
            if (q < 0) {
                if (!insert) return -1;
                slots_[p] = static_cast<int>(keys_.size());
                keys_.push_back(k);
                return slots_[p];
            }
            if (keys_[static_cast<std::size_t>(q)] == k) return q;
        }
    }

    int m_, dims_;
    double size_;
    double origin_[3] = {0, 0, 0};
    std::size_t mask_ = 0;
    std::vector<int> slots_; // cell numbers by hash, -1 empty
    std::vector<Cell> keys_; // per cell
    std::vector<int> begin_, live_, list_;
    std::vector<int> home_; // per row
};

// True when no two rows of the table lie within reach of each other in their first (up to) three
// values: the x reach is the larger of tol + EPS_R4 and down, the others tol, each widened by the
// rounding of the bounds. The walk then groups nothing, so it can be left out. The rows go into cells
// at least the reach wide, numbered in one 64-bit key with the first value's cell lowest; sorted by
// key, the rows of a cell and of the next cells in the first value lie side by side, and the cells
// next in the second and third values are found by merging the list with itself shifted. Only rows
// in neighbouring cells are compared, the rows shared out over the threads. False (the walk decides)
// on values that are not finite, on any pair within reach, and when the comparisons grow past a few
// per row.
template <class T> bool No_Near_Pairs(const T* rows, int n, int m, T tol, T down) {
    const int dims = std::min(m, 3);
    double lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0}, big = 0;
    for (int c = 0; c < dims; ++c) {
        lo[c] = HUGE_VAL;
        hi[c] = -HUGE_VAL;
    }
    // The bounds per run of rows, then over the runs.
    const int bound_runs = Parallel_Run_Count(n, 65536);
    std::vector<double> run_bounds(7 * static_cast<std::size_t>(bound_runs));
    std::atomic<bool> finite{true};
    Parallel_Parts(bound_runs, [&](int q) {
        double l[3] = {HUGE_VAL, HUGE_VAL, HUGE_VAL}, h[3] = {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL}, b = 0;
        for (std::int64_t r = Parallel_Run_Begin(n, bound_runs, q),
                          e = Parallel_Run_Begin(n, bound_runs, q + 1);
             r < e; ++r) {
            const T* row = rows + r * m;
            for (int c = 0; c < dims; ++c) {
                const double v = row[c];
                if (!std::isfinite(v)) finite = false;
                l[c] = std::min(l[c], v);
                h[c] = std::max(h[c], v);
                b = std::max(b, std::fabs(v));
            }
        }
        double* out = run_bounds.data() + 7 * static_cast<std::size_t>(q);
        std::copy_n(l, 3, out);
        std::copy_n(h, 3, out + 3);
        out[6] = b;
    });
    if (!finite) return false;
    for (int q = 0; q < bound_runs; ++q) {
        const double* in = run_bounds.data() + 7 * static_cast<std::size_t>(q);
        for (int c = 0; c < dims; ++c) {
            lo[c] = std::min(lo[c], in[c]);
            hi[c] = std::max(hi[c], in[3 + c]);
        }
        big = std::max(big, in[6]);
    }
    const double slack =
        (big + double(tol) + double(Precision_Tolerance<T>()) + double(down)) * std::ldexp(1.0, -20);
    double reach[3] = {std::max(double(down), double(tol) + double(Precision_Tolerance<T>())) + slack,
                       double(tol) + slack, double(tol) + slack};
    double cell[3] = {1, 1, 1};
    int shift[3] = {0, 0, 0}, bits = 0;
    for (int c = 0; c < dims; ++c) {
        cell[c] = std::max(reach[c] * 1.001, (hi[c] - lo[c]) * std::ldexp(1.0, -20));
        const auto count = static_cast<std::uint64_t>((hi[c] - lo[c]) / cell[c]) + 3;
        shift[c] = bits;
        bits += std::bit_width(count);
    }
    if (bits > 63) return false;

    struct Keyed {
        std::uint64_t key;
        int row;
    };
    // The list and its work storage are written whole on the threads, so they are not cleared first.
    const auto list_storage = std::make_unique_for_overwrite<Keyed[]>(static_cast<std::size_t>(n));
    const std::span<Keyed> list(list_storage.get(), static_cast<std::size_t>(n));
    Parallel_Runs(n, 65536, [&](int, std::int64_t b, std::int64_t e) {
        for (std::int64_t r = b; r < e; ++r) {
            const T* row = rows + r * m;
            std::uint64_t key = 0;
            for (int c = 0; c < dims; ++c)
                key |= (static_cast<std::uint64_t>((row[c] - lo[c]) / cell[c]) + 1) << shift[c];
            list[static_cast<std::size_t>(r)] = {key, static_cast<int>(r)};
        }
    });
    // In key order, rows of one cell in row order (the list is in row order, and the sort keeps it
    // among equal keys; the same on any thread count).
    {
        const auto spare = std::make_unique_for_overwrite<Keyed[]>(list.size());
        Radix_Sort(list.data(), spare.get(), list.size(), 2, [](const Keyed& x, int w) {
            return static_cast<std::uint32_t>(w == 0 ? x.key >> 32 : x.key);
        });
    }

    auto near = [&](int a, int b) {
        const T* p = rows + static_cast<std::ptrdiff_t>(a) * m;
        const T* q = rows + static_cast<std::ptrdiff_t>(b) * m;
        for (int c = 0; c < dims; ++c)
            if (!(std::fabs(double(p[c]) - double(q[c])) <= reach[c])) return false;
        return true;
    };
    // The same row of cells in the first value (from the row's own cell on), then the rows of cells
    // one on in the second value, or one on in the third and any in the second.
    const std::uint64_t one_y = dims > 1 ? std::uint64_t(1) << shift[1] : 0;
    const std::uint64_t one_z = dims > 2 ? std::uint64_t(1) << shift[2] : 0;
    std::vector<std::uint64_t> steps{0};
    if (dims > 1) steps.push_back(one_y);
    if (dims > 2) {
        steps.push_back(one_z - one_y);
        steps.push_back(one_z);
        steps.push_back(one_z + one_y);
    }
    // The rows are shared out in runs, each run bounded by the comparisons it may make.
    std::atomic<bool> none{true};
    Parallel_Runs(
        static_cast<std::int64_t>(list.size()), 16384, [&](int, std::int64_t from, std::int64_t to) {
            std::int64_t compared = 0;
            const std::int64_t most = 16 * (to - from) + 1024;
            for (const std::uint64_t step : steps) {
                std::size_t j = 0;
                if (step != 0) {
                    const std::uint64_t first = list[static_cast<std::size_t>(from)].key + step - 1;
                    j = static_cast<std::size_t>(
                        std::lower_bound(list.begin(), list.end(), first,
                                         [](const Keyed& k, std::uint64_t v) { return k.key < v; }) -
                        list.begin());
                }
                for (std::size_t i = static_cast<std::size_t>(from); i < static_cast<std::size_t>(to); ++i) {
                    if (!none.load(std::memory_order_relaxed)) return;
                    // Cells step - 1 .. step + 1 from the row's own in the first value (step 0: own on).
                    const std::uint64_t first = step == 0 ? list[i].key : list[i].key + step - 1;
                    const std::uint64_t last = list[i].key + step + 1;
                    if (step == 0) j = i + 1;
                    while (j < list.size() && list[j].key < first) ++j;
                    for (std::size_t q = j; q < list.size() && list[q].key <= last; ++q) {
                        if (q == i) continue;
                        if (++compared > most || near(list[i].row, list[q].row)) {
                            none = false;
                            return;
                        }
                    }
                }
            }
        });
    return none;
}

// The walk of Group_Equal_Rows_R4 with the later rows near each start found through the cells. Rows
// leave the cells once grouped, so a row is passed over only by the few starts near it that it does
// not join.
template <class T> int Walk_Near(int* jd, const T* rows, int n, int m, T tol) {
    std::fill_n(jd, n, 0);
    auto x = [&](int r) { return rows[static_cast<std::ptrdiff_t>(r) * m]; };
    // A sorted table ascends in its first value except among values closer than its precision tolerance: the
    // largest step down bounds how far below a start a later row's first value can lie.
    T top = x(0), down = 0;
    for (int r = 1; r < n; ++r) {
        down = std::max(down, top - x(r));
        top = std::max(top, x(r));
    }
    if (!std::isfinite(down)) down = 0;
    if (No_Near_Pairs(rows, n, m, tol, down)) {
        Parallel_Runs(n, 65536, [&](int, std::int64_t b, std::int64_t e) {
            for (std::int64_t s = b; s < e; ++s) jd[s] = -static_cast<int>(s + 1);
        });
        return n;
    }
    // Cells several times the reach of a start, so that most starts find their candidates in their own
    // cell, and no smaller than a few rows' spacing over a surface spanning the table's extent: where the
    // tolerance is far below the spacing, one row per cell would cost a cell look-up per row.
    double span = 0;
    for (int c = 0; c < std::min(m, 3); ++c) {
        double lo = HUGE_VAL, hi = -HUGE_VAL;
        for (int r = 0; r < n; ++r) {
            const double v = rows[static_cast<std::ptrdiff_t>(r) * m + c];
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        if (std::isfinite(hi - lo)) span = std::max(span, hi - lo);
    }
    Near_Cells cells(rows, n, m,
                     std::max(8.0 * (2.0 * static_cast<double>(tol) + Precision_Tolerance<T>() + down),
                              8.0 * span / std::sqrt(static_cast<double>(n))));
    std::vector<T> low(static_cast<std::size_t>(m)), high(static_cast<std::size_t>(m));
    double from[3] = {0, 0, 0}, to[3] = {0, 0, 0};
    int groups = 0;
    for (int s = 0; s < n; ++s) {
        if (jd[s] != 0) continue;
        // The bounds in the table's precision, as the sorted walk forms them.
        for (int c = 0; c < m; ++c) {
            const T v = rows[static_cast<std::ptrdiff_t>(s) * m + c];
            low[c] = v - tol;
            high[c] = v + tol;
        }
        high[0] = high[0] + Precision_Tolerance<T>();
        for (int c = 0; c < std::min(m, 3); ++c) {
            from[c] = std::min(c == 0 ? static_cast<double>(x(s)) - down : static_cast<double>(low[c]),
                               static_cast<double>(low[c]));
            to[c] = high[c];
        }
        const int g = ++groups;
        jd[s] = g;
        bool joined = false;
        cells.Scan(s, from, to, [&](int r) {
            if (jd[r] != 0) return true; // grouped, the start itself and every earlier row included
            const T* row = rows + static_cast<std::ptrdiff_t>(r) * m;
            if (!(row[0] <= high[0])) return false;
            for (int c = 1; c < m; ++c)
                if (!(row[c] >= low[c] && row[c] <= high[c])) return false;
            jd[r] = g;
            joined = true;
            return true;
        });
        if (!joined) jd[s] = -g;
    }
    return groups;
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

void Sort_Distinct_Rows_R4(int* rank, int* order, float* keys, int n, int m) {
    if (n < 2 || m < 1) return;
    if (!Sort_Distinct_Any(rank, order, keys, n, m)) Sort_Rows_R4(rank, order, keys, n, m);
}
void Sort_Distinct_Rows_R8(int* rank, int* order, double* keys, int n, int m) {
    if (n < 2 || m < 1) return;
    if (!Sort_Distinct_Any(rank, order, keys, n, m)) Sort_Rows_R8(rank, order, keys, n, m);
}

void Sort_Copied_Rows_R8(int* rank, int* order, double* keys, int n, int m) {
    if (n < 2 || m < 1) return;
    if (!Sort_Distinct_Any(rank, order, keys, n, m, true)) Sort_Rows_R8(rank, order, keys, n, m);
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

namespace {
template <class T>
void Group_Near_Rows(int* ids, int* jd, T* rows, T& tol, int& n_max, int& n_single, int m) {
    const int n = n_max;
    if (n < 2 || m < 1) return;
    if (!(tol >= Precision_Tolerance<T>())) tol = Precision_Tolerance<T>();
    const int groups = Walk_Near(jd, rows, n, m, tol);
    if (groups == n) {
        // Every row alone (the common case of distinct points): no row moves, the ids keep their
        // numbers, and every group is flagged single, as the packing would leave them.
        Parallel_Fill(jd, n, 1);
        n_single = n;
        return;
    }
    Pack_Groups(ids, jd, rows, groups, n_max, n_single, m);
}
} // namespace

void Group_Near_Rows_R4(int* ids, int* jd, float* rows, float& tol, int& n_max, int& n_single, int m) {
    Group_Near_Rows(ids, jd, rows, tol, n_max, n_single, m);
}
void Group_Near_Rows_R8(int* ids, int* jd, double* rows, double& tol, int& n_max, int& n_single, int m) {
    Group_Near_Rows(ids, jd, rows, tol, n_max, n_single, m);
}

int Hash_Equal_Rows_I4(const std::int32_t* rows, int n, int m, int* id, std::vector<int>& first) {
    return Number_Distinct(
        n, m,
        [&](int i, int c) {
            return static_cast<std::uint32_t>(rows[static_cast<std::ptrdiff_t>(i) * m + c]);
        },
        id, first);
}

int Hash_Equal_Rows_R4(const float* rows, int n, int m, int* id, std::vector<int>& first) {
    return Number_Distinct(
        n, m, [&](int i, int c) { return Key_Bits(rows[static_cast<std::ptrdiff_t>(i) * m + c]); }, id,
        first);
}

struct Distinct_Points_R4::Table : Distinct_Rows<3> {
    using Distinct_Rows<3>::Distinct_Rows;
};

Distinct_Points_R4::Distinct_Points_R4(std::size_t expected) : table_(std::make_unique<Table>(expected)) {}
Distinct_Points_R4::~Distinct_Points_R4() = default;

std::uint64_t Distinct_Points_R4::Look_Ahead(const float* p) const {
    const std::uint32_t v[3] = {Key_Bits(p[0]), Key_Bits(p[1]), Key_Bits(p[2])};
    return table_->Look_Ahead(v);
}

int Distinct_Points_R4::Number(const float* p, std::uint64_t hash) {
    const std::uint32_t v[3] = {Key_Bits(p[0]), Key_Bits(p[1]), Key_Bits(p[2])};
    return table_->Number(v, hash);
}

namespace {

// Group numbers of the rows of an integer table, the groups in ascending order: number[i] for row i
// (0-based), the group's first row in first[g - 1]. Rows go into buckets by their first value (a
// table indexed by that value: for vertex numbers, dense, a perfect hash), carrying their other values
// with them so that the buckets read in order; each bucket is then ordered by the other values (a
// bucket holds the few rows at one vertex, or in a fan the many at its centre: never worse than a
// sort). Values spread too wide for the buckets are numbered through the hash table and ordered by
// counting passes. Returns the group count.
template <int M>
int Bucket_Groups(const std::int32_t* rows, int n, std::int64_t lo, std::int64_t spread,
                  std::vector<int>& number, std::vector<int>& first, std::vector<int>& members,
                  std::vector<std::int32_t>& packed) {
    // The values after the first and the row, filled in row order: a stable sort keeps rows ascending.
    struct Entry {
        std::int32_t v[M > 1 ? M - 1 : 1];
        int row;
        bool Before(const Entry& o) const {
            for (int c = 0; c < M - 1; ++c)
                if (v[c] != o.v[c]) return v[c] < o.v[c];
            return false;
        }
        bool Same(const Entry& o) const {
            for (int c = 0; c < M - 1; ++c)
                if (v[c] != o.v[c]) return false;
            return true;
        }
    };
    auto value = [&](int r, int c) { return rows[static_cast<std::ptrdiff_t>(r) * M + c]; };
    std::vector<int> start(static_cast<std::size_t>(spread) + 1, 0);
    for (int r = 0; r < n; ++r) ++start[static_cast<std::size_t>(value(r, 0) - lo) + 1];
    for (std::size_t k = 1; k < start.size(); ++k) start[k] += start[k - 1];
    // Every entry is written before it is read: no clearing.
    std::unique_ptr<Entry[]> bucket(new Entry[static_cast<std::size_t>(n)]);
    {
        std::vector<int> fill(start.begin(), start.end() - 1);
        for (int r = 0; r < n; ++r) {
            Entry& e = bucket[static_cast<std::size_t>(fill[static_cast<std::size_t>(value(r, 0) - lo)]++)];
            for (int c = 1; c < M; ++c) e.v[c - 1] = value(r, c);
            e.row = r;
        }
    }
    packed.reserve(static_cast<std::size_t>(n) * M / 2);
    for (std::size_t k = 0; k + 1 < start.size(); ++k) {
        Entry* b = bucket.get() + start[k];
        Entry* e = bucket.get() + start[k + 1];
        Sort_Bucket(b, e, [](const Entry& x, const Entry& y) { return x.Before(y); });
        for (Entry* p = b; p < e; ++p) {
            if (p == b || !p[-1].Same(*p)) {
                first.push_back(p->row);
                members.push_back(0);
                packed.push_back(static_cast<std::int32_t>(lo + static_cast<std::int64_t>(k)));
                packed.insert(packed.end(), p->v, p->v + (M - 1));
            }
            ++members.back();
            number[static_cast<std::size_t>(p->row)] = static_cast<int>(first.size());
        }
    }
    return static_cast<int>(first.size());
}

int Number_Groups_I4(const std::int32_t* rows, int n, int m, std::vector<int>& number,
                     std::vector<int>& first, std::vector<int>& members, std::vector<std::int32_t>& packed) {
    number.assign(static_cast<std::size_t>(n), 0);
    first.clear();
    auto value = [&](int r, int c) { return rows[static_cast<std::ptrdiff_t>(r) * m + c]; };
    std::int64_t lo = value(0, 0), hi = lo;
    for (int r = 1; r < n; ++r) {
        lo = std::min<std::int64_t>(lo, value(r, 0));
        hi = std::max<std::int64_t>(hi, value(r, 0));
    }
    const std::int64_t spread = hi - lo + 1;
    if (m > 4 || spread > 4 * static_cast<std::int64_t>(n) + 65536) {
        std::vector<int> id(static_cast<std::size_t>(n)), at, order;
        const int d = m > 4 ? 0 : Hash_Equal_Rows_I4(rows, n, m, id.data(), at);
        if (m > 4) {
            // Wide rows: a plain sort of the row numbers.
            order.resize(static_cast<std::size_t>(n));
            for (int r = 0; r < n; ++r) order[r] = r;
            std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
                return std::lexicographical_compare(
                    rows + std::ptrdiff_t(a) * m, rows + std::ptrdiff_t(a + 1) * m,
                    rows + std::ptrdiff_t(b) * m, rows + std::ptrdiff_t(b + 1) * m);
            });
            for (int p = 0; p < n; ++p) {
                const int r = order[p];
                if (p == 0 || !std::equal(rows + std::ptrdiff_t(r) * m, rows + std::ptrdiff_t(r + 1) * m,
                                          rows + std::ptrdiff_t(order[p - 1]) * m))
                    first.push_back(r);
                number[r] = static_cast<int>(first.size());
            }
            return static_cast<int>(first.size());
        }
        std::vector<std::int32_t> distinct(static_cast<std::size_t>(d) * m);
        for (int k = 0; k < d; ++k)
            std::copy_n(rows + static_cast<std::ptrdiff_t>(at[k]) * m, m,
                        distinct.begin() + std::ptrdiff_t(k) * m);
        Order_Rows_I4(distinct.data(), d, m, order);
        std::vector<int> position(static_cast<std::size_t>(d));
        for (int g = 1; g <= d; ++g) {
            position[order[g - 1]] = g;
            first.push_back(at[order[g - 1]]);
        }
        for (int r = 0; r < n; ++r) number[r] = position[id[r] - 1];
        return d;
    }
    if (m == 1) return Bucket_Groups<1>(rows, n, lo, spread, number, first, members, packed);
    if (m == 2) return Bucket_Groups<2>(rows, n, lo, spread, number, first, members, packed);
    if (m == 3) return Bucket_Groups<3>(rows, n, lo, spread, number, first, members, packed);
    return Bucket_Groups<4>(rows, n, lo, spread, number, first, members, packed);
}

} // namespace

void Group_Equal_Rows_Hashed_I4(int* ids, int* jd, std::int32_t* rows, int& n_max, int& n_single, int m) {
    const int n = n_max;
    if (n < 2 || m < 1) return;
    std::vector<int> number, first, members;
    std::vector<std::int32_t> packed;
    const int groups = Number_Groups_I4(rows, n, m, number, first, members, packed);
    if (members.empty()) {
        members.assign(static_cast<std::size_t>(groups), 0);
        for (int i = 0; i < n; ++i) ++members[number[i] - 1];
        // The first row of each group, packed to the front in group order.
        packed.resize(static_cast<std::size_t>(groups) * m);
        for (int g = 0; g < groups; ++g)
            std::copy_n(rows + static_cast<std::ptrdiff_t>(first[g]) * m, m,
                        packed.begin() + std::ptrdiff_t(g) * m);
    }
    std::copy(packed.begin(), packed.end(), rows);
    n_single = 0;
    for (int g = 0; g < groups; ++g) {
        jd[g] = members[g] == 1 ? 1 : 0;
        n_single += jd[g];
    }
    for (int i = 0; i < n; ++i) {
        const long long v = ids[i];
        const long long row = v < 0 ? -v : v;
        if (row < 1 || row > n) continue;
        const int g = number[row - 1];
        ids[i] = v <= 0 ? -g : g;
    }
    n_max = groups;
}

void Order_Rows_I4(const std::int32_t* rows, int n, int m, std::vector<int>& order) {
    order.resize(static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i) order[i] = i;
    if (n < 2 || m < 1) return;
    auto value = [&](int r, int c) { return rows[static_cast<std::ptrdiff_t>(r) * m + c]; };
    std::int64_t lo = value(0, 0), hi = lo;
    for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(n) * m; ++i) {
        lo = std::min<std::int64_t>(lo, rows[i]);
        hi = std::max<std::int64_t>(hi, rows[i]);
    }
    const std::int64_t spread = hi - lo + 1;
    if (spread > 4 * static_cast<std::int64_t>(n) + 65536) {
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            for (int c = 0; c < m; ++c) {
                if (value(a, c) != value(b, c)) return value(a, c) < value(b, c);
            }
            return false;
        });
        return;
    }
    // Counting passes, last value first: each is stable, so the order ends lexicographic.
    std::vector<int> count(static_cast<std::size_t>(spread) + 1), next(static_cast<std::size_t>(n));
    for (int c = m - 1; c >= 0; --c) {
        std::fill(count.begin(), count.end(), 0);
        for (int i = 0; i < n; ++i) ++count[static_cast<std::size_t>(value(i, c) - lo) + 1];
        for (std::size_t k = 1; k < count.size(); ++k) count[k] += count[k - 1];
        for (int p = 0; p < n; ++p) {
            const int r = order[p];
            next[count[static_cast<std::size_t>(value(r, c) - lo)]++] = r;
        }
        order.swap(next);
    }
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
