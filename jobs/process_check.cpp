#include "jobs/process_check.h"

#include "jobs/job_texts.h"
#include "jobs/solver_case.h"
#include "jobs/solver_children.h"
#include "platform/log.h"
#include "platform/process.h"

#include <cstdio>
#include <string_view>
#include <unistd.h>

namespace {

// /proc/<pid>/stat of the kept process, held open between polls: the times are read with one pread.
struct Stat_File {
    Job_Process_Handle Handle = 0;
    std::int32_t Pid = 0;
    int Fd = -1;
};

Stat_File& Kept_Stat() {
    static Stat_File file;
    return file;
}

void Drop_Stat_File() {
    Stat_File& f = Kept_Stat();
    if (f.Fd >= 0) ::close(f.Fd);
    f = Stat_File{};
}

// The times of the kept process; false when they cannot be read.
bool Kept_Process_Stat(const Job_Record& job, Process_Stat& stat) {
    Stat_File& f = Kept_Stat();
    if (f.Fd >= 0 && f.Handle == job.Process_Handle && f.Pid == job.ProcessId &&
        Process_Read_Stat_File(f.Fd, stat))
        return true;
    Drop_Stat_File();
    const int fd = Process_Open_Stat(job.ProcessId);
    if (fd < 0) return false;
    // Opened while the kept process lives, so it is that process's file.
    if (Process_Ended(static_cast<int>(job.Process_Handle)) != 0 || !Process_Read_Stat_File(fd, stat)) {
        ::close(fd);
        return false;
    }
    f = Stat_File{job.Process_Handle, job.ProcessId, fd};
    return true;
}

// The pid that the kept handle and the accepted name check were made for.
std::int32_t& Checked_Pid() {
    static std::int32_t pid = 0;
    return pid;
}

void Forget_Handle(Job_Record& job) {
    if (job.Process_Handle != 0) Process_Close(static_cast<int>(job.Process_Handle));
    job.Process_Handle = 0;
    Drop_Stat_File();
}

void Running(Job_Record& job) {
    job.RunState = JOB_RUN_RUNNING;
    job.State = JOB_STATE_POLLED;
    job.Message.Set("Running...");
    job.End_Time.Clear();
}

// 1 taken for the job's solver, 0 not, -1 not to be told (another user's process whose folder,
// files and environment are hidden).
int Identify(std::int32_t pid) { return Solver_Case_Process(pid, Solver_Case_Of(JOB.Job)); }

// The process a status file named that was found not to be the case's, and the case's solver the job
// follows in its place.
struct Replaced_Pid {
    std::int32_t Named = 0;
    std::int32_t Solver = 0;
};

Replaced_Pid& Replaced() {
    static Replaced_Pid replaced;
    return replaced;
}

// The status file names a live process that is not the case's (this program, the program it was
// started from, a stranger that has the pid of an earlier run's solver): while the case's solver is
// found otherwise, the job follows that one, so that the monitor shows it running and Stop and
// Pause reach it, and it goes on following it while the file names the same process, so that the
// end the job finds is that solver's. The named process is never taken. A named process that has
// gone is the solver's end and is kept.
void Take_Case_Solver(Job_Record& job) {
    if (job.ProcessId <= 1) return;
    const bool checked = job.Name_Checked != 0 || job.Process_Handle != 0;
    if (checked && job.ProcessId == Checked_Pid()) return;
    if (checked && job.ProcessId == Replaced().Named && Replaced().Solver == Checked_Pid()) {
        job.ProcessId = Replaced().Solver;
        return;
    }
    if (Identify(job.ProcessId) != 0) return;
    Process_Stat named;
    if (!Process_Read_Stat(job.ProcessId, named) || named.State == 'Z') return;
    const std::int32_t solver = Solver_Case_Solver(Solver_Case_Of(job));
    if (solver <= 1 || solver == job.ProcessId) return;
    if (Replaced().Named != job.ProcessId || Replaced().Solver != solver)
        Log_Write("Solver_Process_Check: " + std::string(job.JobPath.View()) + " names process " +
                  std::to_string(job.ProcessId) + ", which is not the case's; its solver " +
                  std::to_string(solver) + " is followed");
    Replaced() = {job.ProcessId, solver};
    job.ProcessId = solver;
}

} // namespace

void Solver_Job_End(Job_Record& job, std::string_view unreported_log) {
    job.RunState = JOB_RUN_ENDED;
    job.State = JOB_STATE_SHOWN;
    const std::string_view last = job.Message.View();
    if (Solver_Job_Stopped(job.JobPath.View(), job.ProcessId))
        job.Message.Set(Job_Text(JOB_TEXT_STOPPED));
    else if (!unreported_log.empty())
        job.Message.Set(Job_Text(JOB_TEXT_ENDED_UNREPORTED, unreported_log));
    else if (last.empty() || last == "Running...")
        job.Message.Set("Unknown...");
    Forget_Handle(job);
}

