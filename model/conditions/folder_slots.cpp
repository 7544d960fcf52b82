/*
 * Validates a library folder slot, brings a chosen path to its stored form and records it in
 * Library_Folder, or resets Library_Folder_Index when there is nothing to store.
 */
#include "model/conditions/folder_slots.h"

#include "model/shell/file_names.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"

#include <algorithm>

bool Folder_Slot_Valid(std::int32_t slot) { return slot >= 1 && slot <= LIBRARY_FOLDERS; }

std::string Folder_Slot_Start(std::int32_t slot) {
    if (!Folder_Slot_Valid(slot)) return {};
    return std::string(Library_Folder[slot].View());
}

std::optional<std::string> Folder_Path_To_Store(std::string_view chosen) {
    if (chosen.empty()) return std::nullopt;
    // Counts the characters to keep: "/a/b//" becomes "/a/b", and "//" stops at "/". The length
    // limit applies after this trimming.
    std::size_t n = chosen.size();
    while (n > 1 && chosen[n - 1] == '/') --n;
    // A slot holds 260 characters before its terminating zero.
    if (n > FILE_NAME_LENGTH - 1) return std::nullopt;
    return std::string(chosen.substr(0, n));
}

int Folder_Choice_Store(std::int32_t slot, std::string_view chosen) {
    if (!Folder_Slot_Valid(slot)) return 0;
    const std::optional<std::string> path = Folder_Path_To_Store(chosen);
    if (!path) {
        Library_Folder_Index = 0;
        return 0;
    }
    Library_Folder[slot].Set(*path);
    return IDOK;
}

void Folder_Choice_Close(const std::int32_t* owner_rect) {
    // Copies four values, so a non-null owner_rect must point to at least that many.
    if (owner_rect) std::copy(owner_rect, owner_rect + 4, Dialog_Placement.Rect);
    Set_Status_Text(std::string());
}
