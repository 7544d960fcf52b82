// What the user can do with an upper-die group item of the project tree (kinds 12 and 13): the
// right-click popup (show only this die, show all but it, swap its visibility, rename, copy, delete,
// die structural analysis, properties) and the commands that the project pane's rename, delete and
// properties dispatchers call directly.
//
// The popup's die structural analysis is offered only when the post-processing result that is loaded
// can be analysed for this die: the preparation checks the result's element types and the die's
// stage, and fills the die run of the analysis record (E3D for a 3-D project, E2D for a 2-D one) with
// the die's name in the result ("upper_die" and its number in the stage, two digits at least), its
// body number, its touch limit and an element count estimated from the die's and the workpiece's
// volumes. The analysis dialogs then work on that record (model/tree/die_analysis_dialogs.h).
//
// The popup's table and greying rule are here, so that the user interface only builds the menu; the
// acts of the tree view (selecting a node, editing a label) and the frame go through sinks.
#pragma once

#include "model/tree/result_insert.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

enum PRJ_Type_UDIE_Command : std::int32_t {
    PRJ_CMD_UDIE_SHOW_ONLY = 4171,   // document command 2368
    PRJ_CMD_UDIE_SHOW_OTHERS = 4172, // document command 2369
    PRJ_CMD_UDIE_SWAP = 4173,        // document command 2367, the View menu's "Swap &Visibility"
    PRJ_CMD_UDIE_RENAME = 4174,
    PRJ_CMD_UDIE_COPY = 4175,
    PRJ_CMD_UDIE_DELETE = 4176,
    PRJ_CMD_UDIE_ANALYSIS = 4177,
    PRJ_CMD_UDIE_PROPERTIES = 4178,
};

// One entry of the popup: its position (separators at 3, 7 and 9), its command and its text in
// English, simplified Chinese, traditional Chinese, Japanese and Korean.
struct PRJ_Type_UDIE_Popup_Entry {
    int Position;
    std::int32_t Command;
    std::array<std::string_view, 5> Text;
};
inline constexpr int PRJ_TYPE_UDIE_POPUP_SIZE = 11; // positions 0 to 10
const std::array<PRJ_Type_UDIE_Popup_Entry, 8>& PRJ_Type_UDIE_Popup_Entries();
// The text of an entry in the current Language_Index (English for 0, 1 and unknown values).
std::string_view PRJ_Type_UDIE_Popup_Text(const PRJ_Type_UDIE_Popup_Entry& entry);

// The kind of document window `id` (an MDI_Table record), 0 when id is not a record of the table.
std::int32_t MDI_Active_Kind(std::int32_t id);

// True when the popup asks the preparation whether the analysis can run: with a project (1), pre-
// (-1) or post-processing (-2) window active.
bool PRJ_Type_UDIE_Popup_Runs_Prepare(std::int32_t active_kind);

// The enabled state by position (separators false). active_kind: the active document window's kind,
// 0 when none; edition: Edition (0 offline); prepare_ok: the preparation's answer, read only when
// PRJ_Type_UDIE_Popup_Runs_Prepare(active_kind).
//   no window: 0, 1, 2 and 8 greyed; project window: 0, 1, 2 greyed, 8 by the preparation;
//   workspace window: 0, 1, 2, 8 greyed; pre- or post-processing window: 8 by the preparation;
//   any other window: nothing greyed here. Always greyed: 4, 5, 10; online: 8.
std::array<bool, PRJ_TYPE_UDIE_POPUP_SIZE>
PRJ_Type_UDIE_Popup_Enabled(std::int32_t active_kind, std::int32_t edition, std::int32_t prepare_ok);

// The popup's states for the item: runs the preparation when the active window asks for it.
std::array<bool, PRJ_TYPE_UDIE_POPUP_SIZE> PRJ_Type_UDIE_Popup_States(PRJ_Tree_Target& item,
                                                                      std::int32_t active_kind);

// Runs a command chosen in the popup; identifiers outside 4171 to 4178 do nothing.
void PRJ_Type_UDIE_Menu_Command(PRJ_Tree_Target& item, std::int32_t command);
// The same for any body group's popup (workpiece, upper-die and lower-die groups share the menu):
// `remove` and `analysis` are the group's delete (4176) and analysis (4177) commands.
void PRJ_Type_Group_Menu_Command(PRJ_Tree_Target& item, std::int32_t command,
                                 void (*remove)(PRJ_Tree_Target&), void (*analysis)(PRJ_Tree_Target&));

// The preparation of the die structural analysis. ok = 1 when the analysis of this die can run, then
// the die run of E3D (3-D) or E2D (2-D) holds key, body number, touch limit, element count and
// stage; ok = 0 otherwise, with only the two file records of the module reset.
void PRJ_Type_UDIE_Prepare_Analysis(PRJ_Tree_Target& item, std::int32_t& ok);

// Starts in-place editing of the item's label in the tree view (PRJ_Tree_Edit_Label); the pane ends it.
void PRJ_Type_UDIE_Edit_Label(PRJ_Tree_Target& item);

// Asks "Are you sure you want to delete '<label>' ?" (Yes, No, Cancel); on Yes deletes the group with
// its models, friction item and their records, rebuilds the tree, refreshes the pre-processing
// copies of the upper dies, selects the group's parent again and brings its stage window forward.
void PRJ_Type_UDIE_Delete(PRJ_Tree_Target& item);

// The delete of any body group (workpiece, upper-die or lower-die group) as above; `refresh` brings
// the pre-processing copies of the group's model family up to date after the tree was rebuilt.
void PRJ_Type_Group_Delete(PRJ_Tree_Target& item, const std::function<void()>& refresh);

// There is no property dialog for a die group: the pane is only activated again on the item.
void PRJ_Type_UDIE_Properties(PRJ_Tree_Target& item);

// The die structural analysis of the prepared die: the modal 3-D dialog and, when the user runs it,
// the analysis (E3D is cleared afterwards, its Advanced word kept); in 2-D the modeless dialog, or
// "Mesh Generation Module is still running..." while the die mesh generator runs.
void PRJ_Type_UDIE_Die_Analysis(PRJ_Tree_Target& item);

// The die's name in the result: "upper_die" and n with at least two digits ("upper_die02",
// "upper_die100").
std::string PRJ_Die_Result_Key(std::int32_t n);

// The element count of the elastic die mesh from the forming element count f (its absolute value),
// the die volume vd and the workpiece volume vw (areas in 2-D): the die's share of f, clamped to
// 100 .. 50000 (3-D) or 100 .. 10000 (2-D), turned into an element edge and back into a count, which
// is clamped again. With f = 0, or a volume that is not above 0, the default 10000 (3-D) or 3000.
std::int32_t PRJ_Die_Element_Count(bool two_d, std::int32_t f, double vd, double vw);
