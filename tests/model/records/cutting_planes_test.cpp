#include "model/records/cutting_planes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

template <class T> std::vector<double> Cutting_Planes_Values(const Typed_Array<T>& a) {
    return std::vector<double>(a.begin(), a.end());
}

// A section marked by tag (its Vmin): every group grown to capacity 5 with a pattern, 3 entries in use.
CUT_Section Cutting_Planes_Marked(int tag) {
    CUT_Section s;
    s.Vmin = tag;
    s.Vmax = tag + 0.5;
    s.IP.kIP = s.V3.kXYZ = s.E2.kEdge = s.T3.kFace = 5;
    CUT_Grow_Section_IP(s, s.IP.kIP);
    CUT_Grow_Section_V3(s.V3, s.V3.kXYZ);
    CUT_Grow_Section_E2(s.E2, s.E2.kEdge);
    CUT_Grow_Section_T3(s.T3, s.T3.kFace);
    for (int i = 1; i <= 15; ++i) s.IP.Scal(i) = s.V3.XYZ(i) = s.T3.Node(i) = tag * 100 + i;
    for (int i = 1; i <= 10; ++i) s.E2.Edge(i) = tag * 100 + i;
    for (int i = 1; i <= 5; ++i) s.V3.Show(i) = 1;
    s.IP.nIP = s.V3.nXYZ = s.E2.nEdge = s.T3.nFace = 3;
    return s;
}

void Cutting_Planes_Expect_New(const CUT_Section& s) {
    EXPECT_EQ(s.Vmin, 0.0);
    EXPECT_EQ(s.Vmax, 0.0);
    EXPECT_EQ(s.IP.nIP + s.IP.kIP + s.V3.nXYZ + s.V3.kXYZ + s.E2.nEdge + s.E2.kEdge + s.T3.nFace + s.T3.kFace,
              0);
    EXPECT_FALSE(s.IP.Scal.Allocated() || s.IP.Vect.Allocated() || s.IP.W1.Allocated() ||
                 s.IP.W2.Allocated() || s.IP.N1.Allocated() || s.IP.N2.Allocated());
    EXPECT_FALSE(s.V3.XYZ.Allocated() || s.V3.Type.Allocated() || s.V3.Show.Allocated());
    EXPECT_FALSE(s.E2.Edge.Allocated() || s.E2.Type.Allocated() || s.E2.Show.Allocated());
    EXPECT_FALSE(s.T3.Norm.Allocated() || s.T3.Node.Allocated() || s.T3.Type.Allocated() ||
                 s.T3.Show.Allocated());
}

class Cutting_Planes : public ::testing::Test {
protected:
    void SetUp() override { CUT_Reset(CUT); }
    void TearDown() override { CUT_Reset(CUT); }

    void Workpieces(int n) {
        CUT_Resize_Array1(CUT.WPCS, n);
        for (int i = 1; i <= n; ++i) CUT.WPCS(i) = Cutting_Planes_Marked(i);
    }
    std::vector<int> Tags() {
        std::vector<int> tags;
        for (const CUT_Section& s : CUT.WPCS) tags.push_back(static_cast<int>(s.Vmin));
        return tags;
    }
};

} // namespace

TEST_F(Cutting_Planes, ResetEmptiesEverythingAndCanRunTwice) {
    Workpieces(2);
    CUT_Resize_Array2(CUT.UDIE, 1);
    CUT_Resize_Array3(CUT.LDIE, 2);
    CUT.Normal[2] = 1, CUT.Offset = -3, CUT.Origin[2] = 3, CUT.Corner[11] = 4;
    CUT.Order.Resize(8), CUT.Rank.Resize(8), CUT.Work.Resize(8);
    CUT.kOrder = CUT.kRank = CUT.kWork = 8;

    for (int pass = 0; pass < 2; ++pass) {
        CUT_Reset(CUT);
        for (const CUT_Section_Array* a : {&CUT.WPCS, &CUT.UDIE, &CUT.LDIE, &CUT.AUX})
            EXPECT_FALSE(a->Allocated());
        EXPECT_EQ(CUT.nWPCS + CUT.nUDIE + CUT.nLDIE + CUT.nAUX, 0);
        EXPECT_FALSE(CUT.Order.Allocated() || CUT.Rank.Allocated() || CUT.Work.Allocated());
        EXPECT_EQ(CUT.kOrder + CUT.kRank + CUT.kWork, 0);
        std::vector<double> plane(CUT.Normal, CUT.Normal + 3);
        plane.push_back(CUT.Offset);
        plane.insert(plane.end(), CUT.Origin, CUT.Origin + 3);
        plane.insert(plane.end(), CUT.Corner, CUT.Corner + 12);
        EXPECT_EQ(plane, std::vector<double>(19, 0.0));
    }
}

