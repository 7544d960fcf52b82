// The centre line of 2-D models: which windows draw it and over which height, its margin (a tenth of
// the tallest model, kept until the project closes or another result is shown), its stipple and
// colour, and its pixels on the screen in a 2-D project and none in a 3-D one.
#include "gl/center_line.h"
#include "gl/frame_draw.h"
#include "gl_paint_widget.h"
#include "model/module_init.h"
#include "model/records/tool_module.h"
#include "model_fixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

// A body with nodes whose stored box spans y0 .. y1 (x and z 1 .. 2).
Model Center_Line_Body(double y0, double y1) {
    Model m;
    m.V3.nXYZ = 1;
    m.V3.XYZ.Alloc(3);
    const double range[6] = {1, 2, y0, y1, 1, 2};
    std::copy(range, range + 6, m.Range);
    return m;
}

class Center_Line : public ::testing::Test {
protected:
    void SetUp() override {
        fixtures::Reset_Modules();
        PRJ.Info.Type = 2;
        MDI.Axis[2] = 1;
        background_ = Tool.Background_Mode;
        Tool.Background_Mode = 0;
    }
    void TearDown() override {
        fixtures::Reset_Modules();
        MDI.Axis[2] = 1;
        Tool.Background_Mode = background_;
    }

    // Project window of workpiece 1, moved 200 to the right in view coordinates (pixels below).
    static std::int32_t Project_Window(double y0, double y1) {
        PRJ_Resize_WPCS(PRJ.WPCS, 1);
        PRJ.WPCS(1) = Center_Line_Body(y0, y1);
        Window_View& w = fixtures::New_Window(MDI_KIND_PROJECT, 30, 1);
        w.View_Matrix[3] = 200;
        return MDI.nMDI;
    }

    // The line's two ends (x, y of each) and the draw items, or nothing.
    static std::vector<double> Ends(std::int32_t window) {
        Frame_List list;
        View_Draw_Center_Line(window, list);
        std::vector<double> out;
        for (const Frame_Item& i : list.Items)
            if (i.What == Frame_Item::Kind::Draw)
                for (int v = i.First; v < i.First + i.Count; ++v)
                    out.insert(out.end(), {list.Vertex[3 * v], list.Vertex[3 * v + 1]});
        return out;
    }

    // A post-processing window over the stage of the current step, its entries by kind and hidden flag.
    static std::int32_t Post_Window(const std::vector<std::pair<std::int32_t, bool>>& entries) {
        PST_Resize_Step_Directory(PST.Step, 1);
        PST.Step.nStep = PST.Step.Current = 1;
        PST.Step.Stage_Word(1) = Model_Word(1, 0);
        PST_Resize_PROC(PST.PROC, 1);
        PST.nPROC = 1;
        PST_Stage& stage = PST.PROC(1);
        PST_Resize_Model_List(stage.Models, static_cast<std::int32_t>(entries.size()));
        stage.nMODL = static_cast<std::int32_t>(entries.size());
        Model_Array_Resize(PST.WPCS, PST.nWPCS, 1);
        PST.WPCS(1) = Center_Line_Body(0, 10);
        Model_Array_Resize(PST.UDIE, PST.nUDIE, 1);
        PST.UDIE(1) = Center_Line_Body(12, 30);
        for (std::size_t k = 0; k < entries.size(); ++k) {
            PST_Stage_Model& e = stage.Models(static_cast<std::int32_t>(k + 1));
            e.Kind = entries[k].first;
            e.Index = 1;
            e.Display_Word = Model_Word(entries[k].second ? -1 : 1, -1);
        }
        fixtures::New_Window(MDI_KIND_POSTPROCESSING);
        return MDI.nMDI;
    }

    std::uint8_t background_ = 0;
};

} // namespace

