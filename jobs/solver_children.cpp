#include "jobs/solver_children.h"

#include "jobs/job_texts.h"
#include "jobs/status_poll.h"
#include "platform/log.h"
#include "platform/process.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <unordered_set>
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

// A process descended from a stopped job that left its group (setsid): known by its pid and start
// time, so that a reused pid is never signalled.
struct Stray {
    pid_t Pid = 0;
    std::uint64_t Start = 0;
};

// What one stop watches: the group's members as they were, the strays (SIGTERM with the group,
// SIGKILL when the stop's grace has passed) and the processes of the job that left it altogether
// (never signalled). Once the members and the strays have gone, or a while after the SIGKILLs, what
// is still alive of the three is named to the user.
struct Stop_Watch {
    pid_t Group = 0;
    std::vector<Stray> Members;
    std::vector<Stray> Strays;
    std::vector<Stray> Detached;
    std::int64_t Deadline = 0;
    bool Killed = false;
    std::int64_t Report_At = 0; // 0: not yet due
};

// A job stopped by the user: its status file and the process that file named then (0: none).
struct Job_Stop {
    std::string Job_Path;
    std::int32_t Pid = 0;
};

struct Children {
    std::vector<Started_Run> Runs;
    std::vector<Job_Stop> Job_Stops;
    std::vector<Pending_Stop> Stops;
    std::vector<Stop_Watch> Stop_Watches;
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

// How long what is left of a stopped job may take to go, after its SIGKILLs or after its group has
// gone, before it is named.
constexpr std::int64_t STRAY_REPORT_WAIT_MS = 1000;

bool Stray_Alive(const Stray& stray) {
    Process_Stat stat;
    return Process_Read_Stat(stray.Pid, stat) && stat.Start_Ticks == stray.Start && stat.State != 'Z';
}

void Signal_Stray(const Stray& stray, int signal) {
    if (Stray_Alive(stray)) ::kill(stray.Pid, signal);
}

struct Process_Entry {
    pid_t Pid;
    Process_Stat Stat;
};

// Every process of the system above pid 1 that /proc shows, in one walk.
std::vector<Process_Entry> Process_Table() {
    std::vector<Process_Entry> all;
    if (DIR* d = ::opendir("/proc")) {
        while (const dirent* e = ::readdir(d)) {
            char* end = nullptr;
            const long pid = std::strtol(e->d_name, &end, 10);
            if (pid <= 1 || *end != '\0') continue;
            Process_Entry entry{static_cast<pid_t>(pid), {}};
            if (Process_Read_Stat(entry.Pid, entry.Stat)) all.push_back(entry);
        }
        ::closedir(d);
    }
    return all;
}

// Whether a process of the group `group` still runs: one that is no zombie.
bool Group_Runs(pid_t group) {
    if (!Process_Group_Exists(group)) return false;
    for (const Process_Entry& e : Process_Table())
        if (e.Stat.Group == group && e.Stat.State != 'Z') return true;
    return false;
}

// The processes descended from the members of `group` that are in another group: each process
// whose parent is a member or such a descendant, found by one walk of /proc before the group is
// signalled (once its members have gone their children are the init process's).
std::vector<Stray> Group_Strays(const std::vector<Process_Entry>& all, pid_t group) {
    std::unordered_set<pid_t> job;
    for (const Process_Entry& e : all)
        if (e.Stat.Group == group) job.insert(e.Pid);
    if (job.empty()) return {};
    std::vector<Stray> strays;
    for (bool grew = true; grew;) {
        grew = false;
        for (const Process_Entry& e : all) {
            if (job.count(e.Pid) != 0 || job.count(e.Stat.Parent) == 0) continue;
            job.insert(e.Pid);
            grew = true;
            if (e.Pid != ::getpid() && e.Stat.State != 'Z') strays.push_back({e.Pid, e.Stat.Start_Ticks});
        }
    }
    return strays;
}

// "pid (name)" of each stray, comma separated.
std::string Strays_Text(const std::vector<Stray>& strays) {
    std::string text;
    for (const Stray& stray : strays) {
        if (!text.empty()) text += ", ";
        std::string name = Process_Exe_Name(stray.Pid);
        text += std::to_string(stray.Pid) + " (" + (name.empty() ? "?" : name) + ")";
    }
    return text;
}

bool Any_Alive(const std::vector<Stray>& processes) {
    for (const Stray& p : processes)
        if (Stray_Alive(p)) return true;
    return false;
}

bool Listed(const std::vector<Stray>& processes, pid_t pid) {
    for (const Stray& p : processes)
        if (p.Pid == pid) return true;
    return false;
}

// The processes of the job whose status file is `job_path` that are neither members of `group` nor
// among `strays`: found by the variable their run gave them.
std::vector<Stray> Detached_Processes(const std::vector<Process_Entry>& all, std::string_view job_path,
                                      pid_t group, const std::vector<Stray>& strays) {
    std::vector<Stray> detached;
    if (job_path.empty()) return detached;
    std::string value;
    for (const Process_Entry& e : all) {
        if (e.Stat.Group == group || e.Stat.State == 'Z' || e.Pid == ::getpid() || Listed(strays, e.Pid))
            continue;
        if (Process_Environment_Value(e.Pid, SOLVER_JOB_VARIABLE, value) == 1 && value == job_path)
            detached.push_back({e.Pid, e.Stat.Start_Ticks});
    }
    return detached;
}

// One pass over the stops' watches; the texts naming survivors are appended to `reports`.
void Watch_Stops(Children& c, std::int64_t now, std::vector<std::string>& reports) {
    for (std::size_t i = 0; i < c.Stop_Watches.size();) {
        Stop_Watch& w = c.Stop_Watches[i];
        std::erase_if(w.Strays, [](const Stray& stray) { return !Stray_Alive(stray); });
        if (!w.Killed && now >= w.Deadline) {
            for (const Stray& stray : w.Strays) Signal_Stray(stray, SIGKILL);
            w.Killed = true;
        }
        if (w.Report_At == 0 && (w.Killed || (w.Strays.empty() && !Any_Alive(w.Members))))
            w.Report_At = now + STRAY_REPORT_WAIT_MS;
        if (w.Report_At == 0 || now < w.Report_At) {
            ++i;
            continue;
        }
        std::vector<Stray> left;
        for (const std::vector<Stray>* list : {&w.Members, &w.Strays, &w.Detached})
            for (const Stray& p : *list)
                if (Stray_Alive(p) && !Listed(left, p.Pid)) left.push_back(p);
        if (!left.empty()) reports.push_back(Strays_Text(left));
        c.Stop_Watches.erase(c.Stop_Watches.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

} // namespace

std::string Solver_Launcher_Refusal(const std::string& launcher_path) {
    struct stat st {};
    if (::stat(launcher_path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return {};
    const std::size_t slash = launcher_path.rfind('/');
    const std::string name = slash == std::string::npos ? launcher_path : launcher_path.substr(slash + 1);
    const std::string folder =
        slash == std::string::npos ? std::string() : launcher_path.substr(0, slash + 1);
    return Job_Text(JOB_TEXT_LAUNCHER_MISSING, name, folder);
}

bool Solver_Start(const std::string& script, const std::string& folder, const std::string& log_path,
                  std::string_view job_path, std::string& failure) {
    Process_Child child;
    int error = 0;
    Spawn_Failure why = Spawn_Failure::None;
    const std::string setting = std::string(SOLVER_JOB_VARIABLE) + "=" + std::string(job_path);
    if (!Process_Spawn_Script("/bin/sh", script, folder, log_path, child, error, why, setting)) {
        failure = Job_Spawn_Failure_Text(why, "/bin/sh", script, folder, log_path);
        failure += ": ";
        failure += std::strerror(error);
        Log_Write("Solver_Start: " + failure);
        return false;
    }
    if (!job_path.empty()) {
        Forget_Ended(job_path);
        std::erase_if(State().Job_Stops, [job_path](const Job_Stop& s) { return s.Job_Path == job_path; });
    }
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

bool Solver_Started_Group_Of_Job(pid_t group, std::string_view job_path) {
    if (group <= 1 || job_path.empty()) return false;
    for (const Started_Run& r : State().Runs)
        if (r.Child.Pid == group && r.Job_Path == job_path) return true;
    return false;
}

pid_t Solver_Job_Process(std::string_view job_path) {
    if (job_path.empty()) return 0;
    pid_t group = 0;
    const auto& runs = State().Runs;
    for (auto r = runs.rbegin(); r != runs.rend() && group == 0; ++r) {
        if (r->Job_Path != job_path) continue;
        if (Process_Ended(r->Child.Pidfd) == 0) return r->Child.Pid;
        group = r->Child.Pid;
    }
    for (const Ended_Run& e : State().Ended)
        if (group == 0 && e.Job_Path == job_path) group = e.Group;
    if (group == 0 || !Process_Group_Exists(group)) return 0;
    for (const Process_Entry& e : Process_Table())
        if (e.Stat.Group == group && e.Stat.State != 'Z') return e.Pid;
    return 0;
}

bool Solver_Job_Run_Ended(std::string_view job_path, std::string& log_path) {
    // No process of its runs is left, the launcher's own or one it left in the background; the
    // leader need not be reaped yet (a stop pins it until its grace is over).
    std::string log = Solver_Job_Log(job_path);
    if (log.empty() || Solver_Job_Run_Going(job_path)) return false;
    log_path = std::move(log);
    return true;
}

std::string Solver_Job_Log(std::string_view job_path) {
    if (job_path.empty()) return {};
    const auto& runs = State().Runs;
    for (auto r = runs.rbegin(); r != runs.rend(); ++r)
        if (r->Job_Path == job_path) return r->Log_Path;
    for (const Ended_Run& e : State().Ended)
        if (e.Job_Path == job_path) return e.Log_Path;
    return {};
}

bool Solver_Job_Run_Going(std::string_view job_path) {
    if (job_path.empty()) return false;
    for (const Started_Run& r : State().Runs)
        if (r.Job_Path == job_path && (Process_Ended(r.Child.Pidfd) == 0 || Group_Runs(r.Child.Pid)))
            return true;
    for (const Ended_Run& e : State().Ended)
        if (e.Job_Path == job_path && Group_Runs(e.Group)) return true;
    return false;
}

void Solver_Note_Job_Stop(std::string_view job_path, std::int32_t pid) {
    if (job_path.empty()) return;
    for (Job_Stop& s : State().Job_Stops) {
        if (s.Job_Path != job_path) continue;
        if (s.Pid != 0) s.Pid = pid; // a stop before any process was named covers the run's solver
        return;
    }
    State().Job_Stops.push_back({std::string(job_path), pid});
}

bool Solver_Job_Stopped(std::string_view job_path, std::int32_t pid) {
    for (const Job_Stop& s : State().Job_Stops)
        if (s.Job_Path == job_path) return s.Pid == 0 || s.Pid == pid;
    return false;
}

int Solver_Stop_Group(pid_t group, int leader_pidfd, std::string_view job_path) {
    // Found before the group is signalled, while their parents still name them.
    const bool watched =
        Stop_Pending(group) || std::any_of(State().Stop_Watches.begin(), State().Stop_Watches.end(),
                                           [group](const Stop_Watch& w) { return w.Group == group; });
    Stop_Watch watch;
    if (!watched) {
        const std::vector<Process_Entry> all = Process_Table();
        for (const Process_Entry& e : all)
            if (e.Stat.Group == group && e.Stat.State != 'Z')
                watch.Members.push_back({e.Pid, e.Stat.Start_Ticks});
        watch.Strays = Group_Strays(all, group);
        watch.Detached = Detached_Processes(all, job_path, group, watch.Strays);
    }
    // The group must run to take its SIGTERM: a paused one is continued after it.
    const int error = Process_Signal_Group(group, SIGTERM);
    if (error != 0) {
        Process_Close(leader_pidfd);
        return error;
    }
    Process_Signal_Group(group, SIGCONT);
    for (const Stray& stray : watch.Strays) {
        Signal_Stray(stray, SIGTERM);
        Signal_Stray(stray, SIGCONT);
    }
    if (!watch.Strays.empty())
        Log_Write("Solver_Stop: processes of group " + std::to_string(group) +
                  " outside it stopped too: " + Strays_Text(watch.Strays));
    if (!watch.Detached.empty())
        Log_Write("Solver_Stop: processes of the job that left it, not stopped: " +
                  Strays_Text(watch.Detached));
    if (!watched) {
        watch.Group = group;
        watch.Deadline = Job_Clock_Milliseconds() + State().Grace;
        State().Stop_Watches.push_back(std::move(watch));
    }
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
    std::vector<std::string> reports;
    Watch_Stops(c, now, reports);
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
    // Shown once every record is settled: a box's own event loop may run the idle work again.
    for (const std::string& survivors : reports) {
        Log_Write("Solver_Stop: still running after the stop: " + survivors);
        Job_Error_Box(Job_Text(JOB_TEXT_STOP_SURVIVORS, survivors));
    }
}

std::uint32_t Solver_Last_Exit_Code() { return State().Last_Exit; }

int Solver_Unreaped_Count() { return static_cast<int>(State().Runs.size()); }
