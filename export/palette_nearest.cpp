#include "export/palette_nearest.h"
#include "export/palette_grid.h"

#include <algorithm>
#include <cmath>
#include <vector>

void Palette_Sort(std::uint8_t* palette, std::int32_t n) {
    std::vector<std::uint32_t> rows;
    rows.reserve(static_cast<std::size_t>(std::max(n - 2, 0)));
    for (std::int32_t e = 0; e < n - 2; ++e) {
        const std::uint8_t* p = palette + 3 * e;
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

bool Palette_Cell_Lists(std::int32_t i, std::int32_t j, std::int32_t k) {
    const Palette_Grid_Record& g = Palette_Grid;
    const std::int32_t cell = i + g.nDiv[0] * ((j - 1) + g.nDiv[1] * (k - 1));
    return cell >= 1 && cell <= g.nCell && g.Cell.Cell(cell).nItem > 0;
}

// The nearest cell that lists entries along the six axis directions from (i, j, k); 0 when none.
std::int32_t Palette_Axis_Cell(std::int32_t i, std::int32_t j, std::int32_t k) {
    const Palette_Grid_Record& g = Palette_Grid;
    static const int step[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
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

void Palette_Search_Cell(std::int32_t cell, double& best2, const std::int16_t colour[3],
                         const std::uint8_t* palette, std::int32_t& entry) {
    entry = 0;
    const Palette_Grid_Record& g = Palette_Grid;
    if (cell < 1 || cell > g.nCell) return;
    const Palette_Cell& c = g.Cell.Cell(cell);
    const std::int32_t m = c.nItem / 2;
    const double R = colour[0], G = colour[1], B = colour[2];
    double d = std::sqrt(best2);
    // Returns true when the search is over (an exact match).
    auto look = [&](std::int32_t e, const std::uint8_t* p) {
        if (G < p[1] - d || G > p[1] + d || B < p[2] - d || B > p[2] + d) return false;
        const double D = Palette_Distance2(colour, p);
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

void Palette_Nearest(const std::int16_t colour[3], std::int16_t out_colour[3], const std::uint8_t* palette,
                     const std::int16_t* cache, std::int32_t n, std::int16_t& index, std::int32_t& flag) {
    flag = 0;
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

void Palette_Nearest_Search(const std::int16_t colour[3], std::int16_t out_colour[3],
                            const std::uint8_t* palette, std::int32_t n, std::int16_t& index,
                            std::int32_t& flag) {
    flag = 0;
    index = -1;
    if (n < 1) return;
    std::int32_t i, j, k, first;
    Palette_Grid_Cell(colour[0], colour[1], colour[2], i, j, k, first);
    double best2 = 65025.0;
    std::int32_t entry = 0;
    const Palette_Grid_Record& g = Palette_Grid;
    const bool own_lists = first >= 1 && first <= g.nCell && g.Cell.Cell(first).nItem > 0;
    if (!own_lists) {
        const std::int32_t axis = Palette_Axis_Cell(i, j, k);
        if (axis == 0) {
            if (n / 2 >= 1) {
                entry = n / 2;
                best2 = Palette_Distance2(colour, palette + 3 * (entry - 1));
            }
        } else {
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
        if (nearest < 0 || D < nearest) {
            nearest = D;
            entry = e;
        }
    }
    Palette_Nearest_Take(entry, palette, out_colour, index, flag);
}
