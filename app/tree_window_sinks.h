// The frame's side of the project-tree commands and tool dialogs that act on document windows and
// panes: the core and the dialogs ask through sinks, and only the frame knows the widgets.
//
// - After an insert replaced a model, the open project window that shows it is fitted to the new
//   model, brought forward and captioned again (PRJ_Set_Model_Window_Sink, model/stage_inserts.h).
// - The rotation-axis dialog repaints and activates document windows through the frame and is listed
//   among the modeless tool dialogs while it is open, so that Esc and Enter, the menu states and
//   Close_Modeless_Dialogs see it.
// - The post-processing pane's window-state popup asks a shown pane to lay itself out again.
// - A tree delete closes the document windows of the removed items (PRJ_Set_Close_Window_Sink,
//   model/tree_item_delete.h).
// - The root's Properties runs the project-information dialog (model/project_info_properties.h), and
//   a material's "To Library" the library save dialog with the material library file writer.
// - A material's Properties runs the material property dialog: the project's instance for a project
//   material item, the workspace's for a new material and a workspace material row; a new material
//   "From Library" runs the material library browser.
// - The root popup's "Simulation: Run / Check Data" and the shortcut toolbar's "Simulation: Check" open
//   the simulation-data check dialog, which takes the message loop's list keys while it is open.
//
// The tree pane's own sinks (expanded states, the item kind shown after an axis change) wait for the
// project pane and stay empty here.
#pragma once

#include "base/window_key.h"

#include <cstdint>

class Rotation_Axis_Dialog;

// Installs the sinks above. Runs with the other tool-window sinks; running it again changes nothing.
void Tree_Window_Sinks_Install();

// The open project window that shows the item with parameter `param` (its entry - 1) of a model
// family (first kind 30, 34 or 38): the first project document of that family and ordinal is fitted to
// all, restored when minimised or else activated, repainted and captioned "Project->Workpiece - ",
// "Project->Upper Die - " or "Project->Lower Die - " followed by the item's label. Returns its document
// id, 0 when no item or no open window fits (nothing happens then).
std::int32_t Project_Model_Window_Show(std::int32_t kind, std::int32_t param);

// Closes the document window with key `window` as for a removed item (Document_Exit): its record
// leaves MDI_Table and the later ones move down. False when no document has that window.
bool Document_Close_Removed(Window_Key window);

// The "Rotation &Axis" command of a model popup: the model shown as item kind `item_kind`, ordinal
// `ordinal`, in a document of kind `doc_kind` (project or workspace). Unless the dialog is open on that
// very model already, every modeless tool dialog is closed first; then the dialog opens (or shows
// again) as Rotation_Axis_Open does. Returns the dialog, nullptr when no open window shows the model.
Rotation_Axis_Dialog* Rotation_Axis_Command(std::int32_t doc_kind, std::int32_t item_kind,
                                            std::int32_t ordinal);
