/*
 * Answers the properties command of a symmetry item and brings the item's project window forward.
 * Properties goes from the tree entry to the stage above it, to that stage's pre-processing
 * window, and then to the working planes and the dialog. PRJ_SYMM_Target and SYMM_Dialog keep the
 * stage and window the dialog works on, and the next request compares with them to choose between
 * bringing the dialog back and opening it anew. Dialog and caption work goes through installed
 * acts, each tested before it is called.
 */
#include "model/tree/symmetry_item_commands.h"

#include "base/message_box.h"
#include "model/records/preprocessor_module.h"
#include "model/records/project_info.h"
#include "model/records/project_record.h"
#include "model/records/tool_picks.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "model/stages/display_transfer.h"
#include "model/stages/stage_model_lists.h"
#include "model/stages/stage_windows.h"
#include "model/tree/item_command_notes.h"
#include "model/tree/process_tree_items.h"
#include "model/tree/project_tree_rebuild.h"
#include "model/tree/tree_texts.h"
#include "platform/hook_registry.h"
#include "platform/hooks.h"

#include <algorithm>
#include <utility>

// Stage, Window and Item are filled in before the dialog is created; Dialog holds what Create
// returned, or 0 without that act.
PRJ_SYMM_Target_Record PRJ_SYMM_Target;

namespace {

// A function-local static exists from its first use, so the acts can be installed or queried
// whatever the order in which files are initialised.
PRJ_SYMM_Acts& Symmetry_Item_Commands_Acts() {
    static PRJ_SYMM_Acts acts;
    return acts;
}

// The stage entry above `entry`, walking the parents upwards; 0 when none is a stage. The walk is
// bounded by the table's size so that a damaged parent column cannot loop.
std::int32_t Stage_Above(std::int32_t entry) {
    // Only ancestors are tested: a stage passed in as `entry` is not its own answer.
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    for (std::int32_t steps = 0; steps < t.nItem && PRJ_Tree_Entry_In_Table(entry); ++steps) {
        // Parent_ID holds a 0-based id, so a parent id of 4 means entry 5.
        const std::int32_t parent = t.Parent_ID(entry) + 1;
        // An entry that names itself as parent, or a parent outside the table, ends the walk
        // without a stage.
        if (parent == entry || !PRJ_Tree_Entry_In_Table(parent)) return 0;
        if (t.Kind(parent) == PRJ_ITEM_STAGE) return parent;
        entry = parent;
    }
    return 0;
}

} // namespace

const std::array<PRJ_SYMM_Popup_Entry, 3>& PRJ_SYMM_Popup_Entries() {
    static const std::array<PRJ_SYMM_Popup_Entry, 3> entries = {{
        {0, PRJ_SYMM_COPY, {"&Copy", "复制(&C)", "複製(&C)", "コピー(&C)", "복사하기(&C)"}},
        {1, PRJ_SYMM_DELETE, {"Dele&te", "删除(&T)", "删除(&T)", "削除(&T)", "지우기(&T)"}},
        {3, PRJ_SYMM_PROPERTIES, {"&Properties", "类型(&P)", "類型(&P)", "タイプ(&P)", "속성(&P)"}},
    }};
    return entries;
}

std::string_view PRJ_SYMM_Popup_Text(const PRJ_SYMM_Popup_Entry& entry) {
    return PRJ_Language_Word(entry.Text[0], entry.Text[1], entry.Text[2], entry.Text[3], entry.Text[4]);
}

bool PRJ_SYMM_Popup_Greyed(const PRJ_SYMM_Popup_Entry& entry) { return entry.Command != PRJ_SYMM_PROPERTIES; }

void PRJ_SYMM_Popup_Command(PRJ_Tree_Target& item, std::int32_t command) {
    if (command == PRJ_SYMM_PROPERTIES) PRJ_SYMM_Properties(item);
}

