// The forming-condition tables as the user drives them: cells typed into and walked with Tab,
// Shift+Tab, Up and Down, Esc, rows inserted, added and deleted up to the limit, and the
// user-division dialog with its generator, its OK and Cancel. With QUELM_SCREENSHOTS set to a folder
// the dialog is saved there in English and Korean.
#include "tests/qt_test_app.h"
#include "tests/shots.h"
#include "tests/ui/kept_words.h"

#include "base/message_box.h"
#include "model/process/division_generators.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"
#include "platform/recorder.h"
#include "ui/common/inplace_grid.h"
#include "ui/process/forming_value_grid.h"
#include "ui/process/output_steps_popup.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The tests hand this wording to the grid and compare it verbatim with the recorded box, so the
// notice is the caller's text and not one the grid composes. It names 20, which matches the
// default limit of Show().
constexpr const char* LIMIT_20 = "Maximum # of Items should be <= 20...!";

// The grid works directly on rows_ and values_ through the pointers it is given, so a test drives
// the widget and then reads the result from these members. Grids are locals of the test bodies and
// are therefore destroyed before the storage they point to.
class Forming_Value_Grid_Test : public testing::Test {
protected:
    void SetUp() override { Test_Application(); }
    void TearDown() override { Language_Index = LANGUAGE_ENGLISH; }

    // A grid of `per_row` values a row over rows_ and values_, rows filled with 1, 2, 3 ...
    std::unique_ptr<Forming_Value_Grid> Show(int rows, int per_row, int limit = 20) {
        rows_ = rows;
        // The buffer is sized for the limit and not for the rows in use, because the grid keeps
        // the pointer while rows are inserted. With 2 values a row and a limit of 20 it holds 40
        // values, so growth up to the limit never needs a reallocation.
        values_.assign(static_cast<size_t>(per_row * limit), 0.0);
        // Values lie row after row: the cell at row r, column c starts as r * per_row + c + 1.
        // Seven rows of two therefore end with 14 at row 6, column 1.
        for (int i = 0; i < rows * per_row; ++i) values_[static_cast<size_t>(i)] = i + 1;
        QStringList headers;
        for (int j = 0; j < per_row; ++j) headers << QString("V%1").arg(j + 1);
        auto grid =
            std::make_unique<Forming_Value_Grid>(&rows_, values_.data(), per_row, limit, headers, LIMIT_20);
        grid->resize(300, 400);
        grid->show();
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
        return grid;
    }
    static void Click_Cell(Inplace_Grid* grid, int row, int column) {
        const QModelIndex i = grid->model()->index(row, column);
        // Scrolling comes first, since visualRect() gives viewport coordinates and the click must
        // land inside the viewport even for a row further down.
        grid->scrollTo(i);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(i).center());
    }
    static void Type(Inplace_Grid* grid, const QString& text, Qt::Key key, Qt::KeyboardModifiers m = {}) {
        QLineEdit* e = grid->Editor();
        // A fatal failure here leaves only this helper; the calling test carries on with its next
        // statement.
        ASSERT_NE(e, nullptr);
        // With everything selected, the first key typed replaces the old text. An empty text sends
        // no keys at all, so clearing the cell takes the Delete below.
        e->selectAll();
        if (text.isEmpty()) QTest::keyClick(e, Qt::Key_Delete); // the user empties the cell
        QTest::keyClicks(e, text);
        QTest::keyClick(e, key, m);
        // Lets queued work run before the caller looks at the grid.
        QCoreApplication::processEvents();
    }
    // Reads what the table displays, which can differ from the stored number: an emptied cell
    // shows "" while values_ still holds its value.
    static QString Cell(Inplace_Grid* grid, int row, int column = 0) {
        return grid->model()->index(row, column).data().toString();
    }
    // Uses the current rows_, which the grid changes itself: after a row is added to three
    // single-value rows this returns four numbers without the test adjusting anything.
    std::vector<double> Used(int per_row) const {
        return {values_.begin(), values_.begin() + rows_ * per_row};
    }

    std::int32_t rows_ = 0;
    std::vector<double> values_;
};

