/*
 * Builds the name, note, type and kind of a die-type row and stores them in the workspace list
 * WSP.WSP_List. TypeDIES_Row_Of composes the texts without changing the list, which it reads for
 * the running number; TypeDIES_Item_Texts checks the row, calls it and writes the result.
 */
#include "model/conditions/die_type_row_texts.h"

#include "model/conditions/condition_item_labels.h"
#include "model/records/workspace_module.h"

#include <algorithm>

namespace {

struct Row_Rule {
    const char* Word;        // name prefix: a value follows ("k=", "F=") or a running number
    std::int32_t First_Kind; // family counted for the running number; 0 for a value name
    std::int32_t Last_Kind;
    const char* Note;
};

// Indexed by die type - 1. The words and kind ranges match those in PRJ_TypeDIES_Label_For, so a
// change in one place makes the tree and the list name the same die type differently.
constexpr Row_Rule RULES[8] = {
    {"k=", 0, 0, "with Spring"},
    {"Back-Pressure", 91, 92, "with Back-Pressure vs. Time"},
    {"Back-Pressure", 91, 92, "with Back-Pressure vs. Distance"},
    {"F=", 0, 0, "with Force Limit"},
    {"Sliding", 94, 94, "Sliding"},
    {"Sticking", 95, 95, "Sticking"},
    {"Binder", 96, 97, "Binder vs. Time"},
    {"Binder", 96, 97, "Binder vs. Distance"},
};

} // namespace

bool TypeDIES_Row_Of(const TypeDIES& record, std::int32_t entry, TypeDIES_Row_Texts& texts) {
    const int type = record.TypeDIESModel;
    if (type < 1 || type > 8) {
        texts.Name = std::string(record.Name.View());
        texts.Note.clear();
        texts.Type = "Die";
        return false;
    }
    const Row_Rule& rule = RULES[type - 1];
    texts.Kind = 89 + type;
    texts.Note = rule.Note;
    texts.Type = "Die";
    if (record.FromLibrary == 1) {
        texts.Name = std::string(record.Name.View());
    } else if (rule.First_Kind == 0) {
        texts.Name = std::string(rule.Word) +
                     PRJ_Item_Value_Text(type == 1 ? record.SpringData[0] : record.SpringData[1]);
    } else {
        const WSP_List_Record& list = WSP.WSP_List;
        // The cap lets an entry just past the end be numbered without reading outside the column.
        // With kinds 96, 91, 97 and entry 4, a binder becomes "Binder3".
        const std::int32_t above = std::min(entry - 1, list.Kind.Upper());
        std::int32_t number = 1;
        for (std::int32_t i = list.Kind.Lower(); i <= above; ++i)
            if (list.Kind(i) >= rule.First_Kind && list.Kind(i) <= rule.Last_Kind) ++number;
        texts.Name = std::string(rule.Word) + std::to_string(number);
    }
    return true;
}

void TypeDIES_Item_Texts(const TypeDIES& work, std::int32_t row) {
    WSP_List_Record& list = WSP.WSP_List;
    const std::int32_t n = row + 1;
    // All four columns are checked before the first write, so a row is never left half updated.
    if (row < 0 || n < list.Name.Lower() || n > list.Name.Upper() || n > list.Kind.Upper() ||
        n > list.Note.Upper() || n > list.Type.Upper())
        return;
    TypeDIES_Row_Texts texts;
    // Preset because TypeDIES_Row_Of leaves Kind alone for an unknown die type; the struct's
    // default of 90 would otherwise overwrite the entry's kind.
    texts.Kind = list.Kind(n);
    TypeDIES_Row_Of(work, n, texts);
    if (work.FromLibrary == 1)
        list.Name(n) = work.Name; // the whole 80-character name as the user gave it
    else
        list.Name(n).Set(texts.Name);
    list.Kind(n) = texts.Kind;
    list.Note(n).Set(texts.Note);
    list.Type(n).Set(texts.Type);
}
