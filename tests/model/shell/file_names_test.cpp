/*
 * Checks which remembered file names, export settings and library folders survive a reset in each
 * mode. The data is global, so a test fills it with recognisable values, calls the reset and then
 * asks the helpers whether an entry is cleared or still as filled. For the file names, mode 0
 * spares only the recent files, mode 1 clears the project's own names but keeps the export
 * settings, and other modes do nothing.
 */
#include "model/shell/file_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every entry of every table named after its place, and export settings away from their defaults.
void Fill_File_Names() {
    // Tables count from 1 and entries from 0. Text and flag are built from both numbers, so an
    // entry that lands in the wrong place is noticed as well as one that is lost.
    for (int t = 1; t <= FILE_NAME_TABLES; ++t) {
        for (int e = 0; e < FILE_NAME_ENTRIES; ++e) {
            File_Name_Entry& entry = File_Names.Table[t][e];
            entry.Name.Set("name" + std::to_string(t) + "_" + std::to_string(e));
            entry.Folder.Set("/folder" + std::to_string(t));
            entry.Flag = t * 100 + e;
        }
    }
    File_Names_Module& f = File_Names;
    f.File_Kind = 1;
    f.Step_Select = f.Image_Size = f.Picture_Width = f.Picture_Height = f.Step_Range = 7;
    f.Step_ID.Set("1,5,9");
    Array_Resize_I4(f.Step_Flag, 12);
    f.Step_Multiple = 3, f.Background = -1, f.Extended_View = 1, f.Show_Title = 0, f.Show_Axis = 0;
    f.Show_Legend = 0, f.Cut_Only = 1, f.Line_Arc = 1, f.Run_Time = 25;
}

bool File_Names_Cleared(const File_Name_Entry& e) {
    return e.Name == Fixed_Text<FILE_NAME_LENGTH>() && e.Folder == Fixed_Text<FILE_NAME_LENGTH>() &&
           e.Flag == 0;
}

// Valid only after Fill_File_Names, whose values it rebuilds: entry 0 of table 2 must read name2_0
// with flag 200.
bool Kept(int t, int e) {
    const File_Name_Entry& entry = File_Names.Table[t][e];
    return entry.Name.View() == "name" + std::to_string(t) + "_" + std::to_string(e) &&
           entry.Flag == t * 100 + e;
}

bool Export_Settings_Kept() {
    const File_Names_Module& f = File_Names;
    return f.Step_Select == 7 && f.Picture_Height == 7 && f.Step_ID.View() == "1,5,9" &&
           f.Step_Flag.Count() == 12 && f.Step_Multiple == 3 && f.Background == -1 && f.Show_Legend == 0 &&
           f.Run_Time == 25;
}

TEST(File_Names, FullResetKeepsOnlyTheRecentFiles) {
    Fill_File_Names();
    // Settings return to their defaults, which are not all zero: the step multiple, background and
    // show switches become 1 and the run time 10.
    File_Names_Reset(0);
    for (int t = 1; t <= FILE_NAME_TABLES; ++t) {
        for (int e = 0; e < FILE_NAME_ENTRIES; ++e) {
            if (t == FILE_NAME_TABLE_RECENT)
                EXPECT_TRUE(Kept(t, e)) << t << " " << e;
            else
                EXPECT_TRUE(File_Names_Cleared(File_Names.Table[t][e])) << t << " " << e;
        }
    }
    const File_Names_Module& f = File_Names;
    EXPECT_EQ(f.File_Kind, 0);
    EXPECT_EQ(f.Step_Select, 0);
    EXPECT_EQ(f.Image_Size, 0);
    EXPECT_EQ(f.Picture_Width, 0);
    EXPECT_EQ(f.Picture_Height, 0);
    EXPECT_EQ(f.Step_Range, 0);
    // Walks the whole array, so bytes behind the first NUL count too; ASSERT stops at the first
    // wrong one instead of reporting each.
    for (char c : f.Step_ID.C) ASSERT_EQ(c, '\0');
    EXPECT_FALSE(f.Step_Flag.Allocated());
    EXPECT_EQ(f.Step_Multiple, 1);
    EXPECT_EQ(f.Background, 1);
    EXPECT_EQ(f.Extended_View, 0);
    EXPECT_EQ(f.Show_Title, 1);
    EXPECT_EQ(f.Show_Axis, 1);
    EXPECT_EQ(f.Show_Legend, 1);
    EXPECT_EQ(f.Cut_Only, 0);
    EXPECT_EQ(f.Line_Arc, 0);
    EXPECT_EQ(f.Run_Time, 10);
}

TEST(File_Names, ProjectCloseKeepsTheLastProjectAndTheExportSettings) {
    Fill_File_Names();
    File_Names_Reset(1);
    // Entry 0 of the project table outlives the close, which is why the next loop starts at 1.
    EXPECT_TRUE(Kept(FILE_NAME_TABLE_PROJECT, 0));
    for (int e = 1; e < FILE_NAME_ENTRIES; ++e) EXPECT_TRUE(File_Names_Cleared(File_Names.Table[1][e])) << e;
    for (int t : {2, 3})
        for (int e = 0; e < FILE_NAME_ENTRIES; ++e)
            EXPECT_TRUE(File_Names_Cleared(File_Names.Table[t][e])) << t << " " << e;
    for (int t = 4; t <= FILE_NAME_TABLES; ++t)
        for (int e = 0; e < FILE_NAME_ENTRIES; ++e) EXPECT_TRUE(Kept(t, e)) << t << " " << e;
    EXPECT_EQ(File_Names.File_Kind, 0);
    EXPECT_TRUE(Export_Settings_Kept());
}

TEST(File_Names, OtherModesChangeNothing) {
    Fill_File_Names();
    // Both calls act on the same fill, so a change made by either would show below.
    File_Names_Reset(2);
    File_Names_Reset(-1);
    for (int t = 1; t <= FILE_NAME_TABLES; ++t)
        for (int e = 0; e < FILE_NAME_ENTRIES; ++e) EXPECT_TRUE(Kept(t, e)) << t << " " << e;
    EXPECT_EQ(File_Names.File_Kind, 1);
    EXPECT_TRUE(Export_Settings_Kept());
}

TEST(File_Names, LibraryFoldersResetToNulBytes) {
    for (int i = 1; i <= LIBRARY_FOLDERS; ++i) Library_Folder[i].Set("/lib/" + std::to_string(i));
    Library_Folder_Index = 4;
    // Mode 1 must leave the index and the folders alone; only the later call with 0 clears them.
    Library_Folders_Reset(1);
    EXPECT_EQ(Library_Folder_Index, 4);
    EXPECT_EQ(Library_Folder[3].View(), "/lib/3");

    Library_Folders_Reset(0);
    EXPECT_EQ(Library_Folder_Index, 0);
    for (int i = 1; i <= LIBRARY_FOLDERS; ++i)
        for (char c : Library_Folder[i].C) ASSERT_EQ(c, '\0') << i;
}

} // namespace
