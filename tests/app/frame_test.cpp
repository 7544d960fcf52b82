/*
 * Checks the main window and the Qt side of the platform hooks with real widgets and a running
 * event loop. A message box blocks its caller, so each test that opens one first queues a
 * single-shot timer, which finds the box, reads it and presses a button, and only then makes the
 * blocking call. Tests that go through the free functions (Show_Message_Box, Set_Status_Text,
 * Set_Progress) install a local Qt_Hooks first and install null before it goes out of scope.
 */
#include "../qt_test_app.h"

#include "app/frame_window.h"
#include "base/message_box.h"
#include "platform/hooks.h"
#include "platform/log.h"
#include "platform/qt/qt_hooks.h"
#include "platform/qt/window_keys.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMessageBox>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

TEST(Frame_Window, ShowsTheCaptionAndTheDocumentAreaAndCloses) {
    Test_Application();
    Frame_Window frame;
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    EXPECT_EQ(frame.windowTitle(), "QUELM_2014_SP0");
    ASSERT_NE(frame.Mdi_Area(), nullptr);
    // Qt reports a child as visible only when its ancestors are shown too, so this needs the wait
    // for exposure above.
    EXPECT_TRUE(frame.Mdi_Area()->isVisible());
    EXPECT_TRUE(frame.close());
    EXPECT_FALSE(frame.isVisible());
}

TEST(Qt_Hooks, MessageBoxAnswersWithTheButtonPressed) {
    Test_Application();
    Qt_Hooks hooks;
    // Each row pairs a style with the Qt button to press and the ID code that must come back. Icon
    // and modality bits are mixed into some styles to show that they do not disturb the choice of
    // buttons.
    struct Case {
        unsigned style;
        QMessageBox::StandardButton press;
        int expected;
    } cases[] = {
        {MB_YESNOCANCEL | MB_ICONQUESTION, QMessageBox::No, IDNO},
        {MB_OKCANCEL, QMessageBox::Cancel, IDCANCEL},
        {MB_OK | MB_ICONERROR | MB_TASKMODAL, QMessageBox::Ok, IDOK},
        {MB_ABORTRETRYIGNORE, QMessageBox::Retry, IDRETRY},
    };
    for (const Case& c : cases) {
        QString seen_text;
        // Queued before the call because Message_Box returns only once a button is pressed; the
        // timer fires inside the box's own event loop. The captured references stay valid, since
        // this pass of the loop is still waiting for the answer.
        QTimer::singleShot(50, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            seen_text = box->text();
            box->button(c.press)->click();
        });
        EXPECT_EQ(hooks.Message_Box("File is illegal", "QUELM_2014_SP0", c.style), c.expected);
        EXPECT_EQ(seen_text, "File is illegal");
    }
    // Lines broken with CR LF or a lone CR show as separate lines.
    QString seen;
    QTimer::singleShot(50, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        seen = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    // The CR LF pair must count as one break: turning CR and LF into newlines separately would
    // leave an empty line between "illegal" and "file".
    hooks.Message_Box("severe : STL file is illegal\r\nfile : a.stl\rCheck on 3 row", "QUELM_2014_SP0",
                      MB_OK);
    EXPECT_EQ(seen, "severe : STL file is illegal\nfile : a.stl\nCheck on 3 row");
    // A name from a file or the service that looks like markup is shown as it stands.
    Qt::TextFormat format = Qt::AutoText;
    // The variable starts at AutoText, under which Qt would render the name in bold, so the check
    // passes only if the box was set to PlainText.
    QTimer::singleShot(50, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        format = box->textFormat();
        box->button(QMessageBox::Ok)->click();
    });
    hooks.Message_Box("Are you sure you want to delete '<b>run</b>' ?", "QUELM_2014_SP0", MB_OK);
    EXPECT_EQ(format, Qt::PlainText);
}

