// What the fake solvers of the watch tests share: the whole-file write lock and the pauses of the
// solver programs themselves, and on the test side the solver started as a process of its own and
// the idle passes that follow it.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

// Takes (F_WRLCK) or gives back (F_UNLCK) a lock over the whole file, however long it grows.
inline bool Fake_Solver_Lock(int fd, short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;
    return ::fcntl(fd, F_SETLKW, &lock) == 0;
}

inline void Fake_Solver_Sleep(long ms) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// The solver program `program` running on the file at `path` (removed first and at the end) with
// its further arguments.
struct Fake_Solver_Process {
    pid_t Pid = -1;
    std::string Path;
    Fake_Solver_Process(const char* program, std::string path, std::vector<std::string> args)
        : Path(std::move(path)) {
        std::filesystem::remove(Path);
        args.insert(args.begin(), {program, Path});
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (::posix_spawn(&Pid, program, nullptr, nullptr, argv.data(), environ) != 0) Pid = -1;
    }
    ~Fake_Solver_Process() {
        if (Pid > 0) {
            ::kill(Pid, SIGKILL);
            ::waitpid(Pid, nullptr, 0);
        }
        std::filesystem::remove(Path);
    }
    Fake_Solver_Process(const Fake_Solver_Process&) = delete;
    Fake_Solver_Process& operator=(const Fake_Solver_Process&) = delete;
    bool Running() {
        int status = 0;
        if (Pid <= 0 || ::waitpid(Pid, &status, WNOHANG) != Pid) return Pid > 0;
        Pid = -1;
        return false;
    }
};

struct Fake_Solver_Followed {
    bool Finished = false; // the solver ended within the time given
    double Longest_Ms = 0; // the longest pass that showed no step, its waits for a processor left out
    bool Measured = true;  // every pass's waits for a processor could be read
};

// The nanoseconds this thread has waited for a processor while it could run (the second field of
// /proc/thread-self/schedstat); -1 when it cannot be read. A pass's time without them is what the pass
// itself took, however loaded the machine: a pass that waits for the solver sleeps, and sleeping is not
// waiting for a processor.
inline long long Fake_Solver_Runqueue_Ns() {
    std::FILE* f = std::fopen("/proc/thread-self/schedstat", "r");
    if (f == nullptr) return -1;
    unsigned long long running = 0, waiting = 0;
    const bool read = std::fscanf(f, "%llu %llu", &running, &waiting) == 2;
    std::fclose(f);
    return read ? static_cast<long long>(waiting) : -1;
}

// Idle passes every 20 ms, each a watch step of its own at a tick half a second after the last,
// for at most 20 s and, once the solver has ended, a second more or until the pane has shown the
// last step; `shown` is what the pane has shown so far (the step count each time).
inline Fake_Solver_Followed Fake_Solver_Follow(Fake_Solver_Process& solver,
                                               const std::function<void(std::uint32_t tick)>& watch_step,
                                               const std::vector<std::int32_t>& shown, std::int32_t steps) {
    Fake_Solver_Followed followed;
    std::uint32_t tick = 1000;
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    bool running = true;
    while (std::chrono::steady_clock::now() < end) {
        if (running && !solver.Running()) {
            running = false;
            end = std::min(end, std::chrono::steady_clock::now() + std::chrono::seconds(1));
        }
        const std::size_t shown_before = shown.size();
        const long long queued = Fake_Solver_Runqueue_Ns();
        const auto start = std::chrono::steady_clock::now();
        watch_step(tick += 5);
        const double wall =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        const long long queued_after = Fake_Solver_Runqueue_Ns();
        followed.Measured = followed.Measured && queued >= 0 && queued_after >= queued;
        const double ms = wall - 1e-6 * static_cast<double>(queued_after - queued);
        // A pass that shows a step reads it whole; the passes in between only probe.
        if (shown.size() == shown_before) followed.Longest_Ms = std::max(followed.Longest_Ms, ms);
        if (!running && !shown.empty() && shown.back() == steps) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    followed.Finished = !running;
    return followed;
}
