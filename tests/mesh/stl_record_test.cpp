/*
 * Checks how the STL record and its models, groups and ring are sized, cleared, copied and freed,
 * and what the two square-mod-24 tests answer. Filled_Model builds a model whose values are known
 * in advance. The cases then put it through a resize, copy or free, and Expect_Same_Model or
 * Is_New_Model judges what comes out. List items are numbered from 1. The case for the array forms
 * works on the shared module record STL, so it clears that record before and after.
 */
#include "mesh/stl_record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "mesh/square_mod24.h"

namespace {

// A model with every group sized to n items, the lists filled with recognisable values, and the
// counts, flags and scalars set from seed.
STL_Model Filled_Model(int n, int seed) {
    // The lists need their size before the loops below can write to them. Sizing leaves the counts
    // at zero, so they are set by hand further down.
    STL_Model m;
    STL_Resize_V3(m.V3, n);
    STL_Resize_E2(m.E2, n);
    STL_Resize_T3(m.T3, n);
    // Each list follows its own formula, so a list copied into the wrong place shows up. With n =
    // 2 and seed = 1, XYZ runs 2 to 7, Edge runs 3, 5 to 13, and Norm runs 0 down to -5.
    for (int i = 1; i <= 3 * n; ++i) {
        m.V3.XYZ(i) = static_cast<float>(seed + i);
        m.T3.Face(i) = seed + i;
        m.T3.Edge(i) = seed + 2 * i;
        m.T3.Norm(i) = static_cast<float>(seed - i);
    }
    for (int i = 1; i <= 2 * n; ++i) {
        m.E2.Edge(i) = seed + 3 * i;
        m.E2.Face(i) = seed + 4 * i;
    }
    for (int i = 1; i <= n; ++i) {
        m.V3.Edge(i) = m.V3.Face(i) = m.V3.Type(i) = seed + i;
        m.E2.Angl(i) = m.E2.Leng(i) = static_cast<float>(seed * i);
        m.E2.Type(i) = m.T3.Type(i) = seed - i;
    }
    m.V3.nXYZ = m.E2.nEdge = m.T3.nFace = n;
    // The k counts differ from the n counts, so a mix-up of the two is noticed: n = 4 gives 11.
    m.V3.kXYZ = m.E2.kEdge = m.T3.kFace = n + 7;
    m.V3.Flag1 = m.E2.Flag1 = m.T3.Flag1 = 1;
    m.V3.Flag2 = m.E2.Flag2 = m.T3.Flag2 = 2;
    for (int i = 0; i < 6; ++i) m.Range[i] = static_cast<float>(seed + i);
    m.Volume = static_cast<float>(seed) * 10.0f;
    m.Tol = 0.5f;
    m.nMulti = 300 + seed; // past one byte
    m.nNull = 2;
    m.nOpen = 3;
    return m;
}

void Expect_Same_Model(const STL_Model& a, const STL_Model& b) {
    // The ASSERT leaves the lambda alone, not the whole function: lists of unequal length skip
    // their item loop, which would read past the shorter one, and the remaining lists are still
    // compared.
    auto same = [](const auto& x, const auto& y) {
        ASSERT_EQ(x.Count(), y.Count());
        for (int i = 1; i <= x.Count(); ++i) EXPECT_EQ(x(i), y(i)) << i;
    };
    same(a.V3.XYZ, b.V3.XYZ);
    same(a.V3.Edge, b.V3.Edge);
    same(a.V3.Face, b.V3.Face);
    same(a.V3.Type, b.V3.Type);
    same(a.E2.Edge, b.E2.Edge);
    same(a.E2.Face, b.E2.Face);
    same(a.E2.Angl, b.E2.Angl);
    same(a.E2.Leng, b.E2.Leng);
    same(a.E2.Type, b.E2.Type);
    same(a.T3.Face, b.T3.Face);
    same(a.T3.Edge, b.T3.Edge);
    same(a.T3.Norm, b.T3.Norm);
    same(a.T3.Type, b.T3.Type);
    EXPECT_EQ(a.V3.nXYZ, b.V3.nXYZ);
    EXPECT_EQ(a.V3.kXYZ, b.V3.kXYZ);
    EXPECT_EQ(a.E2.nEdge, b.E2.nEdge);
    EXPECT_EQ(a.E2.kEdge, b.E2.kEdge);
    EXPECT_EQ(a.T3.nFace, b.T3.nFace);
    EXPECT_EQ(a.T3.kFace, b.T3.kFace);
    // Weighting one flag by 4 keeps the pair distinguishable in a single number: flags 1 and 2
    // give 9, swapped they give 6.
    EXPECT_EQ(a.V3.Flag1 + 4 * a.V3.Flag2, b.V3.Flag1 + 4 * b.V3.Flag2);
    EXPECT_EQ(a.E2.Flag1 + 4 * a.E2.Flag2, b.E2.Flag1 + 4 * b.E2.Flag2);
    EXPECT_EQ(a.T3.Flag1 + 4 * a.T3.Flag2, b.T3.Flag1 + 4 * b.T3.Flag2);
    EXPECT_EQ(0, std::memcmp(a.Range, b.Range, sizeof a.Range));
    EXPECT_EQ(a.Volume, b.Volume);
    EXPECT_EQ(a.Tol, b.Tol);
    EXPECT_EQ(a.nMulti, b.nMulti);
    EXPECT_EQ(a.nNull, b.nNull);
    EXPECT_EQ(a.nOpen, b.nOpen);
}

// One list stands for each group here. The tolerance is compared with STL_TOL_UNSET because that,
// not a plain zero, is what a new model is expected to hold.
bool Is_New_Model(const STL_Model& m) {
    return !m.V3.XYZ.Allocated() && !m.E2.Edge.Allocated() && !m.T3.Face.Allocated() && m.V3.nXYZ == 0 &&
           m.E2.nEdge == 0 && m.T3.nFace == 0 && m.Volume == 0.0f && m.Tol == STL_TOL_UNSET && m.nMulti == 0;
}

} // namespace

