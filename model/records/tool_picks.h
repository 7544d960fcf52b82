// The picks of the tools that work in a pre-processing window, as their dialogs and pick handlers
// leave them for the scene that marks them: the symmetry-plane dialog, stroke-control node picking,
// the centering tool and the positioner's move, rotate and mirror pages. The open flags of the
// centering tool and the positioner are in model/records/tool_module.h, the measuring tool's picks in
// model/records/measure_tool.h.
//
// Model code of a picked point: workpiece n is n + 1000, upper die n is n (1 to 1000), lower die n is
// -n, 0 names no model. A point is set when its model code and its node number are both non-zero.
#pragma once

#include <cstdint>

// The symmetry-plane dialog (Dialog_SYMM).
struct SYMM_Dialog_Record {
    std::int32_t Open = 0;      // 1 while the dialog is open
    std::int32_t Window_ID = 0; // the pre-processing window it was opened for
};

// One picked node of a model.
struct Tool_Pick_Node {
    std::int32_t Code = 0; // model code
    std::int32_t Node = 0; // node number from 1, 0 none
};

// Stroke-control node picking (Dialog_Stroke). The codes of P1 and P2 are die codes: +k upper die k,
// -k lower die k.
struct Stroke_Pick_Record {
    std::int32_t Open = 0;      // 1 while the dialog is open
    std::int32_t Window_ID = 0; // the window it picks in
    Tool_Pick_Node P1;
    Tool_Pick_Node P2;
    // The tree items of P1's and P2's dies by their serials (PRJ_Tree_Item), 0 none: an item keeps its
    // serial when entries before it go, and none takes a deleted one's.
    std::int64_t P1_Item = 0;
    std::int64_t P2_Item = 0;
    std::int32_t Count = 0; // picks recorded since the dialog was armed or cleared
    // Low half: 0 for a stage's forming condition, 1 for a project press; high half (signed): the
    // die code of the press's slave die.
    std::int32_t Mode = 0;
};

// Select.Pick_Tool of the two picking dialogs above.
constexpr std::int32_t PICK_TOOL_SYMMETRY = 1;
constexpr std::int32_t PICK_TOOL_STROKE = 2;

// A picked node with its world position, stored when it was picked.
struct Tool_Pick_Point {
    std::int32_t Code = 0;
    std::int32_t Node = 0;
    double XYZ[3] = {};
};

// The centering tool's picks.
struct Centering_Pick_Record {
    std::int32_t Mode = 0;      // 1 a single centre point, 2 and 3 two or three points
    std::int32_t Window_ID = 0; // the window the points are picked in
    std::int32_t Count = 0;     // points picked
    Tool_Pick_Point P[3];
};

// The points of the positioner's move, rotate and mirror pages.
struct Transform_Pick_Record {
    // Low half: 0 none, 1 move, 2 rotate, 3 mirror page picking points; high half: the page's option.
    std::int32_t Word = 0;
    Tool_Pick_Point P[3];
};

extern SYMM_Dialog_Record SYMM_Dialog;
extern Stroke_Pick_Record Stroke_Pick;
extern Centering_Pick_Record Centering_Pick;
extern Transform_Pick_Record Transform_Pick;
