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
#include <string>
#include <string_view>
#include <vector>

// When a remembered row is set (WSP.SelRow within the list), gives that row the focus and the
// selection and clears the remembered row; otherwise nothing.
void WSP_List_Reselect();
// Clears the remembered row and every selection of the list view.
void WSP_List_Deselect_All();

// Removes list row `row` (0-based, as the list view counts) with its record. For a body row the
// workspace documents that show the body are closed first (if one refuses, nothing is removed) and
// the documents of later bodies are renumbered. Whatever the row's kind, every workspace document
// that remembers a later list entry moves up with it. The record leaves the workspace array of its kind,
// the rows of the same family that named later records move their Index down by one, the row leaves
// the list, and the row before it (if any) becomes the focused, selected row. Returns true when the
// row was removed; a row outside the list, or whose Index names no record, changes nothing.
bool MemCut_WSP_List(std::int32_t row);

// Appends list entry nList + 1 for a record the caller has already added: the pane is shown first if
// it is hidden or missing, the list grows when its columns are too short, the entry gets the texts,
// kind and index given, and the view reads the list again. Returns the new entry (1-based).
std::int32_t WSP_List_Append_Row(std::string_view name, std::int32_t kind, std::int32_t index,
                                 std::string_view note, std::string_view type);

// Appends one row for a record the caller has already appended to its kind's array (`ordinal` its
// position there) and makes the new row the only selected, focused row. Returns the new entry.
std::int32_t WSP_Add_Item(std::int32_t kind, std::int32_t ordinal, std::string_view name,
                          std::string_view note, std::string_view type);

// One new row of the several-rows form of the append: its texts, kind and the position of its record.
struct WSP_New_Row {
    std::string Name;
    std::int32_t Kind = 0;
    std::int32_t Ordinal = 0;
    std::string Note;
    std::string Type;
};

// Appends the rows, in their order, at the end of the list for records the callers have already
// appended: the pane is shown first, the list grows once to its new length and the view reads it
// once. The selection is left alone. Returns the entry of the first new row, 0 when there is none.
std::int32_t WSP_List_Append_Rows(const std::vector<WSP_New_Row>& rows);

// Makes entries first to last (1-based) exactly the selected rows: every selection is cleared, then
// each entry in ascending order is added, so the last one ends with the focus. Entries outside the
// list are passed over.
void WSP_List_Select_Rows(std::int32_t first, std::int32_t last);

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
// Adds row (0-based) to the selection and gives it the focus, keeping the rows already selected.
// Without it, a selection of several rows keeps only its last row.
void WSP_Set_List_Select_More_Sink(std::function<void(std::int32_t row)> sink);
// Closes every workspace document that shows body `model` (its index in WSP_Model); false when a
// window refused to close. Without a sink there is nothing to close.
void WSP_Set_Model_Documents_Close_Sink(std::function<bool(std::int32_t model)> sink);
