/*
 * Checks the storage rules of the global mesh records: how long each list becomes, what a resize,
 * fit or clear keeps, and how one loop is copied out of the loop table. The tests share the
 * globals Looping, WPCS and Candidate, so the fixture's TearDown has to bring them back to empty
 * before the next test. List lengths and item counts are separate state: the resizes change the
 * lists, and the tests set the counts by hand where a fit, load or clear is to act on them.
 * Fill_Table builds the loop table whose values encode their own position, which lets the load and
 * clear tests tell which entry a copied value came from. The growth test needs no record, as it
 * looks at the capacity arithmetic alone.
 */
#include "mesh/looping_records.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

class Looping_Records : public ::testing::Test {
protected:
    // Looping_Clear also empties Candidate, so that record needs no call of its own here.
    void TearDown() override {
        Looping_Clear(Looping);
        WPCS_Clear(WPCS);
        // The clear leaves the current loop's type, box and area as they are. Without these resets
        // the values loaded from Fill_Table would stay in the global record for the tests that
        // follow.
        Looping.L2.Type = 0;
        for (double& v : Looping.L2.Box) v = 0;
        Looping.L2.Loop_Area = 0;
    }
};

// Every list of every group gets its item count times its values per item.
TEST_F(Looping_Records, ResizesGiveEveryListItsStride) {
    const int n = 7;
    WPCS_Resize_V2(WPCS, n);
    WPCS_Resize_E2(WPCS.E2, n);
    Looping_Resize_V2(Looping, n);
    Looping_Resize_E2(Looping.E2, n);
    Looping_Resize_Q4(Looping.Q4, n);
    // The table takes two lengths, loops and entries. With 3 * n entries, Angle and Node hold 21
    // values for n = 7 and so show as stride 3 below although they have one value per entry; Loop
    // has a true stride of 3 values per loop.
    Looping_Resize_SV(Looping.SV, n, 3 * n);
    Looping_Resize_L2(Looping.L2, n);
    LV_Resize(Looping.LV, n);
    Candidate_Resize_V2(Candidate, n);
    Candidate_Resize_E2(Candidate.E2, n);
    struct Case {
        const char* what;
        int count, stride;
    } cases[] = {
        {"WPCS.V2.XY", WPCS.V2.XY.Count(), 2},
        {"WPCS.V2.Node", WPCS.V2.Node.Count(), 2},
        {"WPCS.V2.Edge", WPCS.V2.Edge.Count(), 2},
        {"WPCS.V2.Type", WPCS.V2.Type.Count(), 1},
        {"WPCS.V2.Actv", WPCS.V2.Actv.Count(), 1},
        {"WPCS.V2.Iter", WPCS.V2.Iter.Count(), 1},
        {"WPCS.V2.Stay", WPCS.V2.Stay.Count(), 1},
        {"WPCS.V2.Move", WPCS.V2.Move.Count(), 1},
        {"WPCS.V2.Curv", WPCS.V2.Curv.Count(), 1},
        {"WPCS.V2.Size", WPCS.V2.Size.Count(), 1},
        {"WPCS.V2.Parm", WPCS.V2.Parm.Count(), 1},
        {"WPCS.E2.Edge", WPCS.E2.Edge.Count(), 2},
        {"WPCS.E2.Type", WPCS.E2.Type.Count(), 1},
        {"WPCS.E2.Actv", WPCS.E2.Actv.Count(), 1},
        {"WPCS.E2.Norm", WPCS.E2.Norm.Count(), 2},
        {"WPCS.E2.Leng", WPCS.E2.Leng.Count(), 1},
        {"WPCS.E2.Work", WPCS.E2.Work.Count(), 1},
        {"WPCS.E2.Lext", WPCS.E2.Lext.Count(), 1},
        {"WPCS.E2.Curve", WPCS.E2.Curve.Count(), 1},
        {"V2.XY", Looping.V2.XY.Count(), 2},
        {"V2.Edge", Looping.V2.Edge.Count(), 1},
        {"V2.Face", Looping.V2.Face.Count(), 1},
        {"V2.Type", Looping.V2.Type.Count(), 1},
        {"V2.Move", Looping.V2.Move.Count(), 1},
        {"V2.Mark", Looping.V2.Mark.Count(), 1},
        {"V2.Ideal", Looping.V2.Ideal.Count(), 1},
        {"V2.Valence", Looping.V2.Valence.Count(), 1},
        {"V2.Work_I1", Looping.V2.Work_I1.Count(), 1},
        {"V2.Work_I2", Looping.V2.Work_I2.Count(), 1},
        {"V2.Angle", Looping.V2.Angle.Count(), 1},
        {"V2.Size", Looping.V2.Size.Count(), 1},
        {"V2.Work_R1", Looping.V2.Work_R1.Count(), 1},
        {"V2.Work_R2", Looping.V2.Work_R2.Count(), 1},
        {"E2.Edge", Looping.E2.Edge.Count(), 2},
        {"E2.Face", Looping.E2.Face.Count(), 2},
        {"E2.Type", Looping.E2.Type.Count(), 1},
        {"E2.Leng", Looping.E2.Leng.Count(), 1},
        {"E2.Lext", Looping.E2.Lext.Count(), 1},
        {"E2.Work_R", Looping.E2.Work_R.Count(), 1},
        {"E2.Work_I", Looping.E2.Work_I.Count(), 1},
        {"Q4.Face", Looping.Q4.Face.Count(), 4},
        {"Q4.Edge", Looping.Q4.Edge.Count(), 4},
        {"Q4.Type", Looping.Q4.Type.Count(), 1},
        {"Q4.Area", Looping.Q4.Area.Count(), 1},
        {"Q4.Angle", Looping.Q4.Angle.Count(), 4},
        {"Q4.Aext", Looping.Q4.Aext.Count(), 1},
        {"Q4.Aspect", Looping.Q4.Aspect.Count(), 1},
        {"SV.Loop", Looping.SV.Loop.Count(), 3},
        {"SV.Box", Looping.SV.Box.Count(), 4},
        {"SV.Area", Looping.SV.Area.Count(), 1},
        {"SV.Angle", Looping.SV.Angle.Count(), 3},
        {"SV.Node", Looping.SV.Node.Count(), 3},
        {"L2.Area", Looping.L2.Area.Count(), 1},
        {"L2.Node", Looping.L2.Node.Count(), 1},
        {"L2.Aux", Looping.L2.Aux.Count(), 1},
        {"LV.Node", Looping.LV.Node.Count(), 2},
        {"LV.Edge", Looping.LV.Edge.Count(), 1},
        {"LV.Face", Looping.LV.Face.Count(), 1},
        {"LV.Type", Looping.LV.Type.Count(), 1},
        {"LV.Leng", Looping.LV.Leng.Count(), 1},
        {"LV.Angle", Looping.LV.Angle.Count(), 1},
        {"LV.Area", Looping.LV.Area.Count(), 1},
        {"LV.Side", Looping.LV.Side.Count(), 2},
        {"LV.Lext", Looping.LV.Lext.Count(), 1},
        {"LV.Aext", Looping.LV.Aext.Count(), 1},
        {"LV.Aspect", Looping.LV.Aspect.Count(), 1},
        {"LV.Work1", Looping.LV.Work1.Count(), 1},
        {"LV.Work2", Looping.LV.Work2.Count(), 1},
        {"LV.Work3", Looping.LV.Work3.Count(), 1},
        {"Candidate.V2.XY", Candidate.V2.XY.Count(), 2},
        {"Candidate.V2.Node", Candidate.V2.Node.Count(), 2},
        {"Candidate.V2.Edge", Candidate.V2.Edge.Count(), 2},
        {"Candidate.V2.Size", Candidate.V2.Size.Count(), 1},
        {"Candidate.V2.Type", Candidate.V2.Type.Count(), 1},
        {"Candidate.V2.Active", Candidate.V2.Active.Count(), 1},
        {"Candidate.V2.Count", Candidate.V2.Count.Count(), 1},
        {"Candidate.E2.Edge", Candidate.E2.Edge.Count(), 2},
        {"Candidate.E2.Leng", Candidate.E2.Leng.Count(), 1},
        {"Candidate.E2.Lext", Candidate.E2.Lext.Count(), 1},
        {"Candidate.E2.Type", Candidate.E2.Type.Count(), 1},
    };
    for (const Case& k : cases) EXPECT_EQ(k.count, k.stride * n) << k.what;
    // The routines leave the counts to their users.
    EXPECT_EQ(Looping.V2.nXYZ, 0);
    EXPECT_EQ(Looping.Q4.kFace, 0);
    EXPECT_EQ(Looping.LV.nList, 0);
}

