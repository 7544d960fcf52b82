// The local job: the one solver run that the job monitor shows. The job manager writes the run's batch
// file, starts the solver, and polls the status file that the solver keeps beside its input file; the
// job record holds the paths of that run, its states and the values last read from the status file.
// The monitor pane's widgets belong to the user interface, which keeps its own window state; the
// module keeps only what the core needs: the job, the job count and the monitor list's selection.
//
// Texts are fixed-width. A text the program writes is the empty text (NUL then blanks) or blank
// padded; a text read from the status file is blank padded.
#pragma once

#include "base/typed_array.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

constexpr int JOB_PATH_LENGTH = 261;
constexpr int JOB_TIME_LENGTH = 20;
constexpr int JOB_MESSAGE_LENGTH = 1024;
constexpr int JOB_CHANGED_COUNT = 14;
constexpr int JOB_COLUMN_COUNT = 7;

// State: whether the idle work polls the job.
constexpr std::uint8_t JOB_STATE_NONE = 0;   // no job in the monitor
constexpr std::uint8_t JOB_STATE_SHOWN = 1;  // shown but not polled: finished, ended or paused
constexpr std::uint8_t JOB_STATE_POLLED = 2; // shown and polled: set up or running

// RunState: what the status file and the process check last said.
constexpr std::int8_t JOB_RUN_NOT_READ = 0;  // set up, status file not read yet
constexpr std::int8_t JOB_RUN_RUNNING = 1;   // "Running..."
constexpr std::int8_t JOB_RUN_SUCCESS = 2;   // "Success...", both percentages 100
constexpr std::int8_t JOB_RUN_ENDED = 3;     // the solver process ended before completion
constexpr std::int8_t JOB_RUN_PAUSED = 4;    // "Paused..."
constexpr std::int8_t JOB_RUN_FROM_SAVE = 5; // set up from the saved or opened project; a missing
                                             // status file ends polling

// The run states JOB_Set_State gives the job: after a save, after an open, and when the job pane is
// created for a solver run.
constexpr std::int32_t JOB_STATE_AFTER_SAVE = JOB_RUN_FROM_SAVE;
constexpr std::int32_t JOB_STATE_AFTER_OPEN = JOB_RUN_FROM_SAVE;
constexpr std::int32_t JOB_STATE_PANE_FOR_RUN = JOB_RUN_NOT_READ;

// Positions of the Changed flags, one per displayed value: 1 = redraw its cell.
enum Job_Changed_Flag : int {
    JOB_CHANGED_ICON = 0,
    JOB_CHANGED_FILE = 1,
    JOB_CHANGED_OVERALL = 2,
    JOB_CHANGED_CURRENT = 3,
    JOB_CHANGED_RUN_TIME = 4,
    JOB_CHANGED_SIZE_ROW = 5,
    JOB_CHANGED_ANALYSIS = 6,
    JOB_CHANGED_PATH = 7,
    JOB_CHANGED_MESSAGE = 8,
    JOB_CHANGED_SIZE_DETAILS = 9,
    JOB_CHANGED_START_END = 10, // 11 to 13 are not used
};

// A handle of the solver process as the job manager opened it; 0 when none is held.
using Job_Process_Handle = std::int64_t;

// The solver's CPU time as last shown, broken down; milliseconds stay 0.
struct Job_Time_Parts {
    std::int32_t Days = 0;
    std::int32_t Hours = 0;
    std::int32_t Minutes = 0;
    std::int32_t Seconds = 0;
    std::int32_t Milliseconds = 0;
};

// The run time of a job that has not run: eleven blanks, "00:00:00" and a NUL.
Fixed_Text<JOB_TIME_LENGTH> Job_Elapsed_Zero();

