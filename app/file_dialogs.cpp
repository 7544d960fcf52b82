#include "app/file_dialogs.h"

#include "app/frame_window.h"
#include "app/shell.h"
#include "base/message_box.h"
#include "model/records/project_info.h"
#include "model/records/project_record.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/program_texts.h"
#include "platform/fatal.h"
#include "platform/hooks.h"
#include "ui/common/file_dialog_size.h"

#include <QFileDialog>
#include <QStringList>

namespace {

File_Dialog_Runner File_Dialogs_Runner;

QString Qt_Filter(const File_Dialog_Filter& filter) {
    // The label is shown as it stands (the patterns in parentheses are hidden); the patterns follow
    // in the toolkit's form, separated by blanks.
    QString patterns = QString::fromStdString(filter.Pattern);
    patterns.replace(';', ' ');
    return QString::fromStdString(filter.Label) + " (" + patterns + ")";
}

File_Dialog_Answer Qt_File_Dialog(const File_Dialog_Request& request) {
    QWidget* owner = request.Owner ? request.Owner : static_cast<QWidget*>(Frame());
    QFileDialog dialog(owner, QString::fromStdString(request.Title),
                       QString::fromStdString(request.Initial_Folder));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(request.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (request.Save)
        dialog.setFileMode(QFileDialog::AnyFile);
    else
        dialog.setFileMode((request.Flags & OFN_ALLOWMULTISELECT) ? QFileDialog::ExistingFiles
                                                                  : QFileDialog::ExistingFile);
    if (!(request.Flags & OFN_OVERWRITEPROMPT)) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    QStringList filters;
    for (const File_Dialog_Filter& f : request.Filters) filters << Qt_Filter(f);
    dialog.setNameFilters(filters);
    if (request.Filter_Index >= 1 && request.Filter_Index <= filters.size())
        dialog.selectNameFilter(filters[request.Filter_Index - 1]);
    if (!request.Default_Extension.empty())
        dialog.setDefaultSuffix(QString::fromStdString(request.Default_Extension));
    if (!request.File_Name.empty()) dialog.selectFile(QString::fromStdString(request.File_Name));
    File_Dialog_Fit(dialog);

    File_Dialog_Answer answer;
    if (dialog.exec() != QDialog::Accepted) return answer;
    for (const QString& path : dialog.selectedFiles()) answer.Paths.push_back(path.toStdString());
    answer.Filter_Index = static_cast<std::int32_t>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    if (answer.Filter_Index < 1) answer.Filter_Index = request.Filter_Index;
    return answer;
}

// Room the choice takes in the caller's buffer: one path and a closing NUL, or the folder and each
// name with their NULs and a closing NUL.
std::size_t Choice_Length(const std::vector<std::string>& paths) {
    if (paths.size() == 1) return paths[0].size() + 1;
    std::size_t n = 1;
    if (!paths.empty()) {
        const std::size_t cut = paths[0].find_last_of("/\\");
        n += (cut == std::string::npos ? 0 : cut) + 1;
    }
    for (const std::string& p : paths) {
        const std::size_t cut = p.find_last_of("/\\");
        n += p.size() - (cut == std::string::npos ? 0 : cut + 1) + 1;
    }
    return n;
}

void Show_Error_Box(const std::string& text) {
    MsgBox_Set_Text(MsgBox.Text, text);
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONERROR);
    Show_Message_Box(MsgBox);
}

// Runs a plain wrapper's request and writes its answer back.
void Run_Plain(File_Dialog_Request request, std::string& file, std::int32_t& filter_index,
               std::int32_t& result, bool multiple_message) {
    request.File_Name = file;
    request.Filter_Index = filter_index;
    const File_Dialog_Answer answer = Run_File_Dialog(request);
    result = answer.Paths.empty() ? 0 : 1;
    if (result) {
        file = answer.Paths.front();
        filter_index = answer.Filter_Index;
    } else {
        Show_File_Dialog_Error(answer.Error, multiple_message);
    }
}

} // namespace

void Set_File_Dialog_Runner(File_Dialog_Runner runner) { File_Dialogs_Runner = std::move(runner); }

File_Dialog_Answer Run_File_Dialog(const File_Dialog_Request& request) {
    File_Dialog_Answer answer = File_Dialogs_Runner ? File_Dialogs_Runner(request) : Qt_File_Dialog(request);
    if (!answer.Paths.empty() && Choice_Length(answer.Paths) > request.Max_File_Length) {
        answer.Paths.clear();
        answer.Error = FNERR_BUFFERTOOSMALL;
    }
    if (!answer.Paths.empty() && !(request.Flags & OFN_ALLOWMULTISELECT) && answer.Paths.size() > 1)
        answer.Paths.resize(1);
    return answer;
}

