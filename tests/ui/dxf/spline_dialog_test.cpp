/*
 * Drives the spline converter dialog and checks what it shows on opening, what OK stores, what a
 * refusal or Cancel leaves alone, and the conversion that follows OK. Tests put splines into the
 * global DXF.Spline before building a dialog, work its controls, then read DXF.Spline_Tol,
 * DXF.Spline_Kind and the recorded hook calls. Spline_Tol carries two settings in one number: its
 * size is the tolerance, and a negative sign marks it as absolute. These globals outlive every
 * dialog, which is how a second opening finds the settings of the first.
 */
#include "tests/qt_test_app.h"
#include "tests/shots.h"

#include "model/dxf/dxf_module.h"
#include "model/dxf/dxf_spline_dialog.h"
#include "model/shell/shell_settings.h"
#include "platform/recorder.h"
#include "ui/dxf/spline_dialog.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Appends a straight degree-1 spline with the given flags.
void Add_Spline(int flags) {
    // The ten values are two control points of three coordinates, (0, 0, 0) and (5, 0, 0), then
    // the four knots 0, 0, 1, 1. The knot count follows from the others: 2 control points + degree
    // 1 + 1 = 4. The 3 fit points are only a count, without coordinates in the data.
    DXF_Spline_Group& s = DXF.Spline;
    const int i = ++s.nSpline;
    DXF_Resize_Spline(s, i);
    s.Flags(i) = static_cast<std::uint8_t>(flags);
    s.nDeg(i) = 1;
    s.nCPS(i) = 2;
    s.nKnt(i) = 4;
    s.nFit(i) = 3;
    // Positions count from 1 and all splines share one data array: the first spline starts at 1,
    // the second at 11. This must be taken before the loop below advances nData.
    s.First_Data(i) = s.nData + 1;
    const double values[10] = {0, 0, 0, 5, 0, 0, 0, 0, 1, 1};
    s.Data.Resize(s.nData + 10);
    for (double v : values) s.Data(++s.nData) = v;
    s.kData = s.nData;
}

// Every test starts with a relative tolerance of 0.001, the biarc list as the kind, English texts
// and no splines. TearDown restores the same and removes the opener that one test installs, so
// nothing reaches the tests that follow.
class Spline_Dialog_Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Application();
        DXF_Free(DXF);
        DXF.Spline_Tol = 0.001;
        DXF.Spline_Kind = 0;
        Language_Index = LANGUAGE_ENGLISH;
    }
    void TearDown() override {
        DXF_Free(DXF);
        DXF.Spline_Tol = 0.001;
        DXF.Spline_Kind = 0;
        Language_Index = LANGUAGE_ENGLISH;
        Install_DXF_Spline_Dialog(nullptr);
    }
    Scoped_Hook_Recorder hooks;
};

// A click on a radio button's mark, where a user clicks.
void Spline_Dialog_Click(QRadioButton* b) {
    // Without a point QTest clicks the middle of the widget. A radio button reacts only over its
    // mark and label, so on a wide button with a short text the middle could miss.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

// Every control shows its whole text, inside the dialog.
void Expect_Texts_Fit(Dialog_DXF_Spline& d) {
    // The size hint is the width the style wants for mark and text together, so a translation
    // longer than the laid-out control fails here.
    for (QRadioButton* b :
         {d.Relative_Button(), d.Absolute_Button(), d.Point_List_Button(), d.Biarc_List_Button()})
        EXPECT_LE(b->sizeHint().width(), b->width()) << b->text().toStdString();
    for (QPushButton* b : {d.OK_Button(), d.Cancel_Button()}) {
        EXPECT_LE(b->sizeHint().width(), b->width()) << b->text().toStdString();
        // Both rectangles are in the dialog's coordinates, which holds as long as the buttons are
        // its direct children.
        EXPECT_TRUE(d.rect().contains(b->geometry()));
    }
}

} // namespace

