// The local remeshing dialog as the user drives it: the table built from the working record, cells
// typed into and walked with Tab, Shift+Tab, Up and Down, Esc, OK and Cancel under an open cell, the
// close box, and the forming item's command that copies the record back only after OK. With
// QUELM_SCREENSHOTS set to a folder the dialog is saved there in English and Korean.
#include "tests/qt_test_app.h"
#include "tests/shots.h"

#include "model/process/local_remeshing_values.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"
#include "model/shell/shell_settings.h"
#include "model/tree/forming_item_commands.h"
#include "platform/recorder.h"
#include "tests/model/tree_commands_fixture.h"
#include "ui/common/inplace_grid.h"
#include "ui/process/local_remeshing_dialog.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class Local_Remeshing_Dialog_Test : public testing::Test {
protected:
    void SetUp() override {
        Test_Application();
        Language_Index = LANGUAGE_ENGLISH;
        working_ = Defaults();
    }
    void TearDown() override { Language_Index = LANGUAGE_ENGLISH; }

    // The record of a newly added stage.
    static Local_Remesh Defaults() {
        const std::int32_t count = PRJ.nLocal_Remesh;
        Typed_Array<Local_Remesh> one;
        PRJ_Resize_Local_Remesh(one, 1);
        PRJ.nLocal_Remesh = count;
        return one(1);
    }

    std::unique_ptr<Local_Remeshing_Dialog> Show() {
        auto d = std::make_unique<Local_Remeshing_Dialog>(working_);
        d->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(d.get()));
        return d;
    }
    static void Click_Cell(Inplace_Grid* grid, int row, int column, bool twice = false) {
        const QModelIndex i = grid->model()->index(row, column);
        grid->scrollTo(i);
        if (twice)
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(i).center());
        else
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(i).center());
    }
    static void Type(Inplace_Grid* grid, const QString& text, Qt::Key key, Qt::KeyboardModifiers m = {}) {
        QLineEdit* e = grid->Editor();
        ASSERT_NE(e, nullptr);
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
        QTest::keyClick(e, key, m);
        QCoreApplication::processEvents();
    }
    static QString Cell(Inplace_Grid* grid, int row, int column = 0) {
        return grid->model()->index(row, column).data().toString();
    }

    Local_Remesh working_;
    PRJ_Tree_Target item_;
};

TEST_F(Local_Remeshing_Dialog_Test, TableShowsTheWorkingRecord) {
    working_.Local_Region_Radius = 2.5;
    working_.Local_Densify_Factor[1] = 40;
    auto d = Show();
    Inplace_Grid* grid = d->Grid();
    EXPECT_EQ(d->windowTitle(), "Local Remeshing...");
    EXPECT_EQ(d->Group()->title(), "Local Remeshing");
    EXPECT_EQ(d->OK_Button()->text(), "&OK");
    EXPECT_EQ(d->Cancel_Button()->text(), "&Cancel");
    ASSERT_EQ(grid->model()->rowCount(), LOCAL_REMESHING_ROWS);
    ASSERT_EQ(grid->model()->columnCount(), 2);
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), "Param");
    EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(), "Description");
    EXPECT_FALSE(grid->verticalHeader()->isVisible());
    const char* first[] = {"0", "0", "80", "0.25", "2", "0", "2.5", "0"};
    for (int r = 0; r < 8; ++r) EXPECT_EQ(Cell(grid, r), first[r]) << r;
    EXPECT_EQ(Cell(grid, 19), "40");
    EXPECT_EQ(Cell(grid, 23), "2.5");
    EXPECT_EQ(Cell(grid, 24), "0");
    EXPECT_EQ(Cell(grid, 21, 1), "Die corner poing number");
    EXPECT_EQ(grid->columnWidth(0), 100);
    EXPECT_GT(grid->columnWidth(1), 200);
    // Bands of five rows: the descriptions tinted in rows 1-5 and 11-15, the values in rows 6-10.
    struct Tint {
        int row, column;
        QColor colour; // invalid: the table's own colours
    };
    const Tint tints[] = {{0, 1, QColor(230, 230, 255)},
                          {0, 0, QColor()},
                          {4, 1, QColor(230, 230, 255)},
                          {5, 0, QColor(255, 230, 230)},
                          {9, 1, QColor()},
                          {10, 1, QColor(230, 230, 255)},
                          {19, 0, QColor(255, 230, 230)},
                          {24, 1, QColor(230, 230, 255)}};
    for (const Tint& t : tints) {
        const QVariant v = grid->model()->index(t.row, t.column).data(Qt::BackgroundRole);
        EXPECT_EQ(v.isValid(), t.colour.isValid()) << t.row << "," << t.column;
        if (t.colour.isValid()) {
            EXPECT_EQ(v.value<QColor>(), t.colour) << t.row << "," << t.column;
            EXPECT_EQ(grid->model()->index(t.row, t.column).data(Qt::ForegroundRole).value<QColor>(),
                      QColor(Qt::black));
        }
    }
}

