// The rotation axis of a workspace model row through the program's dialog: the dialog is bound to a
// model by document kind, item kind and ordinal, so a project workpiece 1 and a workspace body 1 shown
// with the same kind are two models.
#include "../qt_test_app.h"
#include "axis_dialog_fixture.h"

#include "app/menu_states.h"
#include "app/message_loop.h"
#include "app/program_wiring.h"
#include "app/tree_window_sinks.h"
#include "model/records/tool_module.h"
#include "model/workspace/workspace_model_commands.h"
#include "tests/model/rotation_axis_fixture.h"
#include "ui/bodies/rotation_axis_dialog.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace rotation_axis_fixture;

class Workspace_Model_Axis : public Axis_Project {
protected:
    void SetUp() override {
        Test_Application();
        Axis_Project::SetUp();
        WSP.nModel = 2;
        saved_close_ = Close_Dialog_Window;
        Close_Dialog_Window = [this](const Modeless_Dialog_Entry& e) {
            closed_.push_back(e.Name);
            if (e.Window) e.Window->close();
        };
        Program_Window_Wiring_Install();
    }
    void TearDown() override {
        axis_dialog_fixture::Close_And_Reset(saved_close_);
        Axis_Project::TearDown();
    }
    std::function<void(const Modeless_Dialog_Entry&)> saved_close_;
    std::vector<std::string> closed_;
};

TEST_F(Workspace_Model_Axis, AProjectModelOfTheSameKindAndNumberIsAnotherModel) {
    // Open on the project workpiece 1 (item kind 30, ordinal 1).
    ASSERT_NE(Rotation_Axis_Command(MDI_KIND_PROJECT, 30, 1), nullptr);
    EXPECT_EQ(Tool.Axis_State.MDI_ID, DOC_WORKPIECE);
    closed_.clear();

    // The workspace row of body 1 (row 1, kind 30): the dialog closes and opens on the body's document.
    WSP_MODL_Rotation_Axis(1);
    EXPECT_EQ(closed_, std::vector<std::string>{"Dialog_Axis"});
    EXPECT_EQ(Tool.Axis_State.MDI_ID, DOC_WORKSPACE);
    Rotation_Axis_Dialog* open = Rotation_Axis_Open_Dialog();
    ASSERT_NE(open, nullptr);

    // The same row again only shows the open dialog.
    closed_.clear();
    WSP_MODL_Rotation_Axis(1);
    EXPECT_TRUE(closed_.empty());
    EXPECT_EQ(Rotation_Axis_Open_Dialog(), open);

    // Body 2 (row 2, kind 33) takes its own stored axis.
    WSP_MODL_Rotation_Axis(2);
    EXPECT_EQ(Tool.Axis_State.MDI_ID, DOC_WORKSPACE_2);
    EXPECT_EQ(Tool.Axis_State.P1[2], 3.0);
    EXPECT_EQ(Tool.Axis_State.P2[2], 13.0);
}

} // namespace
