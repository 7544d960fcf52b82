// Moving 2-D profiles between the DXF drawing and the project's body arrays, and the choice of a
// profile's start point. The project's bodies reach the pre-processing display through the transfers
// of model/stages/display_transfer.h; the tool windows of the frame belong to the user interface, which
// registers sinks (no-op while none is).
#pragma once

#include "mesh/model_record.h"
#include "model/stages/display_transfer.h" // PRJ_To_PRE_*: the project bodies into the display copies

#include <cstdint>
#include <functional>
#include <string_view>

// 0-based row of the workspace list entry the profiles came from; read by the start-point routines.
extern std::int32_t Profile_Start_List_Entry;

// Whether a workspace row's note (read up to its zero byte, padding trimmed) names a DXF import:
// "DXF File", letter case ignored. Only such rows have their profile re-started.
bool WSP_Note_Is_DXF(std::string_view note);

// Deep copy of one profile model into another.
void Profile_Model_Copy(const Model& source, Model& target);

// Re-starts the profile of a body that a DXF import put into the workspace at a fixed corner: the
// point nearest (xmin, ymin) of Model.Box among the points on the left edge (within 0.0001 of the
// box width), or, for a body reaching across the axis, the point nearest (0, ymin) among all; ties go
// to the later point. Only in a 2-D project, and only when workspace row `row` (0-based) has the note
// "DXF File" (letter case ignored). Only the profile points move, each with its radius and integers.
void Profile_Rotate_Start(std::int32_t row, Model& model);

// Profile_Rotate_Start with row Profile_Start_List_Entry on workpiece / upper-die / lower-die body i
// of the project (1 .. count; others ignored).
void Profile_Start_WPCS(std::int32_t i);
void Profile_Start_UDIE(std::int32_t i);
void Profile_Start_LDIE(std::int32_t i);

// Tool windows of the frame. Toggle_Tool_Window shows or hides one (no-op without a sink);
// Tool_Window_Visible tells whether it exists and is shown (false without a sink).
inline constexpr int TOOL_WINDOW_PROJECT = 1;
void Toggle_Tool_Window(int window);
bool Tool_Window_Visible(int window);
void Set_Tool_Window_Sinks(std::function<void(int window)> toggle, std::function<bool(int window)> visible);

// Re-starts a 2-D profile (Line: x, y, radius and four integers per point) at the point nearest the
// reference corner: the upper left (xmin, ymax) when `upper_left`, else the lower left (xmin, ymin);
// when the profile reaches over the axis (xmin below -w, w = 0.0001 of the box width) the reference
// x is 0 and every point is a candidate, else only the points within w of xmin. Ties go to the later
// point. The points keep their cyclic order; nodes, edges and triangles do not move.
void Profile_Restart_At_Corner(Model& m, bool upper_left);
