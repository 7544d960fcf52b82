// The highlight of the tree's selected item: which list entries each kind of item flags, the group
// pictures, and which stage windows a selection change repaints.
#include "model/stages/tree_highlight.h"

#include "mesh/model_record.h"
#include "model/module_init.h"
#include "model/records/post_record.h"
#include "model/records/preprocessor_module.h"
#include "model/records/project_record.h"
#include "model/records/project_tree_items.h"
#include "model/shell/window_table.h"
#include "model/stages/stage_display_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

using Flags = std::set<std::pair<int, int>>; // (stage, entry) pairs whose flag is set

// Two stages. Stage 1: workpiece group (a model, a material), upper-die group (two models, a die
// material), lower-die group (a model), symmetry item with a die type below it. Stage 2: two
// workpiece groups with a model each, an upper-die group with a model, a friction and the die heat.
// The pre-processing lists name the project models; the post-processing lists number the bodies per
// stage and family. Documents 1 and 2 show the stages, 3 is a third pre-processing window, 4 a
// project window.
class Tree_Highlight : public ::testing::Test {
protected:
    enum : std::int32_t {
        ROOT = 1,
        PROCESS,
        STAGE1,
        WGROUP1,
        UGROUP1,
        LGROUP1,
        SYMMETRY,
        WMODEL1,
        MATERIAL,
        UMODEL1,
        UMODEL2,
        DIE_MATERIAL,
        LMODEL1,
        DIE_TYPE,
        STAGE2,
        WGROUP2A,
        WGROUP2B,
        UGROUP2,
        WMODEL2,
        WMODEL3,
        UMODEL3,
        FRICTION,
        DIE_HEAT
    };

    void SetUp() override {
        Init_Module_PRJ(0);
        Init_Module_PRE(0);
        Init_Module_PST(0);
        MDI_Init(MDI);
        const struct {
            std::int32_t Kind, Ordinal, Parent;
        } items[] = {{0, 0, 0},        {1, 1, ROOT},      {2, 1, ROOT},      {10, 1, STAGE1},
                     {12, 1, STAGE1},  {14, 1, STAGE1},   {16, 1, STAGE1},   {30, 1, WGROUP1},
                     {50, 1, WGROUP1}, {34, 1, UGROUP1},  {35, 2, UGROUP1},  {52, 2, UGROUP1},
                     {38, 1, LGROUP1}, {90, 1, SYMMETRY}, {2, 2, ROOT},      {10, 2, STAGE2},
                     {10, 3, STAGE2},  {12, 2, STAGE2},   {30, 2, WGROUP2A}, {30, 3, WGROUP2B},
                     {34, 3, UGROUP2}, {70, 1, UGROUP2},  {81, 1, UGROUP2}};
        for (const auto& i : items)
            PRJ_Append_Item(PRJ.Tree_Item, PRJ_Label_Text("item"), i.Kind, i.Ordinal, i.Parent - 1);
        ASSERT_EQ(PRJ.Tree_Item.nItem, DIE_HEAT);

        PRE_Resize_PROC(PRE.PROC, 2);
        Fill_PRE(1, {{30, 1}, {34, 1}, {35, 2}, {38, 1}});
        Fill_PRE(2, {{30, 2}, {30, 3}, {34, 3}});
        PST_Resize_PROC(PST.PROC, 2);
        Fill_PST(1, {{30, 1}, {34, 1}, {34, 2}, {38, 1}});
        Fill_PST(2, {{30, 1}, {30, 2}, {34, 1}});

        MDI_Resize(MDI.MDI_Table, 4);
        for (std::int32_t id = 1; id <= 4; ++id) {
            MDI.MDI_Table(id).Kind = id <= 3 ? MDI_KIND_PREPROCESSING : MDI_KIND_PROJECT;
            MDI.MDI_Table(id).hWnd = 100 + id;
            state_[100 + id] = PRJ_WINDOW_VISIBLE;
        }
        PRE.PROC(1).iMDI = 1;
        PRE.PROC(2).iMDI = 2;

        PRJ_Stage_Window_Sinks sinks;
        sinks.Active = [this] { return active_; };
        sinks.State = [this](Window_Key w) { return state_[w]; };
        sinks.Repaint = [this](std::int32_t id) { repainted_.push_back(id); };
        sinks.Picture_Changed = [this](std::int32_t entry) { pictures_.push_back(entry); };
        PRJ_Set_Stage_Window_Sinks(sinks);
        PRJ_Tree_Reset_Pictures();
    }
    void TearDown() override {
        PRJ_Set_Stage_Window_Sinks({});
        PRJ_Set_Tree_Caret_Sink(nullptr);
        PRJ_Tree_Reset_Pictures();
        Init_Module_PRJ(0);
        Init_Module_PRE(0);
        Init_Module_PST(0);
        MDI_Init(MDI);
    }

