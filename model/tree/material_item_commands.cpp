/*
 * Carries out the popup commands of a material item by checking the tree entry first and then
 * following its ordinal to the project's material record. Properties edits a working copy and
 * writes it back after a nonzero answer, while the library export converts a separate copy and
 * passes it to a writer. Both paths overwrite LIB.Material, so its contents do not survive either
 * command. Dialogs and the writer are replaceable hooks, and an empty hook ends in a cancel or in
 * no output. The delete routine does not check for a material kind, so it also serves other tree
 * items.
 */
#include "model/tree/material_item_commands.h"

#include "base/message_box.h"
#include "model/conditions/record_units.h"
#include "model/conditions/tree_item_labels.h"
#include "model/records/library_browser.h"
#include "model/records/project_record.h"
#include "model/records/working_records.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/file_names.h"
#include "model/shell/program_texts.h"
#include "model/stages/stage_windows.h"
#include "model/tree/process_tree_items.h"
#include "model/tree/project_tree_view.h"
#include "model/tree/tree_commands.h"
#include "model/tree/tree_item_delete.h"
#include "platform/hook_registry.h"
#include "platform/hooks.h"

#include <utility>

namespace {

// An empty function means that no dialog is installed, which Material_Dialog reports as answer 0.
std::function<int(Material&)>& Material_Item_Commands_Dialog_Hook() {
    static std::function<int(Material&)> hook;
    return hook;
}
std::function<void()>& To_Library_Hook() {
    static std::function<void()> hook;
    return hook;
}
std::function<void(const std::string&)>& Material_Item_Commands_Writer() {
    static std::function<void(const std::string&)> writer;
    return writer;
}

// The entry (1-based) of the item when it is a material item of the table; 0 otherwise.
std::int32_t Material_Entry(const PRJ_Tree_Target& item) {
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    const std::int32_t entry = item.Param + 1;
    // Entry 1 is the root and can't be a material, hence the lower bound of 2: Param 0 gives entry
    // 1 and the result 0. Both upper bounds must hold before Kind is read.
    if (entry < 2 || entry > t.nItem || entry > t.Kind.Count()) return 0;
    // The range test relies on the material kinds being numbered consecutively from
    // PRJ_ITEM_MATERIAL to PRJ_ITEM_DIE_MATERIAL_2.
    if (t.Kind(entry) < PRJ_ITEM_MATERIAL || t.Kind(entry) > PRJ_ITEM_DIE_MATERIAL_2) return 0;
    return entry;
}

// The item's project material, or nullptr when its ordinal names none.
Material* Item_Material(std::int32_t entry) {
    const std::int32_t o = PRJ.Tree_Item.Ordinal(entry);
    if (o < 1 || o > PRJ.nMaterial || o > PRJ.Material.Upper()) return nullptr;
    // The pointer leads into the project's own array, so writing through it changes the project
    // directly.
    return &PRJ.Material(o);
}

// Removes spaces and no other white space. The result is a view into the caller's text and must
// not outlive it.
std::string_view Trim_Right(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

} // namespace

const std::array<PRJ_Material_Popup_Entry, 5>& PRJ_Material_Popup_Entries() {
    static const std::array<PRJ_Material_Popup_Entry, 5> entries = {{
        {0,
         PRJ_MATERIAL_RENAME,
         {"&Rename", "重命名(&R)", "重命名(&R)", "名前の変更(&R)", "이름 바꾸기(&R)"}},
        {1, PRJ_MATERIAL_COPY, {"&Copy", "复制(&C)", "複製(&C)", "コピー(&C)", "복사하기(&C)"}},
        {2, PRJ_MATERIAL_DELETE, {"Dele&te", "删除(&T)", "删除(&T)", "削除(&T)", "지우기(&T)"}},
        {4,
         PRJ_MATERIAL_TO_LIBRARY,
         {"To &Library", "保存到库(&L)", "保存到庫(&L)", "ライブラリに保存(&L)", "라이브러리에 저장(&L)"}},
        {6, PRJ_MATERIAL_PROPERTIES, {"&Properties", "类型(&P)", "類型(&P)", "タイプ(&P)", "속성(&P)"}},
    }};
    return entries;
}

std::string_view PRJ_Material_Popup_Text(const PRJ_Material_Popup_Entry& entry) {
    return PRJ_Language_Word(entry.Text[0], entry.Text[1], entry.Text[2], entry.Text[3], entry.Text[4]);
}

// The test goes by position, not by command, so moving the copy entry in the table requires a
// change here as well.
bool PRJ_Material_Popup_Greyed(const PRJ_Material_Popup_Entry& entry) { return entry.Position == 1; }

void PRJ_Material_Popup_Command(PRJ_Tree_Target& item, std::int32_t command) {
    switch (command) {
    case PRJ_MATERIAL_RENAME:
        PRJ_Tree_Edit_Label(item);
        break;
    case PRJ_MATERIAL_COPY:
        PRJ.Pending_Item = item.Node;
        PRJ_Tree_Reactivate();
        break;
    case PRJ_MATERIAL_DELETE:
        PRJ_Material_Delete(item);
        break;
    case PRJ_MATERIAL_TO_LIBRARY:
        PRJ_Material_To_Library(item);
        break;
    case PRJ_MATERIAL_PROPERTIES:
        PRJ_Material_Properties(item);
        break;
    default:
        break;
    }
}

std::string PRJ_Material_Delete_Question(std::string_view label) {
    return Program_Text(TEXT_DELETE_QUESTION, Trim_Right(label));
}

bool PRJ_Tree_Ask_Delete(PRJ_Tree_Target& item, bool update_stage_lists) {
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    const std::int32_t entry = item.Param + 1;
    // Refuses the root, which is entry 1, and entries past the end before the user is asked
    // anything.
    if (entry < 2 || entry > t.nItem) return false;
    const std::string question = PRJ_Material_Delete_Question(t.Name(entry).View());
    const int answer = Hook_Message_Box(question, MsgBox_Text_Of(MsgBox.Caption),
                                        MB_TASKMODAL | MB_ICONQUESTION | MB_YESNOCANCEL);
    // No, Cancel and a failed box all end here, before anything has been changed.
    if (answer != IDYES) return false;
    const std::int32_t parent = t.Parent_ID(entry) + 1;
    // Parent_ID counts from 0, so 1 was added above. An entry without a usable parent, or one that
    // names itself, is not deleted, because there would be nothing to select afterwards.
    if (parent < 1 || parent > t.nItem || parent == entry) return false;
    // Kind and ordinal are remembered instead of the entry number, because the rebuild may
    // renumber the entries.
    const std::int32_t parent_kind = t.Kind(parent);
    const std::int32_t parent_ordinal = t.Ordinal(parent);

    // item.Param refers to the table as it stands now, so this has to run before the deletion and
    // the rebuild.
    PRJ_Tree_Save_Expanded(item.Param);
    if (!PRJ_Tree_Delete_Item(item)) return false; // a window refused to close: nothing was deleted
    PRJ_Tree_Rebuild();
    if (update_stage_lists) PRE_Extract_List_Update();
    // Exactly the former parent: its kind and ordinal, not any item of its family.
    for (std::int32_t n = 1; n <= t.nItem; ++n) {
        // t refers to the shared table, so this search already reads the rebuilt entries. If no
        // entry matches, the selection is not set here, and the result is still true.
        if (t.Kind(n) == parent_kind && t.Ordinal(n) == parent_ordinal) {
            PRJ_Tree_Select_Item(n);
            break;
        }
    }
    return true;
}

void PRJ_Material_Delete(PRJ_Tree_Target& item) { PRJ_Tree_Ask_Delete(item, true); }

std::string PRJ_Library_File_Name(std::string_view label, std::string_view fallback) {
    std::string name;
    // Separators go before the dots are examined, so dots that become neighbours are caught too:
    // "./." turns into "..", then into nothing, and ends as the fallback.
    for (char c : Trim_Right(label))
        if (c != '/' && c != '\\' && c != '\0') name += c;
    for (std::size_t p = name.find(".."); p != std::string::npos; p = name.find("..")) name.erase(p, 2);
    // Blanks are trimmed again because removing dots can expose them: ".. a" leaves " a", and "a
    // .." leaves "a ".
    const std::size_t first = name.find_first_not_of(' ');
    name = first == std::string::npos ? std::string() : name.substr(first);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    // A single dot can remain, as from "...", and would name the current folder instead of a file,
    // so the fallback replaces it.
    if (name.empty() || name == ".") name = fallback;
    return name;
}

void PRJ_Material_To_Library(PRJ_Tree_Target& item) {
    const std::int32_t entry = Material_Entry(item);
    if (entry == 0) return;
    const Material* material = Item_Material(entry);
    if (material == nullptr) return;

    constexpr int kind = 1; // the material library
    File_Name_Entry& proposal = File_Names.Table[FILE_NAME_TABLE_LIBRARY][kind];
    File_Name_Entry_Set(proposal, PRJ_Library_File_Name(PRJ.Tree_Item.Name(entry).View()),
                        Library_Folder[kind].View());
    // File_Kind carries both request and answer: it holds the library's number when the dialog
    // starts, and 0 afterwards means cancelled. Without a hook the 0 is set by hand, so both cases
    // leave through the same test.
    File_Names.File_Kind = kind;
    if (To_Library_Hook())
        To_Library_Hook()();
    else
        File_Names.File_Kind = 0;
    if (File_Names.File_Kind == 0) return;
    // The path is read after the dialog has run, so it reflects a name or folder the dialog put
    // into the entry.
    const std::string path = File_Name_Entry_Path(File_Names.Table[FILE_NAME_TABLE_LIBRARY][kind]);

    // Model and units are changed on this copy, so the project's material keeps its own.
    Material_Copy(*material, LIB.Material);
    if (LIB.Material.PlasticityModel == 0) LIB.Material.PlasticityModel = 1;
    Material_Set_Unit(2, LIB.Material);
    if (Material_Item_Commands_Writer()) Material_Item_Commands_Writer()(path);
}

void PRJ_Material_Properties(PRJ_Tree_Target& item) {
    const std::int32_t entry = Material_Entry(item);
    if (entry == 0) return;
    Material* material = Item_Material(entry);
    if (material == nullptr) return;
    Material_Copy(*material, PRJ_Material_Work);
    PRJ.Pending_Item = item.Node;
    const int answer = Material_Dialog(PRJ_Material_Work);
    // Runs before the answer is examined, so a cancelled dialog returns to the item as well.
    PRJ_Tree_Reactivate(); // nothing when the dialog has already done it
    if (answer == 0) return;
    // The record must be written back first, since the copy into LIB.Material and the new label
    // are both taken from it.
    Material_Copy(PRJ_Material_Work, *material);
    // The label is built from the library browser's current record.
    Material_Copy(*material, LIB.Material);
    // The label routine gets the 0-based Param, not the 1-based entry. It precedes the node update
    // so that the node is refreshed with the new label.
    PRJ_Material_Label(item.Param);
    PRJ_Tree_Update_Item(item);
}

int Material_Dialog(Material& work) {
    return Material_Item_Commands_Dialog_Hook() ? Material_Item_Commands_Dialog_Hook()(work) : 0;
}
namespace {
// Links the setter's name with a test for an installed hook and a function that empties it again.
const Hook_Registration Set_Material_Dialog_Hook_Registration(
    "Set_Material_Dialog_Hook", [] { return static_cast<bool>(Material_Item_Commands_Dialog_Hook()); },
    [] { Material_Item_Commands_Dialog_Hook() = {}; });
} // namespace

void Set_Material_Dialog_Hook(std::function<int(Material& work)> hook) {
    Material_Item_Commands_Dialog_Hook() = std::move(hook);
}

namespace {
const Hook_Registration PRJ_Set_To_Library_Dialog_Hook_Registration(
    "PRJ_Set_To_Library_Dialog_Hook", [] { return static_cast<bool>(To_Library_Hook()); },
    [] { To_Library_Hook() = {}; });
} // namespace

void PRJ_Set_To_Library_Dialog_Hook(std::function<void()> hook) { To_Library_Hook() = std::move(hook); }

namespace {
const Hook_Registration PRJ_Set_Library_Material_Writer_Registration(
    "PRJ_Set_Library_Material_Writer", [] { return static_cast<bool>(Material_Item_Commands_Writer()); },
    [] { Material_Item_Commands_Writer() = {}; });
} // namespace

// Passing an empty function removes the writer; an export then still fills LIB.Material but writes
// no file.
void PRJ_Set_Library_Material_Writer(std::function<void(const std::string& path)> writer) {
    Material_Item_Commands_Writer() = std::move(writer);
}
