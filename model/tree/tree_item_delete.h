// Deleting an item of the project tree with its whole subtree, and re-activating the project pane
// after a modal property dialog.
//
// PRJ_Tree_Delete_Item is the one deletion behind the delete commands of every item kind. It removes
// the table entries of the item and its descendants, the project records they stand for (materials,
// presses, frictions, heats, die types, forming conditions, models), after closing the document
// windows that show removed models or stages, and renumbers whatever counts past the removed records:
// ordinals of the family, die references of the forming conditions, the windows' model and stage numbers, and
// the labels of stages and forming conditions. It leaves the pane's nodes alone: the caller saves the
// expanded states before, rebuilds the tree and selects an item after.
#pragma once

#include "base/window_key.h"
#include "model/tree/result_insert.h"

#include <cstdint>
#include <functional>

// Deletes the item named by item.Param (its ID) and its subtree; true when it did. The root (ID 0) and
// an ID outside the table change nothing. The question to the user is the caller's. The windows that
// show removed records are closed first, through the close sink; if one stays open (or there is no
// sink), nothing is deleted and the result is false. Forming references to a removed die become 0.
bool PRJ_Tree_Delete_Item(PRJ_Tree_Target& item);

// Closes a document window without its own questions; true when it closed (its MDI_Table record is
// gone then). Without a sink no window closes.
void PRJ_Set_Close_Window_Sink(std::function<bool(Window_Key window)> sink);
