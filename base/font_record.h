// The record of the bitmap fonts of a drawing target (the screen's and the off-screen one): per
// character height in pixels, whether that size is built and the first display list of its 256
// character lists. The drawing layer builds and deletes the fonts; the routines here keep the two
// per-size arrays and the size count in step.
#pragma once

#include "base/typed_array.h"

#include <cstdint>

struct Font {
    std::int32_t First = 7; // first size index that is built or deleted
    std::int32_t nSize = 0; // number of size slots: the count of Used and Base
    float Scale = 1.0f;     // screen scale, the base line width of the drawing code
    Array_I4 Used;          // per size: non-zero when that height is built
    Array_I4 Base;          // per size: first display list of the size's character lists
};

// Releases both per-size arrays and sets the size count to 0; the other fields stay.
void Font_Free(Font& font);

// Resizes both per-size arrays to n entries, keeping the first ones and clearing new ones, and sets
// the size count to n (0 and the arrays released when n is 0 or less).
void Font_Resize(Font& font, int n);

// Makes target a copy of source with storage of its own: the per-size arrays have the source's
// size count (entries the source lacks are cleared), every other field is copied.
void Font_Copy(const Font& source, Font& target);
