#include "model/workspace/record_openers.h"

#include "model/conditions/condition_record_copies.h"
#include "model/conditions/die_type_row_texts.h"
#include "model/conditions/material_row_texts.h"
#include "model/conditions/press_row_texts.h"
#include "model/conditions/record_units.h"
#include "model/records/library_browser.h"
#include "model/records/project_update_items.h"
#include "model/records/working_records.h"
#include "model/records/workspace_module.h"
#include "model/records/workspace_rows.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/file_names.h"
#include "model/tree/item_command_notes.h"
#include "model/workspace/press_list_commands.h"
#include "model/workspace/workspace_condition_commands.h"
#include "platform/hook_registry.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace {

constexpr int LIBRARY_MATERIAL = 1;
constexpr int LIBRARY_FRICTION = 2;
constexpr int LIBRARY_PRESS = 3;
constexpr int RECORD_OPENERS_LIBRARY_HEATWPCS = 4;
constexpr int RECORD_OPENERS_LIBRARY_HEATDIES = 5;
constexpr int LIBRARY_TYPEDIES = 6;

struct Record_Openers_Hooks {
    WSP_New_Record_Dialogs Dialogs;
    std::function<void()> Chooser;
    std::function<bool(const std::string&)> Reader[LIBRARY_TYPEDIES + 1];
};
Record_Openers_Hooks& Record_Openers_The_Hooks() {
    static Record_Openers_Hooks hooks;
    return hooks;
}

bool New_Record_Dialogs_Set() {
    const WSP_New_Record_Dialogs& d = Record_Openers_The_Hooks().Dialogs;
    return Hooks_Set(d.Material, d.Material_Library, d.Press, d.Press_Library, d.Friction, d.Friction_Library,
                     d.HeatWPCS, d.HeatWPCS_Library, d.HeatDIES, d.HeatDIES_Library, d.TypeDIES,
                     d.TypeDIES_Library);
}

bool Library_Readers_Set() {
    for (int kind = LIBRARY_MATERIAL; kind <= LIBRARY_TYPEDIES; ++kind)
        if (!Record_Openers_The_Hooks().Reader[kind]) return false;
    return true;
}

// A name of 80 blanks: the row shows a label composed from the record's values.
template <class Record> void Blank_Name(Record& work) {
    std::memset(work.Name.C, ' ', sizeof work.Name.C);
    work.FromLibrary = 0;
}

void Prepare_Material(Material& m) {
    if (std::abs(m.FormConstants[2]) < 0.001) m.FormConstants[2] = 0.01;
    Blank_Name(m);
    m.Unit = static_cast<std::uint8_t>(WSP.Info.Unit);
    m.LimitsAuto = 1;
}

void Prepare_Press(Press& p) {
    Blank_Name(p);
    // The values left from the last press are shown, and kept, as values of the workspace's units.
    if (WSP.Info.Unit == 1 || WSP.Info.Unit == 2) p.Unit = static_cast<std::uint8_t>(WSP.Info.Unit);
    p.Spare = 0;
    p.nRow = 0;
    WSP_Press_Prepare_Counts(p);
}

void Prepare_Friction(Friction& f) { Blank_Name(f); }

void Prepare_HeatWPCS(HeatWPCS& h) {
    Blank_Name(h);
    HeatWPCS_Defaults(h);
}

void Prepare_HeatDIES(HeatDIES& h) {
    Blank_Name(h);
    HeatDIES_Defaults(h);
}

void Prepare_TypeDIES(TypeDIES& t) {
    Blank_Name(t);
    t.nRow = 0;
    if (t.TypeDIESModel == 0) t.TypeDIESModel = 1;
}

// The workpiece heat copy leaves the target's unit byte; every other kind copies whole.
void Copy_HeatWPCS(const HeatWPCS& source, HeatWPCS& target) {
    HeatWPCS_Record_Copy(source, target, Unit_Byte::Keep);
}

// Only a material has limits and values in the unit system; the templates serve every kind.
template <class Record> void Material_Limits_User(Record&) {}
template <> void Material_Limits_User(Material& m) { m.LimitsAuto = 0; }
template <class Record> void Library_Units(Record&) {}
template <> void Library_Units(Material& m) {
    if (WSP.Info.Unit == 1 || WSP.Info.Unit == 2) Material_Set_Unit(WSP.Info.Unit, m);
}

// The record read from a library file becomes the working record; a press is brought to the
// workspace's units on the way, as the press library browser hands it on.
template <class Record>
void Take_Library(void (*copy)(const Record&, Record&), const Record& library, Record& work) {
    copy(library, work);
}
void Take_Library(void (*)(const Press&, Press&), const Press& library, Press& work) {
    WSP_Press_Take_Library(library, work);
}

