// The shared dialog font: one font, built from the system's message-box font at start-up, that every
// dialog gives its controls when it initialises. The core keeps fonts as plain descriptions behind
// handles; the user interface installs the hooks that read the system font and set a font on a
// dialog's controls. Without hooks the description stays empty (the toolkit's default font) and
// applying does nothing.
#pragma once

#include "base/typed_array.h"
#include "base/window_key.h"

#include <cstdint>
#include <string_view>

// A font description in the system's logical-font terms.
struct Logical_Font {
    std::int32_t Height = 0; // < 0: character height in pixels; > 0: cell height; 0: default size
    std::int32_t Weight = 0; // 400 normal, 700 bold; 0 default
    std::uint8_t Italic = 0; // non-zero for italic
    std::uint8_t Char_Set = 0;
    Fixed_Text<32> Face_Name; // ended by a zero character; empty for the default face
};

// A created font; 0 is none.
using Font_Handle = std::intptr_t;

struct Dialog_Font_Hooks {
    // Reads the system's message-box font; false when it cannot.
    bool (*System_Message_Font)(Logical_Font& font) = nullptr;
    // Gives the font, with redraw, to every descendant control of the dialog.
    void (*Apply)(Window_Key dialog, const Logical_Font& font) = nullptr;
};

// Installs the user interface's hooks (a default-constructed set removes them).
void Install_Dialog_Font_Hooks(const Dialog_Font_Hooks& hooks);

// The shared dialog font; 0 until it is created and after it is deleted.
extern Font_Handle Dialog_Font_Handle;

// Creates the shared dialog font from the system's message-box font (height, weight, italic,
// character set and face taken over). A font created before is deleted first.
void Dialog_Font_Create();

// Deletes the shared dialog font; dialogs opened afterwards keep their own font.
void Dialog_Font_Delete();

// Gives the shared dialog font to every control of the dialog; nothing when the font does not exist.
void Dialog_Font_Apply(Window_Key dialog);

// As Dialog_Font_Create, but the new font is the caller's (to delete with Delete_Font).
void Dialog_Font_Get(Font_Handle& font);

// Creates a font: weight 700 when bold is -1 (true) and 400 for any other value; italic and
// character set are the low bytes of their arguments; the face is taken up to its zero character,
// at most 31 bytes (cut at a character boundary). font is 0 first, then the new handle.
void Create_Font(std::string_view face, int height, int bold, int italic, int char_set, Font_Handle& font);

// Deletes a created font; unknown handles and 0 are ignored.
void Delete_Font(Font_Handle font);

// The description of a created font; false for a handle that is not (or no longer) a font.
bool Font_Description(Font_Handle font, Logical_Font& description);
