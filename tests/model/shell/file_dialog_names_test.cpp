// The path work of the file dialogs: the split of a proposal into the name shown and the folder
// opened, and the taking back of a choice into a file-name entry.
#include "model/shell/file_dialog_names.h"

#include <gtest/gtest.h>

TEST(Split_Dialog_Path, ShowsTheNameWithoutItsExtensionInItsFolder) {
    struct Case {
        const char* Path;
        const char* Name;
        const char* Folder;
    };
    const Case cases[] = {
        {"", "", ""},
        {"forging.q3dprj", "forging", ""},
        {"/work/forging.q3dprj", "forging", "/work"},
        {"/work/forging", "forging", "/work"},                 // no extension
        {"/work/die.set/forging", "forging", "/work/die.set"}, // the only dot lies in a folder name
        {"/work/die.set/forging.v2.q3dprj", "forging.v2", "/work/die.set"},
        {"/case.q3dprj", "case", "/"},
        {"C:\\work\\Case1.Q3DPRJ", "Case1", "C:\\work"}, // either separator, case kept
        {"step", "step", ""},
        {"load(xx)", "load(xx)", ""},
        {"/work/.hidden", ".hidden", "/work"},
    };
    for (const Case& c : cases) {
        std::string name = "junk", folder = "junk";
        Split_Dialog_Path(c.Path, name, folder);
        EXPECT_EQ(name, c.Name) << c.Path;
        EXPECT_EQ(folder, c.Folder) << c.Path;
    }
}

TEST(File_Name_Entry_Store_Path, CutsAtTheLastSeparatorAndMarksTheEntry) {
    File_Name_Entry e;
    File_Name_Entry_Store_Path(e, "/data/Run 1/Part.STL");
    EXPECT_EQ(e.Name.View(), "Part.STL");
    EXPECT_EQ(e.Folder.View(), "/data/Run 1/");
    EXPECT_EQ(e.Flag, 1);
    EXPECT_EQ(File_Name_Entry_Path(e), "/data/Run 1/Part.STL");

    File_Name_Entry_Store_Path(e, "bare.dxf");
    EXPECT_EQ(e.Name.View(), "bare.dxf");
    EXPECT_EQ(e.Folder.View(), "");
    EXPECT_EQ(File_Name_Entry_Path(e), "bare.dxf");
}

TEST(File_Extension, EndingsAreComparedWithoutCase) {
    EXPECT_TRUE(Ends_With_No_Case("PART.STL", "stl"));
    EXPECT_FALSE(Ends_With_No_Case("st", "stl"));
    EXPECT_EQ(File_Extension_Lower("/a.b/Case.Q3DPRJ"), "q3dprj");
    EXPECT_EQ(File_Extension_Lower("/a.b/case"), "");
}
