/*
 * Carries out the popup and pane commands on workspace bodies, keeping three things in step: the
 * list row, the body it points to and the document window showing that body. The row commands turn
 * the 0-based view row into an entry from 1 through one shared check, and do nothing when it
 * answers 0. Windows are found by searching MDI_Table for the row's kind and index, so no link
 * from row to window is stored here. Messages go through the shared MsgBox record, and WSP.SelRow
 * remembers the entry last worked on.
 */
#include "model/workspace/workspace_model_commands.h"

#include "base/message_box.h"
#include "model/bodies/model_export.h"
#include "model/bodies/model_window.h"
#include "model/records/project_info.h"
#include "model/records/project_record.h"
#include "model/records/workspace_list.h"
#include "model/records/workspace_module.h"
#include "model/records/workspace_rows.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "model/stages/stage_model_lists.h"
#include "model/tree/material_item_commands.h"
#include "model/tree/process_tree_items.h"
#include "model/workspace/workspace_texts.h"
#include "platform/hooks.h"

#include <algorithm>
#include <utility>

namespace {

const std::array<WSP_MODL_Popup_Entry, 8> WORKSPACE_MODEL_COMMANDS_POPUP = {{
    {0,
     WSP_MODL_RENAME,
     "&Rename",
     {"&Rename", "重命名(&R)", "重命名(&R)", "名前の変更(&R)", "이름 바꾸기(&R)"}},
    {1, WSP_MODL_COPY, "&Copy", {"&Copy", "复制(&C)", "複製(&C)", "コピー(&C)", "복사하기(&C)"}},
    {2, WSP_MODL_DELETE, "Dele&te", {"Dele&te", "删除(&T)", "删除(&T)", "削除(&T)", "지우기(&T)"}},
    {4,
     WSP_MODL_COARSENER,
     "Co&arsener",
     {"Co&arsener", "Co&arsener", "Co&arsener", "Co&arsener", "Co&arsener"}},
    {5,
     WSP_MODL_AXIS,
     "Rotation &Axis",
     {"Rotation &Axis", "旋转轴(&A)", "旋轉軸(&A)", "回転軸(&A)", "회전축(&A)"}},
    {6,
     WSP_MODL_FLOW_LINES,
     "Metal &Flow Lines",
     {"Metal &Flow Lines", "Metal &Flow Lines", "Metal &Flow Lines", "Metal &Flow Lines",
      "Metal &Flow Lines"}},
    {8, WSP_MODL_EXPORT, "&Export", {"&Export", "调出(&E)", "調出(&E)", "エクスポート(&E)", "내 보내기(&E)"}},
    {10,
     WSP_MODL_PROPERTIES,
     "&Properties",
     {"&Properties", "类型(&P)", "類型(&P)", "タイプ(&P)", "속성(&P)"}},
}};

// The smallest of the row count and the column lengths, so an entry up to this number can be read
// in each of these columns. With nList 5 but a Note column of 4, the answer is 4; a negative count
// gives 0.
int Workspace_Model_Commands_Rows_In_Use() {
    const WSP_List_Record& l = WSP.WSP_List;
    return std::max(0, std::min({l.nList, l.Name.Count(), l.Kind.Count(), l.Index.Count(), l.Note.Count(),
                                 l.Type.Count()}));
}

// Entry (from 1) of a body row whose Index names a body; 0 otherwise.
std::int32_t Workspace_Model_Commands_Entry_Of(std::int32_t row) {
    const std::int32_t n = row + 1;
    if (n < 1 || n > Workspace_Model_Commands_Rows_In_Use()) return 0;
    const WSP_List_Record& l = WSP.WSP_List;
    if (WSP_Row_Family_Of(l.Kind(n)) != WSP_Row_Family::Model) return 0;
    // The index must lie within both the body count and the allocated array, so callers may use
    // WSP_Model(Index) without a further test once the entry is not 0.
    if (l.Index(n) < 1 || l.Index(n) > std::min(WSP.nModel, WSP_Model.Count())) return 0;
    return n;
}

// Bounded by the table's length, because callers index MDI_Table with each number up to this one.
int Documents() { return std::min(MDI.nMDI, MDI.MDI_Table.Count()); }

void Workspace_Model_Commands_Bring_Forward(std::int32_t doc) {
    if (const auto& show = PRE_Get_Window_Acts().Show) show(doc, false);
}

void Tell(const std::string& text) {
    MsgBox_Set_Text(MsgBox.Text, text);
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONINFORMATION);
    Show_Message_Box(MsgBox);
}

} // namespace

const std::array<WSP_MODL_Popup_Entry, 8>& WSP_MODL_Popup_Entries() { return WORKSPACE_MODEL_COMMANDS_POPUP; }

