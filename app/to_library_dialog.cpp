/*
 * Builds a save request from the library table's entry for the current kind and passes it to
 * Run_Save_Dialog_For_Entry; File_Names.File_Kind must be set before the call.
 */
#include "app/to_library_dialog.h"

#include "app/file_dialogs.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/program_texts.h"

#include <string>

void To_Library_Dialog() {
    static const char* const kinds[] = {"Material", "Friction", "Press", "HeatWPCS", "HeatDIES", "TypeDIES"};
    static std::int32_t remembered_filter = 1;
    const std::int32_t kind = File_Names.File_Kind;
    // Kinds count from 1, so kind 3 reads kinds[2], "Press"; a value outside 1 to 6 leaves before
    // the array is touched.
    if (kind < 1 || kind > 6) return;
    const std::string name = kinds[kind - 1];

    File_Dialog_Request request;
    request.Save = true;
    request.Filters = {{name + " Library Files (*.q3dlib)", "*.q3dlib"}};
    request.Title = Program_Text(TEXT_TO_LIBRARY_TITLE, File_Dialog_Text(name));
    request.Default_Extension = "q3dlib";
    remembered_filter = 1;
    request.Filter_Index = remembered_filter;
    request.Flags = FILE_DIALOG_SAVE_FLAGS;
    const File_Name_Entry& entry = File_Names.Table[FILE_NAME_TABLE_LIBRARY][kind];
    request.Initial_Folder = std::string(entry.Folder.View());
    // Only an entry whose Flag is 1 proposes a file name.
    if (entry.Flag == 1) request.File_Name = File_Name_Entry_Path(entry);
    Run_Save_Dialog_For_Entry(FILE_NAME_TABLE_LIBRARY, "To Library >> " + name, request, remembered_filter);
}
