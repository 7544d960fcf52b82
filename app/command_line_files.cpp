#include "app/command_line_files.h"

#include "app/shell.h"
#include "base/message_box.h"
#include "platform/hooks.h"
#include "platform/log.h"

namespace {

bool Named_Files_Running = false;

// Marks the opening of named files for as long as it lives.
class Named_Files_Scope {
public:
    Named_Files_Scope() : previous_(Named_Files_Running) { Named_Files_Running = true; }
    ~Named_Files_Scope() { Named_Files_Running = previous_; }
    Named_Files_Scope(const Named_Files_Scope&) = delete;
    Named_Files_Scope& operator=(const Named_Files_Scope&) = delete;

private:
    bool previous_;
};

void Open_Named(const std::string& name) {
    if (name.size() > NAMED_FILE_MAX_LENGTH) {
        Show_Path_Too_Long(name);
        return;
    }
    Open_File_By_Extension(name);
}

} // namespace

bool Opening_Named_Files() { return Named_Files_Running; }

std::vector<std::string> Command_Line_Names(std::string_view text) {
    std::vector<std::string> names;
    const std::size_t n = text.find('\0') == std::string_view::npos ? text.size() : text.find('\0');
    std::size_t p = 0;
    while (p + 1 < n) {
        const std::size_t open = text.find('"', p);
        if (open == std::string_view::npos || open >= n) break;
        const std::size_t close = text.find('"', open + 1);
        if (close == std::string_view::npos || close >= n) break;
        std::string name(text.substr(open + 1, close - open - 1));
        while (!name.empty() && name.back() == ' ') name.pop_back();
        names.push_back(std::move(name));
        p = close + 1;
    }
    return names;
}

void Show_Path_Too_Long(const std::string& name) {
    MsgBox_Set_Text(
        MsgBox.Text,
        "severe : The filepath exceeds 260 characters.Please shorten the path / file name.\r\rfile : " +
            name + "\r");
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONERROR);
    Show_Message_Box(MsgBox);
}

void Open_Command_Line_Files(std::string_view text, std::string_view source) {
    if (source != "CMDLINE") return;
    if (text.empty() || text.front() == '\0') return;
    {
        Named_Files_Scope scope;
        for (const std::string& name : Command_Line_Names(text)) {
            if (name.size() < COMMAND_LINE_NAME_MIN_LENGTH) continue;
            Open_Named(name);
        }
    }
    Tool_Window_Marks();
}

void Open_Dropped_Files(const std::vector<std::string>& paths, std::string_view source) {
    if (source != "DROPFILES") return;
    {
        Named_Files_Scope scope;
        const std::size_t count = paths.size();
        for (std::size_t i = 0; i < count; ++i) {
            const std::string& path = paths[i];
            if (path.empty()) continue;
            Log_Write(" DROPFILES " + std::to_string(count) + " " + std::to_string(i) + " " +
                      std::to_string(path.size()));
            Log_Write(" DROPFILES " + std::to_string(count) + " " + std::to_string(i) + " " + path);
            Open_Named(path);
        }
    }
    Tool_Window_Marks();
}
