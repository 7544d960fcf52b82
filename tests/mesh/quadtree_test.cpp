/*
 * These tests drive one shared record, Qtree, through its two halves: a box list that grows as
 * boxes are appended, and a row of slabs along x that keeps one item per slab. For the row, points
 * are stored first, the slabs are built over their x range, items are inserted, and a final fill
 * gives empty slabs an item from lower ones. Since the record is global, the fixture frees it
 * before and after each test.
 */
#include "mesh/quadtree.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class Qtree_Record : public ::testing::Test {
protected:
    void SetUp() override { Qtree_Free(Qtree); }
    void TearDown() override { Qtree_Free(Qtree); }

    // Indices start at 1 and x sits at 2i-1. The y entries are not written here.
    static void Set_Points(const std::vector<double>& xs) {
        Qtree_P2& p = Qtree.P2;
        p.nPoint = int(xs.size());
        Qtree_Resize_Points(p, p.nPoint);
        for (int i = 1; i <= p.nPoint; ++i) p.XY(2 * i - 1) = xs[i - 1];
    }
    static int Slab_Of(double x) {
        // Starting from -1 tells an untouched result apart from the 0 expected when no row exists.
        int s = -1;
        Qtree_Find_Slab(x, s);
        return s;
    }
};

} // namespace

TEST_F(Qtree_Record, FullBoxListGrowsBy1000KeepingItsBoxes) {
    Qtree_B2& b = Qtree.B2;
    Qtree_Clear_Boxes(b);
    EXPECT_EQ(b.nBox2, 0);
    EXPECT_FALSE(b.Mark.Allocated());
    // The builder's way of appending: grow when the list is full, then store at nBox2.
    for (int k = 1; k <= 1001; ++k) {
        // Growth happens at k = 1 (to 1000) and at k = 1001 (to 2000), hence the counts checked
        // below.
        if (!b.Mark.Allocated() || b.nBox2 == b.Mark.Count()) Qtree_Resize_Boxes(b, b.nBox2 + 1000);
        ++b.nBox2;
        for (int j = 1; j <= 4; ++j) b.Bound(4 * (b.nBox2 - 1) + j) = k + 0.25 * j;
        b.Mark(b.nBox2) = k % 2;
    }
    EXPECT_EQ(b.nBox2, 1001);
    EXPECT_EQ(b.Mark.Count(), 2000);
    EXPECT_EQ(b.Value.Count(), 2000);
    EXPECT_EQ(b.Bound.Count(), 8000);
    for (int k = 1; k <= 1001; ++k) {
        ASSERT_EQ(b.Mark(k), k % 2) << k;
        // The fourth bound is k + 0.25 * 4, exact in binary, so plain equality is fair.
        ASSERT_EQ(b.Bound(4 * k), k + 1.0) << k;
        ASSERT_EQ(b.Value(k), 0.0);
    }
    EXPECT_EQ(b.Bound(4 * 1002), 0.0);
    Qtree_Clear_Boxes(b);
    EXPECT_EQ(b.nBox2, 0);
    EXPECT_FALSE(b.Mark.Allocated() || b.Bound.Allocated() || b.Value.Allocated());
}

TEST_F(Qtree_Record, FreeReleasesTheGroupsAndKeepsTypeAndTheRowBox) {
    Qtree_Module& q = Qtree;
    Set_Points({1, 2, 3});
    Qtree_Build_Slabs();
    // Only the count is set; the resize derives the sizes from it, 4 * 5 = 20 bounds.
    q.B2.nBox2 = 5;
    Qtree_Resize(q);
    EXPECT_EQ(q.B2.Bound.Count(), 20);
    EXPECT_EQ(q.P2.XY.Count(), 6);
    EXPECT_EQ(q.Slab.Low_X.Count(), 10);
    const double bmin = q.Bmin[0];
    Qtree_Free(q);
    EXPECT_EQ(q.Type, 1);
    EXPECT_EQ(q.Slab.nSlab + q.P2.nPoint + q.B2.nBox2, 0);
    EXPECT_FALSE(q.Slab.Low_X.Allocated() || q.Slab.Low_Item.Allocated() || q.P2.Id1.Allocated() ||
                 q.P2.Id2.Allocated() || q.P2.XY.Allocated() || q.P2.Value.Allocated() ||
                 q.B2.Mark.Allocated() || q.B2.Bound.Allocated() || q.B2.Value.Allocated());
    EXPECT_EQ(q.Bmin[0], bmin);
    EXPECT_EQ(q.nGx, 10);
    EXPECT_EQ(q.nGy, 1);
}

