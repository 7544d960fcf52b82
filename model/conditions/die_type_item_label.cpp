/*
 * Composes the label of a die-type tree entry and writes it into PRJ.Tree_Item with the entry's
 * kind and expanded flag. PRJ_TypeDIES_Label takes its data from the shared record LIB.TypeDIES,
 * so that must be filled before the call. The text itself comes from PRJ_TypeDIES_Label_For, which
 * reads the tree only to number the grouped kinds.
 */
#include "model/conditions/die_type_item_label.h"

#include "model/conditions/condition_item_labels.h"
#include "model/records/library_browser.h"
#include "model/records/project_record.h"

#include <algorithm>
#include <string>

namespace {

// Entries 1 to n - 1 whose kind lies in first..last.
std::int32_t Count_Before(const PRJ_Tree_Item& t, std::int32_t n, std::int32_t first, std::int32_t last) {
    std::int32_t count = 0;
    // Stopping before n keeps an entry from counting itself when it is labelled again. With kinds
    // 91, 94, 92 ahead of n = 4, the range 91 to 92 gives 2, so the label becomes
    // "Back-Pressure3".
    for (std::int32_t i = 1; i < n; ++i)
        if (t.Kind(i) >= first && t.Kind(i) <= last) ++count;
    return count;
}

} // namespace

PRJ_Item_Label PRJ_TypeDIES_Label_For(const TypeDIES& record, int type, std::int32_t entry) {
    // Word and the group a running number counts over (first 0: a value label).
    struct Text {
        const char* Word;
        std::int32_t First, Last;
    };
    static constexpr Text texts[] = {{"k=", 0, 0},       {"Back-Pressure", 91, 92}, {"Back-Pressure", 91, 92},
                                     {"F=", 0, 0},       {"Sliding", 94, 94},       {"Sticking", 95, 95},
                                     {"Binder", 96, 97}, {"Binder", 96, 97}};
    if (record.FromLibrary == 1) return PRJ_Label_Named(record.Name);
    const Text& text = texts[std::clamp(type, 1, 8) - 1];
    if (text.First == 0) {
        const double value = type == 1 ? record.SpringData[0] : record.SpringData[1];
        return PRJ_Label_Text(std::string(text.Word) + PRJ_Item_Value_Text(value));
    }
    const std::int32_t number = Count_Before(PRJ.Tree_Item, entry, text.First, text.Last) + 1;
    return PRJ_Label_Text(std::string(text.Word) + PRJ_Number_Text(number));
}

void PRJ_TypeDIES_Label(std::int32_t item) {
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    const std::int32_t n = item + 1;
    // The columns' own extents bound n as well as nItem, because all three are written by index
    // below.
    const int extent = std::min({t.Name.Count(), t.Kind.Count(), t.Expanded.Count()});
    if (item < 0 || n > t.nItem || n > extent) return;
    const int type = LIB.TypeDIES.TypeDIESModel;
    if (type >= 1 && type <= 8) {
        t.Name(n) = PRJ_TypeDIES_Label_For(LIB.TypeDIES, type, n);
        t.Kind(n) = 89 + type;
    }
    t.Expanded(n) = 1;
}
