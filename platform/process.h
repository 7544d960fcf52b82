// Outside processes that the program starts and watches: a shell script started in a session of its
// own, and any process looked at through /proc. A started script is never waited on: the caller keeps
// its pid and a pidfd (a descriptor that names that one process, so a reused pid is never taken for
// it), reaps it without blocking from the idle work, and signals its process group (the session's,
// whose id is the script's pid).
//
// Nothing here blocks, shows anything or keeps state; failures come back as an errno value and a
// short text saying what failed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

// The environment variable that may carry the online password at the start. The program takes it
// out of its environment first thing (app/logo_login.h), and no process started here is given it
// whatever the environment holds by then.
constexpr const char* PROCESS_PASSWORD_VARIABLE = "QUELM_UWPASS";

// The program's environment as a child is given it: every entry but PROCESS_PASSWORD_VARIABLE's.
// `setting` ("NAME=value", or "NAME=" to give the child no NAME) takes the place of the program's own
// NAME; the entries point into the environment and into `setting`, which must outlive them.
std::vector<char*> Process_Child_Environment(const std::string& setting = {});

// A started script: its pid (the leader of its own session and process group) and a pidfd on it.
struct Process_Child {
    pid_t Pid = 0;
    int Pidfd = -1;
};

// What Process_Spawn_Script could not do; its caller words it.
enum class Spawn_Failure : int {
    None,
    Not_Absolute,      // the shell, the script, its folder or the log is no absolute path
    Script_Unreadable, // the script is no file that can be read
    Folder_Unusable,   // the folder is no folder that can be entered
    Not_Prepared,      // the start could not be set up (the spawn's own resources)
    Not_Started,       // the shell could not be started there with its output to the log
};

// Starts `shell` (an absolute path, such as /bin/sh) with the one argument `script` (an absolute
// path) in a new session, the current folder `folder` (absolute), standard input /dev/null, standard
// output and error written to `log_path` (created 0644 when missing, emptied first: one log holds one
// run's output), and no other descriptor of the program open in it. The program's environment is
// passed on (Process_Child_Environment, with `setting`). True with `child` filled; false with `error`
// (errno) and `failure` saying what could not be done; nothing runs then.
bool Process_Spawn_Script(const std::string& shell, const std::string& script, const std::string& folder,
                          const std::string& log_path, Process_Child& child, int& error,
                          Spawn_Failure& failure, const std::string& setting = {});

// Starts the program `path` (absolute) with `arguments` (its argv, the path first) in a new session,
// without a shell: standard input from `input_fd` (/dev/null for -1), standard output and error
// appended to `output_path` (created 0644 when missing; discarded for an empty path), the current
// folder `folder` (the program's for an empty one), signals at their defaults and unblocked, no other
// descriptor of the program open in it and the program's environment (Process_Child_Environment). 0 with
// `pid` set, else the errno of the failure; *prepared (when given) tells whether the start got as far as the
// exec. `fresh_output` empties the output file first instead of appending to what it holds; `setting`
// as for Process_Child_Environment.
int Process_Spawn(const std::string& path, const std::vector<std::string>& arguments, int input_fd,
                  const std::string& folder, const std::string& output_path, pid_t& pid,
                  bool* prepared = nullptr, bool fresh_output = false, const std::string& setting = {});

// A pidfd on the process `pid`, -1 with errno set when there is none (ESRCH: no such process).
int Process_Open(pid_t pid);

// Closes a pidfd; a value below 3 (none, or a standard stream) is left alone.
void Process_Close(int pidfd);

// Whether the process of the pidfd has ended (the pidfd has turned readable). 1 ended, 0 running,
// -1 when the pidfd cannot be asked (errno set).
int Process_Ended(int pidfd);

// Reaps the child `pid` when it has ended, without waiting. 1 reaped (`status` holds waitpid's
// status), 0 still running, -1 not a child of this program (or already reaped).
int Process_Reap(pid_t pid, int& status);

// Sends `signal` to the process group `pgid` (> 1). 0, or the errno of the failure.
int Process_Signal_Group(pid_t pgid, int signal);

// Whether any process of the group `pgid` (> 1) still exists (zombies included).
bool Process_Group_Exists(pid_t pgid);

// What /proc/<pid>/stat tells of a process. Times are in clock ticks (Process_Clock_Ticks per second).
struct Process_Stat {
    char State = '?'; // R running, S sleeping, T stopped, Z zombie, ...
    pid_t Parent = 0;
    pid_t Group = 0;
    pid_t Session = 0;
    std::uint64_t User_Ticks = 0;
    std::uint64_t System_Ticks = 0;
    std::uint64_t Start_Ticks = 0; // since boot
    uid_t Owner = 0;               // the owner of /proc/<pid>
};

// Reads /proc/<pid>/stat and the owner of /proc/<pid>. False (errno set) when the process does not
// exist or the file does not have the expected form.
bool Process_Read_Stat(pid_t pid, Process_Stat& stat);

// Parses the text of a /proc/<pid>/stat file (the command name may hold blanks and parentheses).
// False when it does not have the expected form. Owner stays as it came in.
bool Process_Parse_Stat(std::string_view text, Process_Stat& stat);

// /proc/<pid>/stat opened (close-on-exec) for reading again and again: the descriptor keeps naming
// that one process, and reads fail (ESRCH) once it has gone. -1 with errno set when it cannot be
// opened.
int Process_Open_Stat(pid_t pid);
// Reads such a descriptor from its start into `stat` (Owner left as it came in).
bool Process_Read_Stat_File(int fd, Process_Stat& stat);

// The clock ticks per second of Process_Stat's times.
long Process_Clock_Ticks();

// The base name of the process's executable (/proc/<pid>/exe), at most 260 bytes; empty with errno
// set when it cannot be read (EACCES for another user's process, ENOENT when it has gone).
std::string Process_Exe_Name(pid_t pid);

// Whether the process `pid` runs this program's own executable (the same file, whatever its name).
bool Process_Runs_This_Program(pid_t pid);

// The processes other than this one that hold the file of descriptor `fd` open for writing (the same
// device and inode, opened write-only or read-write), as far as /proc shows them to this user. A
// writer that has created its file and not yet locked it is seen here, where a lock probe misses it.
std::vector<pid_t> Process_File_Writers(int fd);

// The value of the variable `name` in the environment the process `pid` was started with
// (/proc/<pid>/environ): 1 with `value` set, 0 when it has no such variable, -1 with errno set when
// that cannot be read (EACCES for another user's process, ENOENT when it has gone).
int Process_Environment_Value(pid_t pid, std::string_view name, std::string& value);

// Whether the current folder of the process `pid` is the folder at `folder` (the same file, whatever
// the path names it by): 1 it is, 0 it is not, -1 with errno set when that cannot be told.
int Process_In_Folder(pid_t pid, const std::string& folder);

// One open descriptor of a process: its number, its access mode (O_RDONLY, O_WRONLY or O_RDWR; -1
// when it cannot be read) and the path of its file as the system names it.
struct Process_Open_File {
    int Fd = -1;
    int Access = -1;
    std::string Path;
};

// The files the process `pid` has open (/proc/<pid>/fd); false with errno set when they cannot be
// listed.
bool Process_Open_Files(pid_t pid, std::vector<Process_Open_File>& files);

// The process that holds an fcntl write lock on any part of the file at `path` (the lock a solver
// holds while it writes its result), 0 when none does or the file cannot be opened, -1 when the
// holder cannot be named (an open-file-description lock, another pid namespace).
pid_t Process_Write_Lock_Holder(const std::string& path);
