// The check of the solver process after each poll: the status file names the solver's pid; the
// check settles whether that process still runs (a pidfd on it, kept in Process_Handle, turns
// readable when it has ended, so a reused pid is never taken for it), whether it is a solver, and
// how much processor time it used.
//
// A process is taken for the solver only when it is one of the case's (jobs/solver_case.h). A status
// file naming a live process that is not (this program, its parent, a stranger) leaves the job
// following the case's solver found otherwise, whose pid the job then holds; a process of another
// user that cannot be told counts as running for as long as the status file says nothing else.
#pragma once

#include "model/records/job_module.h"

#include <cstdint>
#include <string>
#include <string_view>

// Sets RunState, State, Message, End_Time and the kept handle of JOB.Job; refresh 1 when the monitor
// should be redrawn. `unreported_log` is given when the status file could not be read: a solver
// found ended then has ended without reporting, and the job's message names that log.
void Solver_Process_Check(std::int32_t& refresh, std::string_view unreported_log = {});

// Ends the job whose solver has gone before finishing: RunState 3, no longer polled, the kept handle
// closed. Its message says the job was stopped when the user stopped it (jobs/solver_children.h);
// otherwise, with `unreported_log`, that the solver ended without reporting (naming the log); else it
// keeps the solver's last message, or says "Unknown..." when that was empty or "Running...".
void Solver_Job_End(Job_Record& job, std::string_view unreported_log);

// Rebuilds Elapsed from the kept process's CPU time when a whole second part of it grew; changed 1
// then.
void Solver_Run_Time(std::int32_t& changed);

// 1 when the process `pid` is taken for the solver of JOB.Job's case (see above), else 0.
std::int32_t Solver_Name_Check(std::int32_t pid);

// The run-time text of a CPU time in 100-ns units: "    3 days 04:05:06", "     1 day 04:05:06",
// "           00:00:07" (days, hours, minutes and seconds; milliseconds dropped).
std::string Job_Run_Time_Text(std::int64_t cpu_100ns);
