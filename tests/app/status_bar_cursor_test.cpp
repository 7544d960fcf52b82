/*
 * Checks the status bar text and the hand and wait cursors. The first two tests build a frame, set
 * text by mode (1 shows, 0 clears) and compare the stored text with the label or with the expected
 * cut. The cursor test needs no frame, only a Qt application, and follows Qt's override cursor and
 * the recorded hook calls through nested and unmatched pairs.
 */
#include "frame_fixture.h"

#include "app/status_bar.h"
#include "ui/common/cursors.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>

using Status_Bar = Frame_Fixture;

TEST_F(Status_Bar, ShowingClosesTheProgressFirstAndClearingEmptiesBarAndText) {
    Make_Frame(false);
    std::string text = "File >> Save as";
    Status_Bar_Set_Text(1, text);
    EXPECT_EQ(Status_Bar_Text(), "File >> Save as");
    EXPECT_EQ(Status_Bar_Label()->text(), "File >> Save as");
    ASSERT_EQ(hooks_.Progress_Calls.size(), 1u);
    EXPECT_EQ(hooks_.Progress_Calls[0].Code, PROGRESS_CLOSE);

    // The text goes up to its terminating zero.
    std::string with_zero("Angle is invalid\0 left over", 27);
    // The explicit length 27 (16 characters, the zero, 10 more) keeps the tail in the string;
    // without it the constructor would stop at the zero itself.
    Status_Bar_Set_Text(1, with_zero);
    EXPECT_EQ(Status_Bar_Text(), "Angle is invalid");

    // Mode 0 also empties the caller's string, so text must be filled again before the next case.
    Status_Bar_Set_Text(0, text);
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(Status_Bar_Text(), "");
    EXPECT_EQ(Status_Bar_Label()->text(), "");
    EXPECT_EQ(hooks_.Progress_Calls.size(), 3u);

    // Other modes change nothing.
    text = "ignored";
    Status_Bar_Set_Text(2, text);
    EXPECT_EQ(Status_Bar_Text(), "");
    EXPECT_EQ(text, "ignored");

    // The hook's sink: an empty text clears.
    Status_Bar_Hook_Text("Press ESC to Stop");
    EXPECT_EQ(Status_Bar_Text(), "Press ESC to Stop");
    Status_Bar_Hook_Text("");
    EXPECT_EQ(Status_Bar_Text(), "");
}

TEST_F(Status_Bar, ALongTextIsCutAtACharacterBoundary) {
    Make_Frame(false);
    std::string text(STATUS_TEXT_LIMIT - 1, 'a');
    text += "한"; // three bytes across the limit
    // The string is STATUS_TEXT_LIMIT + 2 bytes long. One byte of the last character would still
    // fit, but the whole character is dropped, leaving STATUS_TEXT_LIMIT - 1 bytes.
    Status_Bar_Set_Text(1, text);
    EXPECT_EQ(Status_Bar_Text(), std::string(STATUS_TEXT_LIMIT - 1, 'a'));
    std::string fits(STATUS_TEXT_LIMIT, 'b');
    // A text of exactly the limit is kept whole.
    Status_Bar_Set_Text(1, fits);
    EXPECT_EQ(Status_Bar_Text(), fits);
}

TEST(Cursors, OnAndOffPairsPutBackTheCursorTheyReplacedEvenWhenNested) {
    Test_Application();
    Scoped_Hook_Recorder hooks;
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    Hand_Cursor_On();
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
    Hand_Cursor_On();
    Hand_Cursor_Off();
    // Two Ons and one Off leave the outer hand cursor in place.
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
    Hand_Cursor_Off();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // An Off without its On changes nothing.
    Hand_Cursor_Off();
    Wait_Cursor_Off();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(hooks.Wait_Cursor_Calls.empty());

    // The wait cursor goes through the program's hook, balanced.
    Wait_Cursor_On();
    Wait_Cursor_On();
    Wait_Cursor_Off();
    Wait_Cursor_Off();
    // This third Off has no On left, so it must not reach the hook or take the depth below zero.
    Wait_Cursor_Off();
    EXPECT_EQ(hooks.Wait_Cursor_Calls, (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(Cursor_Depth(), 0);
}
