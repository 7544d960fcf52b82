#include "model/records/flow_lines.h"

#include "model/post_view/post_view_texts.h"
#include "model/shell/shell_settings.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

template <class T> std::vector<double> Flow_Lines_Values(const Typed_Array<T>& a) {
    return std::vector<double>(a.begin(), a.end());
}

template <class T> void Flow_Lines_Fill(Typed_Array<T>& a, int n, int base) {
    a.Resize(n);
    for (int i = 1; i <= n; ++i) a(i) = static_cast<T>(base + i);
}

} // namespace

TEST(Flow_Lines, Reset3DRestoresPageDefaultsAndKeepsReaderVectorsAndAdvancedFlags) {
    PST_Flow_3D f;
    f.State[0] = 4, f.State[1] = 5;
    for (double& r : f.Reader_Real) r = 1.5;
    for (auto& row : f.Reader_Vector)
        for (double& v : row) v = 7.0;
    f.List_Choice = 3, f.Horizontal = 0, f.Vertical = 1, f.Rotational = 1;
    f.nHorizontal = 5, f.nVertical = 6, f.nRotational = 7, f.Min_Count = 2, f.Max_Count = 9;
    f.Factor = 4.0;
    f.Flow_Advanced[0] = 1, f.Flow_Advanced[1] = 0, f.Flow_Advanced[2] = 1;
    Flow_Lines_Fill(f.Point, 6, 0), Flow_Lines_Fill(f.Point2, 3, 0), Flow_Lines_Fill(f.Tria, 3, 0),
        Flow_Lines_Fill(f.Quad, 4, 0);
    Flow_Lines_Fill(f.Tria_Word, 1, 0), Flow_Lines_Fill(f.Tria_Flag, 1, 0),
        Flow_Lines_Fill(f.Tria_Real, 3, 0);
    for (auto& w : f.Geometry_State) w = 3;
    f.nPoint = 2, f.nPoint2 = 1, f.nTria = 1, f.nQuad = 1;

    PST_Reset_Flow_Lines_3D(f);

    EXPECT_EQ(f.State[0], 0);
    EXPECT_EQ(f.State[1], 0);
    for (double r : f.Reader_Real) EXPECT_EQ(r, -9999999.0);
    for (const auto& row : f.Reader_Vector)
        for (double v : row) EXPECT_EQ(v, 7.0);
    EXPECT_EQ(f.List_Choice, 1);
    EXPECT_EQ(f.Horizontal, 1);
    EXPECT_EQ(f.Vertical, 0);
    EXPECT_EQ(f.Rotational, 0);
    EXPECT_EQ(f.nHorizontal, 32);
    EXPECT_EQ(f.nVertical, 32);
    EXPECT_EQ(f.nRotational, 32);
    EXPECT_EQ(f.Min_Count, 0);
    EXPECT_EQ(f.Max_Count, 256);
    EXPECT_EQ(f.Factor, 2.5);
    EXPECT_EQ(f.Flow_Advanced[0], 1);
    EXPECT_EQ(f.Flow_Advanced[1], 0);
    EXPECT_EQ(f.Flow_Advanced[2], 1);
    EXPECT_FALSE(f.Point.Allocated());
    EXPECT_FALSE(f.Point2.Allocated());
    EXPECT_FALSE(f.Tria.Allocated());
    EXPECT_FALSE(f.Quad.Allocated());
    EXPECT_FALSE(f.Tria_Word.Allocated());
    EXPECT_FALSE(f.Tria_Flag.Allocated());
    EXPECT_FALSE(f.Tria_Real.Allocated());
    for (auto w : f.Geometry_State) EXPECT_EQ(w, 0);
    EXPECT_EQ(f.nPoint + f.nPoint2 + f.nTria + f.nQuad, 0);
}

