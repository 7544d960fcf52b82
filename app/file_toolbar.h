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

// The export picker: 1 while it exists, its window while it exists.
extern std::int32_t Toolbar_Export_Exists;
QDialog* Dialog_Toolbar_Export();
// Shows the export picker: the one that exists is brought back in front, fully on the screen;
// otherwise a new one is created beside the frame.
void Toolbar_Export_Show();
