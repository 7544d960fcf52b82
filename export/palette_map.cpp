#include "export/palette_map.h"
#include "export/palette_nearest.h"
#include "platform/hooks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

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

// The nearest integer of each lane (values not below zero), halves up: lround's answers, without its
// call (v - t is exact in single precision, where v + 0.5 is not).
inline Palette_Map_Ints Palette_Map_Round_Lanes(Palette_Map_Floats v) {
    const Palette_Map_Ints t = __builtin_convertvector(v, Palette_Map_Ints);
    const Palette_Map_Floats frac = v - __builtin_convertvector(t, Palette_Map_Floats);
    return t - (frac >= 0.5f); // a true comparison is -1
}

// The index the cache's presets and the nearest-entry search give a colour of levels 0 .. 255, with
// its palette colour in `found`; the cache itself is not read, so pictures of millions of colours do
// not wait on its memory.
std::uint8_t Palette_Map_Table_Pixel(const std::int16_t wanted[3], const std::uint8_t* palette,
                                     Palette_Nearest_Table& table, std::int16_t found[3]) {
    std::int16_t index = -1;
    if (table.n < 1)
        index = -1;
    else if (wanted[0] == 0 && wanted[1] == 0 && wanted[2] == 0)
        index = 0;
    else if (wanted[0] == 255 && wanted[1] == 255 && wanted[2] == 255 && table.n > 255)
        index = 255;
    else
        index = Palette_Nearest_Table_Index(table, wanted[0], wanted[1], wanted[2]);
    if (index < 0) {
        std::copy(wanted, wanted + 3, found);
        return 255;
    }
    const std::uint8_t* p = palette + 3 * index;
    found[0] = p[0];
    found[1] = p[1];
    found[2] = p[2];
    return static_cast<std::uint8_t>(index & 255);
}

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

template <class Cache>
bool Palette_Map_Floyd_Steinberg_Over(std::uint8_t* pixels, std::int32_t stride, std::int32_t row_bytes,
                                      std::int32_t rows, const std::uint8_t* palette, const Cache& cache,
                                      std::int32_t n, std::int32_t progress) {
    cache.Reset();
    if (rows <= 0 || row_bytes <= 0) return true;
    const std::int32_t w = row_bytes / 3;
    // The work values of the row being mapped and of the next one: per pixel its bytes (blue, green,
    // red and a fourth lane kept at 0) plus the shares of error received so far, within 0 .. 255.
    // One pixel more on either side takes the shares that would fall outside the row, so no pixel
    // asks where its neighbours are; nothing reads them. The lanes do per channel exactly the
    // single-precision steps of one channel at a time.
    std::vector<Palette_Map_Floats> current, next;
    Palette_Nearest_Table table;
    try {
        current.resize(static_cast<std::size_t>(w) + 2);
        next.resize(static_cast<std::size_t>(w) + 2);
        Palette_Nearest_Table_Make(table, palette, n);
    } catch (const std::bad_alloc&) {
        return false;
    }
    auto row_at = [&](std::int32_t r) { return pixels + static_cast<std::int64_t>(r - 1) * stride; };
    auto load = [&](std::vector<Palette_Map_Floats>& work, std::int32_t r) {
        const std::uint8_t* row = row_at(r);
        for (std::int32_t x = 0; x < w; ++x) {
            const std::uint8_t* b = row + 3 * x;
            work[static_cast<std::size_t>(x) + 1] =
                Palette_Map_Floats{float(b[0]), float(b[1]), float(b[2]), 0.0f};
        }
    };
    auto share = [](Palette_Map_Floats& value, Palette_Map_Floats e16, float weight) {
        Palette_Map_Floats t = value + e16 * weight;
        t = t < 0.0f ? Palette_Map_Floats{} : t;
        value = 255.0f < t ? Palette_Map_Floats{} + 255.0f : t;
    };
    // The colour wanted last and its answer: flat areas ask for one colour many times over.
    std::int32_t last_wanted = -1;
    std::uint8_t last_index = 0;
    std::int16_t last_found[3] = {0, 0, 0};
    Palette_Map_Ints last_given = {0, 0, 0, 0}; // blue, green, red
    load(current, rows);
    for (std::int32_t r = rows; r >= 1; --r) {
        if (r >= 2) load(next, r - 1);
        std::uint8_t* row = row_at(r);
        const bool leftward = r % 2 == 1;
        const std::int32_t dir = leftward ? -1 : 1;
        const bool below = r >= 2;
        // The work value of the pixel being mapped, carried from pixel to pixel in registers: only
        // the share along the row falls on it, and a round trip through memory would lengthen the
        // chain from one pixel's error to the next pixel's colour.
        Palette_Map_Floats value = current[static_cast<std::size_t>(leftward ? w : 1)];
        for (std::int32_t s = 0; s < w; ++s) {
            const std::int32_t x = leftward ? w - 1 - s : s;
            const Palette_Map_Floats* v = current.data() + x + 1;
            const Palette_Map_Floats here = value;
            value = v[dir];
            const std::uint8_t* b = row + 3 * x;
            const Palette_Map_Ints bytes = {b[0], b[1], b[2], 0};
            Palette_Map_Ints c = Palette_Map_Round_Lanes(here);
            const Palette_Map_Ints off = bytes - c;
            const Palette_Map_Ints gap = off < 0 ? -off : off;
            if (gap[0] > 16 || gap[1] > 16 || gap[2] > 16)
                c = Palette_Map_Round_Lanes(
                    (__builtin_convertvector(bytes, Palette_Map_Floats) + here) * 0.5f + 0.5f);
            c = c < 0 ? Palette_Map_Ints{} : c;
            c = c > 255 ? Palette_Map_Ints{} + 255 : c;
            const std::int16_t wanted[3] = {static_cast<std::int16_t>(c[2]), static_cast<std::int16_t>(c[1]),
                                            static_cast<std::int16_t>(c[0])};
            const std::int32_t key = c[2] | c[1] << 8 | c[0] << 16;
            if (key != last_wanted) {
                last_index = Palette_Map_Table_Pixel(wanted, palette, table, last_found);
                last_wanted = key;
                // The colour given, in lanes; read from the palette itself where it comes from there,
                // not back from where the call just wrote it.
                const std::uint8_t* p = palette + 3 * last_index;
                last_given = table.n >= 1 ? Palette_Map_Ints{p[2], p[1], p[0], 0}
                                          : Palette_Map_Ints{last_found[2], last_found[1], last_found[0], 0};
            }
            row[leftward ? 2 * w + x : x] = last_index;
            // Error per channel in the buffer's order blue, green, red.
            const Palette_Map_Floats e = __builtin_convertvector(c - last_given, Palette_Map_Floats);
            if (e[0] == 0 && e[1] == 0 && e[2] == 0) continue;
            const Palette_Map_Floats e16 = e * (1.0f / 16.0f);
            share(value, e16, 7.0f);
            if (!below) continue;
            Palette_Map_Floats* under = next.data() + x + 1;
            share(under[-dir], e16, 3.0f);
            share(under[0], e16, 5.0f);
            share(under[dir], e16, 1.0f);
        }
        current.swap(next);
        if (progress != 0) Set_Progress(10 + (90 * (rows - r)) / rows, std::string());
    }
    for (std::int32_t r = 1; r <= rows; r += 2) {
        std::uint8_t* row = row_at(r);
        for (std::int32_t x = 0; x < w; ++x) row[x] = row[2 * w + x];
    }
    return true;
}

} // namespace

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
