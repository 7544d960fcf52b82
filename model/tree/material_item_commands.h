// The commands of a project material item (kinds 50 to 53, ordinal = the material's record in
// PRJ.Material): its popup table and rename, delete, to-library and properties. To library passes the
// item's material through LIB.Material, properties edits it in PRJ_Material_Work.
//
// What needs the user interface goes through hooks and sinks the program installs: in-place label
// editing of the node, the material dialog, the to-library file dialog, the library file writer and
// the update of one node after its label changed. Each does nothing (a dialog: answers cancel) while
// none is installed, so the commands run headless in the tests.
#pragma once

#include "model/records/library_records.h"
#include "model/tree/result_insert.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

enum PRJ_Material_Command : std::int32_t {
    PRJ_MATERIAL_RENAME = 4096,
    PRJ_MATERIAL_COPY = 4097,
    PRJ_MATERIAL_DELETE = 4098,
    PRJ_MATERIAL_TO_LIBRARY = 4099,
    PRJ_MATERIAL_PROPERTIES = 4100,
};

// One entry of the material popup: its position (separators at 3 and 5), its command and its text in
// the five languages (English, simplified Chinese, traditional Chinese, Japanese, Korean; Language
// index 1 and unknown values take English). Position 1 (copy) is always greyed.
struct PRJ_Material_Popup_Entry {
    int Position;
    std::int32_t Command;
    std::array<std::string_view, 5> Text;
};
inline constexpr int PRJ_MATERIAL_POPUP_SIZE = 7; // positions 0 to 6
const std::array<PRJ_Material_Popup_Entry, 5>& PRJ_Material_Popup_Entries();
std::string_view PRJ_Material_Popup_Text(const PRJ_Material_Popup_Entry& entry);
bool PRJ_Material_Popup_Greyed(const PRJ_Material_Popup_Entry& entry);

// Runs a command chosen in the popup on the item: rename starts label editing, copy only re-activates
// the pane on the item, delete, to library and properties as below. Other commands do nothing.
void PRJ_Material_Popup_Command(PRJ_Tree_Target& item, std::int32_t command);

// The question of the delete command for a label: "Are you sure you want to delete '<label>' ?" in
// the interface language, the label whole (without its trailing blanks).
std::string PRJ_Material_Delete_Question(std::string_view label);

// Asks the delete question (Yes, No, Cancel); on Yes deletes the item with its material record,
// rebuilds the tree, updates the pre-processing extract list and selects the item's former parent.
// An item without a parent (the root) or outside the table: nothing.
void PRJ_Material_Delete(PRJ_Tree_Target& item);

// The delete command of a tree item: asks PRJ_Material_Delete_Question of its label (Yes, No,
// Cancel; task-modal); on Yes deletes the item with its subtree (PRJ_Tree_Delete_Item), rebuilds the
// tree, refreshes the pre-processing stage lists when `update_stage_lists`, and selects exactly the
// former parent (its kind and ordinal). Returns true when the item was deleted; the root, an item
// outside the table, an answer other than Yes or a window that refused to close change nothing.
bool PRJ_Tree_Ask_Delete(PRJ_Tree_Target& item, bool update_stage_lists);

// The label as a library file name: without its trailing blanks, path separators and "..";
// `fallback` when nothing is left.
std::string PRJ_Library_File_Name(std::string_view label, std::string_view fallback = "Material");

// Proposes the item's label in the material library folder through the to-library dialog; when a file
// was chosen, writes the item's material there in MPa (unit system 2), model 0 written as model 1.
// The project material is not changed. Cancel writes nothing.
void PRJ_Material_To_Library(PRJ_Tree_Target& item);

// Copies the item's material into PRJ_Material_Work, remembers the item (PRJ.Pending_Item) and runs
// the project's material dialog on the working record; on OK copies it back, relabels the item (its
// kind may change with the model) and has the node updated. Cancel changes nothing. The pane is
// activated on the item again either way.
void PRJ_Material_Properties(PRJ_Tree_Target& item);

// The project's material dialog on `work` (PRJ_Material_Work): 1 OK, 0 cancel. Without a hook it
// answers 0.
int Material_Dialog(Material& work);
void Set_Material_Dialog_Hook(std::function<int(Material& work)> hook);

// The to-library dialog: reads File_Names.File_Kind and its library entry, leaves File_Kind 0 when
// cancelled. Without a hook the dialog counts as cancelled.
void PRJ_Set_To_Library_Dialog_Hook(std::function<void()> hook);

// Writes LIB.Material as a material library file at `path`. Without a writer nothing is written.
void PRJ_Set_Library_Material_Writer(std::function<void(const std::string& path)> writer);