void PRJ_SYMM_Properties(PRJ_Tree_Target& item) {
    const std::int32_t n = item.Param + 1;
    if (!PRJ_Tree_Entry_In_Table(n)) return;
    const PRJ_Tree_Item& t = PRJ.Tree_Item;

    // A 2-D problem has its axis fixed (axisymmetric) or none (plane strain).
    if (PRJ_Type_Is_2D(PRJ.Info.Type)) {
        if (PRJ.Info.Simulation <= 1) {
            Tell_Information(
                Tree_Text(PRJ_SYMM_AXISYMMETRIC_TEXT, "대칭축은 전체 좌표계의 Y축과 일치합니다.", Language_Index));
            return;
        }
        if (PRJ.Info.Simulation == 2) {
            Tell_Information(
                Tree_Text(PRJ_SYMM_PLANE_STRAIN_TEXT, "평면변형 문제에는 대칭축이 없습니다.", Language_Index));
            return;
        }
    }

    // The dialog open on this item's stage is only brought back. The stage is the one above the item:
    // a symmetry item's own ordinal is 1 or 0 whatever its stage, so it cannot tell the stages apart.
    PRJ_SYMM_Acts& acts = Symmetry_Item_Commands_Acts();
    const std::int32_t stage = Stage_Above(n);
    // PRJ_SYMM_Target.Stage came from the window's Index, the stage number, so it is compared with
    // the stage item's ordinal and not with its entry. With the dialog open on stage 2, the
    // symmetry item under stage 2 brings it back, while the one under stage 3 goes on below.
    if (SYMM_Dialog.Open == 1 && stage != 0 && PRJ_SYMM_Target.Stage == t.Ordinal(stage)) {
        if (acts.Bring_Back) acts.Bring_Back(PRJ_SYMM_Target.Dialog);
        return;
    }

    // A dialog still open on another stage is closed here, before the target record is pointed at
    // the new one.
    if (acts.Close_Modeless) acts.Close_Modeless();
    if (stage == 0) return;
    const std::int32_t d = Open_PRE_Window(stage);
    // Window numbers are 1-based. Count and table size are both respected, so a count larger than
    // the table cannot lead to a read past its end.
    if (d < 1 || d > std::min(MDI.nMDI, MDI.MDI_Table.Count())) return;

    const Window_View& doc = MDI.MDI_Table(d);
    SYMM_Dialog.Window_ID = d;
    PRJ_SYMM_Target.Stage = doc.Index;
    PRJ_SYMM_Target.Window = doc.hWnd;
    PRJ_SYMM_Target.Item = n;

    // The working planes start as the project's: planes left from an earlier, cancelled edit go.
    PRE_Free_SYMM(PRE.SYMM);
    PRJ_To_PRE_SYMM(1, PRJ.nSYMM);
    // The Node column may be shorter than the item table; the pending item is then 0.
    PRJ.Pending_Item = stage <= t.Node.Count() ? t.Node(stage) : 0;

    // Created last, so that the target record, the working planes and the pending item are in
    // place when the dialog starts.
    if (acts.Create)
        PRJ_SYMM_Target.Dialog = acts.Create();
    else {
        PRJ_SYMM_Target.Dialog = 0;
        Tell_Not_Available("The symmetry-plane dialog");
    }
}

// An entry outside the table gives the prefix alone.
std::string PRJ_SYMM_Window_Caption(std::int32_t entry) {
    std::string caption = Tree_Text("Project->Symmetry Plane - ", "프로젝트->대칭면 - ", Language_Index);
    if (PRJ_Tree_Entry_In_Table(entry)) caption += PRJ.Tree_Item.Name(entry).View();
    return caption;
}

void PRJ_SYMM_Show_Window(PRJ_Tree_Target& item) {
    if (item.Param == 0) return;
    const std::int32_t entry = item.Param + 1;
    if (!PRJ_Tree_Entry_In_Table(entry)) return;
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    std::int32_t d = 0;
    // The search stops at the first match; a second window on the same item is left as it is.
    for (std::int32_t i = 1; i <= std::min(MDI.nMDI, MDI.MDI_Table.Count()) && d == 0; ++i) {
        const Window_View& v = MDI.MDI_Table(i);
        if (v.Kind == MDI_KIND_PROJECT && v.Sub_Kind == t.Kind(entry) && v.Index == t.Ordinal(entry)) d = i;
    }
    if (d == 0) return;
    const PRE_Window_Acts& window = PRE_Get_Window_Acts();
    // Fitting comes before showing and repainting, so that the repaint follows the new extents.
    if (window.Fit) window.Fit(d);
    if (window.Show) window.Show(d, true);
    if (window.Repaint) window.Repaint(d);
    if (Symmetry_Item_Commands_Acts().Caption)
        Symmetry_Item_Commands_Acts().Caption(d, PRJ_SYMM_Window_Caption(entry));
}

void PRJ_SYMM_Delete(PRJ_Tree_Target&) {}

void PRJ_Tree_No_Op(PRJ_Tree_Target&) {}

// The first and last kind are the same in each call, so the routines apply to symmetry items
// alone.
void PRJ_SYMM_Install_Actions() {
    PRJ_Tree_Set_Item_Action(PRJ_ACTION_PROPERTIES, PRJ_ITEM_SYMMETRY, PRJ_ITEM_SYMMETRY,
                             PRJ_SYMM_Properties);
    PRJ_Tree_Set_Item_Action(PRJ_ACTION_RENAME, PRJ_ITEM_SYMMETRY, PRJ_ITEM_SYMMETRY, PRJ_Tree_No_Op);
    PRJ_Tree_Set_Item_Action(PRJ_ACTION_DELETE, PRJ_ITEM_SYMMETRY, PRJ_ITEM_SYMMETRY, PRJ_SYMM_Delete);
}

namespace {
// Gives the hook registry a query over the four acts and a reset that empties them.
const Hook_Registration PRJ_SYMM_Set_Acts_Registration(
    "PRJ_SYMM_Set_Acts",
    [] {
        return Hooks_Set(Symmetry_Item_Commands_Acts().Close_Modeless,
                         Symmetry_Item_Commands_Acts().Bring_Back, Symmetry_Item_Commands_Acts().Create,
                         Symmetry_Item_Commands_Acts().Caption);
    },
    [] { Symmetry_Item_Commands_Acts() = {}; });
} // namespace

// Replaces the whole set: an act left empty in `acts` also removes the one installed before.
void PRJ_SYMM_Set_Acts(PRJ_SYMM_Acts acts) { Symmetry_Item_Commands_Acts() = std::move(acts); }
