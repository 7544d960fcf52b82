// Menus as the program's own records: a menu is a list of items (command items, separators and
// items that open a sub-menu), each with its text, greying and check mark, addressed by position
// or by command identifier as the program's menu code expects. The user interface mirrors a menu
// into its widgets and redraws it whenever the menu's change counter moves, so every rule about
// texts, greying and marks is kept, and tested, here without a display.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

using Menu_Handle = std::int32_t; // 0: no menu

// Flags of the item calls: address by command identifier (searched through the sub-menus, first
// match in menu order) or by position (counted from 0, separators included); greyed or enabled;
// checked or unchecked.
constexpr std::uint32_t MENU_BY_COMMAND = 0x0000;
constexpr std::uint32_t MENU_BY_POSITION = 0x0400;
constexpr std::uint32_t MENU_ENABLED = 0x0000;
constexpr std::uint32_t MENU_GRAYED = 0x0001;
constexpr std::uint32_t MENU_UNCHECKED = 0x0000;
constexpr std::uint32_t MENU_CHECKED = 0x0008;
constexpr std::uint32_t MENU_SEPARATOR = 0x0800;
constexpr std::uint32_t MENU_POPUP = 0x0010;
constexpr std::int32_t MENU_NOT_FOUND = -1;

struct Menu_Item {
    std::int32_t Id = 0; // command identifier; 0 for separators and usually for sub-menu items
    std::string Text;    // UTF-8; "&" marks the mnemonic, a tab starts the shortcut text
    bool Separator = false;
    bool Grayed = false;
    bool Checked = false;
    Menu_Handle Popup = 0; // the sub-menu this item opens, 0 for none
};

Menu_Handle Menu_Create();
// Destroys the menu and every sub-menu it holds; an unknown handle is ignored.
void Menu_Destroy(Menu_Handle menu);
bool Menu_Exists(Menu_Handle menu);

// Appending; false for an unknown menu (or an unknown sub-menu).
bool Menu_Append_Item(Menu_Handle menu, std::int32_t id, std::string_view text, std::uint32_t flags = 0);
bool Menu_Append_Separator(Menu_Handle menu);
bool Menu_Append_Popup(Menu_Handle menu, Menu_Handle popup, std::string_view text);
// Removes the item at a position, destroying the sub-menu it opens; false when there is no such item.
bool Menu_Delete_By_Position(Menu_Handle menu, int position);

// Number of items, MENU_NOT_FOUND for an unknown menu.
int Menu_Item_Count(Menu_Handle menu);
// The item at a position, nullptr outside the menu. The pointer stays valid until the menu changes.
const Menu_Item* Menu_Item_At(Menu_Handle menu, int position);
// The sub-menu opened by the item at a position, 0 when there is none.
Menu_Handle Menu_Sub_Menu(Menu_Handle menu, int position);
// The command identifier of the item at a position: MENU_NOT_FOUND for a sub-menu item or outside.
std::int32_t Menu_Item_Id(Menu_Handle menu, int position);

// Replaces the item at a position by a plain text item with this identifier and text: it comes out
// enabled and unchecked whatever it was; an item that opens a sub-menu keeps it. A separator is
// replaced like any other item. False when there is no such item.
bool Menu_Modify_By_Position(Menu_Handle menu, int position, std::int32_t id, std::string_view text);

// Greys or enables an item (MENU_GRAYED or MENU_ENABLED, with MENU_BY_POSITION or MENU_BY_COMMAND).
// Returns the item's previous state (MENU_GRAYED or MENU_ENABLED), MENU_NOT_FOUND when there is no
// such item.
std::int32_t Menu_Enable_Item(Menu_Handle menu, std::int32_t item, std::uint32_t flags);
// Checks or unchecks an item (MENU_CHECKED or MENU_UNCHECKED); returns the previous state
// (MENU_CHECKED or MENU_UNCHECKED), MENU_NOT_FOUND when there is no such item.
std::int32_t Menu_Check_Item(Menu_Handle menu, std::int32_t item, std::uint32_t flags);
// The item's state: MENU_GRAYED, MENU_CHECKED, MENU_SEPARATOR and MENU_POPUP or-ed together;
// MENU_NOT_FOUND when there is no such item.
std::int32_t Menu_Item_State(Menu_Handle menu, std::int32_t item, std::uint32_t flags);
// The text of an item, empty when there is no such item.
std::string Menu_Item_Text(Menu_Handle menu, std::int32_t item, std::uint32_t flags);

// Counts every change of the menu or of any menu below it; the user interface compares it with the
// value it last drew.
std::uint64_t Menu_Changes(Menu_Handle menu);
