// The program's own baseline JPEG encoder: its one process-wide record, the constant tables, the
// configuration (components and quality), the block transform with its quantiser and the
// loading of a picture into quantised 8 x 8 blocks. One picture at a time passes through the record,
// always by the same sequence: JPEG_Init_Tables, JPEG_Set_Components, JPEG_Set_Quality,
// JPEG_Load_Bitmap, JPEG_Write_File (export/jpeg_file.h), JPEG_Free. Every table index counts from 0.
//
// The arrays are standard containers; a failed allocation throws std::bad_alloc out of these calls,
// and the one caller that writes files (JPEG_Save_DC) catches it, frees the record and reports it.
#pragma once

#include "platform/offscreen_render_hook.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

// The memory of the coefficient stores and the file image (JPEG_Store_Allocator below); throws
// std::bad_alloc.
void* JPEG_Store_Allocate(std::size_t bytes);
void JPEG_Store_Release(void* p) noexcept;

// The storage of a picture's coefficients and of its file image: megabytes that the loader and the
// coder write whole before anything reads them, so new elements are left as they come (not zeroed
// first), and a block of 2 MiB (one huge page) or more is asked for in whole huge pages where the
// system gives them, which spares most of the page faults of fresh memory. While a picture loads,
// stores too small for a huge page each may share one block (JPEG_Load_Bitmap).
template <class T> struct JPEG_Store_Allocator {
    using value_type = T;
    JPEG_Store_Allocator() = default;
    template <class U> JPEG_Store_Allocator(const JPEG_Store_Allocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(JPEG_Store_Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t) noexcept { JPEG_Store_Release(p); }
    template <class U> void construct(U* p) noexcept { ::new (static_cast<void*>(p)) U; }
    template <class U, class... A> void construct(U* p, A&&... a) {
        ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
    }
    template <class U> bool operator==(const JPEG_Store_Allocator<U>&) const noexcept { return true; }
};
using JPEG_Coefficients = std::vector<std::int16_t, JPEG_Store_Allocator<std::int16_t>>;
using JPEG_Bytes = std::vector<std::uint8_t, JPEG_Store_Allocator<std::uint8_t>>;

struct JPEG_Component {
    std::int32_t ID = 0; // identifier in the frame and scan headers: index + 1 once loaded
    std::int32_t H = 0;  // horizontal sampling factor
    std::int32_t V = 0;  // vertical sampling factor
    std::int32_t TQ = 0; // quantisation table number
    // Quantised coefficients, 64 per block in zig-zag order, the blocks in raster order.
    JPEG_Coefficients Coef;
};

struct JPEG_Quant_Table {
    std::array<std::int16_t, 64> Value{}; // quantiser steps, zig-zag order, as written to the file
    std::array<std::int32_t, 64> Mult{};  // 16384 f(r) f(c) / step, rounded, zig-zag order
};

struct JPEG_Huff_Table {
    std::array<std::uint8_t, 16> Bits{};       // Bits(i): number of codes of length i + 1
    std::array<std::uint8_t, 256> Huffval{};   // symbols in code order
    std::array<std::uint8_t, 256> Code_Len{};  // per symbol: code length - 1 (0 without a code)
    std::array<std::int32_t, 256> Code_Mask{}; // per symbol: the code's first bit; 0 without a code
    std::array<std::int32_t, 256> Code{};      // per symbol: the code; -1 without a code
};

// The symbols of a counting pass in coding order (export/jpeg_huffman.h), so that the coding pass
// only looks up their codes: one word a symbol, its table slot (2 k for the DC table of the scan's
// k-th component, 2 k + 1 for its AC table) in bits 29-31, the symbol in bits 21-28, its number of
// extra bits in 16-20 and those bits in 0-15; held in blocks of at most 2 MiB.
struct JPEG_Symbols {
    std::vector<std::int32_t> Plan; // the scan plan they were counted for
    std::vector<std::int64_t> Per_Scan;
    std::vector<std::vector<std::uint32_t, JPEG_Store_Allocator<std::uint32_t>>> Blocks;
    std::vector<std::size_t> Used; // words used of each block
};

// The record's arrays stay empty until JPEG_Init_Tables makes them; the 8 x 8 tables are indexed
// [row * 8 + column].
struct JPEG_Encoder_Record {
    std::int32_t Precision = 0;
    std::int32_t Height = 0;
    std::int32_t Width = 0;
    std::int32_t nComp = 0;
    std::int32_t Hmax = 0;
    std::int32_t Vmax = 0;
    std::int32_t Bit_Buffer = 0;
    std::int32_t Bit_Mask = 0;
    std::int32_t nOut = 0;
    std::int32_t Quality = 75;

    std::vector<JPEG_Component> Comp;
    std::vector<JPEG_Quant_Table> Quant;   // 4 tables; 0 luminance, 1 chrominance
    std::vector<JPEG_Huff_Table> DC_Huff;  // 4 tables
    std::vector<JPEG_Huff_Table> AC_Huff;  // 4 tables
    std::vector<std::int32_t> Block;       // 8 x 8 work block of the transform
    JPEG_Bytes Out;                        // the file image under construction
    std::vector<std::int32_t> Zigzag;      // 8 x 8: zig-zag index of (row, column)
    std::vector<std::int32_t> DCT_Scale;   // 8 x 8: 16384 f(r) f(c), rounded
    std::vector<std::uint8_t> Category;    // 256: significant bits of n
    std::vector<std::int32_t> Bit_Top;     // 32: Bit_Top(k) = 2^(k - 1), k = 1 ... 31
    std::vector<std::uint8_t> Base_Luma;   // 64: the standard luminance table, zig-zag order
    std::vector<std::uint8_t> Base_Chroma; // 64: the standard chrominance table, zig-zag order
    JPEG_Symbols Symbols;                  // of the last counting pass, until its coding pass
};

extern JPEG_Encoder_Record JPEG_Encoder;

// Makes and fills the constant tables and the default configuration (three components, luminance
// 2 x 2, quality 75). Expects an empty record.
void JPEG_Init_Tables();
// Releases every array and resets the scalars (Quality 75).
void JPEG_Free();
// The number of significant bits of |value| (0 for 0), uncapped: the category of a DC difference
// or an AC coefficient, both below 2^16 in magnitude, which the coder asks for every coefficient.
// `Nonzero` where value is known not to be 0, which spares the test for 0.
template <bool Nonzero = false> inline std::int32_t JPEG_Significant_Bits(std::int32_t value) {
    // |value| without a branch: the signs of coefficients follow no pattern a predictor could learn.
    const std::uint32_t sign = static_cast<std::uint32_t>(value >> 31);
    const std::uint32_t a = (static_cast<std::uint32_t>(value) ^ sign) - sign;
    if constexpr (Nonzero) return 32 - __builtin_clz(a);
    return static_cast<std::int32_t>(std::bit_width(a));
}
// The number of significant bits of |value| (0 for 0, 16 for 32768 and above): the same as the
// Category table below 256.
inline std::int32_t JPEG_Category(const std::int32_t& value) {
    const std::int32_t bits = JPEG_Significant_Bits(value);
    return bits < 16 ? bits : 16;
}
// Fills Bit_Top as JPEG_Init_Tables does (test helper).
void JPEG_Init_Bit_Top();
// Gives every array a two-element placeholder and clears the scalars, Quality included (test helper).
void JPEG_Reset();

// Components: three (Y, Cb, Cr) with the given sampling factors when every chrominance factor is
// non-zero, else one grey component of factors 1 x 1. IDs stay 0 until the picture is loaded.
void JPEG_Set_Components(const std::int32_t& hY, const std::int32_t& vY, const std::int32_t& hCb,
                         const std::int32_t& vCb, const std::int32_t& hCr, const std::int32_t& vCr);
// A component's samples across and down: the picture's size (Width, Height) scaled by its sampling
// factors against the largest; less than 1 where it gets none.
struct JPEG_Samples {
    std::int32_t Across = 0, Down = 0;
};
JPEG_Samples JPEG_Component_Samples(const JPEG_Component& comp);
// Scales the standard tables into Quant 0 and 1 by the quality (1 ... 100; any other value is 75)
// and derives their multipliers.
void JPEG_Set_Quality(const std::int32_t& quality);
// Recomputes Mult of quantisation table t (0 ... 3) from its Value.
void JPEG_Set_Multipliers(const std::int32_t& t);

// Transforms Block in place: columns first, then rows, by lifting steps in single precision, each
// output rounded to the nearest integer; the output at (r, c) is 2^19 F(r, c) / (f(r) f(c)), F the
// standard coefficient of the samples' values.
void JPEG_FDCT();
// Quantises the transformed Block with 64 multipliers (zig-zag order) into 64 coefficients, each the
// nearest integer to F / step (halves away from zero, alike for both signs).
void JPEG_Quantize_Block(const std::int32_t* mult, std::int16_t* coef);

// Converts component `index` (0 Y, 1 Cb, 2 Cr) of a top-down blue, green, red sample buffer of
// cw8 x ch8 pixels (multiples of 8) with rows of row_length bytes into quantised blocks in its Coef.
// Progress goes through Set_Progress once per block row: the word's low 16 bits are the start of the
// picture's share of the bar, its high 16 bits the width of the share; a word of 0 shows nothing.
void JPEG_Load_Component(const std::int32_t& progress, const std::vector<std::uint8_t>& samples,
                         const std::int32_t& index, const std::int32_t* mult, const std::int32_t& cw8,
                         const std::int32_t& ch8, const std::int32_t& row_length);

// Loads the picture (bottom-up rows, 24 or 32 bits per pixel, already checked by the caller) into the
// components: Precision 8, Width and Height, IDs 1 ... nComp and their Coef. Each component is drawn
// at its own size (nearest pixel when subsampled), padded to multiples of 8 by repeating the last
// column and row. width and height come back rounded up to multiples of 8. The log gets the size of
// the sample buffer ("BI.bmiHeader.biSizeImage"), and "allocatation error" with it when the buffer
// cannot be had (std::bad_alloc goes on to the caller).
void JPEG_Load_Bitmap(const std::int32_t& progress, const Picture_Buffer& picture, std::int32_t& width,
                      std::int32_t& height);

// For tests only (the program never calls it): while on, the loader's sample buffer cannot be had,
// as when memory runs out.
void JPEG_Fail_Allocations(bool on);
// For tests only: off, the loader keeps to the code of every x86-64 processor even where AVX2 runs;
// on, it takes the AVX2 code where the processor has it. Returns whether it has.
bool JPEG_Allow_AVX2(bool on);
