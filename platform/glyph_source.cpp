/*
 * Holds the one installed glyph source and checks what it delivers before the drawing layer gets
 * it. The source is also registered as a hook, so the registry can query and empty it.
 */
#include "platform/glyph_source.h"

#include "platform/hook_registry.h"

namespace {
Glyph_Source_Function Source = nullptr;
const Hook_Registration Install_Glyph_Source_Registration(
    "Install_Glyph_Source", [] { return Source != nullptr; }, [] { Source = nullptr; });
} // namespace

void Install_Glyph_Source(Glyph_Source_Function source) { Source = source; }

bool Glyph_Source_Installed() { return Source != nullptr; }

bool Glyph_Render(char32_t code, int pixel_height, Glyph_Bitmap& glyph) {
    // Cleared before the call and again on refusal, so a caller never sees an earlier glyph or a
    // half-filled one.
    glyph = Glyph_Bitmap{};
    if (Source == nullptr || pixel_height <= 0) return false;
    if (Source(code, pixel_height, glyph)) {
        // A bitmap shorter than its size says would be read beyond its end.
        const std::size_t row = static_cast<std::size_t>((glyph.Width + 7) / 8);
        // A glyph 9 pixels wide and 12 high takes (9 + 7) / 8 = 2 bytes a row, so Bits must hold
        // at least 24. Extra bytes are accepted.
        if (glyph.Width >= 0 && glyph.Height >= 0 &&
            glyph.Bits.size() >= row * static_cast<std::size_t>(glyph.Height))
            return true;
    }
    glyph = Glyph_Bitmap{};
    return false;
}
