// The writers of the auxiliary analyses' case files fail alike: a folder that cannot be written or a
// path that its 261-character field cannot hold is refused with a message, the writer returns false
// (a launch stops there), and nothing is left on disk half-written.
#include "files/batch_files.h"
#include "files/e2ddcf_file.h"
#include "files/e2ddif_file.h"
#include "files/e2ddlf_file.h"
#include "files/e2dscf_file.h"
#include "files/e2dsif_file.h"
#include "files/e3ddcf_file.h"
#include "files/e3ddif_file.h"
#include "files/e3ddlf_file.h"
#include "files/e3dslf_file.h"
#include "files/t3dccf_file.h"
#include "files/t3dclf_file.h"
#include "mesh/analysis_records.h"
#include "model/post_view/t3d_files.h"
#include "platform/recorder.h"
#include "tests/files/list_file_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Pairs a function with its name, which each expectation prints so that a failure inside a loop
// tells which writer broke.
struct Writer {
    const char* name;
    bool (*open)(std::string_view path, std::string_view mode);
};

// The tests loop over this table, so a new writer with the same signature is covered by adding a
// row. It must then meet all the shared rules: modes "W" and "R", one box per failure, and the old
// file kept.
const Writer WRITERS[] = {
    {"Open_QUELM3D_E3DDIF", Open_QUELM3D_E3DDIF},       {"Open_QUELM3D_E3DSIF", Open_QUELM3D_E3DSIF},
    {"Open_QUELM2D_E2DDIF", Open_QUELM2D_E2DDIF},       {"Open_QUELM3D_E3DDCF", Open_QUELM3D_E3DDCF},
    {"Open_QUELM3D_E3DSCF", Open_QUELM3D_E3DSCF},       {"Open_QUELM2D_E2DDLF", Open_QUELM2D_E2DDLF},
    {"Open_QUELM2D_E2DSLF", Open_QUELM2D_E2DSLF},       {"Save_As_QUELM3D_E3DBAT", Save_As_QUELM3D_E3DBAT},
    {"Save_As_QUELM2D_E2DBAT", Save_As_QUELM2D_E2DBAT}, {"Save_As_QUELM2D_T3DBAT", Save_As_QUELM2D_T3DBAT},
    {"Open_QUELM2D_T3DCCF", Open_QUELM2D_T3DCCF},       {"Open_QUELM3D_E3DDLF", Open_QUELM3D_E3DDLF},
    {"Open_QUELM3D_E3DSLF", Open_QUELM3D_E3DSLF},       {"Open_QUELM2D_E2DDCF", Open_QUELM2D_E2DDCF},
    {"Open_QUELM2D_E2DSCF", Open_QUELM2D_E2DSCF},       {"Open_QUELM2D_E2DSIF", Open_QUELM2D_E2DSIF},
    {"Open_QUELM2D_T3DCLF", Open_QUELM2D_T3DCLF},
};

class Elastic_Files_Failures : public ::testing::Test {
protected:
    // The writers read their names from global records. These are cleared first and then given the
    // names that some writers need, so a failure in a test comes from the path or the disk and not
    // from an empty record.
    void SetUp() override {
        E3D_Clear(E3D);
        E2D_Clear(E2D);
        T3D_Files_Clear(T3D_Files);
        // Names that let every writer write.
        E3D.Die_Run.File_Name.Set("die1");
        E2D.Die_Run.File_Name.Set("die1");
        T3D_Files_Set(T3D_Files.List_Name, "ring_2d3d.t3dclf");
        T3D_Files_Set(T3D_Files.Target_Name, "ring_2d3d.q3dsrf");
    }
    void TearDown() override {
        E3D_Clear(E3D);
        E2D_Clear(E2D);
        T3D_Files_Clear(T3D_Files);
    }
    // Lists the whole scratch folder, so a leftover temporary file is found whatever its name. The
    // order of directory entries is unspecified; the callers expect a single entry and need no
    // sorting.
    std::vector<std::string> Folder_Entries() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir_.Dir()))
            names.push_back(e.path().filename().string());
        return names;
    }
    Scratch_Folder dir_{"elastic_files_failures"};
};

