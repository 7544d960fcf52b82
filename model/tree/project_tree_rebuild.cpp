/*
 * Links the item table PRJ.Tree_Item to the project records and to the routines that run on an
 * item. An item is found by kind and ordinal; an edited label goes into its entry and, through the
 * entry's ordinal, into the record behind it. An action goes by kind to the installed routine,
 * else to a standing one picked at the moment of the call. Entries count from 1, while the ID an
 * item carries in Param counts from 0.
 */
#include "model/tree/project_tree_rebuild.h"

#include "base/message_box.h"
#include "model/records/project_record.h"
#include "model/records/workspace_module.h"
#include "model/shell/program_texts.h"
#include "model/stages/stage_windows.h"
#include "model/tree/die_group_commands.h"
#include "model/tree/material_item_commands.h"
#include "model/tree/process_tree.h"
#include "model/tree/stage_items.h"
#include "platform/hook_registry.h"
#include "platform/hooks.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

namespace {

// The text with a terminating zero in a field of L bytes: at most L - 1 bytes, cut before a UTF-8
// continuation byte, blanks after the zero.
template <std::size_t L> void Set_Zero_Ended(Fixed_Text<L>& field, std::string_view text) {
    std::size_t n = std::min(text.size(), L - 1);
    // Only a shortened text is looked at, since otherwise text[n] lies past its end. text[n] is
    // the first byte dropped; if it continues a character, n steps back to that character's lead
    // byte. With L = 80 and a three-byte character starting at offset 78, n goes from 79 to 78 and
    // the whole character is left out.
    if (n < text.size())
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    // Blanking the whole field first keeps the tail of a longer earlier name from staying behind
    // the zero.
    std::memset(field.C, ' ', L);
    std::memcpy(field.C, text.data(), n);
    field.C[n] = '\0';
}

template <class Record>
void Project_Tree_Rebuild_Name_Record(Typed_Array<Record>& records, std::int32_t count, std::int32_t ordinal,
                                      std::string_view text) {
    // The ordinal comes from the tree table, so it is held against both the count in use and the
    // array's size; one that names no record leaves the records untouched.
    if (ordinal < 1 || ordinal > std::min(count, records.Count())) return;
    Set_Zero_Ended(records(ordinal).Name, text);
    records(ordinal).FromLibrary = 1;
}

// Same steps as for the other records, but a model marks its name in Name_Flag instead of
// FromLibrary.
void Name_Model(Model_Array& models, std::int32_t count, std::int32_t ordinal, std::string_view text) {
    if (ordinal < 1 || ordinal > std::min(count, models.Count())) return;
    Set_Zero_Ended(models(ordinal).Name, text);
    models(ordinal).Name_Flag = 1;
}

// One action's routines by kind (0 to 127, the pictures of the tree).
constexpr int KIND_COUNT = 128;
using Routine_Table = std::array<PRJ_Tree_Item_Routine, KIND_COUNT>;

// Sets only the text and style of the shared MsgBox, so the box appears with whatever caption it
// already holds.
void Project_Tree_Rebuild_Not_Available(std::string_view what) {
    MsgBox_Set_Text(MsgBox.Text, Program_Text(TEXT_COMMAND_NOT_AVAILABLE, what));
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONINFORMATION);
    Show_Message_Box(MsgBox);
}

