// The application shell's state that the settings stores keep besides the module records: the
// user-interface language, the shortcut toolbar's rectangle and the placement and width unit of the
// property dialogs. Each holds its start value from program load until the settings are read.
#pragma once

#include "base/ui_language.h"

#include <cstdint>
#include <string>

// The frame's layout, as far as the settings keep it.
struct Pane_Layout_Record {
    // Screen rectangle of the shortcut toolbar: left, top, right, bottom; all 0 while not yet placed.
    std::int32_t Toolbar_Show[4] = {};
};

extern Pane_Layout_Record Pane_Layout;

constexpr std::int32_t DIALOG_CELL_WIDTH_DEFAULT = 88;

// Where property dialogs open and how wide their cells are. The row height that goes with the width
// is Menu_Height (model/shell/display_state.h).
struct Dialog_Placement_Record {
    // Screen rectangle of the last property dialog closed: left, top, right, bottom. The next one
    // opens at its left and top.
    std::int32_t Rect[4] = {};
    std::int32_t W = DIALOG_CELL_WIDTH_DEFAULT; // width of a button or value field, pixels
};

extern Dialog_Placement_Record Dialog_Placement;

// The deployment's support contact, set in the settings file (section "Support", keys "Telephone"
// and "EMail"); the result readers show its lines under the message of a malformed section. Empty
// lines are left out.
struct Support_Contact_Record {
    std::string Telephone;
    std::string Email;
};

extern Support_Contact_Record Support_Contact;
