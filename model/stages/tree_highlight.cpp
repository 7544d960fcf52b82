/*
 * Turns a change of the selected tree entry into flags on the stage lists, marked pictures on
 * group items and repaints of pre-processing windows. The selection handler removes the old
 * highlight before it sets the new one, and the document ids reported by the two steps decide
 * which windows are repainted. Marking and unmarking share the same routines, which take the flag
 * value as a parameter and walk a tree shape built afresh from the item table. The flags live in
 * the global PRE and PST records, while the picture marks and the registered sinks are
 * function-local statics here. Marks are stored by entry number, so they must be reset when the
 * table is rebuilt.
 */
#include "model/stages/tree_highlight.h"

#include "model/records/post_record.h"
#include "model/records/preprocessor_module.h"
#include "model/records/project_record.h"
#include "model/records/project_tree_shape.h"
#include "model/shell/window_table.h"
#include "platform/hook_registry.h"

#include <algorithm>
#include <vector>

namespace {

// Model families: 0 workpieces (30-33), 1 upper dies (34-37), 2 lower dies (38-41); -1 none.
constexpr int NO_FAMILY = -1;

bool Tree_Highlight_In(std::int32_t k, std::int32_t first, std::int32_t last) {
    return k >= first && k <= last;
}
bool Tree_Highlight_Is_Group(std::int32_t kind) { return Tree_Highlight_In(kind, 10, 15); }
bool Tree_Highlight_Is_Model(std::int32_t kind) { return Tree_Highlight_In(kind, 30, 41); }
// Integer division folds four consecutive kinds into one family: 33 gives 3 / 4 = 0, 34 gives 1
// and 41 gives 11 / 4 = 2.
int Model_Family(std::int32_t kind) { return Tree_Highlight_Is_Model(kind) ? (kind - 30) / 4 : NO_FAMILY; }
// The even and the odd kind of a pair give the same family, 12 and 13 both 1, so the numbers agree
// with Model_Family and can be compared with it.
int Group_Family(std::int32_t kind) { return Tree_Highlight_Is_Group(kind) ? (kind - 10) / 2 : NO_FAMILY; }

// A function-local static is constructed at its first use, so registrations that run during static
// initialisation do not depend on the order in which globals are set up.
PRJ_Stage_Window_Sinks& Tree_Highlight_Sinks() {
    static PRJ_Stage_Window_Sinks sinks;
    return sinks;
}

std::function<std::int32_t()>& Caret_Sink() {
    static std::function<std::int32_t()> sink;
    return sink;
}

// Marked pictures by entry number.
std::vector<std::uint8_t>& Marked() {
    // Indexed directly by the 1-based entry number, so slot 0 is unused and an entry past the end
    // counts as not marked.
    static std::vector<std::uint8_t> marked;
    return marked;
}

// The number of entries that can be read from both columns. Taking the smallest count keeps an
// index within Kind and Ordinal even when nItem is larger than either, and a negative count
// becomes 0.
std::int32_t Entries() {
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    return std::max(0, std::min({t.nItem, t.Kind.Count(), t.Ordinal.Count()}));
}

std::int32_t Kind_Of(std::int32_t entry) { return PRJ.Tree_Item.Kind(entry); }
std::int32_t Ordinal_Of(std::int32_t entry) { return PRJ.Tree_Item.Ordinal(entry); }

// Reads the kind before any upper bound is tested, so callers pass an entry within Entries().
// Entries that are not groups are ignored, which lets a caller hand in a parent without testing
// its kind.
void Set_Picture(std::int32_t entry, bool marked) {
    if (entry < 1 || !Tree_Highlight_Is_Group(Kind_Of(entry))) return;
    std::vector<std::uint8_t>& m = Marked();
    if (static_cast<std::size_t>(entry) >= m.size()) {
        // An entry beyond the vector is already normal, so unmarking it needs no storage and no
        // report.
        if (!marked) return;
        m.resize(static_cast<std::size_t>(entry) + 1, 0);
    }
    const std::uint8_t value = marked ? 1 : 0;
    // The pane is told of real changes only; marking a marked group again stays silent.
    if (m[static_cast<std::size_t>(entry)] == value) return;
    m[static_cast<std::size_t>(entry)] = value;
    if (Tree_Highlight_Sinks().Picture_Changed) Tree_Highlight_Sinks().Picture_Changed(entry);
}

// The tree as the pane shows it, built once per public call.
struct Tree {
    PRJ_Tree_Shape Shape;
    Tree() { PRJ_Tree_Shape_Build(PRJ.Tree_Item, Shape); }
    const std::vector<std::int32_t>& Children(std::int32_t entry) const {
        // A static empty list, so that the returned reference stays valid for an entry without
        // children in the shape.
        static const std::vector<std::int32_t> none;
        if (entry < 1 || entry >= static_cast<std::int32_t>(Shape.Children.size())) return none;
        return Shape.Children[static_cast<std::size_t>(entry)];
    }
    std::int32_t Parent(std::int32_t entry) const {
        // An entry the shape does not show has parent 0, which also ends loops that climb towards
        // the root.
        return Shape.Shown(entry) ? Shape.Parent[static_cast<std::size_t>(entry)] : 0;
    }
    // Children in pane order, depth first; a child beyond the entries in use ends the visit.
    template <class Visit> void Walk(std::int32_t entry, Visit& visit) const {
        for (const std::int32_t child : Children(entry)) {
            if (child > Entries()) return;
            visit(child);
            if (!Children(child).empty()) Walk(child, visit);
        }
    }
};

// ---- The lists ----

int PRE_Lists() { return std::max(0, std::min(PRE.nPROC, PRE.PROC.Count())); }
int PST_Lists() { return std::max(0, std::min(PST.nPROC, PST.PROC.Count())); }
int Tree_Highlight_Entries_Of(const PROC& stage) {
    return std::max(0, std::min(stage.nMODL, stage.Models.Count()));
}
int Tree_Highlight_Entries_Of(const PST_Stage& stage) {
    return std::max(0, std::min(stage.nMODL, stage.Models.Count()));
}

// Covers both kinds of list, whose flag fields have different names: Select before processing,
// Reserved after it.
void Flag_All(std::int32_t flag) {
    for (int s = 1; s <= PRE_Lists(); ++s)
        for (int e = 1; e <= Tree_Highlight_Entries_Of(PRE.PROC(s)); ++e) PRE.PROC(s).Models(e).Select = flag;
    for (int s = 1; s <= PST_Lists(); ++s)
        for (int e = 1; e <= Tree_Highlight_Entries_Of(PST.PROC(s)); ++e)
            PST.PROC(s).Models(e).Reserved = flag;
}

// Flags a model item in every pre-processing list and reports the window of each list that held it.
void Flag_Model(std::int32_t kind, std::int32_t number, std::int32_t flag, std::int32_t& id) {
    const int family = Model_Family(kind);
    for (int s = 1; s <= PRE_Lists(); ++s) {
        PROC& stage = PRE.PROC(s);
        for (int e = 1; e <= Tree_Highlight_Entries_Of(stage); ++e) {
            PRE_Stage_Model& entry = stage.Models(e);
            // Comparing families rather than kinds lets any of a family's four kinds match: an
            // item of kind 34 finds a list entry of kind 36 with the same number.
            if (Model_Family(entry.Kind) != family || entry.Index != number) continue;
            entry.Select = flag;
            // When several stages hold the model, the last list visited gives the reported id. The
            // break leaves one list only, and the search goes on in the next stage.
            id = stage.iMDI;
            break;
        }
    }
}

// Flags the entry of the family's k-th group in post-processing list s.
void Flag_Body(int s, int family, std::int32_t k, std::int32_t flag) {
    // The stage number comes from an item's Ordinal and may have no post-processing list yet, in
    // which case nothing is flagged.
    if (s < 1 || s > PST_Lists()) return;
    PST_Stage& stage = PST.PROC(s);
    for (int e = 1; e <= Tree_Highlight_Entries_Of(stage); ++e) {
        PST_Stage_Model& entry = stage.Models(e);
        if (Model_Family(entry.Kind) != family || entry.Index != k) continue;
        entry.Reserved = flag;
        return;
    }
}

// ---- The routines ----

void All(std::int32_t entry, bool mark) {
    // The flags change in all lists whatever the entry is; the entry only limits which group
    // pictures change.
    Flag_All(mark ? 1 : 0);
    const Tree tree;
    auto visit = [mark](std::int32_t child) {
        if (Tree_Highlight_Is_Group(Kind_Of(child))) Set_Picture(child, mark);
    };
    tree.Walk(entry, visit);
}

// Changes just the entries that belong to this stage's groups and models. Unmarking a stage
// therefore leaves other flags standing, unlike PRJ_Tree_Unmark_Item.
void Stage(std::int32_t entry, bool mark, std::int32_t& id) {
    if (entry < 1 || entry > Entries()) return;
    const std::int32_t flag = mark ? 1 : 0;
    const int s = Ordinal_Of(entry);
    std::int32_t groups[3] = {0, 0, 0};
    const Tree tree;
    auto visit = [&](std::int32_t child) {
        const std::int32_t kind = Kind_Of(child);
        if (Tree_Highlight_Is_Group(kind)) {
            Set_Picture(child, mark);
            const int family = Group_Family(kind);
            // The counter is raised before use, so positions start at 1 in pane order. Groups of
            // kinds 10, 12, 12 and 14 flag workpiece 1, upper die 1, upper die 2 and lower die 1.
            Flag_Body(s, family, ++groups[family], flag);
        } else if (Tree_Highlight_Is_Model(kind)) {
            Flag_Model(kind, Ordinal_Of(child), flag, id);
        }
    };
    tree.Walk(entry, visit);
}

// The group of an item by the table of the header, with the family it is taken as; 0 when none.
std::int32_t Tree_Highlight_Group_Of(const Tree& tree, std::int32_t entry, int& family) {
    const std::int32_t kind = Kind_Of(entry);
    family = NO_FAMILY;
    if (Tree_Highlight_Is_Group(kind)) {
        family = Group_Family(kind);
        return entry;
    }
    const std::int32_t parent = tree.Parent(entry);
    if (parent < 1) return 0;
    // For these kinds and for the die models the family follows from the item itself, and the
    // parent's kind is not looked at.
    if (Tree_Highlight_In(kind, 30, 33) || kind == 50 || kind == 51 || kind == PRJ_ITEM_HEATWPCS) {
        family = 0;
    } else if (Tree_Highlight_In(kind, 34, 37)) {
        family = 1;
    } else if (Tree_Highlight_In(kind, 38, 41)) {
        family = 2;
    } else if (kind == 52 || kind == 53 || Tree_Highlight_In(kind, 60, 65) ||
               Tree_Highlight_In(kind, 70, 73) || kind == PRJ_ITEM_HEATDIES ||
               Tree_Highlight_In(kind, 90, 97)) {
        const std::int32_t parent_kind = Kind_Of(parent);
        // These conditions can hang below different parents, so the family is taken from the
        // parent: kind 60 below a group of kind 14 gives family 2.
        if (!Tree_Highlight_In(parent_kind, 12, 15)) return 0;
        family = Group_Family(parent_kind);
    } else {
        return 0;
    }
    return parent;
}

// The group's post-processing entry (in the list of its stage) and its models in every
// pre-processing list.
void Flag_Group(const Tree& tree, std::int32_t group, int family, std::int32_t flag, std::int32_t& id) {
    // Climbs until a stage is met. Without a stage above, the body step is skipped and the models
    // below the group are still flagged.
    std::int32_t stage = tree.Parent(group);
    while (stage >= 1 && Kind_Of(stage) != PRJ_ITEM_STAGE) stage = tree.Parent(stage);
    if (stage >= 1) {
        // The groups of the group's family that come before it among the stage's children.
        std::int32_t k = 1;
        // Counts the siblings of the same family ahead of the group. With children of kinds 10,
        // 12, 14 and 12, the last one gets k = 2. Stage counts in the same pane order, so both
        // routines address the same body when the groups are direct children of the stage.
        for (const std::int32_t child : tree.Children(stage)) {
            if (child == group) break;
            if (Group_Family(Kind_Of(child)) == family) ++k;
        }
        Flag_Body(Ordinal_Of(stage), family, k, flag);
    }
    auto visit = [&](std::int32_t child) {
        const std::int32_t kind = Kind_Of(child);
        if (Tree_Highlight_Is_Model(kind)) Flag_Model(kind, Ordinal_Of(child), flag, id);
    };
    tree.Walk(group, visit);
}

// ---- Repainting ----

std::int32_t Window_State(std::int32_t id) {
    // Reads the table by id without a bounds test, so PRE_Window has to accept the id first.
    if (!Tree_Highlight_Sinks().State) return PRJ_WINDOW_VISIBLE;
    return Tree_Highlight_Sinks().State(MDI.MDI_Table(id).hWnd);
}

// Also serves as the range test for ids, so the 0 that stands for no reported window is refused
// here.
bool PRE_Window(std::int32_t id) {
    return id >= 1 && id <= std::min(MDI.nMDI, MDI.MDI_Table.Count()) &&
           MDI.MDI_Table(id).Kind == MDI_KIND_PREPROCESSING;
}

// The active document window: present, its document id (0 when it has no record) and its state.
struct Active_Window {
    bool Present = false;
    std::int32_t Id = 0;
    int State = 0;
};
Active_Window Active() {
    Active_Window a;
    const Window_Key key = Tree_Highlight_Sinks().Active ? Tree_Highlight_Sinks().Active() : 0;
    if (key == 0) return a;
    a.Present = true;
    // The state is asked for by key, so it is known even for an active window that has no record
    // in the table.
    a.State = Tree_Highlight_Sinks().State ? Tree_Highlight_Sinks().State(key) : PRJ_WINDOW_VISIBLE;
    for (std::int32_t id = 1; id <= std::min(MDI.nMDI, MDI.MDI_Table.Count()); ++id)
        if (MDI.MDI_Table(id).hWnd == key) a.Id = id;
    return a;
}

// Ignores the state of the windows, unlike the two rules below.
void Repaint_Every_PRE_Window() {
    for (std::int32_t id = 1; id <= std::min(MDI.nMDI, MDI.MDI_Table.Count()); ++id)
        if (PRE_Window(id)) PRJ_Stage_Window_Repaint(id);
}

void Repaint_All_Rule() {
    const Active_Window a = Active();
    if (a.Present && (a.State & PRJ_WINDOW_VISIBLE) == 0) return;
    // The states are bits: 5 is visible and maximised, which limits the repaint to the active
    // window, while 1 goes on to the loop below.
    if (a.Present && (a.State & PRJ_WINDOW_MAXIMISED) != 0) {
        if (PRE_Window(a.Id)) PRJ_Stage_Window_Repaint(a.Id);
        return;
    }
    for (std::int32_t id = 1; id <= std::min(MDI.nMDI, MDI.MDI_Table.Count()); ++id)
        if (PRE_Window(id) && (Window_State(id) & PRJ_WINDOW_MINIMISED) == 0) PRJ_Stage_Window_Repaint(id);
}

void Repaint_Id_Rule(std::int32_t old_id, std::int32_t new_id) {
    const Active_Window a = Active();
    if (a.Present && (a.State & PRJ_WINDOW_VISIBLE) == 0) return;
    if (a.Present && (a.State & PRJ_WINDOW_MAXIMISED) != 0) {
        if ((a.Id == old_id || a.Id == new_id) && PRE_Window(a.Id)) PRJ_Stage_Window_Repaint(a.Id);
        return;
    }
    if (PRE_Window(old_id)) PRJ_Stage_Window_Repaint(old_id);
    // Old and new id are often the same window, for example when moving between two groups of one
    // stage, and it is then repainted once.
    if (new_id != old_id && PRE_Window(new_id)) PRJ_Stage_Window_Repaint(new_id);
}

} // namespace

