/*
 * Starts programs detached from this one and inspects processes, its own children or others, by
 * pid through pidfds, signals and /proc. Process_Spawn_Script checks its paths, then hands the
 * start to Process_Spawn, which builds the descriptors, signal state and environment of the child
 * before a single posix_spawn call. The pid that comes back is also the process group id, so it
 * serves Process_Reap as well as Process_Signal_Group and Process_Group_Exists. The /proc readers
 * open, read and close within one call, except Process_Open_Stat, whose descriptor the caller
 * keeps for repeated Process_Read_Stat_File calls. Files and folders are compared by device and
 * inode, not by path text.
 */
#include "platform/process.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

extern char** environ;

namespace {

bool Absolute(const std::string& path) { return !path.empty() && path[0] == '/'; }

// The file actions and attributes of one spawn, released whatever happens.
struct Spawn_Setup {
    // Both objects stay uninitialised until their init call succeeds, and destroying an
    // uninitialised one is undefined. The flags below therefore let the destructor release just
    // what was made, on every return path of Process_Spawn.
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    bool actions_made = false;
    bool attributes_made = false;
    ~Spawn_Setup() {
        if (actions_made) posix_spawn_file_actions_destroy(&actions);
        if (attributes_made) posix_spawnattr_destroy(&attributes);
    }
};

} // namespace

std::vector<char*> Process_Child_Environment(const std::string& setting) {
    // The '=' directly after the name is required, so "AB" matches "AB=1" but not "ABC=1". An
    // empty name matches nothing, which keeps every entry when there is no setting.
    const auto named = [](std::string_view entry, std::string_view name) {
        return !name.empty() && entry.size() > name.size() && entry.compare(0, name.size(), name) == 0 &&
               entry[name.size()] == '=';
    };
    const std::size_t equals = setting.find('=');
    // Empty when the setting has no '=', and then the setting neither removes nor adds an entry.
    const std::string_view set_name =
        equals == std::string::npos ? std::string_view() : std::string_view(setting).substr(0, equals);
    std::vector<char*> entries;
    for (char** e = environ; e != nullptr && *e != nullptr; ++e) {
        const std::string_view entry(*e);
        if (named(entry, PROCESS_PASSWORD_VARIABLE) || named(entry, set_name)) continue;
        entries.push_back(*e);
    }
    // "NAME=x" is added here. For "NAME=" the '=' is the last character, so equals + 1 equals the
    // size and nothing is added, while the loop above has already dropped the inherited NAME.
    if (!set_name.empty() && equals + 1 < setting.size())
        entries.push_back(const_cast<char*>(setting.c_str()));
    // posix_spawn finds the end of the environment by this null pointer.
    entries.push_back(nullptr);
    return entries;
}

bool Process_Spawn_Script(const std::string& shell, const std::string& script, const std::string& folder,
                          const std::string& log_path, Process_Child& child, int& error,
                          Spawn_Failure& failure, const std::string& setting) {
    child = Process_Child{};
    error = 0;
    failure = Spawn_Failure::None;
    if (!Absolute(shell) || !Absolute(script) || !Absolute(folder) || !Absolute(log_path)) {
        error = EINVAL;
        failure = Spawn_Failure::Not_Absolute;
        return false;
    }
    struct stat st {};
    // A successful stat leaves errno as it was, so a stale value could be reported for a path that
    // exists but is no regular file. Cleared, the cases separate: a missing script gives stat's
    // ENOENT, a folder EISDIR, a device or pipe EINVAL.
    errno = 0;
    if (::stat(script.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        error = S_ISDIR(st.st_mode) ? EISDIR : errno != 0 ? errno : EINVAL;
        failure = Spawn_Failure::Script_Unreadable;
        return false;
    }
    // The record and errno still hold the script's answer and are cleared for the same reason; an
    // existing path that is no folder then gives ENOTDIR.
    st = {};
    errno = 0;
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        error = errno != 0 ? errno : ENOTDIR;
        failure = Spawn_Failure::Folder_Unusable;
        return false;
    }

    std::vector<std::string> arguments{shell, script};
    pid_t pid = 0;
    bool prepared = true;
    // Each run starts its log afresh: the output of an earlier run would stand above this one's.
    const int e = Process_Spawn(shell, arguments, -1, folder, log_path, pid, &prepared, true, setting);
    if (e != 0) {
        error = e;
        failure = prepared ? Spawn_Failure::Not_Started : Spawn_Failure::Not_Prepared;
        return false;
    }
    child.Pid = pid;
    child.Pidfd = Process_Open(pid);
    if (child.Pidfd < 0) {
        // Cannot happen for an unreaped child; without the pidfd the child is still reaped by pid.
        error = errno;
    }
    // The return value tells whether the script runs, not `error`: when the pidfd could not be
    // opened this is still true, with `error` set and Pidfd below 0.
    return true;
}

