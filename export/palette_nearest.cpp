/*
 * Finds the palette entry nearest to a colour by squared distance, in two ways that give the same
 * index for levels 0 to 255. The grid search tries the colour's own cell, or a filled one along
 * the axes, for a first bound, then the cells within that bound, and compares every entry only if
 * these yield nothing. The table lists, when a cell is first asked for, the few entries that can
 * win in it, and compares them four at a time; ties go back to the grid search. The blocks repack
 * short lists for threads that share them. Palette and grid must stay as they were built while any
 * of this is in use.
 */
#include "export/palette_nearest.h"
#include "export/palette_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

// Keeps the first n - 2 entries, sorts them and moves them up one place, so that black takes index
// 0 and white index n - 1. Whatever the last two entries held on entry is lost. Duplicates stay.
void Palette_Sort(std::uint8_t* palette, std::int32_t n) {
    std::vector<std::uint32_t> rows;
    rows.reserve(static_cast<std::size_t>(std::max(n - 2, 0)));
    for (std::int32_t e = 0; e < n - 2; ++e) {
        const std::uint8_t* p = palette + 3 * e;
        // Packing the first byte highest makes the integer order the order by first, then second,
        // then third channel. The copy also lets the entries be written back one place up without
        // overwriting any not yet read.
        rows.push_back(std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2]);
    }
    std::sort(rows.begin(), rows.end());
    palette[0] = palette[1] = palette[2] = 0;
    for (std::size_t e = 0; e < rows.size(); ++e) {
        std::uint8_t* p = palette + 3 * (e + 1);
        p[0] = static_cast<std::uint8_t>(rows[e] >> 16);
        p[1] = static_cast<std::uint8_t>(rows[e] >> 8);
        p[2] = static_cast<std::uint8_t>(rows[e]);
    }
    std::uint8_t* white = palette + 3 * (n - 1);
    white[0] = white[1] = white[2] = 255;
}

