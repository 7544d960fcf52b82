// The palette by box splitting: a box's representative and spread, the palette the cutting leaves
// for histograms whose colours are known, and the Lloyd passes that move it to its colours.
#include "base/parallel_parts.h"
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

// Expands a short list of cells into the full table of 256 x 256 x 256 counts that the palette
// code reads, red running fastest. That is 16,777,216 entries of 16 bits, 32 MiB, built anew on
// each call.
std::vector<std::uint16_t> Palette_Box_Histogram(const Palette_Box_Cells& cells) {
    std::vector<std::uint16_t> h(256u * 256u * 256u, 0);
    // (4, 8, 2) lands at 4 + 2048 + 131072 = 133124. The count is set, not added, so a cell listed
    // twice keeps its last count.
    for (const auto& [c, w] : cells) h[static_cast<std::size_t>(c[0] + 256 * c[1] + 65536 * c[2])] = w;
    return h;
}

TEST(Palette_Box, ABoxGetsItsRepresentativeAndSpread) {
    const struct Case {
        const char* what;
        Palette_Box_Cells cells;
        int lo, hi; // the box on every axis
        // The cells the call must count. Dropped and unexamined cells are left out, so this can be
        // 0 although the histogram has pixels in the box.
        std::int32_t occupied;
        // With occupied 0, black here means that colour and spread are not checked.
        std::array<int, 3> colour;
        // Measured from the rounded colour: in the two-cell case (12, 20, 30) is 0 + 1 + 1 = 2
        // from (12, 21, 31), times 4 pixels is 8, more than the 1 x 6 of the other cell. It takes
        // 64 bits because the saturated case reaches 3,221,176,320, above the signed 32-bit limit.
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
        // Only the bounds are filled in here; the call below supplies Colour and Spread, so it has
        // to come before the checks on them.
        Palette_Box box;
        std::fill(box.Lo, box.Lo + 3, static_cast<std::uint8_t>(c.lo));
        std::fill(box.Hi, box.Hi + 3, static_cast<std::uint8_t>(c.hi));
        // Step 2 from an even lower bound visits 0, 2, 4 and so on, which is why the cell at (11,
        // 21, 31) is not found.
        EXPECT_EQ(Palette_Box_Stats(box, h.data(), 2), c.occupied);
        // The near-black and near-white rows also count 0 cells but name a colour, so they go on:
        // a box whose only cell was dropped still has to report that cell's colour.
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
        // Every component is even, from (20, 200, 14) at i = 0 to (218, 38, 14) at i = 9, so the
        // cutting at step 2 meets all ten. An odd level here would make its colour vanish from the
        // result.
        const std::array<int, 3> c = {20 + 22 * i, 200 - 18 * i, (i % 3) * 100 + 14};
        cells.push_back({c, static_cast<std::uint16_t>(1 + i)});
        colours.insert(c);
    }
    const std::vector<std::uint16_t> h = Palette_Box_Histogram(cells);
    // No colour above has a component of 7, so a 7 left in the palette marks a byte that was not
    // written.
    std::vector<std::uint8_t> palette(768, 7);
    std::vector<std::string> log;
    Log_Capture(&log);
    Scoped_Hook_Recorder hooks;
    Palette_Box_Split(h.data(), palette.data(), 256, 2, 1);
    // The capture holds a pointer to the local vector, so it is ended before the checks, any of
    // which may leave the test early.
    Log_Capture(nullptr);
    std::set<std::array<int, 3>> got;
    // Collected in a set because the order in which the boxes fill the palette is not part of what
    // is tested.
    for (int e = 0; e < 10; ++e) got.insert({palette[3 * e], palette[3 * e + 1], palette[3 * e + 2]});
    EXPECT_EQ(got, colours);
    // Byte 30 is the first byte of entry 10, the first one past the ten boxes.
    EXPECT_EQ(palette[30], 7) << "entries beyond the boxes stay as they were";
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "nSub > 7 8 10");
    ASSERT_FALSE(hooks.Progress_Calls.empty());
    // Integer division: 100 / 256 is 0, so with ten boxes every reported code has to be 0.
    for (const Recorded_Progress& p : hooks.Progress_Calls) EXPECT_EQ(p.Code, 10 * 10 / 256) << p.Code;
}

