#include "mesh/stl_compact.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <climits>
#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

#include "base/group_length.h"
#include "base/parallel_parts.h"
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

// Items put into buckets by a key (a vertex number from lo on, spread values), each bucket put in
// order by `before` with equal entries kept in item order. The work is spread over the threads by
// ranges of keys: each part takes the items whose key lies in its range, in item order, so the
// buckets come out the same whatever the thread count.
template <class Entry> class Stl_Compact_Key_Buckets {
public:
    // key(i) gives the key of item i, make(i) its entry. spare, when given, is work storage of
    // `items` entries that the caller does not use while the buckets are made.
    template <class Key, class Make, class Before>
    Stl_Compact_Key_Buckets(std::int64_t items, std::int64_t spread, const Key& key, const Make& make,
                            const Before& before, std::int32_t* spare = nullptr)
        : spread_(spread), shift_(Width_Shift(spread)),
          parts_(static_cast<int>((spread + (std::int64_t(1) << shift_) - 1) >> shift_)),
          start_(static_cast<std::size_t>(spread) + 1, 0),
          entries_(new Entry[static_cast<std::size_t>(items)]) {
        // The items of each part of the keys, in item order: counted per run of items, then placed
        // part by part, run by run within a part.
        const int runs = parts_ == 1 ? 1 : Parallel_Run_Count(items, 65536);
        std::vector<std::int64_t> at(static_cast<std::size_t>(runs) * parts_ + 1, 0);
        std::unique_ptr<std::int32_t[]> own;
        std::int32_t* staged = nullptr;
        if (parts_ > 1) {
            if (spare == nullptr) own.reset(new std::int32_t[static_cast<std::size_t>(items)]);
            staged = spare != nullptr ? spare : own.get();
            Parallel_Parts(runs, [&](int r) {
                std::vector<std::int64_t> n(static_cast<std::size_t>(parts_), 0);
                for (std::int64_t i = Parallel_Run_Begin(items, runs, r),
                                  e = Parallel_Run_Begin(items, runs, r + 1);
                     i < e; ++i)
                    ++n[static_cast<std::size_t>(key(i) >> shift_)];
                for (int q = 0; q < parts_; ++q)
                    at[1 + static_cast<std::size_t>(q) * runs + r] = n[static_cast<std::size_t>(q)];
            });
            for (std::size_t q = 1; q < at.size(); ++q) at[q] += at[q - 1];
            Parallel_Parts(runs, [&](int r) {
                std::vector<std::int64_t> next(static_cast<std::size_t>(parts_));
                for (int q = 0; q < parts_; ++q)
                    next[static_cast<std::size_t>(q)] = at[static_cast<std::size_t>(q) * runs + r];
                for (std::int64_t i = Parallel_Run_Begin(items, runs, r),
                                  e = Parallel_Run_Begin(items, runs, r + 1);
                     i < e; ++i)
                    staged[static_cast<std::size_t>(next[static_cast<std::size_t>(key(i) >> shift_)]++)] =
                        static_cast<std::int32_t>(i);
            });
        } else {
            at.back() = items;
        }
        // Each part counts its items per key, turns the counts into the starts of the buckets (it
        // touches only its own keys' entries of start_), places its entries and orders each bucket.
        Parallel_Parts(parts_, [&](int r) {
            const std::int64_t b = Key_Begin(r), e = Key_Begin(r + 1);
            const std::int64_t from = at[static_cast<std::size_t>(r) * runs],
                               to = at[static_cast<std::size_t>(r + 1) * runs];
            auto item = [&](std::int64_t q) {
                return staged != nullptr ? static_cast<std::int64_t>(staged[static_cast<std::size_t>(q)]) : q;
            };
            int* count = start_.data();
            for (std::int64_t q = from; q < to; ++q) ++count[key(item(q))];
            auto at_key = static_cast<int>(from);
            for (std::int64_t k = b; k < e; ++k) {
                const int c = count[k];
                count[k] = at_key;
                at_key += c;
            }
            std::vector<int> fill(start_.begin() + b, start_.begin() + e);
            for (std::int64_t q = from; q < to; ++q) {
                const std::int64_t i = item(q);
                entries_[static_cast<std::size_t>(fill[static_cast<std::size_t>(key(i) - b)]++)] = make(i);
            }
        });
        start_[static_cast<std::size_t>(spread)] = static_cast<int>(items);
        // Each bucket put in order, and the runs of equal entries of each part counted meanwhile.
        runs_.assign(static_cast<std::size_t>(parts_), 0);
        Parallel_Parts(parts_, [&](int r) {
            int runs = 0;
            for (std::int64_t k = Key_Begin(r), e = Key_Begin(r + 1); k < e; ++k) {
                Entry* b = Bucket(k);
                Entry* end = Bucket(k + 1);
                Sort_Bucket(b, end, before);
                for (Entry* p = b; p < end; ++p) runs += p == b || before(p[-1], *p);
            }
            runs_[static_cast<std::size_t>(r)] = runs;
        });
    }

    int Parts() const { return parts_; }
    std::int64_t Key_Begin(int r) const {
        return std::min<std::int64_t>(static_cast<std::int64_t>(r) << shift_, spread_);
    }
    // The entries of key k (from 0) start at Bucket(k) and end at Bucket(k + 1).
    Entry* Bucket(std::int64_t k) { return entries_.get() + start_[static_cast<std::size_t>(k)]; }
    bool Empty(std::int64_t k) const {
        return start_[static_cast<std::size_t>(k)] == start_[static_cast<std::size_t>(k) + 1];
    }

    // Numbers runs of equal entries (equal by the order the buckets were put in) across the buckets
    // in key order: visit(r, first group number of the part) walks those of part r with the numbers.
    template <class Visit> int Number_Runs(const Visit& visit) {
        std::vector<int> before(static_cast<std::size_t>(parts_) + 1, 0);
        for (int r = 0; r < parts_; ++r) before[r + 1] = before[r] + runs_[static_cast<std::size_t>(r)];
        Parallel_Parts(parts_, [&](int r) { visit(r, before[static_cast<std::size_t>(r)]); });
        return before[static_cast<std::size_t>(parts_)];
    }

private:
    // Keys per part, a power of two (a shift finds an item's part): at least the keys of one of the
    // runs the threads would cut the keys into.
    static int Width_Shift(std::int64_t spread) {
        const std::int64_t runs = Parallel_Run_Count(spread, 4096);
        const std::int64_t width = (spread + runs - 1) / std::max<std::int64_t>(runs, 1);
        return static_cast<int>(
            std::bit_width(static_cast<std::uint64_t>(std::max<std::int64_t>(width, 1) - 1)));
    }

    std::int64_t spread_;
    int shift_; // keys per part: 1 << shift_
    int parts_;
    std::vector<int> start_;
    std::unique_ptr<Entry[]> entries_;
    std::vector<int> runs_; // per part: the runs of equal entries
};

