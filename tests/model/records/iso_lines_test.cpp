#include "model/records/iso_lines.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

template <class T> std::vector<double> Iso_Lines_Values(const Typed_Array<T>& a) {
    return std::vector<double>(a.begin(), a.end());
}

// A record marked by tag: every group grown to capacity 4 with a pattern, counts 2, second counts 1.
ISO_Record Iso_Lines_Marked(int tag) {
    ISO_Record r;
    ISO_Grow_Lines(r.Point, 4);
    ISO_Grow_Segments(r.Segment, 4);
    ISO_Grow_Triangles(r.Facet, 4);
    for (int i = 1; i <= r.Point.XYZ.Count(); ++i) r.Point.XYZ(i) = tag * 100 + i;
    for (int i = 1; i <= r.Segment.Ends.Count(); ++i) r.Segment.Ends(i) = tag * 100 + i;
    for (int i = 1; i <= r.Facet.Value2.Count(); ++i) r.Facet.Value2(i) = tag * 100 + i;
    r.Point.nPoint = r.Segment.nSegment = r.Facet.nFacet = 2;
    r.Point.kPoint = r.Segment.kSegment = r.Facet.kFacet = 4;
    r.Point.nPoint2 = r.Segment.nSegment2 = r.Facet.nFacet2 = 1;
    r.Point.Flag_A = static_cast<std::uint8_t>(tag);
    return r;
}

int Tag_Of(const ISO_Record& r) { return r.Point.Flag_A; }

void Expect_Empty(const ISO_Record& r) {
    EXPECT_FALSE(r.Point.XYZ.Allocated() || r.Point.Normal.Allocated() || r.Point.List1.Allocated() ||
                 r.Point.List2.Allocated());
    EXPECT_FALSE(r.Segment.Ends.Allocated() || r.Segment.Value.Allocated() || r.Segment.List1.Allocated() ||
                 r.Segment.List2.Allocated());
    EXPECT_FALSE(r.Facet.Corner.Allocated() || r.Facet.Value.Allocated() || r.Facet.List.Allocated() ||
                 r.Facet.Value2.Allocated());
    EXPECT_EQ(r.Point.nPoint + r.Point.kPoint + r.Point.nPoint2 + r.Point.Flag_A + r.Point.Flag_B, 0);
    EXPECT_EQ(r.Segment.nSegment + r.Segment.kSegment + r.Segment.nSegment2 + r.Segment.Flag_A, 0);
    EXPECT_EQ(r.Facet.nFacet + r.Facet.kFacet + r.Facet.nFacet2 + r.Facet.Flag_B, 0);
}

class Iso_Lines : public ::testing::Test {
protected:
    void SetUp() override { ISO_Reset(ISO); }
    void TearDown() override { ISO_Reset(ISO); }

    // n marked records 1 .. n in the workpiece array.
    void Workpieces(int n) {
        ISO_Resize_Workpiece(ISO.WPCS, n);
        for (int i = 1; i <= n; ++i) ISO.WPCS(i) = Iso_Lines_Marked(i);
    }
    std::vector<int> Tags() {
        std::vector<int> tags;
        for (const ISO_Record& r : ISO.WPCS) tags.push_back(Tag_Of(r));
        return tags;
    }
};

} // namespace

TEST_F(Iso_Lines, ResizeKeepsRecordsWithTheirListsAndAddsEmptyOnes) {
    Workpieces(3);
    const double* kept_storage = ISO.WPCS(2).Point.XYZ.Data();

    ISO_Resize_Workpiece(ISO.WPCS, 5);
    EXPECT_EQ(ISO.nWPCS, 5);
    EXPECT_EQ(Tags(), (std::vector<int>{1, 2, 3, 0, 0}));
    const ISO_Record& r2 = ISO.WPCS(2);
    EXPECT_EQ(r2.Point.XYZ.Data(), kept_storage); // moved, not copied
    EXPECT_EQ(r2.Point.XYZ.Count(), 12);
    EXPECT_EQ(r2.Point.XYZ(12), 212.0);
    EXPECT_EQ(r2.Segment.kSegment, 4);
    EXPECT_EQ(r2.Facet.Value2.Count(), 12);
    Expect_Empty(ISO.WPCS(4));
    Expect_Empty(ISO.WPCS(5));

    // The same extent changes nothing.
    ISO.WPCS(5).Point.nPoint = 1;
    ISO_Resize_Workpiece(ISO.WPCS, 5);
    EXPECT_EQ(ISO.WPCS(5).Point.nPoint, 1);
    EXPECT_EQ(ISO.WPCS(2).Point.XYZ.Data(), kept_storage);

    ISO_Resize_Workpiece(ISO.WPCS, 2);
    EXPECT_EQ(Tags(), (std::vector<int>{1, 2}));
    EXPECT_EQ(ISO.nWPCS, 2);

    ISO_Resize_Workpiece(ISO.WPCS, -1);
    EXPECT_FALSE(ISO.WPCS.Allocated());
    EXPECT_EQ(ISO.nWPCS, 0);
}