TEST(Palette_Box, ManyColoursFillThePaletteWithDistinctRepresentatives) {
    Palette_Box_Cells cells;
    // 16 reds x 8 greens x 8 blues make 1024 cells, four for each palette entry, so boxes have to
    // share. All levels are even, as step 2 needs, and the counts run from 32 to 452.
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
    // A few equal entries are tolerated, since rounding can bring two boxes to one colour. Entries
    // left unwritten would all be the black of the initial fill and count as one colour, so the
    // bound also shows that the palette was filled.
    EXPECT_GE(got.size(), 250u);
    // The palette stage reports 0 .. 10 per cent, rising.
    ASSERT_FALSE(hooks.Progress_Calls.empty());
    EXPECT_EQ(hooks.Progress_Calls.front().Code, 0);
    // Counting as in the test above, 255 boxes give 2550 / 256 = 9, so the stage ends below 10.
    EXPECT_LE(hooks.Progress_Calls.back().Code, 9);
    // Equal neighbours pass, because is_sorted objects only to a code smaller than the one before
    // it.
    EXPECT_TRUE(std::is_sorted(hooks.Progress_Calls.begin(), hooks.Progress_Calls.end(),
                               [](const auto& a, const auto& b) { return a.Code < b.Code; }));
}

TEST(Palette_Box, EdgePalettes) {
    {
        SCOPED_TRACE("n = 1: the whole cube, uncut");
        const std::vector<std::uint16_t> h = Palette_Box_Histogram({{{100, 100, 100}, 1}});
        std::uint8_t palette[3] = {9, 9, 9};
        Palette_Box_Split(h.data(), palette, 1, 2, 0);
        // The bytes are unsigned, so a sum of 0 means that all three are 0. The entry was
        // therefore written; left alone it would give 27.
        EXPECT_EQ(palette[0] + palette[1] + palette[2], 0);
    }
    {
        SCOPED_TRACE("only near-black and near-white colours: no entry");
        const std::vector<std::uint16_t> h = Palette_Box_Histogram({{{2, 2, 2}, 5}, {{250, 250, 250}, 5}});
        std::vector<std::uint8_t> palette(768, 9);
        Palette_Box_Split(h.data(), palette.data(), 256, 2, 0);
        // Here nothing may be written: all 768 bytes keep the 9 of the fill, unlike the single
        // entry above.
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
        // The number of draws, not of distinct cells: a colour drawn twice is one cell.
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
        // Unsigned arithmetic wraps modulo 2^32, so the fixed seed gives the same cells on every
        // run. The callers shift down the high bits because the low bits of such a generator
        // repeat after short periods.
        auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
        std::vector<std::uint16_t> h(256u * 256u * 256u, 0);
        std::vector<std::uint32_t> occupied; // as the writer lists them: in the order met
        for (int k = 0; k < c.cells; ++k) {
            int r = next() >> 24, g = next() >> 24, b = next() >> 24;
            // Adds 0 to 7 to the mean of red and green. The limit matters at the bright end, where
            // 255 + 7 would leave the byte.
            if (c.clustered) b = std::min((r + g) / 2 + static_cast<int>(next() >> 29), 255); // near a plane
            // Comes after the band is formed, so that the blue computed there is made even too.
            if (c.even) r &= 254, g &= 254, b &= 254;
            // The packed cell has the same value as its histogram index, r + 256 g + 65536 b.
            const std::uint32_t cell = static_cast<std::uint32_t>(r | g << 8 | b << 16);
            std::uint16_t& count = h[static_cast<std::size_t>(r + 256 * g + 65536 * b)];
            // Has to be tested before the count is set. Since each count set is at least 1, zero
            // means a cell not met yet, and the list holds no cell twice.
            if (count == 0) occupied.push_back(cell);
            // 1 to 4096, which fits 16 bits. A cell drawn again gets a new count instead of a sum.
            count = static_cast<std::uint16_t>(1 + (next() >> 20));
        }
        // Both start from the same fill, so entries that neither run writes, as with ten colours,
        // compare equal.
        std::vector<std::uint8_t> listed(768, 3), scanned(768, 3);
        std::vector<std::string> listed_log, scanned_log;
        Log_Capture(&listed_log);
        Palette_Box_Split(h.data(), listed.data(), 256, c.step, 0, &occupied);
        Log_Capture(&scanned_log);
        // Passing no list is not enough for the plain scan, because boxes could still read the
        // cells of the box they were cut from. The former setting is put back right after the run.
        const bool was = Palette_Box_Allow_Lists(false);
        Palette_Box_Split(h.data(), scanned.data(), 256, c.step, 0);
        Palette_Box_Allow_Lists(was);
        Log_Capture(nullptr);
        EXPECT_EQ(listed, scanned);
        EXPECT_EQ(listed_log, scanned_log);
    }
}

