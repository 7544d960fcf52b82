// Post-processing stage lists rebuilt from hand-built project trees: which entries each stage gets,
// in which order and with which numbers, and what an entry carries.
#include "model/post_view/post_stage_lists.h"

#include "mesh/color_module.h"
#include "mesh/model_record.h"
#include "model/module_init.h"
#include "model/post_view/post_window_upkeep.h"
#include "model/records/post_record.h"
#include "model/records/project_record.h"
#include "model/shell/window_table.h"
#include "platform/log.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// One tree item: kind, ordinal and the position (in the case's list, from 1) of its parent, 0 the
// root.
struct Item {
    // A parent must stand before its children in the list, because Build looks up its entry number
    // among the items already appended.
    std::int32_t Kind, Ordinal, Parent;
};
using Entries = std::vector<std::pair<int, int>>; // (kind, number) per entry

class PST_Stage_Lists : public ::testing::Test {
protected:
    // The tests share the global PRJ, PST and MDI records. The modules are initialised first,
    // since the sizes and model values below are laid on top of that state.
    void SetUp() override {
        Init_Module_PRJ(0);
        Init_Module_PST(0);
        Init_Module_Color(0);
        MDI_Init(MDI);
        // Three models per family cover the largest model ordinal in the trees. An item with a
        // higher one would need larger arrays here too.
        PRJ_Resize_WPCS(PRJ.WPCS, 3);
        PRJ_Resize_UDIE(PRJ.UDIE, 3);
        PRJ_Resize_LDIE(PRJ.LDIE, 3);
        for (int k = 1; k <= 3; ++k) {
            for (Model* m : {&PRJ.WPCS(k), &PRJ.UDIE(k), &PRJ.LDIE(k)}) {
                // Box and first colour byte tell the models apart: number 2 gets the box 20 .. 25
                // and the colour 2, 2, 3, so values taken from a wrong model show up.
                for (int c = 0; c < 6; ++c) m->Range[c] = k * 10 + c;
                m->Color[0] = static_cast<std::uint8_t>(k), m->Color[1] = 2, m->Color[2] = 3,
                m->Color[3] = 44;
            }
        }
    }
    void TearDown() override {
        // A test's sink captures a local vector of that test, so it has to go before a later test
        // can trigger a fit.
        PST_Set_Zoom_Extents_Sink(nullptr);
        Init_Module_PRJ(0);
        Init_Module_PST(0);
        MDI_Init(MDI);
    }

    // ids keeps the entry number for each list position: an item {30, 1, 3} is appended under
    // ids[2], the entry of the third item.
    static void Build(const std::vector<Item>& items) {
        PRJ_Tree_Item& t = PRJ.Tree_Item;
        PRJ_Restart_Items(t, PRJ_Label_Text("Project"));
        std::vector<std::int32_t> ids;
        for (const Item& i : items)
            ids.push_back(PRJ_Append_Item(t, PRJ_Label_Text("item"), i.Kind, i.Ordinal,
                                          i.Parent == 0 ? 0 : ids[static_cast<std::size_t>(i.Parent - 1)]));
    }

    static std::vector<Entries> Lists() {
        std::vector<Entries> lists;
        for (int s = 1; s <= PST.nPROC; ++s) {
            Entries e;
            // Reads up to nMODL, not Models.Count(), because the storage can be larger than the
            // list, for example 11 places for 3 entries.
            for (int r = 1; r <= PST.PROC(s).nMODL; ++r)
                e.emplace_back(PST.PROC(s).Models(r).Kind, PST.PROC(s).Models(r).Index);
            lists.push_back(e);
        }
        return lists;
    }
};

