// The workspace list rows as the row commands of the workspace popups change them: the remembered
// row (WSP.SelRow) and the selection that follows it, the removal of one row with its record, and
// the appending of a row for a new record.
//
// The list view shows WSP.WSP_List row for row and keeps nothing of its own; it follows the changes
// through sinks the program installs (read the list again, select a row, make sure the pane is
// shown). Each sink is a no-op while none is installed, so the commands run headless in the tests.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

// When a remembered row is set (WSP.SelRow within the list), gives that row the focus and the
// selection and clears the remembered row; otherwise nothing.
void WSP_List_Reselect();
// Clears the remembered row and every selection of the list view.
void WSP_List_Deselect_All();

// Removes list row `row` (0-based, as the list view counts) with its record. For a body row the
// workspace documents that show the body are closed first (if one refuses, nothing is removed) and
// the later workspace documents are renumbered. The record leaves the workspace array of its kind,
// the rows of the same family that named later records move their Index down by one, the row leaves
// the list, and the row before it (if any) becomes the focused, selected row. Returns true when the
// row was removed; a row outside the list, or whose Index names no record, changes nothing.
bool MemCut_WSP_List(std::int32_t row);

// Appends list entry nList + 1 for a record the caller has already added: the pane is shown first if
// it is hidden or missing, the list grows when its columns are too short, the entry gets the texts,
// kind and index given, and the view reads the list again. Returns the new entry (1-based).
std::int32_t WSP_List_Append_Row(std::string_view name, std::int32_t kind, std::int32_t index,
                                 std::string_view note, std::string_view type);

// Has the list view read WSP.WSP_List again after rows were rewritten in place.
void WSP_List_Refresh();

// Starts the label editor on the name of list row `row` (0-based); the pane stores the edited name
// (WSP_List_Store_Name). No-op without a sink.
void WSP_List_Edit_Label(std::int32_t row);

// Sinks of the list view. refresh: read WSP.WSP_List again (rows were added, removed or rewritten).
// select: make row (0-based) the focused, selected row alone; -1 clears every selection.
// show_pane: create the workspace pane when it does not exist and show it with the frame laid out.
void WSP_Set_List_View_Sinks(std::function<void()> refresh, std::function<void(std::int32_t row)> select,
                             std::function<void()> show_pane);
void WSP_Set_List_Edit_Label_Sink(std::function<void(std::int32_t row)> sink);
// Closes every workspace document that shows body `model` (its index in WSP_Model); false when a
// window refused to close. Without a sink there is nothing to close.
void WSP_Set_Model_Documents_Close_Sink(std::function<bool(std::int32_t model)> sink);