// The free entries of a palette of n entries (the last two black and white) after the passes.
std::vector<std::array<int, 3>> Palette_Box_Refined(const Palette_Box_Cells& cells,
                                                    const std::vector<std::array<int, 3>>& start, int step,
                                                    int passes) {
    const std::vector<std::uint16_t> h = Palette_Box_Histogram(cells);
    const int n = static_cast<int>(start.size()) + 2;
    // The 77s in the last two entries show that the refining writes black and white itself and
    // does not rely on the caller.
    std::vector<std::uint8_t> palette(3 * static_cast<std::size_t>(n), 77);
    for (std::size_t e = 0; e < start.size(); ++e)
        for (int a = 0; a < 3; ++a) palette[3 * e + a] = static_cast<std::uint8_t>(start[e][a]);
    // Needs the free entries first and the two fixed ones last, in that order.
    Palette_Box_Refine(h.data(), palette.data(), n, step, passes);
    EXPECT_EQ(std::vector<std::uint8_t>(palette.end() - 6, palette.end()),
              (std::vector<std::uint8_t>{0, 0, 0, 255, 255, 255}));
    std::vector<std::array<int, 3>> got;
    // Kept in palette order, so a case can tell which of two entries received a cell.
    for (std::size_t e = 0; e < start.size(); ++e)
        got.push_back({palette[3 * e], palette[3 * e + 1], palette[3 * e + 2]});
    return got;
}

TEST(Palette_Box, RefiningMovesEachEntryToTheWeightedMeanOfItsNearestCells) {
    const struct Case {
        const char* what;
        Palette_Box_Cells cells;
        // The free entries only, before and after; black and white are added by the helper. In the
        // first case (3 x 58 + 62) / 4 = 59 is the red of the first entry.
        std::vector<std::array<int, 3>> start, end;
        int step, passes;
    } cases[] = {
        {"two clusters, counts weigh",
         {{{58, 60, 60}, 3}, {{62, 60, 60}, 1}, {{180, 100, 40}, 1}, {{184, 104, 44}, 1}},
         {{70, 70, 70}, {170, 90, 50}},
         {{59, 60, 60}, {182, 102, 42}},
         1,
         1},
        // (100.5 + 104.5) / 2 = 102.5 rounds up; the entry without cells stays.
        {"step 2: a block stands at the middle of its levels",
         {{{100, 100, 100}, 1}, {{104, 100, 100}, 1}},
         {{90, 90, 90}, {200, 20, 20}},
         {{103, 101, 101}, {200, 20, 20}},
         2,
         1},
        {"cells nearest black go to black",
         {{{6, 6, 6}, 50}, {{120, 120, 120}, 1}},
         {{40, 40, 40}},
         {{120, 120, 120}},
         1,
         1},
        {"cells nearest white go to white",
         {{{250, 251, 249}, 50}, {{150, 160, 170}, 1}},
         {{200, 200, 200}},
         {{150, 160, 170}},
         1,
         1},
        // 105 lies halfway between 100 and 110.
        {"a cell halfway between two entries goes to the lower entry",
         {{{95, 100, 100}, 1}, {{105, 100, 100}, 1}, {{115, 100, 100}, 1}},
         {{100, 100, 100}, {110, 100, 100}},
         {{100, 100, 100}, {115, 100, 100}},
         1,
         1},
        // After the first pass (73, 200) and (200, 128, 128): 140 goes over to the upper entry.
        {"a second pass takes the cells the first moved nearer",
         {{{40, 128, 128}, 1},
          {{50, 128, 128}, 1},
          {{60, 128, 128}, 1},
          {{140, 128, 128}, 1},
          {{200, 128, 128}, 1}},
         {{100, 128, 128}, {240, 128, 128}},
         {{50, 128, 128}, {170, 128, 128}},
         1,
         2},
        {"cells on the cube's faces",
         {{{0, 255, 0}, 2}, {{255, 0, 0}, 2}, {{0, 0, 255}, 2}, {{16, 239, 15}, 2}},
         {{30, 200, 30}, {200, 30, 30}, {30, 30, 200}},
         {{8, 247, 8}, {255, 0, 0}, {0, 0, 255}},
         1,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Palette_Box_Refined(c.cells, c.start, c.step, c.passes), c.end);
    }
}

