// The points of the positioner's Move, Rotate and Mirror pages: up to three points P1, P2, P3 kept in
// the positioner part of the Tool record (Pick_Count, Pick_Object, Pick_Node, Pick_XYZ), each either
// a vertex picked in a pre-processing window or a value typed into the pages' point table.
//
// A point is defined when its object code and vertex are both non-zero. A picked point names its
// model by object code (workpiece w 1000 + w, upper die u as u, lower die l as -l) and follows that
// model: every accepted pick re-reads the coordinates of the picked points. A typed point carries the
// mark object 1, vertex 1 (so that every reader that tests "defined" sees it) and a typed flag, which
// keeps its coordinates through later picks and roll-overs; it never reads vertex 1 of upper die 1.
//
// The set belongs to one document window (Drag_Window): the first pick in another window empties it
// and drops the undo of the last transform. Everything that changes the set or the page word also
// refreshes the marker record that the pre-processing scene draws (Transform_Pick,
// model/records/tool_picks.h).
//
// The pages and the document windows are reached through sinks, which the user interface installs;
// without them nothing is shown and every window counts as gone.
#pragma once

#include "base/window_key.h"

#include <cstdint>
#include <functional>

// Pages (low half of Transform_Mode) and their options (high half).
constexpr std::int32_t TRANSFORM_PAGE_MOVE = 1;
constexpr std::int32_t TRANSFORM_PAGE_ROTATE = 2;
constexpr std::int32_t TRANSFORM_PAGE_MIRROR = 3;
constexpr std::int32_t TRANSFORM_MOVE_DISPLACEMENT = 0;
constexpr std::int32_t TRANSFORM_MOVE_2_POINT = 1;
constexpr std::int32_t TRANSFORM_ROTATE_X_AXIS = 0; // Y-Axis 1, Z-Axis 2
constexpr std::int32_t TRANSFORM_ROTATE_2_POINT = 3;
constexpr std::int32_t TRANSFORM_MIRROR_XY_PLANE = 0; // YZ-Plane 1, ZX-Plane 2
constexpr std::int32_t TRANSFORM_MIRROR_3_POINT = 3;

// Select.Pick_Tool while the next pick goes to the transform points.
constexpr std::int32_t PICK_TOOL_TRANSFORM = 7;

// The document windows as the transform tools need them: whether a key still names a window, a
// repaint without erasing, and the facing flags of a pre-processing window (document id).
struct Transform_Window_Sinks {
    std::function<bool(Window_Key)> Alive;
    std::function<void(Window_Key)> Invalidate;
    std::function<void(std::int32_t id)> Update_Facing;
};
// The pages: the "&Undo" button of page 1 to 3 enabled or not, and the point table of the active
// page shown again from the point set.
struct Transform_Page_Sinks {
    std::function<void(std::int32_t page, bool enabled)> Undo_Enable;
    std::function<void()> Show_Values;
};
void Transform_Set_Window_Sinks(Transform_Window_Sinks sinks);
void Transform_Set_Page_Sinks(Transform_Page_Sinks sinks);

// The calls through the sinks.
bool Transform_Window_Alive(Window_Key window);
void Transform_Invalidate(Window_Key window);
void Transform_Update_Facing(std::int32_t id);
void Transform_Undo_Enable(std::int32_t page, bool enabled);
// Writes the point set into the active page's point table.
void Transform_Dialog_Show_Values();

// The typed flags of P1 to P3 (index 0 to 2): 1 while the point's coordinates were typed.
struct Transform_Typed_Record {
    std::uint8_t Typed[3] = {};
};
extern Transform_Typed_Record Transform_Typed;

// Low and high half of Transform_Mode.
std::int32_t Transform_Active_Page();
std::int32_t Transform_Active_Option();
// Rows of the point table for a page and option: Move "Displacement" 1, Move "2-Point" and Rotate 2,
// Mirror 3; 0 for anything else.
int Transform_Point_Rows(std::int32_t page, std::int32_t option);
// Point k (1 to 3) has an object code and a vertex.
bool Transform_Point_Defined(int k);

// Copies the page word and the point set into the marker record the scene draws.
void Transform_Points_Publish();

// Empties the point set (count, codes, vertices, coordinates and typed flags) and shows it.
void Transform_Points_Clear();

// Empties the point set as above and drops the undo of the last transform: Transform_Matrix back to
// the identity, every page's "&Undo" disabled.
void Transform_Picks_Reset();

// Picking on for the transform points: mouse mode 0, pick state 1, pick tool 7. Then, for tab 0, 1
// or 2 of the positioner's pages, the remembered window is repainted while a page word was set (its
// markers go), and Transform_Mode := (tab + 1, option); any other tab leaves the word alone.
void Transform_Arm_Picking(int tab, std::int32_t option);

// A pick of vertex `node` in document window `window`: wpcs, udie, ldie the model index of the picked
// workpiece, upper die or lower die (the first positive one counts), slot unused. Window 0 does
// nothing. The first pick of an empty set remembers the window; a pick in another window empties
// the set first (Transform_Picks_Reset). Only pre-processing windows are served. The new point takes
// the next slot of the active page: Displacement cycles P1, P2, P1; the two-point options keep the
// last two picks (P1 takes P2's place), the mirror the last three. A vertex outside its model leaves
// the set as the roll-over made it. After a stored pick every picked point re-reads its vertex, the
// table is shown and the remembered window repainted.
void Transform_Pick_Point(std::int32_t window, std::int32_t wpcs, std::int32_t udie, std::int32_t ldie,
                          std::int32_t slot, std::int32_t node);

// A value typed into the point table: coordinate `axis` (0 x, 1 y, 2 z) of point row + 1 (row 0 to 2)
// := value; the point becomes a typed, defined point and Pick_Count := row + 1, so that the next
// pick fills the slot after it. The remembered window is repainted.
void Transform_Point_Type_In(int row, int axis, double value);
// A cell emptied in the table: that coordinate := 0.0; count, marks and flags stay.
void Transform_Point_Type_Empty(int row, int axis);
