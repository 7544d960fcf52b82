/*
 * Writes and reads die type records through Open_Library_TypeDIES, with LIB.TypeDIES as the source
 * of a write and the target of a read. The type code decides which of the spring values, binder
 * values and curve rows a file carries, so most checks fill every field and then look at which
 * ones survive. The reader's free-form rules, its refusal of malformed text at a given row and the
 * failed or ignored opens follow. A refused read must leave the record as it was, while an
 * accepted one must leave nothing of the earlier record behind.
 */
#include "files/die_type_library_file.h"

#include "model/records/library_browser.h"
#include "model/records/library_records.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "tests/files/list_file_test_support.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

class Die_Type_Library_Test : public ::testing::Test {
protected:
    void SetUp() override {
        TypeDIES_Clear(LIB.TypeDIES);
        Log_Capture(&log_);
    }
    void TearDown() override {
        // Detached before the fixture goes, because the capture holds the address of its member
        // log_.
        Log_Capture(nullptr);
        TypeDIES_Clear(LIB.TypeDIES);
    }
    // A record of `type` with every value set, so that what a type does not carry shows.
    static TypeDIES Sample(int type, int rows) {
        TypeDIES t;
        TypeDIES_Clear(t);
        t.TypeDIESModel = static_cast<std::int8_t>(type);
        t.Unit = 2;
        // The values fit the eight digits a file keeps, 1000.125 being 1.0001250E+03, so a round
        // trip can be compared exactly, without a tolerance.
        for (int k = 0; k < 10; ++k) {
            t.SpringData[k] = 1000.0 * (k + 1) + 0.125;
            t.ContactData[k] = -0.5 * (k + 1);
        }
        for (int r = 0; r < TYPEDIES_ROWS_MAX; ++r) {
            t.ForceTable[r][0] = 0.25 * (r + 1);
            t.ForceTable[r][1] = -2.1e5 * (r + 1);
        }
        // Stored as given, even outside the table's range; the curve is filled to its full length
        // above whatever `rows` says.
        t.nRow = rows;
        return t;
    }
    // The first eight rows of a written file. Blanks pad both keywords to 60 columns, so the "(N)"
    // starts in column 61, beyond the 50 columns in which a keyword is compared.
    static std::string Head() {
        const std::string stars(80, '*');
        return stars + "\r\n*TypeDIESLibrary\r\n" + stars + "\r\n\r\n*Version" + std::string(52, ' ') +
               "\r\n      1\r\n*Unit" + std::string(55, ' ') + "(N)\r\n      2\r\n";
    }
    // Writes `t` as the current record to `name` and reads it back into a record that held other
    // values before.
    TypeDIES Round_Trip(const TypeDIES& t, const std::string& name) {
        LIB.TypeDIES = t;
        const std::string path = dir_.Path(name);
        EXPECT_TRUE(Open_Library_TypeDIES(path, "W")) << name;
        // Without this refill the read could do nothing and still pass, as the record would hold
        // just what was written. Type 3 with nine rows differs from what the callers write in its
        // row count at least.
        LIB.TypeDIES = Sample(3, 9);
        EXPECT_TRUE(Open_Library_TypeDIES(path, "R")) << name;
        return LIB.TypeDIES;
    }
    Scratch_Folder dir_{"die_type_library"};
    std::vector<std::string> log_;
};

TEST_F(Die_Type_Library_Test, ASpringIsWrittenAsElevenRows) {
    Scoped_Hook_Recorder rec;
    // Seven curve rows in the record, yet the type line below ends in 0: a spring has no curve,
    // and the count written follows the type, not the record.
    LIB.TypeDIES = Sample(1, 7);
    LIB.TypeDIES.Unit = 1; // the file always declares N and mm
    // A three-digit exponent makes the number one character longer than its neighbours' fields, so
    // the values after it move one column to the right but stay separated by blanks.
    LIB.TypeDIES.SpringData[2] = -1.0e-100;
    const std::string path = dir_.Path("Spring.q3dlib");
    ASSERT_TRUE(Open_Library_TypeDIES(path, "W"));
    EXPECT_EQ(Read_Raw(path), Head() + "*TypeDIESModel\r\n"
                                       "         1     0\r\n"
                                       "      1.0001250E+03  2.0001250E+03 -1.0000000E-100  4.0001250E+03  "
                                       "5.0001250E+03\r\n");
    EXPECT_TRUE(rec.Boxes.empty());
    // Writing opens no progress display; a call that closes one is the only kind allowed.
    for (const auto& p : rec.Progress_Calls) EXPECT_EQ(p.Code, PROGRESS_CLOSE);
}

