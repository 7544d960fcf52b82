// What the die structural, springback and conversion dialogs share before they store a case: the
// case name they propose, the check of a name the user typed, the steps of the analysed stage in the
// shown result, and the result's unit system.
//
// A case name becomes part of the file names of the case and a quoted word of the scripts that start
// the outside analysis, so it may hold any character but a folder separator (a slash or a backslash) and a
// control character, and no "..": blanks and letters of any language stay. With the case folder and the
// longest extension of the case's files it must fit the 260 characters of a path field; a longer one
// is refused, never cut.
#pragma once

#include "base/typed_array.h"

#include <cstdint>
#include <string>
#include <string_view>

// stem + "_stage" + the stage in two digits (a leading 0 below 10; 100 and more in full) + "_" + the
// preset lowered with every blank made "_": ("forge", 1, "Upper Die 2") -> forge_stage01_upper_die_2.
std::string Analysis_Case_Name(std::string_view stem, std::int32_t stage, std::string_view preset);

// True when the name holds no folder separator, no control character and no "..".
bool Analysis_Case_Name_Safe(std::string_view name);

// Why `name` cannot name the files of a case in `folder` whose longest file extension (dot
// included) has `extension` characters: "Enter File Name...!" when empty, the characters it may not
// hold when it holds one, a missing folder (a project never saved), the length when folder,
// name and extension pass 260 characters. Empty
// when the name is fine. `what` names the field in the message ("The case name").
std::string Analysis_Case_Name_Refusal(std::string_view name, std::string_view folder, std::size_t extension,
                                       std::string_view what = "The case name",
                                       std::string_view empty_message = "Enter File Name...!");

// The folder of a path up to and including its last separator ('/' or '\'); empty without one.
std::string_view Path_Folder_Of(std::string_view path);
// The file name after the last separator, up to its last dot (the whole name without one; empty when
// the name has no dot: the name is all extension or has none, as the proposals want it).
std::string_view Path_Stem_Of(std::string_view path);

// The step numbers (absolute values, in directory order) of the shown result's steps of `stage`;
// `forming_only` leaves out dwelling, transfer and cooling steps (the kind in the high half of the
// step's stage word). The list is 1-based with `count` entries; released when there are none.
void Analysis_Stage_Steps(std::int32_t stage, bool forming_only, Array_I4& list, std::int32_t& count);

// The unit system of the analysed result, the one the shown result file records (PST.Unit): 1 (kgf
// and mm) when it says so, else 2 (N and mm), as its legends read it. The project's own unit may have
// been changed since the run.
std::int32_t Analysis_Result_Unit();

// The checks of the conversion dialog's two names, by the same rule: the 2-D result's name (it
// must have a stem before its last dot, from which the converter's files are named, and those names
// must fit with its folder) and the 3-D result's name as typed (".q3dsrf" added as T3D_Target_Name
// adds it). Empty when the name is fine.
std::string T3D_Source_Refusal(std::string_view name, std::string_view folder);
std::string T3D_Target_Refusal(std::string_view typed, std::string_view folder);
