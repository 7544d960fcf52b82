// Pause, Resume and Stop of the job's solver. They act on a whole process group, never on a pid
// taken alone from the status file:
// - a group this program started for the job's run, when the status file's pid belongs to it; while
//   the status file names no process yet, the group started for this job;
// - for a job the program did not start (a project opened while its solver runs), the status
//   file's process's group only when that process is one of the case's (jobs/solver_case.h),
//   belongs to this user and lies outside the program's own group and session.
// Anything else is refused with a reason. The job record is changed by the callers.
#pragma once

#include "model/records/job_module.h"

#include <cstdint>
#include <string>
#include <sys/types.h>

// The group that the job's solver commands may signal, or 0 with `why` saying why none may be.
pid_t Solver_Control_Group(const Job_Record& job, std::string& why);

// SIGSTOP (resume 0) or SIGCONT (any other) to the job's solver group. 1 when sent, 0 with `why`.
std::int32_t Solver_Suspend_Resume(const Job_Record& job, std::int32_t resume, std::string& why);

// Starts the stop of the job's solver group (jobs/solver_children.h: SIGTERM now, SIGKILL after the
// grace, exit code 0xDEADBEEF) and notes the job as stopped, so that its end says so; returns at
// once. True when started, false with `why`.
bool Solver_Stop(const Job_Record& job, std::string& why);
