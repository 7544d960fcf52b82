// The file toolbar at the left end of the top row: New 1, Open 2, Close 3, Save 4, Import 5 and
// Export 6, every button greyed at creation; opening and closing a project enable them.
// A click sends the frame the command of the menu item it repeats; Export opens the export picker.
#pragma once

#include "platform/toolbar_buttons.h"

#include <cstdint>
#include <string>

class QDialog;

constexpr std::int32_t FILE_BUTTON_NEW = 1;
constexpr std::int32_t FILE_BUTTON_OPEN = 2;
constexpr std::int32_t FILE_BUTTON_CLOSE = 3;
constexpr std::int32_t FILE_BUTTON_SAVE = 4;
constexpr std::int32_t FILE_BUTTON_IMPORT = 5;
constexpr std::int32_t FILE_BUTTON_EXPORT = 6;

// The command a file button sends (1110, 1120, 2130, 2140, 2191); 0 for Export and unknown buttons.
std::int32_t Toolbar_File_Command(std::int32_t id);
// The tooltip of a file button in a language (Language_Index values); empty for language 1.
std::string Toolbar_File_Tip(std::int32_t id, std::int32_t language);
// Appends the eight entries of the file toolbar to a record.
void Toolbar_File_Fill(Toolbar_Handle toolbar);
// A click on a file button.
void Toolbar_File_Proc(std::int32_t id);
// The states of a frame without a project: New and Open enabled, every other button disabled.
void File_Toolbar_No_Project_States();

// The export toolbar (the export picker): a small modeless tool window "Export" with one icon button
// per export of the open document, in five groups. A button exports nothing itself: it sends the
// frame the document menu's export command of its format (synchronously), whose export dialog runs
// before the click returns; the window is disabled while that dialog is shown.
//   Image 70: 40 "BMP" 2171, 41 "JPG" 2172, 42 "GIF" 2173; Movie 71: 45 "Animated GIF" 2177;
//   CAD 72: 50 "DXF" 2179, 51 "STL" 2180; RAW data 73: 55 "TXT" 2181, 56 "DAT" 2182, 57 "Excel" 2183;
//   Report 74: 60 "HTML" 2184.
// Its texts are English in every language.

// 1 from the window's set-up until it is closed, else 0.
extern std::int32_t Toolbar_Export_Open;
// The open window, nullptr while none is open.
QDialog* Dialog_Toolbar_Export();
// The file toolbar's Export button: an open window is moved back whole onto the screen at its own
// size and shown; otherwise a new one is created, owned by the frame, centred 250 pixels right of
// and 220 pixels below the frame's top-left corner.
void Toolbar_Export_Show();

// The command a button of the export toolbar sends to the frame; 0 for any other identifier.
std::int32_t Toolbar_Export_Command(std::int32_t button);
// The tooltip of a button of the export toolbar; empty for any other identifier.
std::string Toolbar_Export_Tip(std::int32_t button);
// A command of the open export toolbar: a button 40 to 60 sends its command, IDCANCEL closes the
// window; anything else, or no open window, does nothing.
void Toolbar_Export_Tips_Proc(std::int32_t id);
