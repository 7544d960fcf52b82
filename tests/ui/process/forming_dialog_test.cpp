// The forming-condition dialog: its page tree and texts, the page of slot 4 by deformation model, the
// closes that commit nothing, OK writing back only the stage's record, and one window per stage
// through the forming item's properties.
#include "ui/process/forming_dialog.h"

#include "tests/qt_test_app.h"
#include "tests/shots.h"
#include "tests/ui/kept_words.h"

#include "app/message_loop.h"
#include "app/program_wiring.h"
#include "app/shell.h"
#include "app/tool_commands.h"
#include "model/module_init.h"
#include "model/process/stage_counts.h"
#include "model/project/project_info_properties.h"
#include "model/records/project_record.h"
#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "model/stages/stage_model_lists.h"
#include "model/tree/forming_item_commands.h"
#include "model/tree/project_tree_rebuild.h"
#include "model/tree/stage_items.h"
#include "model/tree/tree_item_delete.h"
#include "platform/qt/window_keys.h"
#include "platform/recorder.h"
#include "tests/model/tree_commands_fixture.h"
#include "tests/platform/settings_env.h"
#include "ui/common/typed_field_refusal.h"
#include "ui/process/forming_density_tab.h"
#include "ui/process/forming_page_common.h"
#include "ui/process/forming_reset_tab.h"
#include "ui/process/forming_stroke_tab.h"
#include "ui/process/forming_trapping_tab.h"
#include "ui/tree/project_pane.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class FormingDialog : public ::testing::Test {
protected:
    Zaveduv saved_edit_;
    Dialog_Placement_Record saved_place_;
    std::int32_t saved_menu_height_ = 0;

    void SetUp() override {
        Test_Application();
        saved_edit_ = Zaveduv_Edit; // the working record outlives the test
        saved_place_ = Dialog_Placement;
        saved_menu_height_ = Menu_Height;
        Dialog_Placement.W = 88;
        Menu_Height = 21;
        Dialog_Placement.Rect[0] = 40;
        Dialog_Placement.Rect[1] = 30;
        Language_Index = LANGUAGE_ENGLISH;
        Init_Module_PRJ(0);
        tree_commands_fixture::Add_Process_Tree(3);
        Zaveduv_Edit = Zaveduv{};
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<Forming_Dialog*>(w)) d->reject();
        Flush();
        PRJ_Set_Tree_Reactivate_Sink(nullptr);
        Zaveduv_Edit = saved_edit_;
        Dialog_Placement = saved_place_;
        Menu_Height = saved_menu_height_;
        Language_Index = LANGUAGE_ENGLISH;
        Init_Module_PRJ(0);
    }

    // Loads stage `stage` into the working record as the forming item's opener does and opens the
    // dialog.
    static Forming_Dialog* Open(int stage) {
        Zaveduv_Edit.Window_Index = 1;
        Zaveduv_Edit.Stage_Key = stage;
        Zaveduv_Edit.Stage_Key_2 = 100 + stage;
        Zaveduv_Edit.Ordinal = stage;
        PRJ_Copy_Forming(PRJ.Zaveduv(stage), Zaveduv_Edit);
        auto* dialog = new Forming_Dialog;
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        return dialog;
    }
    // Runs the deletes that closed dialogs left behind.
    static void Flush() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    static int Open_Dialogs() {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<Forming_Dialog*>(w)) ++n;
        return n;
    }
    static void Click_Item(Forming_Dialog& d, int slot) {
        QTreeWidgetItem* item = d.Item_Of(slot);
        ASSERT_NE(item, nullptr) << slot;
        QTreeWidget* tree = d.Tree();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    }
    // Every label fits beside its indentation.
    static void Expect_Labels_Whole(const QTreeWidget& tree) {
        for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&tree)); *it; ++it)
            EXPECT_LE(tree.visualItemRect(*it).left() +
                          tree.sizeHintForIndex(tree.indexFromItem(*it)).width(),
                      tree.viewport()->width())
                << (*it)->text(0).toStdString();
    }
    static std::vector<Zaveduv> Project_Records() {
        std::vector<Zaveduv> records;
        for (int s = 1; s <= PRJ.nForming; ++s) records.push_back(PRJ.Zaveduv(s));
        return records;
    }
    // What the working record shows of the dialog, and the shared page table, after a close.
    static void Expect_Forgotten() {
        EXPECT_EQ(Zaveduv_Edit.Dialog_Open, 0);
        EXPECT_EQ(Zaveduv_Edit.Dialog_Window, 0);
        EXPECT_EQ(Forming_Dialog_Window.data(), nullptr);
        for (int slot = 1; slot <= FORMING_SLOT_SHOWN; ++slot)
            EXPECT_EQ(Forming_Page_Table[slot].data(), nullptr);
    }
};

