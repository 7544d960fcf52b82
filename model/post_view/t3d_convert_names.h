// The file names of a 2-D to 3-D conversion as its dialog derives them from the chosen 2-D result:
// the 3-D result, the list, control and batch files lie in the 2-D result's folder and are named
// after it ("disk.q2dsrf" gives disk_2d3d.q3dsrf, disk_2d3d.t3dclf, disk_2d3d.t3dccf and
// disk_2d3d.sh, the shell script that starts the converter; the last dot ends the stem).
#pragma once

#include "model/post_view/t3d_files.h"

#include <string>
#include <string_view>

// The stem of a 2-D result name: the characters before its last dot when that dot is at position 2
// or later (counted from 1); empty otherwise (no dot, or only a leading one).
std::string_view T3D_Source_Stem(std::string_view source_name);

// Derives the target, list, control and batch names and folders from Source_Name and Source_Folder
// and marks the target chosen; true when it did. A name without a stem derives nothing.
bool T3D_Derive_Names(T3D_Files_Record& files);

// The 3-D result name as typed, followed by ".q3dsrf" unless it holds ".q3dsrf" or ".srf" (exact
// case) anywhere.
std::string T3D_Target_Name(std::string_view typed);

// Splits a full path at its last separator into the name after it and the folder up to and
// including it (with no separator the whole path is the name and the folder is empty).
void T3D_Store_Path(std::string_view path, Fixed_Text<T3D_FILES_TEXT_LENGTH>& name,
                    Fixed_Text<T3D_FILES_TEXT_LENGTH>& folder);
