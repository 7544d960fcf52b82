// Outline edges of the slice sections: which edges of a section record are sent, the transform and the
// view-rectangle test, and the quick pass over the shown bodies during navigation.
#include "gl/section_edges.h"

#include "section_fixture.h"

namespace {

using namespace section_fixture;

class Section_Edges : public Section_Scene {};

TEST_F(Section_Edges, OnlyOutlineEdgesAreSentAndOnlyForOptionsSAndM) {
    struct Case {
        std::int32_t kind;
        const char* option;
        int vertices; // sent for edge 1
    };
    const Case cases[] = {
        {2, "S", 2},  {3, "S", 2},    {9998, "S", 2}, {2, "M", 2}, {1, "S", 0},  {0, "S", 0},
        {-2, "S", 0}, {9999, "S", 0}, {2, "T", 0},    {2, "", 0},  {2, "SS", 0},
    };
    CUT_Section& s = CUT.WPCS(1);
    // Only edge 1 is left to decide.
    for (int e = 2; e <= 8; ++e) s.E2.Type(e) = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " option '" << c.option << "'");
        s.E2.Type(1) = c.kind;
        Frame_List list;
        list.Begin(Frame_Primitive::Lines);
        GL_Section_Edges(View(), s, c.option, list);
        list.End();
        EXPECT_EQ(list.Vertex_Count(), c.vertices);
    }
}

TEST_F(Section_Edges, EndsGoThroughTheViewMatrixAndWholeEdgesAreKeptOrDropped) {
    // A quarter turn about z with a shift: (x, y, z) -> (-y + 3, x - 1, z + 2).
    const double m[16] = {0, -1, 0, 3, 1, 0, 0, -1, 0, 0, 1, 2, 0, 0, 0, 1};
    std::copy(m, m + 16, View().View_Matrix);
    CUT_Section& s = CUT.WPCS(1);
    Frame_List list;
    list.Begin(Frame_Primitive::Lines);
    GL_Section_Edges(View(), s, "S", list);
    list.End();
    // The four sides, first end then second; the spokes (kind 1) are not sent.
    const std::vector<Section_Vertex> want = {{3, -1, 2}, {3, 0, 2},  {3, 0, 2},  {2, 0, 2},
                                              {2, 0, 2},  {2, -1, 2}, {2, -1, 2}, {3, -1, 2}};
    EXPECT_EQ(Section_Vertices(list), want);

    // View rectangle x in 2.5 .. 10: the side at x = 2 lies outside, the two sides that cross
    // x = 2.5 are drawn whole; x from 3 + 1e-13 still touches the side at x = 3 within the tolerance.
    struct Case {
        double xmin;
        int vertices;
    };
    const Case cases[] = {{2.5, 6}, {3 + 1e-13, 6}, {3 + 1e-6, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xmin);
        View().View_Box[0] = c.xmin;
        Frame_List l2;
        l2.Begin(Frame_Primitive::Lines);
        GL_Section_Edges(View(), s, "S", l2);
        l2.End();
        ASSERT_EQ(l2.Vertex_Count(), c.vertices);
        if (c.vertices == 6) {
            EXPECT_EQ(Section_Vertices(l2)[0], (Section_Vertex{3, -1, 2}));
        }
    }
}

TEST_F(Section_Edges, DamagedRecordDrawsLessAndReadsNothingBeyondItsLists) {
    CUT_Section& s = CUT.WPCS(1);
    s.E2.Edge(1) = 6; // node beyond the count
    s.E2.Edge(4) = 0; // no node
    s.E2.nEdge = 40;  // count beyond the lists
    s.V3.nXYZ = 3;    // nodes 4 and 5 no longer exist: sides 3 and 4 go too
    Frame_List list;
    list.Begin(Frame_Primitive::Lines);
    GL_Section_Edges(View(), s, "S", list);
    list.End();
    EXPECT_EQ(list.Vertex_Count(), 0);
}

