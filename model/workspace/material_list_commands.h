// The commands of the workspace's material rows (kinds 50 to 53, records in WSP.Material): rename, copy,
// delete, save to the material library, apply to the workpieces or dies of the project, properties.
// A row is named by its 0-based row in the list view (entry row + 1 of WSP.WSP_List); every command
// moves the row's material through the working record WSP_Material_Work.
//
// The material dialog, the to-library file dialog and the material library writer are hooks the
// program installs: without one the dialog tells the user it is not available and answers cancel, the
// file dialog counts as cancelled and nothing is written, so the commands run headless in tests.
#pragma once

#include "model/records/library_records.h"
#include "model/workspace/workspace_condition_commands.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

enum WSP_Material_Command : std::int32_t {
    WSP_MATERIAL_RENAME = 4051,
    WSP_MATERIAL_COPY = 4052,
    WSP_MATERIAL_DELETE = 4053,
    WSP_MATERIAL_TO_LIBRARY = 4054,
    WSP_MATERIAL_TO_WORKPIECES = 4055,
    WSP_MATERIAL_TO_DIES = 4056,
    WSP_MATERIAL_TO_UPPER_DIES = 4057,
    WSP_MATERIAL_TO_LOWER_DIES = 4058,
    WSP_MATERIAL_PROPERTIES = 4060,
};

// The popup's entries are those of every workspace row popup: position (the others are separators),
// command and text in the five languages.
using WSP_Material_Popup_Entry = WSP_Condition_Popup_Entry;
inline constexpr int WSP_MATERIAL_POPUP_SIZE = 12; // positions 0 to 11, separators at 3, 5 and 10
const std::array<WSP_Material_Popup_Entry, 9>& WSP_Material_Popup_Entries();
std::string_view WSP_Material_Popup_Text(const WSP_Material_Popup_Entry& entry);
// The three die commands are greyed while the workspace's project information names a flow analysis
// (Problem 1 or less); every other entry is always enabled.
bool WSP_Material_Popup_Enabled(const WSP_Material_Popup_Entry& entry);

// Runs one command 4051 to 4060 on row `row` without a menu. Copy moves `row` to the new row.
// `delete_answer`, when given, receives the delete command's answer (6 deleted, 7 No, 2 otherwise) and
// is left alone by the others. Other identifiers and rows that are no material rows do nothing.
void WSP_Material_Copy_Delete(std::int32_t& row, std::int32_t command, std::int32_t* delete_answer = nullptr);

// Rename: the list view's label editor on the row's name.
void WSP_Material_Edit_Label(std::int32_t row);

// Copy: appends a copy of the row's material (through the working record) and a row for it at the end
// of the list, named "Copy-" and the row's name (cut to the 80 bytes of the field at a character
// boundary), with the row's kind, note and type and the name flag 1; the new row alone is selected and
// `row` becomes it.
void WSP_Material_Copy_Row(std::int32_t& row);

// Delete: asks "Are you sure you want to delete '<name>' ?" (Yes, No, Cancel; task-modal); on Yes
// removes the row with its material (MemCut_WSP_List). The project keeps its own copies.
void WSP_Material_Delete(std::int32_t row, std::int32_t* delete_answer = nullptr);

// To library: proposes the row's name as a file name (without separators and "..") in the material
// library folder through the to-library dialog; when a file was chosen, the material goes through the
// working record (model 0 written as model 1, converted to unit system 2, N and mm) into the library
// browser's current record and is written there. The workspace material is not changed; cancel writes
// nothing and changes no record.
void WSP_Material_To_Library(std::int32_t row);

// To Workpieces (groups 10, 11), To Upper Dies (12, 13), To Lower Dies (14, 15); To Upper && Lower
// Dies runs the upper, then the lower. Returns the groups reached; a row of another family none.
std::int32_t WSP_Material_To_Workpieces(std::int32_t row);
std::int32_t WSP_Material_To_Upper_Dies(std::int32_t row);
std::int32_t WSP_Material_To_Lower_Dies(std::int32_t row);

// Properties: the dialog edits a copy of the row's material in WSP_Material_Work and the row becomes
// the remembered row, selected again when the dialog has closed. OK copies the material back and
// rewrites the row's name, kind, note and type from it (WSP_Material_Row_Text); Cancel changes nothing.
void WSP_Material_Properties(std::int32_t row);

// The workspace material dialog: edits the working record, answers 1 OK, 0 cancel.
void Set_WSP_Material_Dialog_Hook(std::function<int(Material& work)> hook);
// The to-library file dialog: reads File_Names.File_Kind and its library entry, leaves File_Kind 0 when
// cancelled. Without a hook the dialog counts as cancelled.
void WSP_Set_Material_To_Library_Dialog_Hook(std::function<void()> hook);
// Writes LIB.Material as a material library file at `path`.
void WSP_Set_Library_Material_Writer(std::function<void(const std::string& path)> writer);
