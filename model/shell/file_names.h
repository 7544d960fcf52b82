// File names the open, save, export, insert, library and import paths work on, the settings of the
// export dialog, and the library folders of the library browsers.
//
// Eleven tables (1 to 11) of 30 entries (0 to 29). Opening a project stores its file name and folder
// in entry 0 and in entry File_Kind of table 1 and copies them into tables 2 and 3, from which the
// save paths name the member files. Table 9 is the recent-file list. A cleared entry has both texts
// empty (a NUL followed by blanks) and flag 0.
#pragma once

#include "base/typed_array.h"

#include <cstdint>

constexpr int FILE_NAME_LENGTH = 261;
constexpr int FILE_NAME_TABLES = 11;
constexpr int FILE_NAME_ENTRIES = 30; // entries 0 to 29
constexpr int FILE_NAME_TABLE_PROJECT = 1;
constexpr int FILE_NAME_TABLE_RECENT = 9;

struct File_Name_Entry {
    Fixed_Text<FILE_NAME_LENGTH> Name;
    Fixed_Text<FILE_NAME_LENGTH> Folder;
    std::int32_t Flag = 0;
};

struct File_Names_Module {
    File_Name_Entry Table[FILE_NAME_TABLES + 1][FILE_NAME_ENTRIES]; // tables 1 to 11; table 0 unused
    // The entry the open, save and export paths work on (1 after a file was opened; 11 to 15 the
    // movie formats of the export).
    std::int32_t File_Kind = 0;
    // Export dialog settings.
    std::int32_t Step_Select = 0;   // step selection
    std::int32_t Image_Size = 0;    // image-size preset
    std::int32_t Picture_Width = 0; // picture width and height in pixels
    std::int32_t Picture_Height = 0;
    std::int32_t Step_Range = 0;          // step-range choice
    Fixed_Text<FILE_NAME_LENGTH> Step_ID; // step identifiers; all NUL after a reset
    Array_I4 Step_Flag;                   // per step, from 1
    std::int32_t Step_Multiple = 1;
    std::int32_t Background = 1;    // 1 the first background entry (as on screen); negative "Tra&nsparent"
    std::int32_t Extended_View = 0; // "&Extended View"
    std::int32_t Show_Title = 1;    // 0 when "Hide &Title" is checked
    std::int32_t Show_Axis = 1;     // 0 when "Hide &Axis" is checked
    std::int32_t Show_Legend = 1;   // 0 when "Hide &Legend" is checked
    std::int32_t Cut_Only = 0;      // "Plot Only &Cutting Section"
    std::int32_t Line_Arc = 0;      // "Line/Arc Appro&ximation"
    std::int32_t Run_Time = 10;     // run time of movies in seconds
    // The folder of the last file an export dialog chose (with its separator), where the next export
    // whose proposal names no folder opens; empty before the first.
    Fixed_Text<FILE_NAME_LENGTH> Export_Folder;
};

extern File_Names_Module File_Names;

// Mode 0: every entry of tables 1 to 8, 10 and 11 cleared (the recent-file list stays), the export
// settings to their defaults (the step identifiers all NUL, the step flags released, no export
// folder) and File_Kind 0. Mode 1: entries 1 to 29 of table 1 and all of tables 2 and 3 cleared,
// File_Kind 0; entry 0 of table 1 (the last project's file), tables 4 to 11 and the export settings
// stay. Other modes change nothing. No log.
void File_Names_Reset(int mode);

// Empties one entry: both texts NUL followed by blanks, flag 0.
void File_Name_Entry_Clear(File_Name_Entry& entry);

constexpr int LIBRARY_FOLDERS = 10;

// Library folders 1 to 10 (entry 0 unused): 1 to 6 the folders of the Material, Friction, Press,
// HeatWPCS, HeatDIES and TypeDIES libraries; 7 to 10 working paths of the library browsers.
extern Fixed_Text<FILE_NAME_LENGTH> Library_Folder[LIBRARY_FOLDERS + 1];
// The library kind (folder) a library browser works on, 1 to 6; 0 none.
extern std::uint8_t Library_Folder_Index;

// Mode 0: every byte of the ten folders NUL (not blank), Library_Folder_Index 0; other modes change
// nothing. No log.
void Library_Folders_Reset(int mode);
