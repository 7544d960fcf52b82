/*
 * Tests a uniform grid of cells laid over a point set and the resizing and copying of its cells.
 * Bucket_Setup works on the global Bucket: it pads the box around the points, derives the number
 * of cells per axis from the wanted edge length, and makes the grid coarser while its memory
 * estimate exceeds a tenth of the available memory. Bucket_Find_Cell then turns a point into axis
 * indices and a cell number. The fixture replaces the memory query so that each test chooses the
 * figure, and it captures the log that shows what was decided. The last tests use cell arrays of
 * their own.
 */
#include "mesh/bucket_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "base/vector.h"
#include "platform/log.h"
#include "platform/memory_status.h"
#include "platform/system_info.h"

namespace {

// Every test starts from a cleared grid, with a memory query that answers what the test sets, and
// captures the log.
class Bucket_Grid : public ::testing::Test {
protected:
    void SetUp() override {
        Bucket_Clear(Bucket);
        // The query reads the fixture's members each time it is called, so a test can still change
        // avail or avail_known after SetUp and before Bucket_Setup.
        Bucket_Set_Memory_Query([this](std::uint64_t& bytes) {
            bytes = avail;
            return avail_known;
        });
        Log_Capture(&log);
    }
    void TearDown() override {
        Log_Capture(nullptr);
        // The installed query holds a pointer to this fixture. It has to be removed before the
        // fixture goes away, or a later set-up would read a dead object.
        Bucket_Set_Memory_Query(nullptr);
        Bucket_Clear(Bucket);
    }
    // Compares whole lines, so the figures in the expected text must match as well as the label.
    bool Logged(const std::string& line) const {
        return std::find(log.begin(), log.end(), line) != log.end();
    }
    // Counts the lines the memory guard writes when it has to coarsen. Zero means that the first
    // estimate fitted.
    int Changed_Lines() const {
        return int(std::count_if(log.begin(), log.end(),
                                 [](const std::string& l) { return l.rfind("Changed !!", 0) == 0; }));
    }

    // 64 GiB, of which a tenth is far more than the small grids here need, so the guard stays idle
    // unless a test lowers the figure.
    std::uint64_t avail = 64ull << 30;
    bool avail_known = true;
    std::vector<std::string> log;
};

// A cell is empty when its count is 0 and it also holds no storage. Cells are numbered from 1 to
// nGrid.
void Expect_Empty_Cells(const Bucket_Module& g) {
    ASSERT_EQ(g.Cell.Count(), g.nGrid);
    EXPECT_EQ(g.Cell.Lower(), 1);
    for (int c = 1; c <= g.nGrid; ++c) {
        EXPECT_EQ(g.Cell(c).nEntry, 0);
        EXPECT_FALSE(g.Cell(c).Entry.Allocated());
    }
}

} // namespace

TEST_F(Bucket_Grid, ClearedGridHasEmptyBoxAndFindsCellZero) {
    const Bucket_Module& g = Bucket;
    for (int a = 0; a < 3; ++a) {
        // The cleared box is turned inside out, with its minimum above its maximum, so that the
        // first point compared against it replaces both limits.
        EXPECT_EQ(g.Bmin[a], HUGE_R8);
        EXPECT_EQ(g.Bmax[a], -HUGE_R8);
        EXPECT_EQ(g.Bdim[a], 0);
        EXPECT_EQ(g.Gdim[a], 0);
    }
    EXPECT_EQ(g.nGx + g.nGy + g.nGz + g.nGrid, 0);
    EXPECT_FALSE(g.Cell.Allocated());
    const double p[3] = {1, 2, 3};
    // Starting from -1 shows that the lookup writes all four results even when the grid has no
    // cells.
    int ix = -1, iy = -1, iz = -1, cell = -1;
    Bucket_Find_Cell(p, ix, iy, iz, cell);
    EXPECT_EQ(ix, 0);
    EXPECT_EQ(iy, 0);
    EXPECT_EQ(iz, 0);
    EXPECT_EQ(cell, 0);
}

