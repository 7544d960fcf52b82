#include "model/records/workspace_rows.h"

#include "model/records/workspace_list.h"
#include "model/records/workspace_module.h"
#include "model/shell/window_table.h"
#include "platform/hook_registry.h"
#include "platform/log.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

struct Workspace_Rows_Sinks {
    std::function<void()> Refresh;
    std::function<void(std::int32_t)> Select;
    std::function<void()> Show_Pane;
    std::function<void(std::int32_t)> Edit_Label;
    std::function<bool(std::int32_t)> Close_Model_Documents;
    std::function<void(std::int32_t)> Select_More;
};
Workspace_Rows_Sinks& The_Sinks() {
    static Workspace_Rows_Sinks sinks;
    return sinks;
}

void Workspace_Rows_Refresh() {
    if (The_Sinks().Refresh) The_Sinks().Refresh();
}
void Workspace_Rows_Select(std::int32_t row) {
    if (The_Sinks().Select) The_Sinks().Select(row);
}

int Rows_In_Use() {
    const WSP_List_Record& l = WSP.WSP_List;
    return std::max(0, std::min({l.nList, l.Name.Count(), l.Kind.Count(), l.Index.Count(), l.Note.Count(),
                                 l.Type.Count()}));
}

// Removes record `index` of one condition family; false when the index names none.
template <class Record>
bool Cut_Record(Typed_Array<Record>& records, std::int32_t& count, std::int32_t index,
                void (*remove)(Typed_Array<Record>&, std::int32_t&, std::int32_t, std::int32_t)) {
    if (index < 1 || index > std::min(count, records.Count())) return false;
    remove(records, count, index, index);
    return true;
}

// The body's documents close first; the later ones then show the bodies one place lower.
bool Cut_Model(std::int32_t index) {
    if (index < 1 || index > std::min(WSP.nModel, WSP_Model.Count())) return false;
    if (The_Sinks().Close_Model_Documents && !The_Sinks().Close_Model_Documents(index)) return false;
    for (int i = 0; i < std::min(MDI.nMDI, MDI.MDI_Table.Count()); ++i) {
        Window_View& v = MDI.MDI_Table(MDI.MDI_Table.Lower() + i);
        if (v.Kind == MDI_KIND_WORKSPACE && WSP_Row_Family_Of(v.Sub_Kind) == WSP_Row_Family::Model &&
            v.Index > index)
            --v.Index;
    }
    WSP_Delete_Model(WSP_Model, index, index);
    return true;
}

// Every workspace document remembers the list entry of the row it shows; the entries after a removed
// row move up by one, whatever the kind of the removed row.
void Follow_Removed_Entry(std::int32_t entry) {
    for (int i = 0; i < std::min(MDI.nMDI, MDI.MDI_Table.Count()); ++i) {
        Window_View& v = MDI.MDI_Table(MDI.MDI_Table.Lower() + i);
        if (v.Kind == MDI_KIND_WORKSPACE && v.Item > entry) --v.Item;
    }
}

} // namespace

void WSP_List_Reselect() {
    const std::int32_t row = WSP.SelRow;
    if (row < 1) return;
    WSP.SelRow = 0;
    if (row <= Rows_In_Use()) Workspace_Rows_Select(row - 1);
}

void WSP_List_Deselect_All() {
    WSP.SelRow = 0;
    Workspace_Rows_Select(-1);
}

bool MemCut_WSP_List(std::int32_t row) {
    WSP_List_Record& list = WSP.WSP_List;
    const std::int32_t n = row + 1;
    if (n < 1 || n > Rows_In_Use()) return false;
    const std::int32_t kind = list.Kind(n);
    const std::int32_t index = list.Index(n);
    const WSP_Row_Family family = WSP_Row_Family_Of(kind);
    bool cut = false;
    switch (family) {
    case WSP_Row_Family::Model:
        cut = Cut_Model(index);
        break;
    case WSP_Row_Family::Material:
        cut = Cut_Record(WSP.Material, WSP.nMaterial, index, WSP_Delete_Material);
        break;
    case WSP_Row_Family::Press:
        cut = Cut_Record(WSP.Press, WSP.nPress, index, WSP_Delete_Press);
        break;
    case WSP_Row_Family::Friction:
        cut = Cut_Record(WSP.Friction, WSP.nFriction, index, WSP_Delete_Friction);
        break;
    case WSP_Row_Family::HeatWPCS:
        cut = Cut_Record(WSP.HeatWPCS, WSP.nHeatWPCS, index, WSP_Delete_HeatWPCS);
        break;
    case WSP_Row_Family::HeatDIES:
        cut = Cut_Record(WSP.HeatDIES, WSP.nHeatDIES, index, WSP_Delete_HeatDIES);
        break;
    case WSP_Row_Family::TypeDIES:
        cut = Cut_Record(WSP.TypeDIES, WSP.nTypeDIES, index, WSP_Delete_TypeDIES);
        break;
    case WSP_Row_Family::None:
        break;
    }
    if (!cut) return false;
    Follow_Removed_Entry(n);

    const int rows = Rows_In_Use();
    for (int r = 1; r <= rows; ++r)
        if (r != n && WSP_Row_Family_Of(list.Kind(r)) == family && list.Index(r) > index) --list.Index(r);
    Log_Write_Values("MemCut_WSP_List", {static_cast<double>(list.nList), static_cast<double>(n),
                                         static_cast<double>(list.nList - n)});
    WSP_Delete_List(list, n, n);
    // Whether the list arrays are still held, their capacity and the rows left.
    Log_Write(std::string("MemCut_WSP_List ") + (list.Name.Count() > 0 ? "T" : "F"));
    Log_Write_Values("MemCut_WSP_List", {static_cast<double>(list.Name.Count())});
    Log_Write_Values("MemCut_WSP_List", {static_cast<double>(list.nList)});
    // The remembered row follows its record, and is gone with it.
    if (WSP.SelRow == n)
        WSP.SelRow = 0;
    else if (WSP.SelRow > n)
        --WSP.SelRow;
    Workspace_Rows_Refresh();
    if (n > 1) Workspace_Rows_Select(n - 2);
    return true;
}

