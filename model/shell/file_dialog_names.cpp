#include "model/shell/file_dialog_names.h"

#include <cctype>

std::int32_t File_Names_Filter = 0;
std::int32_t File_Names_Analysis_Kind = 0;

namespace {

void File_Dialog_Names_Store(Fixed_Text<FILE_NAME_LENGTH>& field, std::string_view text) {
    field.Set(text);
    if (text.size() < FILE_NAME_LENGTH) field.C[text.size()] = '\0';
}

std::size_t File_Dialog_Names_Last_Separator(std::string_view path) { return path.find_last_of("/\\"); }

} // namespace

std::string File_Name_Entry_Path(const File_Name_Entry& entry) {
    return std::string(entry.Folder.View()) + std::string(entry.Name.View());
}

void File_Name_Entry_Set(File_Name_Entry& entry, std::string_view name, std::string_view folder) {
    File_Dialog_Names_Store(entry.Name, name);
    File_Dialog_Names_Store(entry.Folder, folder);
    entry.Flag = 1;
}

void File_Name_Entry_Store_Path(File_Name_Entry& entry, std::string_view path) {
    const std::size_t cut = File_Dialog_Names_Last_Separator(path);
    if (cut == std::string_view::npos)
        File_Name_Entry_Set(entry, path, std::string_view());
    else
        File_Name_Entry_Set(entry, path.substr(cut + 1), path.substr(0, cut + 1));
}

void Split_Dialog_Path(std::string_view path, std::string& name, std::string& folder) {
    name.clear();
    folder.clear();
    if (path.empty()) return;
    const std::size_t cut = File_Dialog_Names_Last_Separator(path);
    std::string_view file = path;
    if (cut != std::string_view::npos) {
        folder = std::string(path.substr(0, cut));
        if (folder.empty()) folder = std::string(path.substr(0, 1)); // the root
        file = path.substr(cut + 1);
    }
    const std::size_t dot = file.rfind('.');
    name = std::string(dot == std::string_view::npos || dot == 0 ? file : file.substr(0, dot));
}

std::string File_Extension_Lower(std::string_view path) {
    const std::size_t cut = File_Dialog_Names_Last_Separator(path);
    const std::string_view file = cut == std::string_view::npos ? path : path.substr(cut + 1);
    const std::size_t dot = file.rfind('.');
    if (dot == std::string_view::npos) return std::string();
    std::string ext(file.substr(dot + 1));
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

bool Ends_With_No_Case(std::string_view text, std::string_view suffix) {
    if (suffix.size() > text.size()) return false;
    const std::string_view tail = text.substr(text.size() - suffix.size());
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(tail[i])) !=
            std::tolower(static_cast<unsigned char>(suffix[i])))
            return false;
    }
    return true;
}
