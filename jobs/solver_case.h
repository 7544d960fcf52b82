// Which processes are those of a job's case. The status file names the solver's pid, but it may name
// a process that is not the case's (an earlier run's pid that another process has now, this program,
// the program it was started from): a process is taken for one of the case's only on evidence that
// it is, in this order:
// - it belongs to a run this program started for the job;
// - its environment names the job's status file (SOLVER_JOB_VARIABLE, which every run of the job
//   started by this program, in this program run or an earlier one, passes to all its processes);
// - it holds the write lock on the case's result file (a solver holds it while it writes a step);
// - its current folder is the case folder (where a run starts) and it writes a file of the case (the
//   log the run's output goes to, the result) or reads one as its standard input (the list file the
//   script gives the launcher), or its executable is named as a solver ("QUELM", "DWK", "Wrnq", "Q2D", "Q3D",
//   letter case ignored).
// This program, the processes it descends from and any other process running this program's own
// executable are never taken. A process of another user whose
// folder, files and environment are hidden cannot be told.
#pragma once

#include "model/records/job_module.h"

#include <cstdint>
#include <string>
#include <string_view>

// The files of one case, as the job record names them.
struct Solver_Case {
    std::string Job_File;    // the status file
    std::string Result_File; // the solver's input path: the result file
    std::string Folder;      // the case folder, with its trailing '/'
    std::string Name;        // the result file's name without its extension
};

Solver_Case Solver_Case_Of(const Job_Record& job);
// The case of the result file at `result_path`, its names formed as JOB_Setup_Record forms them.
Solver_Case Solver_Case_Of_Result(std::string_view result_path);

// Whether the process `pid` is one of the case's (see above): 1 it is, 0 it is not or has gone, -1 it
// cannot be told (another user's process).
int Solver_Case_Process(std::int32_t pid, const Solver_Case& c);

// Whether `pid` is this program or a process it descends from.
bool Solver_Is_Program_Or_Ancestor(std::int32_t pid);

// The running solver of the case found without its status file: the holder of the result file's
// write lock, else a process of the run this program started for the job; 0 when none is found.
std::int32_t Solver_Case_Solver(const Solver_Case& c);

// Whether the case is being solved, whoever started its solver: a run this program started for it
// still has a process, its status file names a live process of the case, or another process holds
// the write lock on its result file.
bool Solver_Case_Being_Solved(const Solver_Case& c);
