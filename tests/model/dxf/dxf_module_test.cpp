/*
 * Checks the life of the DXF record: lists sized from their counts, grown with spare room, trimmed
 * and released, along with the colour table and the array of profiles. Fill_Record puts something
 * in each group and Expect_Reset states what an emptied record looks like, so the tests can free a
 * full record and compare. Some tests work on the global DXF record and clear it themselves, while
 * others use a local one. Counts, capacities and list lengths are separate values, and much of
 * what is checked here is which call changes which of them.
 */
#include "model/dxf/dxf_module.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Every array and count of the record with something in it, the window handles and settings set.
void Fill_Record(DXF_Record& r) {
    r.Version = 18;
    DXF_Init_Color_Table(r.Color_Table);
    // The counts come first because DXF_Allocate_Entities sizes each entity list from them.
    r.Layer.nLayer = 2;
    r.Insert.nInsert = 1;
    r.Point.nPoint = 3;
    r.Line.nLine = 4;
    r.Arc.nArc = 5;
    r.Circle.nCircle = 6;
    r.PLine.nPLine = 2;
    r.Spline.nSpline = 1;
    DXF_Allocate_Entities(r);
    // Polyline members and spline data are pools with a capacity of their own, apart from the
    // entity counts. Here 5 of 8 members and 17 of 20 values are in use, so a mix-up of count and
    // capacity would show.
    Array_Resize_R8(r.PLine.Member, 8);
    r.PLine.Member_Kind.Resize(8);
    r.PLine.nMember = 5;
    r.PLine.kMember = 8;
    Array_Resize_R8(r.Spline.Data, 20);
    r.Spline.nData = 17;
    r.Spline.kData = 20;
    // The reset value is 1, so 0 is the setting that lets a reset be seen.
    r.Check_Same = 0;
    DXF_Resize_Model(r.Model, 3);
    r.Stage_Frame.Resize(2);
    // A list inside a list element: releasing the frames has to cope with frames that own memory
    // themselves.
    r.Stage_Frame(1).Profile.Resize(11);
    r.nStage_Frame = 2;
    r.kStage_Frame = 2;
    // From here on the values are those that DXF_Free must leave alone; each differs from 0 and
    // the tolerance also from its start value of 0.001, so a reset by mistake would be noticed.
    r.Toolbar = 77;
    r.Window = 78;
    r.Spline_Tol = -0.5;
    r.Spline_Kind = 1;
    r.Tool_Mode = 0x00010002;
    r.Offset_ID = 4;
    r.Offset_Value = 2.5;
}

void Expect_Reset(const DXF_Record& r) {
    EXPECT_EQ(r.Version, 0);
    EXPECT_EQ(r.Color_Table.nColor, 0);
    EXPECT_FALSE(r.Color_Table.Red.Allocated() || r.Color_Table.Green.Allocated() ||
                 r.Color_Table.Blue.Allocated());
    EXPECT_EQ(r.Layer.nLayer, 0);
    EXPECT_FALSE(r.Layer.Layer_Name.Allocated() || r.Layer.Show.Allocated());
    EXPECT_EQ(r.Insert.nInsert, 0);
    EXPECT_FALSE(r.Insert.Block_Name.Allocated() || r.Insert.Data.Allocated());
    // Counts are not negative, so a sum of 0 means that each of them is 0.
    EXPECT_EQ(r.Point.nPoint + r.Line.nLine + r.Arc.nArc + r.Circle.nCircle, 0);
    EXPECT_FALSE(r.Point.Data.Allocated() || r.Point.Used.Allocated() || r.Line.Data.Allocated() ||
                 r.Line.Used.Allocated() || r.Arc.Data.Allocated() || r.Arc.Used.Allocated() ||
                 r.Circle.Data.Allocated() || r.Circle.Used.Allocated());
    EXPECT_EQ(r.PLine.nPLine + r.PLine.nMember + r.PLine.kMember, 0);
    EXPECT_FALSE(r.PLine.Member.Allocated() || r.PLine.Member_Kind.Allocated() ||
                 r.PLine.First_Member.Allocated() || r.PLine.Member_Count.Allocated());
    EXPECT_EQ(r.Spline.nSpline + r.Spline.nData + r.Spline.kData, 0);
    EXPECT_FALSE(r.Spline.Data.Allocated() || r.Spline.Flags.Allocated() || r.Spline.nDeg.Allocated() ||
                 r.Spline.nCPS.Allocated() || r.Spline.nKnt.Allocated() || r.Spline.nFit.Allocated() ||
                 r.Spline.First_Data.Allocated());
    // The one value here whose reset state is 1 instead of 0.
    EXPECT_EQ(r.Check_Same, 1);
    EXPECT_FALSE(r.Model.Allocated());
    EXPECT_EQ(r.nModel, 0);
    EXPECT_EQ(r.kModel, 0);
    EXPECT_FALSE(r.Stage_Frame.Allocated());
    EXPECT_EQ(r.nStage_Frame, 0);
    EXPECT_EQ(r.kStage_Frame, 0);
}

