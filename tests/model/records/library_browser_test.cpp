#include "model/records/library_browser.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

// All seven fields of entry i, for comparing entries whole.
auto Entry(const LIB_Module& lib, int i) {
    return std::make_tuple(std::string(lib.File(i).View()), lib.Icon(i), lib.Order(i), lib.hItem(i),
                           lib.Spare1(i), lib.Spare2(i), lib.Parent(i));
}

void Set_Entry(LIB_Module& lib, int i, int seed) {
    lib.File(i).Set("/lib/Library_Press/entry" + std::to_string(seed) + ".prs");
    lib.Icon(i) = seed % 3;
    lib.Order(i) = seed;
    lib.hItem(i) = 1000 + seed;
    lib.Spare1(i) = 2000 + seed;
    lib.Spare2(i) = 3000 + seed;
    lib.Parent(i) = seed / 2;
}

// A list of n entries, entry i made from seed i.
LIB_Module List_Of(int n) {
    LIB_Module lib;
    LIB_Resize_List(lib, n);
    for (int i = 1; i <= n; ++i) Set_Entry(lib, i, i);
    lib.nList = n;
    lib.kList = n;
    return lib;
}

int Extent(const LIB_Module& lib) {
    const int n = lib.File.Count();
    EXPECT_EQ(lib.Icon.Count(), n);
    EXPECT_EQ(lib.Order.Count(), n);
    EXPECT_EQ(lib.hItem.Count(), n);
    EXPECT_EQ(lib.Spare1.Count(), n);
    EXPECT_EQ(lib.Spare2.Count(), n);
    EXPECT_EQ(lib.Parent.Count(), n);
    return n;
}

TEST(LibraryBrowser, InitReleasesListAndClearsCurrentRecords) {
    LIB_Module& lib = LIB;
    lib = List_Of(3);
    lib.Friction.Coulomb = 0.2;
    lib.Friction.FromLibrary = 1;
    lib.Friction.Name.Set("steel on steel");
    lib.Material.TableExtentAuto = 0;
    lib.Material.TableExtent[1] = 5.0;
    lib.Material.CurveOnMT[7] = 0;
    lib.Press.nRow = 4;
    lib.HeatWPCS.Ambient[0] = 20.0;
    lib.HeatDIES.InitialTemp = 250.0;
    lib.TypeDIES.nRow = 3;

    LIB_Init(lib);

    EXPECT_EQ(Extent(lib), 0);
    EXPECT_EQ(lib.nList, 0);
    EXPECT_EQ(lib.kList, 0);
    EXPECT_EQ(lib.Friction.TouchLimit, -1.0);
    EXPECT_EQ(lib.Friction.Coulomb, -1.0);
    EXPECT_EQ(lib.Friction.ShearFactor, -1.0);
    EXPECT_EQ(lib.Friction.FromLibrary, 0);
    EXPECT_TRUE(lib.Friction.Name.View().empty());
    EXPECT_EQ(lib.Material.TableExtentAuto, 1);
    EXPECT_EQ(lib.Material.LimitsAuto, 0);
    const double extent[6] = {0.0, 100000.0, 0.0001, 3.0, 0.0, 0.0};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(lib.Material.TableExtent[k], extent[k]);
        EXPECT_EQ(lib.Material.LimitsShown[k], extent[k]);
    }
    EXPECT_EQ(lib.Material.CurveOnMT[7], 1);
    EXPECT_EQ(lib.Press.nRow, 0);
    EXPECT_EQ(lib.HeatWPCS.Ambient[0], 0.0);
    EXPECT_EQ(lib.HeatDIES.InitialTemp, 0.0);
    EXPECT_EQ(lib.TypeDIES.nRow, 0);
}

// The browsers' growth rule: a library folder of 500 files (501 entries with the root) grows the
// arrays once, from 500 to 1001, when the 501st entry is added, and keeps every entry.
TEST(LibraryBrowser, ScanGrowthKeepsEveryEntry) {
    LIB_Module lib;
    LIB_Free_List(lib);
    LIB_Resize_List(lib, 500);
    lib.kList = 500;
    lib.nList = 1;
    Set_Entry(lib, 1, 1);
    int grows = 0;
    for (int file = 1; file <= 500; ++file) {
        ++lib.nList;
        if (lib.nList > lib.kList) {
            LIB_Resize_List(lib, lib.nList + 500);
            lib.kList = lib.nList + 500;
            ++grows;
        }
        Set_Entry(lib, lib.nList, lib.nList);
    }
    EXPECT_EQ(grows, 1);
    EXPECT_EQ(lib.nList, 501);
    EXPECT_EQ(Extent(lib), 1001);
    EXPECT_EQ(lib.kList, 1001);
    const LIB_Module reference = List_Of(501);
    for (int i = 1; i <= 501; ++i) ASSERT_EQ(Entry(lib, i), Entry(reference, i)) << "entry " << i;
    EXPECT_EQ(Entry(lib, 1001), std::make_tuple(std::string(), 0, 0, Window_Key{0}, 0, 0, 0));
}

