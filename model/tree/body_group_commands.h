// What the user can do with a stage's workpiece group (item kinds 10, 11) and lower-die groups
// (kinds 14, 15) in the project tree: the right-click popup (show only this body, show all but it,
// swap its visibility, delete, and the body's analysis: springback of the workpiece, structural
// analysis of the die) and the commands that the project pane's delete, rename and properties
// dispatchers call directly.
//
// Both popups use the upper-die group's menu (model/tree/die_group_commands.h): the same positions,
// commands and greying rule, with their own texts. Rename, copy and properties are always greyed;
// the analysis is offered only when the result that the post-processor shows allows it
// (model/tree/analysis_readiness.h), which is asked while the popup is built with a project, pre- or
// post-processing window active.
#pragma once

#include "model/tree/die_group_commands.h"

#include <array>
#include <cstdint>

// The popups' entries: the shared positions and commands, the texts of each popup in English,
// simplified Chinese, traditional Chinese, Japanese and Korean (PRJ_Type_UDIE_Popup_Text gives the
// text in the current language).
const std::array<PRJ_Type_UDIE_Popup_Entry, 8>& PRJ_Type_WPCS_Popup_Entries();
const std::array<PRJ_Type_UDIE_Popup_Entry, 8>& PRJ_Type_LDIE_Popup_Entries();

// The enabled state by position for the item with the active document window of kind `active_kind`
// (0 none); runs the preparation of the group's analysis when that window asks for it.
std::array<bool, PRJ_TYPE_UDIE_POPUP_SIZE> PRJ_Type_WPCS_Popup_States(const PRJ_Tree_Target& item,
                                                                      std::int32_t active_kind);
std::array<bool, PRJ_TYPE_UDIE_POPUP_SIZE> PRJ_Type_LDIE_Popup_States(const PRJ_Tree_Target& item,
                                                                      std::int32_t active_kind);

// Runs a command chosen in the popup; identifiers outside 4171 to 4178 do nothing.
void PRJ_Type_WPCS_Menu_Command(PRJ_Tree_Target& item, std::int32_t command);
void PRJ_Type_LDIE_Menu_Command(PRJ_Tree_Target& item, std::int32_t command);

// Asks "Are you sure you want to delete '<label>' ?" (Yes, No, Cancel); on Yes deletes the group with
// its models and conditions and their records, rebuilds the tree, refreshes the pre-processing
// copies of the family's models (all that remain), selects the stage again and brings its window
// forward.
void PRJ_Type_WPCS_Delete(PRJ_Tree_Target& item);
void PRJ_Type_LDIE_Delete(PRJ_Tree_Target& item);

// A group has no property dialog: the pane is only activated again on the item.
void PRJ_Type_WPCS_Properties(PRJ_Tree_Target& item);
void PRJ_Type_LDIE_Properties(PRJ_Tree_Target& item);

// Starts in-place editing of the item's label (PRJ_Tree_Edit_Label); the pane refuses it for groups.
void PRJ_Type_WPCS_Edit_Label(PRJ_Tree_Target& item);
void PRJ_Type_LDIE_Edit_Label(PRJ_Tree_Target& item);

// The springback analysis of the prepared workpiece: the modal dialog of the project's dimension and,
// when the user runs it, the analysis; the analysis record is cleared afterwards (its Advanced word
// kept; in 2-D an open die analysis dialog keeps its window and its die record).
void PRJ_Type_WPCS_Springback(PRJ_Tree_Target& item);

// The die structural analysis of the prepared lower die, as for an upper die
// (PRJ_Type_UDIE_Die_Analysis).
void PRJ_Type_LDIE_Die_Analysis(PRJ_Tree_Target& item);
