// The nearest palette colour: the sorted palette, its cell grid, and a search that always finds the
// entry an exhaustive comparison finds.
#include "export/palette_grid.h"
#include "export/palette_nearest.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

double Palette_Test_Distance2(const std::int16_t c[3], const std::uint8_t* p) {
    double d = 0;
    for (int a = 0; a < 3; ++a) d += double(c[a] - p[a]) * double(c[a] - p[a]);
    return d;
}

class Palette_Nearest_Search : public ::testing::Test {
protected:
    void TearDown() override { Palette_Grid_Reset(Palette_Grid); }

    // Sorts and files the palette; the cache knows nothing.
    void Prepare(std::vector<std::uint8_t>& palette) {
        const std::int32_t n = static_cast<std::int32_t>(palette.size() / 3);
        Palette_Sort(palette.data(), n);
        Palette_Grid_Build(palette.data(), n);
        cache_.assign(static_cast<std::size_t>(COLOR_INDEX_CACHE_SIZE), -1);
    }

    struct Answer {
        std::int16_t Index = -1;
        std::int32_t Flag = 0;
        std::int16_t Colour[3] = {-1, -1, -1};
    };
    Answer Nearest(const std::vector<std::uint8_t>& palette, std::int16_t r, std::int16_t g, std::int16_t b) {
        Answer a;
        const std::int16_t c[3] = {r, g, b};
        Palette_Nearest(c, a.Colour, palette.data(), cache_.data(),
                        static_cast<std::int32_t>(palette.size() / 3), a.Index, a.Flag);
        return a;
    }

    std::vector<std::int16_t> cache_;
};

TEST_F(Palette_Nearest_Search, EveryColourGetsAnEntryAsNearAsTheNearestOfAll) {
    std::mt19937 random(113);
    auto level = [&](int lo, int hi) {
        return static_cast<std::uint8_t>(lo + static_cast<int>(random() % (hi - lo + 1)));
    };
    const struct Case {
        const char* what;
        int n, lo, hi; // n entries, the free ones drawn from lo .. hi on each axis
    } cases[] = {
        {"256 entries over the cube", 256, 0, 255},
        {"black and white only", 2, 0, 0},
        {"a few entries", 12, 0, 255},
        {"entries crowded into one corner", 256, 200, 230},
        {"entries in the dark cells", 40, 0, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint8_t> palette(3 * static_cast<std::size_t>(c.n));
        for (std::size_t i = 0; i < 3 * static_cast<std::size_t>(c.n - 2); ++i)
            palette[i] = level(c.lo, c.hi);
        Prepare(palette);
        EXPECT_EQ(std::vector<std::uint8_t>(palette.begin(), palette.begin() + 3),
                  (std::vector<std::uint8_t>{0, 0, 0}));
        EXPECT_EQ(std::vector<std::uint8_t>(palette.end() - 3, palette.end()),
                  (std::vector<std::uint8_t>{255, 255, 255}));
        for (int i = 0; i < 20000; ++i) {
            const std::int16_t col[3] = {level(0, 255), level(0, 255), level(0, 255)};
            const Answer a = Nearest(palette, col[0], col[1], col[2]);
            ASSERT_EQ(a.Flag, 1);
            ASSERT_GE(a.Index, 0);
            ASSERT_LT(a.Index, c.n);
            const std::uint8_t* p = palette.data() + 3 * a.Index;
            ASSERT_EQ(a.Colour[0], p[0]);
            ASSERT_EQ(a.Colour[1], p[1]);
            ASSERT_EQ(a.Colour[2], p[2]);
            double best = 1e9;
            for (int e = 0; e < c.n; ++e)
                best = std::min(best, Palette_Test_Distance2(col, palette.data() + 3 * e));
            ASSERT_EQ(Palette_Test_Distance2(col, p), best)
                << "colour " << col[0] << " " << col[1] << " " << col[2] << " got index " << a.Index;
        }
    }
}

// The table of candidates must give the very index the grid's search gives, ties included (the search
// takes the last entry it meets at the least distance, so which one depends on its order): on palettes
// whose entries lie on a lattice, where many colours are as near to two or more entries, on palettes
// holding one colour twice, and on the palette in one corner that leaves most cells far from any entry.
TEST_F(Palette_Nearest_Search, TheCandidateTableGivesTheSearchsIndexForEveryColour) {
    std::mt19937 random(271);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> free; // entries besides black and white, any order
        bool ties = false;              // many colours lie as near to two entries
    };
    std::vector<Case> cases(5);
    cases[0].what = "254 entries over the cube";
    for (int i = 0; i < 3 * 254; ++i) cases[0].free.push_back(static_cast<std::uint8_t>(random() % 256));
    cases[1].what = "a lattice of 6 levels a side, many colours halfway between entries";
    cases[1].ties = true;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                cases[1].free.insert(cases[1].free.end(), {static_cast<std::uint8_t>(8 + 48 * r),
                                                           static_cast<std::uint8_t>(8 + 48 * g),
                                                           static_cast<std::uint8_t>(8 + 48 * b)});
    cases[2].what = "ten entries and black held again by the free places";
    for (int i = 0; i < 10; ++i)
        cases[2].free.insert(cases[2].free.end(), {static_cast<std::uint8_t>(25 * i), 100, 200});
    cases[2].free.resize(3 * 254, 0);
    cases[3].what = "entries crowded into one corner";
    for (int i = 0; i < 3 * 254; ++i) cases[3].free.push_back(static_cast<std::uint8_t>(200 + random() % 31));
    cases[4].what = "each entry twice";
    cases[4].ties = true;
    for (int i = 0; i < 127; ++i) {
        const std::uint8_t c[3] = {static_cast<std::uint8_t>(random() % 256),
                                   static_cast<std::uint8_t>(random() % 256),
                                   static_cast<std::uint8_t>(random() % 256)};
        cases[4].free.insert(cases[4].free.end(), {c[0], c[1], c[2], c[0], c[1], c[2]});
    }
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint8_t> palette = c.free;
        palette.resize(palette.size() + 6, 0); // the two places Palette_Sort fills with black and white
        const std::int32_t n = static_cast<std::int32_t>(palette.size() / 3);
        Prepare(palette);
        Palette_Nearest_Table table;
        Palette_Nearest_Table_Make(table, palette.data(), n);
        int shared = 0;
        // Every fifth level on each axis, halfway points of the lattice among them.
        for (int r = 0; r < 256; r += 5)
            for (int g = 1; g < 256; g += 5)
                for (int b = 2; b < 256; b += 5) {
                    const std::int16_t col[3] = {static_cast<std::int16_t>(r), static_cast<std::int16_t>(g),
                                                 static_cast<std::int16_t>(b)};
                    std::int16_t out[3], index = -1;
                    std::int32_t flag = 0;
                    ::Palette_Nearest_Search(col, out, palette.data(), n, index, flag);
                    ASSERT_EQ(Palette_Nearest_Table_Index(table, r, g, b), index)
                        << "colour " << r << " " << g << " " << b;
                    int at_least = 0;
                    const double d = Palette_Test_Distance2(col, palette.data() + 3 * index);
                    for (int e = 0; e < n; ++e)
                        at_least += Palette_Test_Distance2(col, palette.data() + 3 * e) == d;
                    shared += at_least > 1;
                }
        if (c.ties) {
            EXPECT_GT(shared, 1000);
        }
    }
}