// A box stands centred over the window the message record names: a dialog the user moved aside from
// the frame, the frame when the record names none, and the frame again when the named dialog is gone.
TEST(Qt_Hooks, ABoxStandsOverTheWindowTheRecordNames) {
    Test_Application();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget frame;
    frame.setGeometry(screen.left(), screen.top(), screen.width() / 3, screen.height() / 3);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    auto dialog = std::make_unique<QDialog>(&frame);
    dialog->resize(360, 240);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    // The frame fills the top left ninth of the screen, so this corner keeps the two centres
    // apart. On a 1920 by 1080 area starting at 0, right() is 1919 and bottom() 1079, which puts
    // the 360 by 240 dialog at (1519, 779), still fully on screen.
    dialog->move(screen.right() - 400, screen.bottom() - 300); // moved aside by the user
    QTest::qWait(50);
    const Window_Key dialog_key = Window_Key_Of(dialog.get());
    Qt_Hooks hooks;
    hooks.Set_Owner(&frame);
    Install_Hooks(&hooks);
    // The message record and the frame handle are global; both are copied here and put back at the
    // end for the tests that follow.
    const MsgBox_Record saved = MsgBox;
    const Window_Key saved_frame = Shell_Frame_Handle;
    Shell_Frame_Handle = Window_Key_Of(&frame);
    MsgBox_Set_Text(MsgBox.Text, "Enter 2D File Name...!");
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONERROR);
    // The centre of the box that shows, and the box's owner window.
    const auto shown_centre = [] {
        QPoint centre;
        QTimer::singleShot(100, [&centre] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            centre = box->frameGeometry().center();
            box->button(QMessageBox::Ok)->click();
        });
        Show_Message_Box(MsgBox);
        return centre;
    };
    // Allows a few pixels of rounding: an offset of (2, 2) has length 4 and passes, (3, 2) has
    // length 5 and fails.
    const auto near = [](QPoint a, QPoint b) { return (a - b).manhattanLength() <= 4; };
    const QPoint dialog_centre = dialog->frameGeometry().center();
    const QPoint frame_centre = frame.frameGeometry().center();
    // If the two centres coincided, the checks below could not tell which window the box was
    // placed over.
    ASSERT_FALSE(near(dialog_centre, frame_centre));

    {
        // Names the dialog as owner for this block only; once it ends, the record names the frame
        // again, as the next check shows.
        const MsgBox_Owned_By over_the_dialog(dialog_key);
        const QPoint centre = shown_centre();
        EXPECT_TRUE(near(centre, dialog_centre)) << centre.x() << "," << centre.y();
    }
    EXPECT_EQ(MsgBox.hWnd, Shell_Frame_Handle);
    QPoint centre = shown_centre();
    EXPECT_TRUE(near(centre, frame_centre)) << centre.x() << "," << centre.y();
    MsgBox.hWnd = 0;
    centre = shown_centre();
    EXPECT_TRUE(near(centre, frame_centre)) << centre.x() << "," << centre.y();
    dialog.reset();
    // The key was taken while the dialog lived and now has no widget behind it, which is a
    // different case from the 0 above.
    MsgBox.hWnd = dialog_key;
    centre = shown_centre();
    EXPECT_TRUE(near(centre, frame_centre)) << centre.x() << "," << centre.y();

    Install_Hooks(nullptr);
    MsgBox = saved;
    Shell_Frame_Handle = saved_frame;
}

TEST(Qt_Hooks, StatusTextReachesTheSinkAndWaitCursorsBalance) {
    Test_Application();
    Qt_Hooks hooks;
    QString shown;
    hooks.Set_Status_Sink([&shown](const QString& t) { shown = t; });
    Install_Hooks(&hooks);
    Set_Status_Text("Ready");
    {
        Wait_Cursor_Scope outer;
        Wait_Cursor_Scope inner;
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    // Qt keeps override cursors on a stack, so null here means that the two nested scopes removed
    // as many cursors as they set.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    Set_Progress(0, "Mesh Generation");
    Set_Progress(40);
    Set_Progress(PROGRESS_CLOSE);
    Message_Loop_Step();
    Install_Hooks(nullptr);
    EXPECT_EQ(shown, "Ready");
}

// A loop that reports every percent at once shows only some of the values, but always the last: a
// held-back value follows when the event loop runs, and 100 shows at once.
TEST(Qt_Hooks, ProgressShowsValuesAtAPaceAndAlwaysTheEnd) {
    Test_Application();
    QMainWindow owner;
    // Called for its side effect: QMainWindow creates its status bar on the first call.
    owner.statusBar();
    owner.resize(640, 200);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    Qt_Hooks hooks;
    hooks.Set_Owner(&owner);
    Install_Hooks(&hooks);
    Set_Progress(0, "Outline");
    QFrame* strip = hooks.Progress_Strip_Widget();
    ASSERT_NE(strip, nullptr);
    auto* bar = strip->findChild<QProgressBar*>("Progress_Bar");
    auto* percentage = strip->findChild<QLabel*>("Progress_Percentage");
    ASSERT_TRUE(bar && percentage);
    EXPECT_EQ(percentage->text(), "  0%");
    Set_Progress(50); // at once after the opening: held back
    EXPECT_EQ(bar->value(), 0);
    // The 20 ms on top of the repaint interval gives the held-back 50 time to arrive.
    QTest::qWait(PROGRESS_REPAINT_MS + 20);
    EXPECT_EQ(bar->value(), 50);
    EXPECT_EQ(percentage->text(), " 50%");
    Set_Progress(60);
    // No event loop runs between this call and the checks, so 100 must be drawn within the call
    // itself, although 60 came just before it.
    Set_Progress(100);
    EXPECT_EQ(bar->value(), 100);
    EXPECT_EQ(percentage->text(), "100%");
    Set_Progress(PROGRESS_CLOSE);
    EXPECT_EQ(hooks.Progress_Strip_Widget(), nullptr);
    Install_Hooks(nullptr);
}
