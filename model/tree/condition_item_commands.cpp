/*
 * Carries out the popup and pane commands of the friction and die-type items through one set of
 * templates, so that both kinds behave alike. A public function passes its family's constant table
 * to a template, which checks the item against the tree table, finds the project record by the
 * item's ordinal and copies it to a working record. The property dialog edits that copy and the
 * library writer takes its data from one, so the project record changes only when a dialog is
 * confirmed. Dialogs and writers are replaceable hooks held in function-local statics, each with a
 * registration beside its setter. The press library hooks are kept here too, apart from the two
 * families.
 */
#include "model/tree/condition_item_commands.h"

#include "base/message_box.h"
#include "model/conditions/condition_item_labels.h"
#include "model/conditions/die_type_item_label.h"
#include "model/conditions/record_units.h"
#include "model/records/library_browser.h"
#include "model/records/library_records.h"
#include "model/records/project_record.h"
#include "model/records/working_records.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/file_names.h"
#include "model/shell/popup_words.h"
#include "model/shell/program_texts.h"
#include "model/stages/stage_windows.h"
#include "model/tree/item_command_notes.h"
#include "model/tree/material_item_commands.h"
#include "model/tree/process_tree_items.h"
#include "model/tree/project_tree_view.h"
#include "model/tree/tree_commands.h"
#include "model/tree/tree_item_delete.h"
#include "platform/hook_registry.h"
#include "platform/hooks.h"

#include <utility>