TEST_F(Bucket_Grid, SetupIn2DPadsTheBoxAndRoundsTheCounts) {
    const double pts[] = {1.0, 2.0, 11.04, 7.0, 5.0, 3.0};
    // The box is widened by a tenth of the cell edge on each side, so x runs from 0.9 to 11.14.
    // Its length of 10.24 divided by the edge 1 rounds to 10 cells, and 5.2 rounds to 5. With no
    // third coordinate, z spans -0.1 to 0.1, and its 0 cells are raised to 1.
    Bucket_Setup(1.0, pts, 3, 2);
    const Bucket_Module& g = Bucket;
    EXPECT_DOUBLE_EQ(g.Bmin[0], 0.9);
    EXPECT_DOUBLE_EQ(g.Bmin[1], 1.9);
    EXPECT_DOUBLE_EQ(g.Bmin[2], -0.1);
    EXPECT_DOUBLE_EQ(g.Bmax[0], 11.14);
    EXPECT_DOUBLE_EQ(g.Bmax[1], 7.1);
    EXPECT_DOUBLE_EQ(g.Bmax[2], 0.1);
    EXPECT_NEAR(g.Bdim[0], 10.24, 1e-12);
    EXPECT_NEAR(g.Bdim[1], 5.2, 1e-12);
    EXPECT_NEAR(g.Bdim[2], 0.2, 1e-12);
    EXPECT_EQ(g.nGx, 10);
    EXPECT_EQ(g.nGy, 5);
    EXPECT_EQ(g.nGz, 1);
    EXPECT_EQ(g.nGrid, 50);
    // The cells are stretched to fill the box exactly: 10.24 / 10 = 1.024. The edge passed in is
    // therefore a wish and not the final size.
    EXPECT_NEAR(g.Gdim[0], 1.024, 1e-12);
    EXPECT_NEAR(g.Gdim[1], 1.04, 1e-12);
    EXPECT_NEAR(g.Gdim[2], 0.2, 1e-12);
    for (int a = 0; a < 3; ++a) EXPECT_EQ(g.Bdim[a], g.Bmax[a] - g.Bmin[a]);
    Expect_Empty_Cells(g);
    EXPECT_EQ(Changed_Lines(), 0);

    const char* labels[] = {"base      ",   "Bucket.nGx",   "Bucket.nGy",   "Bucket.nGz",
                            "Bucket.Bmin ", "Bucket.Bmax ", "Bucket.Bdim ", "Bucket.nGx  ",
                            "Bucket.nGy  ", "Bucket.nGz  ", "Bucket.nGrid", "Bucket.Gdim "};
    // The position carries over from label to label, so each label must be found at or after the
    // line of the one before. Once a label is missing, the position stays at the end and the
    // labels after it fail as well.
    std::size_t at = 0;
    for (const char* label : labels) {
        while (at < log.size() && log[at].rfind(label, 0) != 0) ++at;
        EXPECT_LT(at, log.size()) << "no line, or out of order: " << label;
    }
    EXPECT_TRUE(Logged("Bucket.nGrid 50"));
    EXPECT_TRUE(Logged("OS.Memory.ullAvailPhys     " + std::to_string(avail)));
}

TEST_F(Bucket_Grid, SetupReportsTheMemoryStatusBeforeItClears) {
    const double pts[] = {0, 0, 10.04, 5.0};
    // An unusual figure that can be recognised in the log. A tenth of it still covers this grid of
    // 50 cells, so no coarsening takes place.
    avail = 123456789;
    Bucket_Setup(1.0, pts, 2, 2);
    // The eight figures under their 26-character labels, then the report's closing line, all before
    // the grid's own lines.
    const char* labels[] = {"OS.Memory.dwLength         64",
                            "OS.Memory.dwMemoryLoad     ",
                            "OS.Memory.ullTotalPhys     ",
                            "OS.Memory.ullAvailPhys     123456789",
                            "OS.Memory.ullTotalPageFile ",
                            "OS.Memory.ullAvailPageFile ",
                            "OS.Memory.ullTotalVirtual  ",
                            "OS.Memory.ullAvailVirtual  ",
                            " Setup_Module_OS 1",
                            "base       1"};
    std::size_t at = 0;
    for (const char* label : labels) {
        while (at < log.size() && log[at].rfind(label, 0) != 0) ++at;
        EXPECT_LT(at, log.size()) << "no line, or out of order: " << label;
    }
    EXPECT_EQ(OS.Memory.ullAvailPhys, 123456789u);
}

