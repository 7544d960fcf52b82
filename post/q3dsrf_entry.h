// The entry to the 3-D result file by mode letter and the watch that follows a solver still writing it.
//
// The watch runs from the idle work with "U": at most every half second (tenths of a monotonic tick,
// compared by their unsigned difference, so the counter may wrap) it compares the file's write time
// with PST.File_Time; when it changed, or the step count of the last refresh differs from the one
// before it, or the last refresh found the file still being written, it refreshes the step list and
// brings the post-processing pane to the newest step. It shows no message box.
#pragma once

#include "mesh/model_record.h"
#include "model/post_view/post_services.h"
#include "post/q3dsrf_file.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

// "R" reads the shown step, "I" a step for the model import, "U" one watch step, "W" and others
// nothing.
void Read_QUELM3D_Q3DSRF(std::string_view path, std::string_view mode);
// Mode 0 keeps the file's write time, mode 1 runs one watch step.
void Q3DSRF_Watch_File_Time(std::string_view path, std::int32_t mode);
// The same routine, the entry the file-opening commands call.
void Q3DSRF_Keep_File_Time(std::string_view path, std::int32_t mode);
// One watch step at tick `now` (tenths of a second).
void Q3DSRF_Watch_Step(std::string_view path, std::uint32_t now);
// The tick of the watch: tenths of a second of the monotonic clock, wrapping at 2^32.
std::uint32_t Q3DSRF_Watch_Tick();

// The step reader of the model import ("I"): post/q3dsrf_import.h.

// Opens the 3-D result at `path` for the post view: refreshes the step list (a first look) and reads
// the newest step whole, its bodies with the mesh alone shown. False when there is no file.
bool Q3DSRF_Open_Result(std::string_view path);

// The post-processing pane as the watch reaches it in the frame.
struct Q3DSRF_Watch_Frame {
    std::function<bool()> Pane_Exists;
    std::function<bool()> Pane_Visible;
    // Creates the pane when there is none, checks its menu item ("&Post Processing") and shows it.
    std::function<void()> Show_Pane;
    // Lays out the docked panes and the document area.
    std::function<void()> Layout;
};
Q3DSRF_Watch_Frame Q3DSRF_Set_Watch_Frame(Q3DSRF_Watch_Frame frame);

// What the post-processing pane does when told: rebuild its step list and status texts from
// PST.Step; show the last step of the list as current.
struct Q3DSRF_Pane_Sinks {
    std::function<void()> Step_List;
    std::function<void()> Last_Step;
};
Q3DSRF_Pane_Sinks Q3DSRF_Set_Pane_Sinks(Q3DSRF_Pane_Sinks sinks);

// The services the post-processing tool dialogs ask of the result reader (model/post_view/
// post_services.h): the flow-line read and the step directory read on the file PST.File names,
// the mirror copies, and the step number of a place of the step list. The view's own services are
// left empty.
Post_Service_Hooks Q3DSRF_Service_Hooks();
