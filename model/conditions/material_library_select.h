// The material library browser's answer to a new selection in its tree: the root or a folder clears
// the browser's current material; a material file is read into it, named after the file, marked as
// taken from the library, brought to the workspace's unit system and given its ranges and plot axes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

enum class Material_Library_Pick {
    None,    // no entry of the list: nothing changed
    Cleared, // the root or a folder: LIB.Material cleared, the plot page is hidden
    Loaded,  // a file read into LIB.Material: the plot page shows it
    Failed,  // a file the reader refused (it has told the user): LIB.Material cleared, nothing loaded
};

// `entry` is the tree item's entry of LIB's list counted from 0 (its position minus 1); `read` reads
// a material library file into LIB.Material (Open_Library_Material in mode "R"). For a file that
// was read, the record's Name becomes the file's display name (at most 80 characters), FromLibrary 1,
// the record is converted with Material_Set_Unit to the workspace's unit system (WSP.Info.Unit, when
// that is 1 or 2) and Material_Axis_Range computes its ranges. A failed read leaves the record
// cleared, FromLibrary 0 and no name, so that Load and the copy-to have nothing to take.
Material_Library_Pick Material_Library_Select(std::int32_t entry,
                                              const std::function<bool(const std::string& path)>& read);
