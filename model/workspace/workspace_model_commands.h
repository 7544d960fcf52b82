// The commands of a workspace model row (kinds 30 to 33, Index = the body's record in WSP_Model):
// the right-click popup "WSP -> MODL" (rename, copy, delete, rotation axis, export, properties; the
// coarsener and metal flow lines always greyed) and the commands the workspace pane calls directly
// (properties for Enter and double click, rename for F2, delete for the Delete key). A row is named by
// its 0-based row in the list view; its entry in WSP.WSP_List is row + 1.
//
// A body's workspace document is a document of kind 2 whose Sub_Kind and Index are the row's Kind and
// Index. The windows, the model panel and the rotation-axis dialog belong to the user interface and
// are reached through the stage windows' acts (model/stages/stage_model_lists.h) and the model windows' hooks
// (model/bodies/model_window.h), which serve the project's models too; without a hook the user is told the
// part is not available, so the commands run headless in the tests. The
// workspace never shares a record with the project: every command works on the workspace's own body.
#pragma once

#include "model/bodies/model_window.h"
#include "model/workspace/workspace_condition_commands.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

enum WSP_MODL_Command : std::int32_t {
    WSP_MODL_RENAME = 4031,
    WSP_MODL_COPY = 4032,
    WSP_MODL_DELETE = 4033,
    WSP_MODL_COARSENER = 4034, // always greyed, does nothing
    WSP_MODL_AXIS = 4035,
    WSP_MODL_FLOW_LINES = 4036, // always greyed, does nothing
    WSP_MODL_EXPORT = 4037,
    WSP_MODL_PROPERTIES = 4038,
};

// One entry of the popup: its position (separators at 3, 7 and 9), its command, the menu's own English
// text and its label in English, simplified Chinese, traditional Chinese, Japanese and Korean.
struct WSP_MODL_Popup_Entry {
    int Position;
    std::int32_t Command;
    std::string_view Resource;
    std::array<std::string_view, 5> Text;
};
inline constexpr int WSP_MODL_POPUP_SIZE = 11; // positions 0 to 10
const std::array<WSP_MODL_Popup_Entry, 8>& WSP_MODL_Popup_Entries();

// The entry's label in the current Language_Index (0, 2, 3, 4, 5); the menu's own text for any other.
std::string_view WSP_MODL_Popup_Text(const WSP_MODL_Popup_Entry& entry);

// True when the entry is greyed: the coarsener and the metal flow lines always, the rotation axis in a
// two-dimensional project (`two_d`).
bool WSP_MODL_Popup_Greyed(const WSP_MODL_Popup_Entry& entry, bool two_d);

// The name of a copy: "Copy-" and `name` (up to a zero character, without trailing blanks), cut to the
// 80 bytes of a name field without splitting a UTF-8 character.
std::string WSP_MODL_Copy_Name(std::string_view name);

// Runs one command of the popup on row `row` as the popup does; the rotation axis and the properties
// first open the body's document. Copy moves `row` to the new row. `delete_answer`, when given,
// receives the delete's answer (WSP_Delete_Answer) and is left alone by the others. Identifiers
// outside 4031 to 4038, and a row that is no body row, do nothing.
void Menu_Popup_WSP_MODL_Command(std::int32_t& row, std::int32_t command,
                                 std::int32_t* delete_answer = nullptr);

// Rename: the list view's label editor on the row's name.
void WSP_MODL_Edit_Label(std::int32_t row);

// Copy: a deep copy of the row's body becomes the last body of the workspace, named
// WSP_MODL_Copy_Name of the row's name with the name-set flag 1, and a new last row names it with the
// row's kind, note and type; the pane is shown when it was closed, and the new row alone is selected.
// `row` becomes the new row. No name is made unique.
void WSP_MODL_Duplicate(std::int32_t& row);

// Delete: brings the body's document forward, asks "Are you sure you want to delete '<name>' ?" (Yes,
// No, Cancel; task-modal); on Yes removes the row with its body and closes the body's documents
// (MemCut_WSP_List), the row above becoming the selected one. Answers as WSP_Delete_Answer; a Yes whose
// row could not be removed (a document refused to close) answers 2.
void WSP_MODL_Delete(std::int32_t row, std::int32_t* delete_answer = nullptr);

// Rotation axis: when a document shows the body, clears the pending tree node, remembers the row and
// opens the rotation-axis dialog for that document's model, matched by document kind, item kind and
// ordinal (a project model with the same number is another model). Nothing when no document shows the
// body (the popup opens it first).
void WSP_MODL_Rotation_Axis(std::int32_t row);

// Export: the body to an STL or Bulk Data file (3-D project) or a DXF file (2-D), proposed under the
// row's name (Model_Export_Command); after a written file the row is selected again. Returns whether a
// file was written.
bool WSP_MODL_Export(std::int32_t row);

// Properties: brings the body's document forward, or creates it (kind 2, the row's kind, index and
// entry, 520 x 610 pixels, looking at the X-Y plane and fitted) titled WSP_MODL_Window_Title with its
// model panel; then the row is selected again. A window that cannot be made leaves no record.
void Open_Dialog_Model_WSP(std::int32_t row);

// The first workspace document showing the row's body is restored when minimised, else activated;
// `doc` := its number. No document: nothing happens and `doc` keeps its value.
void WSP_MODL_Show_Window(std::int32_t row, std::int32_t& doc);

// "Workspace->Model: " followed by the row's name.
std::string WSP_MODL_Window_Title(std::int32_t row);

// The first workspace document whose Sub_Kind and Index are the row's Kind and Index; 0 when none.
std::int32_t WSP_MODL_Document_Of(std::int32_t row);

// Closes every workspace document that shows body `model` (through Document_Exit of the program);
// installed as the close sink of MemCut_WSP_List by the program, kept here so that the row commands
// and their tests share it: the documents are found in MDI_Table, `close` closes one by its number and
// answers whether it closed.
bool WSP_MODL_Close_Documents(std::int32_t model, const std::function<bool(std::int32_t doc)>& close);
