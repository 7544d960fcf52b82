#include "export/palette_map.h"
#include "base/parallel_parts.h"
#include "export/palette_nearest.h"
#include "platform/hooks.h"
#include "platform/processor_features.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <vector>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace {

void Palette_Map_Reset_Cache(std::int16_t* cache) {
    std::fill(cache, cache + COLOR_INDEX_CACHE_SIZE, std::int16_t{-1});
    cache[Color_Index_Cache_At(0, 0, 0)] = 0;
    cache[Color_Index_Cache_At(255, 255, 255)] = 255;
}

// The caller's cache of signed indices, -1 where none is known; reset at the start.
struct Palette_Map_Signed_Cache {
    std::int16_t* cache;
    void Reset() const { Palette_Map_Reset_Cache(cache); }
    std::int16_t Get(std::int64_t at) const { return cache[at]; }
    void Put(std::int64_t at, std::int16_t index) const { cache[at] = index; }
};

// A cache of index + 1, 0 where none is known: all zero at the start, so only black and white are filed.
struct Palette_Map_Offset_Cache {
    std::uint16_t* cache;
    void Reset() const {
        cache[Color_Index_Cache_At(0, 0, 0)] = 1;
        cache[Color_Index_Cache_At(255, 255, 255)] = 256;
    }
    std::int16_t Get(std::int64_t at) const { return static_cast<std::int16_t>(cache[at] - 1); }
    void Put(std::int64_t at, std::int16_t index) const { cache[at] = static_cast<std::uint16_t>(index + 1); }
};

// Finds the index of the wanted colour (red, green, blue) and keeps it in the cache; `found` gets the
// palette colour given (the wanted colour itself when the palette is empty).
template <class Cache>
std::uint8_t Palette_Map_Pixel(const std::int16_t wanted[3], const std::uint8_t* palette, const Cache& cache,
                               std::int32_t n, std::int16_t found[3]) {
    const std::int64_t at = Color_Index_Cache_At(wanted[0], wanted[1], wanted[2]);
    std::int16_t index = cache.Get(at);
    if (index >= 0 && index < n) {
        const std::uint8_t* p = palette + 3 * index;
        found[0] = p[0];
        found[1] = p[1];
        found[2] = p[2];
        return static_cast<std::uint8_t>(index & 255);
    }
    std::int32_t flag = 0;
    Palette_Nearest_Search(wanted, found, palette, n, index, flag);
    cache.Put(at, flag == 1 ? index : std::int16_t{-1});
    if (flag != 1) std::copy(wanted, wanted + 3, found);
    return static_cast<std::uint8_t>(index & 255);
}

// Four single-precision lanes and four 32-bit integer lanes: one pixel's blue, green, red and a spare.
using Palette_Map_Floats = float __attribute__((vector_size(16)));
using Palette_Map_Ints = std::int32_t __attribute__((vector_size(16)));

template <class Cache>
void Palette_Map_Nearest_Over(std::uint8_t* pixels, std::int32_t stride, std::int32_t row_bytes,
                              std::int32_t rows, const std::uint8_t* palette, const Cache& cache,
                              std::int32_t n, std::int32_t progress) {
    cache.Reset();
    if (rows <= 0 || row_bytes <= 0) return;
    const std::int32_t w = row_bytes / 3;
    for (std::int32_t r = 1; r <= rows; ++r) {
        std::uint8_t* row = pixels + static_cast<std::int64_t>(r - 1) * stride;
        for (std::int32_t x = 0; x < w; ++x) {
            const std::int16_t wanted[3] = {row[3 * x + 2], row[3 * x + 1], row[3 * x]};
            std::int16_t found[3];
            row[x] = Palette_Map_Pixel(wanted, palette, cache, n, found);
        }
        if (progress != 0) Set_Progress(10 + (90 * r) / rows, std::string());
    }
}

