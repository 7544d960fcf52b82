// Malformed, truncated and newer 2-D simulation information files are refused with the row at
// fault, and the model held before the read stays as it was.
#include "files/q2dsif_access.h"
#include "model/records/process_settings.h"
#include "platform/log.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A small current-layout file; the comment at the end of each line is its read statement.
std::vector<std::string> Good_Lines() {
    // Blank lines take a place in this list but not in the row numbering, so a case needs both
    // numbers: the die line is index 11 and read statement 5. Inserting or removing a line shifts
    // the indexes used in the cases below and the cut at 20 lines.
    return {
        "",
        "       1       2       1", // 1
        "",
        "          1.00000000E+01        Bar", // 2
        "",
        "       0       0       0       0", // 3
        "",
        "",
        "       1", // 4
        "",
        "",
        "      -1       1       1       1       0       2", // 5
        "       1       0       0       0       0       0", // 6
        "       1  0.0 0.0 0.0",                            // 7
        "       2  1.0 0.0 0.0",                            // 8
        "       3     100    1000        Punch",            // 9
        "       1  0.0 0.0 0.0 100 1 0 100",                // 10
        "       2  1.0 0.0 0.0 100 1 0 100",                // 11
        "       3  1.0 1.0 0.0 100 1 0 100",                // 12
        "        0.1 0.2 0.3 1.0E7 1.0E15        Fric",     // 13
        "       3        Hammer",                           // 14
        "        1.0 2.0",                                  // 15
        "        3.0 4.0 5.0 6.0 7.0 10 5",                 // 16
        "",
        "        1.0 2.0 3.0 4.0        Steel", // 17
    };
}

std::string Join(const std::vector<std::string>& lines) {
    std::string s;
    // Each line ends in carriage return and line feed, the last one too, like the lines the writer
    // produces.
    for (const std::string& l : lines) s += l + "\r\n";
    return s;
}

// The model is the global PM2D, so it is freed before and after each test. The folder carries the
// process id, which keeps test programs running side by side apart.
class Q2DSIF_Malformed : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("q2dsif_malformed_" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        path_ = (folder_ / "case.q2dsif").string();
        PM2D_Free();
        // The version in the control record picks the reader; 60 selects the current layout that
        // Good_Lines follows.
        PM2D.SCF.Version = 60;
    }
    void TearDown() override {
        // An exception out of a read would skip the reset in the test body and leave the capture
        // pointing at a vector that has gone out of scope.
        Log_Capture(nullptr);
        PM2D_Free();
        fs::remove_all(folder_);
    }
    void Write_Raw(const std::string& text) {
        // Binary mode keeps the line ends as given, and truncation drops the text of the case
        // before.
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        out << text;
    }
    // A model that a failed read must leave as it is.
    static void Hold_Previous() {
        // The values differ from those of the good file (problem 2 against 1, workpiece kind 3
        // against 2, Dim0 42.5 against 10, 7 dies against 1), so a field taken over from a refused
        // file shows up.
        PM2D_Free_SIF();
        PM2D.SIF.Problem = 2;
        PM2D.SIF.Workpiece_Kind = 3;
        PM2D.SIF.nWorkpiece = 1;
        PM2D.SIF.Workpiece_Data.Alloc(1);
        PM2D.SIF.Workpiece_Data(1).Dim0 = 42.5;
        PM2D.SIF.nDie = 7;
    }
    static void Expect_Previous() {
        EXPECT_EQ(PM2D.SIF.Problem, 2);
        EXPECT_EQ(PM2D.SIF.Workpiece_Kind, 3);
        // The count is asserted because the next line indexes item 1. A failed ASSERT leaves just
        // this helper; the calling test goes on.
        ASSERT_EQ(PM2D.SIF.Workpiece_Data.Count(), 1);
        EXPECT_EQ(PM2D.SIF.Workpiece_Data(1).Dim0, 42.5);
        EXPECT_EQ(PM2D.SIF.nDie, 7);
        // Seven dies are announced but no die list is held, so a list allocated by the failed read
        // would be noticed here.
        EXPECT_EQ(PM2D.SIF.Die_Data.Count(), 0);
    }

    fs::path folder_;
    std::string path_;
};

// The control for the cases below: with a broken fixture they would fail for the wrong reason.
// Press_N2 is the last value of statement 16 and the material name closes statement 17, so both
// being right shows that the read stayed in step to the end.
TEST_F(Q2DSIF_Malformed, GoodFixtureReads) {
    Write_Raw(Join(Good_Lines()));
    Scoped_Hook_Recorder rec;
    ASSERT_TRUE(Open_QUELM2D_Q2DSIF(path_, "R"));
    EXPECT_TRUE(rec.Boxes.empty());
    EXPECT_EQ(PM2D.SIF.Die_Data(1).Press_N2, 5);
    EXPECT_EQ(PM2D.SIF.Die_Data(1).Material_Name.View(), "Steel");
}

