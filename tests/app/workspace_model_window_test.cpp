// A workspace model row's commands in the frame: Enter on the row opens the body's own window, once
// per body, and deleting the row closes that window and renumbers the other.
#include "tests/shots.h"
#include "frame_fixture.h"

#include "app/program_wiring.h"
#include "app/tree_window_sinks.h"
#include "model/module_init.h"
#include "model/records/workspace_module.h"
#include "model/records/workspace_rows.h"
#include "model/stages/stage_model_lists.h"
#include "model/workspace/workspace_commands.h"
#include "model/workspace/workspace_model_commands.h"
#include "tests/model/rotation_axis_fixture.h"
#include "tests/model/workspace_rows_fixture.h"

#include <QDir>
#include <QMdiArea>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds a workspace of two bodies, each with its own row, and drives the pane's open and delete
// commands through the program's real wiring. Rows count from 0 while bodies and documents count
// from 1, so row 0 is body 1. The tests follow a command from the row to the document table and
// the window title. The sinks and hooks are cleared before the frame is torn down, and the modules
// are emptied last.
class Workspace_Model_Window : public Frame_Fixture {
protected:
    void SetUp() override {
        Frame_Fixture::SetUp();
        Init_Modules(1);
        PRJ.Info.Type = 3;
        for (const char* name : {"Block", "Ring"}) {
            // The resize also raises WSP.nModel, so the next lines address the new last body:
            // Block is 1 with 10.0, Ring is 2 with 20.0.
            WSP_Resize_Model(WSP_Model, WSP.nModel + 1);
            rotation_axis_fixture::Make_Body(WSP_Model(WSP.nModel), 10.0 * WSP.nModel);
            WSP_Model(WSP.nModel).Name.Set(name);
            workspace_rows_fixture::Add_Row(30, WSP.nModel, name);
        }
        Program_Window_Wiring_Install();
    }
    void TearDown() override {
        WSP_Clear_Commands();
        WSP_Set_Model_Documents_Close_Sink(nullptr);
        PRJ_Set_Rotation_Axis_Hook(nullptr);
        PRE_Set_Window_Acts({});
        Frame_Fixture::TearDown();
        Init_Modules(1);
    }
    // A document without a window gives an empty string, so the title comparison fails instead of
    // following a null pointer.
    static std::string Title(std::int32_t doc) {
        Document_Window* w = Document_Window_Of(doc);
        return w ? w->windowTitle().toStdString() : std::string();
    }
};

TEST_F(Workspace_Model_Window, EnterOpensOneWindowPerBodyAndDeleteClosesIt) {
    Make_Frame();
    const std::int32_t block[] = {0}, ring[] = {1};
    EXPECT_TRUE(WSP_Pane_Command(WSP_Pane_Act::Open, block));
    EXPECT_TRUE(WSP_Pane_Command(WSP_Pane_Act::Open, block)); // only brought forward
    EXPECT_TRUE(WSP_Pane_Command(WSP_Pane_Act::Open, ring));
    QCoreApplication::processEvents();
    // Three opens succeeded but only two documents exist, so the repeated one added none.
    ASSERT_EQ(MDI.nMDI, 2);
    EXPECT_EQ(Title(1), "Workspace->Model: Block");
    EXPECT_EQ(Title(2), "Workspace->Model: Ring");
    EXPECT_EQ(MDI.MDI_Table(2).Kind, MDI_KIND_WORKSPACE);
    // Index is the body's number in the workspace, which must follow when bodies are renumbered.
    EXPECT_EQ(MDI.MDI_Table(2).Index, 2);

    shots::Expect_Drawn(*frame_, "wsp_model_windows");

    // Delete Block: its window closes, Ring's window now shows body 1 and is the only one.
    hooks_.Script_Buttons({IDYES});
    EXPECT_TRUE(WSP_Pane_Command(WSP_Pane_Act::Delete, block));
    QCoreApplication::processEvents();
    ASSERT_EQ(MDI.nMDI, 1);
    EXPECT_EQ(Title(1), "Workspace->Model: Ring");
    // Ring moved from 2 to 1 both as a document and as a body; a stale Index of 2 would name a
    // body that is gone.
    EXPECT_EQ(MDI.MDI_Table(1).Index, 1);
    EXPECT_EQ(WSP.nModel, 1);
    EXPECT_EQ(WSP_Model(1).Name.View(), "Ring");
}

} // namespace
