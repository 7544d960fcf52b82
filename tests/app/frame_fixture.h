// A frame with clean document and window records for the tests of the frame, its documents and its
// layout. Message boxes go to a recorder; the shell's menu handles are put back afterwards.
#pragma once

#include "../qt_test_app.h"

#include "app/document_windows.h"
#include "app/frame_window.h"
#include "app/shell.h"
#include "model/shell/display_state.h"
#include "model/shell/window_table.h"
#include "platform/qt/qt_glyphs.h"
#include "platform/recorder.h"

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
        saved_frame_menu_ = Menu_Frame;
        saved_mdi_menu_ = Menu_MDI;
    }
    void TearDown() override {
        frame_.reset();
        QCoreApplication::processEvents();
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

    Scoped_Hook_Recorder hooks_;
    std::unique_ptr<Frame_Window> frame_;

private:
    Menu_Handle saved_frame_menu_ = 0;
    Menu_Handle saved_mdi_menu_ = 0;
    std::vector<Menu_Handle> menus_;
};