// A plain form of the passes: every cell compared with every entry.
void Palette_Box_Refine_Plain(const std::vector<std::uint16_t>& h, const std::vector<std::uint32_t>& cells,
                              std::vector<std::uint8_t>& palette, int step, int passes) {
    // Counts the fixed black and white as well, so the palette must hold at least two entries.
    const int n = static_cast<int>(palette.size() / 3);
    // Set before the first pass because cells can already be nearest to black or white there.
    std::fill(palette.end() - 6, palette.end() - 3, std::uint8_t{0});
    std::fill(palette.end() - 3, palette.end(), std::uint8_t{255});
    for (int pass = 0; pass < passes; ++pass) {
        // Per entry the weighted sums of the doubled red, green and blue, then the pixel count.
        // They start from zero in each pass, and the palette changes only after all cells are
        // assigned.
        std::vector<std::array<std::int64_t, 4>> sums(static_cast<std::size_t>(n), {0, 0, 0, 0});
        for (const std::uint32_t c : cells) {
            // Twice the middle of the levels a cell stands for, which keeps it whole: level 100 at
            // step 2 covers 100 and 101 and gives 201, twice 100.5.
            const std::int64_t p[3] = {2 * (c & 255) + step - 1, 2 * (c >> 8 & 255) + step - 1,
                                       2 * (c >> 16 & 255) + step - 1};
            int best = 0;
            std::int64_t best_d = -1;
            for (int e = 0; e < n; ++e) {
                std::int64_t d = 0;
                for (int a = 0; a < 3; ++a)
                    d += (p[a] - 2 * palette[3 * e + a]) * (p[a] - 2 * palette[3 * e + a]);
                // Strictly less, so of two equally near entries the lower one keeps the cell. The
                // refining under test has to break ties the same way to give equal palettes.
                if (best_d < 0 || d < best_d) best_d = d, best = e;
            }
            const std::int64_t w = h[c];
            for (int a = 0; a < 3; ++a) sums[best][a] += w * p[a];
            sums[best][3] += w;
        }
        // The last two entries collect cells but never move. An entry without cells is skipped,
        // which also avoids dividing by zero. Halves round up: for levels 100 and 104 at step 2
        // the sum is 201 + 209 = 410 with weight 2, and (410 + 2) / 4 = 103. The limit catches
        // level 255 at step 2, where (511 + 1) / 2 would be 256.
        for (int e = 0; e < n - 2; ++e)
            if (sums[e][3] > 0)
                for (int a = 0; a < 3; ++a)
                    palette[3 * e + a] = static_cast<std::uint8_t>(
                        std::min<std::int64_t>((sums[e][a] + sums[e][3]) / (2 * sums[e][3]), 255));
    }
}