namespace {

// Both sides are whole numbers, so the result is whole too: below 1 means an exact match, which
// the searches use to stop early.
double Palette_Distance2(const std::int16_t colour[3], const std::uint8_t* p) {
    const double dr = colour[0] - p[0], dg = colour[1] - p[1], db = colour[2] - p[2];
    return dr * dr + dg * dg + db * db;
}

// Takes entry e (1-based) as the answer.
void Palette_Nearest_Take(std::int32_t e, const std::uint8_t* palette, std::int16_t out_colour[3],
                          std::int16_t& index, std::int32_t& flag) {
    const std::uint8_t* p = palette + 3 * (e - 1);
    out_colour[0] = p[0];
    out_colour[1] = p[1];
    out_colour[2] = p[2];
    index = static_cast<std::int16_t>(e - 1);
    flag = 1;
}

// True when the cell at 1-based grid position (i, j, k) exists and holds at least one entry.
bool Palette_Cell_Lists(std::int32_t i, std::int32_t j, std::int32_t k) {
    const Palette_Grid_Record& g = Palette_Grid;
    // Cells are numbered from 1 with i running fastest: in a grid of 10 by 10 by 10, position (3,
    // 2, 1) is cell 3 + 10 * (1 + 10 * 0) = 13.
    const std::int32_t cell = i + g.nDiv[0] * ((j - 1) + g.nDiv[1] * (k - 1));
    return cell >= 1 && cell <= g.nCell && g.Cell.Cell(cell).nItem > 0;
}

// The nearest cell that lists entries along the six axis directions from (i, j, k); 0 when none.
std::int32_t Palette_Axis_Cell(std::int32_t i, std::int32_t j, std::int32_t k) {
    const Palette_Grid_Record& g = Palette_Grid;
    static const int step[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    // `nearest` bounds the later walks too: once a cell is found 3 steps away, the other
    // directions look only 1 and 2 steps out, so on equal distance the earlier direction wins.
    std::int32_t nearest = 256, found = 0;
    for (const auto& s : step) {
        for (std::int32_t dist = 1; dist < nearest; ++dist) {
            const std::int32_t a = i + s[0] * dist, b = j + s[1] * dist, c = k + s[2] * dist;
            if (a < 1 || a > g.nDiv[0] || b < 1 || b > g.nDiv[1] || c < 1 || c > g.nDiv[2]) break;
            if (Palette_Cell_Lists(a, b, c)) {
                nearest = dist;
                found = a + g.nDiv[0] * ((b - 1) + g.nDiv[1] * (c - 1));
                break;
            }
        }
        if (nearest == 1) break;
    }
    return found;
}

} // namespace

// Looks in one cell for an entry no farther than best2, lowering best2 as it goes. `entry` comes
// back as the 1-based number of the last one accepted, or 0 when the cell has none, in which case
// the caller's earlier answer stands. The cell's items must be in ascending order of red, as both
// loops stop on it.
void Palette_Search_Cell(std::int32_t cell, double& best2, const std::int16_t colour[3],
                         const std::uint8_t* palette, std::int32_t& entry) {
    entry = 0;
    const Palette_Grid_Record& g = Palette_Grid;
    if (cell < 1 || cell > g.nCell) return;
    const Palette_Cell& c = g.Cell.Cell(cell);
    // The search starts in the middle of the list and goes down, then up. With one item m is 0,
    // and only the upward loop sees it.
    const std::int32_t m = c.nItem / 2;
    const double R = colour[0], G = colour[1], B = colour[2];
    double d = std::sqrt(best2);
    // Returns true when the search is over (an exact match).
    auto look = [&](std::int32_t e, const std::uint8_t* p) {
        // An entry more than d away in green or blue alone cannot be within the best distance, so
        // the full sum is spared.
        if (G < p[1] - d || G > p[1] + d || B < p[2] - d || B > p[2] + d) return false;
        const double D = Palette_Distance2(colour, p);
        // An equal distance is accepted, so among ties the entry met last wins. The result
        // therefore depends on the order in which cells and items are visited; changing that order
        // changes indices.
        if (D > best2) return false;
        entry = e;
        best2 = D;
        d = std::sqrt(D);
        return D < 1;
    };
    for (std::int32_t pos = m; pos >= 1; --pos) {
        const std::int32_t e = c.Item[static_cast<std::size_t>(pos - 1)];
        if (e == 0) continue;
        const std::uint8_t* p = palette + 3 * (e - 1);
        // Too much red for the present bound, but entries further down have less, so the walk goes
        // on.
        if (p[0] - d > R) continue;
        if (p[0] + d < R) break; // the rest have smaller red
        if (look(e, p)) return;
    }
    for (std::int32_t pos = m + 1; pos <= c.nItem; ++pos) {
        const std::int32_t e = c.Item[static_cast<std::size_t>(pos - 1)];
        if (e == 0) continue;
        const std::uint8_t* p = palette + 3 * (e - 1);
        if (p[0] - d > R) return; // the rest have larger red
        if (R > p[0] + d) continue;
        if (look(e, p)) return;
    }
}

// Answers from the cache when it holds a valid index for the colour, and otherwise searches. The
// cache is only read here; storing a new answer is left to the caller.
void Palette_Nearest(const std::int16_t colour[3], std::int16_t out_colour[3], const std::uint8_t* palette,
                     const std::int16_t* cache, std::int32_t n, std::int16_t& index, std::int32_t& flag) {
    flag = 0;
    // The colour may lie outside 0 to 255, where the cache has no place for it; such colours go
    // straight to the search.
    if (colour[0] >= 0 && colour[0] <= 255 && colour[1] >= 0 && colour[1] <= 255 && colour[2] >= 0 &&
        colour[2] <= 255) {
        index = cache[Color_Index_Cache_At(colour[0], colour[1], colour[2])];
        if (index >= 0 && index < n) {
            Palette_Nearest_Take(index + 1, palette, out_colour, index, flag);
            return;
        }
    }
    Palette_Nearest_Search(colour, out_colour, palette, n, index, flag);
}

// Sets out_colour, index and flag 1 for any n of at least 1; with an empty palette flag stays 0
// and index is -1. The grid must have been built from this same palette.
void Palette_Nearest_Search(const std::int16_t colour[3], std::int16_t out_colour[3],
                            const std::uint8_t* palette, std::int32_t n, std::int16_t& index,
                            std::int32_t& flag) {
    flag = 0;
    index = -1;
    if (n < 1) return;
    std::int32_t i, j, k, first;
    Palette_Grid_Cell(colour[0], colour[1], colour[2], i, j, k, first);
    // 65025 is 255 squared: the first cell is searched for entries within 255 levels.
    double best2 = 65025.0;
    std::int32_t entry = 0;
    const Palette_Grid_Record& g = Palette_Grid;
    const bool own_lists = first >= 1 && first <= g.nCell && g.Cell.Cell(first).nItem > 0;
    if (!own_lists) {
        const std::int32_t axis = Palette_Axis_Cell(i, j, k);
        if (axis == 0) {
            if (n / 2 >= 1) {
                // With nothing along the axes, the middle entry (128 of 256) serves as a first
                // guess, only to give the box below a radius.
                entry = n / 2;
                best2 = Palette_Distance2(colour, palette + 3 * (entry - 1));
            }
        } else {
            // `first` now names the cell searched, so that the box loop does not search it again.
            first = axis;
            Palette_Search_Cell(first, best2, colour, palette, entry);
        }
    } else {
        Palette_Search_Cell(first, best2, colour, palette, entry);
    }
    if (entry == 0) {
        best2 = 65025.0;
    } else {
        Palette_Nearest_Take(entry, palette, out_colour, index, flag);
        if (best2 < 1) return;
    }
    // Any entry as near as the best lies within r levels in each channel. For best2 = 50 the root
    // is 7.07 and r is 8, so the box reaches 8 levels each way; rounding up keeps cells at the
    // edge from being missed.
    const std::int32_t r = static_cast<std::int32_t>(std::sqrt(best2)) + 1;
    std::int32_t i0, j0, k0, i1, j1, k1, corner;
    Palette_Grid_Cell(colour[0] - r, colour[1] - r, colour[2] - r, i0, j0, k0, corner);
    Palette_Grid_Cell(colour[0] + r, colour[1] + r, colour[2] + r, i1, j1, k1, corner);
    for (std::int32_t c = k0; c <= k1; ++c) {
        for (std::int32_t b = j0; b <= j1; ++b) {
            for (std::int32_t a = i0; a <= i1; ++a) {
                const std::int32_t cell = a + g.nDiv[0] * ((b - 1) + g.nDiv[1] * (c - 1));
                if (cell == first) continue;
                Palette_Search_Cell(cell, best2, colour, palette, entry);
                // Zero means this cell had nothing as near; the answer taken earlier must not be
                // overwritten.
                if (entry == 0) continue;
                Palette_Nearest_Take(entry, palette, out_colour, index, flag);
                if (best2 < 1) return;
            }
        }
    }
    if (flag == 1) return;
    // No entry lies within 255 levels in the cells searched: compare them all.
    double nearest = -1.0;
    for (std::int32_t e = 1; e <= n; ++e) {
        const double D = Palette_Distance2(colour, palette + 3 * (e - 1));
        // Here the comparison is strict, so the first of several equally near entries is kept. The
        // -1 start marks that none has been compared yet.
        if (nearest < 0 || D < nearest) {
            nearest = D;
            entry = e;
        }
    }
    Palette_Nearest_Take(entry, palette, out_colour, index, flag);
}

namespace {

// Four 32-bit lanes: the candidates of a cell are compared four at a time.
using Palette_Lanes = std::int32_t __attribute__((vector_size(16)));

// A level no colour has: padding candidates lie so far off that they are never the nearest.
constexpr std::int32_t PALETTE_TABLE_FAR = 10000;

// The candidates among `entries` (0-based indices) for the cube of `side` levels from lo: those that
// can come nearer to a point of it than the least farthest distance of any of them.
void Palette_Nearest_Table_Pick(const Palette_Nearest_Table& t, const std::int32_t lo[3], std::int32_t side,
                                const std::int16_t* entries, std::int32_t count,
                                std::vector<std::int16_t>& out) {
    std::int32_t least_far2 = std::numeric_limits<std::int32_t>::max();
    // Holds one value per candidate, so count may not exceed 256; Palette_Nearest_Table_Make
    // clamps n to that.
    std::int32_t near2[256];
    for (std::int32_t k = 0; k < count; ++k) {
        const std::uint8_t* p = t.Palette + 3 * entries[k];
        std::int32_t n2 = 0, f2 = 0;
        for (int a = 0; a < 3; ++a) {
            const std::int32_t hi = lo[a] + side - 1;
            // Distance from the entry to the nearest level of the cube on this axis, 0 when it
            // lies inside; `far` is the distance to the farther end.
            const std::int32_t out_by = p[a] < lo[a] ? lo[a] - p[a] : (p[a] > hi ? p[a] - hi : 0);
            const std::int32_t far = std::max(std::abs(p[a] - lo[a]), std::abs(p[a] - hi));
            n2 += out_by * out_by;
            f2 += far * far;
        }
        near2[k] = n2;
        // Every point of the cube has some entry within this distance, so one whose nearest
        // approach is farther can never win. For the cube 0 to 7, entry (0, 0, 0) has farthest 3 *
        // 49 = 147; (20, 0, 0) comes no nearer than 13 * 13 = 169 and is dropped, while (19, 0, 0)
        // with 144 stays.
        least_far2 = std::min(least_far2, f2);
    }
    out.clear();
    for (std::int32_t k = 0; k < count; ++k)
        if (near2[k] <= least_far2) out.push_back(entries[k]);
}

// Lists the candidates of cell `cell` (8 levels a side) at the end of Items, in groups of four
// (reds, greens, blues, indices), picked from those of its coarse cell (32 levels a side), which are
// picked from every entry when the coarse cell is first met. Every entry that is nearest to a point
// of the cell is nearest to a point of the coarse cell, so the coarse list holds it.
void Palette_Nearest_Table_List(Palette_Nearest_Table& t, std::int32_t cell) {
    const std::int32_t i = cell & 31, j = cell >> 5 & 31, k = cell >> 10 & 31;
    const std::int32_t coarse = (i >> 2) | (j >> 2) << 3 | (k >> 2) << 6;
    std::vector<std::int16_t>& wide = t.Coarse[static_cast<std::size_t>(coarse)];
    // Empty can stand for "not picked yet" because a pick from at least one entry is never empty:
    // the entry that sets the least farthest distance passes its own test.
    if (wide.empty()) {
        std::vector<std::int16_t> every(static_cast<std::size_t>(t.n));
        for (std::int32_t e = 0; e < t.n; ++e)
            every[static_cast<std::size_t>(e)] = static_cast<std::int16_t>(e);
        const std::int32_t lo[3] = {32 * (i >> 2), 32 * (j >> 2), 32 * (k >> 2)};
        Palette_Nearest_Table_Pick(t, lo, 32, every.data(), t.n, wide);
    }
    const std::int32_t lo[3] = {8 * i, 8 * j, 8 * k};
    std::vector<std::int16_t> picked;
    Palette_Nearest_Table_Pick(t, lo, 8, wide.data(), static_cast<std::int32_t>(wide.size()), picked);
    const std::size_t groups = (picked.size() + 3) / 4;
    const std::size_t start = t.Items.size();
    // Unused lanes of the last group keep the far value: 9 candidates take 3 groups, 48 numbers,
    // with 3 lanes of padding. Three squares of 10000 add up to 300 million, which still fits 32
    // bits.
    t.Items.resize(start + 16 * groups, PALETTE_TABLE_FAR);
    std::int32_t* group = t.Items.data() + start;
    for (std::size_t c = 0; c < picked.size(); ++c) {
        const std::uint8_t* p = t.Palette + 3 * picked[c];
        std::int32_t* g = group + 16 * (c / 4);
        for (int a = 0; a < 3; ++a) g[4 * a + c % 4] = p[a];
        g[12 + c % 4] = picked[c];
    }
    // An offset is stored, not a pointer, since a later resize may move Items.
    t.First[static_cast<std::size_t>(cell)] = static_cast<std::int32_t>(start);
    t.Count[static_cast<std::size_t>(cell)] = static_cast<std::int32_t>(picked.size());
}

} // namespace

// Lists nothing yet: -1 in First marks a cell whose list is made on first use. The table keeps the
// palette pointer, so the palette has to outlive it, and a changed palette needs a new call.
void Palette_Nearest_Table_Make(Palette_Nearest_Table& table, const std::uint8_t* palette, std::int32_t n) {
    table.Palette = palette;
    table.n = std::clamp(n, std::int32_t{0}, std::int32_t{256});
    table.First.assign(32 * 32 * 32, -1);
    table.Count.assign(32 * 32 * 32, 0);
    table.Coarse.assign(8 * 8 * 8, {});
    table.Items.clear();
}

void Palette_Nearest_Blocks_Make(Palette_Nearest_Blocks& blocks) {
    // The states start at 0, meaning unclaimed. The blocks are left unset, so one may be read only
    // after its state says it is made.
    blocks.State = std::make_unique<std::atomic<std::uint8_t>[]>(32 * 32 * 32);
    blocks.Block = std::make_unique_for_overwrite<Palette_Nearest_Block[]>(32 * 32 * 32);
}

// Makes the block of one cell unless another thread has claimed it, and returns the state: the one
// found, which may still be PALETTE_BLOCK_MAKING, or the one reached. The claim covers the block,
// not `table`, which can grow here, so threads filling at the same time must each bring their own
// table.
std::uint8_t Palette_Nearest_Blocks_Fill(Palette_Nearest_Blocks& blocks, Palette_Nearest_Table& table,
                                         std::int32_t cell) {
    const std::size_t at = static_cast<std::size_t>(cell);
    std::uint8_t state = 0;
    if (!blocks.State[at].compare_exchange_strong(state, PALETTE_BLOCK_MAKING)) return state;
    try {
        if (table.First[at] < 0) Palette_Nearest_Table_List(table, cell);
    } catch (...) {
        // Gives the claim back, so that a later call can try again instead of finding the cell in
        // the making for ever.
        blocks.State[at].store(0);
        throw;
    }
    const std::int32_t listed = table.Count[at];
    // A block has room for eight candidates; a cell with more is marked for good as having none,
    // and its list stays in the table.
    if (listed > 8) {
        blocks.State[at].store(PALETTE_BLOCK_NONE);
        return PALETTE_BLOCK_NONE;
    }
    Palette_Nearest_Block& block = blocks.Block[at];
    const std::int32_t* group = table.Items.data() + table.First[at];
    for (std::int32_t c = 0; c < 8; ++c) {
        // Unused places lie at least 512 levels from any colour in each channel, a squared
        // distance of 786432 or more against at most 195075 for a real entry, so they never win.
        std::int32_t red = -512, green = -512, blue = -512, index = 0;
        if (c < listed) {
            // Group c / 4, lane c % 4: reds, greens, blues, indices. A list of at most four has one group.
            const std::int32_t* g = group + 16 * (c / 4) + c % 4;
            red = g[0];
            green = g[4];
            blue = g[8];
            index = g[12];
        }
        // The mask keeps the sign bits of a negative low half out of the high half. Red 200 and
        // green 16 give 16 * 65536 + 200 = 1048776.
        block.Red_Green[c] = (red & 0xFFFF) | green << 16;
        block.Blue_Index[c] = (blue & 0xFFFF) | index << 16;
    }
    // The release store comes after the block is written, so a thread that reads this state with
    // acquire order sees the whole block.
    blocks.State[at].store(PALETTE_BLOCK_MADE, std::memory_order_release);
    return PALETTE_BLOCK_MADE;
}

// Gives the index Palette_Nearest_Search would give, or -1 for an empty palette. Each level must
// be 0 to 255, as the cell number is formed without a check.
std::int16_t Palette_Nearest_Table_Index(Palette_Nearest_Table& table, std::int32_t red, std::int32_t green,
                                         std::int32_t blue) {
    if (table.n < 1) return -1;

    // Five high bits of each level: (200, 16, 7) gives 25 + 2 * 32 + 0 = 89.
    const std::int32_t cell = (red >> 3) | (green >> 3) << 5 | (blue >> 3) << 10;
    if (table.First[static_cast<std::size_t>(cell)] < 0) Palette_Nearest_Table_List(table, cell);
    // Taken only after the list is made, because making it may move Items.
    const std::int32_t* group = table.Items.data() + table.First[static_cast<std::size_t>(cell)];
    const std::int32_t listed = table.Count[static_cast<std::size_t>(cell)];
    // A cell of one candidate: it is the nearest of every colour in the cell, all others farther.
    if (listed == 1) return static_cast<std::int16_t>(group[12]);
    const std::int32_t groups = (listed + 3) / 4;
    auto distances = [&](const std::int32_t* g) {
        Palette_Lanes r, gr, b;
        std::memcpy(&r, g, sizeof r);
        std::memcpy(&gr, g + 4, sizeof gr);
        std::memcpy(&b, g + 8, sizeof b);
        r -= red;
        gr -= green;
        b -= blue;
        return r * r + gr * gr + b * b;
    };
    // Per lane: the least distance met, the index of the candidate at it, and -1 where a later
    // candidate of the lane came as near.
    Palette_Lanes least = distances(group), tied = {0, 0, 0, 0}, at;
    std::memcpy(&at, group + 12, sizeof at);
    for (std::int32_t k = 1; k < groups; ++k) {
        const std::int32_t* g = group + 16 * k;
        const Palette_Lanes d = distances(g);
        Palette_Lanes index_lanes;
        std::memcpy(&index_lanes, g + 12, sizeof index_lanes);
        // Lane comparisons give -1 for true and 0 for false, which makes them usable as masks
        // below.
        const Palette_Lanes nearer = d < least, as_near = d == least;
        // A nearer candidate clears the lane's tie, an equal one sets it.
        tied = (tied & ~nearer) | as_near;
        at = nearer ? index_lanes : at;
        least = nearer ? d : least;
    }
    std::int32_t best2 = least[0];
    for (int l = 1; l < 4; ++l) best2 = std::min(best2, static_cast<std::int32_t>(least[l]));
    std::int32_t index = -1, at_least = 0;
    for (int l = 0; l < 4; ++l)
        if (least[l] == best2) {
            index = at[l];
            // A tied lane counts as two, so at_least is 1 only for a single winner. Lanes at 9, 4,
            // 4 and 30 give 2, as does one lane at 4 that met that distance twice.
            at_least += tied[l] != 0 ? 2 : 1;
        }
    if (at_least == 1) return static_cast<std::int16_t>(index);
    // Two or more entries at the least distance: the grid's search picks among them.
    const std::int16_t colour[3] = {static_cast<std::int16_t>(red), static_cast<std::int16_t>(green),
                                    static_cast<std::int16_t>(blue)};
    std::int16_t out[3], found = -1;
    std::int32_t flag = 0;
    Palette_Nearest_Search(colour, out, table.Palette, table.n, found, flag);
    return found;
}
