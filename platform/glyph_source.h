// Where the drawing layer gets the pictures of the characters it turns into bitmap fonts. The layer
// below the user interface cannot render text itself: the program (or a test) installs a source that
// renders one character at a pixel height into a one-bit bitmap, and the drawing layer asks it once
// per character and size. Without a source every character is blank.
#pragma once

#include <cstdint>
#include <vector>

// One character as glBitmap takes it: Height rows from the bottom up, each (Width + 7) / 8 bytes with
// the leftmost pixel in the high bit of the first byte. The bitmap's lower-left corner lies X_Origin
// pixels left of and Y_Origin pixels below the pen position on the base line; Advance moves the pen.
struct Glyph_Bitmap {
    int Width = 0;
    int Height = 0;
    float X_Origin = 0;
    float Y_Origin = 0;
    float Advance = 0;
    std::vector<std::uint8_t> Bits;
};

// Renders code point `code` at `pixel_height` into `glyph`; false when it cannot.
using Glyph_Source_Function = bool (*)(char32_t code, int pixel_height, Glyph_Bitmap& glyph);

// Installs the source (nullptr removes it).
void Install_Glyph_Source(Glyph_Source_Function source);
bool Glyph_Source_Installed();

// The glyph of a character from the installed source; an empty glyph (no pixels, no advance) and
// false when there is no source, the height is not positive or the source fails.
bool Glyph_Render(char32_t code, int pixel_height, Glyph_Bitmap& glyph);