// The highest item (from 1) at each vertex, found while items ordered by their lowest vertex are
// numbered bucket by bucket: a vertex whose bucket holds items is last met there (every item that
// holds it otherwise has a lower vertex, so a lower number); one whose bucket is empty takes the
// highest item that names it. last(x - 1) for the vertices x from lo on; no other vertex.
template <class Entry> class Stl_Compact_Last_At {
public:
    // The buckets hold the keys 0 .. spread - 1 (vertices lo ..); vertices up to top are met as
    // other vertices of items (those past the buckets start from no item).
    Stl_Compact_Last_At(std::int32_t* last, std::int64_t lo, std::int64_t spread, std::int64_t top,
                        const Stl_Compact_Key_Buckets<Entry>& buckets)
        : last_(last), lo_(lo), spread_(spread), buckets_(buckets) {
        if (last_ == nullptr) return;
        // A vertex of an empty bucket, or past the buckets, starts from no item.
        Parallel_Runs(spread, 65536, [&](int, std::int64_t b, std::int64_t e) {
            for (std::int64_t k = b; k < e; ++k)
                if (buckets_.Empty(k)) last_[lo_ + k - 1] = 0;
        });
        for (std::int64_t x = lo + spread; x <= top; ++x) last_[x - 1] = 0;
    }
    // While they are numbered: item (from 1) names vertex x besides its lowest one.
    void Other(std::int32_t x, int item) {
        if (last_ == nullptr || (x - lo_ < spread_ && !buckets_.Empty(x - lo_))) return;
        std::atomic_ref<std::int32_t> at(last_[x - 1]);
        std::int32_t old = at.load(std::memory_order_relaxed);
        while (old < item && !at.compare_exchange_weak(old, item, std::memory_order_relaxed)) {
        }
    }
    // The items of bucket k end with the item `item` (from 1).
    void Bucket_End(std::int64_t k, int item) {
        if (last_ != nullptr && !buckets_.Empty(k)) last_[lo_ + k - 1] = item;
    }

private:
    std::int32_t* last_;
    std::int64_t lo_, spread_;
    const Stl_Compact_Key_Buckets<Entry>& buckets_;
};

// The groups of equal rows among the n canonical triangles face (lowest corner first, from lo to hi),
// as the grouping of the rows gives them: the distinct rows packed to the front in ascending order,
// first(j) the group of triangle j with the sign it holds, second(g) 1 for a group of one triangle.
// The triangles go into buckets by their lowest corner, in triangle order, carrying the other two;
// each bucket is then put in order, equal rows kept in triangle order.
// Returns the group count, or 0, with nothing changed, when the corners spread too wide for buckets.
int Bucket_Triangles(std::int32_t* face, int n, std::int64_t lo, std::int64_t hi, std::int64_t top,
                     Array_I4& first, Array_I4& second, std::int32_t* last_at, bool choose,
                     std::int32_t* spare) {
    const std::int64_t spread = hi - lo + 1;
    if (spread > 4 * static_cast<std::int64_t>(n) + 65536) return 0;
    struct Entry {
        std::int32_t mid, high;
        int member; // the triangle (from 1) signed with its orientation sign
        bool Before(const Entry& o) const { return mid != o.mid ? mid < o.mid : high < o.high; }
    };
    int* number = first.Data();
    int* single = second.Data();
    Stl_Compact_Key_Buckets<Entry> buckets(
        n, spread, [&](std::int64_t j) { return face[3 * j] - lo; },
        [&](std::int64_t j) {
            const std::int32_t* f = face + 3 * j;
            return Entry{f[1], f[2], number[j]};
        },
        [](const Entry& x, const Entry& y) { return x.Before(y); }, spare);
    Stl_Compact_Last_At<Entry> last(last_at, lo, spread, top, buckets);
    // The rows behind the entries are read no more: the packed rows may overwrite them, and so may
    // the choice of the members (the entries carry the orientation signs).
    return buckets.Number_Runs([&](int r, int groups) {
        for (std::int64_t k = buckets.Key_Begin(r); k < buckets.Key_Begin(r + 1); ++k) {
            Entry* b = buckets.Bucket(k);
            Entry* e = buckets.Bucket(k + 1);
            for (Entry* p = b; p < e; ++p) {
                const bool starts = p == b || p[-1].mid != p->mid || p[-1].high != p->high;
                if (starts) {
                    std::int32_t* f = face + 3 * std::ptrdiff_t(groups);
                    f[0] = static_cast<std::int32_t>(lo + k);
                    f[1] = p->mid;
                    f[2] = p->high;
                    if (!choose) single[groups] = 1;
                    ++groups;
                    last.Other(p->mid, groups);
                    last.Other(p->high, groups);
                } else if (!choose) {
                    single[groups - 1] = 0;
                }
                if (!choose) {
                    const int row = std::abs(p->member) - 1;
                    number[row] = p->member < 0 ? -groups : groups;
                } else if (p + 1 == e || p[1].mid != p->mid || p[1].high != p->high) {
                    // The last member of the group in triangle order represents it, turned its way.
                    number[groups - 1] = p->member;
                    if (p->member < 0)
                        std::swap(face[3 * std::ptrdiff_t(groups - 1)],
                                  face[3 * std::ptrdiff_t(groups - 1) + 2]);
                }
            }
            last.Bucket_End(k, groups);
        }
    });
}