// One mapping by Floyd-Steinberg error diffusion. Rows are mapped from the last of the buffer to the
// first, alternating direction; a pixel's value is its bytes plus the shares of error the row mapped
// before gave it (1/16 from the pixel ahead of it in this row's direction, 5/16 from the one above it,
// 3/16 from the one behind, added in the order that row was mapped, each clamped to 0 .. 255), then
// 7/16 of the error of the pixel before it in its own row. So a pixel's error hangs only on its value
// and on the error of the pixel before it; and two runs along a row that start from different errors
// soon give the same error at some pixel, and from there on the same errors and indices. A row is
// therefore cut into segments mapped side by side, each but the first starting a few pixels early
// (Warm) from no error; then, in the row's order, each segment is mapped again from its first pixel
// with the true error of the pixel before it, until a pixel's error is the one its first run gave.
// The indices are those of one run along the whole row, whatever the number of threads.
struct Palette_Map_Diffusion {
    std::uint8_t* Pixels = nullptr;
    std::int32_t Stride = 0, W = 0, Rows = 0;
    std::int32_t Segments = 1, Warm = 0;
    // Per row (by the parity of its place in the order of mapping): each pixel's error, blue, green,
    // red, 0 (pixel x at x + 1, a 0 on either side), and its index, put in place in the buffer once
    // the row is final and no longer read. The row before the first is all 0.
    std::vector<Palette_Map_Floats> Errors[2], No_Errors;
    std::vector<std::uint8_t> Indices[2];
    Palette_Map_Floats Given[256] = {};          // the colour of each index, blue, green, red, 0
    Palette_Map_Floats Given_Along[256] = {};    // the same times 7 / 16
    std::vector<Palette_Nearest_Table> Tables;   // one per part: they fill their cells as they go
    Palette_Nearest_Blocks Blocks;               // shared by the parts
    std::unique_ptr<std::atomic<bool>[]> Mapped; // per parity and segment: its first run is done
    std::atomic<std::int32_t> Final[2] = {0, 0}; // per parity: the segments final, in the row's order
    std::atomic<std::int32_t> Rows_Done{0};      // rows final, in the order of mapping
    std::atomic<bool> Fixing{false};             // a thread is mapping segments again
    std::atomic<bool> Failed{false};
    std::atomic<std::int64_t> Next_Item{0}; // the next segment to take, counted from a step's first row
};

// A work value clamped to 0 .. 255.
inline Palette_Map_Floats Palette_Map_Clamp(Palette_Map_Floats t) {
#if defined(__SSE__)
    // maxps and minps: the lanes are never NaN and never -0.
    return reinterpret_cast<Palette_Map_Floats>(
        _mm_min_ps(_mm_max_ps(reinterpret_cast<__m128>(t), _mm_setzero_ps()), _mm_set1_ps(255.0f)));
#else
    const Palette_Map_Floats low = t < 0.0f ? Palette_Map_Floats{} : t;
    return 255.0f < low ? Palette_Map_Floats{} + 255.0f : low;
#endif
}

// Adds an error times weight / 16 (exact in single precision) to a work value, clamped to 0 .. 255.
inline Palette_Map_Floats Palette_Map_Share(Palette_Map_Floats value, Palette_Map_Floats e, float weight) {
    return Palette_Map_Clamp(value + e * weight);
}

// The nearest integer of each lane of 0 .. 256, halves up (lround's answer): v + 0.5 is exact, or its
// rounding keeps its integer part, for every float but the one just below 0.5. For lanes of -256 ..
// 512 the integers clamped to 0 .. 255 are the levels of the lanes clamped first.
inline Palette_Map_Ints Palette_Map_Round_Near(Palette_Map_Floats v) {
    return __builtin_convertvector(v + 0.5f, Palette_Map_Ints) + (v == 0x1.fffffep-2f);
}

#if defined(__SSE2__)
using Palette_Map_Words = std::int16_t __attribute__((vector_size(16)));

// The squared distances of four candidates (lanes of red | green << 16 and blue | index << 16) to the
// colour (lanes of red | green << 16 and of blue), shifted up by 8 with the candidate's index below.
inline Palette_Map_Ints Palette_Map_Block_Keys(const std::int32_t* red_green, const std::int32_t* blue_index,
                                               Palette_Map_Ints colour, Palette_Map_Ints blue) {
    Palette_Map_Ints rg, bi;
    std::memcpy(&rg, red_green, sizeof rg);
    std::memcpy(&bi, blue_index, sizeof bi);
    const Palette_Map_Words dc =
        reinterpret_cast<Palette_Map_Words>(rg) - reinterpret_cast<Palette_Map_Words>(colour);
    const Palette_Map_Words db =
        reinterpret_cast<Palette_Map_Words>(bi) - reinterpret_cast<Palette_Map_Words>(blue);
    const Palette_Map_Words db_alone =
        reinterpret_cast<Palette_Map_Words>(reinterpret_cast<Palette_Map_Ints>(db) & 0xFFFF);
    const Palette_Map_Ints d = __builtin_ia32_pmaddwd128(dc, dc) + __builtin_ia32_pmaddwd128(db, db_alone);
    return d << 8 | bi >> 16;
}