// Seven rows are enough to reach the second colour band, which starts at index 5.
TEST_F(Forming_Value_Grid_Test, ShowsFiveDecimalsRowNumbersAndBands) {
    auto grid = Show(7, 2);
    EXPECT_EQ(grid->model()->rowCount(), 7);
    EXPECT_EQ(grid->model()->columnCount(), 2);
    EXPECT_EQ(Cell(grid.get(), 0, 0), "1.00000");
    EXPECT_EQ(Cell(grid.get(), 6, 1), "14.00000");
    EXPECT_EQ(grid->model()->headerData(6, Qt::Vertical).toString(), "7");
    EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(), "V2");
    EXPECT_TRUE(grid->verticalHeader()->isVisible());
    // Rows 1-5 tint the first value column, rows 6-10 the second.
    EXPECT_EQ(grid->model()->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(230, 230, 255));
    // An invalid variant means that the model sets no background, so the view paints the cell in
    // its own colours.
    EXPECT_FALSE(grid->model()->index(0, 1).data(Qt::BackgroundRole).isValid());
    EXPECT_EQ(grid->model()->index(5, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 230, 230));
    EXPECT_FALSE(grid->model()->index(5, 0).data(Qt::BackgroundRole).isValid());
}

// Each case edits row 0, column 1 of a two-column grid, which is values_[1] and starts as 2. That
// is why the emptied and the refused cases expect 2.0 to remain.
TEST_F(Forming_Value_Grid_Test, TypedTextsAreReadAsNumbersAndAnEmptiedCellKeepsItsValue) {
    struct Case {
        const char* typed;
        double stored;
        const char* shown;
        bool refused; // a message naming the cell, the value kept and the cell open again
    };
    const Case cases[] = {
        {"1.5e2", 150.0, "150.00000", false},
        {"-0.25", -0.25, "-0.25000", false},
        {"", 2.0, "", false}, // kept, shown empty
        {"12abc", 2.0, "2.00000", true},
        {"abc", 2.0, "2.00000", true},
        {"2,5", 2.0, "2.00000", true},
    };
    for (const Case& c : cases) {
        // A new recorder for each case, so the box count below belongs to that case alone.
        Scoped_Hook_Recorder recorder;
        auto grid = Show(2, 2);
        Click_Cell(grid.get(), 0, 1);
        EXPECT_TRUE(grid->Editing());
        Type(grid.get(), c.typed, Qt::Key_Return);
        QCoreApplication::processEvents(); // a refusal follows the end of the edit
        // A refused text opens the cell again, so an editor still open is the expected result
        // there and a failure in the other cases.
        EXPECT_EQ(grid->Editing(), c.refused) << c.typed;
        EXPECT_DOUBLE_EQ(values_[1], c.stored) << c.typed;
        EXPECT_EQ(Cell(grid.get(), 0, 1), c.shown) << c.typed;
        EXPECT_EQ(values_[0], 1.0); // its neighbour untouched
        ASSERT_EQ(recorder.Boxes.size(), c.refused ? 1u : 0u) << c.typed;
        if (c.refused) {
            // Only the end of the message is matched; the words before the bracket are left open.
            EXPECT_NE(recorder.Boxes[0].Text.find(" (1) must be a number."), std::string::npos);
        }
        // A refused case still has its editor open. Esc ends it without another attempt to store,
        // before the grid and then the recorder are destroyed.
        if (QLineEdit* e = grid->Editor()) QTest::keyClick(e, Qt::Key_Escape);
    }
    // The emptied cell shows its value again when the table is shown anew.
    auto grid = Show(2, 2);
    // Row 1, column 0 is the third value of the buffer, hence the 3.00000 expected after the
    // rebuild.
    Click_Cell(grid.get(), 1, 0);
    Type(grid.get(), "", Qt::Key_Return);
    EXPECT_EQ(Cell(grid.get(), 1, 0), "");
    grid->Rebuild();
    EXPECT_EQ(Cell(grid.get(), 1, 0), "3.00000");
}