TEST(STL_Record, StartsWithBlankHeaderAndClearEmptiesAllButTheFlags) {
    STL_Record rec;
    // The explicit length of 80 compares the whole header. It matters most after the clear, when
    // the text is all zero bytes and a C string would end at once.
    EXPECT_EQ(std::string(rec.Header.C, 80), std::string(80, ' '));
    EXPECT_EQ(rec.Mode, 0);
    EXPECT_EQ(rec.Join, 0);

    rec.Mode = 1;
    rec.Join = 1;
    rec.Header.Set("solid part");
    // The wanted length goes in through nModel, so it must be set before the resize call.
    rec.nModel = 2;
    STL_Resize_Model_List(rec);
    rec.Model(1) = Filled_Model(4, 1);
    STL_Resize_LV(rec.LV, 101);
    rec.LV.nList = 5;
    rec.LV.Open = 1;

    STL_Clear(rec);
    EXPECT_EQ(std::string(rec.Header.C, 80), std::string(80, '\0'));
    EXPECT_FALSE(rec.Model.Allocated());
    EXPECT_EQ(rec.nModel, 0);
    EXPECT_FALSE(rec.LV.Node.Allocated());
    EXPECT_FALSE(rec.LV.Norm.Allocated());
    EXPECT_FALSE(rec.LV.Link.Allocated());
    EXPECT_EQ(rec.LV.nList, 0);
    EXPECT_EQ(rec.LV.Open, 0);
    EXPECT_EQ(rec.Mode, 1);
    EXPECT_EQ(rec.Join, 1);
}

TEST(STL_Record, ResizeKeepsLeadingModelsWholeAndAddsNewOnes) {
    STL_Record rec;
    rec.nModel = 2;
    STL_Resize_Model_List(rec);
    rec.Model(1) = Filled_Model(3, 10);
    rec.Model(2) = Filled_Model(5, 20);
    // A group not in use that still holds lists: the kept model comes without them, as a copy of it
    // would.
    rec.Model(2).E2.nEdge = 0;
    // Copies are taken before the resize, because the list may move to new storage and a reference
    // into it would not survive.
    const STL_Model first = rec.Model(1);
    STL_Model second = rec.Model(2);
    // Sizing to 0 drops the edge lists, which makes this the expected state of model 2 after the
    // resize.
    STL_Alloc_E2(second.E2, 0);

    rec.nModel = 3;
    STL_Resize_Model_List(rec);
    ASSERT_EQ(rec.Model.Count(), 3);
    EXPECT_EQ(rec.nModel, 3);
    Expect_Same_Model(rec.Model(1), first);
    Expect_Same_Model(rec.Model(2), second);
    EXPECT_TRUE(Is_New_Model(rec.Model(3)));

    // The present length changes nothing, not even the storage.
    const STL_Model* storage = rec.Model.Data();
    STL_Resize_Model_List(rec);
    EXPECT_EQ(rec.Model.Data(), storage);

    rec.nModel = 1;
    STL_Resize_Model_List(rec);
    ASSERT_EQ(rec.Model.Count(), 1);
    Expect_Same_Model(rec.Model(1), first);

    rec.nModel = 0;
    STL_Resize_Model_List(rec);
    EXPECT_FALSE(rec.Model.Allocated());
    EXPECT_EQ(rec.nModel, 0);
}

