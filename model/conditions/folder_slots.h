// The library folder chooser without its browser: which folder slot it may work on, where the
// browser opens, and what a choice or a cancel leaves behind.
//
// The folder table is Library_Folder (ten texts, slots 1 to 10; 1 to 6 the Material, Friction, Press,
// HeatWPCS, HeatDIES and TypeDIES library folders, 7 the online pane's download folder) and the slot
// the chooser works on is Library_Folder_Index, both in model/shell/file_names.h; other parts of the system
// call them Folder_Table and Folder_Slot. Library_Folders_Reset clears them and
// Locate_Library_Folders (app/startup.h) fills slots 1 to 6 at start-up.
//
// A caller sets Library_Folder_Index, may put the folder to open at into that slot, and runs the
// chooser (ui/libraries/folder_slot_dialog.h). A chosen folder is stored without a trailing '/' (only the
// root keeps it); the library browsers show it so, the online pane appends a '/' itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Whether a slot number names an entry of the folder table (1 to 10).
bool Folder_Slot_Valid(std::int32_t slot);

// The folder the browser opens at: the slot's text; empty for a slot outside 1 to 10.
std::string Folder_Slot_Start(std::int32_t slot);

// The form in which a chosen path is stored: trailing '/' removed except for the root itself. Nothing
// for an empty path (no folder chosen) and for one that the table's 260 characters cannot hold, which
// would otherwise be stored cut and name another folder.
std::optional<std::string> Folder_Path_To_Store(std::string_view chosen);

// The browser's answer for `slot`: a chosen path goes into the slot (in its stored form), the result
// is IDOK and Library_Folder_Index stays; an empty or unstorable path leaves the slot as it was, sets
// Library_Folder_Index to 0 and gives 0. A slot outside 1 to 10 is refused: 0, nothing changed.
int Folder_Choice_Store(std::int32_t slot, std::string_view chosen);

// The steps every use of the chooser ends with: the owner window's screen rectangle (left, top, right,
// bottom) becomes the place of the next dialog (Dialog_Placement.Rect), unless there is no owner
// (nullptr), and the status text is cleared.
void Folder_Choice_Close(const std::int32_t* owner_rect);
