// The die-type dialog driven as the user does: the project die type's Properties and the workspace's
// commands open it (the program's hooks), OK commits and relabels while Cancel changes nothing, the
// record comes to the owner's units when the dialog opens so a typed force is stored as typed, the
// force table is edited in place with Add, Delete and the 20-row limit, the binder's limits and its
// spring dialog, and the texts of the languages. Pictures of several kinds and of the binder spring
// dialog in English and Korean.
#include "ui/conditions/die_type_dialog.h"

#include "tests/model/tree_commands_fixture.h"
#include "tests/qt_test_app.h"
#include "tests/shots.h"
#include "tests/ui/on_modal.h"

#include "app/program_wiring.h"
#include "model/conditions/die_type_checks.h"
#include "model/conditions/die_type_row_texts.h"
#include "model/conditions/record_units.h"
#include "model/records/library_browser.h"
#include "model/records/working_records.h"
#include "model/records/workspace_module.h"
#include "model/shell/shell_settings.h"
#include "model/tree/condition_item_commands.h"
#include "model/workspace/die_type_list_commands.h"
#include "model/workspace/record_openers.h"
#include "platform/recorder.h"
#include "ui/common/inplace_grid.h"
#include "ui/conditions/binder_spring_dialog.h"
#include "ui/conditions/die_type_page.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using On_Dialog = On_Modal<TypeDIES_Property_Dialog>;

std::string Text(const QLineEdit* e) { return e->text().toStdString(); }
std::string Text(const QComboBox* b) { return b->currentText().toStdString(); }

TypeDIES Spring(double k, double f, double s, int unit) {
    TypeDIES t;
    TypeDIES_Clear(t);
    t.TypeDIESModel = 1;
    t.Unit = static_cast<std::uint8_t>(unit);
    t.SpringData[TYPEDIES_SPRING_CONSTANT] = k;
    t.SpringData[TYPEDIES_FORCE] = f;
    t.SpringData[TYPEDIES_STROKE] = s;
    return t;
}

TypeDIES Table_Kind(int kind, int rows, int unit) {
    TypeDIES t;
    TypeDIES_Clear(t);
    t.TypeDIESModel = static_cast<std::int8_t>(kind);
    t.Unit = static_cast<std::uint8_t>(unit);
    t.nRow = rows;
    for (int r = 0; r < rows; ++r) {
        t.ForceTable[r][0] = 0.5 * r;
        t.ForceTable[r][1] = 100.0 * (r + 1);
    }
    t.ContactData[TYPEDIES_MAX_PENETRATION_DEPTH] = t.ContactData[TYPEDIES_MAX_INTERFACIAL_STRESS] = 1.0;
    return t;
}

// Every value of the two records is the same.
bool Same_Values(const TypeDIES& a, const TypeDIES& b) {
    return a.TypeDIESModel == b.TypeDIESModel && a.Unit == b.Unit && a.nRow == b.nRow &&
           a.FromLibrary == b.FromLibrary && a.Name == b.Name &&
           std::memcmp(a.SpringData, b.SpringData, sizeof a.SpringData) == 0 &&
           std::memcmp(a.ForceTable, b.ForceTable, sizeof a.ForceTable) == 0 &&
           std::memcmp(a.ContactData, b.ContactData, sizeof a.ContactData) == 0;
}

