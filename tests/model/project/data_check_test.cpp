/*
 * Exercises the routines that reset, free and resize a check record, looking at the fields they
 * change as well as those they must leave alone. The reset and free tests start from a record with
 * nonzero counters, selections and flag, so a field missed or wiped by mistake shows. The resize
 * test fills items from a seed, so the expected record can be built again and compared with the
 * one that went through the change of size.
 */
#include "model/project/data_check.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The multiples tell the three numbers apart: seed 4 gives 4, 8 and 12, so swapped fields fail the
// comparison.
CHK_Item Item_Of(int seed) {
    CHK_Item item;
    item.Status = CHK_STATUS_WARNING;
    item.Label.Set("Item " + std::to_string(seed) + "...");
    item.nError = seed;
    item.nWarning = 2 * seed;
    item.First = 3 * seed;
    return item;
}

void Data_Check_Expect_Same(const CHK_Item& a, const CHK_Item& b) {
    EXPECT_EQ(a.Status, b.Status);
    EXPECT_EQ(a.Label, b.Label); // all 261 characters
    EXPECT_EQ(a.nError, b.nError);
    EXPECT_EQ(a.nWarning, b.nWarning);
    EXPECT_EQ(a.First, b.First);
}

// A record after a check run with every counter, selection and flag set.
CHK_Record Checked_Record() {
    CHK_Record chk;
    CHK_Resize_Items(chk, 8);
    CHK_Resize_List(chk, 101);
    chk.nItem = 8, chk.nList = 3, chk.kItem = 8, chk.kList = 101, chk.Current = 8;
    chk.ItemPrev = 1, chk.ItemSel = 2, chk.ListPrev = 1, chk.ListSel = 2;
    chk.nListShown = 3;
    chk.Opened = 1;
    return chk;
}

TEST(DataCheck, ResetClearsAllButRowsShown) {
    CHK_Record chk = Checked_Record();
    CHK_Reset(chk);
    EXPECT_FALSE(chk.Item.Allocated());
    EXPECT_FALSE(chk.List.Allocated());
    // The values start positive, so one left behind makes the sum nonzero.
    EXPECT_EQ(chk.nItem + chk.nList + chk.kItem + chk.kList + chk.Current, 0);
    EXPECT_EQ(chk.ItemPrev + chk.ItemSel + chk.ListPrev + chk.ListSel, 0);
    EXPECT_EQ(chk.Opened, 0);
    EXPECT_EQ(chk.nListShown, 3);
}

TEST(DataCheck, FreeItemsAndFreeListTouchOnlyTheirOwnFields) {
    CHK_Record chk = Checked_Record();
    CHK_Free_Items(chk);
    EXPECT_FALSE(chk.Item.Allocated());
    EXPECT_EQ(chk.nItem + chk.kItem + chk.Current + chk.ItemPrev + chk.ItemSel, 0);
    EXPECT_EQ(chk.List.Count(), 101);
    EXPECT_EQ(chk.nList, 3);
    EXPECT_EQ(chk.kList, 101);
    EXPECT_EQ(chk.ListSel, 2);
    EXPECT_EQ(chk.Opened, 1);

    // A fresh record, because the first half has already freed the items.
    chk = Checked_Record();
    CHK_Free_List(chk);
    EXPECT_FALSE(chk.List.Allocated());
    EXPECT_EQ(chk.nList + chk.kList + chk.ListPrev + chk.ListSel, 0);
    EXPECT_EQ(chk.Item.Count(), 8);
    EXPECT_EQ(chk.nItem, 8);
    EXPECT_EQ(chk.Current, 8);
    EXPECT_EQ(chk.ItemSel, 2);
    EXPECT_EQ(chk.nListShown, 3);
}

TEST(DataCheck, ResizeItemsKeepsRecordsWhole) {
    CHK_Record chk;
    CHK_Resize_Items(chk, 8);
    for (int i = 1; i <= 8; ++i) chk.Item(i) = Item_Of(i);

    CHK_Resize_Items(chk, 8); // the current extent: nothing changes
    for (int i = 1; i <= 8; ++i) Data_Check_Expect_Same(chk.Item(i), Item_Of(i));

    CHK_Resize_Items(chk, 10);
    ASSERT_EQ(chk.Item.Count(), 10);
    for (int i = 1; i <= 8; ++i) Data_Check_Expect_Same(chk.Item(i), Item_Of(i));
    for (int i = 9; i <= 10; ++i) {
        Data_Check_Expect_Same(chk.Item(i), CHK_Item());
        EXPECT_EQ(chk.Item(i).Status, CHK_STATUS_NOT_RUN);
        // An unused label has the terminator first and a blank at its far end, index 260 of 261
        // characters.
        EXPECT_EQ(chk.Item(i).Label.C[0], '\0');
        EXPECT_EQ(chk.Item(i).Label.C[260], ' ');
    }

    CHK_Resize_Items(chk, 3);
    ASSERT_EQ(chk.Item.Count(), 3);
    Data_Check_Expect_Same(chk.Item(3), Item_Of(3));

    CHK_Resize_Items(chk, 0);
    EXPECT_FALSE(chk.Item.Allocated());
    // A negative size on a table already freed leaves it freed.
    CHK_Resize_Items(chk, -1);
    EXPECT_FALSE(chk.Item.Allocated());
    EXPECT_EQ(chk.nItem, 0); // the counters are the caller's
}

} // namespace