// The index of the nearest of a block's candidates to the colour; -1 where two or more are as near.
inline std::int32_t Palette_Map_Block_Index(const Palette_Nearest_Block& b, std::int32_t red,
                                            std::int32_t green, std::int32_t blue) {
    const Palette_Map_Ints colour = Palette_Map_Ints{} + (red | green << 16),
                           blues = Palette_Map_Ints{} + blue;
    const Palette_Map_Ints low = Palette_Map_Block_Keys(b.Red_Green, b.Blue_Index, colour, blues);
    const Palette_Map_Ints high = Palette_Map_Block_Keys(b.Red_Green + 4, b.Blue_Index + 4, colour, blues);
    Palette_Map_Ints least = low < high ? low : high;
    Palette_Map_Ints turned = __builtin_shuffle(least, Palette_Map_Ints{2, 3, 0, 1});
    least = least < turned ? least : turned;
    turned = __builtin_shuffle(least, Palette_Map_Ints{1, 0, 3, 2});
    least = least < turned ? least : turned;
    using Floats = Palette_Map_Floats;
    const int at = __builtin_ia32_movmskps(reinterpret_cast<Floats>((low >> 8) == (least >> 8))) |
                   __builtin_ia32_movmskps(reinterpret_cast<Floats>((high >> 8) == (least >> 8))) << 4;
    return (at & (at - 1)) != 0 ? -1 : least[0] & 255;
}
#endif

// The index of a colour of levels 0 .. 255 for a palette that is not empty: black and white at the
// places the colour cache gives them, else the entry Palette_Nearest_Table_Index gives, found in the
// cell's block where it has one and one candidate is the nearest. The cache itself is not read: the
// colours wanted rarely repeat, and pictures of millions of colours would wait on its memory.
inline std::int32_t Palette_Map_Table_Index(Palette_Nearest_Table& table, Palette_Nearest_Blocks& blocks,
                                            std::int32_t red, std::int32_t green, std::int32_t blue) {
    if ((red | green | blue) == 0) return 0;
    if ((red & green & blue) == 255 && table.n > 255) return 255;
#if defined(__SSE2__)
    const std::int32_t cell = (red >> 3) | (green >> 3) << 5 | (blue >> 3) << 10;
    std::uint8_t state = blocks.State[static_cast<std::size_t>(cell)].load(std::memory_order_acquire);
    if (state == 0) state = Palette_Nearest_Blocks_Fill(blocks, table, cell);
    if (state == PALETTE_BLOCK_MADE) {
        const std::int32_t index =
            Palette_Map_Block_Index(blocks.Block[static_cast<std::size_t>(cell)], red, green, blue);
        if (index >= 0) return index;
    }
#else
    (void)blocks;
#endif
    return Palette_Nearest_Table_Index(table, red, green, blue);
}