// A dialog on its own record, shown.
class TypeDIES_Window : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Application();
        Init_Module_PRJ(0);
        Init_Module_WSP(0);
        Language_Index = LANGUAGE_ENGLISH;
    }
    void TearDown() override {
        dialog.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Language_Index = LANGUAGE_ENGLISH;
        Init_Module_PRJ(0);
        Init_Module_WSP(0);
    }
    TypeDIES_Property_Dialog& Open(int unit = 1) {
        WSP.Info.Unit = unit;
        dialog = std::make_unique<TypeDIES_Property_Dialog>(work, Condition_Dialog_Use::Workspace);
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return *dialog;
    }
    TypeDIES_Page& Page() { return *dialog->Page(); }
    void Choose(int kind) {
        QComboBox* box = Page().Kind_Box();
        box->setFocus();
        if (box->currentIndex() < 0) QTest::keyClick(box, Qt::Key_Down);
        while (box->currentIndex() < kind - 1) QTest::keyClick(box, Qt::Key_Down);
        while (box->currentIndex() > kind - 1) QTest::keyClick(box, Qt::Key_Up);
    }
    void Click_Cell(int r, int c) {
        Inplace_Grid* grid = Page().Table();
        const QRect cell = grid->visualRect(grid->model()->index(r, c - 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
    std::vector<std::string> Column(int c) {
        std::vector<std::string> out;
        for (int r = 0; r < Page().Table()->model()->rowCount(); ++r)
            out.push_back(Page().Cell_Text(r, c).toStdString());
        return out;
    }

    Scoped_Hook_Recorder rec;
    TypeDIES work;
    std::unique_ptr<TypeDIES_Property_Dialog> dialog;
};

// Each kind shows its own controls and texts; the labels name the owner's units.
TEST_F(TypeDIES_Window, EachKindShowsItsLayout) {
    work = Spring(10, 100, 5, 1);
    Open(1);
    TypeDIES_Page& p = Page();
    EXPECT_EQ(p.Kind_Box()->count(), 8);
    EXPECT_EQ(p.Kind_Box()->currentIndex(), 0);
    struct Case {
        int kind;
        std::vector<int> rows; // value rows shown
        bool table, explanation, limits;
        std::string label2;
    };
    const Case cases[] = {
        {1, {1, 2, 3}, false, false, false, " Preload (F)"},
        {2, {}, true, false, false, ""},
        {3, {}, true, false, false, ""},
        {4, {2}, false, false, false, " Force Limit (F)"},
        {5, {}, false, true, false, ""},
        {6, {}, false, true, false, ""},
        {7, {4, 5}, true, false, true, ""},
        {8, {4, 5}, true, false, true, ""},
    };
    std::vector<QImage> pictures;
    for (const Case& c : cases) {
        Choose(c.kind);
        EXPECT_EQ(work.TypeDIESModel, c.kind);
        EXPECT_EQ(p.Shown_Kind(), c.kind);
        for (int r = 1; r <= 5; ++r) {
            const bool shown = std::find(c.rows.begin(), c.rows.end(), r) != c.rows.end();
            EXPECT_EQ(p.Edit(r)->isVisible(), shown) << c.kind << " row " << r;
            EXPECT_EQ(p.Unit_Box(r)->isVisible(), shown) << c.kind << " row " << r;
        }
        if (!c.label2.empty()) {
            EXPECT_EQ(p.Label(2)->text().toStdString(), c.label2);
        }
        EXPECT_EQ(p.Table()->isVisible(), c.table) << c.kind;
        EXPECT_EQ(p.Add_Button()->isVisible(), c.table) << c.kind;
        EXPECT_EQ(p.Explanation()->isVisible(), c.explanation) << c.kind;
        EXPECT_EQ(p.Limit_Group()->isVisible(), c.limits) << c.kind;
        EXPECT_EQ(p.Advanced_Button()->isVisible(), c.limits) << c.kind;
        EXPECT_TRUE(p.Value_Group()->isVisible()) << c.kind;
        // The picture of the kind: its own drawing, unlike every other kind's.
        const QImage picture = p.Picture()->pixmap().toImage();
        EXPECT_FALSE(picture.isNull()) << c.kind;
        for (std::size_t k = 0; k < pictures.size(); ++k)
            EXPECT_NE(picture, pictures[k]) << "kind " << c.kind << " looks like kind " << k + 1;
        pictures.push_back(picture);
    }
    Choose(5);
    EXPECT_EQ(p.Explanation()->text().toStdString(), "Drive with No-separation Constraint...");
    const std::vector<std::string> units = {"kgf/mm", "kgf", "mm", "mm", "kgf/mm^2"};
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(Text(p.Unit_Box(r)), units[static_cast<std::size_t>(r - 1)]);
    Choose(3);
    EXPECT_EQ(p.Table()->model()->headerData(0, Qt::Horizontal).toString().toStdString(), "Distance (mm)");
    EXPECT_EQ(p.Table()->model()->headerData(1, Qt::Horizontal).toString().toStdString(), "Force (kgf)");
}

// A record stored in kgf opened for an N owner shows its forces in N; a force typed there is stored as
// typed; the stroke is a length and never changes.
TEST_F(TypeDIES_Window, ValuesShowAndStayInTheOwnersUnits) {
    work = Spring(10, 100, 5, 1);
    Open(2);
    TypeDIES_Page& p = Page();
    EXPECT_EQ(Text(p.Edit(1)), "98.0665");
    EXPECT_EQ(Text(p.Edit(2)), "980.665");
    EXPECT_EQ(Text(p.Edit(3)), "5");
    EXPECT_EQ(Text(p.Unit_Box(1)), "N/mm");
    EXPECT_EQ(Text(p.Unit_Box(2)), "N");
    p.Edit(2)->setText("100");
    QTest::mouseClick(dialog->OK_Button(), Qt::LeftButton);
    EXPECT_EQ(dialog->result(), 1);
    EXPECT_TRUE(rec.Boxes.empty());
    EXPECT_EQ(work.Unit, 2);
    EXPECT_EQ(work.SpringData[TYPEDIES_FORCE], 100.0);
    EXPECT_NEAR(work.SpringData[TYPEDIES_SPRING_CONSTANT], 98.0665, 1e-12);
    EXPECT_EQ(work.SpringData[TYPEDIES_STROKE], 5.0);
    EXPECT_EQ(work.SpringData[TYPEDIES_STROKE_MAX], 5.0);
    EXPECT_EQ(work.SpringData[TYPEDIES_AUX_VALUE], 5.0);
}

// A refused OK keeps the dialog open with the texts as typed; the question's No too, its Yes goes on.
TEST_F(TypeDIES_Window, RefusedValuesKeepTheDialogOpen) {
    work = Spring(10, 100, 5, 2);
    Open(2);
    Page().Edit(1)->setText("0");
    Page().Edit(2)->setText("");
    rec.Script_Buttons({IDNO, IDYES});
    QTest::mouseClick(dialog->OK_Button(), Qt::LeftButton);
    EXPECT_TRUE(dialog->isVisible());
    QTest::mouseClick(dialog->OK_Button(), Qt::LeftButton);
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_EQ(rec.Boxes.size(), 3u);
    EXPECT_EQ(rec.Boxes[0].Text,
              "The Spring constant (k) is nearly zero.\r\rIf you want to continue, press [YES].");
    EXPECT_EQ(rec.Boxes[2].Text, "Enter Preload (F)...!");
    EXPECT_EQ(Text(Page().Edit(2)), "");
    Page().Edit(2)->setText("40");
    rec.Script_Buttons({IDYES});
    QTest::mouseClick(dialog->OK_Button(), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(work.SpringData[TYPEDIES_SPRING_CONSTANT], 0.0);
    EXPECT_EQ(work.SpringData[TYPEDIES_FORCE], 40.0);
}

// The table: Add opens the new row's first value (not on the first row), a 21st row is refused, Delete
// selects the row now in the deleted one's place without opening it, cells store at once, Tab wraps.
TEST_F(TypeDIES_Window, ForceTableEditsInPlace) {
    work = Table_Kind(2, 0, 1);
    Open(1);
    TypeDIES_Page& p = Page();
    Inplace_Grid* grid = p.Table();
    QTest::mouseClick(p.Add_Button(), Qt::LeftButton);
    EXPECT_EQ(work.nRow, 1);
    EXPECT_EQ(Column(1), std::vector<std::string>{"0"});
    EXPECT_EQ(Column(2), std::vector<std::string>{"0"});
    EXPECT_EQ(grid->Editor(), nullptr);
    QTest::mouseClick(p.Add_Button(), Qt::LeftButton);
    ASSERT_NE(grid->Editor(), nullptr);
    EXPECT_EQ(Cell_Editor.Row, 1);
    EXPECT_EQ(Cell_Editor.Column, 0);
    // A unit typed after the time is refused naming the cell; the editor opens on it again.
    grid->Editor()->setText("12.5s");
    QTest::keyClick(grid->Editor(), Qt::Key_Tab);
    QCoreApplication::processEvents();
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(rec.Boxes[0].Text.find(" (2) must be a number."), rec.Boxes[0].Text.size() - 22);
    EXPECT_EQ(work.ForceTable[1][0], 0.0);
    ASSERT_NE(grid->Editor(), nullptr);
    EXPECT_EQ(Cell_Editor.Row, 1);
    EXPECT_EQ(Cell_Editor.Column, 0);
    rec.Clear();
    grid->Editor()->setText("12.5");
    QTest::keyClick(grid->Editor(), Qt::Key_Tab); // on to the force
    ASSERT_NE(grid->Editor(), nullptr);
    EXPECT_EQ(Cell_Editor.Column, 1);
    grid->Editor()->setText("300");
    QTest::keyClick(grid->Editor(), Qt::Key_Tab); // past the last cell: row 1's time
    EXPECT_EQ(Cell_Editor.Row, 0);
    EXPECT_EQ(Cell_Editor.Column, 0);
    QTest::keyClick(grid->Editor(), Qt::Key_Escape); // drops the cell, not the dialog
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(grid->Editor(), nullptr);
    EXPECT_EQ(work.ForceTable[1][0], 12.5);
    EXPECT_EQ(work.ForceTable[1][1], 300.0);
    EXPECT_EQ(Column(1), (std::vector<std::string>{"0", "12.5"}));

    while (work.nRow < TYPEDIES_ROWS_MAX) QTest::mouseClick(p.Add_Button(), Qt::LeftButton);
    grid->Commit_Edit();
    const TypeDIES full = work;
    EXPECT_TRUE(rec.Boxes.empty());
    QTest::mouseClick(p.Add_Button(), Qt::LeftButton);
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(rec.Boxes[0].Text, "Maximum # of Items should be <= 20...!");
    EXPECT_EQ(rec.Boxes[0].Style, 8208u);
    EXPECT_EQ(work.nRow, TYPEDIES_ROWS_MAX);
    EXPECT_EQ(grid->model()->rowCount(), TYPEDIES_ROWS_MAX);
    EXPECT_EQ(std::memcmp(work.ForceTable, full.ForceTable, sizeof work.ForceTable), 0);

    // Delete of the last row selects the new last row; nothing opens.
    grid->selectRow(TYPEDIES_ROWS_MAX - 1);
    QTest::mouseClick(p.Delete_Button(), Qt::LeftButton);
    EXPECT_EQ(work.nRow, TYPEDIES_ROWS_MAX - 1);
    EXPECT_EQ(p.Selected_Row(), TYPEDIES_ROWS_MAX - 2);
    EXPECT_EQ(grid->Editor(), nullptr);
    // Delete of the first row moves the others up.
    grid->selectRow(0);
    QTest::mouseClick(p.Delete_Button(), Qt::LeftButton);
    EXPECT_EQ(work.ForceTable[0][0], 12.5);
    EXPECT_EQ(Column(1).front(), "12.5");
    EXPECT_EQ(p.Selected_Row(), 0);
    // Nothing selected: nothing happens.
    grid->clearSelection();
    QTest::mouseClick(p.Delete_Button(), Qt::LeftButton);
    EXPECT_EQ(work.nRow, TYPEDIES_ROWS_MAX - 2);

    // Another kind keeps the rows; coming back shows them under the other header.
    Choose(1);
    EXPECT_FALSE(grid->isVisible());
    Choose(3);
    EXPECT_EQ(grid->model()->rowCount(), TYPEDIES_ROWS_MAX - 2);
    EXPECT_EQ(p.Cell_Text(0, 1).toStdString(), "12.5");
    QTest::mouseClick(dialog->OK_Button(), Qt::LeftButton);
    EXPECT_EQ(dialog->result(), 1);
    EXPECT_EQ(work.TypeDIESModel, 3);
    EXPECT_EQ(work.SpringData[TYPEDIES_STROKE], 12.5); // the table's reach
}

// The binder's limits: Automatic shows 0 in both read-only rows, a user's limit its magnitude in
// editable rows; the binder spring dialog writes its values on OK only.
TEST_F(TypeDIES_Window, BinderLimitsAndSpring) {
    work = Table_Kind(7, 2, 2);
    Open(2);
    TypeDIES_Page& p = Page();
    EXPECT_TRUE(p.Automatic_Button()->isChecked());
    EXPECT_EQ(Text(p.Edit(4)), "0");
    EXPECT_EQ(Text(p.Edit(5)), "0");
    EXPECT_TRUE(p.Edit(4)->isReadOnly());
    EXPECT_EQ(p.Label(4)->text().toStdString(), " max. Peneration Depth");
    EXPECT_EQ(Text(p.Unit_Box(5)), "MPa");
    QTest::mouseClick(p.User_Defined_Button(), Qt::LeftButton);
    EXPECT_FALSE(p.Edit(4)->isReadOnly());
    EXPECT_FALSE(p.Edit(5)->isReadOnly());

    // The spring: Cancel keeps every value, OK with only k clears the others.
    work.ContactData[TYPEDIES_BINDER_PRELOAD] = 7.0;
    for (const bool ok : {false, true}) {
        On_Modal<TypeDIES_Advanced_Dialog> act([ok](TypeDIES_Advanced_Dialog& d) {
            EXPECT_EQ(d.windowTitle().toStdString(), "Advanced...");
            EXPECT_EQ(Text(d.Edit(2)), "7");
            EXPECT_EQ(Text(d.Unit_Box(1)), "N/mm");
            EXPECT_EQ(d.Unit_Box(4), nullptr);
            d.Edit(1)->setText("50");
            d.Edit(2)->setText("");
            QTest::mouseClick(ok ? d.OK_Button() : d.Cancel_Button(), Qt::LeftButton);
        });
        QTest::mouseClick(p.Advanced_Button(), Qt::LeftButton);
        EXPECT_EQ(act.Seen(), 1);
        EXPECT_EQ(work.ContactData[TYPEDIES_BINDER_SPRING_CONSTANT], ok ? 50.0 : 0.0) << ok;
        EXPECT_EQ(work.ContactData[TYPEDIES_BINDER_PRELOAD], ok ? 0.0 : 7.0) << ok;
    }

    p.Edit(4)->setText("0.2");
    p.Edit(5)->setText("150");
    QTest::mouseClick(dialog->OK_Button(), Qt::LeftButton);
    EXPECT_EQ(dialog->result(), 1);
    EXPECT_EQ(work.ContactData[TYPEDIES_MAX_PENETRATION_DEPTH], -0.2);
    EXPECT_EQ(work.ContactData[TYPEDIES_MAX_INTERFACIAL_STRESS], -150.0);
    EXPECT_EQ(work.ContactData[TYPEDIES_BINDER_SPRING_CONSTANT], 50.0);

    // Opened again on the user's limits: their magnitudes, editable.
    dialog.reset();
    Open(2);
    EXPECT_TRUE(Page().User_Defined_Button()->isChecked());
    EXPECT_EQ(Text(Page().Edit(4)), "0.2");
    EXPECT_EQ(Text(Page().Edit(5)), "150");
    EXPECT_FALSE(Page().Edit(4)->isReadOnly());
}

// A fresh record has no kind: nothing laid out, and OK accepts it as it is.
TEST_F(TypeDIES_Window, AFreshRecordHasNoKind) {
    TypeDIES_Clear(work);
    Open(1);
    EXPECT_EQ(Page().Kind_Box()->currentIndex(), -1);
    EXPECT_EQ(Page().Shown_Kind(), 0);
    EXPECT_FALSE(Page().Table()->isVisible());
    EXPECT_FALSE(Page().Edit(1)->isVisible());
    QTest::mouseClick(dialog->OK_Button(), Qt::LeftButton);
    EXPECT_EQ(dialog->result(), 1);
    EXPECT_EQ(work.TypeDIESModel, 0);
    EXPECT_EQ(work.Unit, 1);
}

TEST_F(TypeDIES_Window, TextsInEveryLanguage) {
    struct Case {
        std::int32_t language;
        const char *caption, *tab, *ok, *cancel, *kind, *add, *time, *force, *automatic;
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH, "TypeDIES...", "TypeDIES", "&OK", "&Cancel", "Binder vs. Time", "&Add", "Time (s)",
         "Force (N)", "Automatic"},
        // The dialog and its page read in English in Chinese and Japanese; the binder's limits in
        // English in Korean too.
        {LANGUAGE_CHINESE_SIMPLIFIED, "TypeDIES...", "TypeDIES", "&OK", "&Cancel", "Binder vs. Time", "&Add",
         "Time (s)", "Force (N)", "Automatic"},
        {LANGUAGE_CHINESE_TRADITIONAL, "TypeDIES...", "TypeDIES", "&OK", "&Cancel", "Binder vs. Time", "&Add",
         "Time (s)", "Force (N)", "Automatic"},
        {LANGUAGE_JAPANESE, "TypeDIES...", "TypeDIES", "&OK", "&Cancel", "Binder vs. Time", "&Add",
         "Time (s)", "Force (N)", "Automatic"},
        {LANGUAGE_KOREAN, "금형속성...", "금형속성", "확인(&O)", "취소(&C)", "바인더 (시간)", "추가(&A)",
         "시간 (s)", "하중 (N)", "Automatic"},
        {9, "TypeDIES...", "TypeDIES", "&OK", "&Cancel", "Binder vs. Time", "&Add", "Time (s)", "Force (N)",
         "Automatic"},
    };
    for (const Case& c : cases) {
        Language_Index = c.language;
        work = Table_Kind(7, 1, 2);
        Open(2);
        EXPECT_EQ(dialog->windowTitle().toStdString(), c.caption);
        EXPECT_EQ(dialog->Tabs()->tabText(0).toStdString(), c.tab);
        EXPECT_EQ(dialog->OK_Button()->text().toStdString(), c.ok);
        EXPECT_EQ(dialog->Cancel_Button()->text().toStdString(), c.cancel);
        EXPECT_EQ(Text(Page().Kind_Box()), c.kind);
        EXPECT_EQ(Page().Add_Button()->text().toStdString(), c.add);
        EXPECT_EQ(Page().Table()->model()->headerData(0, Qt::Horizontal).toString().toStdString(), c.time);
        EXPECT_EQ(Page().Table()->model()->headerData(1, Qt::Horizontal).toString().toStdString(), c.force);
        EXPECT_EQ(Page().Automatic_Button()->text().toStdString(), c.automatic);
        EXPECT_EQ(rec.Status_Texts.back(), "TypeDIES");
        dialog->reject();
        EXPECT_EQ(rec.Status_Texts.back(), "");
        dialog.reset();
    }
}

// The project's die type through its Properties and the workspace's die types through their commands,
// with the program's hooks.
class TypeDIES_Item_Dialog : public tree_commands_fixture::Project {
protected:
    void SetUp() override {
        Test_Application();
        Project::SetUp();
        Condition_Dialogs_Install();
        Insert_Stage();
        PRJ.Info.Unit = 2;
        WSP.Info.Unit = 2;
        WSP_Resize_TypeDIES(WSP.TypeDIES, WSP.nTypeDIES, 1);
        WSP.TypeDIES(1) = Spring(10, 100, 5, 1);
        const std::int32_t row = Add_Row(90, 1, "", "");
        TypeDIES_Item_Texts(WSP.TypeDIES(1), row);
        WSP_TypeDIES_To_Upper_Dies(row);
        item = Entry_Of(90);
        ASSERT_NE(item, 0);
    }
    void TearDown() override {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Set_TypeDIES_Dialog_Hook(nullptr);
        Set_WSP_TypeDIES_Dialog_Hook(nullptr);
        WSP_Set_New_TypeDIES_Dialog(nullptr);
        WSP_Set_New_TypeDIES_Library_Dialog(nullptr);
        Project::TearDown();
    }
    TypeDIES& Record() { return PRJ.TypeDIES(PRJ.Tree_Item.Ordinal(item)); }
    void Properties() {
        PRJ_Tree_Target target{0, item - 1};
        PRJ_TypeDIES_Properties(target);
    }

    Scoped_Hook_Recorder rec;
    std::int32_t item = 0;
};

TEST_F(TypeDIES_Item_Dialog, OkCommitsAndCancelChangesNothing) {
    const TypeDIES before = Record();
    const std::string label = Label(item);
    {
        On_Dialog act([](TypeDIES_Property_Dialog& d) {
            d.Page()->Select_Kind(2);
            QTest::mouseClick(d.Page()->Add_Button(), Qt::LeftButton);
            d.Page()->Select_Kind(1);
            d.Page()->Edit(1)->setText("25");
            QTest::mouseClick(d.Cancel_Button(), Qt::LeftButton);
        });
        Properties();
        EXPECT_EQ(act.Seen(), 1);
    }
    EXPECT_TRUE(Same_Values(Record(), before));
    EXPECT_EQ(Label(item), label);
    {
        On_Dialog act([](TypeDIES_Property_Dialog& d) {
            EXPECT_EQ(Text(d.Page()->Edit(2)), "980.665");
            d.Page()->Edit(1)->setText("25");
            QTest::mouseClick(d.OK_Button(), Qt::LeftButton);
        });
        Properties();
        EXPECT_EQ(act.Seen(), 1);
    }
    EXPECT_EQ(Record().Unit, 2);
    EXPECT_EQ(Record().SpringData[TYPEDIES_SPRING_CONSTANT], 25.0);
    EXPECT_NEAR(Record().SpringData[TYPEDIES_FORCE], 980.665, 1e-12);
    EXPECT_EQ(Label(item), "k=25");
    Expect_Invariant();
}

// A new workspace die type is appended only on OK; a row's Properties writes back on OK.
TEST_F(TypeDIES_Item_Dialog, WorkspaceCommandsOpenTheDialog) {
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        On_Dialog act([ok](TypeDIES_Property_Dialog& d) {
            d.Page()->Select_Kind(4);
            d.Page()->Edit(2)->setText("750");
            QTest::mouseClick(ok ? d.OK_Button() : d.Cancel_Button(), Qt::LeftButton);
        });
        WSP_New_TypeDIES();
        EXPECT_EQ(act.Seen(), 1);
        EXPECT_EQ(WSP.nTypeDIES, ok ? 2 : 1);
    }
    EXPECT_EQ(WSP.TypeDIES(2).TypeDIESModel, 4);
    EXPECT_EQ(WSP.TypeDIES(2).SpringData[TYPEDIES_FORCE], 750.0);
    EXPECT_EQ(WSP.TypeDIES(2).Unit, 2);
    EXPECT_EQ(WSP.WSP_List.Name(WSP.WSP_List.nList).View(), "F=750");

    On_Dialog act([](TypeDIES_Property_Dialog& d) {
        EXPECT_EQ(d.Page()->Shown_Kind(), 4);
        d.Page()->Edit(2)->setText("800");
        QTest::mouseClick(d.OK_Button(), Qt::LeftButton);
    });
    Open_Dialog_TypeDIES_WSP(WSP.WSP_List.nList - 1);
    EXPECT_EQ(act.Seen(), 1);
    EXPECT_EQ(WSP.TypeDIES(2).SpringData[TYPEDIES_FORCE], 800.0);
    EXPECT_TRUE(rec.Boxes.empty());
}

// In each of the five languages the dialog's texts are drawn with real glyphs for a spring, a back
// pressure, a binder and a sticking die, and the binder's spring dialog too; the pictures are kept for
// a person when QUELM_SCREENSHOTS names a folder.
TEST_F(TypeDIES_Window, EveryLanguageAndKindIsDrawn) {
    for (const shots::Language& l : shots::LANGUAGES) {
        Language_Index = l.Index;
        const std::pair<TypeDIES, const char*> kinds[] = {
            {Spring(120, 500, 12.5, 1), "spring"},
            {Table_Kind(2, 7, 1), "back_pressure"},
            {Table_Kind(8, 6, 1), "binder"},
            {Table_Kind(6, 0, 1), "sticking"},
        };
        for (const auto& [record, name] : kinds) {
            work = record;
            Open(1);
            QTest::qWait(20);
            // The frame's OK and Cancel read in English in Chinese and Japanese.
            shots::Expect_Drawn_Translated(*dialog, QString("die_type_%1_%2").arg(name, l.Tag),
                                           {"OK", "Cancel"});
            if (std::string(name) == "binder") {
                TypeDIES_Advanced_Dialog advanced(work, 1, true, &Page());
                advanced.show();
                EXPECT_TRUE(QTest::qWaitForWindowExposed(&advanced));
                shots::Expect_Drawn_Translated(advanced, QString("binder_spring_%1").arg(l.Tag),
                                               {"OK", "Cancel"});
            }
            dialog.reset();
        }
    }
}

// The taller Japanese font a Japanese locale gives: each kind's texts, and the binder spring's, stand
// whole.
TEST_F(TypeDIES_Window, EveryKindStandsWholeInTheJapaneseFont) {
    const QFont saved_font = QApplication::font();
    for (const shots::Font_Language& l : shots::FONT_LANGUAGES) {
        SCOPED_TRACE(l.Tag);
        ASSERT_TRUE(shots::Use_Font_Language(l, saved_font)) << l.Font << " is installed";
        const std::pair<TypeDIES, const char*> kinds[] = {
            {Spring(120, 500, 12.5, 1), "spring"},
            {Table_Kind(3, 7, 1), "back_pressure"},
            {Table_Kind(7, 6, 1), "binder"},
            {Table_Kind(5, 0, 1), "sliding"},
        };
        for (const auto& [record, name] : kinds) {
            work = record;
            Open(1);
            QTest::qWait(20);
            shots::Expect_Drawn_Translated(*dialog, QString("die_type_%1_font_%2").arg(name, l.Tag),
                                           {"OK", "Cancel"});
            if (std::string(name) == "binder") {
                TypeDIES_Advanced_Dialog advanced(work, 1, true, &Page());
                advanced.show();
                EXPECT_TRUE(QTest::qWaitForWindowExposed(&advanced));
                shots::Expect_Drawn_Translated(advanced, QString("binder_spring_font_%1").arg(l.Tag),
                                               {"OK", "Cancel"});
            }
            dialog.reset();
        }
    }
    QApplication::setFont(saved_font);
}

} // namespace