struct Job_Record {
    std::uint8_t State = JOB_STATE_NONE;
    Fixed_Text<JOB_PATH_LENGTH> JobPath;    // the solver's status file: InputPath ending in "job"
    Fixed_Text<JOB_PATH_LENGTH> Case;       // the input file's name without folder and extension
    Fixed_Text<JOB_PATH_LENGTH> Folder;     // the input file's folder, with its trailing '/'
    Fixed_Text<JOB_PATH_LENGTH> SolverPath; // the folder as the monitor last showed it; no reset
    std::int32_t ProcessId = 0;             // first value of status line 1; 0 until the solver writes it
    Job_Process_Handle Process_Handle = 0;  // a pidfd on ProcessId's process; closed when cleared
    std::uint8_t Name_Checked = 0;          // 1 once the solver-name check accepted the process
    std::int8_t RunState = JOB_RUN_NOT_READ;
    std::int8_t Overall = 0;        // overall progress, percent (first value of status line 2)
    std::int8_t Current = 0;        // progress of the current stage, percent
    std::int32_t Analysis_Type = 0; // second value of status line 1: 1 flow, 2 heat transfer, 3 coupled
    // Run time: the status file's text, then the solver's CPU time.
    Fixed_Text<JOB_TIME_LENGTH> Elapsed = Job_Elapsed_Zero();
    Fixed_Text<JOB_TIME_LENGTH> Start_Time;
    Fixed_Text<JOB_TIME_LENGTH> End_Time;
    Fixed_Text<JOB_MESSAGE_LENGTH> Message; // the solver's last message; "Unknown..." after set-up
    std::int64_t Job_Size = 0;              // status line 3, bytes
    Fixed_Text<JOB_PATH_LENGTH> InputPath;  // the solver's input file: folder, case and extension
    // Last-write time of the status file when it was last read: st_mtim in nanoseconds since the
    // epoch, compared for equality only.
    std::int64_t WriteTime = 0;
    std::int64_t CPU_Time = 0;     // the solver's CPU time, 100-ns units, as last shown
    Job_Time_Parts CPU_Time_Parts; // the same broken down; cleared when the status file is missing
    // Tenths of a second of the job clock (an unsigned 32-bit count kept in these bits); polls are at
    // least 0.5 s apart, the difference taken unsigned so that the count's wrap never stops them.
    std::int32_t Last_Poll_Tick = 0;
    std::uint8_t Changed[JOB_CHANGED_COUNT] = {}; // positions: Job_Changed_Flag
};

// Selection of the monitor's job list; rows from 1, 0 none.
struct JOB_List_State {
    std::uint8_t Resizing = 0; // set while the page itself sets column widths
    std::int32_t Previous_Row = 0;
    std::int32_t Current_Row = 0;
};

struct JOB_Module {
    Job_Record Job;
    std::int32_t nJob = 0; // jobs the monitor lists, 0 or 1
    JOB_List_State List_State;
    std::uint8_t Tab_Index = 0; // the monitor's selected tab, 0 the list page
    // Widths of the monitor's list columns 1 to 7 (used as proportions); filled from the settings
    // ("Monitor_widSubItem") after the module reset, which leaves them alone.
    std::int32_t Column_Widths[JOB_COLUMN_COUNT] = {};
};

// The process-wide job module.
extern JOB_Module JOB;

// Resets the job as JOB_Clear_Record does, and sets nJob, the list state and the tab index to 0.
// The column widths stay. Called by the module reset.
void JOB_Init(JOB_Module& module);

// Sets the flag and both row numbers to 0.
void JOB_Reset_List_State(JOB_List_State& state);

// Gives the job its reset values: texts empty, numbers, times and flags 0, Elapsed eleven blanks,
// "00:00:00" and a NUL. A process handle still held is closed first (through the close hook).
// SolverPath stays.
void JOB_Clear_Record(Job_Record& job);

// Prepares the job whose InputPath the caller has just built. When InputPath has fewer than 5
// characters there is no job: State 0, nJob 0 and the monitor list emptied (JOB_List_Clear); the
// paths stay as they were. Otherwise State 2 (polled), nJob 1, JobPath = InputPath with its last
// three characters replaced by "job", Case = the text between the last '/' and the last '.', Folder =
// InputPath up to and including the last '/', Message "Unknown..." and every Changed flag 1.
void JOB_Setup_Record(JOB_Module& module);

// The status file of the job whose input file is `input_path`: its last three characters replaced
// by "job"; empty when the path has fewer than 5 characters (it names no job).
std::string JOB_Status_File_Of(std::string_view input_path);

// When InputPath has at least 5 characters, forms JobPath as JOB_Setup_Record does and deletes that
// file, so that a status file of an earlier run is not taken for the new one. A missing file is no
// error; another failure is written to the log.
void JOB_Delete_Job_File(Job_Record& job);

// Deletes every row of the job monitor's list. Calls the sink that the user interface registered;
// does nothing while none is registered.
void JOB_List_Clear();

// Registers the sink that JOB_List_Clear calls (an empty function removes it).
void JOB_Set_List_Clear_Sink(std::function<void()> sink);

// Registers the routine that closes a held process handle (an empty function removes it). Without
// one, clearing the record only forgets the handle.
void JOB_Set_Process_Close_Hook(std::function<void(Job_Process_Handle)> hook);