// The first showing selects "Stroke" with every item expanded; clicks switch pages, "Advanced" keeps
// the page shown; the page table follows. The layout keeps the standard units.
TEST_F(FormingDialog, TreeSwitchesPagesAndAdvancedKeepsThePage) {
    QPointer<Forming_Dialog> d = Open(2);
    ASSERT_TRUE(d);
    EXPECT_EQ(Forming_Dialog_Window.data(), d.data());
    EXPECT_EQ(Forming_Dialog_Current(), d.data());
    EXPECT_EQ(Zaveduv_Edit.Dialog_Open, 1);

    QTreeWidget* tree = d->Tree();
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    QTreeWidgetItem* advanced = d->Item_Of(FORMING_SLOT_ADVANCED);
    ASSERT_NE(advanced, nullptr);
    EXPECT_EQ(tree->indexOfTopLevelItem(advanced), 2);
    ASSERT_EQ(advanced->childCount(), 7);
    for (int slot = 1; slot <= 10; ++slot) {
        SCOPED_TRACE(slot);
        QTreeWidgetItem* item = d->Item_Of(slot);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->parent(), slot >= FORMING_SLOT_RESET ? advanced : nullptr);
        if (slot >= FORMING_SLOT_RESET) {
            EXPECT_EQ(advanced->indexOfChild(item), slot - FORMING_SLOT_RESET);
        }
        EXPECT_TRUE(item->isExpanded() || item->childCount() == 0);
        EXPECT_EQ(Forming_Page_Table[slot].data(), d->Page_Of(slot));
        EXPECT_EQ(d->Page_Of(slot) == nullptr, slot == FORMING_SLOT_ADVANCED);
    }
    EXPECT_TRUE(advanced->isExpanded());
    EXPECT_EQ(tree->currentItem(), d->Item_Of(FORMING_SLOT_STROKE));
    EXPECT_EQ(d->Shown_Page(), d->Page_Of(FORMING_SLOT_STROKE));
    EXPECT_EQ(Forming_Page_Table[FORMING_SLOT_SHOWN].data(), d->Page_Of(FORMING_SLOT_STROKE));

    struct Step {
        int click;
        int shown;
    };
    const Step steps[] = {
        {FORMING_SLOT_OUTPUT, FORMING_SLOT_OUTPUT},     {FORMING_SLOT_ADVANCED, FORMING_SLOT_OUTPUT},
        {FORMING_SLOT_CRACK, FORMING_SLOT_CRACK},       {FORMING_SLOT_TRANSFER, FORMING_SLOT_TRANSFER},
        {FORMING_SLOT_ADVANCED, FORMING_SLOT_TRANSFER}, {FORMING_SLOT_RESET, FORMING_SLOT_RESET},
        {FORMING_SLOT_STROKE, FORMING_SLOT_STROKE}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.click);
        Click_Item(*d, s.click);
        EXPECT_EQ(tree->currentItem(), d->Item_Of(s.click));
        EXPECT_EQ(d->Shown_Page(), d->Page_Of(s.shown));
        EXPECT_TRUE(d->Page_Of(s.shown)->isVisible());
        EXPECT_EQ(Forming_Page_Table[FORMING_SLOT_SHOWN].data(), d->Page_Of(s.shown));
    }

    // 5 W + 90 by 13 H + 35 at least (more only where the pages need it); the tree 170 pixels wide;
    // OK and Cancel side by side at the bottom right, a button's size at least.
    const QSize client = d->size();
    EXPECT_GE(client.width(), 530);
    EXPECT_GE(client.height(), 308);
    // 170 pixels unless a label needs more: none is cut.
    EXPECT_GE(tree->width(), 170);
    Expect_Labels_Whole(*tree);
    const QRect ok = d->OK_Button()->geometry(), cancel = d->Cancel_Button()->geometry();
    EXPECT_GE(ok.width(), 88);
    EXPECT_GE(ok.height(), 21);
    EXPECT_EQ(cancel.size(), ok.size());
    EXPECT_EQ(ok.right() + 1, cancel.left());
    EXPECT_EQ(cancel.top(), ok.top());
    EXPECT_EQ(cancel.right() + 1, client.width() - 5);
    EXPECT_EQ(cancel.bottom() + 1, client.height() - 5);
    EXPECT_TRUE(d->OK_Button()->isDefault());
    EXPECT_EQ(d->Page_Host()->geometry().left(), tree->geometry().right() + 1 + 5);
}

