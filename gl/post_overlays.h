// What the post-processing tools put over the stage bodies of a post-processing window: the two
// points of the distance-measuring tool, the node of the read-out probe, the tracked points and the
// markers of the smallest and largest nodal value of the shown variable ("Local Min/Max").
//
// Markers are lit spheres whose radius follows Symbol_Size (the world length of 5 pixels), so they
// keep their size on the screen at any zoom; labels are bitmap-font texts beside them, at the font
// height trunc(13 x scale) of the screen font, or of the print font in a picture. With r the marker
// radius, a label stands at the view point (x + 2r, y, z + 2r) of a measuring point and at
// (x + 2r, y - 0.5r, z + 2r) of the probe and of a tracked point. Every emitter leaves lighting off;
// the tracked points and the extremes switch the depth test on for their markers and off after them,
// the other two leave it alone.
//
// Picked node of the post view (the measuring tool's P1 and P2 in model/records/measure_tool.h, the probe's
// node in PST.Pick: Node the code, Aux the node): a point code whose low half (signed) names the body, 1000 +
// i workpiece i, i (1..1000) upper die i, -i lower die i, 0 none; high half 0 for a node of the body's Model,
// else a node of the body's section record (CUT); and a node number from 1, 0 none.
#pragma once

#include "gl/frame_list.h"
#include "model/tools/post_tool_states.h" // PST_Probe_On, PST_Tracking_On and their picking forms

#include <cstdint>

// Where a picked node of the post view lies. Unset: the body code's low half or the node is 0.
// Invalid: set, but the body or the node does not exist (any longer) in the arrays the code names.
enum class PST_Pick_Point_State { Unset, Invalid, Located };
PST_Pick_Point_State PST_Pick_Point_Locate(std::int32_t code, std::int32_t node, double world[3]);

// The nodes of the smallest and the largest value of the shown variable (absolute low half of the
// PST variable word `code`) among the bodies searched: both die kinds for code 81, workpieces, upper
// dies and lower dies for code 82, the workpieces alone for every other code. Bodies without result
// values are skipped, hidden ones are searched. A node replaces the extreme only when strictly
// smaller (larger), so on ties the first node met (bodies in array order, nodes in number order)
// keeps it. Found_Min and Found_Max are false when no node carries a value.
struct PST_Extreme_Nodes {
    bool Found_Min = false;
    bool Found_Max = false;
    double Min = 0;
    double Max = 0;
    double Min_At[3] = {}; // world coordinates of the node
    double Max_At[3] = {};
};
PST_Extreme_Nodes PST_Find_Extreme_Nodes(int code);

// The measuring tool's points in the window it measures, once a pick is counted: a sphere at each set
// point, the line P1-P2 when both are set, the labels "P1" and "P2", all in the contrast grey of the
// window (black over a white background, white over the shaded one). A set point that is not valid
// (its node gone after a new step) suppresses the whole overlay.
void Measure_Emit(std::int32_t window, Frame_List& list);
// The probe's node as a white sphere labelled "Probe at N" and the node number, when the probe is on
// and its node set and valid.
void PST_Probe_Emit(std::int32_t window, Frame_List& list);
// Each tracked point j that was located in the shown step (first coordinate at most 999999 in
// magnitude) as a red sphere labelled "P" and j; points not located are skipped and the others keep
// their numbers.
void Tracking_Points_Emit(std::int32_t window, Frame_List& list);
// With the "Local Min/Max" option on, at least one workpiece and a loaded step: a red sphere of
// radius Symbol_Size at the node of the smallest value and a blue one at the node of the largest.
// Nothing for the variables without a nodal scalar field (codes 5, 10, 11, 90, 91, 106 to 111), nor
// for the die temperature (81) when no die carries values.
void PST_Node_Spheres_Emit(std::int32_t window, Frame_List& list);

// The passes of the render pipeline: each emitter drawn into the current context.
void Measure_Draw(std::int32_t window);
void PST_Probe_Draw(std::int32_t window);
void Tracking_Points_Draw(std::int32_t window);
void PST_Node_Spheres_Draw(std::int32_t window);
