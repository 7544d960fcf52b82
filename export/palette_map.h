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

// The kernels of the error-diffusion family: the pixels not yet mapped that get a share of a pixel's
// error, each with its weight, and the divisor the weights add up to. The members other than
// Floyd-Steinberg's (Palette_Map_Four_Share, Palette_Map_Five_Share, Palette_Map_Stucki,
// Palette_Map_Burkes, Palette_Map_Jarvis_Judice_Ninke, Palette_Map_Six_Equal, Palette_Map_Sierra,
// Palette_Map_Sierra_Two_Row, Palette_Map_Sierra_Lite) are Palette_Map_Diffuse with their kernel.
enum class Palette_Map_Kernel {
    Floyd_Steinberg,     // 7 along; 3, 5, 1 on the next row (/16)
    Four_Share,          // 8 along; 2, 2, 4 on the next row (/16)
    Five_Share,          // 8 along; 1, 1, 2, 4 on the next row (/16)
    Stucki,              // 8, 4 along; 2 4 8 4 2; 1 2 4 2 1 (/42)
    Burkes,              // 8, 4 along; 2 4 8 4 2 (/32)
    Jarvis_Judice_Ninke, // 7, 5 along; 3 5 7 5 3; 1 3 5 3 1 (/48)
    Six_Equal,           // 1, 1 along; 1 1 1; 1 two rows on (/6)
    Sierra,              // 5, 3 along; 2 4 5 4 2; 2 3 2 (/32)
    Sierra_Two_Row,      // 4, 3 along; 1 2 3 2 1 (/16)
    Sierra_Lite,         // 2 along; 1, 1 on the next row (/4)
};

// One error diffusion by `kernel`, pixel by pixel on the calling thread, in the manner of
// Palette_Map_Floyd_Steinberg (which gives the same indices with its kernel): a single-precision copy
// of the pixel bytes takes each share as it is given, clamped to 0 .. 255; rows from the last of the
// buffer to the first, odd row numbers right to left with the kernel mirrored; a pixel whose value
// lies more than 16 levels off its own byte in any channel wants the average of the two; shares for
// pixels outside the picture are dropped. The shares are e / 16, e / 32 or e / 4 times the weight
// (exact) or e / 42, e / 48, e / 6 times it. With `progress` non-zero every row is reported, from 10
// per cent. False, mapping nothing, when the copy cannot be had.
bool Palette_Map_Diffuse(Palette_Map_Kernel kernel, std::uint8_t* pixels, std::int32_t stride,
                         std::int32_t row_bytes, std::int32_t rows, const std::uint8_t* palette,
                         std::int16_t* cache, std::int32_t n, std::int32_t progress);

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