// Caption, buttons and tree labels: Korean for language 5, English for every other index, Chinese and
// Japanese included. Pictures for a person to look at go to the folder QUELM_SCREENSHOTS names.
TEST_F(FormingDialog, TextsInEveryLanguage) {
    const std::vector<std::string> english = {"Stroke",
                                              "Flip / Rotation / Transfer",
                                              "Advanced",
                                              "Reset",
                                              "Output Divisions",
                                              "Volume / Mesh",
                                              "Rigid / Elastic Zone",
                                              "Spring Back",
                                              "Air / Oil Trapping",
                                              "Crack"};
    const std::vector<std::string> korean = {
        "스트로크", "뒤집기 / 회전 / 이동", "고급", "초기화", "출력 분할", "체적 / 메시", "강체 / 탄성 영역",
        "스프링백", "공기 / 오일 트래핑",   "균열"};
    struct Case {
        std::int32_t language;
        const char* title;
        const char* ok;
        const char* cancel;
        const std::vector<std::string>* labels;
        const char* shot;
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH, "Zaveduv Control", "&OK", "&Cancel", &english, "forming_dialog_en.png"},
        {LANGUAGE_KOREAN, "성형 제어", "확인(&O)", "취소(&C)", &korean, "forming_dialog_ko.png"},
        {1, "Zaveduv Control", "&OK", "&Cancel", &english, nullptr},
        {LANGUAGE_CHINESE_SIMPLIFIED, "Zaveduv Control", "&OK", "&Cancel", &english, "forming_dialog_zh.png"},
        {LANGUAGE_CHINESE_TRADITIONAL, "Zaveduv Control", "&OK", "&Cancel", &english,
         "forming_dialog_tw.png"},
        {LANGUAGE_JAPANESE, "Zaveduv Control", "&OK", "&Cancel", &english, "forming_dialog_ja.png"},
        {77, "Zaveduv Control", "&OK", "&Cancel", &english, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Language_Index = c.language;
        QPointer<Forming_Dialog> d = Open(1);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle().toStdString(), c.title);
        EXPECT_EQ(d->OK_Button()->text().toStdString(), c.ok);
        EXPECT_EQ(d->Cancel_Button()->text().toStdString(), c.cancel);
        for (int slot = 1; slot <= 10; ++slot)
            EXPECT_EQ(d->Item_Of(slot)->text(0).toStdString(), (*c.labels)[slot - 1]) << slot;
        Expect_Labels_Whole(*d->Tree());
        if (c.shot) {
            QTest::qWait(50);
            // The frame's and its page's own texts read in English in every language but Korean.
            shots::Expect_Drawn_Translated(*d, c.shot, kept_words::English_But_Korean_Words(*d, c.language));
        }
        d->reject();
        Flush();
        EXPECT_FALSE(d);
    }
}

TEST_F(FormingDialog, SlotFourFollowsTheDeformationModel) {
    for (std::int32_t plastic : {1, 2, 3}) {
        SCOPED_TRACE(plastic);
        PRJ.Info.Plastic = plastic;
        QPointer<Forming_Dialog> d = Open(1);
        ASSERT_TRUE(d);
        QWidget* page = d->Page_Of(FORMING_SLOT_RESET);
        EXPECT_EQ(qobject_cast<Forming_Density_Tab*>(page) != nullptr, plastic == 3);
        EXPECT_EQ(qobject_cast<Forming_Reset_Tab*>(page) != nullptr, plastic != 3);
        EXPECT_EQ(d->Item_Of(FORMING_SLOT_RESET)->text(0).toStdString(), "Reset");
        Click_Item(*d, FORMING_SLOT_RESET);
        EXPECT_EQ(d->Shown_Page(), page);
        d->reject();
        Flush();
    }
}

