// Keys typed into a focused control of the program's modeless dialogs while the program's key routing
// runs, as a user types them: a text field and a spin box take the keys of their text (Ctrl+A selects,
// Ctrl+X cuts and the program goes on), Enter in a text field still presses the dialog's OK and the
// file keys stay the program's; away from an editor Ctrl+X is Exit again.
#include "frame_fixture.h"

#include "app/message_loop.h"
#include "app/program_wiring.h"
#include "app/tracking_dialog_open.h"
#include "model/module_init.h"
#include "model/process/stage_counts.h"
#include "model/records/post_record.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"
#include "model/records/workspace_module.h"
#include "model/tree/forming_item_commands.h"
#include "model/tree/process_tree.h"
#include "model/tree/stage_items.h"
#include "platform/hook_registry.h"
#include "ui/post_view/tracking_dialog.h"
#include "ui/process/forming_dialog.h"
#include "ui/process/forming_page_common.h"
#include "ui/process/forming_stroke_tab.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSpinBox>
#include <QTreeWidget>

#include <vector>

namespace {

struct Routed_Command {
    Key_Post_Target Target;
    std::int32_t Command;
    bool operator==(const Routed_Command& o) const { return Target == o.Target && Command == o.Command; }
};

std::ostream& operator<<(std::ostream& os, const Routed_Command& p) {
    return os << p.Target << ":" << p.Command;
}

class Editor_Keys : public Frame_Fixture {
protected:
    void SetUp() override {
        Frame_Fixture::SetUp();
        Init_Modules(1);
        Make_Frame();
        Menus_Create();
        Program_Window_Wiring_Install();
        Message_Loop_Start();
    }
    void TearDown() override {
        Set_Key_Post_Sink(nullptr);
        if (QWidget* d = Forming_Dialog_Window.data()) d->close();
        if (Dialog_PST_Tracking* d = Tracking_Dialog()) d->close();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Message_Loop_Stop();
        Frame_Fixture::TearDown();
        Hook_Registrations_Empty();
        Init_Modules(1);
    }

    // The user brings the window of `w` to the front and clicks into `w`.
    static void Focus(QWidget* w) {
        QWidget* window = w->window();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        w->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), w);
    }
    // A key pressed where the focus is, as the keyboard sends it (through the application's key filter
    // to the focus widget), and what the routing posted run.
    static void Press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, static_cast<Qt::Key>(key), mods);
        QCoreApplication::processEvents();
    }

    // A 3-D project of one stage, open in the frame, and its forming condition's dialog from the
    // forming item: its stroke box.
    QLineEdit* Open_Forming_Dialog() {
        PRJ.Info.Type = PRJ_Scratch.Info.Type = WSP.Info.Type = PST.Kind = 3;
        std::int32_t parent = 0, own = 0;
        PRJ_Tree_Add_Root(parent, own);
        PRJ_Tree_Target root;
        PRJ_Tree_Insert_Process(root);
        PRJ_Tree_Insert_Stage(root);
        Frame_Show_Menu(Menu_MDI);
        std::int32_t entry = 0;
        for (std::int32_t i = 1; i <= PRJ.Tree_Item.nItem && entry == 0; ++i)
            if (PRJ.Tree_Item.Kind(i) == PRJ_ITEM_FORMING) entry = i;
        EXPECT_GT(entry, 0) << "no forming item";
        PRJ_Tree_Target forming{0, entry - 1};
        PRJ_Forming_Properties(forming);
        QCoreApplication::processEvents();
        auto* dialog = qobject_cast<Forming_Dialog*>(Forming_Dialog_Window.data());
        if (!dialog) {
            ADD_FAILURE() << "no forming dialog";
            return nullptr;
        }
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        EXPECT_EQ(Modeless_Dialogs[MODELESS_FORMING].Open, 1);
        auto* stroke = dialog->findChild<Forming_Stroke_Tab*>();
        return stroke ? stroke->Distance_Edit() : nullptr;
    }

    // From here on the routing's commands are kept in posted_ instead of run.
    void Record_Posts() {
        posted_.clear();
        Set_Key_Post_Sink([this](Key_Post_Target t, std::int32_t c) { posted_.push_back({t, c}); });
    }

    std::vector<Routed_Command> posted_;
};

} // namespace

