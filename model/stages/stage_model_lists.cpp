/*
 * Rebuilds the stage records in PRE from the project tree and keeps their links to document
 * windows in step with MDI_Table. PRE_Extract_List_Update sizes the records, lets
 * Stage_Model_Lists_Walk fill them depth-first, links each to its window and then fits the
 * windows. A link is a pair, iMDI for the table position and hMDI for the window, and
 * PRE_Show_Item_Window uses it only while both agree with the table. Windows are reached only
 * through the installed acts, each tested before the call.
 */
#include "model/stages/stage_model_lists.h"

#include "model/records/preprocessor_module.h"
#include "model/records/project_record.h"
#include "model/records/project_tree_shape.h"
#include "model/shell/window_table.h"
#include "model/stages/body_colours.h"
#include "platform/hook_registry.h"
#include "platform/log.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

PRE_Window_Acts& Acts() {
    static PRE_Window_Acts acts;
    return acts;
}

bool Is_Model_Kind(std::int32_t kind) { return kind >= 30 && kind <= 41; }

// The project's own bodies, from which the list entries are made; for other kinds count becomes 0
// along with the nullptr.
const Model_Array* Project_Family(std::int32_t kind, std::int32_t& count) {
    if (kind >= 30 && kind <= 33) {
        count = PRJ.nWPCS;
        return &PRJ_WPCS;
    }
    if (kind >= 34 && kind <= 37) {
        count = PRJ.nUDIE;
        return &PRJ_UDIE;
    }
    if (kind >= 38 && kind <= 41) {
        count = PRJ.nLDIE;
        return &PRJ_LDIE;
    }
    count = 0;
    return nullptr;
}

// Looks in the PRE arrays, whose models go to the Facing act, not in the project's. Both the
// stored count and the array length limit n.
Model* Display_Model(std::int32_t kind, std::int32_t n) {
    Model_Array* a = nullptr;
    std::int32_t count = 0;
    if (kind >= 30 && kind <= 33) {
        a = &PRE_WPCS;
        count = PRE.nWPCS;
    } else if (kind >= 34 && kind <= 37) {
        a = &PRE_UDIE;
        count = PRE.nUDIE;
    } else if (kind >= 38 && kind <= 41) {
        a = &PRE_LDIE;
        count = PRE.nLDIE;
    }
    if (!a || n < 1 || n > std::min(count, a->Count())) return nullptr;
    return &(*a)(n);
}

// s and r are shared by the whole recursion, so a model nested under other items goes to the stage
// met last. A stage with a group of two models ends with s = 1 and r = 2; the next stage sets s =
// 2 and r = 0. Models met while s is still 0 are ignored.
void Stage_Model_Lists_Walk(const PRJ_Tree_Shape& shape, std::int32_t entry, std::int32_t& s,
                            std::int32_t& r) {
    if (entry < 1 || entry >= static_cast<std::int32_t>(shape.Children.size())) return;
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    for (const std::int32_t child : shape.Children[static_cast<std::size_t>(entry)]) {
        const std::int32_t kind = t.Kind(child);
        if (kind == PRJ_ITEM_STAGE) {
            ++s;
            r = 0;
            // A stage deeper than the root's children still gets its record.
            if (s > PRE.PROC.Count()) PRE_Resize_PROC(PRE.PROC, s);
            PRE.PROC(s).nMODL = 0;
        } else if (Is_Model_Kind(kind) && s >= 1 && s <= PRE.PROC.Count()) {
            std::int32_t count = 0;
            const Model_Array* bodies = Project_Family(kind, count);
            const std::int32_t o = t.Ordinal(child);
            // An item whose model is gone gets no entry: the windows draw every entry they hold.
            if (bodies && o >= 1 && o <= std::min(count, bodies->Count())) {
                PROC& stage = PRE.PROC(s);
                // The caller's r sets the count the add starts from; it is read back afterwards,
                // so r follows what the record really holds.
                stage.nMODL = r;
                PRE_Add_Stage_Model(stage, kind, o, (*bodies)(o));
                r = stage.nMODL;
            }
        }
        Stage_Model_Lists_Walk(shape, child, s, r);
    }
}

// The document record of stage s's window, 0 when it has none.
std::int32_t Stage_Document(std::int32_t s) {
    const std::int32_t docs = std::min(MDI.nMDI, MDI.MDI_Table.Count());
    for (std::int32_t j = 1; j <= docs; ++j) {
        const Window_View& v = MDI.MDI_Table(j);
        if (v.Kind == MDI_KIND_PREPROCESSING && v.Index == s) return j;
    }
    return 0;
}

const Hook_Registration PRE_Set_Window_Acts_Registration(
    "PRE_Set_Window_Acts",
    [] { return Hooks_Set(Acts().Create, Acts().Show, Acts().Fit, Acts().Facing, Acts().Repaint); },
    [] { Acts() = {}; });
} // namespace

void PRE_Set_Window_Acts(PRE_Window_Acts acts) { Acts() = std::move(acts); }
const PRE_Window_Acts& PRE_Get_Window_Acts() { return Acts(); }

