// File names of the 2-D to 3-D result conversion, as the conversion dialog fills them before it
// writes the conversion's list, control and batch files and starts the converter. Every text is a
// 261-character field ended by a NUL; folders end with the separator.
#pragma once

#include "base/typed_array.h"

#include <cstdint>
#include <string_view>

constexpr int T3D_FILES_TEXT_LENGTH = 261;

struct T3D_Files_Record {
    Fixed_Text<T3D_FILES_TEXT_LENGTH> Control_Name;  // conversion control file (t3dccf), no folder
    Fixed_Text<T3D_FILES_TEXT_LENGTH> Source_Folder; // the 2-D result to convert
    Fixed_Text<T3D_FILES_TEXT_LENGTH> Source_Name;
    Fixed_Text<T3D_FILES_TEXT_LENGTH> Target_Folder; // the 3-D result to write
    Fixed_Text<T3D_FILES_TEXT_LENGTH> Target_Name;
    Fixed_Text<T3D_FILES_TEXT_LENGTH> List_Name; // the conversion list file (t3dclf), no folder
    // Kept by the dialog for the files it writes itself.
    Fixed_Text<T3D_FILES_TEXT_LENGTH> List_Folder;
    Fixed_Text<T3D_FILES_TEXT_LENGTH> Control_Folder;
    Fixed_Text<T3D_FILES_TEXT_LENGTH> Batch_Folder;
    Fixed_Text<T3D_FILES_TEXT_LENGTH> Batch_Name;
    // 1 once the dialog has chosen the file of that entry (source, target, list, control, batch).
    std::int32_t Source_Chosen = 0;
    std::int32_t Target_Chosen = 0;
    std::int32_t List_Chosen = 0;
    std::int32_t Control_Chosen = 0;
    std::int32_t Batch_Chosen = 0;
    // The conversion's two numbers, written to its control file (t3dccf) and kept from one
    // conversion to the next: segments around the axis and the angle they span in degrees.
    std::int32_t Segments = 10;
    double Angle = 30.0;
};

// The conversion's file names (process-wide, filled by the conversion dialog).
extern T3D_Files_Record T3D_Files;

// Every character of every text NUL and the five chosen flags 0; Segments and Angle stay.
void T3D_Files_Clear(T3D_Files_Record& files);

// Stores `text` in a field ended by a NUL (cut to the field at a character boundary).
void T3D_Files_Set(Fixed_Text<T3D_FILES_TEXT_LENGTH>& field, std::string_view text);
