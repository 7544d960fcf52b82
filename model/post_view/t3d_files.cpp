/*
 * Holds the one process-wide record of conversion file names and keeps the unused rest of a text
 * field zeroed, both when clearing and when storing.
 */
#include "model/post_view/t3d_files.h"

#include <cstring>

T3D_Files_Record T3D_Files;

void T3D_Files_Clear(T3D_Files_Record& files) {
    for (auto* field : {&files.Control_Name, &files.Source_Folder, &files.Source_Name, &files.Target_Folder,
                        &files.Target_Name, &files.List_Name, &files.List_Folder, &files.Control_Folder,
                        &files.Batch_Folder, &files.Batch_Name})
        std::memset(field->C, 0, sizeof field->C);
    files.Source_Chosen = files.Target_Chosen = files.List_Chosen = files.Control_Chosen =
        files.Batch_Chosen = 0;
}

// `text` must not view `field` itself, because the field is zeroed before the text is read.
void T3D_Files_Set(Fixed_Text<T3D_FILES_TEXT_LENGTH>& field, std::string_view text) {
    std::memset(field.C, 0, sizeof field.C);
    Fixed_Text<T3D_FILES_TEXT_LENGTH> cut(text);
    const std::string_view kept = cut.View();
    std::memcpy(field.C, kept.data(), kept.size());
}
