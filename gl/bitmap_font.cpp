#include "gl/bitmap_font.h"

#include "platform/glyph_source.h"

#include <GL/gl.h>

namespace {

constexpr int FONT_LISTS = 256;
// Heights above this are refused: a size slot per pixel of height up to here.
constexpr int FONT_MAX_HEIGHT = 256;

void Build_Lists(GLuint base, int height) {
    GLint alignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    Glyph_Bitmap glyph;
    for (int c = 0; c < FONT_LISTS; ++c) {
        Glyph_Render(static_cast<char32_t>(c), height, glyph);
        glNewList(base + static_cast<GLuint>(c), GL_COMPILE);
        glBitmap(glyph.Width, glyph.Height, glyph.X_Origin, glyph.Y_Origin, glyph.Advance, 0.0f,
                 glyph.Bits.empty() ? nullptr : glyph.Bits.data());
        glEndList();
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
}

} // namespace

std::uint32_t Bitmap_Font_Lists(Font& font, int height) {
    if (height < font.First || height > FONT_MAX_HEIGHT) return 0;
    const int slot = height - font.First + 1;
    if (slot > font.nSize) Font_Resize(font, slot);
    if (font.Used(slot) != 0 && glIsList(static_cast<GLuint>(font.Base(slot)))) {
        return static_cast<std::uint32_t>(font.Base(slot));
    }
    const GLuint base = glGenLists(FONT_LISTS);
    if (base == 0) return 0;
    Build_Lists(base, height);
    font.Used(slot) = 1;
    font.Base(slot) = static_cast<std::int32_t>(base);
    return base;
}

void Bitmap_Font_Delete(Font& font) {
    for (int slot = 1; slot <= font.nSize; ++slot)
        if (font.Used(slot) != 0 && glIsList(static_cast<GLuint>(font.Base(slot))))
            glDeleteLists(static_cast<GLuint>(font.Base(slot)), FONT_LISTS);
    Font_Free(font);
}
