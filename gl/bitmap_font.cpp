#include "gl/bitmap_font.h"

#include "platform/glyph_source.h"
#include "platform/log.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

namespace {

// Heights above this are refused: a size slot per pixel of height up to here.
constexpr int FONT_MAX_HEIGHT = 256;
// Base heights of the drawing code, built at every scale.
constexpr int BASE_HEIGHTS[] = {10, 11, 12, 13, 16, 20};

void Compile_Glyph(GLuint list, char32_t code, int height) {
    Glyph_Bitmap glyph;
    Glyph_Render(code, height, glyph);
    // A blank still needs a bitmap to point at: some drivers leave a bitmap without pixels out of
    // a display list, and its advance with it.
    static const GLubyte blank[1] = {0};
    glNewList(list, GL_COMPILE);
    glBitmap(glyph.Width, glyph.Height, glyph.X_Origin, glyph.Y_Origin, glyph.Advance, 0.0f,
             glyph.Bits.empty() ? blank : glyph.Bits.data());
    glEndList();
}

void Build_Lists(GLuint base, int height) {
    GLint alignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int c = 0; c < FONT_LISTS; ++c)
        Compile_Glyph(base + static_cast<GLuint>(c), static_cast<char32_t>(c), height);
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
}

// Lists of the characters beyond Latin-1 made on first use, per font record and size; they belong
// to the size's block of lists `Base` and are dropped with it.
struct Extra_Glyphs {
    GLuint Base = 0;
    std::unordered_map<char32_t, GLuint> Lists;
};

std::map<std::pair<const Font*, int>, Extra_Glyphs>& Extras() {
    static std::map<std::pair<const Font*, int>, Extra_Glyphs> extras;
    return extras;
}

GLuint Extra_List(const Font& font, int height, GLuint base, char32_t code) {
    Extra_Glyphs& extra = Extras()[{&font, height}];
    if (extra.Base != base) {
        // The size was built anew (its context was lost): the old lists went with it.
        extra.Base = base;
        extra.Lists.clear();
    }
    const auto found = extra.Lists.find(code);
    if (found != extra.Lists.end()) return found->second;
    const GLuint list = glGenLists(1);
    if (list != 0) {
        GLint alignment = 4;
        glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        Compile_Glyph(list, code, height);
        glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
    }
    extra.Lists.emplace(code, list);
    return list;
}

// The next code point of UTF-8 text at `at`, which moves past it. A byte that does not start a
// valid sequence (a stray continuation byte, a cut or overlong sequence, a surrogate or a value
// beyond U+10FFFF) is one Latin-1 character.
char32_t Next_Code_Point(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    int length = 0;
    char32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
    }
    if (length > 0 && at + static_cast<std::size_t>(length) <= text.size()) {
        bool valid = true;
        for (int k = 1; k < length && valid; ++k) {
            const unsigned char next = byte(at + static_cast<std::size_t>(k));
            valid = (next & 0xC0u) == 0x80u;
            code = (code << 6) | (next & 0x3Fu);
        }
        const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        if (valid && code >= least && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF)) {
            at += static_cast<std::size_t>(length);
            return code;
        }
    }
    ++at;
    return lead;
}

void Halo(int n, const char* text, double x, double y, double dx, double dy, const std::uint8_t colours[6],
          Frame_List& list) {
    if (n <= 0 || text == nullptr) return;
    const std::string_view bytes(text, static_cast<std::size_t>(n));
    const double halo[8][2] = {{x - dx, y - dy}, {x + dx, y - dy}, {x + dx, y + dy}, {x - dx, y + dy},
                               {x, y - dy},      {x + dx, y},      {x, y + dy},      {x - dx, y}};
    for (const auto& h : halo) {
        const double p[3] = {h[0], h[1], 0.0};
        list.Text(bytes, p, colours + 3);
    }
    const double p[3] = {x, y, 0.0};
    list.Text(bytes, p, colours);
}

} // namespace

void GL_Build_Font(Font& font, std::int32_t width, std::int32_t height) {
    const double fit = width < height ? width / 1152.0 : height / 896.0;
    GL_Build_Font_Scaled(font, static_cast<float>(fit));
}

void GL_Build_Font_Scaled(Font& font, float fit) {
    font.Scale = fit < 1.0f ? 1.0f : fit;
    const float scale = font.Scale;
    Font_Resize(font, 0);
    // The products in double, as the drawers form their sizes from the scale: a single-precision
    // product can round up to the integer just above and leave the size below unbuilt.
    Font_Resize(font, static_cast<int>(std::ceil(20.0 * scale)) + 1);
    // Both integers around each scaled height, so a caller rounding either way finds a built size.
    for (int h : BASE_HEIGHTS) {
        const double scaled = h * static_cast<double>(scale);
        font.Used(static_cast<int>(std::floor(scaled))) = 1;
        font.Used(static_cast<int>(std::ceil(scaled))) = 1;
    }
    Log_Write_Values(" Font_old.Scale", {static_cast<double>(scale)});
    for (int i = font.First; i <= font.nSize; ++i) {
        if (font.Used(i) == 0) continue;
        const GLuint base = i <= FONT_MAX_HEIGHT ? glGenLists(FONT_LISTS) : 0;
        if (base != 0) Build_Lists(base, i);
        font.Base(i) = static_cast<std::int32_t>(base);
        Log_Write_Values(" Build Font", {static_cast<double>(i)});
    }
}