// What each kind does while no routine of its own is installed.
PRJ_Tree_Item_Routine Standing_Routine(int action, std::int32_t kind) {
    const auto in = [kind](std::int32_t first, std::int32_t last) { return kind >= first && kind <= last; };
    switch (action) {
    case PRJ_ACTION_PROPERTIES:
        // Must come before the wider range 10 to 17 below, which also holds 12 and 13 and would
        // answer with the message instead.
        if (in(12, 13)) return PRJ_Type_UDIE_Properties;
        if (in(50, 53)) return PRJ_Material_Properties;
        if (in(1, 2) || in(10, 17) || in(30, 41) || in(60, 65) || in(70, 73) || in(80, 81) || in(90, 97))
            return
                [](PRJ_Tree_Target&) { Project_Tree_Rebuild_Not_Available("The properties of this item"); };
        return {};
    case PRJ_ACTION_RENAME:
        if (in(12, 13)) return PRJ_Type_UDIE_Edit_Label;
        if (kind == PRJ_ITEM_ROOT || kind == PRJ_ITEM_STAGE || in(10, 15) || in(30, 41) || in(50, 53) ||
            in(60, 65) || in(70, 73) || in(80, 81) || in(90, 97))
            return PRJ_Tree_Edit_Label;
        return {};
    case PRJ_ACTION_DELETE:
        if (in(12, 13)) return PRJ_Type_UDIE_Delete;
        // The material delete is the common form: ask with the item's label, delete the item with its
        // subtree, rebuild and select the former parent.
        if (kind == PRJ_ITEM_STAGE || in(10, 11) || in(14, 15) || in(30, 41) || in(50, 53) || in(60, 65) ||
            in(70, 73) || in(80, 81) || in(90, 97))
            return PRJ_Material_Delete;
        // An empty routine, which PRJ_Tree_Item_Action takes as nothing to do.
        return {};
    default:
        return {};
    }
}

// A static inside the function exists from its first use, so routines can be installed even while
// other units' globals are being built. The first index is the action, the second the kind.
std::array<Routine_Table, 3>& Installed() {
    static std::array<Routine_Table, 3> tables;
    return tables;
}

} // namespace

std::int32_t PRJ_Tree_Find_Select_Entry(std::int32_t kind, std::int32_t& ordinal) {
    if (ordinal == 0) return 0;
    std::int32_t first = kind, last = kind;
    // The sign picks the kind of search. Kind 31 with ordinal 3 finds the first entry of kinds 30
    // to 33 whose ordinal is 3; with -3 only kind 31 matches, and the caller's variable becomes 3
    // even if no entry is found.
    if (ordinal < 0) {
        ordinal = -ordinal;
    } else {
        static constexpr std::int32_t families[][2] = {
            {1, 1},   {2, 2},   {10, 11}, {12, 13}, {14, 15}, {16, 16}, {17, 17}, {30, 33}, {34, 37},
            {38, 41}, {50, 51}, {52, 53}, {60, 65}, {70, 73}, {80, 80}, {81, 81}, {90, 97}};
        first = last = 0;
        for (const auto& f : families)
            if (kind >= f[0] && kind <= f[1]) {
                first = f[0];
                last = f[1];
            }
    }
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    const std::int32_t n = std::min({t.nItem, t.Kind.Count(), t.Ordinal.Count()});
    for (std::int32_t i = 1; i <= n; ++i)
        if (t.Kind(i) >= first && t.Kind(i) <= last && t.Ordinal(i) == ordinal) return i;
    return 0;
}

void PRJ_Tree_Select_Item(std::int32_t kind, std::int32_t& ordinal) {
    if (const std::int32_t entry = PRJ_Tree_Find_Select_Entry(kind, ordinal)) PRJ_Tree_Select_Item(entry);
}

void PRJ_Tree_Init_Items() {
    if (PRJ.Tree_Item.nItem > 1) return;
    std::int32_t parent = 0, own = 0;
    PRJ_Tree_Add_Root(parent, own);
    PRJ_Tree_Target root; // the root's ID, 0
    PRJ_Tree_Insert_Process(root);
    // A fresh target gives the stage the root's ID again, whatever the insert before it left in
    // this one.
    root = PRJ_Tree_Target{};
    PRJ_Tree_Insert_Stage(root);
}

bool PRJ_Tree_Label_Editable(std::int32_t kind) {
    return !(kind == PRJ_ITEM_PROCESS || kind == PRJ_ITEM_STAGE || (kind >= 10 && kind <= 17));
}