// Chooses a file in the library folder of `library_kind` and reads it into LIB's current record of
// the kind; the record is then named after the file and marked as a library record.
template <class Record> bool Read_Library_File(int library_kind, Record LIB_Module::*current) {
    const auto path = Choose_Library_File(library_kind, "", Record_Openers_The_Hooks().Chooser);
    if (!path) return false;
    if (!Record_Openers_The_Hooks().Reader[library_kind](*path)) return false;
    Record& record = LIB.*current;
    record.Name.Set(std::filesystem::path(*path).stem().string());
    record.FromLibrary = 1;
    Library_Units(record);
    return true;
}

// What differs between the kinds.
template <class Record> struct Kind {
    Typed_Array<Record> WSP_Module::*Records;
    std::int32_t WSP_Module::*Count;
    void (*Resize)(Typed_Array<Record>&, std::int32_t&, std::int32_t);
    void (*Copy)(const Record&, Record&);
    Record* Work;
    Record LIB_Module::*Library_Record;
    int Library_Kind;
    void (*Prepare)(Record&);
    std::function<int(Record&)> WSP_New_Record_Dialogs::*Dialog;
    std::function<int(Record&)> WSP_New_Record_Dialogs::*Library_Dialog;
    const char* Dialog_Name;
    const char* Browser_Name;
};

// The row of the new record: the heat kinds write their own texts, the others take them from their
// row routine.
struct Row {
    std::int32_t Kind = 0;      // first kind of the family
    const char* Word = nullptr; // heat kinds: the name's word
    const char* Note = "";
    const char* Type = "";
    void (*Texts)(std::int32_t row) = nullptr;
};

template <class Record>
void Open_Record(const Kind<Record>& k, bool from_library, const Row& row, bool user_defined_limits = false) {
    Record& work = *k.Work;
    const std::int32_t c = WSP.*k.Count;
    if (!from_library) k.Prepare(work);
    WSP.SelRow = 0;

    const Record_Openers_Hooks& hooks = Record_Openers_The_Hooks();
    const std::function<int(Record&)>& dialog = hooks.Dialogs.*(from_library ? k.Library_Dialog : k.Dialog);
    bool tell_missing_dialog = false;
    int answer = 0;
    if (dialog) {
        answer = dialog(work);
    } else if (!from_library) {
        // The prepared record is taken as it stands.
        answer = 1;
        tell_missing_dialog = true;
    } else if (hooks.Reader[k.Library_Kind] && hooks.Chooser) {
        if (Read_Library_File(k.Library_Kind, k.Library_Record)) {
            Take_Library(k.Copy, LIB.*k.Library_Record, work);
            answer = 1;
        }
    } else {
        Tell_Not_Available(k.Browser_Name);
    }
    if (answer == 0) return;

    if (user_defined_limits) Material_Limits_User(work);
    k.Resize(WSP.*k.Records, WSP.*k.Count, c + 1);
    k.Copy(work, (WSP.*k.Records)(c + 1));

    if (row.Word) {
        const std::string name = work.FromLibrary == 1 ? std::string(work.Name.View())
                                                       : std::string(row.Word) + std::to_string(c + 1);
        WSP_Add_Item(row.Kind, c + 1, name, row.Note, row.Type);
    } else {
        const std::int32_t entry = WSP_Add_Item(row.Kind, c + 1, "", "", "");
        row.Texts(entry - 1);
        WSP_List_Refresh();
        WSP.SelRow = entry;
        WSP_List_Reselect();
    }
    if (tell_missing_dialog) Tell_Not_Available(k.Dialog_Name);
}

void Material_Row(std::int32_t row) { WSP_Material_Row_Text(row); }
void Press_Row(std::int32_t row) { WSP_Press_Row_Text(row); }
void Friction_Row(std::int32_t row) { Friction_Item_Texts(WSP_Friction_Work, row); }
void TypeDIES_Row(std::int32_t row) { TypeDIES_Item_Texts(WSP_TypeDIES_Work, row); }