TEST_F(Iso_Lines, EachArrayOperationWritesTheCountOfItsOwnArray) {
    struct Member {
        const char* name;
        ISO_Record_Array& array;
        std::int32_t& count;
        void (*resize)(ISO_Record_Array&, std::int32_t);
        void (*free)(ISO_Record_Array&);
        void (*remove)(ISO_Record_Array&, std::int32_t, std::int32_t);
    };
    const std::vector<Member> members = {
        {"WPCS", ISO.WPCS, ISO.nWPCS, ISO_Resize_Workpiece, ISO_Free_Workpiece, ISO_Delete_Workpiece},
        {"UDIE", ISO.UDIE, ISO.nUDIE, ISO_Resize_Upper_Die, ISO_Free_Upper_Die, ISO_Delete_Upper_Die},
        {"LDIE", ISO.LDIE, ISO.nLDIE, ISO_Resize_Lower_Die, ISO_Free_Lower_Die, ISO_Delete_Lower_Die},
        {"AUX", ISO.AUX, ISO.nAUX, ISO_Resize_Aux, ISO_Free_Aux, ISO_Delete_Aux},
    };
    for (const Member& m : members) {
        SCOPED_TRACE(m.name);
        ISO_Reset(ISO);
        m.resize(m.array, 4);
        EXPECT_EQ(m.count, 4);
        EXPECT_EQ(ISO.nWPCS + ISO.nUDIE + ISO.nLDIE + ISO.nAUX, 4);
        m.remove(m.array, 1, 1);
        EXPECT_EQ(m.count, 3);
        EXPECT_EQ(m.array.Count(), 3);
        m.free(m.array);
        EXPECT_EQ(m.count, 0);
        EXPECT_FALSE(m.array.Allocated());
    }

    // The routine follows the array it is given, and an array outside the module leaves the counts.
    ISO_Reset(ISO);
    ISO_Resize_Workpiece(ISO.UDIE, 2);
    EXPECT_EQ(ISO.nUDIE, 2);
    EXPECT_EQ(ISO.nWPCS, 0);
    ISO_Record_Array local;
    ISO_Resize_Workpiece(local, 3);
    EXPECT_EQ(local.Count(), 3);
    EXPECT_EQ(ISO.nWPCS, 0);
    EXPECT_EQ(ISO.nUDIE, 2);
}

TEST_F(Iso_Lines, DeleteClosesTheGapAndIgnoresRangesThatDoNotFit) {
    Workpieces(4);
    ISO_Delete_Workpiece(ISO.WPCS, 2, 3);
    EXPECT_EQ(Tags(), (std::vector<int>{1, 4}));
    EXPECT_EQ(ISO.nWPCS, 2);
    EXPECT_EQ(ISO.WPCS(2).Segment.Ends(8), 408.0);

    struct Range {
        int i, j;
    };
    for (Range r : {Range{3, 3}, Range{1, 3}, Range{2, 1}, Range{0, 1}}) {
        SCOPED_TRACE(testing::Message() << r.i << ".." << r.j);
        ISO_Delete_Workpiece(ISO.WPCS, r.i, r.j);
        EXPECT_EQ(Tags(), (std::vector<int>{1, 4}));
        EXPECT_EQ(ISO.nWPCS, 2);
    }

    ISO_Delete_Workpiece(ISO.WPCS, 1, 2);
    EXPECT_FALSE(ISO.WPCS.Allocated());
    EXPECT_EQ(ISO.nWPCS, 0);
    ISO_Delete_Workpiece(ISO.WPCS, 1, 1); // nothing to delete
    EXPECT_EQ(ISO.nWPCS, 0);
}

