// Applying the record picked in a library browser (material, press, die type, friction, workpiece heat
// or die heat) straight to the project: to every workpiece group, every upper-die group, every
// lower-die group or both die kinds, over all stages. A material goes on workpieces and dies, a
// workpiece heat on workpieces only, the other kinds on dies only; the popup offers the targets a kind
// does not take greyed. The browser's current record (LIB.Material, LIB.Press, LIB.TypeDIES,
// LIB.Friction, LIB.HeatWPCS, LIB.HeatDIES) goes through a
// staging row just past the end of the workspace list and a staging record just past the end of the
// kind's workspace array, and from there into each matching group through the project-tree insert
// command (4130 "WSP"), the same path as a workspace row applied to a group: a group that already
// holds an item of the family has that item relabelled and its record overwritten, any other group
// receives a new item. The workspace itself does not change: its counts stay and its pane shows no
// new row; the staging row and record stay behind the counts until the next insertion overwrites
// them. The library's current record is not changed.
//
// The popup's items and greying live here without widgets; ui/libraries/library_copy_to_popup.h shows it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// Commands of the popup, also the direct entry's targets. 2 is the separator's identifier.
enum Library_Copy_To_Command : std::int32_t {
    LIB_COPY_TO_WORKPIECES = 1,
    LIB_COPY_TO_SEPARATOR = 2,
    LIB_COPY_TO_DIES = 3, // upper-die groups, then lower-die groups
    LIB_COPY_TO_UPPER_DIES = 4,
    LIB_COPY_TO_LOWER_DIES = 5,
};

// One popup item: its position, its command and its text in English, simplified Chinese, traditional
// Chinese, Japanese and Korean ("&&" shows one ampersand). The separator has no text.
struct Library_Copy_To_Popup_Entry {
    int Position;
    std::int32_t Command;
    std::array<std::string_view, 5> Text;
};
inline constexpr int LIB_COPY_TO_POPUP_SIZE = 5; // positions 0 to 4
const std::array<Library_Copy_To_Popup_Entry, LIB_COPY_TO_POPUP_SIZE>& Library_Copy_To_Popup_Entries();

// Whether the popup has items in the current Language_Index: only the five languages with texts
// (0, 2, 3, 4, 5) fill it; any other index leaves it empty, so that nothing can be chosen.
bool Library_Copy_To_Popup_Filled();
// The item's text in the current Language_Index.
std::string_view Library_Copy_To_Popup_Text(const Library_Copy_To_Popup_Entry& entry);

// The groups a kind's records go on.
enum class Library_Copy_To_Targets {
    Dies,                // presses, die types, frictions, die heat
    Workpieces_And_Dies, // materials
    Workpieces,          // workpiece heat
};

// Greying by position: a target the kind does not take always (position 0 for the die kinds,
// positions 2, 3 and 4 for workpiece heat), every target it takes while no library record has been
// picked (`picked` false). The separator (position 1) is never greyed.
bool Library_Copy_To_Popup_Greyed(int position, bool picked,
                                  Library_Copy_To_Targets targets = Library_Copy_To_Targets::Dies);

// Whether the browser holds a picked record: the current record's library flag is not 0 (the browser
// sets it when it loads a library file and clears it with the record).
bool Library_Material_Picked();
bool Library_Press_Picked();
bool Library_TypeDIES_Picked();
bool Library_Friction_Picked();
bool Library_HeatWPCS_Picked();
bool Library_HeatDIES_Picked();

// The direct entries (the material and workpiece heat browsers' double click uses command 1, the
// press, die-type, friction and die heat browsers' command 3, when a record is picked). row: the
// list-view row of the staging row, written as the workspace row count (0-based row n names entry
// n + 1). The record is staged before the command is looked at: a command outside 1, 3, 4 and 5
// stages it and inserts nothing; the insert command puts no record on a group that does not take it
// (no press, die type, friction or die heat on a workpiece, no workpiece heat on a die). The staging
// row carries the texts a workspace row of the record would show, its name first, so every project
// item it makes is labelled with the record's name (a heat record without its own name: "HeatWPCS" or
// "HeatDIES" and the staging record's number). A press
// is staged in the workspace's unit system (WSP_Press_Take_Library: a hammer's load read in N goes
// onto the dies in kgf in a kgf workspace), as the browser's Load hands it on. Groups are taken
// in item-table order, the item count read before each pass; every insert rebuilds the tree.
void Library_Material_Copy_To(std::int32_t& row, std::int32_t command);
void Library_Press_Copy_To(std::int32_t& row, std::int32_t command);
void Library_TypeDIES_Copy_To(std::int32_t& row, std::int32_t command);
void Library_Friction_Copy_To(std::int32_t& row, std::int32_t command);
void Library_HeatWPCS_Copy_To(std::int32_t& row, std::int32_t command);
void Library_HeatDIES_Copy_To(std::int32_t& row, std::int32_t command);
