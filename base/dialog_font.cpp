/*
 * Builds font descriptions from the system's message-box font or from given values, and stores
 * each in one map under a new handle. Creating, deleting and looking up all go through that map,
 * so a handle is worth something only while its entry exists. The shared dialog font is one such
 * entry, and applying it looks the description up again and passes it to the installed hook.
 */
#include "base/dialog_font.h"

#include "platform/hook_registry.h"

#include <algorithm>
#include <cstring>
#include <map>

Font_Handle Dialog_Font_Handle = 0;

namespace {

Dialog_Font_Hooks installed_hooks;

// Created fonts by handle. Handles are never reused, so a stale one finds nothing.
std::map<Font_Handle, Logical_Font>& Fonts() {
    // Constructed on the first call, so static initialisation order does not matter to callers.
    static std::map<Font_Handle, Logical_Font> fonts;
    return fonts;
}
Font_Handle last_handle = 0;

Font_Handle New_Font(const Logical_Font& description) {
    Fonts()[++last_handle] = description;
    return last_handle;
}

// The face field: up to 31 bytes (never half a character) and a zero.
void Set_Face(Fixed_Text<32>& field, std::string_view face) {
    std::size_t zero = face.find('\0');
    if (zero != std::string_view::npos) face = face.substr(0, zero);
    std::size_t n = std::min<std::size_t>(face.size(), 31);
    // Steps back while the first dropped byte is a UTF-8 continuation byte: 30 ASCII bytes and a
    // two-byte character start at n = 31 and keep 30.
    if (n < face.size()) {
        while (n > 0 && (static_cast<unsigned char>(face[n]) & 0xC0) == 0x80) --n;
    }
    std::memcpy(field.C, face.data(), n);
    field.C[n] = '\0';
    // Blanks fill the rest after the zero; at n = 31 the length is 0.
    std::memset(field.C + n + 1, ' ', 32 - n - 1);
}

// The dialog font's description: what the system's message-box font gives, everything else 0.
Logical_Font Dialog_Font_Description() {
    Logical_Font metrics;
    if (installed_hooks.System_Message_Font) installed_hooks.System_Message_Font(metrics);
    Logical_Font font;
    font.Height = metrics.Height;
    font.Weight = metrics.Weight;
    font.Italic = metrics.Italic;
    font.Char_Set = metrics.Char_Set;
    Set_Face(font.Face_Name, metrics.Face_Name.View());
    return font;
}

const Hook_Registration Install_Dialog_Font_Hooks_Registration(
    "Install_Dialog_Font_Hooks",
    [] { return installed_hooks.System_Message_Font != nullptr && installed_hooks.Apply != nullptr; },
    [] { installed_hooks = {}; });
} // namespace

void Install_Dialog_Font_Hooks(const Dialog_Font_Hooks& hooks) { installed_hooks = hooks; }

void Dialog_Font_Create() {
    Delete_Font(Dialog_Font_Handle);
    // The handle differs from the deleted one, so copies of the old value no longer find a font.
    Dialog_Font_Handle = New_Font(Dialog_Font_Description());
}

void Dialog_Font_Delete() {
    Delete_Font(Dialog_Font_Handle);
    Dialog_Font_Handle = 0;
}

void Dialog_Font_Apply(Window_Key dialog) {
    if (Dialog_Font_Handle == 0 || dialog == 0 || !installed_hooks.Apply) return;
    Logical_Font font;
    // Fails when the shared handle was passed to Delete_Font directly, which leaves the variable
    // non-zero.
    if (!Font_Description(Dialog_Font_Handle, font)) return;
    installed_hooks.Apply(dialog, font);
}

void Dialog_Font_Get(Font_Handle& font) { font = New_Font(Dialog_Font_Description()); }

void Create_Font(std::string_view face, int height, int bold, int italic, int char_set, Font_Handle& font) {
    font = 0;
    Logical_Font description;
    description.Height = height;
    description.Weight = bold == -1 ? 700 : 400;
    // Only the low byte counts: -1 becomes 255, italic, but 256 becomes 0, upright.
    description.Italic = static_cast<std::uint8_t>(italic & 0xFF);
    description.Char_Set = static_cast<std::uint8_t>(char_set & 0xFF);
    Set_Face(description.Face_Name, face);
    font = New_Font(description);
}

void Delete_Font(Font_Handle font) { Fonts().erase(font); }

bool Font_Description(Font_Handle font, Logical_Font& description) {
    auto it = Fonts().find(font);
    // The caller's description stays untouched here.
    if (it == Fonts().end()) return false;
    description = it->second;
    return true;
}
