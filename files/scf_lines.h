// Line groups that the 2-D simulation-control file (q2dscf) and the 3-D forming condition file
// (q3dscf) lay out identically: both carry the condition record SCF, and apart from the stroke
// section, the volume-compensation line and the closing lines of the stage sections they write it
// the same way. Each group writes its lines and the blank line(s) that close it, through a
// File_Line_Writer that keeps the row counter; each returns false as soon as a line fails.
//
// Counts that drive a loop over a fixed-size block of the record are kept within the block, so that
// no line takes values of the next stage or body and no array is read past its storage; the count
// written is the one looped over, so the file stays readable:
//   storage points 0 .. 100 per stage (the sign of the count is kept),
//   material table rows within the 600 values of a body (100 rows of model 6, 150 of models 7, 13
//   and 16, 200 of model 8),
//   reset table pairs 0 .. 20 per item and stage, rows of tables A and B 0 .. 10 per stage,
//   heat table rows 0 .. the rows their arrays hold.
// An array element the record does not hold is written as 0.
#pragma once

#include "base/typed_array.h"
#include "files/file_lines.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

struct SCF;

// Capacities of the per-stage and per-body blocks of the condition record.
constexpr int SCF_STORAGE_SIZE = 100;
constexpr int SCF_RESET_TABLE_SIZE = 40;
constexpr int SCF_RESET_PAIR_MAX = SCF_RESET_TABLE_SIZE / 2;
constexpr int SCF_MAT_CONSTANT_SIZE = 12;
constexpr int SCF_MAT_TABLE_SIZE = 600;
constexpr int SCF_MAT_BLOCK_SIZE = 10;
constexpr int SCF_TABLE_ROW_MAX = 10;
constexpr int SCF_TABLE_REAL_SIZE = 100;

// Element i of an array, 0 where the array does not reach.
template <class T> T SCF_Get(const Typed_Array<T>& a, long long i) {
    if (i < a.Lower() || i > a.Upper()) return T{};
    return a(static_cast<int>(i));
}

// The name of element i of a record array, as the refusal of a value that is not finite gives it:
// "Heat_Forming_1(3)".
std::string SCF_Field_Name(std::string_view field, long long i);

// A loop count kept within 0 .. max.
inline int SCF_Bound(long long n, int max) { return static_cast<int>(std::clamp<long long>(n, 0, max)); }

// Title line, process-control lines, the damage constant of models 5 to 8, the expert reals, the
// solver reals, a blank line, the number of stages and a blank line.
bool SCF_Write_Header(File_Line_Writer& w, const SCF& r);

// Result storage of every stage (mode, count, weight; the listed points for modes -1 and -2), then a
// blank line.
bool SCF_Write_Storage(File_Line_Writer& w, const SCF& r);

// The number of workpieces, the material of every workpiece of every stage (name line, model lines
// with small constants kept away from zero, the three blocks of physical constants), then a blank
// line.
bool SCF_Write_Materials(File_Line_Writer& w, const SCF& r);

// Where the relative-density lines of the reset section stand: the 2-D file closes the reset lines
// with a blank line of their own, the 3-D file runs both loops into one section.
enum class SCF_Density_Lines { After_Blank, Directly };

// Reset conditions of every stage (with the friction-compensation coefficients and the reset
// tables), the relative-density reset of every stage (after a blank line or directly), a blank line.
bool SCF_Write_Reset(File_Line_Writer& w, const SCF& r, SCF_Density_Lines density);

// The eight local-remeshing lines of every stage, then a blank line.
bool SCF_Write_Local_Remeshing(File_Line_Writer& w, const SCF& r);

// Crack treatment, number of elements, strain-rate constraints, number of solution steps and
// trapping of every stage, each section closed by a blank line.
bool SCF_Write_Stage_Settings(File_Line_Writer& w, const SCF& r);

// Tables A and B with their rows, the stage triples and the stage quads of every stage, each section
// closed by a blank line.
bool SCF_Write_Tables(File_Line_Writer& w, const SCF& r);

// The heat settings, the workpiece heat of every stage and the two heat tables (no blank line after
// the last).
bool SCF_Write_Heat(File_Line_Writer& w, const SCF& r);
