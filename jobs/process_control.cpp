#include "jobs/process_control.h"

#include "jobs/job_texts.h"
#include "jobs/solver_case.h"
#include "jobs/solver_children.h"
#include "platform/process.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A pidfd on the job's status-file process that stays valid while it is used: the kept one
// duplicated, or a new one.
int Job_Pidfd(const Job_Record& job) {
    if (job.Process_Handle != 0) {
        const int fd = ::fcntl(static_cast<int>(job.Process_Handle), F_DUPFD_CLOEXEC, 3);
        if (fd >= 0) return fd;
    }
    return Process_Open(job.ProcessId);
}

} // namespace

pid_t Solver_Control_Group(const Job_Record& job, std::string& why) {
    why.clear();
    if (job.ProcessId <= 1) {
        // No pid written yet: the run this program started for this job, if any.
        const pid_t ours = Solver_Group_Of_Job(job.JobPath.View());
        if (ours > 1) return ours;
        why = Job_Text(JOB_TEXT_NO_PROCESS_YET);
        return 0;
    }
    const int pidfd = Job_Pidfd(job);
    Process_Stat stat;
    const bool known = pidfd >= 0 && Process_Read_Stat(job.ProcessId, stat) && Process_Ended(pidfd) == 0;
    Process_Close(pidfd);
    if (!known) {
        why = Job_Text(JOB_TEXT_PROCESS_ENDED, std::to_string(job.ProcessId));
        return 0;
    }
    if (Solver_Started_Group_Of_Job(stat.Group, job.JobPath.View())) return stat.Group;
    if (Solver_Case_Process(job.ProcessId, Solver_Case_Of(job)) != 1) {
        why = Job_Text(JOB_TEXT_PROCESS_NOT_SOLVER, std::to_string(job.ProcessId));
        return 0;
    }
    if (stat.Owner != ::getuid()) {
        why = Job_Text(JOB_TEXT_PROCESS_OTHER_USER, std::to_string(job.ProcessId));
        return 0;
    }
    if (stat.Group <= 1 || stat.Group == ::getpgrp() || stat.Session == ::getsid(0)) {
        why = Job_Text(JOB_TEXT_PROCESS_OWN_GROUP, std::to_string(job.ProcessId));
        return 0;
    }
    return stat.Group;
}

std::int32_t Solver_Suspend_Resume(const Job_Record& job, std::int32_t resume, std::string& why) {
    const pid_t group = Solver_Control_Group(job, why);
    if (group == 0) return 0;
    const int error = Process_Signal_Group(group, resume != 0 ? SIGCONT : SIGSTOP);
    if (error != 0) {
        why = Job_Text(JOB_TEXT_SIGNAL_FAILED, std::strerror(error));
        return 0;
    }
    return 1;
}

bool Solver_Stop(const Job_Record& job, std::string& why) {
    const pid_t group = Solver_Control_Group(job, why);
    if (group == 0) return false;
    const int error =
        Solver_Stop_Group(group, Solver_Started_Group(group) ? -1 : Job_Pidfd(job), job.JobPath.View());
    if (error != 0) {
        why = Job_Text(JOB_TEXT_SIGNAL_FAILED, std::strerror(error));
        return false;
    }
    // The end the poll finds next is this stop's, and the job says so.
    Solver_Note_Job_Stop(job.JobPath.View(), job.ProcessId);
    return true;
}
