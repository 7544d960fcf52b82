// Pickable sections of a post-processing window: with the slice display on, the edges and triangles
// of the sections of the shown bodies drawn for the selection pass, each under the three names object
// code, body number, entity number (model/records/pick_buffer.h). Codes: section edges 8200, 8500, 8800 and
// section triangles 8300, 8600, 8900 for workpieces, upper dies and lower dies. While code 81 (die
// temperature) is shown the workpiece sections are not pickable, while code 80 (workpiece
// temperature) the die sections are not.
#pragma once

#include "gl/frame_list.h"
#include "model/records/cutting_planes.h"
#include "model/shell/window_table.h"

#include <cstdint>
#include <string_view>

// The edges of kind above 0 (9999 excepted) of one section, each as its own line under the names
// (code, body, edge number); edges whose turned x-y box misses the view rectangle are left out.
// Options "S" and "M" give the same; any other emits nothing.
void GL_Pick_Section_Edges(const Window_View& view, const CUT_Section& section, std::string_view option,
                           std::int32_t code, std::int32_t body, Frame_List& list);

// The active triangles of one section, each with its normal and its corners in stored order under the
// names (code, body, triangle number); face mode "CULL" leaves out faces whose facing flag is not 1,
// any other word takes them all. Options as for the edges.
void GL_Pick_Section_Faces(const Window_View& view, const CUT_Section& section, std::string_view option,
                           std::string_view face_mode, std::int32_t code, std::int32_t body,
                           Frame_List& list);

// The passes of the selection pass: section edges and triangles (while the measuring tool is open),
// or triangles alone (while the probe picks a node), of every shown body, between depth test on and
// off. Nothing when the step, its stage or its model list is not valid or the slice is off. The first
// forms emit into a list, the second draw into the current context in selection mode.
void GL_Pick_Post_Edges_Faces(std::int32_t window, Frame_List& list);
void GL_Pick_Post_Faces(std::int32_t window, Frame_List& list);
void GL_Pick_Post_Edges_Faces(std::int32_t window);
void GL_Pick_Post_Faces(std::int32_t window);
