// Opening a file by its extension: which branch and analysis kind a path gets, the completion of a
// name typed without extension, and the record work of opening a project (a tiny project written by
// the file writers), a result and a model.
#include "files/open_by_extension.h"

#include "files/project_list_files.h"
#include "files/q2dprj_file.h"
#include "files/q2dscf_access.h"
#include "files/q2dsif_access.h"
#include "files/q3dscf_access.h"
#include "files/q3dsif_access.h"
#include "files/workspace_import.h"
#include "model/module_init.h"
#include "model/records/post_record.h"
#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"
#include "model/records/workspace_module.h"
#include "model/shell/file_dialog_names.h"
#include "platform/folders.h"
#include "platform/recorder.h"
#include "tests/files/tiny_project_files.h"
#include "tests/platform/settings_env.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <set>

namespace {

namespace fs = std::filesystem;

// Brings the global records these tests share back to their starting state. The recent list is
// cleared entry by entry, so a test can tell whether opening a file added to it.
void Reset_Records() {
    Init_Modules(2);
    PM2D_Free();
    Q3DSIF_Reset();
    PRJ_Init_Info(PRJ_Scratch.Info);
    for (auto& e : File_Names.Table[FILE_NAME_TABLE_RECENT]) File_Name_Entry_Clear(e);
}

} // namespace

TEST(Open_Branch_Of, TheFileNamesExtensionChoosesTheBranchAndTheKind) {
    struct Case {
        const char* Path;
        Open_Branch Branch;
        // The size is the dimension, 2 or 3. The sign tells apart results that share a branch:
        // .q3dsrf gives 3, while .e3ddrf and .e3dsrf give -3.
        std::int32_t Kind;
    };
    const Case cases[] = {
        {"/w/case.q3dprj", Open_Branch::Project_3D, 3},
        {"/W/CASE1.Q3DPRJ", Open_Branch::Project_3D, 3},
        {"/w/case.q3dsrf", Open_Branch::Result_3D, 3},
        {"/w/case.e3ddrf", Open_Branch::Result_3D, -3},
        {"/w/case.e3dsrf", Open_Branch::Result_3D, -3},
        {"/w/case.q2dprj", Open_Branch::Project_2D, 2},
        {"/w/case.prj", Open_Branch::Project_2D, 2},
        {"/w/Case.Prj", Open_Branch::Project_2D, 2},
        {"/w/case.q2dsrf", Open_Branch::Result_2D, 2},
        {"/w/case.e2ddrf", Open_Branch::Result_2D, -2},
        {"/w/case.e2dsrf", Open_Branch::Result_2D, -2},
        {"/w/case.srf", Open_Branch::Result_2D, 2},
        {"/w/case.drf", Open_Branch::Result_2D, -2},
        {"/w/Part.STL", Open_Branch::STL, 3},
        {"/w/part.dxf", Open_Branch::DXF, 2},
        {"/w/part.bdf", Open_Branch::BDF, 3},
        {"/w/part.txt", Open_Branch::None, 0},
        {"rf", Open_Branch::None, 0},
        // Without a real extension of the file name no kind is chosen.
        {"/w/myprj", Open_Branch::None, 0},
        {"/w/casesrf", Open_Branch::None, 0},
        {"/w/partstl", Open_Branch::None, 0},
        {"/w/case.q3dprj/result", Open_Branch::None, 0}, // the dot is in a folder's name
        {"/w/case.myprj", Open_Branch::None, 0},
        {"/w/case.q2dprj.bak", Open_Branch::None, 0},
        {"/w/case.", Open_Branch::None, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Open_Branch_Of(c.Path), c.Branch) << c.Path;
        // The branch alone cannot settle the kind, since .srf and .drf both give Result_2D but
        // kinds 2 and -2, so the path is passed as well.
        EXPECT_EQ(Open_Analysis_Kind(Open_Branch_Of(c.Path), c.Path), c.Kind) << c.Path;
    }
}

TEST(Open_Complete_Name, TriesTheSelectedFiltersExtensionsInOrder) {
    std::set<std::string> present;
    std::vector<std::string> tried;
    // Stands in for the disk: it answers from the set and notes each path asked for, which makes
    // the order of the tries visible.
    auto exists = [&](const std::string& p) {
        tried.push_back(p);
        return present.count(p) > 0;
    };
    present = {"/w/case1.q2dprj"};
    EXPECT_EQ(Open_Complete_Name("/w/case1", 1, exists), "/w/case1.q2dprj");
    // The 3-D extension is tried first, and the search stops at the first name that exists.
    EXPECT_EQ(tried, (std::vector<std::string>{"/w/case1.q3dprj", "/w/case1.q2dprj"}));

    present = {"/w/case1.e2dsrf"};
    EXPECT_EQ(Open_Complete_Name("/w/case1", 4, exists), "/w/case1.e2dsrf");
    // Emptied so that the check below proves that filters 5 and 6 add their extension without
    // asking whether the file exists.
    tried.clear();
    EXPECT_EQ(Open_Complete_Name("/w/case1", 5, exists), "/w/case1.stl"); // no test
    EXPECT_EQ(Open_Complete_Name("/w/case1", 6, exists), "/w/case1.dxf");
    EXPECT_TRUE(tried.empty());
    // Only case1.e2dsrf is present, which filter 2 does not accept, so the result is empty.
    // Filters 0 and 7 also give an empty name.
    EXPECT_EQ(Open_Complete_Name("/w/case1", 2, exists), "");
    EXPECT_EQ(Open_Complete_Name("/w/case1", 0, exists), "");
    EXPECT_EQ(Open_Complete_Name("/w/case1", 7, exists), "");

    // Letter case does not matter, and the dot is required: "myprj" ends in known letters but has
    // no extension.
    EXPECT_TRUE(Open_Has_Known_Extension("/w/A.E2DSRF"));
    EXPECT_FALSE(Open_Has_Known_Extension("/w/myprj"));
    EXPECT_FALSE(Open_Has_Known_Extension("/w/model.bdf")); // not offered by the open dialog
}

