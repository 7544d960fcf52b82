/*
 * Checks the eight-line list file that Open_QUELM3D_E3DDLF writes from two global records.
 * E3D.Die_Run.File_Name supplies the stem of four lines, and PST.File supplies the fifth line
 * without its folders. The tests fill these globals, call the function on a path in a scratch
 * folder, then compare the raw bytes and the message boxes held by a Scoped_Hook_Recorder. The
 * globals outlive a test, so the fixture clears them both before and after it.
 */
#include "files/e3ddlf_file.h"

#include "mesh/analysis_records.h"
#include "model/records/post_record.h"
#include "model/shell/file_names.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "tests/files/list_file_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class E3DDLF_File_Test : public ::testing::Test {
protected:
    void SetUp() override {
        E3D_Clear(E3D);
        PST_Reset_Result_File(PST);
        Log_Capture(&log_);
    }
    void TearDown() override {
        // Ends the capture while log_ still exists; the member is destroyed only after TearDown.
        Log_Capture(nullptr);
        E3D_Clear(E3D);
        PST_Reset_Result_File(PST);
    }
    Scratch_Folder dir_{"e3ddlf_file"};
    std::vector<std::string> log_;
};

TEST_F(E3DDLF_File_Test, WritesTheEightLinesOfTheCase) {
    struct Case {
        std::string name;
        std::string result;
        std::string expected;
    };
    // Folders are dropped at a backslash as well as at a slash, and letter case is kept. Empty
    // names still give eight lines: bare extensions and an empty fifth line.
    const Case cases[] = {
        {"die1", "C:\\work\\ring.q3dsrf",
         "1\r\nd\r\ndie1.e3ddcf\r\ndie1.e3ddif\r\nring.q3dsrf\r\ndie1.e3ddrf\r\ndie1.e3ddpf\r\n3\r\n"},
        {"Upper_Die", "/home/u/Jobs/Ring.q3dsrf",
         "1\r\nd\r\nUpper_Die.e3ddcf\r\nUpper_Die.e3ddif\r\nRing.q3dsrf\r\nUpper_Die.e3ddrf\r\n"
         "Upper_Die.e3ddpf\r\n3\r\n"},
        {"d", "ring.q3dsrf",
         "1\r\nd\r\nd.e3ddcf\r\nd.e3ddif\r\nring.q3dsrf\r\nd.e3ddrf\r\nd.e3ddpf\r\n3\r\n"},
        {"", "", "1\r\nd\r\n.e3ddcf\r\n.e3ddif\r\n\r\n.e3ddrf\r\n.e3ddpf\r\n3\r\n"},
    };
    for (const Case& c : cases) {
        Scoped_Hook_Recorder rec;
        E3D.Die_Run.File_Name.Set(c.name);
        PST.File.Set(c.result);
        // The list file's own name does not enter its lines: "case" appears in none of the
        // expected texts.
        const std::string path = dir_.Path("case.e3ddlf");
        ASSERT_TRUE(Open_QUELM3D_E3DDLF(path, "W")) << c.name;
        EXPECT_EQ(Read_Raw(path), c.expected) << c.name;
        EXPECT_EQ(File_Names.File_Kind, 1);
        EXPECT_TRUE(rec.Boxes.empty());
        for (const auto& p : rec.Progress_Calls) EXPECT_EQ(p.Code, PROGRESS_CLOSE) << "no progress caption";
    }
    EXPECT_TRUE(log_.empty());
}

// The solver reads each line into a 261-character buffer: a longer line fails at its row, never cut.
TEST_F(E3DDLF_File_Test, ALineBeyondTheSolversBufferFailsAndKeepsTheOldFile) {
    struct Case {
        std::string name;
        int row;
    };
    // The extension adds 7 characters: 254 + 7 = 261 is one too many and fails at row 3, the first
    // line holding the name, while 253 + 7 = 260 just fits. Row 0 stands for success.
    const Case cases[] = {{std::string(254, 'k'), 3}, {std::string(253, 'k'), 0}};
    for (const Case& c : cases) {
        Scoped_Hook_Recorder rec;
        E3D.Die_Run.File_Name.Set(c.name);
        PST.File.Set("r");
        const std::string path = dir_.Path("case.e3ddlf");
        Write_Raw(path, "kept\r\n");
        EXPECT_EQ(Open_QUELM3D_E3DDLF(path, "W"), c.row == 0) << c.name.size();
        if (c.row == 0) {
            EXPECT_EQ(Read_Raw(path), "1\r\nd\r\n" + c.name + ".e3ddcf\r\n" + c.name + ".e3ddif\r\nr\r\n" +
                                          c.name + ".e3ddrf\r\n" + c.name + ".e3ddpf\r\n3\r\n");
            continue;
        }
        ASSERT_EQ(rec.Boxes.size(), 1u);
        EXPECT_EQ(rec.Boxes[0].Text,
                  Illegal_Box("E3DDLF", path, c.row) + "\r\rThe line is longer than 260 characters");
        EXPECT_EQ(Read_Raw(path), "kept\r\n");
    }
}

TEST_F(E3DDLF_File_Test, ReadingReadsNothingAndAFailedWriteKeepsTheOldFile) {
    const std::string path = dir_.Path("case.e3ddlf");
    Write_Raw(path, "kept\r\n");
    E3D.Die_Run.File_Name.Set("die1");
    {
        Scoped_Hook_Recorder rec;
        EXPECT_TRUE(Open_QUELM3D_E3DDLF(path, "R"));
        EXPECT_EQ(Read_Raw(path), "kept\r\n");
        EXPECT_EQ(E3D.Die_Run.File_Name.View(), "die1");
        EXPECT_TRUE(rec.Boxes.empty()) << "R on an existing file shows nothing";
        EXPECT_FALSE(Open_QUELM3D_E3DDLF(dir_.Path("missing.e3ddlf"), "R"));
        EXPECT_EQ(rec.Boxes.size(), 1u) << "a failed open is explained";
    }
    // A fresh recorder, so the count below covers the failed write alone.
    Scoped_Hook_Recorder rec;
    {
        Failing_Replace fail(Replace_Step::Open);
        EXPECT_FALSE(Open_QUELM3D_E3DDLF(path, "W"));
    }
    EXPECT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(Read_Raw(path), "kept\r\n");
    EXPECT_TRUE(log_.empty()) << "the list file writes no log line";
}

} // namespace
