/*
 * Maintains the single shared grid that sorts palette entries into colour cells. A layout step
 * sets the axis ranges and the cell array; the build then tests the palette against each cell's
 * bounds, and the lookup turns a colour into a cell number by the same formula the build files
 * under. The lookup reads whatever layout was set last, so a build has to come before it. Nothing
 * here locks the grid.
 */
#include "export/palette_grid.h"

#include <algorithm>

Palette_Grid_Record Palette_Grid;

void Palette_Cells_Free(Palette_Cells& cells) { std::vector<Palette_Cell>().swap(cells.Cells); }

void Palette_Grid_Reset(Palette_Grid_Record& grid) {
    for (int a = 0; a < 3; ++a) {
        grid.Min[a] = 2147483647;
        grid.Max[a] = -2147483647;
        grid.Span[a] = grid.Size[a] = grid.nDiv[a] = 0;
    }
    grid.nCell = 0;
    Palette_Cells_Free(grid.Cell);
}

void Palette_Cells_Resize(Palette_Cells& cells, std::int32_t n) {
    // An equal count returns early with the old lists still in place; Palette_Grid_Build is
    // unaffected because it overwrites each cell.
    if (cells.Count() == n) return;
    if (n <= 0) {
        Palette_Cells_Free(cells);
        return;
    }
    const std::int32_t lower = cells.Cells.empty() ? 1 : cells.Lower;
    std::vector<Palette_Cell> fresh(static_cast<std::size_t>(n));
    const std::int32_t keep = std::min(cells.Count(), n);
    for (std::int32_t c = 0; c < keep; ++c) {
        Palette_Cell& old = cells.Cells[static_cast<std::size_t>(c)];
        Palette_Cell& cell = fresh[static_cast<std::size_t>(c)];
        cell.nItem = old.nItem;
        cell.Value = old.Value;
        if (old.nItem > 0) cell.Item = std::move(old.Item);
    }
    cells.Cells.swap(fresh);
    cells.Lower = lower;
}

void Palette_Cell_Copy(const Palette_Cell& source, Palette_Cell& target) {
    target.nItem = source.nItem;
    target.Value = source.Value;
    if (source.nItem > 0) std::copy(source.Item.begin(), source.Item.end(), target.Item.begin());
}

namespace {

// The grid over 0 .. 255 on every axis in cells of `size` levels, its cell array sized, no lists.
void Palette_Grid_Layout(Palette_Grid_Record& g, std::int32_t size) {
    for (int a = 0; a < 3; ++a) {
        g.Min[a] = 0;
        g.Max[a] = 255;
        g.Span[a] = 255;
        g.Size[a] = size;
        // Divides 256, not the span of 255: 255 / 32 would give 7 cells and leave levels 224 ..
        // 255 without one.
        g.nDiv[a] = 256 / size;
    }
    g.nCell = g.nDiv[0] * g.nDiv[1] * g.nDiv[2];
    Palette_Cells_Resize(g.Cell, g.nCell);
}

} // namespace

void Palette_Grid_Init_16() { Palette_Grid_Layout(Palette_Grid, 16); }

void Palette_Grid_Build(const std::uint8_t* palette, std::int32_t n) {
    Palette_Grid_Record& g = Palette_Grid;
    Palette_Grid_Layout(g, 32);
    std::vector<std::int32_t> work;
    work.reserve(256);
    for (std::int32_t k = 1; k <= g.nDiv[2]; ++k) {
        for (std::int32_t j = 1; j <= g.nDiv[1]; ++j) {
            for (std::int32_t i = 1; i <= g.nDiv[0]; ++i) {
                const std::int32_t number[3] = {i, j, k};
                std::int32_t lo[3], hi[3];
                for (int a = 0; a < 3; ++a) {
                    lo[a] = g.Min[a] + (number[a] - 1) * g.Size[a];
                    // This is also the next cell's lower bound, so an entry at (32, 32, 32) is
                    // filed in eight cells.
                    hi[a] = g.Min[a] + number[a] * g.Size[a];
                }
                work.clear();
                for (std::int32_t e = 1; e <= n; ++e) {
                    const std::uint8_t* p = palette + 3 * (e - 1);
                    // With a palette not sorted by red, this would drop later entries that belong
                    // in the cell.
                    if (p[0] > hi[0]) break; // the entries ascend by red
                    if (p[0] >= lo[0] && p[1] >= lo[1] && p[1] <= hi[1] && p[2] >= lo[2] && p[2] <= hi[2])
                        work.push_back(e);
                }
                Palette_Cell& cell = g.Cell.Cell(i + g.nDiv[0] * ((j - 1) + g.nDiv[1] * (k - 1)));
                cell.nItem = static_cast<std::int32_t>(work.size());
                cell.Item.assign(work.begin(), work.end());
            }
        }
    }
}

void Palette_Grid_Cell(std::int32_t red, std::int32_t green, std::int32_t blue, std::int32_t& i,
                       std::int32_t& j, std::int32_t& k, std::int32_t& cell) {
    const Palette_Grid_Record& g = Palette_Grid;
    const std::int32_t value[3] = {red, green, blue};
    std::int32_t c[3];
    for (int a = 0; a < 3; ++a) {
        const std::int32_t d = value[a] - g.Min[a];
        // Red 200 in cells of 32 gives 200 / 32 + 1 = 7, the cell from 192 to 224. A reset grid
        // has size 0, hence the guard against dividing by it.
        c[a] = g.Size[a] > 0 ? d / g.Size[a] + 1 : d + 1;
        // The inner maximum keeps the upper limit from falling below 1 on a reset grid, which
        // std::clamp does not allow.
        c[a] = std::clamp(c[a], std::int32_t{1}, std::max(g.nDiv[a], std::int32_t{1}));
    }
    i = c[0];
    j = c[1];
    k = c[2];
    // On a reset grid nCell is 0, so the result is 0, which is no cell's number.
    cell = std::min(i + g.nDiv[0] * ((j - 1) + g.nDiv[1] * (k - 1)), g.nCell);
}