namespace {

using Dialog = std::function<int()>;
using Condition_Item_Commands_Writer = std::function<void(const std::string&)>;

// The family tables reach these members through pointers to members, so a table stays constant
// while its hooks are installed or removed. To_Library serves both families.
struct Condition_Item_Commands_Hooks {
    Dialog Friction_Dialog, TypeDIES_Dialog;
    Condition_Item_Commands_Writer Friction_Writer, TypeDIES_Writer;
    std::function<void()> To_Library;
};
// The static is built on the first call, so a setter or registration can reach it whatever the
// order in which source files are initialised.
Condition_Item_Commands_Hooks& Condition_Item_Commands_The_Hooks() {
    static Condition_Item_Commands_Hooks hooks;
    return hooks;
}

// What differs between the two members of the family: the record kind, its array, its item kinds,
// its library kind and its steps.
template <class Record> struct Condition_Item_Commands_Family {
    // Both bounds belong to the family: friction accepts kinds 70 to 73.
    std::int32_t First_Kind, Last_Kind;
    int Library_Kind;
    Typed_Array<Record> PRJ_Module::*Records;
    std::int32_t PRJ_Module::*Count;
    // The writer's record and the dialog's record may differ. Friction edits PRJ_Friction_Work but
    // writes LIB.Friction; die types use LIB.TypeDIES for both, so saving one to the library also
    // overwrites what its dialog last edited.
    Record LIB_Module::*Working; // the library browser's record that the writer writes
    Record* Dialog_Work;         // the record the property dialog edits
    void (*Copy)(const Record&, Record&);
    void (*Set_Unit)(int, Record&);
    // Takes the item's zero-based Param, not its one-based table entry.
    void (*Label)(std::int32_t, const Record&); // labels an item from the dialog's record
    Dialog Condition_Item_Commands_Hooks::*Dialog_Hook;
    Condition_Item_Commands_Writer Condition_Item_Commands_Hooks::*Writer_Hook;
    const char* Dialog_Name;
    const char* Writer_Name;
};

void Friction_Label(std::int32_t item, const Friction& friction) { PRJ_Friction_Item_Label(item, friction); }
// The record parameter is unused; it is there so that the function fits the table's Label pointer.
void TypeDIES_Label(std::int32_t item, const TypeDIES&) { PRJ_TypeDIES_Label(item); }

// The initialisers follow the order of the struct's fields. First_Kind and Last_Kind share a type,
// as do the two names at the end, so a swap within either pair would still compile.
const Condition_Item_Commands_Family<Friction> CONDITION_ITEM_COMMANDS_FRICTION = {
    PRJ_ITEM_FRICTION,
    PRJ_ITEM_FRICTION_LAST,
    2,
    &PRJ_Module::Friction,
    &PRJ_Module::nFriction,
    &LIB_Module::Friction,
    &PRJ_Friction_Work,
    Friction_Record_Copy,
    Friction_Set_Unit,
    Friction_Label,
    &Condition_Item_Commands_Hooks::Friction_Dialog,
    &Condition_Item_Commands_Hooks::Friction_Writer,
    "The friction dialog",
    "Writing a friction library file"};
// Working names a member of LIB and Dialog_Work the address of that same member, so both lead to
// one record here.
const Condition_Item_Commands_Family<TypeDIES> TYPEDIES = {PRJ_ITEM_TYPEDIES,
                                                           PRJ_ITEM_TYPEDIES_LAST,
                                                           6,
                                                           &PRJ_Module::TypeDIES,
                                                           &PRJ_Module::nTypeDIES,
                                                           &LIB_Module::TypeDIES,
                                                           &LIB.TypeDIES,
                                                           TypeDIES_Record_Copy,
                                                           TypeDIES_Set_Unit,
                                                           TypeDIES_Label,
                                                           &Condition_Item_Commands_Hooks::TypeDIES_Dialog,
                                                           &Condition_Item_Commands_Hooks::TypeDIES_Writer,
                                                           "The die type dialog",
                                                           "Writing a die type library file"};

// The entry (1-based) of the item when it is an item of the family; 0 otherwise.
template <class Record>
std::int32_t Condition_Item_Commands_Entry_Of(const Condition_Item_Commands_Family<Record>& f,
                                              const PRJ_Tree_Target& item) {
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    const std::int32_t entry = item.Param + 1;
    // Param counts from 0 and the table from 1. Param 0 is the root, entry 1, and is refused
    // because a root is no condition. The entry is held against both the item count and the length
    // of the Kind column before Kind is read.
    if (entry < 2 || entry > t.nItem || entry > t.Kind.Count()) return 0;
    if (t.Kind(entry) < f.First_Kind || t.Kind(entry) > f.Last_Kind) return 0;
    return entry;
}

// The item's project record, or nullptr when its ordinal names none.
template <class Record>
Record* Condition_Item_Commands_Record_Of(const Condition_Item_Commands_Family<Record>& f,
                                          std::int32_t entry) {
    // Both the array and its count are chosen by the family's member pointers, so this one lookup
    // serves either record kind.
    Typed_Array<Record>& records = PRJ.*f.Records;
    const std::int32_t o = PRJ.Tree_Item.Ordinal(entry);
    // Ordinals start at 1 and must fit both the project's count and the array's bound. With a
    // count of 3, ordinal 4 gives nullptr even if the array has room for 10.
    if (o < 1 || o > PRJ.*f.Count || o > records.Upper()) return nullptr;
    return &records(o);
}

// Returns the hook's own answer, where 0 means cancel. A missing dialog therefore looks like a
// cancelled one to Properties, which then writes nothing back.
template <class Record> int Run_Dialog(const Condition_Item_Commands_Family<Record>& f) {
    const Dialog& hook = Condition_Item_Commands_The_Hooks().*f.Dialog_Hook;
    if (hook) return hook();
    Tell_Not_Available(f.Dialog_Name);
    return 0;
}

// An item of another kind is dropped before any question is asked; the question and the deletion
// itself belong to PRJ_Tree_Ask_Delete.
template <class Record> void Delete(const Condition_Item_Commands_Family<Record>& f, PRJ_Tree_Target& item) {
    if (Condition_Item_Commands_Entry_Of(f, item) != 0) PRJ_Tree_Ask_Delete(item, false);
}

template <class Record>
void To_Library(const Condition_Item_Commands_Family<Record>& f, PRJ_Tree_Target& item) {
    // The entry is needed twice: for the record and for the label that becomes the proposed file
    // name.
    const std::int32_t entry = Condition_Item_Commands_Entry_Of(f, item);
    if (entry == 0) return;
    const Record* record = Condition_Item_Commands_Record_Of(f, entry);
    if (record == nullptr) return;

    const int kind = f.Library_Kind;
    const std::optional<std::string> path =
        Choose_Library_File(kind, PRJ_Library_File_Name(PRJ.Tree_Item.Name(entry).View()),
                            Condition_Item_Commands_The_Hooks().To_Library);
    // Leaving here on cancel keeps the LIB record as it was, because the copy is made only after a
    // file has been chosen.
    if (!path) return;

    Record& working = LIB.*f.Working;
    // The writer receives nothing but the path and takes its data from this LIB record, so the
    // copy and the unit change must both come before the call.
    f.Copy(*record, working);
    // Converting the copy, not the source, lets the project record keep its own unit system.
    f.Set_Unit(2, working);
    const Condition_Item_Commands_Writer& writer = Condition_Item_Commands_The_Hooks().*f.Writer_Hook;
    // Without a writer the user is told so, but by now the LIB record already holds the converted
    // copy.
    if (writer)
        writer(*path);
    else
        Tell_Not_Available(f.Writer_Name);
}

template <class Record>
void Properties(const Condition_Item_Commands_Family<Record>& f, PRJ_Tree_Target& item) {
    const std::int32_t entry = Condition_Item_Commands_Entry_Of(f, item);
    if (entry == 0) return;
    Record* record = Condition_Item_Commands_Record_Of(f, entry);
    if (record == nullptr) return;
    // The dialog edits this copy, so a cancel needs no undo of the project record.
    Record& working = *f.Dialog_Work;
    f.Copy(*record, working);
    // Set before the dialog opens, because the dialog may reactivate the pane itself while it
    // runs.
    PRJ.Pending_Item = item.Node;
    const int answer = Run_Dialog(f);
    PRJ_Tree_Reactivate(); // nothing when the dialog has already done it
    if (answer == 0) return;
    // The project arrays may have changed while the dialog ran: find the record again.
    record = Condition_Item_Commands_Record_Of(f, entry);
    // If the ordinal no longer names a record, the edits are dropped: they stay in the working
    // record and neither label nor node is touched.
    if (record == nullptr) return;
    // The record is stored first, then the label is composed, and the node is updated last so that
    // it can show the new label.
    f.Copy(working, *record);
    f.Label(item.Param, working);
    PRJ_Tree_Update_Item(item);
}

template <class Record>
void Command(const Condition_Item_Commands_Family<Record>& f, std::int32_t first_command,
             PRJ_Tree_Target& item, std::int32_t command) {
    // Both popups number their commands in the same order, so the distance from the first one
    // selects the action. Die-type command 4104 less 4101 gives 3, to library; friction command
    // 4093 less 4091 gives 2, delete.
    switch (command - first_command) {
    case 0:
        PRJ_Tree_Edit_Label(item);
        break;
    case 2:
        Delete(f, item);
        break;
    case 3:
        To_Library(f, item);
        break;
    case 4:
        Properties(f, item);
        break;
    default: // copy is greyed: nothing is copied
        break;
    }
}

// Commands run on without gaps while positions skip 3 and 5 for the separators: for friction, to
// library is command 4094 at position 4. The offsets used here must agree with the cases in
// Command.
constexpr std::array<PRJ_Condition_Popup_Entry, 5> Condition_Item_Commands_Entries(std::int32_t first) {
    return {{{0, first, POPUP_WORD_RENAME},
             {1, first + 1, POPUP_WORD_COPY},
             {2, first + 2, POPUP_WORD_DELETE},
             {4, first + 3, POPUP_WORD_TO_LIBRARY},
             {6, first + 4, POPUP_WORD_PROPERTIES}}};
}

} // namespace

