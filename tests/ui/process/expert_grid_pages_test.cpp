// The expert-parameter pages as the user drives them: cells typed into and committed, the editor
// walked with Tab, Shift+Tab, Up and Down, Esc, the Default buttons, and the damage-model row that
// opens its popup. With QUELM_SCREENSHOTS set to a folder the pages are saved there as pictures in
// English and Korean.
#include "tests/qt_test_app.h"
#include "tests/shots.h"
#include "tests/ui/kept_words.h"

#include "model/process/expert_param_rows.h"
#include "model/shell/shell_settings.h"
#include "platform/recorder.h"
#include "ui/common/inplace_grid.h"
#include "ui/process/damage_constants_popup.h"
#include "ui/process/expert_grid_pages.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

class Expert_Pages_Test : public testing::Test {
protected:
    void SetUp() override {
        Test_Application();
        Expert_Int_Default(work_, true);
        Expert_Real_Default(work_, true);
    }
    void TearDown() override { Language_Index = LANGUAGE_ENGLISH; }

    template <class Page> std::unique_ptr<Page> Show(bool two_d, int language = LANGUAGE_ENGLISH) {
        auto page = std::make_unique<Page>(work_, two_d, language);
        page->resize(530, 420);
        page->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(page.get()));
        return page;
    }
    static void Click_Cell(Inplace_Grid* grid, int row, int column) {
        grid->scrollTo(grid->model()->index(row, column));
        const QRect r = grid->visualRect(grid->model()->index(row, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
    }
    static void Type(Inplace_Grid* grid, const QString& text, Qt::Key key, Qt::KeyboardModifiers m = {}) {
        QLineEdit* e = grid->Editor();
        ASSERT_NE(e, nullptr);
        e->selectAll();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, key, m);
        QCoreApplication::processEvents(); // the editor commits Enter once its own handling is done
    }
    static QString Cell(Inplace_Grid* grid, int row, int column = 0) {
        return grid->model()->index(row, column).data().toString();
    }
    // Once the damage-model popup is up: picks list entry `entry` and presses OK, or Cancel when entry
    // is negative. `seen` is set when a popup was there.
    static void Answer_Popup_Later(int entry, bool* seen) {
        QTimer::singleShot(100, [entry, seen] {
            auto* popup = qobject_cast<Damage_Constants_Popup*>(QApplication::activeModalWidget());
            if (!popup) return;
            *seen = true;
            EXPECT_EQ(Cell_Editor.Row, EXPERT_DAMAGE_ROW - 1); // the popup's cell
            if (entry < 0) {
                QTest::mouseClick(popup->Cancel_Button(), Qt::LeftButton);
                return;
            }
            popup->Model_List()->setCurrentIndex(entry);
            QTest::mouseClick(popup->OK_Button(), Qt::LeftButton);
        });
    }

    Process work_;
};