// Maps scan places [from, to) of row `i` (in the order of mapping) starting with error `e` before
// `from`. The places from `keep` on get their indices and errors stored; with `until_same` the run
// stops after the first place whose error is the one stored there.
__attribute__((always_inline)) inline void
Palette_Map_Diffuse_Run_Body(Palette_Map_Diffusion& d, Palette_Nearest_Table& table, std::int32_t i,
                             std::int32_t from, std::int32_t to, std::int32_t keep, Palette_Map_Floats e,
                             bool until_same) {
    const std::int32_t r = d.Rows - i, w = d.W;
    const std::uint8_t* row = d.Pixels + static_cast<std::int64_t>(r - 1) * d.Stride;
    const bool leftward = r % 2 == 1;
    const std::int32_t dir = leftward ? -1 : 1;
    const Palette_Map_Floats* above = (i > 0 ? d.Errors[(i - 1) % 2] : d.No_Errors).data() + 1;
    Palette_Map_Floats* errors = d.Errors[i % 2].data() + 1;
    std::uint8_t* indices = d.Indices[i % 2].data();
    // The share of the error before that the pixel gets, 7/16 of it (exact in single precision).
    Palette_Map_Floats along = e * (7.0f / 16.0f);
    for (std::int32_t s = from; s < to; ++s) {
        const std::int32_t x = leftward ? w - 1 - s : s;
        const std::uint8_t* b = row + 3 * x;
        const Palette_Map_Ints bytes = {b[0], b[1], b[2], 0};
        // The row above ran the other way: the pixel ahead of this one gave its share first.
        Palette_Map_Floats value = __builtin_convertvector(bytes, Palette_Map_Floats);
        value = Palette_Map_Share(value, above[x + dir], 1.0f / 16.0f);
        value = Palette_Map_Share(value, above[x], 5.0f / 16.0f);
        value = Palette_Map_Share(value, above[x - dir], 3.0f / 16.0f);
        // The value with the share along the row is rounded before it is clamped: the same levels,
        // sooner (the clamp of the value itself is only needed where the level is far off).
        const Palette_Map_Floats unclamped = value + along;
        Palette_Map_Ints c = Palette_Map_Round_Near(unclamped);
        c = c < 0 ? Palette_Map_Ints{} : c;
        c = c > 255 ? Palette_Map_Ints{} + 255 : c;
        const Palette_Map_Ints off = bytes - c;
        const Palette_Map_Ints gap = off < 0 ? -off : off;
        if (gap[0] > 16 || gap[1] > 16 || gap[2] > 16) {
            const Palette_Map_Floats here = Palette_Map_Clamp(unclamped);
            c = Palette_Map_Round_Near((__builtin_convertvector(bytes, Palette_Map_Floats) + here) * 0.5f +
                                       0.5f);
            c = c > 255 ? Palette_Map_Ints{} + 255 : c;
        }
        // An empty palette gives index 255 and the colour wanted.
        const std::int32_t index =
            table.n < 1 ? 255 : Palette_Map_Table_Index(table, d.Blocks, c[2], c[1], c[0]);
        const Palette_Map_Floats wanted = __builtin_convertvector(c, Palette_Map_Floats);
        e = table.n >= 1 ? wanted - d.Given[index] : Palette_Map_Floats{};
        // The same as e * 7 / 16, every term exact, with the product of the colour wanted made while
        // the index is looked up.
        along = table.n >= 1 ? wanted * (7.0f / 16.0f) - d.Given_Along[index] : Palette_Map_Floats{};
        if (s < keep) continue;
        indices[x] = static_cast<std::uint8_t>(index);
        const Palette_Map_Floats before = errors[x];
        errors[x] = e;
        if (until_same && before[0] == e[0] && before[1] == e[1] && before[2] == e[2]) return;
    }
}

void Palette_Map_Diffuse_Run_Plain(Palette_Map_Diffusion& d, Palette_Nearest_Table& table, std::int32_t i,
                                   std::int32_t from, std::int32_t to, std::int32_t keep,
                                   Palette_Map_Floats e, bool until_same) {
    Palette_Map_Diffuse_Run_Body(d, table, i, from, to, keep, e, until_same);
}

#if defined(__x86_64__) && defined(__GNUC__)
// The same steps in the instructions of processors with AVX2 (fewer moves, lane minima and extraction
// in one instruction each); the results are those of the plain code, bit for bit.
__attribute__((target("avx2"))) void Palette_Map_Diffuse_Run_AVX2(Palette_Map_Diffusion& d,
                                                                  Palette_Nearest_Table& table,
                                                                  std::int32_t i, std::int32_t from,
                                                                  std::int32_t to, std::int32_t keep,
                                                                  Palette_Map_Floats e, bool until_same) {
    Palette_Map_Diffuse_Run_Body(d, table, i, from, to, keep, e, until_same);
}

const bool palette_map_has_avx2 = OS_Processor_Has_AVX2();
bool palette_map_use_avx2 = palette_map_has_avx2;
#endif

void Palette_Map_Diffuse_Run(Palette_Map_Diffusion& d, Palette_Nearest_Table& table, std::int32_t i,
                             std::int32_t from, std::int32_t to, std::int32_t keep, Palette_Map_Floats e,
                             bool until_same) {
#if defined(__x86_64__) && defined(__GNUC__)
    if (palette_map_use_avx2) return Palette_Map_Diffuse_Run_AVX2(d, table, i, from, to, keep, e, until_same);
#endif
    Palette_Map_Diffuse_Run_Plain(d, table, i, from, to, keep, e, until_same);
}

// The first scan place of segment k of a row.
inline std::int32_t Palette_Map_Segment_Begin(const Palette_Map_Diffusion& d, std::int32_t k) {
    return static_cast<std::int32_t>(Parallel_Run_Begin(d.W, d.Segments, k));
}

