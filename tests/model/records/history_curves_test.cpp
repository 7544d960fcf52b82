#include "model/records/history_curves.h"

#include "model/records/post_record.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

void History_Curves_Fill(Array_R8& a, int n) {
    Array_Resize_R8(a, n);
    for (int i = 1; i <= n; ++i) a(i) = i;
}

void History_Curves_Fill(Array_I4& a, int n) {
    Array_Resize_I4(a, n);
    for (int i = 1; i <= n; ++i) a(i) = i;
}

template <class R> void Fill_Ranges(R& r) {
    r.Xmin = -1;
    r.Xmax = 2;
    r.Vmin = -3;
    r.Vmax = 4;
}

template <class R> void Expect_Ranges_Zero(const R& r) {
    EXPECT_EQ(r.Xmin, 0.0);
    EXPECT_EQ(r.Xmax, 0.0);
    EXPECT_EQ(r.Vmin, 0.0);
    EXPECT_EQ(r.Vmax, 0.0);
}

} // namespace

// Each family's reset empties its record, clears its own curve count in PST and nothing else, and
// keeps the user's graph options.
TEST(HistoryCurves, ResetsEmptyTheRecordAndKeepTheOptions) {
    PST_Reset(PST);
    struct Case {
        std::string name;
        std::function<void()> fill;
        std::function<void()> reset;
        std::function<void()> expect_empty_with_options;
        std::int32_t& curves;
    };
    std::vector<Case> cases = {
        {"load",
         [] {
             PST_Die_History& r = PST.Load_History;
             r.File_Time = 99;
             r.Filter = 0;
             r.Section = 1;
             r.Average = 1;
             Fill_Ranges(r);
             History_Curves_Fill(r.X, 4);
             History_Curves_Fill(r.V, 12);
             History_Curves_Fill(r.Step, 4);
             r.nRow = 4;
         },
         [] { PST_Reset_Load_History(PST.Load_History); },
         [] {
             const PST_Die_History& r = PST.Load_History;
             EXPECT_EQ(r.File_Time, 0u);
             EXPECT_FALSE(r.X.Allocated() || r.V.Allocated() || r.Step.Allocated());
             Expect_Ranges_Zero(r);
             EXPECT_EQ(r.nRow, 0);
             EXPECT_EQ(r.Filter, 0);
             EXPECT_EQ(r.Section, 1);
             EXPECT_EQ(r.Average, 1);
         },
         PST.nLoad_Curves},
        {"torque",
         [] {
             PST_Die_History& r = PST.Torque_History;
             r.File_Time = 99;
             r.Filter = 1;
             Fill_Ranges(r);
             History_Curves_Fill(r.X, 3);
             History_Curves_Fill(r.V, 3);
             History_Curves_Fill(r.Step, 3);
             r.nRow = 3;
         },
         [] { PST_Reset_Torque_History(PST.Torque_History); },
         [] {
             const PST_Die_History& r = PST.Torque_History;
             EXPECT_EQ(r.File_Time, 0u);
             EXPECT_FALSE(r.X.Allocated() || r.V.Allocated() || r.Step.Allocated());
             Expect_Ranges_Zero(r);
             EXPECT_EQ(r.nRow, 0);
             EXPECT_EQ(r.Filter, 1); // a reset with the filter on keeps it on
         },
         PST.nTorque_Curves},
        {"volume",
         [] {
             PST_Volume_History& r = PST.Volume_History;
             r.File_Time = 5;
             Fill_Ranges(r);
             History_Curves_Fill(r.X, 2);
             History_Curves_Fill(r.V, 2);
             History_Curves_Fill(r.Step, 2);
             r.nRow = 2;
         },
         [] { PST_Reset_Volume_History(PST.Volume_History); },
         [] {
             const PST_Volume_History& r = PST.Volume_History;
             EXPECT_EQ(r.File_Time, 0u);
             EXPECT_FALSE(r.X.Allocated() || r.V.Allocated() || r.Step.Allocated());
             Expect_Ranges_Zero(r);
             EXPECT_EQ(r.nRow, 0);
         },
         PST.nVolume_Curves},
        {"node / element",
         [] {
             PST_Node_Element_History& r = PST.Node_Element_History;
             r.File_Time = 5;
             r.Show_Node = 0;
             r.Versus_Time = 0;
             PST_Grow_Node_Element_History(r, 6);
             r.nRow = 6;
         },
         [] { PST_Reset_Node_Element_History(PST.Node_Element_History); },
         [] {
             const PST_Node_Element_History& r = PST.Node_Element_History;
             EXPECT_EQ(r.File_Time, 0u);
             EXPECT_FALSE(r.X.Allocated() || r.T.Allocated() || r.Nodes.Allocated() ||
                          r.Elements.Allocated());
             EXPECT_EQ(r.nRow, 0);
             EXPECT_EQ(r.Show_Node, 0);
             EXPECT_EQ(r.Show_Element, 1);
             EXPECT_EQ(r.Versus_Time, 0);
         },
         PST.nNode_Element_Curves},
        {"time step",
         [] {
             PST_Time_Step_History& r = PST.Time_Step_History;
             r.File_Time = 5;
             Fill_Ranges(r);
             PST_Grow_Time_Step_History(r, 3);
             r.nRow = 3;
         },
         [] { PST_Reset_Time_Step_History(PST.Time_Step_History); },
         [] {
             const PST_Time_Step_History& r = PST.Time_Step_History;
             EXPECT_EQ(r.File_Time, 0u);
             EXPECT_FALSE(r.X.Allocated() || r.DT.Allocated());
             Expect_Ranges_Zero(r);
             EXPECT_EQ(r.nRow, 0);
         },
         PST.nTime_Step_Curves},
    };

    std::int32_t* counts[] = {&PST.nLoad_Curves, &PST.nTorque_Curves, &PST.nVolume_Curves,
                              &PST.nNode_Element_Curves, &PST.nTime_Step_Curves};
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::int32_t* n : counts) *n = 3;
        c.fill();
        c.reset();
        c.expect_empty_with_options();
        for (std::int32_t* n : counts) EXPECT_EQ(*n, n == &c.curves ? 0 : 3);
        c.reset(); // a record that holds nothing stays empty
        c.expect_empty_with_options();
    }
    PST_Reset(PST);
}

