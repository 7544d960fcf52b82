#include "model/material_list_commands.h"

#include "base/message_box.h"
#include "model/item_command_notes.h"
#include "model/library_browser.h"
#include "model/material_item_commands.h"
#include "model/material_row_texts.h"
#include "model/popup_words.h"
#include "model/process_tree_items.h"
#include "model/project_record.h"
#include "model/project_update_items.h"
#include "model/record_units.h"
#include "model/tree_commands.h"
#include "model/workspace_module.h"
#include "model/workspace_rows.h"
#include "platform/hooks.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

struct Hooks {
    std::function<int(Material&)> Dialog;
    std::function<void()> To_Library;
    std::function<void(const std::string&)> Writer;
};
Hooks& The_Hooks() {
    static Hooks hooks;
    return hooks;
}

constexpr int MATERIAL_LIBRARY = 1; // the library kind of the file-name table

int Rows_In_Use() {
    const WSP_List_Record& l = WSP.WSP_List;
    return std::max(0, std::min({l.nList, l.Name.Count(), l.Kind.Count(), l.Index.Count(), l.Note.Count(),
                                 l.Type.Count()}));
}

// The entry (1-based) of the row when it is a material row; 0 otherwise.
std::int32_t Material_Entry(std::int32_t row) {
    const std::int32_t n = row + 1;
    if (n < 1 || n > Rows_In_Use()) return 0;
    const std::int32_t kind = WSP.WSP_List.Kind(n);
    return kind >= 50 && kind <= 53 ? n : 0;
}

// The row's workspace material, or nullptr when its Index names none.
Material* Row_Material(std::int32_t entry) {
    const std::int32_t o = WSP.WSP_List.Index(entry);
    if (o < 1 || o > std::min(WSP.nMaterial, WSP.Material.Count())) return nullptr;
    return &WSP.Material(o);
}

int Run_Dialog(Material& work) {
    if (The_Hooks().Dialog) return The_Hooks().Dialog(work);
    Tell_Not_Available("The material dialog");
    return 0;
}

constexpr std::array<WSP_Material_Popup_Entry, 9> POPUP = {{
    {0, WSP_MATERIAL_RENAME, POPUP_WORD_RENAME},
    {1, WSP_MATERIAL_COPY, POPUP_WORD_COPY},
    {2, WSP_MATERIAL_DELETE, POPUP_WORD_DELETE},
    {4, WSP_MATERIAL_TO_LIBRARY, POPUP_WORD_TO_LIBRARY},
    {6,
     WSP_MATERIAL_TO_WORKPIECES,
     {"To &Workpieces", "施加到工件(&W)", "施加到工件(&W)", "素材に適用(&W)", "소재에 복사(&W)"}},
    {7,
     WSP_MATERIAL_TO_DIES,
     {"To Upper && Lower &Dies", "施加到上/下模(&D)", "施加到上/下模(&D)", "金型（すべて）に適用(&D)",
      "전체금형에 복사(&D)"}},
    {8,
     WSP_MATERIAL_TO_UPPER_DIES,
     {"To &Upper Dies", "施加到上模(&U)", "施加到上模(&U)", "上型に適用(&U)", "상부금형에 복사(&U)"}},
    {9,
     WSP_MATERIAL_TO_LOWER_DIES,
     {"To &Lower Dies", "施加到下模(&L)", "施加到下模(&L)", "下型に適用(&L)", "하부금형에 복사(&L)"}},
    {11, WSP_MATERIAL_PROPERTIES, POPUP_WORD_PROPERTIES},
}};

} // namespace

const std::array<WSP_Material_Popup_Entry, 9>& WSP_Material_Popup_Entries() { return POPUP; }

std::string_view WSP_Material_Popup_Text(const WSP_Material_Popup_Entry& entry) {
    return PRJ_Language_Word(entry.Text[0], entry.Text[1], entry.Text[2], entry.Text[3], entry.Text[4]);
}

bool WSP_Material_Popup_Enabled(const WSP_Material_Popup_Entry& entry) {
    const bool die = entry.Command == WSP_MATERIAL_TO_DIES || entry.Command == WSP_MATERIAL_TO_UPPER_DIES ||
                     entry.Command == WSP_MATERIAL_TO_LOWER_DIES;
    // A flow analysis has rigid dies: they take no material.
    return !die || WSP.Info.Problem > 1;
}

void WSP_Material_Copy_Delete(std::int32_t& row, std::int32_t command, std::int32_t* delete_answer) {
    switch (command) {
    case WSP_MATERIAL_RENAME:
        WSP_Material_Edit_Label(row);
        break;
    case WSP_MATERIAL_COPY:
        WSP_Material_Copy_Row(row);
        break;
    case WSP_MATERIAL_DELETE:
        WSP_Material_Delete(row, delete_answer);
        break;
    case WSP_MATERIAL_TO_LIBRARY:
        WSP_Material_To_Library(row);
        break;
    case WSP_MATERIAL_TO_WORKPIECES:
        WSP_Material_To_Workpieces(row);
        break;
    case WSP_MATERIAL_TO_DIES:
        WSP_Material_To_Upper_Dies(row);
        WSP_Material_To_Lower_Dies(row);
        break;
    case WSP_MATERIAL_TO_UPPER_DIES:
        WSP_Material_To_Upper_Dies(row);
        break;
    case WSP_MATERIAL_TO_LOWER_DIES:
        WSP_Material_To_Lower_Dies(row);
        break;
    case WSP_MATERIAL_PROPERTIES:
        WSP_Material_Properties(row);
        break;
    default:
        break;
    }
}

