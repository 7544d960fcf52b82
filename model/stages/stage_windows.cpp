/*
 * Opens stage windows from tree entries and passes tree selection, properties and facing requests
 * on to installed callbacks. Open_PRE_Window brings an existing document forward, or appends a
 * record to MDI_Table, fills it and asks the Create act for the window; both ways end in the same
 * step, which links the stage record and sets the tree's pending item. PRJ_Open_Stage_Windows
 * selects only after opening, because the selection clears the pending item that each opening
 * sets.
 */
#include "model/stages/stage_windows.h"

#include "model/records/post_record.h"
#include "model/records/preprocessor_module.h"
#include "model/records/process_tree_walk.h"
#include "model/records/project_record.h"
#include "model/records/project_tree_sinks.h"
#include "model/shell/display_state.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "model/stages/stage_model_lists.h"
#include "platform/hook_registry.h"
#include "platform/hooks.h"
#include "platform/log.h"

#include <algorithm>
#include <string>

#include <utility>

namespace {

std::function<void(std::int32_t, Model&)>& Facing_Sink() {
    static std::function<void(std::int32_t, Model&)> sink;
    return sink;
}

std::function<void(std::int32_t)>& Open_Window_Sink() {
    static std::function<void(std::int32_t)> sink;
    return sink;
}

std::function<void(std::int32_t)>& Select_Sink() {
    static std::function<void(std::int32_t)> sink;
    return sink;
}

std::function<void()>& Properties_Sink() {
    static std::function<void()> sink;
    return sink;
}

// Entries in use, bounded by every column the walk reads, so a short table is never overrun.
std::int32_t Entries_In_Use(const PRJ_Tree_Item& t) {
    // With nItem 10 and a Parent_ID column of 8, the result is 8.
    std::int32_t n = t.nItem;
    for (std::int32_t c : {t.Kind.Count(), t.ID.Count(), t.Parent_ID.Count(), t.Ordinal.Count()})
        if (c < n) n = c;
    return n < 0 ? 0 : n;
}

} // namespace

std::int32_t Open_PRE_Window(std::int32_t entry) {
    // Told before any check, so it also hears of entries that are refused below.
    if (Open_Window_Sink()) Open_Window_Sink()(entry);
    const PRE_Window_Acts& acts = PRE_Get_Window_Acts();
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    const std::int32_t n = std::min(Entries_In_Use(t), t.Name.Count());
    // Without a Create act nothing is opened, and an existing window is not brought forward
    // either.
    if (!acts.Create || entry < 1 || entry > n || t.Kind(entry) != PRJ_ITEM_STAGE) return 0;
    const std::int32_t kind = t.Kind(entry);
    const std::int32_t stage = t.Ordinal(entry);
    // The common ending for a found and a new window. It reads the window handle from the table,
    // so for a new record it must run after Create.
    const auto take = [&](std::int32_t doc) {
        PRE.JD = stage;
        if (stage >= 1 && stage <= std::min(PRE.nPROC, PRE.PROC.Count())) {
            PRE.PROC(stage).iMDI = doc;
            PRE.PROC(stage).hMDI = MDI.MDI_Table(doc).hWnd;
        }
        if (entry <= t.Node.Count()) PRJ.Pending_Item = t.Node(entry);
        PRJ_Tree_Reactivate();
        return doc;
    };

    // A match ends the search, so opening a stage twice gives one window and the same document
    // number.
    for (std::int32_t j = 1; j <= std::min(MDI.nMDI, MDI.MDI_Table.Count()); ++j) {
        const Window_View& v = MDI.MDI_Table(j);
        if (v.Kind == MDI_KIND_PREPROCESSING && v.Sub_Kind == kind && v.Index == stage) {
            if (acts.Show) acts.Show(j, false);
            return take(j);
        }
    }

    Wait_Cursor_Scope wait;
    // The record comes before the window, because Create takes its document number.
    MDI_Resize(MDI.MDI_Table, MDI.nMDI + 1);
    const std::int32_t doc = MDI.nMDI;
    Log_Write_Values("MDI.nMDI", {static_cast<double>(MDI.nMDI), static_cast<double>(MDI.MDI_Table.Count())});
    {
        // v lives only in this block: calls below can resize the table, which may move the records
        // it refers to.
        Window_View& v = MDI.MDI_Table(doc);
        v.Kind = MDI_KIND_PREPROCESSING;
        v.Sub_Kind = kind;
        v.Index = stage;
        v.Reserved = 0;
        v.Item = entry;
        const std::int32_t area[4] = {0, 0, Window[WINDOW_MDI_CLIENT].Width,
                                      Window[WINDOW_MDI_CLIENT].Height};
        std::copy(area, area + 4, v.Client_Area);
        std::copy(area, area + 4, v.Viewport);
    }
    const std::int32_t current = PRE.JD;
    PRE.JD = stage;
    // The stage needs its record before Create, since the window draws from its list and take
    // links only stages within the records.
    if (stage > PRE.nPROC) PRE_Extract_List_Update();
    // The caption's start in the user-interface language, as the stage popup names the window.
    static const char* const PRE_WINDOW[5] = {
        "PRE Window: ", "前处理窗口: ", "前處理視窗: ", "プリウィンドウ: ", "프리 윈도우: "};
    const std::string title =
        std::string(Language_Text(PRE_WINDOW, Language_Index)) + std::string(t.Name(entry).View());
    if (!acts.Create(doc, title)) {
        // The record goes again; it is still the last one.
        if (doc == MDI.nMDI) MDI_Resize(MDI.MDI_Table, MDI.nMDI - 1);
        PRE.JD = current;
        return 0;
    }
    return take(doc);
}