// Makes final, in the row's order, the segments of the row being mapped (the first not final) whose
// first run is done: each is mapped again from the true error before it until it meets its first run.
// The thread that makes the last segment final puts the row's indices in place and lets the next row
// start. One thread at a time does this; a thread that finds another at it leaves its segment to that
// one, which looks again, after it lets go, for a segment of the row then being mapped.
void Palette_Map_Diffuse_Advance(Palette_Map_Diffusion& d, Palette_Nearest_Table& table) {
    const std::int32_t T = d.Segments;
    for (;;) {
        if (d.Fixing.exchange(true)) return;
        const std::int32_t i = d.Rows_Done.load(), slot = i % 2;
        std::int32_t f = i < d.Rows ? d.Final[slot].load() : T;
        const std::int32_t start = f;
        try {
            for (; f < T && d.Mapped[slot * T + f].load(); ++f) {
                if (f == 0) continue; // the first segment starts at the row's start: final at once
                const std::int32_t from = Palette_Map_Segment_Begin(d, f);
                const std::int32_t r = d.Rows - i, before = r % 2 == 1 ? d.W - from : from - 1;
                Palette_Map_Diffuse_Run(d, table, i, from, Palette_Map_Segment_Begin(d, f + 1), from,
                                        d.Errors[slot][static_cast<std::size_t>(before) + 1], true);
            }
        } catch (...) {
            d.Fixing.store(false);
            throw;
        }
        if (f == start) {
            d.Fixing.store(false);
        } else if (f < T) {
            d.Final[slot].store(f);
            d.Fixing.store(false);
        } else {
            const std::int32_t r = d.Rows - i;
            std::copy(d.Indices[slot].begin(), d.Indices[slot].end(),
                      d.Pixels + static_cast<std::int64_t>(r - 1) * d.Stride);
            // The other parity's row is long final: ready it for the next row.
            for (std::int32_t k = 0; k < T; ++k) d.Mapped[(1 - slot) * T + k].store(false);
            d.Final[1 - slot].store(0);
            d.Final[slot].store(T);
            d.Rows_Done.store(i + 1);
            d.Fixing.store(false);
            d.Rows_Done.notify_all();
        }
        const std::int32_t now = d.Rows_Done.load();
        if (now >= d.Rows) return;
        const std::int32_t open = d.Final[now % 2].load();
        if (open >= T || !d.Mapped[(now % 2) * T + open].load()) return;
    }
}

// Takes the next segment, counted from the step's first row, once its row may start (every row before
// it final); -1 when the step's segments are all taken or a part failed. A segment is taken only when
// it can be mapped at once, so a thread the system holds back keeps none from the others. A row takes
// some microseconds: a thread waits about as long, giving way to other threads, before it sleeps.
std::int64_t Palette_Map_Diffuse_Take(Palette_Map_Diffusion& d, std::int32_t first_row, std::int64_t items) {
    std::int64_t item = d.Next_Item.load();
    for (int spin = 0;; ++spin) {
        // The rows done before the failure flag: a part that fails raises the count to wake the
        // others only after it set the flag, so a count seen raised comes with the flag seen set.
        const std::int32_t done = d.Rows_Done.load(std::memory_order_acquire);
        if (d.Failed.load() || item >= items) return -1;
        if (first_row + item / d.Segments <= done) {
            if (d.Next_Item.compare_exchange_weak(item, item + 1)) return item;
            continue;
        }
        if (spin < 100) {
#if defined(__x86_64__) || defined(__i386__)
            __builtin_ia32_pause();
#endif
        } else if (spin < 2000) {
            std::this_thread::yield(); // a busy machine runs another thread meanwhile
        } else {
            d.Rows_Done.wait(done);
        }
        item = d.Next_Item.load();
    }
}

// One part: takes the segments of the rows of a step in order, row by row, and maps them.
void Palette_Map_Diffuse_Part(Palette_Map_Diffusion& d, int part, std::int32_t first_row,
                              std::int64_t items) {
    Palette_Nearest_Table& table = d.Tables[static_cast<std::size_t>(part)];
    try {
        for (std::int64_t item; (item = Palette_Map_Diffuse_Take(d, first_row, items)) >= 0;) {
            const std::int32_t i = first_row + static_cast<std::int32_t>(item / d.Segments);
            const std::int32_t k = static_cast<std::int32_t>(item % d.Segments);
            const std::int32_t from = Palette_Map_Segment_Begin(d, k);
            Palette_Map_Diffuse_Run(d, table, i, std::max(0, from - d.Warm),
                                    Palette_Map_Segment_Begin(d, k + 1), from, Palette_Map_Floats{}, false);
            d.Mapped[(i % 2) * d.Segments + k].store(true);
            Palette_Map_Diffuse_Advance(d, table);
        }
    } catch (...) {
        // The change wakes the parts that wait.
        d.Failed.store(true);
        d.Rows_Done.fetch_add(1);
        d.Rows_Done.notify_all();
        throw;
    }
}

