// The bodies of one step of a 2-D result file as flat profile models in the result-import buffer SRF,
// from where the model import takes them into the workspace or the project: the workpiece's boundary
// loop and the profile of every die, each made a flat model by Profile_To_Flat_Model.
//
// The readers work on the step the unit's last step-directory read loaded (its record table, index
// tables and step header); they never choose the step. Every count, ordinal and point count read
// from the file is checked against the section that holds it: a step whose sections are short or
// unreadable is refused (false; unit.Fault says why, empty when a box has told it already), and the
// caller then empties SRF, so nothing of a refused step is imported.
#pragma once

#include "post/q2dsrf_records.h"

#include <cstdint>
#include <string_view>
#include <vector>

// The workpiece of the loaded step into SRF.WPCS(1): the nodes of the boundary loop (BC section 2
// gives each node its position on the loop, 0 inside), walked from the highest position down, as a
// profile of sharp corners. A step without nodes or elements leaves SRF.nWPCS 0; an element type other
// than 1 or a position of NUMNP or more leaves one empty workpiece model. Positions that leave gaps or
// repeat give a profile of the nodes found.
bool Q2DSRF_Read_Step_Workpiece(Q2DSRF_Unit& unit);

// The dies of the loaded step into SRF.UDIE and SRF.LDIE from its two die tables (reals from record-table
// word 301, integers from word 601), |die count word| + 1 columns each.
bool Q2DSRF_Read_Step_Dies(Q2DSRF_Unit& unit);

// The die models of D columns of mR reals and mI integers (word w2 the kind, w5 and w7 a pair that must
// agree in magnitude, w6 1 for an upper die, w12 0 for no profile, w51 the profile's points, taken
// from reals 1001 on as x, y and corner radius). Every die of kind 3 with a matching pair is counted
// in its side; an upper die whose w7 is 0 or less and a lower die whose w7 is 0 stay empty. False
// (unit.Fault) when a column's point count reaches past its column.
bool Q2DSRF_Build_Step_Dies(Q2DSRF_Unit& unit, const std::vector<double>& real,
                            const std::vector<std::int32_t>& integer, std::int32_t D, std::int32_t mR,
                            std::int32_t mI);

// The workpiece, then the dies, of the step `unit` holds loaded, from the file at `path`: used when
// the step shown in the post view is dragged out of the pane (with the shown result's reader). A file
// that cannot be opened leaves SRF as it was, without a message; a refused step empties SRF and tells
// why once. True when the bodies were read.
bool Q2DSRF_Load_Step_Bodies(Q2DSRF_Unit& unit, std::string_view path);
// The same with the reader of the shown result.
bool Q2DSRF_Load_Step_Bodies(std::string_view path);