TEST_F(Looping_Records, ResizeKeepsContentsAndZeroReleases) {
    Looping_Resize_Q4(Looping.Q4, 2);
    Looping.Q4.nFace = Looping.Q4.kFace = 2;
    for (int i = 1; i <= 8; ++i) Looping.Q4.Face(i) = 10 + i;
    Looping.Q4.Aspect(2) = 0.75;
    // The address is kept to show that a resize to the present length does not reallocate, so
    // pointers into the list survive it.
    const int* face = Looping.Q4.Face.Data();
    Looping_Resize_Q4(Looping.Q4, 2);
    EXPECT_EQ(Looping.Q4.Face.Data(), face); // the same length changes nothing
    // Growing from 2 to 5 quadrilaterals takes Face from 8 to 20 values: the first 8 are carried
    // over and the 12 new ones must read 0.
    Looping_Resize_Q4(Looping.Q4, 5);
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(Looping.Q4.Face(i), 10 + i);
    for (int i = 9; i <= 20; ++i) EXPECT_EQ(Looping.Q4.Face(i), 0);
    EXPECT_EQ(Looping.Q4.Aspect(2), 0.75);
    // The fit cuts to the number of items in use, not to kFace: one quadrilateral leaves 4
    // corners, and the last of them is still 10 + 4 = 14.
    Looping.Q4.nFace = 1;
    Looping_Fit(Looping);
    EXPECT_EQ(Looping.Q4.Face.Count(), 4);
    EXPECT_EQ(Looping.Q4.Face(4), 14);
    Looping_Resize_Q4(Looping.Q4, 0);
    EXPECT_FALSE(Looping.Q4.Face.Allocated());
    EXPECT_FALSE(Looping.Q4.Aspect.Allocated());
    // Neither count follows the lists down to nothing, so a caller that releases a group must
    // reset nFace and kFace itself before anything loops over them.
    EXPECT_EQ(Looping.Q4.nFace, 1);
    EXPECT_EQ(Looping.Q4.kFace, 2);
}