template <class Cache>
bool Palette_Map_Floyd_Steinberg_Over(std::uint8_t* pixels, std::int32_t stride, std::int32_t row_bytes,
                                      std::int32_t rows, const std::uint8_t* palette, const Cache& cache,
                                      std::int32_t n, std::int32_t progress) {
    cache.Reset();
    if (rows <= 0 || row_bytes <= 0) return true;
    Palette_Map_Diffusion d;
    d.Pixels = pixels;
    d.Stride = stride;
    d.W = row_bytes / 3;
    d.Rows = rows;
    // Segments of at least a few hundred pixels, one per thread; each starts at most a quarter of its
    // length early (runs from different errors meet within a few dozen pixels).
    constexpr std::int64_t SEGMENT_PIXELS = 256;
    constexpr std::int32_t MOST_WARM = 64;
    d.Segments = std::max(1, std::min(Parallel_Threads(), Parallel_Run_Count(d.W, SEGMENT_PIXELS)));
    d.Warm = std::min(MOST_WARM, d.W / d.Segments / 4);
    try {
        for (int p = 0; p < 2; ++p) {
            d.Errors[p].assign(static_cast<std::size_t>(d.W) + 2, Palette_Map_Floats{});
            d.Indices[p].assign(static_cast<std::size_t>(d.W), 0);
        }
        d.No_Errors.assign(static_cast<std::size_t>(d.W) + 2, Palette_Map_Floats{});
        d.Tables.resize(static_cast<std::size_t>(d.Segments));
        for (Palette_Nearest_Table& table : d.Tables) Palette_Nearest_Table_Make(table, palette, n);
        Palette_Nearest_Blocks_Make(d.Blocks);
        d.Mapped = std::make_unique<std::atomic<bool>[]>(2 * static_cast<std::size_t>(d.Segments));
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (std::int32_t k = 0; k < 2 * d.Segments; ++k) d.Mapped[k].store(false);
    for (std::int32_t k = 0; k < std::min(n, 256); ++k) {
        const std::uint8_t* p = palette + 3 * k;
        d.Given[k] = Palette_Map_Floats{float(p[2]), float(p[1]), float(p[0]), 0.0f};
        d.Given_Along[k] = d.Given[k] * (7.0f / 16.0f);
    }
    // With progress, the rows go in steps, each row reported from the calling thread after its step.
    const std::int32_t step = progress == 0 ? rows : d.Segments == 1 ? 1 : std::max(1, (rows + 31) / 32);
    for (std::int32_t first = 0; first < rows; first += step) {
        const std::int32_t last = std::min(rows, first + step);
        const std::int64_t items = static_cast<std::int64_t>(last - first) * d.Segments;
        d.Next_Item.store(0);
        Parallel_Parts(d.Segments, [&](int part) { Palette_Map_Diffuse_Part(d, part, first, items); });
        if (progress != 0)
            for (std::int32_t i = first; i < last; ++i) Set_Progress(10 + (90 * i) / rows, std::string());
    }
    return true;
}

// A kernel's shares: weight k to the pixel dx places on along the scan and dy rows on in the order of
// mapping; the divisor D the weights add up to.
struct Palette_Map_Share_Entry {
    std::int8_t K, Dx, Dy;
};
struct Palette_Map_Kernel_Table {
    std::int32_t Divisor;
    std::int32_t Count;
    Palette_Map_Share_Entry Entry[12];
};

// By Palette_Map_Kernel, in its order.
// clang-format off
constexpr Palette_Map_Kernel_Table PALETTE_MAP_KERNELS[] = {
    {16, 4, {{7, 1, 0}, {3, -1, 1}, {5, 0, 1}, {1, 1, 1}}},
    {16, 4, {{8, 1, 0}, {2, -2, 1}, {2, -1, 1}, {4, 0, 1}}},
    {16, 5, {{8, 1, 0}, {1, -3, 1}, {1, -2, 1}, {2, -1, 1}, {4, 0, 1}}},
    {42, 12, {{8, 1, 0}, {4, 2, 0},
              {2, -2, 1}, {4, -1, 1}, {8, 0, 1}, {4, 1, 1}, {2, 2, 1},
              {1, -2, 2}, {2, -1, 2}, {4, 0, 2}, {2, 1, 2}, {1, 2, 2}}},
    {32, 7, {{8, 1, 0}, {4, 2, 0},
             {2, -2, 1}, {4, -1, 1}, {8, 0, 1}, {4, 1, 1}, {2, 2, 1}}},
    {48, 12, {{7, 1, 0}, {5, 2, 0},
              {3, -2, 1}, {5, -1, 1}, {7, 0, 1}, {5, 1, 1}, {3, 2, 1},
              {1, -2, 2}, {3, -1, 2}, {5, 0, 2}, {3, 1, 2}, {1, 2, 2}}},
    {6, 6, {{1, 1, 0}, {1, 2, 0}, {1, -1, 1}, {1, 0, 1}, {1, 1, 1}, {1, 0, 2}}},
    {32, 10, {{5, 1, 0}, {3, 2, 0},
              {2, -2, 1}, {4, -1, 1}, {5, 0, 1}, {4, 1, 1}, {2, 2, 1},
              {2, -1, 2}, {3, 0, 2}, {2, 1, 2}}},
    {16, 7, {{4, 1, 0}, {3, 2, 0},
             {1, -2, 1}, {2, -1, 1}, {3, 0, 1}, {2, 1, 1}, {1, 2, 1}}},
    {4, 3, {{2, 1, 0}, {1, -1, 1}, {1, 0, 1}}},
};
// clang-format on
static_assert(std::size(PALETTE_MAP_KERNELS) ==
              static_cast<std::size_t>(Palette_Map_Kernel::Sierra_Lite) + 1);

// Every kernel passes the whole error on where all its pixels exist.
constexpr bool Palette_Map_Kernels_Add_Up() {
    for (const Palette_Map_Kernel_Table& table : PALETTE_MAP_KERNELS) {
        std::int32_t sum = 0;
        for (std::int32_t j = 0; j < table.Count; ++j) sum += table.Entry[j].K;
        if (sum != table.Divisor) return false;
    }
    return true;
}
static_assert(Palette_Map_Kernels_Add_Up());

// The share of error e for weight k: e times 1/D where D is a power of two (exact), else e / D.
inline float Palette_Map_Kernel_Share(float e, std::int32_t k, std::int32_t divisor) {
    const bool power_of_two = (divisor & (divisor - 1)) == 0;
    return (power_of_two ? e * (1.0f / static_cast<float>(divisor)) : e / static_cast<float>(divisor)) *
           static_cast<float>(k);
}

} // namespace

