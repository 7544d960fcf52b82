/*
 * Runs Open_Library_HeatDIES in both directions against the global record LIB.HeatDIES, which is
 * the source of a "W" call and the target of an "R" call. Each case therefore fills that record
 * first, makes the call, then looks at the record, the file's bytes and what the user would have
 * seen. Message boxes, progress and wait cursor calls are caught by a hook recorder that lives for
 * one case, log lines by the fixture's log_. Written text is compared with a stored file,
 * hand-made text covers the reader's rules, and injected failures show that neither the old file
 * nor the record is lost.
 */
#include "files/die_heat_library_file.h"

#include "model/records/library_browser.h"
#include "model/records/library_records.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "tests/files/list_file_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::string Golden(const char* name) { return std::string(QUELM_TESTDATA) + "/library/heatdies/" + name; }

class Die_Heat_Library_File_Test : public ::testing::Test {
protected:
    void SetUp() override {
        HeatDIES_Clear(LIB.HeatDIES);
        Log_Capture(&log_);
    }
    void TearDown() override {
        // The capture points at log_, a member of the fixture, so it has to be detached here,
        // before the fixture and its vector are destroyed.
        Log_Capture(nullptr);
        HeatDIES_Clear(LIB.HeatDIES);
    }
    // Sets name and library flag as well, although the file carries neither: a reader that left
    // the old record in place would then be caught by the checks for an empty name and a flag of
    // 0.
    static HeatDIES Sample(int model, int unit, double initial, double contact) {
        HeatDIES h;
        HeatDIES_Clear(h);
        h.Name.Set("die heat");
        h.FromLibrary = 1;
        h.HeatDIESModel = static_cast<std::int8_t>(model);
        h.Unit = static_cast<std::uint8_t>(unit);
        h.InitialTemp = initial;
        h.ContactCoefficient = contact;
        return h;
    }
    // Overwrites the current record with `h` before writing, since the writer takes its values
    // from LIB. The check is an EXPECT because a gtest ASSERT cannot be used in a function that
    // returns a value; the path comes back even when the write failed.
    std::string Write(const HeatDIES& h, const std::string& name) {
        LIB.HeatDIES = h;
        const std::string path = dir_.Path(name);
        EXPECT_TRUE(Open_Library_HeatDIES(path, "W"));
        return path;
    }

    Scratch_Folder dir_{"die_heat_library_file"};
    std::vector<std::string> log_;
};

// The default condition is written byte for byte as the stored file: no unit, no name, model and
// version 1 whatever the record holds; writing leaves the record as it was.
TEST_F(Die_Heat_Library_File_Test, WritesTheGoldenFile) {
    Scoped_Hook_Recorder rec;
    const std::string golden = Read_Raw(Golden("default.q3dlib"));
    // Without this stop, an empty stored text would compare equal to an empty written file and the
    // loop below would prove nothing.
    ASSERT_FALSE(golden.empty());
    // Four different model codes in the record have to give the same bytes, so the model in the
    // file cannot come from the record.
    for (int model : {1, 0, 2, -7}) {
        SCOPED_TRACE(model);
        const HeatDIES before = Sample(model, 2, 150.0, 0.03);
        const std::string path = Write(before, "golden.q3dlib");
        EXPECT_EQ(Read_Raw(path), golden);
        EXPECT_EQ(std::memcmp(&LIB.HeatDIES, &before, sizeof before), 0) << "writing changed the record";
    }
    EXPECT_TRUE(rec.Boxes.empty());

    // A negative value puts its sign in the field's first column.
    const std::string path = Write(Sample(1, 1, -20.0, 0.0), "signs.q3dlib");
    const std::string text = Read_Raw(path);
    // Both numbers end in the same column: five blanks and "-2.0000000E+01" take 19 characters, as
    // do six blanks and "0.0000000E+00".
    EXPECT_NE(text.find("*Initial\r\n     -2.0000000E+01\r\n*Convection\r\n      0.0000000E+00\r\n"),
              std::string::npos);
}

