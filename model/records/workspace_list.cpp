#include "model/records/workspace_list.h"

#include "base/natural_order.h"

#include <algorithm>
#include <numeric>
#include <span>
#include <string_view>

std::int32_t WSP_Sort_Direction = -1;

namespace {

// Names compare as they show: up to their zero, without the blanks that pad the field.
int Compare(std::string_view a, std::string_view b) {
    int result = 2;
    Compare_Names_Natural(std::span<const char>(a.data(), a.size()),
                          std::span<const char>(b.data(), b.size()), result);
    return result;
}

// Moves the rows of every column into the order given (order[k] = the row that goes to first + k).
template <class Column>
void Permute(Column& column, std::int32_t first, const std::vector<std::int32_t>& order) {
    std::vector<typename Column::Element> moved;
    moved.reserve(order.size());
    for (const std::int32_t r : order) moved.push_back(column(r));
    for (std::size_t k = 0; k < order.size(); ++k) column(first + static_cast<std::int32_t>(k)) = moved[k];
}

} // namespace

void WSP_List_Sort_Range(WSP_List_Record& list, std::int32_t direction, std::int32_t first, std::int32_t last,
                         std::int32_t& status, std::vector<std::int32_t>* from) {
    const std::int32_t rows = std::min({list.nList, list.Name.Count(), list.Kind.Count(), list.Index.Count(),
                                        list.Note.Count(), list.Type.Count()});
    if (from) {
        from->resize(static_cast<std::size_t>(std::max(rows, 0)));
        std::iota(from->begin(), from->end(), 1);
    }
    first = std::max(first, 1);
    last = std::min(last, rows);
    if (last - first < 1) return;

    const std::size_t n = static_cast<std::size_t>(last - first + 1);
    std::vector<std::string_view> type(n), name(n);
    for (std::size_t k = 0; k < n; ++k) {
        type[k] = list.Type(first + static_cast<std::int32_t>(k)).View();
        name[k] = list.Name(first + static_cast<std::int32_t>(k)).View();
    }
    std::vector<std::int32_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    const int before = direction == 1 ? 1 : 3;
    // Type first, then name; a stable sort keeps equal rows, and so the user's choice, in place.
    std::stable_sort(order.begin(), order.end(), [&](std::int32_t a, std::int32_t b) {
        int r = Compare(type[static_cast<std::size_t>(a)], type[static_cast<std::size_t>(b)]);
        if (r == 2) r = Compare(name[static_cast<std::size_t>(a)], name[static_cast<std::size_t>(b)]);
        return r == before;
    });
    for (std::int32_t& r : order) r += first;
    Permute(list.Name, first, order);
    Permute(list.Kind, first, order);
    Permute(list.Index, first, order);
    Permute(list.Note, first, order);
    Permute(list.Type, first, order);
    if (from) std::copy(order.begin(), order.end(), from->begin() + (first - 1));
    status = 1;
}

std::vector<std::int32_t> WSP_List_Sort(std::int32_t column) {
    WSP_List_Record& list = WSP.WSP_List;
    if (column != 0 || list.nList < 2) return {};
    WSP_Sort_Direction = -WSP_Sort_Direction;
    std::vector<std::int32_t> from;
    std::int32_t status = 0;
    WSP_List_Sort_Range(list, WSP_Sort_Direction, 1, list.nList, status, &from);
    if (status != 1) return {};
    if (WSP.SelRow >= 1) {
        const auto at = std::find(from.begin(), from.end(), WSP.SelRow);
        if (at != from.end()) WSP.SelRow = static_cast<std::int32_t>(at - from.begin()) + 1;
    }
    return from;
}

WSP_Row_Family WSP_Row_Family_Of(std::int32_t kind) {
    if (kind >= 30 && kind <= 33) return WSP_Row_Family::Model;
    if (kind >= 50 && kind <= 53) return WSP_Row_Family::Material;
    if (kind >= 60 && kind <= 65) return WSP_Row_Family::Press;
    if (kind >= 70 && kind <= 73) return WSP_Row_Family::Friction;
    if (kind == 80) return WSP_Row_Family::HeatWPCS;
    if (kind == 81) return WSP_Row_Family::HeatDIES;
    if (kind >= 90 && kind <= 97) return WSP_Row_Family::TypeDIES;
    return WSP_Row_Family::None;
}

namespace {

template <class Records>
void Name_Record(Records& records, std::int32_t count, std::int32_t index, const Fixed_Text<80>& name) {
    if (index < 1 || index > std::min(count, records.Count())) return;
    records(index).Name = name;
    records(index).FromLibrary = 1;
}

} // namespace

bool WSP_List_Store_Name(std::int32_t row, std::string_view text) {
    WSP_List_Record& list = WSP.WSP_List;
    const std::int32_t r = row + 1;
    if (r < 1 || r > std::min({list.nList, list.Name.Count(), list.Kind.Count(), list.Index.Count()}))
        return false;
    // At most 79 bytes: the field keeps room for its closing zero.
    std::size_t n = std::min<std::size_t>(text.size(), WSP_TEXT_LENGTH - 1);
    if (n < text.size())
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    const Fixed_Text<WSP_TEXT_LENGTH> name(text.substr(0, n));
    list.Name(r) = name;
    const std::int32_t index = list.Index(r);
    switch (WSP_Row_Family_Of(list.Kind(r))) {
    case WSP_Row_Family::Model:
        if (index >= 1 && index <= std::min(WSP.nModel, WSP_Model.Count())) {
            WSP_Model(index).Name = name;
            WSP_Model(index).Name_Flag = 1;
        }
        break;
    case WSP_Row_Family::Material:
        Name_Record(WSP.Material, WSP.nMaterial, index, name);
        break;
    case WSP_Row_Family::Press:
        Name_Record(WSP.Press, WSP.nPress, index, name);
        break;
    case WSP_Row_Family::Friction:
        Name_Record(WSP.Friction, WSP.nFriction, index, name);
        break;
    case WSP_Row_Family::HeatWPCS:
        Name_Record(WSP.HeatWPCS, WSP.nHeatWPCS, index, name);
        break;
    case WSP_Row_Family::HeatDIES:
        Name_Record(WSP.HeatDIES, WSP.nHeatDIES, index, name);
        break;
    case WSP_Row_Family::TypeDIES:
        Name_Record(WSP.TypeDIES, WSP.nTypeDIES, index, name);
        break;
    case WSP_Row_Family::None:
        break;
    }
    return true;
}
