#include "model/workspace/library_copy_to.h"

#include "model/conditions/condition_record_copies.h"
#include "model/conditions/die_type_row_texts.h"
#include "model/conditions/material_row_texts.h"
#include "model/conditions/press_row_texts.h"
#include "model/records/library_browser.h"
#include "model/records/project_record.h"
#include "model/records/working_records.h"
#include "model/records/workspace_module.h"
#include "model/shell/shell_settings.h"
#include "model/tree/process_tree_items.h"
#include "model/tree/tree_commands.h"
#include "model/workspace/press_list_commands.h"
#include "model/workspace/workspace_condition_commands.h"

#include <algorithm>

namespace {

constexpr std::array<Library_Copy_To_Popup_Entry, LIB_COPY_TO_POPUP_SIZE> LIBRARY_COPY_TO_POPUP = {{
    {0,
     LIB_COPY_TO_WORKPIECES,
     {"To &Workpieces", "施加到工件(&W)", "施加到工件(&W)", "素材に適用(&W)", "소재에 복사(&W)"}},
    {1, LIB_COPY_TO_SEPARATOR, {}},
    {2,
     LIB_COPY_TO_DIES,
     {"To Upper && Lower &Dies", "施加到上/下模(&D)", "施加到上/下模(&D)", "金型（すべて）に適用(&D)",
      "전체금형에 복사(&D)"}},
    {3,
     LIB_COPY_TO_UPPER_DIES,
     {"To &Upper Dies", "施加到上模(&U)", "施加到上模(&U)", "上型に適用(&U)", "상부금형에 복사(&U)"}},
    {4,
     LIB_COPY_TO_LOWER_DIES,
     {"To &Lower Dies", "施加到下模(&L)", "施加到下模(&L)", "下型に適用(&L)", "하부금형에 복사(&L)"}},
}};

// What sets the kinds apart.
template <class Record> struct Library_Copy_To_Member {
    const Record& Library;      // the browser's current record
    Record& Work;               // the workspace's working record of the kind, which the row texts read
    Typed_Array<Record>& Array; // the workspace array of the kind
    std::int32_t& Count;        // its record count
    void (*Resize)(Typed_Array<Record>&, std::int32_t&, std::int32_t);
    std::int32_t Kind; // row kind before the texts set the exact one
    void (*Copy)(const Record&, Record&);
    void (*Texts)(const Record&, std::int32_t row);
};

// The insert command takes only rows and records within the workspace counts. The staging row and
// record lie one past them, so the counts cover them while the inserts run and are put back after,
// leaving the workspace as it was also when an insert stops on a failed check.
class Staging_Counts {
public:
    Staging_Counts(std::int32_t& rows, std::int32_t& records)
        : rows_(rows), records_(records), old_rows_(rows), old_records_(records) {
        ++rows_;
        ++records_;
    }
    ~Staging_Counts() {
        rows_ = old_rows_;
        records_ = old_records_;
    }
    Staging_Counts(const Staging_Counts&) = delete;
    Staging_Counts& operator=(const Staging_Counts&) = delete;

private:
    std::int32_t& rows_;
    std::int32_t& records_;
    std::int32_t old_rows_, old_records_;
};

// The texts of a heat row taken from the library: its own name (else the word and the row's record
// number), "Temperature" and the kind's word, as the workspace's own rows from the library show.
template <class Record> void Heat_Row_Texts(const Record& work, std::int32_t row, const char* word) {
    WSP_List_Record& list = WSP.WSP_List;
    const std::int32_t r = row + 1;
    if (r < 1 || r > std::min({list.Name.Count(), list.Note.Count(), list.Type.Count(), list.Index.Count()}))
        return;
    const std::string_view own = work.FromLibrary == 1 ? work.Name.View() : std::string_view();
    list.Name(r).Set(own.empty() ? std::string(word) + std::to_string(list.Index(r)) : std::string(own));
    list.Note(r).Set("Temperature");
    list.Type(r).Set(word);
}

// Runs the insert of the staging row on every group item of kinds first..last, in table order.
void Apply_To_Groups(std::int32_t& row, std::int32_t first, std::int32_t last) {
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    const int items = std::min({t.nItem, t.Kind.Count(), t.Node.Count(), t.ID.Count()});
    for (int i = 1; i <= items; ++i) {
        if (i > std::min({t.nItem, t.Kind.Count(), t.Node.Count(), t.ID.Count()})) break;
        if (t.Kind(i) < first || t.Kind(i) > last) continue;
        PRJ_Tree_Target target{t.Node(i), t.ID(i)};
        PRJ_Insert_Menu_Command(target, row, PRJ_CMD_INSERT_SOURCE, "WSP");
    }
}

template <class Record>
void Copy_To(const Library_Copy_To_Member<Record>& k, std::int32_t& row, std::int32_t command) {
    WSP_List_Record& list = WSP.WSP_List;
    const std::int32_t n = list.nList;
    const int allocated = std::min(
        {list.Name.Count(), list.Kind.Count(), list.Index.Count(), list.Note.Count(), list.Type.Count()});
    if (allocated == 0 || n >= allocated) {
        WSP_Resize_List(list, n + 1);
        list.nList = n;
    }
    const std::int32_t m = k.Count;
    k.Resize(k.Array, k.Count, m + 1);
    k.Count = m;

    list.Kind(n + 1) = k.Kind;
    list.Index(n + 1) = m + 1;
    row = n;
    k.Copy(k.Library, k.Work);
    k.Copy(k.Library, k.Array(m + 1));

    // The row texts are written while the counts cover the staging row: the press rows take no row
    // past the list.
    Staging_Counts staging(list.nList, k.Count);
    k.Texts(k.Work, row);
    switch (command) {
    case LIB_COPY_TO_WORKPIECES:
        Apply_To_Groups(row, 10, 11);
        break;
    case LIB_COPY_TO_DIES:
        Apply_To_Groups(row, 12, 13);
        Apply_To_Groups(row, 14, 15);
        break;
    case LIB_COPY_TO_UPPER_DIES:
        Apply_To_Groups(row, 12, 13);
        break;
    case LIB_COPY_TO_LOWER_DIES:
        Apply_To_Groups(row, 14, 15);
        break;
    default:
        break;
    }
}

} // namespace

