/*
 * Builds the per-stage body lists by a depth-first walk over a snapshot of the project tree's
 * child lists. PST_Extract_List_Update first sizes the stage records and zeroes their counts,
 * because the walk stores entries only for stages that already have a record. Five running
 * counters pass by reference through the recursion, so a stage item changes the meaning of what is
 * visited after it, and Add_Entry turns the counters into a stored entry. The other two public
 * functions take a snapshot of their own when called and use the same helpers.
 */
#include "model/post_view/post_stage_lists.h"

#include "mesh/color_module.h"
#include "mesh/model_record.h"
#include "model/post_view/color_maps.h"
#include "model/post_view/post_window_upkeep.h"
#include "model/records/post_record.h"
#include "model/records/project_record.h"
#include "model/records/project_tree_shape.h"
#include "platform/log.h"

#include <algorithm>

namespace {

bool In(std::int32_t k, std::int32_t first, std::int32_t last) { return k >= first && k <= last; }
bool Is_Model(std::int32_t kind) { return In(kind, 30, 41); }
bool Is_Group(std::int32_t kind) { return In(kind, 10, 15); }

// Slot 0 of shape.Children is not used, and a number outside the list gives one shared empty list,
// so callers can loop without a check. The reference points into shape, which must outlive it.
const std::vector<std::int32_t>& Children(const PRJ_Tree_Shape& shape, std::int32_t entry) {
    static const std::vector<std::int32_t> none;
    return entry >= 1 && entry < static_cast<std::int32_t>(shape.Children.size()) ? shape.Children[entry]
                                                                                  : none;
}

// Stops at the first model found. The entry itself is not tested, so a model item with no models
// below it gives false.
bool Has_Model(const PRJ_Tree_Shape& shape, std::int32_t entry) {
    for (const std::int32_t child : Children(shape, entry))
        if (Is_Model(PRJ.Tree_Item.Kind(child)) || Has_Model(shape, child)) return true;
    return false;
}

// The family of an item: 0 workpieces, 1 upper dies, 2 lower dies (groups and models alike).
int Family(std::int32_t kind) {
    if (kind == 10 || kind == 11 || In(kind, 30, 33)) return 0;
    if (kind == 12 || kind == 13 || In(kind, 34, 37)) return 1;
    // Whatever was not matched lands here, so the function suits only group and model kinds: 14,
    // 15 and 38 to 41 give 2.
    return 2;
}

// The entry an item adds: its model's colour and box, or the values of a group without a model.
void Fill_Entry(PST_Stage_Model& e, std::int32_t kind, std::int32_t ordinal, std::int32_t number) {
    static constexpr std::int32_t KIND[3] = {30, 34, 38};
    const int family = Family(kind);
    e.Reserved = 0; // not highlighted
    e.Kind = KIND[family];
    e.Index = number;
    e.Display_Word = family == 0 ? Model_Word(3, -1) : Model_Word(1, 1);
    e.Display_Word_2 = e.Display_Word;
    e.Display_Word_3 = 0;
    const Model_Array* bodies[3] = {&PRJ.WPCS, &PRJ.UDIE, &PRJ.LDIE};
    const std::int32_t counts[3] = {PRJ.nWPCS, PRJ.nUDIE, PRJ.nLDIE};
    const Model* body = nullptr;
    // A group comes with ordinal 0, and an ordinal beyond the count or the array is treated the
    // same way: body stays null and the entry gets the values of a group without a model.
    if (Is_Model(kind) && ordinal >= 1 && ordinal <= std::min(counts[family], bodies[family]->Count()))
        body = &(*bodies[family])(ordinal);
    if (family == 0) {
        // A workpiece model's fourth byte is left as the list held it.
        e.Color[0] = e.Color[1] = e.Color[2] = Color_No_Value;
        if (!body) e.Flag = static_cast<std::uint8_t>(Color.Alpha & 0xFF);
    } else if (body) {
        // The model's fourth colour byte goes into Flag, because the entry keeps it apart from the
        // three in Color.
        std::copy(body->Color, body->Color + 3, e.Color);
        e.Flag = body->Color[3];
    } else {
        e.Color[0] = e.Color[1] = e.Color[2] = 255;
        e.Flag = static_cast<std::uint8_t>(Color.Alpha & 0xFF);
    }
    if (body)
        std::copy(body->Range, body->Range + 6, e.Range);
    else
        std::fill(e.Range, e.Range + 6, 0.0);
}

void Add_Entry(std::int32_t kind, std::int32_t ordinal, std::int32_t s, std::int32_t& r, std::int32_t& w,
               std::int32_t& u, std::int32_t& l) {
    std::int32_t* counter[3] = {&w, &u, &l};
    // Counted before the stage is checked, so numbering goes on even where nothing is stored. With
    // one workpiece and one upper die already listed, a second upper die gets number 2 and place r
    // = 3.
    const std::int32_t number = ++*counter[Family(kind)];
    ++r;
    if (s < 1 || s > std::min(PST.nPROC, PST.PROC.Count())) return;
    PST_Stage& stage = PST.PROC(s);
    // The spare room saves a resize per entry: an empty list that needs entry 1 grows to 11 and is
    // next resized at r = 12.
    if (stage.Models.Count() < r) PST_Resize_Model_List(stage.Models, r + 10);
    Fill_Entry(stage.Models(r), kind, ordinal, number);
    stage.nMODL = r;
}

void Post_Stage_Lists_Walk(const PRJ_Tree_Shape& shape, std::int32_t entry, std::int32_t& s, std::int32_t& r,
                           std::int32_t& w, std::int32_t& u, std::int32_t& l) {
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    for (const std::int32_t child : Children(shape, entry)) {
        const std::int32_t kind = t.Kind(child);
        if (kind == PRJ_ITEM_STAGE) {
            ++s;
            r = w = u = l = 0;
        } else if (Is_Group(kind)) {
            // A group that holds a model is passed over, since the recursion below adds its
            // models; an entry for the group too would list the body twice.
            if (!Has_Model(shape, child)) Add_Entry(kind, 0, s, r, w, u, l);
        } else if (Is_Model(kind)) {
            Add_Entry(kind, t.Ordinal(child), s, r, w, u, l);
        }
        // Done for items of whatever kind, as models sit below groups and groups below stages. The
        // counters come back advanced, and the next sibling goes on from them.
        Post_Stage_Lists_Walk(shape, child, s, r, w, u, l);
    }
}

} // namespace

