#include "model/tools/positioner_runs.h"

#include "base/message_box.h"
#include "model/module_init.h"
#include "model/records/preprocessor_module.h"
#include "model/records/project_record.h"
#include "model/records/project_tree_items.h"
#include "model/records/tool_module.h"
#include "model/shell/interaction_state.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "model/stages/stage_model_lists.h"
#include "model/tools/model_transform_points.h"
#include "model/tools/stage_movers.h"
#include "platform/recorder.h"
#include "tests/mesh/positioner_oracle.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>
#include <vector>

using positioner_test::Point;

namespace {

// A closed box [lo, hi] with a finely split bottom, stored normals outward.
Model Positioner_Runs_Box(const Point& lo, const Point& hi) {
    return positioner_test::To_Model(positioner_test::Box_With_Fine_Bottom(lo, hi, 2));
}

constexpr Window_Key KEY_STAGE_1 = 601, KEY_STAGE_2 = 602, POSITIONER_RUNS_KEY_PROJECT = 603;

struct Runs_Entry {
    std::int32_t Kind, Index;
};

// Pre-processing stages built in code: each stage lists its entries, documents 1 and 2 show stages 1
// and 2, document 3 is a project window; the window sinks record what the runs ask of them.
class PositionerRuns : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Modules(1);
        Tool_Init(Tool);
        Select = Select_Module{};
        Positioner_Set_Window_Sinks(
            {[this] { return active_; }, [this](Window_Key w) { redrawn_.push_back(w); },
             [](Window_Key) { return false; }, [](Window_Key) { return false; }, [](Window_Key) {},
             [](Window_Key) {}, [this](std::int32_t doc) { panels_.push_back(doc); }});
        Transform_Set_Window_Sinks({[](Window_Key w) { return w != 0; }, [](Window_Key) {},
                                    [this](std::int32_t id) { facing_.push_back(id); }});
        PRE_Window_Acts acts;
        acts.Fit = [this](std::int32_t doc) { fitted_.push_back(doc); };
        PRE_Set_Window_Acts(acts);
        MDI_Resize(MDI.MDI_Table, 3);
        const Window_Key keys[3] = {KEY_STAGE_1, KEY_STAGE_2, POSITIONER_RUNS_KEY_PROJECT};
        for (int d = 1; d <= 3; ++d) {
            Window_View& v = MDI.MDI_Table(d);
            v.Kind = d < 3 ? MDI_KIND_PREPROCESSING : MDI_KIND_PROJECT;
            v.Index = d < 3 ? d : 0;
            v.hWnd = keys[d - 1];
        }
    }
    void TearDown() override {
        Positioner_Set_Window_Sinks({});
        Transform_Set_Window_Sinks({});
        PRE_Set_Window_Acts({});
        Tool_Init(Tool);
        Init_Modules(1);
    }

    // The models of the pre-processing arrays and the stages' lists; the project holds the same.
    void Build(const std::vector<Model>& wpcs, const std::vector<Model>& udie, const std::vector<Model>& ldie,
               const std::vector<std::vector<Runs_Entry>>& stages, bool plane = true) {
        auto fill = [](Model_Array& a, void (*resize)(Model_Array&, std::int32_t),
                       const std::vector<Model>& m) {
            resize(a, static_cast<std::int32_t>(m.size()));
            for (std::size_t k = 0; k < m.size(); ++k) a(static_cast<std::int32_t>(k) + 1) = m[k];
        };
        fill(PRE.WPCS, PRE_Resize_Model1, wpcs);
        fill(PRE.UDIE, PRE_Resize_Model2, udie);
        fill(PRE.LDIE, PRE_Resize_Model3, ldie);
        fill(PRJ.WPCS, PRJ_Resize_WPCS, wpcs);
        fill(PRJ.UDIE, PRJ_Resize_UDIE, udie);
        fill(PRJ.LDIE, PRJ_Resize_LDIE, ldie);
        if (plane) {
            const std::vector<Model> planes{Positioner_Runs_Box({-5, -5, 0.5}, {5, 5, 0.5})};
            fill(PRE.SYMM, PRE_Resize_SYMM, planes);
            fill(PRJ.SYMM, PRJ_Resize_SYMM, planes);
        }
        PRE_Resize_PROC(PRE.PROC, static_cast<std::int32_t>(stages.size()));
        for (std::size_t s = 0; s < stages.size(); ++s) {
            PROC& stage = PRE.PROC(static_cast<std::int32_t>(s) + 1);
            const auto n = static_cast<std::int32_t>(stages[s].size());
            PRE_Resize_Models(stage.Models, n);
            stage.nMODL = n;
            for (std::int32_t i = 1; i <= n; ++i) {
                stage.Models(i).Kind = stages[s][i - 1].Kind;
                stage.Models(i).Index = stages[s][i - 1].Index;
            }
            stage.iMDI = static_cast<std::int32_t>(s) + 1;
            stage.hMDI = s == 0 ? KEY_STAGE_1 : KEY_STAGE_2;
        }
    }
    // Stage 1: workpiece 1 (y 0 to 1), upper die 1 (y 3 to 4) and upper die 2 (y 2.5 to 3.5) above
    // it, lower die 1 (y -2 to -1) below it; workpiece 2 (y 0 to 1) beside, out of every die's way.
    void Build_Drop_Stage() {
        Build({Positioner_Runs_Box({0.2, 0, 0.2}, {0.8, 1, 0.8}), Positioner_Runs_Box({5, 0, 0}, {6, 1, 1})},
              {Positioner_Runs_Box({0, 3, 0}, {1, 4, 1}), Positioner_Runs_Box({0.5, 2.5, 0}, {1.5, 3.5, 1})},
              {Positioner_Runs_Box({0, -2, 0}, {1, -1, 1})}, {{{30, 1}, {34, 1}, {34, 2}, {38, 1}, {30, 2}}});
    }
    static void Select_Entries(std::int32_t s, std::set<int> entries) {
        PROC& stage = PRE.PROC(s);
        for (int i = 1; i <= stage.nMODL; ++i) stage.Models(i).Select = entries.count(i) ? 1 : 0;
    }
    static void Set_Direction(std::array<double, 3> d) {
        std::copy(d.begin(), d.end(), Tool.Positioner_State.Direction);
    }
    static void Set_Chain(std::int16_t lower, std::int16_t upper) {
        Tool.Positioner_State.Chain = Model_Word(lower, upper);
    }

    Scoped_Hook_Recorder recorder_;
    Window_Key active_ = KEY_STAGE_1;
    std::vector<Window_Key> redrawn_;
    std::vector<std::int32_t> panels_, facing_, fitted_;
};

} // namespace

