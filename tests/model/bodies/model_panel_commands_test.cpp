#include "model/bodies/model_panel_commands.h"
#include "model/dxf/autoedit_state.h"

#include "mesh/model_record.h"
#include "model/module_init.h"
#include "model/records/project_record.h"
#include "model/records/project_tree_items.h"
#include "model/records/workspace_module.h"
#include "model/shell/window_table.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// One document record over one model: a project workpiece, upper and lower die and a workspace
// model each exist once.
class ModelPanelCommands : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Modules(1);
        PRJ_Resize_WPCS(PRJ_WPCS, 1);
        PRJ_Resize_UDIE(PRJ_UDIE, 1);
        PRJ_Resize_LDIE(PRJ_LDIE, 1);
        WSP_Resize_Model(WSP_Model, 1);
        WSP.Info.Type = 3;
    }
    void TearDown() override { Init_Modules(1); }

    static void Document(std::int32_t kind, std::int32_t sub_kind, std::int32_t ordinal) {
        MDI_Resize(MDI.MDI_Table, 1);
        Window_View& v = MDI.MDI_Table(1);
        v.Kind = kind;
        v.Sub_Kind = sub_kind;
        v.Index = ordinal;
    }

    // Acts that write down which page ran; the modal pages answer `answer` and hand back `exponent`
    // or `counts`.
    Panel_Command_Acts Recording_Acts(int answer = 0) {
        Panel_Command_Acts acts;
        acts.AutoShape_Edit = [this](std::int32_t d) { calls_.push_back("shape " + std::to_string(d)); };
        acts.AutoEdit_Open = [this](std::int32_t d) { calls_.push_back("edit " + std::to_string(d)); };
        acts.AutoEdit_Heat_Open = [this](std::int32_t d) { calls_.push_back("heat " + std::to_string(d)); };
        acts.AutoLayer = [this, answer](std::int32_t d, std::int8_t& e) {
            calls_.push_back("layer " + std::to_string(d) + " " + std::to_string(e));
            e = exponent_;
            return answer;
        };
        acts.AutoGrid = [this, answer](std::int32_t d, std::int32_t(&c)[4]) {
            calls_.push_back("grid " + std::to_string(d) + " " + std::to_string(c[0]) + " " +
                             std::to_string(c[1]) + " " + std::to_string(c[2]) + " " + std::to_string(c[3]));
            for (int k = 0; k < 4; ++k) c[k] = counts_[k];
            return answer;
        };
        acts.Close_Modeless = [this] { calls_.push_back("close tools"); };
        return acts;
    }

    std::vector<std::string> calls_;
    std::int8_t exponent_ = 0;
    std::int32_t counts_[4] = {};
    Scoped_Hook_Recorder rec_;
};

