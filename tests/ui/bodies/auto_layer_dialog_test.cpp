/*
 * Exercises Dialog_AutoLayer, which edits one number, the exponent n of 2^n layers, held in the
 * global AutoLayer_Request. A test opens the dialog on the fixture's request, types into the
 * single field, leaves by OK, Cancel, Esc or the close box, and then checks the result, the
 * request and the recorded message boxes. Accepted values run from 0 to 9; a refused one raises a
 * box and leaves the dialog open and the request as it was. The language and the stored placement
 * must be set before the dialog is built, as its texts and position come from them.
 */
#include "tests/qt_test_app.h"
#include "tests/shots.h"
#include "tests/ui/dialog_place.h"

#include "model/bodies/auto_layer.h"
#include "model/shell/shell_settings.h"
#include "platform/recorder.h"
#include "ui/bodies/auto_layer_dialog.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class AutoLayer_Dialog_Fixture : public ::testing::Test {
protected:
    // The request starts at document 7 and n = 3, values that later checks expect to find
    // unchanged after a cancel or a refusal. The placement is saved before it gets a known corner,
    // 120 and 90; TearDown puts the saved one back, as closing a dialog overwrites it.
    void SetUp() override {
        Test_Application();
        Language_Index = LANGUAGE_ENGLISH;
        AutoLayer_Request = AutoLayer_Request_Record{7, 3};
        saved_ = Dialog_Placement;
        Dialog_Placement.Rect[0] = 120;
        Dialog_Placement.Rect[1] = 90;
    }
    void TearDown() override {
        Language_Index = LANGUAGE_ENGLISH;
        AutoLayer_Request = AutoLayer_Request_Record{};
        Dialog_Placement = saved_;
    }
    Scoped_Hook_Recorder hooks;
    Dialog_Placement_Record saved_;
};

// Fails the test when no window appears, though the ASSERT leaves just this helper and the caller
// goes on.
void Auto_Layer_Dialog_Show(Dialog_AutoLayer& d) {
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
}

// Every text shows whole, inside the dialog, and the picture is drawn.
void Auto_Layer_Dialog_Expect_Laid_Out(Dialog_AutoLayer& d) {
    for (QPushButton* b : {d.OK_Button(), d.Cancel_Button()}) {
        EXPECT_LE(b->sizeHint().width(), b->width()) << b->text().toStdString();
        EXPECT_TRUE(d.rect().contains(b->geometry()));
    }
    EXPECT_LT(d.Group()->fontMetrics().horizontalAdvance(d.Group()->title()), d.Group()->width());
    EXPECT_TRUE(d.Group()->geometry().contains(d.Edit()->geometry()));
    EXPECT_TRUE(d.Group()->geometry().contains(d.Label()->geometry()));
    EXPECT_LE(d.Picture()->geometry().bottom(), d.Group()->geometry().top());
    const QImage picture = d.Picture()->pixmap().toImage();
    ASSERT_FALSE(picture.isNull());
    // Samples one point a third across and halfway down; a picture left blank would be white
    // there.
    EXPECT_NE(picture.pixelColor(picture.width() / 3, picture.height() / 2), QColor(Qt::white));
}

} // namespace

TEST_F(AutoLayer_Dialog_Fixture, OpensOnTheRequestAtTheLastDialogPlace) {
    Dialog_AutoLayer d(nullptr);
    Auto_Layer_Dialog_Show(d);
    EXPECT_EQ(d.windowTitle(), "Auto Layer for Thin Plates");
    EXPECT_EQ(d.Group()->title(), "Number of Layers: 2^n");
    EXPECT_EQ(d.Label()->text(), " n");
    EXPECT_EQ(d.Edit()->text(), "3");
    EXPECT_TRUE(d.OK_Button()->isDefault());
    // The width is three times the placement's W and the height 7 * 20 + 76 = 216.
    EXPECT_EQ(d.size(), QSize(3 * Dialog_Placement.W, 7 * 20 + 76));
    EXPECT_EQ(d.frameGeometry().topLeft(), QPoint(120, 90));
    Auto_Layer_Dialog_Expect_Laid_Out(d);
}

