#include "model/conditions/condition_item_labels.h"

#include "base/text_helpers.h"
#include "model/conditions/condition_record_copies.h"
#include "model/conditions/press_row_texts.h"
#include "model/records/library_browser.h"
#include "model/records/project_record.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// Entry number of the item whose own id is `item`, or 0 when the table does not hold it.
int Entry_Of(std::int32_t item) {
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    const int i = item + 1;
    const int extent = std::min({t.Name.Count(), t.Kind.Count(), t.Expanded.Count()});
    if (item < 0 || i > t.nItem || i > extent) return 0;
    return i;
}

// The label the press step stored last, kept for a motion type that composes none.
PRJ_Item_Label Last_Press_Label;

} // namespace

std::string PRJ_Item_Value_Text(double value) { return Trimmed_Fixed_Text(value, 5); }

void Press_Item_Texts(std::int32_t item) { Press_Item_Texts(item, LIB.Press); }

void Press_Item_Texts(std::int32_t item, const Press& press) {
    const int i = Entry_Of(item);
    if (i == 0) return;
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    // The same kind and summary as the press's workspace row.
    const std::optional<Press_Row_Texts> texts = Press_Row_Of(press);
    if (press.FromLibrary == 1) {
        Last_Press_Label = PRJ_Label_Named(press.Name);
    } else if (texts) {
        Last_Press_Label = PRJ_Label_Text(texts->Name);
    }
    t.Name(i) = Last_Press_Label;
    if (texts) t.Kind(i) = texts->Kind;
    t.Expanded(i) = 1;
}

void PRJ_Friction_Item_Label(std::int32_t item) { PRJ_Friction_Item_Label(item, LIB.Friction); }

void PRJ_Friction_Item_Label(std::int32_t item, const Friction& friction) {
    const int i = Entry_Of(item);
    if (i == 0) return;
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    const Friction_Row_Texts row = Friction_Row_Of(friction);
    t.Name(i) = friction.FromLibrary == 1 ? PRJ_Label_Named(friction.Name) : PRJ_Label_Text(row.Name);
    t.Kind(i) = row.Kind;
    t.Expanded(i) = 1;
}