void PRJ_Tree_Mark_All(std::int32_t entry, std::int32_t&) { All(entry, true); }
void PRJ_Tree_Unmark_All(std::int32_t entry, std::int32_t&) { All(entry, false); }
void PRJ_Tree_Mark_Stage(std::int32_t entry, std::int32_t& id) { Stage(entry, true, id); }
void PRJ_Tree_Unmark_Stage(std::int32_t entry, std::int32_t& id) { Stage(entry, false, id); }

void PRJ_Tree_Mark_Item(std::int32_t entry, std::int32_t& id) {
    if (entry < 1 || entry > Entries()) return;
    const Tree tree;
    int family = NO_FAMILY;
    const std::int32_t group = Tree_Highlight_Group_Of(tree, entry, family);
    if (group == 0) return;
    // Selecting the group itself sets its mark back to normal, since the selected state already
    // gives the odd picture. Selecting an item below it marks the group.
    Set_Picture(group, group != entry);
    Flag_Group(tree, group, family, 1, id);
}

void PRJ_Tree_Unmark_Item(std::int32_t entry, std::int32_t& id) {
    // Comes before the range test, so flags are cleared even when the entry no longer exists.
    Flag_All(0);
    if (entry < 1 || entry > Entries()) return;
    const Tree tree;
    int family = NO_FAMILY;
    const std::int32_t group = Tree_Highlight_Group_Of(tree, entry, family);
    if (group == 0) return;
    Set_Picture(group, false);
    // The flags are already 0 at this point; this pass is needed because it finds the window to
    // report through id.
    Flag_Group(tree, group, family, 0, id);
}

