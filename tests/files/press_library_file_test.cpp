// The press library file: what each press kind writes and reads back, the reading rules of the
// keyword file, refused files that leave the record as it was, failed writes that leave the old file,
// and the browser's pick of a file.
#include "files/press_library_file.h"

#include "model/records/library_browser.h"
#include "model/records/library_records.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "tests/files/list_file_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

std::string Press_Library_File_Fixture(const std::string& name) {
    return std::string(QUELM_TESTDATA) + "/library/press/" + name;
}

// Every field of the press that a file can carry, and the name.
void Press_Library_File_Expect_Same(const Press& a, const Press& b, const std::string& what) {
    EXPECT_EQ(a.Name, b.Name) << what;
    EXPECT_EQ(a.FromLibrary, b.FromLibrary) << what;
    EXPECT_EQ(a.PressModel, b.PressModel) << what;
    EXPECT_EQ(a.Unit, b.Unit) << what;
    EXPECT_EQ(a.nRow, b.nRow) << what;
    EXPECT_EQ(std::memcmp(a.PressTable, b.PressTable, sizeof a.PressTable), 0) << what;
    EXPECT_EQ(a.Hammer_I1, b.Hammer_I1) << what;
    EXPECT_EQ(a.Hammer_I2, b.Hammer_I2) << what;
    EXPECT_EQ(a.StrokeDistance, b.StrokeDistance) << what;
    EXPECT_EQ(std::memcmp(a.Stroke_Nodes, b.Stroke_Nodes, sizeof a.Stroke_Nodes), 0) << what;
}

class Press_Library_Test : public ::testing::Test {
protected:
    void SetUp() override {
        Press_Clear(LIB.Press);
        Log_Capture(&log_);
    }
    void TearDown() override {
        Log_Capture(nullptr);
        Press_Clear(LIB.Press);
    }
    // A press of `kind` with every table value set (to values the file's eight digits hold exactly),
    // so that what a kind does not carry shows.
    static Press Sample(int kind, int rows) {
        Press p;
        Press_Clear(p);
        p.PressModel = static_cast<std::int8_t>(kind);
        p.Unit = 2;
        p.nRow = rows;
        for (int k = 0; k < PRESS_TABLE_SIZE; ++k)
            p.PressTable[k] = (k % 2 ? -1.0 : 1.0) * (0.25 * k + 1000.0);
        p.Hammer_I1 = 7;
        p.Hammer_I2 = 3;
        p.StrokeDistance = 12.5;
        const std::int32_t nodes[4] = {1, 234, 2, 5678};
        std::copy(nodes, nodes + 4, p.Stroke_Nodes);
        return p;
    }
    static std::string Head() {
        const std::string stars(80, '*');
        return stars + "\r\n*PressLibrary\r\n" + stars + "\r\n\r\n*Version" + std::string(52, ' ') +
               "\r\n      1\r\n";
    }
    static int Lines(const std::string& text) {
        int n = 0;
        for (std::size_t p = text.find("\r\n"); p != std::string::npos; p = text.find("\r\n", p + 2)) ++n;
        return n;
    }
    Scratch_Folder dir_{"press_library"};
    std::vector<std::string> log_;
};

