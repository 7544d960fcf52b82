/*
 * Drives Dialog_AutoGrid through its widgets and checks it against the global AutoGrid_Request,
 * whose four counts carry the mode in their sign: negative for User Defined, zero or positive for
 * Automatic. A test fills the request, builds and shows the dialog, clicks or types, then reads
 * the request back to see whether anything was committed. The request and the language have to be
 * set before the dialog is built, because its fields and texts come from them. The fixture resets
 * these globals between tests and collects the message boxes raised.
 */
#include "tests/qt_test_app.h"
#include "tests/shots.h"
#include "tests/ui/dialog_place.h"

#include "model/bodies/auto_grid.h"
#include "model/module_init.h"
#include "model/records/project_record.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "platform/recorder.h"
#include "ui/bodies/auto_grid_dialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

namespace {

using Counts = std::array<std::int32_t, 4>;

// Document 1 shows project workpiece 1, a flat 10 x 40 profile of area 400; document 2 a workspace
// model.
class AutoGrid_Dialog_Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Application();
        Init_Modules(1);
        Language_Index = LANGUAGE_ENGLISH;
        PRJ_Resize_WPCS(PRJ_WPCS, 1);
        Model& m = PRJ_WPCS(1);
        m.Range[1] = 10;
        m.Range[3] = 40;
        m.Volume = 400;
        MDI_Resize(MDI.MDI_Table, 2);
        MDI.MDI_Table(1).Kind = MDI_KIND_PROJECT;
        MDI.MDI_Table(2).Kind = MDI_KIND_WORKSPACE;
        for (int d = 1; d <= 2; ++d) {
            MDI.MDI_Table(d).Sub_Kind = 30;
            MDI.MDI_Table(d).Index = 1;
        }
        // Closing a dialog writes its position into this global, so the value from before the test
        // is kept for TearDown.
        saved_ = Dialog_Placement;
    }
    void TearDown() override {
        Language_Index = LANGUAGE_ENGLISH;
        AutoGrid_Request = AutoGrid_Request_Record{};
        Dialog_Placement = saved_;
        Init_Modules(1);
    }
    // Takes the counts signed, exactly as they are stored: {-64, -256, -16, -63} opens as User
    // Defined with 64, 256, 16 and 63 in the fields.
    static void Request(std::int32_t doc, Counts c) {
        AutoGrid_Request.Document = doc;
        std::copy(c.begin(), c.end(), AutoGrid_Request.Counts);
    }
    static Counts Requested() {
        Counts c;
        std::copy(AutoGrid_Request.Counts, AutoGrid_Request.Counts + 4, c.begin());
        return c;
    }
    Scoped_Hook_Recorder hooks;
    Dialog_Placement_Record saved_;
};

// ASSERT_TRUE needs a function returning void and leaves just this helper, so the calling test
// goes on after the failure is reported. Waiting for exposure makes sizes and positions meaningful
// before they are read.
void Show(Dialog_AutoGrid& d) {
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
}

std::array<QString, 4> Fields(const Dialog_AutoGrid& d) {
    std::array<QString, 4> f;
    for (int k = 0; k < 4; ++k) f[static_cast<std::size_t>(k)] = d.Count_Edit(k)->text();
    return f;
}

std::array<QString, 4> Texts(const char* a, const char* b, const char* c, const char* e) {
    return {a, b, c, e};
}

