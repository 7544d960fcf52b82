/*
 * Tests the frame shared by the formatted files, using a small toy record in place of a real one.
 * File_Open passes a stream and a row counter to a reader or writer callback, and the frame turns
 * the outcome into a return value, a message box and a log line. The tests drive it through good
 * files, malformed lines, field refusals in several languages and injected disk failures. The toy
 * record is a global that the callbacks fill or print, so SetUp resets it for each test.
 */
#include "files/file_lines.h"
#include "files/formatted_file.h"

#include "model/shell/shell_settings.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "tests/platform/failing_replace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The first text is the file type named in boxes and progress captions; the second is the function
// named in the log line for a malformed file.
const File_Kind TOY_KIND{"Q3DTOY", "Open_QUELM3D_Q3DTOY"};
// The true flag changes the box wording from "file is illegal" to "Library is illegal".
const File_Kind TOY_LIBRARY{"HeatTOY", "", true, false};

// A record of seven numbers, one per line, and a name on the first line.
struct Toy_Record {
    std::int32_t Value[7] = {};
    Fixed_Text<80> Name;
    std::uint8_t Name_Set = 0;
};
Toy_Record Toy;

// Each call of the line reader advances row, so on an early return row tells the frame which line
// failed. The values read up to then stay in Toy.
void Read_Toy(std::istream& unit, std::int32_t& row) {
    File_Line_Reader r(unit, row);
    // The number and the name share the first line. The name begins at the second item and runs on
    // through blanks and commas: "Upper die, left" comes back whole.
    if (!r.Read({Toy.Value[0]}) || !r.Name(2, Toy.Name, Toy.Name_Set)) return;
    for (int k = 1; k < 7; ++k) {
        if (!r.Read({Toy.Value[k]})) return;
    }
}

// Mirrors Read_Toy line by line; a change to one layout needs the same change in the other, or the
// round trip fails.
void Write_Toy(std::ostream& unit, std::int32_t& row) {
    File_Line_Writer w(unit, row);
    if (!w.Put(File_Line().I(Toy.Value[0]).X(8).A(Toy.Name.View()))) return;
    for (int k = 1; k < 7; ++k) {
        if (!w.Put(File_Line().I(Toy.Value[k]))) return;
    }
}

