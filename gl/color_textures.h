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