const std::array<Library_Copy_To_Popup_Entry, LIB_COPY_TO_POPUP_SIZE>& Library_Copy_To_Popup_Entries() {
    return LIBRARY_COPY_TO_POPUP;
}

bool Library_Copy_To_Popup_Filled() { return Language_Index_Known(Language_Index); }

std::string_view Library_Copy_To_Popup_Text(const Library_Copy_To_Popup_Entry& entry) {
    return PRJ_Language_Word(entry.Text[0], entry.Text[1], entry.Text[2], entry.Text[3], entry.Text[4]);
}

bool Library_Copy_To_Popup_Greyed(int position, bool picked, Library_Copy_To_Targets targets) {
    const bool workpieces = targets != Library_Copy_To_Targets::Dies;
    const bool dies = targets != Library_Copy_To_Targets::Workpieces;
    if (position == 0) return !workpieces || !picked;
    if (position >= 2 && position <= 4) return !dies || !picked;
    return false;
}

bool Library_Material_Picked() { return LIB.Material.FromLibrary != 0; }
bool Library_Press_Picked() { return LIB.Press.FromLibrary != 0; }
bool Library_TypeDIES_Picked() { return LIB.TypeDIES.FromLibrary != 0; }
bool Library_Friction_Picked() { return LIB.Friction.FromLibrary != 0; }
bool Library_HeatWPCS_Picked() { return LIB.HeatWPCS.FromLibrary != 0; }
bool Library_HeatDIES_Picked() { return LIB.HeatDIES.FromLibrary != 0; }

void Library_Material_Copy_To(std::int32_t& row, std::int32_t command) {
    // The row texts are composed from the working record, which holds the staged material.
    auto texts = [](const Material&, std::int32_t r) { WSP_Material_Row_Text(r); };
    const Library_Copy_To_Member<Material> member{
        LIB.Material, WSP_Material_Work, WSP.Material, WSP.nMaterial, WSP_Resize_Material,
        50,           Material_Copy,     texts};
    Copy_To(member, row, command);
}

void Library_Press_Copy_To(std::int32_t& row, std::int32_t command) {
    auto texts = [](const Press&, std::int32_t r) { WSP_Press_Row_Text(r); };
    const Library_Copy_To_Member<Press> member{
        LIB.Press, WSP_Press_Work,         WSP.Press, WSP.nPress, WSP_Resize_Press,
        60,        WSP_Press_Take_Library, texts};
    Copy_To(member, row, command);
}

void Library_TypeDIES_Copy_To(std::int32_t& row, std::int32_t command) {
    const Library_Copy_To_Member<TypeDIES> member{LIB.TypeDIES,         WSP_TypeDIES_Work,   WSP.TypeDIES,
                                                  WSP.nTypeDIES,        WSP_Resize_TypeDIES, 90,
                                                  TypeDIES_Record_Copy, TypeDIES_Item_Texts};
    Copy_To(member, row, command);
}

void Library_Friction_Copy_To(std::int32_t& row, std::int32_t command) {
    const Library_Copy_To_Member<Friction> member{LIB.Friction,         WSP_Friction_Work,   WSP.Friction,
                                                  WSP.nFriction,        WSP_Resize_Friction, 70,
                                                  Friction_Record_Copy, Friction_Item_Texts};
    Copy_To(member, row, command);
}

void Library_HeatWPCS_Copy_To(std::int32_t& row, std::int32_t command) {
    auto texts = [](const HeatWPCS& work, std::int32_t r) { Heat_Row_Texts(work, r, "HeatWPCS"); };
    auto copy = [](const HeatWPCS& from, HeatWPCS& to) { HeatWPCS_Record_Copy(from, to); };
    const Library_Copy_To_Member<HeatWPCS> member{
        LIB.HeatWPCS, WSP_HeatWPCS_Work, WSP.HeatWPCS, WSP.nHeatWPCS, WSP_Resize_HeatWPCS, 80, copy, texts};
    Copy_To(member, row, command);
}

void Library_HeatDIES_Copy_To(std::int32_t& row, std::int32_t command) {
    auto texts = [](const HeatDIES& work, std::int32_t r) { Heat_Row_Texts(work, r, "HeatDIES"); };
    const Library_Copy_To_Member<HeatDIES> member{
        LIB.HeatDIES, WSP_HeatDIES_Work,    WSP.HeatDIES, WSP.nHeatDIES, WSP_Resize_HeatDIES,
        81,           HeatDIES_Record_Copy, texts};
    Copy_To(member, row, command);
}