TEST(STL_Record, ArrayFormsReportTheLengthInTheModuleRecord) {
    STL_Clear(STL);
    STL_Model_Array models;
    STL_Resize_Model_Array(models, 2);
    EXPECT_EQ(STL.nModel, 2);
    models(1) = Filled_Model(2, 1);

    STL_Resize_Model_Array(models, 3);
    EXPECT_EQ(STL.nModel, 3);
    EXPECT_EQ(models(1).V3.nXYZ, 2);

    // Alloc: a new length gives new models only; the present length changes nothing.
    STL_Alloc_Model_Array(models, 3);
    EXPECT_EQ(models(1).V3.nXYZ, 2);
    STL_Alloc_Model_Array(models, 4);
    EXPECT_EQ(STL.nModel, 4);
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(Is_New_Model(models(i))) << i;

    // The list assigned next has 4 models while nModel says 2. The allocation follows nModel, so 2
    // remain.
    STL.nModel = 2;
    STL.Model = models;
    STL_Alloc_Model_List(STL);
    EXPECT_EQ(STL.Model.Count(), 2);
    EXPECT_EQ(STL.nModel, 2);

    // A negative length acts like zero: the array is released and the reported length is 0.
    STL_Resize_Model_Array(models, -1);
    EXPECT_FALSE(models.Allocated());
    EXPECT_EQ(STL.nModel, 0);

    STL_Resize_Model_Array(models, 1);
    STL_Free_Model_Array(models);
    EXPECT_FALSE(models.Allocated());
    EXPECT_EQ(STL.nModel, 0);
    STL_Clear(STL);
}

TEST(STL_Record, FreeModelReleasesListsAndKeepsTheRest) {
    STL_Model m = Filled_Model(4, 3);
    STL_Free_Model(m);
    EXPECT_TRUE(!m.V3.XYZ.Allocated() && !m.V3.Edge.Allocated() && !m.V3.Face.Allocated() &&
                !m.V3.Type.Allocated());
    EXPECT_TRUE(!m.E2.Edge.Allocated() && !m.E2.Face.Allocated() && !m.E2.Angl.Allocated() &&
                !m.E2.Leng.Allocated() && !m.E2.Type.Allocated());
    EXPECT_TRUE(!m.T3.Face.Allocated() && !m.T3.Edge.Allocated() && !m.T3.Norm.Allocated() &&
                !m.T3.Type.Allocated());
    // The counts outlive the lists, so after a free a nonzero count does not mean that there are
    // items to read. The expected values follow from n = 4 and seed = 3: 4 + 7 = 11, 300 + 3 = 303
    // and 3 * 10 = 30.
    EXPECT_EQ(m.V3.nXYZ, 4);
    EXPECT_EQ(m.T3.kFace, 11);
    EXPECT_EQ(m.nMulti, 303);
    EXPECT_EQ(m.Volume, 30.0f);
}

TEST(STL_Record, CopyIsDeepWholeListsAndSkipsGroupsNotInUse) {
    STL_Model source = Filled_Model(3, 5);
    // Lists longer than the count travel whole.
    STL_Resize_V3(source.V3, 8);
    // Item 24 is the last of 8 * 3, far beyond the 9 that nXYZ = 3 covers, so a copy cut to the
    // count would lose it.
    source.V3.XYZ(24) = 99.0f;
    source.T3.nFace = 0; // this group is not copied

    STL_Model target = Filled_Model(2, 40);
    // Keeps the target's own triangle list, which the copy must leave alone even though the count
    // nFace does become 0.
    const Array_I4 target_faces = target.T3.Face;
    STL_Copy_Model(source, target);

    EXPECT_EQ(target.V3.XYZ.Count(), 24);
    EXPECT_EQ(target.V3.XYZ(24), 99.0f);
    EXPECT_EQ(target.E2.Edge(6), source.E2.Edge(6));
    EXPECT_EQ(target.T3.nFace, 0);
    ASSERT_EQ(target.T3.Face.Count(), target_faces.Count());
    EXPECT_EQ(target.T3.Face(1), target_faces(1));
    EXPECT_EQ(target.nMulti, 305);
    EXPECT_EQ(target.Tol, 0.5f);
    EXPECT_EQ(target.V3.kXYZ, 10);

    // Changing the source after the copy shows whether the two models share storage.
    source.V3.XYZ(1) = -1.0f;
    source.E2.Face(1) = -1;
    EXPECT_NE(target.V3.XYZ(1), -1.0f);
    EXPECT_NE(target.E2.Face(1), -1);

    // Into a new model: the group not in use stays without lists.
    STL_Model fresh;
    STL_Copy_Model(source, fresh);
    EXPECT_FALSE(fresh.T3.Face.Allocated());
    EXPECT_EQ(fresh.E2.Edge.Count(), 6);
}