namespace {
const Hook_Registration PRE_Set_Open_Window_Sink_Registration(
    "PRE_Set_Open_Window_Sink", [] { return static_cast<bool>(Open_Window_Sink()); },
    [] { Open_Window_Sink() = {}; }, Hook_Kind::Observer);
} // namespace

void PRE_Set_Open_Window_Sink(std::function<void(std::int32_t entry)> sink) {
    Open_Window_Sink() = std::move(sink);
}

void PRJ_Tree_Select_Item(std::int32_t entry) {
    // The callback gets the number as it came; the range test below guards only the pending item.
    if (Select_Sink()) Select_Sink()(entry);
    // The selection activated the tree on the node itself: a dialog that closes later does not take
    // the tree back to the item it was opened from.
    if (entry >= 1 && entry <= PRJ.Tree_Item.nItem) PRJ.Pending_Item = 0;
}

namespace {
const Hook_Registration PRJ_Set_Tree_Select_Sink_Registration(
    "PRJ_Set_Tree_Select_Sink", [] { return static_cast<bool>(Select_Sink()); }, [] { Select_Sink() = {}; });
} // namespace

void PRJ_Set_Tree_Select_Sink(std::function<void(std::int32_t entry)> sink) {
    Select_Sink() = std::move(sink);
}

void PRJ_Tree_Selected_Properties() {
    if (Properties_Sink()) Properties_Sink()();
}

namespace {
const Hook_Registration PRJ_Set_Tree_Properties_Sink_Registration(
    "PRJ_Set_Tree_Properties_Sink", [] { return static_cast<bool>(Properties_Sink()); },
    [] { Properties_Sink() = {}; });
} // namespace

void PRJ_Set_Tree_Properties_Sink(std::function<void()> sink) { Properties_Sink() = std::move(sink); }

std::int32_t PRJ_Tree_Get_Item_Param(Tree_Node_Key node) {
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    std::int32_t n = Entries_In_Use(t);
    if (t.Node.Count() < n) n = t.Node.Count();
    // Key 0 is refused up front, so it cannot match an entry whose Node is 0.
    if (node == 0) return -1;
    for (std::int32_t i = 1; i <= n; ++i)
        if (t.Node(i) == node) return t.ID(i);
    return -1;
}

void PRJ_Open_Stage_Windows_Below(std::int32_t entry) {
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    const std::int32_t n = Entries_In_Use(t);
    if (entry < 1 || entry > n) return;
    PRJ_Tree_Walk_Below(t, entry, [](std::int32_t e, std::int32_t kind, std::int32_t) {
        // The returned document number is ignored, so a stage whose window could not be made does
        // not stop the others.
        if (kind == PRJ_ITEM_STAGE) Open_PRE_Window(e);
    });
}

void PRJ_Open_Stage_Windows() {
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    const std::int32_t n = Entries_In_Use(t);
    if (n < 1) return;
    PRJ_Open_Stage_Windows_Below(1);
    // Runs after the openings, each of which leaves its own pending item. The first stage with
    // ordinal 1 ends the loop, so at most one selection is made.
    for (std::int32_t i = 1; i <= n; ++i) {
        if (t.Kind(i) == PRJ_ITEM_STAGE && t.Ordinal(i) == 1) {
            PRJ_Tree_Select_Item(i);
            break;
        }
    }
    // Asked after the selection, as the request carries no entry of its own.
    if (PST.Step.nStep == 0 && PRE.nPROC > 0) PRJ_Tree_Selected_Properties();
}

namespace {
const Hook_Registration PRJ_Set_Model_Facing_Sink_Registration(
    "PRJ_Set_Model_Facing_Sink", [] { return static_cast<bool>(Facing_Sink()); }, [] { Facing_Sink() = {}; });
} // namespace

void PRJ_Set_Model_Facing_Sink(std::function<void(std::int32_t, Model&)> sink) {
    Facing_Sink() = std::move(sink);
}
// The model goes by reference, so the callback can write the facing flags into the caller's
// record.
void PRJ_Update_Model_Facing(std::int32_t window, Model& model) {
    if (Facing_Sink()) Facing_Sink()(window, model);
}