TEST_F(Die_Type_Library_Test, EveryTypeReadsBackWhatItCarries) {
    Scoped_Hook_Recorder rec;
    // Type 9 is one past the known types: its file is written and read without complaint, but it
    // comes back as type 0 with only the unit kept.
    for (int type = 1; type <= 9; ++type) {
        // Type 8 fills the curve to the table's limit, the others stop at five rows, so that the
        // rows behind the count can be checked for zeros.
        const TypeDIES t = Sample(type, type == 8 ? TYPEDIES_ROWS_MAX : 5);
        const TypeDIES back = Round_Trip(t, "type" + std::to_string(type) + ".q3dlib");
        const bool known = type <= 8;
        const bool curve = type == 2 || type == 3 || type == 7 || type == 8;
        EXPECT_EQ(back.TypeDIESModel, known ? type : 0) << type;
        EXPECT_EQ(back.Unit, 2) << type;
        EXPECT_EQ(back.nRow, curve ? t.nRow : 0) << type;
        EXPECT_EQ(back.Name.C[0], '\0') << "the file carries no name";
        for (int k = 0; k < 5; ++k) {
            // Types 1 to 3 carry all five spring values. Type 4 carries a single one, which
            // belongs in element 1, not 0.
            const bool spring = type <= 3 || (type == 4 && k == 1);
            EXPECT_EQ(back.SpringData[k], spring ? t.SpringData[k] : 0.0) << type << " spring " << k;
        }
        for (int k = 0; k < 10; ++k)
            EXPECT_EQ(back.ContactData[k], type >= 7 && known ? t.ContactData[k] : 0.0)
                << type << " binder " << k;
        for (int r = 0; r < TYPEDIES_ROWS_MAX; ++r) {
            // With type 2 and five rows, rows 0 to 4 must match and the rest be zero, although the
            // record written had values in them.
            const bool kept = curve && r < t.nRow;
            EXPECT_EQ(back.ForceTable[r][0], kept ? t.ForceTable[r][0] : 0.0) << type << " row " << r;
            EXPECT_EQ(back.ForceTable[r][1], kept ? t.ForceTable[r][1] : 0.0) << type << " row " << r;
        }
    }
    EXPECT_TRUE(rec.Boxes.empty());
    EXPECT_TRUE(log_.empty());
}

TEST_F(Die_Type_Library_Test, AnOutOfRangeCurveCountInTheRecordWritesAtMostTheTable) {
    for (int rows : {25, -3}) {
        LIB.TypeDIES = Sample(2, rows);
        std::ostringstream unit;
        std::int32_t row = 0;
        Write_Library_TypeDIES(unit, row);
        const int written = rows > 0 ? TYPEDIES_ROWS_MAX : 0;
        // Eight head rows, the type keyword, the type line and one line of spring values make 11.
        // A count of 25 is cut to 20 and gives 31 rows; -3 becomes 0 and leaves 11.
        EXPECT_EQ(row, 11 + written) << rows;
        EXPECT_NE(unit.str().find("\r\n         2" + std::string(rows > 0 ? "    20" : "     0") + "\r\n"),
                  std::string::npos)
            << rows;
    }
}

