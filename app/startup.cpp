#include "app/startup.h"

#include "model/shell/file_names.h"
#include "platform/log.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

std::string Program_Folder;
std::string Launch_Folder;
std::string Program_File_Name;
std::string Command_Line_Argument;
std::vector<std::string> Command_Line_Files;
std::string Single_Instance_Key;
std::string Program_Caption;
std::vector<std::string> Program_Arguments;

namespace {

constexpr const char* INSTANCE_KEY_SUFFIX = "-D51099F9-0FC6-4124-BC61-09B288101D0E";

int instance_lock_fd = -1;

const char* Process_Env(const char* name) { return std::getenv(name); }

std::string Startup_Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

} // namespace

bool Is_Joined_Password_Switch(const std::string& arg) {
    const std::size_t n = std::string_view(SWITCH_PASSWORD).size();
    if (arg.size() <= n) return false;
    const std::string head = arg.substr(0, n);
    return head == SWITCH_PASSWORD || head == Startup_Upper(SWITCH_PASSWORD);
}

bool Is_Online_Switch(const std::string& arg) {
    for (const char* s : {SWITCH_USER_ID, SWITCH_USER_NAME, SWITCH_PASSWORD}) {
        if (arg == s || arg == Startup_Upper(s)) return true;
    }
    return Is_Joined_Password_Switch(arg);
}

void Parse_Command_Line(bool online_edition) {
    Launch_Folder.clear();
    Program_File_Name.clear();
    Command_Line_Argument.clear();
    Command_Line_Files.clear();
    const std::string program = Program_Arguments.empty() ? std::string() : Program_Arguments[0];
    const std::size_t slash = program.rfind('/');
    if (slash != std::string::npos) {
        Launch_Folder = program.substr(0, slash + 1);
        Program_File_Name = program.substr(slash + 1);
    } else {
        Program_File_Name = program;
    }

    std::string base = Program_File_Name;
    if (base.size() >= 4 && base.compare(base.size() - 4, 4, ".exe") == 0) base.resize(base.size() - 4);
    while (!base.empty() && base.back() == ' ') base.pop_back();
    Single_Instance_Key = base + INSTANCE_KEY_SUFFIX;

    // Each file in its own pair of quotes, as the file opener expects them.
    std::string argument;
    std::vector<std::string> files;
    for (std::size_t k = 1; k < Program_Arguments.size(); ++k) {
        const std::string& arg = Program_Arguments[k];
        if (online_edition && Is_Online_Switch(arg)) {
            // The switch's value is no file either; a switch right after it is no value (as the
            // log-in reads them), but a switch of its own. A value joined to the switch is its value,
            // and the argument after it stays an argument.
            if (!Is_Joined_Password_Switch(arg) && k + 1 < Program_Arguments.size() &&
                !Is_Online_Switch(Program_Arguments[k + 1]))
                ++k;
            continue;
        }
        if (arg.empty()) continue;
        if (!argument.empty()) argument += ' ';
        argument += '"' + arg + '"';
        files.push_back(arg);
    }
    // A remainder of four characters or fewer names no file.
    if (argument.size() >= 5) {
        Command_Line_Argument = argument;
        Command_Line_Files = std::move(files);
    }

    Program_Folder = Executable_Folder();
}

bool Make_Private_Folder(const std::string& folder) {
    if (folder.empty()) return false;
    std::string path = folder;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat st {};
    // lstat: a link planted under this name by someone else is refused, not followed.
    if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return false;
    if ((st.st_mode & 077) != 0 && ::chmod(path.c_str(), 0700) != 0) return false;
    return true;
}

std::string Private_Temp_Folder(const Env_Lookup& env, const std::string& program_folder) {
    const std::string temp = Choose_Temp_Folder(env, program_folder);
    const std::string folder = temp + "quelm_2014-" + std::to_string(::geteuid()) + "/";
    return Make_Private_Folder(folder) ? folder : std::string();
}

bool Open_Program_Log() {
    const std::string folder = Private_Temp_Folder(Process_Env, Program_Folder);
    if (folder.empty() || !Log_Open(folder)) return false;
    Log_Write("CreateLogFileDir " + Log_Path());
    Log_Write("CreateCurrentDir " + Program_Folder);
    return true;
}

void Locate_Library_Folders() {
    static const char* const names[] = {"Library_Material/", "Library_Friction/", "Library_Press/",
                                        "Library_HeatWPCS/", "Library_HeatDIES/", "Library_TypeDIES/"};
    std::string base = Program_Folder;
    if (const char* v = Program_Caption.empty() ? nullptr : std::getenv(Program_Caption.c_str()); v && *v)
        base = v;
    for (int k = 1; k <= LIBRARY_FOLDERS; ++k) Library_Folder[k].Set(base);
    const std::string joined = With_Trailing_Slash(base);
    for (int k = 1; k <= 6; ++k) Library_Folder[k].Set(joined + names[k - 1]);
}

std::string Single_Instance_Folder() {
    if (const char* v = std::getenv("XDG_RUNTIME_DIR"); v && *v == '/') {
        struct stat st {};
        if (::stat(v, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0)
            return With_Trailing_Slash(v);
    }
    return Private_Temp_Folder(Process_Env, Program_Folder);
}

bool Single_Instance_Acquire(const std::string& folder) {
    Single_Instance_Release();
    if (folder.empty()) return true; // no private place for a lock: nothing to compare with
    const std::string path = With_Trailing_Slash(folder) + Single_Instance_Key + ".lock";
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return !held;
    }
    instance_lock_fd = fd;
    return true;
}

void Single_Instance_Release() {
    if (instance_lock_fd < 0) return;
    ::flock(instance_lock_fd, LOCK_UN);
    ::close(instance_lock_fd);
    instance_lock_fd = -1;
}
