// Pixels to palette indices: the nearest colour, and error diffusion (Floyd-Steinberg and the other
// kernels of its family) judged by what a viewer sees (flat areas keep their mean colour, exact colours
// stay exact).
#include "base/parallel_parts.h"
#include "export/palette_grid.h"
#include "export/palette_map.h"
#include "export/palette_nearest.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

class Palette_Map : public ::testing::Test {
protected:
    void SetUp() override { cache_.assign(static_cast<std::size_t>(COLOR_INDEX_CACHE_SIZE), 0); }
    void TearDown() override { Palette_Grid_Reset(Palette_Grid); }

    // A 256-entry palette of the given colours (the rest black), sorted and filed.
    void Prepare(const std::vector<std::array<std::uint8_t, 3>>& colours) {
        palette_.assign(768, 0);
        for (std::size_t e = 0; e < colours.size(); ++e)
            std::copy(colours[e].begin(), colours[e].end(),
                      palette_.begin() + 3 * static_cast<std::ptrdiff_t>(e));
        Palette_Sort(palette_.data(), 256);
        Palette_Grid_Build(palette_.data(), 256);
    }

    // A w x h buffer of one colour per pixel (blue, green, red), rows `stride` bytes.
    static std::vector<std::uint8_t> Buffer(int w, int h, int stride,
                                            const std::function<std::array<std::uint8_t, 3>(int, int)>& rgb) {
        std::vector<std::uint8_t> px(static_cast<std::size_t>(stride * h), 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const auto c = rgb(x, y);
                std::uint8_t* p = px.data() + y * stride + 3 * x;
                p[0] = c[2];
                p[1] = c[1];
                p[2] = c[0];
            }
        return px;
    }

    std::vector<std::uint8_t> palette_;
    std::vector<std::int16_t> cache_;
};

// Every kernel of the error-diffusion family, run through the pixel-by-pixel diffusion.
constexpr Palette_Map_Kernel KERNELS[] = {
    Palette_Map_Kernel::Floyd_Steinberg, Palette_Map_Kernel::Four_Share,
    Palette_Map_Kernel::Five_Share,      Palette_Map_Kernel::Stucki,
    Palette_Map_Kernel::Burkes,          Palette_Map_Kernel::Jarvis_Judice_Ninke,
    Palette_Map_Kernel::Six_Equal,       Palette_Map_Kernel::Sierra,
    Palette_Map_Kernel::Sierra_Two_Row,  Palette_Map_Kernel::Sierra_Lite};

TEST_F(Palette_Map, PaletteColoursMapExactlyWithAndWithoutDiffusion) {
    const std::vector<std::array<std::uint8_t, 3>> colours = {
        {200, 10, 10}, {10, 200, 10}, {10, 10, 200}, {128, 128, 128}};
    Prepare(colours);
    auto colour_at = [&](int x, int y) -> std::array<std::uint8_t, 3> {
        const int k = (x * 7 + y * 3) % 6;
        if (k == 4) return {0, 0, 0};
        if (k == 5) return {255, 255, 255};
        return colours[static_cast<std::size_t>(k)];
    };
    for (int w : {1, 2, 5, 13})
        for (int h : {1, 2, 3, 8}) {
            SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
            const int stride = 3 * w + 2;
            std::vector<std::uint8_t> nearest = Buffer(w, h, stride, colour_at), dithered = nearest;
            Palette_Map_Nearest(nearest.data(), stride, 3 * w, h, palette_.data(), cache_.data(), 256, 1, 0);
            ASSERT_TRUE(Palette_Map_Floyd_Steinberg(dithered.data(), stride, 3 * w, h, palette_.data(),
                                                    cache_.data(), 256, 2, 0));
            std::vector<std::vector<std::uint8_t>> members;
            for (const Palette_Map_Kernel kernel : KERNELS) {
                members.push_back(Buffer(w, h, stride, colour_at));
                ASSERT_TRUE(Palette_Map_Diffuse(kernel, members.back().data(), stride, 3 * w, h,
                                                palette_.data(), cache_.data(), 256, 0));
            }
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const std::uint8_t i = nearest[static_cast<std::size_t>(y * stride + x)];
                    EXPECT_EQ(dithered[static_cast<std::size_t>(y * stride + x)], i) << x << " " << y;
                    for (std::size_t m = 0; m < members.size(); ++m)
                        EXPECT_EQ(members[m][static_cast<std::size_t>(y * stride + x)], i)
                            << "kernel " << m << " at " << x << " " << y;
                    const auto c = colour_at(x, y);
                    EXPECT_EQ(palette_[3 * i], c[0]);
                    EXPECT_EQ(palette_[3 * i + 1], c[1]);
                    EXPECT_EQ(palette_[3 * i + 2], c[2]);
                }
            // Black and white keep their fixed places.
            EXPECT_EQ(cache_[Color_Index_Cache_At(0, 0, 0)], 0);
            EXPECT_EQ(cache_[Color_Index_Cache_At(255, 255, 255)], 255);
        }
}