// STL_Group_Triangles; with choose, where the buckets apply (chosen then set), the choice of the
// members as STL_Merge_Repeated_Triangles makes it is made on the way, and second is left unset.
// spare, when given, is work storage of n entries.
int Group_Triangles(std::int32_t* face, int n, Array_I4& first, Array_I4& second, STL_Last_At* last,
                    bool choose, std::int32_t* spare, bool& chosen) {
    chosen = false;
    if (n < 1) return 0;
    const int runs = Parallel_Run_Count(n, 65536);
    std::vector<std::int64_t> low(static_cast<std::size_t>(runs)), high(static_cast<std::size_t>(runs)),
        highest(static_cast<std::size_t>(runs));
    int* number = first.Data();
    int* single = second.Data();
    Parallel_Parts(runs, [&](int r) {
        const int b = static_cast<int>(Parallel_Run_Begin(n, runs, r)),
                  e = static_cast<int>(Parallel_Run_Begin(n, runs, r + 1));
        std::int64_t l = INT64_MAX, h = INT64_MIN, t = INT64_MIN;
        for (int j = b; j < e; ++j) {
            std::int32_t* f = face + 3 * static_cast<std::ptrdiff_t>(j);
            number[j] = (j + 1) * STL_Canonical_Triangle(f);
            single[j] = 0;
            l = std::min<std::int64_t>(l, f[0]);
            h = std::max<std::int64_t>(h, f[0]);
            t = std::max<std::int64_t>(t, f[2]);
        }
        low[static_cast<std::size_t>(r)] = l;
        high[static_cast<std::size_t>(r)] = h;
        highest[static_cast<std::size_t>(r)] = t;
    });
    const std::int64_t lo = *std::min_element(low.begin(), low.end());
    const std::int64_t hi = *std::max_element(high.begin(), high.end());
    const std::int64_t top = *std::max_element(highest.begin(), highest.end());
    Set_Progress(85);
    int groups = n, singles = 0;
    if (n == 1) {
        second(1) = 1; // the grouping leaves a single row as it is
    } else {
        groups = Bucket_Triangles(face, n, lo, hi, top, first, second, last != nullptr ? last->List : nullptr,
                                  choose, spare);
        if (last != nullptr) last->Found = groups != 0;
        chosen = choose && groups != 0;
        if (groups == 0) {
            groups = n;
            Group_Equal_Rows_Hashed_I4(first.Data(), second.Data(), face, groups, singles, 3);
        }
    }
    return groups;
}

} // namespace

int STL_Group_Triangles(std::int32_t* face, int n, Array_I4& first, Array_I4& second) {
    bool chosen = false;
    return Group_Triangles(face, n, first, second, nullptr, false, nullptr, chosen);
}

namespace {

// STL_Merge_Repeated_Triangles; with choose, the members are chosen while the triangles are grouped
// where that can be, and second is then left unset. spare, when given, is work storage of n entries.
int Merge_Repeated_Triangles(std::int32_t* face, int n, Array_I4& first, Array_I4& second, STL_Last_At* last,
                             bool choose, std::int32_t* spare) {
    bool chosen = false;
    const int groups = Group_Triangles(face, n, first, second, last, choose, spare, chosen);
    if (chosen) return groups;
    // The last member of each group in triangle order represents it, with that member's orientation.
    int* number = first.Data();
    int* group = second.Data();
    std::vector<std::uint8_t> alone(static_cast<std::size_t>(std::max(groups, 0)));
    Parallel_Runs(groups, 65536, [&](int, std::int64_t b, std::int64_t e) {
        for (std::int64_t g = b; g < e; ++g) alone[static_cast<std::size_t>(g)] = group[g] == 1;
    });
    Parallel_Runs(n, 65536,
                  [&](int, std::int64_t b, std::int64_t e) { std::copy(number + b, number + e, group + b); });
    // A group of one triangle is that triangle; the members of larger groups are taken in triangle
    // order afterwards, so that the last one stays.
    const int runs = Parallel_Run_Count(n, 65536);
    std::vector<std::vector<int>> shared(static_cast<std::size_t>(runs));
    Parallel_Parts(runs, [&](int r) {
        for (std::int64_t j = Parallel_Run_Begin(n, runs, r), j_end = Parallel_Run_Begin(n, runs, r + 1);
             j < j_end; ++j) {
            const int g = group[j];
            const int a = std::abs(g);
            if (alone[static_cast<std::size_t>(a) - 1])
                number[a - 1] = g < 0 ? -static_cast<int>(j + 1) : static_cast<int>(j + 1);
            else
                shared[static_cast<std::size_t>(r)].push_back(static_cast<int>(j));
        }
    });
    for (const std::vector<int>& members : shared)
        for (const int j : members) {
            const int g = group[j];
            number[std::abs(g) - 1] = g < 0 ? -(j + 1) : j + 1;
        }
    Parallel_Runs(groups, 65536, [&](int, std::int64_t b, std::int64_t e) {
        for (std::int64_t g = b; g < e; ++g)
            if (number[g] < 0) std::swap(face[3 * g], face[3 * g + 2]);
    });
    return groups;
}

} // namespace

