// One pre-processing stage for the transform tests: workpiece 1 (the unit cube at the origin), upper
// dies 1 and 2 (cubes at (0, 3, 0) and (2, 3, 0)), lower die 1 (at (0, -3, 0)) and symmetry plane 1
// (a cube at (5, 5, 5)), listed in the stage in that order, none selected. Documents 1 and 2 are
// pre-processing windows of the stage (keys 501 and 502), document 3 a project window (key 503); the
// positioner remembers document 1. Message boxes go to a recorder; the sinks note what the tools ask
// of the pages and the windows.
#pragma once

#include "base/matrix_transform.h"
#include "mesh/model_record.h"
#include "model/module_init.h"
#include "model/records/preprocessor_module.h"
#include "model/records/tool_module.h"
#include "model/shell/interaction_state.h"
#include "model/shell/window_table.h"
#include "model/tools/model_transform_apply.h"
#include "model/tools/model_transform_points.h"
#include "platform/recorder.h"
#include "tests/mesh/mixed_cube_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace transform_stage {

constexpr Window_Key KEY_1 = 501, KEY_2 = 502, KEY_PROJECT = 503;

class Stage : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Modules(1);
        Tool_Init(Tool);
        Mat_Identity4(Tool.Positioner_State.Transform_Matrix);
        Transform_Typed = Transform_Typed_Record{};
        Transform_Undo_Forget();
        Select = Select_Module{};
        Mouse_Drag = Mouse_Drag_Module{};

        PRE_Resize_Model1(PRE.WPCS, 1);
        PRE_Resize_Model2(PRE.UDIE, 2);
        PRE_Resize_Model3(PRE.LDIE, 1);
        PRE_Resize_SYMM(PRE.SYMM, 1);
        PRE.WPCS(1) = mixed_cube::Cube({0, 0, 0});
        PRE.UDIE(1) = mixed_cube::Cube({0, 3, 0});
        PRE.UDIE(2) = mixed_cube::Cube({2, 3, 0});
        PRE.LDIE(1) = mixed_cube::Cube({0, -3, 0});
        PRE.SYMM(1) = mixed_cube::Cube({5, 5, 5});
        PRE_Resize_PROC(PRE.PROC, 1);
        const std::int32_t entries[4][2] = {{30, 1}, {34, 1}, {34, 2}, {38, 1}};
        PROC& stage = PRE.PROC(1);
        PRE_Resize_Models(stage.Models, 4);
        stage.nMODL = 4;
        for (int i = 1; i <= 4; ++i) {
            stage.Models(i).Kind = entries[i - 1][0];
            stage.Models(i).Index = entries[i - 1][1];
        }

        MDI_Resize(MDI.MDI_Table, 3);
        const Window_Key keys[3] = {KEY_1, KEY_2, KEY_PROJECT};
        for (int d = 1; d <= 3; ++d) {
            Window_View& v = MDI.MDI_Table(d);
            v.Kind = d < 3 ? MDI_KIND_PREPROCESSING : MDI_KIND_PROJECT;
            v.Index = 1;
            v.hWnd = keys[d - 1];
            v.Viewport[2] = 400;
            v.Viewport[3] = 200;
            // 0.1 world units a pixel.
            v.View_Box[0] = -20, v.View_Box[1] = -10, v.View_Box[2] = 20, v.View_Box[3] = 10;
        }
        Tool.Positioner_State.Drag_Window.MDI_ID = 1;
        Tool.Positioner_State.Drag_Window.Window = KEY_1;

        Transform_Set_Window_Sinks({[this](Window_Key w) { return alive_.count(w) > 0; },
                                    [this](Window_Key w) { invalidated_.push_back(w); },
                                    [this](std::int32_t id) { facing_.push_back(id); }});
        Transform_Set_Page_Sinks(
            {[this](std::int32_t page, bool on) { undo_[page] = on; }, [this] { ++shown_; }});
    }
    void TearDown() override {
        Transform_Set_Window_Sinks({});
        Transform_Set_Page_Sinks({});
        Transform_Undo_Forget();
        Transform_Typed = Transform_Typed_Record{};
        Tool_Init(Tool);
        Select = Select_Module{};
        Mouse_Drag = Mouse_Drag_Module{};
        Init_Modules(1);
    }

    static void Select_Entries(std::set<int> entries) {
        PROC& stage = PRE.PROC(1);
        for (int i = 1; i <= stage.nMODL; ++i) stage.Models(i).Select = entries.count(i) ? 1 : 0;
    }
    static void Set_Mode(std::int32_t page, std::int32_t option) {
        Tool.Positioner_State.Transform_Mode =
            Model_Word(static_cast<std::int16_t>(page), static_cast<std::int16_t>(option));
    }
    // A typed point k (1 to 3).
    static void Type_Point(int k, mixed_cube::P3 p) {
        for (int j = 0; j < 3; ++j) Transform_Point_Type_In(k - 1, j, p[j]);
    }
    static mixed_cube::P3 Point(int k) {
        const double* p = Tool.Positioner_State.Pick_XYZ + 3 * (k - 1);
        return {p[0], p[1], p[2]};
    }
    // The first corner of a model (each cube's corner 1 is its offset).
    static mixed_cube::P3 Corner(const Model& m) { return mixed_cube::Vertex(m, 1); }

    Scoped_Hook_Recorder recorder_;
    std::set<Window_Key> alive_{KEY_1, KEY_2, KEY_PROJECT};
    std::vector<Window_Key> invalidated_;
    std::vector<std::int32_t> facing_;
    std::map<std::int32_t, bool> undo_;
    int shown_ = 0;
};

} // namespace transform_stage
