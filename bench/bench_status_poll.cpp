// The poll of a running solver's status file, as the idle work makes it, against a bare stat plus
// pread of the same file in the same run. The file is in the page cache throughout.
//   reread: the solver has written no pid yet, so every poll reads and parses the file;
//   unchanged: a live solver (a process of a run this program started), whose file has not moved,
//   so a poll is the write-time query and the process check with its processor time.
#include "jobs/solver_children.h"
#include "jobs/status_poll.h"
#include "model/records/job_module.h"
#include "platform/process.h"

#include <benchmark/benchmark.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Poll_Bench {
    std::string folder;
    std::string status;
    pid_t solver = 0;
    std::int64_t now = 1000000;

    Poll_Bench() {
        char pattern[] = "/tmp/quelm_bench_poll_XXXXXX";
        folder = ::mkdtemp(pattern);
        folder += '/';
        status = folder + "case1.q3djob";
        std::ofstream(folder + "solver.sh") << "exec sleep 600\n";
        std::string failure;
        if (Solver_Start(folder + "solver.sh", folder, folder + "solver.log", status, failure))
            solver = Solver_Current_Group();
        Job_Set_Test_Clock([this] { return now; });
    }
    ~Poll_Bench() {
        if (solver > 1) Process_Signal_Group(solver, SIGKILL);
        Job_Set_Test_Clock({});
        JOB_Init(JOB);
        std::filesystem::remove_all(folder);
    }
    void Write(std::int32_t pid) {
        std::ofstream(status, std::ios::trunc) << pid << " 1\n45 60\n123456789\n      00:12:34\n"
                                               << "2026/01/02 10:00:00\n\nStep 120 of 400\n";
    }
    void Set_Up() {
        JOB_Clear_Record(JOB.Job);
        JOB.Job.InputPath.Set(folder + "case1.q3dsrf");
        JOB_Setup_Record(JOB);
    }
};

Poll_Bench& Bench() {
    static Poll_Bench bench;
    return bench;
}

void Poll_Times(benchmark::State& state, bool reread) {
    Poll_Bench& b = Bench();
    b.Write(reread ? 0 : b.solver);
    b.Set_Up();
    b.now += 1000;
    Solver_Status_Poll(JOB.Job.JobPath.View(), "U"); // the first read, and the handle kept
    if (!reread && JOB.Job.Process_Handle == 0) state.SkipWithError("the solver was not taken");
    const std::int64_t polls = state.range(0);
    for (auto _ : state) {
        for (std::int64_t i = 0; i < polls; ++i) {
            b.now += 500;
            Solver_Status_Poll(JOB.Job.JobPath.View(), "U");
        }
        benchmark::DoNotOptimize(JOB.Job.Overall);
    }
    if (JOB.Job.RunState != JOB_RUN_RUNNING) state.SkipWithError("the job did not run");
    state.SetItemsProcessed(state.iterations() * polls);
}

void BM_Poll_Reread(benchmark::State& state) { Poll_Times(state, true); }
void BM_Poll_Unchanged(benchmark::State& state) { Poll_Times(state, false); }

void BM_Stat_Pread(benchmark::State& state) {
    Poll_Bench& b = Bench();
    b.Write(0);
    const int fd = ::open(b.status.c_str(), O_RDONLY | O_CLOEXEC);
    char buffer[4096];
    const std::int64_t polls = state.range(0);
    for (auto _ : state) {
        for (std::int64_t i = 0; i < polls; ++i) {
            struct stat st {};
            ::stat(b.status.c_str(), &st);
            benchmark::DoNotOptimize(::pread(fd, buffer, sizeof buffer, 0));
        }
    }
    ::close(fd);
    state.SetItemsProcessed(state.iterations() * polls);
}

} // namespace

BENCHMARK(BM_Stat_Pread)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Poll_Reread)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Poll_Unchanged)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