TEST_F(Bucket_Grid, SetupIn3DRoundsHalvesAwayFromZero) {
    // Spans of 2.3, 1.3 and 0.2 with base 1: padded 2.5, 1.5 and 0.4 give 3, 2 and 1 cells.
    const double pts[] = {0, 0, 0, 2.3, 1.3, 0.2, 1, 1, 0.1};
    // Rounding halves to the even neighbour would give 2 cells for 2.5, so the expected 3 on x
    // tells the two ways apart. The 0.4 on z rounds to 0 and is raised to 1.
    Bucket_Setup(1.0, pts, 3, 3);
    const Bucket_Module& g = Bucket;
    EXPECT_DOUBLE_EQ(g.Bmin[0], -0.1);
    EXPECT_DOUBLE_EQ(g.Bmax[2], 0.30000000000000004);
    EXPECT_EQ(g.nGx, 3);
    EXPECT_EQ(g.nGy, 2);
    EXPECT_EQ(g.nGz, 1);
    EXPECT_EQ(g.nGrid, 6);
    Expect_Empty_Cells(g);
}

TEST_F(Bucket_Grid, NoPointsOrAnUnknownDimensionGiveOneCell) {
    struct Case {
        int n, ndim;
    } cases[] = {{0, 2}, {0, 3}, {2, 1}, {1, 4}};
    const double pts[] = {1, 2, 3, 4, 5, 6};
    for (const Case& c : cases) {
        // With no points there is no box to divide, and for a dimension other than 2 or 3 the
        // layout of the coordinates is unknown. Either way the result is one cell that takes
        // whatever is looked up.
        Bucket_Setup(0.5, pts, c.n, c.ndim);
        const Bucket_Module& g = Bucket;
        EXPECT_EQ(g.nGx, 1) << c.n << " " << c.ndim;
        EXPECT_EQ(g.nGy, 1);
        EXPECT_EQ(g.nGz, 1);
        ASSERT_EQ(g.nGrid, 1);
        Expect_Empty_Cells(g);
        // 1e300 lies far outside the range of int, so the lookup has to limit the index before
        // converting it. The three indices must add up to 3, that is, 1 on each axis.
        const double probes[][3] = {{0, 0, 0}, {1e300, -1e300, 7}, {-5, 5, -5}};
        for (const auto& p : probes) {
            int ix, iy, iz, cell;
            Bucket_Find_Cell(p, ix, iy, iz, cell);
            EXPECT_EQ(cell, 1);
            EXPECT_EQ(ix + iy + iz, 3);
        }
    }
}

TEST_F(Bucket_Grid, FindCellReturnsTheCellWhoseBoxHoldsThePoint) {
    // Random points of a 3-D set; every point inside lies within the extent of its cell, and the
    // cell number decodes to the returned axis indices.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(-3.0, 8.0);
    std::vector<double> pts;
    // The factors give the axes different spans, about 11, 5.5 and 2.2, so the counts per axis
    // differ and a mix-up of axes in the cell number would show.
    for (int i = 0; i < 200; ++i) pts.insert(pts.end(), {u(rng), 0.5 * u(rng), 0.2 * u(rng)});
    Bucket_Setup(0.7, pts.data(), 200, 3);
    const Bucket_Module& g = Bucket;
    // Guards the meaning of the test: with a single cell on an axis the checks below would hold
    // for almost any index.
    ASSERT_GT(g.nGx, 5);
    ASSERT_GT(g.nGz, 1);
    for (int i = 0; i < 200; ++i) {
        const double* p = &pts[3 * i];
        int idx[3], cell;
        Bucket_Find_Cell(p, idx[0], idx[1], idx[2], cell);
        // The x index runs fastest, then y, then z. The indices start at 1, so y and z are reduced
        // by 1 before they are multiplied.
        EXPECT_EQ(cell, idx[0] + g.nGx * ((idx[1] - 1) + g.nGy * (idx[2] - 1)));
        for (int a = 0; a < 3; ++a) {
            // The small margin allows for rounding when a point lies very near a cell wall.
            EXPECT_LE(g.Bmin[a] + (idx[a] - 1) * g.Gdim[a], p[a] + 1e-12);
            EXPECT_GE(g.Bmin[a] + idx[a] * g.Gdim[a], p[a] - 1e-12);
        }
    }
}