TEST_F(Cutting_Planes, ResizeGivesNewSectionsAndKeepsTheLeadingOnesWhole) {
    CUT_Resize_Array1(CUT.WPCS, 3);
    ASSERT_EQ(CUT.WPCS.Count(), 3);
    EXPECT_EQ(CUT.nWPCS, 3);
    for (const CUT_Section& s : CUT.WPCS) Cutting_Planes_Expect_New(s);

    CUT_Reset(CUT);
    Workpieces(5);
    CUT.WPCS(2).E2.nEdge = 0; // a reused section: no edges in this cut, its lists kept
    const int* kept_edges = CUT.WPCS(2).E2.Edge.Data();

    CUT_Resize_Array1(CUT.WPCS, 5); // the same length: nothing changes
    EXPECT_EQ(CUT.WPCS(2).E2.Edge.Data(), kept_edges);
    EXPECT_EQ(Tags(), (std::vector<int>{1, 2, 3, 4, 5}));

    CUT_Resize_Array1(CUT.WPCS, 2);
    EXPECT_EQ(Tags(), (std::vector<int>{1, 2}));
    EXPECT_EQ(CUT.nWPCS, 2);
    const CUT_Section& s2 = CUT.WPCS(2);
    EXPECT_EQ(s2.Vmax, 2.5);
    EXPECT_EQ(s2.V3.XYZ.Count(), 15);
    EXPECT_EQ(s2.V3.XYZ(15), 215.0);          // beyond the count as well
    EXPECT_EQ(s2.E2.Edge.Data(), kept_edges); // the storage of a reused group survives with it
    EXPECT_EQ(s2.E2.kEdge, 5);

    CUT_Resize_Array1(CUT.WPCS, 4);
    EXPECT_EQ(CUT.nWPCS, 4);
    Cutting_Planes_Expect_New(CUT.WPCS(3));
    Cutting_Planes_Expect_New(CUT.WPCS(4));

    CUT_Resize_Array1(CUT.WPCS, 0);
    EXPECT_FALSE(CUT.WPCS.Allocated());
    EXPECT_EQ(CUT.nWPCS, 0);
    Workpieces(1);
    CUT_Resize_Array1(CUT.WPCS, -3);
    EXPECT_FALSE(CUT.WPCS.Allocated());
    EXPECT_EQ(CUT.nWPCS, 0);
}

TEST_F(Cutting_Planes, DeleteKeepsTheOthersInOrderAndIgnoresRangesThatDoNotFit) {
    Workpieces(5);
    CUT_Delete_Array1(CUT.WPCS, 2, 3);
    EXPECT_EQ(Tags(), (std::vector<int>{1, 4, 5}));
    EXPECT_EQ(CUT.nWPCS, 3);
    EXPECT_EQ(CUT.WPCS(2).T3.Node(15), 415.0);

    struct Range {
        int first, last;
    };
    for (Range r : {Range{4, 4}, Range{2, 4}, Range{3, 2}, Range{0, 1}}) {
        SCOPED_TRACE(testing::Message() << r.first << ".." << r.last);
        CUT_Delete_Array1(CUT.WPCS, r.first, r.last);
        EXPECT_EQ(Tags(), (std::vector<int>{1, 4, 5}));
        EXPECT_EQ(CUT.nWPCS, 3);
    }

    CUT_Delete_Array1(CUT.WPCS, 1, 3);
    EXPECT_FALSE(CUT.WPCS.Allocated());
    EXPECT_EQ(CUT.nWPCS, 0);

    CUT.nWPCS = 2; // a stale count on an array without storage is put right
    CUT_Delete_Array1(CUT.WPCS, 1, 1);
    EXPECT_EQ(CUT.nWPCS, 0);
}

