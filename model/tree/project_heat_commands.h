// The commands of the project's heat items: workpiece heat (tree kind 80, below a workpiece group;
// the item's ordinal is its record in PRJ.HeatWPCS) and die heat (kind 81, below a die group; record
// in PRJ.HeatDIES): rename, delete, save to the kind's library file and properties. Copy is in the
// popups but always greyed; chosen anyway it only activates the item again. Both kinds take the same
// steps on their own records.
//
// The working records are PRJ_HeatWPCS_Work and PRJ_HeatDIES_Work (model/records/working_records.h): the
// properties dialog edits the kind's and the library command passes the record through it, so after
// either it holds a copy of the item's record. The dialog, the to-library file dialog and the library writer
// are hooks the program installs; without the dialog the user is told that it is not available and the
// command counts as cancelled, without the file dialog nothing is chosen.
#pragma once

#include "model/records/library_records.h"
#include "model/tree/condition_item_commands.h"
#include "model/tree/result_insert.h"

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
// (The die-heat items' hooks below have the same contracts.)
void PRJ_Set_HeatWPCS_Dialog_Hook(std::function<int(HeatWPCS& work)> hook);
// The to-library file dialog: reads File_Names.File_Kind and its library entry, leaves File_Kind 0
// when cancelled. Without a hook the dialog counts as cancelled.
void PRJ_Set_HeatWPCS_To_Library_Dialog_Hook(std::function<void()> hook);
// Writes LIB.HeatWPCS as a workpiece-heat library file at `path` (it reports its own failures).
// Without a writer the user is told that writing is not available.
void PRJ_Set_Library_HeatWPCS_Writer(std::function<void(const std::string& path)> writer);

enum PRJ_HeatDIES_Command_Id : std::int32_t {
    PRJ_HEATDIES_RENAME = 4111,
    PRJ_HEATDIES_COPY = 4112,
    PRJ_HEATDIES_DELETE = 4113,
    PRJ_HEATDIES_TO_LIBRARY = 4114,
    PRJ_HEATDIES_PROPERTIES = 4115,
};

// The die-heat popup (Menu_Popup_PRJ_HeatDIES): the same five entries and texts with 4111 to 4115.
const std::array<PRJ_Condition_Popup_Entry, 5>& PRJ_HeatDIES_Popup_Entries();

// Runs one command of the popup on a die-heat item; identifiers outside 4111 to 4115 do nothing.
void PRJ_HeatDIES_Command(PRJ_Tree_Target& item, std::int32_t command);
// Rename: in-place editing of the item's label.
void PRJ_HeatDIES_Edit_Label(PRJ_Tree_Target& item);
// Copy: the item becomes the pending item and is activated again; nothing is copied.
void PRJ_HeatDIES_Reactivate(PRJ_Tree_Target& item);
// Delete: asks "Are you sure you want to delete '<label>' ?" (Yes, No, Cancel); on Yes removes the
// item with its record, rebuilds the tree and selects exactly the die group that held it.
void PRJ_HeatDIES_Delete(PRJ_Tree_Target& item);
// To library: proposes the item's label (as a safe file name) in the die-heat library folder (library
// kind 5); when a file was chosen the item's record goes through PRJ_HeatDIES_Work, takes the unit
// byte 2 (the values are not converted) and becomes the library browser's current record
// (LIB.HeatDIES), which is written there. Cancel writes nothing and changes no record; the project
// record never changes.
void PRJ_HeatDIES_To_Library(PRJ_Tree_Target& item);
// Properties: the item's record in PRJ_HeatDIES_Work with its unset values filled (HeatDIES_Defaults),
// the item pending, the die-heat dialog on the working record; OK copies it back into the item's
// record, Cancel leaves the record as it was.
void Open_Dialog_Heat_PRJ(PRJ_Tree_Target& item);

void PRJ_Set_HeatDIES_Dialog_Hook(std::function<int(HeatDIES& work)> hook);
void PRJ_Set_HeatDIES_To_Library_Dialog_Hook(std::function<void()> hook);
// Writes LIB.HeatDIES as a die-heat library file at `path`.
void PRJ_Set_Library_HeatDIES_Writer(std::function<void(const std::string& path)> writer);
