// Labels and colours of the post-processing window: they act on the highlighted entries of every
// post-processing stage and pass on to the bodies those entries stand for; the colour also reaches
// the highlighted pre-processing entries, their display copies and the project's models.
#include "../qt_test_app.h"

#include "app/mdi_menu_command.h"
#include "app/shell.h"
#include "app/tool_commands.h"
#include "app/view_commands.h"
#include "mesh/color_module.h"
#include "mesh/model_record.h"
#include "model/module_init.h"
#include "model/records/post_record.h"
#include "model/records/preprocessor_module.h"
#include "model/records/project_record.h"
#include "model/shell/window_table.h"
#include "model/stages/tree_highlight.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using Bytes = std::array<int, 4>;
Bytes Of(const std::uint8_t c[4]) { return {c[0], c[1], c[2], c[3]}; }
Bytes Of(const PST_Stage_Model& e) { return {e.Color[0], e.Color[1], e.Color[2], e.Flag}; }

// Two post-processing stages over two post bodies per family; the highlighted entries are marked
// below. One pre-processing stage with a highlighted upper die 2 and an unhighlighted workpiece 1.
// Document 1 is the post-processing window, 2 the project window of upper die 2.
class Post_Window_Display : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Application();
        saved_color_ = Color;
        Init_Module_PST(0);
        Init_Module_PRE(0);
        Init_Module_PRJ(0);
        MDI_Init(MDI);
        PST_Resize_WPCS(PST.WPCS, 2);
        PST_Resize_Upper_Die(PST.UDIE, 2);
        PST_Resize_PROC(PST.PROC, 2);
        // (kind, number, highlighted) per entry; 34 number 3 lies beyond the post upper-die count.
        const std::vector<std::array<int, 3>> stages[2] = {{{30, 1, 1}, {34, 1, 0}, {34, 3, 1}},
                                                           {{30, 2, 0}, {34, 2, 1}}};
        for (int s = 1; s <= 2; ++s) {
            const auto& list = stages[s - 1];
            PST_Resize_Model_List(PST.PROC(s).Models, static_cast<int>(list.size()));
            PST.PROC(s).nMODL = static_cast<int>(list.size());
            for (int e = 1; e <= PST.PROC(s).nMODL; ++e) {
                PST_Stage_Model& m = PST.PROC(s).Models(e);
                m.Kind = list[e - 1][0], m.Index = list[e - 1][1], m.Reserved = list[e - 1][2];
                m.Display_Word_3 = Model_Word(0, 2);
                m.Color[0] = m.Color[1] = m.Color[2] = 1, m.Flag = 1;
            }
        }
        PRJ_Resize_WPCS(PRJ.WPCS, 1);
        PRJ_Resize_UDIE(PRJ.UDIE, 2);
        PRE_Resize_Model1(PRE.WPCS, 1);
        PRE_Resize_Model2(PRE.UDIE, 2);
        PRE_Resize_PROC(PRE.PROC, 1);
        PRE_Resize_Models(PRE.PROC(1).Models, 2);
        PRE.PROC(1).nMODL = 2;
        PRE.PROC(1).Models(1).Kind = 30, PRE.PROC(1).Models(1).Index = 1;
        PRE.PROC(1).Models(2).Kind = 34, PRE.PROC(1).Models(2).Index = 2, PRE.PROC(1).Models(2).Select = 1;
        for (Model* m : {&PST.WPCS(1), &PST.WPCS(2), &PST.UDIE(1), &PST.UDIE(2), &PRJ.WPCS(1), &PRJ.UDIE(1),
                         &PRJ.UDIE(2), &PRE.WPCS(1), &PRE.UDIE(1), &PRE.UDIE(2)}) {
            std::fill(m->Color, m->Color + 4, 1);
            m->Label_Word = 0;
        }
        for (PRE_Stage_Model& e : PRE.PROC(1).Models) std::fill(e.Color, e.Color + 4, 1);
        MDI_Resize(MDI.MDI_Table, 2);
        MDI.MDI_Table(1).Kind = MDI_KIND_POSTPROCESSING;
        MDI.MDI_Table(2).Kind = MDI_KIND_PROJECT, MDI.MDI_Table(2).Sub_Kind = 34, MDI.MDI_Table(2).Index = 2;
        PRJ_Set_Tree_Caret_Sink([this] { return selected_; });
    }
    void TearDown() override {
        PRJ_Set_Tree_Caret_Sink(nullptr);
        Set_Mdi_View_Routines({});
        Init_Module_PST(0);
        Init_Module_PRE(0);
        Init_Module_PRJ(0);
        MDI_Init(MDI);
        Color = saved_color_;
    }

    std::int32_t selected_ = 5;
    Color_Module saved_color_;
};