// The rectangles are compared directly, so they must share one parent, the dialog; an edit made a
// child of its group box would report a position relative to that group and upset the containment
// checks.
void Expect_Laid_Out(Dialog_AutoGrid& d) {
    for (QPushButton* b : {d.Default_Button(), d.OK_Button(), d.Cancel_Button()}) {
        EXPECT_LE(b->sizeHint().width(), b->width()) << b->text().toStdString();
        EXPECT_TRUE(d.rect().contains(b->geometry()));
    }
    for (QGroupBox* g : {d.Flow_Group(), d.Grid_Group()}) {
        EXPECT_LT(g->fontMetrics().horizontalAdvance(g->title()), g->width());
        EXPECT_FALSE(g->geometry().intersects(d.Default_Button()->geometry()));
    }
    EXPECT_FALSE(d.Flow_Group()->geometry().intersects(d.Grid_Group()->geometry()));
    // Counts 0 and 1 belong to the flow lines, 2 and 3 to the regular grid.
    for (int k = 0; k < 4; ++k) {
        const QGroupBox* g = k < 2 ? d.Flow_Group() : d.Grid_Group();
        EXPECT_TRUE(g->geometry().contains(d.Count_Edit(k)->geometry())) << k;
        EXPECT_TRUE(g->geometry().contains(d.Count_Label(k)->geometry())) << k;
        EXPECT_LE(d.Count_Label(k)->sizeHint().width(), d.Count_Label(k)->width());
    }
}

} // namespace

// What the dialog shows on opening, by the stored counts and the document.
TEST_F(AutoGrid_Dialog_Fixture, OpeningShowsTheModeAndTheCounts) {
    // The mode is the list index, 0 for Automatic and 1 for User Defined. In the row {10, -5, 3,
    // 4} a single negative count is enough for User Defined, and the fields show magnitudes, 5 for
    // -5.
    struct Case {
        std::int32_t doc;
        Counts stored;
        int mode;
        std::array<QString, 4> shown;
    } const cases[] = {
        {1, {0, 0, 0, 0}, 0, Texts("64", "256", "16", "63")},          // the rule on the workpiece
        {1, {-64, -256, -16, -63}, 1, Texts("64", "256", "16", "63")}, // user defined, as stored
        {1, {10, -5, 3, 4}, 1, Texts("10", "5", "3", "4")},
        {2, {0, 0, 0, 0}, 0, Texts("0", "0", "0", "0")}, // no rule for a workspace model
    };
    for (const Case& c : cases) {
        Request(c.doc, c.stored);
        Dialog_AutoGrid d(nullptr);
        Show(d);
        EXPECT_EQ(d.Mode_List()->count(), 2);
        EXPECT_EQ(d.Mode_List()->currentIndex(), c.mode);
        EXPECT_EQ(Fields(d), c.shown);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(d.Count_Edit(k)->isReadOnly(), c.mode == 0);
        EXPECT_EQ(Requested(), c.stored); // opening changes nothing
    }
}

TEST_F(AutoGrid_Dialog_Fixture, EnglishTextsAndLayout) {
    Dialog_Placement.Rect[0] = 140;
    Dialog_Placement.Rect[1] = 60;
    Request(1, {0, 0, 0, 0});
    Dialog_AutoGrid d(nullptr);
    Show(d);
    EXPECT_EQ(d.windowTitle(), "AutoGrid...");
    EXPECT_EQ(d.Mode_List()->itemText(0), "Automatic");
    EXPECT_EQ(d.Mode_List()->itemText(1), "User Defined");
    EXPECT_EQ(d.Flow_Group()->title(), "Flow Lines");
    EXPECT_EQ(d.Grid_Group()->title(), "Regular Grid");
    EXPECT_EQ(d.Count_Label(0)->text(), " horizontal");
    EXPECT_EQ(d.Count_Label(3)->text(), " Vertical");
    EXPECT_EQ(d.Default_Button()->text(), "Defa&ult");
    EXPECT_TRUE(d.OK_Button()->isDefault());
    // The width follows the placement's W, while the height comes to 9 * 20 + 56 = 236.
    EXPECT_EQ(d.size(), QSize(3 * Dialog_Placement.W, 9 * 20 + 56));
    EXPECT_EQ(d.frameGeometry().topLeft(), QPoint(140, 60));
    Expect_Laid_Out(d);
}