std::int32_t Solver_Name_Check(std::int32_t pid) { return Identify(pid) == 1 ? 1 : 0; }

std::string Job_Run_Time_Text(std::int64_t cpu_100ns) {
    const std::int64_t seconds_total = cpu_100ns / 10000000;
    const std::int64_t days = seconds_total / 86400;
    const int hours = static_cast<int>(seconds_total / 3600 % 24);
    const int minutes = static_cast<int>(seconds_total / 60 % 60);
    const int seconds = static_cast<int>(seconds_total % 60);
    char text[64];
    if (days >= 2)
        std::snprintf(text, sizeof text, "%5lld days %02d:%02d:%02d", static_cast<long long>(days), hours,
                      minutes, seconds);
    else if (days == 1)
        std::snprintf(text, sizeof text, "%6lld day %02d:%02d:%02d", static_cast<long long>(days), hours,
                      minutes, seconds);
    else
        std::snprintf(text, sizeof text, "           %02d:%02d:%02d", hours, minutes, seconds);
    return text;
}

void Solver_Run_Time(std::int32_t& changed) {
    changed = 0;
    Job_Record& job = JOB.Job;
    if (job.Process_Handle == 0) return;
    Process_Stat stat;
    if (!Kept_Process_Stat(job, stat)) return;
    const long ticks = Process_Clock_Ticks();
    const std::uint64_t t = stat.User_Ticks + stat.System_Ticks;
    const std::int64_t cpu = static_cast<std::int64_t>(t / static_cast<std::uint64_t>(ticks) * 10000000 +
                                                       t % static_cast<std::uint64_t>(ticks) * 10000000 /
                                                           static_cast<std::uint64_t>(ticks));
    if (cpu <= job.CPU_Time) return;
    job.CPU_Time = cpu;
    const std::int64_t s = cpu / 10000000;
    Job_Time_Parts parts;
    parts.Days = static_cast<std::int32_t>(s / 86400);
    parts.Hours = static_cast<std::int32_t>(s / 3600 % 24);
    parts.Minutes = static_cast<std::int32_t>(s / 60 % 60);
    parts.Seconds = static_cast<std::int32_t>(s % 60);
    const Job_Time_Parts& old = job.CPU_Time_Parts;
    if (!(parts.Days > old.Days || parts.Hours > old.Hours || parts.Minutes > old.Minutes ||
          parts.Seconds > old.Seconds))
        return;
    job.CPU_Time_Parts = parts;
    job.Elapsed.Set(Job_Run_Time_Text(cpu));
    changed = 1;
}

void Solver_Process_Check(std::int32_t& refresh, std::string_view unreported_log) {
    Job_Record& job = JOB.Job;
    const auto ended = [&] {
        refresh = 1;
        Solver_Job_End(job, unreported_log);
    };
    Take_Case_Solver(job);
    if ((job.Process_Handle != 0 || job.Name_Checked != 0) && Checked_Pid() != job.ProcessId) {
        // The status file names another process: nothing checked of the old one holds for it.
        Forget_Handle(job);
        job.Name_Checked = 0;
        job.CPU_Time = 0;
        job.CPU_Time_Parts = Job_Time_Parts{};
    }
    if (job.ProcessId == 0) {
        Running(job);
        refresh = 1;
        return;
    }
    if (job.Overall == 100 && job.Current == 100) {
        job.RunState = JOB_RUN_SUCCESS;
        job.State = JOB_STATE_SHOWN;
        job.Message.Set("Success...");
        Forget_Handle(job);
        refresh = 1;
        return;
    }
    refresh = 0;
    if (job.Process_Handle != 0) {
        const int gone = Process_Ended(static_cast<int>(job.Process_Handle));
        if (gone < 0) return;
        if (gone == 1) return ended();
        if (job.Name_Checked == 0) {
            if (Solver_Name_Check(job.ProcessId) == 0 ||
                Process_Ended(static_cast<int>(job.Process_Handle)) != 0)
                return ended();
            job.Name_Checked = 1;
            Checked_Pid() = job.ProcessId;
        }
        std::int32_t changed = 0;
        Solver_Run_Time(changed);
        refresh = job.RunState == JOB_RUN_RUNNING ? changed : 1;
        Running(job);
        return;
    }
    const int pidfd = Process_Open(job.ProcessId);
    if (pidfd < 0) return ended();
    job.Process_Handle = pidfd;
    Checked_Pid() = job.ProcessId;
    if (job.Name_Checked == 0) {
        const int identity = Identify(job.ProcessId);
        // The pidfd was opened first: a process that ended meanwhile is not taken for the one named.
        if (Process_Ended(pidfd) != 0 || identity == 0) return ended();
        if (identity < 0) {
            // Another user's process: shown as running, nothing kept to act on.
            Forget_Handle(job);
            Running(job);
            refresh = 1;
            return;
        }
        job.Name_Checked = 1;
    }
    Running(job);
    refresh = 1;
}
