// The project root's popup commands and the one tree command handler through which every popup of
// the program hands work to the project tree. Workspace popups, the workspace pane's drag and drop,
// the library copy-to popups and the post-processing panel send command 4130 with a source row and
// the source name "WSP" or "PST"; the root popup sends its own commands (4131 to 4138) with "PRJ".
// The handler resolves the stage group of the target item, runs the insert of that group, then has
// the tree rebuilt around the new item.
//
// The acts of the user interface (saving the view's expanded states, showing an inserted model in
// its pre-processing window, the check dialog, the display-mode menu commands) go through sinks that
// the program registers; each is a no-op while none is registered, so the handler runs headless in
// the tests.
#pragma once

#include "model/tree/result_insert.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

enum PRJ_Insert_Command : std::int32_t {
    PRJ_CMD_INSERT_SOURCE = 4130, // insert the source item into the clicked group
    PRJ_CMD_SHOW_WORKPIECE = 4131,
    PRJ_CMD_SHOW_DIES = 4132,
    PRJ_CMD_SHOW_ALL = 4133,
    PRJ_CMD_INSERT_STAGE = 4134,
    PRJ_CMD_CHECK_DATA = 4135,
    PRJ_CMD_RESERVED_1 = 4136,
    PRJ_CMD_RESERVED_2 = 4137,
    PRJ_CMD_PROPERTIES = 4138,
};

// Runs one command. target: the clicked tree item; for 4130 on a leaf of a group it is moved to the
// group (node and parameter), so afterwards it names the group. source_row: the 0-based row of
// WSP_List ("WSP") or the entry of PST.Extract ("PST"), -1 none; the result-body chooser writes it.
// source: "WSP", "PST" or "PRJ", compared exactly. Commands outside 4130 to 4138 do nothing, as do
// 4136 and 4137.
void PRJ_Insert_Menu_Command(PRJ_Tree_Target& target, std::int32_t& source_row, std::int32_t command,
                             std::string_view source);

// One entry of the root popup: its position in the menu (separators at 3, 5 and 7), its command and
// its text in the five languages (English, simplified Chinese, traditional Chinese, Japanese,
// Korean; Language_Index 0 or 1 and unknown values take English).
struct PRJ_Root_Popup_Entry {
    int Position;
    std::int32_t Command;
    std::array<std::string_view, 5> Text;
};
inline constexpr int PRJ_ROOT_POPUP_SIZE = 9; // positions 0 to 8
const std::array<PRJ_Root_Popup_Entry, 6>& PRJ_Root_Popup_Entries();
// The text of an entry in the current Language_Index.
std::string_view PRJ_Root_Popup_Text(const PRJ_Root_Popup_Entry& entry);
// True when the three show commands are greyed: no active document window (kind 0), or the active
// one is a project (1), workspace (2) or pre-processing (-1) window.
bool PRJ_Root_Popup_Show_Greyed(std::int32_t active_window_kind);

// ---------------------------------------------------------------------------------------------
// Tree upkeep the commands share.

// Selects the item of the family of `kind` with `ordinal` (PRJ_Tree_Select_Item, with the families
// the tree's selection uses); nothing when there is none.
void PRJ_Tree_Select_Kind(std::int32_t kind, std::int32_t ordinal);

// Stores the view's expanded state of the item with parameter `param` and its subtree into
// PRJ.Tree_Item.Expanded before a rebuild. No-op without a sink.
void PRJ_Tree_Save_Expanded(std::int32_t param);
void PRJ_Set_Tree_Save_Expanded_Sink(std::function<void(std::int32_t param)> sink);

// Shows model (kind, ordinal) of the project in the pre-processing window of its stage. No-op
// without a sink.
void PRE_Show_Inserted_Model(std::int32_t kind, std::int32_t ordinal);
void PRE_Set_Show_Inserted_Model_Sink(std::function<void(std::int32_t kind, std::int32_t ordinal)> sink);

// Sinks of the root commands: the document-menu command (2370 workpiece only, 2371 dies only, 2372
// all) sent to the frame; the simulation-data check dialog.
void PRJ_Set_Frame_Command_Sink(std::function<void(std::int32_t command)> sink);
// Sends a document-menu command to the frame through that sink (no-op without one).
void PRJ_Frame_Command(std::int32_t command);
void PRJ_Set_Check_Dialog_Sink(std::function<void()> sink);

// Opens or re-shows the modeless simulation-data check dialog; done := 1 in both cases.
void Dialog_CHK_Data_Open(std::int32_t& done);
