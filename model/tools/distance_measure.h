// The distance-measuring tool without its dialog: the picks it takes from the pick dispatch, the ten
// read-out texts the dialog shows (P1 x, y, z; P2 x, y, z; P1 - P2 per axis; the distance) and the
// opening and closing of the tool. The picks themselves live in Measure (model/records/measure_tool.h),
// which the scenes read to mark the points; the open flag is Tool.Measure_State.Open.
//
// A pick is taken in the window it was made in. The first accepted pick of a window becomes P1 and
// only fields 1-3 show text; every later pick becomes P2 and the read-out shows both points, their
// difference and the distance; from the third pick on the pair slides (P1 takes the old P2), so P1
// is always the older of the last two picks. A pick in another document window (or under an id that
// now names another window, after a window before it in the table closed) starts again there, as
// does a pick whose partner point has gone from its record since it was taken. A pick that names no
// existing node (a body or node number outside its record) changes nothing.
//
// The point code of a pick (model/records/measure_tool.h) is built from the first body word with a body
// index, workpiece before upper die before lower die, and keeps the word's source in its high half.
// Which records a code names depends on the window's kind:
//
//   kind                  workpiece      upper die      lower die
//   1  project            PRJ.WPCS       PRJ.UDIE       PRJ.LDIE
//   -1 pre-processing     PRE.WPCS       PRE.UDIE       PRE.LDIE
//   2  workspace          WSP.Model (the workpiece word only; a section source is refused)
//   -2 post, source 0     PST.WPCS       PST.UDIE       PST.LDIE
//   -2 post, source 1     CUT.WPCS       CUT.UDIE       CUT.LDIE  (section nodes)
//
// Picks in windows of other kinds are ignored. Nothing here shows a message.
#pragma once

#include "base/window_key.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

constexpr int MEASURE_FIELD_COUNT = 10;

// The texts last written to the ten read-out fields, in field order; empty when the field is empty.
struct Measure_Readout_Record {
    std::array<std::string, MEASURE_FIELD_COUNT> Text;
};

extern Measure_Readout_Record Measure_Readout;

// A number as the read-out fields show it: fixed point with 5 decimals, trailing zeros and a bare
// point removed, no leading blanks ("12.5", "3", "-0.25"); a value that rounds to zero is "0".
std::string Measure_Number_Text(double value);

// Picks, window and read-out cleared: Window_ID, Count and Window 0, both points code 0 and node 0,
// every field empty. No redraw.
void Measure_Reset();

// Turns picking on for the tool (Select.Pick_Mode 1, Select.Pick_Tool 3), redraws the measuring
// window while it still exists, then everything Measure_Reset does. The dialog's "&Clear" and the
// activation of a document window while the tool is open call it.
void Measure_Start();

// The tool's handler of a node pick (installed with Measure_Set_Pick_Handler by Measure_Tool_Open):
// window is the document id, the three body words name the picked body, the model word is not read.
void Measure_Take_Pick(std::int32_t& window, std::int32_t& workpiece, std::int32_t& upper_die,
                       std::int32_t& lower_die, std::int32_t& model, std::int32_t& node);

// The read-out operations of the four window kinds: store the pick in the current measuring window
// and refresh the read-out.
void Measure_Show_PRJ(std::int32_t& workpiece, std::int32_t& upper_die, std::int32_t& lower_die,
                      std::int32_t& model, std::int32_t& node);
void Measure_Show_PRE(std::int32_t& workpiece, std::int32_t& upper_die, std::int32_t& lower_die,
                      std::int32_t& model, std::int32_t& node);
void Measure_Show_WSP(std::int32_t& workpiece, std::int32_t& upper_die, std::int32_t& lower_die,
                      std::int32_t& model, std::int32_t& node);
void Measure_Show_PST(std::int32_t& workpiece, std::int32_t& upper_die, std::int32_t& lower_die,
                      std::int32_t& model, std::int32_t& node);

// A click into a read-out field: picking on again (as Measure_Start) and a redraw of the measuring
// window, the picks kept.
void Measure_Resume_Picking();

// Opening and closing the tool. Open: the pick handler installed, Measure_Start, and
// Tool.Measure_State.Open 1. Close: selection and pick state reset (Init_Module_Select and
// Init_Module_Pick, mode 0), the handler removed, Open 0, and the measuring window redrawn while it
// exists (its markers go); the picks stay in Measure until the next opening clears them.
void Measure_Tool_Open();
void Measure_Tool_Close();

// The user interface's part: a redraw of a document window (called only for a window that is still
// in the window table) and the refresh of the dialog's fields after the read-out texts changed.
void Measure_Set_Redraw_Sink(std::function<void(Window_Key window)> redraw);
void Measure_Set_Readout_Sink(std::function<void()> refresh);
