// The draw layer: sends a frame list (gl/frame_list.h) to the current OpenGL context with GL 1.1
// client arrays, one glDrawArrays per draw item (a large one in flushed pieces of whole primitives,
// which bounds what a software renderer holds), the state changes and texts in between in list
// order. Texts go through the bitmap fonts (gl/bitmap_font.h): the screen's font record Font_Frame or
// the pictures' Font_Offscreen. Client-array and list-base state is left as it was found.
#pragma once

#include "gl/frame_list.h"

void Frame_Draw(const Frame_List& list);

// The same for a list that may hold late fills (gl/frame_list.h): their pieces are written on the
// helper threads while the vertices before them are sent, each piece before its vertices go out; in
// selection mode all of them first. The list is whole afterwards.
void Frame_Draw(Frame_List& list);
