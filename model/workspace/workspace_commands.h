// What the workspace pane's keys, clicks and double clicks do. The pane reports an act with the
// rows selected at that moment (0-based, in list order); the act picks the command and, for a
// command of one row, the row's family. The commands themselves belong to the popups of each
// family, which register them here; an act whose command nobody registered does nothing.
#pragma once

#include "model/records/workspace_list.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

enum class WSP_Pane_Act {
    Open,   // Enter on the list, double click
    Rename, // F2
    Delete, // the Delete key
    Popup,  // right click
};

enum class WSP_Command {
    Properties,   // of the first selected row
    Rename,       // of the first selected row: starts its label editor
    Delete,       // of the one selected row
    Popup,        // of the one selected row
    Insert_Popup, // right click without a selection
    Multi_Popup,  // right click on two or more rows
    Multi_Delete, // Delete on two or more rows (asks itself)
};

struct WSP_Command_Call {
    std::int32_t Row = -1;          // the row of a one-row command, -1 for the list commands
    std::vector<std::int32_t> Rows; // every selected row
    std::int32_t X = 0, Y = 0;      // the cursor in screen pixels (popups)
};
using WSP_Command_Handler = std::function<void(const WSP_Command_Call&)>;

// Registers the handler of a command for a family (one-row commands) or for WSP_Row_Family::None
// (the list commands); an empty handler removes it.
void WSP_Set_Command(WSP_Command command, WSP_Row_Family family, WSP_Command_Handler handler);
// Removes every handler.
void WSP_Clear_Commands();

// Runs the command of an act on the selected rows: Open runs the properties of the first row,
// Rename its rename; Delete the row's delete with one row and the list's several-rows delete with
// more; Popup the row's popup with one row, the insert popup with none and the several-rows popup
// with more. Open, Rename and Delete do nothing without a selection; rows outside the list and kinds
// outside the families get nothing. Returns true when a handler ran.
bool WSP_Pane_Command(WSP_Pane_Act act, std::span<const std::int32_t> rows, std::int32_t x = 0,
                      std::int32_t y = 0);
