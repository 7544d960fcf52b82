/*
 * Turns a tree item into a project record, loads that record into a working copy and hands the
 * copy to a dialog reached through one shared set of callbacks. The modal remeshing dialog returns
 * its answer at once, so its result is copied back here; the modeless forming dialog is merely
 * loaded and created. Zaveduv_Edit and Stroke_Pick keep the state of open dialogs between calls,
 * and the properties command consults both before it overwrites them. PRJ_Forming_Set_Acts has to
 * run before a command can show a dialog.
 */
#include "model/tree/forming_item_commands.h"

#include "base/message_box.h"
#include "model/conditions/record_units.h"
#include "model/process/stage_counts.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"
#include "model/records/tool_picks.h"
#include "model/shell/program_texts.h"
#include "model/shell/window_table.h"
#include "model/stages/stage_windows.h"
#include "model/tree/item_command_notes.h"
#include "model/tree/process_tree_items.h"
#include "model/tree/project_tree_rebuild.h"
#include "model/tree/tree_queries.h"
#include "platform/hook_registry.h"
#include "platform/hooks.h"

#include <algorithm>
#include <utility>

PRJ_Forming_Dialog_Record PRJ_Forming_Dialog;

namespace {

// The function-local static is built on first use, so static initialisers in other source files
// can reach it in whatever order they run.
PRJ_Forming_Acts& Forming_Item_Commands_Acts() {
    static PRJ_Forming_Acts acts;
    return acts;
}

// Ordinals start at 1. Taking the smaller of the count in use and the array's own count keeps an
// ordinal from indexing past the array: with nForming 5 and Count() 3, ordinal 4 is refused.
bool Forming_Record(std::int32_t ordinal) {
    return ordinal >= 1 && ordinal <= std::min(PRJ.nForming, PRJ.Zaveduv.Count());
}

bool Local_Remesh_Record(std::int32_t ordinal) {
    return ordinal >= 1 && ordinal <= std::min(PRJ.nLocal_Remesh, PRJ.Local_Remesh.Count());
}

// The stage number shown by document `doc`, 0 for a document outside the table.
std::int32_t Stage_Of_Document(std::int32_t doc) {
    if (doc < 1 || doc > std::min(MDI.nMDI, MDI.MDI_Table.Count())) return 0;
    const Window_View& v = MDI.MDI_Table(doc);
    // An Index is taken as a stage number for pre-processing windows alone. The 0 for other kinds
    // can't match a valid forming ordinal, so callers may compare the result directly.
    return v.Kind == MDI_KIND_PREPROCESSING ? v.Index : 0;
}

void Bring_Back(PRJ_Forming_Window which) {
    if (Forming_Item_Commands_Acts().Bring_Back) Forming_Item_Commands_Acts().Bring_Back(which);
}

// Whether the open forming dialog holds changes that closing it would lose.
bool Open_Dialog_Edited() {
    // An installed act decides by itself; the comparison below is the fallback and sees just what
    // has already reached Zaveduv_Edit.
    if (Forming_Item_Commands_Acts().Edited) return Forming_Item_Commands_Acts().Edited();
    const std::int32_t o = Zaveduv_Edit.Ordinal;
    if (!Forming_Record(o)) return false; // its record is gone: nothing could be written back
    // The casts narrow both sides to Zaveduv_Carried, so members outside that type do not count as
    // changes.
    return static_cast<const Zaveduv_Carried&>(Zaveduv_Edit) !=
           static_cast<const Zaveduv_Carried&>(PRJ.Zaveduv(o));
}

// The label of the forming item of ordinal `o` as the tree shows it.
std::string Forming_Item_Label(std::int32_t o) {
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    // The first entry with the right kind and ordinal supplies the name, so the question shows the
    // text the user sees in the tree. When no entry matches, a label is built from the ordinal.
    for (std::int32_t i = 1; PRJ_Tree_Entry_In_Table(i); ++i)
        if (t.Kind(i) == PRJ_ITEM_FORMING && t.Ordinal(i) == o) return std::string(t.Name(i).View());
    return PRJ_Forming_Label_Text(o);
}

// Asks before the open dialog's changes are thrown away; true to go on.
bool Discard_Confirmed() {
    MsgBox_Set_Text(MsgBox.Text, PRJ_Forming_Discard_Question(Forming_Item_Label(Zaveduv_Edit.Ordinal)));
    MsgBox.Style = static_cast<int>(MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL);
    // An answer other than Yes counts as a refusal, which keeps the open dialog's changes.
    return Show_Message_Box_UTF8(MsgBox) == IDYES;
}

} // namespace