// The fields show 64 for the stored -64, so OK has to put the minus sign back; a set of positive
// counts would be taken as Automatic at the next opening.
TEST_F(AutoGrid_Dialog_Fixture, UserDefinedOKWithoutChangesStoresThemNegativeAgain) {
    Request(1, {-64, -256, -16, -63});
    Dialog_AutoGrid d(nullptr);
    Show(d);
    QTest::mouseClick(d.OK_Button(), Qt::LeftButton);
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(Requested(), (Counts{-64, -256, -16, -63}));
    EXPECT_TRUE(hooks.Boxes.empty());
}

// Typed counts are whole numbers of 0 or more; the list's choice gives the sign. A count that is
// none is refused naming it, the focus goes to it and nothing is requested until it is mended.
TEST_F(AutoGrid_Dialog_Fixture, TypedCountsAreCommittedWithTheChosenMode) {
    // Negative counts open the dialog as User Defined, which leaves the fields writable for the
    // typing below.
    Request(1, {-1, -1, -1, -1});
    {
        Dialog_AutoGrid d(nullptr);
        Show(d);
        // QApplication::focusWidget() answers for the active window, so the focus check below
        // needs this dialog to be active.
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        const char* typed[4] = {"12abc", " 7", "-30", "0"};
        // Typing must come before the switch to Automatic, since a read-only QLineEdit ignores
        // typed keys.
        for (int k = 0; k < 4; ++k) {
            d.Count_Edit(k)->clear();
            QTest::keyClicks(d.Count_Edit(k), typed[k]);
        }
        d.Mode_List()->setCurrentIndex(0); // "Automatic": the fields turn read-only, nothing is recomputed
        EXPECT_TRUE(d.Count_Edit(0)->isReadOnly());
        EXPECT_EQ(Fields(d), Texts("12abc", " 7", "-30", "0"));
        // Both "12abc" and "-30" are unacceptable, yet one box appears: the report stops at the
        // first bad field, and none of the four counts is stored.
        QTest::mouseClick(d.OK_Button(), Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        ASSERT_EQ(hooks.Boxes.size(), 1u);
        EXPECT_EQ(hooks.Boxes[0].Text, "Flow Lines (horizontal) must be a whole number of 0 or more.");
        EXPECT_EQ(QApplication::focusWidget(), d.Count_Edit(0));
        EXPECT_EQ(Requested(), (Counts{-1, -1, -1, -1}));
        // setText works on a read-only field, so the two bad values can be mended while the list
        // still stands on Automatic.
        d.Count_Edit(0)->setText("12");
        d.Count_Edit(2)->setText("30");
        QTest::mouseClick(d.OK_Button(), Qt::LeftButton);
        EXPECT_EQ(d.result(), 1);
        // Automatic stores the counts as typed and without a minus sign: "12", " 7", "30" and "0"
        // become 12, 7, 30 and 0.
        EXPECT_EQ(Requested(), (Counts{12, 7, 30, 0}));
    }
    // Automatic counts of a project workpiece are worked out again at the next opening.
    Dialog_AutoGrid again(nullptr);
    Show(again);
    EXPECT_EQ(Fields(again), Texts("64", "256", "16", "63"));
    // Switching to User Defined unlocks the fields and keeps their numbers, so OK stores the
    // worked-out counts with a minus sign, 64 as -64.
    again.Mode_List()->setCurrentIndex(1);
    EXPECT_FALSE(again.Count_Edit(2)->isReadOnly());
    QTest::mouseClick(again.OK_Button(), Qt::LeftButton);
    EXPECT_EQ(Requested(), (Counts{-64, -256, -16, -63}));
}

// Default works inside the dialog alone: it fills the fields and moves the list to Automatic, and
// OK then stores the positive counts. For the workspace model it supplies 100, 100, 20 and 20,
// although opening such a document with zero counts shows zeros.
TEST_F(AutoGrid_Dialog_Fixture, DefaultGivesTheRuleOnAWorkpieceAndThePlainDefaultsElsewhere) {
    const std::pair<std::int32_t, Counts> cases[] = {{1, {64, 256, 16, 63}}, {2, {100, 100, 20, 20}}};
    for (const auto& [doc, want] : cases) {
        Request(doc, {-5, -6, -7, -8});
        Dialog_AutoGrid d(nullptr);
        Show(d);
        EXPECT_EQ(d.Mode_List()->currentIndex(), 1);
        QTest::mouseClick(d.Default_Button(), Qt::LeftButton);
        EXPECT_EQ(d.Mode_List()->currentIndex(), 0);
        EXPECT_TRUE(d.Count_Edit(1)->isReadOnly());
        EXPECT_EQ(Requested(), (Counts{-5, -6, -7, -8})); // not yet committed
        QTest::mouseClick(d.OK_Button(), Qt::LeftButton);
        EXPECT_EQ(Requested(), want) << "doc " << doc;
    }
}

// Cancel, Esc and the close box after changes leave the request as it was.
TEST_F(AutoGrid_Dialog_Fixture, CancelEscapeAndCloseBoxChangeNothing) {
    for (int way = 0; way < 3; ++way) {
        Request(1, {-5, -6, -7, -8});
        Dialog_AutoGrid d(nullptr);
        Show(d);
        // Default and an edit come first so that there are changes to discard; setText still works
        // after Default has locked the fields.
        QTest::mouseClick(d.Default_Button(), Qt::LeftButton);
        d.Count_Edit(0)->setText("99");
        if (way == 0) {
            QTest::mouseClick(d.Cancel_Button(), Qt::LeftButton);
        } else if (way == 1) {
            QTest::keyClick(&d, Qt::Key_Escape);
        } else {
            EXPECT_TRUE(d.close());
        }
        EXPECT_FALSE(d.isVisible()) << way;
        EXPECT_EQ(d.result(), 0) << way;
        EXPECT_EQ(Requested(), (Counts{-5, -6, -7, -8})) << way;
        EXPECT_EQ(Dialog_Placement.Rect[0], d.frameGeometry().left());
    }
}

TEST_F(AutoGrid_Dialog_Fixture, OnlyTheFirstEmptyFieldIsReportedAndTheDialogStays) {
    Request(1, {-5, -6, -7, -8});
    Dialog_AutoGrid d(nullptr);
    Show(d);
    d.Count_Edit(0)->clear();
    d.Count_Edit(2)->clear();
    // Return in an edit presses the dialog's default button, here OK, so the empty fields are
    // found although the one with the focus is filled.
    QTest::keyClick(d.Count_Edit(1), Qt::Key_Return);
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(hooks.Boxes.size(), 1u);
    EXPECT_EQ(hooks.Boxes[0].Text, "Enter the Number of horizontal Flow Lines..!");
    EXPECT_EQ(Requested(), (Counts{-5, -6, -7, -8}));
    // With the first field mended, the same check moves on to the third. An empty field gets its
    // own wording, unlike text that is no whole number.
    d.Count_Edit(0)->setText("1");
    QTest::mouseClick(d.OK_Button(), Qt::LeftButton);
    ASSERT_EQ(hooks.Boxes.size(), 2u);
    EXPECT_EQ(hooks.Boxes[1].Text, "Enter the Number of horizontal Grids..!");
    EXPECT_TRUE(d.isVisible());
}

// The dialog's texts, in English in both Chinese and Japanese and in Korean in Korean, and its message
// for an empty field, in each translated language.
TEST_F(AutoGrid_Dialog_Fixture, TextsByLanguage) {
    struct Case {
        std::int32_t language;
        const char* caption;
        const char* user_defined;
        const char* flow_lines;
        const char* vertical;
        const char* default_button;
        const char* empty_message;
    };
    // The row with language 9 expects the English wording throughout, so an index without a
    // translation falls back to English.
    const Case cases[] = {
        {LANGUAGE_CHINESE_SIMPLIFIED, "AutoGrid...", "User Defined", "Flow Lines", " Vertical", "Defa&ult",
         "请输入水平方向的金属流线数..!"},
        {LANGUAGE_CHINESE_TRADITIONAL, "AutoGrid...", "User Defined", "Flow Lines", " Vertical", "Defa&ult",
         "請輸入水平方向的金屬流線數..!"},
        {LANGUAGE_JAPANESE, "AutoGrid...", "User Defined", "Flow Lines", " Vertical", "Defa&ult",
         "横方向のメタルフローライン数を入力してください..!"},
        {LANGUAGE_KOREAN, "자동격자 설정", "사용자 정의", "금속유동선", " 세로방향", "초기화(&U)",
         "가로방향 금속유동선 수를 입력하십시오..!"},
        {9, "AutoGrid...", "User Defined", "Flow Lines", " Vertical", "Defa&ult",
         "Enter the Number of horizontal Flow Lines..!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Language_Index = c.language;
        hooks.Boxes.clear();
        Request(1, {-1, -2, -3, -4});
        Dialog_AutoGrid d(nullptr);
        Show(d);
        EXPECT_EQ(d.windowTitle().toStdString(), c.caption);
        EXPECT_EQ(d.Mode_List()->itemText(1).toStdString(), c.user_defined);
        EXPECT_EQ(d.Mode_List()->currentIndex(), 1);
        EXPECT_EQ(d.Flow_Group()->title().toStdString(), c.flow_lines);
        EXPECT_EQ(d.Count_Label(1)->text().toStdString(), c.vertical);
        EXPECT_EQ(d.Default_Button()->text().toStdString(), c.default_button);
        Expect_Laid_Out(d);
        d.Count_Edit(0)->clear();
        QTest::mouseClick(d.OK_Button(), Qt::LeftButton);
        ASSERT_EQ(hooks.Boxes.size(), 1u);
        EXPECT_EQ(hooks.Boxes[0].Text, c.empty_message);
        EXPECT_TRUE(d.isVisible());
    }
}

TEST_F(AutoGrid_Dialog_Fixture, RunReturnsOneAfterOK) {
    Request(1, {0, 0, 0, 0});
    bool seen = false;
    // AutoGrid_Dialog_Run blocks in its own event loop until the dialog closes, so the click is
    // queued beforehand and fires inside that loop.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<Dialog_AutoGrid*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        seen = true;
        QTest::mouseClick(d->OK_Button(), Qt::LeftButton);
    });
    EXPECT_EQ(AutoGrid_Dialog_Run(nullptr), 1);
    EXPECT_TRUE(seen);
    // The zero counts were replaced by the rule's on opening, and OK stores them positive because
    // the list stood on Automatic.
    EXPECT_EQ(Requested(), (Counts{64, 256, 16, 63}));
}