// Written and read back: the values to eight digits, model 1, the unit left at 0 (not in the file),
// name and library flag not set by the reader.
TEST_F(Die_Heat_Library_File_Test, WrittenFilesReadBack) {
    struct Case {
        double initial, contact, initial_back, contact_back;
    };
    // The file keeps one digit before the point and seven after it. 1234.56789012 is written as
    // 1.2345679E+03 and so comes back as 1234.5679, rounded in the eighth digit.
    const Case cases[] = {
        {150.0, 0.03, 150.0, 0.03},
        {1234.56789012, 1.23456789e-5, 1234.5679, 1.2345679e-5},
        {-40.0, 0.0, -40.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.initial);
        Scoped_Hook_Recorder rec;
        // The record still holds what was written, model 0, unit 2, a name and a library flag of
        // 1, when the read starts. The values expected below thus show that the reader replaces
        // the whole record, not just the fields it finds in the file.
        const std::string path = Write(Sample(0, 2, c.initial, c.contact), "back.q3dlib");
        EXPECT_TRUE(Open_Library_HeatDIES(path, "R"));
        const HeatDIES& h = LIB.HeatDIES;
        EXPECT_EQ(h.Name.View(), "");
        EXPECT_EQ(h.FromLibrary, 0);
        EXPECT_EQ(h.Unit, 0);
        EXPECT_EQ(h.HeatDIESModel, 1);
        EXPECT_DOUBLE_EQ(h.InitialTemp, c.initial_back);
        EXPECT_DOUBLE_EQ(h.ContactCoefficient, c.contact_back);
        EXPECT_TRUE(rec.Boxes.empty());
        ASSERT_FALSE(rec.Progress_Calls.empty());
        EXPECT_EQ(rec.Progress_Calls.back().Code, -999);
    }
    // The stored file reads as the default condition.
    EXPECT_TRUE(Open_Library_HeatDIES(Golden("default.q3dlib"), "R"));
    EXPECT_EQ(LIB.HeatDIES.HeatDIESModel, 1);
    EXPECT_EQ(LIB.HeatDIES.InitialTemp, 150.0);
    EXPECT_EQ(LIB.HeatDIES.ContactCoefficient, 0.03);
}

// Hand-made files: what the reader takes and what it passes over.
TEST_F(Die_Heat_Library_File_Test, ReadingTable) {
    // The section a whole file ends with, as the record is cleared: every case may leave it out.
    const std::string head = "****\r\n*HeatDIESLibrary\r\n****\r\n\r\n*Convection\r\n 0\r\n";
    // The four numbers are what the record must hold after the read; 0 stands for a field the text
    // does not set, as the clearing leaves it.
    struct Case {
        const char* name;
        std::string text;
        bool ok;
        int model, unit;
        double initial, contact;
    };
    // The texts follow a head that already sets the convection to 0, so a later *Convection also
    // shows that the last one wins. Model 257 is 256 + 1 and keeps only its low byte, 1.
    // "*Initial" and 42 blanks fill 50 columns, which puts the x in column 51, where it no longer
    // counts. After a line that is no keyword, the value line below it is passed over too, and the
    // field stays 0.
    const std::vector<Case> cases = {
        {"a whole number for a real", head + "*HeatDIESModel\r\n 1\r\n*Initial\r\n 150\r\n", true, 1, 0, 150,
         0},
        {"comma after the value", head + "*Convection\r\n 0.02, 9\r\n", true, 0, 0, 0, 0.02},
        {"empty lines before a value", head + "*Initial\r\n\r\n\r\n 300.5\r\n", true, 0, 0, 300.5, 0},
        {"any order, the last wins",
         head + "*Convection\r\n 0.01\r\n*Initial\r\n 20\r\n*Convection\r\n 0.05\r\n", true, 0, 0, 20, 0.05},
        {"a unit relabels only", head + "*Unit\r\n 2\r\n*Initial\r\n 20\r\n", true, 0, 2, 20, 0},
        {"the low byte of the model", head + "*HeatDIESModel\r\n 257\r\n", true, 1, 0, 0, 0},
        {"any version", head + "*Version\r\n 77\r\n*Initial\r\n 20\r\n", true, 0, 0, 20, 0},
        {"trailing blanks of a keyword", head + "*Initial      \r\n 20\r\n", true, 0, 0, 20, 0},
        {"a keyword line beyond 50 columns", head + "*Initial" + std::string(42, ' ') + "x\r\n 20\r\n", true,
         0, 0, 20, 0},
        {"leading blanks are no keyword", head + " *Initial\r\n 20\r\n", true, 0, 0, 0, 0},
        {"other letter case is no keyword", head + "*initial\r\n 20\r\n", true, 0, 0, 0, 0},
        {"other keywords pass over", head + "*Ambient1\r\n 20\r\n*Initial\r\n 30\r\n", true, 0, 0, 30, 0},
        // Empty files, files of other kinds and files cut short are refused:
        // tests/files/library_other_kind_test.cpp.
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scoped_Hook_Recorder rec;
        const std::string path = dir_.Path("read.q3dlib");
        Write_Raw(path, c.text);
        LIB.HeatDIES = Sample(4, 1, 7, 7); // cleared by every read that is not refused
        EXPECT_EQ(Open_Library_HeatDIES(path, "R"), c.ok);
        const HeatDIES& h = LIB.HeatDIES;
        EXPECT_TRUE(rec.Boxes.empty());
        EXPECT_EQ(h.HeatDIESModel, c.model);
        EXPECT_EQ(h.Unit, c.unit);
        EXPECT_EQ(h.Name.View(), "");
        EXPECT_DOUBLE_EQ(h.InitialTemp, c.initial);
        EXPECT_DOUBLE_EQ(h.ContactCoefficient, c.contact);
    }
}

