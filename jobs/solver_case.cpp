#include "jobs/solver_case.h"

#include "jobs/solver_children.h"
#include "jobs/status_poll.h"
#include "platform/process.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::array<std::string_view, 5> SOLVER_STEMS = {"QUELM", "DWK", "Wrnq", "Q2D", "Q3D"};

bool Begins_With_No_Case(std::string_view name, std::string_view stem) {
    if (name.size() < stem.size()) return false;
    for (std::size_t i = 0; i < stem.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(name[i])) !=
            std::toupper(static_cast<unsigned char>(stem[i])))
            return false;
    return true;
}

bool Named_As_Solver(std::int32_t pid) {
    const std::string name = Process_Exe_Name(pid);
    for (std::string_view stem : SOLVER_STEMS)
        if (Begins_With_No_Case(name, stem)) return true;
    return false;
}

// Whether one of `files` is a file of the case (in its folder, named after the case) that the process
// writes (the log its output goes to, the result) or reads as its standard input (the list file the
// case's script gives the launcher). A case file only read (a viewer of the log or of the result, the
// user's editor, another program showing the case) is no evidence of a solver.
bool Holds_Case_File(const std::vector<Process_Open_File>& files, const Solver_Case& c) {
    struct stat folder {};
    if (::stat(c.Folder.c_str(), &folder) != 0) return false;
    const std::string stem = c.Name + ".";
    for (const Process_Open_File& file : files) {
        if (file.Fd != 0 && file.Access != O_WRONLY && file.Access != O_RDWR) continue;
        const std::string& path = file.Path;
        const std::size_t slash = path.rfind('/');
        if (slash == std::string::npos || path.compare(slash + 1, stem.size(), stem) != 0) continue;
        struct stat at {};
        if (::stat(path.substr(0, slash + 1).c_str(), &at) == 0 && at.st_dev == folder.st_dev &&
            at.st_ino == folder.st_ino)
            return true;
    }
    return false;
}

} // namespace

Solver_Case Solver_Case_Of(const Job_Record& job) {
    return {std::string(job.JobPath.View()), std::string(job.InputPath.View()),
            std::string(job.Folder.View()), std::string(job.Case.View())};
}

Solver_Case Solver_Case_Of_Result(std::string_view result_path) {
    Solver_Case c;
    c.Job_File = JOB_Status_File_Of(result_path);
    c.Result_File = std::string(result_path);
    const std::size_t slash = result_path.rfind('/');
    c.Folder =
        slash == std::string_view::npos ? std::string() : std::string(result_path.substr(0, slash + 1));
    const std::string_view file =
        slash == std::string_view::npos ? result_path : result_path.substr(slash + 1);
    c.Name = std::string(file.substr(0, file.rfind('.')));
    return c;
}

bool Solver_Is_Program_Or_Ancestor(std::int32_t pid) {
    if (pid == ::getpid()) return true;
    pid_t p = ::getppid();
    for (int depth = 0; p > 1 && depth < 4096; ++depth) {
        if (p == pid) return true;
        Process_Stat s;
        if (!Process_Read_Stat(p, s)) break;
        p = s.Parent;
    }
    return false;
}

int Solver_Case_Process(std::int32_t pid, const Solver_Case& c) {
    // Another window of this program (one started in the case folder, or the one a script reopens
    // with its result) is never a solver: stopping it would lose the user's work.
    if (pid <= 1 || c.Job_File.empty() || Solver_Is_Program_Or_Ancestor(pid) ||
        Process_Runs_This_Program(pid))
        return 0;
    Process_Stat stat;
    if (!Process_Read_Stat(pid, stat) || stat.State == 'Z') return 0;
    if (Solver_Started_Group_Of_Job(stat.Group, c.Job_File)) return 1;
    std::string value;
    const int environment = Process_Environment_Value(pid, SOLVER_JOB_VARIABLE, value);
    const bool hidden = environment < 0 && (errno == EACCES || errno == EPERM);
    if (environment == 1 && value == c.Job_File) return 1;
    if (Process_Write_Lock_Holder(c.Result_File) == pid) return 1;
    const int in_folder = Process_In_Folder(pid, c.Folder);
    if (in_folder == 1) {
        std::vector<Process_Open_File> files;
        if (Process_Open_Files(pid, files) && Holds_Case_File(files, c)) return 1;
        if (Named_As_Solver(pid)) return 1;
        return 0;
    }
    return hidden || (in_folder < 0 && (errno == EACCES || errno == EPERM)) ? -1 : 0;
}

std::int32_t Solver_Case_Solver(const Solver_Case& c) {
    const pid_t holder = Process_Write_Lock_Holder(c.Result_File);
    if (holder > 1 && Solver_Case_Process(holder, c) == 1) return holder;
    return Solver_Job_Process(c.Job_File);
}

bool Solver_Case_Being_Solved(const Solver_Case& c) {
    if (c.Job_File.empty()) return false;
    if (Solver_Job_Run_Going(c.Job_File)) return true;
    const std::int32_t named = Job_Status_File_Pid(c.Job_File);
    if (named > 1 && Solver_Case_Process(named, c) == 1) return true;
    const pid_t holder = Process_Write_Lock_Holder(c.Result_File);
    return holder < 0 || (holder > 1 && !Solver_Is_Program_Or_Ancestor(holder));
}