TEST_F(Bucket_Grid, FindCellClampsOutsidePointsAndUsesTheUpperCellOnBoundaries) {
    // A header filled by hand, as the positioner does: 4 x 4 x 2 cells of 0.5 x 0.25 x 1.
    Bucket_Module& g = Bucket;
    // Bmax and Bdim keep their cleared values here, so the lookup has to get by with Bmin, Gdim
    // and the counts.
    const double bmin[3] = {0, 0, 0}, gdim[3] = {0.5, 0.25, 1.0};
    for (int a = 0; a < 3; ++a) {
        g.Bmin[a] = bmin[a];
        g.Gdim[a] = gdim[a];
    }
    g.nGx = 4;
    g.nGy = 4;
    g.nGz = 2;
    g.nGrid = 32;
    Bucket_Resize_Cells(g.Cell, g.nGrid);
    struct Case {
        double p[3];
        int ix, iy, iz, cell;
    } cases[] = {
        {{1.0, 0.5, 1.0}, 3, 3, 2, 27},  // on inner boundaries: the upper cells
        {{0.0, 0.0, 0.0}, 1, 1, 1, 1},   // on the lower corner
        {{-7, -1e-9, -3}, 1, 1, 1, 1},   // below the box
        {{2.0, 1.0, 2.0}, 4, 4, 2, 32},  // on the upper corner
        {{99, 0.3, 1e300}, 4, 2, 2, 24}, // above on x and z
        {{0.49, 0.99, 0.5}, 1, 4, 1, 13},
    };
    // For the first case, 1.0 / 0.5 = 2 whole cells lie below the point, so ix is 3, and likewise
    // iy is 3 and iz is 2. The cell number is 3 + 4 * ((3 - 1) + 4 * (2 - 1)) = 27. A point on the
    // upper corner would get index 5 on x and is brought back to 4.
    for (const Case& c : cases) {
        int ix, iy, iz, cell;
        Bucket_Find_Cell(c.p, ix, iy, iz, cell);
        EXPECT_EQ(ix, c.ix) << c.p[0] << " " << c.p[1] << " " << c.p[2];
        EXPECT_EQ(iy, c.iy);
        EXPECT_EQ(iz, c.iz);
        EXPECT_EQ(cell, c.cell);
    }
}

TEST_F(Bucket_Grid, MemoryGuardAcceptsAnEstimateEqualToTheLimit) {
    const double pts[] = {1.0, 2.0, 11.04, 7.0};
    avail = 760000; // a tenth is 76000 = 1520 bytes x 50 cells
    // The estimate equals the limit exactly, so this fixes the comparison: coarsening starts above
    // the limit, not at it.
    Bucket_Setup(1.0, pts, 2, 2);
    EXPECT_EQ(Bucket.nGrid, 50);
    EXPECT_EQ(Changed_Lines(), 0);
}

TEST_F(Bucket_Grid, MemoryGuardCoarsensTheGridUntilItFits) {
    const double pts[] = {1.0, 2.0, 11.04, 7.0};
    // One byte less than in the test before: a tenth is now 75999.9, just under the 76000 bytes
    // that 50 cells need.
    avail = 759999;
    Bucket_Setup(1.0, pts, 2, 2);
    const Bucket_Module& g = Bucket;
    // The factor shrinks by sqrt(1.01) each pass; the 11th pass turns 10 into 9 while 5 stays.
    EXPECT_EQ(g.nGx, 9);
    EXPECT_EQ(g.nGy, 5);
    EXPECT_EQ(g.nGz, 1);
    EXPECT_EQ(g.nGrid, 45);
    // The box stays as it was, so the cell size has to be computed again from the reduced count.
    EXPECT_NEAR(g.Gdim[0], 10.24 / 9, 1e-12);
    Expect_Empty_Cells(g);
    // The first line gives the estimate that was too large, and the second gives the one accepted,
    // 1520 * 45 = 68400. Each is followed by the available memory. The passes in between leave no
    // line.
    EXPECT_TRUE(Logged("Changed !! 76000 759999"));
    EXPECT_TRUE(Logged("Changed !! 68400 759999"));
    EXPECT_EQ(Changed_Lines(), 2);
}