// OK commits the checked value to the request; a refused OK and Cancel leave it.
TEST_F(AutoLayer_Dialog_Fixture, OKCommitsOnlyAnAcceptedValue) {
    // A result of -1 marks a refused OK, where the dialog stays open and its result is not
    // checked. Of the refused texts, "12" lies above 9, "-4" below 0, and "abc" is no number; "9"
    // and "0" are the accepted ends of the range.
    struct Case {
        const char* typed;
        bool button_ok;
        int result;
        int exponent;
        int boxes;
    } const cases[] = {
        {"9", true, 1, 9, 0},   {"0", true, 1, 0, 0},   {"6", false, 0, 3, 0}, // typed, then cancelled
        {"", true, -1, 3, 1}, // refused: the dialog stays open
        {"12", true, -1, 3, 1}, {"-4", true, -1, 3, 1}, {"abc", true, -1, 3, 1},
    };
    for (const Case& c : cases) {
        // The first row commits 9, so without this reset later rows that expect 3 would see the
        // value of an earlier one.
        AutoLayer_Request.Exponent = 3;
        hooks.Clear();
        Dialog_AutoLayer d(nullptr);
        Auto_Layer_Dialog_Show(d);
        d.Edit()->clear();
        QTest::keyClicks(d.Edit(), c.typed);
        QTest::mouseClick(c.button_ok ? d.OK_Button() : d.Cancel_Button(), Qt::LeftButton);
        if (c.result < 0) {
            EXPECT_TRUE(d.isVisible()) << c.typed;
        } else {
            EXPECT_FALSE(d.isVisible()) << c.typed;
            EXPECT_EQ(d.result(), c.result) << c.typed;
        }
        EXPECT_EQ(AutoLayer_Request.Exponent, c.exponent) << c.typed;
        EXPECT_EQ(AutoLayer_Request.Document, 7);
        ASSERT_EQ(static_cast<int>(hooks.Boxes.size()), c.boxes) << c.typed;
        if (c.boxes) {
            // There are two wordings: an empty field is asked for n, while text that was typed but
            // refused is told the range.
            EXPECT_EQ(hooks.Boxes[0].Text,
                      *c.typed ? "n must be a whole number from 0 to 9." : "Enter n...!");
        }
    }
}

TEST_F(AutoLayer_Dialog_Fixture, EmptyOKThenCancelLeavesTheRequest) {
    Dialog_AutoLayer d(nullptr);
    Auto_Layer_Dialog_Show(d);
    d.Edit()->clear();
    // Return presses OK as the default button, so it is refused like a click; Esc afterwards must
    // still end the dialog with result 0.
    QTest::keyClick(d.Edit(), Qt::Key_Return);
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(hooks.Boxes.size(), 1u);
    EXPECT_EQ(hooks.Boxes[0].Style, 8208u);
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), 0);
    EXPECT_EQ(AutoLayer_Request.Exponent, 3);
}

// The close box ends the dialog like Cancel, and where it was moved to is where the next one opens.
TEST_F(AutoLayer_Dialog_Fixture, CloseBoxCancelsAndKeepsTheNewPlace) {
    {
        // The inner block destroys this dialog before the next one is built, so the place has to
        // survive in Dialog_Placement.
        Dialog_AutoLayer d(nullptr);
        Auto_Layer_Dialog_Show(d);
        d.Edit()->setText("8");
        d.move(200, 150);
        EXPECT_TRUE(d.close());
        EXPECT_EQ(d.result(), 0);
        EXPECT_EQ(AutoLayer_Request.Exponent, 3);
        EXPECT_EQ(Dialog_Placement.Rect[0], d.frameGeometry().left());
        EXPECT_EQ(Dialog_Placement.Rect[1], d.frameGeometry().top());
        // QRect::right() is the last pixel inside, left + width - 1, while Rect[2] holds the edge
        // just past it: a frame at 200 that is 300 wide has right() 499 and stores 500.
        EXPECT_EQ(Dialog_Placement.Rect[2], d.frameGeometry().right() + 1);
    }
    Dialog_AutoLayer next(nullptr);
    Auto_Layer_Dialog_Show(next);
    EXPECT_EQ(next.frameGeometry().topLeft(), QPoint(Dialog_Placement.Rect[0], Dialog_Placement.Rect[1]));
    EXPECT_EQ(hooks.Status_Texts.back(), "");
}

