// The save of a project's file family: member names from the chosen name, the solver output files
// carried over to a new name, the files a save writes and a failed save reported as failed.
#include "files/project_save.h"
#include "files/q3dsif_access.h"
#include "model/module_init.h"
#include "model/records/job_module.h"
#include "model/records/post_record.h"
#include "model/records/process_settings.h"
#include "model/records/project_info.h"
#include "model/records/project_record.h"
#include "model/shell/file_names.h"
#include "model/shell/recent_files.h"
#include "platform/folders.h"
#include "platform/recorder.h"
#include "tests/model/project_3d_fixture.h"
#include "tests/platform/settings_env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Fills one slot of the global name table directly, with Flag 1 as the mark of a used entry.
// Callers pass the folder with its trailing slash, because the paths expected below are folder and
// name joined with nothing between them.
void Set_Entry(int table, int entry, const std::string& name, const std::string& folder) {
    File_Name_Entry& e = File_Names.Table[table][entry];
    e.Name.Set(name);
    e.Folder.Set(folder);
    e.Flag = 1;
}

// Binary mode keeps every \r\n as it is on disk, which the byte-exact comparison of the saved text
// needs. A file that cannot be opened gives an empty string rather than an error.
std::string Project_Save_Read_All(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The unnamed stream is closed at the end of the statement, so the text is on disk before the next
// call looks for it. An existing file is truncated. A failure to open goes unreported, so the
// folder must exist first.
void Write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class ProjectSave : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        // The process ID keeps test programs running at the same time apart, and the counter does
        // the same for the tests within one program.
        folder = Temp_Folder() + "project_save_" + std::to_string(::getpid()) + "_" +
                 std::to_string(++counter) + "/";
        // Process IDs are reused, so a folder left by an aborted run may already have this name.
        fs::remove_all(folder);
        fs::create_directories(folder);
        Init_Modules(1);
        File_Names_Reset(0);
        // The tests read the first recent entry both as set and as unset, so each must start from
        // an empty list.
        for (File_Name_Entry& e : File_Names.Table[FILE_NAME_TABLE_RECENT]) File_Name_Entry_Clear(e);
        Q3DSIF_Reset();
        PM2D_Free();
    }
    void TearDown() override {
        ::chmod(folder.c_str(), 0700);
        // The modules and name tables are global, so they are reset after the files are gone and
        // nothing of this test reaches the next.
        fs::remove_all(folder);
        Init_Modules(1);
        File_Names_Reset(0);
    }

    // A project with one stage under the root: what the tree of a new project holds. Returns the
    // stage's ID.
    std::int32_t Small_Project(bool two_d) {
        PRJ_Init_Info(PRJ.Info);
        PRJ.Info.Type = two_d ? 2 : 3;
        PRJ.Info.Problem = 1;
        PRJ.Info.Simulation = two_d ? 1 : 4;
        const std::int32_t root = project_3d_fixture::Start_Tree();
        // The stage hangs directly under the root. Its ID serves as the parent when a test adds
        // further items.
        return project_3d_fixture::Add(root, PRJ_ITEM_STAGE, 1);
    }

    std::string folder;
    // Both scoped members are constructed before SetUp and destroyed after TearDown, so the
    // settings environment and the recorder cover the whole test, including the choice of the
    // temporary folder. Message boxes are collected in rec.Boxes.
    Scoped_Settings_Env env;
    Scoped_Hook_Recorder rec;
};

