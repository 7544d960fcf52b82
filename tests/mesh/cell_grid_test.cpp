/*
 * Exercises a row of slabs cut along x from a point list, and the sizing and freeing of the lists
 * behind it. The usual path is to put x values into the point list, build the row from them,
 * insert items by number and x, and then fill the empty slabs from their neighbours. That order
 * matters, since an insert before a build has no effect. Slabs, points and items count from 1. The
 * record Cell_Grid is global, so the fixture clears it around each test.
 */
#include "mesh/cell_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "base/vector.h"

namespace {

class Cell_Grid_Row : public ::testing::Test {
protected:
    // Clearing before as well as after keeps a test independent of whatever other code in the same
    // program left in the global record.
    void SetUp() override { Cell_Grid_Clear(Cell_Grid); }
    void TearDown() override { Cell_Grid_Clear(Cell_Grid); }

    // Puts points with the given x (y = z = 0) into P3.
    static void Set_Points(const std::vector<double>& xs) {
        Cell_Grid_P3& p = Cell_Grid.P3;
        p.nPoint = int(xs.size());
        Cell_Grid_Resize_Points(p, p.nPoint);
        // XYZ is one flat list of x, y, z triples counted from 1, so the x of point i stands at 3i
        // - 2: for point 2 that is entry 4.
        for (int i = 1; i <= p.nPoint; ++i) p.XYZ(3 * i - 2) = xs[i - 1];
    }
    static int Slab_Of(double x) {
        int s = -1;
        Cell_Grid_Find_Slab(x, s);
        return s;
    }
};

} // namespace

TEST_F(Cell_Grid_Row, BuildSizesTheRowByThePointCount) {
    // The slab count rises in steps with the point count: 60 points still give 10 slabs, while 61
    // give 24.
    struct Case {
        int n, slabs;
    } cases[] = {{1, 10}, {10, 10}, {60, 10}, {61, 24}, {241, 120}, {50401, 40320}, {403201, 100000}};
    for (const Case& c : cases) {
        std::vector<double> xs(c.n);
        // x starts at exactly 2.0 and rises, so the expected bounds are the first and last value,
        // each moved outwards by EPS_R8. With n = 10 the last x is 2 + 27/10 = 4.7.
        for (int i = 0; i < c.n; ++i) xs[i] = 2.0 + 3.0 * i / c.n;
        Set_Points(xs);
        Cell_Grid_Build();
        const Cell_Grid_Module& g = Cell_Grid;
        EXPECT_EQ(g.Slab.nSlab, c.slabs) << c.n;
        EXPECT_EQ(g.nGx, c.slabs);
        EXPECT_EQ(g.nGy, 1);
        EXPECT_EQ(g.nGz, 1);
        EXPECT_EQ(g.Bmin[0], 2.0 - EPS_R8);
        EXPECT_EQ(g.Bmax[0], xs.back() + EPS_R8);
        EXPECT_DOUBLE_EQ(g.Gdim[0], g.Bdim[0] / c.slabs);
        // Item 0 marks an empty slab end, which cannot be mistaken for an item because items count
        // from 1.
        for (const Array_I4* a : {&g.Slab.Low_Item, &g.Slab.High_Item}) {
            ASSERT_EQ(a->Count(), c.slabs);
            EXPECT_TRUE(std::all_of(a->begin(), a->end(), [](int v) { return v == 0; }));
        }
        EXPECT_EQ(g.Slab.Low_X.Count(), c.slabs);
        EXPECT_EQ(g.Slab.High_X.Count(), c.slabs);
        // y and z are not part of the row.
        EXPECT_EQ(g.Bmin[1], HUGE_R8);
        // The unused axes keep the bounds of an empty range, with the lower end at +HUGE_R8 and
        // the upper at -HUGE_R8.
        EXPECT_EQ(g.Bmax[2], -HUGE_R8);
        EXPECT_EQ(g.Gdim[1], 0);
    }
}

TEST_F(Cell_Grid_Row, WithoutPointsTheRowSpansMinusOneToOne) {
    // An empty list has no smallest x, so the row is cut into 10 slabs about 0.2 wide. For x =
    // 0.05 this gives floor(1.05 / 0.2) + 1 = 6, and an x outside the row goes to the nearer end
    // slab.
    Cell_Grid_Build();
    const Cell_Grid_Module& g = Cell_Grid;
    EXPECT_EQ(g.Bmin[0], -1 - EPS_R8);
    EXPECT_EQ(g.Bmax[0], 1 + EPS_R8);
    EXPECT_EQ(g.Slab.nSlab, 10);
    EXPECT_EQ(Slab_Of(-5), 1);
    EXPECT_EQ(Slab_Of(0.05), 6);
    EXPECT_EQ(Slab_Of(5), 10);
}

