#include "model/shell/file_names.h"

#include <cstring>

File_Names_Module File_Names;
Fixed_Text<FILE_NAME_LENGTH> Library_Folder[LIBRARY_FOLDERS + 1];
std::uint8_t Library_Folder_Index = 0;

namespace {

void Clear_Table(int table, int first_entry) {
    for (int e = first_entry; e < FILE_NAME_ENTRIES; ++e) File_Name_Entry_Clear(File_Names.Table[table][e]);
}

} // namespace

void File_Name_Entry_Clear(File_Name_Entry& entry) {
    entry.Name.Clear();
    entry.Folder.Clear();
    entry.Flag = 0;
}

void File_Names_Reset(int mode) {
    File_Names_Module& f = File_Names;
    if (mode == 0) {
        for (int t = 1; t <= FILE_NAME_TABLES; ++t) {
            if (t != FILE_NAME_TABLE_RECENT) Clear_Table(t, 0);
        }
        f.Step_Select = 0;
        f.Image_Size = 0;
        f.Picture_Width = 0;
        f.Picture_Height = 0;
        f.Step_Range = 0;
        std::memset(f.Step_ID.C, 0, sizeof f.Step_ID.C);
        Array_Free_I4(f.Step_Flag);
        f.Step_Multiple = 1;
        f.Background = 1;
        f.Extended_View = 0;
        f.Show_Title = 1;
        f.Show_Axis = 1;
        f.Show_Legend = 1;
        f.Cut_Only = 0;
        f.Line_Arc = 0;
        f.Run_Time = 10;
        f.Export_Folder.Clear();
        f.File_Kind = 0;
    } else if (mode == 1) {
        Clear_Table(FILE_NAME_TABLE_PROJECT, 1);
        Clear_Table(2, 0);
        Clear_Table(3, 0);
        f.File_Kind = 0;
    }
}

void Library_Folders_Reset(int mode) {
    if (mode != 0) return;
    for (auto& folder : Library_Folder) std::memset(folder.C, 0, sizeof folder.C);
    Library_Folder_Index = 0;
}