int STL_Merge_Repeated_Triangles(std::int32_t* face, int n, Array_I4& first, Array_I4& second) {
    return Merge_Repeated_Triangles(face, n, first, second, nullptr, false, nullptr);
}

namespace {

// The distinct edges of the 3 nf raw edges (slot k of triangle i is raw edge 3 i - 2 + k), as the
// grouping of their rows gives them: s.Edge holds the distinct pairs in ascending order, first(e) the
// distinct number of raw edge e, second(g) 1 for an edge of one triangle and 0 otherwise. The raw
// edges go into buckets by their lower vertex, in raw order, carrying the higher one; each bucket
// (the few edges at one vertex) is then put in order, equal pairs kept in raw order. The triangle
// slots and the first two triangles on each edge are set on the way; the raw edges of further
// triangles on an edge are added to `further`, in raw order. number and single (first and second)
// are left alone when null. opposite, when given, is set to whether the first two triangles on each
// edge run it in opposite directions. False, with nothing changed, when the vertex numbers spread too
// wide for the buckets.
bool Bucket_Edges(STL_Surface_Lists& s, int nf, int* number, int* single, std::vector<int>& further,
                  const std::function<void()>& size_lists, bool* opposite, std::int32_t* last_at) {
    const std::int32_t* face = s.Face.Data();
    const std::int64_t n = 3 * static_cast<std::int64_t>(nf);
    const int runs = Parallel_Run_Count(n, 65536);
    std::vector<std::int64_t> low(static_cast<std::size_t>(runs)), high(static_cast<std::size_t>(runs));
    Parallel_Parts(runs, [&](int r) {
        std::int64_t l = INT64_MAX, h = INT64_MIN;
        for (std::int64_t i = Parallel_Run_Begin(n, runs, r), i_end = Parallel_Run_Begin(n, runs, r + 1);
             i < i_end; ++i) {
            l = std::min<std::int64_t>(l, face[i]);
            h = std::max<std::int64_t>(h, face[i]);
        }
        low[static_cast<std::size_t>(r)] = l;
        high[static_cast<std::size_t>(r)] = h;
    });
    const std::int64_t lo = *std::min_element(low.begin(), low.end());
    const std::int64_t hi = *std::max_element(high.begin(), high.end());
    const std::int64_t spread = hi - lo + 1;
    if (spread > 4 * n + 65536) return false;
    // The corners of raw edge e, the lower first.
    auto ends = [&](std::int64_t e, std::int32_t& a, std::int32_t& b) {
        const std::int64_t k = e % 3;
        const std::int32_t x = face[e], y = face[k == 2 ? e - 2 : e + 1];
        a = std::min(x, y);
        b = std::max(x, y);
    };
    // The raw edge (from 0) with, in the top bit, whether its triangle runs it from the higher
    // vertex down.
    constexpr std::uint32_t DOWN = 0x80000000u;
    struct Entry {
        std::int32_t high;
        std::uint32_t code;
        int Edge() const { return static_cast<int>(code & ~DOWN); }
    };
    Stl_Compact_Key_Buckets<Entry> buckets(
        n, spread,
        [&](std::int64_t e) {
            const std::int32_t x = face[e], y = face[e % 3 == 2 ? e - 2 : e + 1];
            return std::min(x, y) - lo;
        },
        [&](std::int64_t e) {
            const std::int32_t x = face[e], y = face[e % 3 == 2 ? e - 2 : e + 1];
            return Entry{std::max(x, y), static_cast<std::uint32_t>(e) | (x > y ? DOWN : 0u)};
        },
        [](const Entry& x, const Entry& y) { return x.high < y.high; },
        s.Face_Edge.Data()); // the slots are written only once the buckets are made
    size_lists();
    std::int32_t* edge = s.Edge.Data();
    std::int32_t* sides = s.Edge_Face.Data();
    std::int32_t* slot = s.Face_Edge.Data();
    std::vector<std::vector<int>> more(static_cast<std::size_t>(buckets.Parts()));
    std::vector<std::uint8_t> same_way(static_cast<std::size_t>(buckets.Parts()), 0);
    Stl_Compact_Last_At<Entry> last(last_at, lo, spread, hi, buckets);
    const int groups = buckets.Number_Runs([&](int r, int groups) {
        int met = 0;                 // triangles met on the present edge
        std::uint32_t first_way = 0; // the way the first of them runs it
        for (std::int64_t k = buckets.Key_Begin(r); k < buckets.Key_Begin(r + 1); ++k) {
            Entry* b = buckets.Bucket(k);
            Entry* e = buckets.Bucket(k + 1);
            for (Entry* p = b; p < e; ++p) {
                const bool starts = p == b || p[-1].high != p->high;
                const int raw = p->Edge();
                if (starts) {
                    edge[2 * groups] = static_cast<std::int32_t>(lo + k);
                    edge[2 * groups + 1] = p->high;
                    sides[2 * groups + 1] = 0;
                    if (single != nullptr) single[groups] = 1;
                    ++groups;
                    met = 0;
                    first_way = p->code & DOWN;
                    last.Other(p->high, groups);
                } else if (single != nullptr) {
                    single[groups - 1] = 0;
                }
                if (number != nullptr) number[raw] = groups;
                slot[raw] = groups;
                // The raw edges of an edge come in raw order, so in triangle order.
                if (met < 2)
                    sides[2 * (groups - 1) + met] = raw / 3 + 1;
                else
                    more[static_cast<std::size_t>(r)].push_back(raw);
                if (met == 1 && (p->code & DOWN) == first_way) same_way[static_cast<std::size_t>(r)] = 1;
                ++met;
            }
            last.Bucket_End(k, groups);
        }
    });
    if (opposite != nullptr) *opposite = std::find(same_way.begin(), same_way.end(), 1) == same_way.end();
    // The rows after the distinct ones keep the raw edges there, as the grouping of the rows leaves them.
    if (!s.Spare_Rows_Unset)
        Parallel_Runs(n - groups, 65536, [&](int, std::int64_t b, std::int64_t e) {
            for (std::int64_t i = groups + b; i < groups + e; ++i) ends(i, edge[2 * i], edge[2 * i + 1]);
        });
    for (const std::vector<int>& m : more) further.insert(further.end(), m.begin(), m.end());
    std::sort(further.begin(), further.end());
    s.nEdge = groups;
    return true;
}

} // namespace