void PST_Extract_List_Update() {
    PRJ_Tree_Shape shape;
    PRJ_Tree_Shape_Build(PRJ.Tree_Item, shape);
    std::int32_t stages = 0;
    for (const std::int32_t child : Children(shape, 1))
        if (PRJ.Tree_Item.Kind(child) == PRJ_ITEM_STAGE) ++stages;
    PST_Resize_PROC(PST.PROC, stages);
    // Has to precede the walk, which sets nMODL only when it stores an entry: a stage without
    // bodies would otherwise keep the count of its former list.
    for (int s = 1; s <= PST.PROC.Count(); ++s) PST.PROC(s).nMODL = 0;
    Log_Write_Values("Menu_Popup_PST_Extract_Caret", {static_cast<double>(stages)});
    std::int32_t s = 0, r = 0, w = 0, u = 0, l = 0;
    Post_Stage_Lists_Walk(shape, 1, s, r, w, u, l);
    PST_Window_Zoom_Extents();
    Log_Write_Values("Menu_Popup_PST_Extract_Child", {static_cast<double>(PST.nPROC)});
}

void PST_Extract_Walk(std::int32_t entry, std::int32_t& s, std::int32_t& r, std::int32_t& w, std::int32_t& u,
                      std::int32_t& l) {
    PRJ_Tree_Shape shape;
    PRJ_Tree_Shape_Build(PRJ.Tree_Item, shape);
    Post_Stage_Lists_Walk(shape, entry, s, r, w, u, l);
}

void PRJ_Tree_Has_Model(std::int32_t entry, std::int32_t& flag) {
    // The flag is never set to 0 here, so a caller clears it before the first search and can then
    // gather several entries into one answer.
    if (flag == 1) return;
    PRJ_Tree_Shape shape;
    PRJ_Tree_Shape_Build(PRJ.Tree_Item, shape);
    if (Has_Model(shape, entry)) flag = 1;
}