TEST(HistoryCurves, GrowthKeepsPointsAndLeavesThePointCount) {
    PST_Node_Element_History r;
    PST_Grow_Node_Element_History(r, 10);
    for (Array_R8* a : {&r.X, &r.T, &r.Nodes, &r.Elements})
        for (int i = 1; i <= 10; ++i) (*a)(i) = i;
    r.nRow = 10;

    PST_Grow_Node_Element_History(r, 15);
    for (Array_R8* a : {&r.X, &r.T, &r.Nodes, &r.Elements}) {
        ASSERT_EQ(a->Count(), 15);
        EXPECT_EQ((*a)(10), 10.0);
        EXPECT_EQ((*a)(11), 0.0);
        EXPECT_EQ((*a)(15), 0.0);
    }
    EXPECT_EQ(r.nRow, 10);

    PST_Grow_Node_Element_History(r, 0);
    for (Array_R8* a : {&r.X, &r.T, &r.Nodes, &r.Elements}) EXPECT_FALSE(a->Allocated());
    EXPECT_EQ(r.nRow, 10); // the caller's

    PST_Time_Step_History t;
    PST_Grow_Time_Step_History(t, 2);
    t.DT(2) = 0.5;
    PST_Grow_Time_Step_History(t, 4);
    ASSERT_EQ(t.X.Count(), 4);
    ASSERT_EQ(t.DT.Count(), 4);
    EXPECT_EQ(t.DT(2), 0.5);
    PST_Grow_Time_Step_History(t, -1);
    EXPECT_FALSE(t.X.Allocated() || t.DT.Allocated());
}