void STL_Build_Edges(STL_Surface_Lists& s, Array_I4& first, Array_I4& second,
                     const std::function<void(int)>& log_count, bool log_triangle) {
    const int nf = std::max(s.nFace, 0);
    const bool unused = s.Work_Lists_Unused;
    Fatal_Check(s.Face.Count() >= 3 * nf && s.Face_Edge.Count() >= 3 * nf &&
                    (unused || (first.Count() >= 3 * nf && second.Count() >= 3 * nf)),
                "STL_Build_Edges: lists shorter than 3 nFace edges");
    // The edge lists, sized first where the caller has them sized here.
    bool sized = false;
    auto size_lists = [&] {
        if (sized) return;
        sized = true;
        if (s.Size_Edge_Lists) s.Size_Edge_Lists();
        Fatal_Check(s.Edge.Count() >= 6 * nf && s.Edge_Face.Count() >= 6 * nf &&
                        s.Edge_Type.Count() >= 3 * nf,
                    "STL_Build_Edges: lists shorter than 3 nFace edges");
    };
    if (!s.Size_Edge_Lists || !s.Spare_Rows_Unset) size_lists();
    // Three edges per triangle, each with its lower vertex first; the links are cleared (the buckets
    // write every side of the distinct edges, so with the spare rows left alone only the grouping of
    // the rows needs them cleared).
    const std::int64_t n = 3 * static_cast<std::int64_t>(nf);
    auto clear_links = [&] {
        Parallel_Runs(n, 65536, [&](int, std::int64_t b, std::int64_t e) {
            std::fill(s.Edge_Face.Data() + 2 * b, s.Edge_Face.Data() + 2 * e, 0);
            std::fill(s.Edge_Type.Data() + b, s.Edge_Type.Data() + e, 0);
        });
    };
    if (!s.Spare_Rows_Unset) clear_links();
    if (!unused)
        Parallel_Runs(n, 65536, [&](int, std::int64_t b, std::int64_t e) {
            std::fill(second.Data() + b, second.Data() + e, 0);
        });
    s.nEdge = 3 * nf;
    Set_Progress(95);
    log_count(s.nEdge);

    // One edge per distinct pair: first(e) becomes the distinct number of raw edge e.
    Set_Progress(95);
    std::vector<int> further; // raw edges (from 0) of the triangles past the first two on an edge
    if (s.Opposite_Sides != nullptr) *s.Opposite_Sides = false;
    if (nf >= 1 &&
        Bucket_Edges(s, nf, unused ? nullptr : first.Data(), unused ? nullptr : second.Data(), further,
                     size_lists, s.Opposite_Sides, s.Last_Edge != nullptr ? s.Last_Edge->List : nullptr)) {
        if (s.Last_Edge != nullptr) s.Last_Edge->Found = true;
        Set_Progress(100);
        Parallel_Runs(s.nEdge, 65536, [&](int, std::int64_t b, std::int64_t e) {
            std::fill(s.Edge_Type.Data() + b, s.Edge_Type.Data() + e, 1);
        });
        log_count(s.nEdge);
    } else {
        size_lists();
        if (s.Spare_Rows_Unset) clear_links();
        // Work lists of its own where the caller left them out.
        Array_I4 own_first, own_second;
        if (unused) {
            Parallel_Resize_Cleared(own_first, static_cast<int>(n));
            Parallel_Resize_Cleared(own_second, static_cast<int>(n));
        }
        Array_I4& first_work = unused ? own_first : first;
        Array_I4& second_work = unused ? own_second : second;
        for (int i = 1; i <= nf; ++i) {
            for (int k = 0; k < 3; ++k) {
                const int e = 3 * i - 2 + k;
                const std::int32_t a = s.Face(3 * i - 2 + k), b = s.Face(3 * i - 2 + (k + 1) % 3);
                s.Edge(2 * e - 1) = std::min(a, b);
                s.Edge(2 * e) = std::max(a, b);
            }
        }
        for (int i = 1; i <= s.nEdge; ++i) first_work(i) = i;
        int singles = 0;
        Group_Equal_Rows_Hashed_I4(first_work.Data(), second_work.Data(), s.Edge.Data(), s.nEdge, singles, 2);
        Set_Progress(100);
        for (int i = 1; i <= s.nEdge; ++i) s.Edge_Type(i) = 1;
        log_count(s.nEdge);

        for (int i = 1; i <= 3 * nf; ++i) s.Face_Edge(i) = first_work(i);

        // The first two triangles on an edge are its sides.
        for (int j = 1; j <= nf; ++j) {
            for (int k = 1; k <= 3; ++k) {
                const int e = std::abs(s.Face_Edge(3 * (j - 1) + k));
                if (s.Edge_Face(2 * e - 1) == 0)
                    s.Edge_Face(2 * e - 1) = j;
                else if (s.Edge_Face(2 * e) == 0)
                    s.Edge_Face(2 * e) = j;
                else
                    further.push_back(3 * (j - 1) + k - 1);
            }
        }
    }

    // Each further triangle on an edge marks it.
    for (const int raw : further) {
        const int j = raw / 3 + 1;
        const int e = std::abs(s.Face_Edge(raw + 1));
        ++s.nMulti;
        s.Edge_Type(e) = STL_EDGE_NONMANIFOLD;
        if (log_triangle) {
            Log_Write_Values("T3.Face",
                             {double(s.Face(3 * j - 2)), double(s.Face(3 * j - 1)), double(s.Face(3 * j))});
            Log_Write_Values("T3.Edge", {double(s.Face_Edge(3 * j - 2)), double(s.Face_Edge(3 * j - 1)),
                                         double(s.Face_Edge(3 * j))});
        }
        Log_Write_Values("T3.Edge -> E2.Face", {double(e), double(STL_EDGE_NONMANIFOLD)});
    }
}

