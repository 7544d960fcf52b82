// The upper-die model item's commands in the frame: the pane's properties open the die's own window,
// and the popup's rotation axis binds the axis dialog to that window even while it is open on a
// workpiece with the same ordinal.
#include "model_window_frame_fixture.h"

#include "app/frame_layout.h"
#include "app/menu_states.h"
#include "app/message_loop.h"
#include "app/model_panels.h"
#include "app/tree_window_sinks.h"
#include "model/bodies/model_information.h"
#include "model/records/project_record.h"
#include "model/records/tool_module.h"
#include "model/records/workspace_module.h"
#include "model/stages/stage_model_lists.h"
#include "model/tree/die_model_commands.h"
#include "model/tree/project_tree_rebuild.h"
#include "model/tree/project_tree_view.h"
#include "model/tree/stage_inserts.h"
#include "model/tree/tree_commands.h"
#include "model/tree/tree_item_delete.h"
#include "tests/model/project_3d_fixture.h"
#include "tests/model/rotation_axis_fixture.h"
#include "ui/bodies/model_panel.h"
#include "ui/bodies/rotation_axis_dialog.h"
#include "ui/tree/project_pane.h"

#include <QPushButton>
#include <QTest>

#include <QMdiArea>

#include <gtest/gtest.h>

namespace {

class Die_Model_Window : public Model_Window_Frame {
protected:
    void SetUp() override {
        Model_Window_Frame::SetUp();
        PRJ_Resize_WPCS(PRJ_WPCS, 1);
        PRJ_Resize_UDIE(PRJ_UDIE, 1);
        rotation_axis_fixture::Make_Body(PRJ_WPCS(1), 0);
        rotation_axis_fixture::Make_Body(PRJ_UDIE(1), 100);
        rotation_axis_fixture::Set_Axis(PRJ_WPCS(1), {0, 0, 0}, {0, 0, 1});
        rotation_axis_fixture::Set_Axis(PRJ_UDIE(1), {5, 5, 100}, {5, 5, 120});
        using project_3d_fixture::Add;
        const std::int32_t root = project_3d_fixture::Start_Tree();
        const std::int32_t stage = Add(Add(root, PRJ_ITEM_PROCESS, 1), PRJ_ITEM_STAGE, 1);
        workpiece_ = Add(Add(stage, PRJ_ITEM_WORKPIECE, 1), PRJ_ITEM_WPCS_MODEL, 1) + 1;
        die_ = Add(Add(stage, PRJ_ITEM_UPPER_DIE, 1), PRJ_ITEM_UDIE_MODEL, 1) + 1;
        PRJ.Tree_Item.Name(die_).Set("Punch");
        Install_Sinks();
    }
    std::int32_t workpiece_ = 0, die_ = 0; // entries
};

TEST_F(Die_Model_Window, PropertiesOpenTheDiesWindowAndTheAxisDialogBindsToItByKind) {
    Make_Frame();
    PRJ_Tree_Target die{0, die_ - 1};
    // Enter on the item reaches the die's properties through the pane's dispatcher.
    PRJ_Tree_Item_Action(PRJ_ACTION_PROPERTIES, die);
    QCoreApplication::processEvents();
    ASSERT_EQ(MDI.nMDI, 1);
    const std::int32_t own = 1;
    EXPECT_EQ(MDI.MDI_Table(own).Kind, MDI_KIND_PROJECT);
    EXPECT_EQ(MDI.MDI_Table(own).Sub_Kind, PRJ_ITEM_UDIE_MODEL);
    ASSERT_NE(Document_Window_Of(own), nullptr);
    EXPECT_EQ(Document_Window_Of(own)->windowTitle().toStdString(), "Project->Upper Die: Punch");

    // The axis dialog open on workpiece 1's window.
    const std::int32_t part = Open_Document(MDI_KIND_PROJECT, QRect(0, 0, 320, 240), "part");
    MDI.MDI_Table(part).Sub_Kind = PRJ_ITEM_WPCS_MODEL;
    MDI.MDI_Table(part).Index = 1;
    Rotation_Axis_Dialog* first = Rotation_Axis_Command(MDI_KIND_PROJECT, PRJ_ITEM_WPCS_MODEL, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Tool.Axis_State.MDI_ID, part);

    // The die's rotation axis, also numbered 1, gets a dialog of its own on the die's window, with
    // the die's axis.
    PRJ_UDIE_Popup_Command(die, PRJ_CMD_UDIE_MODEL_AXIS);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Rotation_Axis_Dialog* second = Rotation_Axis_Open_Dialog();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Tool.Axis_State.MDI_ID, own);
    EXPECT_EQ(Tool.Axis_State.P2[2], 120);
    EXPECT_EQ(MDI.nMDI, 2); // the die's open window was reused

    // Asked again for the same die, the open dialog is only shown again.
    PRJ_UDIE_Popup_Command(die, PRJ_CMD_UDIE_MODEL_AXIS);
    EXPECT_EQ(Rotation_Axis_Open_Dialog(), second);
    EXPECT_EQ(Tool.Axis_State.MDI_ID, own);
}