// The layout as the system writes it, kept as a fixture: a hammer in N and mm.
TEST_F(Press_Library_Test, AHammerIsWrittenAsTheFixtureShows) {
    Scoped_Hook_Recorder rec;
    Press& p = LIB.Press;
    p.PressModel = 3;
    p.Unit = 2;
    const double row[8] = {1.5, 0.0, -1000.0, 500.0, 9806.65, -30.0, 25.0, -2.0};
    std::copy(row, row + 8, p.PressTable);
    p.PressTable[8] = 77.0; // the two spare reals of the hammer slot are not written
    p.PressTable[9] = 78.0;
    p.Hammer_I1 = 10;
    p.Hammer_I2 = 5;
    const std::string path = dir_.Path("Hammer.q3dlib");
    ASSERT_TRUE(Open_Library_Press(path, "W"));
    EXPECT_EQ(Read_Raw(path), Read_Raw(Press_Library_File_Fixture("hammer.q3dlib")));
    EXPECT_TRUE(rec.Boxes.empty());
    for (const auto& call : rec.Progress_Calls) EXPECT_EQ(call.Code, PROGRESS_CLOSE);

    ASSERT_TRUE(Open_Library_Press(Press_Library_File_Fixture("hammer.q3dlib"), "R"));
    EXPECT_EQ(LIB.Press.PressModel, 3);
    EXPECT_EQ(LIB.Press.nRow, 1);
    EXPECT_EQ(LIB.Press.Unit, 2);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(LIB.Press.PressTable[k], row[k]) << k;
    EXPECT_EQ(LIB.Press.PressTable[8], 0.0);
    EXPECT_EQ(LIB.Press.Hammer_I1, 10);
    EXPECT_EQ(LIB.Press.Hammer_I2, 5);
}

TEST_F(Press_Library_Test, EveryKindReadsBackWhatItCarries) {
    struct Case {
        int kind, rows;
        int kind_back, rows_back;
        int values_back; // leading table values the file carries
        int lines;       // lines of the file
    };
    const Case cases[] = {
        {1, 3, 1, 3, 15, 13},       {2, 2, 1, 2, 10, 12}, {-2, 4, -2, 4, 20, 14},
        {102, 2, 102, 2, 10, 15},   {3, 0, 3, 1, 8, 11},  {4, 9, 4, 1, 6, 11},
        {1, 100, 1, 100, 500, 110}, {1, 0, 1, 0, 0, 10},  {102, 150, 102, 100, 500, 113},
        {0, 5, 0, 0, 0, 6},         {-1, 5, 0, 0, 0, 6},  {5, 5, 0, 0, 0, 6},
    };
    for (const Case& c : cases) {
        const std::string what = "kind " + std::to_string(c.kind) + ", " + std::to_string(c.rows) + " rows";
        Scoped_Hook_Recorder rec;
        const Press p = Sample(c.kind, c.rows);
        LIB.Press = p;
        const std::string path = dir_.Path("press.q3dlib");
        ASSERT_TRUE(Open_Library_Press(path, "W")) << what;
        EXPECT_EQ(Lines(Read_Raw(path)), c.lines) << what;
        if (c.kind_back == 0) {
            EXPECT_EQ(Read_Raw(path), Head()) << what;
        }

        LIB.Press = Sample(-2, 7); // nothing of an earlier record's model stays
        LIB.Press.Name.Set("earlier");
        ASSERT_TRUE(Open_Library_Press(path, "R")) << what;
        const Press& back = LIB.Press;
        EXPECT_EQ(back.Name.C[0], '\0') << what << ": the file carries no name";
        EXPECT_EQ(back.PressModel, c.kind_back) << what;
        EXPECT_EQ(back.nRow, c.rows_back) << what;
        EXPECT_EQ(back.Unit, c.kind_back == 0 ? 0 : 2) << what;
        for (int k = 0; k < PRESS_TABLE_SIZE; ++k) {
            const bool carried = c.kind == 3 ? k < 8 : k < c.values_back;
            ASSERT_EQ(back.PressTable[k], carried ? p.PressTable[k] : 0.0) << what << " value " << k;
        }
        EXPECT_EQ(back.Hammer_I1, c.kind == 3 ? 7 : 0) << what;
        EXPECT_EQ(back.Hammer_I2, c.kind == 3 ? 3 : 0) << what;
        if (c.kind == 102) {
            EXPECT_EQ(back.StrokeDistance, 12.5) << what;
            EXPECT_EQ(back.Stroke_Nodes[1], 234) << what;
            EXPECT_EQ(back.Stroke_Nodes[2], 2) << what;
            EXPECT_EQ(back.Stroke_Nodes[3], 5678) << what;
        }
        EXPECT_TRUE(rec.Boxes.empty()) << what;
    }
    EXPECT_TRUE(log_.empty());
}

