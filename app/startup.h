// What the start-up fixes for the whole run: where the program lives, the files named on its command
// line, the program caption, the log file, the library folders and, in the online edition, the
// single-instance lock. Plain C++: nothing here needs a display.
#pragma once

#include "platform/folders.h"

#include <string>
#include <vector>

// Folder of the program, ending with '/': the folder of the executable.
extern std::string Program_Folder;
// The program path's folder as written on the command line, up to and including its last '/'; may
// be empty.
extern std::string Launch_Folder;
// The program path's file name (after its last '/').
extern std::string Program_File_Name;
// The files named on the command line, each between double quotes, separated by a blank; empty when
// there are none. Paths keep their case.
extern std::string Command_Line_Argument;
// The same files one by one, as the arguments gave them (a name may hold a double quote, which the
// quoted text cannot carry).
extern std::vector<std::string> Command_Line_Files;
// The name of the online edition's single-instance lock: the program's base name and a fixed suffix.
extern std::string Single_Instance_Key;
// The caption of every message box and the frame's title: "QUELM_2014_SP0" offline,
// "ZOVIvovodu_SP3" online.
extern std::string Program_Caption;

// The arguments the program was started with (argv), program path first. Parse_Command_Line reads
// them; the online log-in reads its switches from them.
extern std::vector<std::string> Program_Arguments;

// The online edition's log-in switches, each followed by its value. They are taken out of the file
// list. A password switch is refused: the password comes from standard input or QUELM_UWPASS.
constexpr const char* SWITCH_USER_ID = "-uwid";
constexpr const char* SWITCH_USER_NAME = "-uwname";
constexpr const char* SWITCH_PASSWORD = "-uwpass";
// A log-in switch: one of the three, in lower or upper case, or the password switch with text joined
// to it ("-uwpass=..."), whose value is that text.
bool Is_Online_Switch(const std::string& arg);
// The password switch with its value joined to it: no argument after it is its value.
bool Is_Joined_Password_Switch(const std::string& arg);

// Fills Program_Folder, Launch_Folder, Program_File_Name, Command_Line_Argument, Command_Line_Files and
// Single_Instance_Key from Program_Arguments. `online_edition` leaves the log-in switches and their
// values out of the file list.
void Parse_Command_Line(bool online_edition);

// The private per-user folder below the temporary folder that holds the log (mode 0700, owned by
// the user, never a link): created when missing, its mode tightened when too open. Empty when no
// such folder can be had.
std::string Private_Temp_Folder(const Env_Lookup& env, const std::string& program_folder);
// The folder itself must be a real folder of ours with no access for others; creates it (0700) when
// missing. False when it cannot be made so.
bool Make_Private_Folder(const std::string& folder);

// Opens (replacing) kolvan.log in the private temporary folder and writes its first two lines,
// "CreateLogFileDir" with the log's path and "CreateCurrentDir" with Program_Folder. False when the
// log could not be created; the program then runs without one.
bool Open_Program_Log();

// The library folders 1 to 6 below the base folder (the value of the environment variable named
// like Program_Caption, else Program_Folder); slots 7 to 10 the base folder itself.
void Locate_Library_Folders();

// The online edition's single-instance rule: an exclusive lock on a file named after
// Single_Instance_Key in the user's runtime folder ($XDG_RUNTIME_DIR, else the private temporary
// folder). False when another instance holds it. The lock lives until Single_Instance_Release or the
// end of the process.
bool Single_Instance_Acquire(const std::string& folder);
void Single_Instance_Release();
// The folder of the lock file; empty when none is usable.
std::string Single_Instance_Folder();