const std::array<PRJ_Forming_Popup_Entry, 2>& PRJ_Forming_Popup_Entries() {
    // The table is static, so the returned reference stays valid for the life of the program.
    static const std::array<PRJ_Forming_Popup_Entry, 2> entries = {{
        {0, PRJ_FORMING_PROPERTIES, {"&Properties", "类型(&P)", "類型(&P)", "タイプ(&P)", "속성(&P)"}},
        {2,
         PRJ_FORMING_LOCAL_REMESHING,
         {"Local Remeshing", "Local Remeshing", "Local Remeshing", "Local Remeshing", "Local Remeshing"}},
    }};
    return entries;
}

std::string_view PRJ_Forming_Popup_Text(const PRJ_Forming_Popup_Entry& entry) {
    return PRJ_Language_Word(entry.Text[0], entry.Text[1], entry.Text[2], entry.Text[3], entry.Text[4]);
}

void Menu_Popup_PRJ_Forming_Command(PRJ_Tree_Target& item, std::int32_t command) {
    if (command == PRJ_FORMING_PROPERTIES)
        PRJ_Forming_Properties(item);
    else if (command == PRJ_FORMING_LOCAL_REMESHING)
        PRJ_Forming_Local_Remeshing(item);
}

std::string PRJ_Forming_Discard_Question(std::string_view label) {
    const std::string_view text = PRJ_Language_Word(
        "The changes to '%1' have not been saved. Discard them?", "'%1' 的更改尚未保存。要放弃这些更改吗?",
        "'%1' 的變更尚未儲存。要放棄這些變更嗎?", "'%1' の変更は保存されていません。変更を破棄しますか?",
        "'%1'의 변경 내용이 저장되지 않았습니다. 변경 내용을 버리시겠습니까?");
    std::string out(text);
    const std::size_t at = out.find("%1");
    // Just the first placeholder is replaced, and the inserted label is not searched again: a
    // label that itself contains %1 appears unchanged. The 2 is the placeholder's length.
    if (at != std::string::npos) out.replace(at, 2, label);
    return out;
}

void PRJ_Forming_Properties(PRJ_Tree_Target& item) {
    // Param counts from 0 and the table's entries from 1, so Param 4 means entry 5.
    const std::int32_t n = item.Param + 1;
    if (!PRJ_Tree_Entry_In_Table(n)) return;
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    const std::int32_t ordinal = t.Ordinal(n); // the forming ordinal, which is the stage number
    if (!Forming_Record(ordinal)) return;

    // An open dialog of this very stage is only brought back.
    if (Stroke_Pick.Open == 1 && Stage_Of_Document(Stroke_Pick.Window_ID) == ordinal) {
        Bring_Back(PRJ_FORMING_WINDOW_STROKE);
        return;
    }
    // Stage_Key was taken from the window's Index when the dialog was loaded, so stage number is
    // compared with stage number. Going on from here would reload Zaveduv_Edit over the edits in
    // progress.
    if (Zaveduv_Edit.Dialog_Open == 1 && Zaveduv_Edit.Stage_Key == ordinal) {
        Bring_Back(PRJ_FORMING_WINDOW_DIALOG);
        return;
    }
    // Closing the dialog of another stage throws its changes away: ask first.
    if (Zaveduv_Edit.Dialog_Open == 1 && Open_Dialog_Edited() && !Discard_Confirmed()) {
        // No dialog field or working record has been written yet, so a refusal leaves the open
        // dialog's data as it was.
        Bring_Back(PRJ_FORMING_WINDOW_DIALOG);
        return;
    }

    PRJ_Forming_Acts& acts = Forming_Item_Commands_Acts();
    // The old dialog works on the same Zaveduv_Edit that is refilled below, so closing has to come
    // before the first assignment to it.
    if (acts.Close_Modeless) acts.Close_Modeless();

    // The target starts as a copy of the item. If the lookup leaves it untouched, stage_entry
    // equals n and the command ends below.
    PRJ_Tree_Target stage = item;
    PRJ_Tree_Is_In_Stage(item.Param, stage);
    const std::int32_t stage_entry = stage.Param + 1;
    if (stage_entry == n || !PRJ_Tree_Entry_In_Table(stage_entry) || t.Kind(stage_entry) != PRJ_ITEM_STAGE)
        return;
    // The result is a 1-based document number, checked against the window table before it is used
    // as an index.
    const std::int32_t d = Open_PRE_Window(stage_entry);
    if (d < 1 || d > std::min(MDI.nMDI, MDI.MDI_Table.Count())) return;

    const Window_View& doc = MDI.MDI_Table(d);
    // The same document number goes to Stroke_Pick.Window_ID below, from which a later call finds
    // the stage of an open stroke dialog through Stage_Of_Document.
    Zaveduv_Edit.Window_Index = d;
    Zaveduv_Edit.Stage_Key = doc.Index;
    Zaveduv_Edit.Stage_Key_2 = doc.Item;
    Zaveduv_Edit.Ordinal = ordinal;
    PRJ_Forming_Dialog.Window = doc.hWnd;
    // Cleared first, so the key of an earlier dialog does not survive when no Create act is
    // installed.
    PRJ_Forming_Dialog.Dialog = 0;
    Stroke_Pick.Window_ID = d;
    Stroke_Pick.P1 = {};
    Stroke_Pick.P2 = {};
    // The record must be loaded before Create runs, so that the new dialog finds this stage's
    // values in Zaveduv_Edit.
    PRJ_Copy_Forming(PRJ.Zaveduv(ordinal), Zaveduv_Edit);
    PRJ.Pending_Item = stage.Node;

    if (acts.Create)
        PRJ_Forming_Dialog.Dialog = acts.Create();
    else
        Tell_Not_Available("The forming-condition dialog");
}