TEST(DXF_Free, ResetsEveryGroupAndKeepsWindowSettings) {
    Fill_Record(DXF);
    DXF_Free(DXF);
    Expect_Reset(DXF);
    EXPECT_EQ(DXF.Toolbar, 77);
    EXPECT_EQ(DXF.Window, 78);
    EXPECT_EQ(DXF.Spline_Tol, -0.5);
    EXPECT_EQ(DXF.Spline_Kind, 1);
    EXPECT_EQ(DXF.Tool_Mode, 0x00010002);
    EXPECT_EQ(DXF.Offset_ID, 4);
    EXPECT_EQ(DXF.Offset_Value, 2.5);

    DXF_Free(DXF); // a second reset changes nothing
    Expect_Reset(DXF);
    EXPECT_EQ(DXF.Toolbar, 77);
}

TEST(DXF_Record, StartValues) {
    // A fresh local record is needed: DXF_Free keeps the window settings, so the global one may
    // still hold values from another test.
    const DXF_Record r;
    Expect_Reset(r);
    EXPECT_EQ(r.Toolbar, 0);
    EXPECT_EQ(r.Spline_Tol, 0.001);
    EXPECT_EQ(r.Spline_Kind, 0);
}

TEST(DXF_Allocate_Entities, AllCountsZeroReleasesEntitiesAndFillsColorTable) {
    DXF_Record r;
    Fill_Record(r);
    // Only the counts drop to 0 while the lists stay allocated, so the release checked below must
    // come from DXF_Allocate_Entities.
    r.Layer.nLayer = r.Insert.nInsert = r.Point.nPoint = r.Line.nLine = 0;
    r.Arc.nArc = r.Circle.nCircle = r.PLine.nPLine = r.Spline.nSpline = 0;
    // With the table emptied first, the 256 colours found afterwards can only have been filled in
    // by the allocation.
    DXF_Free_Color_Table(r.Color_Table);
    DXF_Allocate_Entities(r);
    EXPECT_EQ(r.Color_Table.nColor, 256);
    EXPECT_EQ(r.Color_Table.Red.Count(), 256);
    EXPECT_EQ(r.Color_Table.Blue.Count(), 256);
    EXPECT_FALSE(r.Layer.Layer_Name.Allocated() || r.Layer.Show.Allocated() ||
                 r.Insert.Block_Name.Allocated() || r.Insert.Data.Allocated() || r.Point.Data.Allocated() ||
                 r.Point.Used.Allocated() || r.Line.Data.Allocated() || r.Line.Used.Allocated() ||
                 r.Arc.Data.Allocated() || r.Arc.Used.Allocated() || r.Circle.Data.Allocated() ||
                 r.Circle.Used.Allocated() || r.PLine.First_Member.Allocated() ||
                 r.PLine.Member_Count.Allocated() || r.Spline.Flags.Allocated() ||
                 r.Spline.nDeg.Allocated() || r.Spline.nCPS.Allocated() || r.Spline.nKnt.Allocated() ||
                 r.Spline.nFit.Allocated() || r.Spline.First_Data.Allocated());
    // Members and the spline pool keep their own capacities.
    EXPECT_EQ(r.PLine.Member.Count(), 8);
    EXPECT_EQ(r.PLine.Member_Kind.Count(), 8);
    EXPECT_EQ(r.Spline.Data.Count(), 20);
}