TEST_F(Forming_Value_Grid_Test, EscDropsTheTypedText) {
    auto grid = Show(3, 1);
    Click_Cell(grid.get(), 1, 0);
    Type(grid.get(), "99", Qt::Key_Escape);
    EXPECT_FALSE(grid->Editing());
    EXPECT_EQ(values_[1], 2.0);
    EXPECT_EQ(Cell(grid.get(), 1, 0), "2.00000");
    // Opened again and confirmed with Enter: still the old value.
    Click_Cell(grid.get(), 1, 0);
    // Confirming without typing would store 99 if the editor had kept the dropped text.
    QTest::keyClick(grid->Editor(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(values_[1], 2.0);
}

TEST_F(Forming_Value_Grid_Test, MovingKeysWalkTheValueCellsAndWrap) {
    struct Case {
        int per_row, row, column;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int to_row, to_column;
    };
    // Tab runs along a row and then into the next one, while Down runs along a column and then
    // into the next one. From row 2, column 0 of the two-column grid, Down therefore goes to row
    // 0, column 1, where Tab would go to row 2, column 1.
    const Case cases[] = {
        // Two values a row, three rows.
        {2, 0, 0, Qt::Key_Tab, {}, 0, 1},
        {2, 0, 1, Qt::Key_Tab, {}, 1, 0},
        {2, 2, 1, Qt::Key_Tab, {}, 0, 0},                // last cell: the first
        {2, 0, 0, Qt::Key_Tab, Qt::ShiftModifier, 2, 1}, // first cell back: the last
        {2, 1, 0, Qt::Key_Tab, Qt::ShiftModifier, 0, 1},
        {2, 2, 0, Qt::Key_Down, {}, 0, 1}, // bottom of the first column: top of the second
        {2, 2, 1, Qt::Key_Down, {}, 0, 0}, // bottom of the last column: top of the first
        {2, 0, 1, Qt::Key_Up, {}, 2, 0},
        {2, 0, 0, Qt::Key_Up, {}, 2, 1},
        {2, 1, 0, Qt::Key_Up, Qt::ShiftModifier, 2, 0}, // Shift turns Up into Down
        // One value a row: every key stays in the column.
        {1, 2, 0, Qt::Key_Tab, {}, 0, 0},
        {1, 0, 0, Qt::Key_Tab, Qt::ShiftModifier, 2, 0},
        {1, 1, 0, Qt::Key_Down, {}, 2, 0},
        {1, 2, 0, Qt::Key_Down, {}, 0, 0},
        {1, 0, 0, Qt::Key_Up, {}, 2, 0},
        {1, 0, 0, Qt::Key_Down, Qt::ShiftModifier, 2, 0},
    };
    for (const Case& c : cases) {
        auto grid = Show(3, c.per_row);
        Click_Cell(grid.get(), c.row, c.column);
        // 42 lies outside the starting values 1 to 6, so finding it in a slot proves that this
        // edit was stored there.
        Type(grid.get(), "42", c.key, c.mods);
        SCOPED_TRACE(testing::Message() << c.per_row << " per row, from " << c.row << "," << c.column
                                        << " key " << c.key << (c.mods ? " shift" : ""));
        // The cell left is stored, and the editor is open on the next one.
        EXPECT_EQ(values_[static_cast<size_t>(c.row * c.per_row + c.column)], 42.0);
        // Fatal, because the last check of the loop dereferences the editor.
        ASSERT_TRUE(grid->Editing());
        // Cell_Editor is shared state outside the grid object that tells which cell is open. The
        // moving key must have updated it along with the editor itself.
        EXPECT_EQ(Cell_Editor.Row, c.to_row);
        EXPECT_EQ(Cell_Editor.Column, c.to_column);
        EXPECT_EQ(grid->Editor()->text(), Cell(grid.get(), c.to_row, c.to_column));
    }
}

TEST_F(Forming_Value_Grid_Test, InsertAndAddPutAZeroRowAndOpenIt) {
    struct Case {
        int selected; // -1: none
        bool add;
        int new_row;
        std::vector<double> expected;
    };
    // Starting from 1, 2, 3 with row 1 selected, inserting pushes the 2 down and gives 1, 0, 2, 3,
    // while adding puts the zero after it and gives 1, 2, 0, 3. With no selection, inserting goes
    // to the top and adding to the end.
    const Case cases[] = {
        {1, false, 1, {1, 0, 2, 3}},
        {1, true, 2, {1, 2, 0, 3}},
        {-1, false, 0, {0, 1, 2, 3}},
        {-1, true, 3, {1, 2, 3, 0}},
    };
    for (const Case& c : cases) {
        auto grid = Show(3, 1);
        if (c.selected >= 0) {
            Click_Cell(grid.get(), c.selected, 0);
            QTest::keyClick(grid->Editor(), Qt::Key_Return); // leaves the row selected
            QCoreApplication::processEvents();
        }
        // Checks the starting point as well: a new grid that has not been clicked must report -1,
        // or the cases without a selection would test something else.
        ASSERT_EQ(grid->Selected_Row(), c.selected);
        c.add ? grid->Add_Row() : grid->Insert_Row();
        SCOPED_TRACE(testing::Message() << (c.add ? "add" : "insert") << " at selection " << c.selected);
        EXPECT_EQ(rows_, 4);
        EXPECT_EQ(Used(1), c.expected);
        EXPECT_EQ(grid->model()->rowCount(), 4);
        ASSERT_TRUE(grid->Editing());
        EXPECT_EQ(Cell_Editor.Row, c.new_row);
        EXPECT_EQ(Cell_Editor.Column, 0);
        EXPECT_EQ(grid->Editor()->text(), "0.00000");
    }
}

TEST_F(Forming_Value_Grid_Test, InsertAtTheLimitShowsTheNoticeAndChangesNothing) {
    Scoped_Hook_Recorder recorder;
    auto grid = Show(20, 2);
    Click_Cell(grid.get(), 4, 0);
    // A copy of all 40 values, so a shift anywhere in the buffer shows up.
    const std::vector<double> before = values_;
    grid->Insert_Row();
    grid->Add_Row();
    ASSERT_EQ(recorder.Boxes.size(), 2u);
    for (const Recorded_Message_Box& box : recorder.Boxes) {
        EXPECT_EQ(box.Text, LIMIT_20);
        EXPECT_EQ(box.Style, MB_TASKMODAL | MB_ICONINFORMATION);
    }
    EXPECT_EQ(rows_, 20);
    EXPECT_EQ(values_, before);
    EXPECT_EQ(grid->model()->rowCount(), 20);

    // One row fewer: the row goes in.
    recorder.Clear();
    // The first grid is still alive and shares rows_ and values_, which Show() now refills. Both
    // grids need 40 values, so the buffer stays where it is, but the first grid no longer matches
    // the row count and is not used again.
    auto below = Show(19, 2);
    below->Add_Row();
    EXPECT_TRUE(recorder.Boxes.empty());
    // 19 + 1 reaches 20, so the limit itself is an allowed count and only a row beyond it is
    // refused.
    EXPECT_EQ(rows_, 20);
}

TEST_F(Forming_Value_Grid_Test, DeleteRemovesTheSelectedRowAndOpensTheOneInItsPlace) {
    struct Case {
        int rows, selected;
        std::vector<double> expected;
        int open_row; // -1: no editor
    };
    // The row opened afterwards keeps the deleted row's index unless that is now past the end.
    // Deleting row 2 of three leaves two rows and opens row 1; deleting row 0 opens row 0, which
    // now holds the 2.
    const Case cases[] = {
        {3, 0, {2, 3}, 0},
        {3, 2, {1, 2}, 1}, // the last row: the one before
        {1, 0, {}, -1},    // the only row: empty table, no editor
        {3, -1, {1, 2, 3}, -1},
    };
    for (const Case& c : cases) {
        auto grid = Show(c.rows, 1);
        if (c.selected >= 0) {
            Click_Cell(grid.get(), c.selected, 0);
            QTest::keyClick(grid->Editor(), Qt::Key_Return);
            QCoreApplication::processEvents();
        }
        grid->Delete_Row();
        SCOPED_TRACE(testing::Message() << "delete " << c.selected << " of " << c.rows);
        // After the only row is deleted rows_ is 0, and Used() gives an empty vector that equals
        // the empty expectation.
        EXPECT_EQ(Used(1), c.expected);
        EXPECT_EQ(grid->model()->rowCount(), static_cast<int>(c.expected.size()));
        EXPECT_EQ(grid->Editing(), c.open_row >= 0);
        if (c.open_row >= 0) {
            EXPECT_EQ(Cell_Editor.Row, c.open_row);
            // The selection moves with the editor, so a further Delete_Row() would act on the row
            // now open.
            EXPECT_EQ(grid->Selected_Row(), c.open_row);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The user-division dialog

class Output_Steps_Popup_Test : public testing::Test {
protected:
    void SetUp() override {
        Test_Application();
        // The fixture is new for each test, and the record is value-initialized here before Fill()
        // puts a table into it.
        work_ = Zaveduv{};
    }
    // The last test of this fixture switches languages. Without the reset, a test that runs later
    // and expects English messages would start in the language left behind.
    void TearDown() override { Language_Index = LANGUAGE_ENGLISH; }

    // Entries past the new count keep their old content; Table() does not show them because it
    // reads only up to the count.
    void Fill(std::vector<double> values) {
        work_.User_Division_Edit_Count = static_cast<std::int32_t>(values.size());
        for (size_t i = 0; i < values.size(); ++i) work_.User_Division_Edit_Values[i] = values[i];
    }
    std::unique_ptr<Output_Steps_Popup> Show(bool time_based) {
        // The popup edits work_ itself, so Table() shows its changes while the dialog is still
        // open.
        auto popup = std::make_unique<Output_Steps_Popup>(work_, time_based);
        popup->show();
        // Keyboard focus moves between widgets only in an active window, and the tests rely on a
        // click on a button taking the focus from an open cell.
        popup->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(popup.get()));
        return popup;
    }
    std::vector<double> Table() const {
        return {work_.User_Division_Edit_Values,
                work_.User_Division_Edit_Values + work_.User_Division_Edit_Count};
    }

    Zaveduv work_;
};

TEST_F(Output_Steps_Popup_Test, OpensWithTheFirstModeAndInputsPresetFromTheTable) {
    struct Case {
        std::vector<double> table;
        const char *minimum, *maximum, *count;
    };
    // An empty table gives the range 0 to 1 and a count of 0. Otherwise the inputs come from the
    // table: 0.5, 2.25, 4 gives 0.5, 4 and a count of 3.
    const Case cases[] = {
        {{}, "0", "1", "0"},
        {{0.5, 2.25, 4}, "0.5", "4", "3"},
    };
    for (const Case& c : cases) {
        Fill(c.table);
        auto popup = Show(true);
        EXPECT_TRUE(popup->Mode_Button(DIVISION_EVEN_COUNT)->isChecked());
        EXPECT_TRUE(popup->Count_Edit()->isVisible());
        // isVisible() is also false while the parent window is hidden, so these checks mean
        // something only after Show().
        EXPECT_FALSE(popup->Delta_Edit()->isVisible());
        EXPECT_EQ(popup->Minimum_Edit()->text(), c.minimum);
        EXPECT_EQ(popup->Maximum_Edit()->text(), c.maximum);
        EXPECT_EQ(popup->Count_Edit()->text(), c.count);
        // The delta starts at 1 in both cases, whatever the table holds.
        EXPECT_EQ(popup->Delta_Edit()->text(), "1");
        EXPECT_EQ(popup->Grid()->model()->rowCount(), static_cast<int>(c.table.size()));
        // The step mode swaps the number of outputs for the delta.
        popup->Mode_Button(DIVISION_EVEN_STEP)->click();
        EXPECT_FALSE(popup->Count_Edit()->isVisible());
        EXPECT_TRUE(popup->Delta_Edit()->isVisible());
    }
}

TEST_F(Output_Steps_Popup_Test, ResetBuildsTheTableOrRefusesWithTheKindsWording) {
    Scoped_Hook_Recorder recorder;
    // A table unlike the generated one, so that the check after Reset proves it was replaced and
    // not extended.
    Fill({7, 8});
    auto popup = Show(false);
    popup->Mode_Button(DIVISION_EVEN_STEP)->click();
    popup->Minimum_Edit()->setText("0");
    popup->Maximum_Edit()->setText("10");
    popup->Delta_Edit()->setText("3");
    QTest::mouseClick(popup->Reset_Button(), Qt::LeftButton);
    // Steps of 3 from 0 give 0, 3, 6, 9; the next would be 12, past the maximum, so the maximum 10
    // closes the table and the last interval is only 1.
    EXPECT_EQ(Table(), (std::vector<double>{0, 3, 6, 9, 10}));
    EXPECT_EQ(popup->Grid()->model()->rowCount(), 5);
    EXPECT_EQ(popup->Grid()->model()->index(4, 0).data().toString(), "10.00000");
    EXPECT_TRUE(recorder.Boxes.empty());

    // A minimum of 5 above a maximum of 1 is refused, here in the wording for distances because
    // the popup was opened with time_based false.
    popup->Minimum_Edit()->setText("5");
    popup->Maximum_Edit()->setText("1");
    QTest::mouseClick(popup->Reset_Button(), Qt::LeftButton);
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_EQ(recorder.Boxes[0].Text, "Min and Max. Distances are equal");
    EXPECT_EQ(recorder.Boxes[0].Style, MB_TASKMODAL | MB_ICONERROR);
    // A refusal leaves the table of the previous Reset in place and the dialog open, so the user
    // can correct the inputs.
    EXPECT_EQ(Table(), (std::vector<double>{0, 3, 6, 9, 10}));
    EXPECT_TRUE(popup->isVisible());
}

// The table is the user's: OK takes unordered, repeated, negative and zero points as they stand, a
// row just added included; OK and Cancel do nothing under an open cell.
TEST_F(Output_Steps_Popup_Test, OkTakesTheTableAsItStandsAndNeitherButtonActsUnderAnOpenCell) {
    // One recorder spans the whole test, so the checks for no boxes cover each dialog opened up to
    // that point.
    Scoped_Hook_Recorder recorder;
    const std::vector<std::vector<double>> tables = {{1, 5, 3}, {2, 2, -1, 0}};
    for (const std::vector<double>& t : tables) {
        Fill(t);
        auto popup = Show(true);
        QTest::mouseClick(popup->OK_Button(), Qt::LeftButton);
        EXPECT_FALSE(popup->isVisible());
        EXPECT_EQ(popup->result(), QDialog::Accepted);
        EXPECT_EQ(Table(), t);
    }
    Fill({1, 5});
    auto added = Show(false);
    QTest::mouseClick(added->Add_Button(), Qt::LeftButton); // a zero row at the end, its cell open
    // Enter stores the untouched zero and closes the cell, so the OK below acts on a table with no
    // open editor.
    QTest::keyClick(added->Grid()->Editor(), Qt::Key_Return);
    QCoreApplication::processEvents();
    QTest::mouseClick(added->OK_Button(), Qt::LeftButton);
    EXPECT_EQ(added->result(), QDialog::Accepted);
    EXPECT_EQ(Table(), (std::vector<double>{1, 5, 0}));
    EXPECT_TRUE(recorder.Boxes.empty());

    // The closed dialog still exists and refers to work_, but its grid is not read again after
    // this refill.
    Fill({1, 5, 3});
    auto popup = Show(true);

    // Enter in an open cell takes the text and leaves the dialog open.
    ASSERT_TRUE(popup->Grid()->Start_Edit(0, 0));
    QTest::keyClick(popup->Grid()->Editor(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_FALSE(popup->Grid()->Editing());
    EXPECT_TRUE(popup->isVisible());

    // A cell open: OK and Cancel do nothing.
    ASSERT_TRUE(popup->Grid()->Start_Edit(2, 0));
    // setText() changes only the editor; the 9 reaches the table when the cell is closed.
    popup->Grid()->Editor()->setText("9");
    // Called directly, because a mouse click on a button would first take the focus from the cell
    // and so close it, and the blocked state would never be reached.
    popup->accept();
    popup->reject();
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(popup->Grid()->Editing());
    // Clicking OK takes the focus from the cell, which stores 9, and closes the dialog.
    QTest::mouseClick(popup->OK_Button(), Qt::LeftButton);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(popup->result(), QDialog::Accepted);
    EXPECT_EQ(Table(), (std::vector<double>{1, 5, 9}));
    EXPECT_TRUE(recorder.Boxes.empty());
}

TEST_F(Output_Steps_Popup_Test, RunAnswersOneForOkAndZeroForCancel) {
    struct Case {
        bool ok;
        int result;
    };
    for (const Case c : {Case{true, 1}, Case{false, 0}}) {
        Fill({1, 2});
        bool seen = false;
        // Output_Steps_Popup_Run() does not return until the dialog ends, so the clicks must be
        // scheduled before the call and run inside the dialog's own event loop.
        QTimer::singleShot(100, [&seen, c] {
            auto* popup = qobject_cast<Output_Steps_Popup*>(QApplication::activeModalWidget());
            // The cast gives null when no modal widget is up or it is of another type; seen then
            // stays false and the check after the run reports it.
            if (!popup) return;
            seen = true;
            // The minimum stays at the 1 preset from the table. Three outputs from 1 to 4 are (4 -
            // 1) / (3 - 1) = 1.5 apart, giving 1, 2.5, 4.
            popup->Count_Edit()->setText("3");
            popup->Maximum_Edit()->setText("4");
            QTest::mouseClick(popup->Reset_Button(), Qt::LeftButton);
            QTest::mouseClick(c.ok ? popup->OK_Button() : popup->Cancel_Button(), Qt::LeftButton);
        });
        EXPECT_EQ(Output_Steps_Popup_Run(work_, true, nullptr), c.result);
        EXPECT_TRUE(seen);
        // The dialog works on the exchange table either way; the page copies it back only after 1.
        EXPECT_EQ(Table(), (std::vector<double>{1, 2.5, 4}));
    }
}

TEST_F(Output_Steps_Popup_Test, TextsFollowTheLanguageAndTheKindWithPictures) {
    struct Case {
        int language;
        bool time_based;
        const char *caption, *header, *reset, *picture;
    };
    // The cases also mix the two kinds, so the header is checked as time in seconds and as
    // distance in millimetres. A null picture, as for language 1, skips the drawing check and
    // leaves only the texts to compare.
    const Case cases[] = {
        {LANGUAGE_ENGLISH, true, "User Division...", "Time (s)", "&Reset", "output_steps_en.png"},
        {5, false, "사용자 분할...", "거리 (mm)", "재설정(&R)", "output_steps_ko.png"},
        {LANGUAGE_CHINESE_SIMPLIFIED, true, "User Division...", "Time (s)", "&Reset", "output_steps_zh.png"},
        {LANGUAGE_CHINESE_TRADITIONAL, false, "User Division...", "Distance (mm)", "&Reset",
         "output_steps_tw.png"},
        {LANGUAGE_JAPANESE, false, "User Division...", "Distance (mm)", "&Reset", "output_steps_ja.png"},
        {1, false, "User Division...", "Distance (mm)", "&Reset", nullptr},
    };
    for (const Case& c : cases) {
        // Set before the popup is built, so that its texts are made in this language.
        Language_Index = c.language;
        std::vector<double> table;
        // Twelve rows, from 0 to 1.1, give the picture a filled table.
        for (int i = 0; i < 12; ++i) table.push_back(0.1 * i);
        Fill(table);
        auto popup = Show(c.time_based);
        EXPECT_EQ(popup->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(popup->Grid()->model()->headerData(0, Qt::Horizontal).toString(),
                  QString::fromUtf8(c.header));
        EXPECT_EQ(popup->Reset_Button()->text(), QString::fromUtf8(c.reset));
        if (c.picture) {
            // expandedTo() only enlarges: a dialog already wider or taller than this keeps that
            // dimension.
            popup->resize(popup->size().expandedTo(QSize(530, 308)));
            // Gives the resized dialog time to lay itself out and repaint before it is drawn.
            QTest::qWait(50);
            // Its own texts read in English in every language but Korean.
            shots::Expect_Drawn_Translated(*popup, c.picture,
                                           kept_words::English_But_Korean_Words(*popup, c.language));
        }
    }
}

} // namespace
