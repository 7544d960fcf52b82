#include "model/tree/tree_item_delete.h"

#include "model/process/stage_counts.h"
#include "model/records/project_record.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "model/tree/process_tree_items.h"
#include "model/tree/stage_die_count.h"
#include "platform/hook_registry.h"

#include <string>
#include <utility>
#include <vector>

namespace {

std::function<bool(Window_Key)>& Close_Window_Sink() {
    static std::function<bool(Window_Key)> sink;
    return sink;
}

bool Tree_Item_Delete_In(std::int32_t k, std::int32_t first, std::int32_t last) {
    return k >= first && k <= last;
}

// Lowers by one the ordinal of every item of kinds first..last numbered above o.
void Renumber(std::int32_t first, std::int32_t last, std::int32_t o) {
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    for (std::int32_t n = 1; n <= t.nItem; ++n)
        if (Tree_Item_Delete_In(t.Kind(n), first, last) && t.Ordinal(n) > o) --t.Ordinal(n);
}

// Lowers by one the number held by every document window of `kind` for which `later` holds.
template <class Later> void Renumber_Windows(std::int32_t kind, Later later) {
    for (std::int32_t i = 1; i <= MDI.nMDI && i <= MDI.MDI_Table.Upper(); ++i) {
        Window_View& v = MDI.MDI_Table(i);
        if (v.Kind == kind && later(v)) --v.Index;
    }
}

// A model of family first..last with ordinal o is being removed (its windows are closed already):
// the project windows showing later models of the family move down with them.
void Model_Windows(std::int32_t first, std::int32_t last, std::int32_t o) {
    Renumber_Windows(MDI_KIND_PROJECT, [&](const Window_View& v) {
        return Tree_Item_Delete_In(v.Sub_Kind, first, last) && v.Index > o;
    });
}

// Forming references to a die: the upper die as its model number, the lower die as minus it, in the
// die words of both stroke-control points. A reference to the removed die o becomes 0, so that it
// names no die at all (the data check reports it) instead of the next one; later dies move down.
void Renumber_Die_References(bool upper, std::int32_t o) {
    const std::int32_t die = upper ? o : -o;
    auto renumber = [&](Zaveduv& z) {
        for (int k : {0, 2}) {
            std::int32_t& ref = z.Stroke_Nodes[k];
            if (ref == die) {
                ref = 0;
            } else if (upper ? ref > die : ref < die) {
                ref += upper ? -1 : 1;
            }
        }
    };
    for (std::int32_t s = 1; s <= PRJ.nForming && s <= PRJ.Zaveduv.Upper(); ++s) renumber(PRJ.Zaveduv(s));
    // An open forming dialog writes its working record back on OK: it follows the project.
    if (Zaveduv_Edit.Dialog_Open == 1) renumber(Zaveduv_Edit);
}

// The open forming dialog's stage number or ordinal when record o of that kind goes: 0 for the
// removed one itself (its OK then writes nowhere), one lower above it.
void Renumber_Open_Dialog(std::int32_t& number, std::int32_t o) {
    if (Zaveduv_Edit.Dialog_Open != 1) return;
    if (number == o)
        number = 0;
    else if (number > o)
        --number;
}

// True when the document window shows the record of a marked item: a project model window of the
// item's model family and ordinal, or the pre-processing window of a marked stage.
bool Shows_Marked(const Window_View& v, const PRJ_Tree_Item& t, const std::vector<char>& marked) {
    for (std::size_t n = 2; n < marked.size(); ++n) {
        if (marked[n] == 0) continue;
        const std::int32_t kind = t.Kind(static_cast<std::int32_t>(n));
        const std::int32_t o = t.Ordinal(static_cast<std::int32_t>(n));
        if (v.Kind == MDI_KIND_PREPROCESSING && kind == PRJ_ITEM_STAGE && v.Index == o) return true;
        if (v.Kind != MDI_KIND_PROJECT || v.Index != o) continue;
        for (std::int32_t first : {30, 34, 38})
            if (Tree_Item_Delete_In(kind, first, first + 3) &&
                Tree_Item_Delete_In(v.Sub_Kind, first, first + 3))
                return true;
    }
    return false;
}

// Closes every document window that shows a record about to be removed. A window that closed has
// left the table, so the same position is examined again. False as soon as one stays open (or no
// sink is there to close it): the caller then removes nothing.
bool Close_Marked_Windows(const PRJ_Tree_Item& t, const std::vector<char>& marked) {
    std::int32_t i = 1;
    while (i <= MDI.nMDI && i <= MDI.MDI_Table.Upper()) {
        const Window_View& view = MDI.MDI_Table(i);
        if (!Shows_Marked(view, t, marked)) {
            ++i;
            continue;
        }
        const std::int32_t before = MDI.nMDI;
        const auto& sink = Close_Window_Sink();
        if (!sink || !sink(view.hWnd) || MDI.nMDI >= before) return false;
    }
    return true;
}

// New labels of every stage or forming item from its ordinal.
void Relabel(std::int32_t kind) {
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    for (std::int32_t n = 1; n <= t.nItem; ++n) {
        if (t.Kind(n) != kind) continue;
        t.Name(n) = PRJ_Label_Text(kind == PRJ_ITEM_STAGE ? PRJ_Stage_Label_Text(t.Ordinal(n))
                                                          : PRJ_Forming_Label_Text(t.Ordinal(n)));
    }
}

// Removes the record an item of `kind` with ordinal o stands for and renumbers after it.
void Remove_Record(std::int32_t kind, std::int32_t o) {
    if (Tree_Item_Delete_In(kind, 90, 97)) {
        PRJ_Delete_TypeDIES(PRJ.TypeDIES, o, o);
        Renumber(90, 97, o);
    } else if (kind == 81) {
        PRJ_Delete_HeatDIES(PRJ.HeatDIES, o, o);
        Renumber(81, 81, o);
    } else if (kind == 80) {
        PRJ_Delete_HeatWPCS(PRJ.HeatWPCS, o, o);
        Renumber(80, 80, o);
    } else if (Tree_Item_Delete_In(kind, 70, 73)) {
        PRJ_Delete_Friction(PRJ.Friction, o, o);
        Renumber(70, 73, o);
    } else if (Tree_Item_Delete_In(kind, 60, 65)) {
        PRJ_Delete_Press(PRJ.Press, o, o);
        Renumber(60, 65, o);
    } else if (Tree_Item_Delete_In(kind, 50, 53)) {
        PRJ_Delete_Material(PRJ.Material, o, o);
        Renumber(50, 53, o);
    } else if (Tree_Item_Delete_In(kind, 38, 41)) {
        Model_Windows(38, 41, o);
        PRJ_Delete_LDIE(PRJ.LDIE, o, o);
        Renumber(38, 41, o);
        Renumber_Die_References(false, o);
    } else if (Tree_Item_Delete_In(kind, 34, 37)) {
        Model_Windows(34, 37, o);
        PRJ_Delete_UDIE(PRJ.UDIE, o, o);
        Renumber(34, 37, o);
        Renumber_Die_References(true, o);
    } else if (Tree_Item_Delete_In(kind, 30, 33)) {
        Model_Windows(30, 33, o);
        PRJ_Delete_WPCS(PRJ.WPCS, o, o);
        Renumber(30, 33, o);
    } else if (kind == PRJ_ITEM_FORMING) {
        PRJ_Delete_Forming(PRJ.Zaveduv, o, o);
        // The local-remeshing record is the forming record's twin: both go, so later stages keep
        // their own settings.
        if (o <= PRJ.nLocal_Remesh) PRJ_Delete_Local_Remesh(PRJ.Local_Remesh, o, o);
        Renumber(PRJ_ITEM_FORMING, PRJ_ITEM_FORMING, o);
        Renumber_Open_Dialog(Zaveduv_Edit.Ordinal, o);
        Relabel(PRJ_ITEM_FORMING);
    } else if (Tree_Item_Delete_In(kind, 10, 15)) {
        const std::int32_t first = kind - (kind % 2);
        Renumber(first, first + 1, o);
    } else if (kind == PRJ_ITEM_STAGE) {
        Renumber_Windows(MDI_KIND_PREPROCESSING, [&](const Window_View& v) { return v.Index > o; });
        Renumber(PRJ_ITEM_STAGE, PRJ_ITEM_STAGE, o);
        Renumber_Open_Dialog(Zaveduv_Edit.Stage_Key, o);
        Relabel(PRJ_ITEM_STAGE);
    }
}

const Hook_Registration PRJ_Set_Close_Window_Sink_Registration(
    "PRJ_Set_Close_Window_Sink", [] { return static_cast<bool>(Close_Window_Sink()); },
    [] { Close_Window_Sink() = {}; });
} // namespace

