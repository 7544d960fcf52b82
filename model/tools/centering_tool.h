// The centering tool: moves the shown models of one pre-processing stage window into a standard
// position. "Center to Origin" moves the centre of their merged bounding box to the origin, "Axis to
// Y-Axis" puts the axis through two picked nodes onto the Y axis (the first node keeps its height),
// "Plane to XY-Plane" does the same and then turns the plane of a third picked node into the XY
// plane, on the +X side.
//
// The tool works on the pre-processing display copies (PRE.WPCS, PRE.UDIE, PRE.LDIE and, after a
// moved workpiece of the stage that holds them, the PRE.SYMM planes: PRE_Movers_Rule::Shown,
// model/tools/stage_movers.h), never on the project's models: Preview moves the copies and
// remembers the transform, Undo moves them back, Apply hands the shown models of the stage to the
// project, OK hands every copy to the project, and Cancel (the close box too) rebuilds every copy from
// the project. A shown model is an entry of the stage's list whose display word has a non-negative low
// half and whose kind is 30 to 41 (workpiece, upper die, lower die), with an ordinal inside its array.
//
// State, one place each: the open flag, the dialog and the last transform are Tool.Centering_State
// (Open, hDlg, State_R2; model/records/tool_module.h); the mode, the tool's window (document id), the point
// count and the three points are Centering_Pick (model/records/tool_picks.h), which the pre-processing scene
// draws (a "C" for the centre, otherwise P1 to P3); the tool window's key is Centering_Window. A point
// is defined when its code and node are both non-zero; the computed centre carries code and node 888.
// Transforms are 4 x 4 matrices stored by column, a point the row (x, y, z, 1).
//
// Windows are reached through the transform tools' sinks (Transform_Window_Alive, Transform_Invalidate,
// Transform_Update_Facing in model/tools/model_transform_points.h) and the active document through
// Centering_Set_Active_Window_Sink; without them nothing is drawn. Nothing shows a message: degenerate picks
// (two equal nodes, a third node on the Y axis) skip their rotation and never give a NaN.
#pragma once

#include "base/window_key.h"
#include "mesh/model_record.h"

#include <cstdint>
#include <functional>

// Modes (Centering_Pick.Mode); 0 before the tool was first opened.
constexpr std::int32_t CENTERING_TO_ORIGIN = 1;
constexpr std::int32_t CENTERING_AXIS_TO_Y = 2;
constexpr std::int32_t CENTERING_PLANE_TO_XY = 3;
// Code and node of the computed centre.
constexpr std::int32_t CENTERING_CENTRE_MARK = 888;

// The key of the tool's window (the document Centering_Pick.Window_ID), 0 none.
extern Window_Key Centering_Window;

// Which buttons of the dialog are enabled.
struct Centering_Buttons_Record {
    bool OK = false;
    bool Cancel = true;
    bool Apply = false;
    bool Preview = false;
    bool Undo = false;
};
extern Centering_Buttons_Record Centering_Buttons;

// Told after every operation that may have changed Centering_Buttons or the mode (the dialog).
void Centering_Set_Buttons_Sink(std::function<void()> sink);
// The active document window, 0 when there is none (the frame).
void Centering_Set_Active_Window_Sink(std::function<Window_Key()> sink);

// The transform of the last preview (Tool.Centering_State.State_R2).
double* Centering_Last_Transform();

// Point k (1 to 3) has a code and a node.
bool Centering_Point_Defined(int k);

// Applies a rigid transform to one model: vertices and profile points as points, triangle normals and
// the frame axes as directions, the reference points and the frame origin as points; the range is
// renewed. Volume and facing flags stay (the caller refreshes the facing flags).
void Centering_Move_Model(Model& model, const double matrix[16]);

// Clears the points of the current mode, or in "Center to Origin" computes the centre of the shown
// models of the tool's stage; the last transform becomes the identity and "&Undo" is disabled. Modes
// 2 and 3 switch picking on (pick tool 6).
void Centering_Reset();

// The transform of the current mode applied to the points and to the shown models of the tool's stage
// (see the header text). result: 1 when models moved; otherwise 0 in mode 1 and the number of
// transform steps taken in modes 2 and 3.
void Centering_Compute(std::int32_t& result);

// "&Preview": Centering_Compute and the buttons that follow it. The one call a preview costs: a bench
// can time it on a stage set up in the records.
void Centering_Preview();

// "&Undo": every point and exactly the models the pending previews moved go back by the inverse of
// their transforms.
void Centering_Undo();

// "&Apply": the shown models of the tool's stage (and the planes that follow its workpiece) into
// the project; then a fresh start in the same mode.
void Centering_Apply();

// "&OK": every pre-processing copy into the project, then the tool closes (Centering_Close).
void Centering_OK();
// "&Cancel" and the close box: every copy rebuilt from the project (previews dropped), the stage
// windows refreshed, then the tool closes.
void Centering_Cancel();

// The end of the tool: picking and the selection state reset, Open := 0, the tool's window redrawn
// (its markers go). The dialog stores its frame and goes.
void Centering_Close();

// A new mode chosen in the list (1 to 3); the same mode changes nothing.
void Centering_Set_Mode(std::int32_t mode);

// Completes the opening with the list's mode: the tool's window becomes the window of the last stage
// holding a workpiece or die (else the one the tools menu set), the mode is taken, Open := 1, picking
// on, and the tool's window is redrawn.
void Centering_Open(std::int32_t mode);

// Another pre-processing window (document id) became active while the tool is open: a pending
// preview is undone, the window becomes the tool's window and the tool starts afresh there.
void Centering_Activate_Window(std::int32_t id);

// A fresh start in the tool's window: selection state reset, picking on (pick tool 6), Centering_Reset.
void Centering_Start();

// The pick of a node (pick tool 6): window (document id), the workpiece, upper-die and lower-die words
// (the first positive low half names the body), the model word (unused) and the node number. Mode 2
// keeps the newest two picks, mode 3 the newest three; a pick in another window starts afresh there.
void Centering_Pick_Node(std::int32_t& window, std::int32_t& workpiece, std::int32_t& upper_die,
                         std::int32_t& lower_die, std::int32_t& model, std::int32_t& node);
