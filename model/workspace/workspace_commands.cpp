#include "model/workspace/workspace_commands.h"

#include <map>
#include <utility>

namespace {

std::map<std::pair<WSP_Command, WSP_Row_Family>, WSP_Command_Handler>& Handlers() {
    static std::map<std::pair<WSP_Command, WSP_Row_Family>, WSP_Command_Handler> handlers;
    return handlers;
}

bool Workspace_Commands_Run(WSP_Command command, WSP_Row_Family family, WSP_Command_Call call) {
    const auto at = Handlers().find({command, family});
    if (at == Handlers().end() || !at->second) return false;
    // A copy: the handler may register or remove handlers.
    const WSP_Command_Handler handler = at->second;
    handler(call);
    return true;
}

bool Run_Row(WSP_Command command, std::int32_t row, WSP_Command_Call call) {
    const WSP_List_Record& list = WSP.WSP_List;
    if (row < 0 || row >= std::min(list.nList, list.Kind.Count())) return false;
    const WSP_Row_Family family = WSP_Row_Family_Of(list.Kind(row + 1));
    if (family == WSP_Row_Family::None) return false;
    call.Row = row;
    return Workspace_Commands_Run(command, family, std::move(call));
}

} // namespace

void WSP_Set_Command(WSP_Command command, WSP_Row_Family family, WSP_Command_Handler handler) {
    if (handler)
        Handlers()[{command, family}] = std::move(handler);
    else
        Handlers().erase({command, family});
}

void WSP_Clear_Commands() { Handlers().clear(); }

bool WSP_Pane_Command(WSP_Pane_Act act, std::span<const std::int32_t> rows, std::int32_t x, std::int32_t y) {
    WSP_Command_Call call;
    call.Rows.assign(rows.begin(), rows.end());
    call.X = x;
    call.Y = y;
    const std::size_t n = rows.size();
    switch (act) {
    case WSP_Pane_Act::Open:
        return n >= 1 && Run_Row(WSP_Command::Properties, rows[0], std::move(call));
    case WSP_Pane_Act::Rename:
        return n >= 1 && Run_Row(WSP_Command::Rename, rows[0], std::move(call));
    case WSP_Pane_Act::Delete:
        if (n == 1) return Run_Row(WSP_Command::Delete, rows[0], std::move(call));
        return n >= 2 &&
               Workspace_Commands_Run(WSP_Command::Multi_Delete, WSP_Row_Family::None, std::move(call));
    case WSP_Pane_Act::Popup:
        if (n == 1) return Run_Row(WSP_Command::Popup, rows[0], std::move(call));
        return Workspace_Commands_Run(n == 0 ? WSP_Command::Insert_Popup : WSP_Command::Multi_Popup,
                                      WSP_Row_Family::None, std::move(call));
    }
    return false;
}