std::string Read_File(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Binary mode keeps the line ends exactly as the test gives them, so both "\r\n" and "\n" files
// can be made.
void Write_Raw(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

class Formatted_File_Test : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number keeps test programs that run at the same time out of each other's
        // folder.
        dir_ = fs::temp_directory_path() / ("quelm_frame_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        Toy = Toy_Record();
        Log_Capture(&log_);
    }
    void TearDown() override {
        Log_Capture(nullptr);
        // Full rights for the owner come back first, since a folder without write access could not
        // be emptied.
        fs::permissions(dir_, fs::perms::owner_all);
        fs::remove_all(dir_);
    }
    std::string Path(const char* name) const { return (dir_ / name).string(); }
    bool Open(const std::string& path, const char* mode) {
        return File_Open(TOY_KIND, path, mode, Read_Toy, Write_Toy);
    }

    fs::path dir_;
    std::vector<std::string> log_;
};

TEST_F(Formatted_File_Test, WriteThenReadRoundTripsWithNameAndProgress) {
    Scoped_Hook_Recorder rec;
    for (int k = 0; k < 7; ++k) Toy.Value[k] = (k + 1) * 11;
    Toy.Value[3] = -123456789; // wider than its field
    Toy.Name.Set("Upper die, left");
    const std::string path = Path("a.q3dtoy");
    ASSERT_TRUE(Open(path, "W"));
    // The number takes 8 columns, the gap 8, the name 15 and the line end 2, which makes the 33
    // characters compared.
    EXPECT_EQ(Read_File(path).substr(0, 33), "      11        Upper die, left\r\n");
    // Emptied so that the values checked below can come only from the file.
    Toy = Toy_Record();
    ASSERT_TRUE(Open(path, "R"));
    EXPECT_EQ(Toy.Value[3], -123456789);
    EXPECT_EQ(Toy.Value[6], 77);
    EXPECT_EQ(Toy.Name.View(), "Upper die, left");
    EXPECT_EQ(Toy.Name_Set, 1);
    EXPECT_TRUE(rec.Boxes.empty());
    ASSERT_FALSE(rec.Progress_Calls.empty());
    EXPECT_EQ(rec.Progress_Calls.front().Caption, "Q3DTOY Writting...");
    EXPECT_EQ(rec.Progress_Calls.back().Code, -999);
    // Each open turns the wait cursor on and off again; the write and the read together give four
    // calls.
    EXPECT_EQ(rec.Wait_Cursor_Calls, (std::vector<bool>{true, false, true, false}));
}

TEST_F(Formatted_File_Test, OtherModesAndMissingFiles) {
    Scoped_Hook_Recorder rec;
    const std::string path = Path("none.q3dtoy");
    // Modes are case-sensitive. An unknown mode returns false without a box and creates no file,
    // yet it still shows and restores the wait cursor, hence the four calls for two opens.
    EXPECT_FALSE(Open(path, "r"));
    EXPECT_FALSE(Open(path, "X"));
    EXPECT_TRUE(rec.Boxes.empty());
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(rec.Wait_Cursor_Calls.size(), 4u);
    // A missing file: the status explanation, no log line, the reader not called.
    Toy.Value[0] = 5;
    EXPECT_FALSE(Open(path, "R"));
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_NE(rec.Boxes[0].Text.find("29"), std::string::npos);
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(Toy.Value[0], 5);
}

TEST_F(Formatted_File_Test, MalformedFilesNameTheirRow) {
    struct Case {
        const char* text;
        std::int32_t row;
    };
    // The row is that of the line that could not be read. An empty file fails on row 1, three good
    // lines followed by the end of the file fail on row 4, and "three" fails on row 3.
    for (const Case& c :
         {Case{"", 1}, Case{"1 name\r\n2\r\n3\r\n", 4}, Case{"1\n2\nthree\n4\n5\n6\n7\n", 3}}) {
        Scoped_Hook_Recorder rec;
        log_.clear();
        Toy = Toy_Record();
        const std::string path = Path("bad.q3dtoy");
        Write_Raw(path, c.text);
        // The path buffer holds further characters after its NUL.
        std::string buffer = path + std::string(1, '\0') + "junk";
        // The expected box holds the path alone, so the frame has to stop at the NUL. A buffer
        // passed whole would show "junk" in the message.
        EXPECT_FALSE(Open(buffer, "R"));
        ASSERT_EQ(rec.Boxes.size(), 1u) << c.text;
        EXPECT_EQ(rec.Boxes[0].Text, "severe : Q3DTOY file is illegal\r\rfile : " + path + "\r\rCheck on " +
                                         std::to_string(c.row) + " row");
        EXPECT_EQ(rec.Boxes[0].Style, 8208u);
        ASSERT_EQ(log_.size(), 1u);
        // The log carries the row as a negative number while the box shows it as positive: row 3
        // is logged as -3.
        EXPECT_EQ(log_[0], " Error at Column(Open_QUELM3D_Q3DTOY) " + std::to_string(-c.row));
    }
    // What was read before the failing line stays, unless the caller keeps the record.
    Scoped_Hook_Recorder rec;
    const std::string path = Path("bad.q3dtoy");
    Write_Raw(path, "1\n2\n3\n");
    Toy = Toy_Record();
    // Three lines fill Value[0] to Value[2] before the fourth read fails, so the 3 is still there
    // afterwards.
    EXPECT_FALSE(File_Read(TOY_KIND, path, Read_Toy));
    EXPECT_EQ(Toy.Value[2], 3);
    Toy = Toy_Record();
    Toy.Value[0] = 99;
    // The same file through the keeping variant: Value[0] is still 99 and Value[1] still 0,
    // although the file had offered 1 and 2 for them.
    EXPECT_FALSE(File_Read_Keeping(TOY_KIND, path, Toy, Read_Toy));
    EXPECT_EQ(Toy.Value[0], 99);
    EXPECT_EQ(Toy.Value[1], 0);
}

TEST_F(Formatted_File_Test, LibraryWordingNewerVersionsAndNamesWithoutToken) {
    Scoped_Hook_Recorder rec;
    // The row may come in negative, as a reader leaves it; the text shows it without its sign.
    EXPECT_EQ(File_Illegal_Text(TOY_LIBRARY, "/x/y", -2),
              "severe : HeatTOY Library is illegal\r\rfile : /x/y\r\rCheck on 2 row");
    const std::string path = Path("new.q3dtoy");
    Write_Raw(path, "61\n");
    log_.clear();
    // The callback ignores the stream and sets the special row itself, so the "61" in the file
    // plays no part. This value replaces the malformed-file box and suppresses the log line.
    EXPECT_FALSE(
        File_Read(TOY_KIND, path, [](std::istream&, std::int32_t& row) { row = FILE_ROW_NEWER_VERSION; }));
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(rec.Boxes[0].Text, "Q3DTOY is HIGHER than current version");
    EXPECT_TRUE(log_.empty());
    // A line whose name token is missing gives an empty name and Name_Set 0.
    Write_Raw(path, "7\n1\n2\n3\n4\n5\n6\n");
    // Stale values, to show that a missing name is actively cleared and not merely left alone.
    Toy.Name.Set("old");
    Toy.Name_Set = 1;
    ASSERT_TRUE(Open(path, "R"));
    EXPECT_EQ(Toy.Name.View(), "");
    EXPECT_EQ(Toy.Name_Set, 0);
}

TEST_F(Formatted_File_Test, RefusalsNameTheFieldInTheUsersLanguage) {
    const std::string path = Path("field.q3dtoy");
    Write_Raw(path, "1\n");
    // A reader that refuses a field: the box names the file, the row, the card, the field, what was
    // expected and what was found (a long or odd text cut and shown safely).
    const auto refuse = [](std::istream&, std::int32_t& row) {
        // The detail has to be recorded before the reader returns, because the frame builds the
        // box afterwards. The row is simply what the reader sets: 69 is reported although the file
        // has one line.
        File_Illegal_Field("GRID card", "field 2 (ID)",
                           File_Expect_Text(FILE_EXPECT_INTEGER_UP_TO, "2147483647"), "12345678901");
        row = -69;
    };
    struct Case {
        std::int32_t language;
        const char* detail;
    };
    // The last case uses an index that belongs to no language, and it gets the English wording.
    for (const Case& c : {
             Case{LANGUAGE_ENGLISH, "GRID card, field 2 (ID): expected a positive integer up to 2147483647, "
                                    "found \"12345678901\""},
             Case{LANGUAGE_JAPANESE, "GRID card、field 2 (ID)：2147483647 以下の正の整数 が必要ですが "
                                     "\"12345678901\" でした"},
             Case{LANGUAGE_KOREAN, "GRID card, field 2 (ID): 2147483647 이하의 양의 정수이(가) 필요하지만 "
                                   "\"12345678901\"입니다"},
             Case{77, "GRID card, field 2 (ID): expected a positive integer up to 2147483647, found "
                      "\"12345678901\""},
         }) {
        Scoped_Hook_Recorder rec;
        Language_Index = c.language;
        EXPECT_FALSE(File_Read(TOY_KIND, path, refuse));
        // Language_Index is a global. It is restored before the assertions, because a failing
        // ASSERT leaves the test at once and would pass the language on to later tests.
        Language_Index = LANGUAGE_ENGLISH;
        ASSERT_EQ(rec.Boxes.size(), 1u);
        EXPECT_EQ(rec.Boxes[0].Text,
                  "severe : Q3DTOY file is illegal\r\rfile : " + path + "\r\rCheck on 69 row\r\r" + c.detail);
    }
    // The found text has 55 characters and is cut to 40: "1.5", the tab shown as "?", "x" and 35
    // of the 50 letters, followed by three dots.
    EXPECT_EQ(File_Field_Text("LINE entity", "group code 10", File_Expect_Text(FILE_EXPECT_NUMBER),
                              std::string("1.5\tx") + std::string(50, 'y')),
              "LINE entity, group code 10: expected a number, found \"1.5?x" + std::string(35, 'y') +
                  "...\"");
    // A reader outside the frame composes the same box; a detail that lies at no row replaces the row.
    EXPECT_EQ(File_Illegal_Message(TOY_KIND, "/x/a.stl", -3, "no facet"),
              "severe : Q3DTOY file is illegal\r\rfile : /x/a.stl\r\rCheck on 3 row\r\rno facet");
    EXPECT_EQ(File_Illegal_Message(TOY_KIND, "/x/a.stl", -3, "no facet", false),
              "severe : Q3DTOY file is illegal\r\rfile : /x/a.stl\r\rno facet");
    // An empty detail adds no trailing blank lines; the result equals the plain text.
    EXPECT_EQ(File_Illegal_Message(TOY_KIND, "/x/a.stl", -3, ""),
              File_Illegal_Text(TOY_KIND, "/x/a.stl", -3));
    // The next read starts without the last one's detail.
    Scoped_Hook_Recorder rec;
    // The detail from the earlier refusals must not leak into this box, since this reader sets a
    // row and gives no detail.
    EXPECT_FALSE(File_Read(TOY_KIND, path, [](std::istream&, std::int32_t& row) { row = -1; }));
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(rec.Boxes[0].Text, File_Illegal_Text(TOY_KIND, path, 1));
}

TEST_F(Formatted_File_Test, FailedWritesKeepTheOldFile) {
    const std::string path = Path("keep.q3dtoy");
    Write_Raw(path, "old\r\n");
    {
        // The writer fails on its third line: the old file stays, the row is reported.
        Scoped_Hook_Recorder rec;
        // Two blank lines succeed and count as rows 1 and 2. The stream is then marked bad by
        // hand, so the third one fails and leaves row at 3.
        EXPECT_FALSE(File_Write(TOY_KIND, path, [](std::ostream& unit, std::int32_t& row) {
            File_Line_Writer w(unit, row);
            w.Blank();
            w.Blank();
            unit.setstate(std::ios::badbit);
            w.Blank();
        }));
        ASSERT_EQ(rec.Boxes.size(), 1u);
        EXPECT_NE(rec.Boxes[0].Text.find("Check on 3 row"), std::string::npos);
        EXPECT_EQ(Read_File(path), "old\r\n");
    }
    // Covers each step of replacing a file, up to the final rename; the old content must survive
    // whichever one fails.
    for (Replace_Step step : {Replace_Step::Open, Replace_Step::Write, Replace_Step::Flush,
                              Replace_Step::Close, Replace_Step::Rename}) {
        // The disk refuses the file at one step (the open as a folder without write access does):
        // an input/output message, not a malformed-file one, and the old file stays.
        Scoped_Hook_Recorder rec;
        {
            Failing_Replace fail(step);
            EXPECT_FALSE(Open(path, "W"));
        }
        ASSERT_EQ(rec.Boxes.size(), 1u) << static_cast<int>(step);
        EXPECT_EQ(rec.Boxes[0].Text.find("severe : Q3DTOY"), std::string::npos);
        EXPECT_EQ(Read_File(path), "old\r\n");
    }
    // The test itself makes just "keep.q3dtoy", so a temporary file left under another extension
    // by any of the failed writes is caught here.
    for (const auto& entry : fs::directory_iterator(dir_)) EXPECT_EQ(entry.path().extension(), ".q3dtoy");
}

} // namespace
