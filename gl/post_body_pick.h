// Pickable bodies of a post-processing window: the faces of the bodies of the shown step's stage for
// the selection pass, each under the names object code, body number, face number
// (model/records/pick_buffer.h) with the codes 6300 workpieces, 6600 upper dies, 6900 lower dies; only faces
// whose facing flag is 1. The three passes are the same drawing, asked for by the measuring tool (_3), the
// node probe (_2) and point tracking; the window's slice clip plane applies to them. Nothing when the step,
// its stage or its model list is not valid; hidden entries, entries in Outline mode (4) and entries numbered
// beyond their array are skipped, and so are the workpieces while die temperature (81) or die wear
// (93) is shown. The bodies go in the drawing order of the scene (gl/post_models.h), each in its
// entry's colour (the dies red in "Analysis Die"), so that a highlight drawn in render mode shows them
// as the scene does.
#pragma once

#include "gl/frame_list.h"

#include <cstdint>

void PST_Pick_Faces_Draw(std::int32_t window, Frame_List& list);
void PST_Pick_Faces_Draw_2(std::int32_t window, Frame_List& list);
void PST_Pick_Faces_Draw_3(std::int32_t window, Frame_List& list);