// A table of three loops: 0 entries, 1500 entries and 2000 entries.
void Fill_Table(Looping_SV_Group& sv) {
    const int sizes[3] = {0, 1500, 2000};
    Looping_Resize_SV(sv, 3, 3500);
    sv.nLoop = sv.kLoop = 3;
    sv.nList = sv.kList = 3500;
    // Index of the next loop's first entry, counted from 1. The empty loop does not advance it, so
    // loops 1 and 2 both start at 1 and loop 3 starts at 1501.
    int first = 1;
    for (int c = 1; c <= 3; ++c) {
        // Three values per loop: type, first entry, number of entries.
        sv.Loop(3 * c - 2) = c - 2; // -1, 0, 1
        sv.Loop(3 * c - 1) = first;
        sv.Loop(3 * c) = sizes[c - 1];
        for (int i = 1; i <= 4; ++i) sv.Box(4 * c - 4 + i) = 10 * c + i;
        sv.Area(c) = 100.5 * c;
        first += sizes[c - 1];
    }
    // Each entry carries its own index, so Node 8501 can only have come from entry 1501.
    for (int i = 1; i <= 3500; ++i) {
        sv.Angle(i) = 0.001 * i;
        sv.Node(i) = 7000 + i;
    }
}

TEST_F(Looping_Records, LoadLoopCopiesOneLoopAndGrowsByAThousand) {
    Fill_Table(Looping.SV);
    Looping_L2_Group& l2 = Looping.L2;
    Looping_Resize_L2(l2, 1200);
    // The resize does not set kList, and the load decides by it whether the lists must grow.
    l2.kList = 1200;
    l2.Aux(3) = 42;

    // An empty loop: header values only, no list changes.
    l2.nList = 5;
    // With the address unchanged after the load, the empty loop is shown to have caused no
    // reallocation.
    const double* area = l2.Area.Data();
    Looping_Load_Loop(Looping.SV, 1, l2);
    EXPECT_EQ(l2.nList, 0);
    EXPECT_EQ(l2.Type, -1);
    EXPECT_EQ(l2.Box[0], 11);
    EXPECT_EQ(l2.Box[3], 14);
    EXPECT_EQ(l2.Loop_Area, 100.5);
    EXPECT_EQ(l2.Area.Data(), area);
    EXPECT_EQ(l2.kList, 1200);

    Looping_Load_Loop(Looping.SV, 2, l2);
    // 1500 entries do not fit in 1200, so the lists grow to the need plus a thousand: 1500 + 1000
    // = 2500.
    EXPECT_EQ(l2.kList, 2500);
    EXPECT_EQ(l2.Area.Count(), 2500);
    EXPECT_EQ(l2.Node.Count(), 2500);
    EXPECT_EQ(l2.Aux.Count(), 2500);
    EXPECT_EQ(l2.Aux(3), 42); // not written by the load, kept by the resize
    EXPECT_EQ(l2.nList, 1500);
    EXPECT_EQ(l2.Type, 0);
    EXPECT_EQ(l2.Loop_Area, 201.0);
    EXPECT_EQ(l2.Node(1), 7001);
    EXPECT_EQ(l2.Node(1500), 8500);
    // The table's Angle goes into the current loop's Area list, here 0.001 * 1500, while the
    // table's Area goes into Loop_Area, 100.5 * 2 = 201 for this loop.
    EXPECT_DOUBLE_EQ(l2.Area(1500), 1.5);

    area = l2.Area.Data();
    // 2000 entries fit in the 2500 already there, so the lists stay in place and only their
    // contents are replaced.
    Looping_Load_Loop(Looping.SV, 3, l2);
    EXPECT_EQ(l2.Area.Data(), area);
    EXPECT_EQ(l2.kList, 2500);
    EXPECT_EQ(l2.nList, 2000);
    EXPECT_EQ(l2.Node(1), 8501);
    EXPECT_EQ(l2.Node(2000), 10500);
    // Box counts from 0 in the current loop and from 1 in the table, so this is the third value of
    // loop 3: 10 * 3 + 3.
    EXPECT_EQ(l2.Box[2], 33);

    // A loop outside the table, or one whose entries run past the lists, loads nothing.
    for (int c : {0, 4, -1}) {
        Looping_Load_Loop(Looping.SV, c, l2);
        EXPECT_EQ(l2.nList, 0) << c;
    }
    // Value 9 is the third of loop 3's triple, its number of entries.
    Looping.SV.Loop(9) = 2500; // entries 1501 .. 4000 of 3500
    Looping_Load_Loop(Looping.SV, 3, l2);
    EXPECT_EQ(l2.nList, 0);
}

