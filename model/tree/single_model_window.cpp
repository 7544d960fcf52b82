/*
 * Finds or opens the project window that shows one model item of the tree. A tree target carries a
 * 0-based Param, so its table entry is Param + 1, and that entry's Kind and Ordinal are compared
 * with Sub_Kind and Index in the window table. A match is brought forward and otherwise a window
 * is made; both paths then re-activate the tree pane on the item.
 */
#include "model/tree/single_model_window.h"

#include "model/bodies/model_window.h"
#include "model/records/project_record.h"
#include "model/records/project_tree_items.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "model/stages/stage_model_lists.h"
#include "model/tree/stage_inserts.h"
#include "model/tree/tree_item_delete.h"
#include "model/tree/tree_texts.h"

#include <algorithm>

namespace {

// The smallest of the stored count and the three columns read here, so that one bound covers them
// all: nItem 12 with 10 names gives 10.
std::int32_t Single_Model_Window_Items() {
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    return std::min({t.nItem, t.Kind.Count(), t.Ordinal.Count(), t.Name.Count()});
}

} // namespace

std::int32_t PRJ_Model_Family_Of(std::int32_t kind) {
    // Each family spans four consecutive kinds: 36 fails for 30 to 33 and yields 34, while 42 fits
    // none and yields 0.
    for (std::int32_t first : {PRJ_ITEM_WPCS_MODEL, PRJ_ITEM_UDIE_MODEL, PRJ_ITEM_LDIE_MODEL})
        if (kind >= first && kind <= first + 3) return first;
    return 0;
}

std::int32_t PRJ_Model_Document_Of(std::int32_t entry) {
    if (entry < 1 || entry > Single_Model_Window_Items()) return 0;
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    for (std::int32_t d = 1; d <= std::min(MDI.nMDI, MDI.MDI_Table.Count()); ++d) {
        const Window_View& v = MDI.MDI_Table(d);
        if (v.Kind == MDI_KIND_PROJECT && v.Sub_Kind == t.Kind(entry) && v.Index == t.Ordinal(entry))
            return d;
    }
    return 0;
}

std::string PRJ_Model_Window_Title(std::int32_t family, std::int32_t entry) {
    std::string title = family == PRJ_ITEM_WPCS_MODEL
                            ? Tree_Text("Project->Workpiece: ", "프로젝트->소재: ", Language_Index)
                        : family == PRJ_ITEM_LDIE_MODEL
                            ? Tree_Text("Project->Lower Die: ", "프로젝트->하부금형: ", Language_Index)
                            : Tree_Text("Project->Upper Die: ", "프로젝트->상부금형: ", Language_Index);
    if (entry >= 1 && entry <= Single_Model_Window_Items()) title += PRJ.Tree_Item.Name(entry).View();
    return title;
}

std::int32_t PRJ_Model_Document(PRJ_Tree_Target& item, std::int32_t family) {
    const std::int32_t entry = item.Param + 1;
    // The range test comes first because Kind(entry) is read in the same condition. Family 0 is
    // refused by itself, since a non-model kind also maps to 0 and would otherwise count as a
    // match.
    if (entry < 1 || entry > Single_Model_Window_Items() || family == 0 ||
        PRJ_Model_Family_Of(PRJ.Tree_Item.Kind(entry)) != family)
        return 0;
    std::int32_t doc = PRJ_Model_Document_Of(entry);
    if (doc != 0) {
        const PRE_Window_Acts& acts = PRE_Get_Window_Acts();
        if (acts.Show) acts.Show(doc, false);
    } else {
        doc = Model_Window_Open(MDI_KIND_PROJECT, PRJ.Tree_Item.Kind(entry), PRJ.Tree_Item.Ordinal(entry),
                                entry, PRJ_Model_Window_Title(family, entry));
        if (doc == 0) return 0;
    }
    // Set only once a document exists, and before the pane is activated on it.
    PRJ.Pending_Item = item.Node;
    PRJ_Tree_Reactivate();
    return doc;
}

void PRJ_WPCS_Properties(PRJ_Tree_Target& item) { PRJ_Model_Document(item, PRJ_ITEM_WPCS_MODEL); }

void PRJ_LDIE_Properties(PRJ_Tree_Target& item) { PRJ_Model_Document(item, PRJ_ITEM_LDIE_MODEL); }

void PRJ_Show_Workpiece_Window(PRJ_Tree_Target& item) {
    PRJ_Show_Model_Window(PRJ_ITEM_WPCS_MODEL, item.Param);
}

void PRJ_Show_Lower_Die_Window(PRJ_Tree_Target& item) {
    PRJ_Show_Model_Window(PRJ_ITEM_LDIE_MODEL, item.Param);
}
