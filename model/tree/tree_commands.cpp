/*
 * Carries out the commands of the project tree, from inserting a source into a stage's group to
 * the show commands, a new stage, the data check and the root's properties. An insert climbs from
 * a leaf to its group, has the group's routine write the project record, and then rebuilds the
 * tree and selects the item; models also pass into the pre-processing display. The expanded state
 * is saved before each rebuild here. Window work is left to four sinks, and a call without its
 * sink does nothing, except that a missing check dialog is reported to the user.
 */
#include "model/tree/tree_commands.h"

#include "model/stages/body_colours.h"
#include "model/tree/item_command_notes.h"
#include "platform/hook_registry.h"

#include "model/dxf/profile_transfer.h"
#include "model/records/project_record.h"
#include "model/records/workspace_module.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "model/stages/stage_windows.h"
#include "model/tree/process_tree_items.h"
#include "model/tree/project_tree_rebuild.h"
#include "model/tree/project_tree_view.h"
#include "model/tree/stage_inserts.h"
#include "model/tree/stage_items.h"

#include <algorithm>

namespace {

// Each sink sits in a function of its own, so it is constructed at first use, even when that
// happens during static initialisation.
std::function<void(std::int32_t)>& Expanded_Sink() {
    static std::function<void(std::int32_t)> sink;
    return sink;
}
std::function<void(std::int32_t)>& Frame_Sink() {
    static std::function<void(std::int32_t)> sink;
    return sink;
}
std::function<void(std::int32_t, std::int32_t)>& Show_Model_Sink() {
    static std::function<void(std::int32_t, std::int32_t)> sink;
    return sink;
}
std::function<void()>& Check_Sink() {
    static std::function<void()> sink;
    return sink;
}

// True for the kinds that sit inside a workpiece or die group. The groups themselves, kinds 10 to
// 15, give false, so a group passed to Insert_Source stays the target.
bool Is_Group_Leaf(std::int32_t kind) {
    return (kind >= 30 && kind <= 41) || (kind >= 50 && kind <= 53) || (kind >= 60 && kind <= 65) ||
           (kind >= 70 && kind <= 73) || kind == 80 || kind == 81 || (kind >= 90 && kind <= 97);
}

// Moves a model of the project into the pre-processing display, rebuilds the tree and selects it.
void Finish_Model(const PRJ_Tree_Target& group, std::int32_t kind, std::int32_t n,
                  void (*to_pre)(std::int32_t, std::int32_t)) {
    // The range n to n moves just the one model. It comes first so that the list update and the
    // show call below work with the new body.
    to_pre(n, n);
    PRJ_Tree_Save_Expanded(group.Param);
    PRJ_Tree_Rebuild();
    // The new body takes the colour of its place, also when it replaced a body at the same place.
    PRJ_Color_Bodies_Forget();
    PRE_Extract_List_Update();
    PRJ_Tree_Select_Kind(kind, n);
    PRE_Show_Inserted_Model(kind, n);
}

// These records have no body, so the display transfer, the body colours and the extract list are
// left alone.
void Finish_Record(const PRJ_Tree_Target& group, std::int32_t kind, std::int32_t n) {
    PRJ_Tree_Save_Expanded(group.Param);
    PRJ_Tree_Rebuild();
    PRJ_Tree_Select_Kind(kind, n);
}

// Both references can change for the caller: `target` moves from a leaf to its group, and
// `source_row` is overwritten by the body chooser when the source is "PST".
void Insert_Source(PRJ_Tree_Target& target, std::int32_t& source_row, std::string_view source) {
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    // The smaller of item count and column length bounds each lookup below.
    const int items = std::min(t.nItem, t.Kind.Count());
    std::int32_t entry = target.Param + 1;
    if (entry < 1 || entry > items) return;
    std::int32_t kind = t.Kind(entry);
    if (Is_Group_Leaf(kind)) {
        const std::int32_t parent = t.Parent_ID(entry) + 1;
        // Without a usable parent the insert ends before the caller's target has been touched.
        if (parent < 1 || parent > items || parent == entry) return;
        // From here on the group is the target. A material whose parent id is 3 continues with
        // Param 3, which is entry 4.
        target.Node = t.Node(parent);
        target.Param = parent - 1;
        entry = parent;
        kind = t.Kind(entry);
    }
    int family = 0; // 1 workpiece, 2 upper die, 3 lower die
    // Each family owns two adjacent kinds. Other kinds, such as the symmetry item's 16, take no
    // source.
    if (kind == 10 || kind == 11)
        family = 1;
    else if (kind == 12 || kind == 13)
        family = 2;
    else if (kind == 14 || kind == 15)
        family = 3;
    else
        return;

    std::int32_t n = 0;
    bool written = false;
    if (family == 1)
        written = PRJ_Insert_WPCS_From_Source(target, source_row, n, source);
    else if (family == 2)
        written = PRJ_Insert_UDIE_From_Source(target, source_row, n, source);
    else
        written = PRJ_Insert_LDIE_From_Source(target, source_row, n, source);
    // Nothing written (no body, chooser cancelled, row refused): the tree stays as it is.
    if (source_row == -1 || !written) return;

    // A result body has no workspace row to supply a kind, so it counts as 30; the shift below
    // makes that 34 under an upper die and 38 under a lower one.
    std::int32_t k = 30;
    if (source == "WSP") {
        const WSP_List_Record& list = WSP.WSP_List;
        // The row is 0-based and the list 1-based: row 0 reads entry 1, and the last valid row is
        // the count less one.
        if (source_row + 1 > list.Kind.Count()) return;
        k = list.Kind(source_row + 1);
    }
    const bool model = k >= 30 && k <= 33;
    const bool material = k == 50 || k == 51;
    if (family == 1) {
        // A die material keeps its kind under the workpiece; the pane shows it like any other record.
        if (model)
            Finish_Model(target, k, n, PRJ_To_PRE_WPCS);
        else if ((k >= 50 && k <= 53) || k == 80)
            Finish_Record(target, k, n);
        return;
    }
    // Model kinds 30 to 33 become 34 to 37 under the upper die and 38 to 41 under the lower. A
    // workspace model of kind 31 inserted into a lower die is therefore selected as 39.
    const std::int32_t shift = family == 2 ? 4 : 8;
    const bool die_record = (k >= 60 && k <= 65) || (k >= 70 && k <= 73) || k == 81 || (k >= 90 && k <= 97);
    if (model)
        Finish_Model(target, k + shift, n, family == 2 ? PRJ_To_PRE_UDIE : PRJ_To_PRE_LDIE);
    else if (material)
        Finish_Record(target, k + 2, n);
    else if (die_record)
        Finish_Record(target, k, n);
}

// Positions 3, 5 and 7 have no entry, which sets the commands apart in groups.
constexpr std::array<PRJ_Root_Popup_Entry, 6> ROOT_POPUP = {{
    {0,
     PRJ_CMD_SHOW_WORKPIECE,
     {"Show &Workpiece Only", "只显示工件(&W)", "只顯示工件(&W)", "素材のみを表示(&W)", "소재만 보기(&W)"}},
    {1,
     PRJ_CMD_SHOW_DIES,
     {"Show Upper/Lower &Dies Only", "只显示模具(&D)", "只顯示模具(&D)", "金型のみを表示(&D)",
      "금형만 보기(&D)"}},
    {2, PRJ_CMD_SHOW_ALL, {"Show &All", "显示全部(&A)", "顯示全部(&A)", "すべてを表示(&A)", "모두 보기(&A)"}},
    {4,
     PRJ_CMD_INSERT_STAGE,
     {"&Insert Stage", "&Insert Stage", "&Insert Stage", "&Insert Stage", "단 추가(&I)"}},
    {6,
     PRJ_CMD_CHECK_DATA,
     {"&Simulation: Run / Check Data", "解析运行 / 检查(&S)", "解析運行 / 檢查(&S)",
      "解析実行 / チェック(&S)", "해석실행 / 데이터 체크(&S)"}},
    {8, PRJ_CMD_PROPERTIES, {"&Properties", "类型(&P)", "類型(&P)", "タイプ(&P)", "속성(&P)"}},
}};

} // namespace

