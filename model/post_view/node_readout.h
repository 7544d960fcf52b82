// The picked-node readouts of the post view: while the probe mode is on, the status bar shows one line
// about the picked node of a body of the shown step, or of a cutting-plane section: which body and
// node, where it lies and what the shown result variable is there, e.g.
//   Workpiece: N12 (1.0000, 2.0000, 0.0000) , Effective strain = 0.2500
//   Workpiece(CUT): N17 (12.5000, -3.2500, 40.0000) , Effective stress = 35.1234
// The probe state is PST.Pick (Flag = PST_Probe_On, Node = PST_Probe_Pick, Aux = PST_Probe_Node);
// the variable is the absolute value of the low half of PST.Variable. Numbers are fixed point with
// four decimals; coordinates and vector components are always three.
//
// Each readout keeps its own last line for the whole run (empty at start). By the variable code and
// the picked body's kind a call builds a new line, shows the kept one again, shows nothing, or empties
// the line and the bar. A pick that names no body or node of the shown step shows nothing and keeps
// the status bar as it is. A value list that does not cover the picked node shows "no value" after
// the variable's label, and so does a value that is no finite number (a node without a value, drawn
// in the no-value grey); a section node under a porous variable (codes 75 to 78, which section
// cutting does not interpolate) does the same.
#pragma once

#include <cstdint>
#include <string>

// The readout of a picked node of a body mesh (section flag 0), through the status hook.
void Pst_Node_Readout();
// The readout of a picked node of a cutting-plane section (section flag set), through the status hook.
void Pst_Node_Readout_Cut();

// The last lines the two readouts built (empty before the first, and after a variable with no
// readout).
const std::string& Pst_Node_Readout_Text();
const std::string& Pst_Node_Readout_Cut_Text();

// The body code of PST_Probe_Pick for a body: workpiece n gives n + 1000, upper die n gives n, lower
// die n gives -n; with the section flag, the packed pick word.
constexpr std::int32_t PST_READOUT_WORKPIECE = 1;
constexpr std::int32_t PST_READOUT_UPPER_DIE = 2;
constexpr std::int32_t PST_READOUT_LOWER_DIE = 3;
std::int32_t Pst_Readout_Pick_Word(std::int32_t kind, std::int32_t body, bool section);