// Cancel, Esc, the close box, the message loop's IDCANCEL and a close while the dialog is hidden
// behind one of its sub-dialogs: the project's records stay as they were, the working record and the
// page table forget the dialog, the frame is recorded where the next one opens and the project tree
// gets its item back.
TEST_F(FormingDialog, EveryCloseWithoutOKKeepsTheProject) {
    struct Case {
        const char* name;
        std::function<void(Forming_Dialog&)> close;
    };
    const Case cases[] = {
        {"Cancel", [](Forming_Dialog& d) { QTest::mouseClick(d.Cancel_Button(), Qt::LeftButton); }},
        {"Esc", [](Forming_Dialog& d) { QTest::keyClick(d.Tree(), Qt::Key_Escape); }},
        {"close box", [](Forming_Dialog& d) { d.close(); }},
        {"IDCANCEL", [](Forming_Dialog& d) { d.Command(IDCANCEL); }},
        {"hidden",
         [](Forming_Dialog& d) {
             d.hide();
             d.close();
         }},
    };
    std::vector<Tree_Node_Key> reactivated;
    PRJ_Set_Tree_Reactivate_Sink([&](Tree_Node_Key node) { reactivated.push_back(node); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Zaveduv> before = Project_Records();
        reactivated.clear();
        PRJ.Pending_Item = 4711;
        QPointer<Forming_Dialog> d = Open(2);
        ASSERT_TRUE(d);
        // Values the pages and the stroke picking store into the working record at once.
        Zaveduv_Edit.Stroke_Nodes[0] = 3;
        Zaveduv_Edit.Output_Division_Weight = 4;
        Zaveduv_Edit.Popup_Rows = 6;
        d->move(120, 90);
        QCoreApplication::processEvents();
        const QRect frame = d->frameGeometry();
        c.close(*d);
        Flush();
        EXPECT_FALSE(d);
        EXPECT_EQ(Project_Records(), before);
        Expect_Forgotten();
        EXPECT_EQ(Dialog_Placement.Rect[0], frame.left());
        EXPECT_EQ(Dialog_Placement.Rect[1], frame.top());
        EXPECT_EQ(Dialog_Placement.Rect[2], frame.right() + 1);
        EXPECT_EQ(Dialog_Placement.Rect[3], frame.bottom() + 1);
        EXPECT_EQ(reactivated, std::vector<Tree_Node_Key>{4711});

        // The next one opens where this one was, showing the stored values again.
        QPointer<Forming_Dialog> again = Open(2);
        EXPECT_EQ(again->frameGeometry().topLeft(), frame.topLeft());
        EXPECT_EQ(Zaveduv_Edit.Stroke_Nodes[0], before[1].Stroke_Nodes[0]);
        again->reject();
        Flush();
    }
}

// OK runs the commit on what the pages hold. A refusal keeps the dialog open and the project as it
// was; an accepted commit closes the dialog and writes the working record into the stage's record
// only, leaving the header and exchange fields of the project's records alone.
TEST_F(FormingDialog, OKWritesOnlyTheStagesRecord) {
    for (int s = 1; s <= 3; ++s) {
        Zaveduv& z = PRJ.Zaveduv(s);
        z.Stroke_Value = 25.0;
        z.Stroke_Nodes[0] = 1;
        z.Stroke_Nodes[1] = 11;
        z.Stroke_Nodes[2] = -1;
        z.Stroke_Nodes[3] = 12;
        // Header and exchange fields the copy must never touch.
        z.Dialog_Open = 5;
        z.Window_Index = 6;
        z.Stage_Key = 7;
        z.Stage_Key_2 = 8;
        z.Dialog_Window = 9;
        z.Ordinal = 10;
        z.User_Division_Edit_Count = 2;
        z.Popup_Rows = 3;
        z.Crack_Popup_Bonding = 4;
    }
    const std::vector<Zaveduv> before = Project_Records();
    Scoped_Hook_Recorder recorder;
    QPointer<Forming_Dialog> d = Open(3);
    ASSERT_TRUE(d);

    // P1 taken away: refused with the commit's message, the dialog stays open.
    Zaveduv_Edit.Stroke_Nodes[0] = 0;
    QTest::mouseClick(d->OK_Button(), Qt::LeftButton);
    Flush();
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->isVisible());
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_EQ(recorder.Boxes[0].Text, "Pick the first node (P1) on punch/die for stroke control...");
    EXPECT_EQ(Project_Records(), before);
    EXPECT_EQ(Zaveduv_Edit.Dialog_Open, 1);
    EXPECT_EQ(Forming_Dialog_Window.data(), d.data());

    // New nodes picked, an exchange field in use: OK is accepted without a question.
    recorder.Clear();
    const std::int32_t nodes[4] = {2, 21, -2, 22};
    std::copy(std::begin(nodes), std::end(nodes), Zaveduv_Edit.Stroke_Nodes);
    Zaveduv_Edit.Popup_Rows = 17;
    QTest::keyClick(d->Tree(), Qt::Key_Return);
    Flush();
    EXPECT_TRUE(recorder.Boxes.empty());
    EXPECT_FALSE(d);
    Expect_Forgotten();
    const Zaveduv& third = PRJ.Zaveduv(3);
    EXPECT_EQ(static_cast<const Zaveduv_Carried&>(third), static_cast<const Zaveduv_Carried&>(Zaveduv_Edit));
    EXPECT_TRUE(std::equal(std::begin(nodes), std::end(nodes), third.Stroke_Nodes));
    EXPECT_EQ(third.Stroke_Value, 25.0); // untouched by the OK
    EXPECT_EQ(third.Dialog_Open, 5);
    EXPECT_EQ(third.Window_Index, 6);
    EXPECT_EQ(third.Stage_Key, 7);
    EXPECT_EQ(third.Stage_Key_2, 8);
    EXPECT_EQ(third.Dialog_Window, 9);
    EXPECT_EQ(third.Ordinal, 10);
    EXPECT_EQ(third.User_Division_Edit_Count, 2);
    EXPECT_EQ(third.Popup_Rows, 3);
    EXPECT_EQ(third.Crack_Popup_Bonding, 4);
    EXPECT_EQ(PRJ.Zaveduv(1), before[0]);
    EXPECT_EQ(PRJ.Zaveduv(2), before[1]);

    // The stage's record removed while the dialog was open: OK closes and writes nowhere.
    d = Open(3);
    PRJ_Resize_Forming(PRJ.Zaveduv, 2);
    ASSERT_EQ(PRJ.nForming, 2);
    QTest::mouseClick(d->OK_Button(), Qt::LeftButton);
    Flush();
    EXPECT_TRUE(recorder.Boxes.empty());
    EXPECT_FALSE(d);
    EXPECT_EQ(PRJ.Zaveduv(1), before[0]);
    EXPECT_EQ(PRJ.Zaveduv(2), before[1]);
}

