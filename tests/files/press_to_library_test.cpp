// A workspace press stored in the press library and taken back: the file holds N and mm whatever the
// workspace's units, and a press taken from the library comes in the workspace's units.
#include "files/press_library_file.h"

#include "model/module_init.h"
#include "model/records/library_browser.h"
#include "model/records/workspace_module.h"
#include "model/records/workspace_rows.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/file_names.h"
#include "model/workspace/press_list_commands.h"
#include "model/workspace/record_openers.h"
#include "platform/recorder.h"
#include "tests/files/list_file_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

class PressToLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Module_WSP(0);
        File_Names_Reset(0);
        Library_Folder[3].Set(dir_.Folder());
        Set_Press_To_Library_Dialog_Hook([] {}); // takes the proposed file
        Set_Library_Press_Writer([](const std::string& path) { Open_Library_Press(path, "W"); });
        WSP_Set_Library_File_Chooser([this] {
            File_Name_Entry_Store_Path(File_Names.Table[FILE_NAME_TABLE_LIBRARY][File_Names.File_Kind],
                                       chosen);
        });
        WSP_Set_Library_Reader(3, [](const std::string& path) { return Press_Library_Pick(path); });
    }
    void TearDown() override {
        Set_Press_To_Library_Dialog_Hook(nullptr);
        Set_Library_Press_Writer(nullptr);
        WSP_Set_Library_File_Chooser(nullptr);
        WSP_Set_Library_Reader(3, nullptr);
        File_Names_Reset(0);
        Library_Folders_Reset(0);
        Init_Module_WSP(0);
    }
    // A workspace hammer row in unit system `unit` with the load `load`.
    static void Add_Hammer(int unit, double load) {
        WSP_Resize_Press(WSP.Press, WSP.nPress, WSP.nPress + 1);
        Press& p = WSP.Press(WSP.nPress);
        p.PressModel = 3;
        p.Unit = static_cast<std::uint8_t>(unit);
        p.PressTable[0] = 1.5;
        p.PressTable[4] = load;
        p.Hammer_I1 = 10;
        p.Hammer_I2 = 5;
        WSP_List_Append_Row("Hammer 1t", 63, WSP.nPress, "Hammer Die", "Press");
    }
    Scratch_Folder dir_{"press_to_library"};
    std::string chosen;
};

TEST_F(PressToLibrary, AHammerLoadGoesToNewtonsAndComesBackInTheWorkspaceUnits) {
    Scoped_Hook_Recorder rec;
    const double load = 1234.5678;
    WSP.Info.Unit = 1;
    Add_Hammer(1, load);
    WSP_Press_To_Library(0);
    const std::string path = dir_.Folder() + "Hammer 1t";
    const std::string text = Read_Raw(path);
    EXPECT_NE(text.find("*Unit\r\n      2\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" 1.2106974E+04 "), std::string::npos) << "1234.5678 kgf in N: " << text;
    EXPECT_EQ(WSP.Press(1).PressTable[4], load) << "the workspace press keeps its own units";
    EXPECT_EQ(WSP.Press(1).Unit, 1);

    // Taken back into a kgf workspace: the load divided again, to the file's eight digits.
    chosen = path;
    WSP_New_Press_From_Library();
    ASSERT_EQ(WSP.nPress, 2);
    const Press& back = WSP.Press(2);
    EXPECT_EQ(back.Name.View(), "Hammer 1t");
    EXPECT_EQ(back.FromLibrary, 1);
    EXPECT_EQ(back.Unit, 1);
    EXPECT_NEAR(back.PressTable[4], load, load * 1e-7);
    EXPECT_EQ(back.PressTable[0], 1.5);
    EXPECT_EQ(back.Hammer_I1, 10);
    EXPECT_EQ(WSP.WSP_List.nList, 2);
    EXPECT_EQ(std::string(WSP.WSP_List.Name(2).View()), "Hammer 1t");

    // Into an N workspace it stays as the file holds it; a file without a unit line is taken unscaled.
    WSP.Info.Unit = 2;
    WSP_New_Press_From_Library();
    ASSERT_EQ(WSP.nPress, 3);
    EXPECT_EQ(WSP.Press(3).PressTable[4], 12106.974);
    EXPECT_EQ(WSP.Press(3).Unit, 2);
    WSP.Info.Unit = 1;
    const std::string old = dir_.Folder() + "Old hammer.q3dlib";
    Write_Raw(old, "*\n*PressLibrary\n*PressModel\n 3 1\n 0 0 -500 100 2000 30 20 0 10 5\n");
    chosen = old;
    WSP_New_Press_From_Library();
    ASSERT_EQ(WSP.nPress, 4);
    EXPECT_EQ(WSP.Press(4).PressTable[4], 2000.0);
    EXPECT_EQ(WSP.Press(4).Unit, 1);
    EXPECT_EQ(WSP.Press(4).Name.View(), "Old hammer");
    EXPECT_TRUE(rec.Boxes.empty());

    // A file that holds no press adds nothing.
    const std::string empty = dir_.Folder() + "empty.q3dlib";
    Write_Raw(empty, "");
    chosen = empty;
    WSP_New_Press_From_Library();
    EXPECT_EQ(WSP.nPress, 4);
    EXPECT_EQ(WSP.WSP_List.nList, 4);
}

} // namespace
