// The frame's side of the project-tree commands that act on document windows: the model window an
// insert replaced, the windows of deleted items, the rotation-axis command. The program's wiring
// (app/program_wiring.h) makes them the core's sinks.
#pragma once

#include "base/window_key.h"

#include <cstdint>

class Rotation_Axis_Dialog;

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