const Kind<Material>& Material_Kind() {
    static const Kind<Material> k{&WSP_Module::Material,
                                  &WSP_Module::nMaterial,
                                  WSP_Resize_Material,
                                  Material_Copy,
                                  &WSP_Material_Work,
                                  &LIB_Module::Material,
                                  LIBRARY_MATERIAL,
                                  Prepare_Material,
                                  &WSP_New_Record_Dialogs::Material,
                                  &WSP_New_Record_Dialogs::Material_Library,
                                  "The material dialog",
                                  "The material library browser"};
    return k;
}
const Kind<Press>& Press_Kind() {
    static const Kind<Press> k{&WSP_Module::Press,
                               &WSP_Module::nPress,
                               WSP_Resize_Press,
                               Press_Record_Copy,
                               &WSP_Press_Work,
                               &LIB_Module::Press,
                               LIBRARY_PRESS,
                               Prepare_Press,
                               &WSP_New_Record_Dialogs::Press,
                               &WSP_New_Record_Dialogs::Press_Library,
                               "The press dialog",
                               "The press library browser"};
    return k;
}
const Kind<Friction>& Friction_Kind() {
    static const Kind<Friction> k{&WSP_Module::Friction,
                                  &WSP_Module::nFriction,
                                  WSP_Resize_Friction,
                                  Friction_Record_Copy,
                                  &WSP_Friction_Work,
                                  &LIB_Module::Friction,
                                  LIBRARY_FRICTION,
                                  Prepare_Friction,
                                  &WSP_New_Record_Dialogs::Friction,
                                  &WSP_New_Record_Dialogs::Friction_Library,
                                  "The friction dialog",
                                  "The friction library browser"};
    return k;
}
const Kind<HeatWPCS>& HeatWPCS_Kind() {
    static const Kind<HeatWPCS> k{&WSP_Module::HeatWPCS,
                                  &WSP_Module::nHeatWPCS,
                                  WSP_Resize_HeatWPCS,
                                  Copy_HeatWPCS,
                                  &WSP_HeatWPCS_Work,
                                  &LIB_Module::HeatWPCS,
                                  RECORD_OPENERS_LIBRARY_HEATWPCS,
                                  Prepare_HeatWPCS,
                                  &WSP_New_Record_Dialogs::HeatWPCS,
                                  &WSP_New_Record_Dialogs::HeatWPCS_Library,
                                  "The workpiece heat dialog",
                                  "The workpiece heat library browser"};
    return k;
}
const Kind<HeatDIES>& HeatDIES_Kind() {
    static const Kind<HeatDIES> k{&WSP_Module::HeatDIES,
                                  &WSP_Module::nHeatDIES,
                                  WSP_Resize_HeatDIES,
                                  HeatDIES_Record_Copy,
                                  &WSP_HeatDIES_Work,
                                  &LIB_Module::HeatDIES,
                                  RECORD_OPENERS_LIBRARY_HEATDIES,
                                  Prepare_HeatDIES,
                                  &WSP_New_Record_Dialogs::HeatDIES,
                                  &WSP_New_Record_Dialogs::HeatDIES_Library,
                                  "The die heat dialog",
                                  "The die heat library browser"};
    return k;
}
const Kind<TypeDIES>& TypeDIES_Kind() {
    static const Kind<TypeDIES> k{&WSP_Module::TypeDIES,
                                  &WSP_Module::nTypeDIES,
                                  WSP_Resize_TypeDIES,
                                  TypeDIES_Record_Copy,
                                  &WSP_TypeDIES_Work,
                                  &LIB_Module::TypeDIES,
                                  LIBRARY_TYPEDIES,
                                  Prepare_TypeDIES,
                                  &WSP_New_Record_Dialogs::TypeDIES,
                                  &WSP_New_Record_Dialogs::TypeDIES_Library,
                                  "The die type dialog",
                                  "The die type library browser"};
    return k;
}

} // namespace

void WSP_New_Material() { Open_Record(Material_Kind(), false, {50, nullptr, "", "", Material_Row}); }

void WSP_New_Material_From_Library() {
    Open_Record(Material_Kind(), true, {50, nullptr, "", "", Material_Row}, true);
}

void WSP_New_Press() { Open_Record(Press_Kind(), false, {60, nullptr, "", "", Press_Row}); }
void WSP_New_Press_From_Library() { Open_Record(Press_Kind(), true, {60, nullptr, "", "", Press_Row}); }

void WSP_New_Friction() { Open_Record(Friction_Kind(), false, {70, nullptr, "", "", Friction_Row}); }
void WSP_New_Friction_From_Library() {
    Open_Record(Friction_Kind(), true, {70, nullptr, "", "", Friction_Row});
}

void WSP_New_HeatWPCS() {
    Open_Record(HeatWPCS_Kind(), false, {80, "HeatWPCS", "Workpiece", "Heat", nullptr});
}
void WSP_New_HeatWPCS_From_Library() {
    Open_Record(HeatWPCS_Kind(), true, {80, "HeatWPCS", "Temperature", "HeatWPCS", nullptr});
}

