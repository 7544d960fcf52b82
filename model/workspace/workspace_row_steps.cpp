/*
 * These steps sit between callers that count list rows from 0 and list columns that count from 1,
 * so each one converts where it crosses over. A caller checks a row first and then copies, deletes
 * or applies it, since the later steps read the list without a range check of their own.
 */
#include "model/workspace/workspace_row_steps.h"

#include "base/message_box.h"
#include "model/records/project_record.h"
#include "model/records/workspace_rows.h"
#include "model/tree/material_item_commands.h"
#include "model/tree/tree_commands.h"
#include "platform/hooks.h"

std::int32_t WSP_Row_Entry(std::int32_t row, std::int32_t first_kind, std::int32_t last_kind) {
    const WSP_List_Record& l = WSP.WSP_List;
    // The shortest column sets the bound, so an entry returned from here can be read in each of
    // the five columns.
    const std::int32_t rows =
        std::min({l.nList, l.Name.Count(), l.Kind.Count(), l.Index.Count(), l.Note.Count(), l.Type.Count()});
    const std::int32_t n = row + 1;
    if (n < 1 || n > rows) return 0;
    return l.Kind(n) >= first_kind && l.Kind(n) <= last_kind ? n : 0;
}

std::int32_t WSP_Row_Append_Copy(std::int32_t entry, std::string_view name, std::int32_t ordinal) {
    const WSP_List_Record& list = WSP.WSP_List;
    // Note and type are copied into their own strings because the call below appends to the same
    // list these views look into.
    const std::string note(list.Note(entry).View()), type(list.Type(entry).View());
    return WSP_Add_Item(list.Kind(entry), ordinal, name, note, type) - 1;
}

std::int32_t WSP_Row_Delete(std::int32_t row) {
    MsgBox_Set_Text(MsgBox.Text, PRJ_Material_Delete_Question(WSP.WSP_List.Name(row + 1).View()));
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONQUESTION | MB_YESNOCANCEL);
    const int button = Show_Message_Box(MsgBox);
    // The results equal the Windows button codes: 6 is IDYES, 7 is IDNO and 2 is IDCANCEL.
    if (button == IDYES) return MemCut_WSP_List(row) ? 6 : 2;
    return button == IDNO ? 7 : 2;
}

std::int32_t WSP_Row_To_Project_Groups(std::int32_t row, std::int32_t first_kind, std::int32_t last_kind) {
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    // The command appends the items it adds behind the groups; only the groups there at the start count.
    const std::int32_t items = std::min({t.nItem, t.Kind.Count(), t.Node.Count()});
    std::int32_t reached = 0;
    for (std::int32_t e = 1; e <= items; ++e) {
        if (t.Kind(e) < first_kind || t.Kind(e) > last_kind) continue;
        // The target pairs the item's node with its 0-based position, hence e - 1.
        PRJ_Tree_Target group{t.Node(e), e - 1};
        std::int32_t source = row; // the command may write it
        PRJ_Insert_Menu_Command(group, source, PRJ_CMD_INSERT_SOURCE, "WSP");
        ++reached;
    }
    return reached;
}
