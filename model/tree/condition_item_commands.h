// The commands of the project's friction items (kinds 70 to 73) and die-type items (kinds 90 to 97):
// one family of popups with the same layout and texts, each on its own record kind (the ordinal of an
// item is its record in PRJ.Friction or PRJ.TypeDIES). The friction dialog edits the working record
// PRJ_Friction_Work (model/records/working_records.h), the die-type dialog LIB.TypeDIES; the library writers
// write LIB.Friction and LIB.TypeDIES.
//
// The dialogs and the library writers are hooks the program installs. Without a hook a dialog tells
// the user that it is not available and answers cancel, and a writer says the same and writes
// nothing, so the commands run headless in the tests.
#pragma once

#include "model/tree/result_insert.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

enum PRJ_Friction_Command : std::int32_t {
    PRJ_FRICTION_RENAME = 4091,
    PRJ_FRICTION_COPY = 4092,
    PRJ_FRICTION_DELETE = 4093,
    PRJ_FRICTION_TO_LIBRARY = 4094,
    PRJ_FRICTION_PROPERTIES = 4095,
};
enum PRJ_TypeDIES_Command : std::int32_t {
    PRJ_TYPEDIES_RENAME = 4101,
    PRJ_TYPEDIES_COPY = 4102,
    PRJ_TYPEDIES_DELETE = 4103,
    PRJ_TYPEDIES_TO_LIBRARY = 4104,
    PRJ_TYPEDIES_PROPERTIES = 4105,
};

// One entry of a popup of the family: its position (separators at 3 and 5), its command and its text
// in the five languages (English, simplified Chinese, traditional Chinese, Japanese, Korean; language
// index 1 and unknown values take English). Position 1 (copy) is always greyed.
struct PRJ_Condition_Popup_Entry {
    int Position;
    std::int32_t Command;
    std::array<std::string_view, 5> Text;
};
inline constexpr int PRJ_CONDITION_POPUP_SIZE = 7; // positions 0 to 6
const std::array<PRJ_Condition_Popup_Entry, 5>& PRJ_Friction_Popup_Entries();
const std::array<PRJ_Condition_Popup_Entry, 5>& PRJ_TypeDIES_Popup_Entries();
std::string_view PRJ_Condition_Popup_Text(const PRJ_Condition_Popup_Entry& entry);
bool PRJ_Condition_Popup_Greyed(const PRJ_Condition_Popup_Entry& entry);

// Runs one command of the popup on the item; copy and identifiers outside the popup's five do nothing.
void Menu_Popup_PRJ_Friction_Command(PRJ_Tree_Target& item, std::int32_t command);
void Menu_Popup_PRJ_TypeDIES_Command(PRJ_Tree_Target& item, std::int32_t command);

// Starts in-place editing of the item's label in the project pane (PRJ_Tree_Edit_Label).
void PRJ_Friction_Edit_Label(PRJ_Tree_Target& item);
void PRJ_TypeDIES_Edit_Label(PRJ_Tree_Target& item);

// Asks "Are you sure you want to delete '<label>' ?" (Yes, No, Cancel); on Yes deletes the item with
// its subtree and records, rebuilds the tree and selects exactly the item's former parent. An item of
// another kind, outside the table or without a parent: nothing.
void PRJ_Friction_Delete(PRJ_Tree_Target& item);
void PRJ_TypeDIES_Delete(PRJ_Tree_Target& item);

// Proposes the item's label (as a safe file name) in the kind's library folder through the to-library
// dialog (library kind 2 friction, 6 die type); when a file was chosen, writes a copy of the item's
// record in unit system 2 (N and mm) there. The project record is not changed; cancel writes nothing.
void PRJ_Friction_To_Library(PRJ_Tree_Target& item);
void PRJ_TypeDIES_To_Library(PRJ_Tree_Target& item);

// Runs the kind's dialog on a copy of the item's record; on OK copies it back, composes the item's
// label and kind anew (a changed model changes the icon) and has the node updated. Cancel changes
// nothing.
void PRJ_Friction_Properties(PRJ_Tree_Target& item);
void PRJ_TypeDIES_Properties(PRJ_Tree_Target& item);

// The property dialogs on PRJ_Friction_Work and LIB.TypeDIES: 1 OK, 0 cancel.
int Friction_Dialog();
int TypeDIES_Dialog();
void Set_Friction_Dialog_Hook(std::function<int()> hook);
void Set_TypeDIES_Dialog_Hook(std::function<int()> hook);

// The to-library dialog of this family: reads File_Names.File_Kind and its library entry, leaves
// File_Kind 0 when cancelled. Without a hook the dialog counts as cancelled.
void PRJ_Set_Condition_To_Library_Dialog_Hook(std::function<void()> hook);

// Write LIB.Friction or LIB.TypeDIES as a library file at `path`.
void PRJ_Set_Library_Friction_Writer(std::function<void(const std::string& path)> writer);
void PRJ_Set_Library_TypeDIES_Writer(std::function<void(const std::string& path)> writer);
// Writes LIB.Friction at `path` through the installed writer (the workspace's friction rows write
// their library files this way too); without one the user is told it is not available.
void PRJ_Library_Friction_Write(const std::string& path);

// The to-library dialog of presses (workspace rows and project items): reads File_Names.File_Kind and
// its library entry, leaves File_Kind 0 when cancelled. Without a hook the dialog counts as cancelled.
void Set_Press_To_Library_Dialog_Hook(std::function<void()> hook);
const std::function<void()>& Press_To_Library_Dialog();

// Writes LIB.Press as a press library file at `path` through the installed writer; without one the
// user is told it is not available and nothing is written.
void Open_Library_Press_Write(const std::string& path);
void Set_Library_Press_Writer(std::function<void(const std::string& path)> writer);
