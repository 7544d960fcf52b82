// The banded 1-D contour textures of the result legends: for each of the legend maps 1 to 3 an RGB
// and an RGBA texture (the RGBA one for transparent surfaces, every texel with the alpha of
// transparent display), and a display list per texture that loads its image and parameters (nearest
// filtering, clamping, modulated). The lists are compiled, not run, when the set is built, so a
// drawer selects a band texture by binding a texture name of the set and calling the matching list;
// the transparent-surface drawers bind Texture[j + 3] and call List[j]. The coordinate of a value
// comes from Result_Value_To_TexCoord (model/post_view/color_maps.h).
//
// Two sets exist: the frame's, built in the context that every document window shares, and the one
// of the off-screen picture contexts, which each capture builds and deletes in its own context. The
// images depend only on the stop colours, the band counts and the alpha of transparent display, so a
// set is not rebuilt when the legend range changes.
#pragma once

#include "gl/frame_list.h"
#include "model/post_view/color_maps.h"
#include "model/shell/window_table.h"

#include <cstdint>

constexpr int CONTOUR_TEXTURE_SLOTS = 10; // 1-3 RGB, 4-6 RGBA of maps 1 to 3, 7-10 spare (0)

struct Contour_Textures {
    std::int32_t Texture[CONTOUR_TEXTURE_SLOTS + 1] = {}; // texture names 1..10; entry 0 unused
    std::int32_t List[CONTOUR_TEXTURE_SLOTS + 1] = {};    // display lists 1..10; entry 0 unused
};

// The frame's set (every on-screen window) and the off-screen contexts' set.
extern Contour_Textures Contour_Textures_Frame;
extern Contour_Textures Contour_Textures_Offscreen;

// The set a window draws with: the off-screen one while its record's target is 1, else the frame's.
Contour_Textures& Contour_Textures_Of(const Window_View& view);

// Builds the six textures and their lists into the current context (the clear colour becomes
// transparent black). Needs a current OpenGL context.
void GL_Build_Contour_Textures(Contour_Textures& set);

// Deletes the set's texture names (the lists go with the context) and clears them in the set.
void GL_Delete_Contour_Textures(Contour_Textures& set);

// The faces a banded drawing keeps out of its texture (a corner without a finite value): with
// texturing off, `send` emits them (option 'N' of the face emitters) into a triangle block of their
// own in the no-value grey with `alpha`, the alpha the banded faces were sent with, under the same
// lights, culling and depth state; texturing is on again after it. The band images of the lists hold
// no alpha of their own, so the banded faces show their vertices' alpha, as these do.
template <class Send> void Contour_No_Value_Faces(std::uint8_t alpha, Frame_List& list, Send send) {
    list.Disable(Frame_Cap::Texture_1D);
    list.Begin(Frame_Primitive::Triangles, true);
    list.Set_Color(Color_No_Value, Color_No_Value, Color_No_Value, alpha);
    send();
    list.End();
    list.Enable(Frame_Cap::Texture_1D);
}