TEST(Open_Frame_Caption, NameUpToItsLastDotThenCaptionAndDimension) {
    // Only the last dot cuts, so the "v2" in the name stays.
    EXPECT_EQ(Open_Frame_Caption("Cup.v2.q3dprj", "QUELM_2014_SP0", 3), "Cup.v2 - QUELM_2014_SP0 3D");
    // A folder in the given name is not removed.
    EXPECT_EQ(Open_Frame_Caption("/w/Case.srf", "QUELM_2014_SP0", 2), "/w/Case - QUELM_2014_SP0 2D");
    // With the last argument true the extension stays in the caption.
    EXPECT_EQ(Open_Frame_Caption("Case1.q3dsrf", "QUELM_2014_SP0", 3, true),
              "Case1.q3dsrf - QUELM_2014_SP0 3D");
}

class Open_By_Extension_Test : public ::testing::Test {
protected:
    void SetUp() override {
        // The counter separates the tests of one process and the process id separates processes,
        // so no two tests share a folder.
        static int counter = 0;
        folder_ = Temp_Folder() + "open_by_extension_" + std::to_string(::getpid()) + "_" +
                  std::to_string(++counter) + "/";
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        Reset_Records();
    }
    void TearDown() override {
        fs::remove_all(folder_);
        Reset_Records();
    }

    // A tiny 3-D project "Cup" with its project, condition and information files.
    void Write_Project_3D() {
        Write_Tiny_Project_3D(folder_);
        // The records are reset after writing, so whatever a test finds in them later was read
        // from the files.
        Reset_Records();
    }

    std::string folder_;
    // Being a member, it is in place before SetUp runs and lasts until after TearDown.
    Scoped_Settings_Env env_;
};

TEST_F(Open_By_Extension_Test, AProjectFillsBothTablesReadsItsFilesAndEntersTheRecentList) {
    Write_Project_3D();
    Scoped_Hook_Recorder rec;
    Open_Set_Analysis_Kind(3);
    ASSERT_TRUE(Open_Project_Files(folder_ + "Cup.q3dprj", 3));
    EXPECT_TRUE(rec.Boxes.empty());
    for (int t : {FILE_NAME_TABLE_PROJECT, FILE_NAME_TABLE_SAVE_AS})
        for (int s : {1, 2}) {
            EXPECT_EQ(File_Names.Table[t][s].Name.View(), "Cup.q3dprj");
            EXPECT_EQ(File_Names.Table[t][s].Folder.View(), folder_);
        }
    // The result entry in slot 6 takes the project's name with the result extension, although only
    // the project was opened.
    EXPECT_EQ(File_Names.Table[FILE_NAME_TABLE_SAVE_AS][6].Name.View(), "Cup.q3dsrf");
    EXPECT_EQ(File_Names.Table[FILE_NAME_TABLE_RECENT][0].Name.View(), "Cup.q3dprj");
    EXPECT_EQ(PRJ.Info.Type, 3);
    // Comes after the files are read, since the title and the tree checked below are built from
    // what they brought in.
    Open_Build_Project(3);
    EXPECT_EQ(PRJ.Info.Title.View(), "tiny 3-D case");
    EXPECT_GT(PRJ.Tree_Item.nItem, 0);

    // Takes its path from the result entry filled while the project was opened. The result counts
    // as loaded here but has no steps yet.
    Open_Result_Reference();
    EXPECT_EQ(PST.File.View(), folder_ + "Cup.q3dsrf");
    EXPECT_EQ(PST.File_Loaded, 1);
    EXPECT_EQ(PST.Step.nStep, 0);
}