// A group grows to its need and the extra, and by half its capacity at least, so that a list
// growing item by item is copied a bounded number of times per item; never past four values per
// item in a list length.
TEST(Looping_Records_Growth, CapacityGrowsByHalfAtLeast) {
    // With up to four values per item, as in Q4.Face, this is the largest item count whose list
    // length still fits an int.
    const int most = INT_MAX / 4;
    const struct {
        int capacity, need, extra, grown;
    } cases[] = {{0, 5, 10, 15},           {100, 101, 10, 150},          {1000, 1001, 1000, 2001},
                 {4000, 4001, 1000, 6000}, {most - 1, most, 1000, most}, {10, 20, -5, 20}};
    // The larger of need + extra and one and a half times the capacity wins: from 4000, 5001 loses
    // to 6000, and from 1000, 1500 loses to 2001. A negative extra must not push the result below
    // the need, hence 20 in the last case.
    for (const auto& c : cases)
        EXPECT_EQ(Looping_Grown_Capacity(c.capacity, c.need, c.extra), c.grown)
            << c.capacity << " " << c.need;
    // Growing one item at a time from nothing to a million takes a few dozen resizes.
    int capacity = 0, resizes = 0;
    for (int need = 1; need <= 1000000; ++need) {
        if (need <= capacity) continue;
        capacity = Looping_Grown_Capacity(capacity, need, 1000);
        ++resizes;
    }
    // The extra decides the first steps (1001, 2002), then the factor of one and a half takes
    // over, which gives about 18 resizes. Growing by a fixed thousand would take about a thousand.
    EXPECT_LT(resizes, 30);
}