TEST_F(Cell_Grid_Row, BeforeAnyBuildInsertChangesNothingAndLookupGivesZero) {
    Cell_Grid_Insert(3, 1.0);
    EXPECT_EQ(Slab_Of(1.0), 0);
    EXPECT_FALSE(Cell_Grid.Slab.Low_Item.Allocated());
    Cell_Grid_Fill();
    EXPECT_FALSE(Cell_Grid.Slab.High_Item.Allocated());
}

TEST_F(Cell_Grid_Row, SlabEndsHoldTheFirstAndLastSortedItemAndFillTakesNeighbours) {
    // 100 items numbered by increasing x, clustered so that many slabs stay empty.
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    std::vector<double> xs;
    // The stretch from 10 to 60 gets no points. With 24 slabs, each a little over 4 wide, about
    // half of the row stays empty.
    for (int i = 0; i < 100; ++i) xs.push_back(i < 50 ? 10 * u(rng) : 60 + 40 * u(rng));
    std::sort(xs.begin(), xs.end());
    Set_Points(xs);
    Cell_Grid_Build();
    const int n = Cell_Grid.Slab.nSlab;
    ASSERT_EQ(n, 24);
    // Insert in a scrambled order: the result must not depend on it.
    std::vector<int> order(100);
    for (int i = 0; i < 100; ++i) order[i] = i + 1;
    std::shuffle(order.begin(), order.end(), rng);
    for (int item : order) Cell_Grid_Insert(item, xs[item - 1]);

    // The expected ends come from a plain scan. Items are numbered by rising x, so the first one
    // met in a slab has its smallest x and the last one its largest. Entry 0 stays unused.
    std::vector<int> first(n + 1, 0), last(n + 1, 0);
    for (int item = 1; item <= 100; ++item) {
        const int s = Slab_Of(xs[item - 1]);
        if (first[s] == 0) first[s] = item;
        last[s] = item;
    }
    const Cell_Grid_Slab& r = Cell_Grid.Slab;
    for (int s = 1; s <= n; ++s) {
        EXPECT_EQ(r.Low_Item(s), first[s]) << s;
        EXPECT_EQ(r.High_Item(s), last[s]) << s;
        if (first[s] != 0) {
            EXPECT_EQ(r.Low_X(s), xs[first[s] - 1]);
            EXPECT_EQ(r.High_X(s), xs[last[s] - 1]);
        }
    }
    // Without enough empty slabs the checks after the fill would prove little.
    ASSERT_TRUE(std::count(first.begin() + 1, first.end(), 0) > 5);

    Cell_Grid_Fill();
    for (int s = 1; s <= n; ++s) {
        // An occupied slab stops both walks at once and keeps its own ends. An empty one takes its
        // low end from the nearest occupied slab below and its high end from the nearest one
        // above.
        int below = s, above = s;
        while (below >= 1 && first[below] == 0) --below;
        while (above <= n && first[above] == 0) ++above;
        const int low = below >= 1 ? first[below] : 1;
        const int high = above <= n ? last[above] : 100;
        EXPECT_EQ(r.Low_Item(s), low) << s;
        EXPECT_EQ(r.High_Item(s), high) << s;
        // Each end keeps the x of its item.
        EXPECT_EQ(r.Low_X(s), xs[low - 1]) << s;
        EXPECT_EQ(r.High_X(s), xs[high - 1]) << s;
    }
}

TEST_F(Cell_Grid_Row, EqualXKeepsTheSmallerItemLowAndTheLargerHigh) {
    // The row runs from 0 to 10 in slabs about 1 wide, so 3.49, 3.5 and 3.51 all fall into slab 4.
    Set_Points({0.0, 10.0});
    Cell_Grid_Build();
    Cell_Grid_Insert(5, 3.5);
    Cell_Grid_Insert(2, 3.5);
    Cell_Grid_Insert(9, 3.5);
    Cell_Grid_Insert(7, 3.5);
    const int s = Slab_Of(3.5);
    EXPECT_EQ(Cell_Grid.Slab.Low_Item(s), 2);
    EXPECT_EQ(Cell_Grid.Slab.High_Item(s), 9);
    // A smaller x takes the low end with its own item; a larger one the high end.
    Cell_Grid_Insert(8, 3.49);
    Cell_Grid_Insert(1, 3.51);
    // x decides before the item number: 8 displaces the smaller item 2, and 1 displaces the larger
    // item 9. The number only settles ties.
    EXPECT_EQ(Cell_Grid.Slab.Low_Item(s), 8);
    EXPECT_EQ(Cell_Grid.Slab.Low_X(s), 3.49);
    EXPECT_EQ(Cell_Grid.Slab.High_Item(s), 1);
    EXPECT_EQ(Cell_Grid.Slab.High_X(s), 3.51);
}