// The line over the shown models' height, a margin of a tenth of the tallest model beyond both
// ends, stippled 4 x 0xFF99 and switched off after, white on the shaded background, black on the
// flat one; nothing in a 3-D project or with the menu item unchecked.
TEST_F(Center_Line, AStippledLineBeyondTheModelsOfA2DProject) {
    const std::int32_t window = Project_Window(50, 250);
    EXPECT_EQ(Ends(window), (std::vector<double>{200, 30, 200, 270}));
    EXPECT_DOUBLE_EQ(MDI.Axis_Length, 20);
    Frame_List list;
    View_Draw_Center_Line(window, list);
    std::vector<Frame_Item::Kind> kinds;
    for (const Frame_Item& i : list.Items) kinds.push_back(i.What);
    EXPECT_EQ(kinds, (std::vector<Frame_Item::Kind>{Frame_Item::Kind::Stipple, Frame_Item::Kind::Enable,
                                                    Frame_Item::Kind::Draw, Frame_Item::Kind::Disable}));
    EXPECT_EQ(list.Items[0].Stipple_Factor, 4);
    EXPECT_EQ(list.Items[0].Stipple_Pattern, 0xFF99);
    EXPECT_EQ(list.Items[1].Cap, Frame_Cap::Line_Stipple);
    EXPECT_EQ(list.Items[2].Primitive, Frame_Primitive::Lines);
    EXPECT_EQ(list.Color[0], 255);
    Tool.Background_Mode = 1;
    Frame_List flat;
    View_Draw_Center_Line(window, flat);
    ASSERT_FALSE(flat.Color.empty());
    EXPECT_EQ(flat.Color[0], 0);

    PRJ.Info.Type = Model_Word(-2, 0);
    EXPECT_EQ(Ends(window).size(), 4u);
    for (std::int32_t type : {0, 3, -3}) {
        PRJ.Info.Type = type;
        EXPECT_TRUE(Ends(window).empty()) << type;
    }
    PRJ.Info.Type = 2;
    MDI.Axis[2] = -1;
    EXPECT_TRUE(Ends(window).empty());
}

