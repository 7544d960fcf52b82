/*
 * Tests Open_Library_Friction, which writes the global record LIB.Friction to a keyword file and
 * reads it back. Written files are compared byte by byte and then read again, while hand-made
 * files probe what the reader accepts, ignores or refuses. A refused read or write has to leave
 * both the record and the old file as they were, so the tests take a copy of the record first and
 * compare its bytes afterwards. The fixture clears the shared record around each test.
 */
#include "files/friction_library_file.h"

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

class Friction_Library_File_Test : public ::testing::Test {
protected:
    void SetUp() override {
        Friction_Clear(LIB.Friction);
        Log_Capture(&log_);
    }
    void TearDown() override {
        Log_Capture(nullptr);
        Friction_Clear(LIB.Friction);
    }
    // Starts from a cleared record, so the fields not given here have known values. Unit is set to
    // 2 because the file does not hold it, which lets the read-back test show that it returns as
    // 0.
    static Friction Sample(int model, double coulomb, double factor, double touch) {
        Friction f;
        Friction_Clear(f);
        f.FrictionModel = static_cast<std::int8_t>(model);
        f.Unit = 2;
        f.Coulomb = coulomb;
        f.ShearFactor = factor;
        f.TouchLimit = touch;
        return f;
    }
    // Leaves f in the global record after writing; callers that read the file back have to rely on
    // the file and not on this leftover.
    std::string Write(const Friction& f, const std::string& name) {
        LIB.Friction = f;
        const std::string path = dir_.Path(name);
        EXPECT_TRUE(Open_Library_Friction(path, "W"));
        return path;
    }

    Scratch_Folder dir_{"friction_library_file"};
    std::vector<std::string> log_;
};

TEST_F(Friction_Library_File_Test, WrittenLinesFollowTheColumns) {
    Scoped_Hook_Recorder rec;
    const std::string stars(80, '*');
    // The header is six lines long, and "*Version" is padded with 52 blanks to 60 characters.
    const std::string head = stars + "\r\n*FrictionLibrary\r\n" + stars + "\r\n\r\n*Version" +
                             std::string(52, ' ') + "\r\n      1\r\n";
    struct Case {
        const char* name;
        Friction record;
        std::string body;
    };
    // In both model rows the values start at columns 12 and 27; a minus sign makes a value 14
    // characters long instead of 13. The touch limit ends at column 19 with or without a sign.
    // Models outside 1 to 4 leave out the model section, keyword included, and the touch limit
    // then follows the version directly.
    const std::vector<Case> cases = {
        {"Coulomb", Sample(1, 0.1, 0.2, 1.0),
         "*FrictionModel\r\n         1 1.0000000E-01  2.0000000E-01\r\n*TouchLimits\r\n      "
         "1.0000000E+00\r\n"},
        // A value filling its field stays apart from the model and from the value before it.
        {"negative values", Sample(4, -1.0, -1.0, -0.25),
         "*FrictionModel\r\n         4 -1.0000000E+00 -1.0000000E+00\r\n*TouchLimits\r\n     "
         "-2.5000000E-01\r\n"},
        {"no model: no model lines", Sample(0, 0.1, 0.2, 0.5), "*TouchLimits\r\n      5.0000000E-01\r\n"},
        {"a model beyond the four", Sample(7, 0.1, 0.2, 0.5), "*TouchLimits\r\n      5.0000000E-01\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Friction before = c.record;
        const std::string path = Write(c.record, "columns.q3dlib");
        EXPECT_EQ(Read_Raw(path), head + c.body);
        // Comparing the bytes covers every field at once, including those that the file does not
        // hold.
        EXPECT_EQ(std::memcmp(&LIB.Friction, &before, sizeof before), 0) << "writing changed the record";
    }
    EXPECT_TRUE(rec.Boxes.empty());
}

// A written file gives back the model, the touch limit with its sign (its mode), the model's own
// value and the other one derived from it; the unit is not in the file.
TEST_F(Friction_Library_File_Test, WrittenFilesReadBack) {
    struct Case {
        Friction record;
        double coulomb, factor;
    };
    // Model 1 doubles the coefficient, so 0.1 gives 0.2 and the stored 0.7 is lost. Model 2 halves
    // the factor: 0.4 gives 0.2. Model 3 uses the first value for both, and model 4 keeps the two
    // as they are. Model 0 writes no values, so both come back as the cleared -1.
    const Case cases[] = {
        {Sample(1, 0.1, 0.7, 0.1), 0.1, 0.2},      {Sample(2, 0.9, 0.4, -0.3), 0.2, 0.4},
        {Sample(3, 0.35, 0.8, 1e-12), 0.35, 0.35}, {Sample(4, 0.1, 0.6, -1e-12), 0.1, 0.6},
        {Sample(0, 0.1, 0.6, -1e-14), -1.0, -1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.record.FrictionModel));
        Scoped_Hook_Recorder rec;
        const std::string path = Write(c.record, "back.q3dlib");
        // Stale marks that the file cannot supply; a successful read has to reset the name and the
        // library flag.
        LIB.Friction.Name.Set("stale");
        LIB.Friction.FromLibrary = 1;
        EXPECT_TRUE(Open_Library_Friction(path, "R"));
        const Friction& f = LIB.Friction;
        EXPECT_EQ(f.Name.View(), "");
        EXPECT_EQ(f.FromLibrary, 0);
        EXPECT_EQ(f.Unit, 0);
        EXPECT_EQ(f.FrictionModel, c.record.FrictionModel);
        // Exact equality holds because the samples have few digits: the eight digits written are
        // enough to give back the same double.
        EXPECT_EQ(f.TouchLimit, c.record.TouchLimit);
        EXPECT_EQ(Friction_Touch_Limit_Automatic(f.TouchLimit),
                  Friction_Touch_Limit_Automatic(c.record.TouchLimit));
        EXPECT_DOUBLE_EQ(f.Coulomb, c.coulomb);
        EXPECT_DOUBLE_EQ(f.ShearFactor, c.factor);
        EXPECT_TRUE(rec.Boxes.empty());
    }
}

