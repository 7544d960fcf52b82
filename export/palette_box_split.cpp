#include "export/palette_box_split.h"
#include "base/parallel_parts.h"
#include "platform/hooks.h"
#include "platform/log.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Off for tests: every box scanned in the histogram.
bool palette_box_lists = true;

// Rounds to the nearest integer, halves away from zero, as single precision gives it.
std::int32_t Palette_Box_Round(float v) { return static_cast<std::int32_t>(std::lround(v)); }

// The examined levels of one axis of a box: first, first + step, ...; none when count < 1.
struct Palette_Box_Axis {
    std::int32_t First, Count;
};

Palette_Box_Axis Palette_Box_Levels(std::int32_t lo, std::int32_t hi, std::int32_t step) {
    const std::int32_t first = lo + step / 2 - 1;
    return {first, (hi + step - first) / step};
}

std::int64_t Palette_Box_Weighted(std::uint32_t w, std::int32_t r, std::int32_t g, std::int32_t b,
                                  const std::int32_t c[3]) {
    const std::int64_t d2 = std::int64_t{r - c[0]} * (r - c[0]) + std::int64_t{g - c[1]} * (g - c[1]) +
                            std::int64_t{b - c[2]} * (b - c[2]);
    return w * d2;
}

// True when record x is to move in front of record y.
bool Palette_Box_Before(const Palette_Box& x, const Palette_Box& y) {
    if (x.Level < 6) return y.Spread > x.Spread || (y.Spread == x.Spread && y.Level < x.Level);
    return y.Level < x.Level || (y.Level == x.Level && y.Spread > x.Spread);
}

// The occupied cells of a box, packed red | green << 8 | blue << 16, with their counts: the work
// arrays of one palette.
struct Palette_Box_Work {
    std::vector<std::uint32_t> Cells, Counts;
    std::vector<std::uint32_t> Parts[8]; // a box's cells, shared out to its octants
};

// Examines a box as Palette_Box_Stats does, leaving its occupied cells in work.Cells in the order of
// the scan (blue slowest, red fastest). With `listed`, the occupied cells of a box it lies in whose
// examined levels include its own, in that order, it reads those instead of scanning the box.
std::int32_t Palette_Box_Examine(Palette_Box& box, const std::uint16_t* histogram, std::int32_t step,
                                 Palette_Box_Work& work, const std::vector<std::uint32_t>* listed = nullptr) {
    if (step < 1) step = 1;
    Palette_Box_Axis axis[3];
    for (int a = 0; a < 3; ++a) {
        axis[a] = Palette_Box_Levels(box.Lo[a], box.Hi[a], step);
        if (axis[a].Count < 1) return 0;
    }
    std::vector<std::uint32_t>& cells = work.Cells;
    std::vector<std::uint32_t>& counts = work.Counts;
    cells.clear();
    counts.clear();
    std::int64_t sum[3] = {0, 0, 0};
    if (listed != nullptr) {
        // The levels the scan would read: the listed cells lie on them or off the box.
        std::int32_t first[3], last[3];
        for (int a = 0; a < 3; ++a) {
            first[a] = axis[a].First;
            last[a] = axis[a].First + (axis[a].Count - 1) * step;
        }
        for (const std::uint32_t cell : *listed) {
            const std::int32_t r = cell & 255, g = cell >> 8 & 255, b = cell >> 16 & 255;
            if (r < first[0] || r > last[0] || g < first[1] || g > last[1] || b < first[2] || b > last[2])
                continue;
            cells.push_back(cell);
            counts.push_back(histogram[r + 256 * g + 65536 * b]);
            sum[0] += r;
            sum[1] += g;
            sum[2] += b;
        }
    }
    for (std::int32_t kb = 0; listed == nullptr && kb < axis[2].Count; ++kb) {
        const std::int32_t b = axis[2].First + kb * step;
        if (b < 0 || b > 255) continue;
        for (std::int32_t kg = 0; kg < axis[1].Count; ++kg) {
            const std::int32_t g = axis[1].First + kg * step;
            if (g < 0 || g > 255) continue;
            const std::uint16_t* row = histogram + 256 * g + 65536 * b;
            for (std::int32_t kr = 0; kr < axis[0].Count; ++kr) {
                const std::int32_t r = axis[0].First + kr * step;
                if (r < 0 || r > 255 || row[r] == 0) continue;
                cells.push_back(static_cast<std::uint32_t>(r | g << 8 | b << 16));
                counts.push_back(row[r]);
                sum[0] += r;
                sum[1] += g;
                sum[2] += b;
            }
        }
    }
    const std::int32_t occupied = static_cast<std::int32_t>(cells.size());
    if (occupied == 0) return 0;
    auto unpack = [&](std::size_t c, std::int32_t& r, std::int32_t& g, std::int32_t& b) {
        r = cells[c] & 255;
        g = cells[c] >> 8 & 255;
        b = cells[c] >> 16 & 255;
    };
    std::int32_t rep[3];
    if (occupied == 1) {
        unpack(0, rep[0], rep[1], rep[2]);
        box.Spread = 0;
    } else {
        std::int32_t mean[3], centre[3];
        for (int a = 0; a < 3; ++a) {
            mean[a] = std::min(Palette_Box_Round(static_cast<float>(sum[a]) / occupied + 0.5f), 255);
            centre[a] =
                std::min(Palette_Box_Round(static_cast<float>(axis[a].First + box.Hi[a]) * 0.5f + 0.5f), 255);
        }
        std::int64_t sm = -1, sc = -1;
        std::uint32_t wm = 0, wc = 0;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            std::int32_t r, g, b;
            unpack(c, r, g, b);
            const std::int64_t dm = Palette_Box_Weighted(counts[c], r, g, b, mean);
            if (dm > sm) {
                sm = dm;
                wm = counts[c];
            }
            if (occupied >= 3) {
                const std::int64_t dc = Palette_Box_Weighted(counts[c], r, g, b, centre);
                if (dc > sc) {
                    sc = dc;
                    wc = counts[c];
                }
            }
        }
        const bool take_mean =
            occupied == 2 || static_cast<float>(sm) / (static_cast<float>(wm) * static_cast<float>(wm)) <=
                                 static_cast<float>(sc) / (static_cast<float>(wc) * static_cast<float>(wc));
        std::copy(take_mean ? mean : centre, (take_mean ? mean : centre) + 3, rep);
        box.Spread = take_mean ? sm : sc;
    }
    for (int a = 0; a < 3; ++a) box.Colour[a] = static_cast<std::uint8_t>(rep[a]);
    if ((rep[0] < 10 && rep[1] < 10 && rep[2] < 10) || (rep[0] > 242 && rep[1] > 242 && rep[2] > 242))
        return 0;
    return occupied;
}

} // namespace