void PRJ_Set_Close_Window_Sink(std::function<bool(Window_Key window)> sink) {
    Close_Window_Sink() = std::move(sink);
}

bool PRJ_Tree_Delete_Item(PRJ_Tree_Target& item) {
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    const std::int32_t count = t.nItem;
    const std::int32_t top = item.Param + 1; // the entry named
    if (item.Param <= 0 || top > count) return false;

    // Mark the item and its subtree.
    std::vector<char> marked(static_cast<std::size_t>(count) + 1, 0);
    for (std::int32_t n = 2; n <= count; ++n)
        if (n == top || PRJ_Entry_Is_Below(t, n, top)) marked[static_cast<std::size_t>(n)] = 1;

    // The windows of the removed records go first; if one stays open, nothing is removed.
    if (!Close_Marked_Windows(t, marked)) return false;

    // Remove the records in item order; each removal renumbers at once, so a later item of the same
    // family already carries its corrected ordinal.
    for (std::int32_t n = 2; n <= count; ++n)
        if (marked[static_cast<std::size_t>(n)] != 0) Remove_Record(t.Kind(n), t.Ordinal(n));

    // Compact: new numbers in item order, parents and window entries mapped through them.
    std::vector<std::int32_t> new_id(static_cast<std::size_t>(count) + 1, -1);
    std::int32_t kept = 0;
    for (std::int32_t n = 1; n <= count; ++n)
        if (marked[static_cast<std::size_t>(n)] == 0) new_id[static_cast<std::size_t>(n)] = kept++;
    for (std::int32_t n = 1; n <= count; ++n) {
        if (marked[static_cast<std::size_t>(n)] != 0) continue;
        const std::int32_t parent = t.Parent_ID(n) + 1;
        const std::int32_t mapped =
            parent >= 1 && parent <= count ? new_id[static_cast<std::size_t>(parent)] : -1;
        t.Parent_ID(n) = mapped < 0 ? 0 : mapped;
        t.ID(n) = new_id[static_cast<std::size_t>(n)];
        if (t.ID(n) + 1 != n) PRJ_Copy_Item(t, t, n, t.ID(n) + 1);
    }
    for (std::int32_t i = 1; i <= MDI.nMDI && i <= MDI.MDI_Table.Upper(); ++i) {
        Window_View& v = MDI.MDI_Table(i);
        if ((v.Kind == MDI_KIND_PROJECT || v.Kind == MDI_KIND_PREPROCESSING) && v.Item >= 1 &&
            v.Item <= count && new_id[static_cast<std::size_t>(v.Item)] >= 0)
            v.Item = new_id[static_cast<std::size_t>(v.Item)] + 1;
    }
    t.nItem = kept;
    PRJ_Resize_Items(t, kept);
    return true;
}