void GL_Delete_Font(Font& font) {
    auto& extras = Extras();
    for (auto it = extras.begin(); it != extras.end();) {
        if (it->first.first != &font) {
            ++it;
            continue;
        }
        const int slot = it->first.second;
        // Only while the size they were made for is still the record's.
        if (slot >= 1 && slot <= font.nSize && font.Used(slot) != 0 &&
            static_cast<GLuint>(font.Base(slot)) == it->second.Base)
            for (const auto& [code, list] : it->second.Lists)
                if (list != 0) glDeleteLists(list, 1);
        it = extras.erase(it);
    }
    for (int i = std::max(font.First, 1); i <= font.nSize; ++i)
        // A size whose lists could not be made has base 0: deleting from 0 would take other lists.
        if (font.Used(i) != 0 && font.Base(i) != 0)
            glDeleteLists(static_cast<GLuint>(font.Base(i)), FONT_LISTS);
    Font_Free(font);
}

std::uint32_t Bitmap_Font_Lists(Font& font, int height) {
    if (height < font.First || height < 1 || height > FONT_MAX_HEIGHT) return 0;
    if (height > font.nSize) Font_Resize(font, height);
    if (font.Used(height) != 0 && font.Base(height) != 0 && glIsList(static_cast<GLuint>(font.Base(height))))
        return static_cast<std::uint32_t>(font.Base(height));
    const GLuint base = glGenLists(FONT_LISTS);
    if (base == 0) return 0;
    Build_Lists(base, height);
    font.Used(height) = 1;
    font.Base(height) = static_cast<std::int32_t>(base);
    return base;
}

double Bitmap_Font_Text_Width(int height, std::string_view text) {
    double width = 0.0;
    Glyph_Bitmap glyph;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t code = Next_Code_Point(text, at);
        if (Glyph_Render(code, height, glyph)) width += glyph.Advance;
    }
    return width;
}

double Bitmap_Font_Layout_Width(int height, std::string_view text) {
    const double width = Bitmap_Font_Text_Width(height, text);
    return width > 0 ? width : 0.7 * height * static_cast<double>(text.size());
}

void Bitmap_Font_Draw(Font& font, int height, std::string_view text) {
    if (text.empty()) return;
    const GLuint base = Bitmap_Font_Lists(font, height);
    if (base == 0) return;
    glPushAttrib(GL_LIST_BIT);
    glListBase(base);
    bool latin = true;
    for (char c : text) latin = latin && static_cast<unsigned char>(c) < 0x80;
    if (latin) {
        glCallLists(static_cast<GLsizei>(text.size()), GL_UNSIGNED_BYTE, text.data());
    } else {
        // Runs of Latin-1 characters through the size's block; every other character through its
        // own list, which does not depend on the list base.
        std::string run;
        for (std::size_t at = 0; at < text.size();) {
            const char32_t code = Next_Code_Point(text, at);
            if (code < static_cast<char32_t>(FONT_LISTS)) {
                run.push_back(static_cast<char>(code));
                continue;
            }
            if (!run.empty()) glCallLists(static_cast<GLsizei>(run.size()), GL_UNSIGNED_BYTE, run.data());
            run.clear();
            const GLuint list = Extra_List(font, height, base, code);
            if (list != 0) glCallList(list);
        }
        if (!run.empty()) glCallLists(static_cast<GLsizei>(run.size()), GL_UNSIGNED_BYTE, run.data());
    }
    glPopAttrib();
}

void GL_Text_Halo_2D(int n, const char* text, const std::int32_t position[2], std::int32_t dx,
                     std::int32_t dy, const std::uint8_t colours[6], Frame_List& list) {
    Halo(n, text, position[0], position[1], dx, dy, colours, list);
}

void GL_Text_Halo_2D_Float(int n, const char* text, const float position[2], float dx, float dy,
                           const std::uint8_t colours[6], Frame_List& list) {
    Halo(n, text, position[0], position[1], dx, dy, colours, list);
}

void GL_Text_Halo_2D_Real(int n, const char* text, const double position[2], double dx, double dy,
                          const std::uint8_t colours[6], Frame_List& list) {
    Halo(n, text, position[0], position[1], dx, dy, colours, list);
}

void GL_Text_2D_Real(int n, const char* text, const double position[2], Frame_List& list) {
    if (n <= 0 || text == nullptr) return;
    const double p[3] = {position[0], position[1], 0.0};
    list.Text(std::string_view(text, static_cast<std::size_t>(n)), p, list.Current_Color());
}
