#include "base/font_record.h"

#include <algorithm>

void Font_Free(Font& font) {
    Array_Free_I4(font.Used);
    Array_Free_I4(font.Base);
    font.nSize = 0;
}

void Font_Resize(Font& font, int n) {
    Array_Resize_I4(font.Used, n);
    Array_Resize_I4(font.Base, n);
    font.nSize = std::max(n, 0);
}

void Font_Copy(const Font& source, Font& target) {
    if (&source == &target) return;
    // Typed arrays copy their storage, so the two records never share it.
    target = source;
    Font_Resize(target, source.nSize);
}