// The reader grows groups with 100 entries to spare; the allocation then trims every list to its
// count and keeps the entities.
TEST(DXF_Allocate_Entities, TrimsSpareCapacityKeepingEntities) {
    DXF_Record r;
    DXF_Resize_Layer(r.Layer, 102);
    DXF_Resize_Insert(r.Insert, 101);
    DXF_Resize_Point(r.Point, 100);
    DXF_Resize_Line(r.Line, 102);
    DXF_Resize_Arc(r.Arc, 103);
    DXF_Resize_Circle(r.Circle, 101);
    DXF_Resize_PLine(r.PLine, 101);
    DXF_Resize_Spline(r.Spline, 101);
    EXPECT_EQ(r.Layer.Show.Count(), 102);
    // List length over entities gives the values held per entity: 1010 / 101 = 10 for an insert,
    // 300 / 100 = 3 for a point, 612 / 102 = 6 for a line, and 9 for an arc (927 / 103) and a
    // circle (909 / 101).
    EXPECT_EQ(r.Insert.Data.Count(), 1010);
    EXPECT_EQ(r.Point.Data.Count(), 300);
    EXPECT_EQ(r.Line.Data.Count(), 612);
    EXPECT_EQ(r.Arc.Data.Count(), 927);
    EXPECT_EQ(r.Circle.Data.Count(), 909);
    EXPECT_EQ(r.Spline.nFit.Count(), 101);

    // The counts are set far below the room made above, and several values go into the last entry
    // that must survive: entry 10 for one insert, 2 x 6 = 12 for two lines, 3 x 9 = 27 for three
    // arcs. Trimming one entry too many would lose them.
    r.Layer.nLayer = 2;
    r.Layer.Layer_Name(2).Set("CONTOUR");
    r.Layer.Show(2) = -1;
    r.Insert.nInsert = 1;
    r.Insert.Block_Name(1).Set("B1");
    r.Insert.Data(10) = 1.0;
    r.Line.nLine = 2;
    for (int i = 1; i <= 12; ++i) r.Line.Data(i) = i;
    r.Line.Used(2) = -10;
    r.Arc.nArc = 3;
    r.Arc.Data(27) = 0.5;
    r.Arc.Used(3) = 1;
    r.Circle.nCircle = 1;
    r.Circle.Data(6) = 6.283185307179586;
    r.PLine.nPLine = 1;
    r.PLine.First_Member(1) = 1;
    r.PLine.Member_Count(1) = 4;
    r.Spline.nSpline = 1;
    // A B-spline has degree + 1 more knots than control points: 3 + 1 + 4 = 8.
    r.Spline.nDeg(1) = 3;
    r.Spline.nCPS(1) = 4;
    r.Spline.nKnt(1) = 8;
    r.Spline.First_Data(1) = 1;
    DXF_Allocate_Entities(r);

    EXPECT_EQ(r.Layer.Layer_Name.Count(), 2);
    EXPECT_EQ(r.Layer.Layer_Name(2).View(), "CONTOUR");
    EXPECT_EQ(r.Layer.Show(2), -1);
    EXPECT_EQ(r.Insert.Data.Count(), 10);
    EXPECT_EQ(r.Insert.Block_Name(1).View(), "B1");
    EXPECT_EQ(r.Insert.Data(10), 1.0);
    // The point count stayed 0 although there was room for 100, so the list is released, not kept
    // at length 0.
    EXPECT_FALSE(r.Point.Data.Allocated());
    // The loop below reads all 12 entries, so a wrong length has to stop the test first.
    ASSERT_EQ(r.Line.Data.Count(), 12);
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(r.Line.Data(i), i);
    EXPECT_EQ(r.Line.Used.Count(), 2);
    EXPECT_EQ(r.Line.Used(2), -10);
    EXPECT_EQ(r.Arc.Data.Count(), 27);
    EXPECT_EQ(r.Arc.Data(27), 0.5);
    EXPECT_EQ(r.Arc.Used(3), 1);
    EXPECT_EQ(r.Circle.Data.Count(), 9);
    EXPECT_EQ(r.Circle.Data(6), 6.283185307179586);
    EXPECT_EQ(r.PLine.Member_Count.Count(), 1);
    EXPECT_EQ(r.PLine.Member_Count(1), 4);
    EXPECT_EQ(r.Spline.nKnt.Count(), 1);
    EXPECT_EQ(r.Spline.nKnt(1), r.Spline.nDeg(1) + 1 + r.Spline.nCPS(1));
    EXPECT_EQ(r.Line.nLine, 2); // counts stay as they were
}

