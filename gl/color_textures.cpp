/*
 * Creates six 1-D textures and, for each, a display list that uploads its band image when called.
 * A list does not bind a texture itself: it loads into the one bound at the time of the call, so
 * binding must come first. Names and lists share slot numbers within a set, and the view's Target
 * decides which of the two global sets is used.
 */
#include "gl/color_textures.h"

#include "model/post_view/color_maps.h"

#include <GL/gl.h>

#include <vector>

Contour_Textures Contour_Textures_Frame;
Contour_Textures Contour_Textures_Offscreen;

Contour_Textures& Contour_Textures_Of(const Window_View& view) {
    return view.Target == 1 ? Contour_Textures_Offscreen : Contour_Textures_Frame;
}

namespace {

// Binds `texture` and compiles into a new list the loading of the band image of map `slot`.
void Compile_Band_List(int slot, int components, std::int32_t texture, std::int32_t& list) {
    std::vector<std::uint8_t> texels;
    // The texels can live in a local vector because GL copies them into the list while
    // glTexImage1D is compiled.
    const int width = Contour_Texture_Image(slot, components, texels);
    glBindTexture(GL_TEXTURE_1D, 0);
    glBindTexture(GL_TEXTURE_1D, static_cast<GLuint>(texture));
    list = static_cast<std::int32_t>(glGenLists(1));
    // glGenLists returns 0 on failure; the slot then stays 0 and nothing is compiled.
    if (list == 0) return;
    glNewList(static_cast<GLuint>(list), GL_COMPILE);
    // This call is not stored in the list but runs at once, so it governs how the texels are read
    // during compilation.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glTexParameterf(GL_TEXTURE_1D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameterf(GL_TEXTURE_1D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameterf(GL_TEXTURE_1D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexImage1D(GL_TEXTURE_1D, 0, components, width, 0, components == 4 ? GL_RGBA : GL_RGB, GL_UNSIGNED_BYTE,
                 texels.data());
    glEndList();
}

} // namespace

void GL_Build_Contour_Textures(Contour_Textures& set) {
    glClearColor(0, 0, 0, 0);
    GLuint names[6] = {};
    glGenTextures(6, names);
    for (int j = 1; j <= 6; ++j) set.Texture[j] = static_cast<std::int32_t>(names[j - 1]);
    for (int j = 1; j <= 3; ++j) Compile_Band_List(j, 3, set.Texture[j], set.List[j]);
    // The four-component image of map j goes to slot j + 3, so map 2 uses slot 5.
    for (int j = 1; j <= 3; ++j) Compile_Band_List(j, 4, set.Texture[j + 3], set.List[j + 3]);
    glBindTexture(GL_TEXTURE_1D, 0);
}

void GL_Delete_Contour_Textures(Contour_Textures& set) {
    GLuint names[CONTOUR_TEXTURE_SLOTS];
    // Unused slots hold 0, which glDeleteTextures ignores, so the whole array can be passed.
    for (int j = 1; j <= CONTOUR_TEXTURE_SLOTS; ++j) names[j - 1] = static_cast<GLuint>(set.Texture[j]);
    glDeleteTextures(CONTOUR_TEXTURE_SLOTS, names);
    for (int j = 1; j <= CONTOUR_TEXTURE_SLOTS; ++j) set.Texture[j] = 0;
}
