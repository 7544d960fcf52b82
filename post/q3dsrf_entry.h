// The entry to the 3-D result file by mode letter and the watch that follows a solver still writing it.
//
// The watch runs from the idle work with "U" (post/result_access.h, shared with the 2-D reader): when
// the file's write time or step count changed, or the last refresh found the file still being
// written, it refreshes the step list and brings the post-processing pane to the newest step.
#pragma once

#include "mesh/model_record.h"
#include "model/post_view/post_services.h"
#include "post/q3dsrf_file.h"
#include "post/result_access.h"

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
// One watch step at tick `now` (tenths of a second; post/result_access.h).
void Q3DSRF_Watch_Step(std::string_view path, std::uint32_t now);

// The step reader of the model import ("I"): post/q3dsrf_import.h.

// Opens the 3-D result at `path` for the post view: refreshes the step list (a first look) and reads
// the newest step whole, its bodies with the mesh alone shown. False when there is no file.
bool Q3DSRF_Open_Result(std::string_view path);

// The pane and the frame as the watch reaches them: post/result_access.h (Result_Set_Watch_Frame,
// Result_Set_Pane_Sinks), shared with the 2-D reader.

// The services the post-processing tool dialogs ask of the result reader (model/post_view/
// post_services.h): the flow-line read and the step directory read on the file PST.File names,
// the mirror copies, and the step number of a place of the step list. The view's own services are
// left empty.
Post_Service_Hooks Q3DSRF_Service_Hooks();