    static void Fill_PRE(int s, const std::vector<std::pair<int, int>>& entries) {
        PROC& stage = PRE.PROC(s);
        PRE_Resize_Models(stage.Models, static_cast<int>(entries.size()));
        stage.nMODL = static_cast<int>(entries.size());
        for (int e = 1; e <= stage.nMODL; ++e)
            stage.Models(e).Kind = entries[e - 1].first, stage.Models(e).Index = entries[e - 1].second;
    }
    static void Fill_PST(int s, const std::vector<std::pair<int, int>>& entries) {
        PST_Stage& stage = PST.PROC(s);
        PST_Resize_Model_List(stage.Models, static_cast<int>(entries.size()));
        stage.nMODL = static_cast<int>(entries.size());
        for (int e = 1; e <= stage.nMODL; ++e)
            stage.Models(e).Kind = entries[e - 1].first, stage.Models(e).Index = entries[e - 1].second;
    }
    static Flags PRE_Flags() {
        Flags f;
        for (int s = 1; s <= PRE.nPROC; ++s)
            for (int e = 1; e <= PRE.PROC(s).nMODL; ++e)
                if (PRE.PROC(s).Models(e).Select != 0) f.insert({s, e});
        return f;
    }
    static Flags PST_Flags() {
        Flags f;
        for (int s = 1; s <= PST.nPROC; ++s)
            for (int e = 1; e <= PST.PROC(s).nMODL; ++e)
                if (PST.PROC(s).Models(e).Reserved != 0) f.insert({s, e});
        return f;
    }
    static std::set<std::int32_t> Marked() {
        std::set<std::int32_t> m;
        for (std::int32_t entry = 1; entry <= PRJ.Tree_Item.nItem; ++entry)
            if (PRJ_Tree_Picture_Marked(entry)) m.insert(entry);
        return m;
    }
    static Flags All_PRE() { return {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 1}, {2, 2}, {2, 3}}; }

    Window_Key active_ = 0;
    std::map<Window_Key, int> state_;
    std::vector<std::int32_t> repainted_;
    std::vector<std::int32_t> pictures_;
};

TEST_F(Tree_Highlight, EachKindOfItemHighlightsItsGroup) {
    const struct {
        const char* What;
        std::int32_t Entry;
        Flags Pre, Post;
        std::set<std::int32_t> Marked;
        std::int32_t Id;
    } cases[] = {
        {"workpiece model", WMODEL1, {{1, 1}}, {{1, 1}}, {WGROUP1}, 1},
        {"workpiece material", MATERIAL, {{1, 1}}, {{1, 1}}, {WGROUP1}, 1},
        // The upper-die group's models, but only the group's own body in the post list.
        {"die material of an upper-die group", DIE_MATERIAL, {{1, 2}, {1, 3}}, {{1, 2}}, {UGROUP1}, 1},
        {"the group itself keeps its normal picture", UGROUP1, {{1, 2}, {1, 3}}, {{1, 2}}, {}, 1},
        {"lower-die model", LMODEL1, {{1, 4}}, {{1, 4}}, {LGROUP1}, 1},
        {"die type below the symmetry item", DIE_TYPE, {}, {}, {}, 0},
        // The second workpiece group of stage 2 is its stage's body 2.
        {"model of a second workpiece group", WMODEL3, {{2, 2}}, {{2, 2}}, {WGROUP2B}, 2},
        {"friction of a die group", FRICTION, {{2, 3}}, {{2, 3}}, {UGROUP2}, 2},
        {"die heat of a die group", DIE_HEAT, {{2, 3}}, {{2, 3}}, {UGROUP2}, 2},
        {"process control", PROCESS, {}, {}, {}, 0},
    };
    for (const auto& c : cases) {
        std::int32_t id = 0;
        PRJ_Tree_Mark_Item(c.Entry, id);
        EXPECT_EQ(PRE_Flags(), c.Pre) << c.What;
        EXPECT_EQ(PST_Flags(), c.Post) << c.What;
        EXPECT_EQ(Marked(), c.Marked) << c.What;
        EXPECT_EQ(id, c.Id) << c.What;
        // Unmarking the same item leaves nothing and reports the same window.
        std::int32_t old_id = 0;
        PRJ_Tree_Unmark_Item(c.Entry, old_id);
        EXPECT_EQ(PRE_Flags(), Flags{}) << c.What;
        EXPECT_EQ(PST_Flags(), Flags{}) << c.What;
        EXPECT_EQ(Marked(), std::set<std::int32_t>{}) << c.What;
        EXPECT_EQ(old_id, c.Id) << c.What;
    }
}

