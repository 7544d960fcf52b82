/*
 * Runs the model file dialogs, a save dialog or an open dialog for several files, picked by the
 * code in File_Names.File_Kind. Both routines fill a File_Dialog_Request, seed it through Propose
 * from the table entry of that code, and keep the chosen filter in Remembered_Filter. The save
 * side ends in Run_Save_Dialog_For_Entry, while the open side stores and imports each answered
 * path itself.
 */
#include "app/insert_model_dialog.h"

#include "app/file_dialogs.h"
#include "files/open_by_extension.h"
#include "files/workspace_import.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/program_texts.h"
#include "platform/hooks.h"
#include "ui/dxf/dxf_import_dialog.h"

#include <string>

namespace {

constexpr std::size_t INSERT_FILE_LENGTH = 2047;

// Position in the request's filter list, counted from 1. Both routines set it from the code before
// their dialog opens.
std::int32_t Remembered_Filter = 1;

// The proposal of an entry, split into the name shown and the folder opened.
void Propose(const File_Name_Entry& entry, File_Dialog_Request& request) {
    // An entry with another Flag leaves the request's name and folder as they were.
    if (entry.Flag == 1)
        Split_Dialog_Path(File_Name_Entry_Path(entry), request.File_Name, request.Initial_Folder);
}

void Export_Model(std::int32_t code) {
    File_Dialog_Request request;
    request.Save = true;
    if (code == 11) {
        request.Filters = {{"ASCII STL File (*.stl)", "*.stl"},
                           {"Binary STL File (*.stl)", "*.stl"},
                           {"Bulk Data File (*.bdf)", "*.bdf"}};
        request.Title = Program_Text(TEXT_EXPORT_FILE_TITLE, "STL");
        request.Default_Extension = "stl";
        // Filter 2 is the second of the three above, so the dialog starts on binary STL.
        Remembered_Filter = 2;
    } else {
        request.Filters = {{"AutoCAD DXF File (*.dxf)", "*.dxf"}};
        request.Title = Program_Text(TEXT_EXPORT_FILE_TITLE, "DXF");
        request.Default_Extension = "dxf";
        Remembered_Filter = 1;
    }
    request.Filter_Index = Remembered_Filter;
    request.Flags = FILE_DIALOG_SAVE_FLAGS;
    request.Max_File_Length = INSERT_FILE_LENGTH;
    Propose(File_Names.Table[FILE_NAME_TABLE_MODEL_OUT][code], request);
    Run_Save_Dialog_For_Entry(FILE_NAME_TABLE_MODEL_OUT, "Export >> File", request, Remembered_Filter);
}

void Insert_Models(std::int32_t code) {
    File_Dialog_Request request;
    request.Filters = {{"Stereo Lithography File (*.stl)", "*.stl"},
                       {"AutoCAD DXF File (*.dxf)", "*.dxf"},
                       {"Bulk Data File (*.bdf)", "*.bdf"},
                       {"Simulation Result File (*.q2dsrf;*.q3dsrf)", "*.q2dsrf;*.q3dsrf"}};
    request.Title = Program_Text(TEXT_INSERT_MODEL_TITLE);
    request.Default_Extension = "stl";
    Remembered_Filter = code;
    request.Filter_Index = Remembered_Filter;
    request.Flags = FILE_DIALOG_INSERT_FLAGS;
    request.Max_File_Length = INSERT_FILE_LENGTH;
    // A reference, not a copy: the paths stored in the loop below must land in the table itself.
    File_Name_Entry& entry = File_Names.Table[FILE_NAME_TABLE_MODEL_IN][code];
    Propose(entry, request);

    Set_Status_Text("Insert >> Model >> From File");
    const File_Dialog_Answer answer = Run_File_Dialog(request);
    if (answer.Paths.empty()) {
        Show_File_Dialog_Error(answer.Error, true);
        File_Names.File_Kind = 0;
    } else {
        Remembered_Filter = answer.Filter_Index;
        // After a selection of several files the shared filter keeps its earlier value.
        if (answer.Paths.size() == 1) File_Names_Filter = answer.Filter_Index;
        // Each file in the order the dialog gives them; the entry keeps the last one.
        for (const std::string& path : answer.Paths) {
            File_Name_Entry_Store_Path(entry, path);
            // A DXF drawing goes through the DXF import dialog, where its profiles are shown.
            std::int32_t kind = 0;
            if (Import_Kind_Of(path, kind) == Import_Kind::DXF) {
                // An analysis kind that is already set wins over the drawing's, and the question
                // is settled before the import starts.
                if (Open_Analysis_Kind_Unset()) Open_Set_Analysis_Kind(kind);
                DXF_Import_File(path);
            } else {
                Import_Model_File(path);
            }
        }
    }
    // Reached on both branches, so the status text set before the dialog also goes after a cancel.
    Set_Status_Text(std::string());
}

} // namespace

void Insert_Model_Dialog() {
    // Codes outside 1 to 12 open no dialog and leave File_Kind as it is.
    const std::int32_t code = File_Names.File_Kind;
    if (code == 11 || code == 12)
        Export_Model(code);
    else if (code >= 1 && code <= 10)
        Insert_Models(code);
}
