// The highlight of the project tree's selected item in the stage windows. Selecting an item flags
// the models that belong to it in the model lists of the pre-processing stages (PRE.PROC, flag
// Select) and the bodies of its group in the lists of the post-processing stages (PST.PROC, flag
// Reserved), gives the group items their marked picture (a tick on the group icon) and repaints the
// pre-processing windows concerned. Selecting another item first removes the previous highlight.
// The View menu's display commands of the stage windows then act on the flagged entries
// (model/stages/stage_display_settings.h).
//
// Which group an item belongs to: a group (10 to 15) is its own; a workpiece model, a workpiece
// material (50, 51) and the workpiece heat take their parent as a workpiece group; upper-die and
// lower-die models their parent as a die group of their family; a die material (52, 53), a press, a
// friction, the die heat and a die type take their parent when it is an upper-die or lower-die
// group, else none; any other item has none.
//
// In a pre-processing list an entry's number is the model's record index in PRJ.WPCS, PRJ.UDIE or
// PRJ.LDIE (the item's Ordinal); in a post-processing list it is the position of the group among the
// stage's groups of its family (1 for the stage's first workpiece group, ...). To flag a model means:
// in a list, find the first entry whose kind lies in the model's family and whose number is the one
// wanted, and set its flag.
//
// Nodes are entries of PRJ.Tree_Item (the pane mirrors the table; a node's parameter is its entry
// number - 1) and children are visited in the order the pane shows them. The highlight lives in the
// flags of the lists and in the group pictures: the flags stay until the next selection change or
// until the lists are rebuilt; the pictures go back to normal at every rebuild of the tree
// (PRJ_Tree_Reset_Pictures).
#pragma once

#include "base/window_key.h"

#include <cstdint>
#include <functional>

// Each takes a tree entry and an out document id: the id (MDI_Table record) of a pre-processing
// window whose list was changed; it is left as it is when no list holds the models, and by the two
// routines for all items.
//
// Every flag of every pre- and post-processing list becomes 1 (0); every group item below the entry
// gets its marked (normal) picture.
void PRJ_Tree_Mark_All(std::int32_t entry, std::int32_t& id);
void PRJ_Tree_Unmark_All(std::int32_t entry, std::int32_t& id);
// One stage (the entry is a stage item) with all its groups and models: each group flags, in the
// post-processing list of the stage's number, its own entry (its position among the stage's groups
// of its family), each model item its entries in the pre-processing lists; the groups get their
// marked (normal) picture.
void PRJ_Tree_Mark_Stage(std::int32_t entry, std::int32_t& id);
void PRJ_Tree_Unmark_Stage(std::int32_t entry, std::int32_t& id);
// The group of a selected group, model or condition item: its post-processing entry in the list of
// its stage and the pre-processing entries of every model below it. Marking gives the group its
// marked picture when the item is not the group itself (a selected group shows the marked picture
// as its selected picture anyway). Unmarking first clears every flag of every list, then gives the
// group its normal pictures and reports the window whose list held its models.
void PRJ_Tree_Mark_Item(std::int32_t entry, std::int32_t& id);
void PRJ_Tree_Unmark_Item(std::int32_t entry, std::int32_t& id);

// Applies the highlight of the tree's caret item again (after the stage records were rebuilt): the
// root marks all, a stage its stage, any other item its group. Returns the document id the marking
// reported, 0 when there is no caret item or no list was changed.
std::int32_t PRJ_Tree_Mark_Caret();

// The project tree below its caret item brought up to date after the stage lists of a result grew
// (second name Tree_Item_Open_Properties): the highlight of the caret is applied again as
// PRJ_Tree_Mark_Caret applies it, so the entries just appended to the post-processing lists carry it
// and the group items below show their marked pictures, and every node below the caret is told that
// its picture changed (Picture_Changed), so the pane shows the picture of each item's kind as the
// table holds it. Nothing without a caret item.
void PRJ_Tree_Refresh_Icons();

// The consumer of the pane's selection change (PRJ_Set_Pane_Selection_Sink): entries old_entry and
// new_entry (0 none). An old entry beyond the table's entries in use changes nothing at all. The old
// item's highlight is removed (the root's repaints every pre-processing window; the process control
// has none), then the new item's is set, and the pre-processing windows are repainted:
// - after the root or the process control by the all-windows rule: no active document window, or an
//   active one that is visible and not maximised: every pre-processing window that is not minimised;
//   an active window that is not visible: none; an active maximised window: that one, when it is a
//   pre-processing window;
// - after a stage or another item, when the unmarking or marking reported a window, by the id rule:
//   no active window, or a visible one not maximised: the window of the old id and that of the new
//   id (each a pre-processing window within the table); active and not visible: none; active and
//   maximised: the active window when it is the old or the new id's pre-processing window.
// Without an old entry every flag is cleared first (the lists may hold a highlight from before a
// rebuild of the tree).
void PRJ_Tree_Highlight_Selection(std::int32_t old_entry, std::int32_t new_entry);

// The picture of an entry's node: its kind, except for a group (10 to 15), whose normal picture is
// the even kind with the odd (marked) kind as its selected picture, and whose marked picture is the
// odd kind in both states. An entry outside the table gives 0.
std::int32_t PRJ_Tree_Item_Picture(std::int32_t entry, bool selected);
// True while the group item of `entry` shows its marked picture.
bool PRJ_Tree_Picture_Marked(std::int32_t entry);
// Every group back to its normal picture without telling the pane (a rebuild redraws every node).
void PRJ_Tree_Reset_Pictures();

// The project tree's caret (selected) entry, 0 when none or without a sink.
std::int32_t PRJ_Tree_Caret_Entry();
void PRJ_Set_Tree_Caret_Sink(std::function<std::int32_t()> sink);

// What the highlight and the stage windows' display settings need of the document windows and the
// pane. Each is optional; without it the act is skipped (no active window, every window visible and
// normal, nothing repainted).
struct PRJ_Stage_Window_Sinks {
    // The active document window, 0 when none.
    std::function<Window_Key()> Active;
    // The state of a document window: PRJ_WINDOW_VISIBLE, _MINIMISED, _MAXIMISED bits.
    std::function<int(Window_Key window)> State;
    // Invalidates the whole drawing area of document `id` without erasing and repaints it at once.
    std::function<void(std::int32_t id)> Repaint;
    // The picture of tree entry `entry` changed.
    std::function<void(std::int32_t entry)> Picture_Changed;
};
constexpr int PRJ_WINDOW_VISIBLE = 1;
constexpr int PRJ_WINDOW_MINIMISED = 2;
constexpr int PRJ_WINDOW_MAXIMISED = 4;
void PRJ_Set_Stage_Window_Sinks(PRJ_Stage_Window_Sinks sinks);

// Repaints document `id` at once through the sink; nothing for an id outside the table.
void PRJ_Stage_Window_Repaint(std::int32_t id);
