// Writer of the 2-D simulation-control file (q2dscf), the process-control input of the 2-D forming
// solver. The file is text in fixed columns, one record per line: integers right-aligned in 8 or 16
// columns, reals in 16 columns in scientific notation with eight digits after the point, runs of
// blanks, texts with their own length. A number that does not fit its field widens it (with a blank
// before it, so that it stays apart from the field before) and is written in the shortest form that
// reads back to the same value; it never becomes a row of asterisks. Lines end with CR LF.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

// Writes the simulation-control part of PM2D (PM2D.SCF) to the open text stream `unit`: header,
// stroke control, result output, materials, initial state, relative density, volume compensation,
// local remeshing, crack and trapping settings, entry lists and tail integers per stage, the zero
// section of class code 4 and, when the problem kind of the project family
// (Project_Family_Problem) is above 1, the thermal settings, the workpiece heat of every stage and
// the two trailing lists. `row` is the line counter (the caller passes 0): it is raised by one
// before every line, blank lines included, so that on return it is the number of lines written; on
// the first line the stream refuses it becomes minus that line's number and writing stops. The
// record is only read.
void Q2DSCF_Write(std::ostream& unit, std::int32_t& row);
