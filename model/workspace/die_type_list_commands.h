// The commands of the workspace's die-type rows (kinds 90 to 97, records in WSP.TypeDIES): rename,
// copy, delete, save to the die-type library, apply to the dies of the project, properties. A row is
// named by its 0-based row in the list view (entry row + 1 of WSP.WSP_List). Records are copied whole
// with TypeDIES_Record_Copy (model/records/library_records.h; the die-type copy TypeDIES_Copy, all ten values
// of each block) and pass through the working record WSP_TypeDIES_Work.
//
// The die-type dialog, the to-library file dialog and the die-type library writer are hooks the program
// installs: without one the dialog and the writer tell the user they are not available (the dialog
// answers cancel) and the file dialog counts as cancelled, so the commands run headless in tests.
#pragma once

#include "model/records/library_records.h"
#include "model/workspace/workspace_condition_commands.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

enum WSP_TypeDIES_Command_Id : std::int32_t {
    WSP_TYPEDIES_RENAME = 4081,
    WSP_TYPEDIES_COPY = 4082,
    WSP_TYPEDIES_DELETE = 4083,
    WSP_TYPEDIES_TO_LIBRARY = 4084,
    WSP_TYPEDIES_TO_DIES = 4085,
    WSP_TYPEDIES_TO_UPPER_DIES = 4086,
    WSP_TYPEDIES_TO_LOWER_DIES = 4087,
    WSP_TYPEDIES_PROPERTIES = 4090,
};

// The popup (Menu_Popup_WSP_TypeDIES): positions 0 to 10, separators at 3, 5 and 9, every entry
// enabled; texts by WSP_Condition_Popup_Text in the current language (simplified and traditional
// Chinese and Japanese read Type for Properties and apply to for the die entries, Korean copy to).
inline constexpr int WSP_TYPEDIES_POPUP_SIZE = 11;
const std::array<WSP_Condition_Popup_Entry, 8>& WSP_TypeDIES_Popup_Entries();

// Runs one command of the popup on row `row` without showing it (the popup of several rows knows it
// as Menu_Popup_WSP_TypeDIES_Command). Copy moves `row` to the new row. `answer`, when given,
// receives the delete command's answer (WSP_DELETE_YES, _NO or _STOP) and is left alone by the
// others. Other identifiers (4088, 4089 among them), and rows that are no die-type rows, do nothing.
void WSP_TypeDIES_Command(std::int32_t& row, std::int32_t command, std::int32_t* answer = nullptr);

// Rename: the list view's label editor on the row's name; the pane stores the edit as the row's name
// and the record's, with its name flag 1.
void WSP_TypeDIES_Edit_Label(std::int32_t row);

// Copy: appends a copy of the row's record (through WSP_TypeDIES_Work) and a row for it at the end of
// the list (the pane is shown first when it is not), named "Copy-" and the row's name (cut to the
// 80 bytes of the field at a character boundary), with the row's kind, note and type and the name
// flag 1 in the new record; the new row alone is selected and `row` becomes it. A row without a
// record changes nothing.
void WSP_TypeDIES_Copy(std::int32_t& row);

// Delete: asks "Are you sure you want to delete '<name>' ?" (Yes, No, Cancel; task-modal); on Yes
// removes the row with its record (MemCut_WSP_List), the later die-type rows naming their records
// one lower. The project keeps its own copies.
void WSP_TypeDIES_Delete(std::int32_t row, std::int32_t* answer = nullptr);

// To library: proposes the row's name as a file name (without separators and "..") in the die-type
// library folder through the to-library dialog; when a file was chosen, copies the record through
// WSP_TypeDIES_Work, brought to unit system 2 (TypeDIES_Set_Unit: the forces in N), into the library
// browser's current die type and writes it there. The workspace record keeps its own unit; cancel
// writes nothing and changes no record.
void WSP_TypeDIES_To_Library(std::int32_t row);

// Apply to the project: every upper-die group (kinds 12, 13) or lower-die group (14, 15) of the item
// table as it stands at the start gets the row's die type (a group's die-type item takes the row's
// label and kind and a copy of its record; a group without one gets a new item). Returns the number
// of groups reached. To Upper && Lower Dies runs the upper, then the lower.
std::int32_t WSP_TypeDIES_To_Upper_Dies(std::int32_t row);
std::int32_t WSP_TypeDIES_To_Lower_Dies(std::int32_t row);

// Properties: the dialog edits a copy of the row's record in WSP_TypeDIES_Work and the row is
// remembered, to be selected again when the dialog has closed; OK copies it back and recomposes the
// row's texts and kind (TypeDIES_Item_Texts). Cancel changes nothing.
void Open_Dialog_TypeDIES_WSP(std::int32_t row);

// The workspace die-type dialog on the working record: 1 OK, 0 cancel. Without a hook the user is told
// it is not available and the answer is 0.
void Set_WSP_TypeDIES_Dialog_Hook(std::function<int(TypeDIES& work)> hook);
// The to-library dialog of die types: reads File_Names.File_Kind and its library entry, leaves
// File_Kind 0 when cancelled. Without a hook the dialog counts as cancelled.
void WSP_Set_TypeDIES_To_Library_Dialog_Hook(std::function<void()> hook);
// Writes LIB.TypeDIES as a die-type library file at `path`.
void WSP_Set_Library_TypeDIES_Writer(std::function<void(const std::string& path)> writer);
