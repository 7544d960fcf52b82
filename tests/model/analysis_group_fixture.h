// A small project for the tests of the body-group popups and the analysis preparation behind them: the
// 3-D type, cleared analysis records, body, die and friction items with their records, a result whose
// steps answer the element-type readers, and every hook those commands reach reset after each test.
#pragma once

#include "mesh/analysis_records.h"
#include "model/post_view/result_element_type.h"
#include "model/records/online_module.h"
#include "model/records/post_record.h"
#include "model/stages/display_transfer.h"
#include "model/stages/stage_document.h"
#include "model/tree/die_analysis_dialogs.h"
#include "model/tree/die_group_commands.h"
#include "model/tree/material_item_commands.h"
#include "model/tree/tree_commands.h"
#include "model/tree/tree_item_delete.h"
#include "tree_commands_fixture.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace analysis_group_fixture {

using Steps_List = std::vector<std::pair<int, int>>; // (stage, element-type code) per result step

class Project : public tree_commands_fixture::Project {
protected:
    void SetUp() override {
        tree_commands_fixture::Project::SetUp();
        PRJ.Info.Type = 3;
        E3D_Clear(E3D);
        E2D_Clear(E2D);
        DIE2.Mesh_Running = 0;
    }
    void TearDown() override {
        Set_Q3DSRF_Element_Type_Hook(nullptr);
        Set_Q2DSRF_Element_Type_Hook(nullptr);
        E3D_Set_Die_Analysis_Dialog_Hook(nullptr);
        E3D_Set_Die_Analysis_Run_Hook(nullptr);
        E2D_Set_Die_Analysis_Dialog_Hook(nullptr);
        E3D_Set_Springback_Dialog_Hook(nullptr);
        E2D_Set_Springback_Dialog_Hook(nullptr);
        E3D_Set_Springback_Run_Hook(nullptr);
        E2D_Set_Springback_Run_Hook(nullptr);
        PRJ_Set_Tree_Reactivate_Sink(nullptr);
        PRJ_Set_Frame_Command_Sink(nullptr);
        PRJ_Set_Tree_Edit_Label_Sink(nullptr);
        PRJ_Set_To_PRE_Sink(nullptr);
        MDI_Set_Show_Document_Sink(nullptr);
        Edition = QUELM_EDITION;
        E3D_Clear(E3D);
        E2D_Clear(E2D);
        DIE2.Mesh_Running = 0;
        tree_commands_fixture::Project::TearDown();
    }

    static std::int32_t Add(std::int32_t kind, std::int32_t ordinal, std::int32_t parent_param,
                            const std::string& label = "item") {
        return PRJ_Append_Item(PRJ.Tree_Item, PRJ_Label_Text(label), kind, ordinal, parent_param);
    }
    // A workpiece record of the given volume and its item below the group.
    static void Add_Workpiece(std::int32_t group_param, double volume) {
        PRJ_Resize_WPCS(PRJ_WPCS, PRJ.nWPCS + 1);
        PRJ_WPCS(PRJ.nWPCS).Volume = volume;
        Add(30, PRJ.nWPCS, group_param, "part");
    }
    // The same below the first workpiece group.
    static void Add_Workpiece(double volume) { Add_Workpiece(Entry_Of(10) - 1, volume); }
    // A lower-die model record of the given volume and its item below the group.
    static void Add_Lower_Die(std::int32_t group_param, double volume) {
        PRJ_Resize_LDIE(PRJ_LDIE, PRJ.nLDIE + 1);
        PRJ_LDIE(PRJ.nLDIE).Volume = volume;
        Add(38, PRJ.nLDIE, group_param, "die");
    }
    static void Add_Friction(std::int32_t group_param, double touch_limit) {
        PRJ_Resize_Friction(PRJ.Friction, PRJ.nFriction + 1);
        PRJ.Friction(PRJ.nFriction).TouchLimit = touch_limit;
        Add(70, PRJ.nFriction, group_param, "friction");
    }

    // The result's steps; both element-type readers answer from the list.
    static void Steps(const Steps_List& list) {
        const int n = static_cast<int>(list.size());
        PST_Resize_Step_Directory(PST.Step, n);
        PST.Step.nStep = n;
        std::map<int, int> codes;
        for (int i = 1; i <= n; ++i) {
            PST.Step.Stage_Word(i) = list[static_cast<std::size_t>(i - 1)].first;
            codes[i] = list[static_cast<std::size_t>(i - 1)].second;
        }
        auto answer = [codes](std::string_view, std::int32_t step) {
            const auto it = codes.find(step);
            return it == codes.end() ? 0 : it->second;
        };
        Set_Q3DSRF_Element_Type_Hook(answer);
        Set_Q2DSRF_Element_Type_Hook(answer);
    }
};

// The enabled states of a group popup as a string of '1' and '0', position by position.
inline std::string Mask(const std::array<bool, PRJ_TYPE_UDIE_POPUP_SIZE>& enabled) {
    std::string s;
    for (bool e : enabled) s += e ? '1' : '0';
    return s;
}

} // namespace analysis_group_fixture