// Before any property dialog has closed it opens over the middle of its owner, not at the screen's
// corner over the menu; afterwards where the last one closed.
TEST_F(AutoGrid_Dialog_Fixture, OpensOverItsOwnerThenWhereTheLastDialogStood) {
    Request(1, {0, 0, 0, 0});
    Expect_Dialog_Opens_Over_Its_Owner_Then_At_The_Last_Place(
        [](QWidget* owner) { return AutoGrid_Dialog_Run(owner); });
}

// In each of the five languages the dialog's texts are drawn with real glyphs; the pictures are kept
// for a person when QUELM_SCREENSHOTS names a folder.
TEST_F(AutoGrid_Dialog_Fixture, EveryLanguageIsDrawn) {
    Request(1, {0, 0, 0, 0});
    for (const shots::Language& l : shots::LANGUAGES) {
        Language_Index = l.Index;
        Dialog_AutoGrid d(nullptr);
        Show(d);
        // Its own words read in English in every language but Korean.
        const QStringList kept =
            l.Index == LANGUAGE_KOREAN
                ? QStringList{}
                : QStringList{"AutoGrid", "Flow",    "Lines",  "horizontal", "Vertical", "Regular",
                              "Grid",     "Default", "Cancel", "Automatic",  "User",     "Defined"};
        // The tag marks the picture with its language, and kept names the words that are meant to
        // stay English in it.
        shots::Expect_Drawn_Translated(d, QString("auto_grid_dialog_%1").arg(l.Tag), kept);
    }
}