TEST_F(Open_By_Extension_Test, AProjectWhoseFilesDoNotReadLeavesNothingHalfRead) {
    Write_Project_3D();
    // The project file itself is still there, so opening starts normally and fails on one of the
    // files that belong to it.
    fs::remove(folder_ + "Cup.q3dsif");
    Scoped_Hook_Recorder rec;
    Open_Set_Analysis_Kind(3);
    EXPECT_FALSE(Open_Project_Files(folder_ + "Cup.q3dprj", 3));
    EXPECT_FALSE(rec.Boxes.empty()); // the reader said why
    EXPECT_EQ(File_Names.Table[FILE_NAME_TABLE_PROJECT][4].Flag, 0);
    // A project that failed to open must not be offered in the recent list.
    EXPECT_EQ(File_Names.Table[FILE_NAME_TABLE_RECENT][0].Flag, 0);
    // The type is 0 at the end, although kind 3 was set before the call.
    EXPECT_EQ(PRJ.Info.Type, 0);
}

TEST_F(Open_By_Extension_Test, AResultKeepsItsWholePathAndAModelGoesToTheModelTable) {
    // Without a form argument the entry keeps the path in one piece, and its upper-case extension
    // is not changed.
    Open_Result_Entries(folder_ + "Run.E2DSRF");
    for (int t : {FILE_NAME_TABLE_PROJECT, FILE_NAME_TABLE_SAVE_AS}) {
        EXPECT_EQ(File_Name_Entry_Path(File_Names.Table[t][6]), folder_ + "Run.E2DSRF");
        EXPECT_EQ(File_Names.Table[t][6].Flag, 1);
    }
    Open_Result_Reference();
    EXPECT_EQ(PST.File.View(), folder_ + "Run.E2DSRF");
    // A named result: name and folder apart, the same path.
    Open_Result_Entries(folder_ + "Run.E2DSRF", Result_Entry_Form::Name_And_Folder);
    for (int t : {FILE_NAME_TABLE_PROJECT, FILE_NAME_TABLE_SAVE_AS}) {
        EXPECT_EQ(File_Names.Table[t][6].Name.View(), "Run.E2DSRF");
        EXPECT_EQ(File_Names.Table[t][6].Folder.View(), folder_);
    }
    // Both forms of the entry must lead to the same result path.
    Open_Result_Reference();
    EXPECT_EQ(PST.File.View(), folder_ + "Run.E2DSRF");

    Open_Model_Entry(folder_ + "Part.STL");
    EXPECT_EQ(File_Names.Table[FILE_NAME_TABLE_MODEL_IN][1].Name.View(), "Part.STL");
    EXPECT_EQ(File_Names.Table[FILE_NAME_TABLE_MODEL_IN][1].Folder.View(), folder_);
    // The opened model is entry 1 of the model table, and File_Kind is 1 to match.
    EXPECT_EQ(File_Names.File_Kind, 1);
}

TEST_F(Open_By_Extension_Test, TheFirstImportedFileChoosesTheDimensionOnlyWhenNoneIsSet) {
    struct Case {
        const char* Name;
        Import_Kind What;
        std::int32_t Kind;
    };
    // These kinds carry no sign: a.e2dsrf gives 2 here, while Open_Analysis_Kind gives -2 for the
    // same extension.
    const Case cases[] = {{"a.stl", Import_Kind::STL, 3},
                          {"A.DXF", Import_Kind::DXF, 2},
                          {"a.bdf", Import_Kind::BDF, 3},
                          {"a.q3dsrf", Import_Kind::SRF, 3},
                          {"a.e2dsrf", Import_Kind::SRF, 2},
                          {"a.srf", Import_Kind::SRF, 2},
                          {"a.igs", Import_Kind::None, 0},
                          {"rf", Import_Kind::None, 0},
                          // Only a real extension of the file name chooses a kind.
                          {"partstl", Import_Kind::None, 0},
                          {"models.stl/part", Import_Kind::None, 0}};
    for (const Case& c : cases) {
        // Starts at a value no case expects, so a 0 shows that the function sets the kind even
        // when it recognises nothing.
        std::int32_t kind = -9;
        EXPECT_EQ(Import_Kind_Of(c.Name, kind), c.What) << c.Name;
        EXPECT_EQ(kind, c.Kind) << c.Name;
    }

    Scoped_Hook_Recorder rec;
    const std::string dxf = folder_ + "missing.dxf";
    // Holds because SetUp has just reset the records; the import below depends on it to choose the
    // dimension.
    ASSERT_TRUE(Open_Analysis_Kind_Unset());
    EXPECT_FALSE(Import_Model_File(dxf)); // the reader reports the missing file
    // The dimension is set from the extension even though the read failed, and the project,
    // workspace and result records all agree on it.
    EXPECT_EQ(PRJ.Info.Type, 2);
    EXPECT_EQ(WSP.Info.Type, 2);
    EXPECT_EQ(PST.Kind, 2);
    // An STL file would choose 3 on its own, but the 2 set by the DXF file is already there.
    EXPECT_FALSE(Import_Model_File(folder_ + "missing.stl"));
    EXPECT_EQ(PRJ.Info.Type, 2); // kept
    // Drops the boxes about the two missing files, so the check below concerns the text file
    // alone.
    rec.Boxes.clear();
    EXPECT_FALSE(Import_Model_File(folder_ + "notes.txt"));
    EXPECT_TRUE(rec.Boxes.empty()); // skipped without a message
}
