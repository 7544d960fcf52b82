// The cell grid of the GIF writers' nearest-colour search: the colour cube cut into cells, each cell
// listing the palette entries that lie within it (boundaries closed, so an entry on a boundary is
// listed in both neighbouring cells). Built per picture by Palette_Grid_Build after Palette_Sort
// (export/palette_nearest.h) and emptied by Palette_Grid_Reset when the picture is written.
#pragma once

#include <cstdint>
#include <vector>

// One cell: the entry numbers (1-based, ascending) it lists; Value is carried along unused.
struct Palette_Cell {
    std::vector<std::int32_t> Item;
    std::int32_t nItem = 0;
    std::int32_t Value = 0;
};

// A cell array numbered from Lower (1 for a fresh array); Cell(k) is cell number k.
struct Palette_Cells {
    std::int32_t Lower = 1;
    std::vector<Palette_Cell> Cells;
    Palette_Cell& Cell(std::int32_t k) { return Cells[static_cast<std::size_t>(k - Lower)]; }
    const Palette_Cell& Cell(std::int32_t k) const { return Cells[static_cast<std::size_t>(k - Lower)]; }
    std::int32_t Count() const { return static_cast<std::int32_t>(Cells.size()); }
};

// The grid. Along each axis (red, green, blue) cell c covers Min + (c - 1) Size .. Min + c Size;
// cell number = i + nDiv[0] ((j - 1) + nDiv[1] (k - 1)) for the axis cells i, j, k from 1.
struct Palette_Grid_Record {
    std::int32_t Min[3] = {2147483647, 2147483647, 2147483647};
    std::int32_t Max[3] = {-2147483647, -2147483647, -2147483647};
    std::int32_t Span[3] = {0, 0, 0};
    std::int32_t Size[3] = {0, 0, 0};
    std::int32_t nDiv[3] = {0, 0, 0};
    Palette_Cells Cell;
    std::int32_t nCell = 0;
};

// The one grid of the GIF writers; it lives for one picture or one frame.
extern Palette_Grid_Record Palette_Grid;

// Empties the grid: minima 2147483647, maxima -2147483647, sizes and counts 0, no cells.
void Palette_Grid_Reset(Palette_Grid_Record& grid);

// Gives the array n cells, keeping the first min(old, n) with their lists; new cells are empty.
// n <= 0 releases the array. The lower bound stays that of a non-empty array, else 1.
void Palette_Cells_Resize(Palette_Cells& cells, std::int32_t n);

// Releases every list and the array.
void Palette_Cells_Free(Palette_Cells& cells);

// Copies nItem and Value, and the source's whole Item list over the first entries of the target's
// (which must hold at least as many) when the source lists any.
void Palette_Cell_Copy(const Palette_Cell& source, Palette_Cell& target);

// Files the palette (n entries of red, green, blue bytes, in Palette_Sort's order: ascending red)
// into the grid of 8 x 8 x 8 cells of 32 levels each over 0 .. 255.
void Palette_Grid_Build(const std::uint8_t* palette, std::int32_t n);

// The finer layout no writer uses (tests): 16 x 16 x 16 cells of 16 levels over 0 .. 255, the cell
// array sized to 4096 empty cells.
void Palette_Grid_Init_16();

// The cell of a colour (levels may lie outside 0 .. 255: they land in the border cells): the axis
// cells i, j, k, clamped to 1 .. nDiv, and the cell number, at most nCell.
void Palette_Grid_Cell(std::int32_t red, std::int32_t green, std::int32_t blue, std::int32_t& i,
                       std::int32_t& j, std::int32_t& k, std::int32_t& cell);