TEST(Flow_Lines, NewRecordsStartInTheResetState) {
    PST_Flow_3D f3, r3;
    PST_Reset_Flow_Lines_3D(r3);
    EXPECT_EQ(f3.List_Choice, r3.List_Choice);
    EXPECT_EQ(f3.nHorizontal, r3.nHorizontal);
    EXPECT_EQ(f3.Max_Count, r3.Max_Count);
    EXPECT_EQ(f3.Factor, r3.Factor);
    EXPECT_EQ(f3.Reader_Real[5], r3.Reader_Real[5]);

    PST_Flow_2D f2;
    EXPECT_EQ(f2.Bound[11], -9999999.0);
    EXPECT_EQ(f2.Options & 0xFFFF, 1);
    EXPECT_EQ(f2.Options >> 16, 1);
    EXPECT_EQ(f2.Factor, 2.5);
}

TEST(Flow_Lines, Grow3DSizesEachListToItsCountKeepingContents) {
    PST_Flow_3D f;
    Flow_Lines_Fill(f.Point, 6, 10); // two points already built
    Flow_Lines_Fill(f.Tria_Flag, 2, 0);
    f.nPoint = 10, f.nPoint2 = 0, f.nTria = 4, f.nQuad = 2;

    PST_Grow_Flow_Lines_3D(f);

    EXPECT_EQ(f.Point.Count(), 30);
    EXPECT_FALSE(f.Point2.Allocated());
    EXPECT_EQ(f.Tria.Count(), 12);
    EXPECT_EQ(f.Quad.Count(), 8);
    EXPECT_EQ(f.Tria_Word.Count(), 4);
    EXPECT_EQ(f.Tria_Flag.Count(), 4);
    EXPECT_EQ(f.Tria_Real.Count(), 12);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(f.Point(i), 10 + i);
    for (int i = 7; i <= 30; ++i) EXPECT_EQ(f.Point(i), 0.0);
    EXPECT_EQ(f.Tria_Flag(2), 2);
    EXPECT_EQ(f.Tria_Flag(3), 0);
    EXPECT_EQ(f.nPoint, 10); // counts are the caller's
    EXPECT_EQ(f.nTria, 4);

    f.nPoint = 0, f.nTria = -1, f.nQuad = 0;
    PST_Grow_Flow_Lines_3D(f);
    EXPECT_FALSE(f.Point.Allocated());
    EXPECT_FALSE(f.Tria.Allocated());
    EXPECT_FALSE(f.Tria_Flag.Allocated());
    EXPECT_FALSE(f.Quad.Allocated());
}

TEST(Flow_Lines, Reset2DRestoresDefaultsAndKeepsGridAdvanced) {
    PST_Flow_2D f;
    f.State[0] = 1;
    for (double& b : f.Bound) b = 3.0;
    f.Options = 0;
    f.Factor = 1.0;
    f.Grid_Advanced[0] = 1, f.Grid_Advanced[1] = 1, f.Grid_Advanced[2] = 1;
    Flow_Lines_Fill(f.Point, 3, 0), Flow_Lines_Fill(f.List1, 2, 0), Flow_Lines_Fill(f.List2, 2, 0),
        Flow_Lines_Fill(f.Flag1, 1, 0);
    Flow_Lines_Fill(f.Flag2, 1, 0), Flow_Lines_Fill(f.Value1, 1, 0), Flow_Lines_Fill(f.Value2, 1, 0);
    for (auto& w : f.Setting) w = 9;

    PST_Reset_Flow_Lines_2D(f);

    EXPECT_EQ(f.State[0], 0);
    for (double b : f.Bound) EXPECT_EQ(b, -9999999.0);
    EXPECT_EQ(f.Options, FLOW2D_OPTIONS_DEFAULT);
    EXPECT_EQ(f.Factor, 2.5);
    for (auto g : f.Grid_Advanced) EXPECT_EQ(g, 1);
    EXPECT_FALSE(f.Point.Allocated() || f.List1.Allocated() || f.List2.Allocated() || f.Flag1.Allocated() ||
                 f.Flag2.Allocated() || f.Value1.Allocated() || f.Value2.Allocated());
    for (auto w : f.Setting) EXPECT_EQ(w, 0);
}