TEST_F(Tree_Highlight, AStageHighlightsAllItsGroupsAndModels) {
    std::int32_t id = 0;
    PRJ_Tree_Mark_Stage(STAGE2, id);
    EXPECT_EQ(PRE_Flags(), (Flags{{2, 1}, {2, 2}, {2, 3}}));
    EXPECT_EQ(PST_Flags(), (Flags{{2, 1}, {2, 2}, {2, 3}}));
    EXPECT_EQ(Marked(), (std::set<std::int32_t>{WGROUP2A, WGROUP2B, UGROUP2}));
    EXPECT_EQ(id, 2);
    PRJ_Tree_Unmark_Stage(STAGE2, id);
    EXPECT_EQ(PRE_Flags(), Flags{});
    EXPECT_EQ(PST_Flags(), Flags{});
    EXPECT_EQ(Marked(), std::set<std::int32_t>{});
}

TEST_F(Tree_Highlight, ShowWorkpieceOnlyFromTheStagePopupActsOnTheWholeStage) {
    // The popup selects the stage, then the frame runs the display code on the active stage window.
    PRJ_Set_Tree_Caret_Sink([] { return STAGE1; });
    MDI.MDI_Table(1).Index = 1;
    for (PRE_Stage_Model& e : PRE.PROC(1).Models) e.Display_Word = Model_Word(-2, -1);
    PRJ_Tree_Highlight_Selection(0, STAGE1);
    PRE_Window_Display_Mode(1, 10, 0);
    const std::int16_t lows[] = {2, -2, -2, -2};
    for (int e = 1; e <= 4; ++e)
        EXPECT_EQ(Model_Word_Low(PRE.PROC(1).Models(e).Display_Word), lows[e - 1]) << e;
}

TEST_F(Tree_Highlight, RootThenProcessControlHighlightsAllThenNothing) {
    PRJ_Tree_Highlight_Selection(0, ROOT);
    EXPECT_EQ(PRE_Flags(), All_PRE());
    EXPECT_EQ(PST_Flags().size(), 7u);
    EXPECT_EQ(Marked(), (std::set<std::int32_t>{WGROUP1, UGROUP1, LGROUP1, WGROUP2A, WGROUP2B, UGROUP2}));
    EXPECT_EQ(repainted_, (std::vector<std::int32_t>{1, 2, 3}));

    repainted_.clear();
    state_[103] = PRJ_WINDOW_VISIBLE | PRJ_WINDOW_MINIMISED;
    PRJ_Tree_Highlight_Selection(ROOT, PROCESS);
    EXPECT_EQ(PRE_Flags(), Flags{});
    EXPECT_EQ(PST_Flags(), Flags{});
    EXPECT_EQ(Marked(), std::set<std::int32_t>{});
    // Every pre-processing window for the root's unmarking, then those not minimised.
    EXPECT_EQ(repainted_, (std::vector<std::int32_t>{1, 2, 3, 1, 2}));
}

TEST_F(Tree_Highlight, SelectionChangesRepaintByTheActiveWindow) {
    const int shown = PRJ_WINDOW_VISIBLE, maximised = PRJ_WINDOW_VISIBLE | PRJ_WINDOW_MAXIMISED;
    const struct {
        const char* What;
        Window_Key Active;
        int State;
        std::vector<std::int32_t> Repainted;
    } cases[] = {
        {"no active window", 0, 0, {1, 2}},
        {"active normal window", 104, shown, {1, 2}},
        {"active window hidden", 101, 0, {}},
        {"maximised window of the old stage", 101, maximised, {1}},
        {"maximised window of the new stage", 102, maximised, {2}},
        {"maximised window showing neither model", 103, maximised, {}},
        {"maximised project window", 104, maximised, {}},
    };
    for (const auto& c : cases) {
        PRJ_Tree_Highlight_Selection(0, WMODEL1);
        active_ = c.Active;
        if (c.Active) state_[c.Active] = c.State;
        repainted_.clear();
        PRJ_Tree_Highlight_Selection(WMODEL1, WMODEL2);
        EXPECT_EQ(repainted_, c.Repainted) << c.What;
        EXPECT_EQ(PRE_Flags(), (Flags{{2, 1}})) << c.What;
        for (std::int32_t id = 1; id <= 4; ++id) state_[100 + id] = PRJ_WINDOW_VISIBLE;
        active_ = 0;
    }
}