void WSP_Material_Edit_Label(std::int32_t row) {
    if (Material_Entry(row) != 0) WSP_List_Edit_Label(row);
}

void WSP_Material_Copy_Row(std::int32_t& row) {
    const std::int32_t n = Material_Entry(row);
    if (n == 0 || Row_Material(n) == nullptr) return;
    const WSP_List_Record& list = WSP.WSP_List;
    WSP.SelRow = n;
    WSP_List_Deselect_All();

    const std::int32_t o = list.Index(n);
    const std::int32_t m = WSP.nMaterial + 1;
    WSP_Resize_Material(WSP.Material, WSP.nMaterial, m);
    Material_Copy(WSP.Material(o), WSP_Work_Material);
    Material_Copy(WSP_Work_Material, WSP.Material(m));
    Material& copy = WSP.Material(m);
    copy.FromLibrary = 1;
    // The row's name, not the material's; the field cuts it at a character boundary.
    copy.Name.Set("Copy-" + std::string(list.Name(n).View()));

    const std::string note(list.Note(n).View()), type(list.Type(n).View());
    const std::int32_t c = WSP_List_Append_Row(copy.Name.View(), list.Kind(n), m, note, type);
    row = c - 1;
    WSP.SelRow = c;
    WSP_List_Reselect();
}

void WSP_Material_Delete(std::int32_t row, std::int32_t* delete_answer) {
    const std::int32_t n = Material_Entry(row);
    if (n == 0) return;
    MsgBox_Set_Text(MsgBox.Text, PRJ_Material_Delete_Question(WSP.WSP_List.Name(n).View()));
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONQUESTION | MB_YESNOCANCEL);
    const int button = Show_Message_Box(MsgBox);
    std::int32_t answer = 2;
    if (button == IDYES)
        answer = MemCut_WSP_List(row) ? 6 : 2;
    else if (button == IDNO)
        answer = 7;
    if (delete_answer) *delete_answer = answer;
}

void WSP_Material_To_Library(std::int32_t row) {
    const std::int32_t n = Material_Entry(row);
    if (n == 0) return;
    const Material* material = Row_Material(n);
    if (material == nullptr) return;
    // A row's name is the user's text: it proposes a file in the library folder, never a path.
    const std::optional<std::string> path =
        Choose_Library_File(MATERIAL_LIBRARY, PRJ_Library_File_Name(WSP.WSP_List.Name(n).View(), "Material"),
                            The_Hooks().To_Library);
    if (!path) return;

    Material_Copy(*material, WSP_Work_Material);
    if (WSP_Work_Material.PlasticityModel == 0) WSP_Work_Material.PlasticityModel = 1;
    // Library files hold N and mm.
    Material_Set_Unit(2, WSP_Work_Material);
    Material_Copy(WSP_Work_Material, LIB.Material);
    if (The_Hooks().Writer)
        The_Hooks().Writer(*path);
    else
        Tell_Not_Available("Writing a material library file");
}

std::int32_t WSP_Row_To_Project_Groups(std::int32_t row, std::int32_t first_kind, std::int32_t last_kind) {
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    // The command appends the items it adds behind the groups; only the groups there at the start count.
    const std::int32_t items = std::min({t.nItem, t.Kind.Count(), t.Node.Count()});
    std::int32_t reached = 0;
    for (std::int32_t e = 1; e <= items; ++e) {
        if (t.Kind(e) < first_kind || t.Kind(e) > last_kind) continue;
        PRJ_Tree_Target group{t.Node(e), e - 1};
        std::int32_t source = row; // the command may write it
        PRJ_Insert_Menu_Command(group, source, PRJ_CMD_INSERT_SOURCE, "WSP");
        ++reached;
    }
    return reached;
}

std::int32_t WSP_Material_To_Workpieces(std::int32_t row) {
    return Material_Entry(row) != 0 ? WSP_Row_To_Project_Groups(row, 10, 11) : 0;
}
std::int32_t WSP_Material_To_Upper_Dies(std::int32_t row) {
    return Material_Entry(row) != 0 ? WSP_Row_To_Project_Groups(row, 12, 13) : 0;
}
std::int32_t WSP_Material_To_Lower_Dies(std::int32_t row) {
    return Material_Entry(row) != 0 ? WSP_Row_To_Project_Groups(row, 14, 15) : 0;
}

void WSP_Material_Properties(std::int32_t row) {
    const std::int32_t n = Material_Entry(row);
    if (n == 0) return;
    Material* material = Row_Material(n);
    if (material == nullptr) return;
    Material_Copy(*material, WSP_Work_Material);
    WSP.SelRow = n;
    const int answer = Run_Dialog(WSP_Work_Material);
    if (answer != 0) {
        Material_Copy(WSP_Work_Material, *material);
        // The model may have changed the row's formula, note and picture.
        WSP_Material_Row_Text(row);
        WSP_List_Refresh();
    }
    WSP_List_Reselect(); // the row is selected again once the dialog has closed
}

void Set_WSP_Material_Dialog_Hook(std::function<int(Material& work)> hook) {
    The_Hooks().Dialog = std::move(hook);
}
void WSP_Set_Material_To_Library_Dialog_Hook(std::function<void()> hook) {
    The_Hooks().To_Library = std::move(hook);
}
void WSP_Set_Library_Material_Writer(std::function<void(const std::string& path)> writer) {
    The_Hooks().Writer = std::move(writer);
}