TEST(Flow_Lines, Grow2DSizesThePointListsAndLeavesTheWordLists) {
    PST_Flow_2D f;
    Flow_Lines_Fill(f.Point, 3, 0);
    Flow_Lines_Fill(f.Value1, 1, 4);
    Flow_Lines_Fill(f.List1, 7, 0);
    PST_Grow_Flow_Lines_2D(f, 4);
    EXPECT_EQ(f.Point.Count(), 12);
    EXPECT_EQ(f.Flag1.Count(), 4);
    EXPECT_EQ(f.Flag2.Count(), 4);
    EXPECT_EQ(f.Value1.Count(), 4);
    EXPECT_EQ(f.Value2.Count(), 4);
    EXPECT_EQ(Flow_Lines_Values(f.Value1), (std::vector<double>{5, 0, 0, 0}));
    EXPECT_EQ(f.Point(3), 3.0);
    EXPECT_EQ(f.List1.Count(), 7);
    EXPECT_FALSE(f.List2.Allocated());

    PST_Grow_Flow_Lines_2D(f, 0);
    EXPECT_FALSE(f.Point.Allocated() || f.Flag1.Allocated() || f.Value2.Allocated());
    EXPECT_EQ(f.List1.Count(), 7);
}

TEST(Flow_Lines, GrainFlowGrowsFiveValuesPerItemAndFreeEmptiesIt) {
    PST_Grain_2D g;
    PST_Grow_Grain_Flow_2D(g.Value, 1);
    for (int i = 1; i <= 5; ++i) g.Value(i) = i;
    g.nItem = 1;
    PST_Grow_Grain_Flow_2D(g.Value, 7);
    ASSERT_EQ(g.Value.Count(), 35);
    EXPECT_EQ(g.Value(5), 5.0);
    EXPECT_EQ(g.Value(6), 0.0);

    PST_Grow_Grain_Flow_2D(g.Value, 0);
    EXPECT_FALSE(g.Value.Allocated());

    PST_Grow_Grain_Flow_2D(g.Value, 2);
    PST_Free_Grain_Flow_2D(g);
    EXPECT_FALSE(g.Value.Allocated());
    EXPECT_EQ(g.nItem, 0);
}

TEST(Flow_Lines, FreeTrackingKeepsTheOpenDialogKnown) {
    PST_Track t;
    t.Dialog = 4711;
    for (auto& w : t.Dialog_State) w = 2;
    Flow_Lines_Fill(t.Location, 2, 0), Flow_Lines_Fill(t.Point_Real, 4, 0), Flow_Lines_Fill(t.Point, 6, 0),
        Flow_Lines_Fill(t.Point_Word, 2, 0);
    Flow_Lines_Fill(t.Value, 2, 0);
    t.nPoint = 2;
    for (double& r : t.Real) r = 1.0;
    t.Last_Word = 3;

    PST_Free_Tracking(t);

    EXPECT_EQ(t.Dialog, 4711);
    for (auto w : t.Dialog_State) EXPECT_EQ(w, 2);
    EXPECT_FALSE(t.Location.Allocated() || t.Point_Real.Allocated() || t.Point.Allocated() ||
                 t.Point_Word.Allocated() || t.Value.Allocated());
    EXPECT_EQ(t.nPoint, 0);
    for (double r : t.Real) EXPECT_EQ(r, 0.0);
    EXPECT_EQ(t.Last_Word, 0);
}

