/*
 * Finds the program's folders from the environment and the system, and checks or creates folders.
 * The Choose_ functions take the environment lookup as an argument, and their plain counterparts
 * pass them the process's own. The choices fall back on one another: application data on the
 * temporary folder, that on the executable's folder, and that on the current folder.
 */
#include "platform/folders.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <string_view>
#include <vector>

namespace {

const char* Process_Env(const char* name) { return std::getenv(name); }

} // namespace

std::string With_Trailing_Slash(const std::string& folder) {
    if (folder.empty() || folder.back() == '/') return folder;
    return folder + '/';
}

bool Is_Writable_Folder(const std::string& folder) {
    if (folder.empty()) return false;
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    // Creating a file in a folder takes search permission as well as write permission.
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

bool Make_Folders(const std::string& folder) {
    if (folder.empty()) return false;
    std::string path;
    size_t pos = 0;
    while (pos != std::string::npos) {
        // Searching from pos + 1 steps over a leading slash: "/a/b" makes "/a" and then "/a/b",
        // where npos takes the whole text and ends the loop.
        pos = folder.find('/', pos + 1);
        path = folder.substr(0, pos);
        if (path.empty()) continue;
        // EEXIST is also reported when the name is a plain file, so the stat after the loop
        // decides whether a folder is really there.
        if (::mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    struct stat st {};
    return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string Choose_Temp_Folder(const Env_Lookup& env, const std::string& program_folder) {
    std::vector<std::string> chain;
    if (const char* v = env("TMPDIR"); v && *v) chain.emplace_back(v);
    chain.emplace_back("/tmp");
    for (const char* name : {"TEMP", "TMP", "APPDATA", "USERPROFILE", "ALLUSERSPROFILE"}) {
        if (const char* v = env(name); v && *v) chain.emplace_back(v);
    }
    // A variable naming a missing or read-only folder is passed over, so /tmp is tried before TEMP
    // and the rest. The program folder is the last resort and is returned without this test.
    for (const std::string& folder : chain) {
        if (Is_Writable_Folder(folder)) return With_Trailing_Slash(folder);
    }
    return With_Trailing_Slash(program_folder);
}

std::string Temp_Folder() { return Choose_Temp_Folder(Process_Env, Executable_Folder()); }

std::string Choose_App_Data_Folder(const Env_Lookup& env) {
    // A relative XDG_CONFIG_HOME is ignored, since it would depend on the current folder.
    if (const char* v = env("XDG_CONFIG_HOME"); v && *v == '/') return With_Trailing_Slash(v);
    if (const char* home = env("HOME"); home && *home) return With_Trailing_Slash(home) + ".config/";
    return Temp_Folder();
}

std::string App_Data_Folder() { return Choose_App_Data_Folder(Process_Env); }

std::string Settings_Folder() { return App_Data_Folder() + "TOVK/QUELM_2014/"; }

std::string Current_Folder() {
    std::vector<char> buf(PATH_MAX + 1);
    if (::getcwd(buf.data(), buf.size()) == nullptr) return std::string();
    return With_Trailing_Slash(buf.data());
}

std::string Program_Path_Of_Link(const std::string& target) {
    static constexpr std::string_view DELETED = " (deleted)";
    const std::string_view t = target;
    // The name must be longer than the suffix, so that cutting it never leaves an empty path.
    if (t.size() <= DELETED.size() || t.substr(t.size() - DELETED.size()) != DELETED) return target;
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) return target; // a file of that very name
    return target.substr(0, target.size() - DELETED.size());
}

std::string Executable_Path() {
    std::vector<char> buf(PATH_MAX + 1);
    // readlink writes no terminating zero; the string is therefore built from the returned length.
    ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    if (n <= 0) return std::string();
    return Program_Path_Of_Link(std::string(buf.data(), static_cast<size_t>(n)));
}

std::string Executable_Folder() {
    const std::string path = Executable_Path();
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return Current_Folder();
    // Keeps the slash: "/opt/q/app" gives "/opt/q/".
    return path.substr(0, slash + 1);
}
