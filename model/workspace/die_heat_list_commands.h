// The commands of the workspace's die heat rows (kind 81, records in WSP.HeatDIES): rename, copy,
// delete, save to the die heat library, apply to the dies of the project, properties. A row is named
// by its 0-based row in the list view (entry row + 1 of WSP.WSP_List). Records are copied whole with
// HeatDIES_Record_Copy (model/records/library_records.h); the dialog and the library side go through the
// working record WSP_HeatDIES_Work (model/records/working_records.h).
//
// The die heat dialog, the to-library file dialog and the die heat library writer are hooks the program
// installs: without one the dialog and the writer tell the user they are not available (the dialog
// answers cancel) and the file dialog counts as cancelled, so the commands run headless in tests.
#pragma once

#include "model/records/library_records.h"
#include "model/workspace/workspace_condition_commands.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

enum WSP_HeatDIES_Command : std::int32_t {
    WSP_HEATDIES_RENAME = 4401,
    WSP_HEATDIES_COPY = 4402,
    WSP_HEATDIES_DELETE = 4403,
    WSP_HEATDIES_TO_LIBRARY = 4404,
    WSP_HEATDIES_TO_DIES = 4405,
    WSP_HEATDIES_TO_UPPER_DIES = 4406,
    WSP_HEATDIES_TO_LOWER_DIES = 4407,
    WSP_HEATDIES_PROPERTIES = 4410,
};

// The popup's entries are those of every workspace row popup: position (the others are separators),
// command and text in the five languages. Every entry is always enabled.
using WSP_HeatDIES_Popup_Entry = WSP_Condition_Popup_Entry;
inline constexpr int WSP_HEATDIES_POPUP_SIZE = 11; // positions 0 to 10, separators at 3, 5 and 9
const std::array<WSP_HeatDIES_Popup_Entry, 8>& WSP_HeatDIES_Popup_Entries();
std::string_view WSP_HeatDIES_Popup_Text(const WSP_HeatDIES_Popup_Entry& entry);

// Runs one command 4401 to 4410 on row `row` without a menu. Copy moves `row` to the new row.
// `delete_answer`, when given, receives the delete command's answer (6 deleted, 7 No, 2 otherwise) and
// is left alone by the others. Other identifiers and rows that are no die heat rows do nothing.
void WSP_HeatDIES_Copy_Delete(std::int32_t& row, std::int32_t command, std::int32_t* delete_answer = nullptr);

// Rename: the list view's label editor on the row's name.
void WSP_HeatDIES_Edit_Label(std::int32_t row);

// Copy: appends a whole copy of the row's record and a row for it at the end of the list, named "Copy-"
// and the row's name (cut to the 80 bytes of the field at a character boundary), with the row's kind,
// note and type and the name flag 1; the new row alone is selected and `row` becomes it.
void WSP_HeatDIES_Copy_Row(std::int32_t& row);

// Delete: asks "Are you sure you want to delete '<name>' ?" (Yes, No, Cancel; task-modal); on Yes
// removes the row with its record (MemCut_WSP_List). The project keeps its own copies.
void WSP_HeatDIES_Delete(std::int32_t row, std::int32_t* delete_answer = nullptr);

// To library: proposes the row's name as a file name (without separators and "..") in the die heat
// library folder through the to-library dialog; when a file was chosen, the record goes through the
// working record, takes the unit byte 2 (its values are not converted: the file carries no unit) and
// becomes the library browser's current record, which is written there. The workspace record is not
// changed; cancel writes nothing and changes no record.
void WSP_HeatDIES_To_Library(std::int32_t row);

// To Upper Dies (groups 12, 13), To Lower Dies (14, 15); To Upper && Lower Dies runs the upper, then
// the lower. Returns the groups reached; a row of another family none.
std::int32_t WSP_HeatDIES_To_Upper_Dies(std::int32_t row);
std::int32_t WSP_HeatDIES_To_Lower_Dies(std::int32_t row);

// Properties: the dialog edits a copy of the row's record in WSP_HeatDIES_Work with its unset values
// filled (HeatDIES_Defaults) and the row becomes the remembered row, selected again when the dialog
// has closed. OK copies the record back; the row's texts stay. Cancel changes nothing, the stored
// record keeps its unset values.
void WSP_HeatDIES_Properties(std::int32_t row);

// The workspace die heat dialog: edits the working record, answers 1 OK, 0 cancel.
void Set_WSP_HeatDIES_Dialog_Hook(std::function<int(HeatDIES& work)> hook);
// The to-library file dialog: reads File_Names.File_Kind and its library entry, leaves File_Kind 0 when
// cancelled. Without a hook the dialog counts as cancelled.
void WSP_Set_HeatDIES_To_Library_Dialog_Hook(std::function<void()> hook);
// Writes LIB.HeatDIES as a die heat library file at `path`.
void WSP_Set_Library_HeatDIES_Writer(std::function<void(const std::string& path)> writer);