// A typed text that is no number: the message names the field as its page labels it with what it
// takes, the page comes to the front with the field focused, nothing is written;
// once mended, OK commits. Every typed field of the pages has a name to give.
TEST_F(FormingDialog, TypedNumbersAreRefusedNamingTheField) {
    PRJ.Zaveduv(2).Stroke_Value = 25.0;
    for (std::int32_t& node : PRJ.Zaveduv(2).Stroke_Nodes) node = 3;
    const std::vector<Zaveduv> before = Project_Records();
    Scoped_Hook_Recorder recorder;
    QPointer<Forming_Dialog> d = Open(2);
    ASSERT_TRUE(d);
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.data()));

    struct Case {
        int Slot, Field;
        const char* Typed;
        const char* Message;
    } cases[] = {
        {FORMING_SLOT_OUTPUT, FORMING_OUTPUT_MULTIPLE, "2.5", "Multiple of Step must be a whole number."},
        {FORMING_SLOT_RIGID, FORMING_RIGID_MIN, "abc", "Minimum Strain Rate must be a number."},
        {FORMING_SLOT_TRAPPING, 2, "2,5", "Mean Bulk Modulus must be a number."},
        {FORMING_SLOT_CRACK, 0, "x1", "Critical Damage must be a number."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        QLineEdit* edit = d->Typed_Edit(c.Slot, c.Field);
        ASSERT_NE(edit, nullptr);
        // The rates are read with the user-defined choice only.
        const QList<QRadioButton*> rigid = d->Page_Of(FORMING_SLOT_RIGID)->findChildren<QRadioButton*>();
        ASSERT_EQ(rigid.size(), 2);
        if (c.Slot == FORMING_SLOT_RIGID) rigid[1]->click();
        // Trapping and crack values are edited with an analysis chosen.
        if (c.Slot == FORMING_SLOT_TRAPPING || c.Slot == FORMING_SLOT_CRACK)
            d->Page_Of(c.Slot)->findChildren<QComboBox*>().at(0)->setCurrentIndex(
                c.Slot == FORMING_SLOT_CRACK ? 2 : 1);
        ASSERT_TRUE(edit->isEnabled());
        const QString kept = edit->text();
        edit->setText(QString::fromUtf8(c.Typed));
        d->Tree()->setCurrentItem(d->Item_Of(FORMING_SLOT_STROKE));
        recorder.Clear();
        QTest::mouseClick(d->OK_Button(), Qt::LeftButton);
        Flush();
        ASSERT_TRUE(d);
        EXPECT_TRUE(d->isVisible());
        ASSERT_EQ(recorder.Boxes.size(), 1u);
        EXPECT_EQ(recorder.Boxes[0].Text, c.Message);
        EXPECT_EQ(d->Shown_Page(), d->Page_Of(c.Slot));
        EXPECT_EQ(QApplication::focusWidget(), edit);
        EXPECT_EQ(Project_Records(), before);
        edit->setText(kept);
        if (c.Slot == FORMING_SLOT_RIGID) rigid[0]->click();
    }
    // Every typed field of every page is named.
    for (int slot = FORMING_SLOT_STROKE; slot <= FORMING_SLOT_CRACK; ++slot) {
        for (int field = 0; field < 8; ++field) {
            if (QLineEdit* edit = d->Typed_Edit(slot, field)) {
                EXPECT_FALSE(Typed_Field_Name(edit).isEmpty()) << slot << " " << field;
            }
        }
    }

    recorder.Clear();
    QTest::mouseClick(d->OK_Button(), Qt::LeftButton);
    Flush();
    EXPECT_TRUE(recorder.Boxes.empty()) << recorder.Boxes[0].Text;
    EXPECT_FALSE(d);
}

// Numbers below zero, and counts of 0 or below, are no refusal: OK stores them as typed (the
// spring-back counts at least 1), in the stage's own record.
TEST_F(FormingDialog, NumbersBelowZeroAreTakenAsTyped) {
    PRJ.Zaveduv(2).Stroke_Value = 25.0;
    for (std::int32_t& node : PRJ.Zaveduv(2).Stroke_Nodes) node = 3;
    Scoped_Hook_Recorder recorder;
    QPointer<Forming_Dialog> d = Open(2);
    ASSERT_TRUE(d);
    for (int slot : {FORMING_SLOT_TRAPPING, FORMING_SLOT_CRACK})
        d->Page_Of(slot)->findChildren<QComboBox*>().at(0)->setCurrentIndex(slot == FORMING_SLOT_CRACK ? 2
                                                                                                       : 1);
    const struct {
        int Slot, Field;
        const char* Typed;
    } typed[] = {
        {FORMING_SLOT_OUTPUT, FORMING_OUTPUT_MULTIPLE, "-7"},
        {FORMING_SLOT_RESET, 1, "-300"},
        {FORMING_SLOT_RESET, 2, "-0.1"},
        {FORMING_SLOT_TRAPPING, 1, "-0.01"},
        {FORMING_SLOT_CRACK, 0, "-1"},
        {FORMING_SLOT_CRACK, 1, "-200"},
    };
    for (const auto& t : typed) {
        QLineEdit* edit = d->Typed_Edit(t.Slot, t.Field);
        ASSERT_NE(edit, nullptr) << t.Typed;
        ASSERT_TRUE(edit->isEnabled()) << t.Typed;
        edit->setText(QString::fromUtf8(t.Typed));
    }
    QTest::mouseClick(d->OK_Button(), Qt::LeftButton);
    Flush();
    EXPECT_TRUE(recorder.Boxes.empty()) << recorder.Boxes[0].Text;
    EXPECT_FALSE(d);
    const Zaveduv& z = PRJ.Zaveduv(2);
    EXPECT_EQ(z.Output_Division_Count, -7);
    EXPECT_EQ(z.Reset_Temperature_Value, -300.0);
    EXPECT_EQ(z.Reset_Damage_Value, -0.1);
    EXPECT_EQ(z.Trapping_Initial_Pressure, -0.01);
    EXPECT_EQ(z.Crack_Critical_Damage, -1.0);
    EXPECT_EQ(z.Crack_Critical_Stress, -200.0);
}