// Slot 1 holds the chosen name and slots 2 to 8 are derived from it. Only the part after the last
// dot is dropped: "a.b.c" as a 2-D project gives the base "a.b" and so "a.b.q2dprj". The script is
// the member whose extension does not depend on the dimension.
TEST_F(ProjectSave, FamilyNamesFollowTheChosenNameInItsFolder) {
    struct Case {
        const char* Chosen;
        bool Two_D;
        const char* Project;
        const char* Script;
        const char* List;
    } cases[] = {
        {"Press.q3dprj", false, "Press.q3dprj", "Press.sh", "Press.q3dslf"},
        {"a.b.c", true, "a.b.q2dprj", "a.b.sh", "a.b.q2dslf"},
        // Without a dot the name keeps its base, so two such projects in one folder stay apart.
        {"Press", false, "Press.q3dprj", "Press.sh", "Press.q3dslf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Chosen);
        Set_Entry(PROJECT_SAVE_TABLE, 1, c.Chosen, folder);
        Project_Family_Names(c.Two_D);
        EXPECT_EQ(Project_Entry_Path(PROJECT_SAVE_TABLE, 2), folder + c.Project);
        EXPECT_EQ(Project_Entry_Path(PROJECT_SAVE_TABLE, 3), folder + c.Script);
        EXPECT_EQ(Project_Entry_Path(PROJECT_SAVE_TABLE, 8), folder + c.List);
        for (int s = 2; s <= 8; ++s) EXPECT_EQ(File_Names.Table[PROJECT_SAVE_TABLE][s].Flag, 1);
    }
    // The last case left the names of "Press" in the save table. Copying 2 to 5 brings the .q3dsif
    // name into the open table, while slot 6, a solver output, stays empty as SetUp left it.
    Project_Family_Copy(2, 5);
    EXPECT_EQ(Project_Entry_Path(PROJECT_OPEN_TABLE, 5), folder + "Press.q3dsif");
    EXPECT_EQ(Project_Entry_Path(PROJECT_OPEN_TABLE, 6), "");
}

TEST_F(ProjectSave, SolverOutputFilesFollowANewNameOnly) {
    for (const char* ext : {"q3dsrf", "q3dspf", "q3djob"})
        Write(folder + "old." + ext, std::string("old ") + ext);
    // The open table names the source and the save table the target: slot 6 for the .q3dsrf file,
    // slot 7 for the .q3dspf file. No slot is set for the .q3djob file, so its copy has to derive
    // both names from the others.
    Set_Entry(PROJECT_OPEN_TABLE, 6, "old.q3dsrf", folder);
    Set_Entry(PROJECT_OPEN_TABLE, 7, "old.q3dspf", folder);

    // The same name: nothing copied.
    Set_Entry(PROJECT_SAVE_TABLE, 6, "old.q3dsrf", folder);
    Set_Entry(PROJECT_SAVE_TABLE, 7, "old.q3dspf", folder);
    EXPECT_TRUE(Copy_SRF_File(1) && Copy_SPF_File(1) && Copy_JOB_File(1));
    // The iterator distance counts the folder's direct entries. Three sources were written, so a
    // copy under any new name would make it four.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 3);

    // Another spelling is another file on this system: copied (an existing target is replaced).
    Write(folder + "Old.q3dsrf", "stale");
    Set_Entry(PROJECT_SAVE_TABLE, 6, "Old.q3dsrf", folder);
    Set_Entry(PROJECT_SAVE_TABLE, 7, "Old.q3dspf", folder);
    EXPECT_TRUE(Copy_SRF_File(1) && Copy_SPF_File(1) && Copy_JOB_File(1));
    EXPECT_EQ(Project_Save_Read_All(folder + "Old.q3dsrf"), "old q3dsrf");
    EXPECT_EQ(Project_Save_Read_All(folder + "Old.q3dspf"), "old q3dspf");
    EXPECT_EQ(Project_Save_Read_All(folder + "Old.q3djob"), "old q3djob");
    EXPECT_TRUE(rec.Boxes.empty());

    // A missing source: nothing copied, no message, no failure.
    Set_Entry(PROJECT_OPEN_TABLE, 6, "none.q3dsrf", folder);
    Set_Entry(PROJECT_SAVE_TABLE, 6, "new.q3dsrf", folder);
    EXPECT_TRUE(Copy_SRF_File(1) && Copy_JOB_File(1));
    EXPECT_FALSE(fs::exists(folder + "new.q3dsrf"));
    EXPECT_TRUE(rec.Boxes.empty());
}

// A regular file stands where the folder should be. This also fails for a privileged user, whom
// permission bits would not stop.
TEST_F(ProjectSave, ACopyIntoAnUnusableFolderFailsAndSaysSo) {
    Write(folder + "old.q3dsrf", "result");
    Write(folder + "blocker", "a file where the target folder should be");
    Set_Entry(PROJECT_OPEN_TABLE, 6, "old.q3dsrf", folder);
    Set_Entry(PROJECT_SAVE_TABLE, 6, "new.q3dsrf", folder + "blocker/");
    EXPECT_FALSE(Copy_SRF_File(1));
    ASSERT_EQ(rec.Boxes.size(), 1u);
    // A result of 0 from rfind with start 0 means the text begins with this string, so the message
    // may carry further detail after it.
    EXPECT_EQ(rec.Boxes[0].Text.rfind(
                  "The file could not be written : " + folder +
                      "blocker/new.q3dsrf\rThe folder does not exist: a part of its path is a file.",
                  0),
              0u)
        << rec.Boxes[0].Text;
}

TEST_F(ProjectSave, ASaveWritesTheWholeFamilyAndTheAfterSaveRecords) {
    for (bool two_d : {false, true}) {
        SCOPED_TRACE(two_d ? "2-D" : "3-D");
        // The script name and the density file name are the same for both dimensions. Without
        // emptying the folder, the 2-D pass would find user_defined_density.txt from the 3-D pass
        // and fail.
        fs::remove_all(folder);
        fs::create_directories(folder);
        Small_Project(two_d);
        Set_Entry(PROJECT_SAVE_TABLE, 1, "Part.prj", folder);
        Project_Family_Names(two_d);
        Project_Family_Copy(2, 5);
        ASSERT_TRUE(Project_Save_Files(two_d)) << (rec.Boxes.empty() ? "" : rec.Boxes[0].Text);
        const char* d = two_d ? "q2d" : "q3d";
        for (const char* ext : {"prj", "scf", "sif", "slf"})
            EXPECT_TRUE(fs::exists(folder + "Part." + d + ext)) << ext;
        EXPECT_TRUE(fs::exists(folder + "Part.sh"));
        EXPECT_EQ(fs::exists(folder + "user_defined_density.txt"), !two_d);
        // Slot 8 lies outside the range 2 to 5 copied above, so it is the save itself that has to
        // enter the list file in the open table.
        EXPECT_EQ(Project_Entry_Path(PROJECT_OPEN_TABLE, 8), folder + "Part." + d + "slf");

        Project_After_Save(true);
        Project_Result_Reference();
        // The recent list gets the derived project name, in the second pass ahead of the 3-D one,
        // whereas PRJ.Info.File_Name keeps the name as chosen, "Part.prj".
        EXPECT_EQ(File_Names.Table[FILE_NAME_TABLE_RECENT][0].Name.View(), std::string("Part.") + d + "prj");
        EXPECT_EQ(PRJ.Info.File_Name.View(), "Part.prj");
        // The result path is set from the family name alone; the test never creates a result file.
        EXPECT_EQ(PST.File.View(), folder + "Part." + d + "srf");
        EXPECT_EQ(PST.File_Loaded, 1);
        EXPECT_EQ(JOB.Job.RunState, JOB_STATE_AFTER_SAVE);
        EXPECT_EQ(JOB.Job.JobPath.View(), folder + "Part." + d + "job");
        EXPECT_EQ(Project_Saved_Caption("QUELM_2014_SP0", two_d),
                  std::string("Part - QUELM_2014_SP0") + (two_d ? " 2D" : " 3D"));
    }
}

// The solver reads one workpiece under the header code of its kind; a workpiece group that holds no
// model is such a workpiece, without geometry: code 0 and its control line.
TEST_F(ProjectSave, AWorkpieceGroupWithoutAModelIsSavedAsOneWorkpieceWithoutGeometry) {
    project_3d_fixture::Add(Small_Project(false), PRJ_ITEM_WORKPIECE, 0);
    Set_Entry(PROJECT_SAVE_TABLE, 1, "Part.q3dprj", folder);
    Project_Family_Names(false);
    Project_Family_Copy(2, 5);
    ASSERT_TRUE(Project_Save_Files(false)) << (rec.Boxes.empty() ? "" : rec.Boxes[0].Text);
    const std::string text = Project_Save_Read_All(folder + "Part.q3dsif");
    // The 88 characters are an empty line (2), three fields of width 8 with line end (26), another
    // empty line (2) and seven fields of width 8 with line end (58).
    EXPECT_EQ(text.substr(0, 88), "\r\n       1       0       0\r\n\r\n"
                                  "       0       0       0       0       0       0       0\r\n");

    // It reads back as no workpiece, and the rest of the file as written.
    PM3D.SCF.Version = 60;
    ASSERT_TRUE(Open_QUELM3D_Q3DSIF(folder + "Part.q3dsif", "R"))
        << (rec.Boxes.empty() ? "" : rec.Boxes[0].Text);
    EXPECT_EQ(PM3D.SIF.nWorkpiece, 0);
    EXPECT_EQ(PM3D.SIF.nDie, 0);
    EXPECT_TRUE(rec.Boxes.empty());
}

// Every file in a folder with its contents.
std::map<std::string, std::string> Folder_Contents(const std::string& folder) {
    // Keyed by full path, two maps are equal only if no entry was added, removed or changed,
    // whatever order the directory is read in. Folders are entered with a mark, so even an empty
    // new one shows.
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        files[e.path().string()] =
            e.is_regular_file() ? Project_Save_Read_All(e.path().string()) : "<folder>";
    return files;
}

TEST_F(ProjectSave, AFailedSaveShowsOneMessageNamingTheFileAndWritesNothing) {
    struct Case {
        const char* What;
        const char* Folder;  // below the test folder
        const char* Blocked; // a folder made where this member should go
        const char* Named;   // the file the message names
        const char* Reason;
    } cases[] = {
        {"a folder that does not exist", "missing/", "", "missing/Part.q3dprj", "The folder does not exist."},
        {"a folder under a regular file", "plain/", "", "plain/Part.q3dprj",
         "The folder does not exist: a part of its path is a file."},
        {"the last member cannot be replaced", "", "Part.q3dslf", "Part.q3dslf", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        fs::remove_all(folder);
        fs::create_directories(folder);
        Write(folder + "plain", "a file where a folder should be");
        // A former save of the same family, whose files must stay as they were.
        Small_Project(false);
        Set_Entry(PROJECT_SAVE_TABLE, 1, "Part.q3dprj", folder);
        Project_Family_Names(false);
        ASSERT_TRUE(Project_Save_Files(false));
        // With this member gone beforehand, a failing save that still creates it shows up as an
        // extra entry.
        fs::remove(folder + "Part.q3dsif");
        if (*c.Blocked) {
            fs::remove(folder + c.Blocked);
            // The inner folder keeps the blocking one from being empty, so a plain remove or
            // rename cannot clear it away to make room for the file.
            fs::create_directories(folder + c.Blocked + "/keep");
        }
        // The snapshot comes after all preparation, so any difference found later is due to the
        // failing save.
        const auto before = Folder_Contents(folder);

        // A changed title makes a rewritten project file differ from the former one; with equal
        // data a replacement could pass unnoticed.
        PRJ.Info.Title.Set("changed since");
        Set_Entry(PROJECT_SAVE_TABLE, 1, "Part.q3dprj", folder + c.Folder);
        Project_Family_Names(false);
        // The box count below must cover the failing save alone.
        rec.Clear();
        EXPECT_FALSE(Project_Save_Files(false));
        ASSERT_EQ(rec.Boxes.size(), 1u);
        // For the blocked member Reason is empty, so only the file name and the separator after it
        // are checked, not the wording of the cause.
        const std::string head = "The file could not be written : " + folder + c.Named + "\r" + c.Reason;
        EXPECT_EQ(rec.Boxes[0].Text.rfind(head, 0), 0u) << rec.Boxes[0].Text;
        // The third case is the strictest: the member that fails is the list file, and the other
        // members must still hold their former contents.
        EXPECT_EQ(Folder_Contents(folder), before); // nothing replaced, nothing half, no temporaries
        EXPECT_EQ(File_Names.Table[FILE_NAME_TABLE_RECENT][0].Flag, 0);
        EXPECT_EQ(PM3D.SIF.Problem, 0); // the assembled records are released on the way out
    }
}

TEST_F(ProjectSave, ResultMovedAndPostDataEmptied) {
    Set_Entry(PROJECT_SAVE_TABLE, 6, "Part.q3dsrf", folder);
    PST.File.Set(folder + "Part.q3dsrf");
    EXPECT_FALSE(Project_Result_Moved());
    // Only the case of one letter differs, yet this counts as another file, in line with the copy
    // functions.
    PST.File.Set(folder + "part.q3dsrf");
    EXPECT_TRUE(Project_Result_Moved());

    PST_Resize_WPCS(PST.WPCS, 2);
    // The fields get values other than zero first, so that the zeros below can only come from the
    // emptying call.
    PST.Step.nStep = 4;
    PST.Variable = 7;
    PST.File_Loaded = 1;
    Project_Post_Data_Empty();
    EXPECT_EQ(PST.nWPCS, 0);
    EXPECT_EQ(PST.Step.nStep, 0);
    EXPECT_EQ(PST.Variable, 0);
    EXPECT_EQ(PST.File_Loaded, 0);
    EXPECT_EQ(PST.File.View(), "");
}

} // namespace
