// The solver runs this program started: each a shell script in a session and process group of its
// own (platform/process.h). The idle work reaps them without waiting and carries out a pending stop:
// SIGTERM to the whole group at once, SIGKILL to what is left of it when the grace has passed. A
// run's leader is reaped only when no stop of its group is pending, so the group's number cannot be
// taken by another process while a signal may still be sent to it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <sys/types.h>

// The exit code a stopped solver is recorded with.
constexpr std::uint32_t SOLVER_STOP_EXIT_CODE = 0xDEADBEEF;

// The environment variable a run of a job is started with, naming the job's status file. Every
// process of the run inherits it, also one that left the run's session, so the processes of a case's
// run are known by it after the program that started them has ended. A run of no job is started
// without it, whatever the program's own environment holds.
constexpr const char* SOLVER_JOB_VARIABLE = "QUELM_JOB_FILE";

// Why the launcher at `launcher_path` (a script beside the program that a run's script runs) cannot
// be run: the message, in the user's language, naming its file and the folder it must stand in.
// Empty when it stands there as a regular file.
std::string Solver_Launcher_Refusal(const std::string& launcher_path);

// Starts /bin/sh with `script` in `folder` (both absolute), output appended to `log_path`, as the run
// of the job whose status file is `job_path` (empty for a run of no job, such as an auxiliary
// analysis: it is reaped, and no job's Pause or Stop takes it for its own). False with `failure` saying what
// failed and why; nothing runs then.
bool Solver_Start(const std::string& script, const std::string& folder, const std::string& log_path,
                  std::string_view job_path, std::string& failure);

// The process group of the run started last while any process of it lives (its leader not reaped),
// else 0.
pid_t Solver_Current_Group();
// The same for the last run started for the job whose status file is `job_path` (0 for an empty one).
pid_t Solver_Group_Of_Job(std::string_view job_path);

// Whether `group` is the group of a run this program started whose leader is not reaped yet.
bool Solver_Started_Group(pid_t group);
// The same for a run started for the job whose status file is `job_path` (never for an empty one).
bool Solver_Started_Group_Of_Job(pid_t group, std::string_view job_path);

// A process of the last run this program started for the job whose status file is `job_path` that
// still runs (is no zombie): the run's leader, else another process of its group; 0 when none.
pid_t Solver_Job_Process(std::string_view job_path);

// Whether the runs this program started for the job whose status file is `job_path` have ended (it
// started one, and no process of any is left that is no zombie); `log_path` is then the file the
// last one's output went to. A solver that never writes its status file (a launcher missing or
// failing at once, or one stopped before its first report) is told from one still starting so.
bool Solver_Job_Run_Ended(std::string_view job_path, std::string& log_path);

// The log of the last run this program started for the job whose status file is `job_path`, running
// or ended; empty when it started none.
std::string Solver_Job_Log(std::string_view job_path);

// Whether a process of a run this program started for the job whose status file is `job_path` still
// runs (is no zombie): its launcher, or a solver it left in the background.
bool Solver_Job_Run_Going(std::string_view job_path);

// Notes that the job whose status file is `job_path` was stopped while the status file named the
// process `pid` (0: none yet). The note holds until a run of the job starts again.
void Solver_Note_Job_Stop(std::string_view job_path, std::int32_t pid);
// Whether a stop of the job was noted since its last start, for the process `pid` its status file
// now names: the one named when it was stopped, or any when none was named then (the solver of the
// stopped run writing its status file while it ends).
bool Solver_Job_Stopped(std::string_view job_path, std::int32_t pid);

// Stops the group `group` of the job whose status file is `job_path` asynchronously: SIGCONT and
// SIGTERM now (a paused group must run to end), SIGKILL from the idle work once
// `Solver_Stop_Grace_Ms` has passed while the group still exists. The processes descended from the
// group that left it while their parent still runs (a helper started with setsid) are found before
// the signals and get the same. Those of the job that have left it altogether (their environment
// names the job, their parent has gone: a helper that made itself a daemon) are not signalled. Once
// the group and the helpers have gone, or a second after the SIGKILLs, every one of them still alive
// is named to the user in an error box ("After Stop these processes of the job still run: ...").
// `leader_pidfd` (or -1) is a pidfd on a process of the group that this module then owns: for a
// group the program did not start, the kill is sent only while that process lives. 0, or the errno
// of the SIGTERM.
int Solver_Stop_Group(pid_t group, int leader_pidfd, std::string_view job_path);

// The grace between SIGTERM and SIGKILL, 5000 ms; tests shorten it.
std::int64_t Solver_Stop_Grace_Ms();
void Solver_Set_Stop_Grace_Ms(std::int64_t ms);

// Reaps ended runs and sends the SIGKILLs that are due. Called from every idle pass.
void Solver_Idle_Work();

// The exit code of the last reaped run: SOLVER_STOP_EXIT_CODE after a stop, else its exit status
// (128 + the signal when a signal ended it); 0 while none was reaped.
std::uint32_t Solver_Last_Exit_Code();

// How many started runs are not reaped yet.
int Solver_Unreaped_Count();