// Closing the dialog, by Cancel or by OK, brings the user back to the die's item in the project tree,
// whatever the tree showed meanwhile.
TEST_F(Die_Model_Window, ClosingTheAxisDialogSelectsTheDiesItemAgain) {
    Make_Frame();
    ASSERT_TRUE(Pane_Create(WINDOW_PROJECT));
    Pane_Show(WINDOW_PROJECT, true);
    Project_Tree_View* tree = Project_Pane_View();
    ASSERT_NE(tree, nullptr);
    PRJ_Tree_Rebuild();
    PRJ_Tree_Target die{0, die_ - 1};
    PRJ_Tree_Item_Action(PRJ_ACTION_PROPERTIES, die);
    QCoreApplication::processEvents();
    for (const int button : {AXIS_ID_CANCEL, AXIS_ID_OK}) {
        SCOPED_TRACE(button);
        PRJ_UDIE_Popup_Command(die, PRJ_CMD_UDIE_MODEL_AXIS);
        Rotation_Axis_Dialog* d = Rotation_Axis_Open_Dialog();
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
        tree->setCurrentIndex(tree->Tree_Model()->Index_Of(workpiece_));
        d->activateWindow();
        QTest::mouseClick(d->Button(button), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(Rotation_Axis_Open_Dialog(), nullptr);
        EXPECT_EQ(Project_Tree_Model::Entry_Of(tree->currentIndex()), die_);
        EXPECT_EQ(PRJ.Pending_Item, 0);
    }
    Pane_Destroy(WINDOW_PROJECT);
}

} // namespace

namespace {

// The workpiece's window opened from its properties, then a body dropped onto it from the workspace:
// it stands 300 higher than the first and is 5 high, of the given kind.
class Inserted_Body_Window : public Die_Model_Window {
protected:
    Model_Panel* Open_Workpiece_Window() {
        Make_Frame();
        PRJ_Tree_Item_Action(PRJ_ACTION_PROPERTIES, part_);
        QCoreApplication::processEvents();
        return MDI.nMDI == 1 ? Model_Panel_Of(1) : nullptr;
    }
    void Insert_Body(const char* name, std::int32_t kind) {
        WSP_Resize_Model(WSP_Model, 1);
        WSP.nModel = 1;
        rotation_axis_fixture::Make_Body(WSP_Model(1), 300);
        WSP_Model(1).Kind = kind;
        WSP_List_Record& list = WSP.WSP_List;
        WSP_Resize_List(list, 1);
        list.nList = 1;
        list.Kind(1) = 30;
        list.Index(1) = 1;
        list.Name(1).Set(name);
        list.Note(1).Set("STL File");
        std::int32_t row = 0;
        PRJ_Insert_Menu_Command(part_, row, PRJ_CMD_INSERT_SOURCE, "WSP");
        QCoreApplication::processEvents();
    }
    PRJ_Tree_Target part_{0, 0};
    void SetUp() override {
        Die_Model_Window::SetUp();
        part_.Param = workpiece_ - 1;
    }
};

// The panel shows the new body's range, not the first one's, and the window its name.
TEST_F(Inserted_Body_Window, ItsRangeShowsInThePanel) {
    Model_Panel* panel = Open_Workpiece_Window();
    ASSERT_NE(panel, nullptr);
    const auto text = [panel](int id) { return panel->Label(id)->text().toStdString(); };
    ASSERT_EQ(text(PANEL_Z_MAX).find("300"), std::string::npos);
    Insert_Body("cylinder_b", MODEL_KIND_SURFACE);
    ASSERT_EQ(MDI.nMDI, 1);
    ASSERT_EQ(Model_Panel_Of(1), panel);
    EXPECT_EQ(Document_Window_Of(1)->windowTitle().toStdString(), "Project->Workpiece - cylinder_b");
    EXPECT_NE(text(PANEL_Z_MIN).find("300"), std::string::npos) << text(PANEL_Z_MIN);
    EXPECT_NE(text(PANEL_Z_MAX).find("305"), std::string::npos) << text(PANEL_Z_MAX);
}

// A primitive in place of a mesh: the panel turns to the primitive's controls, its shape button
// shown and the mesh's checks hidden.
TEST_F(Inserted_Body_Window, APrimitiveGetsItsPanelControls) {
    Model_Panel* panel = Open_Workpiece_Window();
    ASSERT_NE(panel, nullptr);
    const auto shown = [panel](int id) { return !panel->Control(id)->isHidden(); };
    ASSERT_FALSE(shown(PANEL_SHAPE_BUTTON));
    ASSERT_TRUE(shown(PANEL_CHECK_OPEN));
    Insert_Body("Cylinder", 1); // a primitive shape
    ASSERT_EQ(Model_Panel_Of(1), panel);
    ASSERT_EQ(PRJ_WPCS(1).Kind, 1);
    EXPECT_TRUE(shown(PANEL_SHAPE_BUTTON));
    EXPECT_FALSE(shown(PANEL_CHECK_OPEN));
}

} // namespace