void PRE_Extract_List_Update() {
    // Runs before the walk, which makes the entries from these bodies.
    PRJ_Color_Bodies_By_Place();
    PRJ_Tree_Shape shape;
    PRJ_Tree_Shape_Build(PRJ.Tree_Item, shape);
    std::int32_t stages = 0;
    // Slot 1 holds the root's children. This count is only a first size: with two stages there and
    // one deeper, the walk grows the array to three and the final resize uses 3.
    if (shape.Children.size() > 1)
        for (const std::int32_t child : shape.Children[1])
            if (PRJ.Tree_Item.Kind(child) == PRJ_ITEM_STAGE) ++stages;
    PRE_Resize_PROC(PRE.PROC, stages);
    for (std::int32_t s = 1; s <= PRE.PROC.Count(); ++s) PRE.PROC(s).nMODL = 0;
    Log_Write_Values("Menu_Popup_PRE_Extract_Caret", {static_cast<double>(stages)});
    std::int32_t s = 0, r = 0;
    Stage_Model_Lists_Walk(shape, 1, s, r);
    PRE_Resize_PROC(PRE.PROC, s);
    // Each record names the window that shows its stage now: after a stage before it was deleted,
    // its window was renumbered while the records kept their places.
    for (std::int32_t k = 1; k <= PRE.nPROC; ++k) {
        const std::int32_t doc = Stage_Document(k);
        PRE.PROC(k).iMDI = doc;
        PRE.PROC(k).hMDI = doc != 0 ? MDI.MDI_Table(doc).hWnd : 0;
    }
    // A separate loop, so every record names its window before any view is fitted.
    for (std::int32_t k = 1; k <= PRE.nPROC; ++k) MDI_Refresh_Document(k);
    Log_Write_Values("Menu_Popup_PRE_Extract_Child", {static_cast<double>(PRE.nPROC)});
}

// Continues from the caller's counters and grows the records when needed; it neither shrinks them
// nor links windows.
void PRE_Extract_Walk(std::int32_t entry, std::int32_t& stage, std::int32_t& model) {
    PRJ_Tree_Shape shape;
    PRJ_Tree_Shape_Build(PRJ.Tree_Item, shape);
    Stage_Model_Lists_Walk(shape, entry, stage, model);
}

void MDI_Refresh_Document(std::int32_t stage) {
    const std::int32_t doc = Stage_Document(stage);
    if (doc != 0 && Acts().Fit) Acts().Fit(doc);
}

void MDI_Shift_Stage_Windows(std::int32_t first, std::int32_t last) {
    if (last < first) return;
    const std::int32_t n = last - first + 1;
    const std::int32_t docs = std::min(MDI.nMDI, MDI.MDI_Table.Count());
    const std::int32_t stages = std::min(PRE.nPROC, PRE.PROC.Count());
    // Each stage record once, whichever of its documents names it.
    std::vector<char> done(static_cast<std::size_t>(std::max(stages, 0) + 1), 0);
    for (std::int32_t j = 1; j <= docs; ++j) {
        const Window_View& v = MDI.MDI_Table(j);
        if (v.Kind != MDI_KIND_PREPROCESSING || v.Index < 1 || v.Index > stages) continue;
        // When two documents show one stage, its record must still move once only. With documents
        // 3 to 4 leaving, iMDI 6 becomes 4; a second turn would find 4 in the range and clear it.
        if (done[static_cast<std::size_t>(v.Index)]) continue;
        done[static_cast<std::size_t>(v.Index)] = 1;
        PROC& stage = PRE.PROC(v.Index);
        const std::int32_t d = stage.iMDI;
        if (d >= first && d <= last) {
            stage.iMDI = 0;
            stage.hMDI = 0;
        } else if (d > last) {
            // The window itself lives on, so hMDI stays and only the position drops.
            stage.iMDI = d - n;
        }
    }
}

// Stops at the first usable window, even when later stages list the model as well.
void PRE_Show_Item_Window(std::int32_t kind, std::int32_t ordinal) {
    const std::int32_t stages = std::min(PRE.nPROC, PRE.PROC.Count());
    const std::int32_t docs = std::min(MDI.nMDI, MDI.MDI_Table.Count());
    for (std::int32_t s = 1; s <= stages; ++s) {
        const PROC& stage = PRE.PROC(s);
        const std::int32_t d = stage.iMDI;
        // A window that no longer exists has left the table or holds another window.
        if (stage.hMDI == 0 || d < 1 || d > docs || MDI.MDI_Table(d).hWnd != stage.hMDI) continue;
        const std::int32_t entries = std::min(stage.nMODL, stage.Models.Count());
        bool listed = false;
        for (std::int32_t e = 1; e <= entries && !listed; ++e)
            listed = stage.Models(e).Kind == kind && stage.Models(e).Index == ordinal;
        if (!listed) continue;
        // Without a display copy the facing step is skipped, and the window is still fitted and
        // shown.
        if (Model* body = Display_Model(kind, ordinal); body && Acts().Facing) Acts().Facing(d, *body);
        if (Acts().Fit) Acts().Fit(d);
        if (Acts().Show) Acts().Show(d, true);
        return;
    }
}
