// The launches of the auxiliary analyses, started once their dialogs have stored the case: the die
// structural and springback analyses in 3-D (E3D, mesh/analysis_records.h) and 2-D (E2D), and the
// 2-D to 3-D result conversion (T3D_Files, model/post_view/t3d_files.h).
//
// Each launch writes its case's files in order (list, condition, input, script; the conversion's
// list, control and script) and starts the script with /bin/sh in the folder of the script, in a
// session of its own, its output going to "<case>.log" there (jobs/solver_children.h reaps it; no job
// is made for it). The script runs the analysis' launcher beside the program with the list file on
// its standard input and then reopens the program with the result (files/batch_files.h).
//
// Nothing is written unless every path (folder and name with its extension) and the title of the run
// (case name, " - ", the program caption, the analysis word, the folder in brackets) fit 260
// characters and the folder is absolute. The launch stops at the first file that cannot be written
// (the writer has said why) and starts nothing then; a script that cannot be started is reported. ok
// is 1 when the script was started, 0 after a message saying why not.
#pragma once

#include "jobs/job_texts.h"

#include <cstdint>
#include <string_view>

// The edition gate of the auxiliary analyses: true in the offline edition, which starts them on the
// user's machine. The online edition refuses: working offline with "You can not run in offline
// mode", connected with `refusal`, the message that the analysis is not available online, as this
// build cannot hand it to the service.
bool Analysis_Edition_Allows(Job_Text_Id refusal);

// The analyses as the edition gate refuses them online.
inline constexpr Job_Text_Id ANALYSIS_DIE_STRUCTURAL = JOB_TEXT_DIE_ANALYSIS_ONLINE;
inline constexpr Job_Text_Id ANALYSIS_SPRINGBACK = JOB_TEXT_SPRINGBACK_ONLINE;

// The runs of the die and workpiece popups (installed as E3D_Die_Analysis_Run, E3D_Springback_Run
// and E2D_Springback_Run, model/tree/die_analysis_dialogs.h): the edition gate, then the launch; ok 0
// when the gate refused.
void E3D_Die_Analysis_Gate(std::int32_t& ok);
void E3D_Springback_Gate(std::int32_t& ok);
void E2D_Springback_Gate(std::int32_t& ok);

// 3-D die structural analysis of E3D.Die_Run: the plane entries from the project's symmetry planes
// (E3D_Plane_Entries), then the e3ddlf, e3ddcf, e3ddif and the script "<case>.sh".
void E3D_Die_Analysis_Launch(std::int32_t& ok);

// 3-D springback analysis of E3D.Spring_Run: the plane entries, then e3dslf, e3dscf, e3dsif, script.
void E3D_Springback_Launch(std::int32_t& ok);

// 2-D die structural analysis of E2D.Die_Run: DIE2 cleared, the die meshed from the shown result
// (DIE2_Mesh_Generation on PST.File, which turns the step positions of the range into step numbers),
// Step_Third set to the first step, then e2ddlf, e2ddcf, e2ddif, script. DIE2 is cleared again on
// every way out, so its running word is 0 afterwards. A failed generation (its message shown) stops
// the launch.
void E2D_Die_Analysis_Launch(std::int32_t& ok);

// 2-D springback analysis of E2D.Spring_Run: Step_Third set to the first step (never negative in
// 2-D), then e2dslf, e2dscf, e2dsif, script.
void E2D_Springback_Launch(std::int32_t& ok);

// The conversion of T3D_Files: its list, control and script files, each at its entry's folder and
// name, the script started in its folder. It has no edition gate.
void T3D_Convert_Launch(std::int32_t& ok);

struct E3D_Run;

// One plane entry per symmetry-plane model of the project (PRJ_SYMM), in project order: number e,
// options 1, kind 1 for odd e and 2 for even, the model's points and triangles (three vertex
// numbers and 0), Plane_Touch_Limit 0.1 x the run's touch limit, values 0, 0, 1.0e7, 1.0e15, a table
// of kind 1 with one row of zeros; every other field blank. A model whose counts exceed its lists
// keeps the counts without the lists, so that the input file refuses it. Then E3D_Plane_Rectangles
// turns each surface into its rectangle. Without symmetry planes nBody is 0 and the list is left.
void E3D_Plane_Entries(E3D_Run& run);
