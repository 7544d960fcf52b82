// The 3-D project file (q3dprj) and the 3-D simulation list file (q3dslf): one seven-line layout
// that indexes a 3-D project's member files.
//
//   line 1  body count: "1", or for a coupled analysis of workpiece and dies one more than the
//           largest number of dies that share a stage
//   line 2  "f" flow analysis, "c" coupled analysis
//   line 3  file name of the forming-condition file (no folder)
//   line 4  file name of the simulation-information file
//   line 5  file name of the result file
//   line 6  file name of the q3dspf file
//   line 7  "0"
//
// The member files live in the file-name tables (model/shell/file_names.h): table 1 holds the open
// project's members, table 2 the members that save writes; entry 1 is the project file as chosen,
// entries 2 to 8 the project file, solver batch file, forming-condition, simulation-information,
// result, q3dspf and simulation list files. The analysis kind is the working information record's
// Problem (PRJ_Scratch.Info).
#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <ostream>
#include <string_view>

// What tells the project and list files of one dimension apart; the lines and the rules of reading
// and writing them are shared.
struct Project_List_Layout {
    std::array<std::string_view, 9> Extension; // extension of the member in slots 2 to 8
    std::string_view Last_Line;                // line 7
    int Counted_Problem = 3;                   // from this Problem on, line 1 counts bodies; below it is "1"
    int (*Body_Count)() = nullptr;             // line 1 of a counted analysis
};

// The shared reader and writer of the seven lines (see Q3DPRJ_Read and Q3DPRJ_Write), with the
// extensions, last line and body count of `layout`.
void Project_List_Read(const Project_List_Layout& layout, std::istream& unit, std::int32_t& row);
void Project_List_Write(const Project_List_Layout& layout, std::ostream& unit, std::int32_t& row);

// Reads the seven lines. The member names come from entry 1 of the open table: its name up to and
// including its last "." (or the whole name and a "." when it has none) followed by each member's
// extension, all in entry 1's folder; lines 3 to 6 then name the four data files. Problem becomes 3
// for "c" with a body count above 1, 2 for "c" otherwise, 1 for anything else. Entries 2 to 8 are
// then copied into the save table and File_Kind becomes 1. Nothing is stored unless every line read:
// on a failure (the counter negated: an unreadable count, the file ending before line 6, or a member
// name that would lead out of the project folder) the tables and Problem stay as they were. An empty
// line gives its member an empty name.
void Q3DPRJ_Read(std::istream& unit, std::int32_t& row);

// Writes the seven lines from Problem, the die records of the 3-D simulation model (PM3D.SIF) with
// the stage count of its forming conditions, and entries 4 to 7 of the save table; File_Kind
// becomes 1. Lines end with CR LF and carry no blanks of their own.
void Q3DPRJ_Write(std::ostream& unit, std::int32_t& row);

// The problem kind of the project family being read or written (1 flow, 2 and 3 coupled analyses):
// the project file's reader stores it and the save puts the project's kind into it before writing.
// The condition files are read and written by it, so that they always agree with the project file
// (the project's own information still holds the previous project's kind while the files of an
// open are read).
std::int32_t Project_Family_Problem();

// Mode "R" reads, "W" writes the project file at `path`; any other mode does nothing. Failures are
// shown ("severe : Q3DPRJ file is illegal" with the row, or the status explanation of a failed open)
// and logged as " Error at Column(Open_QUELM3D_Q3DPRJ) " with the negated row. A failed write keeps
// the old file. True when the file was read or written completely.
bool Open_QUELM3D_Q3DPRJ(std::string_view path, std::string_view mode);

// The same for the simulation list file that the 3-D solver reads: same lines, its own texts
// ("Q3DSLF").
bool Open_QUELM3D_Q3DSLF(std::string_view path, std::string_view mode);
