// Pixels to palette indices for the GIF writers. A buffer of rows (each `stride` bytes, its first
// 3 w bytes the pixels blue, green, red) becomes, in place, an index picture: the first w bytes of
// every row hold the palette indices of its pixels. The palette has been put in order by
// Palette_Sort and filed into the grid by Palette_Grid_Build (export/palette_nearest.h,
// export/palette_grid.h). The cache (COLOR_INDEX_CACHE_SIZE entries, the caller's) is reset at the
// start (black to index 0, white to 255); the plain mapping then answers every colour after its first
// search from it, while the diffusion, whose wanted colours rarely repeat, asks the nearest-entry
// table (Palette_Nearest_Table) for each, which gives the same indices. With `progress` non-zero every
// row is reported through Set_Progress, from 10 to 100 per cent.
#pragma once

#include <cstdint>

// Every pixel gets its nearest palette colour; rows from the first of the buffer to the last.
void Palette_Map_Nearest(std::uint8_t* pixels, std::int32_t stride, std::int32_t row_bytes, std::int32_t rows,
                         const std::uint8_t* palette, std::int16_t* cache, std::int32_t n,
                         std::int32_t bin_step, std::int32_t progress);

// The same with Floyd-Steinberg error diffusion: rows from the last of the buffer to the first,
// alternating direction (odd row numbers right to left); the difference between the colour wanted and
// the colour given passes 7/16 on along the row and 3/16, 5/16, 1/16 to the next row processed.
// Wide rows are cut into segments mapped on several threads (base/parallel_parts.h), with the indices
// of one pass along each row whatever the number of threads. Returns false, mapping nothing, when its
// work rows cannot be had.
bool Palette_Map_Floyd_Steinberg(std::uint8_t* pixels, std::int32_t stride, std::int32_t row_bytes,
                                 std::int32_t rows, const std::uint8_t* palette, std::int16_t* cache,
                                 std::int32_t n, std::int32_t bin_step, std::int32_t progress);

// The same two mappings over a cache of index + 1 (0 where none is known yet) that the caller hands
// over all zero, such as a colour histogram whose counts were cleared: nothing is filled at the start
// but black and white, so a small picture touches only the cache entries of its own colours.
void Palette_Map_Nearest_Zero_Cache(std::uint8_t* pixels, std::int32_t stride, std::int32_t row_bytes,
                                    std::int32_t rows, const std::uint8_t* palette, std::uint16_t* cache,
                                    std::int32_t n, std::int32_t progress);
bool Palette_Map_Floyd_Steinberg_Zero_Cache(std::uint8_t* pixels, std::int32_t stride, std::int32_t row_bytes,
                                            std::int32_t rows, const std::uint8_t* palette,
                                            std::uint16_t* cache, std::int32_t n, std::int32_t progress);

// For tests only: off, the diffusion keeps to the code of every x86-64 processor even where AVX2 runs;
// on, it takes the AVX2 code where the processor has it (the same indices). Returns whether it has.
bool Palette_Map_Allow_AVX2(bool on);
