// The shared message request. Every message the core puts in front of the user goes through the one
// record MsgBox: the caller writes the text (and the owner when the box belongs to a dialog), sets
// the style and calls Show_Message_Box or Show_Message_Box_UTF8, which show it through the platform's
// message-box hook and return the button pressed (IDOK 1, IDCANCEL 2, IDYES 6, IDNO 7; 0 when no box
// could be shown). Texts are UTF-8. User-interface thread only.
#pragma once

#include "base/typed_array.h"
#include "base/window_key.h"

#include <string>
#include <string_view>

// The program captions of the two editions.
constexpr const char* CAPTION_OFFLINE_EDITION = "QUELM_2014_SP0";
constexpr const char* CAPTION_ONLINE_EDITION = "ZOVIvovodu_SP3";

// Text and Caption hold at most 260 bytes followed by a zero character.
struct MsgBox_Record {
    Window_Key hWnd = 0;     // owner of the box; 0 for none
    Fixed_Text<261> Text;    // the message
    Fixed_Text<261> Caption; // the title of the box: the program caption, written once at start-up
    int Style = 0;           // buttons, icon and modality (MB_... flags of platform/hooks.h)
};

extern MsgBox_Record MsgBox;

// The frame window from its creation on (0 before). A dialog that borrows MsgBox.hWnd for a box of
// its own writes this value back into it after the box.
extern Window_Key Shell_Frame_Handle;

// Start values, written once during start-up after the module records are reset and before the
// frame exists: empty text, the caption of the running edition, style 0, owner Shell_Frame_Handle.
void Init_MsgBox(bool online_edition);

// Stores a message (or a caption) in a field of the record: at most 260 bytes, then a zero character
// and blanks. A longer text goes whole to the log and has its longest line (a name, as a rule)
// shortened in the middle, at character boundaries, with an ellipsis; where that line cannot give
// enough the text is cut at a character boundary.
void MsgBox_Set_Text(Fixed_Text<261>& field, std::string_view text);

// The text of a field up to its zero character (a field written without one: up to its last
// non-blank character).
std::string MsgBox_Text_Of(const Fixed_Text<261>& field);

// Shows msg.Text under msg.Caption with msg.Style, owned by the window msg.hWnd (0: the program's main
// window), and returns the button pressed.
int Show_Message_Box(const MsgBox_Record& msg);

// The same, for messages that carry names or texts of the user-interface languages: the text and
// caption are shown whole, and any byte sequence that is not valid UTF-8 (a field filled by hand
// and cut inside a character, say) shows as the replacement character.
int Show_Message_Box_UTF8(const MsgBox_Record& msg);

// A dialog's boxes over itself: while it lives, MsgBox.hWnd is the dialog's window; afterwards
// Shell_Frame_Handle, so that later boxes from anywhere are owned by the frame.
class MsgBox_Owned_By {
public:
    explicit MsgBox_Owned_By(Window_Key owner);
    ~MsgBox_Owned_By();
    MsgBox_Owned_By(const MsgBox_Owned_By&) = delete;
    MsgBox_Owned_By& operator=(const MsgBox_Owned_By&) = delete;
};
