#include "gl/parallel_ranges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {

// Runs a job of `pieces` pieces, each held a little so that every thread that may join has the time
// to: the threads that ran pieces, and how often each piece ran.
struct Job_Seen {
    std::set<std::thread::id> Threads;
    std::vector<int> Runs;
};

Job_Seen Run_Job(int pieces, int helpers) {
    Job_Seen seen;
    seen.Runs.assign(static_cast<std::size_t>(pieces), 0);
    std::mutex mutex;
    Parallel_Run(
        pieces * PARALLEL_MIN_ITEMS, pieces,
        [&](int p, int, int) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            std::lock_guard<std::mutex> lock(mutex);
            seen.Threads.insert(std::this_thread::get_id());
            ++seen.Runs[static_cast<std::size_t>(p)];
        },
        helpers);
    return seen;
}

} // namespace

// A job limited to some helpers runs every piece once, on the caller and at most that many helpers;
// the limit binds one job only, and an unlimited job after it has every helper again.
TEST(Parallel_Pool, AJobTakesAtMostTheHelpersItAllowsAndRunsEveryPieceOnce) {
    const int helpers = std::max(0, static_cast<int>(std::thread::hardware_concurrency()) - 1);
    struct Case {
        int Limit;
        int Most_Threads;
    };
    const Case cases[] = {{0, 1}, {1, 2}, {2, 3}, {-1, helpers + 1}};
    for (const Case& c : cases) {
        const Job_Seen seen = Run_Job(8 * (helpers + 1), c.Limit);
        for (int runs : seen.Runs) EXPECT_EQ(runs, 1) << "limit " << c.Limit;
        EXPECT_LE(static_cast<int>(seen.Threads.size()), c.Most_Threads) << "limit " << c.Limit;
        EXPECT_TRUE(seen.Threads.count(std::this_thread::get_id())) << "limit " << c.Limit;
    }
    // An unlimited job after the limited ones is shared out again.
    EXPECT_GE(static_cast<int>(Run_Job(8 * (helpers + 1), -1).Threads.size()), std::min(4, helpers + 1));
}

// Jobs published one right after another from three threads at once (the others then run theirs
// alone), short and longer ones, some limited to two helpers, with helpers still looking at the job
// before: every piece of every job runs once, and no piece of one job is taken for another's.
TEST(Parallel_Pool, BackToBackJobsFromSeveralThreadsRunEachPieceOnce) {
    std::atomic<int> wrong{0};
    const auto jobs = [&wrong](unsigned seed) {
        for (int j = 0; j < 4000; ++j) {
            seed = seed * 1103515245u + 12345u;
            const int pieces = 2 + static_cast<int>(seed >> 8) % 64;
            const int kind = static_cast<int>(seed >> 20) % 3;
            std::vector<std::atomic<int>> runs(static_cast<std::size_t>(pieces));
            Parallel_Run(
                pieces * PARALLEL_MIN_ITEMS, pieces,
                [&](int p, int b, int e) {
                    if (p < 0 || p >= pieces || e - b < PARALLEL_MIN_ITEMS) {
                        ++wrong;
                        return;
                    }
                    if (kind == 1) {
                        int x = 0;
                        for (int k = 0; k < 300; ++k) x = x * 31 + k;
                        if (x == 42) ++wrong;
                    } else if (kind == 2 && p % 7 == 0) {
                        std::this_thread::yield();
                    }
                    ++runs[static_cast<std::size_t>(p)];
                },
                j % 5 == 0 ? 2 : -1);
            for (const auto& r : runs)
                if (r.load() != 1) ++wrong;
            if ((seed >> 4) % 50 == 0)
                std::this_thread::sleep_for(std::chrono::microseconds((seed >> 12) % 2000));
        }
    };
    std::thread a(jobs, 1u), b(jobs, 2u);
    jobs(3u);
    a.join();
    b.join();
    EXPECT_EQ(wrong.load(), 0);
}
