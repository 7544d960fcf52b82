// A frame for the tests of the project model windows and their rotation-axis dialog: fresh modules
// of a 3-D project in English with the tool's axis state cleared; once the test's project is built,
// Install_Sinks connects the program's tree-window sinks. Afterwards the axis dialog is closed and
// every sink and hook these tests reach is cleared again.
#pragma once

#include "axis_dialog_fixture.h"
#include "frame_fixture.h"
#include "platform/hook_registry.h"

#include "app/message_loop.h"
#include "app/program_wiring.h"
#include "app/tree_window_sinks.h"
#include "model/module_init.h"
#include "model/records/project_record.h"
#include "model/records/tool_module.h"
#include "model/shell/shell_settings.h"
#include "model/stages/stage_model_lists.h"
#include "model/tree/stage_inserts.h"
#include "model/tree/tree_item_delete.h"

#include <functional>

class Model_Window_Frame : public Frame_Fixture {
protected:
    void SetUp() override {
        Frame_Fixture::SetUp();
        Init_Modules(1);
        Tool_Init(Tool);
        Tool.Axis_State = Tool_Axis{};
        Language_Index = LANGUAGE_ENGLISH;
        PRJ.Info.Type = 3;
    }
    void TearDown() override {
        axis_dialog_fixture::Close_And_Reset(saved_close_);
        PRJ_Set_Model_Window_Sink(nullptr);
        PRJ_Set_Close_Window_Sink(nullptr);
        PRE_Set_Window_Acts({});
        Tool.Axis_State = Tool_Axis{};
        Language_Index = LANGUAGE_ENGLISH;
        Frame_Fixture::TearDown();
        Hook_Registrations_Empty(); // the program's wiring goes with the test
        Init_Modules(1);
    }

    // The program's tree-window sinks, the dialog closer they replace kept for the end.
    void Install_Sinks() {
        saved_close_ = Close_Dialog_Window;
        Program_Window_Wiring_Install();
    }

private:
    std::function<void(const Modeless_Dialog_Entry&)> saved_close_;
};
