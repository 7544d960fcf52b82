// The document menu Menu_MDI: its template (English placeholders) and its relabelling in the five
// user-interface languages. The relabelling addresses every item by position, so the template's
// layout and the text table belong together; neither changes the menu's structure or identifiers.
#pragma once

#include "platform/menu.h"

#include <cstdint>
#include <string>

// The File drop-down of the document menu and the positions of its recent lists.
constexpr int MDI_MENU_FILE = 0;
constexpr int MDI_RECENT_FILES = 13;
constexpr int MDI_RECENT_PROJECTS = 14;

// Builds the document menu's template: seven drop-downs (File, Edit, View, Insert, Tools, Window,
// Help) with their sub-menus, the English texts, the greyed items and the template's check marks on
// "&Axis Directions" and "&Center Line".
Menu_Handle Menu_MDI_Build();

// Relabels the document menu for a language (0 English, 2 Chinese (Simplified), 3 Chinese
// (Traditional), 4 Japanese, 5 Korean; any other value as English) and an edition. Every relabelled
// item comes out enabled and unchecked, then the items that stay unavailable are greyed again; items
// that open a sub-menu keep it; separators and the items that keep their English text in every
// language (export formats, Tool Windows items, Import's only item) are left as they are.
void Localise_Mdi_Menu(Menu_Handle menu, std::int32_t language, bool online);
// The same for the current language and the program's edition.
void Localise_Mdi_Menu(Menu_Handle menu);

// The text one relabelled item shows (label and shortcut), found by the path of its drop-down (bar
// position, then sub-menu positions; depth 0 for the bar itself) and its position; empty when the
// table has no such row. For tests and for tooltips that repeat a menu text.
std::string Mdi_Menu_Text(const int* path, int depth, int position, std::int32_t language, bool online);

// Rows of the relabelling table: bar items, items that open a sub-menu and command items.
int Mdi_Menu_Text_Rows();

// Why an export item the document menu offers greyed writes nothing: the PNG, TIF and WMF pictures
// (2174 to 2176) and the AVI movie (2178), in a language; empty for every other item.
std::string Mdi_Menu_Unwritten_Format_Reason(std::int32_t id, std::int32_t language);
