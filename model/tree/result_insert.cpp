#include "model/tree/result_insert.h"

#include "model/stages/model_dimension.h"

#include "base/message_box.h"
#include "model/post_view/result_to_model.h"
#include "model/records/project_record.h"
#include "model/records/result_models.h"
#include "model/shell/shell_settings.h"
#include "model/tree/stage_inserts.h"
#include "model/tree/tree_texts.h"
#include "platform/hooks.h"
#include "platform/log.h"

#include <algorithm>
#include <string>

namespace {

// One target family: its item kinds, its project array with the count and resize routine, and the
// command's name for the log.
struct Result_Insert_Family {
    std::int32_t First;
    std::int32_t Last;
    Model_Array& Bodies;
    std::int32_t& Count;
    void (*Resize)(Model_Array&, std::int32_t);
    const char* Command;
};

Result_Insert_Family Result_Insert_Family_Of(std::int32_t first_kind) {
    if (first_kind == PRJ_ITEM_WPCS_MODEL)
        return {30, 33, PRJ.WPCS, PRJ.nWPCS, PRJ_Resize_WPCS, "Menu_Popup_PRJ_Insert_WPCS_from_PST"};
    if (first_kind == PRJ_ITEM_UDIE_MODEL)
        return {34, 37, PRJ.UDIE, PRJ.nUDIE, PRJ_Resize_UDIE, "Menu_Popup_PRJ_Insert_UDIE_from_PST"};
    return {38, 41, PRJ.LDIE, PRJ.nLDIE, PRJ_Resize_LDIE, "Menu_Popup_PRJ_Insert_LDIE_from_PST"};
}

// The body an extract entry (0-based) names: from the result-import buffer in a 2-D project, else
// from the post arrays; nullptr for an entry outside the list or a body its array does not hold.
const Model* Entry_Body(std::int32_t entry, std::int32_t& kind, std::int32_t& ordinal) {
    const PST_Extract_Lists& list = PST.Extract;
    const int rows = std::min({list.nItem, list.Kind.Count(), list.Index.Count(), list.Name.Count()});
    if (entry < 0 || entry >= rows) return nullptr;
    kind = list.Kind(entry + 1);
    ordinal = list.Index(entry + 1);
    const bool two_d = PRJ_Type_Is_2D(PRJ.Info.Type);
    const Model_Array* bodies = nullptr;
    std::int32_t count = 0;
    if (kind >= 30 && kind <= 33)
        bodies = two_d ? &SRF.WPCS : &PST.WPCS, count = two_d ? SRF.nWPCS : PST.nWPCS;
    else if (kind >= 34 && kind <= 37)
        bodies = two_d ? &SRF.UDIE : &PST.UDIE, count = two_d ? SRF.nUDIE : PST.nUDIE;
    else if (kind >= 38 && kind <= 41)
        bodies = two_d ? &SRF.LDIE : &PST.LDIE, count = two_d ? SRF.nLDIE : PST.nLDIE;
    if (!bodies || ordinal < 1 || ordinal > std::min(count, bodies->Count())) return nullptr;
    return &(*bodies)(ordinal);
}

bool Insert(PRJ_Tree_Target& group, std::int32_t entry, std::int32_t& model_index, std::int32_t first_kind) {
    model_index = 0;
    const Result_Insert_Family fam = Result_Insert_Family_Of(first_kind);
    const bool two_d = PRJ_Type_Is_2D(PRJ.Info.Type);
    std::int32_t kind = 0, ordinal = 0;
    const Model* body = Entry_Body(entry, kind, ordinal);

    // Refused before anything changes: an item must never point at an empty record, nor a stage at a
    // body of the other dimension.
    if (body && !Model_Dimension_Fits(body->Dim, PRJ_Stage_Dimension())) {
        Tell_Dimension_Refused(PRJ_Stage_Dimension(), {std::string(body->Name.View())}, true);
        if (two_d) SRF_Reset(SRF);
        return false;
    }
    if (!body || !Result_Body_Convertible(*body)) {
        if (body)
            Hook_Message_Box(Tree_Text(RESULT_INSERT_NOTHING_TEXT, "삽입할 것이 없습니다.", Language_Index),
                             MsgBox_Text_Of(MsgBox.Caption), MB_OK | MB_ICONINFORMATION);
        if (two_d) SRF_Reset(SRF);
        return false;
    }

    PRJ_Tree_Item& items = PRJ.Tree_Item;
    const std::int32_t parent = group.Param;
    group.Param = 0;
    const int rows =
        std::min({items.nItem, items.Kind.Count(), items.Parent_ID.Count(), items.Ordinal.Count()});
    int found = 0;
    for (int i = 1; i <= rows && found == 0; ++i)
        if (items.Parent_ID(i) == parent && items.Kind(i) >= fam.First && items.Kind(i) <= fam.Last)
            found = i;

    // A reused item must name a record of its array; a table that breaks this is left alone.
    if (found > 0 &&
        (items.Ordinal(found) < 1 || items.Ordinal(found) > std::min(fam.Count, fam.Bodies.Count()))) {
        Log_Write(std::string(fam.Command) + " item " + std::to_string(found) + " names no record");
        group.Param = parent;
        if (two_d) SRF_Reset(SRF);
        return false;
    }
    if (found > 0) group.Param = found - 1;
    Log_Write(std::string(fam.Command) + " " + std::to_string(found > 0 ? found - 1 : 0) + " " +
              std::to_string(kind));

    const PRJ_Item_Label label = PRJ_Label_Named(PST.Extract.Name(entry + 1));
    if (found == 0) {
        // The record index and the ordinal agree while every record of the family has its item.
        const std::int32_t ordinal_new = 1 + PRJ_Count_Items(items, fam.First, fam.Last);
        fam.Resize(fam.Bodies, fam.Count + 1);
        model_index = fam.Count;
        if (ordinal_new != model_index)
            Log_Write(std::string(fam.Command) + " ordinal " + std::to_string(ordinal_new) + " record " +
                      std::to_string(model_index));
        PRJ_Append_Item(items, label, fam.First, model_index, parent);
        items.Parent_Node(items.nItem) = group.Node;
    } else {
        items.Name(found) = label;
        items.Kind(found) = fam.First;
        model_index = items.Ordinal(found);
    }

    Model_From_Result_Body(*body, fam.Bodies(model_index), kind, ordinal);
    if (two_d) SRF_Reset(SRF);
    PRJ_Show_Model_Window(fam.First, group.Param); // after an append the parameter is 0
    group.Param = parent;
    return true;
}

} // namespace

