// The job manager's own box texts in the five user-interface languages (English where a language
// has no version of its own), and the error box that shows them.
#pragma once

#include "platform/process.h"

#include <string>
#include <string_view>

enum Job_Text_Id : int {
    JOB_TEXT_START_FAILED,          // %1 what failed and why
    JOB_TEXT_PAUSE_FAILED,          // %1 why
    JOB_TEXT_RESUME_FAILED,         // %1 why
    JOB_TEXT_STOP_FAILED,           // %1 why
    JOB_TEXT_OFFLINE_RUN,           // the online edition working offline
    JOB_TEXT_ANALYSIS_START_FAILED, // %1 what failed and why (an auxiliary analysis or the conversion)
    JOB_TEXT_ENDED_UNREPORTED,      // %1 the run's log file
    JOB_TEXT_LAUNCHER_MISSING,      // %1 the launcher's file name, %2 the folder it must stand in
    JOB_TEXT_STOP_SURVIVORS,        // %1 the processes left after a stop: "pid (name)", comma separated
    JOB_TEXT_STOPPED,               // the job's message once its stopped solver has ended
    JOB_TEXT_CASE_RUNNING,          // %1 the case whose solver still runs
    JOB_TEXT_DIE_ANALYSIS_ONLINE,   // the online edition, connected: no die structural analysis
    JOB_TEXT_SPRINGBACK_ONLINE,     // the online edition, connected: no springback analysis
    JOB_TEXT_PATH_NOT_ABSOLUTE,     // %1 the path
    JOB_TEXT_PATH_TOO_LONG,         // %1 the path
    JOB_TEXT_TITLE_TOO_LONG,        // %1 the title
    // why the solver of a job cannot be paused, resumed or stopped
    JOB_TEXT_NO_PROCESS_YET,
    JOB_TEXT_PROCESS_ENDED,       // %1 the process id
    JOB_TEXT_PROCESS_NOT_SOLVER,  // %1 the process id
    JOB_TEXT_PROCESS_OTHER_USER,  // %1 the process id
    JOB_TEXT_PROCESS_OWN_GROUP,   // %1 the process id
    JOB_TEXT_SIGNAL_FAILED,       // %1 the system's message
    JOB_TEXT_SCRIPT_NOT_ABSOLUTE, // %1 the project's solver script
    // why a script could not be started (Spawn_Failure)
    JOB_TEXT_SPAWN_NOT_ABSOLUTE,
    JOB_TEXT_SPAWN_SCRIPT_UNREADABLE, // %1 the script
    JOB_TEXT_SPAWN_FOLDER_UNUSABLE,   // %1 the folder
    JOB_TEXT_SPAWN_NOT_PREPARED,      // %1 the script
    JOB_TEXT_SPAWN_NOT_STARTED,       // %1 the shell, %2 the folder, %3 the log
    JOB_TEXT_COUNT
};

// The text in the language of Language_Index, "%1" replaced by `argument`, "%2" by `second` and "%3"
// by `third`.
std::string Job_Text(Job_Text_Id id, std::string_view argument = {}, std::string_view second = {},
                     std::string_view third = {});

// Why a script could not be started, in the language of Language_Index; empty for None.
std::string Job_Spawn_Failure_Text(Spawn_Failure failure, std::string_view shell, std::string_view script,
                                   std::string_view folder, std::string_view log);

// Shows the text in a task-modal error box through the message-box hook.
void Job_Error_Box(std::string_view text);