int Process_Spawn(const std::string& path, const std::vector<std::string>& arguments, int input_fd,
                  const std::string& folder, const std::string& output_path, pid_t& pid, bool* prepared,
                  bool fresh_output, const std::string& setting) {
    // Stays false on every return before the exec attempt, which is how Process_Spawn_Script tells
    // Not_Prepared from Not_Started.
    if (prepared) *prepared = false;
    if (!Absolute(path) || arguments.empty()) return EINVAL;
    Spawn_Setup setup;
    // From here `e` carries the first failure: each later step runs only while it is 0, so one
    // check before the spawn covers them all.
    int e = posix_spawn_file_actions_init(&setup.actions);
    if (e == 0) setup.actions_made = true;
    if (e == 0) e = posix_spawnattr_init(&setup.attributes);
    if (e == 0) setup.attributes_made = true;
    // File actions run in the child in the order they are added. The folder change comes first, so
    // a relative output path is resolved inside `folder`.
    if (e == 0 && !folder.empty()) e = posix_spawn_file_actions_addchdir_np(&setup.actions, folder.c_str());
    if (e == 0) {
        e = input_fd >= 0 ? posix_spawn_file_actions_adddup2(&setup.actions, input_fd, 0)
                          : posix_spawn_file_actions_addopen(&setup.actions, 0, "/dev/null", O_RDONLY, 0);
    }
    // O_APPEND stays set even with O_TRUNC: the file is emptied once at the start, and each write
    // then goes to its current end.
    if (e == 0) {
        e = output_path.empty()
                ? posix_spawn_file_actions_addopen(&setup.actions, 1, "/dev/null", O_WRONLY, 0)
                : posix_spawn_file_actions_addopen(
                      &setup.actions, 1, output_path.c_str(),
                      O_WRONLY | O_CREAT | O_APPEND | (fresh_output ? O_TRUNC : 0), 0644);
    }
    // Duplicated from descriptor 1 rather than opened again, so output and errors share one open
    // file and keep the order in which they are written. Needs descriptor 1 in place, and must
    // precede the closing of everything from 3 up.
    if (e == 0) e = posix_spawn_file_actions_adddup2(&setup.actions, 1, 2);
    // Whatever the program holds open (sockets, files, the display connection) stays out of it.
    if (e == 0) e = posix_spawn_file_actions_addclosefrom_np(&setup.actions, 3);
    // A blocked mask and ignored signals survive an exec. The empty mask and the full default set
    // keep the child from inheriting either, so that a SIGTERM ignored here still ends it.
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    if (e == 0) e = posix_spawnattr_setsigmask(&setup.attributes, &none);
    if (e == 0) e = posix_spawnattr_setsigdefault(&setup.attributes, &all);
    // The two signal sets above take effect only with their flags. SETSID makes the child leader
    // of a new session and group, so its pid can be passed to Process_Signal_Group.
    if (e == 0)
        e = posix_spawnattr_setflags(&setup.attributes,
                                     POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    if (e != 0) return e;
    if (prepared) *prepared = true;
    // argv needs writable char pointers, and the arguments are const. The copies must all exist
    // before their addresses are taken, since a growing vector would move them.
    std::vector<std::string> texts = arguments;
    std::vector<char*> argv;
    for (std::string& text : texts) argv.push_back(text.data());
    argv.push_back(nullptr);
    std::vector<char*> environment = Process_Child_Environment(setting);
    // posix_spawn returns the error number itself, so the result is passed on without looking at
    // errno.
    return posix_spawn(&pid, path.c_str(), &setup.actions, &setup.attributes, argv.data(),
                       environment.data());
}

int Process_Open(pid_t pid) {
    if (pid <= 0) {
        errno = ESRCH;
        return -1;
    }
    // The kernel makes a pidfd close-on-exec by itself, so flags of 0 are enough.
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
}

void Process_Close(int pidfd) {
    if (pidfd > 2) ::close(pidfd);
}

int Process_Ended(int pidfd) {
    if (pidfd < 0) {
        errno = EBADF;
        return -1;
    }
    // A timeout of 0 makes this a pure query. A pidfd turns readable when its process terminates,
    // even before it is reaped.
    pollfd p{pidfd, POLLIN, 0};
    const int n = ::poll(&p, 1, 0);
    if (n < 0) return -1;
    // poll counts a bad descriptor as an event, so without this test a closed pidfd would be
    // reported as an ended process.
    if (n > 0 && (p.revents & POLLNVAL) != 0) {
        errno = EBADF;
        return -1;
    }
    return n > 0 ? 1 : 0;
}

int Process_Reap(pid_t pid, int& status) {
    if (pid <= 0) return -1;
    int s = 0;
    pid_t r;
    do {
        // With WNOHANG, 0 means the child exists but has not ended. `status` is written only after
        // a successful reap, so the caller's value survives the other answers.
        r = ::waitpid(pid, &s, WNOHANG);
    } while (r < 0 && errno == EINTR);
    if (r == 0) return 0;
    if (r < 0) return -1;
    status = s;
    return 1;
}

int Process_Signal_Group(pid_t pgid, int signal) {
    // The negated id must name one group: kill(-1) would signal every process this user may
    // signal, and kill(0) the program's own group.
    if (pgid <= 1) return EINVAL;
    return ::kill(-pgid, signal) == 0 ? 0 : errno;
}

bool Process_Group_Exists(pid_t pgid) {
    if (pgid <= 1) return false;
    // Signal 0 delivers nothing and only checks. EPERM means the group exists but may not be
    // signalled, so it counts as existing.
    return ::kill(-pgid, 0) == 0 || errno == EPERM;
}

bool Process_Parse_Stat(std::string_view text, Process_Stat& stat) {
    // pid (comm) state ppid pgrp session tty tpgid flags minflt cminflt majflt cmajflt utime stime
    // cutime cstime priority nice threads itrealvalue starttime ...
    const std::size_t close = text.rfind(')');
    if (close == std::string_view::npos || text.find('(') == std::string_view::npos) return false;
    const char* p = text.data() + close + 1;
    const char* end = text.data() + text.size();
    auto field = [&](std::string_view& out) {
        while (p < end && *p == ' ') ++p;
        const char* b = p;
        while (p < end && *p != ' ' && *p != '\n') ++p;
        out = std::string_view(b, static_cast<std::size_t>(p - b));
        return !out.empty();
    };
    // The whole field must be an unsigned number, so a minus sign fails. Only fields that are kept
    // are parsed; others, such as tpgid, may be -1 and are just stepped over.
    auto number = [](std::string_view f, unsigned long long& out) {
        const auto [ptr, ec] = std::from_chars(f.data(), f.data() + f.size(), out);
        return ec == std::errc() && ptr == f.data() + f.size();
    };
    std::string_view f;
    unsigned long long v = 0;
    Process_Stat s;
    s.Owner = stat.Owner;
    for (int k = 3; k <= 22; ++k) { // field numbers as proc(5) counts them
        if (!field(f)) return false;
        if (k == 3) {
            if (f.size() != 1) return false;
            s.State = f[0];
            continue;
        }
        if (k == 4 || k == 5 || k == 6 || k == 14 || k == 15 || k == 22) {
            if (!number(f, v)) return false;
            // Checked before the casts, because pid_t is a signed int and a larger value would not
            // fit.
            if ((k == 4 || k == 5 || k == 6) && v > static_cast<unsigned long long>(INT_MAX)) return false;
            if (k == 4) s.Parent = static_cast<pid_t>(v);
            if (k == 5) s.Group = static_cast<pid_t>(v);
            if (k == 6) s.Session = static_cast<pid_t>(v);
            if (k == 14) s.User_Ticks = v;
            if (k == 15) s.System_Ticks = v;
            if (k == 22) s.Start_Ticks = v;
        }
    }
    // Assigned only after field 22 was read, so a failed parse leaves the caller's record
    // untouched.
    stat = s;
    return true;
}

int Process_Open_Stat(pid_t pid) {
    if (pid <= 0) {
        errno = ESRCH;
        return -1;
    }
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/stat", static_cast<int>(pid));
    return ::open(path, O_RDONLY | O_CLOEXEC);
}

bool Process_Read_Stat_File(int fd, Process_Stat& stat) {
    char buffer[1024];
    ssize_t n;
    do {
        // Reading at offset 0 leaves the file position alone, so the same descriptor yields fresh
        // figures on each call.
        n = ::pread(fd, buffer, sizeof buffer - 1, 0);
    } while (n < 0 && errno == EINTR);
    if (n <= 0) {
        if (n == 0) errno = ESRCH;
        return false;
    }
    if (!Process_Parse_Stat(std::string_view(buffer, static_cast<std::size_t>(n)), stat)) {
        errno = EINVAL;
        return false;
    }
    return true;
}

bool Process_Read_Stat(pid_t pid, Process_Stat& stat) {
    const int fd = Process_Open_Stat(pid);
    if (fd < 0) return false;
    struct stat st {};
    Process_Stat s;
    // Set before the read, since Process_Read_Stat_File keeps the Owner it is given; an owner that
    // cannot be read becomes the uid -1.
    s.Owner = ::fstat(fd, &st) == 0 ? st.st_uid : static_cast<uid_t>(-1);
    const bool read = Process_Read_Stat_File(fd, s);
    // close may change errno, and the caller needs the one from the failed read.
    const int saved = errno;
    ::close(fd);
    errno = saved;
    if (read) stat = s;
    return read;
}

long Process_Clock_Ticks() {
    static const long ticks = [] {
        const long t = ::sysconf(_SC_CLK_TCK);
        return t > 0 ? t : 100;
    }();
    return ticks;
}

bool Process_Runs_This_Program(pid_t pid) {
    struct stat self {
    }, other{};
    if (pid <= 0 || ::stat("/proc/self/exe", &self) != 0) return false;
    const std::string exe = "/proc/" + std::to_string(pid) + "/exe";
    return ::stat(exe.c_str(), &other) == 0 && other.st_dev == self.st_dev && other.st_ino == self.st_ino;
}

std::string Process_Exe_Name(pid_t pid) {
    if (pid <= 0) {
        errno = ESRCH;
        return {};
    }
    char target[PATH_MAX];
    const std::string link = "/proc/" + std::to_string(pid) + "/exe";
    // readlink adds no terminator, so the text is built from the returned length.
    const ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
    if (n <= 0) return {};
    std::string path(target, static_cast<std::size_t>(n));
    const std::size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.size() > 260) name.resize(260);
    return name;
}