bool Menu_Popup_PRJ_Insert_WPCS_from_PST(PRJ_Tree_Target& group, std::int32_t entry,
                                         std::int32_t& model_index, std::int32_t) {
    return Insert(group, entry, model_index, PRJ_ITEM_WPCS_MODEL);
}

bool Menu_Popup_PRJ_Insert_UDIE_from_PST(PRJ_Tree_Target& group, std::int32_t entry,
                                         std::int32_t& model_index, std::int32_t) {
    return Insert(group, entry, model_index, PRJ_ITEM_UDIE_MODEL);
}

bool Menu_Popup_PRJ_Insert_LDIE_from_PST(PRJ_Tree_Target& group, std::int32_t entry,
                                         std::int32_t& model_index, std::int32_t) {
    return Insert(group, entry, model_index, PRJ_ITEM_LDIE_MODEL);
}

bool PRJ_Insert_Result_Body(PRJ_Tree_Target& group, std::int32_t entry, std::int32_t& model_index,
                            std::int32_t kind) {
    model_index = 0;
    if (kind >= 30 && kind <= 33) return Menu_Popup_PRJ_Insert_WPCS_from_PST(group, entry, model_index, kind);
    if (kind >= 34 && kind <= 37) return Menu_Popup_PRJ_Insert_UDIE_from_PST(group, entry, model_index, kind);
    if (kind >= 38 && kind <= 41) return Menu_Popup_PRJ_Insert_LDIE_from_PST(group, entry, model_index, kind);
    return false;
}
