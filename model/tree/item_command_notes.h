// Small pieces that the item commands of the project tree and of the workspace share: the information
// boxes they answer with, the bound of the tree's item table and the choice of a library file.
#pragma once

#include "base/message_box.h"
#include "model/records/project_record.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/file_names.h"
#include "model/shell/program_texts.h"
#include "platform/hooks.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Shows `text` in a task-modal information box.
inline void Tell_Information(std::string_view text) {
    MsgBox_Set_Text(MsgBox.Text, text);
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONINFORMATION);
    Show_Message_Box(MsgBox);
}

// Tells the user that `what` (a dialog, a file writer) is not available in this program.
inline void Tell_Not_Available(std::string_view what) {
    Tell_Information(Program_Text(TEXT_COMMAND_NOT_AVAILABLE, what));
}

// Whether `entry` (1-based) is an entry in use of the tree's item table whose columns hold it.
inline bool PRJ_Tree_Entry_In_Table(std::int32_t entry) {
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    return entry >= 1 && entry <= std::min(t.nItem, t.Kind.Count());
}

// Proposes the file `name` in the folder of library `kind` (1 to 6) and runs the to-library file
// dialog (`dialog`; without one nothing is chosen). The chosen path; none when nothing was chosen.
inline std::optional<std::string> Choose_Library_File(int kind, std::string_view name,
                                                      const std::function<void()>& dialog) {
    File_Name_Entry& entry = File_Names.Table[FILE_NAME_TABLE_LIBRARY][kind];
    File_Name_Entry_Set(entry, name, Library_Folder[kind].View());
    File_Names.File_Kind = kind;
    if (dialog)
        dialog();
    else
        File_Names.File_Kind = 0;
    if (File_Names.File_Kind == 0) return std::nullopt;
    return File_Name_Entry_Path(entry);
}
