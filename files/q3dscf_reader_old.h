// Readers of forming condition files (q3dscf) written by earlier versions of the system, into the
// 3-D condition part PM3D.SCF, so that an old project opens like a current one:
//   Read_Q3DSCF_V17  versions 17 to 19
//   Read_Q3DSCF_V15  versions 15 and 16
//   Read_Q3DSCF_V13  versions 13 and 14, and every version of 10 or less
//   Read_Q3DSCF_V12  version 12
//   Read_Q3DSCF_V11  version 11
// Each older layout is the current one with records missing or shorter; what a file lacks gets the
// fixed value a current file would carry for it, so that nothing downstream can tell the two apart.
// The version read stays in Version (it selects the reader of the simulation information file).
//
// Every read statement raises the row counter by one (the constant line of versions 17 to 19 is
// read without counting a row); the title line is row 1. Every count, stage number and row number
// read from the file is checked against the record's room and sane limits, and an unknown forming
// subtype code refuses the file. On any failure the counter is negated (its magnitude names the
// statement at fault) and PM3D.SCF is left exactly as it was: the file is read into a freshly reset
// record that replaces PM3D.SCF only when the whole file has been read.
#pragma once

#include <cstdint>
#include <istream>

// Each reads the whole file from its first line. problem is the project's problem kind (1 flow
// analysis, 2 and 3 coupled thermal analyses): only when it is greater than 1 does the file carry
// its heat section.
void Read_Q3DSCF_V17(std::istream& unit, std::int32_t& row, std::int32_t problem);
void Read_Q3DSCF_V15(std::istream& unit, std::int32_t& row, std::int32_t problem);
void Read_Q3DSCF_V13(std::istream& unit, std::int32_t& row, std::int32_t problem);
void Read_Q3DSCF_V12(std::istream& unit, std::int32_t& row, std::int32_t problem);
void Read_Q3DSCF_V11(std::istream& unit, std::int32_t& row, std::int32_t problem);

// The same, taking the problem kind of the project family being read
// (Project_Family_Problem).
void Read_Q3DSCF_V17(std::istream& unit, std::int32_t& row);
void Read_Q3DSCF_V15(std::istream& unit, std::int32_t& row);
void Read_Q3DSCF_V13(std::istream& unit, std::int32_t& row);
void Read_Q3DSCF_V12(std::istream& unit, std::int32_t& row);
void Read_Q3DSCF_V11(std::istream& unit, std::int32_t& row);
