// Readers of the 2-D simulation-control file (q2dscf) into the condition part of PM2D: one for the
// versions 51 to 60, which the current writer produces, and one for the earlier versions (50 and
// below), which lack several lines and sections and get fixed values in their place, so that nothing
// downstream can tell an old file from a current one.
//
// Both read in free format, one read statement at a time, and count every statement in the row
// counter (raised before the statement; the caller's version probe leaves it at 2, so the title line
// is row 3). Every count, stage, body, point and entry number read from the file is checked against
// the record's room and sane limits before it is used. On any failure the counter is negated (its
// absolute value is the statement at fault) and PM2D.SCF is left exactly as it was: the file is read
// into a freshly reset record that replaces PM2D.SCF only when the whole file has been read.
#pragma once

#include <cstdint>
#include <istream>

// Sane limits of the counts that size the record.
constexpr int Q2DSCF_MAX_STAGE = 1000;  // forming stages
constexpr int Q2DSCF_MAX_BODY = 1000;   // workpiece bodies per stage
constexpr int Q2DSCF_MAX_SLOT = 10000;  // stages times bodies
constexpr int Q2DSCF_MAX_TAIL = 100000; // entries of each trailing thermal list
constexpr int Q2DSCF_OUTPUT_ROOM = 100; // output table values per stage
constexpr int Q2DSCF_INIT_PAIRS = 20;   // pairs of each initial-state table per stage
constexpr int Q2DSCF_LIST_ROOM = 10;    // entries of each per-stage entry list
constexpr int Q2DSCF_TABLE_ROOM = 600;  // flow-stress table values per body

// Reads a file of version 51 to 60 from its first line. problem is the project's problem kind as
// the project information holds it when the file is read (1 flow analysis, 2 and 3 coupled thermal
// analyses): only when it is greater than 1 does the file carry its thermal sections.
void Q2DSCF_Read_V51(std::istream& unit, std::int32_t& row, std::int32_t problem);

// Reads a file of version 50 or below from its first line; Version becomes at least 50.
void Q2DSCF_Read_Old(std::istream& unit, std::int32_t& row, std::int32_t problem);

// The same two, taking the problem kind of the project family being read
// (Project_Family_Problem).
void Q2DSCF_Read_V51(std::istream& unit, std::int32_t& row);
void Q2DSCF_Read_Old(std::istream& unit, std::int32_t& row);
