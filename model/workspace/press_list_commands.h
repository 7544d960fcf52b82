// The commands of the workspace's press rows (kinds 60 to 65, records in WSP.Press): rename, copy,
// delete, save to the press library, apply to the project's die groups and properties. A row is named
// by its 0-based row in the list view (entry row + 1 of WSP.WSP_List).
//
// The press dialog edits the working record WSP_Press_Work, which is copied back only on OK; the copy
// and to-library commands pass the row's record through it too. Applying a row runs the tree's insert
// command (4130, source "WSP") once per upper-die or lower-die group; each group then holds one press
// item with the row's name and kind and a copy of its record.
//
// The press dialog, the to-library file dialog and the press library writer are hooks the program
// installs: without one a dialog tells the user it is not available and answers cancel, and nothing is
// written, so the commands run headless in tests.
#pragma once

#include "model/records/library_records.h"
#include "model/tree/condition_item_commands.h" // the press library step of rows and items
#include "model/workspace/workspace_condition_commands.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

enum WSP_Press_Command : std::int32_t {
    WSP_PRESS_RENAME = 4071,
    WSP_PRESS_COPY = 4072,
    WSP_PRESS_DELETE = 4073,
    WSP_PRESS_TO_LIBRARY = 4074,
    WSP_PRESS_TO_DIES = 4075,
    WSP_PRESS_TO_UPPER_DIES = 4076,
    WSP_PRESS_TO_LOWER_DIES = 4077,
    WSP_PRESS_PROPERTIES = 4080,
};

// The popup: positions 0 to 10, separators at 3, 5 and 9, every entry enabled; texts by
// WSP_Condition_Popup_Text in the current language.
inline constexpr int WSP_PRESS_POPUP_SIZE = 11;
const std::array<WSP_Condition_Popup_Entry, 8>& WSP_Press_Popup_Entries();

// Runs one command of the popup on row `row` without showing it; the popup of several rows passes its
// copy and delete this way. Copy moves `row` to the new row. `answer`, when given, receives the delete
// command's answer (WSP_DELETE_YES, _NO or _STOP) and is left alone by the others. Other identifiers,
// and rows that are not press rows, do nothing.
void WSP_Press_Copy_Delete(std::int32_t& row, std::int32_t command, std::int32_t* answer = nullptr);

// Rename: the list view's label editor on the row's name; the pane stores the edit as the row's name
// and the record's, with its name flag 1.
void WSP_Press_Edit_Label(std::int32_t row);

// Copy: appends a copy of the row's record (through WSP_Press_Work) and a row for it at the end of the
// list, named "Copy-" and the row's name (cut to the 80 bytes of the field at a character boundary),
// with the row's kind, note and type and the name flag 1; the new row alone is selected and `row`
// becomes it. A row without a record changes nothing.
void WSP_Press_Copy(std::int32_t& row);

// Delete: asks "Are you sure you want to delete '<name>' ?" (Yes, No, Cancel; task-modal); on Yes
// removes the row with its record (MemCut_WSP_List). The project keeps its own copies.
void WSP_Press_Delete(std::int32_t row, std::int32_t* answer = nullptr);

// To library: proposes the row's name as a file name (without separators and "..") in the press
// library folder through the to-library dialog; when a file was chosen, copies the record through
// WSP_Press_Work, brought to unit system 2 (Press_Set_Unit: a hammer's load in N), into the library
// browser's current press and writes it there. The workspace record is not changed; cancel writes
// nothing and leaves WSP_Press_Work as it was.
void WSP_Press_To_Library(std::int32_t row);

// Apply to the project: every upper-die group (kinds 12, 13) or lower-die group (14, 15) of the item
// table as it stands at the start gets the row's press. Returns the number of groups reached.
std::int32_t WSP_Press_To_Upper_Dies(std::int32_t row);
std::int32_t WSP_Press_To_Lower_Dies(std::int32_t row);

// The count settings as the press dialog expects them: a first count of 0 or less becomes 10; a second
// of 0 or less becomes half the first; then the second is at least 1 (its magnitude). 0, 0 give 10, 5;
// 1, 0 give 1, 1; 7, -3 give 7, 3; 4, 9 stay.
void WSP_Press_Prepare_Counts(Press& press);

// Properties: the dialog edits a copy of the row's record in WSP_Press_Work (counts prepared as above)
// and the row is remembered, to be selected again when the dialog closes; OK copies it back and
// recomposes the row's texts and kind (WSP_Press_Row_Text). Cancel changes nothing.
void WSP_Press_Properties(std::int32_t row);

// Takes a press just read from the library (LIB.Press: in unit system 2 when its file says "*Unit" 2,
// 0 when the file gives no unit) into `work` (Press_Record_Copy, the press row copy Press_Row_Copy)
// and brings it to the workspace's unit system (WSP.Info.Unit when it is 1 or 2, Press_Set_Unit): a
// hammer's load read in N is in kgf in a kgf workspace, a press of unit 0 keeps its values. The
// library browser's Load and copy-to and the library opener without a browser hand presses on so.
void WSP_Press_Take_Library(const Press& library, Press& work);

// The workspace press dialog on WSP_Press_Work: nonzero OK, 0 cancel. Without a hook the user is told
// it is not available and the answer is 0. The new-press commands open it too.
int Press_Type_Page_WSP();
void Set_Press_Type_Page_WSP_Hook(std::function<int(Press& work)> hook);