std::int32_t PRJ_Tree_Mark_Caret() {
    const std::int32_t entry = PRJ_Tree_Caret_Entry();
    if (entry < 1 || entry > Entries()) return 0;
    std::int32_t id = 0;
    switch (Kind_Of(entry)) {
    case PRJ_ITEM_ROOT:
        PRJ_Tree_Mark_All(entry, id);
        break;
    case PRJ_ITEM_STAGE:
        PRJ_Tree_Mark_Stage(entry, id);
        break;
    default:
        PRJ_Tree_Mark_Item(entry, id);
        break;
    }
    return id;
}

void PRJ_Tree_Refresh_Icons() {
    const std::int32_t entry = PRJ_Tree_Caret_Entry();
    if (entry < 1 || entry > Entries()) return;
    PRJ_Tree_Mark_Caret();
    // Every node below the caret shows the picture its kind gives now.
    const auto& changed = Tree_Highlight_Sinks().Picture_Changed;
    // Set_Picture reports only groups whose mark changed, so the walk below is what reaches the
    // other nodes. It runs after the marking so that a pane asking for a picture gets the new
    // mark.
    if (!changed) return;
    const Tree tree;
    auto visit = [&changed](std::int32_t child) { changed(child); };
    tree.Walk(entry, visit);
}

