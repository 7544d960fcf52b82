// What the core asks of the project pane and the menus once the project-tree item table has been
// filled: mirror the table in the tree view, refresh the pre- and post-processing extract lists and
// set the menu states. The user interface registers a sink for each; with none registered the
// request does nothing beyond its data-side part, so the core and its tests run without a window.
#pragma once

#include "model/post_view/post_stage_lists.h" // PST_Extract_List_Update
#include "model/stages/stage_model_lists.h"   // PRE_Extract_List_Update

#include <cstdint>
#include <functional>

// Rebuilds the project tree view from PRJ.Tree_Item: the pane deletes its nodes, inserts every entry
// under its parent kind family by kind family, stores the node keys in Node and Parent_Node and
// expands the entries whose Expanded is 1. No-op without a sink.
void PRJ_Tree_Rebuild();
void PRJ_Set_Tree_Rebuild_Sink(std::function<void()> sink);

// Has the frame set the enabled state of the menu entries that follow the project's analysis
// settings. No-op without a sink.
void MDI_Menu_States();
void MDI_Set_Menu_States_Sink(std::function<void()> sink);

// Gives every symmetry item's node (kind 16) its current label from PRJ.Tree_Item and picture 16.
// No-op without a sink.
void PRJ_Tree_Relabel_Symmetry();
void PRJ_Set_Tree_Relabel_Symmetry_Sink(std::function<void()> sink);

// Has the shortcut toolbar enable its buttons by the project state and analysis kind (mode 1004: the
// refresh after New, Open, a layout or new project information). No-op without a sink.
void Toolbar_Show_States(std::int32_t mode);
void Toolbar_Set_Show_States_Sink(std::function<void(std::int32_t mode)> sink);