bool Palette_Map_Diffuse(Palette_Map_Kernel kernel, std::uint8_t* pixels, std::int32_t stride,
                         std::int32_t row_bytes, std::int32_t rows, const std::uint8_t* palette,
                         std::int16_t* cache, std::int32_t n, std::int32_t progress) {
    const Palette_Map_Signed_Cache map_cache{cache};
    map_cache.Reset();
    if (rows <= 0 || row_bytes <= 0) return true;
    const Palette_Map_Kernel_Table& table = PALETTE_MAP_KERNELS[static_cast<int>(kernel)];
    const std::int32_t w = row_bytes / 3;
    const std::int64_t row_values = 3 * static_cast<std::int64_t>(w);
    std::vector<float> work;
    try {
        work.resize(static_cast<std::size_t>(row_values * rows));
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (std::int32_t r = 1; r <= rows; ++r) {
        const std::uint8_t* row = pixels + static_cast<std::int64_t>(r - 1) * stride;
        std::copy(row, row + row_values, work.begin() + (r - 1) * row_values);
    }
    for (std::int32_t r = rows; r >= 1; --r) {
        std::uint8_t* row = pixels + static_cast<std::int64_t>(r - 1) * stride;
        float* values = work.data() + (r - 1) * row_values;
        const bool leftward = r % 2 == 1;
        const std::int32_t dir = leftward ? -1 : 1;
        for (std::int32_t s = 0; s < w; ++s) {
            const std::int32_t x = leftward ? w - 1 - s : s;
            const float* v = values + 3 * x;
            const std::uint8_t* b = row + 3 * x;
            std::int32_t c[3];
            bool far = false;
            for (int k = 0; k < 3; ++k) {
                c[k] = static_cast<std::int32_t>(std::lround(v[k]));
                far = far || std::abs(b[k] - c[k]) > 16;
            }
            // Far from its own colour the pixel wants the average of the two.
            if (far)
                for (int k = 0; k < 3; ++k)
                    c[k] = static_cast<std::int32_t>(
                        std::lround((static_cast<float>(b[k]) + v[k]) * 0.5f + 0.5f));
            for (std::int32_t& level : c) level = std::clamp(level, 0, 255);
            const std::int16_t wanted[3] = {static_cast<std::int16_t>(c[2]), static_cast<std::int16_t>(c[1]),
                                            static_cast<std::int16_t>(c[0])};
            // An empty palette gives index 255 and the colour wanted.
            std::int16_t found[3] = {wanted[0], wanted[1], wanted[2]};
            const std::uint8_t index = n < 1 ? 255 : Palette_Map_Pixel(wanted, palette, map_cache, n, found);
            // A row mapped right to left keeps its indices in its last third until every row is done:
            // no byte of a pixel still to be read is overwritten.
            row[leftward ? 2 * w + x : x] = index;
            const float e[3] = {static_cast<float>(c[0] - found[2]), static_cast<float>(c[1] - found[1]),
                                static_cast<float>(c[2] - found[0])};
            if (e[0] == 0.0f && e[1] == 0.0f && e[2] == 0.0f) continue;
            for (std::int32_t j = 0; j < table.Count; ++j) {
                const Palette_Map_Share_Entry& share = table.Entry[j];
                const std::int32_t tx = x + dir * share.Dx, tr = r - share.Dy;
                if (tx < 0 || tx >= w || tr < 1) continue;
                float* t = work.data() + (tr - 1) * row_values + 3 * tx;
                for (int k = 0; k < 3; ++k)
                    t[k] = std::clamp(t[k] + Palette_Map_Kernel_Share(e[k], share.K, table.Divisor), 0.0f,
                                      255.0f);
            }
        }
        if (progress != 0) Set_Progress(10 + (90 * (rows - r)) / rows, std::string());
    }
    for (std::int32_t r = 1; r <= rows; r += 2) {
        std::uint8_t* row = pixels + static_cast<std::int64_t>(r - 1) * stride;
        std::copy(row + 2 * w, row + 3 * w, row);
    }
    return true;
}

void Palette_Map_Nearest(std::uint8_t* pixels, std::int32_t stride, std::int32_t row_bytes, std::int32_t rows,
                         const std::uint8_t* palette, std::int16_t* cache, std::int32_t n, std::int32_t,
                         std::int32_t progress) {
    Palette_Map_Nearest_Over(pixels, stride, row_bytes, rows, palette, Palette_Map_Signed_Cache{cache}, n,
                             progress);
}

bool Palette_Map_Floyd_Steinberg(std::uint8_t* pixels, std::int32_t stride, std::int32_t row_bytes,
                                 std::int32_t rows, const std::uint8_t* palette, std::int16_t* cache,
                                 std::int32_t n, std::int32_t, std::int32_t progress) {
    return Palette_Map_Floyd_Steinberg_Over(pixels, stride, row_bytes, rows, palette,
                                            Palette_Map_Signed_Cache{cache}, n, progress);
}

void Palette_Map_Nearest_Zero_Cache(std::uint8_t* pixels, std::int32_t stride, std::int32_t row_bytes,
                                    std::int32_t rows, const std::uint8_t* palette, std::uint16_t* cache,
                                    std::int32_t n, std::int32_t progress) {
    Palette_Map_Nearest_Over(pixels, stride, row_bytes, rows, palette, Palette_Map_Offset_Cache{cache}, n,
                             progress);
}

bool Palette_Map_Floyd_Steinberg_Zero_Cache(std::uint8_t* pixels, std::int32_t stride, std::int32_t row_bytes,
                                            std::int32_t rows, const std::uint8_t* palette,
                                            std::uint16_t* cache, std::int32_t n, std::int32_t progress) {
    return Palette_Map_Floyd_Steinberg_Over(pixels, stride, row_bytes, rows, palette,
                                            Palette_Map_Offset_Cache{cache}, n, progress);
}

bool Palette_Map_Allow_AVX2(bool on) {
#if defined(__x86_64__) && defined(__GNUC__)
    palette_map_use_avx2 = on && palette_map_has_avx2;
    return palette_map_has_avx2;
#else
    (void)on;
    return false;
#endif
}
