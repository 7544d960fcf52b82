// The commands of the workspace's workpiece heat rows (kind 80, records in WSP.HeatWPCS) and friction
// rows (kinds 70 to 73, records in WSP.Friction): rename, copy, delete, save to library, apply to the
// project's groups and properties. Both families take the same steps on their own arrays; a row is
// named by its 0-based row in the list view (entry row + 1 of WSP.WSP_List).
//
// The property dialogs edit the working records WSP_HeatWPCS_Work and WSP_Friction_Work, which are copied
// back only on OK. Applying a row to the project runs the tree's insert command (4130, source "WSP") once per
// workpiece group, or per upper-die and lower-die group; each group then holds one item of the family with
// the row's name and a copy of its record. The dialogs, the to-library file dialog and the workpiece heat
// library writer are hooks the program installs: without one a dialog tells the user it is not available and
// answers cancel, and nothing is written, so the commands run headless in tests.
#pragma once

#include "model/records/library_records.h"
#include "model/records/working_records.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

enum WSP_HeatWPCS_Command : std::int32_t {
    WSP_HEATWPCS_RENAME = 4411,
    WSP_HEATWPCS_COPY = 4412,
    WSP_HEATWPCS_DELETE = 4413,
    WSP_HEATWPCS_TO_LIBRARY = 4414,
    WSP_HEATWPCS_TO_WORKPIECES = 4415,
    WSP_HEATWPCS_PROPERTIES = 4420,
};
enum WSP_Friction_Command : std::int32_t {
    WSP_FRICTION_RENAME = 4041,
    WSP_FRICTION_COPY = 4042,
    WSP_FRICTION_DELETE = 4043,
    WSP_FRICTION_TO_LIBRARY = 4044,
    WSP_FRICTION_TO_DIES = 4045,
    WSP_FRICTION_TO_UPPER_DIES = 4046,
    WSP_FRICTION_TO_LOWER_DIES = 4047,
    WSP_FRICTION_PROPERTIES = 4050,
};

// The answer a delete command reports: 6 Yes (the row was deleted), 7 No, 2 any other answer (and a
// Yes whose row could not be deleted). A delete of several rows goes on after 6 and 7, stops after 2.
enum WSP_Delete_Answer : std::int32_t { WSP_DELETE_YES = 6, WSP_DELETE_NO = 7, WSP_DELETE_STOP = 2 };

// One entry of a popup: its position (the others are separators), its command and its text in the five
// languages (English, simplified Chinese, traditional Chinese, Japanese, Korean; language index 1 and
// unknown values take English). Every entry is always enabled.
struct WSP_Condition_Popup_Entry {
    int Position;
    std::int32_t Command;
    std::array<std::string_view, 5> Text;
};
inline constexpr int WSP_HEATWPCS_POPUP_SIZE = 9;  // positions 0 to 8, separators at 3, 5 and 7
inline constexpr int WSP_FRICTION_POPUP_SIZE = 11; // positions 0 to 10, separators at 3, 5 and 9
const std::array<WSP_Condition_Popup_Entry, 6>& WSP_HeatWPCS_Popup_Entries();
const std::array<WSP_Condition_Popup_Entry, 8>& WSP_Friction_Popup_Entries();
std::string_view WSP_Condition_Popup_Text(const WSP_Condition_Popup_Entry& entry);

// Runs one command on row `row`. Copy moves `row` to the new row. `delete_answer`, when given, receives
// the delete command's answer and is left alone by the others. Identifiers outside the popup do nothing.
void Menu_Popup_WSP_HeatWPCS_Command(std::int32_t& row, std::int32_t command,
                                     std::int32_t* delete_answer = nullptr);
void Menu_Popup_WSP_Friction_Command(std::int32_t& row, std::int32_t command,
                                     std::int32_t* delete_answer = nullptr);

// Rename: the list view's label editor on the row's name.
void WSP_HeatWPCS_Edit_Label(std::int32_t row);
void WSP_Friction_Edit_Label(std::int32_t row);

// Copy: appends a copy of the row's record and a row for it at the end of the list, named "Copy-" and
// the row's name (cut to the 80 bytes of the field at a character boundary), with the row's kind, note
// and type and the name-set flag 1; the new row alone is selected and `row` becomes it. A row of
// another family or without a record changes nothing.
void WSP_HeatWPCS_Duplicate(std::int32_t& row);
void WSP_Friction_Duplicate(std::int32_t& row);

// Delete: asks "Are you sure you want to delete '<name>' ?" (Yes, No, Cancel; task-modal); on Yes
// removes the row with its record (MemCut_WSP_List). The project keeps its own copies.
void WSP_HeatWPCS_Delete(std::int32_t row, std::int32_t* delete_answer = nullptr);
void WSP_Friction_Delete(std::int32_t row, std::int32_t* delete_answer = nullptr);

// To library: proposes the row's name as a file name (without separators and "..") in the kind's
// library folder through the to-library dialog (library kind 4 workpiece heat, 2 friction); when a
// file was chosen, copies the record through the working record into the library browser's current
// record (a friction in unit system 2, a heat keeping the units of both working records) and writes it
// there. The workspace record is not changed; cancel writes nothing and changes no record.
void WSP_HeatWPCS_To_Library(std::int32_t row);
void WSP_Friction_To_Library(std::int32_t row);

// Apply to the project: every workpiece group (kinds 10, 11), upper-die group (12, 13) or lower-die
// group (14, 15) of the item table as it stands at the start gets the row's condition. Returns the
// number of groups reached; none: the tree is not rebuilt.
std::int32_t WSP_HeatWPCS_To_Workpieces(std::int32_t row);
std::int32_t WSP_Friction_To_Upper_Dies(std::int32_t row);
std::int32_t WSP_Friction_To_Lower_Dies(std::int32_t row);

// Properties: the dialog edits a copy of the row's record in the working record (a heat with its unset
// entries defaulted, HeatWPCS_Defaults) and the row becomes the remembered row; OK copies it back (a
// heat keeping the row's unit byte); a friction row then takes its name (unless its name-set flag is 1),
// note, type and kind from the record (Friction_Item_Texts). Cancel changes nothing.
void WSP_HeatWPCS_Properties(std::int32_t row);
void WSP_Friction_Properties(std::int32_t row);

// The dialogs: edit the working record, answer 1 OK, 0 cancel.
void Set_WSP_HeatWPCS_Dialog_Hook(std::function<int(HeatWPCS& work)> hook);
void Set_WSP_Friction_Dialog_Hook(std::function<int(Friction& work)> hook);
// The to-library dialog of these rows: reads File_Names.File_Kind and its library entry, leaves
// File_Kind 0 when cancelled. Without a hook the dialog counts as cancelled.
void WSP_Set_Condition_To_Library_Dialog_Hook(std::function<void()> hook);
// Writes LIB.HeatWPCS as a workpiece heat library file at `path`. (A friction goes through the project
// friction items' writer, PRJ_Library_Friction_Write.)
void WSP_Set_Library_HeatWPCS_Writer(std::function<void(const std::string& path)> writer);