void PRJ_Tree_Store_Label(std::int32_t entry, std::string_view text) {
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    // All three columns used below must reach the entry, so the smallest of their sizes is the
    // limit.
    if (entry < 1 || entry > std::min({t.nItem, t.Name.Count(), t.Kind.Count(), t.Ordinal.Count()})) return;
    t.Name(entry) = PRJ_Label_Text(text);
    const std::int32_t kind = t.Kind(entry);
    const std::int32_t ordinal = t.Ordinal(entry);
    if (kind == PRJ_ITEM_ROOT) {
        // The title is changed in a working copy that then goes to both places, so the project and
        // the workspace hold the same information afterwards.
        PRJ_Info working;
        PRJ_Info_Copy(PRJ.Info, working);
        Set_Zero_Ended(working.Title, text);
        PRJ_Info_Copy(working, PRJ.Info);
        PRJ_Info_Copy(working, WSP.Info);
    } else if (kind >= 30 && kind <= 33) {
        Name_Model(PRJ.WPCS, PRJ.nWPCS, ordinal, text);
    } else if (kind >= 34 && kind <= 37) {
        Name_Model(PRJ.UDIE, PRJ.nUDIE, ordinal, text);
    } else if (kind >= 38 && kind <= 41) {
        Name_Model(PRJ.LDIE, PRJ.nLDIE, ordinal, text);
    } else if (kind >= 50 && kind <= 53) {
        Project_Tree_Rebuild_Name_Record(PRJ.Material, PRJ.nMaterial, ordinal, text);
    } else if (kind >= 60 && kind <= 65) {
        Project_Tree_Rebuild_Name_Record(PRJ.Press, PRJ.nPress, ordinal, text);
    } else if (kind >= 70 && kind <= 73) {
        Project_Tree_Rebuild_Name_Record(PRJ.Friction, PRJ.nFriction, ordinal, text);
    } else if (kind == PRJ_ITEM_HEATWPCS) {
        Project_Tree_Rebuild_Name_Record(PRJ.HeatWPCS, PRJ.nHeatWPCS, ordinal, text);
    } else if (kind == PRJ_ITEM_HEATDIES) {
        Project_Tree_Rebuild_Name_Record(PRJ.HeatDIES, PRJ.nHeatDIES, ordinal, text);
    } else if (kind >= 90 && kind <= 97) {
        Project_Tree_Rebuild_Name_Record(PRJ.TypeDIES, PRJ.nTypeDIES, ordinal, text);
    }
}

void PRJ_Tree_Set_Item_Action(int action, std::int32_t first_kind, std::int32_t last_kind,
                              PRJ_Tree_Item_Routine routine) {
    if (action < 0 || action > 2) return;
    // The range is clipped to the table: kinds 90 to 200 would install for 90 to 127 only.
    for (std::int32_t k = std::max(0, first_kind); k <= std::min(last_kind, KIND_COUNT - 1); ++k)
        Installed()[action][k] = routine;
}

void PRJ_Tree_Item_Action(int action, PRJ_Tree_Target& item) {
    if (action < 0 || action > 2) return;
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    // Param 4 means entry 5.
    const std::int32_t entry = item.Param + 1;
    if (entry < 1 || entry > std::min(t.nItem, t.Kind.Count())) return;
    const std::int32_t kind = t.Kind(entry);
    if (kind < 0 || kind >= KIND_COUNT) return;
    const PRJ_Tree_Item_Routine& own = Installed()[action][kind];
    // This takes a copy, so a routine that installs another for its own kind does not destroy the
    // one still running.
    const PRJ_Tree_Item_Routine routine = own ? own : Standing_Routine(action, kind);
    if (routine) routine(item);
}

namespace {
std::function<void(std::int32_t, std::int32_t)>& Selection_Sink() {
    static std::function<void(std::int32_t, std::int32_t)> sink;
    return sink;
}
} // namespace

void PRJ_Pane_Selection_Changed(std::int32_t old_entry, std::int32_t new_entry) {
    if (Selection_Sink()) Selection_Sink()(old_entry, new_entry);
}
namespace {
// Gives the hook registry a name for the sink, a test whether it is set and a way to empty it.
const Hook_Registration PRJ_Set_Pane_Selection_Sink_Registration(
    "PRJ_Set_Pane_Selection_Sink", [] { return static_cast<bool>(Selection_Sink()); },
    [] { Selection_Sink() = {}; });
} // namespace

void PRJ_Set_Pane_Selection_Sink(std::function<void(std::int32_t, std::int32_t)> sink) {
    Selection_Sink() = std::move(sink);
}