// The old highlight must go first: unmarking an item clears all flags and would wipe out a
// highlight set before it.
void PRJ_Tree_Highlight_Selection(std::int32_t old_entry, std::int32_t new_entry) {
    if (old_entry > Entries()) return;
    std::int32_t old_id = 0;
    std::int32_t new_id = 0;
    if (old_entry < 1) {
        Flag_All(0);
    } else {
        switch (Kind_Of(old_entry)) {
        case PRJ_ITEM_ROOT:
            PRJ_Tree_Unmark_All(old_entry, old_id);
            // Unmarking the root reports no id, so the id rule used for a new stage or item would
            // miss the other windows that lose their highlight.
            Repaint_Every_PRE_Window();
            break;
        case PRJ_ITEM_PROCESS:
            break;
        case PRJ_ITEM_STAGE:
            PRJ_Tree_Unmark_Stage(old_entry, old_id);
            break;
        default:
            PRJ_Tree_Unmark_Item(old_entry, old_id);
            break;
        }
    }
    // With no new entry the old highlight is gone, but no window is repainted unless the old entry
    // was the root.
    if (new_entry < 1 || new_entry > Entries()) return;
    switch (Kind_Of(new_entry)) {
    case PRJ_ITEM_ROOT:
        PRJ_Tree_Mark_All(new_entry, new_id);
        Repaint_All_Rule();
        return;
    case PRJ_ITEM_PROCESS:
        Repaint_All_Rule();
        return;
    case PRJ_ITEM_STAGE:
        PRJ_Tree_Mark_Stage(new_entry, new_id);
        break;
    default:
        PRJ_Tree_Mark_Item(new_entry, new_id);
        break;
    }
    // No pre-processing list held any of the models, so no window shows a difference.
    if (old_id == 0 && new_id == 0) return;
    Repaint_Id_Rule(old_id, new_id);
}

