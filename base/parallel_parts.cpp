#include "base/parallel_parts.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr int MOST_THREADS = 64;
constexpr int DEFAULT_MOST = 8;

std::atomic<int> chosen_threads{0};
// The cap of the default count, for the thread that sets it only: another thread's steps, and the
// decisions its routines take from the count, keep theirs.
thread_local int default_cap = DEFAULT_MOST;
std::atomic<bool> short_runs{false};

// Set inside a part, so that a nested call runs on its own thread.
thread_local bool in_part = false;

// The pool: threads that wait for a task and take its parts one by one, as the caller does.
class Pool {
public:
    ~Pool() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_) t.join();
    }

    void Run(int parts, int threads, const std::function<void(int)>& work) {
        std::lock_guard<std::mutex> caller(caller_mutex_);
        errors_.assign(static_cast<std::size_t>(parts), nullptr);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            while (static_cast<int>(threads_.size()) < threads - 1)
                threads_.emplace_back([this] { Serve(); });
            work_ = &work;
            parts_ = parts;
            next_.store(0);
            done_ = 0;
            helpers_ = threads - 1;
            ++generation_;
        }
        wake_.notify_all();
        Take_Parts();
        std::unique_lock<std::mutex> lock(mutex_);
        finished_.wait(lock, [&] { return done_ == parts_ && busy_ == 0; });
        // A helper that has not woken yet takes no part of a finished task.
        helpers_ = 0;
        work_ = nullptr;
        lock.unlock();
        for (std::exception_ptr& e : errors_)
            if (e) std::rethrow_exception(e);
    }

private:
    void Take_Parts() {
        in_part = true;
        int finished = 0;
        for (;;) {
            const int p = next_.fetch_add(1);
            if (p >= parts_) break;
            try {
                (*work_)(p);
            } catch (...) {
                errors_[static_cast<std::size_t>(p)] = std::current_exception();
            }
            ++finished;
        }
        in_part = false;
        if (finished > 0) {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ += finished;
        }
        finished_.notify_all();
    }

    void Serve() {
        std::uint64_t seen = 0;
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stop_ || (generation_ != seen && helpers_ > 0); });
            if (stop_) return;
            seen = generation_;
            --helpers_;
            ++busy_;
            lock.unlock();
            Take_Parts();
            lock.lock();
            --busy_;
            if (busy_ == 0) finished_.notify_all();
        }
    }

    std::mutex caller_mutex_; // one task at a time
    std::mutex mutex_;
    std::condition_variable wake_, finished_;
    std::vector<std::thread> threads_;
    const std::function<void(int)>* work_ = nullptr;
    std::vector<std::exception_ptr> errors_;
    std::atomic<int> next_{0};
    int parts_ = 0, done_ = 0, helpers_ = 0, busy_ = 0;
    std::uint64_t generation_ = 0;
    bool stop_ = false;
};

Pool& The_Pool() {
    static Pool pool;
    return pool;
}

} // namespace

int Parallel_Threads() {
    const int n = chosen_threads.load();
    if (n > 0) return n;
    // The processors this process may run on (a CPU set or affinity mask narrows them), asked once:
    // the question costs microseconds and is asked before every parallel step.
    static const int available = [] {
        cpu_set_t set;
        CPU_ZERO(&set);
        if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return CPU_COUNT(&set);
        return static_cast<int>(std::thread::hardware_concurrency());
    }();
    return std::clamp(std::min(available, default_cap), 1, DEFAULT_MOST);
}

void Set_Parallel_Short_Runs(bool on) { short_runs.store(on); }

void Set_Parallel_Threads(int n) { chosen_threads.store(n <= 0 ? 0 : std::min(n, MOST_THREADS)); }

Parallel_Default_Cap::Parallel_Default_Cap(int n) : before_(default_cap) {
    default_cap = std::clamp(n, 1, DEFAULT_MOST);
}
Parallel_Default_Cap::~Parallel_Default_Cap() { default_cap = before_; }

void Parallel_Parts(int parts, const std::function<void(int)>& work) {
    if (parts <= 0) return;
    const int threads = std::min(parts, Parallel_Threads());
    if (threads <= 1 || in_part) {
        std::exception_ptr first;
        for (int p = 0; p < parts; ++p) {
            try {
                work(p);
            } catch (...) {
                if (!first) first = std::current_exception();
            }
        }
        if (first) std::rethrow_exception(first);
        return;
    }
    The_Pool().Run(parts, threads, work);
}

int Parallel_Run_Count(std::int64_t n, std::int64_t grain) {
    if (n <= 0) return 0;
    const int threads = Parallel_Threads();
    // A grain too coarse to give every thread a share of a middling list is made finer, down to a
    // few thousand items, where starting a part still costs little beside its work.
    constexpr std::int64_t FINEST_GRAIN = 4096;
    if (threads > 1) grain = std::min(grain, std::max(FINEST_GRAIN, n / (2 * threads)));
    if (short_runs.load()) grain = 1;
    const std::int64_t most = std::max<std::int64_t>(n / std::max<std::int64_t>(grain, 1), 1);
    // A few runs per thread, so that a thread the system holds back leaves its runs to the others.
    return static_cast<int>(std::min<std::int64_t>(most, threads == 1 ? 1 : 2 * threads));
}

void Parallel_Runs(std::int64_t n, std::int64_t grain,
                   const std::function<void(int, std::int64_t, std::int64_t)>& work) {
    const int runs = Parallel_Run_Count(n, grain);
    Parallel_Parts(
        runs, [&](int r) { work(r, Parallel_Run_Begin(n, runs, r), Parallel_Run_Begin(n, runs, r + 1)); });
}