TEST_F(Cutting_Planes, EachArrayOperationWritesOnlyItsOwnCount) {
    struct Member {
        const char* name;
        CUT_Section_Array& array;
        std::int32_t& count;
        void (*resize)(CUT_Section_Array&, std::int32_t);
        void (*free)(CUT_Section_Array&);
        void (*remove)(CUT_Section_Array&, std::int32_t, std::int32_t);
    };
    const std::vector<Member> members = {
        {"1", CUT.WPCS, CUT.nWPCS, CUT_Resize_Array1, CUT_Free_Array1, CUT_Delete_Array1},
        {"2", CUT.UDIE, CUT.nUDIE, CUT_Resize_Array2, CUT_Free_Array2, CUT_Delete_Array2},
        {"3", CUT.LDIE, CUT.nLDIE, CUT_Resize_Array3, CUT_Free_Array3, CUT_Delete_Array3},
        {"4", CUT.AUX, CUT.nAUX, CUT_Resize_Array4, CUT_Free_Array4, CUT_Delete_Array4},
    };
    for (const Member& m : members) {
        SCOPED_TRACE(m.name);
        CUT_Reset(CUT);
        m.resize(m.array, 3);
        EXPECT_EQ(m.count, 3);
        EXPECT_EQ(CUT.nWPCS + CUT.nUDIE + CUT.nLDIE + CUT.nAUX, 3);
        m.remove(m.array, 3, 3);
        EXPECT_EQ(m.count, 2);
        m.free(m.array);
        EXPECT_EQ(m.count, 0);
        EXPECT_FALSE(m.array.Allocated());
    }

    CUT_Reset(CUT);
    CUT_Resize_Array1(CUT.LDIE, 2);
    EXPECT_EQ(CUT.nLDIE, 2);
    EXPECT_EQ(CUT.nWPCS, 0);
    CUT_Section_Array local;
    CUT_Resize_Array1(local, 4);
    EXPECT_EQ(local.Count(), 4);
    EXPECT_EQ(CUT.nWPCS, 0);
}

TEST_F(Cutting_Planes, CopyTakesWholeListsOfGroupsInUseOnly) {
    CUT_Section from = Cutting_Planes_Marked(6);
    // Edges: 3 in use, capacity 10, a list of 20 from an earlier, larger cut.
    from.E2.kEdge = 10;
    CUT_Grow_Section_E2(from.E2, 10);
    from.E2.Edge(20) = 620.0;
    from.T3.nFace = 0; // faces not in use this cut, storage still there

    CUT_Section to = Cutting_Planes_Marked(9); // whatever the target held goes
    CUT_Section_Copy(from, to);

    EXPECT_EQ(to.Vmin, 6.0);
    EXPECT_EQ(to.Vmax, 6.5);
    EXPECT_EQ(to.E2.nEdge, 3);
    EXPECT_EQ(to.E2.kEdge, 10);
    EXPECT_EQ(Cutting_Planes_Values(to.E2.Edge), Cutting_Planes_Values(from.E2.Edge));
    EXPECT_EQ(to.E2.Edge.Count(), 20);
    EXPECT_EQ(Cutting_Planes_Values(to.IP.Scal), Cutting_Planes_Values(from.IP.Scal));
    EXPECT_EQ(Cutting_Planes_Values(to.V3.Show), Cutting_Planes_Values(from.V3.Show));
    EXPECT_EQ(to.T3.nFace, 0);
    EXPECT_EQ(to.T3.kFace, 0); // no storage, so no capacity
    EXPECT_FALSE(to.T3.Node.Allocated() || to.T3.Norm.Allocated() || to.T3.Type.Allocated() ||
                 to.T3.Show.Allocated());

    to.E2.Edge(1) = -1;
    EXPECT_EQ(from.E2.Edge(1), 601);

    CUT_Section idle = Cutting_Planes_Marked(2);
    idle.IP.nIP = idle.V3.nXYZ = idle.E2.nEdge = idle.T3.nFace = 0;
    idle.Vmin = idle.Vmax = 0;
    CUT_Section copy;
    CUT_Section_Copy(idle, copy);
    Cutting_Planes_Expect_New(copy);

    CUT_Section_Copy(from, from); // copying onto itself changes nothing
    EXPECT_EQ(from.E2.Edge.Count(), 20);
    EXPECT_EQ(from.T3.kFace, 5);
}