const std::array<PRJ_Condition_Popup_Entry, 5>& PRJ_Friction_Popup_Entries() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::array<PRJ_Condition_Popup_Entry, 5> entries =
        Condition_Item_Commands_Entries(PRJ_FRICTION_RENAME);
    return entries;
}
const std::array<PRJ_Condition_Popup_Entry, 5>& PRJ_TypeDIES_Popup_Entries() {
    static const std::array<PRJ_Condition_Popup_Entry, 5> entries =
        Condition_Item_Commands_Entries(PRJ_TYPEDIES_RENAME);
    return entries;
}

std::string_view PRJ_Condition_Popup_Text(const PRJ_Condition_Popup_Entry& entry) {
    // The texts are passed in the order in which the entry stores them; PRJ_Language_Word picks
    // one by the current language.
    return PRJ_Language_Word(entry.Text[0], entry.Text[1], entry.Text[2], entry.Text[3], entry.Text[4]);
}

bool PRJ_Condition_Popup_Greyed(const PRJ_Condition_Popup_Entry& entry) { return entry.Position == 1; }

void Menu_Popup_PRJ_Friction_Command(PRJ_Tree_Target& item, std::int32_t command) {
    Command(CONDITION_ITEM_COMMANDS_FRICTION, PRJ_FRICTION_RENAME, item, command);
}
void Menu_Popup_PRJ_TypeDIES_Command(PRJ_Tree_Target& item, std::int32_t command) {
    Command(TYPEDIES, PRJ_TYPEDIES_RENAME, item, command);
}