TEST_F(Iso_Lines, CopySkipsGroupsWithoutEntriesAndKeepsTheTargetConsistent) {
    ISO_Record source = Iso_Lines_Marked(5);
    source.Point.nPoint = 1; // entries beyond the count are copied too
    source.Segment.nSegment = 0;
    source.Segment.nSegment2 = 0;
    source.Segment.Flag_B = 1;

    ISO_Record target = Iso_Lines_Marked(7);
    ISO_Grow_Segments(target.Segment, 6);
    target.Segment.kSegment = 6;
    ISO_Copy_Record(source, target);

    EXPECT_EQ(Iso_Lines_Values(target.Point.XYZ), Iso_Lines_Values(source.Point.XYZ));
    EXPECT_EQ(target.Point.XYZ.Count(), 12);
    EXPECT_EQ(target.Point.nPoint, 1);
    EXPECT_EQ(target.Point.kPoint, 4);
    EXPECT_EQ(target.Point.Flag_A, 5);
    EXPECT_EQ(Iso_Lines_Values(target.Facet.Value2), Iso_Lines_Values(source.Facet.Value2));
    // The segment lists stay the target's own; the scalars show no segments.
    EXPECT_EQ(target.Segment.Ends.Count(), 12);
    EXPECT_EQ(target.Segment.Ends(1), 701.0);
    EXPECT_EQ(target.Segment.nSegment, 0);
    EXPECT_EQ(target.Segment.Flag_B, 1);
    EXPECT_EQ(target.Segment.kSegment, 6); // still describes the target's own lists

    // Into a new record: a skipped group promises no storage it does not have.
    ISO_Record fresh;
    ISO_Copy_Record(source, fresh);
    EXPECT_FALSE(fresh.Segment.Ends.Allocated());
    EXPECT_EQ(fresh.Segment.kSegment, 0);
    EXPECT_EQ(fresh.Point.XYZ.Count(), 12);

    // The copy owns its lists.
    fresh.Point.XYZ(1) = -1.0;
    EXPECT_EQ(source.Point.XYZ(1), 501.0);
}

TEST_F(Iso_Lines, GrowSizesEveryListOfTheGroupKeepingContents) {
    ISO_Record r;
    r.Point.nPoint = 2, r.Point.kPoint = 3;
    ISO_Grow_Lines(r.Point, 3);
    r.Point.XYZ(9) = 9.0;
    r.Point.List2(3) = 3;
    ISO_Grow_Lines(r.Point, 10);
    EXPECT_EQ(r.Point.XYZ.Count(), 30);
    EXPECT_EQ(r.Point.Normal.Count(), 30);
    EXPECT_EQ(r.Point.List1.Count(), 10);
    EXPECT_EQ(r.Point.List2.Count(), 10);
    EXPECT_EQ(r.Point.XYZ(9), 9.0);
    EXPECT_EQ(r.Point.XYZ(10), 0.0);
    EXPECT_EQ(r.Point.List2(3), 3);
    EXPECT_EQ(r.Point.nPoint, 2); // the scalars are the caller's
    EXPECT_EQ(r.Point.kPoint, 3);

    ISO_Grow_Segments(r.Segment, 5);
    EXPECT_EQ(r.Segment.Ends.Count(), 10);
    EXPECT_EQ(r.Segment.Value.Count(), 15);
    EXPECT_EQ(r.Segment.List1.Count(), 5);
    EXPECT_EQ(r.Segment.List2.Count(), 5);

    ISO_Grow_Triangles(r.Facet, 5);
    EXPECT_EQ(r.Facet.Corner.Count(), 15);
    EXPECT_EQ(r.Facet.Value.Count(), 15);
    EXPECT_EQ(r.Facet.List.Count(), 5);
    EXPECT_EQ(r.Facet.Value2.Count(), 15);

    ISO_Grow_Lines(r.Point, 0);
    ISO_Grow_Segments(r.Segment, 0);
    ISO_Grow_Triangles(r.Facet, 0);
    EXPECT_FALSE(r.Point.XYZ.Allocated() || r.Point.List1.Allocated() || r.Segment.Ends.Allocated() ||
                 r.Facet.Value2.Allocated());
}

TEST_F(Iso_Lines, ResetReleasesAllFourArrays) {
    Workpieces(2);
    ISO_Resize_Upper_Die(ISO.UDIE, 1);
    ISO_Resize_Lower_Die(ISO.LDIE, 3);
    ISO_Resize_Aux(ISO.AUX, 1);
    ISO_Reset(ISO);
    for (const ISO_Record_Array* a : {&ISO.WPCS, &ISO.UDIE, &ISO.LDIE, &ISO.AUX})
        EXPECT_FALSE(a->Allocated());
    EXPECT_EQ(ISO.nWPCS + ISO.nUDIE + ISO.nLDIE + ISO.nAUX, 0);
    ISO_Reset(ISO);
    EXPECT_EQ(ISO.nWPCS + ISO.nUDIE + ISO.nLDIE + ISO.nAUX, 0);
}
