// The draw layer: sends a frame list (gl/frame_list.h) to the current OpenGL context with GL 1.1
// client arrays, one glDrawArrays per written draw item (an item still being written by late fills in
// a few calls of whole primitives, each sending what is written so far), the state changes and texts
// in between in list order. Texts go through the bitmap fonts (gl/bitmap_font.h): the screen's font
// record Font_Frame or the pictures' Font_Offscreen. Client-array and list-base state is left as it
// was found.
#pragma once

#include "gl/frame_list.h"

#include <string_view>

void Frame_Draw(const Frame_List& list);

// The same for a list that may hold late fills (gl/frame_list.h): their pieces are written on the
// helper threads while the vertices before them are sent, each piece before its vertices go out; in
// selection mode all of them first. The list is whole afterwards (the room that shared pieces left
// unused taken out).
void Frame_Draw(Frame_List& list);

// For tests and diagnostics: a text the draw layer sends in render mode, with where it stands in the
// window's pixels (its raster position, origin at the lower left), its width and height in pixels,
// and whether that position lay inside the view volume (a text whose position does not is not drawn
// at all).
struct Frame_Text_Drawn {
    std::string_view Text;
    double X = 0, Y = 0, Width = 0, Height = 0;
    bool Valid = false;
};
using Frame_Text_Recorder = void (*)(const Frame_Text_Drawn& text);
// When set, every text drawn is reported to the recorder after it is sent; null stops it.
void Frame_Set_Text_Recorder(Frame_Text_Recorder recorder);