// Malformed and cut-short files are shown with their row and logged; the record keeps what it held.
TEST_F(Die_Heat_Library_File_Test, RefusedFilesKeepTheRecord) {
    const std::string golden = Read_Raw(Golden("default.q3dlib"));
    const std::string head = "****\r\n*HeatDIESLibrary\r\n****\r\n\r\n";
    struct Case {
        const char* name;
        std::string text;
        int row;
    };
    // The head takes four rows, so the first keyword is on row 5 and its value on row 6. A file
    // that stops right after *Initial is reported at row 6, one past its last line. In the last
    // case *Convection is on row 7 and the row reported is 8, that of the empty line.
    const std::vector<Case> cases = {
        {"letters where the initial temperature stands", head + "*Initial\r\n hot\r\n", 6},
        {"the stored file with a bad value on line 10",
         golden.substr(0, golden.find("      1.5")) + "      abc\r\n*Convection\r\n 0.03\r\n", 10},
        {"a model with a decimal point", head + "*HeatDIESModel\r\n 1.5\r\n", 6},
        {"a version that is no integer", head + "*Version\r\n one\r\n", 6},
        {"a unit that is no unit system", head + "*Unit\r\n 3\r\n", 6},
        {"a file ending after the initial keyword", head + "*Initial\r\n", 6},
        {"a file ending after the convection keyword", head + "*Initial\r\n 20\r\n*Convection\r\n\r\n", 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scoped_Hook_Recorder rec;
        // The capture goes on adding to the same vector from case to case, and exactly one line
        // per case is expected below.
        log_.clear();
        const std::string path = dir_.Path("refused.q3dlib");
        Write_Raw(path, c.text);
        // Values that differ from a cleared record and from the texts, so that a partial read
        // shows. In the last case the 20 on row 6 is well formed, yet 250.0 must still be in the
        // record after the failure on row 8.
        LIB.HeatDIES = Sample(1, 2, 250.0, 0.04);
        const HeatDIES before = LIB.HeatDIES;
        EXPECT_FALSE(Open_Library_HeatDIES(path, "R"));
        EXPECT_EQ(std::memcmp(&LIB.HeatDIES, &before, sizeof before), 0) << "the record changed";
        ASSERT_EQ(rec.Boxes.size(), 1u);
        EXPECT_EQ(rec.Boxes[0].Text, Illegal_Box("HeatDIES", path, c.row, " Library is illegal"));
        EXPECT_EQ(rec.Boxes[0].Style, 0x2010u);
        ASSERT_EQ(log_.size(), 1u);
        EXPECT_NE(log_[0].find(" Error at Column(Open_Library_HeatDIES) -" + std::to_string(c.row)),
                  std::string::npos);
        EXPECT_EQ(rec.Progress_Calls.back().Code, -999);
    }
}

// A failed write keeps the old file for every user (root included); a missing file and other modes
// leave the record as it was.
TEST_F(Die_Heat_Library_File_Test, FailuresKeepTheOldFileAndTheRecord) {
    // One file serves the whole test: each failing or ignored call below has to leave its text
    // "old" untouched.
    const std::string path = dir_.Path("kept.q3dlib");
    Write_Raw(path, "old");
    {
        Scoped_Hook_Recorder rec;
        LIB.HeatDIES = Sample(1, 2, 150.0, 0.03);
        {
            // The inner braces end the injected failure right after the write, ahead of the checks
            // and of the blocks that follow.
            Failing_Replace failing(Replace_Step::Write);
            EXPECT_FALSE(Open_Library_HeatDIES(path, "W"));
        }
        EXPECT_EQ(Read_Raw(path), "old");
        ASSERT_EQ(rec.Boxes.size(), 1u);
    }
    {
        // The coefficient stands on the eighth line after the header.
        Scoped_Hook_Recorder rec;
        // A value that is not a number is refused by the writer itself, with no injected failure.
        // Four keywords with one value line each make eight rows, and the coefficient is the last
        // of them.
        LIB.HeatDIES = Sample(1, 2, 150.0, std::nan(""));
        EXPECT_FALSE(Open_Library_HeatDIES(path, "W"));
        EXPECT_EQ(Read_Raw(path), "old");
        ASSERT_EQ(rec.Boxes.size(), 1u);
        // Searching backwards from position 0 can only match at the start, so this tests the
        // beginning of the text.
        EXPECT_EQ(rec.Boxes[0].Text.rfind("severe : HeatDIES file is illegal", 0), 0u);
        EXPECT_NE(rec.Boxes[0].Text.find("Check on 8 row"), std::string::npos);
    }
    {
        // The folder is a regular file.
        Scoped_Hook_Recorder rec;
        EXPECT_FALSE(Open_Library_HeatDIES(path + "/inner.q3dlib", "W"));
        EXPECT_EQ(rec.Boxes.size(), 1u);
    }
    struct Case {
        const char* name;
        std::string path, mode;
        std::size_t boxes;
    };
    // Only the exact letter "R" reaches the file here, and a file that cannot be opened is
    // explained in one box. A mode that is not known returns false without a box.
    const std::vector<Case> cases = {
        {"a missing file", dir_.Path("none.q3dlib"), "R", 1},
        {"a file below a regular file", path + "/inner.q3dlib", "R", 1},
        {"lower case mode", path, "r", 0},
        {"a blank mode", path, " ", 0},
        {"another mode", path, "X", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scoped_Hook_Recorder rec;
        LIB.HeatDIES = Sample(1, 1, 33.0, 0.5);
        const HeatDIES before = LIB.HeatDIES;
        EXPECT_FALSE(Open_Library_HeatDIES(c.path, c.mode));
        EXPECT_EQ(std::memcmp(&LIB.HeatDIES, &before, sizeof before), 0);
        EXPECT_EQ(rec.Boxes.size(), c.boxes);
        EXPECT_EQ(Read_Raw(path), "old");
        // Holds for the ignored modes too: the wait cursor is touched on every one of these paths,
        // and its last call must switch it off again.
        ASSERT_FALSE(rec.Wait_Cursor_Calls.empty());
        EXPECT_FALSE(rec.Wait_Cursor_Calls.back());
    }
}

} // namespace