void PRJ_Insert_Menu_Command(PRJ_Tree_Target& target, std::int32_t& source_row, std::int32_t command,
                             std::string_view source) {
    switch (command) {
    case PRJ_CMD_INSERT_SOURCE:
        Insert_Source(target, source_row, source);
        return;
    case PRJ_CMD_SHOW_WORKPIECE:
    case PRJ_CMD_SHOW_DIES:
    case PRJ_CMD_SHOW_ALL:
        PRJ_Tree_Select_Item(target.Param + 1);
        // The frame's number is 2370 plus the command's distance from PRJ_CMD_SHOW_WORKPIECE, so
        // the spacing of the three show commands has to match the frame's numbering.
        if (Frame_Sink()) Frame_Sink()(2370 + (command - PRJ_CMD_SHOW_WORKPIECE));
        return;
    case PRJ_CMD_INSERT_STAGE:
        PRJ_Tree_Insert_Stage(target);
        return;
    case PRJ_CMD_CHECK_DATA: {
        // Needed only as the output argument; its value is not used here.
        std::int32_t done = 0;
        Dialog_CHK_Data_Open(done);
        return;
    }
    case PRJ_CMD_PROPERTIES:
        // The root's properties are the project-information dialog, installed as the root's routine.
        PRJ_Tree_Item_Action(PRJ_ACTION_PROPERTIES, target);
        return;
    default:
        return;
    }
}

