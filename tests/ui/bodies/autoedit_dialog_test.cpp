// The contour-editing dialogs as the user drives them: the corner table edited in place and walked
// with Tab, Shift+Tab, Up and Down, the corner buttons, OK and Cancel, the ">>" table switch, and the
// heat-transfer mode. With QUELM_SCREENSHOTS set to a folder the dialogs are also saved there as
// pictures, narrow and wide, in English and Korean.
#include "tests/qt_test_app.h"
#include "tests/shots.h"

#include "model/dxf/autoedit_heat.h"
#include "model/dxf/autoedit_texts.h"
#include "model/dxf/profile_transfer.h"
#include "model/shell/display_state.h"
#include "tests/model/autoedit_fixture.h"
#include "ui/bodies/autoedit_dialog.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace autoedit_fixture;

class AutoEdit_Dialog_Test : public AutoEdit_Project {
protected:
    void SetUp() override {
        Test_Application();
        AutoEdit_Project::SetUp();
        Dialog_Placement.Rect[0] = Dialog_Placement.Rect[1] = 40;
    }
    void TearDown() override {
        if (AutoEdit_Dialog* d = AutoEdit_Open_Dialog()) delete d;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Language_Index = LANGUAGE_ENGLISH;
        AutoEdit_Project::TearDown();
    }

    static AutoEdit_Dialog* Open_Plain(std::int32_t doc) {
        AutoEdit_Dialog* d = Model_Panel_Open_AutoEdit(doc, nullptr);
        EXPECT_NE(d, nullptr);
        if (d) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(d));
        }
        return d;
    }
    // The line edit over the cell being edited; nullptr when none is open.
    static QLineEdit* Editor(AutoEdit_Dialog* d) {
        for (QLineEdit* e : d->Table()->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible()) return e;
        return nullptr;
    }
    static void Click_Cell(AutoEdit_Dialog* d, int row, int column) {
        QTableView* t = d->Table();
        const QRect r = t->visualRect(t->model()->index(row, column));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, r.center());
    }
    static void Type_Into_Cell(AutoEdit_Dialog* d, const QString& text, Qt::Key key,
                               Qt::KeyboardModifiers m = {}) {
        QLineEdit* e = Editor(d);
        ASSERT_NE(e, nullptr);
        e->selectAll();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, key, m);
    }
    static QString Cell(AutoEdit_Dialog* d, int row, int column) {
        return d->Table()->model()->index(row, column).data().toString();
    }
};