std::string_view WSP_MODL_Popup_Text(const WSP_MODL_Popup_Entry& entry) {
    switch (Language_Index) {
    case 0:
    case 2:
    case 3:
    case 4:
    case 5:
        return PRJ_Language_Word(entry.Text[0], entry.Text[1], entry.Text[2], entry.Text[3], entry.Text[4]);
    default:
        return entry.Resource;
    }
}

bool WSP_MODL_Popup_Greyed(const WSP_MODL_Popup_Entry& entry, bool two_d) {
    switch (entry.Command) {
    case WSP_MODL_COARSENER:
    case WSP_MODL_FLOW_LINES:
        return true;
    case WSP_MODL_AXIS:
        return two_d;
    default:
        return false;
    }
}

std::string WSP_MODL_Copy_Name(std::string_view name) {
    // Without a zero character find gives npos, and min turns that into the whole length.
    name = name.substr(0, std::min(name.find('\0'), name.size()));
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    // "Copy-" takes 5 of the field's 80 bytes, so a 78-byte ASCII name keeps its first 75.
    const Fixed_Text<WSP_TEXT_LENGTH> cut(std::string("Copy-") + std::string(name));
    return std::string(cut.View());
}

void Menu_Popup_WSP_MODL_Command(std::int32_t& row, std::int32_t command, std::int32_t* delete_answer) {
    // Row and command are checked before any case runs, so a refused call leaves `row` and
    // `delete_answer` as they were.
    if (command < WSP_MODL_RENAME || command > WSP_MODL_PROPERTIES ||
        Workspace_Model_Commands_Entry_Of(row) == 0)
        return;
    switch (command) {
    case WSP_MODL_RENAME:
        WSP_MODL_Edit_Label(row);
        break;
    case WSP_MODL_COPY:
        WSP_MODL_Duplicate(row);
        break;
    case WSP_MODL_DELETE:
        WSP_MODL_Delete(row, delete_answer);
        break;
    case WSP_MODL_AXIS:
        // The axis command needs a document showing the body. If none could be opened here, the
        // next call finds document 0 and returns without effect.
        Open_Dialog_Model_WSP(row);
        WSP_MODL_Rotation_Axis(row);
        break;
    case WSP_MODL_EXPORT:
        WSP_MODL_Export(row);
        break;
    case WSP_MODL_PROPERTIES:
        Open_Dialog_Model_WSP(row);
        break;
    default:
        break; // the coarsener and the metal flow lines
    }
}

void WSP_MODL_Edit_Label(std::int32_t row) {
    if (Workspace_Model_Commands_Entry_Of(row) != 0) WSP_List_Edit_Label(row);
}

void WSP_MODL_Duplicate(std::int32_t& row) {
    const std::int32_t n = Workspace_Model_Commands_Entry_Of(row);
    if (n == 0) return;
    WSP.SelRow = n;
    WSP_List_Deselect_All();

    const WSP_List_Record& l = WSP.WSP_List;
    // The source is kept as a number, not a reference, across the resize below; both bodies are
    // looked up after it.
    const std::int32_t source = l.Index(n);
    const std::int32_t m = WSP.nModel + 1;
    // The array must hold entry m before nModel counts it and the copy is written there.
    if (WSP_Model.Count() < m) WSP_Resize_Model(WSP_Model, m);
    WSP.nModel = m;
    WSP_Copy_Model(WSP_Model(source), WSP_Model(m));
    Model& copy = WSP_Model(m);
    // The copied body still bears its source's name, so the new one is set after the copy; the
    // list row below then takes its text from the body, which keeps the two equal.
    copy.Name.Set(WSP_MODL_Copy_Name(l.Name(n).View()));
    copy.Name_Flag = 1;

    // The texts are copied before the append, which may move the list's columns.
    const std::string note(l.Note(n).View());
    const std::string type(l.Type(n).View());
    const std::int32_t kind = l.Kind(n);
    const std::int32_t k = WSP_List_Append_Row(copy.Name.View(), kind, m, note, type);
    // The append answers an entry from 1: k = 8 makes `row` 7, while SelRow keeps 8.
    row = k - 1;
    WSP.SelRow = k;
    WSP_List_Reselect();
}

void WSP_MODL_Delete(std::int32_t row, std::int32_t* delete_answer) {
    const std::int32_t n = Workspace_Model_Commands_Entry_Of(row);
    if (n == 0) return;
    std::int32_t doc = 0;
    // Shows the user which body the question is about. The document number is not used afterwards,
    // and a body without a document is asked about all the same.
    WSP_MODL_Show_Window(row, doc);

    MsgBox_Set_Text(MsgBox.Text, PRJ_Material_Delete_Question(WSP.WSP_List.Name(n).View()));
    MsgBox.Style = static_cast<int>(MB_YESNOCANCEL | MB_ICONQUESTION | MB_TASKMODAL);
    const int answer = Show_Message_Box(MsgBox);
    // Starting from the stop answer covers Cancel and any other reply, so a delete of several rows
    // ends there.
    std::int32_t result = WSP_DELETE_STOP;
    if (answer == IDYES)
        result = MemCut_WSP_List(row) ? WSP_DELETE_YES : WSP_DELETE_STOP;
    else if (answer == IDNO)
        result = WSP_DELETE_NO;
    if (delete_answer) *delete_answer = result;
}

