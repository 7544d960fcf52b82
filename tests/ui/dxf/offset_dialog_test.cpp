// The profile offset dialog: its texts and controls, the check of OK, and the way out, alone and as
// the DXF window's offset tool opens it.
#include "tests/qt_test_app.h"
#include "tests/shots.h"
#include "tests/ui/dxf_ui_state.h"

#include "model/dxf/dxf_module.h"
#include "model/dxf/dxf_profile_ids.h"
#include "model/dxf/profile_offset.h"
#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "platform/recorder.h"
#include "ui/dxf/dxf_toolbar.h"
#include "ui/dxf/offset_dialog.h"

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace {

// The dialog reads and writes process-wide state (DXF, Dialog_Placement, Language_Index), so each
// test starts from known values and puts the DXF part back afterwards. The 4 and 1.25 set here are
// what the dialog must show, and 1.25 is also what a refused or cancelled entry must leave behind.
class DXF_Offset_Dialog_Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Application();
        Reset_DXF_UI_State();
        DXF_Toolbar_Sinks_Install();
        DXF.Offset_ID = 4;
        DXF.Offset_Value = 1.25;
        // Right and bottom stay 0 while left and top hold a saved place, so a later nonzero right
        // or bottom can only have been written by the dialog.
        for (std::int32_t& r : Dialog_Placement.Rect) r = 0;
        Dialog_Placement.Rect[0] = 40, Dialog_Placement.Rect[1] = 60;
    }
    void TearDown() override {
        // The recorder is declared after the dialog and would be destroyed before it. Releasing
        // the dialog here keeps the recorder alive for as long as the dialog exists.
        dialog.reset();
        Reset_DXF_UI_State();
        // SetUp installs the tool bar's sinks again for the next test; the offset dialog's one
        // must not stay behind for tests outside this fixture.
        DXF_Set_Offset_Dialog_Sink(nullptr);
        DXF.Offset_ID = 0;
        DXF.Offset_Value = 0;
    }
    // Set the DXF values and the language before calling this, since the tests expect them in the
    // dialog as it opens. The returned reference is valid until the next reset of the dialog or
    // the next Open.
    DXF_Offset_Dialog& Open() {
        // The new dialog is built before the assignment destroys the old one, so callers that open
        // several reset the pointer first.
        dialog = std::make_unique<DXF_Offset_Dialog>(nullptr);
        dialog->show();
        // EXPECT and not ASSERT: the ASSERT macros return without a value, which a function
        // returning a reference cannot do.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return *dialog;
    }
    // Clears the prefilled text and types the new one through key events, as a user would, so the
    // edit's own input handling takes part. With an empty text nothing is typed and the field
    // stays empty.
    static void Enter(DXF_Offset_Dialog& d, const QString& text) {
        d.Value_Edit()->selectAll();
        QTest::keyClick(d.Value_Edit(), Qt::Key_Delete);
        QTest::keyClicks(d.Value_Edit(), text);
    }

    std::unique_ptr<DXF_Offset_Dialog> dialog;
    Scoped_Hook_Recorder recorder;
};