TEST_F(AutoEdit_Dialog_Test, TheTableShowsTheCornersAndSwitchesWidth) {
    AutoEdit_Dialog* d = Open_Plain(AUTOEDIT_DOC_WORKPIECE);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "AutoEdit");
    EXPECT_EQ(d->Group()->title(), "Line / Arc Segments");
    QTableView* t = d->Table();
    ASSERT_EQ(t->model()->rowCount(), 4);
    ASSERT_EQ(t->model()->columnCount(), 5); // the narrow table of the first opening
    EXPECT_TRUE(t->isColumnHidden(0));
    EXPECT_EQ(t->columnWidth(1), AUTOEDIT_NUMBER_WIDTH);
    EXPECT_EQ(Cell(d, 2, 1), "3");
    EXPECT_EQ(Cell(d, 2, 2), "10.00000");
    EXPECT_EQ(t->model()->headerData(4, Qt::Horizontal).toString(), "R");
    // The two leading columns keep their widths; the data columns are editable, they are not.
    EXPECT_EQ(t->horizontalHeader()->sectionResizeMode(1), QHeaderView::Fixed);
    EXPECT_EQ(t->horizontalHeader()->sectionResizeMode(2), QHeaderView::Interactive);
    EXPECT_FALSE(t->model()->flags(t->model()->index(0, 1)) & Qt::ItemIsEditable);
    // Bands of five rows.
    EXPECT_EQ(t->model()->index(0, 2).data(Qt::BackgroundRole).value<QColor>(), QColor(230, 230, 255));
    EXPECT_FALSE(t->model()->index(0, 3).data(Qt::BackgroundRole).isValid());
    EXPECT_FALSE(d->Heat_Edit()->isEnabled()); // a workpiece has no heat-transfer count
    EXPECT_TRUE(d->Button(AUTOEDIT_ID_COLUMNS)->isEnabled());
    const int narrow = d->width();
    EXPECT_EQ(narrow, 5 * Dialog_Placement.W);
    shots::Expect_Drawn_Translated(*d, "autoedit_en_narrow");
    // The ">>" button's chevrons point the way the table will go: right while narrow, left while
    // wide. Along the top row of ink a ">" starts at its open side, a "<" at its tip.
    const auto chevrons = [&d] {
        return d->Button(AUTOEDIT_ID_COLUMNS)
            ->icon()
            .pixmap(16, 16)
            .toImage()
            .convertToFormat(QImage::Format_ARGB32);
    };
    const auto first_ink_in_top_rows = [](const QImage& picture) {
        for (int x = 0; x < picture.width(); ++x)
            for (int y = 2; y <= 5; ++y)
                if (qAlpha(picture.pixel(x, y)) > 128) return x;
        return picture.width();
    };
    const QImage right = chevrons();
    EXPECT_LT(first_ink_in_top_rows(right), 6) << "a right-pointing chevron opens at the left";

    QTest::mouseClick(d->Button(AUTOEDIT_ID_COLUMNS), Qt::LeftButton);
    EXPECT_EQ(t->model()->columnCount(), 7);
    EXPECT_EQ(t->model()->headerData(5, Qt::Horizontal).toString(), "Weight");
    EXPECT_EQ(d->width(), 6 * Dialog_Placement.W);
    const QImage left = chevrons();
    EXPECT_GT(first_ink_in_top_rows(left), first_ink_in_top_rows(right)) << "pointing left";
    shots::Expect_Drawn_Translated(*d, "autoedit_en_wide");

    // Cancel, then the next opening (a die) starts wide with the die's columns.
    QTest::mouseClick(d->Button(AUTOEDIT_ID_CANCEL), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(AutoEdit_Open_Dialog(), nullptr);
    EXPECT_EQ(AutoEdit_State.Open, 0);
    PRJ.Info.Problem = 2;
    d = Open_Plain(AUTOEDIT_DOC_UPPER_DIE);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Table()->model()->columnCount(), 9);
    EXPECT_EQ(d->width(), 7 * Dialog_Placement.W);
    EXPECT_TRUE(d->Heat_Edit()->isEnabled());
    EXPECT_EQ(d->Heat_Edit()->text(), "100");
}

