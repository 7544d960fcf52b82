// Bitmap fonts as display lists: per font record and character height, 256 lists (one per byte value,
// Latin-1), each a glBitmap of the character from the installed glyph source (platform/glyph_source.h)
// that moves the raster position by the character's advance. A text is drawn by setting the list base
// to the first list and calling the lists of its bytes. Built on first use in the current context and
// shared with every context that shares its display lists.
#pragma once

#include "base/font_record.h"

#include <cstdint>

// The first of the 256 character lists of `height` pixels in `font` (the record's size slot
// height - First + 1), building them when the slot is empty or its lists no longer exist. 0 when
// the height is below First or no lists can be made. Needs a current OpenGL context.
std::uint32_t Bitmap_Font_Lists(Font& font, int height);

// Deletes every built size of the font (in the current context) and releases the record's slots.
void Bitmap_Font_Delete(Font& font);
