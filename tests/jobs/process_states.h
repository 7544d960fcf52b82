// How a test tells that a process of a solver is paused: stopped ('T'), or holding a SIGSTOP it has
// not taken yet because it waits where no signal but a fatal one wakes it (a shell whose child,
// started by vfork, was stopped before its exec: the shell waits in 'D' until that child runs).
#pragma once

#include <sys/types.h>

#include <csignal>
#include <cstdint>
#include <fstream>
#include <string>

inline bool Test_Process_Paused(pid_t pid, char state) {
    if (state == 'T') return true;
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    const std::uint64_t stop = std::uint64_t{1} << (SIGSTOP - 1);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("ShdPnd:", 0) == 0 || line.rfind("SigPnd:", 0) == 0)
            if ((std::stoull(line.substr(7), nullptr, 16) & stop) != 0) return true;
    return false;
}
