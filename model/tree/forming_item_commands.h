// The commands of a stage's forming item (kind 17): its two-command popup table, the properties (the
// modeless forming-condition dialog beside the stage's pre-processing window) and the local remeshing
// settings of the stage (a modal dialog on a working copy).
//
// The forming dialog works on the working record Zaveduv_Edit (model/process/stage_counts.h), whose dialog
// fields tell which dialog is open where: Dialog_Open (1 while open), Window_Index (the document of
// the stage's pre-processing window), Stage_Key (that window's stage number), Stage_Key_2 (that
// window's tree entry) and Ordinal (the forming record the dialog loaded and writes back on OK). The
// record copies used on the way are PRJ_Copy_Forming, which leaves those fields alone, and
// PRJ_Copy_Local_Remesh (model/records/project_conditions.h). The local remeshing dialog works on the
// project's scratch record PRJ_Scratch.Local_Remesh (model/records/project_scratch.h; also known as
// Working_Stage_Remeshing).
//
// The dialogs and windows belong to the user interface, which installs the acts below. Without a
// dialog the user is told that it is not available.
#pragma once

#include "base/window_key.h"
#include "model/records/project_conditions.h"
#include "model/tree/result_insert.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

enum PRJ_Forming_Command : std::int32_t {
    PRJ_FORMING_PROPERTIES = 1,
    PRJ_FORMING_LOCAL_REMESHING = 2,
};

// One entry of the popup: position (a separator at 1), command and text in English, simplified
// Chinese, traditional Chinese, Japanese and Korean.
struct PRJ_Forming_Popup_Entry {
    int Position;
    std::int32_t Command;
    std::array<std::string_view, 5> Text;
};
inline constexpr int PRJ_FORMING_POPUP_SIZE = 3; // positions 0 to 2
const std::array<PRJ_Forming_Popup_Entry, 2>& PRJ_Forming_Popup_Entries();
// The entry's text in the current Language_Index (English for unknown values).
std::string_view PRJ_Forming_Popup_Text(const PRJ_Forming_Popup_Entry& entry);

// Runs a command chosen in the popup: 1 the properties, 2 the local remeshing; others do nothing.
void Menu_Popup_PRJ_Forming_Command(PRJ_Tree_Target& item, std::int32_t command);

// The windows of the open forming dialog, which the core keeps as opaque keys.
struct PRJ_Forming_Dialog_Record {
    Window_Key Window = 0; // the stage's pre-processing window
    Window_Key Dialog = 0; // the forming dialog
};
extern PRJ_Forming_Dialog_Record PRJ_Forming_Dialog;

// The question asked before an open forming dialog with unsaved changes is closed for another
// stage's item; %1 is the label of the forming item whose changes would be lost.
std::string PRJ_Forming_Discard_Question(std::string_view label);

// The properties of a forming item (the popup's command 1, the pane's Enter and double click):
// - the stroke-picking dialog open on the item's stage (Stroke_Pick.Window_ID's document shows that
//   stage) is brought back onto the screen, and nothing else happens;
// - so is the forming dialog open on the item's stage;
// - otherwise, when the forming dialog is open on another stage with changes that were not saved,
//   the user is asked whether to discard them; unless the answer is Yes that dialog is brought back
//   and nothing else happens;
// - then every modeless tool dialog is closed, the pre-processing window of the stage above the item
//   is opened or activated, the dialog fields of Zaveduv_Edit and the stroke picking's window are set
//   (its picks cleared), the project's forming record of the item's ordinal is copied into
//   Zaveduv_Edit, the stage's node becomes the pending tree node and the dialog is created.
// An item outside the table, one whose ordinal names no forming record, one without a stage above
// it or whose window cannot be opened: nothing more happens.
void PRJ_Forming_Properties(PRJ_Tree_Target& item);

// The local remeshing settings of the item's ordinal: copied into PRJ_Scratch.Local_Remesh, edited in the
// modal dialog, and copied back only when it ends with anything but 0. The tree and the forming
// record stay as they are. An ordinal that names no record: nothing.
void PRJ_Forming_Local_Remeshing(PRJ_Tree_Target& item);

// Installs the properties of kind 17 among the project pane's item routines.
void PRJ_Forming_Install_Actions();

// Which open dialog to bring back.
enum PRJ_Forming_Window : int { PRJ_FORMING_WINDOW_DIALOG = 0, PRJ_FORMING_WINDOW_STROKE = 1 };

// The project's forming conditions went from unit system `from` to `to` (1 kgf and mm, 2 N and mm):
// an open forming dialog's working record follows them (Zaveduv_Set_Unit), so that its OK writes
// values of the new unit, and the dialog is told to show what changed (the act Units_Converted, with
// the working record as it was). Nothing happens without an open dialog or when the units agree.
void PRJ_Forming_Convert_Open_Units(int from, int to);

// The user interface's side. A missing act does nothing, except: without Create or Local_Remesh_Dialog the
// user is told that the dialog is not available; without Edited the open dialog's changes are those
// of Zaveduv_Edit against the project's record of its ordinal.
struct PRJ_Forming_Acts {
    std::function<void()> Close_Modeless;               // closes every modeless tool dialog
    std::function<void(PRJ_Forming_Window)> Bring_Back; // moves an open dialog onto the screen, on top
    std::function<Window_Key()> Create;                 // creates the forming dialog; its window or 0
    std::function<bool()> Edited;                       // the open forming dialog holds changes
    std::function<int(Local_Remesh& working)> Local_Remesh_Dialog; // modal: 1 OK, 0 Cancel
    // The open dialog's working record was converted to another unit system; `before` is what it
    // held. The dialog shows the converted values and the new units.
    std::function<void(const Zaveduv_Carried& before)> Units_Converted;
};
void PRJ_Forming_Set_Acts(PRJ_Forming_Acts acts);