// A record in no unit system writes no unit line, and reads back in none.
TEST_F(Press_Library_Test, TheUnitLineCarriesTheRecordsUnit) {
    for (int unit : {0, 1, 2, 7}) {
        LIB.Press = Sample(4, 1);
        LIB.Press.Unit = static_cast<std::uint8_t>(unit);
        const std::string path = dir_.Path("crank.q3dlib");
        ASSERT_TRUE(Open_Library_Press(path, "W"));
        const bool written = unit == 1 || unit == 2;
        EXPECT_EQ(Read_Raw(path).find("*Unit\r\n      " + std::to_string(unit) + "\r\n") != std::string::npos,
                  written)
            << unit;
        ASSERT_TRUE(Open_Library_Press(path, "R"));
        EXPECT_EQ(LIB.Press.Unit, written ? unit : 0) << unit;
    }
}

TEST_F(Press_Library_Test, ReadingRulesOfTheKeywordFile) {
    const std::string head =
        "anything at all\n*PressLibrary" + std::string(40, ' ') + "text beyond the keyword\n";
    struct Case {
        const char* what;
        std::string body;
        void (*check)(const Press&);
    };
    const Case cases[] = {
        {"a keyword after a blank is passed over, its values with it",
         " *Version\n not a number\n*PressModel\n 1 1\n 1 2 3 4 5\n",
         [](const Press& p) {
             EXPECT_EQ(p.PressModel, 1);
             EXPECT_EQ(p.PressTable[4], 5.0);
         }},
        {"keywords with trailing blanks",
         "*Version   \n 1\n*Unit      \n 1\n*PressModel  \n 4 1\n 1 2 3 4 5 6\n",
         [](const Press& p) {
             EXPECT_EQ(p.Unit, 1);
             EXPECT_EQ(p.PressModel, 4);
             EXPECT_EQ(p.PressTable[5], 6.0);
         }},
        {"a file without a unit line is in no unit system", "*PressModel\n 3 1\n 1 2 3 4 5 6 7 8 10 5\n",
         [](const Press& p) {
             EXPECT_EQ(p.Unit, 0);
             EXPECT_EQ(p.PressTable[4], 5.0);
             EXPECT_EQ(p.Hammer_I1, 10);
         }},
        {"a periodic motion reads the magnitude of a negative count",
         "*PressModel\n -2 -2\n 1 2 3 4 5\n 6 7 8 9 10\n",
         [](const Press& p) {
             EXPECT_EQ(p.PressModel, -2);
             EXPECT_EQ(p.nRow, 2);
             EXPECT_EQ(p.PressTable[9], 10.0);
         }},
        {"values in free form over several lines, the rest of a line ignored",
         "*PressModel\n1,1\n1, 2.5D+01\n\n3 4 5 rest ignored\n",
         [](const Press& p) {
             EXPECT_EQ(p.PressTable[1], 25.0);
             EXPECT_EQ(p.PressTable[4], 5.0);
         }},
        {"other lines are passed over, a keyword read again overwrites",
         "a comment\n*PressModel\n 7 0\n*Unit\n 1\n*PressModel\n 102 0\n -4.5\n 1 2\n 3 4\n*Unit\n 2\n",
         [](const Press& p) {
             EXPECT_EQ(p.PressModel, 102);
             EXPECT_EQ(p.Unit, 2);
             EXPECT_EQ(p.StrokeDistance, -4.5);
             EXPECT_EQ(p.Stroke_Nodes[3], 4);
         }},
    };
    for (const Case& c : cases) {
        Scoped_Hook_Recorder rec;
        LIB.Press = Sample(-2, 7);
        const std::string path = dir_.Path("rules.q3dlib");
        Write_Raw(path, head + c.body);
        EXPECT_TRUE(Open_Library_Press(path, "R")) << c.what;
        EXPECT_EQ(LIB.Press.PressTable[499], 0.0) << c.what;
        c.check(LIB.Press);
        EXPECT_TRUE(rec.Boxes.empty()) << c.what;
    }
}

// Empty files and files of other kinds are refused: tests/files/library_other_kind_test.cpp.

