// The pre-processing windows of an opened project: every stage of the process-control tree is edited
// in its own pre-processing document window. Once the tree has been built the stage entries are
// walked in tree order, a window is opened (or activated) for each, the first stage is selected and,
// when no result is loaded, the properties of the selection are opened.
//
// The walk and the choices are made here on the item table PRJ.Tree_Item; creating and showing a
// window, selecting a node and showing properties are acts of the user interface, done through acts
// and sinks it registers (each a no-op while none is registered).
#pragma once

#include "mesh/model_record.h"

#include "model/records/project_tree_items.h"

#include <cstdint>
#include <functional>

// Opens the pre-processing window of the stage shown by tree entry `entry` (kind 2) and returns its
// document id. An open window of that stage (a document of kind -1 with the entry's kind and
// ordinal) is restored or activated; otherwise a document record is appended (the size of the
// document area, the stage's tree entry), the stage lists are rebuilt when the stage has no record
// yet, and the window is created titled "PRE Window: " (in the user-interface language) followed by
// the entry's label. Either way the
// stage becomes PRE.JD, its record takes the window, and the project pane is activated again on the
// entry's node. 0 for an entry that is not a stage of the table and without the user interface's
// acts (model/stages/stage_model_lists.h), nothing changed; 0 also when the window cannot be made, when
// the record is removed again (the lists stay rebuilt).
std::int32_t Open_PRE_Window(std::int32_t entry);
// Told of every Open_PRE_Window with its entry, before anything is done.
void PRE_Set_Open_Window_Sink(std::function<void(std::int32_t entry)> sink);

// Recomputes the facing flags of `model` for document window `window` (1-based MDI_Table id). No-op
// without a sink.
void PRJ_Update_Model_Facing(std::int32_t window, Model& model);
void PRJ_Set_Model_Facing_Sink(std::function<void(std::int32_t window, Model& model)> sink);

// Makes tree entry `entry` the selected node of the project tree view and gives the tree the focus on
// it (the pane skips an entry without a node); for an entry of the table the node remembered for a
// dialog (PRJ.Pending_Item) is cleared. The sink's part is a no-op without a sink.
void PRJ_Tree_Select_Item(std::int32_t entry);
void PRJ_Set_Tree_Select_Sink(std::function<void(std::int32_t entry)> sink);

// Opens the properties of the selected node of the project tree view. No-op without a sink.
void PRJ_Tree_Selected_Properties();
void PRJ_Set_Tree_Properties_Sink(std::function<void()> sink);

// The item parameter of the node with key `node`: its entry number minus 1, or -1 when no entry in
// use holds that node.
std::int32_t PRJ_Tree_Get_Item_Param(Tree_Node_Key node);

// Visits every descendant of entry `entry` (1-based) depth first, a node before its children,
// siblings in entry order, and opens the window of every stage entry among them, whatever its depth.
void PRJ_Open_Stage_Windows_Below(std::int32_t entry);

// Opens one window per stage entry below the root, selects the entry of kind 2 and ordinal 1 when
// there is one and, when the post-processing step directory is empty and PRE holds stage records,
// opens the properties of the selection.
void PRJ_Open_Stage_Windows();
