#include "export/palette_box_split.h"
#include "platform/hooks.h"
#include "platform/log.h"

#include <algorithm>
#include <cmath>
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
