/*
 * Checks the four-line list file that Open_QUELM2D_T3DCLF makes from the names and folders in the
 * global T3D_Files record. Fill puts a known set of names into the record, a test may then spoil
 * one of them, and the file is read back raw after the call. Message boxes, progress and wait
 * cursor calls are collected by a Scoped_Hook_Recorder, log lines by the fixture.
 */
#include "files/t3dclf_file.h"

#include "model/post_view/t3d_files.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "tests/files/list_file_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class T3DCLF_File_Test : public ::testing::Test {
protected:
    void SetUp() override {
        T3D_Files_Clear(T3D_Files);
        Log_Capture(&log_);
    }
    void TearDown() override {
        Log_Capture(nullptr);
        T3D_Files_Clear(T3D_Files);
    }
    // Sets all six texts, so nothing from an earlier case stays behind. The fixed names hold
    // blanks, which must reach the file unquoted.
    static void Fill(const char* source_folder, const char* target_folder, const char* list_name) {
        T3D_Files_Set(T3D_Files.Control_Name, "case 1.t3dccf");
        T3D_Files_Set(T3D_Files.Source_Folder, source_folder);
        T3D_Files_Set(T3D_Files.Source_Name, "ring plate.q2dsrf");
        T3D_Files_Set(T3D_Files.Target_Folder, target_folder);
        T3D_Files_Set(T3D_Files.Target_Name, "ring plate.q3dsrf");
        T3D_Files_Set(T3D_Files.List_Name, list_name);
    }
    Scratch_Folder dir_{"t3dclf_file"};
    std::vector<std::string> log_;
};

TEST_F(T3DCLF_File_Test, WritesTheFourNamesAsTheyStand) {
    struct Case {
        const char* what;
        const char* source_folder;
        const char* target_folder;
        const char* list_name;
        std::string line3, line4;
    };
    const Case cases[] = {
        {"same folder: the bare 3-D name", "/jobs/2d/", "/jobs/2d/", "case1.t3dclf", "ring plate.q3dsrf",
         "case1.t3dcpf"},
        {"another folder: folder and name without a separator added", "/jobs/2d/", "/jobs/3d/", "a.b.t3dclf",
         "/jobs/3d/ring plate.q3dsrf", "a.b.t3dcpf"},
        {"folders differing in case are different folders here", "/jobs/Run/", "/jobs/run/", "x.t3dclf",
         "/jobs/run/ring plate.q3dsrf", "x.t3dcpf"},
        {"a list name without extension gets one", "/a/", "/a/", "plain", "ring plate.q3dsrf",
         "plain.t3dcpf"},
    };
    for (const Case& c : cases) {
        Scoped_Hook_Recorder rec;
        Fill(c.source_folder, c.target_folder, c.list_name);
        const std::string path = dir_.Path(c.list_name);
        Write_Raw(path, "an older list\r\n");
        ASSERT_TRUE(Open_QUELM2D_T3DCLF(path, "W")) << c.what;
        EXPECT_EQ(Read_Raw(path),
                  "case 1.t3dccf\r\nring plate.q2dsrf\r\n" + c.line3 + "\r\n" + c.line4 + "\r\n")
            << c.what;
        EXPECT_TRUE(rec.Boxes.empty()) << c.what;
        // Closing calls are allowed, as is no call at all; any other progress code fails the case.
        for (const auto& p : rec.Progress_Calls) EXPECT_EQ(p.Code, PROGRESS_CLOSE) << c.what;
    }
    EXPECT_TRUE(log_.empty());
}

TEST_F(T3DCLF_File_Test, ANameWithALineBreakIsRefusedAndTheOldFileKept) {
    const std::string path = dir_.Path("job.t3dclf");
    struct Case {
        const char* field_name;
        Fixed_Text<T3D_FILES_TEXT_LENGTH>* field;
        int row;
    };
    const Case cases[] = {{"source name", &T3D_Files.Source_Name, 2},
                          {"target folder", &T3D_Files.Target_Folder, 3},
                          {"list name", &T3D_Files.List_Name, 4}};
    for (const Case& c : cases) {
        Scoped_Hook_Recorder rec;
        Fill("/a/", "/a/", "job.t3dclf");
        // Must follow Fill, which would otherwise overwrite the bad text; it also repairs the
        // field spoiled in the previous round.
        T3D_Files_Set(*c.field, "evil\nextra line");
        Write_Raw(path, "old\r\n");
        EXPECT_FALSE(Open_QUELM2D_T3DCLF(path, "W")) << c.field_name;
        ASSERT_EQ(rec.Boxes.size(), 1u) << c.field_name;
        EXPECT_EQ(rec.Boxes[0].Text, Illegal_Box("T3DCLF", path, c.row)) << c.field_name;
        EXPECT_EQ(Read_Raw(path), "old\r\n") << c.field_name;
    }
    EXPECT_TRUE(log_.empty()) << "the list file has no log line";
}

TEST_F(T3DCLF_File_Test, ReadingOnlyOpensAndOtherModesDoNothing) {
    Scoped_Hook_Recorder rec;
    Fill("/a/", "/a/", "job.t3dclf");
    const std::string path = dir_.Path("job.t3dclf");
    Write_Raw(path, "kept\n");
    EXPECT_TRUE(Open_QUELM2D_T3DCLF(path, "R"));
    // The mode is case-sensitive: a small w returns false, writes nothing and shows no box.
    EXPECT_FALSE(Open_QUELM2D_T3DCLF(path, "w"));
    EXPECT_EQ(Read_Raw(path), "kept\n");
    EXPECT_TRUE(rec.Boxes.empty());
    // No box had been shown up to here, so the single one counted next belongs to this missing
    // file.
    EXPECT_FALSE(Open_QUELM2D_T3DCLF(dir_.Path("missing.t3dclf"), "R"));
    EXPECT_EQ(rec.Boxes.size(), 1u) << "the failed open is explained";
    ASSERT_FALSE(rec.Wait_Cursor_Calls.empty());
    EXPECT_FALSE(rec.Wait_Cursor_Calls.back()) << "the wait cursor is restored";
}

} // namespace
