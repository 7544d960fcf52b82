// The trimmed copy into a project array: lists at exactly the used size, nothing stale left in a
// replaced record.
#include "mesh/model_copy_trimmed.h"

#include <gtest/gtest.h>

namespace {

// Element i, counted from 1, receives start + i, so a copied value reveals which element it came
// from: with start 100, element 6 holds 106.
template <class T> void Fill(Typed_Array<T>& a, int n, int start) {
    a.Alloc(n);
    for (int i = 1; i <= n; ++i) a(i) = static_cast<T>(start + i);
}

// A source whose lists hold twice the room its counts use, with result values and hexahedra.
Model Roomy_Source() {
    Model s;
    s.Ref_P1[0] = 1.5;
    s.Kind = 6;
    s.Tag = 9;
    s.Local_A[0] = 2.5;
    s.Local_B[0] = 3.5;
    s.Grid_Aux[1] = 7;
    s.Flow_Count[2] = -4;
    // The n count is what is in use and the k count is the room: three of six vertices, hence 18
    // coordinates of which 9 should travel.
    s.V3.nXYZ = 3, s.V3.kXYZ = 6;
    Fill(s.V3.XYZ, 18, 0), Fill(s.V3.Edge, 6, 10), Fill(s.V3.Face, 6, 20), Fill(s.V3.Type, 6, 0);
    Fill(s.V3.Item_Flag, 6, 0), Fill(s.V3.Show, 6, 0);
    s.E2.nEdge = 3, s.E2.kEdge = 6;
    Fill(s.E2.Edge, 12, 0), Fill(s.E2.Face, 12, 5), Fill(s.E2.Angl, 6, 0), Fill(s.E2.Type, 6, 0);
    Fill(s.E2.Item_Flag, 6, 0), Fill(s.E2.Show, 6, 0);
    s.T3.nFace = 1, s.T3.kFace = 2;
    Fill(s.T3.Face, 6, 0), Fill(s.T3.Norm, 6, 0), Fill(s.T3.Edge, 6, 0), Fill(s.T3.Type, 2, 0);
    Fill(s.T3.Item_Flag, 2, 0), Fill(s.T3.Show, 2, 0);
    s.T4.nPoly = 1, s.T4.kPoly = 3;
    Fill(s.T4.Poly, 12, 0), Fill(s.T4.Item_Flag, 3, 0);
    // The source really has hexahedra and, just below, result values, so the zero counts expected
    // after the copy show that these groups are dropped rather than merely empty.
    s.H8.nPoly = 2;
    Fill(s.H8.Poly, 16, 0), Fill(s.H8.Item_Flag, 2, 0);
    s.R1.nVal = 3;
    Fill(s.R1.Val1, 9, 0);
    s.Line.nLine = 2, s.Line.kLine = 5;
    Fill(s.Line.Line_Val, 15, 100), Fill(s.Line.Line_Idx, 20, 200);
    s.Line_Set.nSet = 1, s.Line_Set.kSet = 4;
    Fill(s.Line_Set.Set_Idx, 4, 0);
    // Two segments are in use while each list holds five, and no room count is set for this group,
    // so trimming has to go by nSegment.
    s.Profile.nSegment = 2;
    Fill(s.Profile.Segment_Entity, 5, 0), Fill(s.Profile.Segment_Kind, 5, 1),
        Fill(s.Profile.Segment_Aux, 5, 2);
    s.Name.Set("Billet");
    s.Name_Flag = 1;
    s.Display_Word = Model_Word(-2, 1);
    s.Label_Word = Model_Word(1, 0);
    s.Color[0] = 10, s.Color[3] = 200;
    s.Range[5] = 42;
    s.Volume = 8.25;
    return s;
}

TEST(ModelCopyTrimmed, ListsHaveExactlyTheUsedLengthsAndNothingStaleRemains) {
    const Model s = Roomy_Source();
    // A destination that held a bigger body with results, quadrilaterals and hexahedra.
    Model d;
    d.Model_Flag = 1;
    d.V3.nXYZ = 50, d.V3.kXYZ = 50;
    Fill(d.V3.XYZ, 150, 0);
    // The source has no quadrilaterals, so these lists must be gone afterwards. Keeping them would
    // leave faces that refer to vertices of the replaced body.
    d.Q4.nFace = 4, d.Q4.kFace = 4;
    Fill(d.Q4.Face, 16, 0), Fill(d.Q4.Norm, 12, 0);
    d.R2.nVal = 50;
    Fill(d.R2.Val2, 150, 0);
    d.H8.nPoly = 5;
    Fill(d.H8.Poly, 40, 0);

    Model_Copy_Trimmed(s, d);

    EXPECT_EQ(d.Model_Flag, 1); // the header flag stays the destination's
    EXPECT_EQ(d.Kind, 6);
    EXPECT_EQ(d.Tag, 9);
    EXPECT_EQ(d.Ref_P1[0], 1.5);
    EXPECT_EQ(d.Local_A[0], 2.5);
    EXPECT_EQ(d.Local_B[0], 3.5);
    EXPECT_EQ(d.Grid_Aux[1], 7);
    EXPECT_EQ(d.Flow_Count[2], -4);

    struct Length {
        const char* what;
        int got, want;
    };
    // Each wanted length is the used count times the values per item: 3 vertices by 3 coordinates,
    // 3 edges by 2 ends, 1 tetrahedron by 4 nodes, 2 profile points by 3 values and 4 integers.
    const Length lengths[] = {
        {"V3.XYZ", d.V3.XYZ.Count(), 9},
        {"V3.Type", d.V3.Type.Count(), 3},
        {"V3.Show", d.V3.Show.Count(), 3},
        {"E2.Edge", d.E2.Edge.Count(), 6},
        {"E2.Angl", d.E2.Angl.Count(), 3},
        {"T3.Face", d.T3.Face.Count(), 3},
        {"T3.Norm", d.T3.Norm.Count(), 3},
        {"T3.Type", d.T3.Type.Count(), 1},
        {"Q4.Face", d.Q4.Face.Count(), 0},
        {"Q4.Norm", d.Q4.Norm.Count(), 0},
        {"T4.Poly", d.T4.Poly.Count(), 4},
        {"T4.Item_Flag", d.T4.Item_Flag.Count(), 1},
        {"H8.Poly", d.H8.Poly.Count(), 0},
        {"R1.Val1", d.R1.Val1.Count(), 0},
        {"R2.Val2", d.R2.Val2.Count(), 0},
        {"Line_Val", d.Line.Line_Val.Count(), 6},
        {"Line_Idx", d.Line.Line_Idx.Count(), 8},
        {"Set_Idx", d.Line_Set.Set_Idx.Count(), 1},
        {"Segment_Kind", d.Profile.Segment_Kind.Count(), 2},
    };
    for (const Length& l : lengths) EXPECT_EQ(l.got, l.want) << l.what;

    // Counts follow the source; the kept counts describe no more room than the lists have.
    EXPECT_EQ(d.V3.nXYZ, 3);
    // The source says 6 here. Copying that number along with a list trimmed to three vertices
    // would let later code write past its end.
    EXPECT_EQ(d.V3.kXYZ, 3);
    EXPECT_EQ(d.E2.kEdge, 3);
    EXPECT_EQ(d.T3.kFace, 1);
    EXPECT_EQ(d.Q4.nFace, 0);
    EXPECT_EQ(d.Q4.kFace, 0);
    EXPECT_EQ(d.T4.kPoly, 1);
    EXPECT_EQ(d.Line.kLine, 2);
    EXPECT_EQ(d.H8.nPoly, 0);
    EXPECT_EQ(d.R1.nVal, 0);
    EXPECT_EQ(d.R2.nVal, 0);

    // The leading elements travel.
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(d.V3.XYZ(i), i);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(d.Line.Line_Val(i), 100 + i);
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(d.Line.Line_Idx(i), 200 + i);
    // This is the last used element, 5 + 6 = 11, so a copy that stops one short is noticed.
    EXPECT_EQ(d.E2.Face(6), 11);

    EXPECT_EQ(d.Name.View(), "Billet");
    EXPECT_EQ(d.Name_Flag, 1);
    EXPECT_EQ(d.Display_Word, Model_Word(-2, 1));
    EXPECT_EQ(d.Label_Word, Model_Word(1, 0));
    EXPECT_EQ(d.Color[3], 200);
    EXPECT_EQ(d.Range[5], 42);
    EXPECT_EQ(d.Volume, 8.25);
}

TEST(ModelCopyTrimmed, EmptyGroupsReleaseTheDestinationsListsAndShortSourcesAreNotOverrun) {
    Model s;
    s.T3.nFace = 0;
    // The count claims 4 vertices, 12 coordinates, but the list has 6 values. The copy must size
    // by the count and read no further than the source list goes.
    s.V3.nXYZ = 4; // lists hold only two vertices
    Fill(s.V3.XYZ, 6, 0);
    Model d;
    d.T3.nFace = 3;
    Fill(d.T3.Face, 9, 0), Fill(d.T3.Norm, 9, 0), Fill(d.T3.Type, 3, 0), Fill(d.T3.Show, 3, 0);
    d.Line.nLine = 2;
    Fill(d.Line.Line_Val, 6, 0);

    Model_Copy_Trimmed(s, d);

    EXPECT_EQ(d.T3.nFace, 0);
    // An empty group has to give its storage back; setting the count to zero alone would not
    // satisfy this.
    EXPECT_FALSE(d.T3.Face.Allocated());
    EXPECT_FALSE(d.T3.Norm.Allocated());
    EXPECT_FALSE(d.T3.Show.Allocated());
    EXPECT_EQ(d.Line.nLine, 0);
    EXPECT_FALSE(d.Line.Line_Val.Allocated());
    // This check stops the test on a wrong length, because the reads below index up to element 12.
    ASSERT_EQ(d.V3.XYZ.Count(), 12);
    EXPECT_EQ(d.V3.XYZ(6), 6);
    // Elements 7 to 12 had no source value and must be zero, not whatever the new storage
    // contained.
    EXPECT_EQ(d.V3.XYZ(7), 0);
    EXPECT_EQ(d.V3.XYZ(12), 0);
}

} // namespace
