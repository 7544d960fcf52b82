/*
 * Checks the closing of modeless dialogs and document windows and the unchecking of tool-window
 * menu items. The first two tests need no frame and work on the program's globals and a menu of
 * their own; the others open real documents in a frame and compare the MDI table, counted from 1,
 * with the windows on the screen. The globals survive a test, so the dialog test puts back each
 * flag and callback it sets.
 */
#include "frame_fixture.h"

#include "app/menu_states.h"
#include "app/message_loop.h"
#include "app/shell.h"
#include "model/project/data_check.h"
#include "platform/hooks.h"
#include "platform/qt/window_keys.h"

#include <QMdiArea>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Close_Modeless_Dialogs, ClosesTheOpenOnesInOrderThePositionerByCancel) {
    std::vector<std::string> closed;
    std::vector<int> positioner_commands;
    auto saved_close = Close_Dialog_Window;
    Close_Dialog_Window = [&closed](const Modeless_Dialog_Entry& dialog) {
        closed.push_back(std::string(dialog.Name) + (dialog.Cancel ? " cancel" : ""));
    };
    Close_Modeless_Dialogs();
    EXPECT_TRUE(closed.empty());

    Modeless_Dialogs[MODELESS_E3D].Open = 1;
    Modeless_Dialogs[MODELESS_POSITIONER].Open = 1;
    Modeless_Dialogs[MODELESS_PST_TRACKING].Open = 1;
    Modeless_Dialogs[MODELESS_MEASURING].Open = 2; // only 1 counts as open
    Dialog_PST_Scale_State.Open = 1;
    CHK.Opened = 1;
    Close_Modeless_Dialogs();
    // The flags were set in another order than the one expected here, so the order is that of the
    // closing pass. PST_Scale and CHK_Data keep their flags outside Modeless_Dialogs and still
    // take their places in it.
    EXPECT_EQ(closed,
              (std::vector<std::string>{"Dialog_PST_Tracking", "Dialog_PST_Scale", "Dialog_Positioner cancel",
                                        "Dialog_E3D", "Dialog_CHK_Data"}));

    // The program's own closing sends the positioner its Cancel command.
    Close_Dialog_Window = saved_close;
    Modeless_Dialogs[MODELESS_E3D].Open = 0;
    Modeless_Dialogs[MODELESS_PST_TRACKING].Open = 0;
    Modeless_Dialogs[MODELESS_MEASURING].Open = 0;
    Dialog_PST_Scale_State.Open = 0;
    CHK.Opened = 0;
    // Clears its own flag, as a dialog that obeys Cancel would. The other flags are already 0, so
    // the positioner is the only dialog the program's own closer meets.
    Modeless_Dialogs[MODELESS_POSITIONER].Command = [&positioner_commands](int command) {
        positioner_commands.push_back(command);
        Modeless_Dialogs[MODELESS_POSITIONER].Open = 0;
    };
    Close_Modeless_Dialogs();
    EXPECT_EQ(positioner_commands, (std::vector<int>{IDCANCEL}));
    Modeless_Dialogs[MODELESS_POSITIONER].Command = nullptr;
}

TEST(Check_Tool_Window_Items, UnchecksPanesThatDoNotExist) {
    const Menu_Handle menu = Menu_Create();
    // The items start checked, so a cleared bit afterwards can only come from the call under test.
    for (std::int32_t id = 2401; id <= 2404; ++id) Menu_Append_Item(menu, id, "pane", MENU_CHECKED);
    Check_Tool_Window_Items(menu);
    for (std::int32_t id = 2401; id <= 2404; ++id)
        EXPECT_FALSE(Menu_Item_State(menu, id, MENU_BY_COMMAND) & MENU_CHECKED) << id;
    Menu_Destroy(menu);
}

} // namespace

namespace {

using Closing_Documents = Frame_Fixture;

TEST_F(Closing_Documents, CloseAllClosesEveryDocumentWindow) {
    Make_Frame();
    for (const char* title : {"one", "two", "three"})
        Open_Document(MDI_KIND_PROJECT, QRect(0, 0, 200, 150), title);
    ASSERT_EQ(MDI.nMDI, 3);
    Close_All_Documents();
    QCoreApplication::processEvents();
    EXPECT_EQ(MDI.nMDI, 0);
    EXPECT_TRUE(Document_Windows_In_Order().isEmpty());
}

TEST_F(Closing_Documents, ClosingTheMaximisedActiveDocumentLeavesTheNextMaximised) {
    Make_Frame();
    Open_Document(MDI_KIND_PROJECT, QRect(0, 0, 200, 150), "first");
    const std::int32_t second = Open_Document(MDI_KIND_PROJECT, QRect(0, 0, 200, 150), "second");
    // Both preconditions matter: the documents were opened with a 200 by 150 rectangle, and the
    // test says something only if the one being closed is active and maximised.
    ASSERT_TRUE(Document_Window_Of(second)->isMaximized());
    ASSERT_EQ(frame_->Mdi_Area()->activeSubWindow(), Document_Window_Of(second));
    Close_Active_Document();
    QCoreApplication::processEvents();
    // Stops the test unless exactly one record is left, since the checks below read record 1 and
    // the window it names.
    ASSERT_EQ(MDI.nMDI, 1);
    EXPECT_EQ(MDI.MDI_Table(1).hWnd, Window_Key_Of(Document_Window_Of(1)));
    EXPECT_TRUE(Document_Window_Of(1)->isMaximized());
    EXPECT_EQ(Document_Window_Of(1)->windowTitle(), "first");
}

TEST_F(Closing_Documents, AWindowWithoutARecordEndsTheClosingPass) {
    Make_Frame();
    const std::int32_t id = Open_Document(MDI_KIND_WORKSPACE, QRect(0, 0, 200, 150), "workspace");
    // A live widget that was never entered in the MDI table. Neither its key nor the key 0 finds a
    // record, so both calls answer false and the count stays at 1; the key taken from the table
    // then closes the document.
    QWidget stranger;
    EXPECT_FALSE(Close_Document_Callback(Window_Key_Of(&stranger)));
    EXPECT_FALSE(Close_MDI_Child(0));
    EXPECT_EQ(MDI.nMDI, 1);
    EXPECT_TRUE(Close_MDI_Child(MDI.MDI_Table(id).hWnd));
    QCoreApplication::processEvents();
    EXPECT_EQ(MDI.nMDI, 0);
}

} // namespace
