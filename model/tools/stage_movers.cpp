/*
 * Turns a stage's entry list into the bodies a positioning tool acts on. A first pass over the
 * entries finds which die families have a selection, a second applies the rule to each entry and
 * looks up its model, and the symmetry planes are appended last. Input comes from the global PRE,
 * PRJ and Tool records, with counts cut to the array sizes before indexing. Movers point into the
 * PRE arrays, so they must not be kept across a resize of these.
 */
#include "model/tools/stage_movers.h"

#include "model/records/preprocessor_module.h"
#include "model/records/project_record.h"
#include "model/records/project_tree_items.h"
#include "model/records/tool_module.h"
#include "model/stages/project_stage_search.h"

#include <algorithm>

namespace {

std::int32_t Stage_Movers_Stage_Count() { return std::min(PRE.nPROC, PRE.PROC.Count()); }

// The family of a list entry's kind; false for any other kind.
bool Stage_Movers_Family_Of(std::int32_t kind, PRE_Family& f) {
    // On false f is left unset, so callers test the result before they read f. Kind 35 gives
    // Upper_Die, 42 gives false.
    if (kind >= 30 && kind <= 33)
        f = PRE_Family::Workpiece;
    else if (kind >= 34 && kind <= 37)
        f = PRE_Family::Upper_Die;
    else if (kind >= 38 && kind <= 41)
        f = PRE_Family::Lower_Die;
    else
        return false;
    return true;
}

} // namespace

Model* PRE_Family_Model(PRE_Family f, std::int32_t i) {
    Model_Array* a = nullptr;
    std::int32_t count = 0;
    switch (f) {
    case PRE_Family::Workpiece:
        a = &PRE.WPCS, count = PRE.nWPCS;
        break;
    case PRE_Family::Upper_Die:
        a = &PRE.UDIE, count = PRE.nUDIE;
        break;
    case PRE_Family::Lower_Die:
        a = &PRE.LDIE, count = PRE.nLDIE;
        break;
    case PRE_Family::Symmetry:
        a = &PRE.SYMM, count = PRE.nSYMM;
        break;
    }
    // With nUDIE 3 but only two elements in the array, i = 3 gives nullptr.
    return i >= 1 && i <= std::min(count, a->Count()) ? &(*a)(i) : nullptr;
}

namespace {

// Whether a die of a family moves: chain half 0 the selected ones, 1 all once one of the stage's is
// selected, any other half none.
bool Die_Moves(bool family_selected, std::int16_t chain, std::int32_t selected) {
    return family_selected && ((chain == 0 && selected != 0) || chain == 1);
}

} // namespace

std::vector<PRE_Mover> PRE_Stage_Movers(std::int32_t stage, PRE_Movers_Rule rule) {
    std::vector<PRE_Mover> movers;
    if (stage < 1 || stage > Stage_Movers_Stage_Count()) return movers;
    const PROC& s = PRE.PROC(stage);
    const int n = std::min(s.nMODL, s.Models.Count());
    // Collected before any entry is judged, because a chained die may precede the selected one:
    // with upper half 1 and only the second upper die selected, the first must move too.
    bool upper = false, lower = false;
    for (int i = 1; i <= n; ++i) {
        PRE_Family f;
        if (s.Models(i).Select == 0 || !Stage_Movers_Family_Of(s.Models(i).Kind, f)) continue;
        upper = upper || f == PRE_Family::Upper_Die;
        lower = lower || f == PRE_Family::Lower_Die;
    }
    // Example: 65536 has high half 1 and low half 0, so the upper dies move together and the lower
    // dies singly.
    const std::int32_t chain = Tool.Positioner_State.Chain;
    bool workpiece = false;
    for (int i = 1; i <= n; ++i) {
        const PRE_Stage_Model& e = s.Models(i);
        PRE_Family f;
        if (!Stage_Movers_Family_Of(e.Kind, f)) continue;
        bool moves = false;
        if (rule == PRE_Movers_Rule::Shown)
            moves = Model_Word_Low(e.Display_Word) >= 0;
        else if (f == PRE_Family::Workpiece)
            moves = e.Select != 0;
        else if (f == PRE_Family::Upper_Die)
            moves = Die_Moves(upper, Model_Word_High(chain), e.Select);
        else
            moves = Die_Moves(lower, Model_Word_Low(chain), e.Select);
        Model* body = moves ? PRE_Family_Model(f, e.Index) : nullptr;
        // An entry without a model is dropped before the workpiece flag is set, so it cannot bring
        // the planes along.
        if (body == nullptr) continue;
        movers.push_back({f, e.Index, body});
        workpiece = workpiece || f == PRE_Family::Workpiece;
    }
    if (workpiece && stage == PRE_Plane_Stage())
        for (std::int32_t k = 1; k <= std::min(PRE.nSYMM, PRE.SYMM.Count()); ++k)
            movers.push_back({PRE_Family::Symmetry, k, &PRE.SYMM(k)});
    return movers;
}

std::int32_t PRE_Selected_Stage() {
    std::int32_t last = 0;
    for (std::int32_t k = 1; k <= Stage_Movers_Stage_Count(); ++k) {
        const PROC& s = PRE.PROC(k);
        for (int i = 1; i <= std::min(s.nMODL, s.Models.Count()); ++i) {
            PRE_Family f;
            // There is no early exit, so a later stage replaces an earlier one: selections in
            // stages 2 and 4 give 4.
            if (s.Models(i).Select != 0 && Stage_Movers_Family_Of(s.Models(i).Kind, f)) last = k;
        }
    }
    return last;
}

std::int32_t PRE_Plane_Stage() {
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    const std::int32_t n = std::min({t.nItem, t.Kind.Count(), t.Ordinal.Count()});
    for (std::int32_t i = 1; i <= n; ++i) {
        if (t.Kind(i) != PRJ_ITEM_SYMMETRY || t.Ordinal(i) < 1) continue;
        const std::int32_t stage = Find_Stage_Above(i);
        // Find_Stage_Above yields a tree entry, whose ordinal is the stage number. An entry out of
        // range lets the search go on to the next symmetry item.
        if (stage >= 1 && stage <= n) return t.Ordinal(stage);
    }
    return 1;
}
