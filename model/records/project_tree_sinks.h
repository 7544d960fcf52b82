// What the commands of the tree's items ask of the project pane itself: the group or item a command
// works on, in-place editing of a label, a fresh label and picture for one node, and activating the
// pane again after a modal dialog. The pane installs the sinks; without one each does nothing. They
// sit below the commands so that the condition dialogs' cores and the stage windows reach the pane
// without reaching into the tree's commands.
#pragma once

#include "model/records/project_tree_items.h"

#include <cstdint>
#include <functional>

// The group item a command works under: its node key and its item parameter (entry number - 1).
// The commands change Param while they run and restore it before they return.
struct PRJ_Tree_Target {
    Tree_Node_Key Node = 0;
    std::int32_t Param = 0;
};

// Starts in-place editing of the item's label in the project pane. No-op without a sink.
void PRJ_Tree_Edit_Label(PRJ_Tree_Target& item);
void PRJ_Set_Tree_Edit_Label_Sink(std::function<void(PRJ_Tree_Target& item)> sink);

// Gives the pane's node of the item its label and picture again after the item changed. No-op
// without a sink.
void PRJ_Tree_Update_Item(PRJ_Tree_Target& item);
void PRJ_Set_Tree_Update_Item_Sink(std::function<void(PRJ_Tree_Target& item)> sink);

// When PRJ.Pending_Item is set, has the project pane activated again on that node (through the sink)
// and clears it; without a pending node nothing happens. Property commands set PRJ.Pending_Item
// before their modal dialog and call this after it.
void PRJ_Tree_Reactivate();
void PRJ_Set_Tree_Reactivate_Sink(std::function<void(Tree_Node_Key node)> sink);