void WSP_MODL_Rotation_Axis(std::int32_t row) {
    const std::int32_t n = Workspace_Model_Commands_Entry_Of(row);
    // Returns before the pending item or the selection is touched when no document shows the body.
    if (n == 0 || WSP_MODL_Document_Of(row) == 0) return;
    PRJ.Pending_Item = 0;
    WSP.SelRow = n;
    Model_Window_Rotation_Axis(MDI_KIND_WORKSPACE, WSP.WSP_List.Kind(n), WSP.WSP_List.Index(n));
}

bool WSP_MODL_Export(std::int32_t row) {
    const std::int32_t n = Workspace_Model_Commands_Entry_Of(row);
    if (n == 0) return false;
    const Model& body = WSP_Model(WSP.WSP_List.Index(n));
    const std::string label(WSP.WSP_List.Name(n).View());
    // A cancelled or failed export leaves the selection as it was.
    if (!Model_Export_Command(body, label, PRJ_Type_Is_2D(PRJ.Info.Type))) return false;
    WSP.SelRow = n;
    WSP_List_Reselect();
    return true;
}

void Open_Dialog_Model_WSP(std::int32_t row) {
    const std::int32_t n = Workspace_Model_Commands_Entry_Of(row);
    if (n == 0) return;
    std::int32_t doc = WSP_MODL_Document_Of(row);
    // An existing document is reused, so repeating the command does not open a second window on
    // the same body. Otherwise one is created, and if that is not possible the function returns
    // before SelRow changes.
    if (doc != 0) {
        Workspace_Model_Commands_Bring_Forward(doc);
    } else {
        const PRE_Window_Acts& acts = PRE_Get_Window_Acts();
        if (!acts.Create) {
            Tell(Program_Text(TEXT_COMMAND_NOT_AVAILABLE, "The model window"));
            return;
        }
        if (Model_Window_Open(MDI_KIND_WORKSPACE, WSP.WSP_List.Kind(n), WSP.WSP_List.Index(n), n,
                              WSP_MODL_Window_Title(row)) == 0)
            return;
    }
    WSP.SelRow = n;
    WSP_List_Reselect();
}

void WSP_MODL_Show_Window(std::int32_t row, std::int32_t& doc) {
    const std::int32_t found = WSP_MODL_Document_Of(row);
    // `doc` is left alone here, so a caller must set it beforehand to tell whether a document was
    // found.
    if (found == 0) return;
    Workspace_Model_Commands_Bring_Forward(found);
    doc = found;
}

std::string WSP_MODL_Window_Title(std::int32_t row) {
    std::string title = Workspace_Text("Workspace->Model: ", "작업->모델: ", Language_Index);
    const std::int32_t n = row + 1;
    // Tests the row range only, not the family or the body index; a row outside the range gives
    // the bare prefix.
    if (n >= 1 && n <= Workspace_Model_Commands_Rows_In_Use()) title += WSP.WSP_List.Name(n).View();
    return title;
}

std::int32_t WSP_MODL_Document_Of(std::int32_t row) {
    const std::int32_t n = Workspace_Model_Commands_Entry_Of(row);
    if (n == 0) return 0;
    const std::int32_t kind = WSP.WSP_List.Kind(n);
    const std::int32_t index = WSP.WSP_List.Index(n);
    for (std::int32_t id = 1; id <= Documents(); ++id) {
        const Window_View& v = MDI.MDI_Table(id);
        // All three fields are compared because the index alone is ambiguous: a document of
        // another kind may carry the same number. The lowest matching document number wins.
        if (v.Kind == MDI_KIND_WORKSPACE && v.Sub_Kind == kind && v.Index == index) return id;
    }
    return 0;
}

bool WSP_MODL_Close_Documents(std::int32_t model, const std::function<bool(std::int32_t doc)>& close) {
    // From the last document down, so that a closed one does not move those still to be seen.
    for (std::int32_t id = Documents(); id >= 1; --id) {
        const Window_View& v = MDI.MDI_Table(id);
        // Takes any body kind from 30 to 33, whereas WSP_MODL_Document_Of wants the row's exact
        // kind.
        if (v.Kind != MDI_KIND_WORKSPACE || v.Sub_Kind < 30 || v.Sub_Kind > 33 || v.Index != model) continue;
        // The first refusal ends the search, and documents closed before it stay closed. If 2 and
        // 5 show the body and 2 refuses, 5 is already gone. An empty `close` counts as a refusal,
        // but only once a matching document is met; with none the answer is true.
        if (!close || !close(id)) return false;
    }
    return true;
}
