// Holding the helper threads of the parallel ranges (gl/parallel_ranges.h) in a job of their own, so
// that work started meanwhile from another thread runs on its caller alone: the draw's late writer
// then writes its pieces one after the other on a single thread.
#pragma once

#include "gl/parallel_ranges.h"

#include <algorithm>
#include <atomic>
#include <thread>

// Holds every helper thread of the parallel ranges in a job of its own until released (when `on`), so
// that other work meanwhile runs on its caller alone.
class Helpers_Held {
public:
    explicit Helpers_Held(bool on) {
        if (!on) return;
        holder_ = std::thread([this] {
            const int pieces = static_cast<int>(std::max(2u, std::thread::hardware_concurrency()));
            Parallel_Run(pieces * PARALLEL_MIN_ITEMS, pieces, [this](int, int, int) {
                started_.fetch_add(1);
                while (!release_.load()) std::this_thread::yield();
            });
        });
        // The job is under way once its first piece runs.
        while (started_.load() == 0) std::this_thread::yield();
    }
    Helpers_Held(const Helpers_Held&) = delete;
    Helpers_Held& operator=(const Helpers_Held&) = delete;
    ~Helpers_Held() { Release(); }
    void Release() {
        release_.store(true);
        if (holder_.joinable()) holder_.join();
    }

private:
    std::atomic<int> started_{0};
    std::atomic<bool> release_{false};
    std::thread holder_;
};
