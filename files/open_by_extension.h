// Opening a file by its extension: which kind of file a path names, the analysis kind it gives the
// project, the completion of a name typed without extension, and the record work of each kind of
// opening (file-name entries, readers in order, recent list, result reference). The windows (panes,
// menus, caption, a further program instance) are the caller's.
//
// Paths keep their case; a kind is chosen only by the extension after the last dot of the file name,
// compared without regard to case ("case.PRJ" is a 2-D project; "myprj" and "/w.prj/case" are of no
// known kind).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

enum class Open_Branch {
    None,
    Project_3D, // q3dprj
    Result_3D,  // q3dsrf, e3ddrf, e3dsrf
    Project_2D, // q2dprj, prj
    Result_2D,  // q2dsrf, e2ddrf, e2dsrf, srf, drf
    STL,
    DXF,
    BDF,
};

// The branch of a path by the extension of its file name; None without a known one.
Open_Branch Open_Branch_Of(std::string_view path);
// The analysis kind a branch gives: 3 / 2 for forming, -3 / -2 for die analyses and spring-back
// results (e3ddrf, e3dsrf, e2ddrf, e2dsrf, drf); models give 3 (STL, Bulk Data) or 2 (DXF); 0 for
// None.
std::int32_t Open_Analysis_Kind(Open_Branch branch, std::string_view path);
bool Open_Branch_Is_Project(Open_Branch branch);
bool Open_Branch_Is_Result(Open_Branch branch);
bool Open_Branch_Is_Model(Open_Branch branch);

// True when the path ends with one of the dotted extensions the open dialog lists.
bool Open_Has_Known_Extension(std::string_view path);
// Completes a chosen name that has no known extension from the filter (1 to 6) selected in the open
// dialog: the first candidate extension of the filter whose file exists (filters 5 and 6 append
// .stl and .dxf without a test). Empty when no candidate exists or the filter is outside 1 to 6.
std::string Open_Complete_Name(std::string_view chosen, std::int32_t filter,
                               const std::function<bool(const std::string&)>& exists);

// True while no dimension has been chosen (the low half of the current analysis kind is 0).
bool Open_Analysis_Kind_Unset();
// Makes `kind` the analysis kind of the current project information and of its copies (project,
// workspace, post-processing), copies the information into the project and workspace, and resets
// the process defaults for the kind's dimension, re-reading them from the settings file.
void Open_Set_Analysis_Kind(std::int32_t kind);

// Empties every record an opening fills, the simulation records included, which the module reset
// leaves alone.
void Open_Reset_Project_Records();
// A project opened from `path` (dimension 2 or 3): the file-name entries 1 and 2 of the project and
// save-as tables, then the project index, forming-condition and simulation-information files, then
// the recent list. Stops at the first file that does not read (its reader has told the user) with
// every project record reset; true when all three were read.
bool Open_Project_Files(std::string_view path, std::int32_t dimension);
// Builds the opened project: the model, the process tree and the stage windows.
void Open_Build_Project(std::int32_t dimension);
// How a result opened on its own is entered: the open dialog's choice as the whole path in the name
// (the folder left empty), a file named on the command line or dropped on the frame as name and
// folder apart.
enum class Result_Entry_Form { Whole_Path, Name_And_Folder };
// A result opened on its own: entry 6 of the project and save-as tables (in `form`); the recent list
// gets it.
void Open_Result_Entries(std::string_view path, Result_Entry_Form form = Result_Entry_Form::Whole_Path);
// The post-processing module's result reference from entry 6 of the save-as table, watched from now
// on, no variable shown, no step read yet.
void Open_Result_Reference();
// A model file opened into the workspace: entry 1 of the model-in table.
void Open_Model_Entry(std::string_view path);

// The frame caption after an opening: the file name up to its last dot (or the whole name with
// `keep_extension`), " - ", the program caption and " 3D" or " 2D".
std::string Open_Frame_Caption(std::string_view name, std::string_view program_caption,
                               std::int32_t dimension, bool keep_extension = false);
