#include "base/io_status.h"

#include "base/message_box.h"
#include "platform/hooks.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

class IO_Status : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = MsgBox;
        MsgBox_Set_Text(MsgBox.Caption, "QUELM_2014_SP0");
    }
    void TearDown() override { MsgBox = saved_; }

    // The title line of the one box shown, or "" when none was.
    std::string Shown(int code) {
        rec.Clear();
        Show_IOSTAT_Error(code);
        if (rec.Boxes.empty()) return "";
        EXPECT_EQ(rec.Boxes.size(), 1u);
        const std::string& text = rec.Boxes[0].Text;
        return text.substr(0, text.find('\r'));
    }

    Scoped_Hook_Recorder rec;

private:
    MsgBox_Record saved_;
};

} // namespace

TEST(IO_Status_Table, EntriesAreWellFormed) {
    auto table = IOSTAT_Explanation_Table();
    ASSERT_EQ(table.size(), 328u);
    std::map<std::string, int> severities;
    std::set<int> name_only;
    int previous = 0;
    for (const IOSTAT_Explanation& e : table) {
        SCOPED_TRACE(e.Code);
        EXPECT_GT(e.Code, previous);
        EXPECT_LE(e.Code, 759);
        previous = e.Code;
        EXPECT_FALSE(IOSTAT_Is_Silent(e.Code));
        ++severities[e.Severity];

        std::string title = e.Title_Line;
        EXPECT_EQ(title.rfind(e.Severity, 0), 0u);
        EXPECT_NE(title.find(std::string("(") + std::to_string(e.Code) + "):"), std::string::npos);
        EXPECT_GE(title.size(), 23u);
        EXPECT_LE(title.size(), 95u);

        // The symbolic name, a full stop, then (for most) the cause and remedy; CR breaks only.
        std::string text = e.Explanation;
        std::size_t dot = text.find('.');
        ASSERT_NE(dot, std::string::npos);
        for (std::size_t k = 0; k < dot; ++k) {
            char c = text[k];
            EXPECT_TRUE(std::isupper(static_cast<unsigned char>(c)) ||
                        std::isdigit(static_cast<unsigned char>(c)) || c == '_')
                << text.substr(0, dot);
        }
        if (dot + 1 == text.size())
            name_only.insert(e.Code);
        else
            EXPECT_EQ(text[dot + 1], ' ');
        EXPECT_EQ(text.find('\n'), std::string::npos);
        EXPECT_GE(text.size(), 14u);
        EXPECT_LE(text.size(), 909u);
    }
    EXPECT_EQ(severities["severe"], 308);
    EXPECT_EQ(severities["error"], 9);
    EXPECT_EQ(severities["info"], 8);
    EXPECT_EQ(severities["Severe"], 1);
    EXPECT_EQ(severities["severe or info1"], 1);
    EXPECT_EQ(severities["error or info1"], 1);
    EXPECT_EQ(name_only, (std::set<int>{584, 592, 610, 636, 651, 653, 676, 680, 684, 685,
                                        703, 704, 738, 741, 742, 747, 756, 757, 758, 759}));
}

TEST(IO_Status_Table, TitleLinesAsTheyStand) {
    const std::map<int, std::string> titles = {
        {1, "severe (1): Not an error specific to the run-time library"},
        {29, "severe (29): File not found"},
        {602, "severe (602): File not found"},
        {61, "severe or info1 (61): Format/variable-type mismatch"},
        {108, "Severe (108): Cannot stat file"},
        {139, "severe: (139): Array index out of bounds for index nn"},
        {154, "severe(154): Array index out of bounds"},
        {296, "info(296): nn floating inexact traps"},
        {631, "severe (631):Numeric field bigger than record size"},
        {681, "severe (681):DIM argument to CSHIFT ('dim') is out of range"},
        {651, "severe (651): %c or $: nonstandard edit descriptor in format"},
        {759, "severe (759): Illegal subscript in namelist input record"},
    };
    for (const auto& [code, title] : titles) EXPECT_STREQ(IOSTAT_Lookup(code).Title_Line, title.c_str());
    EXPECT_STRNE(IOSTAT_Lookup(29).Explanation, IOSTAT_Lookup(602).Explanation);
}

TEST_F(IO_Status, SilentCodesShowNothing) {
    EXPECT_EQ(Shown(76), "");
    EXPECT_EQ(Shown(75), "error (75): Floating point exception");
    EXPECT_EQ(Shown(77), "severe (77): Subscript out of range");
    for (int code = 110; code <= 137; ++code) {
        if (code == 120)
            EXPECT_EQ(Shown(code), "severe (120): Operation requires seek ability");
        else
            EXPECT_EQ(Shown(code), "") << code;
    }
}

TEST_F(IO_Status, CodesWithoutAnEntryShowTheFallback) {
    const std::string fallback = IOSTAT_Fallback.Title_Line;
    EXPECT_EQ(fallback.rfind("severe : ", 0), 0u);
    for (int code : {2, 3, 4, 5, 6, 7, 12, 13, 14, 15, 16, 49, 301, 760, 999, 0, -1, INT_MIN, INT_MAX}) {
        EXPECT_EQ(Shown(code), fallback) << code;
    }
    EXPECT_EQ(Shown(600), "severe (600): Access not allowed");
}