TEST_F(Local_Remeshing_Dialog_Test, OnlyTheValueColumnOpensAndADoubleClickOpensTheSame) {
    auto d = Show();
    Inplace_Grid* grid = d->Grid();
    // A description opens nothing, clicked or double-clicked.
    Click_Cell(grid, 3, 1);
    EXPECT_FALSE(d->Editing());
    EXPECT_FALSE(grid->Start_Edit(3, 1, 2));
    EXPECT_FALSE(d->Editing());
    EXPECT_EQ(Cell_Editor.Row, -1);
    EXPECT_EQ(Cell_Editor.Mode, 0);
    // A double click on a value: its first click opens the cell, the second leaves it open.
    const QPoint at = grid->visualRect(grid->model()->index(3, 0)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    ASSERT_TRUE(d->Editing());
    EXPECT_EQ(grid->Editor()->text(), "0.25");
    EXPECT_EQ(Cell_Editor.Row, 3);
    EXPECT_EQ(Cell_Editor.Column, 0);
    // Opened as a double click by the program: the same cell and text.
    grid->Commit_Edit();
    ASSERT_TRUE(grid->Start_Edit(4, 0, 2));
    EXPECT_EQ(grid->Editor()->text(), "2");
    EXPECT_EQ(Cell_Editor.Mode, 2);
}

TEST_F(Local_Remeshing_Dialog_Test, TypedValuesGoIntoTheWorkingRecord) {
    struct Case {
        int row;
        const char* typed;
        const char* shown;
        std::function<bool(const Local_Remesh&)> stored;
    };
    // A text that is no number (a whole one in an integer row) is refused naming the row: the cell
    // shows the stored value and opens again.
    const Local_Remesh defaults = Defaults();
    const Case cases[] = {
        {22, "12", "12", [](const Local_Remesh& r) { return r.Local_Repeat_Count == 12; }},
        {2, "1.5e-3", "1.5e-3", [](const Local_Remesh& r) { return r.Local_Distortion_Angle == 0.0015; }},
        {23, "2.5", "2.5", [](const Local_Remesh& r) { return r.Local_Region_Radius == 2.5; }},
        {6, "", "", [](const Local_Remesh& r) { return r.Local_Boundary_Stretching == 2.5; }}, // kept
        {22, "12.7", nullptr,
         [&](const Local_Remesh& r) { return r.Local_Repeat_Count == defaults.Local_Repeat_Count; }},
        {2, "abc", nullptr,
         [&](const Local_Remesh& r) { return r.Local_Distortion_Angle == defaults.Local_Distortion_Angle; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Scoped_Hook_Recorder recorder;
        working_ = Defaults();
        auto d = Show();
        const QString before = Cell(d->Grid(), c.row);
        Click_Cell(d->Grid(), c.row, 0);
        Type(d->Grid(), c.typed, Qt::Key_Return);
        QCoreApplication::processEvents(); // a refusal follows the end of the edit
        EXPECT_TRUE(d->isVisible());       // Enter in a cell ends the cell, not the dialog
        EXPECT_EQ(d->Editing(), c.shown == nullptr);
        EXPECT_EQ(Cell(d->Grid(), c.row), c.shown ? QString::fromUtf8(c.shown) : before);
        EXPECT_TRUE(c.stored(working_));
        ASSERT_EQ(recorder.Boxes.size(), c.shown ? 0u : 1u);
        if (!c.shown) {
            EXPECT_EQ(recorder.Boxes[0].Text.rfind("Param " + std::to_string(c.row + 1) + " (", 0), 0u);
        }
        if (QLineEdit* e = d->Grid()->Editor()) QTest::keyClick(e, Qt::Key_Escape);
    }
    // Built again, the table shows the stored values.
    auto d = Show();
    EXPECT_EQ(Cell(d->Grid(), 6), "2.5");
    working_.Local_Distortion_Angle = 0;
    Local_Remeshing_Fill(*d);
    EXPECT_EQ(Cell(d->Grid(), 2), "0");
}

TEST_F(Local_Remeshing_Dialog_Test, MovingKeysWalkTheValuesAndWrap) {
    struct Case {
        int row;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int to_row;
    };
    const Case cases[] = {
        {3, Qt::Key_Tab, {}, 4},
        {24, Qt::Key_Tab, {}, 0},
        {0, Qt::Key_Tab, Qt::ShiftModifier, 24},
        {7, Qt::Key_Down, {}, 8},
        {24, Qt::Key_Down, {}, 0},
        {0, Qt::Key_Up, {}, 24},
        {5, Qt::Key_Up, {}, 4},
        {5, Qt::Key_Down, Qt::ShiftModifier, 4}, // Shift+Down as Up
        {24, Qt::Key_Up, Qt::ShiftModifier, 0},  // Shift+Up as Down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " key " << c.key << (c.mods ? " shift" : ""));
        working_ = Defaults();
        auto d = Show();
        Inplace_Grid* grid = d->Grid();
        Click_Cell(grid, c.row, 0);
        Type(grid, "9", c.key, c.mods);
        // The cell left is committed, and the next row's value is open.
        EXPECT_EQ(Cell(grid, c.row), "9");
        EXPECT_EQ(Local_Remeshing_Value_Text(working_, c.row), "9");
        ASSERT_TRUE(d->Editing());
        EXPECT_EQ(Cell_Editor.Row, c.to_row);
        EXPECT_EQ(Cell_Editor.Column, 0);
        EXPECT_EQ(grid->Editor()->text(), Cell(grid, c.to_row));
    }
}

TEST_F(Local_Remeshing_Dialog_Test, EscStoresNothing) {
    auto d = Show();
    Click_Cell(d->Grid(), 4, 0);
    Type(d->Grid(), "99", Qt::Key_Escape);
    EXPECT_FALSE(d->Editing());
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(working_.Local_Penetration, 2.0);
    EXPECT_EQ(Cell(d->Grid(), 4), "2");
}

// OK and Cancel do nothing while a cell is open (a shortcut reaches them without the cell closing); a
// click on the button closes the cell first and ends the dialog. The close box ends it at any time, with 0.
TEST_F(Local_Remeshing_Dialog_Test, OkAndCancelWaitForTheOpenCell) {
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        Scoped_Hook_Recorder hooks;
        Dialog_Placement = {};
        auto d = Show();
        Click_Cell(d->Grid(), 1, 0);
        ASSERT_TRUE(d->Editing());
        if (ok)
            d->accept();
        else
            d->reject();
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(d->Editing());
        // A click on the button ends the cell first, then the dialog.
        QTest::mouseClick(ok ? d->OK_Button() : d->Cancel_Button(), Qt::LeftButton);
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(d->result(), ok ? 1 : 0);
        EXPECT_EQ(hooks.Status_Texts, (std::vector<std::string>{""}));
        EXPECT_GT(Dialog_Placement.Rect[2], Dialog_Placement.Rect[0]);
        EXPECT_EQ(Cell_Editor.Grid, nullptr);
    }
    auto d = Show();
    Click_Cell(d->Grid(), 1, 0);
    ASSERT_TRUE(d->Editing());
    d->close();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), 0);
    EXPECT_EQ(Cell_Editor.Grid, nullptr);
    EXPECT_EQ(Cell_Editor.Row, -1);
}