namespace {

// The access mode of descriptor `fd` of process `pid` from its fdinfo ("flags:" in octal); -1 when
// it cannot be read.
int Process_Fd_Access(int proc, const char* pid, const char* fd) {
    const std::string path = std::string(pid) + "/fdinfo/" + fd;
    const int info = ::openat(proc, path.c_str(), O_RDONLY | O_CLOEXEC);
    if (info < 0) return -1;
    char text[512];
    const ssize_t n = ::read(info, text, sizeof text - 1);
    ::close(info);
    if (n <= 0) return -1;
    text[n] = '\0';
    const char* flags = std::strstr(text, "flags:");
    if (flags == nullptr) return -1;
    flags += 6;
    while (*flags == ' ' || *flags == '\t') ++flags;
    unsigned long value = 0;
    const auto [end, ec] = std::from_chars(flags, text + n, value, 8);
    if (ec != std::errc() || end == flags) return -1;
    // The low bits hold the access mode: octal 0100001 gives 1, which is O_WRONLY.
    return static_cast<int>(value & O_ACCMODE);
}

} // namespace

std::vector<pid_t> Process_File_Writers(int fd) {
    std::vector<pid_t> writers;
    struct stat target {};
    if (fd < 0 || ::fstat(fd, &target) != 0) return writers;
    const int proc = ::open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (proc < 0) return writers;
    // closedir will close the descriptor it was given, so the listing gets a duplicate and `proc`
    // stays usable for the openat calls.
    DIR* processes = ::fdopendir(::dup(proc));
    const pid_t self = ::getpid();
    while (processes != nullptr) {
        const dirent* p = ::readdir(processes);
        if (p == nullptr) break;
        pid_t pid = 0;
        const std::size_t length = std::strlen(p->d_name);
        const auto [end, ec] = std::from_chars(p->d_name, p->d_name + length, pid);
        // The whole name must be a number, which skips entries such as "self" and "meminfo".
        if (ec != std::errc() || end != p->d_name + length || pid <= 0 || pid == self) continue;
        const std::string folder = std::string(p->d_name) + "/fd";
        const int fds = ::openat(proc, folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fds < 0) continue; // gone, or another user's
        DIR* list = ::fdopendir(fds);
        if (list == nullptr) {
            ::close(fds);
            continue;
        }
        while (const dirent* f = ::readdir(list)) {
            if (f->d_name[0] == '.') continue;
            struct stat st {};
            // Flags of 0 follow the link to the open file itself, so its device and inode are
            // compared even if it was renamed or deleted.
            if (::fstatat(fds, f->d_name, &st, 0) != 0) continue;
            if (st.st_dev != target.st_dev || st.st_ino != target.st_ino) continue;
            const int access = Process_Fd_Access(proc, p->d_name, f->d_name);
            if (access == O_WRONLY || access == O_RDWR) {
                writers.push_back(pid);
                // One writing descriptor is enough, so a process is listed once however often it
                // holds the file open.
                break;
            }
        }
        ::closedir(list);
    }
    if (processes != nullptr) ::closedir(processes);
    ::close(proc);
    return writers;
}