TEST_F(Palette_Nearest_Search, AColourFartherThan255FromEveryEntryStillGetsTheNearest) {
    // The colour's own cell is empty, the axis search finds the cell of (255, 140, 255), 256.1 away,
    // and no cell holds an entry within 255: the answer comes from comparing every entry.
    std::vector<std::uint8_t> palette = {255, 140, 255, 0, 0, 0, 0, 0, 0}; // sorted between black and white
    Prepare(palette);
    const Answer a = Nearest(palette, 255, 128, 0);
    EXPECT_EQ(a.Flag, 1);
    EXPECT_EQ(a.Index, 1);
    EXPECT_EQ(a.Colour[1], 140);
}

TEST_F(Palette_Nearest_Search, TheCacheAnswersAColourMetBefore) {
    std::vector<std::uint8_t> palette = {90, 90, 90, 10, 10, 10, 0, 0, 0, 0, 0, 0};
    Prepare(palette);
    cache_[Color_Index_Cache_At(12, 12, 12)] = 2; // not the nearest: the cache is trusted
    const Answer a = Nearest(palette, 12, 12, 12);
    EXPECT_EQ(a.Flag, 1);
    EXPECT_EQ(a.Index, 2);
    EXPECT_EQ(a.Colour[0], 90);
    EXPECT_EQ(Nearest(palette, 13, 12, 12).Index, 1);
}

TEST_F(Palette_Nearest_Search, SortingFramesTheEntriesWithBlackAndWhite) {
    // The last two entries given are not used.
    std::vector<std::uint8_t> palette = {200, 1, 1, 7, 9, 9, 7, 3, 250, 7, 3, 4, 50, 50, 50, 60, 60, 60};
    Palette_Sort(palette.data(), 6);
    EXPECT_EQ(palette,
              (std::vector<std::uint8_t>{0, 0, 0, 7, 3, 4, 7, 3, 250, 7, 9, 9, 200, 1, 1, 255, 255, 255}));
}