// The forming item's "Local Remeshing": OK copies the edits into the stage, Cancel leaves it.
TEST_F(Local_Remeshing_Dialog_Test, StageTakesTheEditsOnlyAfterOK) {
    Init_Module_PRJ(0);
    tree_commands_fixture::Add_Process_Tree(2);
    PRJ_Forming_Acts acts;
    acts.Local_Remesh_Dialog = [](Local_Remesh& working) { return Local_Remeshing_Proc(nullptr, working); };
    PRJ_Forming_Set_Acts(std::move(acts));
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    std::int32_t entry = 0; // the second stage's forming item
    for (int i = 1, seen = 0; i <= t.nItem && entry == 0; ++i)
        if (t.Kind(i) == PRJ_ITEM_FORMING && ++seen == 2) entry = i;
    ASSERT_NE(entry, 0);
    item_ = PRJ_Tree_Target{0, entry - 1};
    const Local_Remesh first = PRJ.Local_Remesh(1);

    // Types into the last two rows (Tab moving from one to the other), empties row 7, and ends with
    // OK or Cancel.
    auto edit_and_end = [this](bool ok) {
        QTimer::singleShot(0, [this, ok] {
            auto* d = qobject_cast<Local_Remeshing_Dialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            Click_Cell(d->Grid(), 23, 0);
            Type(d->Grid(), "2.5", Qt::Key_Tab);
            Type(d->Grid(), "3", Qt::Key_Return);
            Click_Cell(d->Grid(), 6, 0);
            Type(d->Grid(), "", Qt::Key_Return); // emptied: keeps 2.5
            QTest::mouseClick(ok ? d->OK_Button() : d->Cancel_Button(), Qt::LeftButton);
        });
        Menu_Popup_PRJ_Forming_Command(item_, PRJ_FORMING_LOCAL_REMESHING);
    };
    edit_and_end(false);
    EXPECT_EQ(PRJ.Local_Remesh(2), first);
    edit_and_end(true);
    EXPECT_EQ(PRJ.Local_Remesh(2).Local_Region_Radius, 2.5);
    EXPECT_EQ(PRJ.Local_Remesh(2).Local_Boundary_Density, 3);
    EXPECT_EQ(PRJ.Local_Remesh(2).Local_Boundary_Stretching, 2.5);
    EXPECT_EQ(PRJ.Local_Remesh(1), first);

    // Opened again, the stage's values show.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<Local_Remeshing_Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(Cell(d->Grid(), 23), "2.5");
        EXPECT_EQ(Cell(d->Grid(), 6), "2.5");
        d->close();
    });
    Menu_Popup_PRJ_Forming_Command(item_, PRJ_FORMING_LOCAL_REMESHING);
    EXPECT_EQ(PRJ.Local_Remesh(2).Local_Region_Radius, 2.5);

    PRJ_Forming_Set_Acts({});
    Init_Module_PRJ(0);
}