std::int32_t Palette_Box_Stats(Palette_Box& box, const std::uint16_t* histogram, std::int32_t step) {
    Palette_Box_Work work;
    return Palette_Box_Examine(box, histogram, step, work);
}

void Palette_Box_Split(const std::uint16_t* histogram, std::uint8_t* palette, std::int32_t n,
                       std::int32_t step, std::int32_t progress, const std::vector<std::uint32_t>* occupied) {
    if (n < 1) return;
    std::vector<Palette_Box> list;
    list.reserve(static_cast<std::size_t>(n) + 7);
    // Beside each box of the list, its occupied cells as its examination found them (none kept for
    // dense boxes): an octant whose levels are among its box's reads only those.
    std::vector<std::vector<std::uint32_t>> cells;
    cells.reserve(static_cast<std::size_t>(n) + 7);
    Palette_Box cube;
    cube.Spread = 255;
    list.push_back(cube);
    cells.emplace_back();
    // The cube's cells on its levels, in the order of the scan, where they are few (sorting them costs
    // less than scanning the histogram).
    if (occupied != nullptr && palette_box_lists) {
        const std::int32_t s = std::max(step, 1);
        const Palette_Box_Axis axis = Palette_Box_Levels(0, 255, s);
        if (32 * static_cast<std::int64_t>(occupied->size()) <=
            std::int64_t{axis.Count} * axis.Count * axis.Count) {
            auto on_levels = [&](std::int32_t v) { return v >= axis.First && (v - axis.First) % s == 0; };
            for (const std::uint32_t cell : *occupied)
                if (on_levels(cell & 255) && on_levels(cell >> 8 & 255) && on_levels(cell >> 16 & 255))
                    cells[0].push_back(cell);
            std::sort(cells[0].begin(), cells[0].end());
        }
    }
    Palette_Box_Work work;
    while (static_cast<std::int32_t>(list.size()) < n) {
        const std::int32_t held = static_cast<std::int32_t>(list.size());
        if (progress != 0) Set_Progress(10 * held / n, std::string());
        const Palette_Box cut = list.back();
        if (cut.Level > 7) {
            Log_Write_Values("nSub > 7", {static_cast<double>(cut.Level), static_cast<double>(held)});
            break;
        }
        const std::vector<std::uint32_t> cut_cells = std::move(cells.back());
        // A box of many cells keeps none (nor does the cube, unless its cells were given).
        const bool cut_listed = !cut_cells.empty() && palette_box_lists;
        list.pop_back();
        cells.pop_back();
        const std::size_t start = list.size();
        // The box's cells shared out to the octants whose levels they lie on (at step 1 the level
        // below an upper octant, the last of its lower neighbour, is read by both), in their order.
        if (cut_listed) {
            std::int32_t first[3][2], last[3][2];
            for (int a = 0; a < 3; ++a) {
                const std::int32_t h = (cut.Hi[a] - cut.Lo[a]) / 2;
                const std::int32_t lo[2] = {cut.Lo[a], cut.Lo[a] + h + 1},
                                   hi[2] = {cut.Lo[a] + h, cut.Lo[a] + 2 * h + 1};
                for (int u = 0; u < 2; ++u) {
                    const Palette_Box_Axis levels = Palette_Box_Levels(lo[u], hi[u], std::max(step, 1));
                    first[a][u] = levels.First;
                    last[a][u] = levels.First + (levels.Count - 1) * std::max(step, 1);
                }
            }
            for (std::vector<std::uint32_t>& part : work.Parts) part.clear();
            for (const std::uint32_t cell : cut_cells) {
                int on[3] = {0, 0, 0}; // per axis: bit u set where the cell lies on side u's levels
                for (int a = 0; a < 3; ++a) {
                    const std::int32_t v = cell >> (8 * a) & 255;
                    for (int u = 0; u < 2; ++u)
                        if (v >= first[a][u] && v <= last[a][u]) on[a] |= 1 << u;
                }
                for (int d = 0; d < 8; ++d)
                    if ((on[0] >> (d & 1) & 1) != 0 && (on[1] >> (d >> 1 & 1) & 1) != 0 &&
                        (on[2] >> (d >> 2 & 1) & 1) != 0)
                        work.Parts[d].push_back(cell);
            }
        }
        for (int d = 1; d <= 8; ++d) {
            Palette_Box oct;
            const bool upper[3] = {((d - 1) & 1) != 0, ((d - 1) & 2) != 0, ((d - 1) & 4) != 0};
            bool aligned = cut_listed;
            for (int a = 0; a < 3; ++a) {
                const std::int32_t h = (cut.Hi[a] - cut.Lo[a]) / 2;
                oct.Lo[a] = static_cast<std::uint8_t>(upper[a] ? cut.Lo[a] + h + 1 : cut.Lo[a]);
                oct.Hi[a] = static_cast<std::uint8_t>(upper[a] ? cut.Lo[a] + 2 * h + 1 : cut.Lo[a] + h);
                // The octant's levels are among its box's when their first ones are whole steps apart.
                const std::int32_t s = std::max(step, 1);
                const std::int32_t apart = Palette_Box_Levels(oct.Lo[a], oct.Hi[a], s).First -
                                           Palette_Box_Levels(cut.Lo[a], cut.Hi[a], s).First;
                if (apart % s != 0) aligned = false;
            }
            if (Palette_Box_Examine(oct, histogram, step, work, aligned ? &work.Parts[d - 1] : nullptr) <= 0)
                continue;
            oct.Level = static_cast<std::int8_t>(cut.Level + 1);
            list.push_back(oct);
            // Its cells are kept where they fill at most a quarter of its levels: a denser box is
            // scanned as fast as its list is read.
            std::int64_t levels = 1;
            for (int a = 0; a < 3; ++a)
                levels *= Palette_Box_Levels(oct.Lo[a], oct.Hi[a], std::max(step, 1)).Count;
            if (4 * static_cast<std::int64_t>(work.Cells.size()) <= levels)
                cells.push_back(work.Cells);
            else
                cells.emplace_back();
        }
        for (std::size_t p = std::max<std::size_t>(start, 1); p < list.size(); ++p) {
            const Palette_Box x = list[p];
            std::vector<std::uint32_t> x_cells = std::move(cells[p]);
            std::size_t q = p;
            for (; q > 0 && Palette_Box_Before(x, list[q - 1]); --q) {
                list[q] = list[q - 1];
                cells[q] = std::move(cells[q - 1]);
            }
            list[q] = x;
            cells[q] = std::move(x_cells);
        }
        if (list.empty()) break;
    }
    std::int32_t e = 0;
    for (auto it = list.rbegin(); it != list.rend() && e < n; ++it, ++e)
        std::copy(it->Colour, it->Colour + 3, palette + 3 * e);
}