// Which windows draw a line, and over which models: a project or workspace window its one model, a
// pre- or post-processing window the shown models of its stage; the margin from the tallest model of
// all (the post upper die, 18 high, here).
TEST_F(Center_Line, WindowsAndTheModelsTheyShow) {
    struct Case {
        const char* What;
        std::function<std::int32_t()> Make;
        std::vector<double> Ends;
    };
    const auto workspace = [](std::int32_t sub_kind) {
        Model_Array_Resize(WSP.Model, WSP.nModel, 1);
        WSP.Model(1) = Center_Line_Body(5, 15);
        fixtures::New_Window(MDI_KIND_WORKSPACE, sub_kind, 1);
        return MDI.nMDI;
    };
    const auto pre = [](std::int32_t stage, bool hidden) {
        PRE_Resize_Model1(PRE.WPCS, 1);
        PRE.WPCS(1) = Center_Line_Body(-4, 6);
        PRE_Resize_PROC(PRE.PROC, 1);
        PROC& s = PRE.PROC(1);
        PRE_Resize_Models(s.Models, 1);
        s.nMODL = 1;
        s.Models(1).Kind = 31;
        s.Models(1).Index = 1;
        s.Models(1).Display_Word = Model_Word(hidden ? -2 : 2, -1);
        fixtures::New_Window(MDI_KIND_PREPROCESSING, 0, stage);
        return MDI.nMDI;
    };
    const Case cases[] = {
        {"post: both bodies",
         [] {
             return Post_Window({{30, false}, {34, false}});
         },
         {0, -1.8, 0, 31.8}},
        {"post: the die hidden",
         [] {
             return Post_Window({{30, false}, {35, true}});
         },
         {0, -1.8, 0, 11.8}},
        {"post: a lower die the step lacks",
         [] {
             return Post_Window({{30, true}, {38, false}});
         },
         {}},
        {"post: all hidden",
         [] {
             return Post_Window({{30, true}, {34, true}});
         },
         {}},
        {"post: mirror copies shown",
         [] {
             const std::int32_t w = Post_Window({{30, false}});
             PST.Mirror.On = Model_Word(1, 3);
             return w;
         },
         {}},
        {"post: no current step",
         [] {
             const std::int32_t w = Post_Window({{30, false}});
             PST.Step.Current = 0;
             return w;
         },
         {}},
        {"workspace model", [&] { return workspace(30); }, {0, 3.2, 0, 16.8}},
        {"workspace die kind", [&] { return workspace(34); }, {}},
        {"pre-processing stage", [&] { return pre(1, false); }, {0, -5.8, 0, 7.8}},
        {"pre-processing stage hidden", [&] { return pre(1, true); }, {}},
        {"pre-processing stage missing", [&] { return pre(2, false); }, {}},
        {"project symmetry plane",
         [] {
             Project_Window(0, 10);
             MDI.MDI_Table(MDI.nMDI).Sub_Kind = 16;
             return MDI.nMDI;
         },
         {}},
        {"project model beyond the list",
         [] {
             Project_Window(0, 10);
             MDI.MDI_Table(MDI.nMDI).Index = 2;
             return MDI.nMDI;
         },
         {}},
        {"graph window", [] { return (fixtures::New_Window(MDI_KIND_GRAPH_FIRST), MDI.nMDI); }, {}},
        {"plot window", [] { return (fixtures::New_Window(MDI_KIND_PLOT), MDI.nMDI); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        fixtures::Reset_Modules();
        PRJ.Info.Type = 2;
        // Every case holds the post bodies, so that the margin is the same.
        Model_Array_Resize(PST.UDIE, PST.nUDIE, 1);
        PST.UDIE(1) = Center_Line_Body(12, 30);
        const std::int32_t window = c.Make();
        const std::vector<double> ends = Ends(window);
        ASSERT_EQ(ends.size(), c.Ends.size());
        for (std::size_t k = 0; k < ends.size(); ++k) EXPECT_NEAR(ends[k], c.Ends[k], 1e-5) << k;
    }
}

// The margin: none while every model is flat (tried again at each drawing), then a tenth of the
// tallest model, kept while models change, computed anew for another result and after the project
// closes.
TEST_F(Center_Line, TheMarginFollowsTheProjectAndTheShownResult) {
    const std::int32_t window = Project_Window(7, 7);
    EXPECT_TRUE(Ends(window).empty());
    EXPECT_LT(MDI.Axis_Length, 1e-12);
    PRJ.WPCS(1) = Center_Line_Body(0, 40);
    EXPECT_EQ(Ends(window), (std::vector<double>{200, -4, 200, 44}));
    // A taller model later in the same project keeps the margin.
    PRJ.WPCS(1) = Center_Line_Body(0, 400);
    EXPECT_EQ(Ends(window), (std::vector<double>{200, -4, 200, 404}));
    // Another result shown: its bodies count.
    PST.File.Set("/results/run2.q2dsrf");
    PST.File_Time = 1234;
    EXPECT_EQ(Ends(window), (std::vector<double>{200, -40, 200, 440}));
    // The same file written again.
    PRJ.WPCS(1) = Center_Line_Body(0, 100);
    EXPECT_EQ(Ends(window), (std::vector<double>{200, -40, 200, 140}));
    PST.File_Time = 1235;
    EXPECT_EQ(Ends(window), (std::vector<double>{200, -10, 200, 110}));

    // Another project: closing this one resets the records and the windows.
    Init_Modules(1);
    PRJ.Info.Type = 2;
    const std::int32_t next = Project_Window(0, 60);
    EXPECT_EQ(Ends(next), (std::vector<double>{200, -6, 200, 66}));
}

// On the screen: the line's stippled pixels in a 2-D project's window over the models' height and
// the margin, none beyond; no pixel in a 3-D project.
TEST_F(Center_Line, PixelsOnTheScreenIn2DAndNoneIn3D) {
    Test_Application();
    const std::int32_t window = Project_Window(50, 250);
    const auto column = [window](std::int32_t type) {
        PRJ.Info.Type = type;
        GL_Paint_Widget widget(400, 300, [window](int, int) { View_Draw_Center_Line(window); });
        const QImage picture = widget.Picture();
        EXPECT_FALSE(picture.isNull());
        std::vector<int> lit;
        for (int y = 0; y < 300; ++y)
            for (int x = 198; x <= 202; ++x)
                if (!picture.isNull() && GL_Paint_Widget::Pixel(picture, x, y) == QColor(255, 255, 255))
                    lit.push_back(y);
        int elsewhere = 0;
        for (int y = 0; y < 300 && !picture.isNull(); ++y)
            for (int x = 0; x < 400; ++x)
                if ((x < 198 || x > 202) && GL_Paint_Widget::Pixel(picture, x, y) != QColor(0, 0, 0))
                    ++elsewhere;
        EXPECT_EQ(elsewhere, 0);
        return lit;
    };
    const std::vector<int> lit = column(2);
    ASSERT_FALSE(lit.empty());
    EXPECT_GE(lit.front(), 29);
    EXPECT_LE(lit.back(), 270);
    // Stippled: about 10 of every 16 pixels lit over the 240 of the line, with gaps between.
    EXPECT_GT(lit.size(), 120u);
    EXPECT_LT(lit.size(), 190u);
    EXPECT_LT(lit.front(), 40);
    EXPECT_GT(lit.back(), 260);
    EXPECT_TRUE(column(3).empty());
}