TEST_F(Bucket_Grid, MemoryGuardStopsAtOneCellPerAxis) {
    // Less than one cell's worth of memory: the grid shrinks to a single cell and the set-up ends.
    const double pts[] = {0, 0, 0, 40, 30, 20};
    // With nothing available even one cell is over the limit, so the loop needs a second way out:
    // it ends once no axis can shrink further. Otherwise the set-up would never return.
    avail = 0;
    Bucket_Setup(1.0, pts, 2, 3);
    EXPECT_EQ(Bucket.nGx, 1);
    EXPECT_EQ(Bucket.nGy, 1);
    EXPECT_EQ(Bucket.nGz, 1);
    EXPECT_EQ(Bucket.nGrid, 1);
    EXPECT_EQ(Bucket.Cell.Count(), 1);
    EXPECT_NEAR(Bucket.Gdim[0], 40.2, 1e-12);
    EXPECT_TRUE(Logged("Changed !! 1520 0"));
}

TEST_F(Bucket_Grid, UnknownAvailableMemorySetsNoLimit) {
    // 200 x 100 x 50 cells estimate 1.52 GB: far above a tenth of 0 bytes, yet kept.
    const double pts[] = {0, 0, 0, 19.98, 9.98, 4.98};
    // The query now returns false, so its figure must be ignored. Taking the 0 at face value would
    // shrink the grid to one cell, as in the test before.
    avail_known = false;
    avail = 0;
    Bucket_Setup(0.1, pts, 2, 3);
    // The margin follows the cell edge: with 0.1 it is 0.01 on each side, so x spans 20.0 and
    // gives exactly 200 cells.
    EXPECT_EQ(Bucket.nGx, 200);
    EXPECT_EQ(Bucket.nGy, 100);
    EXPECT_EQ(Bucket.nGz, 50);
    EXPECT_EQ(Bucket.nGrid, 1000000);
    EXPECT_EQ(Bucket.Cell.Count(), 1000000);
    EXPECT_EQ(Changed_Lines(), 0);
    EXPECT_TRUE(Logged("OS.Memory.ullAvailPhys     unknown"));
}

TEST_F(Bucket_Grid, CountsBeyond32BitsAreCutAndCoarsenedWithoutOverflow) {
    // A cell edge far below the box gives counts beyond any 32-bit number on every axis.
    const double pts[] = {0, 0, 0, 1e6, 1e6, 1e6};
    // A tenth of this figure pays for exactly 64 cells, which is the limit checked below.
    avail = 10 * 1520 * 64;
    // Each axis would need about 1e12 cells. Both the counts and their product have to be limited
    // or computed in a wider type before they are stored as int.
    Bucket_Setup(1e-6, pts, 2, 3);
    const Bucket_Module& g = Bucket;
    EXPECT_GE(g.nGx, 1);
    // The product is formed in 64 bits so that the check itself cannot overflow if the counts come
    // out too large.
    EXPECT_LE(std::int64_t(g.nGx) * g.nGy * g.nGz, 64);
    EXPECT_EQ(g.nGrid, g.nGx * g.nGy * g.nGz);
    EXPECT_EQ(g.Cell.Count(), g.nGrid);
    EXPECT_EQ(Changed_Lines(), 2);
}

TEST_F(Bucket_Grid, SetupStartsFromAClearedGrid) {
    const double pts[] = {0, 0, 0, 3, 3, 3};
    Bucket_Setup(1.0, pts, 2, 3);
    // Entries go into the first and the last cell. The second set-up yields the same number of
    // cells, so a plain resize to that count would have kept them.
    Grid_Cell_Add_Entry(Bucket.Cell(1), 5);
    Grid_Cell_Add_Entry(Bucket.Cell(Bucket.nGrid), 6);
    Bucket_Setup(1.0, pts, 2, 3);
    Expect_Empty_Cells(Bucket);
}