int Process_Environment_Value(pid_t pid, std::string_view name, std::string& value) {
    if (pid <= 0) {
        errno = ESRCH;
        return -1;
    }
    const std::string path = "/proc/" + std::to_string(pid) + "/environ";
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    // Far more than any environment the solvers are started with; a longer one is read that far.
    constexpr std::size_t LIMIT = 1 << 20;
    std::string text;
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int saved = errno;
            ::close(fd);
            errno = saved;
            return -1;
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
        // Tested after the append, so the text can pass the limit by less than one buffer.
        if (text.size() >= LIMIT) break;
    }
    ::close(fd);
    // Entries are separated by null bytes, and the last may lack one when reading stopped at the
    // limit. The first match wins; "NAME=" counts as found, with an empty value.
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\0', at);
        if (end == std::string::npos) end = text.size();
        const std::string_view entry(text.data() + at, end - at);
        if (entry.size() > name.size() && entry.compare(0, name.size(), name) == 0 &&
            entry[name.size()] == '=') {
            value = std::string(entry.substr(name.size() + 1));
            return 1;
        }
        at = end + 1;
    }
    return 0;
}

int Process_In_Folder(pid_t pid, const std::string& folder) {
    if (pid <= 0) {
        errno = ESRCH;
        return -1;
    }
    struct stat here {
    }, there{};
    if (::stat(("/proc/" + std::to_string(pid) + "/cwd").c_str(), &here) != 0) return -1;
    // A folder that cannot be looked up answers 0, not -1: only an unreadable process counts as
    // "cannot be told".
    if (::stat(folder.c_str(), &there) != 0) return 0;
    return here.st_dev == there.st_dev && here.st_ino == there.st_ino ? 1 : 0;
}