// Drop moves each group by its smallest travel along the user's direction; chaining widens the movers
// of a die family to the whole family.
TEST_F(PositionerRuns, DropMovesEachGroupByItsSmallestTravel) {
    struct Case {
        const char* name;
        std::set<int> selected;
        std::array<double, 3> direction;
        std::int16_t lower_chain, upper_chain;
        // Expected bottoms (ymin) of workpieces 1, 2, upper dies 1, 2, lower die 1 and the plane.
        std::array<double, 6> ymin;
        bool redraw;
    } cases[] = {
        {"nothing selected", {}, {0, -1, 0}, 1, 1, {0, 0, 3, 2.5, -2, 0.5}, false},
        {"one upper die, not chained", {2}, {0, -1, 0}, 1, 0, {0, 0, 1, 2.5, -2, 0.5}, true},
        {"one upper die chained: both by the nearer one's travel",
         {2},
         {0, -1, 0},
         1,
         1,
         {0, 0, 1.5, 1, -2, 0.5},
         true},
        {"upper chain half neither 0 nor 1: the group is skipped",
         {2},
         {0, -1, 0},
         1,
         2,
         {0, 0, 3, 2.5, -2, 0.5},
         false},
        {"a lower die up, the upper dies stay", {4}, {0, 1, 0}, 0, 1, {0, 0, 3, 2.5, -1, 0.5}, true},
        {"two workpieces up: both by the smallest travel, the plane with them",
         {1, 5},
         {0, 1, 0},
         1,
         1,
         {1.5, 1.5, 3, 2.5, -2, 2.0},
         true},
        {"a workpiece with a zero direction", {1}, {0, 0, 0}, 1, 1, {0, 0, 3, 2.5, -2, 0.5}, false},
        {"a workpiece with no model in its way", {5}, {0, -1, 0}, 1, 1, {0, 0, 3, 2.5, -2, 0.5}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build_Drop_Stage();
        Select_Entries(1, c.selected);
        Set_Direction(c.direction);
        Set_Chain(c.lower_chain, c.upper_chain);
        redrawn_.clear();
        Tool.Positioner_State.Drag_Window = {};
        Positioner_Drop_Selected();
        const double got[6] = {PRE.WPCS(1).Range[2], PRE.WPCS(2).Range[2], PRE.UDIE(1).Range[2],
                               PRE.UDIE(2).Range[2], PRE.LDIE(1).Range[2], PRE.SYMM(1).Range[2] + 5.5};
        for (int k = 0; k < 6; ++k) EXPECT_NEAR(got[k], c.ymin[k], 1e-9) << "model " << k;
        if (c.redraw) {
            EXPECT_EQ(redrawn_, std::vector<Window_Key>{KEY_STAGE_1});
            EXPECT_EQ(Tool.Positioner_State.Drag_Window.MDI_ID, 1);
            EXPECT_EQ(Tool.Positioner_State.Drag_Window.Window, KEY_STAGE_1);
        } else {
            EXPECT_TRUE(redrawn_.empty());
        }
        // The project is untouched until OK.
        EXPECT_DOUBLE_EQ(PRJ.UDIE(1).Range[2], 3.0);
    }
}

// The symmetry planes follow a dropped workpiece only in the stage that holds them: the stage whose
// symmetry item of the project tree has planes, stage 1 when the tree names none.
TEST_F(PositionerRuns, DropMovesOnlyThePlanesOfTheWorkpiecesStage) {
    struct Case {
        const char* name;
        int holder; // 0: no tree; else the stage whose symmetry item holds the planes
        std::int32_t dropped_stage;
        bool planes_move;
    } cases[] = {
        {"no tree, stage 1 dropped", 0, 1, true},
        {"no tree, stage 2 dropped", 0, 2, false},
        {"stage 2 holds the planes, stage 2 dropped", 2, 2, true},
        {"stage 2 holds the planes, stage 1 dropped", 2, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build({Positioner_Runs_Box({0, 0, 0}, {1, 1, 1}), Positioner_Runs_Box({0, 0, 0}, {1, 1, 1})},
              {Positioner_Runs_Box({0, 3, 0}, {1, 4, 1}), Positioner_Runs_Box({0, 3, 0}, {1, 4, 1})}, {},
              {{{30, 1}, {34, 1}}, {{30, 2}, {34, 2}}});
        PRJ_Tree_Item& t = PRJ.Tree_Item;
        PRJ_Free_Items(t);
        t.nItem = 0;
        if (c.holder != 0) {
            PRJ_Restart_Items(t, PRJ_Label_Text("Project"));
            for (std::int32_t s = 1; s <= 2; ++s) {
                const std::int32_t stage = PRJ_Append_Item(t, PRJ_Label_Text("Stage"), PRJ_ITEM_STAGE, s, 0);
                PRJ_Append_Item(t, PRJ_Label_Text("Symmetry"), PRJ_ITEM_SYMMETRY, s == c.holder ? 1 : 0,
                                stage);
            }
        }
        EXPECT_EQ(PRE_Plane_Stage(), c.holder == 0 ? 1 : c.holder);
        Select_Entries(1, {});
        Select_Entries(2, {});
        Select_Entries(c.dropped_stage, {1});
        Set_Direction({0, 1, 0});
        Positioner_Drop_Selected();
        EXPECT_NEAR(PRE.WPCS(c.dropped_stage).Range[2], 2.0, 1e-9);
        EXPECT_NEAR(PRE.SYMM(1).Range[2], c.planes_move ? -3.0 : -5.0, 1e-9);
    }
}

namespace {

// Stage layout for Auto: workpiece 1 (x 0 to 1, y 0 to 1) and workpiece 2 (x 3 to 4, y 0 to 0.5);
// lower die 1 under workpiece 1 (y -3 to -2), upper die 1 over workpiece 2 only (y 2 to 3), so the
// box pass stops it at the range's top (y 1) and the contact pass lowers it onto workpiece 2 (y 0.5).
std::vector<Model> Auto_Workpieces() {
    return {Positioner_Runs_Box({0, 0, 0}, {1, 1, 1}), Positioner_Runs_Box({3, 0, 0}, {4, 0.5, 1})};
}
Model Auto_Lower() { return Positioner_Runs_Box({0, -3, 0}, {1, -2, 1}); }
Model Auto_Upper() { return Positioner_Runs_Box({3, 2, 0}, {4, 3, 1}); }

} // namespace

// Auto on one stage: no question; lower dies up and upper dies down by box and then by contact, the
// user's direction kept.
TEST_F(PositionerRuns, AutoOnOneStagePlacesTheDiesWithoutAsking) {
    struct Case {
        const char* name;
        std::int16_t lower_chain, upper_chain;
        double upper_ymin;
    } cases[] = {
        {"chained", 1, 1, 0.5},
        {"not chained: each die by itself", 0, 0, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder_.Clear();
        Build(Auto_Workpieces(), {Auto_Upper()}, {Auto_Lower()}, {{{30, 1}, {30, 2}, {34, 1}, {38, 1}}});
        Set_Chain(c.lower_chain, c.upper_chain);
        Set_Direction({1, 0, 0});
        Positioner_Auto();
        EXPECT_TRUE(recorder_.Boxes.empty());
        EXPECT_NEAR(PRE.LDIE(1).Range[3], 0.0, 1e-9);
        EXPECT_NEAR(PRE.UDIE(1).Range[2], c.upper_ymin, 1e-9);
        const double* d = Tool.Positioner_State.Direction;
        EXPECT_EQ((std::array<double, 3>{d[0], d[1], d[2]}), (std::array<double, 3>{1, 0, 0}));
    }
}

// Auto with two stages asks first: Yes treats both (stage 2 by the box pass alone, on stage 1's
// workpiece range, and every stage window fitted), No only the active stage, Cancel nothing.
TEST_F(PositionerRuns, AutoOnSeveralStagesFollowsTheAnswer) {
    struct Case {
        const char* name;
        int answer;
        double stage1_upper, stage2_upper, stage2_lower; // upper dies' ymin, lower die's ymax
        std::vector<std::int32_t> fitted;
        std::int32_t language = LANGUAGE_ENGLISH;
        const char* question = POSITIONER_ALL_STAGES_TEXT; // in that language
    } cases[] = {
        {"Yes", IDYES, 0.5, 1.0, 0.0, {2, 1}},
        {"No", IDNO, 0.5, 2.0, -2.0, {}},
        {"Cancel", IDCANCEL, 2.0, 2.0, -2.0, {}},
        {"Japanese No", IDNO, 0.5, 2.0, -2.0, {}, LANGUAGE_JAPANESE, "すべてのステージを初期化しますか... ?"},
        {"Korean Cancel", IDCANCEL, 2.0, 2.0, -2.0, {}, LANGUAGE_KOREAN, "모든 단을 초기화하시겠습니까... ?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Language_Index = c.language;
        recorder_.Clear();
        fitted_.clear();
        std::vector<Model> wpcs = Auto_Workpieces();
        wpcs.push_back(
            Positioner_Runs_Box({0, 0, 0}, {1, 0.25, 1})); // stage 2's workpiece, lower than stage 1's range
        Build(wpcs, {Auto_Upper(), Auto_Upper()}, {Auto_Lower(), Auto_Lower()},
              {{{30, 1}, {30, 2}, {34, 1}, {38, 1}}, {{30, 3}, {34, 2}, {38, 2}}});
        recorder_.Script_Buttons({c.answer});
        Positioner_Auto();
        ASSERT_EQ(recorder_.Boxes.size(), 1u);
        EXPECT_EQ(recorder_.Boxes[0].Text, c.question);
        EXPECT_EQ(recorder_.Boxes[0].Style & (MB_TYPEMASK | MB_ICONMASK), MB_YESNOCANCEL | MB_ICONQUESTION);
        EXPECT_NEAR(PRE.UDIE(1).Range[2], c.stage1_upper, 1e-9);
        EXPECT_NEAR(PRE.UDIE(2).Range[2], c.stage2_upper, 1e-9);
        EXPECT_NEAR(PRE.LDIE(2).Range[3], c.stage2_lower, 1e-9);
        EXPECT_EQ(fitted_, c.fitted);
    }
    Language_Index = LANGUAGE_ENGLISH;
}

// Auto needs an active pre-processing window of a stage with models.
TEST_F(PositionerRuns, AutoWithoutAPreprocessingWindowDoesNothing) {
    for (const Window_Key active : {Window_Key{0}, POSITIONER_RUNS_KEY_PROJECT}) {
        Build(Auto_Workpieces(), {Auto_Upper()}, {Auto_Lower()}, {{{30, 1}, {30, 2}, {34, 1}, {38, 1}}});
        active_ = active;
        Positioner_Auto();
        EXPECT_DOUBLE_EQ(PRE.UDIE(1).Range[2], 2.0);
        EXPECT_DOUBLE_EQ(PRE.LDIE(1).Range[3], -2.0);
    }
}

// OK hands the moved copies to the project; Cancel afterwards brings back exactly what the project
// holds, discarding only the moves made since.
TEST_F(PositionerRuns, ApplyCopiesIntoTheProjectAndRevertRestoresIt) {
    Build_Drop_Stage();
    Select_Entries(1, {2});
    Set_Chain(1, 0);
    Set_Direction({0, -1, 0});
    Positioner_Drop_Selected();
    ASSERT_NEAR(PRE.UDIE(1).Range[2], 1.0, 1e-9);
    Positioner_Apply();
    EXPECT_NEAR(PRJ.UDIE(1).Range[2], 1.0, 1e-9);
    EXPECT_EQ(panels_, std::vector<std::int32_t>{3});
    const Model applied = PRJ.UDIE(1);

    // A second drop, the workpiece down onto the lower die, then Cancel.
    Select_Entries(1, {1});
    Positioner_Drop_Selected();
    ASSERT_NEAR(PRE.WPCS(1).Range[2], -1.0, 1e-9);
    Positioner_Revert();
    auto same_vertices = [](const Model& a, const Model& b) {
        if (a.V3.nXYZ != b.V3.nXYZ) return false;
        for (int i = 1; i <= 3 * a.V3.nXYZ; ++i)
            if (a.V3.XYZ(i) != b.V3.XYZ(i)) return false;
        return true;
    };
    EXPECT_TRUE(same_vertices(PRE.UDIE(1), applied));
    EXPECT_TRUE(same_vertices(PRE.WPCS(1), PRJ.WPCS(1)));
    EXPECT_TRUE(same_vertices(PRE.SYMM(1), PRJ.SYMM(1)));
    EXPECT_DOUBLE_EQ(PRE.WPCS(1).Range[2], 0.0);
    EXPECT_EQ(facing_, (std::vector<std::int32_t>{1, 2}));
}
