// A frame with clean document and window records for the tests of the frame, its documents and its
// layout. Message boxes go to a recorder; the shell's menus are set aside for the test and put back
// afterwards.
#pragma once

#include "../qt_test_app.h"
#include "menu_state_listener.h"

#include "app/document_windows.h"
#include "app/frame_window.h"
#include "app/shell.h"
#include "model/records/preprocessor_module.h"
#include "model/shell/display_state.h"
#include "model/shell/window_table.h"
#include "platform/qt/qt_glyphs.h"
#include "platform/qt/qt_menu.h"
#include "platform/recorder.h"

#include <QAction>
#include <QMenu>
#include <QRect>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

class Frame_Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Application();
        // The characters of the windows' texts, which the program installs before its frame builds the
        // fonts every window shares.
        Qt_Glyphs_Install();
        MDI_Init(MDI);
        for (Window_Record& w : Window) w = Window_Record{};
        Window[WINDOW_FRAME].X = WINDOW_DEFAULT_PLACEMENT;
        // Each test starts without the program's menus, whatever an earlier test left, and builds
        // them when it needs them.
        saved_frame_menu_ = Menu_Frame;
        saved_mdi_menu_ = Menu_MDI;
        Menu_Frame = 0;
        Menu_MDI = 0;
    }
    void TearDown() override {
        frame_.reset();
        QCoreApplication::processEvents();
        // The menus the test built go with it; those found before come back as they were.
        if (Menu_Frame != saved_frame_menu_) Menu_Destroy(Menu_Frame);
        if (Menu_MDI != saved_mdi_menu_) Menu_Destroy(Menu_MDI);
        Menu_Frame = saved_frame_menu_;
        Menu_MDI = saved_mdi_menu_;
        for (Menu_Handle m : menus_) Menu_Destroy(m);
        MDI_Init(MDI);
    }

    Frame_Window& Make_Frame(bool show = true) {
        frame_ = std::make_unique<Frame_Window>();
        if (show) {
            frame_->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(frame_.get()));
        }
        return *frame_;
    }

    // A menu of one drop-down with the given command, standing in for Menu_Frame or Menu_MDI.
    Menu_Handle Make_Menu(std::int32_t command) {
        const Menu_Handle bar = Menu_Create();
        const Menu_Handle drop = Menu_Create();
        Menu_Append_Popup(bar, drop, "&File");
        Menu_Append_Item(drop, command, "Command");
        menus_.push_back(bar);
        return bar;
    }

    // Appends a record as the program's creators do and opens its window.
    std::int32_t Open_Document(std::int32_t kind, const QRect& rect, const char* title) {
        MDI_Resize(MDI.MDI_Table, MDI.nMDI + 1);
        const std::int32_t id = MDI.nMDI;
        Window_View& v = MDI.MDI_Table(id);
        v.Kind = kind;
        v.Client_Area[0] = rect.left();
        v.Client_Area[1] = rect.top();
        v.Client_Area[2] = rect.left() + rect.width();
        v.Client_Area[3] = rect.top() + rect.height();
        EXPECT_TRUE(Set_MDI_Title(id, title));
        QCoreApplication::processEvents();
        return id;
    }

    // The window of stage 1 of PRE (400 x 300 pixels), tied to the stage as the program ties it (in
    // the frame, which it makes when there is none).
    std::int32_t Open_Stage_Window() {
        if (!frame_) Make_Frame();
        const std::int32_t id =
            Open_Document(MDI_KIND_PREPROCESSING, QRect(0, 0, 400, 300), "PRE Window: Stage1");
        Window_View& v = MDI.MDI_Table(id);
        v.Index = 1;
        PRE.PROC(1).iMDI = id;
        PRE.PROC(1).hMDI = v.hWnd;
        return id;
    }

    // The project window of workpiece 1, active, as the program opens it for its item (needs the
    // frame and its menus, which it makes).
    std::int32_t Open_Project_Window(const char* title) {
        Make_Frame();
        if (Menu_Frame == 0) Menus_Create();
        const std::int32_t id = Open_Document(MDI_KIND_PROJECT, QRect(0, 0, 400, 300), title);
        MDI.MDI_Table(id).Sub_Kind = 30;
        MDI.MDI_Table(id).Index = 1;
        frame_->Mdi_Area()->setActiveSubWindow(Document_Window_Of(id));
        QCoreApplication::processEvents();
        EXPECT_EQ(Get_Active_MDI_ID(), id);
        return id;
    }

    // Chooses menu command `item` from the frame's menu bar, as a user clicks it: the item must be
    // there and enabled.
    void Choose_Menu_Command(int item) {
        QAction* command = nullptr;
        for (QMenu* menu : frame_->findChildren<QMenu*>())
            for (QAction* a : menu->actions())
                if (Qt_Menu_Action_Command(a) == item) command = a;
        ASSERT_NE(command, nullptr) << "no menu item " << item;
        EXPECT_TRUE(command->isEnabled());
        command->trigger();
        QCoreApplication::processEvents();
    }

    Scoped_Hook_Recorder hooks_;
    std::unique_ptr<Frame_Window> frame_;

private:
    Menu_Handle saved_frame_menu_ = 0;
    Menu_Handle saved_mdi_menu_ = 0;
    std::vector<Menu_Handle> menus_;
};
