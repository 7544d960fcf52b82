// What every benchmark run that bench/compare_vtk.sh sets beside VTK shares: the options -r RUNS (how
// many times the kernel runs) and -t THREADS (the thread count of the parallel steps, set here), and
// the times it prints.
#pragma once

#include "base/parallel_parts.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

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

// The first of the runs' seconds, and the best and the median (the lower of the middle two for an
// even count) of the later runs, the re-cuts; of the first alone when there is one run.
inline void Bench_Run_Times(const std::vector<double>& seconds, double& first, double& best, double& median) {
    first = best = median = 0;
    if (seconds.empty()) return;
    first = seconds.front();
    std::vector<double> later(seconds.size() > 1 ? seconds.begin() + 1 : seconds.begin(), seconds.end());
    std::sort(later.begin(), later.end());
    best = later.front();
    median = later[(later.size() - 1) / 2];
}