TEST_F(Spline_Dialog_Fixture, FirstOpeningShowsTheStartSettingsAndTheSplines) {
    // Flag 8 alone reads as Planar. The second spline's 9 is 8 + 1, planar and closed together,
    // for which the type cell stays empty.
    Add_Spline(8);
    Add_Spline(9);
    Dialog_DXF_Spline d(nullptr);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    EXPECT_EQ(d.windowTitle(), "Spline Converter...");
    // There is one stored tolerance, so both boxes show it, but only the box of the chosen kind
    // can be edited.
    EXPECT_EQ(d.Relative_Edit()->text(), "0.001");
    EXPECT_EQ(d.Absolute_Edit()->text(), "0.001");
    EXPECT_TRUE(d.Relative_Button()->isChecked());
    EXPECT_TRUE(d.Relative_Edit()->isEnabled());
    EXPECT_FALSE(d.Absolute_Edit()->isEnabled());
    EXPECT_TRUE(d.Biarc_List_Button()->isChecked());
    EXPECT_EQ(d.Relative_Button()->text(), "&Relative");
    EXPECT_EQ(d.Point_List_Button()->text(), "&Point List");

    QTableWidget* list = d.Spline_List();
    // ASSERT, because item() returns null for a row that is not there and the checks below
    // dereference it.
    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_EQ(list->horizontalHeaderItem(3)->text(), "Control Points");
    EXPECT_EQ(list->item(0, 1)->text(), "Planar");
    EXPECT_EQ(list->item(1, 1)->text(), ""); // closed and planar: no single type
    // Degree, control points, knots and fit points are 1, 2, 4 and 3, all different, so two
    // swapped columns would be noticed.
    EXPECT_EQ(list->item(0, 2)->text(), "1");
    EXPECT_EQ(list->item(0, 3)->text(), "2");
    EXPECT_EQ(list->item(0, 4)->text(), "4");
    EXPECT_EQ(list->item(0, 5)->text(), "3");
    // Only the width is really checked, as the height is taken from the dialog itself. With a W of
    // 80 the width would be 5 * 80 + 60 = 460.
    EXPECT_EQ(d.size(), QSize(5 * Dialog_Placement.W + 60, d.height()));
    Expect_Texts_Fit(d);
}

TEST_F(Spline_Dialog_Fixture, AbsoluteToleranceIsStoredAndShownAtTheNextOpening) {
    Add_Spline(0);
    {
        Dialog_DXF_Spline d(nullptr);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        Spline_Dialog_Click(d.Absolute_Button());
        EXPECT_FALSE(d.Relative_Edit()->isEnabled());
        EXPECT_TRUE(d.Absolute_Edit()->isEnabled());
        d.Absolute_Edit()->setText("0.5");
        d.Relative_Edit()->setText("junk"); // the box of the other kind is not read
        // The kind of tolerance and the kind of list are separate choices: picking the point list
        // must leave Absolute chosen, as the second opening confirms.
        Spline_Dialog_Click(d.Point_List_Button());
        QTest::mouseClick(d.OK_Button(), Qt::LeftButton);
        EXPECT_TRUE(hooks.Boxes.empty());
        EXPECT_EQ(d.result(), 1);
        EXPECT_FALSE(d.isVisible());
    }
    // The 0.5 from the absolute box is stored negated; a relative 0.5 would be stored as +0.5.
    EXPECT_EQ(DXF.Spline_Tol, -0.5);
    EXPECT_EQ(DXF.Spline_Kind, 1);
    // Comparing the whole list also proves that the status line was cleared exactly once and given
    // no other text.
    EXPECT_EQ(hooks.Status_Texts, (std::vector<std::string>{""}));

    // This dialog is never shown: its constructor alone must fill the controls from the stored
    // settings.
    Dialog_DXF_Spline again(nullptr);
    // The sign is dropped for display, and the "junk" typed earlier has left no trace.
    EXPECT_EQ(again.Relative_Edit()->text(), "0.5");
    EXPECT_EQ(again.Absolute_Edit()->text(), "0.5");
    EXPECT_TRUE(again.Absolute_Button()->isChecked());
    EXPECT_TRUE(again.Point_List_Button()->isChecked());
}

TEST_F(Spline_Dialog_Fixture, RefusedToleranceKeepsTheDialogOpenAndCancelKeepsTheSettings) {
    Dialog_DXF_Spline d(nullptr);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    // A minus sign cannot be taken as typed, because in Spline_Tol it would turn a relative
    // tolerance into an absolute one.
    d.Relative_Edit()->setText("-0.001");
    QTest::keyClick(d.Relative_Edit(), Qt::Key_Return); // Enter presses the default button
    ASSERT_EQ(hooks.Boxes.size(), 1u);
    EXPECT_EQ(hooks.Boxes[0].Text, "Negative tolerance...!");
    EXPECT_TRUE(d.isVisible());
    d.Relative_Edit()->clear();
    // Takes the OK path directly, without a key or a click. The recorder is not cleared in
    // between, so the second refusal makes two boxes.
    d.Command(IDC_SPLINE_OK);
    ASSERT_EQ(hooks.Boxes.size(), 2u);
    EXPECT_EQ(hooks.Boxes[1].Text, "Enter tolerance ?");
    EXPECT_TRUE(d.isVisible());

    QTest::keyClick(&d, Qt::Key_Escape); // as Cancel and the close box
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), 0);
    EXPECT_EQ(DXF.Spline_Tol, 0.001);
    EXPECT_EQ(DXF.Spline_Kind, 0);
    EXPECT_GT(Dialog_Placement.Rect[2], Dialog_Placement.Rect[0]);
}