// Which page each button opens: the shape page only for an automatic shape, the contour editor for
// an imported profile, the heat-transfer editor for an imported surface (either editor after the
// other modeless tool dialogs have closed); the layer/grid button only
// for a project workpiece or a workspace model, grid in 2-D work by the low half of the analysis kind.
TEST_F(ModelPanelCommands, EachButtonOpensThePageOfItsModel) {
    struct Case {
        const char* what;
        std::int32_t doc_kind, sub_kind, ordinal, dim, source, analysis;
        std::vector<std::string> shape, layer; // calls of button 5331, of button 5332
    };
    const std::int32_t P = MDI_KIND_PROJECT, W = MDI_KIND_WORKSPACE, WP = PRJ_ITEM_WPCS_MODEL,
                       UD = PRJ_ITEM_UDIE_MODEL, LD = PRJ_ITEM_LDIE_MODEL;
    const std::vector<std::string> none, layer = {"close tools", "layer 1 0"},
                                         grid = {"close tools", "grid 1 0 0 0 0"};
    const Case cases[] = {
        {"3-D shape workpiece", P, WP, 1, 3, 1, 3, {"shape 1"}, layer},
        {"2-D imported workpiece", P, WP + 3, 1, 2, MODEL_KIND_2D, 2, {"close tools", "edit 1"}, grid},
        {"2-D die analysis", P, WP, 1, 2, MODEL_KIND_2D, -2, {"close tools", "edit 1"}, grid},
        {"3-D imported workpiece", P, WP, 1, 3, MODEL_KIND_SURFACE, 3, {"close tools", "heat 1"}, layer},
        {"3-D imported upper die", P, UD + 1, 1, 3, MODEL_KIND_SURFACE, 3, {"close tools", "heat 1"}, none},
        {"2-D shape lower die", P, LD + 2, 1, 2, 3, 2, {"shape 1"}, none},
        {"3-D workspace shape", W, WP, 1, 3, 2, 3, {"shape 1"}, layer},
        {"2-D by the low half only", W, WP, 1, 2, MODEL_KIND_2D, 0x10002, {"close tools", "edit 1"}, grid},
        {"high half alone is not 2-D", W, WP, 1, 2, MODEL_KIND_2D, 0x20000, {"close tools", "edit 1"}, layer},
        // A body without an automatic-shape source is never regenerated as a shape.
        {"3-D body of source 0", P, WP, 1, 3, 0, 3, {"close tools", "heat 1"}, layer},
        {"2-D body of source 0", P, WP, 1, 2, 0, 2, {"close tools", "edit 1"}, grid},
        {"dimension 0", P, WP, 1, 0, 1, 3, none, layer},
        {"workspace die kind", W, UD, 1, 3, 1, 3, none, none},
        {"ordinal beyond the array", P, WP, 2, 3, 1, 3, none, none},
        {"ordinal 0", P, WP, 0, 3, 1, 3, none, none},
        {"pre-processing window", MDI_KIND_PREPROCESSING, WP, 1, 3, 1, 3, none, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Document(c.doc_kind, c.sub_kind, c.ordinal);
        for (Model* m : {&PRJ_WPCS(1), &PRJ_UDIE(1), &PRJ_LDIE(1), &WSP_Model(1)}) {
            m->Dim = c.dim;
            m->Kind = c.source;
            m->Layer_Exp = 0;
        }
        WSP.Info.Type = c.analysis;
        const Panel_Command_Acts acts = Recording_Acts();
        calls_.clear();
        EXPECT_TRUE(Panel_AutoShape_Command(1, acts)); // a document record: the panel refreshes
        EXPECT_EQ(calls_, c.shape);
        calls_.clear();
        Panel_Layer_Command(1, acts);
        EXPECT_EQ(calls_, c.layer);
    }
    // No document record: nothing opens and the panel is not refreshed.
    calls_.clear();
    EXPECT_FALSE(Panel_AutoShape_Command(0, Recording_Acts()));
    EXPECT_FALSE(Panel_AutoShape_Command(2, Recording_Acts()));
    Panel_Layer_Command(2, Recording_Acts());
    EXPECT_TRUE(calls_.empty());
    // The contour editor already open for this document is shown again: the tool dialogs stay;
    // open for another document, it goes with them.
    Document(MDI_KIND_PROJECT, PRJ_ITEM_WPCS_MODEL, 1);
    PRJ_WPCS(1).Dim = 2;
    PRJ_WPCS(1).Kind = MODEL_KIND_2D;
    AutoEdit_State.Open = 1;
    for (const auto& [open_doc, expected] :
         {std::pair{1, std::vector<std::string>{"edit 1"}},
          std::pair{2, std::vector<std::string>{"close tools", "edit 1"}}}) {
        AutoEdit_State.Doc = open_doc;
        calls_.clear();
        EXPECT_TRUE(Panel_AutoShape_Command(1, Recording_Acts()));
        EXPECT_EQ(calls_, expected) << open_doc;
    }
    AutoEdit_State = AutoEdit_State_Record{};
    // Pages left unset do nothing.
    Document(MDI_KIND_PROJECT, PRJ_ITEM_WPCS_MODEL, 1);
    PRJ_WPCS(1).Dim = 3;
    PRJ_WPCS(1).Kind = 1;
    PRJ_WPCS(1).Layer_Exp = 4;
    EXPECT_TRUE(Panel_AutoShape_Command(1, Panel_Command_Acts{}));
    EXPECT_FALSE(Panel_AutoLayer_Open(1, Panel_Command_Acts{}));
    EXPECT_EQ(PRJ_WPCS(1).Layer_Exp, 4);
}

// The layer and grid pages see the model's values and write theirs back only on OK.
TEST_F(ModelPanelCommands, LayerAndGridPagesStoreOnlyOnOk) {
    Document(MDI_KIND_PROJECT, PRJ_ITEM_WPCS_MODEL, 1);
    Model& m = PRJ_WPCS(1);
    m.Dim = 3;
    m.Kind = MODEL_KIND_SURFACE;
    struct Case {
        const char* what;
        std::int32_t before;
        std::int8_t page;
        int answer;
        std::int32_t after;
        std::string call;
    };
    const Case layers[] = {
        {"OK stores the new exponent", 2, 5, 1, 5, "layer 1 2"},
        {"a negative exponent is sign-extended", 1, -3, 7, -3, "layer 1 1"},
        {"cancel keeps the model", 2, 5, 0, 2, "layer 1 2"},
        {"the page sees the exponent as a signed byte", 255, 6, 0, 255, "layer 1 -1"},
    };
    for (const Case& c : layers) {
        SCOPED_TRACE(c.what);
        m.Layer_Exp = c.before;
        exponent_ = c.page;
        calls_.clear();
        EXPECT_EQ(Panel_AutoLayer_Open(1, Recording_Acts(c.answer)), c.answer != 0);
        EXPECT_EQ(calls_, (std::vector<std::string>{"close tools", c.call}));
        EXPECT_EQ(m.Layer_Exp, c.after);
    }

    // The grid counts in Model_AutoGrid order.
    m.Dim = 2;
    m.Kind = MODEL_KIND_2D;
    const std::int32_t start[4] = {10, -20, 30, 40};
    for (int k = 0; k < 4; ++k) Model_AutoGrid(m, k + 1) = start[k];
    const std::int32_t typed[4] = {64, -256, 16, 63};
    std::copy(typed, typed + 4, counts_);
    calls_.clear();
    EXPECT_FALSE(Panel_AutoGrid_Open(1, Recording_Acts(0)));
    EXPECT_EQ(calls_, (std::vector<std::string>{"close tools", "grid 1 10 -20 30 40"}));
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Model_AutoGrid(m, k + 1), start[k]) << "cancel, count " << k + 1;
    EXPECT_TRUE(Panel_AutoGrid_Open(1, Recording_Acts(1)));
    EXPECT_EQ(m.Grid_Count[0], 64);
    EXPECT_EQ(m.Grid_Count[1], -256);
    EXPECT_EQ(m.Flow_Count[0], 16);
    EXPECT_EQ(m.Flow_Count[1], 63);
}

// A page that removes the model (or its document) while it runs gets nothing written into freed or
// foreign records.
TEST_F(ModelPanelCommands, AModelGoneDuringThePageIsNotWritten) {
    Document(MDI_KIND_PROJECT, PRJ_ITEM_WPCS_MODEL, 1);
    PRJ_WPCS(1).Dim = 3;
    Panel_Command_Acts acts;
    acts.AutoLayer = [](std::int32_t, std::int8_t& e) {
        PRJ_Resize_WPCS(PRJ_WPCS, 0);
        e = 9;
        return 1;
    };
    EXPECT_FALSE(Panel_AutoLayer_Open(1, acts));
    EXPECT_EQ(PRJ.nWPCS, 0);

    PRJ_Resize_WPCS(PRJ_WPCS, 1);
    PRJ_WPCS(1).Dim = 2;
    acts.AutoGrid = [](std::int32_t, std::int32_t(&c)[4]) {
        MDI_Resize(MDI.MDI_Table, 0);
        c[0] = 99;
        return 1;
    };
    EXPECT_FALSE(Panel_AutoGrid_Open(1, acts));
    EXPECT_EQ(PRJ_WPCS(1).Grid_Count[0], 0);
}

} // namespace