TEST_F(IO_Status, BoxIsATaskModalErrorUnderTheProgramCaption) {
    MsgBox_Set_Text(MsgBox.Text, "a caller's message");
    MsgBox.Style = 8227;
    MsgBox.hWnd = 42;
    const int code = 594;
    Show_IOSTAT_Error(code);
    ASSERT_EQ(rec.Boxes.size(), 1u);
    const Recorded_Message_Box& box = rec.Boxes[0];
    EXPECT_EQ(box.Style, 8208u);
    EXPECT_EQ(box.Style, MB_TASKMODAL | MB_ICONERROR);
    EXPECT_EQ(box.Caption, "QUELM_2014_SP0");
    // Shown whole: title, empty line, explanation.
    EXPECT_EQ(box.Text, std::string(IOSTAT_Lookup(594).Title_Line) + "\r\r" + IOSTAT_Lookup(594).Explanation);
    EXPECT_EQ(box.Text.size(), 974u);
    // The shared request is left as the caller wrote it.
    EXPECT_EQ(MsgBox_Text_Of(MsgBox.Text), "a caller's message");
    EXPECT_EQ(MsgBox.Style, 8227);
    EXPECT_EQ(MsgBox.hWnd, 42);

    // The caption is whatever the record holds at the time of the call; info entries still show an error.
    MsgBox_Set_Text(MsgBox.Caption, "ZOVIvovodu_SP3");
    Show_IOSTAT_Error(11);
    EXPECT_EQ(rec.Boxes.back().Caption, "ZOVIvovodu_SP3");
    EXPECT_EQ(rec.Boxes.back().Style, 8208u);

    Show_IOSTAT_Error(759);
    EXPECT_EQ(rec.Boxes.back().Text,
              "severe (759): Illegal subscript in namelist input record\r\rIOS_ILLEGAL_NAMELIST_SUBSCRIPT.");
}

TEST(IO_Status_Mapping, ErrnoValuesOfTheFileLayer) {
    struct Case {
        int error_number;
        IO_Operation operation;
        int code;
    } cases[] = {
        {ENOENT, IO_Operation::Open, 29},
        {EACCES, IO_Operation::Open, 9},
        {EPERM, IO_Operation::Write, 9},
        {EEXIST, IO_Operation::Open, 10},
        {ENAMETOOLONG, IO_Operation::Open, 43},
        {ENOTDIR, IO_Operation::Open, 43},
        {ENODEV, IO_Operation::Open, 42},
        {ENOMEM, IO_Operation::Read, 41},
        {EMFILE, IO_Operation::Open, 603},
        {ENFILE, IO_Operation::Open, 603},
        {EROFS, IO_Operation::Open, 607},
        {ENOSPC, IO_Operation::Write, 608},
        {ENOSPC, IO_Operation::Close, 608},
        {EDQUOT, IO_Operation::Close, 608},
        {ESPIPE, IO_Operation::Read, 120},
        {EISDIR, IO_Operation::Open, 30},
        {EIO, IO_Operation::Open, 30},
        {EIO, IO_Operation::Read, 39},
        {EIO, IO_Operation::Write, 38},
        {EIO, IO_Operation::Close, 28},
        {0, IO_Operation::Read, 39},
        {EINTR, IO_Operation::Write, 38},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::strerror(c.error_number));
        int code = IOSTAT_From_Errno(c.error_number, c.operation);
        EXPECT_EQ(code, c.code);
        EXPECT_FALSE(IOSTAT_Is_Silent(code));
        EXPECT_NE(IOSTAT_Lookup(code).Code, 0); // every mapped code has its own entry
    }
}

TEST(IO_Status_Mapping, StreamStates) {
    std::istringstream good("12 13");
    int value = 0;
    good >> value;
    EXPECT_EQ(IOSTAT_From_Stream(good, IO_Operation::Read), 0);
    good >> value; // the last value, ending at the end of the text, is no failure
    EXPECT_TRUE(good.eof());
    EXPECT_EQ(IOSTAT_From_Stream(good, IO_Operation::Read), 0);
    good >> value;
    EXPECT_EQ(IOSTAT_From_Stream(good, IO_Operation::Read), 24);

    std::istringstream letters("12 abc");
    letters >> value >> value;
    EXPECT_EQ(IOSTAT_From_Stream(letters, IO_Operation::Read), 64);

    std::istringstream lost("1");
    lost.setstate(std::ios::badbit);
    EXPECT_EQ(IOSTAT_From_Stream(lost, IO_Operation::Read), 39);
    std::ostringstream out;
    out.setstate(std::ios::badbit);
    EXPECT_EQ(IOSTAT_From_Stream(out, IO_Operation::Write), 38);

    std::ifstream missing("/nonexistent-folder-of-the-tests/file.txt");
    EXPECT_EQ(IOSTAT_From_Stream(missing, IO_Operation::Open), 30);
    EXPECT_EQ(IOSTAT_From_Stream(missing, IO_Operation::Close), 28);
}

TEST_F(IO_Status, FailuresOfRealFilesAreExplained) {
    errno = 0;
    int fd = ::open("/nonexistent-folder-of-the-tests/file.txt", O_RDONLY);
    ASSERT_EQ(fd, -1);
    int code = IOSTAT_From_Errno(errno, IO_Operation::Open);
    Show_IOSTAT_Error(code);
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(rec.Boxes[0].Text.rfind("severe (29): File not found\r\r", 0), 0u);

    fd = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(fd, 0) << "no /dev/full";
    errno = 0;
    ssize_t written = ::write(fd, "x", 1);
    int error_number = errno;
    ::close(fd);
    ASSERT_EQ(written, -1);
    EXPECT_EQ(IOSTAT_From_Errno(error_number, IO_Operation::Write), 608);
}