std::string File_Dialog_Error_Text(std::int32_t code) {
    switch (code) {
    case 0x0001:
        return "The dialog box could not be set up: its request is not valid.";
    case 0x0002:
        return "The dialog box could not be initialised.";
    case 0x0006:
        return "The dialog box could not load a string.";
    case 0x0007:
        return "The dialog box could not load a resource.";
    case 0x3001:
        return "The file dialog could not be set up: not enough memory.";
    case 0x3002:
        return "A file name is not valid.";
    case FNERR_BUFFERTOOSMALL:
        return "The buffer for the file names is too small.";
    default:
        return std::string();
    }
}

void Show_File_Dialog_Failure(std::int32_t code) {
    Show_Error_Box(File_Dialog_Error_Text(code) + "\n\nPlease, disable visual themes.");
}

void Show_Too_Many_Files() { Show_Error_Box(Program_Text(TEXT_TOO_MANY_FILES)); }

void Show_File_Dialog_Error(std::int32_t code, bool multiple_message) {
    if (code == 0) return;
    if (code == FNERR_BUFFERTOOSMALL && multiple_message)
        Show_Too_Many_Files();
    else
        Show_File_Dialog_Failure(code);
}

bool Run_Save_Dialog_For_Entry(int table, const std::string& status, const File_Dialog_Request& request,
                               std::int32_t& remembered_filter) {
    Set_Status_Text(status);
    const File_Dialog_Answer answer = Run_File_Dialog(request);
    const bool chosen = !answer.Paths.empty();
    if (chosen) {
        remembered_filter = answer.Filter_Index;
        File_Name_Entry_Store_Path(File_Names.Table[table][File_Names.File_Kind], answer.Paths.front());
        File_Names_Filter = answer.Filter_Index;
    } else {
        File_Names.File_Kind = 0;
    }
    Set_Status_Text(std::string());
    if (!chosen) Show_File_Dialog_Error(answer.Error, false);
    return chosen;
}

void Dialog_File_Save_As_Proc() {
    static std::int32_t remembered_filter = 1;
    Fatal_Check(File_Names.File_Kind == 1, "File.Flag /= 1, Dialog_File_Save_As_Proc");
    File_Dialog_Request request;
    request.Save = true;
    request.Title = Program_Text(TEXT_SAVE_AS_TITLE);
    if (PRJ_Type_Is_2D(File_Names_Analysis_Kind)) {
        request.Filters = {{"Project Files (*.q2dprj)", "*.q2dprj"}};
        request.Default_Extension = "q2dprj";
    } else {
        request.Filters = {{"Project Files (*.q3dprj)", "*.q3dprj"}};
        request.Default_Extension = "q3dprj";
    }
    remembered_filter = File_Names.File_Kind;
    request.Filter_Index = remembered_filter;
    const File_Name_Entry& entry = File_Names.Table[FILE_NAME_TABLE_SAVE_AS][1];
    if (entry.Flag == 1)
        Split_Dialog_Path(File_Name_Entry_Path(entry), request.File_Name, request.Initial_Folder);
    request.Flags = FILE_DIALOG_SAVE_FLAGS;
    Run_Save_Dialog_For_Entry(FILE_NAME_TABLE_SAVE_AS, "File >> Save as", request, remembered_filter);
}

bool Dialog_File_Save_As() {
    File_Names.File_Kind = 1;
    File_Names_Analysis_Kind = PRJ.Info.Type;
    Dialog_File_Save_As_Proc();
    return File_Names.File_Kind != 0;
}

namespace {

void Plain_Dialog(bool save, QWidget* owner, const std::vector<File_Dialog_Filter>& filters,
                  std::string& file, std::size_t file_length, const std::string& title,
                  const std::string& extension, const std::string& folder, std::int32_t& filter_index,
                  std::uint32_t flags, std::int32_t& result) {
    File_Dialog_Request request;
    request.Owner = owner;
    request.Save = save;
    request.Filters = filters;
    request.Title = title;
    request.Default_Extension = extension;
    request.Initial_Folder = folder;
    request.Flags = flags;
    request.Max_File_Length = file_length > 0 ? file_length - 1 : 0;
    Run_Plain(request, file, filter_index, result, !save);
}

} // namespace

void Save_File_Dialog_Plain(QWidget* owner, const std::vector<File_Dialog_Filter>& filters, std::string& file,
                            std::size_t file_length, const std::string& title, const std::string& extension,
                            const std::string& folder, std::int32_t& filter_index, std::uint32_t flags,
                            std::int32_t& result) {
    Plain_Dialog(true, owner, filters, file, file_length, title, extension, folder, filter_index, flags,
                 result);
}

void Open_File_Dialog_Multi(QWidget* owner, const std::vector<File_Dialog_Filter>& filters, std::string& file,
                            std::size_t file_length, const std::string& title, const std::string& extension,
                            const std::string& folder, std::int32_t& filter_index, std::uint32_t flags,
                            std::int32_t& result) {
    Plain_Dialog(false, owner, filters, file, file_length, title, extension, folder, filter_index, flags,
                 result);
}
