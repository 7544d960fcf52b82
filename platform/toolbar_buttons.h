// Toolbar buttons as the program's own records: each toolbar is a list of buttons with a command
// identifier, a picture index and a state word, read and written by identifier as the program's
// toolbar code expects. The user interface mirrors a toolbar into its widgets and redraws it when
// the toolbar's change counter moves.
#pragma once

#include <cstdint>
#include <string>

using Toolbar_Handle = std::int32_t; // 0: no toolbar

// State bits of a button.
constexpr std::int32_t BUTTON_CHECKED = 0x01;
constexpr std::int32_t BUTTON_PRESSED = 0x02;
constexpr std::int32_t BUTTON_ENABLED = 0x04;
constexpr std::int32_t BUTTON_HIDDEN = 0x08;
constexpr std::int32_t BUTTON_INDETERMINATE = 0x10;

// Styles of a button.
constexpr std::int32_t BUTTON_STYLE_PLAIN = 0x00;
constexpr std::int32_t BUTTON_STYLE_SEPARATOR = 0x01;
constexpr std::int32_t BUTTON_STYLE_CHECK = 0x02;

struct Toolbar_Button {
    std::int32_t Id = 0;      // command identifier sent when the button is clicked
    std::int32_t Picture = 0; // index of its picture in the toolbar's strip
    std::int32_t State = BUTTON_ENABLED;
    std::int32_t Style = BUTTON_STYLE_PLAIN;
};

Toolbar_Handle Toolbar_Create();
void Toolbar_Destroy(Toolbar_Handle toolbar);
bool Toolbar_Exists(Toolbar_Handle toolbar);

// Appends a button; false for an unknown toolbar.
bool Toolbar_Add_Button(Toolbar_Handle toolbar, const Toolbar_Button& button);
int Toolbar_Button_Count(Toolbar_Handle toolbar);
// The button at a position (from 0), nullptr outside.
const Toolbar_Button* Toolbar_Button_At(Toolbar_Handle toolbar, int position);

// The state word of the first button with this identifier, -1 when there is none.
std::int32_t Toolbar_Get_State(Toolbar_Handle toolbar, std::int32_t id);
// Sets the state word of the first button with this identifier; false when there is none.
bool Toolbar_Set_State(Toolbar_Handle toolbar, std::int32_t id, std::int32_t state);
// Sets or clears the enabled bit (and clears the indeterminate bit when enabling); false when the
// button does not exist.
bool Toolbar_Enable_Button(Toolbar_Handle toolbar, std::int32_t id, bool enable);

// Counts every change of the toolbar's buttons.
std::uint64_t Toolbar_Changes(Toolbar_Handle toolbar);
