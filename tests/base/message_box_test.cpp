#include "base/message_box.h"

#include "platform/hooks.h"
#include "platform/recorder.h"

#include "platform/log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Keeps the shared record and the frame handle as they were before each test.
class Message_Box : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = MsgBox;
        saved_frame_ = Shell_Frame_Handle;
        Shell_Frame_Handle = 0;
        Init_MsgBox(false);
    }
    void TearDown() override {
        MsgBox = saved_;
        Shell_Frame_Handle = saved_frame_;
    }
    Scoped_Hook_Recorder rec;

private:
    MsgBox_Record saved_;
    Window_Key saved_frame_ = 0;
};

// n Hangul syllables of three UTF-8 bytes each.
std::string Korean(int n) {
    std::string s;
    for (int k = 0; k < n; ++k) s += "\xED\x95\x9C"; // U+D55C
    return s;
}

} // namespace

TEST_F(Message_Box, StartValuesOfTheTwoEditions) {
    MsgBox_Record fresh;
    EXPECT_EQ(MsgBox_Text_Of(fresh.Caption), "");
    EXPECT_EQ(fresh.hWnd, 0);

    MsgBox_Set_Text(MsgBox.Text, "left over");
    MsgBox.Style = 8208;
    Shell_Frame_Handle = 0;
    Init_MsgBox(false);
    EXPECT_EQ(MsgBox.Text.C[0], '\0');
    EXPECT_EQ(MsgBox_Text_Of(MsgBox.Caption), "QUELM_2014_SP0");
    EXPECT_EQ(MsgBox.Caption.C[14], '\0');
    EXPECT_EQ(MsgBox.Style, 0);
    EXPECT_EQ(MsgBox.hWnd, 0);

    Shell_Frame_Handle = 77;
    Init_MsgBox(true);
    EXPECT_EQ(MsgBox_Text_Of(MsgBox.Caption), "ZOVIvovodu_SP3");
    EXPECT_EQ(MsgBox.hWnd, 77);
}

TEST_F(Message_Box, ShowsTextCaptionAndStyleAndReturnsTheButton) {
    Show_Message_Box(MsgBox); // empty text
    MsgBox_Set_Text(MsgBox.Text, "Delete the die?");
    MsgBox.Style = MB_TASKMODAL | MB_ICONQUESTION | MB_YESNOCANCEL; // 8227
    rec.Script_Buttons({IDCANCEL, IDNO});
    EXPECT_EQ(Show_Message_Box(MsgBox), IDCANCEL);
    EXPECT_EQ(Show_Message_Box_UTF8(MsgBox), IDNO);
    EXPECT_EQ(Show_Message_Box(MsgBox), IDYES); // the default button once the script is used up

    ASSERT_EQ(rec.Boxes.size(), 4u);
    EXPECT_EQ(rec.Boxes[0].Text, "");
    EXPECT_EQ(rec.Boxes[0].Caption, "QUELM_2014_SP0");
    EXPECT_EQ(rec.Boxes[0].Style, 0u);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(rec.Boxes[k].Text, "Delete the die?");
        EXPECT_EQ(rec.Boxes[k].Caption, "QUELM_2014_SP0");
        EXPECT_EQ(rec.Boxes[k].Style, 8227u);
    }
    // Text and style stay as the last caller wrote them.
    EXPECT_EQ(MsgBox_Text_Of(MsgBox.Text), "Delete the die?");
    EXPECT_EQ(MsgBox.Style, 8227);
}

