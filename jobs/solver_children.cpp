#include "jobs/solver_children.h"

#include "jobs/status_poll.h"
#include "platform/log.h"
#include "platform/process.h"

#include <csignal>
#include <cstring>
#include <sys/wait.h>
#include <vector>

namespace {

struct Started_Run {
    Process_Child Child;
    std::string Job_Path;
    std::string Log_Path;
    bool Stopped = false;
};

// The last ended run of a job: its leader reaped, its group's number kept to see the rest of it go.
struct Ended_Run {
    std::string Job_Path;
    std::string Log_Path;
    pid_t Group = 0;
};

struct Pending_Stop {
    pid_t Group = 0;
    int Pidfd = -1; // a process of a group not started here; -1 for a started group
    std::int64_t Deadline = 0;
};

struct Children {
    std::vector<Started_Run> Runs;
    std::vector<Pending_Stop> Stops;
    std::vector<Ended_Run> Ended;
    std::int64_t Grace = 5000;
    std::uint32_t Last_Exit = 0;
};

Children& State() {
    static Children children;
    return children;
}

void Forget_Ended(std::string_view job_path) {
    auto& ended = State().Ended;
    std::erase_if(ended, [job_path](const Ended_Run& e) { return e.Job_Path == job_path; });
}

bool Stop_Pending(pid_t group) {
    for (const Pending_Stop& s : State().Stops)
        if (s.Group == group) return true;
    return false;
}

} // namespace

bool Solver_Start(const std::string& script, const std::string& folder, const std::string& log_path,
                  std::string_view job_path, std::string& failure) {
    Process_Child child;
    int error = 0;
    if (!Process_Spawn_Script("/bin/sh", script, folder, log_path, child, error, failure)) {
        failure += ": ";
        failure += std::strerror(error);
        Log_Write("Solver_Start: " + failure);
        return false;
    }
    if (!job_path.empty()) Forget_Ended(job_path);
    State().Runs.push_back({child, std::string(job_path), log_path, false});
    Log_Write("Solver_Start: " + script + " started as process group " + std::to_string(child.Pid));
    return true;
}

pid_t Solver_Current_Group() {
    const auto& runs = State().Runs;
    return runs.empty() ? 0 : runs.back().Child.Pid;
}

pid_t Solver_Group_Of_Job(std::string_view job_path) {
    if (job_path.empty()) return 0; // the runs of no job (the auxiliary analyses) belong to none
    const auto& runs = State().Runs;
    for (auto r = runs.rbegin(); r != runs.rend(); ++r)
        if (r->Job_Path == job_path) return r->Child.Pid;
    return 0;
}

bool Solver_Started_Group(pid_t group) {
    if (group <= 1) return false;
    for (const Started_Run& r : State().Runs)
        if (r.Child.Pid == group) return true;
    return false;
}

bool Solver_Job_Run_Ended(std::string_view job_path, std::string& log_path) {
    if (job_path.empty()) return false;
    for (const Started_Run& r : State().Runs)
        if (r.Job_Path == job_path) return false; // a later run of the job still goes
    for (const Ended_Run& e : State().Ended)
        if (e.Job_Path == job_path) {
            // A solver the launcher left running in the background still belongs to the run.
            if (Process_Group_Exists(e.Group)) return false;
            log_path = e.Log_Path;
            return true;
        }
    return false;
}

int Solver_Stop_Group(pid_t group, int leader_pidfd) {
    // The group must run to take its SIGTERM: a paused one is continued after it.
    const int error = Process_Signal_Group(group, SIGTERM);
    if (error != 0) {
        Process_Close(leader_pidfd);
        return error;
    }
    Process_Signal_Group(group, SIGCONT);
    for (Started_Run& r : State().Runs)
        if (r.Child.Pid == group) r.Stopped = true;
    for (Pending_Stop& s : State().Stops) {
        if (s.Group != group) continue;
        Process_Close(leader_pidfd); // already pending: the first deadline holds
        return 0;
    }
    State().Stops.push_back(
        {group, Solver_Started_Group(group) ? -1 : leader_pidfd, Job_Clock_Milliseconds() + State().Grace});
    if (Solver_Started_Group(group)) Process_Close(leader_pidfd);
    Log_Write("Solver_Stop: process group " + std::to_string(group) + " stopped, exit code 0xDEADBEEF");
    return 0;
}

std::int64_t Solver_Stop_Grace_Ms() { return State().Grace; }

void Solver_Set_Stop_Grace_Ms(std::int64_t ms) { State().Grace = ms; }

void Solver_Idle_Work() {
    Children& c = State();
    const std::int64_t now = Job_Clock_Milliseconds();
    for (std::size_t i = 0; i < c.Stops.size();) {
        Pending_Stop& s = c.Stops[i];
        bool done = !Process_Group_Exists(s.Group);
        if (!done && s.Pidfd >= 0 && Process_Ended(s.Pidfd) != 0) done = true; // not ours: its process went
        if (!done && now >= s.Deadline) {
            Process_Signal_Group(s.Group, SIGKILL);
            Log_Write("Solver_Stop: process group " + std::to_string(s.Group) + " killed after the grace");
            done = true;
        }
        if (done) {
            Process_Close(s.Pidfd);
            c.Stops.erase(c.Stops.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    for (std::size_t i = 0; i < c.Runs.size();) {
        Started_Run& r = c.Runs[i];
        int status = 0;
        const int reaped = Stop_Pending(r.Child.Pid) ? 0 : Process_Reap(r.Child.Pid, status);
        if (reaped == 0) {
            ++i;
            continue;
        }
        if (reaped > 0) {
            std::uint32_t code = 0;
            if (WIFEXITED(status)) code = static_cast<std::uint32_t>(WEXITSTATUS(status));
            if (WIFSIGNALED(status)) code = 128u + static_cast<std::uint32_t>(WTERMSIG(status));
            c.Last_Exit = r.Stopped ? SOLVER_STOP_EXIT_CODE : code;
        }
        if (!r.Job_Path.empty()) {
            Forget_Ended(r.Job_Path);
            c.Ended.push_back({r.Job_Path, r.Log_Path, r.Child.Pid});
        }
        Process_Close(r.Child.Pidfd);
        c.Runs.erase(c.Runs.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

std::uint32_t Solver_Last_Exit_Code() { return State().Last_Exit; }

int Solver_Unreaped_Count() { return static_cast<int>(State().Runs.size()); }