TEST(STL_Record, GroupSizingUsesTheStrides) {
    STL_Model m;
    STL_Resize_V3(m.V3, 4);
    STL_Resize_E2(m.E2, 5);
    STL_Resize_T3(m.T3, 6);
    EXPECT_EQ(m.V3.XYZ.Count(), 12);
    EXPECT_EQ(m.V3.Type.Count(), 4);
    EXPECT_EQ(m.E2.Face.Count(), 10);
    EXPECT_EQ(m.E2.Angl.Count(), 5);
    EXPECT_EQ(m.T3.Norm.Count(), 18);
    EXPECT_EQ(m.T3.Type.Count(), 6);
    EXPECT_EQ(m.V3.nXYZ + m.E2.nEdge + m.T3.nFace, 0); // counts are the caller's

    m.V3.XYZ(2) = 7.0f;
    m.E2.Edge(3) = 8;
    // Growing from 4 to 6 vertices keeps the old items and fills the new ones with zero. Shrinking
    // to 2 edges leaves 2 * 2 = 4 items, so item 3 is still there.
    STL_Resize_V3(m.V3, 6);
    STL_Resize_E2(m.E2, 2);
    EXPECT_EQ(m.V3.XYZ(2), 7.0f);
    EXPECT_EQ(m.V3.XYZ(18), 0.0f);
    EXPECT_EQ(m.E2.Edge(3), 8);
    // Unlike a resize, an allocation to a different length keeps no old values.
    STL_Alloc_V3(m.V3, 5);
    EXPECT_EQ(m.V3.XYZ(2), 0.0f);
    STL_Alloc_T3(m.T3, 0);
    EXPECT_FALSE(m.T3.Face.Allocated());
    STL_Alloc_E2(m.E2, 3);
    EXPECT_EQ(m.E2.Edge(3), 0);

    STL_Ring ring;
    STL_Resize_LV(ring, 3);
    ring.Node(2) = 4;
    STL_Resize_LV(ring, 10);
    EXPECT_EQ(ring.Node(2), 4);
    EXPECT_EQ(ring.Norm.Count(), 30);
    EXPECT_EQ(ring.Aux2.Count(), 10);
    STL_Alloc_LV(ring, 7);
    EXPECT_EQ(ring.Node(2), 0);
    ring.nList = 3;
    ring.Open = 1;
    STL_Clear_LV(ring);
    EXPECT_FALSE(ring.Link.Allocated());
    EXPECT_EQ(ring.nList + ring.Open, 0);
}

TEST(Int_Square_Mod24_Test, TrueForThreeAndMultiplesOfTwelveFromFive) {
    struct Case {
        std::int64_t n;
        int r;
    };
    // 46344 = 12 * 3862: its square does not fit 32 bits; 46345 is no multiple of 12.
    const Case cases[] = {{3, 1},  {12, 1}, {24, 1},  {36, 1}, {1, 0},     {2, 0},     {4, 0},         {5, 0},
                          {13, 0}, {0, 0},  {-12, 0}, {-3, 0}, {46344, 1}, {46345, 0}, {2147483640, 1}};
    for (const Case& c : cases) {
        // Starting at -1, which is neither answer, exposes a call that never writes its result.
        int r4 = -1, r8 = -1;
        // Every n in the table fits 32 bits, so the cast loses nothing and both widths must agree.
        // The largest, 2147483640, is the last multiple of 12 in that range.
        Int4_Square_Mod24_Test(static_cast<std::int32_t>(c.n), r4);
        Int8_Square_Mod24_Test(c.n, r8);
        EXPECT_EQ(r4, c.r) << c.n;
        EXPECT_EQ(r8, c.r) << c.n;
    }
    int r = -1;
    // This value is 12 * 10^12, too large for the 32-bit form, so the 64-bit one is tested alone.
    Int8_Square_Mod24_Test(12000000000000LL, r);
    EXPECT_EQ(r, 1);
    Int8_Square_Mod24_Test(12000000000001LL, r);
    EXPECT_EQ(r, 0);
}
