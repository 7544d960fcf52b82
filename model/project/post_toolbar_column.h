// The post-processing column of the shortcut toolbar (commands from 5240 on). Its buttons, texts and
// commands belong to the post-processing display; until it provides them the column is empty and
// every request is left unhandled, so the palette goes on with its default handling.
#pragma once

#include "model/project/shortcut_toolbar.h"

#include <cstdint>
#include <string>

// Fills the column's 11 button records; records with command 0 and no separator style show nothing.
void Pst_Toolbar_Buttons(Toolbar_Show_Table& buttons);
// Tool tips of the column's buttons (English, and in the current language); handled 1 when the tool
// is one of its buttons, else 0.
void Pst_Toolbar_Status_Texts(std::int32_t tool, std::string& text, std::int32_t& handled);
void Pst_Toolbar_Status_Texts_Lang(std::int32_t tool, std::string& text, std::int32_t& handled);
// The drop-down of one of its buttons; handled 1 when it took the button.
void Pst_View_Popup(std::int32_t command, std::int32_t& handled);
// A click on one of its buttons (command in the low 16 bits of word); handled 0 for other commands.
void Pst_Open_Tracking(std::int32_t word, std::int32_t& handled);
// The column's states beside Toolbar_Show_States, with the same mode (0 or 1004).
void Pst_Enable_Controls(std::int32_t mode);