TEST_F(Looping_Records, ClearEmptiesBothRecordsButKeepsTheLoopHeader) {
    Looping_Resize_V2(Looping, 3);
    Looping.V2.nXYZ = Looping.V2.kXYZ = 3;
    Looping.V2.Flag_A = Looping.E2.Flag_B = Looping.Q4.Flag_A = 1;
    Looping.E2.nEdge = Looping.E2.kEdge = 4;
    Looping.Q4.nFace = 2;
    LV_Resize(Looping.LV, 5);
    Looping.LV.nList = 3;
    Looping.LV.kList = 5;
    Looping.LV.Open = 1;
    Fill_Table(Looping.SV);
    Looping_Load_Loop(Looping.SV, 2, Looping.L2);
    Looping.Extra[7] = 3;
    Candidate_Resize_V2(Candidate, 4);
    Candidate.V2.nXYZ = Candidate.V2.kXYZ = 4;
    Candidate.E2.nEdge = Candidate.E2.kEdge = 2;

    // Only Looping is passed, yet the counts and lists of Candidate are expected to be emptied
    // with it.
    Looping_Clear(Looping);
    const int counts[] = {Looping.V2.nXYZ,   Looping.V2.kXYZ,    Looping.E2.nEdge,  Looping.E2.kEdge,
                          Looping.Q4.nFace,  Looping.Q4.kFace,   Looping.LV.nList,  Looping.LV.kList,
                          Looping.LV.Open,   Looping.SV.nLoop,   Looping.SV.kLoop,  Looping.SV.nList,
                          Looping.SV.kList,  Looping.L2.nList,   Looping.L2.kList,  Candidate.V2.nXYZ,
                          Candidate.V2.kXYZ, Candidate.E2.nEdge, Candidate.E2.kEdge};
    for (int c : counts) EXPECT_EQ(c, 0);
    EXPECT_EQ(Looping.V2.Flag_A + Looping.E2.Flag_B + Looping.Q4.Flag_A, 0);
    EXPECT_EQ(Looping.Extra[7], 0);
    EXPECT_FALSE(Looping.V2.XY.Allocated());
    EXPECT_FALSE(Looping.LV.Work3.Allocated());
    EXPECT_FALSE(Looping.SV.Node.Allocated());
    EXPECT_FALSE(Looping.L2.Area.Allocated());
    EXPECT_FALSE(Candidate.V2.Count.Allocated());
    // These are the values of loop 2 as loaded above: type 2 - 2, box value 10 * 2 + 2 and area
    // 100.5 * 2.
    EXPECT_EQ(Looping.L2.Type, 0);
    EXPECT_EQ(Looping.L2.Box[1], 22);
    EXPECT_EQ(Looping.L2.Loop_Area, 201.0);
}

TEST_F(Looping_Records, WorkingBoundaryClearAndFit) {
    WPCS_Resize_V2(WPCS, 10);
    WPCS_Resize_E2(WPCS.E2, 10);
    WPCS.V2.nXYZ = 4;
    WPCS.E2.nEdge = 3;
    WPCS.V2.XY(8) = 2.5;
    WPCS.E2.Curve(3) = 9;
    // Each group is cut to its own count: 4 nodes leave 8 coordinates and 3 edges leave 6 normal
    // components. The values checked afterwards sit in the last kept place, where a cut one item
    // too short would lose them.
    WPCS_Fit(WPCS);
    EXPECT_EQ(WPCS.V2.XY.Count(), 8);
    EXPECT_EQ(WPCS.V2.Parm.Count(), 4);
    EXPECT_EQ(WPCS.E2.Norm.Count(), 6);
    EXPECT_EQ(WPCS.V2.XY(8), 2.5);
    EXPECT_EQ(WPCS.E2.Curve(3), 9);
    // These fields lie outside the lists, so releasing the lists alone would leave them set.
    WPCS.Area = 3;
    WPCS.Touch = 1;
    WPCS.Extra[5] = 2;
    WPCS.Flag[2] = 1;
    WPCS_Clear(WPCS);
    EXPECT_EQ(WPCS.V2.nXYZ + WPCS.V2.kXYZ + WPCS.E2.nEdge + WPCS.E2.kEdge, 0);
    EXPECT_EQ(WPCS.Area + WPCS.Touch + WPCS.Extra[5], 0);
    EXPECT_EQ(WPCS.Flag[2], 0);
    EXPECT_FALSE(WPCS.V2.XY.Allocated());
    EXPECT_FALSE(WPCS.E2.Curve.Allocated());
}

} // namespace
