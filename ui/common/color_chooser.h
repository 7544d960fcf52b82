// The colour chooser of the document menu's Color command: the toolkit's colour dialog with the 48
// basic colours of the Color module as its standard colours (in the same six rows of eight) and its
// 16 custom colours white, starting from the current colour. What it chose becomes the current
// colour (model/shell/color_chooser.h), a basic colour or any other.
#pragma once

#include <cstdint>

class QWidget;

// Gives the toolkit's colour dialogs the basic colours of the Color module and white custom colours.
void Color_Chooser_Prepare();

// Runs the dialog modally over `owner`, centred on the rectangle (left, top, right, bottom, screen
// pixels; the caller keeps it on the screen). Returns 1 when a colour was chosen (it is then the
// current colour) and 0 when the choice was cancelled, which also clears the status text.
std::int32_t Color_Chooser_Proc(const std::int32_t rect[4], QWidget* owner);