TEST_F(Spline_Dialog_Fixture, TranslatedTexts) {
    struct Case {
        std::int32_t language;
        const char* caption;
        const char* biarc_list;
        const char* fit_points;
        const char* cancel;
        const char* rational; // the type of the listed spline
    };
    const Case cases[] = {
        // English in both Chinese and Japanese, Korean in Korean; the type the same in every language.
        {LANGUAGE_CHINESE_SIMPLIFIED, "Spline Converter...", "&Biarc List", "Fit Points", "&Cancel",
         "Rational"},
        {LANGUAGE_CHINESE_TRADITIONAL, "Spline Converter...", "&Biarc List", "Fit Points", "&Cancel",
         "Rational"},
        {LANGUAGE_JAPANESE, "Spline Converter...", "&Biarc List", "Fit Points", "&Cancel", "Rational"},
        {LANGUAGE_KOREAN, "스플라인 변환", "원호 리스트(&B)", "보간점", "취소(&C)", "Rational"},
        {9, "Spline Converter...", "&Biarc List", "Fit Points", "&Cancel", "Rational"},
    };
    // Flag 4 makes the spline Rational, the type word expected in each of the cases.
    Add_Spline(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Language_Index = c.language;
        // Built anew in each turn, after the language is set, since the texts are expected right
        // from the opening.
        Dialog_DXF_Spline d(nullptr);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        EXPECT_EQ(d.windowTitle().toStdString(), c.caption);
        EXPECT_EQ(d.Biarc_List_Button()->text().toStdString(), c.biarc_list);
        EXPECT_EQ(d.Spline_List()->horizontalHeaderItem(5)->text().toStdString(), c.fit_points);
        EXPECT_EQ(d.Cancel_Button()->text().toStdString(), c.cancel);
        ASSERT_EQ(d.Spline_List()->rowCount(), 1);
        EXPECT_EQ(d.Spline_List()->item(0, 1)->text().toStdString(), c.rational);
        Expect_Texts_Fit(d);
    }
}

// The import's opener runs the dialog modally; OK converts the splines.
TEST_F(Spline_Dialog_Fixture, OpenerRunsTheDialogAndConvertsOnOK) {
    Add_Spline(0);
    Install_DXF_Spline_Dialog([] { return DXF_Spline_Proc(nullptr); });
    bool seen = false;
    // Open_Dialog_DXF_Spline blocks until the dialog closes, so the timer is set first and fires
    // inside the modal loop. Capturing by reference works because the locals outlive that loop.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<Dialog_DXF_Spline*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        seen = true;
        d->Point_List_Button()->setChecked(true);
        d->Command(IDC_SPLINE_OK);
    });
    Open_Dialog_DXF_Spline();
    // Catches the case where no dialog ran at all: the checks inside the timer's function would
    // then never have been reached.
    EXPECT_TRUE(seen);
    // Conversion adds lines and leaves the spline in its list. The single straight spline gives
    // 100 lines as a point list.
    EXPECT_EQ(DXF.Spline.nSpline, 1);
    EXPECT_EQ(DXF.Line.nLine, 100);
    // The wait cursor goes on once and off once, in that order, so it is not left showing after
    // the conversion.
    EXPECT_EQ(hooks.Wait_Cursor_Calls, (std::vector<bool>{true, false}));
}

// In each of the five languages the dialog's texts are drawn with real glyphs; the pictures are kept
// for a person when QUELM_SCREENSHOTS names a folder.
TEST_F(Spline_Dialog_Fixture, EveryLanguageIsDrawn) {
    // Flags 4 and 1 list one Rational and one Closed spline, the two English words that the Korean
    // check below has to allow.
    Add_Spline(4);
    Add_Spline(1);
    for (const shots::Language& l : shots::LANGUAGES) {
        Language_Index = l.Index;
        Dialog_DXF_Spline d(nullptr);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        const QImage image = d.grab().toImage();
        ASSERT_FALSE(image.isNull());
        // The picture is in device pixels, the dialog's size in logical ones: 460 logical pixels
        // at a ratio of 2 give 920.
        EXPECT_EQ(image.size(), d.size() * image.devicePixelRatio());
        // The types of the list read in English in every language, the rest in English but in Korean.
        if (l.Index == LANGUAGE_KOREAN) {
            shots::Expect_Drawn_Translated(d, QString("spline_dialog_%1").arg(l.Tag), {"Rational", "Closed"});
        } else {
            // The other languages show English texts here, which a check for translation would
            // reject, so only the drawing is checked. Comparing with an empty string prints the
            // texts that failed.
            EXPECT_EQ(shots::Texts_Not_Drawn(d), "");
            shots::Save_Shot(d, QString("spline_dialog_%1").arg(l.Tag));
        }
    }
}