// A committed cell shows what was stored; a text that is no number (a whole one in the integer grid)
// is refused with the row named, the stored value stays, and the editor opens again on that cell.
TEST_F(Expert_Pages_Test, ACommittedCellShowsTheStoredValue) {
    Scoped_Hook_Recorder recorder;
    auto page = Show<Expert_Int_Page>(true);
    Inplace_Grid* grid = page->Grid();
    const struct {
        const char* Typed;
        Qt::Key Key;
        std::int32_t Stored;
        const char* Shown;
        const char* Refusal;
    } cases[] = {
        {"-5", Qt::Key_Down, -5, "-5", nullptr},
        {"3.7", Qt::Key_Return, -5, "-5",
         "I Default 1 (Treat bulging at the rigid region: -50< I1 <+50) must be a whole number."},
        {"abc", Qt::Key_Tab, -5, "-5",
         "I Default 1 (Treat bulging at the rigid region: -50< I1 <+50) must be a whole number."},
        {"", Qt::Key_Return, -5, "-5", nullptr}, // empty: the value stays and shows
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        recorder.Clear();
        Click_Cell(grid, 0, 0);
        Type(grid, c.Typed, c.Key);
        QCoreApplication::processEvents(); // the refusal follows the end of the edit
        EXPECT_EQ(work_.Expert_I[0], c.Stored);
        EXPECT_EQ(Cell(grid, 0), c.Shown);
        if (c.Refusal) {
            ASSERT_EQ(recorder.Boxes.size(), 1u);
            EXPECT_EQ(recorder.Boxes[0].Text, c.Refusal);
            EXPECT_EQ(Cell_Editor.Row, 0) << "the editor is open on the refused cell again";
            ASSERT_NE(grid->Editor(), nullptr);
            EXPECT_EQ(grid->Editor()->text(), c.Shown);
        } else {
            EXPECT_TRUE(recorder.Boxes.empty());
        }
        if (QLineEdit* e = grid->Editor()) QTest::keyClick(e, Qt::Key_Escape);
    }

    // The real page the same way: what the cell shows is what was stored.
    auto real = Show<Expert_Real_Page>(true);
    Click_Cell(real->Grid(), 4, 0);
    Type(real->Grid(), "2.50", Qt::Key_Return);
    EXPECT_EQ(work_.Expert_R[4], 2.5);
    EXPECT_EQ(Cell(real->Grid(), 4), "2.5");
    recorder.Clear();
    Click_Cell(real->Grid(), 4, 0);
    Type(real->Grid(), "2,5", Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(work_.Expert_R[4], 2.5);
    EXPECT_EQ(Cell(real->Grid(), 4), "2.5");
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_EQ(
        recorder.Boxes[0].Text,
        "R Default 5 (Coefficient for preventing the smoothing of nodal values: 0.0-5.0) must be a number.");
}

TEST_F(Expert_Pages_Test, KeysWalkTheValueColumnAndWrap) {
    auto page = Show<Expert_Real_Page>(false);
    Inplace_Grid* grid = page->Grid();
    Click_Cell(grid, 0, 0);
    ASSERT_NE(grid->Editor(), nullptr);
    const struct {
        Qt::Key Key;
        Qt::KeyboardModifiers Mods;
        int To_Row;
    } moves[] = {
        {Qt::Key_Tab, {}, 1},                  //
        {Qt::Key_Tab, Qt::ShiftModifier, 0},   // Shift+Tab
        {Qt::Key_Up, {}, 29},                  // up from the first row: the last
        {Qt::Key_Down, {}, 0},                 // down from the last: the first
        {Qt::Key_Down, Qt::ShiftModifier, 29}, // Shift+Down goes up
        {Qt::Key_Up, Qt::ShiftModifier, 0},    // Shift+Up goes down
        {Qt::Key_Backtab, Qt::ShiftModifier, 29},
        {Qt::Key_Tab, {}, 0}, // Tab in the last row: the first
        {Qt::Key_Down, {}, 1},
    };
    double typed = 1;
    for (const auto& m : moves) {
        SCOPED_TRACE(m.To_Row);
        const int from = Cell_Editor.Row;
        Type(grid, QString::number(typed), m.Key, m.Mods);
        EXPECT_EQ(work_.Expert_R[from], typed); // each move commits the cell it leaves
        EXPECT_EQ(Cell_Editor.Row, m.To_Row);
        EXPECT_EQ(Cell_Editor.Column, 0);
        EXPECT_NE(grid->Editor(), nullptr);
        typed += 1;
    }

    // Esc drops the edit: nothing stored, no cell in edit.
    const double before = work_.Expert_R[1];
    grid->Editor()->setText("99");
    QTest::keyClick(grid->Editor(), Qt::Key_Escape);
    EXPECT_EQ(work_.Expert_R[1], before);
    EXPECT_EQ(Cell_Editor.Row, -1);
    EXPECT_EQ(grid->Editor(), nullptr);

    // A click on a description opens no editor.
    Click_Cell(grid, 3, 1);
    EXPECT_EQ(grid->Editor(), nullptr);
    EXPECT_EQ(Cell_Editor.Row, -1);
}

TEST_F(Expert_Pages_Test, OneCellInEditInTheProgram) {
    auto ints = Show<Expert_Int_Page>(false);
    auto reals = Show<Expert_Real_Page>(false);
    Click_Cell(ints->Grid(), 0, 0);
    ints->Grid()->Editor()->setText("12");
    EXPECT_TRUE(reals->Grid()->Start_Edit(2, 0));
    EXPECT_EQ(work_.Expert_I[0], 12); // the first cell was committed
    EXPECT_EQ(ints->Grid()->Editor(), nullptr);
    EXPECT_NE(reals->Grid()->Editor(), nullptr);
    EXPECT_EQ(Cell_Editor.Grid, reals->Grid());
    EXPECT_EQ(Cell_Editor.Row, 2);

    // The dialog's OK commits the cell still in edit.
    reals->Grid()->Editor()->setText("3.5");
    Cell_Editor_Commit();
    EXPECT_EQ(work_.Expert_R[2], 3.5);
    EXPECT_EQ(reals->Grid()->Editor(), nullptr);
    EXPECT_EQ(Cell_Editor.Row, -1);
}

TEST_F(Expert_Pages_Test, DefaultRestoresTheDimensionsValues) {
    for (bool two_d : {true, false}) {
        SCOPED_TRACE(two_d ? "2-D" : "3-D");
        for (auto& v : work_.Expert_I) v = 4;
        for (auto& v : work_.Expert_R) v = 4.5;
        auto ints = Show<Expert_Int_Page>(two_d);
        auto reals = Show<Expert_Real_Page>(two_d);
        EXPECT_EQ(Cell(ints->Grid(), 9, 1), two_d ? "Workpiece alignment just after each stage"
                                                  : "Workpiece alignments just after each stage");
        EXPECT_EQ(Cell(reals->Grid(), 1, 1), two_d ? "Allowable peneratration depth between workpieces" : "");
        EXPECT_EQ(Cell(ints->Grid(), 22), "4");

        // An edit left open is committed first; Default then wins.
        Click_Cell(ints->Grid(), 22, 0);
        ints->Grid()->Editor()->setText("8");
        QTest::mouseClick(ints->Default_Button(), Qt::LeftButton);
        EXPECT_EQ(ints->Grid()->Editor(), nullptr);
        EXPECT_EQ(work_.Expert_I[22], two_d ? 0 : -1);
        EXPECT_EQ(Cell(ints->Grid(), 22), two_d ? "0" : "-1");
        EXPECT_EQ(Cell(ints->Grid(), 28), "10");
        EXPECT_EQ(Cell(ints->Grid(), EXPERT_DAMAGE_ROW - 1), "Cockroft & Latham Normalized");
        EXPECT_EQ(work_.Damage_Constant[5], 3.9);

        QTest::mouseClick(reals->Default_Button(), Qt::LeftButton);
        EXPECT_EQ(Cell(reals->Grid(), 0), two_d ? "10" : "0");
        EXPECT_EQ(Cell(reals->Grid(), 26), "10000000");
        EXPECT_EQ(Cell(reals->Grid(), 20), "0.01");
        EXPECT_EQ(work_.Expert_R[29], 0.0);
    }
}

TEST_F(Expert_Pages_Test, DamageRowOpensItsPopup) {
    auto page = Show<Expert_Int_Page>(true);
    Inplace_Grid* grid = page->Grid();
    const int damage = EXPERT_DAMAGE_ROW - 1;
    EXPECT_EQ(Cell(grid, damage), "Cockroft & Latham Normalized");

    bool seen = false;
    Answer_Popup_Later(-1, &seen); // Cancel: nothing changes
    Click_Cell(grid, damage, 0);
    EXPECT_TRUE(seen);
    EXPECT_EQ(work_.Expert_I[damage], 1);
    EXPECT_EQ(grid->Editor(), nullptr);
    EXPECT_EQ(Cell_Editor.Row, -1);

    seen = false;
    Answer_Popup_Later(1, &seen); // McClintock, reached by Tab from the row above
    Click_Cell(grid, damage - 1, 0);
    Type(grid, "2", Qt::Key_Tab);
    EXPECT_TRUE(seen);
    EXPECT_EQ(work_.Expert_I[damage - 1], 2);
    EXPECT_EQ(work_.Expert_I[damage], 5);
    EXPECT_EQ(Cell(grid, damage), "McClintock");
    EXPECT_EQ(grid->Editor(), nullptr); // no cell in edit after the popup
    EXPECT_EQ(Cell_Editor.Row, -1);

    // A click on the row's description opens nothing.
    seen = false;
    Answer_Popup_Later(-1, &seen);
    Click_Cell(grid, damage, 1);
    QTest::qWait(200);
    EXPECT_FALSE(seen);
}

TEST_F(Expert_Pages_Test, TextsAndPictures) {
    struct Case {
        int language;
        const char *tag, *default_label, *int_heading, *descriptions;
        const char* real_1; // the description of the first real row
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH, "en", "Defa&ult", "I Default", "Descriptions...", "Critical aspect ratio"},
        // The Default button reads in English in both Chinese and Japanese, in Korean in Korean; the
        // headings and descriptions in English in every language.
        {LANGUAGE_CHINESE_SIMPLIFIED, "zh", "Defa&ult", "I Default", "Descriptions...",
         "Critical aspect ratio"},
        {LANGUAGE_CHINESE_TRADITIONAL, "tw", "Defa&ult", "I Default", "Descriptions...",
         "Critical aspect ratio"},
        {LANGUAGE_JAPANESE, "ja", "Defa&ult", "I Default", "Descriptions...", "Critical aspect ratio"},
        {LANGUAGE_KOREAN, "ko", "초기화(&U)", "I Default", "Descriptions...", "Critical aspect ratio"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Language_Index = c.language;
        auto ints = Show<Expert_Int_Page>(true, c.language);
        auto reals = Show<Expert_Real_Page>(false, c.language);
        EXPECT_EQ(ints->Default_Button()->text(), QString::fromUtf8(c.default_label));
        EXPECT_EQ(ints->Grid()->model()->headerData(0, Qt::Horizontal).toString(),
                  QString::fromUtf8(c.int_heading));
        EXPECT_EQ(reals->Grid()->model()->headerData(1, Qt::Horizontal).toString(),
                  QString::fromUtf8(c.descriptions));
        EXPECT_EQ(reals->Grid()->model()->headerData(29, Qt::Vertical).toString(), "30");
        EXPECT_TRUE(ints->Grid()->verticalHeader()->isVisible());
        EXPECT_EQ(ints->Grid()->model()->index(0, 0).data(Qt::BackgroundRole).value<QColor>(),
                  QColor(230, 230, 255));
        EXPECT_EQ(ints->Grid()->model()->index(5, 1).data(Qt::BackgroundRole).value<QColor>(),
                  QColor(255, 230, 230));
        EXPECT_EQ(reals->Grid()->model()->index(0, 1).data().toString(), QString::fromUtf8(c.real_1));
        // Every description of both grids in both dimensions reads as the English one.
        for (bool two_d : {true, false}) {
            auto int_page = Show<Expert_Int_Page>(two_d, c.language);
            auto real_page = Show<Expert_Real_Page>(two_d, c.language);
            for (int r = 0; r < EXPERT_ROW_COUNT; ++r) {
                EXPECT_EQ(int_page->Grid()->model()->index(r, 1).data().toString().toStdString(),
                          std::string(Expert_Int_Description(r + 1, two_d)))
                    << two_d << " row " << r + 1;
                EXPECT_EQ(real_page->Grid()->model()->index(r, 1).data().toString().toStdString(),
                          std::string(Expert_Real_Description(r + 1, two_d)))
                    << two_d << " row " << r + 1;
            }
        }
        Click_Cell(reals->Grid(), 2, 0);
        // The headings and descriptions read in English in every language, the Default button outside
        // Korean.
        QStringList kept = kept_words::Own_English_Words(*ints->Grid(), kept_words::TEXTS) +
                           kept_words::Own_English_Words(*reals->Grid(), kept_words::TEXTS);
        if (c.language != LANGUAGE_KOREAN) kept << "Default";
        shots::Expect_Drawn_Translated(*ints.get(), std::string("expert_int_") + c.tag, kept);
        shots::Expect_Drawn_Translated(*reals.get(), std::string("expert_real_") + c.tag, kept);
    }
}

} // namespace
