/*
 * Checks the command that copies a project material into the material library, run against a
 * scratch folder and the global PRJ, LIB and File_Names records. SetUp builds one material in
 * kgf/mm^2 with a tree item pointing at it, and a dialog hook stands in for the user's choice. The
 * exported file is read back into LIB.Material and compared with converted values, while the
 * project material must stay byte for byte the same.
 */
#include "files/material_library_file.h"
#include "model/module_init.h"
#include "model/records/library_browser.h"
#include "model/records/project_record.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/file_names.h"
#include "model/tree/material_item_commands.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "tests/files/list_file_test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The to-library command proposes the label in the material library folder and writes the chosen
// file in MPa with model 0 written as model 1, leaving the project material as it was.
class MaterialToLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Module_PRJ(0);
        File_Names_Reset(0);
        Library_Folder[1].Set(dir_.Folder());
        PRJ_Restart_Items(PRJ.Tree_Item, PRJ_Label_Text("P"));
        PRJ_Resize_Material(PRJ.Material, 1);
        Material& m = PRJ.Material(1);
        m.PlasticityModel = 0;
        m.Unit = 1; // kgf/mm^2
        m.YoungsModulus = 100.0;
        m.FormConstants[0] = 10.0;
        m.FormConstants[1] = 0.2;
        m.FormConstants[2] = 0.01;
        // The label holds path characters on purpose, to show what becomes of them in the proposed
        // file name.
        entry = PRJ_Append_Item(PRJ.Tree_Item, PRJ_Label_Text("../Steel/A"), 50, 1, 0) + 1;
        PRJ_Set_Library_Material_Writer([](const std::string& path) { Open_Library_Material(path, "W"); });
    }
    void TearDown() override {
        PRJ_Set_Library_Material_Writer(nullptr);
        PRJ_Set_To_Library_Dialog_Hook(nullptr);
        File_Names_Reset(0);
        Library_Folders_Reset(0);
        Init_Module_PRJ(0);
    }
    Scratch_Folder dir_{"material_to_library"};
    std::int32_t entry = 0;
};

TEST_F(MaterialToLibrary, WritesModelOneInMegapascalAndKeepsTheProjectMaterial) {
    Scoped_Hook_Recorder rec;
    std::vector<std::string> proposed;
    PRJ_Set_To_Library_Dialog_Hook([&] {
        EXPECT_EQ(File_Names.File_Kind, 1);
        const File_Name_Entry& e = File_Names.Table[FILE_NAME_TABLE_LIBRARY][1];
        proposed.push_back(File_Name_Entry_Path(e));
        EXPECT_EQ(e.Flag, 1); // the dialog proposes folder and name
    });
    const Material before = PRJ.Material(1);
    PRJ_Tree_Target item{0, entry - 1};
    PRJ_Material_To_Library(item);

    // The label "../Steel/A" loses its dots and slashes, so the proposal stays inside the library
    // folder.
    const std::string path = dir_.Folder() + "SteelA";
    ASSERT_EQ(proposed, (std::vector<std::string>{path}));
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_TRUE(rec.Boxes.empty());
    EXPECT_EQ(std::memcmp(&PRJ.Material(1), &before, sizeof before), 0);

    // Reading back fills LIB.Material from the file, so the checks below see what was written.
    ASSERT_TRUE(Open_Library_Material(path, "R"));
    EXPECT_EQ(LIB.Material.PlasticityModel, 1);
    EXPECT_EQ(LIB.Material.Unit, 2);
    // 100 kgf/mm^2 times 9.80665 gives 980.665 MPa; the second form constant, 0.2, is not scaled.
    EXPECT_DOUBLE_EQ(LIB.Material.YoungsModulus, 980.665);
    EXPECT_DOUBLE_EQ(LIB.Material.FormConstants[0], 98.0665);
    EXPECT_EQ(LIB.Material.FormConstants[1], 0.2);
}

TEST_F(MaterialToLibrary, CancelledOrWithoutDialogWritesNothing) {
    PRJ_Tree_Target item{0, entry - 1};
    PRJ_Material_To_Library(item); // no dialog installed: cancelled
    // A File_Kind of 0 left by the hook means cancelled; the first test leaves it at 1 and the
    // file is written.
    PRJ_Set_To_Library_Dialog_Hook([] { File_Names.File_Kind = 0; });
    PRJ_Material_To_Library(item);
    EXPECT_TRUE(std::filesystem::is_empty(dir_.Dir()));
    EXPECT_EQ(PRJ.Material(1).Unit, 1);
}

} // namespace
