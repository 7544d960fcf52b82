// The commands of a stage's symmetry item (kind 16): its popup table, its properties (the modeless
// symmetry-plane dialog on the stage's pre-processing window, or the note why a 2-D problem has no
// symmetry definition), bringing forward the project window of the item after a plane was inserted,
// and its delete and rename handlers, which leave the item as it is.
//
// The dialog and the windows belong to the user interface: it installs the acts below. Without a
// dialog the properties command tells the user the dialog is not available; the window acts are the
// stage windows' (PRE_Set_Window_Acts, model/stages/stage_model_lists.h).
#pragma once

#include "base/window_key.h"
#include "model/tree/result_insert.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

enum PRJ_SYMM_Command : std::int32_t {
    PRJ_SYMM_COPY = 4182,
    PRJ_SYMM_DELETE = 4183,
    PRJ_SYMM_PROPERTIES = 4184,
};

// One entry of the popup: position (a separator at 2), command and text in English, simplified
// Chinese, traditional Chinese, Japanese and Korean. Copy and delete are always greyed.
struct PRJ_SYMM_Popup_Entry {
    int Position;
    std::int32_t Command;
    std::array<std::string_view, 5> Text;
};
inline constexpr int PRJ_SYMM_POPUP_SIZE = 4; // positions 0 to 3
const std::array<PRJ_SYMM_Popup_Entry, 3>& PRJ_SYMM_Popup_Entries();
// The entry's text in the current Language_Index (English for unknown values).
std::string_view PRJ_SYMM_Popup_Text(const PRJ_SYMM_Popup_Entry& entry);
bool PRJ_SYMM_Popup_Greyed(const PRJ_SYMM_Popup_Entry& entry);

// Runs a command chosen in the popup: properties runs PRJ_SYMM_Properties, nothing else does anything.
void PRJ_SYMM_Popup_Command(PRJ_Tree_Target& item, std::int32_t command);

// What the symmetry-plane dialog works on. Its open flag and document are SYMM_Dialog.Open and
// SYMM_Dialog.Window_ID (model/records/tool_picks.h), which the scene reads too.
struct PRJ_SYMM_Target_Record {
    std::int32_t Stage = 0; // the stage number of the document's record
    Window_Key Window = 0;  // the document's window
    Window_Key Dialog = 0;  // the dialog's window
    std::int32_t Item = 0;  // entry of the symmetry item whose properties were asked for
};
extern PRJ_SYMM_Target_Record PRJ_SYMM_Target;

// The notes of a 2-D project's symmetry item (in English; shown in the interface language).
inline constexpr const char* PRJ_SYMM_AXISYMMETRIC_TEXT = "The axis of symmetry is coincide with global Y-axis.";
inline constexpr const char* PRJ_SYMM_PLANE_STRAIN_TEXT =
    "The plane strain problem does not have an axis of symmetry.";

// The properties of the item. A 2-D project shows only the note of its simulation (1 or less
// axisymmetric, 2 plane strain). When the dialog is open on the item's stage it is brought back onto
// the screen. Otherwise the modeless tool dialogs are closed, the pre-processing window of the
// item's stage is opened or activated, the project's symmetry planes are copied into the display,
// the stage's node becomes the pending tree node and the dialog is created on that window.
// An item outside the table, without a stage above it, or whose window cannot be opened: nothing.
void PRJ_SYMM_Properties(PRJ_Tree_Target& item);

// Brings the open project window that shows the item (kind and ordinal) forward: fitted to its
// contents, restored, repainted or activated, refreshed and captioned "Project->Symmetry Plane - "
// followed by the item's label. Nothing for the root or when no window shows the item.
void PRJ_SYMM_Show_Window(PRJ_Tree_Target& item);
// The caption of that window for tree entry `entry`.
std::string PRJ_SYMM_Window_Caption(std::int32_t entry);

// The delete and rename handlers of a symmetry item: both return at once.
void PRJ_SYMM_Delete(PRJ_Tree_Target& item);
void PRJ_Tree_No_Op(PRJ_Tree_Target& item);

// Installs properties, rename and delete of kind 16 among the project pane's item routines.
void PRJ_SYMM_Install_Actions();

// The user interface's side of the dialog and the caption of a document window. A missing act does nothing,
// except Create: without it the user is told the dialog is not available.
struct PRJ_SYMM_Acts {
    std::function<void()> Close_Modeless;              // closes every modeless tool dialog
    std::function<void(Window_Key dialog)> Bring_Back; // moves the open dialog onto the screen, shows it
    std::function<Window_Key()> Create;                // creates the dialog, focused; its window or 0
    std::function<void(std::int32_t doc, std::string_view caption)> Caption; // a document's caption
};
void PRJ_SYMM_Set_Acts(PRJ_SYMM_Acts acts);
