// The glyph source of the program: characters of the drawing fonts rendered with Qt, without
// smoothing, into the one-bit bitmaps the drawing layer turns into display lists. Latin text comes
// from DejaVu Sans Bold (fonts-dejavu); a character that font lacks (Chinese, Japanese, Korean) from
// Noto Sans CJK Bold (fonts-noto-cjk), and one neither has shows that font's missing-glyph box.
// Needs a QGuiApplication.
#pragma once

#include "platform/glyph_source.h"

// Renders one character; the source installed by Qt_Glyphs_Install.
bool Qt_Glyph_Render(char32_t code, int pixel_height, Glyph_Bitmap& glyph);

// Installs Qt_Glyph_Render as the glyph source.
void Qt_Glyphs_Install();