TEST_F(Post_Window_Display, LabelsSwitchTheHighlightedEntriesOfEveryStage) {
    struct Case {
        std::int32_t Which;
        std::array<int, 2> Highlighted; // (nodes, elements) after the command
    };
    // Each call switches again: nodes 0 -> 1; then elements 2 -> 0 (any positive half counts as on).
    for (const Case& c : std::vector<Case>{{1, {1, 2}}, {0, {1, 0}}}) {
        PST_Window_Labels(1, c.Which, 0);
        for (const PST_Stage_Model* e :
             {&PST.PROC(1).Models(1), &PST.PROC(1).Models(3), &PST.PROC(2).Models(2)}) {
            EXPECT_EQ(
                (std::array<int, 2>{Model_Word_Low(e->Display_Word_3), Model_Word_High(e->Display_Word_3)}),
                c.Highlighted)
                << c.Which;
        }
        EXPECT_EQ(PST.PROC(1).Models(2).Display_Word_3, Model_Word(0, 2)) << c.Which;
        EXPECT_EQ(PST.WPCS(1).Label_Word, PST.PROC(1).Models(1).Display_Word_3);
        EXPECT_EQ(PST.UDIE(2).Label_Word, PST.PROC(2).Models(2).Display_Word_3);
        EXPECT_EQ(PST.UDIE(1).Label_Word, 0); // its entry is not highlighted
    }
    // Nothing selected in the project tree: nothing changes.
    selected_ = 0;
    const std::int32_t before = PST.PROC(1).Models(1).Display_Word_3;
    PST_Window_Labels(1, 1, 0);
    EXPECT_EQ(PST.PROC(1).Models(1).Display_Word_3, before);
}

TEST_F(Post_Window_Display, TheColourCommandColoursHighlightedBodiesEverywhere) {
    bool choose = true;
    Mdi_View_Routines r;
    r.Choose_Color = [&](const std::int32_t*) {
        if (choose) Color.Red = 10, Color.Green = 20, Color.Blue = 30, Color.Alpha = 0x1240;
        return choose;
    };
    Set_Mdi_View_Routines(r);
    Scoped_Hook_Recorder recorder;
    std::int32_t result = -1;
    selected_ = 0; // nothing selected: no colour is applied
    Mdi_Menu_Command(1, 2300, result);
    EXPECT_EQ(Of(PST.PROC(1).Models(1)), (Bytes{1, 1, 1, 1}));

    selected_ = 5;
    Mdi_Menu_Command(1, 2300, result);
    const Bytes chosen{10, 20, 30, 0x40}, plain{1, 1, 1, 1};
    EXPECT_TRUE(recorder.Boxes.empty());
    // Post-processing: highlighted entries and the bodies they name within the counts.
    EXPECT_EQ(Of(PST.PROC(1).Models(1)), chosen);
    EXPECT_EQ(Of(PST.PROC(1).Models(2)), plain);
    EXPECT_EQ(Of(PST.PROC(1).Models(3)), chosen);
    EXPECT_EQ(Of(PST.PROC(2).Models(2)), chosen);
    EXPECT_EQ(Of(PST.WPCS(1).Color), chosen);
    EXPECT_EQ(Of(PST.WPCS(2).Color), plain);
    EXPECT_EQ(Of(PST.UDIE(1).Color), plain);
    EXPECT_EQ(Of(PST.UDIE(2).Color), chosen);
    // Pre-processing: the highlighted die entry, its display copy and its project model.
    EXPECT_EQ(Of(PRE.PROC(1).Models(2).Color), chosen);
    EXPECT_EQ(Of(PRE.PROC(1).Models(1).Color), plain);
    EXPECT_EQ(Of(PRE.UDIE(2).Color), chosen);
    EXPECT_EQ(Of(PRJ.UDIE(2).Color), chosen);
    for (const Model* m : {&PRE.UDIE(1), &PRE.WPCS(1), &PRJ.UDIE(1), &PRJ.WPCS(1)})
        EXPECT_EQ(Of(m->Color), plain);

    // Cancelled: nothing changes.
    choose = false;
    Color.Red = 99;
    Mdi_Menu_Command(1, 2300, result);
    EXPECT_EQ(PRJ.UDIE(2).Color[0], 10);
}

} // namespace
