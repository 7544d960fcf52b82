// The document windows' right-button menu: the View drop-down of the document menu at the mouse
// position; the chosen command goes to the document-menu dispatcher for the clicked window, which
// need not be the active one.
#pragma once

#include "base/window_key.h"
#include "platform/menu.h"

#include <cstdint>
#include <functional>

// Shows the View drop-down of the document menu for document `id` (window `window`) at a screen
// position. Nothing happens while no project is open. Center Line is enabled only in a 2-D project,
// in the menu bar as well.
void MDI_Context_Menu(std::int32_t id, Window_Key window, int x, int y);

// The View drop-down of a document menu, one position further when a maximised document puts its own
// item in front of File; 0 when the menu has none.
Menu_Handle Context_Menu_View(Menu_Handle menu);

// Shows a menu at a screen position with `owner` as its owner and returns the command chosen, 0 when
// the menu was dismissed. Tests replace it.
extern std::function<std::int32_t(Menu_Handle menu, int x, int y, Window_Key owner)> Context_Menu_Track;