bool Palette_Box_Allow_Lists(bool on) {
    const bool was = palette_box_lists;
    palette_box_lists = on;
    return was;
}

namespace {

// The refinement's grid: cells of 16 x 16 x 16 levels, numbered so that the eight of each cell of
// 32 x 32 x 32 levels come one after the other: coarse cell (red's fastest) x 8 + the octant (red
// bit 0, green bit 1, blue bit 2).
constexpr std::int32_t PALETTE_REFINE_CELLS = 16 * 16 * 16;

// The histogram's cells as points: twice their middle levels (red | green << 10 | blue << 20) and
// their counts. Each grid cell's points take a stretch of whole blocks, the places beyond its points
// of count 0 at level 0.
constexpr std::uint32_t PALETTE_REFINE_BLOCK = 8;
struct Palette_Refine_Points {
    std::vector<std::uint32_t> Where, Weight;
};

// Four points or distances, compared side by side; a block is two of them.
using Palette_Refine_Floats = float __attribute__((vector_size(16)));
using Palette_Refine_Ints = std::int32_t __attribute__((vector_size(16)));

// The weighted sums of one run of grid cells: per entry count x position (twice the level) along
// each axis, and the count.
using Palette_Refine_Sums = std::vector<std::array<std::int64_t, 4>>;

// Palette entries at twice their levels, by axis, in ascending entry order. Levels and squared
// distances (at most 3 x 511^2) are exact in single precision, which the comparisons run side by side in.
struct Palette_Refine_Set {
    std::int32_t Count = 0;
    float Level[3][256];
    std::int32_t Entry[256];
};

// The entries of `from` that can be the nearest of a point of the box lo .. hi (twice the levels):
// those no farther from the box than the nearest entry's far side. A smaller box inside this one
// finds its own among these.
void Palette_Refine_Candidates(const float lo[3], const float hi[3], const Palette_Refine_Set& from,
                               Palette_Refine_Set& to) {
    const std::int32_t m = from.Count;
    float near[256], far[256];
    for (std::int32_t e = 0; e < m; ++e) {
        far[e] = near[e] = 0.0f;
        for (int a = 0; a < 3; ++a) {
            const float c = from.Level[a][e];
            const float f = std::max(c - lo[a], hi[a] - c);
            const float d = std::max(lo[a] - c, 0.0f) + std::max(c - hi[a], 0.0f);
            far[e] += f * f;
            near[e] += d * d;
        }
    }
    // The least far side, compared as the bits of the (non-negative) distances.
    std::int32_t least = INT32_MAX;
    for (std::int32_t e = 0; e < m; ++e) least = std::min(least, std::bit_cast<std::int32_t>(far[e]));
    const float nearest_far = std::bit_cast<float>(least);
    std::int32_t k = 0;
    for (std::int32_t e = 0; e < m; ++e) {
        if (near[e] > nearest_far) continue;
        for (int a = 0; a < 3; ++a) to.Level[a][k] = from.Level[a][e];
        to.Entry[k++] = from.Entry[e];
    }
    to.Count = k;
}

// The box of a grid cell, or with `coarse` of its cell of 32 levels, in twice the levels.
void Palette_Refine_Box(std::int32_t g, bool coarse, float lo[3], float hi[3]) {
    const std::int32_t c = g >> 3;
    for (int a = 0; a < 3; ++a) {
        const std::int32_t side = coarse ? 64 : 32;
        const std::int32_t low = 64 * (c >> (3 * a) & 7) + (coarse ? 0 : 32 * (g >> a & 1));
        lo[a] = static_cast<float>(low);
        hi[a] = static_cast<float>(low + side - 1);
    }
}

// Adds the points of a grid cell (from `first`, `count` of them, a multiple of the block) to the sums
// of their nearest entries among its candidates (of equal distances the lower entry). Each candidate
// is compared with a block of points side by side.
void Palette_Refine_Cell(const Palette_Refine_Points& points, std::size_t first, std::size_t count,
                         const Palette_Refine_Set& candidates, Palette_Refine_Sums& sums) {
    static_assert(PALETTE_REFINE_BLOCK == 8, "a block is two groups of four");
    const std::int32_t k = candidates.Count;
    for (std::size_t at = first; at < first + count; at += PALETTE_REFINE_BLOCK) {
        Palette_Refine_Ints where[2], level[2][3], best[2];
        Palette_Refine_Floats p[2][3], best_d[2];
        std::memcpy(where, points.Where.data() + at, sizeof where);
        for (int h = 0; h < 2; ++h) {
            for (int a = 0; a < 3; ++a) {
                level[h][a] = where[h] >> (10 * a) & 1023;
                p[h][a] = __builtin_convertvector(level[h][a], Palette_Refine_Floats);
            }
            best_d[h] = Palette_Refine_Floats{} + 1e30f;
            best[h] = Palette_Refine_Ints{};
        }
        for (std::int32_t c = 0; c < k; ++c) {
            const float cr = candidates.Level[0][c], cg = candidates.Level[1][c], cb = candidates.Level[2][c];
            const std::int32_t e = candidates.Entry[c];
            for (int h = 0; h < 2; ++h) {
                const Palette_Refine_Floats dr = p[h][0] - cr, dg = p[h][1] - cg, db = p[h][2] - cb;
                const Palette_Refine_Floats d = dr * dr + dg * dg + db * db;
                const Palette_Refine_Ints nearer = d < best_d[h];
                best_d[h] = nearer ? d : best_d[h];
                best[h] = nearer ? e : best[h];
            }
        }
        std::int32_t entry[8], r[8], g[8], b[8];
        std::memcpy(entry, best, sizeof entry);
        for (int h = 0; h < 2; ++h) {
            std::memcpy(r + 4 * h, &level[h][0], 16);
            std::memcpy(g + 4 * h, &level[h][1], 16);
            std::memcpy(b + 4 * h, &level[h][2], 16);
        }
        for (std::uint32_t q = 0; q < PALETTE_REFINE_BLOCK; ++q) {
            std::array<std::int64_t, 4>& sum = sums[static_cast<std::size_t>(entry[q])];
            const std::int64_t w = points.Weight[at + q];
            sum[0] += w * r[q];
            sum[1] += w * g[q];
            sum[2] += w * b[q];
            sum[3] += w;
        }
    }
}

} // namespace

