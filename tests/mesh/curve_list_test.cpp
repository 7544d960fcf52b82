/*
 * Checks how a list of curves, each owning four lists of its own, is resized and freed. A resize
 * carries the inner lists of a kept curve along only if that curve has patches, and it leaves the
 * record's counts nCL and kCL alone, whereas freeing the record resets them too.
 */
#include "mesh/curve_list.h"

#include <gtest/gtest.h>

namespace {

// Curve k with p patches of degree 1 in the plane: 4 coefficients per patch.
void Fill_Curve(CL_Curve& c, int k, int p) {
    c.nPat = p;
    c.nDeg = p > 0 ? 1 : 0;
    c.Coef.Alloc(4 * p);
    // Each value encodes its curve and position, so a mix-up shows: entry 8 of curve 2 is 208.
    for (int i = 1; i <= 4 * p; ++i) c.Coef(i) = 100.0 * k + i;
    c.Knot.Alloc(p + 1);
    for (int i = 1; i <= p + 1; ++i) c.Knot(i) = i - 1;
    c.Pat_Off.Alloc(p);
    // Offsets count from 1, so patch 2 starts at coefficient 5.
    for (int i = 1; i <= p; ++i) c.Pat_Off(i) = 4 * (i - 1) + 1;
    c.Ends.Alloc(2);
    c.Ends(1) = 10 * k, c.Ends(2) = 10 * k + 1;
}

CL_Record Three_Curves() {
    CL_Record cl;
    CL_Resize_Eqs(cl, 3);
    for (int k = 1; k <= 3; ++k) Fill_Curve(cl.Eqs(k), k, k);
    cl.nCL = 3;
    cl.kCL = 3;
    return cl;
}

TEST(CurveList, ShrinkKeepsTheFirstCurvesWhole) {
    CL_Record cl = Three_Curves();
    CL_Resize_Eqs(cl, 2);
    ASSERT_EQ(cl.Eqs.Count(), 2);
    EXPECT_EQ(cl.Eqs.Lower(), 1);
    for (int k = 1; k <= 2; ++k) {
        const CL_Curve& c = cl.Eqs(k);
        EXPECT_EQ(c.nPat, k);
        EXPECT_EQ(c.nDeg, 1);
        ASSERT_EQ(c.Coef.Count(), 4 * k);
        EXPECT_EQ(c.Coef(4 * k), 100.0 * k + 4 * k);
        EXPECT_EQ(c.Knot(k + 1), k);
        EXPECT_EQ(c.Pat_Off(k), 4 * (k - 1) + 1);
        EXPECT_EQ(c.Ends(2), 10 * k + 1);
    }
    EXPECT_EQ(cl.nCL, 3); // the counts are the caller's
}

TEST(CurveList, GrowAddsEmptyCurvesAndKeepsTheOthersWithTheirLists) {
    CL_Record cl;
    CL_Resize_Eqs(cl, 2);
    Fill_Curve(cl.Eqs(1), 1, 2);
    // A kept curve without patches keeps its counts, not its lists.
    CL_Curve& point = cl.Eqs(2);
    // nPat stays 0 here although Ends and Knot are allocated, which is the case where a resize
    // drops the lists but keeps nDeg.
    point.nDeg = 3;
    point.Ends.Alloc(2);
    point.Ends(1) = 7, point.Ends(2) = 8;
    point.Knot.Alloc(1);

    CL_Resize_Eqs(cl, 1002);
    ASSERT_EQ(cl.Eqs.Count(), 1002);
    EXPECT_EQ(cl.Eqs(1).Coef(8), 108.0);
    EXPECT_EQ(cl.Eqs(1).Ends(2), 11);
    EXPECT_EQ(cl.Eqs(2).nPat, 0);
    EXPECT_EQ(cl.Eqs(2).nDeg, 3);
    EXPECT_FALSE(cl.Eqs(2).Ends.Allocated() || cl.Eqs(2).Knot.Allocated());
    const CL_Curve& added = cl.Eqs(1002);
    EXPECT_EQ(added.nPat, 0);
    EXPECT_EQ(added.nDeg, 0);
    EXPECT_FALSE(added.Coef.Allocated() || added.Knot.Allocated() || added.Pat_Off.Allocated() ||
                 added.Ends.Allocated());
}

TEST(CurveList, SameCountChangesNothingAndZeroOrFreeReleases) {
    CL_Record cl = Three_Curves();
    // An unchanged address shows that the coefficients were not reallocated, which comparing
    // values could not tell.
    const double* coef = cl.Eqs(3).Coef.Data();
    CL_Resize_Eqs(cl, 3);
    EXPECT_EQ(cl.Eqs(3).Coef.Data(), coef);

    CL_Resize_Eqs(cl, 0);
    EXPECT_FALSE(cl.Eqs.Allocated());
    EXPECT_EQ(cl.nCL, 3);

    cl = Three_Curves();
    CL_Free(cl);
    EXPECT_FALSE(cl.Eqs.Allocated());
    EXPECT_EQ(cl.nCL, 0);
    EXPECT_EQ(cl.kCL, 0);
    // Freeing an already empty record is allowed and leaves it empty.
    CL_Free(cl);
    EXPECT_FALSE(cl.Eqs.Allocated());
}

} // namespace