TEST_F(Cell_Grid_Row, PointsAtOneXAllLandInTheFirstSlab) {
    Set_Points({4.0, 4.0, 4.0});
    Cell_Grid_Build();
    const Cell_Grid_Module& g = Cell_Grid;
    EXPECT_NEAR(g.Bdim[0], 2 * EPS_R8, 1e-15); // rounded at the magnitude of x
    EXPECT_LT(g.Gdim[0], EPS_R8);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(Slab_Of(4.0), 1);
        Cell_Grid_Insert(i, 4.0);
    }
    EXPECT_EQ(Slab_Of(3.0), 1); // below the row
    EXPECT_EQ(Slab_Of(6.0), 3); // not divided by the tiny slab size: floor(6 - Bmin) + 1
    EXPECT_EQ(Slab_Of(1e9), 10);
    // Slabs 2 to 10 have no occupied slab above them, so their high end falls back to the last
    // item, 3, together with its x.
    Cell_Grid_Fill();
    for (int s = 1; s <= 10; ++s) {
        EXPECT_EQ(g.Slab.Low_Item(s), 1) << s;
        EXPECT_EQ(g.Slab.High_Item(s), 3) << s;
        EXPECT_EQ(g.Slab.High_X(s), 4.0) << s;
    }
}

TEST_F(Cell_Grid_Row, GroupsResizeToTheirCountsAndClearSeparately) {
    Cell_Grid_Module& g = Cell_Grid;
    g.P3.nPoint = 2;
    g.B3.nBox3 = 3;
    g.Slab.nSlab = 4;
    Cell_Grid_Resize(g);
    EXPECT_EQ(g.P3.XYZ.Count(), 6);
    EXPECT_EQ(g.P3.Id1.Count(), 2);
    EXPECT_EQ(g.P3.Id2.Count(), 2);
    EXPECT_EQ(g.P3.Value.Count(), 2);
    EXPECT_EQ(g.B3.Bound.Count(), 18);
    EXPECT_EQ(g.B3.Mark.Count(), 3);
    EXPECT_EQ(g.B3.Value.Count(), 3);
    EXPECT_EQ(g.Slab.High_X.Count(), 4);
    // These are the last entries before growth, 3 per point and 6 per box, so they show that the
    // whole old content is carried over.
    g.P3.XYZ(6) = 1.5;
    g.B3.Bound(18) = 2.5;
    Cell_Grid_Resize_Points(g.P3, 5);
    Cell_Grid_Resize_Boxes(g.B3, 4);
    EXPECT_EQ(g.P3.XYZ.Count(), 15);
    EXPECT_EQ(g.P3.XYZ(6), 1.5);
    EXPECT_EQ(g.P3.XYZ(15), 0);
    EXPECT_EQ(g.B3.Bound.Count(), 24);
    EXPECT_EQ(g.B3.Bound(18), 2.5);

    // Clearing the slabs leaves the points and boxes; freeing the point group clears it alone.
    g.Bmin[0] = 3;
    Cell_Grid_Clear_Slabs(g);
    EXPECT_FALSE(g.Slab.Low_X.Allocated());
    EXPECT_EQ(g.Slab.nSlab, 0);
    EXPECT_EQ(g.Bmin[0], HUGE_R8);
    EXPECT_EQ(g.P3.XYZ.Count(), 15);
    EXPECT_EQ(g.B3.Mark.Count(), 4);
    Cell_Grid_Free_Slabs(g.P3);
    EXPECT_EQ(g.P3.nPoint, 0);
    EXPECT_FALSE(g.P3.XYZ.Allocated() || g.P3.Id1.Allocated() || g.P3.Id2.Allocated() ||
                 g.P3.Value.Allocated());
    EXPECT_TRUE(g.B3.Mark.Allocated());
    Cell_Grid_Free_Boxes(g.B3);
    EXPECT_EQ(g.B3.nBox3, 0);
    EXPECT_FALSE(g.B3.Mark.Allocated() || g.B3.Bound.Allocated() || g.B3.Value.Allocated());
}

TEST_F(Cell_Grid_Row, BuildReadsOnlyThePointsTheListHolds) {
    Cell_Grid_Module& g = Cell_Grid;
    Cell_Grid_Resize_Points(g.P3, 2);
    g.P3.XYZ(1) = 5;
    g.P3.XYZ(4) = 7;
    // The x of point 50 would be entry 148, but the list has only 6 entries, so the build has to
    // limit the count by the list itself.
    g.P3.nPoint = 50; // more than the list holds
    Cell_Grid_Build();
    EXPECT_EQ(g.Bmin[0], 5 - EPS_R8);
    EXPECT_EQ(g.Bmax[0], 7 + EPS_R8);
}