TEST_F(AutoEdit_Dialog_Test, KeysWalkTheTableAndCommitEachCell) {
    AutoEdit_Dialog* d = Open_Plain(AUTOEDIT_DOC_WORKPIECE);
    ASSERT_NE(d, nullptr);
    const Model& w = DXF.Model(DXF.nModel);
    Click_Cell(d, 0, 2);
    ASSERT_NE(Editor(d), nullptr);
    EXPECT_EQ(AutoEdit_Cell.Row, 0);
    EXPECT_EQ(AutoEdit_Cell.Column, 2);

    Type_Into_Cell(d, "-1.5", Qt::Key_Tab); // X of corner 1, then on to Y
    EXPECT_EQ(Corner(w, 0, 0), -1.5);
    EXPECT_EQ(Cell(d, 0, 2), "-1.50000");
    EXPECT_EQ(AutoEdit_Cell.Row, 0);
    EXPECT_EQ(AutoEdit_Cell.Column, 3);

    Type_Into_Cell(d, "abc", Qt::Key_Tab); // refused, the editor still moves on
    ASSERT_EQ(rec_.Boxes.size(), 1u);
    EXPECT_EQ(rec_.Boxes[0].Text, "Enter a number..!");
    EXPECT_EQ(Corner(w, 0, 1), 0.0);
    EXPECT_EQ(Cell(d, 0, 3), "0.00000");
    EXPECT_EQ(AutoEdit_Cell.Column, 4);

    Type_Into_Cell(d, "1", Qt::Key_Tab, Qt::ShiftModifier); // Shift+Tab: back to Y
    EXPECT_EQ(Corner(w, 0, 2), 1.0);
    EXPECT_EQ(AutoEdit_Cell.Row, 0);
    EXPECT_EQ(AutoEdit_Cell.Column, 3);

    Type_Into_Cell(d, "0", Qt::Key_Up); // from row 0 up: the last row, one column back
    EXPECT_EQ(AutoEdit_Cell.Row, 3);
    EXPECT_EQ(AutoEdit_Cell.Column, 2);
    Type_Into_Cell(d, "0", Qt::Key_Down); // down past the last row: row 0, next column
    EXPECT_EQ(AutoEdit_Cell.Row, 0);
    EXPECT_EQ(AutoEdit_Cell.Column, 3);

    // OK is ignored while a cell is edited; Esc drops the edit without committing.
    QTest::mouseClick(d->Button(AUTOEDIT_ID_OK), Qt::LeftButton);
    d->Command(AUTOEDIT_ID_OK);
    EXPECT_EQ(AutoEdit_Open_Dialog(), d);
    QLineEdit* e = Editor(d);
    ASSERT_NE(e, nullptr);
    e->setText("99");
    QTest::keyClick(e, Qt::Key_Escape);
    EXPECT_EQ(Corner(w, 0, 1), 0.0);
    EXPECT_EQ(AutoEdit_Cell.Row, -1);
    EXPECT_EQ(AutoEdit_Open_Dialog(), d);

    QTest::mouseClick(d->Button(AUTOEDIT_ID_OK), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(AutoEdit_Open_Dialog(), nullptr);
    EXPECT_EQ(PRJ_WPCS(1).Line.Line_Val(1), -1.5);
    EXPECT_EQ(PRJ_WPCS(1).Line.Line_Val(3), 1.0);
}

TEST_F(AutoEdit_Dialog_Test, CornerButtonsAndTheChecksOfOk) {
    AutoEdit_Dialog* d = Open_Plain(AUTOEDIT_DOC_WORKPIECE);
    ASSERT_NE(d, nullptr);
    QTableView* t = d->Table();
    const Model& w = DXF.Model(DXF.nModel);

    QTest::mouseClick(d->Button(AUTOEDIT_ID_ADD), Qt::LeftButton); // no selection: a last corner
    ASSERT_EQ(t->model()->rowCount(), 5);
    EXPECT_EQ(AutoEdit_Cell.Row, 4);
    EXPECT_EQ(AutoEdit_Cell.Column, 2);
    EXPECT_EQ(Cell(d, 4, 1), "5");
    Type_Into_Cell(d, "5", Qt::Key_Tab);
    Type_Into_Cell(d, "-4", Qt::Key_Return); // Enter commits the cell; it does not press OK
    QTest::qWait(0);
    EXPECT_EQ(AutoEdit_Open_Dialog(), d);
    EXPECT_EQ(Corner(w, 4, 0), 5.0);
    EXPECT_EQ(Corner(w, 4, 1), -4.0);
    EXPECT_EQ(AutoEdit_Cell.Row, -1);

    t->selectRow(1);
    QTest::mouseClick(d->Button(AUTOEDIT_ID_INSERT), Qt::LeftButton); // before row 1
    ASSERT_EQ(w.Line.nLine, 6);
    EXPECT_EQ(Corner(w, 1, 0), 0.0);
    EXPECT_EQ(Corner(w, 2, 0), 10.0);
    EXPECT_EQ(AutoEdit_Cell.Row, 1);
    QTest::keyClick(Editor(d), Qt::Key_Escape);

    // Delete the new corner and three more: two left, and OK is refused.
    for (int k = 0; k < 4; ++k) {
        t->selectRow(1);
        QTest::mouseClick(d->Button(AUTOEDIT_ID_DELETE), Qt::LeftButton);
        if (QLineEdit* e = Editor(d)) QTest::keyClick(e, Qt::Key_Escape);
    }
    ASSERT_EQ(t->model()->rowCount(), 2);
    EXPECT_EQ(Cell(d, 1, 1), "2");
    QTest::mouseClick(d->Button(AUTOEDIT_ID_OK), Qt::LeftButton);
    ASSERT_EQ(rec_.Boxes.size(), 1u);
    EXPECT_EQ(rec_.Boxes[0].Text, "A profile needs at least 3 points...");
    EXPECT_EQ(AutoEdit_Open_Dialog(), d);
    EXPECT_EQ(PRJ_WPCS(1).Line.nLine, 4);

    // Cancel leaves the workpiece as it was.
    QTest::mouseClick(d->Button(AUTOEDIT_ID_CANCEL), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(AutoEdit_Open_Dialog(), nullptr);
    EXPECT_EQ(PRJ_WPCS(1).Line.nLine, 4);
    EXPECT_EQ(PRJ_WPCS(1).Line.Line_Val(4), 10.0);
}

TEST_F(AutoEdit_Dialog_Test, OpeningAgainForTheSameDocumentShowsTheOpenDialog) {
    AutoEdit_Dialog* d = Open_Plain(AUTOEDIT_DOC_WORKPIECE);
    ASSERT_NE(d, nullptr);
    std::string shown;
    AutoEdit_End_Cell_Edit(0, 2, "-2", shown);
    // Dragged mostly off the screen, the dialog comes back whole onto it.
    const QRect free = d->screen()->availableGeometry();
    d->move(free.right() - 10, free.bottom() - 10);
    EXPECT_EQ(Model_Panel_Open_AutoEdit(AUTOEDIT_DOC_WORKPIECE, nullptr), d);
    EXPECT_TRUE(free.contains(d->frameGeometry()))
        << "frame " << d->frameGeometry().x() << "," << d->frameGeometry().y();
    EXPECT_EQ(DXF.Model(1).Line.Line_Val(1), -2.0); // the edit is still there
    QPointer<AutoEdit_Dialog> first = d;
    AutoEdit_Dialog* other = Open_Plain(AUTOEDIT_DOC_WORKSPACE); // another document: the first one closes
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(AutoEdit_State.Doc, AUTOEDIT_DOC_WORKSPACE);
    EXPECT_EQ(AutoEdit_State.Open, 1);
}

TEST_F(AutoEdit_Dialog_Test, HeatTransferModeSetsOnlyTheDiesCount) {
    PRJ.Info.Type = 0; // a 3-D project with coupled heat transfer of the dies
    PRJ.Info.Problem = 3;
    Model& die = PRJ_LDIE(1);
    die.Kind = MODEL_KIND_SURFACE;
    die.Dim = 3;
    PRJ_WPCS(1).Volume = 1600;
    PRJ.Zaveduv(1).Number_Of_Elements = 8000;
    Model_nHeatElem(die) = 1300;
    Model_nHeatSub(die) = 260;
    AutoEdit_Dialog* d = Model_Panel_Open_AutoEdit_Heat(AUTOEDIT_DOC_LOWER_DIE, nullptr);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
    EXPECT_TRUE(d->Heat_Mode());
    EXPECT_EQ(d->Group()->title(), "Triangular / Tetrahedral Elements");
    EXPECT_FALSE(d->Group()->isEnabled());
    EXPECT_FALSE(d->Table()->isEnabled());
    EXPECT_EQ(d->Table()->model()->rowCount(), 0);
    for (int id : {AUTOEDIT_ID_COLUMNS, AUTOEDIT_ID_INSERT, AUTOEDIT_ID_ADD, AUTOEDIT_ID_DELETE})
        EXPECT_FALSE(d->Button(id)->isEnabled());
    EXPECT_TRUE(d->Heat_Edit()->isEnabled());
    EXPECT_EQ(d->Heat_Edit()->text(), "1300");
    shots::Expect_Drawn_Translated(*d, "autoedit_heat_en");

    QTest::mouseClick(d->Button(AUTOEDIT_ID_DEFAULT), Qt::LeftButton);
    EXPECT_EQ(d->Heat_Edit()->text(), "2000");
    EXPECT_EQ(Model_nHeatElem(die), 2000);
    QTest::mouseClick(d->Button(AUTOEDIT_ID_CANCEL), Qt::LeftButton); // puts the counts back
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Model_nHeatElem(die), 1300);
    EXPECT_EQ(Model_nHeatSub(die), 260);

    // OK with an empty count is refused; a typed count is stored negative.
    d = Model_Panel_Open_AutoEdit_Heat(AUTOEDIT_DOC_LOWER_DIE, nullptr);
    ASSERT_NE(d, nullptr);
    d->Heat_Edit()->clear();
    QTest::mouseClick(d->Button(AUTOEDIT_ID_OK), Qt::LeftButton);
    ASSERT_EQ(rec_.Boxes.size(), 1u);
    EXPECT_EQ(rec_.Boxes[0].Text, "Enter the Number of Elements for Heat Transfer Analysis..!");
    EXPECT_EQ(AutoEdit_Open_Dialog(), d);
    QTest::keyClicks(d->Heat_Edit(), "2500");
    QTest::mouseClick(d->Button(AUTOEDIT_ID_OK), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(AutoEdit_Open_Dialog(), nullptr);
    EXPECT_EQ(Model_nHeatElem(die), -2500);
    EXPECT_EQ(AutoEdit_State.Open, 0);

    // Workspace models get no heat-transfer dialog.
    EXPECT_EQ(Model_Panel_Open_AutoEdit_Heat(AUTOEDIT_DOC_WORKSPACE, nullptr), nullptr);
}

// The dialog's own controls read in English in Chinese and Japanese and in Korean only are translated;
// the attribute columns' headers are English in every language.
TEST_F(AutoEdit_Dialog_Test, TextsByLanguage) {
    struct Case {
        std::int32_t language;
        const char* tag;
        const char* caption;
        const char* default_button;
        const char* heat_label;
        const char* first_weight; // header of the die's first attribute column
        const char* heat_group;
    };
    const Case english = {0,
                          "",
                          "AutoEdit",
                          "Defa&ult",
                          "# of Elements for Heat Transfer Analysis",
                          "Weight1",
                          "Triangular / Tetrahedral Elements"};
    const auto english_in = [&english](std::int32_t language, const char* tag) {
        Case c = english;
        c.language = language;
        c.tag = tag;
        return c;
    };
    const Case cases[] = {
        english_in(LANGUAGE_CHINESE_SIMPLIFIED, "zh"),
        english_in(LANGUAGE_CHINESE_TRADITIONAL, "tw"),
        english_in(LANGUAGE_JAPANESE, "ja"),
        {LANGUAGE_KOREAN, "ko", "자동편집", "초기화(&U)", "열전달 해석용 요소망 수", "Weight1",
         "삼각형 / 사면체 요소"},
    };
    // The English words those controls keep.
    const QStringList kept = {"AutoEdit", "Line",    "Arc",    "Segments", "Triangular", "Tetrahedral",
                              "Elements", "of",      "for",    "Heat",     "Transfer",   "Analysis",
                              "OK",       "Cancel",  "Insert", "Add",      "Delete",     "Default",
                              "Weight",   "Weight1", "Keep",   "Trap",     "Weight2"};
    const std::int32_t type = PRJ.Info.Type;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        Language_Index = c.language;
        PRJ.Info.Type = type;
        PRJ.Info.Problem = 2;
        AutoEdit_State.Column_Mode = 0; // each language opens on the narrow table
        AutoEdit_Dialog* d = Open_Plain(AUTOEDIT_DOC_UPPER_DIE);
        ASSERT_NE(d, nullptr);
        for (int k = 0; k < 7; ++k) { // enough rows for two bands
            d->Command(AUTOEDIT_ID_ADD);
            if (QLineEdit* e = Editor(d)) QTest::keyClick(e, Qt::Key_Escape);
        }
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(d->Button(AUTOEDIT_ID_DEFAULT)->text(), QString::fromUtf8(c.default_button));
        EXPECT_EQ(d->Heat_Label()->text(), QString::fromUtf8(c.heat_label));
        const QStringList kept_here =
            c.language == LANGUAGE_KOREAN ? QStringList{"Weight", "Keep", "Trap"} : kept;
        shots::Expect_Drawn_Translated(*d, std::string("autoedit_") + c.tag + "_narrow", kept_here);
        d->Command(AUTOEDIT_ID_COLUMNS);
        const QAbstractItemModel* grid = d->Table()->model();
        ASSERT_GT(grid->columnCount(), AUTOEDIT_COL_ATTR);
        EXPECT_EQ(grid->headerData(AUTOEDIT_COL_ATTR, Qt::Horizontal).toString(),
                  QString::fromUtf8(c.first_weight));
        EXPECT_EQ(grid->headerData(AUTOEDIT_COL_ATTR + 1, Qt::Horizontal).toString(), "Keep");
        shots::Expect_Drawn_Translated(*d, std::string("autoedit_") + c.tag + "_wide", kept_here);
        d->Command(AUTOEDIT_ID_CANCEL);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        PRJ.Info.Type = 0;
        PRJ.Info.Problem = 3;
        d = Model_Panel_Open_AutoEdit_Heat(AUTOEDIT_DOC_UPPER_DIE, nullptr);
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
        EXPECT_EQ(d->Group()->title(), QString::fromUtf8(c.heat_group));
        shots::Expect_Drawn_Translated(*d, std::string("autoedit_heat_") + c.tag, kept_here);
        d->Command(AUTOEDIT_ID_CANCEL);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