TEST_F(Press_Library_Test, AMalformedFileIsRefusedAtItsRowAndTheRecordKept) {
    const std::string head = "*\r\n*PressLibrary\r\n";
    const std::string model = head + "*PressModel\r\n";
    struct Case {
        const char* what;
        std::string text;
        int row;
    };
    const Case cases[] = {
        {"letters where a number is due",
         head + "*Version\r\n 1\r\n*Unit\r\n 2\r\n*PressModel\r\n 1 5\r\n 1 2 3 4 5\r\n 1 2 3 4 5\r\n"
                "1 2 3 4 5\r\n 1 2 x3 4 5\r\n 1 2 3 4 5\r\n",
         12},
        {"a version that is no integer", head + "*Version   \r\n v1\r\n", 4},
        {"a unit system out of range", head + "*Unit\r\n 5\r\n", 4},
        {"a negative unit system", head + "*Unit\r\n -1\r\n", 4},
        {"a kind beyond its byte", model + " 300 0\r\n", 4},
        {"a real where the kind is due", model + " 1.5 1\r\n", 4},
        {"101 motion rows", model + " 1 101\r\n", 4},
        {"101 periodic rows", model + " -2 -101\r\n", 4},
        {"101 slave rows", model + " 102 101\r\n", 4},
        {"51 hammer rows", model + " 3 51\r\n", 4},
        {"84 crank rows", model + " 4 84\r\n", 4},
        {"a negative count of a tabular motion", model + " 1 -1\r\n 1 2 3 4 5\r\n", 4},
        {"a negative count of a hammer", model + " 3 -1\r\n", 4},
        {"a negative count of a crank press", model + " 4 -1\r\n", 4},
        {"a negative count of a slave", model + " 102 -1\r\n", 4},
        {"a negative count of another kind", model + " 7 -3\r\n", 4},
        {"a hammer integer with a fraction", model + " 3 1\r\n 1 2 3 4 5 6 7 8 10.5 5\r\n", 5},
        {"the file ends after a keyword", head + "*Version\r\n", 4},
        {"the file ends after the model keyword", model, 4},
        {"the file ends before the promised rows", model + " 1 2\r\n", 5},
        {"the file ends inside a row", model + " 1 2\r\n 1 2 3 4 5\r\n 1 2 3\r\n", 6},
        {"the file ends before the hammer row", model + " 3 1\r\n", 5},
        {"the file ends inside the hammer row", model + " 3 1\r\n 1 2 3 4 5 6 7 8 10\r\n", 5},
        {"the file ends before the crank row", model + " 4 1\r\n", 5},
        {"the file ends before the slave's distance", model + " 102 1\r\n 1 2 3 4 5\r\n", 6},
        {"the file ends before the slave's second node", model + " 102 1\r\n 1 2 3 4 5\r\n 12.5\r\n 1 20\r\n",
         8},
    };
    for (const Case& c : cases) {
        Scoped_Hook_Recorder rec;
        log_.clear();
        Press before = Sample(102, 3);
        before.Name.Set("Slave A");
        before.FromLibrary = 1;
        LIB.Press = before;
        const std::string path = dir_.Path("bad.q3dlib");
        Write_Raw(path, c.text);
        EXPECT_FALSE(Open_Library_Press(path, "R")) << c.what;
        ASSERT_EQ(rec.Boxes.size(), 1u) << c.what;
        EXPECT_EQ(rec.Boxes[0].Text, Illegal_Box("Press", path, c.row, " Library is illegal")) << c.what;
        ASSERT_EQ(log_.size(), 1u) << c.what;
        EXPECT_EQ(log_[0], " Error at Column(Open_Library_Press) -" + std::to_string(c.row)) << c.what;
        Press_Library_File_Expect_Same(LIB.Press, before, c.what);
        ASSERT_FALSE(rec.Progress_Calls.empty()) << c.what;
        EXPECT_EQ(rec.Progress_Calls.back().Code, PROGRESS_CLOSE) << c.what;
    }
}

