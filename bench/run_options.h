// The options of a benchmark's run that every such run takes: -r RUNS (how many times the kernel
// runs) and -t THREADS (the thread count of the parallel steps, set here).
#pragma once

#include "base/parallel_parts.h"

#include <algorithm>
#include <cstdlib>
#include <string>

// Takes argv[a] (and its value, a moved on past it) when it is -r or -t with a value: the run count
// into runs, the thread count set. False for any other argument.
inline bool Bench_Run_Option(int argc, char** argv, int& a, int& runs) {
    const std::string arg = argv[a];
    if ((arg != "-r" && arg != "-t") || a + 1 >= argc) return false;
    const int v = std::max(1, std::atoi(argv[++a]));
    if (arg == "-r")
        runs = v;
    else
        Set_Parallel_Threads(v);
    return true;
}