namespace {

// The edge lists the edge building fills sized for n edges as STL_Resize_E2 does, the new elements
// cleared, except those of the first `built` edges that the building writes whole (the pairs, and the
// sides and types it clears): these are left for it to write, so that they are not cleared twice.
void Size_Edges(STL_Model_E2& e, int n, int built) {
    auto size = [](Array_I4& list, int count, int written) {
        const int kept = std::min(list.Count(), count);
        list.Resize_Unset(count);
        const int from = std::max(kept, std::min(written, count));
        if (count > from) Parallel_Fill(list.Data() + from, count - from, 0);
    };
    size(e.Edge, Group_Length(2, n), Group_Length(2, built));
    size(e.Face, Group_Length(2, n), Group_Length(2, built));
    size(e.Type, n, built);
}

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
    std::vector<int> number, at;
    int d = n;
    // Distinct points are sorted and grouped where they are; otherwise one copy of each point.
    std::vector<float> copies;
    float* points = v.XYZ.Data();
    if (!distinct) {
        number.resize(static_cast<std::size_t>(n));
        d = Hash_Equal_Rows_R4(v.XYZ.Data(), n, 3, number.data(), at);
        copies.resize(3 * static_cast<std::size_t>(d));
        for (int k = 0; k < d; ++k) std::copy_n(v.XYZ.At(3 * at[k] + 1), 3, copies.begin() + 3 * k);
        points = copies.data();
    }
    // Work lists that the sort and the grouping write whole (on the threads), not cleared first.
    const auto rank = std::make_unique_for_overwrite<int[]>(static_cast<std::size_t>(d));
    const auto order = std::make_unique_for_overwrite<int[]>(static_cast<std::size_t>(d));
    const auto flags = std::make_unique_for_overwrite<int[]>(static_cast<std::size_t>(d));
    Parallel_Runs(d, 65536, [&](int, std::int64_t b, std::int64_t e) {
        for (std::int64_t k = b; k < e; ++k) rank[static_cast<std::size_t>(k)] = static_cast<int>(k + 1);
    });
    Sort_Distinct_Rows_R4(rank.get(), order.get(), points, d, 3);
    int groups = d, singles = 0;
    Group_Near_Rows_R4(rank.get(), flags.get(), points, tol, groups, singles, 3);
    Parallel_Runs(n, 65536, [&](int, std::int64_t b, std::int64_t e) {
        for (std::int64_t i = b; i < e; ++i)
            first.Data()[i] =
                rank[distinct ? static_cast<std::size_t>(i) : static_cast<std::size_t>(number[i] - 1)];
    });
    if (!distinct)
        Parallel_Runs(3 * static_cast<std::int64_t>(groups), 65536, [&](int, std::int64_t b, std::int64_t e) {
            std::copy(points + b, points + e, v.XYZ.Data() + b);
        });
    v.nXYZ = groups;
}

// Vertices that no triangle uses go (a dropped facet leaves none behind); the others keep their
// order. first is work storage of nXYZ entries. all_used says that every vertex is known to be a
// corner of a triangle kept, which spares the search. True when vertices were dropped (the others
// then have new numbers).
bool Drop_Unused_Vertices(STL_Model& model, Array_I4& first, bool all_used) {
    STL_Model_V3& v = model.V3;
    STL_Model_T3& t = model.T3;
    const std::int64_t corners = 3 * static_cast<std::int64_t>(t.nFace);
    std::int32_t* used = first.Data();
    std::int32_t* face = t.Face.Data();
    if (all_used) {
        Parallel_Fill(v.Type.Data(), v.nXYZ, 1);
        return false;
    }
    Parallel_Runs(v.nXYZ, 65536,
                  [&](int, std::int64_t b, std::int64_t e) { std::fill(used + b, used + e, 0); });
    Parallel_Runs(corners, 65536, [&](int, std::int64_t b, std::int64_t e) {
        for (std::int64_t i = b; i < e; ++i)
            std::atomic_ref<std::int32_t>(used[face[i] - 1]).store(1, std::memory_order_relaxed);
    });
    std::atomic<bool> all{true};
    Parallel_Runs(v.nXYZ, 65536, [&](int, std::int64_t b, std::int64_t e) {
        if (std::find(used + b, used + e, 0) != used + e) all = false;
    });
    if (!all) {
        int kept = 0;
        for (int i = 1; i <= v.nXYZ; ++i) {
            if (first(i) == 0) continue;
            first(i) = ++kept;
            if (kept != i) std::copy_n(v.XYZ.At(3 * i - 2), 3, v.XYZ.At(3 * kept - 2));
        }
        Parallel_Runs(corners, 65536, [&](int, std::int64_t b, std::int64_t e) {
            for (std::int64_t i = b; i < e; ++i) face[i] = used[face[i] - 1];
        });
        v.nXYZ = kept;
    }
    // Every vertex kept in place keeps its number.
    Parallel_Runs(v.nXYZ, 65536, [&](int, std::int64_t b, std::int64_t e) {
        std::fill(v.Type.Data() + b, v.Type.Data() + e, 1);
    });
    return !all;
}