void Palette_Box_Refine(const std::uint16_t* histogram, std::uint8_t* palette, std::int32_t n,
                        std::int32_t step, std::int32_t passes) {
    if (n < 3 || n > 256 || passes < 1 || step < 1 || step > 2) return;
    std::fill(palette + 3 * (n - 2), palette + 3 * (n - 1), std::uint8_t{0});
    std::fill(palette + 3 * (n - 1), palette + 3 * n, std::uint8_t{255});
    // The occupied cells of each grid cell as points, read from the histogram grid cell by grid cell
    // (rows of a few cells at a time, not one cell wherever a list of them puts it): first how many,
    // then the points themselves, each grid cell's in its stretch.
    const std::uint32_t middle = static_cast<std::uint32_t>(step - 1);
    auto scan = [&](std::int32_t g, auto&& take) {
        std::int32_t lo[3];
        for (int a = 0; a < 3; ++a) lo[a] = 32 * (g >> 3 >> (3 * a) & 7) + 16 * (g >> a & 1);
        for (std::int32_t b = lo[2]; b < lo[2] + 16; b += step)
            for (std::int32_t gl = lo[1]; gl < lo[1] + 16; gl += step) {
                const std::uint16_t* row = histogram + 256 * gl + 65536 * b;
                for (std::int32_t r = lo[0]; r < lo[0] + 16; r += step)
                    take(static_cast<std::uint32_t>(r | gl << 8 | b << 16), row[r]);
            }
    };
    std::vector<std::uint32_t> start(PALETTE_REFINE_CELLS + 1, 0);
    Parallel_Runs(PALETTE_REFINE_CELLS, 64, [&](int, std::int64_t b, std::int64_t e) {
        for (std::int64_t g = b; g < e; ++g) {
            std::uint32_t held = 0;
            scan(static_cast<std::int32_t>(g), [&](std::uint32_t, std::uint16_t w) { held += w != 0; });
            start[static_cast<std::size_t>(g)] = held;
        }
    });
    std::uint32_t at = 0;
    for (std::int32_t g = 0; g <= PALETTE_REFINE_CELLS; ++g) {
        const std::uint32_t held = g < PALETTE_REFINE_CELLS ? start[g] : 0;
        start[g] = at;
        at += (held + PALETTE_REFINE_BLOCK - 1) / PALETTE_REFINE_BLOCK * PALETTE_REFINE_BLOCK;
    }
    if (at == 0) return;
    Palette_Refine_Points points;
    points.Where.resize(at);
    points.Weight.resize(at);
    Parallel_Runs(PALETTE_REFINE_CELLS, 64, [&](int, std::int64_t b, std::int64_t e) {
        std::vector<std::uint32_t> where(4096), weight(4096); // a grid cell's cells at step 1
        for (std::int64_t g = b; g < e; ++g) {
            // Every cell is written, an empty one where the next cell goes; the places left over
            // after the last point are emptied.
            const std::uint32_t next = start[static_cast<std::size_t>(g)];
            const std::uint32_t end = start[static_cast<std::size_t>(g) + 1];
            if (next == end) continue;
            std::uint32_t k = 0;
            scan(static_cast<std::int32_t>(g), [&](std::uint32_t c, std::uint16_t w) {
                where[k] = (2 * (c & 255) + middle) | (2 * (c >> 8 & 255) + middle) << 10 |
                           (2 * (c >> 16 & 255) + middle) << 20;
                weight[k] = w;
                k += w != 0;
            });
            std::copy(where.begin(), where.begin() + k, points.Where.begin() + next);
            std::copy(weight.begin(), weight.begin() + k, points.Weight.begin() + next);
            std::fill(points.Where.begin() + next + k, points.Where.begin() + end, 0u);
            std::fill(points.Weight.begin() + next + k, points.Weight.begin() + end, 0u);
        }
    });
    std::vector<std::int32_t> grid; // the grid cells holding points
    for (std::int32_t g = 0; g < PALETTE_REFINE_CELLS; ++g)
        if (start[g + 1] > start[g]) grid.push_back(g);
    const std::int64_t cell_runs = Parallel_Run_Count(static_cast<std::int64_t>(grid.size()), 16);
    Palette_Refine_Set every;
    every.Count = n;
    for (std::int32_t pass = 0; pass < passes; ++pass) {
        for (std::int32_t e = 0; e < n; ++e) {
            for (int a = 0; a < 3; ++a) every.Level[a][e] = static_cast<float>(2 * palette[3 * e + a]);
            every.Entry[e] = e;
        }
        std::vector<Palette_Refine_Sums> sums(static_cast<std::size_t>(cell_runs),
                                              Palette_Refine_Sums(static_cast<std::size_t>(n), {0, 0, 0, 0}));
        Parallel_Runs(
            static_cast<std::int64_t>(grid.size()), 16, [&](int run, std::int64_t b, std::int64_t e) {
                auto coarse = std::make_unique<Palette_Refine_Set>();
                auto fine = std::make_unique<Palette_Refine_Set>();
                std::int32_t coarse_of = -1;
                for (std::int64_t i = b; i < e; ++i) {
                    const std::int32_t g = grid[static_cast<std::size_t>(i)];
                    float lo[3], hi[3];
                    if (g >> 3 != coarse_of) {
                        coarse_of = g >> 3;
                        Palette_Refine_Box(g, true, lo, hi);
                        Palette_Refine_Candidates(lo, hi, every, *coarse);
                    }
                    Palette_Refine_Box(g, false, lo, hi);
                    Palette_Refine_Candidates(lo, hi, *coarse, *fine);
                    Palette_Refine_Cell(points, start[g], start[g + 1] - start[g], *fine, sums[run]);
                }
            });
        for (std::int32_t e = 0; e < n - 2; ++e) {
            std::int64_t w = 0, s[3] = {0, 0, 0};
            for (const Palette_Refine_Sums& part : sums) {
                w += part[e][3];
                for (int a = 0; a < 3; ++a) s[a] += part[e][a];
            }
            if (w == 0) continue;
            // The mean of twice the levels, halved and rounded half up.
            for (int a = 0; a < 3; ++a)
                palette[3 * e + a] =
                    static_cast<std::uint8_t>(std::min<std::int64_t>((s[a] + w) / (2 * w), 255));
        }
    }
}