TEST_F(PST_Stage_Lists, EntriesPerStageFollowTheTreeAsThePaneShowsIt) {
    struct Case {
        const char* Name;
        std::vector<Item> Tree;
        std::vector<Entries> Expected;
    };
    // Numbers come from counting within a stage and family, not from the tree's ordinals: the
    // lower die {38, 3, 7} is expected as {38, 1}. A die group with no model below it still takes
    // a number, so the second upper-die group of the pane order case gives {34, 2}.
    const std::vector<Case> cases = {
        {"two workpieces, an empty upper-die group, a lower die",
         {{1, 1, 0},
          {2, 1, 0},
          {10, 1, 2},
          {30, 1, 3},
          {30, 2, 3},
          {12, 1, 2},
          {14, 1, 2},
          {38, 3, 7},
          {17, 1, 2}},
         {{{30, 1}, {30, 2}, {34, 1}, {38, 1}}}},
        {"models one level deeper (below a group inside the group): no entry for either group",
         {{2, 1, 0}, {10, 1, 1}, {11, 2, 2}, {30, 2, 3}, {12, 1, 1}, {34, 1, 5}},
         {{{30, 1}, {34, 1}}}},
        {"numbers restart in every stage and family",
         {{2, 1, 0},
          {10, 1, 1},
          {30, 1, 2},
          {12, 1, 1},
          {34, 1, 4},
          {34, 2, 4},
          {2, 2, 0},
          {10, 2, 7},
          {30, 2, 8},
          {12, 2, 7},
          {34, 3, 10},
          {14, 2, 7}},
         {{{30, 1}, {34, 1}, {34, 2}}, {{30, 1}, {34, 1}, {38, 1}}}},
        // The table holds the upper-die group before the workpiece group; the pane (and the walk)
        // shows workpiece groups first.
        {"pane order, not table order",
         {{2, 1, 0}, {12, 1, 1}, {34, 2, 2}, {10, 1, 1}, {30, 3, 4}, {12, 2, 1}},
         {{{30, 1}, {34, 1}, {34, 2}}}},
        {"a stage without groups keeps an empty list", {{2, 1, 0}, {2, 2, 0}, {10, 1, 2}}, {{}, {{30, 1}}}},
    };
    // There is no reset between cases. The third leaves two stages behind, so the fourth also
    // checks that the stage count goes back to 1.
    for (const Case& c : cases) {
        Build(c.Tree);
        PST_Extract_List_Update();
        EXPECT_EQ(Lists(), c.Expected) << c.Name;
        EXPECT_EQ(PST.nPROC, static_cast<int>(c.Expected.size())) << c.Name;
    }
}

TEST_F(PST_Stage_Lists, EntriesCarryTheirModelsColourAndBoxOrTheGroupDefaults) {
    // The ordinals 2 and 3 differ from the entries' own numbers, which are all 1, so a model
    // looked up by entry number would bring the values of model 1 and fail.
    Build({{2, 1, 0}, {10, 1, 1}, {30, 2, 2}, {12, 1, 1}, {34, 3, 4}, {14, 1, 1}});
    PST_Extract_List_Update();
    ASSERT_EQ(PST.PROC(1).nMODL, 3);
    const PST_Stage_Model& wp = PST.PROC(1).Models(1);
    const PST_Stage_Model& upper = PST.PROC(1).Models(2);
    const PST_Stage_Model& lower = PST.PROC(1).Models(3);
    // Workpieces: Shade + Mesh, opaque, light grey, the model's box.
    EXPECT_EQ(wp.Display_Word, Model_Word(3, -1));
    EXPECT_EQ(wp.Display_Word_2, wp.Display_Word);
    EXPECT_EQ((std::vector<int>{wp.Color[0], wp.Color[1], wp.Color[2]}), (std::vector<int>{224, 224, 224}));
    EXPECT_EQ(std::vector<double>(wp.Range, wp.Range + 6), (std::vector<double>{20, 21, 22, 23, 24, 25}));
    // Dies: Shade, transparent, the model's four colour bytes and box.
    EXPECT_EQ(upper.Display_Word, Model_Word(1, 1));
    EXPECT_EQ((std::vector<int>{upper.Color[0], upper.Color[1], upper.Color[2], upper.Flag}),
              (std::vector<int>{3, 2, 3, 44}));
    EXPECT_EQ(upper.Range[0], 30.0);
    // A die group without a model: white with the current fourth value, empty box.
    EXPECT_EQ((std::vector<int>{lower.Color[0], lower.Color[1], lower.Color[2], lower.Flag}),
              (std::vector<int>{255, 255, 255, Color.Alpha & 0xFF}));
    EXPECT_EQ(std::vector<double>(lower.Range, lower.Range + 6), std::vector<double>(6, 0.0));
    for (const PST_Stage_Model* e : {&wp, &upper, &lower}) {
        EXPECT_EQ(e->Reserved, 0); // not highlighted
        EXPECT_EQ(e->Display_Word_3, 0);
    }
}

