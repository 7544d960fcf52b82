// The status bar along the frame's bottom edge: one line of text saying where the user is ("File >>
// Open") or what to do ("Press ESC to Stop"). Dialogs and commands set it when they open and clear
// it when they close; the core reaches it through the status hook (platform/hooks.h), whose program
// sink is Status_Bar_Hook_Text.
#pragma once

#include <cstdint>
#include <string>

class Frame_Window;
class QLabel;

// The longest text the bar keeps, in bytes; a longer one is cut at a character boundary.
constexpr std::size_t STATUS_TEXT_LIMIT = 287;

// Puts the bar with its one text field on the frame and shows the edition's web address (the
// address of the Help menu's web-site item, Web_Site_Address in app/frame_menu.h).
void Status_Bar_Create(Frame_Window& frame);

// Mode 0 clears the bar and empties `text`; mode 1 shows `text`. Both close the progress dialog
// first, so a status text never stands beside it. Other modes change nothing.
void Status_Bar_Set_Text(std::int32_t mode, std::string& text);

// The status hook's sink: an empty text clears the bar, any other is shown.
void Status_Bar_Hook_Text(const std::string& text);

// The text the bar shows, empty when none (or when the frame does not exist).
std::string Status_Bar_Text();
// The bar's text field, nullptr without a frame.
QLabel* Status_Bar_Label();
