/*
 * Turns quoted command-line text and dropped paths into file openings, one after another. Both
 * routes end in Open_Names, which asks a callback for each name; the callback applies its route's
 * own rules and returns an empty string to skip an entry. The entry points that take a source word
 * do nothing when it is not their own.
 */
#include "app/command_line_files.h"

#include "app/message_loop.h"
#include "app/open_dialogs.h"
#include "app/shell.h"
#include "base/message_box.h"
#include "files/formatted_file.h"
#include "platform/fatal.h"
#include "platform/hooks.h"
#include "platform/log.h"

namespace {

// Opens the names that name_at gives for 0 to count - 1, in order; an empty one is passed over. An
// internal check that stops an opening is shown, and the names after it are left alone.
template <typename Each> void Open_Names(std::size_t count, Each&& name_at) {
    const auto show = [](const Fatal_Stop_Error& e) {
        // The interrupted opening may have left the wait cursor on, so it is taken off before the
        // box appears.
        Set_Wait_Cursor(false);
        Hook_Message_Box(e.what(), MsgBox_Text_Of(MsgBox.Caption), MB_OK | MB_ICONERROR | MB_TASKMODAL);
    };
    // The whole loop is one operation. With an operation for each name, an error would end only
    // that name and the loop would go on.
    Run_Operation(show, [&] {
        for (std::size_t i = 0; i < count; ++i) {
            // Called once for each index, because the callback for dropped files also writes the
            // log.
            const std::string name = name_at(i);
            if (name.empty()) continue;
            // A name of 260 characters is still opened; one of 261 is reported and the loop goes
            // on with the next.
            if (name.size() > NAMED_FILE_MAX_LENGTH)
                Show_Path_Too_Long(name);
            else
                Open_Named_File(name);
        }
    });
}

} // namespace

std::vector<std::string> Command_Line_Names(std::string_view text) {
    std::vector<std::string> names;
    // Only the text before the first NUL counts, so a buffer padded with NULs gives the same
    // names.
    const std::size_t n = text.find('\0') == std::string_view::npos ? text.size() : text.find('\0');
    std::size_t p = 0;
    // Written as p + 1 < n because n - 1 would wrap round for an empty text.
    while (p + 1 < n) {
        const std::size_t open = text.find('"', p);
        if (open == std::string_view::npos || open >= n) break;
        const std::size_t close = text.find('"', open + 1);
        if (close == std::string_view::npos || close >= n) break;
        // For "ab " "cd" the quotes at 0 and 4 give ab without its blank, the scan resumes at 5,
        // and the quotes at 6 and 9 give cd.
        std::string name(text.substr(open + 1, close - open - 1));
        while (!name.empty() && name.back() == ' ') name.pop_back();
        names.push_back(std::move(name));
        p = close + 1;
    }
    return names;
}

void Open_Command_Line_Files(std::string_view text, std::string_view source) {
    if (source != "CMDLINE") return;
    if (text.empty() || text.front() == '\0') return;
    Open_Command_Line_Names(Command_Line_Names(text));
}

void Open_Command_Line_Names(const std::vector<std::string>& names) {
    Open_Names(names.size(), [&names](std::size_t i) {
        // An empty pair of quotes or a stray short word names no file.
        return names[i].size() < COMMAND_LINE_NAME_MIN_LENGTH ? std::string() : names[i];
    });
    Tool_Window_Marks();
}

void Open_Dropped_Files(const std::vector<std::string>& paths, std::string_view source) {
    if (source != "DROPFILES") return;
    if (Message_Loop_Busy()) {
        Hook_Beep();
        return;
    }
    const std::size_t count = paths.size();
    Open_Names(count, [&paths, count](std::size_t i) {
        const std::string& path = paths[i];
        if (path.empty()) return std::string();
        // The position counts from 0: the second of three files is logged as 3 1, first with its
        // length, then with its path.
        const std::string head = " DROPFILES " + std::to_string(count) + " " + std::to_string(i) + " ";
        Log_Write(head + std::to_string(path.size()));
        Log_Write(head + path);
        return path;
    });
    Tool_Window_Marks();
}