// The project changing under an open dialog never sends its OK to another stage's record: the
// default counts pass through the working record, and a deleted stage renumbers the later ones.
TEST_F(FormingDialog, ProjectChangesWhileOpenNeverRedirectTheOK) {
    struct Case {
        const char* name;
        int open;
        std::function<void()> change;
        std::vector<double> stages_after; // the records after OK by their stroke values
        int written;                      // the record that takes the dialog's picks, 0 none
    };
    auto delete_stage = [](int stage) {
        const PRJ_Tree_Item& t = PRJ.Tree_Item;
        for (int i = 1, seen = 0; i <= t.nItem; ++i)
            if (t.Kind(i) == PRJ_ITEM_STAGE && ++seen == stage) {
                PRJ_Tree_Target item{t.Node(i), i - 1};
                ASSERT_TRUE(PRJ_Tree_Delete_Item(item));
                return;
            }
        FAIL() << "no stage " << stage;
    };
    const Case cases[] = {
        {"default counts", 1, [] { PRJ_Stage_Counts_2D(Model{}); }, {10.0, 20.0, 30.0}, 1},
        {"earlier stage deleted", 2, [&] { delete_stage(1); }, {20.0, 30.0}, 1},
        {"own stage deleted", 2, [&] { delete_stage(2); }, {10.0, 30.0}, 0},
        {"later stage deleted", 2, [&] { delete_stage(3); }, {10.0, 20.0}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        for (int s = 1; s <= 3; ++s) {
            Zaveduv& z = PRJ.Zaveduv(s);
            z.Stroke_Value = 10.0 * s;
            const std::int32_t nodes[4] = {1, s, -1, s};
            std::copy(std::begin(nodes), std::end(nodes), z.Stroke_Nodes);
        }
        Scoped_Hook_Recorder recorder;
        QPointer<Forming_Dialog> d = Open(c.open);
        ASSERT_TRUE(d);
        Zaveduv_Edit.Stroke_Nodes[1] = 99; // picked on a die while the dialog is open
        c.change();
        QTest::mouseClick(d->OK_Button(), Qt::LeftButton);
        Flush();
        EXPECT_TRUE(recorder.Boxes.empty()) << (recorder.Boxes.empty() ? "" : recorder.Boxes[0].Text);
        EXPECT_FALSE(d);
        ASSERT_EQ(PRJ.nForming, static_cast<std::int32_t>(c.stages_after.size()));
        for (int s = 1; s <= PRJ.nForming; ++s) {
            EXPECT_EQ(PRJ.Zaveduv(s).Stroke_Value, c.stages_after[s - 1]) << s;
            EXPECT_EQ(PRJ.Zaveduv(s).Stroke_Nodes[1] == 99, s == c.written) << s;
        }
    }
}

// Through the forming item's properties as the program installs them: the same stage twice gives one
// window, registered among the modeless tool dialogs; another stage's item replaces an unedited
// dialog at once and asks before edits are lost; Close_Modeless_Dialogs closes it without commit.
TEST_F(FormingDialog, OneWindowPerStageThroughTheProperties) {
    Init_Module_MDI(0);
    Window[WINDOW_MDI_CLIENT].Width = 800;
    Window[WINDOW_MDI_CLIENT].Height = 600;
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    for (int i = 1; i <= t.nItem; ++i) t.Node(i) = 500 + i;
    PRE_Set_Window_Acts({
        [](std::int32_t doc, std::string_view) {
            MDI.MDI_Table(doc).hWnd = 1000 + doc;
            return true;
        },
        nullptr,
        nullptr,
        nullptr,
        nullptr,
    });
    Forming_Commands_Install();
    auto forming_item = [&](int stage) {
        for (int i = 1, seen = 0; i <= t.nItem; ++i)
            if (t.Kind(i) == PRJ_ITEM_FORMING && ++seen == stage) return PRJ_Tree_Target{t.Node(i), i - 1};
        return PRJ_Tree_Target{};
    };
    auto open = [&](int stage) {
        PRJ_Tree_Target item = forming_item(stage);
        PRJ_Forming_Properties(item);
        QCoreApplication::processEvents();
    };
    const std::vector<Zaveduv> before = Project_Records();
    Scoped_Hook_Recorder recorder;

    open(2);
    open(2);
    ASSERT_EQ(Open_Dialogs(), 1);
    QPointer<Forming_Dialog> first = Forming_Dialog_Current();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(Zaveduv_Edit.Ordinal, 2);
    EXPECT_EQ(Zaveduv_Edit.Dialog_Open, 1);
    EXPECT_EQ(Zaveduv_Edit.Dialog_Window, Window_Key_Of(first));
    EXPECT_EQ(PRJ_Forming_Dialog.Dialog, Window_Key_Of(first));
    EXPECT_EQ(Modeless_Dialogs[MODELESS_FORMING].Open, 1);
    EXPECT_EQ(Modeless_Dialogs[MODELESS_FORMING].Window.data(), first.data());
    EXPECT_FALSE(first->Edited());

    // Unedited: stage 3's item closes it without a question and opens its own.
    open(3);
    Flush();
    EXPECT_FALSE(first);
    ASSERT_EQ(Open_Dialogs(), 1);
    QPointer<Forming_Dialog> second = Forming_Dialog_Current();
    ASSERT_TRUE(second);
    EXPECT_EQ(Zaveduv_Edit.Ordinal, 3);
    EXPECT_EQ(Modeless_Dialogs[MODELESS_FORMING].Window.data(), second.data());
    EXPECT_TRUE(recorder.Boxes.empty());

    // A field typed into counts as an edit until it reads as shown again.
    QLineEdit* field = nullptr;
    for (QLineEdit* e : second->Page_Of(FORMING_SLOT_STROKE)->findChildren<QLineEdit*>())
        if (!field && e->isVisible() && e->isEnabled() && !e->isReadOnly()) field = e;
    ASSERT_NE(field, nullptr);
    const QString shown = field->text();
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, "42");
    EXPECT_TRUE(second->Edited());
    field->setText(shown);
    EXPECT_FALSE(second->Edited());

    // Edited (a value a page stored at once): the question, and No keeps it.
    Zaveduv_Edit.Output_Division_Weight = 7;
    EXPECT_TRUE(second->Edited());
    recorder.Script_Buttons({IDNO});
    open(1);
    Flush();
    EXPECT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_TRUE(second);
    EXPECT_EQ(Open_Dialogs(), 1);
    EXPECT_EQ(Zaveduv_Edit.Ordinal, 3);

    // Close_Modeless_Dialogs closes it without commit and empties its slot.
    Close_Modeless_Dialogs();
    Flush();
    EXPECT_FALSE(second);
    EXPECT_EQ(Open_Dialogs(), 0);
    EXPECT_EQ(Modeless_Dialogs[MODELESS_FORMING].Open, 0);
    EXPECT_EQ(Modeless_Dialogs[MODELESS_FORMING].Window.data(), nullptr);
    Expect_Forgotten();
    EXPECT_EQ(Project_Records(), before);

    PRE_Set_Window_Acts({});
    PRJ_Forming_Set_Acts({});
    Project_Pane_Set_Popup(PRJ_ITEM_FORMING, PRJ_ITEM_FORMING, nullptr);
    PRJ_Tree_Set_Item_Action(PRJ_ACTION_PROPERTIES, PRJ_ITEM_FORMING, PRJ_ITEM_FORMING, nullptr);
    Window[WINDOW_MDI_CLIENT].Width = 0;
    Window[WINDOW_MDI_CLIENT].Height = 0;
    Init_Module_MDI(0);
}