TEST_F(DXF_Offset_Dialog_Fixture, ShowsTheIdentifierAndTheValue) {
    // Numbers appear without needless decimals. The 10 guards the trimming of zeros: its last zero
    // belongs to the number, and cutting it would show "1".
    const std::pair<double, const char*> shown[] = {{0.0, "0"}, {1.25, "1.25"}, {10.0, "10"}};
    for (const auto& [v, text] : shown) {
        DXF.Offset_Value = v;
        DXF_Offset_Dialog& d = Open();
        EXPECT_EQ(d.Value_Edit()->text().toStdString(), text);
        EXPECT_EQ(d.ID_Text()->text(), QStringLiteral("4"));
        dialog.reset();
    }
    DXF.Offset_Value = 1.25;
    DXF_Offset_Dialog& d = Open();
    EXPECT_EQ(d.Value_Edit()->text(), QStringLiteral("1.25"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Define Offset..."));
    EXPECT_EQ(d.ID_Group()->title(), QStringLiteral("ID"));
    EXPECT_EQ(d.Offset_Group()->title(), QStringLiteral("Offset"));
    EXPECT_EQ(d.OK_Button()->text(), QStringLiteral("&OK"));
    EXPECT_TRUE(d.OK_Button()->isDefault());
    // Client area 2U + 50 by 8H, the controls where the layout puts them, at the saved place.
    int w = 0, h = 0;
    // The expected sizes come from the layout functions themselves, so this checks that the dialog
    // applies the layout, not that the layout's numbers are good.
    DXF_Offset_Client_Size(Dialog_Placement.W, Menu_Height, w, h);
    EXPECT_EQ(d.size(), QSize(w, h));
    // Here the four numbers are x, y, width and height, unlike Dialog_Placement.Rect, which holds
    // the four edges.
    int r[4];
    DXF_Offset_Control_Rect(OFFSET_VALUE_EDIT, w, h, Dialog_Placement.W, Menu_Height, r);
    EXPECT_EQ(d.Value_Edit()->geometry(), QRect(r[0], r[1], r[2], r[3]));
    DXF_Offset_Control_Rect(OFFSET_CANCEL, w, h, Dialog_Placement.W, Menu_Height, r);
    EXPECT_EQ(d.Cancel_Button()->geometry(), QRect(r[0], r[1], r[2], r[3]));
    EXPECT_FALSE(d.Picture()->pixmap().isNull());
}

TEST_F(DXF_Offset_Dialog_Fixture, TextsByLanguage) {
    Language_Index = LANGUAGE_KOREAN;
    DXF_Offset_Dialog& k = Open();
    EXPECT_EQ(k.windowTitle(), QString::fromUtf8("옵셋 설정"));
    EXPECT_EQ(k.Offset_Group()->title(), QString::fromUtf8("옵셋양"));
    EXPECT_EQ(k.OK_Button()->text(), QString::fromUtf8("확인(&O)"));
    EXPECT_EQ(k.Cancel_Button()->text(), QString::fromUtf8("취소(&C)"));
    dialog.reset();
    Language_Index = LANGUAGE_CHINESE_TRADITIONAL;
    DXF_Offset_Dialog& t = Open();
    EXPECT_EQ(t.windowTitle(), QString::fromUtf8("偏移設定"));
    EXPECT_EQ(t.Offset_Group()->title(), QString::fromUtf8("偏移量"));
    dialog.reset();
    // An index without texts of its own falls back to English.
    Language_Index = 9;
    EXPECT_EQ(Open().windowTitle(), QStringLiteral("Define Offset..."));
}

// The dialog in each language stands whole and shows no English beyond the "ID" code.
TEST_F(DXF_Offset_Dialog_Fixture, EveryLanguageIsDrawn) {
    for (const shots::Language& l : shots::LANGUAGES) {
        SCOPED_TRACE(l.Tag);
        // The previous language's dialog is gone before the index changes, so no open dialog ever
        // sees a language it was not built with.
        dialog.reset();
        Language_Index = l.Index;
        DXF_Offset_Dialog& d = Open();
        d.show();
        QCoreApplication::processEvents();
        shots::Expect_Drawn_Translated(d, QString("offset_dialog_%1").arg(l.Tag));
    }
}

TEST_F(DXF_Offset_Dialog_Fixture, OkChecksTheValue) {
    struct Case {
        const char* text;
        const char* message; // nullptr: accepted
        double stored;
    };
    // A refused text leaves the 1.25 in place. Blanks around a number are accepted, but nothing
    // else may follow it. A negative value as small as -1e-13 counts as zero and is stored as 0,
    // while -1 is refused.
    const std::vector<Case> cases = {
        {"-1", "Negative Offset Value...!", 1.25},
        {"", "Enter Offset Value ?", 1.25},
        {"abc", "Enter Offset Value ?", 1.25},
        {"  2.5mm", "Enter Offset Value ?", 1.25}, // a unit after the number: no number
        {"  2.5 ", nullptr, 2.5},
        {"-1e-13", nullptr, 0.0},
        {"3", nullptr, 3.0},
    };
    for (const Case& c : cases) {
        // An accepted case overwrites the value, so it is set back each turn; otherwise the case
        // after "  2.5 " would start from 2.5.
        DXF.Offset_Value = 1.25;
        recorder.Clear();
        DXF_Offset_Dialog& d = Open();
        Enter(d, QString::fromUtf8(c.text));
        QTest::mouseClick(d.OK_Button(), Qt::LeftButton);
        EXPECT_EQ(DXF.Offset_Value, c.stored) << c.text;
        if (c.message) {
            // ASSERT, because reading Boxes[0] below needs an entry.
            ASSERT_EQ(recorder.Boxes.size(), 1u) << c.text;
            EXPECT_EQ(recorder.Boxes[0].Text, c.message);
            EXPECT_EQ(recorder.Boxes[0].Style, 8256u);
            EXPECT_TRUE(d.isVisible()) << c.text;
            // Cancel afterwards keeps the value the dialog opened with.
            QTest::mouseClick(d.Cancel_Button(), Qt::LeftButton);
            EXPECT_EQ(d.result(), 0);
            EXPECT_EQ(DXF.Offset_Value, 1.25);
        } else {
            EXPECT_TRUE(recorder.Boxes.empty()) << c.text;
            EXPECT_EQ(d.result(), 1) << c.text;
        }
        // Holds for both branches: OK closed the dialog on an accepted value, Cancel closed it
        // after a refused one.
        EXPECT_FALSE(d.isVisible()) << c.text;
        dialog.reset();
    }
}

TEST_F(DXF_Offset_Dialog_Fixture, EveryWayOutSavesThePlaceAndClearsTheStatus) {
    // Way 0 is Return in the edit, which reaches the default OK button; 1 is Escape; 2 is closing
    // the window. Only the first gives result 1.
    for (int way = 0; way < 3; ++way) {
        recorder.Clear();
        // Zeroed each turn, or the edges saved by the previous way out would satisfy the checks
        // below.
        Dialog_Placement.Rect[2] = Dialog_Placement.Rect[3] = 0;
        DXF_Offset_Dialog& d = Open();
        if (way == 0)
            QTest::keyClick(d.Value_Edit(), Qt::Key_Return); // OK with the value shown
        else if (way == 1)
            QTest::keyClick(&d, Qt::Key_Escape);
        else
            d.close();
        EXPECT_EQ(d.result(), way == 0 ? 1 : 0) << way;
        const QRect r = d.frameGeometry();
        EXPECT_EQ(Dialog_Placement.Rect[0], r.left()) << way;
        // QRect::right() is the last column inside, while the stored edge is the one just past it.
        // A frame at left 40 and 300 wide has right() 339 and is stored as 340.
        EXPECT_EQ(Dialog_Placement.Rect[2], r.right() + 1) << way;
        EXPECT_EQ(Dialog_Placement.Rect[3], r.bottom() + 1) << way;
        ASSERT_FALSE(recorder.Status_Texts.empty()) << way;
        EXPECT_EQ(recorder.Status_Texts.back(), "");
        dialog.reset();
    }
}

// The offset tool of the DXF window opens the dialog modally over the tool bar's dialog.
TEST_F(DXF_Offset_Dialog_Fixture, TheOffsetToolRunsTheDialog) {
    QDialog host;
    host.resize(500, 300);
    // The host owns the tool bar as its Qt parent and deletes it when the test ends.
    DXF_Toolbar* toolbar = new DXF_Toolbar(&host);
    (void)toolbar;
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    DXF_Resize_Model(DXF.Model, 2);
    // Profile 1 covers x 50 to 70 and profile 2 covers x 100 to 120, both with y 0 to 20. They do
    // not overlap, so the click can hit one profile only. The identifiers count from 0, so profile
    // 2 shows "1".
    for (int i = 1; i <= 2; ++i) {
        Model& m = DXF.Model(i);
        m.Range[0] = 50.0 * i, m.Range[1] = 50.0 * i + 20, m.Range[2] = 0, m.Range[3] = 20;
        m.Profile.ID = i - 1;
        m.Profile.Offset = 0.5;
    }
    MDI_Resize(MDI.MDI_Table, 1);
    Window_View& view = MDI.MDI_Table(1);
    // Client area, viewport and view box are all 200 by 100, so one pixel is one world unit. Pixel
    // y counts down from the top and world y up from the bottom: pixel 90 is 100 - 90 = 10.
    view.Client_Area[2] = view.Viewport[2] = 200;
    view.Client_Area[3] = view.Viewport[3] = 100;
    view.View_Box[2] = 200, view.View_Box[3] = 100;
    const std::int32_t click = Model_Word(110, 90); // world (110, 10): profile 2

    // Cancel has to come first: it leaves 0.5, which the second turn expects to see in the edit
    // again.
    for (const char* answer : {"cancel", "7.5"}) {
        // DXF_Pick_Offset does not return until the dialog closes, so the answer is scheduled
        // beforehand and runs inside the dialog's own event loop.
        QTimer::singleShot(50, [answer] {
            auto* d = qobject_cast<DXF_Offset_Dialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->ID_Text()->text(), QStringLiteral("1"));
            EXPECT_EQ(d->Value_Edit()->text(), QStringLiteral("0.5"));
            EXPECT_EQ(d->parentWidget(), QApplication::activeModalWidget()->parentWidget());
            if (std::string(answer) == "cancel") {
                QTest::mouseClick(d->Cancel_Button(), Qt::LeftButton);
                return;
            }
            Enter(*d, QString::fromUtf8(answer));
            QTest::mouseClick(d->OK_Button(), Qt::LeftButton);
        });
        // Starts at -1, a value neither outcome gives, so the 0 after Cancel proves that the call
        // wrote it.
        std::int32_t changed = -1;
        DXF_Pick_Offset(view, click, changed);
        if (std::string(answer) == "cancel") {
            EXPECT_EQ(changed, 0);
            EXPECT_EQ(DXF.Model(2).Profile.Offset, 0.5);
        } else {
            EXPECT_EQ(changed, 1);
            EXPECT_EQ(DXF.Model(2).Profile.Offset, 7.5);
        }
        EXPECT_EQ(DXF.Model(1).Profile.Offset, 0.5);
    }
}

} // namespace
