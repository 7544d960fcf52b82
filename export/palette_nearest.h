// The nearest palette colour of the GIF writers. A palette of n entries (three bytes red, green, blue;
// entry numbers 1 .. n, pixel indices 0 .. n - 1) is put in order by Palette_Sort (black first, white
// last, the rest ascending by red, green, blue), filed into the cell grid by Palette_Grid_Build
// (export/palette_grid.h), and then searched once per new colour through the colour-to-index cache.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

// Entries of the colour-to-index cache: 256 x 256 x 256 signed 16-bit indices, red varying fastest;
// -1 where no index is known yet.
constexpr std::int64_t COLOR_INDEX_CACHE_SIZE = 256 * 256 * 256;
inline std::int64_t Color_Index_Cache_At(std::int32_t red, std::int32_t green, std::int32_t blue) {
    return red + 256 * green + 65536 * static_cast<std::int64_t>(blue);
}

// Sorts the first n - 2 entries ascending by red, green, blue and frames them with black as entry 1
// and white as entry n; the last two entries given are not used. n >= 2.
void Palette_Sort(std::uint8_t* palette, std::int32_t n);

// Searches cell `cell` of the grid for an entry at a squared distance not above best2 from the colour;
// entry = the entry number taken (0 when none), best2 its squared distance. A later entry at the same
// distance replaces an earlier one.
void Palette_Search_Cell(std::int32_t cell, double& best2, const std::int16_t colour[3],
                         const std::uint8_t* palette, std::int32_t& entry);

// The nearest entry of a colour: the cache answers a colour met before (the cache is only read);
// otherwise the grid is searched, and where the grid's search finds no entry within 255 levels every
// entry is compared, so an entry is always found when n >= 1. index: 0-based; out colour: its colour;
// flag: 1 when index and out colour hold the answer (0 only for an empty palette, index -1).
void Palette_Nearest(const std::int16_t colour[3], std::int16_t out_colour[3], const std::uint8_t* palette,
                     const std::int16_t* cache, std::int32_t n, std::int16_t& index, std::int32_t& flag);

// The same search without the cache: the grid, then every entry where the grid finds none.
void Palette_Nearest_Search(const std::int16_t colour[3], std::int16_t out_colour[3],
                            const std::uint8_t* palette, std::int32_t n, std::int16_t& index,
                            std::int32_t& flag);

// The candidates of a cell of the table below laid out to be compared eight at a time: per lane the
// candidate's red | green << 16 and blue | index << 16, as 16-bit halves; lanes beyond the candidates
// hold a colour of levels -512, farther from every colour than any palette entry.
struct alignas(32) Palette_Nearest_Block {
    std::int32_t Red_Green[8];
    std::int32_t Blue_Index[8];
};

// The same answers as Palette_Nearest_Search for colours of levels 0 .. 255, found among a few
// candidates: the colour cube in cells of 8 x 8 x 8 levels, each listing every entry that is the
// nearest, or one of the nearest, of some colour inside it (an entry nearer to the cell's farthest
// corner than another entry can come to the cell leaves that one out). A cell's list is made when a
// colour first lands in it. Where two or more entries share the least distance, the grid's search
// decides, so the order in which it meets them picks the same entry as always.
struct Palette_Nearest_Table {
    const std::uint8_t* Palette = nullptr;
    std::int32_t n = 0; // at most 256
    // 32768 cells (red's cell fastest): the start of the cell's list in Items, -1 until made.
    std::vector<std::int32_t> First;
    std::vector<std::int32_t> Count; // 32768 cells: the list's candidates, in groups of four
    std::vector<std::int32_t> Items; // per group: 4 reds, 4 greens, 4 blues, 4 0-based indices
    // 512 cells of 32 levels: their candidates, empty until made.
    std::vector<std::vector<std::int16_t>> Coarse;
};

// The blocks of the table's cells (32768, red's cell fastest, as in First) for the cells of at most
// eight candidates, shared by the threads that map one picture: a cell's block is made once, by the
// first thread that asks for it, from the list of its own table; meanwhile the others search theirs.
struct Palette_Nearest_Blocks {
    std::unique_ptr<std::atomic<std::uint8_t>[]> State; // per cell: 0 until made, then one below
    std::unique_ptr<Palette_Nearest_Block[]> Block;
};
constexpr std::uint8_t PALETTE_BLOCK_MADE = 1, PALETTE_BLOCK_NONE = 2, PALETTE_BLOCK_MAKING = 3;

// Readies the table for a palette in Palette_Sort's order, already filed into the grid; no lists yet.
void Palette_Nearest_Table_Make(Palette_Nearest_Table& table, const std::uint8_t* palette, std::int32_t n);

// The 0-based index Palette_Nearest_Search gives the colour (levels 0 .. 255); -1 for an empty palette.
std::int16_t Palette_Nearest_Table_Index(Palette_Nearest_Table& table, std::int32_t red, std::int32_t green,
                                         std::int32_t blue);

// Readies the blocks, none made yet.
void Palette_Nearest_Blocks_Make(Palette_Nearest_Blocks& blocks);

// Makes the block of cell `cell` from the table's list (made where it is not yet) when no thread has
// begun it; returns the cell's state then: PALETTE_BLOCK_MADE, PALETTE_BLOCK_NONE where the cell has
// more than eight candidates, or PALETTE_BLOCK_MAKING while another thread makes it. The palette is
// not empty.
std::uint8_t Palette_Nearest_Blocks_Fill(Palette_Nearest_Blocks& blocks, Palette_Nearest_Table& table,
                                         std::int32_t cell);