TEST_F(Editor_Keys, TheStrokeBoxCutsItsTextAndTheProgramGoesOn) {
    QLineEdit* edit = Open_Forming_Dialog();
    ASSERT_NE(edit, nullptr);
    ASSERT_NO_FATAL_FAILURE(Focus(edit));
    QGuiApplication::clipboard()->clear();
    edit->clear();
    QTest::keyClicks(edit, "12.5");
    // Ctrl+A selects the field's text (not Save As), Ctrl+X cuts it (not Exit): no command reaches
    // the frame.
    Record_Posts();
    ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_A, Qt::ControlModifier));
    EXPECT_EQ(edit->selectedText(), "12.5");
    ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_X, Qt::ControlModifier));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "12.5");
    EXPECT_EQ(edit->text(), "");
    EXPECT_EQ(posted_, std::vector<Routed_Command>{});
    EXPECT_NE(Forming_Dialog_Window.data(), nullptr);
    // Ctrl+V pastes it back, Home and Delete edit it, Ctrl+C copies a selection.
    ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_V, Qt::ControlModifier));
    ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_Home));
    ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_Delete));
    EXPECT_EQ(edit->text(), "2.5");
    ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_End, Qt::ShiftModifier));
    ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_C, Qt::ControlModifier));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "2.5");

    EXPECT_EQ(posted_, std::vector<Routed_Command>{});
    // The file keys of a project stay the program's in a text field: Ctrl+S saves.
    ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_S, Qt::ControlModifier));
    EXPECT_EQ(posted_,
              (std::vector<Routed_Command>{{KEY_POST_FRAME, 2140}, {KEY_SEND_ACCELERATOR, 2140 | 0x10000}}));
    // Away from the text, on the dialog's list of pages, Ctrl+X is Exit and Ctrl+A Save As.
    ASSERT_NO_FATAL_FAILURE(Focus(qobject_cast<Forming_Dialog*>(Forming_Dialog_Window.data())->Tree()));
    posted_.clear();
    ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_X, Qt::ControlModifier));
    ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_A, Qt::ControlModifier));
    EXPECT_EQ(posted_, (std::vector<Routed_Command>{{KEY_POST_FRAME, 2200},
                                                    {KEY_SEND_ACCELERATOR, 1140 | 0x10000},
                                                    {KEY_SEND_ACCELERATOR, 2150 | 0x10000}}));
    EXPECT_EQ(edit->text(), "2.5");
}

TEST_F(Editor_Keys, EnterInTheStrokeBoxPressesTheDialogsOK) {
    QLineEdit* edit = Open_Forming_Dialog();
    ASSERT_NE(edit, nullptr);
    ASSERT_NO_FATAL_FAILURE(Focus(edit));
    // The stroke-control points as picks on the dies leave them.
    const std::int32_t points[4] = {1, 1, -1, 1};
    std::copy(std::begin(points), std::end(points), Zaveduv_Edit.Stroke_Nodes);
    edit->selectAll();
    QTest::keyClicks(edit, "7");
    ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_Return));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Forming_Dialog_Window.data(), nullptr) << "the dialog is still open";
    EXPECT_DOUBLE_EQ(PRJ.Zaveduv(1).Stroke_Value, 7.0);
    for (const auto& box : hooks_.Boxes) ADD_FAILURE() << "the dialog said: " << box.Text;
}

TEST_F(Editor_Keys, TheTrackingCountSpinBoxCutsItsText) {
    // No project: Ctrl+X would be the frame menu's Exit, Ctrl+A the accelerator of Save As.
    Frame_Show_Menu(Menu_Frame);
    Tracking_Dialog_Open();
    Dialog_PST_Tracking* dialog = Tracking_Dialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    ASSERT_EQ(Modeless_Dialogs[MODELESS_PST_TRACKING].Open, 1);
    dialog->Type_List()->setCurrentIndex(1); // several points: the count shows
    QSpinBox* count = dialog->Count_Field();
    ASSERT_TRUE(count->isVisible());
    ASSERT_NO_FATAL_FAILURE(Focus(count));
    QGuiApplication::clipboard()->clear();
    Record_Posts();
    ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_A, Qt::ControlModifier));
    QTest::keyClicks(count, "42");
    ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_A, Qt::ControlModifier));
    ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_X, Qt::ControlModifier));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "42");
    EXPECT_EQ(count->text(), "");
    // Pasted back, the arrows step it.
    ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_V, Qt::ControlModifier));
    ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_Up));
    EXPECT_EQ(count->value(), 43);
    EXPECT_EQ(posted_, std::vector<Routed_Command>{});
}
