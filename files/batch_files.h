// The solver batch file of a 2-D or 3-D forming project: a POSIX shell script named after the
// project with the extension ".sh", in the project folder, that the job manager starts with the
// project folder as current folder. It feeds the project's simulation list file to the launcher of
// the solver that fits the project, installed beside the program:
//
//   #!/bin/sh
//   /bin/sh '<program folder>/Z3IRU_2014_VA0.sh' < 'press.q3dslf'
//
// The launcher by dimension and analysis kind (Problem of the working project information,
// PRJ_Scratch.Info): 2-D below 2 "D2ODO_2014_VI0", 2-D from 2 on "D2ODE_2014_VO0", 3-D below 3
// "Z3IRU_2014_VA0", 3-D from 3 on "R3UVI_2014_SP0". The list-file name is the simulation list member
// of the save table (model/shell/file_names.h, table 2, entry 8), without folder. Every path and name is
// single-quoted, so that no character in a folder, file or case name can change what the script
// does. Lines end with LF alone: a shell reads a CR as part of the last word.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

// A text as one single-quoted shell word: 'text', each ' inside written as '\''.
std::string Batch_Quote(std::string_view text);

// Base name of the solver launcher for a 2-D (dimension 2) or 3-D project and its Problem.
std::string_view Batch_Solver_Name(int dimension, std::int32_t problem);

// The full path of a launcher beside the program: the program folder, the base name and ".sh".
std::string Batch_Solver_Path(std::string_view base_name);

// The command line of the script: the shell runs the launcher at `launcher_path` with the list file
// `list_name` (in the current folder) on its standard input.
std::string Batch_Solver_Line(std::string_view launcher_path, std::string_view list_name);

// Write the script's lines, raising the row counter before each. Both set File_Names.File_Kind to 1.
// A project without a list-file name fails the command line's row (the counter negated).
void Write_QUELM2D_BAT(std::ostream& unit, std::int32_t& row);
void Write_QUELM3D_BAT(std::ostream& unit, std::int32_t& row);

// Mode "W" writes the script at `path` (the project folder, the project name and ".sh") through a
// temporary file that replaces the old one only when complete, under the caption "BAT Writting...";
// a failure is shown ("severe : BAT file is illegal" with the row, or the status explanation) and
// logged as " Error at Column(Save_As_QUELM2D_BAT) " (3-D: Save_As_QUELM3D_BAT) with the negated row.
// Mode "R" only checks that the file can be opened and reads nothing; any other mode does nothing.
// True when it succeeded: a save that gets false has failed, and no run may start the script.
bool Save_As_QUELM2D_BAT(std::string_view path, std::string_view mode);
bool Save_As_QUELM3D_BAT(std::string_view path, std::string_view mode);