TEST_F(Press_Library_Test, AFailedWriteKeepsTheOldFile) {
    const std::string path = dir_.Path("kept.q3dlib");
    Write_Raw(path, "kept\n");
    LIB.Press = Sample(1, 2);
    {
        Scoped_Hook_Recorder rec;
        Failing_Replace fail(Replace_Step::Write);
        EXPECT_FALSE(Open_Library_Press(path, "W"));
        EXPECT_EQ(rec.Boxes.size(), 1u);
        EXPECT_EQ(Read_Raw(path), "kept\n");
    }
    {
        // A folder that is a regular file: no one can create a file below it.
        Scoped_Hook_Recorder rec;
        EXPECT_FALSE(Open_Library_Press(path + "/press.q3dlib", "W"));
        EXPECT_EQ(rec.Boxes.size(), 1u);
        EXPECT_EQ(Read_Raw(path), "kept\n");
    }
    {
        // A value that is not finite would make a file that no reader takes.
        Scoped_Hook_Recorder rec;
        LIB.Press.PressTable[7] = std::numeric_limits<double>::quiet_NaN();
        EXPECT_FALSE(Open_Library_Press(path, "W"));
        ASSERT_EQ(rec.Boxes.size(), 1u);
        EXPECT_EQ(rec.Boxes[0].Text.rfind("severe : Press file is illegal", 0), 0u) << rec.Boxes[0].Text;
        EXPECT_NE(rec.Boxes[0].Text.find("PressTable(3) is not a finite number"), std::string::npos)
            << rec.Boxes[0].Text;
        EXPECT_EQ(Read_Raw(path), "kept\n");
    }
}

TEST_F(Press_Library_Test, AFailedOpenKeepsTheRecordAndOtherModesDoNothing) {
    Scoped_Hook_Recorder rec;
    LIB.Press = Sample(4, 1);
    EXPECT_FALSE(Open_Library_Press(dir_.Path("missing.q3dlib"), "R"));
    EXPECT_EQ(rec.Boxes.size(), 1u) << "the failed open is explained";
    Press_Library_File_Expect_Same(LIB.Press, Sample(4, 1), "missing file");
    const std::string path = dir_.Path("kept.q3dlib");
    Write_Raw(path, "kept\n");
    for (const char* mode : {"r", "w", "RW", ""}) EXPECT_FALSE(Open_Library_Press(path, mode)) << mode;
    EXPECT_EQ(Read_Raw(path), "kept\n");
    EXPECT_EQ(rec.Boxes.size(), 1u);
}

// The browser's pick: named after the file, flagged; a file that gives no press leaves nothing picked.
TEST_F(Press_Library_Test, APickIsNamedAfterItsFile) {
    Scoped_Hook_Recorder rec;
    LIB.Press = Sample(3, 1);
    const std::string path = dir_.Path("Hammer 2t.v2.q3dlib");
    ASSERT_TRUE(Open_Library_Press(path, "W"));
    Press_Clear(LIB.Press);
    ASSERT_TRUE(Press_Library_Pick(path));
    EXPECT_EQ(LIB.Press.Name.View(), "Hammer 2t.v2");
    EXPECT_EQ(LIB.Press.FromLibrary, 1);
    EXPECT_EQ(LIB.Press.PressModel, 3);

    const std::string header_alone = dir_.Path("none.q3dlib");
    Write_Raw(header_alone, Head());
    const std::string bad = dir_.Path("bad.q3dlib");
    Write_Raw(bad, "*\n*PressLibrary\n*PressModel\n 1 200\n");
    for (const std::string& other : {header_alone, bad}) {
        ASSERT_TRUE(Press_Library_Pick(path));
        EXPECT_FALSE(Press_Library_Pick(other)) << other;
        EXPECT_EQ(LIB.Press.FromLibrary, 0) << other;
        EXPECT_EQ(LIB.Press.PressModel, 0) << other;
        EXPECT_EQ(LIB.Press.Name.C[0], '\0') << other;
    }
    EXPECT_EQ(rec.Boxes.size(), 1u) << "only the malformed file is shown";
}

} // namespace