TEST(Bucket_Cells, ResizeKeepsTheFirstCellsAndTheirEntries) {
    Grid_Cell_Array cells;
    // Asking for 0 cells on an unallocated array must leave it unallocated.
    Bucket_Resize_Cells(cells, 0);
    EXPECT_FALSE(cells.Allocated());
    Bucket_Resize_Cells(cells, 4);
    ASSERT_EQ(cells.Count(), 4);
    EXPECT_EQ(cells.Lower(), 1);
    // A cell has 11 places after three entries, as the copy test shows, so 25 entries also make
    // the storage grow along the way.
    for (int i = 1; i <= 25; ++i) Grid_Cell_Add_Entry(cells(2), i);
    Grid_Cell_Add_Entry(cells(4), 99);
    Array_Resize_I4(cells(3).Entry, 5); // storage without entries in use
    const int* storage = cells(2).Entry.Data();

    // The same count changes nothing, not even spare storage.
    Bucket_Resize_Cells(cells, 4);
    // An unchanged address shows that the entries were not moved to new storage.
    EXPECT_EQ(cells(2).Entry.Data(), storage);
    EXPECT_EQ(cells(3).Entry.Count(), 5);

    // Growing keeps every entry; new cells are empty; a kept cell without entries loses storage.
    Bucket_Resize_Cells(cells, 10);
    ASSERT_EQ(cells.Count(), 10);
    ASSERT_EQ(cells(2).nEntry, 25);
    for (int i = 1; i <= 25; ++i) EXPECT_EQ(cells(2).Entry(i), i);
    EXPECT_EQ(cells(4).nEntry, 1);
    EXPECT_EQ(cells(4).Entry(1), 99);
    // Whether a kept cell retains its storage depends on its number of entries and not on the
    // length of the array: cell 3 had five places but none in use.
    EXPECT_FALSE(cells(3).Entry.Allocated());
    for (int c = 5; c <= 10; ++c) {
        EXPECT_EQ(cells(c).nEntry, 0);
        EXPECT_FALSE(cells(c).Entry.Allocated());
    }

    // Shrinking keeps the first cells with their entries.
    Bucket_Resize_Cells(cells, 2);
    ASSERT_EQ(cells.Count(), 2);
    EXPECT_EQ(cells(2).nEntry, 25);
    EXPECT_EQ(cells(2).Entry(25), 25);

    // A negative count is treated like 0 and releases the array.
    Bucket_Resize_Cells(cells, -1);
    EXPECT_FALSE(cells.Allocated());
    EXPECT_EQ(cells.Count(), 0);
}

TEST(Bucket_Cells, ResizeKeepsTheLowestIndex) {
    Grid_Cell_Array cells;
    // Three cells numbered from 0 instead of 1. Growing must keep this numbering, or the entry in
    // cell 0 would turn up under another index.
    cells.Resize(3, 0);
    Grid_Cell_Add_Entry(cells(0), 4);
    Bucket_Resize_Cells(cells, 6);
    EXPECT_EQ(cells.Lower(), 0);
    EXPECT_EQ(cells(0).Entry(1), 4);
    Bucket_Free_Cells(cells);
    EXPECT_FALSE(cells.Allocated());
}

TEST(Bucket_Cells, CopyTakesTheWholeEntryArray) {
    Grid_Cell source;
    for (int i = 1; i <= 3; ++i) Grid_Cell_Add_Entry(source, 10 * i);
    // After three entries the storage already has 11 places, so this writes to its last spare one.
    // nEntry stays 3.
    source.Entry(11) = 77; // beyond the used part; copied with the rest
    ASSERT_EQ(source.Entry.Count(), 11);

    Grid_Cell roomy;
    // The target is longer than the source. It must keep its 20 places, and the last one, beyond
    // the copied 11, must keep its -5.
    Array_Resize_I4(roomy.Entry, 20);
    roomy.Entry(20) = -5;
    Bucket_Copy_Cell(source, roomy);
    EXPECT_EQ(roomy.nEntry, 3);
    EXPECT_EQ(roomy.Entry.Count(), 20);
    EXPECT_EQ(roomy.Entry(2), 20);
    EXPECT_EQ(roomy.Entry(11), 77);
    EXPECT_EQ(roomy.Entry(20), -5);

    // A target without room is lengthened instead of written past its end.
    Grid_Cell bare;
    Bucket_Copy_Cell(source, bare);
    ASSERT_EQ(bare.Entry.Count(), 11);
    EXPECT_EQ(bare.nEntry, 3);
    EXPECT_EQ(bare.Entry(1), 10);
    EXPECT_EQ(bare.Entry(11), 77);

    // An empty source passes only its count.
    Grid_Cell empty;
    // The count drops to 0 but the old values stay in storage, so nEntry alone says which entries
    // are valid.
    Bucket_Copy_Cell(empty, roomy);
    EXPECT_EQ(roomy.nEntry, 0);
    EXPECT_EQ(roomy.Entry(2), 20);
}
