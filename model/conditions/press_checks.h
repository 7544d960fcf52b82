// The press dialog's OK without its widgets: the values of the selected kind page read into the
// working press record, checked, and the record stamped with the unit system of the project (project
// press) or of the workspace's copy of the project information (workspace press).
//
// A missing value shows a task-modal error box and stops; a doubtful one asks (Yes, No, Cancel) with
// "If you want to continue, press [YES]." after it, and only Yes goes on. "Nearly zero" is an absolute
// value below PRESS_NEAR_ZERO. Every box goes through MsgBox. The values read before a stop stay in the
// working record (the next OK reads them again); the opener copies the record back only after an OK
// that passed.
//
// Nothing is converted: the values are stored in the units the pages show, whatever the unit system.
#pragma once

#include "model/conditions/press_pages.h"
#include "model/records/library_records.h"

#include <string_view>

inline constexpr double PRESS_NEAR_ZERO = 4.5341508325691393e-13;

inline constexpr std::string_view PRESS_NO_VELOCITY_TEXT = "Enter Velocity...!";
inline constexpr std::string_view PRESS_NO_MASS_TEXT = "Enter Mass...!";
inline constexpr std::string_view PRESS_LOAD_QUESTION_TEXT =
    "Load (Pneumatic Load+Deadweight) is nearly zero.";
inline constexpr std::string_view PRESS_NO_EFFICIENCY_TEXT = "Enter Energy Efficiency...!";
inline constexpr std::string_view PRESS_NO_FORMABILITY_TEXT = "Enter Formability Limit...!";
inline constexpr std::string_view PRESS_NO_INTERVAL_TEXT = "Enter Time Interval between Each Blows...!";
inline constexpr std::string_view PRESS_NO_SPM_TEXT = "Enter SPM (Strokes Per Minute)...!";
inline constexpr std::string_view PRESS_NO_DIAMETER_TEXT = "Enter Crank Diameter (D=2R)...!";
inline constexpr std::string_view PRESS_NO_ROD_TEXT = "Enter Rod Length (L)...!";
inline constexpr std::string_view PRESS_NO_MIN_VELOCITY_TEXT = "Enter Mininum Allowable Velocity Factor...!";
inline constexpr std::string_view PRESS_DISTANCE_QUESTION_TEXT =
    "The DISTANCE is nearly zero for stroke control.";

// What the instance of the dialog reads: the analysis (Problem 1 flow, 2 and 3 coupled), the unit
// system to stamp and whether it is the project's dialog (only that one reads and checks the stop
// distance of a slave motion).
struct Press_Dialog_Context {
    int Problem = 1;
    int Unit = 0;
    bool Project = true;
};

// The slave motion's stop distance: StrokeDistance := the box's magnitude (0 when empty), then the
// question when it is nearly zero. True when it may stand.
bool Press_Check_Stroke_Distance(const Press_Slave_Values& slave, Press& work);

// Reads the page of `pages.Entry` into `work` and checks it:
//   tabular   Kind 1 with at most one row, else 2; periodic Kind -2 (the tables are edited in place)
//   hammer    Kind 3, nRow 0, Table(1..7) from the boxes (velocities signed, the rest magnitudes, the
//             efficiency negative with its second unit); velocity, mass, load (question), efficiency,
//             formability; in a coupled analysis the interval (negative on the lower die) and its check
//   crank     Kind 4, nRow 0, Table(1..6) (the first three as typed, the rest magnitudes); SPM,
//             diameter, rod length and minimum velocity factor
//   slave     Kind 102; the project's dialog then Press_Check_Stroke_Distance
// Before any of this, a box of the page that the user typed into and that holds no number is refused
// with the message naming it by its label; `refused` then gives the box (its index on the page,
// -1 for a refusal of the checks above), and nothing is read. No entry (-1) reads and checks
// nothing. Returns 1 when the dialog may close, 0 after a refusal.
int Press_Check_Values(const Press_Page_Values& pages, Press& work, const Press_Dialog_Context& context,
                       int* refused = nullptr);

// The whole OK: Press_Check_Values, then the unit byte := context.Unit (no value converted). Returns 1
// when the dialog ends with OK.
int Press_Dialog_Accept(const Press_Page_Values& pages, Press& work, const Press_Dialog_Context& context,
                        int* refused = nullptr);