TEST_F(Palette_Map, DiffusionKeepsTheMeanOfAFlatArea) {
    // Greys between the palette's greys 32 apart: the nearest colour gives a flat area one grey, the
    // diffusion mixes the two neighbouring greys in the right proportion, in either row direction.
    std::vector<std::array<std::uint8_t, 3>> greys;
    for (int g = 32; g <= 224; g += 32) greys.push_back({std::uint8_t(g), std::uint8_t(g), std::uint8_t(g)});
    Prepare(greys);
    for (int grey : {40, 100, 150, 210}) {
        // An odd and an even number of rows: the first row mapped runs either way. (The last row mapped
        // passes only 7/16 of its error on, so a picture of a few rows keeps a bias.)
        for (int h : {31, 32}) {
            SCOPED_TRACE(std::to_string(grey) + " over " + std::to_string(h) + " rows");
            const int w = 64, stride = 3 * w;
            std::vector<std::uint8_t> px = Buffer(w, h, stride, [&](int, int) {
                return std::array<std::uint8_t, 3>{std::uint8_t(grey), std::uint8_t(grey),
                                                   std::uint8_t(grey)};
            });
            std::vector<std::uint8_t> plain = px;
            std::vector<std::vector<std::uint8_t>> members(std::size(KERNELS), px);
            ASSERT_TRUE(Palette_Map_Floyd_Steinberg(px.data(), stride, 3 * w, h, palette_.data(),
                                                    cache_.data(), 256, 2, 0));
            for (std::size_t m = 0; m < members.size(); ++m)
                ASSERT_TRUE(Palette_Map_Diffuse(KERNELS[m], members[m].data(), stride, 3 * w, h,
                                                palette_.data(), cache_.data(), 256, 0));
            Palette_Map_Nearest(plain.data(), stride, 3 * w, h, palette_.data(), cache_.data(), 256, 1, 0);
            const int lower = grey / 32 * 32, upper = lower + 32;
            const int nearest = grey - lower <= upper - grey ? lower : upper;
            // The mean grey of an index picture; every pixel one of the two greys around the wanted one.
            const auto mean = [&](const std::vector<std::uint8_t>& indices) {
                double sum = 0;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        const std::uint8_t* p =
                            palette_.data() + 3 * indices[static_cast<std::size_t>(y * stride + x)];
                        EXPECT_TRUE(p[0] == lower || p[0] == upper) << int(p[0]);
                        sum += p[0];
                    }
                return sum / (w * h);
            };
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    EXPECT_EQ(palette_[3 * plain[static_cast<std::size_t>(y * stride + x)]], nearest);
            EXPECT_NEAR(mean(px), grey, 1.0);
            for (std::size_t m = 0; m < members.size(); ++m)
                EXPECT_NEAR(mean(members[m]), grey, 1.0) << "kernel " << m;
        }
    }
}

TEST_F(Palette_Map, ProgressIsReportedRowByRow) {
    Prepare({{100, 100, 100}});
    const int w = 4, h = 3, stride = 12;
    std::vector<std::uint8_t> px = Buffer(w, h, stride, [](int x, int y) {
        return std::array<std::uint8_t, 3>{std::uint8_t(60 * x), std::uint8_t(90 * y), 30};
    });
    Scoped_Hook_Recorder hooks;
    std::vector<std::uint8_t> copy = px;
    Palette_Map_Nearest(copy.data(), stride, 3 * w, h, palette_.data(), cache_.data(), 256, 1, 1);
    std::vector<std::uint8_t> member = px;
    ASSERT_TRUE(
        Palette_Map_Floyd_Steinberg(px.data(), stride, 3 * w, h, palette_.data(), cache_.data(), 256, 2, 1));
    ASSERT_TRUE(Palette_Map_Diffuse(Palette_Map_Kernel::Stucki, member.data(), stride, 3 * w, h,
                                    palette_.data(), cache_.data(), 256, 1));
    std::vector<int> codes;
    for (const Recorded_Progress& p : hooks.Progress_Calls) codes.push_back(p.Code);
    EXPECT_EQ(codes, (std::vector<int>{40, 70, 100, 10, 40, 70, 10, 40, 70}));
}