// list(x) = the largest i for which x is one of the `per` entries of item i (from 1), items in
// 1 .. n of rows; every entry of list in 1 .. count is met by some item. Items in ascending order of
// their smallest entry (edges and triangles after the grouping) hold each x as smallest entry in one
// block, after every item that holds x otherwise: the end of that block is the answer, and only an x
// that is nobody's smallest entry needs the items walked for it. Any other order: each part of the
// entries walks all items.
void Last_Item_At(std::int32_t* list, int count, const std::int32_t* rows, int n, int per) {
    auto low = [&](std::int64_t i) {
        const std::int32_t* r = rows + per * i;
        return per == 2 ? std::min(r[0], r[1]) : std::min({r[0], r[1], r[2]});
    };
    std::atomic<bool> ascending{true};
    Parallel_Runs(n - 1, 65536, [&](int, std::int64_t b, std::int64_t e) {
        for (std::int64_t i = b; i < e; ++i)
            if (low(i + 1) < low(i)) {
                ascending = false;
                return;
            }
    });
    if (!ascending) {
        const int parts = std::min(Parallel_Run_Count(count, 65536), Parallel_Threads());
        const std::int64_t entries = static_cast<std::int64_t>(per) * n;
        Parallel_Parts(parts, [&](int r) {
            const auto b = static_cast<std::uint32_t>(Parallel_Run_Begin(count, parts, r));
            const auto size = static_cast<std::uint32_t>(Parallel_Run_Begin(count, parts, r + 1)) - b;
            for (std::int64_t q = 0; q < entries; ++q) {
                const std::uint32_t x = static_cast<std::uint32_t>(rows[q] - 1) - b;
                if (x < size) list[b + x] = static_cast<std::int32_t>(q / per + 1);
            }
        });
        return;
    }
    Parallel_Runs(count, 65536,
                  [&](int, std::int64_t b, std::int64_t e) { std::fill(list + b, list + e, 0); });
    // The ends of the blocks: one writer per x.
    Parallel_Runs(n, 65536, [&](int, std::int64_t b, std::int64_t e) {
        for (std::int64_t i = b; i < e; ++i) {
            const std::int32_t x = low(i);
            if (i + 1 == n || low(i + 1) != x) list[x - 1] = static_cast<std::int32_t>(i + 1);
        }
    });
    std::vector<std::uint8_t> open(static_cast<std::size_t>(count));
    Parallel_Runs(count, 65536, [&](int, std::int64_t b, std::int64_t e) {
        for (std::int64_t x = b; x < e; ++x) open[static_cast<std::size_t>(x)] = list[x] == 0;
    });
    Parallel_Runs(n, 65536, [&](int, std::int64_t b, std::int64_t e) {
        for (std::int64_t i = b; i < e; ++i)
            for (int q = 0; q < per; ++q) {
                const std::int32_t x = rows[per * i + q];
                if (!open[static_cast<std::size_t>(x) - 1]) continue;
                std::atomic_ref<std::int32_t> at(list[x - 1]);
                std::int32_t old = at.load(std::memory_order_relaxed);
                const auto item = static_cast<std::int32_t>(i + 1);
                while (old < item && !at.compare_exchange_weak(old, item, std::memory_order_relaxed)) {
                }
            }
    });
}

} // namespace