std::int32_t WSP_List_Append_Row(std::string_view name, std::int32_t kind, std::int32_t index,
                                 std::string_view note, std::string_view type) {
    return WSP_List_Append_Rows(
        {WSP_New_Row{std::string(name), kind, index, std::string(note), std::string(type)}});
}

std::int32_t WSP_Add_Item(std::int32_t kind, std::int32_t ordinal, std::string_view name,
                          std::string_view note, std::string_view type) {
    const std::int32_t k = WSP_List_Append_Row(name, kind, ordinal, note, type);
    WSP_List_Deselect_All();
    WSP.SelRow = k;
    WSP_List_Reselect();
    return k;
}

std::int32_t WSP_List_Append_Rows(const std::vector<WSP_New_Row>& rows) {
    if (rows.empty()) return 0;
    if (The_Sinks().Show_Pane) The_Sinks().Show_Pane();
    WSP_List_Record& list = WSP.WSP_List;
    const std::int32_t first = std::max(Rows_In_Use(), 0) + 1;
    const std::int32_t last = first + static_cast<std::int32_t>(rows.size()) - 1;
    if (last > std::min({list.Name.Count(), list.Kind.Count(), list.Index.Count(), list.Note.Count(),
                         list.Type.Count()}))
        WSP_Resize_List(list, last);
    for (std::int32_t k = first; k <= last; ++k) {
        const WSP_New_Row& row = rows[static_cast<std::size_t>(k - first)];
        list.Name(k).Set(row.Name);
        list.Kind(k) = row.Kind;
        list.Index(k) = row.Ordinal;
        list.Note(k).Set(row.Note);
        list.Type(k).Set(row.Type);
    }
    list.nList = last;
    Workspace_Rows_Refresh();
    return first;
}

void WSP_List_Select_Rows(std::int32_t first, std::int32_t last) {
    WSP_List_Deselect_All();
    const std::int32_t rows = Rows_In_Use();
    for (std::int32_t k = std::max(first, 1); k <= std::min(last, rows); ++k) {
        if (The_Sinks().Select_More)
            The_Sinks().Select_More(k - 1);
        else
            Workspace_Rows_Select(k - 1);
    }
}

namespace {
const Hook_Registration WSP_Set_List_Select_More_Sink_Registration(
    "WSP_Set_List_Select_More_Sink", [] { return static_cast<bool>(The_Sinks().Select_More); },
    [] { The_Sinks().Select_More = {}; });
} // namespace

void WSP_Set_List_Select_More_Sink(std::function<void(std::int32_t row)> sink) {
    The_Sinks().Select_More = std::move(sink);
}

namespace {
const Hook_Registration WSP_Set_List_View_Sinks_Registration(
    "WSP_Set_List_View_Sinks",
    [] { return Hooks_Set(The_Sinks().Refresh, The_Sinks().Select, The_Sinks().Show_Pane); },
    [] { The_Sinks() = {}; });
} // namespace

void WSP_Set_List_View_Sinks(std::function<void()> refresh, std::function<void(std::int32_t row)> select,
                             std::function<void()> show_pane) {
    The_Sinks().Refresh = std::move(refresh);
    The_Sinks().Select = std::move(select);
    The_Sinks().Show_Pane = std::move(show_pane);
}

void WSP_List_Refresh() { Workspace_Rows_Refresh(); }

void WSP_List_Edit_Label(std::int32_t row) {
    if (The_Sinks().Edit_Label) The_Sinks().Edit_Label(row);
}
namespace {
const Hook_Registration WSP_Set_List_Edit_Label_Sink_Registration(
    "WSP_Set_List_Edit_Label_Sink", [] { return static_cast<bool>(The_Sinks().Edit_Label); },
    [] { The_Sinks().Edit_Label = {}; });
} // namespace

void WSP_Set_List_Edit_Label_Sink(std::function<void(std::int32_t row)> sink) {
    The_Sinks().Edit_Label = std::move(sink);
}

namespace {
const Hook_Registration WSP_Set_Model_Documents_Close_Sink_Registration(
    "WSP_Set_Model_Documents_Close_Sink", [] { return static_cast<bool>(The_Sinks().Close_Model_Documents); },
    [] { The_Sinks().Close_Model_Documents = {}; });
} // namespace

void WSP_Set_Model_Documents_Close_Sink(std::function<bool(std::int32_t model)> sink) {
    The_Sinks().Close_Model_Documents = std::move(sink);
}