TEST_F(Message_Box, StoredMessagesKeepAtMost260BytesAndWholeCharacters) {
    const std::string exact(260, 'e');
    MsgBox_Set_Text(MsgBox.Text, exact);
    Show_Message_Box(MsgBox);
    EXPECT_EQ(rec.Boxes.back().Text, exact);

    // A longer text: its longest line shortened in the middle, the whole text in the log.
    std::vector<std::string> log;
    Log_Capture(&log);
    const std::string name = std::string(40, 'b') + std::string(260, 'a');
    MsgBox_Set_Text(MsgBox.Text, name);
    EXPECT_EQ(MsgBox.Text.C[260], '\0');
    Show_Message_Box(MsgBox);
    EXPECT_EQ(rec.Boxes.back().Text,
              std::string(40, 'b') + std::string(88, 'a') + "\xE2\x80\xA6" + std::string(129, 'a'));
    EXPECT_EQ(log, std::vector<std::string>{"Message box: " + name});
    MsgBox_Set_Text(MsgBox.Text, "file :\r" + std::string(300, 'n') + "z\rgone");
    Show_Message_Box(MsgBox);
    EXPECT_EQ(rec.Boxes.back().Text,
              "file :\r" + std::string(122, 'n') + "\xE2\x80\xA6" + std::string(122, 'n') + "z\rgone");
    Log_Capture(nullptr);

    // 87 three-byte characters are 261 bytes: two go from the middle, whole.
    MsgBox_Set_Text(MsgBox.Text, Korean(87));
    Show_Message_Box_UTF8(MsgBox);
    EXPECT_EQ(rec.Boxes.back().Text, Korean(42) + "\xE2\x80\xA6" + Korean(43));
    // A text of short lines cannot give enough from one: cut at its end, at a character boundary.
    std::string lines;
    for (int k = 0; k < 40; ++k) lines += "line " + std::to_string(k) + "\r";
    MsgBox_Set_Text(MsgBox.Text, lines);
    Show_Message_Box(MsgBox);
    EXPECT_EQ(rec.Boxes.back().Text, lines.substr(0, 260));
}

TEST_F(Message_Box, Utf8MessagesAreShownWhole) {
    MsgBox_Set_Text(MsgBox.Text, std::string(200, 'm'));
    MsgBox_Set_Text(MsgBox.Caption, Korean(5));
    Show_Message_Box_UTF8(MsgBox);
    EXPECT_EQ(rec.Boxes.back().Text, std::string(200, 'm'));
    EXPECT_EQ(rec.Boxes.back().Caption, Korean(5));

    MsgBox_Set_Text(MsgBox.Text, Korean(86)); // 258 bytes
    Show_Message_Box_UTF8(MsgBox);
    EXPECT_EQ(rec.Boxes.back().Text, Korean(86));
}

TEST_F(Message_Box, Utf8RoutineReplacesInvalidBytes) {
    const std::string replacement = "\xEF\xBF\xBD";
    struct Case {
        std::string in, out;
    } cases[] = {
        {"ok \xC3\xA9", "ok \xC3\xA9"},
        {"a\xFFz", "a" + replacement + "z"},
        {"cut \xED\x95", "cut " + replacement + replacement},      // a character cut short
        {"\xC0\xAF", replacement + replacement},                   // overlong form of '/'
        {"\xED\xA0\x80", replacement + replacement + replacement}, // a lone surrogate
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},                  // four-byte character
    };
    for (const auto& c : cases) {
        // Filled by hand, as a caller that copies bytes would do.
        MsgBox.Text.Clear();
        std::copy(c.in.begin(), c.in.end(), MsgBox.Text.C);
        MsgBox.Text.C[c.in.size()] = '\0';
        Show_Message_Box_UTF8(MsgBox);
        EXPECT_EQ(rec.Boxes.back().Text, c.out);
    }
}

TEST_F(Message_Box, FieldWrittenWithoutAZeroIsShownUpToItsLastCharacter) {
    MsgBox.Text.Set("no terminator");
    Show_Message_Box(MsgBox);
    EXPECT_EQ(rec.Boxes.back().Text, "no terminator");
    MsgBox.Text.Set(std::string(261, 'f'));
    Show_Message_Box(MsgBox);
    EXPECT_EQ(rec.Boxes.back().Text, std::string(261, 'f'));
}

// The window the record names owns the box, through either routine; a dialog borrows the owner for its
// own boxes, and afterwards boxes from anywhere are owned by the frame.
TEST_F(Message_Box, TheRecordsWindowOwnsTheBoxAndADialogGivesItBackToTheFrame) {
    Shell_Frame_Handle = 77;
    MsgBox.hWnd = 0;
    Show_Message_Box(MsgBox);
    {
        const MsgBox_Owned_By over_the_dialog(4242);
        EXPECT_EQ(MsgBox.hWnd, 4242);
        Show_Message_Box(MsgBox);
        Show_Message_Box_UTF8(MsgBox);
    }
    EXPECT_EQ(MsgBox.hWnd, 77);
    Show_Message_Box_UTF8(MsgBox);
    ASSERT_EQ(rec.Boxes.size(), 4u);
    EXPECT_EQ(rec.Boxes[0].Owner, 0);
    EXPECT_EQ(rec.Boxes[1].Owner, 4242);
    EXPECT_EQ(rec.Boxes[2].Owner, 4242);
    EXPECT_EQ(rec.Boxes[3].Owner, 77);
}