void PRJ_Forming_Local_Remeshing(PRJ_Tree_Target& item) {
    const std::int32_t n = item.Param + 1;
    if (!PRJ_Tree_Entry_In_Table(n)) return;
    const std::int32_t ordinal = PRJ.Tree_Item.Ordinal(n);
    if (!Local_Remesh_Record(ordinal)) return;
    Local_Remesh& working = PRJ_Scratch.Local_Remesh;
    // Every run reloads the scratch record, so edits left there by a cancelled dialog are not
    // carried into the next one.
    PRJ_Copy_Local_Remesh(PRJ.Local_Remesh(ordinal), working);
    if (!Forming_Item_Commands_Acts().Local_Remesh_Dialog) {
        Tell_Not_Available("The local remeshing dialog");
        return;
    }
    if (Forming_Item_Commands_Acts().Local_Remesh_Dialog(working) != 0)
        PRJ_Copy_Local_Remesh(working, PRJ.Local_Remesh(ordinal));
}

void PRJ_Forming_Install_Actions() {
    // Registers the properties alone; local remeshing is reached through
    // Menu_Popup_PRJ_Forming_Command.
    PRJ_Tree_Set_Item_Action(PRJ_ACTION_PROPERTIES, PRJ_ITEM_FORMING, PRJ_ITEM_FORMING,
                             PRJ_Forming_Properties);
}

namespace {
// The first lambda lists each act by name, so an act added to PRJ_Forming_Acts must be added here
// too. The second one clears the whole set and needs no change.
const Hook_Registration PRJ_Forming_Set_Acts_Registration(
    "PRJ_Forming_Set_Acts",
    [] {
        return Hooks_Set(Forming_Item_Commands_Acts().Close_Modeless, Forming_Item_Commands_Acts().Bring_Back,
                         Forming_Item_Commands_Acts().Create, Forming_Item_Commands_Acts().Edited,
                         Forming_Item_Commands_Acts().Local_Remesh_Dialog,
                         Forming_Item_Commands_Acts().Units_Converted);
    },
    [] { Forming_Item_Commands_Acts() = {}; });
} // namespace

// Replaces the whole set: an act left empty in the argument also removes the one installed before.
void PRJ_Forming_Set_Acts(PRJ_Forming_Acts acts) { Forming_Item_Commands_Acts() = std::move(acts); }

void PRJ_Forming_Convert_Open_Units(int from, int to) {
    if (Zaveduv_Edit.Dialog_Open != 1 || Unit_Factor(from, to) == 1.0) return;
    // The snapshot must precede the conversion, which changes Zaveduv_Edit in place; afterwards
    // the old values would be lost to the Units_Converted act.
    const Zaveduv_Carried before = Zaveduv_Edit;
    Zaveduv_Set_Unit(from, to, Zaveduv_Edit);
    if (Forming_Item_Commands_Acts().Units_Converted) Forming_Item_Commands_Acts().Units_Converted(before);
}
