// What the user can do with a stage item of the project tree (kind 2): the right-click popup (show
// only the workpieces, only the dies or all models, rename, copy, delete, insert a workpiece,
// upper-die or lower-die group or a symmetry item, the pre-processing window, properties) and the
// commands that the project pane's keys and the document menu's Insert commands call directly.
//
// The popup's table and greying rule are here, so that the user interface only builds the menu; the
// acts of the tree view (selecting a node, editing a label) and of the frame go through sinks.
#pragma once

#include "model/tree/result_insert.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

enum PRJ_Stage_Command : std::int32_t {
    PRJ_CMD_STAGE_SHOW_WORKPIECE = 4141, // document command 2370
    PRJ_CMD_STAGE_SHOW_DIES = 4142,      // document command 2371
    PRJ_CMD_STAGE_SHOW_ALL = 4143,       // document command 2372
    PRJ_CMD_STAGE_RENAME = 4144,
    PRJ_CMD_STAGE_COPY = 4145,
    PRJ_CMD_STAGE_DELETE = 4146,
    PRJ_CMD_STAGE_INSERT_WPCS = 4147,
    PRJ_CMD_STAGE_INSERT_UDIE = 4148,
    PRJ_CMD_STAGE_INSERT_LDIE = 4149,
    PRJ_CMD_STAGE_INSERT_SYMM = 4150,
    PRJ_CMD_STAGE_PRE_WINDOW = 4151,
    PRJ_CMD_STAGE_PROPERTIES = 4152,
};

// One entry of the popup. Position: in the main menu (separators at 3, 7, 9 and 11), or, when Sub is
// true, in the Insert submenu (separators at 1 and 4). The Insert submenu itself is the entry of
// command 0 at main position 8. Text in English, simplified Chinese, traditional Chinese, Japanese
// and Korean.
struct PRJ_Stage_Popup_Entry {
    int Position;
    bool Sub;
    std::int32_t Command;
    std::array<std::string_view, 5> Text;
};
inline constexpr int PRJ_STAGE_POPUP_SIZE = 13;       // main positions 0 to 12
inline constexpr int PRJ_STAGE_POPUP_INSERT_AT = 8;   // the Insert submenu's main position
inline constexpr int PRJ_STAGE_POPUP_INSERT_SIZE = 6; // submenu positions 0 to 5
// In menu order: main entries by position, the Insert submenu entry followed by its four commands.
const std::array<PRJ_Stage_Popup_Entry, 13>& PRJ_Stage_Popup_Entries();
// The text of an entry in the current Language_Index (English for 0, 1 and unknown values).
std::string_view PRJ_Stage_Popup_Text(const PRJ_Stage_Popup_Entry& entry);
// True when the entry is greyed with a document window of kind active_kind active (0 none): rename,
// copy and symmetry plane always; the three show commands with no window, a project window (1) or
// the workspace window (2).
bool PRJ_Stage_Popup_Greyed(const PRJ_Stage_Popup_Entry& entry, std::int32_t active_kind);

// Runs a command chosen in the popup on the stage item; other identifiers do nothing.
void PRJ_Stage_Popup_Command(PRJ_Tree_Target& item, std::int32_t command);

// Brings the stage's window forward, asks "Are you sure you want to delete '<label>' ?" (Yes, No,
// Cancel); on Yes deletes the stage with its subtree and records, rebuilds the tree and the stage
// lists, refreshes every pre-processing copy, selects the stage's parent again and recomputes the
// remaining stages' automatic element and step counts and the workpiece's top contact point. A stage
// without a parent is not deleted.
void PRJ_Stage_Delete(PRJ_Tree_Target& item);
// Starts in-place editing of the stage's label (PRJ_Tree_Edit_Label); the pane refuses it for stages.
void PRJ_Stage_Edit_Label(PRJ_Tree_Target& item);
// Opens the stage's pre-processing window with the pane re-activated on the stage afterwards.
void PRJ_Stage_Properties(PRJ_Tree_Target& item);

// Append a group below the stage: ordinal = the family's groups in the whole project + 1, label =
// the language's word followed by the group's number within the stage (none for the first). The
// tree and the stage lists are rebuilt and the new group is selected. An item that is not a stage
// of the table does nothing.
void PRJ_Stage_Insert_WPCS(PRJ_Tree_Target& item);
void PRJ_Stage_Insert_UDIE(PRJ_Tree_Target& item);
void PRJ_Stage_Insert_LDIE(PRJ_Tree_Target& item);
// Appends a symmetry item (kind 16, ordinal 0) below the stage, labelled "Symm_Axis (n)" by
// language: n = 0 in a plane-strain 2-D project, 1 in another 2-D project, else the count of
// symmetry planes. The tree is rebuilt and the new item selected.
void PRJ_Stage_Insert_SYMM(PRJ_Tree_Target& item);

// The label of the n-th group (1-based, within its stage) of a family (10, 12 or 14) in the current
// language: "Workpiece", "Workpiece2", ...
std::string PRJ_Stage_Group_Label(std::int32_t kind, std::int32_t n);