TEST_F(Die_Type_Library_Test, ReadingRulesOfTheKeywordFile) {
    // The first line is free text and the lines end without a carriage return. The library keyword
    // has 16 characters, so after 40 blanks the trailing text starts in column 57 and is not
    // compared.
    const std::string head = "anything at all\n*TypeDIESLibrary" + std::string(40, ' ') + "trailing text\n";
    struct Case {
        const char* what;
        std::string body;
        void (*check)(const TypeDIES&);
    };
    const Case cases[] = {
        {"keywords with trailing blanks or text beyond column 50",
         "*Unit" + std::string(55, ' ') + "(N)\n 1\n*TypeDIESModel    \n 4 0\n 7.5\n",
         [](const TypeDIES& t) {
             EXPECT_EQ(t.Unit, 1);
             EXPECT_EQ(t.TypeDIESModel, 4);
             EXPECT_EQ(t.SpringData[1], 7.5);
         }},
        {"a keyword preceded by a blank is passed over", "*Version\n 1\n *TypeDIESModel\n 6 0\n",
         [](const TypeDIES& t) { EXPECT_EQ(t.TypeDIESModel, 0); }},
        {"the last occurrence wins", "*Unit\n1\n*TypeDIESModel\n5 0\n*Unit\n2\n*TypeDIESModel\n6 0\n",
         [](const TypeDIES& t) {
             EXPECT_EQ(t.Unit, 2);
             EXPECT_EQ(t.TypeDIESModel, 6);
         }},
        {"values in free form over several lines",
         "*TypeDIESModel\n2,2\n1 2\n\n3,4.5D+01\n5\n0.5 1.5E3 ignored rest\n2.5\n-3\n",
         [](const TypeDIES& t) {
             // Blanks, commas and line ends all separate values, and D is taken as an exponent
             // letter: 4.5D+01 is 45. Each curve row starts on a new line, so the text after 1.5E3
             // is dropped, while the second row collects 2.5 and -3 from two lines.
             EXPECT_EQ(t.TypeDIESModel, 2);
             EXPECT_EQ(t.nRow, 2);
             EXPECT_EQ(t.SpringData[3], 45.0);
             EXPECT_EQ(t.SpringData[4], 5.0);
             EXPECT_EQ(t.ForceTable[0][1], 1500.0);
             EXPECT_EQ(t.ForceTable[1][0], 2.5);
             EXPECT_EQ(t.ForceTable[1][1], -3.0);
         }},
        {"the file may end between keywords", "*Version\n 99\n",
         [](const TypeDIES& t) { EXPECT_EQ(t.Unit, 0); }},
    };
    for (const Case& c : cases) {
        Scoped_Hook_Recorder rec;
        LIB.TypeDIES = Sample(8, 20); // nothing of an earlier record stays
        const std::string path = dir_.Path("rules.q3dlib");
        Write_Raw(path, head + c.body);
        EXPECT_TRUE(Open_Library_TypeDIES(path, "R")) << c.what;
        // No text in the table has a type with binder values, so the -0.5 set by the sample must
        // have been cleared.
        EXPECT_EQ(LIB.TypeDIES.ContactData[0], 0.0) << c.what;
        c.check(LIB.TypeDIES);
        EXPECT_TRUE(rec.Boxes.empty()) << c.what;
    }
}