// Hand-made files: what the reader takes and what it passes over.
TEST_F(Friction_Library_File_Test, ReadingTable) {
    // The section a whole file ends with, as the record is cleared: every case may leave it out.
    const std::string last = "*TouchLimits\r\n -1\r\n";
    // The -1 touch limit stands in front of each case's own sections. Since a later section wins
    // over an earlier one, a case can still set its own limit.
    const std::string head = "****\r\n*FrictionLibrary\r\n****\r\n\r\n" + last;
    struct Case {
        const char* name;
        std::string text;
        bool ok;
        int model, unit;
        double coulomb, factor, touch;
    };
    // Keywords count only when they start in column 1 with the exact letter case, though trailing
    // blanks are allowed. Values may be parted by blanks or commas and may run on to the next
    // line, and surplus ones are ignored. The model is kept in one signed byte, so 257 becomes 257
    // - 256 = 1 and is then treated as model 1.
    const std::vector<Case> cases = {
        {"Coulomb derives the factor", head + "*FrictionModel\r\n 1 0.1 0.5\r\n", true, 1, 0, 0.1, 0.2, -1},
        {"shear derives the coefficient", head + "*FrictionModel\r\n 2 0.3 0.4\r\n", true, 2, 0, 0.2, 0.4,
         -1},
        {"hybrid takes both", head + "*FrictionModel\r\n 4, 0.1, 0.6\r\n", true, 4, 0, 0.1, 0.6, -1},
        {"values over two lines", head + "*FrictionModel\r\n 3\r\n 0.25 0.5 9\r\n", true, 3, 0, 0.25, 0.25,
         -1},
        {"another model keeps the values", head + "*FrictionModel\r\n 9 0.1 0.6\r\n", true, 9, 0, -1, -1, -1},
        {"code 257 is model 1", head + "*FrictionModel\r\n 257 0.1 0.6\r\n", true, 1, 0, 0.1, 0.2, -1},
        {"a unit changes no value", head + "*Unit\r\n 2\r\n*TouchLimits\r\n 0.3\r\n", true, 0, 2, -1, -1,
         0.3},
        {"any version", head + "*Version\r\n 77\r\n*TouchLimits\r\n 0.3\r\n", true, 0, 0, -1, -1, 0.3},
        {"trailing blanks of a keyword", head + "*TouchLimits     \r\n 0.3\r\n", true, 0, 0, -1, -1, 0.3},
        {"leading blanks are no keyword", head + "  *TouchLimits\r\n 0.3\r\n", true, 0, 0, -1, -1, -1},
        {"other letter case is no keyword", head + "*touchlimits\r\n 0.3\r\n", true, 0, 0, -1, -1, -1},
        {"the last of two sections", head + "*TouchLimits\r\n 0.3\r\n*TouchLimits\r\n 0.4\r\n", true, 0, 0,
         -1, -1, 0.4},
        {"title with text beyond 50 columns",
         "****\r\n*FrictionLibrary" + std::string(40, ' ') + "x\r\n" + last, true, 0, 0, -1, -1, -1},
        // Empty files and files of other kinds are refused: tests/files/library_other_kind_test.cpp.
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scoped_Hook_Recorder rec;
        const std::string path = dir_.Path("read.q3dlib");
        Write_Raw(path, c.text);
        // The 7s differ from every expected value, so a field that the read failed to clear would
        // show.
        LIB.Friction = Sample(4, 7, 7, 7); // cleared by every read that is not refused
        EXPECT_EQ(Open_Library_Friction(path, "R"), c.ok);
        const Friction& f = LIB.Friction;
        EXPECT_TRUE(rec.Boxes.empty());
        EXPECT_EQ(f.FrictionModel, c.model);
        EXPECT_EQ(f.Unit, c.unit);
        EXPECT_DOUBLE_EQ(f.Coulomb, c.coulomb);
        EXPECT_DOUBLE_EQ(f.ShearFactor, c.factor);
        EXPECT_DOUBLE_EQ(f.TouchLimit, c.touch);
    }
}