std::int32_t PRJ_Tree_Item_Picture(std::int32_t entry, bool selected) {
    if (entry < 1 || entry > Entries()) return 0;
    const std::int32_t kind = Kind_Of(entry);
    if (!Tree_Highlight_Is_Group(kind)) return kind;
    // Rounds down to the even kind of the pair: 13 - 13 % 2 = 12, so the result is 12 when normal
    // and 13 when marked or selected, whichever of the two the table holds.
    const std::int32_t normal = kind - kind % 2;
    return PRJ_Tree_Picture_Marked(entry) || selected ? normal + 1 : normal;
}

bool PRJ_Tree_Picture_Marked(std::int32_t entry) {
    const std::vector<std::uint8_t>& m = Marked();
    return entry >= 1 && static_cast<std::size_t>(entry) < m.size() &&
           m[static_cast<std::size_t>(entry)] != 0;
}

// Emptying the vector makes all entries read as normal; old marks would otherwise apply to
// whatever items get those numbers next.
void PRJ_Tree_Reset_Pictures() { Marked().clear(); }

std::int32_t PRJ_Tree_Caret_Entry() { return Caret_Sink() ? Caret_Sink()() : 0; }

namespace {
const Hook_Registration PRJ_Set_Tree_Caret_Sink_Registration(
    "PRJ_Set_Tree_Caret_Sink", [] { return static_cast<bool>(Caret_Sink()); }, [] { Caret_Sink() = {}; });
} // namespace

void PRJ_Set_Tree_Caret_Sink(std::function<std::int32_t()> sink) { Caret_Sink() = std::move(sink); }

namespace {
const Hook_Registration PRJ_Set_Stage_Window_Sinks_Registration(
    "PRJ_Set_Stage_Window_Sinks",
    [] {
        return Hooks_Set(Tree_Highlight_Sinks().Active, Tree_Highlight_Sinks().State,
                         Tree_Highlight_Sinks().Repaint, Tree_Highlight_Sinks().Picture_Changed);
    },
    [] { Tree_Highlight_Sinks() = {}; });
} // namespace

// Replaces the four sinks together: a member left empty in the new set drops the one registered
// before.
void PRJ_Set_Stage_Window_Sinks(PRJ_Stage_Window_Sinks sinks) { Tree_Highlight_Sinks() = std::move(sinks); }

void PRJ_Stage_Window_Repaint(std::int32_t id) {
    if (id < 1 || id > std::min(MDI.nMDI, MDI.MDI_Table.Count())) return;
    if (Tree_Highlight_Sinks().Repaint) Tree_Highlight_Sinks().Repaint(id);
}