TEST_F(PST_Stage_Lists, ARebuildStartsFromScratchKeepsStorageAndFitsALoadedResult) {
    Build({{2, 1, 0}, {10, 1, 1}, {30, 1, 2}, {30, 2, 2}, {30, 3, 2}});
    PST_Extract_List_Update();
    ASSERT_EQ(PST.PROC(1).nMODL, 3);
    EXPECT_EQ(PST.PROC(1).Models.Count(), 11); // grown to r + 10 at the first entry
    // A mark planted in the old entry: the second rebuild has to write 0 over it although the
    // storage is reused.
    PST.PROC(1).Models(1).Reserved = 1;

    std::vector<std::int32_t> fitted;
    PST_Set_Zoom_Extents_Sink([&](std::int32_t id) { fitted.push_back(id); });
    // A fit needs a post-processing document and a current step within 1 .. nStep. Document 2 and
    // step 2 of 2 supply them, so the next rebuild must report exactly one fit, for document 2.
    MDI_Resize(MDI.MDI_Table, 2);
    MDI.MDI_Table(2).Kind = MDI_KIND_POSTPROCESSING;
    PST_Resize_Step_Directory(PST.Step, 2);
    PST.Step.nStep = 2;
    PST.Step.Current = 2;
    std::vector<std::string> log;
    Log_Capture(&log);
    Build({{2, 1, 0}, {10, 1, 1}, {30, 1, 2}});
    PST_Extract_List_Update();
    Log_Capture(nullptr);
    EXPECT_EQ(PST.PROC(1).nMODL, 1);
    EXPECT_EQ(PST.PROC(1).Models.Count(), 11);
    EXPECT_EQ(PST.PROC(1).Models(1).Reserved, 0);
    EXPECT_EQ(fitted, std::vector<std::int32_t>{2});
    EXPECT_EQ(log,
              (std::vector<std::string>{"Menu_Popup_PST_Extract_Caret 1", "Menu_Popup_PST_Extract_Child 1"}));
}

TEST_F(PST_Stage_Lists, HasModelSearchesEveryDepthAndKeepsASetFlag) {
    Build({{2, 1, 0}, {10, 1, 1}, {11, 2, 2}, {30, 1, 3}, {12, 1, 1}, {70, 1, 5}});
    // The flag is raised but not cleared: entry 6 has only a friction item below it, so 0 stays 0
    // and 1 stays 1. Entry 5 is itself a model yet gives 0, because only what lies below an entry
    // counts. 99 is past the seven entries and leaves the flag alone.
    struct Case {
        std::int32_t Entry, Flag_Before, Flag_After;
    };
    // Entries: 2 stage, 3 workpiece group, 4 a group inside it, 5 model, 6 upper-die group, 7 friction.
    for (const Case& c :
         std::vector<Case>{{2, 0, 1}, {3, 0, 1}, {4, 0, 1}, {5, 0, 0}, {6, 0, 0}, {6, 1, 1}, {99, 0, 0}}) {
        std::int32_t flag = c.Flag_Before;
        PRJ_Tree_Has_Model(c.Entry, flag);
        EXPECT_EQ(flag, c.Flag_After) << c.Entry;
    }
}

} // namespace
