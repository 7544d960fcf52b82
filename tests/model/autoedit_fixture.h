// A small project for the contour-editing tests: one 2-D workpiece, an upper and a lower die in
// stage 1, a workspace model, and document windows showing each of them (records 1 to 5: workpiece,
// upper die, lower die, workspace model, the symmetry item). Message boxes go to a recorder.
#pragma once

#include "mesh/model_record.h"
#include "model/dxf/autoedit.h"
#include "model/dxf/autoedit_state.h"
#include "model/dxf/dxf_module.h"
#include "model/module_init.h"
#include "model/records/project_record.h"
#include "model/records/workspace_module.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "platform/recorder.h"
#include "tests/model/project_3d_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace autoedit_fixture {

constexpr std::int32_t AUTOEDIT_DOC_WORKPIECE = 1, AUTOEDIT_DOC_UPPER_DIE = 2, AUTOEDIT_DOC_LOWER_DIE = 3,
                       AUTOEDIT_DOC_WORKSPACE = 4, AUTOEDIT_DOC_SYMMETRY = 5;

// A two-dimensional model whose corner list is the given (x, y, r) corners, attributes 100, 1, 0, 100;
// its volume (area) as given.
inline void Make_Profile(Model& m, const std::vector<std::array<double, 3>>& corners, double volume) {
    Model_Reset(m);
    m.Kind = MODEL_KIND_2D;
    m.Dim = 2;
    const int n = static_cast<int>(corners.size());
    m.Line.Line_Val.Resize(3 * n);
    m.Line.Line_Idx.Resize(4 * n);
    for (int k = 0; k < n; ++k) {
        for (int j = 0; j < 3; ++j) m.Line.Line_Val(3 * k + 1 + j) = corners[k][j];
        const std::int32_t attr[4] = {100, 1, 0, 100};
        for (int j = 0; j < 4; ++j) m.Line.Line_Idx(4 * k + 1 + j) = attr[j];
    }
    m.Line.nLine = m.Line.kLine = n;
    m.Volume = volume;
}

inline std::vector<std::array<double, 3>> Square_Corners(double size, double r = 0) {
    return {{0, 0, r}, {size, 0, r}, {size, size, r}, {0, size, r}};
}

class AutoEdit_Project : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Modules(1);
        DXF_Free(DXF);
        AutoEdit_State = AutoEdit_State_Record{};
        AutoEdit_Cell_Reset();
        Language_Index = LANGUAGE_ENGLISH;
        PRJ.Info.Type = 2; // a 2-D project
        PRJ.Info.Problem = 1;

        PRJ_Resize_WPCS(PRJ_WPCS, 1);
        PRJ_Resize_UDIE(PRJ_UDIE, 1);
        PRJ_Resize_LDIE(PRJ_LDIE, 1);
        Make_Profile(PRJ_WPCS(1), Square_Corners(10), 100);
        Make_Profile(PRJ_UDIE(1), {{0, 20, 0}, {10, 20, 0}, {10, 30, 0}, {0, 30, 0}}, 100);
        Make_Profile(PRJ_LDIE(1), {{0, -20, 0}, {40, -20, 0}, {40, -10, 0}, {0, -10, 0}}, 400);
        WSP_Resize_Model(WSP_Model, 1);
        Make_Profile(WSP_Model(1), Square_Corners(5), 25);

        // root, process, stage 1 with its forming condition, workpiece group and both die groups.
        using project_3d_fixture::Add;
        const std::int32_t root = project_3d_fixture::Start_Tree();
        const std::int32_t process = Add(root, PRJ_ITEM_PROCESS, 1);
        const std::int32_t s1 = Add(process, PRJ_ITEM_STAGE, 1);
        Add(s1, PRJ_ITEM_FORMING, 1);
        Add(Add(s1, PRJ_ITEM_WORKPIECE, 0), PRJ_ITEM_WPCS_MODEL, 1);
        Add(Add(s1, PRJ_ITEM_UPPER_DIE, 0), PRJ_ITEM_UDIE_MODEL, 1);
        Add(Add(s1, PRJ_ITEM_LOWER_DIE, 0), PRJ_ITEM_LDIE_MODEL, 1);
        Add(root, PRJ_ITEM_SYMMETRY, 1);
        PRJ_Resize_Forming(PRJ.Zaveduv, 1);
        PRJ.Zaveduv(1).Number_Of_Elements = 1000;

        MDI_Resize(MDI.MDI_Table, 5);
        const std::int32_t docs[5][3] = {{MDI_KIND_PROJECT, PRJ_ITEM_WPCS_MODEL, 1},
                                         {MDI_KIND_PROJECT, PRJ_ITEM_UDIE_MODEL, 1},
                                         {MDI_KIND_PROJECT, PRJ_ITEM_LDIE_MODEL, 1},
                                         {MDI_KIND_WORKSPACE, PRJ_ITEM_WPCS_MODEL, 1},
                                         {MDI_KIND_PROJECT, PRJ_ITEM_SYMMETRY, 1}};
        for (int d = 1; d <= 5; ++d) {
            MDI.MDI_Table(d).Kind = docs[d - 1][0];
            MDI.MDI_Table(d).Sub_Kind = docs[d - 1][1];
            MDI.MDI_Table(d).Index = docs[d - 1][2];
            MDI.MDI_Table(d).hWnd = 1000 + d;
        }
    }
    void TearDown() override {
        AutoEdit_State_Close();
        AutoEdit_State.Column_Mode = 0;
        DXF_Free(DXF);
        Init_Modules(1);
    }

    // Opens the work profile of a document the way the model panel does.
    static Model& Open(std::int32_t doc) {
        EXPECT_TRUE(AutoEdit_Make_Work_Profile(doc));
        AutoEdit_State.Open = 1;
        AutoEdit_State.Doc = doc;
        AutoEdit_State.View_Window = 1000 + doc;
        return DXF.Model(DXF.nModel);
    }

    Scoped_Hook_Recorder rec_;
};

inline double Corner(const Model& m, int row, int j) { return m.Line.Line_Val(3 * row + 1 + j); }
inline std::int32_t Attr(const Model& m, int row, int j) { return m.Line.Line_Idx(4 * row + 1 + j); }

} // namespace autoedit_fixture