TEST_F(Die_Type_Library_Test, AMalformedFileIsRefusedAtItsRowAndTheRecordKept) {
    const std::string head = "*\r\n*TypeDIESLibrary\r\n";
    struct Case {
        const char* what;
        std::string text;
        int row;
    };
    // The keyword is on row 3 and its first value on row 4. The table holds 20 curve rows, so 21
    // is refused, and 300 does not fit a signed byte, whose limit is 127; here it is not cut to
    // its low byte. Three curve rows are announced but only rows 6 and 7 exist, so the third is
    // looked for on row 8. In the last case the values begun on row 6 run on to row 7.
    const Case cases[] = {
        // Empty files and files of other kinds: tests/files/library_other_kind_test.cpp.
        {"a curve count beyond the table", head + "*TypeDIESModel\r\n 2 21\r\n", 4},
        {"a negative curve count", head + "*TypeDIESModel\r\n 7 -1\r\n", 4},
        {"a type beyond its byte", head + "*TypeDIESModel\r\n 300 0\r\n", 4},
        {"a unit system out of range", head + "*Unit\r\n 7\r\n", 4},
        {"a real where the type should be", head + "*TypeDIESModel\r\n 2.0 1\r\n", 4},
        {"a malformed number", head + "*TypeDIESModel\r\n 1 0\r\n 1.0 2.0 x3 4.0 5.0\r\n", 5},
        {"the file ends inside the curve rows",
         head + "*TypeDIESModel\r\n 3 3\r\n 1 2 3 4 5\r\n 0.1 10\r\n 0.2 20\r\n", 8},
        {"the file ends after a keyword", head + "*Unit\r\n", 4},
        {"the file ends inside a row of values", head + "*TypeDIESModel\r\n 7 0\r\n 1 2 3 4 5\r\n 1 2\r\n",
         7},
    };
    for (const Case& c : cases) {
        Scoped_Hook_Recorder rec;
        log_.clear();
        const TypeDIES before = Sample(7, 4);
        LIB.TypeDIES = before;
        // A name is not part of the file, so finding it again shows that the record was not even
        // cleared.
        LIB.TypeDIES.Name.Set("Binder A");
        const std::string path = dir_.Path("bad.q3dlib");
        Write_Raw(path, c.text);
        EXPECT_FALSE(Open_Library_TypeDIES(path, "R")) << c.what;
        ASSERT_EQ(rec.Boxes.size(), 1u) << c.what;
        EXPECT_EQ(rec.Boxes[0].Text, Illegal_Box("TypeDIES", path, c.row, " Library is illegal")) << c.what;
        ASSERT_EQ(log_.size(), 1u) << c.what;
        EXPECT_EQ(log_[0], " Error at Column(Open_Library_TypeDIES) -" + std::to_string(c.row)) << c.what;
        EXPECT_EQ(LIB.TypeDIES.Name.View(), "Binder A") << c.what;
        EXPECT_EQ(LIB.TypeDIES.TypeDIESModel, 7) << c.what;
        EXPECT_EQ(LIB.TypeDIES.nRow, 4) << c.what;
        // The last binder value and, below, the last of the four curve rows are looked at, the
        // places that a partial overwrite or a clearing would also reach.
        EXPECT_EQ(LIB.TypeDIES.ContactData[9], before.ContactData[9]) << c.what;
        EXPECT_EQ(LIB.TypeDIES.ForceTable[3][1], before.ForceTable[3][1]) << c.what;
        EXPECT_EQ(rec.Progress_Calls.back().Code, PROGRESS_CLOSE) << c.what;
    }
}

TEST_F(Die_Type_Library_Test, AFailedOpenKeepsTheRecordAndOtherModesDoNothing) {
    Scoped_Hook_Recorder rec;
    LIB.TypeDIES = Sample(4, 0);
    EXPECT_FALSE(Open_Library_TypeDIES(dir_.Path("missing.q3dlib"), "R"));
    EXPECT_EQ(rec.Boxes.size(), 1u) << "the failed open is explained";
    EXPECT_EQ(LIB.TypeDIES.TypeDIESModel, 4);
    EXPECT_EQ(LIB.TypeDIES.SpringData[1], 2000.125);
    const std::string path = dir_.Path("kept.q3dlib");
    Write_Raw(path, "kept\n");
    // The mode has to match exactly, in case and length. These four calls must add no box: the
    // count of 2 at the end is the missing file and the failed write.
    for (const char* mode : {"r", "w", "RW", ""}) EXPECT_FALSE(Open_Library_TypeDIES(path, mode)) << mode;
    EXPECT_EQ(Read_Raw(path), "kept\n");
    EXPECT_EQ(LIB.TypeDIES.TypeDIESModel, 4);
    // Stays in force to the end of the test, so a call that needs a working write has to come
    // before it.
    Failing_Replace fail(Replace_Step::Open);
    EXPECT_FALSE(Open_Library_TypeDIES(path, "W"));
    EXPECT_EQ(rec.Boxes.size(), 2u);
    EXPECT_EQ(Read_Raw(path), "kept\n");
}

} // namespace
