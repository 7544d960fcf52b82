/*
 * Compares, byte for byte, the text Open_QUELM2D_T3DCCF writes from the global T3D_Files record.
 * Each test sets values in the record, calls the function on a path in a scratch folder and reads
 * the file back raw. The fixture saves and restores the record, so a test may leave its own values
 * in it.
 */
#include "files/t3dccf_file.h"

#include "model/post_view/t3d_files.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "tests/files/list_file_test_support.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

class T3DCCF_File_Test : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = T3D_Files;
        Log_Capture(&log_);
    }
    void TearDown() override {
        // log_ was handed over by address, so the capture must end before the fixture and its
        // vector are destroyed.
        Log_Capture(nullptr);
        T3D_Files = saved_;
    }
    Scratch_Folder dir_{"t3dccf_file"};
    std::vector<std::string> log_;
    T3D_Files_Record saved_;
};

const std::string FIXED_LINES = "        60\r\n"
                                "        -1\r\n"
                                "         1\r\n"
                                "         1         1\r\n";

TEST_F(T3DCCF_File_Test, TheStartValuesGiveTheSixLinesOfTheExample) {
    Scoped_Hook_Recorder rec;
    T3D_Files = T3D_Files_Record();
    const std::string path = dir_.Path("ring_2d3d.t3dccf");
    // A file already stands at the path, so the exact match below also shows that its text is
    // replaced, not appended to.
    Write_Raw(path, "an older control file\r\nwith\r\nmore\r\nlines\r\nthan\r\nthe\r\nnew one\r\n");
    ASSERT_TRUE(Open_QUELM2D_T3DCCF(path, "W"));
    EXPECT_EQ(Read_Raw(path), FIXED_LINES + "        10\r\n"
                                            "          30.0000000\r\n");
    ASSERT_FALSE(rec.Progress_Calls.empty());
    EXPECT_EQ(rec.Progress_Calls.front().Caption, "T3DCCF Writting...");
    EXPECT_EQ(rec.Progress_Calls.back().Code, PROGRESS_CLOSE);
    EXPECT_TRUE(rec.Boxes.empty());
    EXPECT_TRUE(log_.empty());
}

// A value too wide for its field widens it in its shortest exact form: never a row of asterisks.
TEST_F(T3DCCF_File_Test, SegmentsAndAngleStandRightAlignedOrWidened) {
    struct Case {
        std::int32_t segments;
        double angle;
        const char* line_5;
        const char* line_6;
    };
    const Case cases[] = {
        {3, -45.5, "         3", "         -45.5000000"},
        {10, 0.5, "        10", "           0.5000000"},
        {2147483647, 360.0, "2147483647", "         360.0000000"},
        {-2147483647 - 1, -99999999999.0, "-2147483648", "-99999999999.0000000"},
        {10, 1e12, "        10", " 1e+12"},
        {10, -1e11, "        10", " -1e+11"},
        {10, 1e-8, "        10", "           0.0000000"},
    };
    for (const Case& c : cases) {
        T3D_Files.Segments = c.segments;
        T3D_Files.Angle = c.angle;
        const std::string path = dir_.Path("a.t3dccf");
        ASSERT_TRUE(Open_QUELM2D_T3DCCF(path, "W")) << c.angle;
        EXPECT_EQ(Read_Raw(path), FIXED_LINES + c.line_5 + "\r\n" + c.line_6 + "\r\n") << c.angle;
    }
}

TEST_F(T3DCCF_File_Test, AnAngleThatIsNoNumberFailsItsLineAndKeepsTheOldFile) {
    Scoped_Hook_Recorder rec;
    T3D_Files.Angle = std::numeric_limits<double>::infinity();
    const std::string path = dir_.Path("a.t3dccf");
    Write_Raw(path, "old\r\n");
    EXPECT_FALSE(Open_QUELM2D_T3DCCF(path, "W"));
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(rec.Boxes[0].Text, Illegal_Box("T3DCCF", path, 6) + "\r\rAngle is not a finite number");
    EXPECT_TRUE(log_.empty()) << "the control file writes no log line";
    EXPECT_EQ(Read_Raw(path), "old\r\n");
    // Mode R succeeds even on text that is no control file, and leaves the bytes alone.
    EXPECT_TRUE(Open_QUELM2D_T3DCCF(path, "R"));
    EXPECT_EQ(Read_Raw(path), "old\r\n");
}

} // namespace
