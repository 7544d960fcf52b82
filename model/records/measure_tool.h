// The picks of the distance-measuring tool: the window they were made in and the two picked nodes,
// each as a point code and a node number. The measuring dialog and its pick handler write it; the
// scenes of the document windows read it to mark the two points.
//
// Point code: low 16 bits (signed) name the body, 1001 and above workpiece low - 1000, 1 to 1000 upper
// die low, -1 and below lower die -low (in a workspace window every range names the workspace model of
// that number); high 16 bits 0 for a node of the body's Model, else (post-processing windows) a node of
// its section record. Code 0 with node 0: the point is not set.
#pragma once

#include "base/window_key.h"

#include <cstdint>

// Whether the measuring dialog is open is Tool.Measure_State.Open (model/records/tool_module.h), which the
// Tools menu sets.
struct Measure_Record {
    Window_Key Dialog = 0;      // the dialog window
    std::int32_t Window_ID = 0; // MDI_Table id of the window the points were picked in; 0 none
    Window_Key Window = 0;      // that window
    std::int32_t Count = 0;     // picks accepted since the last reset (not capped)
    std::int32_t P1_Code = 0;
    std::int32_t P1_Node = 0;
    std::int32_t P2_Code = 0;
    std::int32_t P2_Node = 0;
};

extern Measure_Record Measure;
