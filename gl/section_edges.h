// Outline edges of the sections of a post-processing window's slice display: the emitter that sends
// the outline edges of one CUT section record as line vertices, and the quick pass that draws the
// outlines of every shown body while the mouse drags the view (the slice stays visible as an outline
// during zooming, panning and rotating).
//
// Also the lookups every slice pass shares: the stage of the current result step and the section
// record of a stage entry.
#pragma once

#include "gl/frame_list.h"
#include "model/cutting_planes.h"
#include "model/post_record.h"
#include "model/window_table.h"

#include <cstdint>
#include <string_view>

// The stage of the current result step when the step lies in 1..number of steps, its stage (low half
// of the step's stage word) in 1..PST.nPROC and the stage's model list is not empty; entries is then
// nMODL bounded by the list's storage. Otherwise nullptr and entries 0.
const PST_Stage* PST_Slice_Stage(std::int32_t& entries);

// The section record of body n of a stage-entry kind (30-33 workpiece, 34-37 upper die, 38-41 lower
// die): record n of the CUT array of that kind. nullptr for another kind or when n lies outside
// 1..the array's count.
const CUT_Section* CUT_Section_Of(std::int32_t kind, std::int32_t n);

// True when a section edge of this kind is an outline edge (2 and above, 9999 being no edge).
inline bool Section_Outline_Edge(std::int32_t kind) { return kind > 1 && kind != 9999; }

// Appends the outline edges of the section to the open line block of the list, each end node taken
// through the view's View_Matrix; an edge whose turned x-y box misses the view rectangle of View_Box
// (widened by EPS_R8) is left out. Options "S" and "M" give the same; any other emits nothing.
void GL_Section_Edges(const Window_View& view, const CUT_Section& section, std::string_view option,
                      Frame_List& list);

// The section outlines of the shown bodies of the current step, each in its entry colour (dies pure
// red in the "Analysis Die" display), for a post-processing window with the slice display on;
// nothing otherwise. Changes nothing but the current colour: the outlines take the state the quick
// redraw leaves (depth test off, line width GL_Line_Width). The first form emits into a list, the
// second draws into the current context.
void PST_Draw_Section_Outlines_Quick(std::int32_t window, Frame_List& list);
void PST_Draw_Section_Outlines_Quick(std::int32_t window);