// Its own texts read in English in both Chinese and Japanese and in Korean in Korean; the refusal of
// an empty field reads in the interface language.
TEST_F(AutoLayer_Dialog_Fixture, OwnTextsByLanguageAndTheOriginalTexts) {
    struct Case {
        std::int32_t language;
        const char* caption;
        const char* group;
        const char* ok;
        const char* cancel;
        const char* refusal;
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH, "Auto Layer for Thin Plates", "Number of Layers: 2^n", "&OK", "&Cancel",
         "Enter n...!"},
        {LANGUAGE_CHINESE_SIMPLIFIED, "Auto Layer for Thin Plates", "Number of Layers: 2^n", "&OK", "&Cancel",
         "请输入 n...!"},
        {LANGUAGE_CHINESE_TRADITIONAL, "Auto Layer for Thin Plates", "Number of Layers: 2^n", "&OK",
         "&Cancel", "請輸入 n...!"},
        {LANGUAGE_JAPANESE, "Auto Layer for Thin Plates", "Number of Layers: 2^n", "&OK", "&Cancel",
         "n を入力してください...!"},
        {LANGUAGE_KOREAN, "박박용 자동층 설정", "층수: 2^n", "확인(&O)", "취소(&C)", "n을 입력하십시오...!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Language_Index = c.language;
        hooks.Clear();
        Dialog_AutoLayer d(nullptr);
        Auto_Layer_Dialog_Show(d);
        EXPECT_EQ(d.windowTitle().toStdString(), c.caption);
        EXPECT_EQ(d.Group()->title().toStdString(), c.group);
        EXPECT_EQ(d.Label()->text().toStdString(), " n");
        EXPECT_EQ(d.OK_Button()->text().toStdString(), c.ok);
        EXPECT_EQ(d.Cancel_Button()->text().toStdString(), c.cancel);
        Auto_Layer_Dialog_Expect_Laid_Out(d);
        d.Edit()->clear();
        QTest::mouseClick(d.OK_Button(), Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        ASSERT_EQ(hooks.Boxes.size(), 1u);
        EXPECT_EQ(hooks.Boxes[0].Text, c.refusal);
    }
    // Index 1 has wording of its own, "AutoLayer for Thin Plate" against "Auto Layer for Thin
    // Plates". The dialog is not shown here, so its texts must already be set by the constructor.
    Language_Index = 1;
    Dialog_AutoLayer d(nullptr);
    EXPECT_EQ(d.windowTitle(), "AutoLayer for Thin Plate");
    EXPECT_EQ(d.Cancel_Button()->text(), "&Cancel");
}

// The panel's way in: modal over the frame, 1 with the new n.
TEST_F(AutoLayer_Dialog_Fixture, RunReturnsOneAfterOK) {
    bool seen = false;
    // Queued before the call because AutoLayer_Dialog_Run does not return until the dialog closes;
    // the timer fires inside its modal loop.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<Dialog_AutoLayer*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        seen = true;
        // The leading blank is ignored: " 5" is accepted and stored as 5.
        d->Edit()->setText(" 5");
        QTest::mouseClick(d->OK_Button(), Qt::LeftButton);
    });
    EXPECT_EQ(AutoLayer_Dialog_Run(nullptr), 1);
    EXPECT_TRUE(seen);
    EXPECT_EQ(AutoLayer_Request.Exponent, 5);
}

// Before any property dialog has closed it opens over the middle of its owner, not at the screen's
// corner over the menu; afterwards where the last one closed.
TEST_F(AutoLayer_Dialog_Fixture, OpensOverItsOwnerThenWhereTheLastDialogStood) {
    Expect_Dialog_Opens_Over_Its_Owner_Then_At_The_Last_Place(
        [](QWidget* owner) { return AutoLayer_Dialog_Run(owner); });
}

// In each of the five languages the dialog's texts are drawn with real glyphs; the pictures are kept
// for a person when QUELM_SCREENSHOTS names a folder.
TEST_F(AutoLayer_Dialog_Fixture, EveryLanguageIsDrawn) {
    for (const shots::Language& l : shots::LANGUAGES) {
        Language_Index = l.Index;
        Dialog_AutoLayer d(nullptr);
        Auto_Layer_Dialog_Show(d);
        // Its own words read in English in every language but Korean.
        const QStringList kept =
            l.Index == LANGUAGE_KOREAN ? QStringList{} : QStringList{"Auto",   "Layer",  "for",    "Thin",
                                                                     "Plates", "Number", "Layers", "Cancel"};
        // For Korean the list is empty, as the dialog's own words are translated there; elsewhere
        // these words are passed as the ones that stay English.
        shots::Expect_Drawn_Translated(d, QString("auto_layer_dialog_%1").arg(l.Tag), kept);
    }
}
