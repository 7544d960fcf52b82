// Where the program keeps its files. Every folder returned ends with '/'.
#pragma once

#include <functional>
#include <string>

// Looks up an environment variable; nullptr when it is not set.
using Env_Lookup = std::function<const char*(const char*)>;

// The temporary folder: $TMPDIR, else /tmp, else the first of TEMP, TMP, APPDATA, USERPROFILE and
// ALLUSERSPROFILE that names a writable folder, else the program folder.
std::string Temp_Folder();
std::string Choose_Temp_Folder(const Env_Lookup& env, const std::string& program_folder);

// The application-data folder: $XDG_CONFIG_HOME, else ~/.config.
std::string App_Data_Folder();
std::string Choose_App_Data_Folder(const Env_Lookup& env);

// The program's own settings folder below the application-data folder ("TOVK/QUELM_2014/").
std::string Settings_Folder();

// The folder of the running executable (from /proc/self/exe); the current folder if that fails.
std::string Executable_Folder();

// The absolute path of the running executable (from /proc/self/exe); empty if that fails.
std::string Executable_Path();

// The program's path from the target of /proc/self/exe: once the file the program was started from
// has been replaced (an update while it runs) the link names it with " (deleted)" after it, and the
// path the program goes by, the one scripts must start it again from, is the name without that.
std::string Program_Path_Of_Link(const std::string& target);

// The current working folder.
std::string Current_Folder();

// Appends '/' unless the text is empty or already ends with one.
std::string With_Trailing_Slash(const std::string& folder);

bool Is_Writable_Folder(const std::string& folder);

// Creates a folder and its missing parents; true when it exists afterwards.
bool Make_Folders(const std::string& folder);
