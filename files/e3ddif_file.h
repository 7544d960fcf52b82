// The 3-D elastic analysis input files: the die structural input file (e3ddif) from E3D's die run and
// the springback input file (e3dsif) from its springback run (mesh/analysis_records.h). Both have
// one layout: the symmetry planes of the project as flat surfaces, one entry (Analysis_Body) per
// plane, each with its contact values and its table:
//
//   (blank) (blank) nBody (blank), then per entry:
//     (blank)
//     Plane_Number, Plane_Option_1, Plane_Kind, Plane_Option_2, Plane_Option_3
//     10 blanks, Plane_Vector_1;  10 blanks, Plane_Vector_2
//     Point_Count, then per point its number and x, y, z
//     Triangle_Count, then per triangle its number and its four vertex numbers (the last 0)
//     10 blanks, Plane_Touch_Limit, Plane_Value_2, Plane_Value_3, Plane_Value_4, Plane_Value_5
//     Plane_Table_Kind 1: Plane_Table_Rows; kind 2: 2, then Plane_Table_Rows; other kinds: nothing
//     per table row its number and the row of the five columns of Plane_Table
//
// A blank line holds one blank. Integers in 10 columns; reals in fixed point with 11 decimals in 20
// columns, except Plane_Value_4 and _5 in exponent form with five digits before the point and seven
// after ("   10000.0000000E+03" for 1.0e7). A value too wide for its field widens it and stays apart
// from its neighbour. The system never reads the files back.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

struct E3D_Run;

// A real in the exponent form of the input files, right-aligned in 20 columns: its twelve leading
// significant digits, rounded, five before the point and seven after, "E", the sign and two digits
// (three where they are needed) of the decimal exponent less four (1.0e15: "10000.0000000E+11").
std::string E3D_Exponent_Field(double value);

// Writes the lines above from `run` (CR LF ends), raising the row counter before each. A count that
// is negative or larger than its list (nBody, Point_Count, Triangle_Count, Plane_Table_Rows) fails
// the write at the count's line, before anything of its list is written.
void E3D_Input_Write(std::ostream& unit, std::int32_t& row, const E3D_Run& run);

// Mode "W" writes the file at `path` from E3D.Die_Run (e3ddif) or E3D.Spring_Run (e3dsif) under the
// caption "E3DDIF Writting..." ("E3DSIF Writting..."), through a temporary file that replaces the old
// one only when complete; a failure is shown ("severe : E3DDIF file is illegal" with the row, or the
// status explanation) and logged as " Error at Column(Open_QUELM3D_E3DDIF) " (Open_QUELM3D_E3DSIF)
// with the negated row, and a path of more than 260 characters is refused. "R" only checks that the
// file can be opened and reads nothing; any other mode does nothing. True when it succeeded: a
// launch goes on only then.
bool Open_QUELM3D_E3DDIF(std::string_view path, std::string_view mode);
bool Open_QUELM3D_E3DSIF(std::string_view path, std::string_view mode);

// Replaces the surface of each plane entry of `run` by a rectangle in the entry's symmetry plane
// (entry e is the symmetry-plane model e of the project, PRJ_SYMM) that covers twice the extent of
// every workpiece, upper die and lower die of the project seen in that plane: Point_Count 4,
// Triangle_Count 2, Points the corners (u min, v min), (u max, v min), (u max, v max),
// (u min, v max), Triangles 1, 2, 3, 0 and 1, 3, 4, 0. The plane is the one of the model's first
// triangle in use (type not negative) whose stored normal is not zero, through its first vertex.
// Nothing happens without a workpiece or a symmetry plane; an entry whose model has at most two
// vertices, no triangle, counts beyond its lists or no usable triangle keeps its surface. The 3-D
// launchers call it after filling the entries and before writing the input file. Leaves
// Current_Plane on the last plane set.
void E3D_Plane_Rectangles(E3D_Run& run);
