#include "model/recent_files.h"

#include "model/file_names.h"

namespace {

// Stores a text ended by a NUL when it is shorter than the field.
void Store(Fixed_Text<FILE_NAME_LENGTH>& field, std::string_view text) {
    field.Set(text);
    if (text.size() < FILE_NAME_LENGTH) field.C[text.size()] = '\0';
}

} // namespace

void Recent_File_Add(std::string_view name, std::string_view folder) {
    if (name.empty()) return;
    File_Name_Entry* list = File_Names.Table[FILE_NAME_TABLE_RECENT];
    File_Name_Entry entry;
    Store(entry.Name, name);
    Store(entry.Folder, folder);
    entry.Flag = 1;
    // The place the new entry leaves free: its old place, or the last entry.
    int gap = FILE_NAME_ENTRIES - 1;
    for (int k = 0; k < FILE_NAME_ENTRIES; ++k) {
        if (list[k].Flag != 0 && list[k].Name.View() == entry.Name.View() &&
            list[k].Folder.View() == entry.Folder.View()) {
            gap = k;
            break;
        }
    }
    for (int k = gap; k > 0; --k) list[k] = list[k - 1];
    list[0] = entry;
}
