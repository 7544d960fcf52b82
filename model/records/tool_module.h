// The state of the modeless tool dialogs, kept between their messages and across closing and
// reopening them: the positioner (with the move, rotate and mirror dialogs that share its group),
// the centering tool, the distance-measuring tool and the rotation-axis dialog, followed by the
// background of the document windows. The tools own the meaning of the fields named by position
// (State_I*, State_R*); this module fixes their places and their reset values. Every group holds an
// open flag (the positioner's is Active) and the open dialog's window; closing the project or the
// program closes every tool dialog whose flag is 1.
//
// Fields marked "kept" are touched by no reset. A default-constructed record holds the program's
// start values: the reset values, 0 in the kept fields, and a white flat-background colour.
#pragma once

#include "base/window_key.h"

#include <cstdint>

// The positioner and its move, rotate and mirror dialogs. Packed words (Pitch, Chain, Transform_Mode,
// Applied_Mode) hold two 16-bit halves, low half first.
struct Tool_Positioner {
    std::int32_t Active = 0; // 1 while the positioner dialog is open
    // The stage window last positioned, dragged or picked in: its document index (0 none) and its
    // window (the window is kept).
    struct Drag_Window_Ref {
        std::int32_t MDI_ID = 0;
        Window_Key Window = 0;
    } Drag_Window;
    Window_Key Dialog_Window = 0;    // the open positioner dialog
    std::int32_t Pick_Count = 0;     // transform points picked so far, 0 to 3
    std::int32_t Direction_Code = 2; // 1 +X, 2 +Y, 3 +Z, 4 -X, 5 -Y, 6 -Z
    double Axis_Point[3] = {};       // point of the positioner axis
    double Direction[3] = {0, 1, 0}; // unit direction of drops and drags
    double Tolerance = -0.001;       // allowed penetration; its sign is the Tolerance box (negative = off)
    std::int32_t Pitch = 0x00010001; // low half 1: translation drag by steps; high half 1: rotation by steps
    double PitchTrans = 0.0;         // step of a translation by mouse drag along the direction
    double PitchRotate = 90.0;       // step of a rotation by mouse drag about the axis, degrees
    std::int32_t Chain = 0x00010001; // low half 1: lower dies move together; high half 1: upper dies
    std::int32_t Advanced = -1;      // which layout the next click of the layout button shows (-1 or 1)
    std::int32_t Transform_Mode =
        0;                         // low half the page (1 Translation, 2 Rotation, 3 Mirror), high its option
    std::int32_t Applied_Mode = 0; // Transform_Mode of the last transform applied
    double Pick_XYZ[9] = {};       // the transform points P1, P2, P3 (x, y, z each)
    double Transform_Matrix[16] = {}; // matrix of the last transform applied; kept
    double State_R6 = 0;              // not used by the positioner
    std::int32_t Pick_Object[3] =
        {}; // object code of P1 to P3: workpiece w 1000 + w, upper die u, lower die -l
    std::int32_t Pick_Node[3] = {}; // vertex number of P1 to P3 in that model
    Window_Key List_View[3] = {};   // the point tables of the Translation, Rotation and Mirror pages
};

// The centering tool.
struct Tool_Centering {
    double State_R1[9] = {};
    double State_R2[16] = {}; // a 4 x 4 block; kept
    std::int32_t Open = 0;    // 1 while the centering dialog is open
    std::int32_t State_I1[3] = {};
    std::int32_t State_I2 = 0;
    Window_Key hDlg = 0; // the centering dialog
    std::int32_t State_I3[7] = {};
};

// The distance-measuring tool.
struct Tool_Measure {
    std::int32_t Open = 0; // 1 while the measuring dialog is open
    std::int32_t State_I1[3] = {};
    Window_Key hDlg = 0; // the measuring dialog
    std::int32_t State_I2[7] = {};
    std::int32_t State_I3[13] = {};
};

// The rotation-axis dialog and its working axis.
struct Tool_Axis {
    double P1[3] = {};           // working start point; kept
    double P2[3] = {};           // working end point; kept
    std::int32_t Open = 0;       // 1 while the rotation-axis dialog is open
    std::int32_t MDI_ID = 0;     // the bound document (0 none)
    std::int32_t Ordinal = 0;    // ordinal of the bound model
    Window_Key Window = 0;       // the bound document's window
    Window_Key hDlg = 0;         // the rotation-axis dialog
    std::int32_t Last_Point = 0; // 0 no point being defined, 1 P1 set last, 2 P2 set last
    std::int32_t P1_Set = 0;     // non-zero when P1 holds a value
    std::int32_t P2_Set = 0;     // non-zero when P2 holds a value
    Window_Key List = 0;         // the dialog page's list
};

struct Tool_Record {
    Tool_Positioner Positioner_State;
    Tool_Centering Centering_State;
    Tool_Measure Measure_State;
    Tool_Axis Axis_State;
    std::uint8_t Background_Mode = 0; // 1 flat background in Background_RGB, else shaded; kept
    std::uint8_t Background_RGB[3] = {255, 255, 255}; // red, green, blue of the flat background; kept
};

// The process-wide tool state.
extern Tool_Record Tool;

// Gives every field its reset value; the kept fields and the background keep theirs. Called by the
// module reset in a full reset.
void Tool_Init(Tool_Record& tool);

// The positioner's group as after Tool_Init.
void Tool_Reset_Positioner(Tool_Record& tool);

// The centering group as after Tool_Init; its 4 x 4 block stays.
void Tool_Reset_Centering(Tool_Centering& state);

// The measuring group as after Tool_Init.
void Tool_Reset_Measure(Tool_Measure& state);

// The rotation-axis group as after Tool_Init: every field except the two points.
void Tool_Reset_Axis(Tool_Axis& state);