// The item goes straight to the pane's label editor, without the family check that delete, to
// library and properties make.
void PRJ_Friction_Edit_Label(PRJ_Tree_Target& item) { PRJ_Tree_Edit_Label(item); }
void PRJ_TypeDIES_Edit_Label(PRJ_Tree_Target& item) { PRJ_Tree_Edit_Label(item); }

void PRJ_Friction_Delete(PRJ_Tree_Target& item) { Delete(CONDITION_ITEM_COMMANDS_FRICTION, item); }
void PRJ_TypeDIES_Delete(PRJ_Tree_Target& item) { Delete(TYPEDIES, item); }

void PRJ_Friction_To_Library(PRJ_Tree_Target& item) { To_Library(CONDITION_ITEM_COMMANDS_FRICTION, item); }
void PRJ_TypeDIES_To_Library(PRJ_Tree_Target& item) { To_Library(TYPEDIES, item); }

void PRJ_Friction_Properties(PRJ_Tree_Target& item) { Properties(CONDITION_ITEM_COMMANDS_FRICTION, item); }
void PRJ_TypeDIES_Properties(PRJ_Tree_Target& item) { Properties(TYPEDIES, item); }

// Shows the dialog on whatever PRJ_Friction_Work holds at that moment. The caller fills the record
// first and copies it back afterwards, as Properties does for a tree item.
int Friction_Dialog() { return Run_Dialog(CONDITION_ITEM_COMMANDS_FRICTION); }
int TypeDIES_Dialog() { return Run_Dialog(TYPEDIES); }
namespace {
// Gives the registry the hook's name, a test of whether it is installed and a way to remove it.
// The other registrations below follow the same pattern.
const Hook_Registration Set_Friction_Dialog_Hook_Registration(
    "Set_Friction_Dialog_Hook",
    [] { return static_cast<bool>(Condition_Item_Commands_The_Hooks().Friction_Dialog); },
    [] { Condition_Item_Commands_The_Hooks().Friction_Dialog = {}; });
} // namespace

// A new hook replaces the former one, and an empty function removes it, which brings back the
// message that the dialog is not available.
void Set_Friction_Dialog_Hook(std::function<int()> hook) {
    Condition_Item_Commands_The_Hooks().Friction_Dialog = std::move(hook);
}
namespace {
const Hook_Registration Set_TypeDIES_Dialog_Hook_Registration(
    "Set_TypeDIES_Dialog_Hook",
    [] { return static_cast<bool>(Condition_Item_Commands_The_Hooks().TypeDIES_Dialog); },
    [] { Condition_Item_Commands_The_Hooks().TypeDIES_Dialog = {}; });
} // namespace

void Set_TypeDIES_Dialog_Hook(std::function<int()> hook) {
    Condition_Item_Commands_The_Hooks().TypeDIES_Dialog = std::move(hook);
}