TEST(DXF_Resize, GrowingClearsNewEntriesAndNewNamesAreEmptyTexts) {
    DXF_Record r;
    DXF_Resize_Layer(r.Layer, 1);
    r.Layer.Layer_Name(1).Set("0");
    r.Layer.Show(1) = 1;
    DXF_Resize_Layer(r.Layer, 3);
    EXPECT_EQ(r.Layer.Layer_Name(1).View(), "0");
    // A new name is an empty text by its leading zero character; the last position checked is a
    // blank, so the buffer is not simply zeroed.
    EXPECT_EQ(r.Layer.Layer_Name(3).C[0], '\0');
    EXPECT_EQ(r.Layer.Layer_Name(3).C[260], ' ');
    EXPECT_EQ(r.Layer.Show(3), 0);
    EXPECT_EQ(r.Layer.nLayer, 0); // the count is the caller's

    // With 9 values per arc, entry 9 is the last of the first arc and must be kept by the growth,
    // while entry 18 is the last of the new arc and must be 0.
    DXF_Resize_Arc(r.Arc, 1);
    r.Arc.Data(9) = 1.0;
    DXF_Resize_Arc(r.Arc, 2);
    EXPECT_EQ(r.Arc.Data(9), 1.0);
    EXPECT_EQ(r.Arc.Data(18), 0.0);
    DXF_Resize_Arc(r.Arc, 0);
    EXPECT_FALSE(r.Arc.Data.Allocated() || r.Arc.Used.Allocated());
}

TEST(DXF_Free_Group, ReleasesArraysAndZeroesCounts) {
    DXF_Record r;
    Fill_Record(r);
    // Freeing the group also zeroes the member count and the member capacity, which would
    // otherwise describe pools that are gone.
    DXF_Free_PLine(r.PLine);
    EXPECT_EQ(r.PLine.nPLine + r.PLine.nMember + r.PLine.kMember, 0);
    EXPECT_FALSE(r.PLine.Member.Allocated() || r.PLine.First_Member.Allocated());
    DXF_Free_Spline(r.Spline);
    EXPECT_EQ(r.Spline.nSpline + r.Spline.nData + r.Spline.kData, 0);
    EXPECT_FALSE(r.Spline.Data.Allocated() || r.Spline.First_Data.Allocated());
    DXF_Free_Line(r.Line);
    EXPECT_EQ(r.Line.nLine, 0);
    EXPECT_FALSE(r.Line.Data.Allocated());
    EXPECT_EQ(r.Arc.nArc, 5); // other groups untouched
    DXF_Clear_Version(r);
    EXPECT_EQ(r.Version, 0);
}

// Shared by two tests: the first looks up the number and compares the colour, the second searches
// for the colour and compares the number.
struct Palette_Case {
    int number;
    int red, green, blue;
};

