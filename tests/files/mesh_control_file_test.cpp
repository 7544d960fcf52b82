#include "files/mesh_control_file.h"

#include "base/io_status.h"
#include "model/shell/file_names.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "tests/files/list_file_test_support.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class Mesh_Control_File_Test : public ::testing::Test {
protected:
    void SetUp() override {
        File_Names_Reset(0);
        Log_Capture(&log_);
    }
    void TearDown() override {
        Log_Capture(nullptr);
        File_Names_Reset(0);
    }
    // The project file's entry of the save table, as save builds it.
    static void Save_Folder(const std::string& folder) {
        File_Names.Table[2][2].Name.Set("Plate.q3dprj");
        File_Names.Table[2][2].Folder.Set(folder);
    }
    Scratch_Folder dir_{"mesh_control_file"};
    std::vector<std::string> log_;
};

TEST_F(Mesh_Control_File_Test, SaveCreatesAnEmptyFileOnceAndNeverTouchesItAgain) {
    Scoped_Hook_Recorder rec;
    Save_Folder(dir_.Folder());
    const std::string file = dir_.Path("user_defined_density.txt");
    ASSERT_TRUE(Open_QUELM3D_Q3DMCF("ignored", "W"));
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(fs::file_size(file), 0u);
    EXPECT_EQ(File_Names.File_Kind, 1);
    ASSERT_EQ(rec.Progress_Calls.size(), 1u);
    EXPECT_EQ(rec.Progress_Calls[0].Code, PROGRESS_CLOSE);

    // The user's data survives the next save.
    Write_Raw(file, "density 1 2 3\r\n");
    rec.Clear();
    ASSERT_TRUE(Open_QUELM3D_Q3DMCF("", "W"));
    EXPECT_EQ(Read_Raw(file), "density 1 2 3\r\n");
    EXPECT_TRUE(rec.Progress_Calls.empty()) << "an existing file leaves the progress dialog alone";
    EXPECT_TRUE(rec.Boxes.empty());

    // Mode R opens the file of the last W and reads nothing.
    EXPECT_TRUE(Open_QUELM3D_Q3DMCF("", "R"));
    EXPECT_EQ(Read_Raw(file), "density 1 2 3\r\n");
    EXPECT_FALSE(Open_QUELM3D_Q3DMCF("", "w"));
    EXPECT_TRUE(rec.Boxes.empty());
    EXPECT_TRUE(log_.empty()) << "the mesh-control file writes no log line";

    // An existing entry is not even opened: under the name sits a folder, which no user (the superuser
    // included) can open for writing, and the save still goes through without a word.
    fs::create_directories(dir_.Path("Taken/user_defined_density.txt"));
    Save_Folder(dir_.Path("Taken/"));
    rec.Clear();
    EXPECT_TRUE(Open_QUELM3D_Q3DMCF("", "W"));
    EXPECT_TRUE(fs::is_directory(dir_.Path("Taken/user_defined_density.txt")));
    EXPECT_TRUE(rec.Boxes.empty());
    EXPECT_TRUE(rec.Progress_Calls.empty());
}

TEST_F(Mesh_Control_File_Test, SaveAsIntoAnotherFolderMakesANewFileThere) {
    Scoped_Hook_Recorder rec;
    Save_Folder(dir_.Folder());
    ASSERT_TRUE(Open_QUELM3D_Q3DMCF("", "W"));
    Write_Raw(dir_.Path("user_defined_density.txt"), "old folder");
    fs::create_directory(dir_.Path("Other Folder"));
    Save_Folder(dir_.Path("Other Folder")); // without its separator
    ASSERT_TRUE(Open_QUELM3D_Q3DMCF("", "W"));
    EXPECT_EQ(fs::file_size(dir_.Path("Other Folder/user_defined_density.txt")), 0u);
    EXPECT_EQ(Read_Raw(dir_.Path("user_defined_density.txt")), "old folder");
    EXPECT_TRUE(rec.Boxes.empty());
}

TEST_F(Mesh_Control_File_Test, FailuresAreExplainedAndNothingIsCreatedElsewhere) {
    Scoped_Hook_Recorder rec;
    // Before the first W there is no path to open.
    EXPECT_FALSE(Open_QUELM3D_Q3DMCF("", "R"));
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(rec.Boxes[0].Text.rfind("The file could not be read : ", 0), 0u);
    EXPECT_NE(rec.Boxes[0].Text.find("\rThe file does not exist.\r\rsevere (29)"), std::string::npos);

    // A folder that does not exist.
    rec.Clear();
    Save_Folder(dir_.Path("missing") + "/");
    EXPECT_FALSE(Open_QUELM3D_Q3DMCF("", "W"));
    ASSERT_EQ(rec.Boxes.size(), 1u);
    // The box names the file and says why before the status text.
    EXPECT_EQ(rec.Boxes[0].Text, IOSTAT_File_Box_Text(dir_.Path("missing") + "/user_defined_density.txt",
                                                      ENOENT, IO_Operation::Open, IO_Purpose::Write));
    EXPECT_EQ(
        rec.Boxes[0].Text.rfind("The file could not be written : " + dir_.Path("missing") +
                                    "/user_defined_density.txt\rThe folder does not exist.\r\rsevere (29)",
                                0),
        0u);
    EXPECT_EQ(rec.Progress_Calls.back().Code, PROGRESS_CLOSE);
    EXPECT_FALSE(fs::exists(dir_.Path("missing")));

    // No project folder: nothing is made in the current folder.
    rec.Clear();
    const fs::path cwd = fs::current_path();
    fs::current_path(dir_.Dir());
    Save_Folder("");
    EXPECT_FALSE(Open_QUELM3D_Q3DMCF("", "W"));
    fs::current_path(cwd);
    EXPECT_EQ(rec.Boxes.size(), 1u);
    EXPECT_FALSE(fs::exists(dir_.Path("user_defined_density.txt")));

    // A folder that cannot take the file, for every user: its name is a regular file's.
    rec.Clear();
    Write_Raw(dir_.Path("plain"), "kept");
    Save_Folder(dir_.Path("plain") + "/");
    EXPECT_FALSE(Open_QUELM3D_Q3DMCF("", "W"));
    EXPECT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(Read_Raw(dir_.Path("plain")), "kept");
    EXPECT_FALSE(fs::exists(dir_.Path("user_defined_density.txt")));
}

} // namespace
