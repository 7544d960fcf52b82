// Reader of the 3-D forming condition file (q3dscf) of versions 20 to 60 into PM3D.SCF. Every file
// the current writer produces is of version 60 and read here; the version is stored as read.
//
// The reader reads in free format, one read statement at a time, and counts every statement in the
// row counter (the constant line after the stage sections is read without counting one). Every
// count, stage, body and row number read from the file is checked against the record's room and sane
// limits (files/scf_read_lines.h) before it is used, and an unknown forming subtype is refused. On
// any failure the counter is negated (its absolute value is the statement at fault) and PM3D.SCF is
// left exactly as it was: the file is read into a freshly reset record that replaces PM3D.SCF only
// when the whole file has been read.
#pragma once

#include <cstdint>
#include <istream>

// Reads a file of version 20 to 60 from its first line. problem is the project's problem kind (1
// flow analysis, 2 and above coupled heat transfer): only above 1 does the file carry its heat
// section.
void Q3DSCF_Read_V20(std::istream& unit, std::int32_t& row, std::int32_t problem);

// The same, taking the problem kind of the project family being read
// (Project_Family_Problem).
void Q3DSCF_Read_V20(std::istream& unit, std::int32_t& row);