TEST_F(Palette_Map, DiffusionGivesTheSameIndicesOnAnyNumberOfThreadsAndEitherCode) {
    // Wide rows are cut into segments mapped side by side and mapped again where they start; the
    // indices must be those of one pass along the row: on one thread and on several (segments of a
    // few pixels, shorter than the runs' start before them), with the AVX2 code and without, on
    // smooth and on noisy pictures, of one row, one column and rows narrower than the threads.
    std::uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    std::vector<std::array<std::uint8_t, 3>> spread, greys;
    for (int e = 0; e < 254; ++e) {
        const std::uint32_t v = next();
        spread.push_back({std::uint8_t(v >> 8), std::uint8_t(v >> 16), std::uint8_t(v >> 24)});
    }
    // Every grey twice: colours halfway between two greys are as near to four entries.
    for (int g = 8; g < 248; g += 16)
        for (int twice = 0; twice < 2; ++twice)
            greys.push_back({std::uint8_t(g), std::uint8_t(g), std::uint8_t(g)});
    const struct {
        int w, h;
        bool noisy;
    } pictures[] = {{1, 1, true},   {1, 40, true},   {300, 1, false}, {300, 1, true}, {3, 50, true},
                    {17, 9, false}, {200, 12, true}, {700, 6, false}, {700, 6, true}};
    const bool has_avx2 = Palette_Map_Allow_AVX2(true);
    for (const auto* palette : {&spread, &greys}) {
        Prepare(*palette);
        for (const auto& pic : pictures) {
            SCOPED_TRACE(std::to_string(pic.w) + " x " + std::to_string(pic.h) +
                         (pic.noisy ? " noisy" : " smooth") + (palette == &greys ? ", greys" : ", spread"));
            const int stride = 3 * pic.w + 1;
            const std::vector<std::uint8_t> source = Buffer(pic.w, pic.h, stride, [&](int x, int y) {
                if (pic.noisy) {
                    const std::uint32_t v = next();
                    return std::array<std::uint8_t, 3>{std::uint8_t(v >> 8), std::uint8_t(v >> 16),
                                                       std::uint8_t(v >> 24)};
                }
                return std::array<std::uint8_t, 3>{std::uint8_t(255 * x / std::max(pic.w - 1, 1)),
                                                   std::uint8_t(255 * y / std::max(pic.h - 1, 1)),
                                                   std::uint8_t((3 * x + 5 * y) % 256)};
            });
            std::vector<std::uint8_t> first;
            std::vector<int> first_codes;
            for (const int threads : {1, 2, 3, 8})
                for (const bool avx2 : {false, true}) {
                    if (avx2 && !has_avx2) continue;
                    SCOPED_TRACE(std::to_string(threads) + (avx2 ? " threads, AVX2" : " threads"));
                    Set_Parallel_Threads(threads);
                    Set_Parallel_Short_Runs(threads > 1);
                    Palette_Map_Allow_AVX2(avx2);
                    std::vector<std::uint8_t> px = source;
                    Scoped_Hook_Recorder hooks;
                    ASSERT_TRUE(Palette_Map_Floyd_Steinberg(px.data(), stride, 3 * pic.w, pic.h,
                                                            palette_.data(), cache_.data(), 256, 2,
                                                            threads % 2));
                    std::vector<std::uint8_t> indices;
                    for (int y = 0; y < pic.h; ++y)
                        indices.insert(indices.end(), px.begin() + y * stride,
                                       px.begin() + y * stride + pic.w);
                    std::vector<int> codes;
                    for (const Recorded_Progress& p : hooks.Progress_Calls) codes.push_back(p.Code);
                    if (first.empty()) {
                        first = indices;
                        first_codes = codes;
                    }
                    EXPECT_EQ(indices, first);
                    // With progress, every row is reported, in order, from the calling thread.
                    if (threads % 2 == 1) {
                        EXPECT_EQ(codes, first_codes);
                    }
                }
            // The pixel-by-pixel diffusion of the family with the same kernel gives the same indices.
            std::vector<std::uint8_t> px = source;
            ASSERT_TRUE(Palette_Map_Diffuse(Palette_Map_Kernel::Floyd_Steinberg, px.data(), stride, 3 * pic.w,
                                            pic.h, palette_.data(), cache_.data(), 256, 0));
            std::vector<std::uint8_t> indices;
            for (int y = 0; y < pic.h; ++y)
                indices.insert(indices.end(), px.begin() + y * stride, px.begin() + y * stride + pic.w);
            EXPECT_EQ(indices, first);
        }
    }
    Set_Parallel_Threads(0);
    Set_Parallel_Short_Runs(false);
    Palette_Map_Allow_AVX2(true);
}

} // namespace