// The quick outline pass: (what, vertices per body in stage order as {workpiece, upper die, lower die},
// colours of the drawn bodies).
TEST_F(Section_Edges, QuickOutlinesFollowSliceWindowStepAndEntries) {
    struct Case {
        const char* what;
        std::function<void()> set;
        int vertices;
    };
    const Case cases[] = {
        {"all three bodies", [] {}, 24},
        {"slice off", [] { PST.Cut_Word = Model_Word(0, 1); }, 0},
        {"slice word 2", [] { PST.Cut_Word = 2; }, 0},
        {"project window", [] { View().Kind = MDI_KIND_PROJECT; }, 0},
        {"stage window", [] { View().Kind = MDI_KIND_STAGE; }, 0},
        {"no current step", [] { PST.Step.Current = 0; }, 0},
        {"step beyond the last", [] { PST.Step.Current = 2; }, 0},
        {"stage beyond the stages", [] { PST.Step.Stage_Word(1) = Model_Word(2, 0); }, 0},
        {"empty stage", [] { PST.PROC(1).nMODL = 0; }, 0},
        {"hidden upper die", [] { Entry(2).Display_Word = Model_Word(-1, 0); }, 16},
        {"display mode 0 shown", [] { Entry(2).Display_Word = Model_Word(0, 1); }, 24},
        {"upper die 4 of 3", [] { Entry(2).Index = 4; }, 16},
        {"upper die 3 beyond the count", [] { CUT.nUDIE = 2; }, 16},
        {"entry of another kind", [] { Entry(3).Kind = 42; }, 16},
        {"section without nodes", [] { CUT.LDIE(1).V3.nXYZ = 0; }, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        c.set();
        Frame_List list;
        PST_Draw_Section_Outlines_Quick(WINDOW, list);
        EXPECT_EQ(list.Vertex_Count(), c.vertices);
        for (const Frame_Item& it : list.Items)
            EXPECT_TRUE(it.What == Frame_Item::Kind::Draw && it.Primitive == Frame_Primitive::Lines);
    }
}

TEST_F(Section_Edges, QuickOutlinesTakeEntryColoursAndRedDiesInAnalysisDieMode) {
    for (const std::int32_t die_mode : {0, 1}) {
        SCOPED_TRACE(die_mode);
        PST.Die_Mode = die_mode;
        Frame_List list;
        PST_Draw_Section_Outlines_Quick(WINDOW, list);
        ASSERT_EQ(list.Vertex_Count(), 24);
        const std::array<int, 3> upper =
            die_mode ? std::array<int, 3>{255, 0, 0} : std::array<int, 3>{40, 50, 60};
        const std::array<int, 3> lower =
            die_mode ? std::array<int, 3>{255, 0, 0} : std::array<int, 3>{70, 80, 90};
        for (int v = 0; v < 8; ++v) EXPECT_EQ(Color_Of(list, v), (std::array<int, 3>{10, 20, 30}));
        for (int v = 8; v < 16; ++v) EXPECT_EQ(Color_Of(list, v), upper);
        for (int v = 16; v < 24; ++v) EXPECT_EQ(Color_Of(list, v), lower);
        // Only colours change: no state items.
        for (const Frame_Item& it : list.Items) EXPECT_EQ(it.What, Frame_Item::Kind::Draw);
    }
}

TEST_F(Section_Edges, StageLookupsRefuseWhatIsNotThere) {
    std::int32_t n = -1;
    EXPECT_NE(PST_Slice_Stage(n), nullptr);
    EXPECT_EQ(n, 3);
    PST.PROC(1).nMODL = 7; // more than the list holds
    EXPECT_NE(PST_Slice_Stage(n), nullptr);
    EXPECT_EQ(n, 3);
    PST.Step.nStep = 0;
    EXPECT_EQ(PST_Slice_Stage(n), nullptr);
    EXPECT_EQ(n, 0);

    EXPECT_EQ(CUT_Section_Of(30, 1), &CUT.WPCS(1));
    EXPECT_EQ(CUT_Section_Of(37, 3), &CUT.UDIE(3));
    EXPECT_EQ(CUT_Section_Of(41, 1), &CUT.LDIE(1));
    EXPECT_EQ(CUT_Section_Of(34, 0), nullptr);
    EXPECT_EQ(CUT_Section_Of(34, 4), nullptr);
    EXPECT_EQ(CUT_Section_Of(29, 1), nullptr);
    EXPECT_EQ(CUT_Section_Of(42, 1), nullptr);
}

} // namespace