TEST_F(Q2DSIF_Malformed, BadValuesFailAtTheirRow) {
    struct Case {
        const char* what;
        int line; // index into Good_Lines, -1: cut the file before `row`'s line
        std::string text;
        // Number of the read statement expected to fail, as in the comments of Good_Lines.
        int row;
    };
    // Several workpieces are announced as 10000 + 100 * n: 110100 stands for 1001 of them and
    // 110000 for 1000. The limit cases go one step over (20001 dies, 50000001 outline points),
    // while the cases beyond the file stay within those limits and must be refused by comparison
    // with the file itself. The node row -4 is judged by its size, 4 against 3 nodes.
    const std::vector<Case> cases = {
        {"too many workpieces", 1, "       1  110100       1", 1},
        {"not a number", 3, "          x        Bar", 2},
        {"die count above the limit", 8, "   20001", 4},
        {"negative outline count", 11, "      -1       1       1       1       0      -1", 5},
        {"outline count above the limit", 11, "      -1       1       1       1       0 50000001", 5},
        {"outline count beyond 32 bits", 11, "      -1       1       1       1       0 99999999999", 5},
        {"outline row beyond the count", 14, "       3  1.0 0.0 0.0", 8},
        {"outline row 0", 14, "       0  1.0 0.0 0.0", 8},
        {"negative node count", 15, "      -2     100    1000        Punch", 9},
        {"node row beyond the count", 16, "      -4  0.0 0.0 0.0 100 1 0 100", 10},
        // One or two nodes close on themselves: no surface can be made of them.
        {"die model of one node", 15, "       1     100    1000        Punch", 9},
        {"die model of two nodes", 15, "       2     100    1000        Punch", 9},
        {"hammer line with a bad count", 22, "        3.0 4.0 5.0 6.0 7.0 ten 5", 16},
        {"truncated after the friction", -1, "", 14},
        // Counts that the rest of the file cannot hold are refused at their own row, before any list
        // is sized by them: the small file never asks for a list of millions of items.
        {"outline count beyond the file", 11, "      -1       1       1       1       0 40000000", 5},
        {"outline count a little beyond the file", 11, "      -1       1       1       1       0    3000", 5},
        {"node count beyond the file", 15, "40000000     100    1000        Punch", 9},
        {"workpiece count beyond the file", 1, "       1  110000       1", 1},
        {"die count beyond the file", 8, "   20000", 4},
        {"die count a little beyond the file", 8, "    2000", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = Good_Lines();
        // Either one line is replaced or the file is cut. The cut keeps indexes 0 to 19, ending
        // with the friction line (statement 13), so the press line, statement 14, is the first one
        // missing.
        if (c.line >= 0)
            lines[static_cast<std::size_t>(c.line)] = c.text;
        else
            lines.resize(20);
        Write_Raw(Join(lines));
        // Held anew for each case, so that one case cannot spoil the next.
        Hold_Previous();
        Scoped_Hook_Recorder rec;
        std::vector<std::string> log;
        Log_Capture(&log);
        EXPECT_FALSE(Open_QUELM2D_Q2DSIF(path_, "R"));
        Log_Capture(nullptr);
        Expect_Previous();
        // The recorder is created inside the loop, so the one box counted belongs to this read.
        ASSERT_EQ(rec.Boxes.size(), 1u);
        EXPECT_NE(rec.Boxes[0].Text.find("severe : Q2DSIF file is illegal"), std::string::npos);
        // The words on both sides of the number make the match exact: "Check on 1 row" is not
        // found in "Check on 14 row".
        EXPECT_NE(rec.Boxes[0].Text.find("Check on " + std::to_string(c.row) + " row"), std::string::npos)
            << rec.Boxes[0].Text;
        ASSERT_FALSE(log.empty());
        EXPECT_NE(log.back().find(" Error at Column(Open_QUELM2D_Q2DSIF) "), std::string::npos) << log.back();
        // The log gives the row negated, -8 for a fault at statement 8.
        EXPECT_NE(log.back().find(std::to_string(-c.row)), std::string::npos) << log.back();
    }
}

// Versions 60 to 69 share the current layout and are read; from 70 on a file is newer than the
// program and is refused without reading.
TEST_F(Q2DSIF_Malformed, VersionsUpTo69AreReadAndNewerOnesRefused) {
    Write_Raw(Join(Good_Lines()));
    for (std::int32_t version : {60, 61, 69, 70, 75}) {
        SCOPED_TRACE(version);
        Hold_Previous();
        // Set after the model is held, right before the read that depends on it.
        PM2D.SCF.Version = version;
        Scoped_Hook_Recorder rec;
        const bool newer = version >= 70;
        EXPECT_EQ(Open_QUELM2D_Q2DSIF(path_, "R"), !newer);
        // Reading leaves the version alone, unlike writing, which sets it to 60.
        EXPECT_EQ(PM2D.SCF.Version, version);
        if (newer) {
            Expect_Previous();
            ASSERT_EQ(rec.Boxes.size(), 1u);
            // The whole text is compared: this refusal names no row, since no line has been read.
            EXPECT_EQ(rec.Boxes[0].Text, "Q2DSIF is HIGHER than current version");
        } else {
            EXPECT_TRUE(rec.Boxes.empty());
            EXPECT_GT(PM2D.SIF.nDie, 0);
        }
    }
}

TEST_F(Q2DSIF_Malformed, MissingFileAndUnknownModeKeepTheModel) {
    Hold_Previous();
    Scoped_Hook_Recorder rec;
    EXPECT_FALSE(Open_QUELM2D_Q2DSIF((folder_ / "none.q2dsif").string(), "R"));
    EXPECT_EQ(rec.Boxes.size(), 1u); // the failed open explained
    Expect_Previous();
    // Drops the box of the missing file, so the next check sees what the unknown mode reports.
    rec.Clear();
    // A mode other than "R" and "W" fails silently. This test has not written path_, so its
    // absence afterwards shows that the call created no file.
    EXPECT_FALSE(Open_QUELM2D_Q2DSIF(path_, "A"));
    EXPECT_TRUE(rec.Boxes.empty());
    EXPECT_FALSE(fs::exists(path_));
    Expect_Previous();
}

} // namespace