TEST_F(Qtree_Record, RowSpansThePointsWithAThousandthMargin) {
    Qtree_Build_Slabs(); // no points
    // An empty point list gives the range -1 to 1, widened by 2 / 1000 at each end.
    EXPECT_DOUBLE_EQ(Qtree.Bmin[0], -1.002);
    EXPECT_DOUBLE_EQ(Qtree.Bmax[0], 1.002);
    EXPECT_EQ(Qtree.Slab.nSlab, 10);
    EXPECT_EQ(Qtree.nGx, 10);
    EXPECT_EQ(Qtree.nGy, 1);

    std::vector<double> xs(100);
    for (int i = 0; i < 100; ++i) xs[i] = 10.0 + 0.1 * i;
    Set_Points(xs);
    Qtree_Build_Slabs();
    EXPECT_EQ(Qtree.Slab.nSlab, 24);
    // The points span 9.9, so the margin is 0.0099.
    EXPECT_DOUBLE_EQ(Qtree.Bmin[0], 10.0 - 0.0099);
    EXPECT_DOUBLE_EQ(Qtree.Gdim[0], Qtree.Bdim[0] / 24);
    EXPECT_EQ(Slab_Of(10.0), 1);
    EXPECT_EQ(Slab_Of(19.9), 24);
    // An x outside the row is clamped to the nearest end slab.
    EXPECT_EQ(Slab_Of(-100), 1);
    EXPECT_EQ(Slab_Of(100), 24);
}

TEST_F(Qtree_Record, PointsAtOneXShareSlabOne) {
    Set_Points({2.5, 2.5, 2.5, 2.5});
    Qtree_Build_Slabs();
    EXPECT_EQ(Qtree.Bdim[0], 0.0);
    EXPECT_EQ(Slab_Of(2.5), 1);
}

TEST_F(Qtree_Record, InsertKeepsTheSmallestXFirstComeAndFillCarriesUpward) {
    EXPECT_EQ(Slab_Of(0.0), 0);
    Qtree_Insert(1, 0.0); // no row yet: nothing happens
    EXPECT_FALSE(Qtree.Slab.Low_Item.Allocated());

    Set_Points({0.0, 10.0});
    Qtree_Build_Slabs();
    const int s = Slab_Of(3.05);
    ASSERT_EQ(s, Slab_Of(3.0));
    Qtree_Insert(4, 3.05);
    Qtree_Insert(6, 3.0);
    Qtree_Insert(2, 3.0); // same x as the kept item: the first stays
    Qtree_Insert(3, 3.05);
    EXPECT_EQ(Qtree.Slab.Low_Item(s), 6);
    EXPECT_EQ(Qtree.Slab.Low_X(s), 3.0);

    Qtree_Insert(9, 7.5);
    const int t = Slab_Of(7.5);
    Qtree_Fill();
    const Qtree_Slab& r = Qtree.Slab;
    for (int k = 1; k <= r.nSlab; ++k) {
        // Slabs below the first filled one get item 1; later gaps repeat the last item before
        // them, while their Low_X stays 0.
        const int expected = k < s ? 1 : (k < t ? 6 : 9);
        EXPECT_EQ(r.Low_Item(k), expected) << k;
        if (k != s && k != t) {
            EXPECT_EQ(r.Low_X(k), 0.0) << k;
        }
    }
}
