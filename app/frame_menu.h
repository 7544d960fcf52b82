// The frame's menu while no project is open (Menu_Frame: File, Language, Help), its commands, its
// relabelling in the five user-interface languages and the language switch; and the refresh of the
// document menu each time a project is created or opened. The routines shared with the other groups
// are declared in app/shell.h; these are the further ones.
#pragma once

#include "model/shell/program_texts.h"
#include "platform/menu.h"

#include <cstdint>
#include <functional>
#include <string>

// Positions of the drop-downs on Menu_Frame's bar.
constexpr int FRAME_MENU_FILE = 0;
constexpr int FRAME_MENU_LANGUAGE = 1;
constexpr int FRAME_MENU_HELP = 2;
// Positions of the recent lists in the File drop-down.
constexpr int FRAME_RECENT_FILES = 3;
constexpr int FRAME_RECENT_MODELS = 4;

// Builds the frame menu's template: English placeholders, Recent Files and Recent Models as empty
// greyed sub-menus, Contents greyed.
Menu_Handle Menu_Frame_Build();

// Relabels a frame menu for a language (an unknown value as English) and an edition: every relabelled
// item comes out enabled and unchecked, then the recent lists are filled (greyed when empty) and
// Contents is greyed.
void Localise_Frame_Menu(Menu_Handle menu, std::int32_t language, bool online);

// The language step of the frame menu: the identifier in the command word's low half chooses the
// language (1300 English, 1302 to 1305 the others, 1301 English); a new language is stored in
// Language_Index, the menu relabelled and the language's item checked. Nothing else is told: the
// document menu takes it when a project is next created or opened, every other text when it is next
// produced, and the settings keep it at exit.
void Menu_Frame_Set_Language(Menu_Handle menu, std::int32_t word);

// Checks the item of the current language in the Language drop-down (after start-up's relabelling).
void Frame_Menu_Check_Language(Menu_Handle menu);

// The web sites of the Help menus, one per edition, and the web-site item's label in the online
// edition (in the English, Chinese and Korean menus; the Japanese label is the same in both editions).
extern std::string Web_Site_Offline;
extern std::string Web_Site_Online;
extern std::string Web_Site_Label_Online;
// The web address of the program's edition.
const std::string& Web_Site_Address();
// Opens a web address in the user's browser; its result is not used. Tests replace it.
extern std::function<void(const std::string& address)> Open_Web_Address;