// Caption, group and buttons in Korean for Korean and in English in the other languages; the headings
// and the row descriptions in English in every language.
TEST_F(Local_Remeshing_Dialog_Test, TextsAndPicturesInEveryLanguage) {
    struct Case {
        std::int32_t language;
        const char *title, *group, *ok, *cancel;
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH, "Local Remeshing...", "Local Remeshing", "&OK", "&Cancel"},
        {LANGUAGE_CHINESE_SIMPLIFIED, "Local Remeshing...", "Local Remeshing", "&OK", "&Cancel"},
        {LANGUAGE_CHINESE_TRADITIONAL, "Local Remeshing...", "Local Remeshing", "&OK", "&Cancel"},
        {LANGUAGE_JAPANESE, "Local Remeshing...", "Local Remeshing", "&OK", "&Cancel"},
        {LANGUAGE_KOREAN, "로컬 리메싱...", "로컬 리메싱", "확인(&O)", "취소(&C)"},
    };
    const char* const descriptions[] = {"Type",
                                        "Mesh density on surface",
                                        "Distortion angle",
                                        "Relative distortion",
                                        "Penetration depth",
                                        "Dummy",
                                        "Boundary stretching",
                                        "Minimum thickness allowed in edge split",
                                        "After last remeshing",
                                        "Method of specifying two points: 1 or 2",
                                        "Number of nodes added in a boundary edge",
                                        "Number of nodes densified in a side",
                                        "First boundary node: Method1",
                                        "Second boundary node: Method1",
                                        "Densifying factor(%): Method1",
                                        "X-Coordinates of densifying first node: Method2",
                                        "Y-Coordinates of densifying first node: Method2",
                                        "X-Coordinates of densifying second node: Method2",
                                        "Y-Coordinates of densifying second node: Method2",
                                        "Densifying factor(%): Method2",
                                        "Die serial number",
                                        "Die corner poing number",
                                        "Number of successive local remeshing",
                                        "Radius of local remeshing region",
                                        "Boundary mesh density factor(%)"};
    static_assert(std::size(descriptions) == LOCAL_REMESHING_ROWS);
    // The English the dialog keeps in a translated frame: the table's texts and, but in Korean, the
    // frame's own.
    QStringList kept{"Param", "Description"};
    for (const char* d : descriptions) kept += shots::English_Words(QString::fromUtf8(d));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Language_Index = c.language;
        auto d = Show();
        EXPECT_EQ(d->windowTitle().toStdString(), c.title);
        EXPECT_EQ(d->Group()->title().toStdString(), c.group);
        EXPECT_EQ(d->OK_Button()->text().toStdString(), c.ok);
        EXPECT_EQ(d->Cancel_Button()->text().toStdString(), c.cancel);
        const QAbstractItemModel* table = d->Grid()->model();
        EXPECT_EQ(table->headerData(0, Qt::Horizontal).toString(), "Param");
        EXPECT_EQ(table->headerData(1, Qt::Horizontal).toString(), "Description");
        ASSERT_EQ(table->rowCount(), LOCAL_REMESHING_ROWS);
        for (int r = 0; r < LOCAL_REMESHING_ROWS; ++r)
            EXPECT_EQ(table->index(r, 1).data().toString().toStdString(), descriptions[r]) << r;
        // Buttons show their whole texts inside the dialog; the table lies inside its group.
        for (QPushButton* b : {d->OK_Button(), d->Cancel_Button()}) {
            EXPECT_LE(b->sizeHint().width(), b->width() + 8) << b->text().toStdString();
            EXPECT_TRUE(d->rect().contains(b->geometry()));
        }
        EXPECT_TRUE(d->Group()->rect().contains(d->Grid()->geometry()));
        EXPECT_LT(d->Group()->geometry().bottom(), d->OK_Button()->geometry().top());
        Click_Cell(d->Grid(), 2, 0);
        QStringList kept_here = kept;
        if (c.language != LANGUAGE_KOREAN) kept_here += QStringList{"Local", "Remeshing", "OK", "Cancel"};
        shots::Expect_Drawn_Translated(*d, "local_remeshing_" + std::to_string(c.language), kept_here);
    }
}

} // namespace