void WSP_New_HeatDIES() { Open_Record(HeatDIES_Kind(), false, {81, "HeatDIES", "Die", "Heat", nullptr}); }
void WSP_New_HeatDIES_From_Library() {
    Open_Record(HeatDIES_Kind(), true, {81, "HeatDIES", "Temperature", "HeatDIES", nullptr});
}

void WSP_New_TypeDIES() { Open_Record(TypeDIES_Kind(), false, {90, nullptr, "", "", TypeDIES_Row}); }
void WSP_New_TypeDIES_From_Library() {
    Open_Record(TypeDIES_Kind(), true, {90, nullptr, "", "", TypeDIES_Row});
}

namespace {
const Hook_Registration WSP_Set_New_Record_Dialogs_Registration(
    "WSP_Set_New_Record_Dialogs", [] { return New_Record_Dialogs_Set(); },
    [] { Record_Openers_The_Hooks().Dialogs = {}; });
} // namespace

void WSP_Set_New_Record_Dialogs(WSP_New_Record_Dialogs dialogs) {
    Record_Openers_The_Hooks().Dialogs = std::move(dialogs);
}

void WSP_Set_New_Material_Dialogs(std::function<int(Material& work)> dialog,
                                  std::function<int(Material& work)> library) {
    Record_Openers_The_Hooks().Dialogs.Material = std::move(dialog);
    Record_Openers_The_Hooks().Dialogs.Material_Library = std::move(library);
}

void WSP_Set_New_Press_Dialog(std::function<int(Press& work)> dialog) {
    Record_Openers_The_Hooks().Dialogs.Press = std::move(dialog);
}

void WSP_Set_New_Press_Library_Dialog(std::function<int(Press& work)> library) {
    Record_Openers_The_Hooks().Dialogs.Press_Library = std::move(library);
}

void WSP_Set_New_Friction_Dialog(std::function<int(Friction& work)> dialog) {
    Record_Openers_The_Hooks().Dialogs.Friction = std::move(dialog);
}
void WSP_Set_New_HeatWPCS_Dialog(std::function<int(HeatWPCS& work)> dialog) {
    Record_Openers_The_Hooks().Dialogs.HeatWPCS = std::move(dialog);
}
void WSP_Set_New_HeatDIES_Dialog(std::function<int(HeatDIES& work)> dialog) {
    Record_Openers_The_Hooks().Dialogs.HeatDIES = std::move(dialog);
}

void WSP_Set_New_Friction_Library_Dialog(std::function<int(Friction& work)> library) {
    Record_Openers_The_Hooks().Dialogs.Friction_Library = std::move(library);
}
void WSP_Set_New_HeatWPCS_Library_Dialog(std::function<int(HeatWPCS& work)> library) {
    Record_Openers_The_Hooks().Dialogs.HeatWPCS_Library = std::move(library);
}
void WSP_Set_New_HeatDIES_Library_Dialog(std::function<int(HeatDIES& work)> library) {
    Record_Openers_The_Hooks().Dialogs.HeatDIES_Library = std::move(library);
}
void WSP_Set_New_TypeDIES_Dialog(std::function<int(TypeDIES& work)> dialog) {
    Record_Openers_The_Hooks().Dialogs.TypeDIES = std::move(dialog);
}
void WSP_Set_New_TypeDIES_Library_Dialog(std::function<int(TypeDIES& work)> library) {
    Record_Openers_The_Hooks().Dialogs.TypeDIES_Library = std::move(library);
}

namespace {
const Hook_Registration WSP_Set_Library_File_Chooser_Registration(
    "WSP_Set_Library_File_Chooser", [] { return static_cast<bool>(Record_Openers_The_Hooks().Chooser); },
    [] { Record_Openers_The_Hooks().Chooser = {}; });
} // namespace

void WSP_Set_Library_File_Chooser(std::function<void()> chooser) {
    Record_Openers_The_Hooks().Chooser = std::move(chooser);
}

namespace {
const Hook_Registration WSP_Set_Library_Reader_Registration(
    "WSP_Set_Library_Reader", [] { return Library_Readers_Set(); },
    [] {
        for (auto& reader : Record_Openers_The_Hooks().Reader) reader = {};
    });
} // namespace

void WSP_Set_Library_Reader(int library_kind, std::function<bool(const std::string& path)> reader) {
    if (library_kind < LIBRARY_MATERIAL || library_kind > LIBRARY_TYPEDIES) return;
    Record_Openers_The_Hooks().Reader[library_kind] = std::move(reader);
}
