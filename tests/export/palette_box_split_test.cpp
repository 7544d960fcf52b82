// The palette by box splitting: a box's representative and spread, and the palette the cutting
// leaves for histograms whose colours are known.
#include "export/palette_box_split.h"
#include "platform/log.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

namespace {

using Palette_Box_Cells = std::vector<std::pair<std::array<int, 3>, std::uint16_t>>;

std::vector<std::uint16_t> Palette_Box_Histogram(const Palette_Box_Cells& cells) {
    std::vector<std::uint16_t> h(256u * 256u * 256u, 0);
    for (const auto& [c, w] : cells) h[static_cast<std::size_t>(c[0] + 256 * c[1] + 65536 * c[2])] = w;
    return h;
}

TEST(Palette_Box, ABoxGetsItsRepresentativeAndSpread) {
    const struct Case {
        const char* what;
        Palette_Box_Cells cells;
        int lo, hi; // the box on every axis
        std::int32_t occupied;
        std::array<int, 3> colour;
        std::int64_t spread;
    } cases[] = {
        {"one cell", {{{100, 50, 20}, 3}}, 0, 127, 1, {100, 50, 20}, 0},
        // The spread: the largest count x squared distance, 4 x 2 from (12, 20, 30).
        {"two cells: each component round(mean + 0.5)",
         {{{10, 20, 30}, 1}, {{12, 20, 30}, 4}},
         0,
         63,
         2,
         {12, 21, 31},
         8},
        // Mean (35, 34, 34); its largest weighted distance 1000 x 1977 over 1000^2 beats the centre's.
        {"three cells, the mean",
         {{{20, 20, 20}, 1}, {{22, 20, 20}, 1}, {{60, 60, 60}, 1000}},
         0,
         63,
         3,
         {35, 34, 34},
         1977000},
        // Mean (33, 33, 33) is 2883 from (2, 2, 2); the centre (32, 32, 32) only 2700 from (62, 62, 62).
        {"three cells, the centre",
         {{{2, 2, 2}, 1}, {{32, 32, 32}, 1}, {{62, 62, 62}, 1}},
         0,
         63,
         3,
         {32, 32, 32},
         2700},
        {"near black: dropped", {{{4, 8, 2}, 9}}, 0, 31, 0, {4, 8, 2}, 0},
        {"one level out of the dark", {{{4, 10, 2}, 9}}, 0, 31, 1, {4, 10, 2}, 0},
        {"near white: dropped", {{{244, 250, 254}, 9}}, 224, 255, 0, {244, 250, 254}, 0},
        {"one level out of the light", {{{242, 250, 250}, 9}}, 224, 255, 1, {242, 250, 250}, 0},
        {"odd levels are not examined", {{{11, 21, 31}, 9}}, 0, 63, 0, {0, 0, 0}, 0},
        // 65535 pixels 441 levels away: the weighted distance passes 32 bits.
        {"saturated counts",
         {{{0, 0, 0}, 65535}, {{254, 254, 254}, 65535}},
         0,
         255,
         2,
         {128, 128, 128},
         65535LL * 3 * 128 * 128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::uint16_t> h = Palette_Box_Histogram(c.cells);
        Palette_Box box;
        std::fill(box.Lo, box.Lo + 3, static_cast<std::uint8_t>(c.lo));
        std::fill(box.Hi, box.Hi + 3, static_cast<std::uint8_t>(c.hi));
        EXPECT_EQ(Palette_Box_Stats(box, h.data(), 2), c.occupied);
        if (c.occupied == 0 && c.colour == std::array<int, 3>{0, 0, 0}) continue;
        EXPECT_EQ((std::array<int, 3>{box.Colour[0], box.Colour[1], box.Colour[2]}), c.colour);
        EXPECT_EQ(box.Spread, c.spread);
    }
}

TEST(Palette_Box, SeparateColoursAreCutApartUntilEachIsABoxOfItsOwn) {
    // Ten colours in ten different octants: each becomes a box and a palette entry of its own colour;
    // boxes of one level are cut no further, which ends the cutting with the log line.
    Palette_Box_Cells cells;
    std::set<std::array<int, 3>> colours;
    for (int i = 0; i < 10; ++i) {
        const std::array<int, 3> c = {20 + 22 * i, 200 - 18 * i, (i % 3) * 100 + 14};
        cells.push_back({c, static_cast<std::uint16_t>(1 + i)});
        colours.insert(c);
    }
    const std::vector<std::uint16_t> h = Palette_Box_Histogram(cells);
    std::vector<std::uint8_t> palette(768, 7);
    std::vector<std::string> log;
    Log_Capture(&log);
    Scoped_Hook_Recorder hooks;
    Palette_Box_Split(h.data(), palette.data(), 256, 2, 1);
    Log_Capture(nullptr);
    std::set<std::array<int, 3>> got;
    for (int e = 0; e < 10; ++e) got.insert({palette[3 * e], palette[3 * e + 1], palette[3 * e + 2]});
    EXPECT_EQ(got, colours);
    EXPECT_EQ(palette[30], 7) << "entries beyond the boxes stay as they were";
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "nSub > 7 8 10");
    ASSERT_FALSE(hooks.Progress_Calls.empty());
    for (const Recorded_Progress& p : hooks.Progress_Calls) EXPECT_EQ(p.Code, 10 * 10 / 256) << p.Code;
}

TEST(Palette_Box, ManyColoursFillThePaletteWithDistinctRepresentatives) {
    Palette_Box_Cells cells;
    for (int r = 16; r < 240; r += 14)
        for (int g = 16; g < 240; g += 30)
            for (int b = 16; b < 240; b += 30)
                cells.push_back({{r, g, b}, static_cast<std::uint16_t>(r + g)});
    const std::vector<std::uint16_t> h = Palette_Box_Histogram(cells);
    std::vector<std::uint8_t> palette(768, 0);
    Scoped_Hook_Recorder hooks;
    Palette_Box_Split(h.data(), palette.data(), 256, 2, 1);
    std::set<std::array<int, 3>> got;
    for (int e = 0; e < 256; ++e) got.insert({palette[3 * e], palette[3 * e + 1], palette[3 * e + 2]});
    EXPECT_GE(got.size(), 250u);
    // The palette stage reports 0 .. 10 per cent, rising.
    ASSERT_FALSE(hooks.Progress_Calls.empty());
    EXPECT_EQ(hooks.Progress_Calls.front().Code, 0);
    EXPECT_LE(hooks.Progress_Calls.back().Code, 9);
    EXPECT_TRUE(std::is_sorted(hooks.Progress_Calls.begin(), hooks.Progress_Calls.end(),
                               [](const auto& a, const auto& b) { return a.Code < b.Code; }));
}

TEST(Palette_Box, EdgePalettes) {
    {
        SCOPED_TRACE("n = 1: the whole cube, uncut");
        const std::vector<std::uint16_t> h = Palette_Box_Histogram({{{100, 100, 100}, 1}});
        std::uint8_t palette[3] = {9, 9, 9};
        Palette_Box_Split(h.data(), palette, 1, 2, 0);
        EXPECT_EQ(palette[0] + palette[1] + palette[2], 0);
    }
    {
        SCOPED_TRACE("only near-black and near-white colours: no entry");
        const std::vector<std::uint16_t> h = Palette_Box_Histogram({{{2, 2, 2}, 5}, {{250, 250, 250}, 5}});
        std::vector<std::uint8_t> palette(768, 9);
        Palette_Box_Split(h.data(), palette.data(), 256, 2, 0);
        EXPECT_EQ(palette, std::vector<std::uint8_t>(768, 9));
    }
}

TEST(Palette_Box, BoxesReadFromTheirBoxesCellsGiveThePaletteOfTheScan) {
    // A box cut from one already examined reads that one's occupied cells instead of scanning the
    // histogram, and the cube's octants the cells listed: the same palette and the same log on sparse
    // and dense histograms, on the even levels the GIF writer counts and off them, at steps whose
    // octants' levels are and are not their box's.
    const struct {
        const char* what;
        int cells, step;
        bool even, clustered;
    } cases[] = {{"sparse even cells, step 2", 40000, 2, true, false},
                 {"a smooth band of even cells, step 2", 30000, 2, true, true},
                 {"dense cells, odd ones too, step 2", 400000, 2, false, false},
                 {"sparse cells, odd ones too, step 2", 20000, 2, false, false},
                 {"step 1", 20000, 1, false, true},
                 {"step 3", 20000, 3, false, false},
                 {"step 4", 20000, 4, false, true},
                 {"ten colours", 10, 2, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::uint32_t seed = 977;
        auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
        std::vector<std::uint16_t> h(256u * 256u * 256u, 0);
        std::vector<std::uint32_t> occupied; // as the writer lists them: in the order met
        for (int k = 0; k < c.cells; ++k) {
            int r = next() >> 24, g = next() >> 24, b = next() >> 24;
            if (c.clustered) b = std::min((r + g) / 2 + static_cast<int>(next() >> 29), 255); // near a plane
            if (c.even) r &= 254, g &= 254, b &= 254;
            const std::uint32_t cell = static_cast<std::uint32_t>(r | g << 8 | b << 16);
            std::uint16_t& count = h[static_cast<std::size_t>(r + 256 * g + 65536 * b)];
            if (count == 0) occupied.push_back(cell);
            count = static_cast<std::uint16_t>(1 + (next() >> 20));
        }
        std::vector<std::uint8_t> listed(768, 3), scanned(768, 3);
        std::vector<std::string> listed_log, scanned_log;
        Log_Capture(&listed_log);
        Palette_Box_Split(h.data(), listed.data(), 256, c.step, 0, &occupied);
        Log_Capture(&scanned_log);
        const bool was = Palette_Box_Allow_Lists(false);
        Palette_Box_Split(h.data(), scanned.data(), 256, c.step, 0);
        Palette_Box_Allow_Lists(was);
        Log_Capture(nullptr);
        EXPECT_EQ(listed, scanned);
        EXPECT_EQ(listed_log, scanned_log);
    }
}

} // namespace