bool Process_Open_Files(pid_t pid, std::vector<Process_Open_File>& files) {
    files.clear();
    if (pid <= 0) {
        errno = ESRCH;
        return false;
    }
    const std::string name = std::to_string(pid);
    const int proc = ::open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (proc < 0) return false;
    const int fds = ::openat(proc, (name + "/fd").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Once this succeeds the stream owns `fds`, and closedir releases it; only on failure is it
    // closed by hand.
    DIR* d = fds < 0 ? nullptr : ::fdopendir(fds);
    if (!d) {
        const int saved = errno;
        if (fds >= 0) ::close(fds);
        ::close(proc);
        errno = saved;
        return false;
    }
    while (const dirent* e = ::readdir(d)) {
        if (e->d_name[0] == '.') continue;
        char target[PATH_MAX];
        const ssize_t n = ::readlinkat(fds, e->d_name, target, sizeof target - 1);
        // A descriptor closed since it was listed has no link any more and is skipped rather than
        // failing the whole list.
        if (n <= 0) continue;
        Process_Open_File file;
        const std::size_t length = std::strlen(e->d_name);
        if (std::from_chars(e->d_name, e->d_name + length, file.Fd).ec != std::errc()) continue;
        file.Access = Process_Fd_Access(proc, name.c_str(), e->d_name);
        file.Path.assign(target, static_cast<std::size_t>(n));
        files.push_back(std::move(file));
    }
    ::closedir(d);
    ::close(proc);
    return true;
}

pid_t Process_Write_Lock_Holder(const std::string& path) {
    // O_NONBLOCK keeps the open from waiting on a pipe without a writer, and O_NOCTTY keeps a
    // terminal from becoming the controlling one; the check below then turns both away.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return 0;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return 0;
    }
    // F_GETLK takes no lock: it overwrites the probe with a conflicting lock, or sets l_type to
    // F_UNLCK when there is none. Start 0 with length 0 covers the file to its end, however far it
    // grows.
    struct flock probe {};
    probe.l_type = F_RDLCK; // conflicts with a write lock only
    probe.l_whence = SEEK_SET;
    probe.l_start = 0;
    probe.l_len = 0;
    const bool asked = ::fcntl(fd, F_GETLK, &probe) == 0;
    ::close(fd);
    if (!asked || probe.l_type == F_UNLCK) return 0;
    return probe.l_pid > 0 ? probe.l_pid : -1;
}
