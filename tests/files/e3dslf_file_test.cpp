/*
 * Checks the springback counterpart of the die list file: Open_QUELM3D_E3DSLF takes its stem from
 * E3D.Spring_Run.File_Name and its result line from a slot of the project file-name table. Both
 * are globals, so the fixture resets them around each test. One test compares whole files byte by
 * byte; the other follows a single file through a read, an unknown mode, a missing file and a
 * failed write, with one recorder counting boxes across all the steps.
 */
#include "files/e3dslf_file.h"

#include "mesh/analysis_records.h"
#include "model/shell/file_names.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "tests/files/list_file_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class E3DSLF_File_Test : public ::testing::Test {
protected:
    void SetUp() override {
        E3D_Clear(E3D);
        File_Names_Reset(0);
        Log_Capture(&log_);
    }
    void TearDown() override {
        Log_Capture(nullptr);
        E3D_Clear(E3D);
        File_Names_Reset(0);
    }
    static void Result(const std::string& name) {
        File_Names.Table[FILE_NAME_TABLE_PROJECT][6].Name.Set(name);
    }
    Scratch_Folder dir_{"e3dslf_file"};
    std::vector<std::string> log_;
};

TEST_F(E3DSLF_File_Test, WritesTheEightLinesOverAnOldFile) {
    struct Case {
        const char* what;
        const char* name;
        const char* result;
        const char* lines_3_to_7;
    };
    const Case cases[] = {
        {"plain", "Ring_Spring", "Ring.q3dsrf",
         "Ring_Spring.e3dscf\r\nRing_Spring.e3dsif\r\nRing.q3dsrf\r\nRing_Spring.e3dsrf\r\nRing_Spring."
         "e3dspf\r\n"},
        {"result with folders", "a b", "C:\\Cases\\Ring.q3dsrf",
         "a b.e3dscf\r\na b.e3dsif\r\nRing.q3dsrf\r\na b.e3dsrf\r\na b.e3dspf\r\n"},
        {"empty name and result", "", "", ".e3dscf\r\n.e3dsif\r\n\r\n.e3dsrf\r\n.e3dspf\r\n"},
    };
    const std::string path = dir_.Path("case.e3dslf");
    // The old file is longer than the new one, so leftover lines would show if the write did not
    // replace the whole content.
    Write_Raw(path, "an old list file with more lines\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n");
    for (const Case& c : cases) {
        Scoped_Hook_Recorder rec;
        E3D.Spring_Run.File_Name.Set(c.name);
        E3D.Die_Run.File_Name.Set("die_case"); // never used by the springback list
        Result(c.result);
        ASSERT_TRUE(Open_QUELM3D_E3DSLF(path, "W")) << c.what;
        EXPECT_EQ(Read_Raw(path), std::string("1\r\nd\r\n") + c.lines_3_to_7 + "3\r\n") << c.what;
        EXPECT_EQ(File_Names.File_Kind, 1);
        EXPECT_TRUE(rec.Boxes.empty());
        for (const auto& p : rec.Progress_Calls) EXPECT_EQ(p.Code, PROGRESS_CLOSE) << "no progress caption";
    }
    EXPECT_TRUE(log_.empty());
}

TEST_F(E3DSLF_File_Test, ReadingChecksTheOpenOnlyAndAFailedWriteReturnsFalse) {
    Scoped_Hook_Recorder rec;
    const std::string path = dir_.Path("case.e3dslf");
    Write_Raw(path, "kept\n");
    EXPECT_TRUE(Open_QUELM3D_E3DSLF(path, "R"));
    EXPECT_EQ(Read_Raw(path), "kept\n");
    EXPECT_TRUE(rec.Boxes.empty());
    // An unknown mode fails silently: the box count after the next call is 1, and that box belongs
    // to the missing file.
    EXPECT_FALSE(Open_QUELM3D_E3DSLF(path, "Q"));
    EXPECT_EQ(Read_Raw(path), "kept\n");
    EXPECT_FALSE(Open_QUELM3D_E3DSLF(dir_.Path("missing.e3dslf"), "R"));
    EXPECT_EQ(rec.Boxes.size(), 1u) << "the failed open is explained";
    // The failure stays in force until the test ends, so this step has to come last.
    Failing_Replace fail(Replace_Step::Write);
    EXPECT_FALSE(Open_QUELM3D_E3DSLF(path, "W"));
    // The count is cumulative: one box from the missing file and one from this write.
    EXPECT_EQ(rec.Boxes.size(), 2u);
    EXPECT_EQ(Read_Raw(path), "kept\n");
    EXPECT_TRUE(log_.empty());
}

} // namespace