bool STL_Compact(STL_Model& model, bool distinct_corners) {
    STL_Model_V3& v = model.V3;
    STL_Model_E2& e = model.E2;
    STL_Model_T3& t = model.T3;
    Log_Write_Values("STL_Compact", {double(v.nXYZ)});
    Log_Write_Values("STL_Compact", {double(e.nEdge)});
    Log_Write_Values("STL_Compact", {double(t.nFace)});
    model.nMulti = model.nNull = model.nOpen = 0;
    v.nXYZ = std::max(v.nXYZ, 0);
    t.nFace = std::max(t.nFace, 0);
    if (v.nXYZ == 0 && t.nFace == 0) return false;
    Fatal_Check(v.XYZ.Count() >= 3 * v.nXYZ && v.Edge.Count() >= v.nXYZ && v.Face.Count() >= v.nXYZ &&
                    v.Type.Count() >= v.nXYZ,
                "STL_Compact: vertex lists shorter than nXYZ");
    Fatal_Check(t.Face.Count() >= 3 * t.nFace && t.Edge.Count() >= 3 * t.nFace &&
                    t.Norm.Count() >= 3 * t.nFace && t.Type.Count() >= t.nFace,
                "STL_Compact: triangle lists shorter than nFace");

    // Work lists of one entry per vertex or triangle: the edge building needs none of its own.
    Array_I4 first, second;
    const int n = std::max(v.nXYZ, t.nFace);
    Parallel_Resize_Cleared(first, n);
    Parallel_Resize_Cleared(second, n);
    const int read_faces = t.nFace;
    if (!(model.Tol / 10.0f >= EPS_R4))
        model.Tol = EPS_R4;
    else
        model.Tol /= 10.0f;

    // Corners that coincide within the tolerance: first(i) becomes the new number of vertex i.
    const int old_vertices = v.nXYZ;
    Merge_Corners(v, model.Tol, distinct_corners, first);
    // A corner naming no vertex becomes 0; its triangle is dropped below.
    std::atomic<bool> all_kept{true};
    Parallel_Runs(t.nFace, 65536, [&](int, std::int64_t b, std::int64_t e) {
        std::int32_t* face = t.Face.Data();
        bool kept = true;
        for (std::int64_t j = b; j < e; ++j) {
            std::int32_t* f = face + 3 * j;
            for (int q = 0; q < 3; ++q) f[q] = f[q] >= 1 && f[q] <= old_vertices ? first.Data()[f[q] - 1] : 0;
            kept = kept && t.Type.Data()[j] >= 0 && f[0] != 0 && f[1] != 0 && f[2] != 0 && f[0] != f[1] &&
                   f[1] != f[2] && f[2] != f[0];
        }
        if (!kept) all_kept = false;
    });

    // Deleted, degenerate and invalid triangles go.
    if (!all_kept) {
        int kept = 0;
        for (int j = 1; j <= t.nFace; ++j) {
            const std::int32_t a = t.Face(3 * j - 2), b = t.Face(3 * j - 1), c = t.Face(3 * j);
            if (t.Type(j) < 0 || a == 0 || b == 0 || c == 0 || a == b || b == c || c == a) continue;
            if (++kept != j) Move_Triangle(t, j, kept);
        }
        t.nFace = kept;
    }
    Log_Write_Values("STL_Compact-Model.T3.nFace", {double(t.nFace)});

    // Triangles on the same three vertices become one, with orientation and normal of the last.
    // The highest triangle at each vertex is found by the grouping on the way, and the highest edge
    // by the edge building, unless vertices are dropped in between.
    STL_Last_At last_face{v.Face.Data()}, last_edge{v.Edge.Data()};
    // The triangles' edge slots serve the grouping as work storage (they are written whole later).
    const int distinct =
        Merge_Repeated_Triangles(t.Face.Data(), t.nFace, first, second, &last_face, true, t.Edge.Data());
    Log_Write_Values("STL_Compact-Model.T3.nFace", {double(distinct)});
    if (t.nFace > 0) {
        // The normals as they were, kept in the triangles' edge slots (3 nFace entries, written
        // whole by the edge building), so that no further list of their size is needed.
        std::int32_t* normals = t.Edge.Data();
        Parallel_Runs(3 * static_cast<std::int64_t>(t.nFace), 65536,
                      [&](int, std::int64_t b, std::int64_t e) {
                          std::memcpy(normals + b, t.Norm.Data() + b, static_cast<std::size_t>(e - b) * 4);
                      });
        Parallel_Runs(distinct, 65536, [&](int, std::int64_t b, std::int64_t e) {
            for (std::int64_t g = b; g < e; ++g) {
                const int j = std::abs(first.Data()[g]);
                std::memcpy(t.Norm.Data() + 3 * g, normals + 3 * static_cast<std::size_t>(j - 1), 12);
                t.Type.Data()[g] = 1;
            }
        });
    }
    t.nFace = distinct;
    // Read with distinct corners, every vertex is the corner of a facet; while no triangle is dropped,
    // each group of merged vertices and each set of repeated triangles keeps its corners in use.
    if (Drop_Unused_Vertices(model, first, distinct_corners && all_kept)) last_face.Found = false;
    Set_Progress(90);

    // Room for three edges per triangle read (the import leaves the edge lists to this step). Lists
    // sized here are cut to the edges found afterwards, so the rows past them are never touched (a
    // closed surface keeps half of them); every user of the lists bounds them by their counts or
    // makes room before adding edges.
    // The building needs neither work list: their memory goes to its buckets.
    first.Free();
    second.Free();
    const bool short_edges =
        e.Edge.Count() < 6 * read_faces || e.Face.Count() < 6 * read_faces || e.Type.Count() < 3 * read_faces;
    STL_Surface_Lists lists{t.Face, t.Edge,  t.nFace,      e.Edge,      e.Face,
                            e.Type, e.nEdge, model.nMulti, short_edges, true};
    bool opposite = false;
    lists.Opposite_Sides = &opposite;
    lists.Last_Edge = &last_edge;
    if (short_edges) lists.Size_Edge_Lists = [&] { Size_Edges(e, 3 * t.nFace, 3 * t.nFace); };
    STL_Build_Edges(
        lists, first, second,
        [](int count) { Log_Write_Values("Model.E2.nEdge-Model.E2.nEdge", {double(count)}); }, true);

    // The angles and lengths the building does not use come after its buckets are gone, so that
    // they do not add to the largest memory the step takes.
    if (short_edges) {
        e.Edge.Truncate(Group_Length(2, e.nEdge));
        e.Face.Truncate(Group_Length(2, e.nEdge));
        e.Type.Truncate(e.nEdge);
        Parallel_Resize_Cleared(e.Angl, e.nEdge);
        Parallel_Resize_Cleared(e.Leng, e.nEdge);
    }

    // One edge and one triangle per vertex: the highest-numbered ones (every vertex is on a triangle
    // now, and no edge or triangle is deleted).
    if (!last_edge.Found) Last_Item_At(v.Edge.Data(), v.nXYZ, e.Edge.Data(), e.nEdge, 2);
    if (!last_face.Found) Last_Item_At(v.Face.Data(), v.nXYZ, t.Face.Data(), t.nFace, 3);

    Log_Write_Values("Model.V3.nXYZ -STL_Compact", {double(v.nXYZ)});
    Log_Write_Values("Model.E2.nEdge-STL_Compact", {double(e.nEdge)});
    Log_Write_Values("Model.T3.nFace-STL_Compact", {double(t.nFace)});
    return opposite;
}