// The squared error of the cells shown as their nearest entries, weighted by their counts.
double Palette_Box_Error(const std::vector<std::uint16_t>& h, const std::vector<std::uint32_t>& cells,
                         const std::vector<std::uint8_t>& palette) {
    double error = 0;
    for (const std::uint32_t c : cells) {
        std::int64_t best = -1;
        for (std::size_t e = 0; 3 * e < palette.size(); ++e) {
            std::int64_t d = 0;
            for (int a = 0; a < 3; ++a) {
                // Signed before the subtraction; an unsigned difference would wrap for levels
                // below the entry's.
                const std::int64_t v = static_cast<std::int64_t>(c >> (8 * a) & 255) - palette[3 * e + a];
                d += v * v;
            }
            if (best < 0 || d < best) best = d;
        }
        // The count multiplies the distance, so a colour of many pixels weighs more than a rare
        // one.
        error += static_cast<double>(h[c]) * static_cast<double>(best);
    }
    return error;
}

TEST(Palette_Box, RefiningGivesThePlainPassesOnAnyNumberOfThreadsAndLowersTheError) {
    // Neither the candidates of the grid cells nor the runs of grid cells on the threads change the
    // palette: that of the plain passes, whose error falls from pass to pass.
    const struct {
        const char* what;
        int cells, step;
        bool clustered;
    } cases[] = {{"dense even cells, step 2", 300000, 2, false},
                 {"a band of cells near a plane, step 2", 30000, 2, true},
                 {"sparse cells, step 1", 3000, 1, false},
                 {"a band, step 1", 20000, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::uint32_t seed = 4711;
        auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
        std::vector<std::uint16_t> h(256u * 256u * 256u, 0);
        std::vector<std::uint32_t> cells;
        for (int k = 0; k < c.cells; ++k) {
            int r = next() >> 24, g = next() >> 24, b = next() >> 24;
            if (c.clustered) b = std::min((r + g) / 2 + static_cast<int>(next() >> 28), 255);
            // At step 2 only even levels are filled, so every cell is the lower corner of its
            // block.
            if (c.step == 2) r &= 254, g &= 254, b &= 254;
            const std::uint32_t cell = static_cast<std::uint32_t>(r | g << 8 | b << 16);
            std::uint16_t& count = h[cell];
            if (count == 0) cells.push_back(cell);
            count = static_cast<std::uint16_t>(1 + (next() >> 22));
        }
        std::vector<std::uint8_t> start(768, 0);
        // The refining starts from a real palette of the box splitting, as the list of occupied
        // cells gives it.
        Palette_Box_Split(h.data(), start.data(), 256, c.step, 0, &cells);
        std::vector<std::uint8_t> plain = start;
        double error = Palette_Box_Error(h, cells, std::vector<std::uint8_t>(start.begin(), start.end()));
        const double unrefined = error;
        for (int pass = 1; pass <= 3; ++pass) {
            // One pass per call, so that the error can be read in between. A pass depends only on
            // the palette it starts from, so after the loop this equals three passes in one call.
            Palette_Box_Refine_Plain(h, cells, plain, c.step, 1);
            const double now = Palette_Box_Error(h, cells, plain);
            EXPECT_LE(now, error) << "pass " << pass;
            error = now;
        }
        // Falling a little is not enough: three passes have to take off more than a tenth of the
        // error.
        EXPECT_LT(error, 0.9 * unrefined);
        for (const int threads : {1, 2, 5}) {
            SCOPED_TRACE(std::to_string(threads) + " threads");
            Set_Parallel_Threads(threads);
            Set_Parallel_Short_Runs(threads > 1);
            // Each thread count starts from the same unrefined palette, not from the result of the
            // one before.
            std::vector<std::uint8_t> palette = start;
            Palette_Box_Refine(h.data(), palette.data(), 256, c.step, 3);
            EXPECT_EQ(palette, plain);
        }
        // These settings outlive the test, so they are put back for the tests that follow.
        Set_Parallel_Threads(0);
        Set_Parallel_Short_Runs(false);
    }
}

} // namespace