TEST(DXF_Init_Color_Table, StandardPaletteEntries) {
    DXF_Color_Table t;
    DXF_Init_Color_Table(t);
    ASSERT_EQ(t.nColor, 256);
    const Palette_Case cases[] = {
        {0, 0, 0, 0},         {1, 255, 0, 0},       {2, 255, 255, 0},     {3, 0, 255, 0},
        {4, 0, 255, 255},     {5, 0, 0, 255},       {6, 255, 0, 255},     {7, 255, 255, 255},
        {8, 65, 65, 65},      {9, 128, 128, 128},   {10, 255, 0, 0},      {11, 255, 170, 170},
        {12, 189, 0, 0},      {13, 189, 126, 126},  {14, 129, 0, 0},      {18, 79, 0, 0},
        {20, 255, 63, 0},     {21, 255, 191, 170},  {22, 189, 46, 0},     {41, 255, 234, 170},
        {60, 191, 255, 0},    {90, 0, 255, 0},      {130, 0, 255, 255},   {152, 0, 94, 189},
        {170, 0, 0, 255},     {210, 255, 0, 255},   {249, 79, 53, 59},    {250, 51, 51, 51},
        {251, 80, 80, 80},    {252, 105, 105, 105}, {253, 130, 130, 130}, {254, 190, 190, 190},
        {255, 255, 255, 255},
    };
    for (const Palette_Case& c : cases) {
        // Colour numbers start at 0 and the lists at 1, so colour n is entry n + 1: red, number 1,
        // is read from entry 2.
        EXPECT_EQ(t.Red(c.number + 1), c.red) << c.number;
        EXPECT_EQ(t.Green(c.number + 1), c.green) << c.number;
        EXPECT_EQ(t.Blue(c.number + 1), c.blue) << c.number;
    }
    DXF_Free_Color_Table(t);
    EXPECT_EQ(t.nColor, 0);
    EXPECT_FALSE(t.Red.Allocated());
}

TEST(DXF_Nearest_Color, NearestNumberTiesAndUnsignedInputs) {
    DXF_Color_Table t;
    DXF_Init_Color_Table(t);
    // An exact match at an early number ends the search, while among equally near colours the
    // later entry wins. So 255, 0, 0 gives 1 although 10 is the same red, but 0, 0, 250 is 5 away
    // from both 5 and 170 and gives 170. The grey 50, 52, 50 is one off in each component from
    // colour 250, which is 51, 51, 51.
    const Palette_Case cases[] = {
        {0, 0, 0, 0},       {1, 255, 0, 0}, // exact at 1 ends the search before colour 10
        {7, 255, 255, 255},                 // exact at 7
        {7, 250, 250, 250},                 // tie 7 / 255 goes to 255, which is returned as 7
        {9, 128, 128, 128},                 //
        {12, 200, 0, 0},                    // 200 is taken unsigned: nearest (189, 0, 0)
        {250, 50, 52, 50},                  //
        {170, 0, 0, 250},                   // blue is both 5 and 170: the later entry wins the tie
    };
    for (const Palette_Case& c : cases) {
        // Not a colour number, so a call that leaves its output unset fails the check.
        std::int32_t number = -1;
        DXF_Nearest_Color(t, static_cast<std::uint8_t>(c.red), static_cast<std::uint8_t>(c.green),
                          static_cast<std::uint8_t>(c.blue), number);
        EXPECT_EQ(number, c.number) << c.red << ", " << c.green << ", " << c.blue;
    }
    // A signed byte of a caller arrives as its unsigned value.
    std::int32_t number = -1;
    // -56 + 256 = 200. Taken as a negative red it would lie nearer to black than to colour 12 with
    // its red of 189.
    const std::int8_t signed_red = -56; // the byte 200
    DXF_Nearest_Color(t, static_cast<std::uint8_t>(signed_red), 0, 0, number);
    EXPECT_EQ(number, 12);

    DXF_Free_Color_Table(t);
    number = -1;
    // With no colours to search the result is 0, and the output is still written.
    DXF_Nearest_Color(t, 10, 20, 30, number);
    EXPECT_EQ(number, 0);
}

