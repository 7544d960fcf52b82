// Pixels to palette indices: the nearest colour, and Floyd-Steinberg error diffusion judged by what a
// viewer sees (flat areas keep their mean colour, exact colours stay exact).
#include "export/palette_grid.h"
#include "export/palette_map.h"
#include "export/palette_nearest.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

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
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const std::uint8_t i = nearest[static_cast<std::size_t>(y * stride + x)];
                    EXPECT_EQ(dithered[static_cast<std::size_t>(y * stride + x)], i) << x << " " << y;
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
            ASSERT_TRUE(Palette_Map_Floyd_Steinberg(px.data(), stride, 3 * w, h, palette_.data(),
                                                    cache_.data(), 256, 2, 0));
            Palette_Map_Nearest(plain.data(), stride, 3 * w, h, palette_.data(), cache_.data(), 256, 1, 0);
            const int lower = grey / 32 * 32, upper = lower + 32;
            const int nearest = grey - lower <= upper - grey ? lower : upper;
            double sum = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const std::uint8_t* p =
                        palette_.data() + 3 * px[static_cast<std::size_t>(y * stride + x)];
                    ASSERT_TRUE(p[0] == lower || p[0] == upper) << int(p[0]);
                    sum += p[0];
                    EXPECT_EQ(palette_[3 * plain[static_cast<std::size_t>(y * stride + x)]], nearest);
                }
            EXPECT_NEAR(sum / (w * h), grey, 1.0);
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
    ASSERT_TRUE(
        Palette_Map_Floyd_Steinberg(px.data(), stride, 3 * w, h, palette_.data(), cache_.data(), 256, 2, 1));
    std::vector<int> codes;
    for (const Recorded_Progress& p : hooks.Progress_Calls) codes.push_back(p.Code);
    EXPECT_EQ(codes, (std::vector<int>{40, 70, 100, 10, 40, 70}));
}

} // namespace