const std::array<PRJ_Root_Popup_Entry, 6>& PRJ_Root_Popup_Entries() { return ROOT_POPUP; }

std::string_view PRJ_Root_Popup_Text(const PRJ_Root_Popup_Entry& entry) {
    return PRJ_Language_Word(entry.Text[0], entry.Text[1], entry.Text[2], entry.Text[3], entry.Text[4]);
}

// The three show entries are greyed with no active window (kind 0) and over project, workspace and
// pre-processing windows; another kind leaves them enabled.
bool PRJ_Root_Popup_Show_Greyed(std::int32_t active_window_kind) {
    return active_window_kind == 0 || active_window_kind == MDI_KIND_PROJECT ||
           active_window_kind == MDI_KIND_WORKSPACE || active_window_kind == MDI_KIND_PREPROCESSING;
}

void PRJ_Tree_Select_Kind(std::int32_t kind, std::int32_t ordinal) { PRJ_Tree_Select_Item(kind, ordinal); }

// Has to run before PRJ_Tree_Rebuild, with the 0-based id of the item whose state is kept. Without
// a sink nothing is saved and the callers rebuild all the same.
void PRJ_Tree_Save_Expanded(std::int32_t param) {
    if (Expanded_Sink()) Expanded_Sink()(param);
}
namespace {
// Tells the hook registry whether the sink is set and how to clear it; the three registrations
// further down do the same for the other sinks.
const Hook_Registration PRJ_Set_Tree_Save_Expanded_Sink_Registration(
    "PRJ_Set_Tree_Save_Expanded_Sink", [] { return static_cast<bool>(Expanded_Sink()); },
    [] { Expanded_Sink() = {}; });
} // namespace

// Replaces the earlier sink; an empty function switches the saving off.
void PRJ_Set_Tree_Save_Expanded_Sink(std::function<void(std::int32_t)> sink) {
    Expanded_Sink() = std::move(sink);
}

void PRE_Show_Inserted_Model(std::int32_t kind, std::int32_t ordinal) {
    if (Show_Model_Sink()) Show_Model_Sink()(kind, ordinal);
}
namespace {
const Hook_Registration PRE_Set_Show_Inserted_Model_Sink_Registration(
    "PRE_Set_Show_Inserted_Model_Sink", [] { return static_cast<bool>(Show_Model_Sink()); },
    [] { Show_Model_Sink() = {}; });
} // namespace

void PRE_Set_Show_Inserted_Model_Sink(std::function<void(std::int32_t, std::int32_t)> sink) {
    Show_Model_Sink() = std::move(sink);
}

namespace {
const Hook_Registration PRJ_Set_Frame_Command_Sink_Registration(
    "PRJ_Set_Frame_Command_Sink", [] { return static_cast<bool>(Frame_Sink()); }, [] { Frame_Sink() = {}; });
} // namespace

void PRJ_Set_Frame_Command_Sink(std::function<void(std::int32_t)> sink) { Frame_Sink() = std::move(sink); }
// Passes the number on unchanged, so callers give the frame's own numbering, not a PRJ_CMD value.
void PRJ_Frame_Command(std::int32_t command) {
    if (Frame_Sink()) Frame_Sink()(command);
}
namespace {
const Hook_Registration PRJ_Set_Check_Dialog_Sink_Registration(
    "PRJ_Set_Check_Dialog_Sink", [] { return static_cast<bool>(Check_Sink()); }, [] { Check_Sink() = {}; });
} // namespace

void PRJ_Set_Check_Dialog_Sink(std::function<void()> sink) { Check_Sink() = std::move(sink); }

// `done` becomes 1 before the sink is looked at, so the caller gets 1 whether the dialog was
// opened or the message shown.
void Dialog_CHK_Data_Open(std::int32_t& done) {
    done = 1;
    if (Check_Sink()) {
        Check_Sink()();
        return;
    }
    // Until the check dialog is installed the user learns why nothing opens.
    Tell_Not_Available("Check Simulation Data");
}