TEST(Flow_Lines, TypedLineCountIsTakenAsMagnitudeAndHeldToTheBounds) {
    struct Case {
        std::string typed;
        bool accepted;
        int count; // expected count (the old one, 17, when not accepted)
        std::string box;
    };
    const std::vector<Case> cases = {
        {"300", true, 256, "Maximum # of Flow Line is 256"},
        {"-20", true, 20, ""},
        {" 256 ", true, 256, ""},
        {"0", true, 0, ""},
        {"-2147483648", true, 256, "Maximum # of Flow Line is 256"},
        {"", false, 17, "Enter # of Flow Line...!"},
        {"   ", false, 17, "Enter # of Flow Line...!"},
        {"ten", false, 17, "Enter # of Flow Line...!"},
    };
    PST_Flow_3D f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Scoped_Hook_Recorder rec;
        std::int32_t count = 17;
        EXPECT_EQ(PST_Flow_Line_Count(f, c.typed, count), c.accepted);
        EXPECT_EQ(count, c.count);
        if (c.box.empty()) {
            EXPECT_TRUE(rec.Boxes.empty());
        } else {
            ASSERT_EQ(rec.Boxes.size(), 1u);
            EXPECT_EQ(rec.Boxes[0].Text, c.box);
        }
    }

    // A raised minimum holds small counts up.
    f.Min_Count = 4;
    Scoped_Hook_Recorder rec;
    std::int32_t count = 0;
    EXPECT_TRUE(PST_Flow_Line_Count(f, "-2", count));
    EXPECT_EQ(count, 4);
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(rec.Boxes[0].Text, "Minimum # of Flow Line is 4");
}

// The refusals in each language, the bound filled in; an unknown language means English.
TEST(Flow_Lines, TheRefusalsAreInTheUsersLanguage) {
    struct Case {
        std::int32_t language;
        const char *enter, *minimum, *maximum;
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH, "Enter # of Flow Line...!", "Minimum # of Flow Line is 4",
         "Maximum # of Flow Line is 256"},
        {LANGUAGE_CHINESE_SIMPLIFIED, "请输入金属流线数...!", "金属流线数的最小值为 4",
         "金属流线数的最大值为 256"},
        {LANGUAGE_CHINESE_TRADITIONAL, "請輸入金屬流線數...!", "金屬流線數的最小值為 4",
         "金屬流線數的最大值為 256"},
        {LANGUAGE_JAPANESE, "鍛流線の数を入力してください...!", "鍛流線の数の最小値は 4 です",
         "鍛流線の数の最大値は 256 です"},
        {LANGUAGE_KOREAN, "금속유동선 수를 입력하십시오...!", "금속유동선 수의 최소값은 4입니다",
         "금속유동선 수의 최대값은 256입니다"},
        {7, "Enter # of Flow Line...!", "Minimum # of Flow Line is 4", "Maximum # of Flow Line is 256"},
    };
    const std::int32_t saved = Language_Index;
    PST_Flow_3D f;
    f.Min_Count = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Language_Index = c.language;
        Scoped_Hook_Recorder rec;
        std::int32_t count = 17;
        EXPECT_FALSE(PST_Flow_Line_Count(f, "x", count));
        EXPECT_TRUE(PST_Flow_Line_Count(f, "1", count));
        EXPECT_TRUE(PST_Flow_Line_Count(f, "999", count));
        ASSERT_EQ(rec.Boxes.size(), 3u);
        EXPECT_EQ(rec.Boxes[0].Text, c.enter);
        EXPECT_EQ(rec.Boxes[1].Text, c.minimum);
        EXPECT_EQ(rec.Boxes[2].Text, c.maximum);
    }
    Language_Index = saved;
}

// Every row whole, in words that agree with the post view's texts.
TEST(Flow_Lines, RefusalTableIsWholeAndAgreesWithThePostView) {
    EXPECT_EQ(Translation_Table_Faults({FLOW_LINE_COUNT_TEXTS}), "");
    EXPECT_EQ(Translation_Table_Faults({FLOW_LINE_COUNT_TEXTS, POST_VIEW_TEXTS}), "");
}