// The project's unit switched through the root's Properties while the dialog is open: the dialog
// shows the converted force limit and trapping values in the new units and its OK writes them; a
// value the user typed stays as typed. A switch to hot forming leaves the temperature the dialog
// shows.
TEST_F(FormingDialog, AUnitSwitchWhileOpenIsShownAndCommitted) {
    constexpr double F = 9.80665;
    Scoped_Settings_Env settings;
    Forming_Commands_Install();
    PRJ.Info.Type = 2, PRJ.Info.Unit = 1, PRJ.Info.Zaveduv = 1;
    PRJ_Info_Edit = PRJ.Info;
    PRJ_Info_Edit.Type = PRJ.Info.Type;
    for (int s = 1; s <= 3; ++s) {
        Zaveduv& z = PRJ.Zaveduv(s);
        z.Stroke_Control = 51; // force / time
        z.Stroke_Value = 1.5;
        z.Stroke_Limit = 100.0;
        z.Trapping_Analysis = 1;
        z.Trapping_Initial_Pressure = 1.0;
        z.Trapping_Bulk_Modulus = 2000.0;
        z.Reset_Temperature_Value = 300.0;
    }
    auto root_properties = [](std::function<void(PRJ_Info&)> edit) {
        PRJ_Set_Info_Dialog_Hook([edit](PRJ_Info& working) {
            edit(working);
            return 1;
        });
        PRJ_Tree_Target root{0, 0};
        PRJ_Info_Properties(root);
        PRJ_Set_Info_Dialog_Hook(nullptr);
    };
    Scoped_Hook_Recorder recorder;

    // Untouched fields follow the conversion; Edited() stays false.
    QPointer<Forming_Dialog> d = Open(2);
    ASSERT_TRUE(d);
    auto* stroke = static_cast<Forming_Stroke_Tab*>(d->Page_Of(FORMING_SLOT_STROKE));
    auto* trapping = static_cast<Forming_Trapping_Tab*>(d->Page_Of(FORMING_SLOT_TRAPPING));
    EXPECT_EQ(stroke->Limit_Edit()->text().toStdString(), "100");
    EXPECT_EQ(stroke->Limit_Caption()->currentText().toStdString(), "Force (kgf)");
    EXPECT_EQ(trapping->Value_Edit(1)->text().toStdString(), "1");
    EXPECT_EQ(trapping->Unit_List(1)->currentText().toStdString(), "kgf/mm^2");
    root_properties([](PRJ_Info& w) { w.Unit = 2; });
    EXPECT_EQ(stroke->Limit_Edit()->text().toStdString(), "980.665");
    EXPECT_EQ(stroke->Limit_Caption()->currentText().toStdString(), "Force (N)");
    EXPECT_EQ(trapping->Value_Edit(1)->text().toStdString(), "9.80665");
    EXPECT_EQ(trapping->Value_Edit(2)->text().toStdString(), "19613.3");
    EXPECT_EQ(trapping->Unit_List(1)->currentText().toStdString(), "MPa");
    EXPECT_EQ(trapping->Unit_List(2)->currentText().toStdString(), "MPa");
    EXPECT_FALSE(d->Edited());
    QTest::mouseClick(d->OK_Button(), Qt::LeftButton);
    Flush();
    EXPECT_FALSE(d);
    const Zaveduv& second = PRJ.Zaveduv(2);
    EXPECT_EQ(second.Trapping_Initial_Pressure, F);
    EXPECT_DOUBLE_EQ(second.Trapping_Bulk_Modulus, 2000.0 * F);
    EXPECT_DOUBLE_EQ(second.Stroke_Limit, 100.0 * F);
    EXPECT_EQ(second.Stroke_Value, 1.5);
    EXPECT_EQ(second.Trapping_Min_Volume, PRJ.Zaveduv(1).Trapping_Min_Volume);

    // A pressure typed before the switch is the user's and reads in the unit now shown.
    d = Open(3);
    trapping = static_cast<Forming_Trapping_Tab*>(d->Page_Of(FORMING_SLOT_TRAPPING));
    trapping->Value_Edit(1)->setText("2");
    root_properties([](PRJ_Info& w) { w.Unit = 1; });
    EXPECT_EQ(trapping->Value_Edit(1)->text().toStdString(), "2");
    EXPECT_EQ(trapping->Value_Edit(2)->text().toStdString(), "2000");
    EXPECT_EQ(trapping->Unit_List(1)->currentText().toStdString(), "kgf/mm^2");
    QTest::mouseClick(d->OK_Button(), Qt::LeftButton);
    Flush();
    EXPECT_EQ(PRJ.Zaveduv(3).Trapping_Initial_Pressure, 2.0);
    EXPECT_NEAR(PRJ.Zaveduv(3).Trapping_Bulk_Modulus, 2000.0, 1e-9);

    // Hot forming fills the stages, not the open dialog.
    d = Open(1);
    auto* reset = static_cast<Forming_Reset_Tab*>(d->Page_Of(FORMING_SLOT_RESET));
    EXPECT_EQ(reset->Value_Edit(1)->text().toStdString(), "300");
    root_properties([](PRJ_Info& w) { w.Zaveduv = 2; });
    EXPECT_EQ(PRJ.Zaveduv(2).Reset_Temperature_Value, 1100.0);
    EXPECT_EQ(Zaveduv_Edit.Reset_Temperature_Value, 300.0);
    EXPECT_EQ(reset->Value_Edit(1)->text().toStdString(), "300");
    QTest::mouseClick(d->OK_Button(), Qt::LeftButton);
    Flush();
    EXPECT_EQ(PRJ.Zaveduv(1).Reset_Temperature_Value, 300.0);
    EXPECT_TRUE(recorder.Boxes.empty()) << (recorder.Boxes.empty() ? "" : recorder.Boxes[0].Text);

    PRJ_Forming_Set_Acts({});
    Project_Pane_Set_Popup(PRJ_ITEM_FORMING, PRJ_ITEM_FORMING, nullptr);
    PRJ_Tree_Set_Item_Action(PRJ_ACTION_PROPERTIES, PRJ_ITEM_FORMING, PRJ_ITEM_FORMING, nullptr);
}

} // namespace
