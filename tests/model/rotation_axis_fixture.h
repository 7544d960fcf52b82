// A small project for the rotation-axis tests: an upper die (plain), a lower die that has an axis
// (kind 39), a workpiece, each with its display copy and tree item; two workspace models with their
// list rows; and document windows showing them (records below). Message boxes go to a recorder; the
// tool's sinks count grid refreshes, redraws and kind changes.
#pragma once

#include "model/bodies/rotation_axis_edit.h"
#include "model/module_init.h"
#include "model/records/preprocessor_module.h"
#include "model/records/project_record.h"
#include "model/records/tool_module.h"
#include "model/records/workspace_module.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "platform/recorder.h"
#include "tests/model/project_3d_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace rotation_axis_fixture {

constexpr std::int32_t DOC_UPPER_DIE = 1, DOC_LOWER_DIE = 2, DOC_WORKSPACE = 3, DOC_FORMING = 4, DOC_PRE = 5,
                       DOC_WORKPIECE = 6, DOC_WORKSPACE_2 = 7, DOC_COUNT = 7;
constexpr Window_Key WINDOW_BASE = 1000;

// Four nodes of a body shifted by `dz`: (0,0,dz), (10,0,dz), (0,10,dz), (0,0,dz+5).
inline void Make_Body(Model& m, double dz) {
    project_3d_fixture::Make_Mesh(m, {{0, 0, dz}, {10, 0, dz}, {0, 10, dz}, {0, 0, dz + 5}},
                                  {{1, 3, 2}, {1, 2, 4}, {1, 4, 3}, {2, 3, 4}}, 1.0);
}

inline void Set_Axis(Model& m, std::array<double, 3> p1, std::array<double, 3> p2) {
    for (int j = 0; j < 3; ++j) m.Ref_P1[j] = p1[j], m.Ref_P2[j] = p2[j];
}

class Axis_Project : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Modules(1);
        Tool_Init(Tool);
        Tool.Axis_State = Tool_Axis{};
        Language_Index = LANGUAGE_ENGLISH;

        PRJ_Resize_WPCS(PRJ_WPCS, 1);
        PRJ_Resize_UDIE(PRJ_UDIE, 1);
        PRJ_Resize_LDIE(PRJ_LDIE, 1);
        PRE_Resize_Model1(PRE.WPCS, 1);
        PRE_Resize_Model2(PRE.UDIE, 1);
        PRE_Resize_Model3(PRE.LDIE, 1);
        Make_Body(PRJ_WPCS(1), 0);
        Make_Body(PRJ_UDIE(1), 100);
        Make_Body(PRJ_LDIE(1), -100);
        Set_Axis(PRJ_LDIE(1), {0, 0, -100}, {0, 0, -90});
        Set_Axis(PRE.LDIE(1), {0, 0, -100}, {0, 0, -90});
        WSP_Resize_Model(WSP_Model, 2);
        Make_Body(WSP_Model(1), 50);
        Make_Body(WSP_Model(2), 60);
        Set_Axis(WSP_Model(2), {1, 2, 3}, {1, 2, 13});

        using project_3d_fixture::Add;
        const std::int32_t root = project_3d_fixture::Start_Tree();
        const std::int32_t process = Add(root, PRJ_ITEM_PROCESS, 1);
        const std::int32_t s1 = Add(process, PRJ_ITEM_STAGE, 1);
        Add(s1, PRJ_ITEM_FORMING, 1);
        Add(Add(s1, PRJ_ITEM_WORKPIECE, 0), PRJ_ITEM_WPCS_MODEL, 1);
        Add(Add(s1, PRJ_ITEM_UPPER_DIE, 0), PRJ_ITEM_UDIE_MODEL, 1);
        Add(Add(s1, PRJ_ITEM_LOWER_DIE, 0), PRJ_ITEM_LDIE_MODEL_AXIS, 1);

        WSP_Resize_List(WSP.WSP_List, 3);
        WSP.WSP_List.nList = 3;
        const std::int32_t rows[3][2] = {{50, 1}, {30, 1}, {33, 2}}; // a material row first
        for (int r = 1; r <= 3; ++r)
            WSP.WSP_List.Kind(r) = rows[r - 1][0], WSP.WSP_List.Index(r) = rows[r - 1][1];

        MDI_Resize(MDI.MDI_Table, DOC_COUNT);
        const std::int32_t docs[DOC_COUNT][3] = {{MDI_KIND_PROJECT, 34, 1},      {MDI_KIND_PROJECT, 39, 1},
                                                 {MDI_KIND_WORKSPACE, 30, 1},    {MDI_KIND_PROJECT, 17, 1},
                                                 {MDI_KIND_PREPROCESSING, 0, 1}, {MDI_KIND_PROJECT, 30, 1},
                                                 {MDI_KIND_WORKSPACE, 33, 2}};
        for (int d = 1; d <= DOC_COUNT; ++d) {
            MDI.MDI_Table(d).Kind = docs[d - 1][0];
            MDI.MDI_Table(d).Sub_Kind = docs[d - 1][1];
            MDI.MDI_Table(d).Index = docs[d - 1][2];
            MDI.MDI_Table(d).hWnd = WINDOW_BASE + d;
        }
        Axis_Set_Sinks([this] { ++refreshes_; }, [this](Window_Key w) { redraws_.push_back(w); },
                       [this](int pane, std::int32_t entry) {
                           kind_changes_.push_back({pane, entry});
                       });
    }
    void TearDown() override {
        Axis_Set_Sinks({}, {}, {});
        Tool.Axis_State = Tool_Axis{};
        Init_Modules(1);
    }

    // Opens the tool on a document as the opener and the page set-up do.
    static void Open(std::int32_t doc) {
        ASSERT_TRUE(Axis_Open_Bind(doc));
        Tool.Axis_State.Open = 1;
        Axis_Page_Fill();
        Axis_Start_Picking(-1);
    }
    // The tree item of a kind family's first model (upper die 34/35, lower die 38/39).
    static std::int32_t Tree_Kind_Of(std::int32_t lo, std::int32_t hi) {
        for (std::int32_t i = 1; i <= PRJ.Tree_Item.nItem; ++i)
            if (PRJ.Tree_Item.Kind(i) >= lo && PRJ.Tree_Item.Kind(i) <= hi) return PRJ.Tree_Item.Kind(i);
        return -1;
    }
    static void Type(int row, std::array<double, 3> p) {
        for (int c = 0; c < 3; ++c) Axis_Cell_Commit(row, AXIS_COL_X + c, Axis_Coordinate_Text(p[c]));
    }

    Scoped_Hook_Recorder rec_;
    int refreshes_ = 0;
    std::vector<Window_Key> redraws_;
    std::vector<std::pair<int, std::int32_t>> kind_changes_;
};

} // namespace rotation_axis_fixture
