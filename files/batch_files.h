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
//
// The scripts of the auxiliary analyses, written beside their case files, have a third line that
// reopens the program by its absolute path (the running executable, in either edition) with the
// result the analysis writes, so that it opens when the analysis ends:
//
//   #!/bin/sh
//   /bin/sh '<program folder>/Q3DEL_2014_SP0.sh' < 'die1.e3ddlf'
//   '<program path>' 'die1.e3ddrf'
//
// 3-D die structural or springback analysis: launcher "Q3DEL_2014_SP0", the case's e3ddlf and e3ddrf
// files when E3D.Die_Run has a case name, else the springback case's e3dslf and e3dsrf; 2-D:
// "Q2DEL_2014_SP0" with E2D's runs and the e2d extensions; the 2-D to 3-D conversion:
// "Q2D3D_2014_SP0" with T3D_Files.List_Name and the 3-D result Target_Folder + Target_Name. The list
// and case files are named without folder: the script runs in the case folder (the conversion's in
// the folder of its list file).
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

// A text as one single-quoted shell word: 'text', each ' inside written as '\''.
std::string Batch_Quote(std::string_view text);

// Base name of the solver launcher for a 2-D (dimension 2) or 3-D project and its Problem.
std::string_view Batch_Solver_Name(int dimension, std::int32_t problem);

// Base names of the auxiliary analyses' launchers: the elastic solver's for a 2-D (dimension 2) or
// 3-D case, and the 2-D to 3-D converter's.
std::string_view Batch_Elastic_Launcher_Name(int dimension);
inline constexpr std::string_view BATCH_CONVERTER_NAME = "Q2D3D_2014_SP0";

// The full path of a launcher beside the program: the program folder, the base name and ".sh".
std::string Batch_Solver_Path(std::string_view base_name);

// The launcher a 2-D or 3-D project's script runs: the solver of its dimension and of the working
// project information's Problem (PRJ_Scratch.Info), beside the program.
std::string Batch_Project_Launcher_Path(bool two_d);

// The command line of the script: the shell runs the launcher at `launcher_path` with the list file
// `list_name` (in the current folder) on its standard input.
std::string Batch_Solver_Line(std::string_view launcher_path, std::string_view list_name);

// The program the auxiliary scripts reopen: the running executable (Executable_Path), or while a
// test has named one (Batch_Set_Test_Program_Path, empty to end it) that one, so that a script a test
// starts never runs the test program again.
std::string Batch_Program_Path();
void Batch_Set_Test_Program_Path(std::string path);

// The line that starts the program at `program_path` with `file` as its one argument.
std::string Batch_Program_Line(std::string_view program_path, std::string_view file);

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

// Write the auxiliary scripts' three lines, raising the row counter before each. A case without a
// name (neither run named; no list or target name) fails the row of its first missing name, as does
// a program whose own path cannot be told.
void Write_QUELM3D_E3DBAT(std::ostream& unit, std::int32_t& row);
void Write_QUELM2D_E2DBAT(std::ostream& unit, std::int32_t& row);
void Write_QUELM2D_T3DBAT(std::ostream& unit, std::int32_t& row);

// Mode "W" writes the auxiliary script at `path` (the case folder, the case name and ".sh"; for the
// conversion T3D_Files.Batch_Folder and Batch_Name) through a temporary file that replaces the old
// one only when complete, under the caption "BAT Writting..." (3-D and conversion; the 2-D elastic
// script shows none); a failure is shown ("severe : BAT file is illegal" with the row, or the status
// explanation) and logged as " Error at Column(Save_As_QUELM3D_E3DBAT) " (Save_As_QUELM2D_E2DBAT,
// Save_As_QUELM2D_T3DBAT) with the negated row, and a path of more than 260 characters is refused.
// Mode "R" only checks that the file can be opened; any other mode does nothing. True when it
// succeeded: a launch starts the script only then.
bool Save_As_QUELM3D_E3DBAT(std::string_view path, std::string_view mode);
bool Save_As_QUELM2D_E2DBAT(std::string_view path, std::string_view mode);
bool Save_As_QUELM2D_T3DBAT(std::string_view path, std::string_view mode);
