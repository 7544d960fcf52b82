/*
 * Both passes turn the raw selection into a fixed, sorted list of rows, each paired with its
 * handler, before the first handler runs, and then test each entry against the live list just
 * before handing it on. The table of kind ranges ties a kind code to its handler and its two
 * command numbers, and a pointer into that table serves as the identity of a family. Copy uses the
 * remembered positions as they are, while delete shifts each one by the deletions confirmed so
 * far.
 */
#include "model/workspace/workspace_multi_commands.h"

#include "model/records/workspace_module.h"
#include "model/workspace/die_heat_list_commands.h"
#include "model/workspace/die_type_list_commands.h"
#include "model/workspace/material_list_commands.h"
#include "model/workspace/press_list_commands.h"
#include "model/workspace/workspace_model_commands.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::array<WSP_Condition_Popup_Entry, 2> WORKSPACE_MULTI_COMMANDS_POPUP = {{
    {0, WSP_MULTI_COPY, {"&Copy", "复制(&C)", "複製(&C)", "コピー(&C)", "복사하기(&C)"}},
    {1, WSP_MULTI_DELETE, {"Dele&te", "删除(&T)", "删除(&T)", "削除(&T)", "지우기(&T)"}},
}};

// The ranges do not overlap, so the order of the rows does not matter. A kind of 62 falls in 60 to
// 65 and goes to WSP_Press_Copy_Delete; a code in a gap, such as 34 or 82, has no handler.
constexpr std::array<WSP_Multi_Kind, 7> WORKSPACE_MULTI_COMMANDS_KINDS = {{
    {30, 33, Menu_Popup_WSP_MODL_Command, WSP_MODL_COPY, WSP_MODL_DELETE},
    {50, 53, WSP_Material_Copy_Delete, WSP_MATERIAL_COPY, WSP_MATERIAL_DELETE},
    {60, 65, WSP_Press_Copy_Delete, WSP_PRESS_COPY, WSP_PRESS_DELETE},
    {70, 73, Menu_Popup_WSP_Friction_Command, WSP_FRICTION_COPY, WSP_FRICTION_DELETE},
    {80, 80, Menu_Popup_WSP_HeatWPCS_Command, WSP_HEATWPCS_COPY, WSP_HEATWPCS_DELETE},
    {81, 81, WSP_HeatDIES_Copy_Delete, WSP_HEATDIES_COPY, WSP_HEATDIES_DELETE},
    {90, 97, WSP_TypeDIES_Command, WSP_TYPEDIES_COPY, WSP_TYPEDIES_DELETE},
}};

std::int32_t Rows_In_List() {
    const WSP_List_Record& list = WSP.WSP_List;
    // Taking the smaller value keeps Kind(r + 1) inside its array for every r below the result,
    // even when nList is larger than the column.
    return std::min(list.nList, list.Kind.Count());
}

// A selected row as it was when the pass began: its row and the handler of its kind.
struct Selected_Row {
    std::int32_t Row;
    const WSP_Multi_Kind* Kind;
};

// The selected rows that a handler serves, each once, in list order.
std::vector<Selected_Row> Collect(std::span<const std::int32_t> selected) {
    std::vector<std::int32_t> rows(selected.begin(), selected.end());
    std::sort(rows.begin(), rows.end());
    // std::unique drops only equal neighbours, so the sort has to come first: {4, 1, 4} becomes
    // {1, 4, 4} and then {1, 4}.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::vector<Selected_Row> out;
    const std::int32_t n = Rows_In_List();
    for (std::int32_t r : rows) {
        if (r < 0 || r >= n) continue;
        if (const WSP_Multi_Kind* k = WSP_Multi_Kind_Of(WSP.WSP_List.Kind(r + 1))) out.push_back({r, k});
    }
    return out;
}

// Whether the row still holds a row of the family it held when selected.
bool Still_There(const Selected_Row& s) {
    // Comparing addresses is enough because WSP_Multi_Kind_Of returns pointers into one constant
    // table. A row that went from kind 30 to 32 still counts as the same family.
    return s.Row < Rows_In_List() && WSP_Multi_Kind_Of(WSP.WSP_List.Kind(s.Row + 1)) == s.Kind;
}

} // namespace

const std::array<WSP_Condition_Popup_Entry, 2>& WSP_Multi_Popup_Entries() {
    return WORKSPACE_MULTI_COMMANDS_POPUP;
}

const WSP_Multi_Kind* WSP_Multi_Kind_Of(std::int32_t kind) {
    for (const WSP_Multi_Kind& k : WORKSPACE_MULTI_COMMANDS_KINDS)
        if (kind >= k.First && kind <= k.Last) return &k;
    return nullptr;
}

void WSP_Multi_Command(std::int32_t command, std::span<const std::int32_t> selected) {
    std::int32_t row = -1;
    if (command == WSP_MULTI_COPY)
        WSP_Copy_Selected(selected);
    else if (command == WSP_MULTI_DELETE)
        WSP_Delete_Selected(selected, row);
}

std::int32_t WSP_Copy_Selected(std::span<const std::int32_t> selected) {
    const std::vector<Selected_Row> rows = Collect(selected);
    const std::int32_t before = WSP.WSP_List.nList;
    for (const Selected_Row& s : rows) {
        if (!Still_There(s)) continue;
        std::int32_t row = s.Row; // the handler moves it to the copy
        s.Kind->Handler(row, s.Kind->Copy, nullptr);
    }
    return WSP.WSP_List.nList - before;
}

std::int32_t WSP_Delete_Selected(std::span<const std::int32_t> selected, std::int32_t& row) {
    const std::vector<Selected_Row> rows = Collect(selected);
    std::int32_t deleted = 0;
    // Each entry is taken by value, so the shift changes only the loop's copy. With rows 2, 5 and
    // 6 all confirmed, the handlers get 2, 4 and 4; if 5 is kept, the last one gets 5.
    for (Selected_Row s : rows) {
        // Every row deleted so far stood above this one and moved it up by one.
        s.Row -= deleted;
        if (!Still_There(s)) continue;
        row = s.Row;
        std::int32_t answer = 0;
        s.Kind->Handler(row, s.Kind->Delete, &answer);
        // Any other answer keeps the row and leaves the shift unchanged, so the next row is looked
        // for at the right place.
        if (answer == WSP_DELETE_YES)
            ++deleted;
        else if (answer == WSP_DELETE_STOP)
            break;
    }
    return deleted;
}