// Refused files are shown with their row and logged; the record keeps what it held before.
TEST_F(Friction_Library_File_Test, RefusedFilesKeepTheRecord) {
    // Four lines long, so a case's first keyword is row 5 and its value row 6.
    const std::string head = "****\r\n*FrictionLibrary\r\n****\r\n\r\n";
    struct Case {
        const char* name;
        std::string text;
        int row;
    };
    // When the file ends early, the row is that of the values being read: "1 0.1" lacks its third
    // value and is reported as row 6, although the search went on past that line. In the last case
    // rows 5 and 6 are good, row 7 is the keyword and the missing value is row 8.
    const std::vector<Case> cases = {
        {"a real where the model stands", head + "*FrictionModel\r\n 1.0 0.1 0.2\r\n", 6},
        {"a word where a value stands", head + "*Version\r\n 1\r\n*TouchLimits\r\n auto\r\n", 8},
        {"a unit that is no unit system", head + "*Unit\r\n 5\r\n", 6},
        {"a file ending after the model keyword", head + "*FrictionModel\r\n", 6},
        {"a file ending inside the model line", head + "*FrictionModel\r\n 1 0.1\r\n", 6},
        {"a file ending after the touch keyword", head + "*FrictionModel\r\n 1 0.1 0.2\r\n*TouchLimits\r\n",
         8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scoped_Hook_Recorder rec;
        log_.clear();
        const std::string path = dir_.Path("refused.q3dlib");
        Write_Raw(path, c.text);
        LIB.Friction = Sample(2, 0.25, 0.5, 0.1);
        LIB.Friction.Name.Set("held");
        // Copied after the name is set, so the comparison covers the name as well as the numbers.
        const Friction before = LIB.Friction;
        EXPECT_FALSE(Open_Library_Friction(path, "R"));
        EXPECT_EQ(std::memcmp(&LIB.Friction, &before, sizeof before), 0) << "the record changed";
        ASSERT_EQ(rec.Boxes.size(), 1u);
        EXPECT_EQ(rec.Boxes[0].Text, Illegal_Box("Friction", path, c.row, " Library is illegal"));
        EXPECT_EQ(rec.Boxes[0].Style, 0x2010u);
        ASSERT_EQ(log_.size(), 1u);
        // The row is logged with a minus sign; the search leaves room for other text around the
        // message.
        EXPECT_NE(log_[0].find(" Error at Column(Open_Library_Friction) -" + std::to_string(c.row)),
                  std::string::npos);
        EXPECT_EQ(rec.Progress_Calls.back().Code, -999);
    }
}

// A failed write keeps the old file for every user; a missing file, an overlong path and other modes
// leave the record as it was.
TEST_F(Friction_Library_File_Test, FailuresKeepTheOldFileAndTheRecord) {
    const std::string path = dir_.Path("kept.q3dlib");
    Write_Raw(path, "old");
    {
        Scoped_Hook_Recorder rec;
        LIB.Friction = Sample(1, 0.1, 0.2, 0.1);
        {
            Failing_Replace failing(Replace_Step::Write);
            EXPECT_FALSE(Open_Library_Friction(path, "W"));
        }
        EXPECT_EQ(Read_Raw(path), "old");
        ASSERT_EQ(rec.Boxes.size(), 1u);
        EXPECT_NE(rec.Boxes[0].Text.find("could not be written"), std::string::npos);
    }
    {
        // The touch limit is the fourth line after the header: "Check on 4 row" for a record without
        // a model.
        Scoped_Hook_Recorder rec;
        // A limit that is not a number cannot be written, so the writer fails on that line. With
        // model 0 no model section comes before it.
        LIB.Friction = Sample(0, 0.1, 0.2, std::nan(""));
        EXPECT_FALSE(Open_Library_Friction(path, "W"));
        EXPECT_EQ(Read_Raw(path), "old");
        ASSERT_EQ(rec.Boxes.size(), 1u);
        EXPECT_EQ(rec.Boxes[0].Text.rfind("severe : Friction file is illegal", 0), 0u);
        // The writer counts its rows after the title block, unlike the reader, which counts from
        // the top of the file: keyword and value of the version are 1 and 2, the touch keyword is
        // 3 and its value 4.
        EXPECT_NE(rec.Boxes[0].Text.find("Check on 4 row"), std::string::npos);
    }
    {
        // The folder is a regular file.
        Scoped_Hook_Recorder rec;
        EXPECT_FALSE(Open_Library_Friction(path + "/inner.q3dlib", "W"));
        EXPECT_EQ(rec.Boxes.size(), 1u);
    }
    struct Case {
        const char* name;
        std::string path, mode;
        std::size_t boxes;
    };
    // The name alone has 255 characters, so the folder in front and "/x" behind push the path over
    // the limit. It is refused with a box for reading and writing alike, whereas an unknown mode
    // gives no box.
    const std::vector<Case> cases = {
        {"a missing file", dir_.Path("none.q3dlib"), "R", 1},
        {"a path longer than the browsers hold", dir_.Path(std::string(255, 'n')) + "/x", "R", 1},
        {"the same for writing", dir_.Path(std::string(255, 'n')) + "/x", "W", 1},
        {"lower case mode", path, "r", 0},
        {"another mode", path, "X", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scoped_Hook_Recorder rec;
        LIB.Friction = Sample(3, 0.3, 0.3, 0.2);
        const Friction before = LIB.Friction;
        EXPECT_FALSE(Open_Library_Friction(c.path, c.mode));
        EXPECT_EQ(std::memcmp(&LIB.Friction, &before, sizeof before), 0);
        EXPECT_EQ(rec.Boxes.size(), c.boxes);
        // Checked in every case, including those that use another path, to show that "kept.q3dlib"
        // stays untouched throughout.
        EXPECT_EQ(Read_Raw(path), "old");
        // The wait cursor is shown and restored on every way out.
        ASSERT_FALSE(rec.Wait_Cursor_Calls.empty());
        // The last call has to be the one that restores the cursor, even when the path or the mode
        // is refused.
        EXPECT_FALSE(rec.Wait_Cursor_Calls.back());
    }
}

} // namespace
