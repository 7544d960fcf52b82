/*
 * Turns the shape held in AutoShape into the texts and codes of a project tree item or a workspace
 * list row. The Rename functions start from a document number, find its window entry and hand that
 * entry's Sub_Kind, Index and Item to the Name functions, which fill the table fields; the tree or
 * the list is then updated. Both Name functions read the shared AutoShape record, so its Mode,
 * Shape and X1 must be set before the call.
 */
#include "model/workspace/auto_shape_names.h"

#include "model/conditions/tree_item_labels.h"
#include "model/dxf/autoedit_state.h"
#include "model/records/workspace_rows.h"
#include "model/shell/window_table.h"
#include "model/tree/material_item_commands.h"
#include "model/tree/result_insert.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The name followed by one zero character, blank-padded into the field.
template <std::size_t L> void Store_Name(Fixed_Text<L>& field, std::string_view name) {
    std::string text(name);
    text.push_back('\0');
    field.Set(text);
}

// The number is 1-based: document 1 is the element at Lower(). The pointer refers into the window
// table itself and is null for a number that is no document, so callers test it first.
const Window_View* Document(std::int32_t doc) {
    if (!AutoEdit_Is_Document(doc)) return nullptr;
    return &MDI.MDI_Table(MDI.MDI_Table.Lower() + doc - 1);
}

} // namespace

std::int32_t AutoShape_Shape_Of(std::int32_t source, std::int32_t mode, double x1) {
    // Source is tested before mode, so source 2 with mode 2 is still a sphere.
    if (source == 2) return AUTOSHAPE_SPHERE;
    if (source == 3) return AUTOSHAPE_ELLIPTIC_CYLINDER;
    if (mode == 2) return AUTOSHAPE_BOX;
    // The comparison is strict and ignores the sign: x1 of -5 gives a pipe, exactly 0.0001 a
    // cylinder.
    return std::fabs(x1) > 0.0001 ? AUTOSHAPE_CYLINDRICAL_PIPE : AUTOSHAPE_CIRCULAR_CYLINDER;
}

std::string_view AutoShape_Model_Name(std::int32_t mode, std::int32_t shape, double x1) {
    return Model_Shape_Name(mode, shape, x1);
}

void AutoShape_Name_PRJ_Item(std::int32_t item_kind, std::int32_t ordinal, std::int32_t item,
                             PRJ_Tree_Item& table) {
    const std::string_view name = AutoShape_Model_Name(AutoShape.Mode, AutoShape.Shape, AutoShape.X1);
    if (name.empty()) return;
    const std::int32_t lower = table.Name.Lower();
    // The arrays have separate counts, so the shortest sets the limit: with counts 5, 5 and 4,
    // item 5 is refused before anything is written.
    if (item < 1 || item > std::min({table.Name.Count(), table.Kind.Count(), table.Ordinal.Count()})) return;
    Store_Name(table.Name(lower + item - 1), name);
    table.Kind(table.Kind.Lower() + item - 1) = item_kind;
    table.Ordinal(table.Ordinal.Lower() + item - 1) = ordinal;
}

void AutoShape_Name_WSP_Row(std::int32_t item_kind, std::int32_t ordinal, std::int32_t row,
                            WSP_List_Record& list) {
    const std::string_view name = AutoShape_Model_Name(AutoShape.Mode, AutoShape.Shape, AutoShape.X1);
    if (name.empty()) return;
    if (row < 1 || row > std::min({list.Name.Count(), list.Kind.Count(), list.Index.Count(),
                                   list.Note.Count(), list.Type.Count()}))
        return;
    Store_Name(list.Name(list.Name.Lower() + row - 1), name);
    list.Kind(list.Kind.Lower() + row - 1) = item_kind;
    list.Index(list.Index.Lower() + row - 1) = ordinal;
    Store_Name(list.Note(list.Note.Lower() + row - 1), "Auto shape");
    Store_Name(list.Type(list.Type.Lower() + row - 1), "Model");
}

void AutoShape_Rename_PRJ_Item(std::int32_t doc) {
    const Window_View* v = Document(doc);
    if (!v) return;
    const std::int32_t item = v->Item;
    AutoShape_Name_PRJ_Item(v->Sub_Kind, v->Index, item);
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    // Checked again because the naming step returns silently for an item out of range, and Node
    // and ID have counts of their own.
    if (item < 1 || item > std::min(t.Node.Count(), t.ID.Count())) return;
    PRJ_Tree_Target target{t.Node(t.Node.Lower() + item - 1), t.ID(t.ID.Lower() + item - 1)};
    PRJ_Tree_Update_Item(target);
}

void AutoShape_Rename_WSP_Row(std::int32_t doc) {
    const Window_View* v = Document(doc);
    if (!v) return;
    AutoShape_Name_WSP_Row(v->Sub_Kind, v->Index, v->Item);
    WSP_List_Refresh();
}