TEST_F(Cutting_Planes, GrowSizesEveryListKeepingContentsAndLeavesCountAndCapacity) {
    CUT_Section s = Cutting_Planes_Marked(3);
    const double* xyz = s.V3.XYZ.Data();
    CUT_Grow_Section_V3(s.V3, 5); // the length it has: untouched
    EXPECT_EQ(s.V3.XYZ.Data(), xyz);

    s.V3.kXYZ = 8;
    CUT_Grow_Section_V3(s.V3, s.V3.kXYZ);
    EXPECT_EQ(s.V3.XYZ.Count(), 24);
    EXPECT_EQ(s.V3.Type.Count(), 8);
    EXPECT_EQ(s.V3.Show.Count(), 8);
    EXPECT_EQ(s.V3.XYZ(15), 315.0);
    EXPECT_TRUE(std::all_of(s.V3.XYZ.At(16), s.V3.XYZ.At(16) + 9, [](double v) { return v == 0.0; }));
    EXPECT_EQ(s.V3.Show(5), 1);
    EXPECT_EQ(s.V3.Show(6), 0);
    EXPECT_EQ(s.V3.nXYZ, 3);
    EXPECT_EQ(s.V3.kXYZ, 8);

    CUT_Grow_Section_IP(s, 7);
    EXPECT_EQ(s.IP.Scal.Count(), 21);
    EXPECT_EQ(s.IP.Vect.Count(), 21);
    for (const Array_R8* a : {&s.IP.W1, &s.IP.W2}) EXPECT_EQ(a->Count(), 7);
    for (const Array_I4* a : {&s.IP.N1, &s.IP.N2}) EXPECT_EQ(a->Count(), 7);
    EXPECT_EQ(s.IP.Scal(15), 315.0);
    EXPECT_EQ(s.IP.kIP, 5);

    CUT_Grow_Section_E2(s.E2, 7);
    EXPECT_EQ(s.E2.Edge.Count(), 14);
    EXPECT_EQ(s.E2.Type.Count(), 7);
    EXPECT_EQ(s.E2.Show.Count(), 7);
    EXPECT_EQ(s.E2.Edge(10), 310);

    CUT_Grow_Section_T3(s.T3, 7);
    EXPECT_EQ(s.T3.Node.Count(), 21);
    EXPECT_EQ(s.T3.Norm.Count(), 21);
    EXPECT_EQ(s.T3.Type.Count(), 7);
    EXPECT_EQ(s.T3.Show.Count(), 7);

    CUT_Grow_Section_T3(s.T3, 0);
    EXPECT_FALSE(s.T3.Node.Allocated() || s.T3.Norm.Allocated() || s.T3.Type.Allocated() ||
                 s.T3.Show.Allocated());
}

TEST_F(Cutting_Planes, RepeatedCutsReuseStorageAndAuxStaysEmpty) {
    // Two cuts of one body the way section cutting runs them: counts to 0, capacities from the list
    // lengths, raise and grow before appending.
    auto cut = [](CUT_Section& s, int nodes) {
        s.V3.nXYZ = 0;
        s.V3.kXYZ = s.V3.Type.Count();
        for (int i = 0; i < nodes; ++i) {
            if (s.V3.nXYZ + 2 > s.V3.kXYZ) {
                s.V3.kXYZ = 4 + s.V3.nXYZ + 2;
                CUT_Grow_Section_V3(s.V3, s.V3.kXYZ);
            }
            ++s.V3.nXYZ;
            s.V3.Type(s.V3.nXYZ) = 1;
            s.V3.XYZ(3 * s.V3.nXYZ) = i;
        }
    };
    CUT_Resize_Array1(CUT.WPCS, 1);
    cut(CUT.WPCS(1), 9);
    const double* storage = CUT.WPCS(1).V3.XYZ.Data();
    const int length = CUT.WPCS(1).V3.XYZ.Count();
    EXPECT_EQ(length, 3 * CUT.WPCS(1).V3.kXYZ);

    CUT_Resize_Array1(CUT.WPCS, 1);
    cut(CUT.WPCS(1), 3);
    EXPECT_EQ(CUT.WPCS(1).V3.XYZ.Data(), storage);
    EXPECT_EQ(CUT.WPCS(1).V3.XYZ.Count(), length);
    EXPECT_EQ(CUT.WPCS(1).V3.nXYZ, 3);
    EXPECT_FALSE(CUT.AUX.Allocated());
    EXPECT_EQ(CUT.nAUX, 0);
}
