// Line groups that the 2-D simulation-control file (q2dscf) and the 3-D forming condition file
// (q3dscf) lay out alike, read by one piece of code for both. Both files carry the same condition
// record (SCF); a reader of either file reads its own lines and hands the common groups to these
// routines.
//
// Every routine reads in free format through one SCF_Read_Lines, which counts each read statement
// in the row counter and negates it on failure (its absolute value names the statement at fault).
// Every count, stage, body and row number read from the file is checked against the record's room
// and the sane limits below before it is used: a bad one fails the read at its statement, so
// nothing is ever stored outside the record's tables. The routines return false on failure and
// leave the rest of the record to be thrown away by the caller.
#pragma once

#include "files/file_lines.h"
#include "model/conditions/scf_arrays.h"
#include "model/records/process_settings.h"

#include <cstdint>
#include <initializer_list>
#include <istream>
#include <string>

// Sane limits of the counts that size the record (its room per stage and per slot is in
// model/conditions/scf_arrays.h).
constexpr int SCF_MAX_STAGE = 1000;       // forming stages
constexpr int SCF_MAX_BODY = 1000;        // workpiece bodies per stage
constexpr int SCF_MAX_SLOT = 10000;       // stages times bodies
constexpr int SCF_MAX_HEAT_ROWS = 100000; // rows of each of the two heat tables

// One read of a condition file into a record: the statement counter and the record being filled.
class SCF_Read_Lines {
public:
    SCF_Read_Lines(std::istream& unit, std::int32_t& row, SCF& s) : in_(unit, row), s_(s) {}

    SCF& S() { return s_; }
    // One read statement of numbers.
    bool Read(std::initializer_list<Free_Format_Target> targets) { return in_.Read(targets); }
    // A text read of the next line (a statement of its own).
    bool Text(std::string& line) { return in_.Text(line); }
    // The line of the statement just read, again as text; part of that statement.
    bool Same_Line(std::string& line) { return in_.Same_Line(line); }
    // The name that starts at token k of the line of the statement just read.
    bool Name(int k, std::string& name) { return in_.Name(k, name); }
    // Fails the read at the statement just read.
    bool Fail() { return in_.Fail(); }
    // A stage number read from the file must name a stage of the record.
    bool Stage(long long st) { return (st >= 1 && st <= s_.nStage) || Fail(); }
    std::int32_t& Row() { return in_.Row(); }

private:
    File_Line_Reader in_;
    SCF& s_;
};

// Volume compensation of every stage: the full line (stage, four integers, the factor, the two
// spring-back integers when present) or the short line (stage, direction, factor; the three further
// integers become 1), told apart by the number of values on the line.
bool SCF_Read_Volume_Options(SCF_Read_Lines& r);

// A record with the reset values that `reset` gives `live` (Q3DSCF_Reset for PM3D.SCF, PM2D_Free_SCF
// for PM2D.SCF), made without touching `live`: readers fill it and move it in only when the whole
// file was read.
SCF SCF_Fresh_Record(SCF& live, void (*reset)());

// Stores the title line: its first 260 columns (cut at a character boundary) without trailing
// blanks, tabs or CR, and without leading blanks when `trim_leading`.
void SCF_Store_Title(Fixed_Text<261>& title, const std::string& line, bool trim_leading);

// The process-control lines after the title: the version line, the control integers, the error
// limits, the steps, the remeshing and contact lines (an After_Remeshing of 0 becomes 50), the three
// rows of expert integers, the selected damage constant (only for damage models 5 to 8), the three
// rows of expert reals and the solver reals.
bool SCF_Read_Process_Lines(SCF_Read_Lines& r);

// The selected damage constant (only for damage models 5 to 8), then the first n expert reals, ten
// to a line.
bool SCF_Read_Expert_Reals(SCF_Read_Lines& r, int n);

// The stage count (0 .. SCF_MAX_STAGE); sizes the per-stage tables.
bool SCF_Read_Stage_Count(SCF_Read_Lines& r);

// Result storage of every stage: mode, count and weight under the stage written on the line, then
// for modes -1 and -2 |count| list values (at most SCF_STORAGE_ROOM) of the stage in loop order.
bool SCF_Read_Storage(SCF_Read_Lines& r);

// The model lines of slot o for model code t (none for a code without lines), with the values that
// each model derives; table rows beyond the slot's SCF_MATERIAL_ROOM values fail the read.
bool SCF_Read_Material_Model(SCF_Read_Lines& r, int o, std::int32_t t);

// The material section: the body count (sizes the slot tables), then per stage and body the body
// line (stage, body, model, flag, name; a name "0" is no name), its model lines and, for a model with
// lines or a flag of 1, the three constant blocks.
bool SCF_Read_Materials(SCF_Read_Lines& r);

// Reset conditions of every stage: the reset line (a negative stage carries the five friction
// compensation coefficients), then the table of each item whose option is above 1.
bool SCF_Read_Reset(SCF_Read_Lines& r);

// Relative-density reset of every stage: mode, reset value, a dropped value, lower and upper limit.
bool SCF_Read_Density(SCF_Read_Lines& r);

// Element counts, strain-rate constraints and solution steps: one line per stage each.
bool SCF_Read_Element_Lines(SCF_Read_Lines& r);

// Everything from local remeshing to the stage quads, per stage: local remeshing, crack treatment,
// the element, strain-rate and step lines, trapping, tables A and B (at most SCF_TABLE_ROWS rows per
// stage), the stage triples and the stage quads.
bool SCF_Read_Stage_Sections(SCF_Read_Lines& r);

// The heat section after its global settings: the workpiece heat line of every stage with its name,
// the four heat lines of every stage, then the two counted heat tables.
bool SCF_Read_Heat_Stages(SCF_Read_Lines& r);