TEST(DXF_Model_Array, GrowsInStepsWithCapacityAndReleasesBothCounters) {
    DXF_Free(DXF);
    // The profile commands grow by 10 and then lower the count to the profiles in use.
    DXF_Resize_Model(DXF_Model, DXF.nModel + 10);
    EXPECT_EQ(DXF.Model.Count(), 10);
    EXPECT_EQ(DXF.kModel, 10);
    // The count is lowered by hand and the array keeps its 10 records, so 8 of them are spare.
    DXF.nModel = 2;
    DXF.Model(1).Name.Set("first");
    DXF.Model(2).Name.Set("second");
    // 150 differs from the 100 of a reset record, so finding it after the next growth shows that
    // the whole record moved, not just its name.
    DXF.Model(2).Grid_Aux[0] = 150;

    // This step starts from the capacity, 10 + 10 = 20; starting from the count of 2 would give
    // just 12.
    DXF_Resize_Model(DXF_Model, DXF.kModel + 10);
    EXPECT_EQ(DXF.Model.Count(), 20);
    EXPECT_EQ(DXF.kModel, 20);
    EXPECT_EQ(DXF.Model(2).Name.View(), "second");
    EXPECT_EQ(DXF.Model(2).Grid_Aux[0], 150);
    EXPECT_EQ(DXF.Model(11).Grid_Aux[0], 100); // a new record in the reset state

    // Deleting a profile keeps the capacity within the array, so the scratch record nModel + 1 that the
    // profile commands use inside kModel always exists.
    DXF_Delete_Model(DXF_Model, 1, 1);
    EXPECT_EQ(DXF.Model.Count(), 19);
    EXPECT_EQ(DXF.kModel, 19);
    // The records behind the deleted one move down, so the second profile is now the first.
    EXPECT_EQ(DXF.Model(1).Name.View(), "second");
    DXF.nModel = 1;
    // A request reaching beyond the 19 records is refused as a whole, not cut to what is there.
    DXF_Delete_Model(DXF_Model, 5, 30); // does not fit: nothing changes
    EXPECT_EQ(DXF.Model.Count(), 19);
    EXPECT_EQ(DXF.nModel, 1);
    EXPECT_EQ(DXF.kModel, 19);

    Model copy;
    DXF_Copy_Model(DXF.Model(1), copy);
    EXPECT_EQ(copy.Name.View(), "second");

    DXF_Free_Model(DXF_Model);
    EXPECT_FALSE(DXF.Model.Allocated());
    EXPECT_EQ(DXF.nModel, 0);
    EXPECT_EQ(DXF.kModel, 0);
}

} // namespace

// Lists grow by half, at least 100 beyond the need, and stop at the largest count they can hold,
// also from a capacity whose half more would not fit an int.
TEST(DXF_Grown_Capacity, GrowsByHalfUpToTheLargestCount) {
    // The arguments are the need and the present capacity, and the larger of need + 100 and
    // capacity + half is taken. An empty list needing 1 gets 1 + 100 = 101. From 1000, a need of
    // 1001 gives 1500, as 1101 is less, and a need of 2000 gives 2100, as 1500 is less.
    EXPECT_EQ(DXF_Grown_Capacity(1, 0), 101);
    EXPECT_EQ(DXF_Grown_Capacity(1001, 1000), 1500);
    EXPECT_EQ(DXF_Grown_Capacity(2000, 1000), 2100);
    // Half more would be 3,000,000,000, beyond the int limit of 2,147,483,647, so the limit is
    // returned. The sum must therefore not be formed in a 32-bit int before it is compared.
    EXPECT_EQ(DXF_Grown_Capacity(2'000'000'001, 2'000'000'000), INT32_MAX);
    // Here the need plus 100 passes the limit as well, and the result still covers the need
    // exactly.
    EXPECT_EQ(DXF_Grown_Capacity(INT32_MAX, INT32_MAX - 1), INT32_MAX);
}