TEST_F(Elastic_Files_Failures, EveryWriterWritesWhereItCan) {
    for (const Writer& w : WRITERS) {
        Scoped_Hook_Recorder rec;
        const std::string path = dir_.Path("case.out");
        // All writers share one path. Without the removal, the file of the previous writer would
        // satisfy the exists check.
        std::filesystem::remove(path);
        EXPECT_TRUE(w.open(path, "W")) << w.name;
        EXPECT_TRUE(std::filesystem::exists(path)) << w.name;
        EXPECT_TRUE(rec.Boxes.empty()) << w.name;
        // Reads back what this same writer has just written, so this line depends on the "W" call
        // above.
        EXPECT_TRUE(w.open(path, "R")) << w.name;
        EXPECT_FALSE(w.open(path, "w")) << w.name << ": a mode other than W or R does nothing";
    }
}

// A path under a regular file cannot be created by anyone, the superuser included.
TEST_F(Elastic_Files_Failures, AFolderThatCannotBeWrittenIsReportedAndLeavesNothing) {
    Write_Raw(dir_.Path("plain"), "a regular file\n");
    for (const Writer& w : WRITERS) {
        Scoped_Hook_Recorder rec;
        // "plain" is a file, so "plain/case.out" has no folder to lie in, and the open fails
        // without any change of permissions.
        const std::string path = dir_.Path("plain") + "/case.out";
        EXPECT_FALSE(w.open(path, "W")) << w.name;
        ASSERT_EQ(rec.Boxes.size(), 1u) << w.name;
        EXPECT_NE(rec.Boxes[0].Text.find(path), std::string::npos) << w.name << ": the box names the file";
        EXPECT_EQ(Folder_Entries(), std::vector<std::string>{"plain"}) << w.name;
        // A writer that shows no progress passes as well; one that does must end with the close
        // code, or the display would stay up after the failure.
        EXPECT_EQ(rec.Progress_Calls.empty() ? PROGRESS_CLOSE : rec.Progress_Calls.back().Code,
                  PROGRESS_CLOSE)
            << w.name;
    }
}

TEST_F(Elastic_Files_Failures, AFailingDiskKeepsTheOldFileAndNoTemporaryFile) {
    const std::string path = dir_.Path("case.out");
    for (const Writer& w : WRITERS) {
        // Restored for each writer, so that every round starts from the same old content.
        Write_Raw(path, "the old file\r\n");
        Scoped_Hook_Recorder rec;
        {
            Failing_Replace fail(Replace_Step::Write);
            EXPECT_FALSE(w.open(path, "W")) << w.name;
        }
        EXPECT_EQ(rec.Boxes.size(), 1u) << w.name;
        EXPECT_EQ(Read_Raw(path), "the old file\r\n") << w.name;
        // The exact list shows both that the old file is there and that no temporary file is left
        // beside it.
        EXPECT_EQ(Folder_Entries(), std::vector<std::string>{"case.out"}) << w.name;
    }
}

// A path is never cut to its field: one character beyond it is refused before anything is opened.
TEST_F(Elastic_Files_Failures, APathBeyondItsFieldIsRefusedNeverCut) {
    const std::string folder = dir_.Folder();
    // The lengths below are unsigned, so a folder longer than 256 characters would wrap round to a
    // huge count. Under 200, at least 57 letters remain for the name.
    ASSERT_LT(folder.size(), 200u);
    // The length comes out at 260 for any folder: with 40 characters, 260 - 40 - 4 = 216 letters
    // follow, and ".out" adds the last 4.
    const std::string fits = folder + std::string(260 - folder.size() - 4, 'p') + ".out";
    const std::string beyond = folder + std::string(261 - folder.size() - 4, 'p') + ".out";
    ASSERT_EQ(fits.size(), 260u);
    for (const Writer& w : WRITERS) {
        // Removed in each round so that every writer has to create the longest path itself.
        std::filesystem::remove(fits);
        {
            Scoped_Hook_Recorder rec;
            EXPECT_TRUE(w.open(fits, "W")) << w.name;
            EXPECT_TRUE(rec.Boxes.empty()) << w.name;
        }
        Scoped_Hook_Recorder rec;
        EXPECT_FALSE(w.open(beyond, "W")) << w.name;
        EXPECT_FALSE(w.open(beyond, "R")) << w.name;
        ASSERT_EQ(rec.Boxes.size(), 2u) << w.name;
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // that the text begins with this sentence.
        EXPECT_EQ(rec.Boxes[0].Text.rfind("severe : The filepath exceeds 260 characters.", 0), 0u) << w.name;
        EXPECT_FALSE(std::filesystem::exists(beyond)) << w.name;
        // Cut to 260 characters, the path would end in ".ou"; a file of that name would mean that
        // the path had been shortened instead of refused.
        EXPECT_FALSE(std::filesystem::exists(beyond.substr(0, 260))) << w.name;
    }
}

} // namespace