TEST_F(Tree_Highlight, AnOldItemBeyondTheTableChangesNothing) {
    std::int32_t id = 0;
    PRJ_Tree_Mark_Item(WMODEL1, id);
    repainted_.clear();
    PRJ_Tree_Highlight_Selection(DIE_HEAT + 1, UMODEL3);
    EXPECT_EQ(PRE_Flags(), (Flags{{1, 1}}));
    EXPECT_TRUE(repainted_.empty());
    // A new item beyond the table only removes the old highlight.
    PRJ_Tree_Highlight_Selection(WMODEL1, DIE_HEAT + 1);
    EXPECT_EQ(PRE_Flags(), Flags{});
}

TEST_F(Tree_Highlight, TheCaretIsHighlightedAgainAfterTheListsWereRebuilt) {
    EXPECT_EQ(PRJ_Tree_Mark_Caret(), 0); // no caret
    std::int32_t caret = UMODEL3;
    PRJ_Set_Tree_Caret_Sink([&caret] { return caret; });
    EXPECT_EQ(PRJ_Tree_Mark_Caret(), 2);
    EXPECT_EQ(PRE_Flags(), (Flags{{2, 3}}));
    caret = STAGE1;
    EXPECT_EQ(PRJ_Tree_Mark_Caret(), 1);
    EXPECT_EQ(PRE_Flags(), (Flags{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 3}}));
    caret = ROOT;
    EXPECT_EQ(PRJ_Tree_Mark_Caret(), 0);
    EXPECT_EQ(PRE_Flags(), All_PRE());
}

// The refresh after a result's stage lists grew: the caret's highlight reaches the lists again and
// every node below the caret, in pane order, is told to show its picture; no caret, nothing.
TEST_F(Tree_Highlight, TheRefreshHighlightsTheCaretAgainAndRedrawsTheNodesBelowIt) {
    PRJ_Tree_Refresh_Icons();
    EXPECT_TRUE(pictures_.empty());
    EXPECT_EQ(PST_Flags(), Flags{});
    std::int32_t caret = 0;
    PRJ_Set_Tree_Caret_Sink([&caret] { return caret; });
    const struct {
        const char* What;
        std::int32_t Caret;
        Flags Post;
        std::vector<std::int32_t> Pictures; // marked groups first, then every node below the caret
    } cases[] = {
        {"no caret", 0, {}, {}},
        {"stage 2",
         STAGE2,
         {{2, 1}, {2, 2}, {2, 3}},
         {WGROUP2A, WGROUP2B, UGROUP2, WGROUP2A, WMODEL2, WGROUP2B, WMODEL3, UGROUP2, UMODEL3, FRICTION,
          DIE_HEAT}},
        {"a lower-die model", LMODEL1, {{1, 4}}, {LGROUP1}},
        {"the symmetry item", SYMMETRY, {}, {DIE_TYPE}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        PRJ_Tree_Reset_Pictures();
        std::int32_t id = 0;
        PRJ_Tree_Unmark_All(ROOT, id);
        pictures_.clear();
        caret = c.Caret;
        PRJ_Tree_Refresh_Icons();
        EXPECT_EQ(PST_Flags(), c.Post);
        EXPECT_EQ(pictures_, c.Pictures);
    }
    // The root: every list entry flagged and every node below it redrawn.
    pictures_.clear();
    caret = ROOT;
    PRJ_Tree_Refresh_Icons();
    EXPECT_EQ(PST_Flags().size(), 7u);
    EXPECT_EQ(PRE_Flags(), All_PRE());
    for (std::int32_t entry = PROCESS; entry <= DIE_HEAT; ++entry)
        EXPECT_NE(std::find(pictures_.begin(), pictures_.end(), entry), pictures_.end()) << entry;
}

TEST_F(Tree_Highlight, GroupPicturesAndTheirSelectedState) {
    std::int32_t id = 0;
    PRJ_Tree_Mark_Item(WMODEL1, id);
    EXPECT_EQ(pictures_, (std::vector<std::int32_t>{WGROUP1}));
    const struct {
        std::int32_t Entry;
        bool Selected;
        std::int32_t Picture;
    } cases[] = {
        {WGROUP1, false, 11}, {WGROUP1, true, 11}, // marked
        {UGROUP1, false, 12}, {UGROUP1, true, 13}, // normal: marked only as selected picture
        {WMODEL1, true, 30},  {UMODEL2, false, 35}, {DIE_HEAT + 1, false, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PRJ_Tree_Item_Picture(c.Entry, c.Selected), c.Picture) << c.Entry << " " << c.Selected;
    // Marking again tells the pane nothing new; a rebuild resets the pictures.
    PRJ_Tree_Mark_Item(MATERIAL, id);
    EXPECT_EQ(pictures_.size(), 1u);
    PRJ_Tree_Reset_Pictures();
    EXPECT_EQ(PRJ_Tree_Item_Picture(WGROUP1, false), 10);
}

} // namespace