namespace {
const Hook_Registration PRJ_Set_Condition_To_Library_Dialog_Hook_Registration(
    "PRJ_Set_Condition_To_Library_Dialog_Hook",
    [] { return static_cast<bool>(Condition_Item_Commands_The_Hooks().To_Library); },
    [] { Condition_Item_Commands_The_Hooks().To_Library = {}; });
} // namespace

// One hook answers for both kinds, so it has to tell friction from die type by the file kind set
// for it.
void PRJ_Set_Condition_To_Library_Dialog_Hook(std::function<void()> hook) {
    Condition_Item_Commands_The_Hooks().To_Library = std::move(hook);
}

namespace {
const Hook_Registration PRJ_Set_Library_Friction_Writer_Registration(
    "PRJ_Set_Library_Friction_Writer",
    [] { return static_cast<bool>(Condition_Item_Commands_The_Hooks().Friction_Writer); },
    [] { Condition_Item_Commands_The_Hooks().Friction_Writer = {}; });
} // namespace

void PRJ_Set_Library_Friction_Writer(std::function<void(const std::string& path)> writer) {
    Condition_Item_Commands_The_Hooks().Friction_Writer = std::move(writer);
}
namespace {
const Hook_Registration PRJ_Set_Library_TypeDIES_Writer_Registration(
    "PRJ_Set_Library_TypeDIES_Writer",
    [] { return static_cast<bool>(Condition_Item_Commands_The_Hooks().TypeDIES_Writer); },
    [] { Condition_Item_Commands_The_Hooks().TypeDIES_Writer = {}; });
} // namespace

void PRJ_Set_Library_TypeDIES_Writer(std::function<void(const std::string& path)> writer) {
    Condition_Item_Commands_The_Hooks().TypeDIES_Writer = std::move(writer);
}

// Unlike the To_Library template, this neither fills LIB.Friction nor converts its units; the
// caller must have done both.
void PRJ_Library_Friction_Write(const std::string& path) {
    if (Condition_Item_Commands_The_Hooks().Friction_Writer)
        Condition_Item_Commands_The_Hooks().Friction_Writer(path);
    else
        Tell_Not_Available(CONDITION_ITEM_COMMANDS_FRICTION.Writer_Name);
}

namespace {
// Only the hooks for presses live here; no family table refers to them, so their callers run the
// dialog and the writer themselves.
struct Condition_Item_Commands_Press_Library_Hooks {
    std::function<void()> To_Library;
    std::function<void(const std::string&)> Writer;
};
Condition_Item_Commands_Press_Library_Hooks& Press_Hooks() {
    static Condition_Item_Commands_Press_Library_Hooks hooks;
    return hooks;
}
const Hook_Registration Set_Press_To_Library_Dialog_Hook_Registration(
    "Set_Press_To_Library_Dialog_Hook", [] { return static_cast<bool>(Press_Hooks().To_Library); },
    [] { Press_Hooks().To_Library = {}; });
const Hook_Registration Set_Library_Press_Writer_Registration(
    "Set_Library_Press_Writer", [] { return static_cast<bool>(Press_Hooks().Writer); },
    [] { Press_Hooks().Writer = {}; });
} // namespace

void Set_Press_To_Library_Dialog_Hook(std::function<void()> hook) {
    Press_Hooks().To_Library = std::move(hook);
}
// Gives a reference to the stored hook, not a copy. It may be empty, so test it before calling,
// and a later Set_Press_To_Library_Dialog_Hook changes what it refers to.
const std::function<void()>& Press_To_Library_Dialog() { return Press_Hooks().To_Library; }

// LIB.Press must already hold the press to be written, because only the path is passed on.
void Open_Library_Press_Write(const std::string& path) {
    if (Press_Hooks().Writer)
        Press_Hooks().Writer(path);
    else
        Tell_Not_Available("Writing a press library file");
}
void Set_Library_Press_Writer(std::function<void(const std::string& path)> writer) {
    Press_Hooks().Writer = std::move(writer);
}