TEST(Palette_Grid_Cells, EntriesOnABoundaryAreListedInBothCells) {
    std::vector<std::uint8_t> palette = {0, 0, 0, 32, 5, 5, 100, 200, 40, 255, 255, 255};
    Palette_Grid_Build(palette.data(), 4);
    EXPECT_EQ(Palette_Grid.nCell, 512);
    std::int32_t i, j, k, cell;
    Palette_Grid_Cell(32, 5, 5, i, j, k, cell);
    EXPECT_EQ(i, 2);
    EXPECT_EQ(cell, 2);
    EXPECT_EQ(Palette_Grid.Cell.Cell(1).Item, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(Palette_Grid.Cell.Cell(2).Item, (std::vector<std::int32_t>{2}));
    Palette_Grid_Cell(100, 200, 40, i, j, k, cell);
    EXPECT_EQ(Palette_Grid.Cell.Cell(cell).Item, (std::vector<std::int32_t>{3}));
    EXPECT_EQ(Palette_Grid.Cell.Cell(512).Item, (std::vector<std::int32_t>{4}));
    // Levels outside 0 .. 255 land in the border cells.
    Palette_Grid_Cell(-40, 300, 255, i, j, k, cell);
    EXPECT_EQ(i, 1);
    EXPECT_EQ(j, 8);
    EXPECT_EQ(k, 8);
    EXPECT_EQ(cell, 1 + 8 * (7 + 8 * 7));

    Palette_Grid_Reset(Palette_Grid);
    EXPECT_EQ(Palette_Grid.nCell, 0);
    EXPECT_EQ(Palette_Grid.Cell.Count(), 0);
    for (int a = 0; a < 3; ++a) {
        EXPECT_EQ(Palette_Grid.Min[a], 2147483647);
        EXPECT_EQ(Palette_Grid.Max[a], -2147483647);
        EXPECT_EQ(Palette_Grid.Size[a], 0);
    }
}

// The finer layout: 4096 empty cells of 16 levels; a colour's cell follows it.
TEST(Palette_Grid_Cells, TheFinerLayoutHas4096EmptyCells) {
    Palette_Grid_Init_16();
    EXPECT_EQ(Palette_Grid.nCell, 4096);
    ASSERT_EQ(Palette_Grid.Cell.Count(), 4096);
    EXPECT_EQ(Palette_Grid.Cell.Cell(4096).nItem, 0);
    for (int a = 0; a < 3; ++a) {
        EXPECT_EQ(Palette_Grid.Size[a], 16);
        EXPECT_EQ(Palette_Grid.nDiv[a], 16);
        EXPECT_EQ(Palette_Grid.Span[a], 255);
    }
    std::int32_t i, j, k, cell;
    Palette_Grid_Cell(16, 255, 0, i, j, k, cell);
    EXPECT_EQ(i, 2);
    EXPECT_EQ(j, 16);
    EXPECT_EQ(k, 1);
    EXPECT_EQ(cell, 2 + 16 * 15);
    Palette_Grid_Reset(Palette_Grid);
    EXPECT_EQ(Palette_Grid.Cell.Count(), 0);
}

TEST(Palette_Grid_Cells, ResizingKeepsTheFirstCellsAndTheirLists) {
    Palette_Cells cells;
    Palette_Cells_Resize(cells, 512);
    ASSERT_EQ(cells.Count(), 512);
    EXPECT_EQ(cells.Lower, 1);
    EXPECT_EQ(cells.Cell(512).nItem, 0);
    EXPECT_TRUE(cells.Cell(512).Item.empty());
    cells.Cell(3).Item = {4, 9, 17};
    cells.Cell(3).nItem = 3;
    cells.Cell(3).Value = 5;
    const struct {
        std::int32_t n, count;
        bool third_kept;
    } steps[] = {{600, 600, true}, {8, 8, true}, {0, 0, false}, {-3, 0, false}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.n);
        Palette_Cells_Resize(cells, s.n);
        ASSERT_EQ(cells.Count(), s.count);
        if (!s.third_kept) continue;
        EXPECT_EQ(cells.Cell(3).Item, (std::vector<std::int32_t>{4, 9, 17}));
        EXPECT_EQ(cells.Cell(3).Value, 5);
        EXPECT_EQ(cells.Cell(s.count).nItem, 0);
        EXPECT_TRUE(cells.Cell(s.count).Item.empty());
    }
    Palette_Cell source, target;
    source.Item = {1, 2};
    source.nItem = 2;
    target.Item = {7, 7, 7};
    Palette_Cell_Copy(source, target);
    EXPECT_EQ(target.Item, (std::vector<std::int32_t>{1, 2, 7}));
    EXPECT_EQ(target.nItem, 2);
}

} // namespace
