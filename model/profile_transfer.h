// Moving 2-D profiles between the DXF drawing, the project's body arrays and the pre-processing
// display. The copies are data-side; choosing a profile's start point and refreshing the display
// belong to the profile tools and the user interface, which register sinks (no-op while none is).
#pragma once

#include "mesh/model_record.h"

#include <cstdint>
#include <functional>

// 0-based row of the workspace list entry the profiles came from; read by the start-point routines.
extern std::int32_t Profile_Start_List_Entry;

// Copies profile `profile` (whole) into workpiece body w of the project (1 .. PRJ.nWPCS; others
// ignored).
void PRJ_Copy_Profile_WPCS(const Model& profile, std::int32_t w);

// Deep copy of one profile model into another.
void Profile_Model_Copy(const Model& source, Model& target);

// Chooses the start point of workpiece / upper-die / lower-die body i. No-op without a sink.
void Profile_Start_WPCS(std::int32_t i);
void Profile_Start_UDIE(std::int32_t i);
void Profile_Start_LDIE(std::int32_t i);
// kind: 1 workpiece, 2 upper die, 3 lower die.
void Profile_Set_Start_Sink(std::function<void(int kind, std::int32_t i)> sink);

// Copies project bodies first .. last of a kind to the pre-processing display. No-op without a sink.
void PRJ_To_PRE_WPCS(std::int32_t first, std::int32_t last);
void PRJ_To_PRE_UDIE(std::int32_t first, std::int32_t last);
void PRJ_To_PRE_LDIE(std::int32_t first, std::int32_t last);
void PRJ_To_PRE_SYMM(std::int32_t first, std::int32_t last); // refreshes no window
// kind: 1 workpiece, 2 upper die, 3 lower die, 4 symmetry plane.
void PRJ_Set_To_PRE_Sink(std::function<void(int kind, std::int32_t first, std::int32_t last)> sink);

// Tool windows of the frame. Toggle_Tool_Window shows or hides one (no-op without a sink);
// Tool_Window_Visible tells whether it exists and is shown (false without a sink).
inline constexpr int TOOL_WINDOW_PROJECT = 1;
void Toggle_Tool_Window(int window);
bool Tool_Window_Visible(int window);
void Set_Tool_Window_Sinks(std::function<void(int window)> toggle, std::function<bool(int window)> visible);
