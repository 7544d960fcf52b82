// The project of the model-item tests: two stages of a 3-D project, an empty window table, and every
// sink the model commands reach recording what it is told (windows made and brought forward, display
// commands, label edits, stages shown, pane re-activations, rotation-axis requests). A window that is
// asked to close goes from the table; a window can be refused at its making.
#pragma once

#include "model/bodies/model_export.h"
#include "model/bodies/model_window.h"
#include "model/shell/window_table.h"
#include "model/stages/stage_document.h"
#include "model/stages/stage_model_lists.h"
#include "model/tree/die_model_commands.h"
#include "model/tree/material_item_commands.h"
#include "model/tree/stage_inserts.h"
#include "model/tree/tree_commands.h"
#include "model/tree/tree_item_delete.h"
#include "platform/recorder.h"
#include "tree_commands_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace model_window_fixture {

// The entry of a model popup at `position`; a failure, and the first entry, when none is there.
inline const PRJ_Model_Popup_Entry& Popup_Entry_At(const std::array<PRJ_Model_Popup_Entry, 10>& entries,
                                                   int position) {
    for (const PRJ_Model_Popup_Entry& e : entries)
        if (e.Position == position) return e;
    ADD_FAILURE() << "no entry at " << position;
    return entries[0];
}

// A model popup's layout: commands 4031 to 4040 in order, on rising positions that skip the
// separators 3, 7, 10 and 12, the last at position 13.
inline void Expect_Popup_Layout(const std::array<PRJ_Model_Popup_Entry, 10>& entries, std::int32_t family) {
    std::int32_t command = PRJ_CMD_MODEL_SHOW_ONLY;
    int last = -1;
    for (const PRJ_Model_Popup_Entry& e : entries) {
        EXPECT_EQ(e.Command, command++) << family;
        EXPECT_GT(e.Position, last) << family;
        for (int sep : {3, 7, 10, 12}) EXPECT_NE(e.Position, sep) << family;
        last = e.Position;
    }
    EXPECT_EQ(last, PRJ_MODEL_POPUP_SIZE - 1) << family;
}

class Windows : public tree_commands_fixture::Project {
protected:
    void SetUp() override {
        Project::SetUp();
        MDI_Init(MDI);
        PRJ.Info.Type = 3;
        Insert_Stage();
        Insert_Stage();

        PRE_Window_Acts acts;
        acts.Create = [this](std::int32_t doc, std::string_view title) {
            created.emplace_back(doc, std::string(title));
            if (refuse_create) return false;
            MDI.MDI_Table(doc).hWnd = 500 + doc;
            return true;
        };
        acts.Show = [this](std::int32_t doc, bool repaint) { shown.emplace_back(doc, repaint); };
        PRE_Set_Window_Acts(acts);
        PRJ_Set_Frame_Command_Sink([this](std::int32_t c) { frame_commands.push_back(c); });
        PRJ_Set_Tree_Reactivate_Sink([this](Tree_Node_Key node) { reactivated.push_back(node); });
        PRJ_Set_Tree_Edit_Label_Sink([this](PRJ_Tree_Target& item) { edited.push_back(item.Param); });
        MDI_Set_Show_Document_Sink([this](std::int32_t stage) { stage_shown.push_back(stage); });
        PRJ_Set_Close_Window_Sink([](Window_Key window) {
            for (std::int32_t d = 1; d <= MDI.nMDI; ++d)
                if (MDI.MDI_Table(d).hWnd == window) {
                    MDI_Delete(MDI.MDI_Table, d, d);
                    return true;
                }
            return false;
        });
        PRJ_Set_Rotation_Axis_Hook([this](std::int32_t dk, std::int32_t k, std::int32_t o) {
            axis_asked.emplace_back(dk, k, o);
            return true;
        });
    }
    void TearDown() override {
        PRE_Set_Window_Acts({});
        PRJ_Set_Frame_Command_Sink(nullptr);
        PRJ_Set_Tree_Reactivate_Sink(nullptr);
        PRJ_Set_Tree_Edit_Label_Sink(nullptr);
        MDI_Set_Show_Document_Sink(nullptr);
        PRJ_Set_Close_Window_Sink(nullptr);
        PRJ_Set_Rotation_Axis_Hook(nullptr);
        PRJ_Set_Model_Panel_Hook(nullptr);
        PRJ_Set_Model_Window_Sink(nullptr);
        Set_Model_Export_Dialog_Hook(nullptr);
        Set_Model_Export_Writer(nullptr);
        MDI_Init(MDI);
        Project::TearDown();
    }

    // A document record as the window creators leave it.
    static std::int32_t Open_Document(std::int32_t kind, std::int32_t sub_kind, std::int32_t index) {
        MDI_Resize(MDI.MDI_Table, MDI.nMDI + 1);
        Window_View& v = MDI.MDI_Table(MDI.nMDI);
        v.Kind = kind;
        v.Sub_Kind = sub_kind;
        v.Index = index;
        v.hWnd = 900 + MDI.nMDI;
        return MDI.nMDI;
    }

    std::vector<std::pair<std::int32_t, std::string>> created;
    std::vector<std::pair<std::int32_t, bool>> shown;
    std::vector<std::int32_t> frame_commands, edited, stage_shown;
    std::vector<Tree_Node_Key> reactivated;
    std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> axis_asked;
    bool refuse_create = false;
    Scoped_Hook_Recorder rec;
};

} // namespace model_window_fixture