TEST(LibraryBrowser, ResizeKeepsLeadingEntries) {
    const LIB_Module reference = List_Of(6);
    LIB_Module lib = List_Of(6);

    LIB_Resize_List(lib, 6); // the current extent: nothing changes
    ASSERT_EQ(Extent(lib), 6);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(Entry(lib, i), Entry(reference, i));

    LIB_Resize_List(lib, 4);
    ASSERT_EQ(Extent(lib), 4);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(Entry(lib, i), Entry(reference, i));
    EXPECT_EQ(lib.nList, 6); // the counts are the caller's

    LIB_Resize_List(lib, 0);
    EXPECT_EQ(Extent(lib), 0);
}

TEST(LibraryBrowser, DeleteRanges) {
    struct Case {
        int first, last;
        std::vector<int> kept; // seeds of the entries left, empty when released
        bool changed;
    };
    const Case cases[] = {
        {2, 3, {1, 4, 5}, true},        {5, 5, {1, 2, 3, 4}, true},
        {1, 1, {2, 3, 4, 5}, true},     {1, 5, {}, true},
        {3, 2, {1, 2, 3, 4, 5}, false}, // empty range
        {0, 1, {1, 2, 3, 4, 5}, false}, // starts before the list
        {4, 6, {1, 2, 3, 4, 5}, false}, // reaches past nList
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "delete " << c.first << " to " << c.last);
        LIB_Module lib = List_Of(5);
        LIB_Delete_List(lib, c.first, c.last);
        const int n = static_cast<int>(c.kept.size());
        ASSERT_EQ(Extent(lib), n);
        EXPECT_EQ(lib.nList, n);
        EXPECT_EQ(lib.kList, n);
        const LIB_Module reference = List_Of(5);
        for (int i = 1; i <= n; ++i) EXPECT_EQ(Entry(lib, i), Entry(reference, c.kept[i - 1]));
    }

    // Entries allocated beyond nList are not in use and cannot be deleted.
    LIB_Module lib = List_Of(5);
    lib.nList = 3;
    LIB_Delete_List(lib, 4, 4);
    EXPECT_EQ(Extent(lib), 5);
    EXPECT_EQ(lib.nList, 3);

    // A released list stays released.
    LIB_Module empty;
    LIB_Delete_List(empty, 1, 1);
    EXPECT_EQ(Extent(empty), 0);
    EXPECT_EQ(empty.nList, 0);
}

// After a delete the counts follow the arrays, so the scan's growth rule grows them again before an
// add writes past their end.
TEST(LibraryBrowser, AddAfterDeleteGrowsFirst) {
    LIB_Module lib = List_Of(5);
    LIB_Resize_List(lib, 505);
    lib.kList = 505;
    LIB_Delete_List(lib, 2, 2);
    ASSERT_EQ(lib.kList, Extent(lib));
    ++lib.nList;
    if (lib.nList > lib.kList) {
        LIB_Resize_List(lib, lib.nList + 500);
        lib.kList = lib.nList + 500;
    }
    ASSERT_GE(Extent(lib), lib.nList);
    Set_Entry(lib, lib.nList, 99);
    EXPECT_EQ(lib.Order(lib.nList), 99);
}

TEST(LibraryBrowser, CopyListItem) {
    const LIB_Module from = List_Of(3);
    LIB_Module to = List_Of(4);
    LIB_Copy_List_Item(from, to, 2, 4);
    EXPECT_EQ(Entry(to, 4), Entry(from, 2));
    EXPECT_EQ(Entry(to, 3), Entry(List_Of(4), 3));

    // Within one list.
    LIB_Copy_List_Item(to, to, 1, 2);
    EXPECT_EQ(Entry(to, 2), Entry(to, 1));

    // Outside either list: nothing happens.
    const LIB_Module before = to;
    LIB_Copy_List_Item(from, to, 4, 1);
    LIB_Copy_List_Item(from, to, 1, 5);
    LIB_Copy_List_Item(from, to, 0, 1);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(Entry(to, i), Entry(before, i));
}

} // namespace
