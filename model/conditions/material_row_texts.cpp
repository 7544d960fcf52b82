/*
 * Turns a material record into the cells of its workspace list row, first as a plain value and
 * then written into the list. The composing step works from its arguments; the filling step feeds
 * it the working material and the row's present kind, then stores the result in the one-based list
 * columns.
 */
#include "model/conditions/material_row_texts.h"

#include "model/conditions/tree_item_labels.h"
#include "model/records/project_update_items.h"
#include "model/records/workspace_module.h"

#include <string_view>

namespace {

std::string_view Named_Note(std::int32_t model) {
    switch (model) {
    case 1:
    case 3:
    case 4:
    case 8:
    case 10:
    case 13:
    case -1:
    case -3:
    case -4:
        return "Cold";
    case 2:
    case 5:
    case 6:
    case 7:
    case 16:
    case -2:
        return "Hot";
    default:
        return "????";
    }
}

std::string_view Formula_Note(std::int32_t model) {
    switch (model) {
    case 1:
    case 3:
    case 4:
    case 8:
    case 13:
    case -1:
    case -3:
    case -4:
        return "Cold";
    case 2:
    case 5:
    case 6:
    case 7:
    case 16:
    case -2:
        return "Hot";
    case 101:
        return "Cold/Hot";
    default:
        return "????";
    }
}

} // namespace

WSP_Material_Row WSP_Material_Row_Of(const Material& m, std::int32_t old_kind) {
    const std::int32_t model = m.PlasticityModel;
    WSP_Material_Row row;
    const bool die = old_kind >= 52;
    // The old kind decides between the plain and the die pair, the model decides cold or hot
    // afresh: an old 53 with a cold model becomes 52.
    row.Kind = (die ? 52 : 50) + (PRJ_Material_Model_Alt(model) ? 1 : 0);
    row.Type = "Material";
    if (m.FromLibrary == 1) {
        row.Name = std::string(m.Name.View());
        row.Note = std::string(Named_Note(model));
    } else {
        row.Name =
            PRJ_Material_Formula_Text(model, m.FormConstants[0], m.FormConstants[1], m.FormConstants[2]);
        row.Note = std::string(Formula_Note(model));
    }
    return row;
}

void WSP_Material_Row_Text(std::int32_t row) {
    WSP_List_Record& list = WSP.WSP_List;
    const std::int32_t n = row + 1;
    if (row < 0 || n < list.Name.Lower() || n > list.Name.Upper() || n > list.Kind.Upper() ||
        n > list.Note.Upper() || n > list.Type.Upper())
        return;
    const Material& m = WSP_Material_Work;
    // Must read the old kind before it is overwritten below. As 52 and 53 lead back to 52 or 53,
    // refilling a die row keeps it one.
    const WSP_Material_Row texts = WSP_Material_Row_Of(m, list.Kind(n));
    if (m.FromLibrary == 1)
        list.Name(n) = m.Name; // the whole 80-character name as the user gave it
    else
        list.Name(n).Set(texts.Name);
    list.Kind(n) = texts.Kind;
    list.Note(n).Set(texts.Note);
    list.Type(n).Set(texts.Type);
}
