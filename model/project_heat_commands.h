// The commands of the project's workpiece-heat items (tree kind 80; the item's ordinal is its record
// in PRJ.HeatWPCS): rename, delete, save to a workpiece-heat library file and properties. Copy is in
// the popup but always greyed; chosen anyway it only activates the item again.
//
// The working record is PRJ_HeatWPCS_Work (model/working_records.h): the properties dialog edits it
// and the library command passes the record through it, so after either it holds a copy of the
// item's record. The dialog, the to-library file dialog and the library writer are hooks the program
// installs; without the dialog the user is told that it is not available and the command counts as
// cancelled, without the file dialog nothing is chosen.
#pragma once

#include "model/condition_item_commands.h"
#include "model/library_records.h"
#include "model/result_insert.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

enum PRJ_HeatWPCS_Command_Id : std::int32_t {
    PRJ_HEATWPCS_RENAME = 4116,
    PRJ_HEATWPCS_COPY = 4117,
    PRJ_HEATWPCS_DELETE = 4118,
    PRJ_HEATWPCS_TO_LIBRARY = 4119,
    PRJ_HEATWPCS_PROPERTIES = 4120,
};

// The popup's five entries (positions 0, 1, 2, 4, 6; separators at 3 and 5; position 1 greyed) with
// their texts in the five languages; PRJ_Condition_Popup_Text gives the current language's text.
const std::array<PRJ_Condition_Popup_Entry, 5>& PRJ_HeatWPCS_Popup_Entries();

// Runs one command of the popup on the item; identifiers outside 4116 to 4120 do nothing.
void PRJ_HeatWPCS_Command(PRJ_Tree_Target& item, std::int32_t command);

// Starts in-place editing of the item's label (PRJ_Tree_Edit_Label); the pane stores the edit.
void PRJ_HeatWPCS_Edit_Label(PRJ_Tree_Target& item);

// Makes the item the pane's pending item and activates it again (PRJ_Tree_Reactivate).
void PRJ_HeatWPCS_Reactivate(PRJ_Tree_Target& item);

// Asks "Are you sure you want to delete '<label>' ?" (Yes, No, Cancel); on Yes removes the item with
// its record, rebuilds the tree and selects exactly the item's former parent. An item of another
// kind, outside the table or without a parent: nothing.
void PRJ_HeatWPCS_Delete(PRJ_Tree_Target& item);

// Proposes the item's label (as a safe file name) in the workpiece-heat library folder (library
// kind 4) through the to-library dialog; when a file was chosen, the item's record goes through
// PRJ_HeatWPCS_Work into the library browser's current record (LIB.HeatWPCS) and is written there.
// Cancel writes nothing; the project record never changes.
void PRJ_HeatWPCS_To_Library(PRJ_Tree_Target& item);

// Copies the item's record into PRJ_HeatWPCS_Work with its unset values defaulted (HeatWPCS_Defaults),
// makes the item the pending item and runs the heat dialog on the working record; OK copies it back
// into the item's record, Cancel leaves the record as it was.
void PRJ_HeatWPCS_Properties(PRJ_Tree_Target& item);

// The workpiece-heat dialog of the project items: edits `work`, answers 1 OK, 0 cancel.
void PRJ_Set_HeatWPCS_Dialog_Hook(std::function<int(HeatWPCS& work)> hook);
// The to-library file dialog: reads File_Names.File_Kind and its library entry, leaves File_Kind 0
// when cancelled. Without a hook the dialog counts as cancelled.
void PRJ_Set_HeatWPCS_To_Library_Dialog_Hook(std::function<void()> hook);
// Writes LIB.HeatWPCS as a workpiece-heat library file at `path` (it reports its own failures).
// Without a writer the user is told that writing is not available.
void PRJ_Set_Library_HeatWPCS_Writer(std::function<void(const std::string& path)> writer);
