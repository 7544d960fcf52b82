// Copy and Delete on several selected rows of the workspace list at once. Each selected row is handed
// to the command handler of its kind, the same handler and command its own popup runs:
//
//   kinds 30-33 bodies        Menu_Popup_WSP_MODL_Command        copy 4032, delete 4033
//   kinds 50-53 materials     WSP_Material_Copy_Delete           copy 4052, delete 4053
//   kinds 60-65 presses       WSP_Press_Copy_Delete              copy 4072, delete 4073
//   kinds 70-73 frictions     Menu_Popup_WSP_Friction_Command    copy 4042, delete 4043
//   kind  80    workpiece heat Menu_Popup_WSP_HeatWPCS_Command   copy 4412, delete 4413
//   kind  81    die heat      WSP_HeatDIES_Copy_Delete           copy 4402, delete 4403
//   kinds 90-97 die types     WSP_TypeDIES_Command               copy 4082, delete 4083
//
// The selected rows are taken once, before any handler runs, since the handlers change the list and
// its selection as they work (a copy selects its new row, a delete moves the rows below it up). Rows
// are counted from 0, as the list view counts them (entry row + 1 of WSP.WSP_List).
#pragma once

#include "model/workspace/workspace_condition_commands.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

enum WSP_Multi_Command : std::int32_t {
    WSP_MULTI_COPY = 4021,
    WSP_MULTI_DELETE = 4022,
};

// The popup's two entries (positions 0 and 1) with their texts in the five languages; any other
// language index shows the English texts. WSP_Condition_Popup_Text gives the current one.
const std::array<WSP_Condition_Popup_Entry, 2>& WSP_Multi_Popup_Entries();

// The handler of a row kind and its copy and delete commands; nullptr for a kind no popup serves.
using WSP_Row_Handler = void (*)(std::int32_t& row, std::int32_t command, std::int32_t* answer);
struct WSP_Multi_Kind {
    std::int32_t First, Last; // the kind codes it serves
    WSP_Row_Handler Handler;
    std::int32_t Copy, Delete;
};
const WSP_Multi_Kind* WSP_Multi_Kind_Of(std::int32_t kind);

// Runs 4021 (copy) or 4022 (delete) on the selected rows; other commands do nothing.
void WSP_Multi_Command(std::int32_t command, std::span<const std::int32_t> selected);

// Copy: every selected row once, in list order, each copy a new row at the end of the list (copies
// made by the pass are never copied again). A row that is no longer in the list or now holds another
// family than when it was selected is passed over. Returns the number of rows the handlers appended.
std::int32_t WSP_Copy_Selected(std::span<const std::int32_t> selected);

// Delete: asks about every selected row once, from the top of the list down (a deleted row moves the
// rows below it up by one, which the pass follows); No keeps the row and goes on, Cancel (and a Yes
// that could not delete) ends the pass with the rows already deleted gone and the others kept. `row`
// receives each row as it is handed on (the pane's item record). Returns the number of rows deleted.
std::int32_t WSP_Delete_Selected(std::span<const std::int32_t> selected, std::int32_t& row);
