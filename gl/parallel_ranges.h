// Splitting the per-frame loops of the emitters over large bodies (a million faces and more) across
// the processor's cores. A range of n items is cut into consecutive pieces of at least
// PARALLEL_MIN_ITEMS items (at most PARALLEL_MAX_PIECES); ranges too small for two pieces stay on the
// calling thread, so small scenes pay nothing.
//
// The pieces are handed out one at a time to the calling thread and to a set of helper threads kept
// for the whole run, whichever comes first: on a busy machine, where helpers wait to be scheduled, the
// calling thread simply does more of them itself instead of waiting for every helper to start.
//
// The pieces are in item order and each has a fixed range, so a caller that first counts what each
// piece keeps and then writes each piece at the running total of the counts before it gets exactly the
// serial result.
#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

constexpr int PARALLEL_MIN_ITEMS = 4096;
constexpr int PARALLEL_MAX_PIECES = 64;

// Number of pieces for n items (1: the calling thread alone).
inline int Parallel_Pieces(int n) {
    if (std::thread::hardware_concurrency() < 2) return 1;
    const int pieces = std::min(PARALLEL_MAX_PIECES, n / PARALLEL_MIN_ITEMS);
    return pieces >= 2 ? pieces : 1;
}

// Items [begin, end) of piece p of `pieces` over n items.
inline void Parallel_Piece(int n, int pieces, int p, int& begin, int& end) {
    begin = static_cast<int>(static_cast<long long>(n) * p / pieces);
    end = static_cast<int>(static_cast<long long>(n) * (p + 1) / pieces);
}

// The helper threads (one fewer than the hardware threads), started on first use. One job at a time;
// a call while a job runs (from another thread) runs on its caller alone.
class Parallel_Pool {
public:
    static Parallel_Pool& Get() {
        static Parallel_Pool pool;
        return pool;
    }

    // Calls piece(context, p) for p = 0 .. pieces - 1; returns when all are done. At most `helpers`
    // helper threads join the calling thread (all of them when negative).
    void Run(int pieces, void (*piece)(void*, int), void* context, int helpers = -1) {
        Job job;
        job.Pieces = pieces;
        // A helper more than there are pieces beside the caller's would only wake to find none left.
        job.Most = std::min(helpers < 0 ? static_cast<int>(workers_.size()) : helpers, pieces - 1);
        job.Piece = piece;
        job.Context = context;
        {
            std::unique_lock<std::mutex> lock(mutex_, std::try_to_lock);
            if (!lock.owns_lock() || job_ != nullptr || workers_.empty() || job.Most == 0) {
                for (int p = 0; p < pieces; ++p) piece(context, p);
                return;
            }
            job_ = &job;
            ++generation_;
        }
        // One helper is woken here, and it wakes the others that may join: waking a sleeping thread
        // costs the waker some 15 us on a virtual machine, and waking 14 of them kept the caller from
        // its own pieces for about 0.2 ms a job. The others keep sleeping, off the cores.
        wake_.notify_one();
        Work(job);
        std::unique_lock<std::mutex> lock(mutex_);
        // No helper takes the job once it is withdrawn; those that took it finish their last piece.
        job_ = nullptr;
        finished_.wait(lock, [&] { return job.Active == 0 && job.Done.load() == pieces; });
    }

    ~Parallel_Pool() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : workers_) t.join();
    }

private:
    struct Job {
        int Pieces = 0;
        void (*Piece)(void*, int) = nullptr;
        void* Context = nullptr;
        std::atomic<int> Next{0};
        std::atomic<int> Done{0};
        int Active = 0;       // helpers inside the job (under the mutex)
        int Most = 0;         // helpers that may join it
        int Joined = 0;       // helpers that joined it (under the mutex)
        bool Relayed = false; // the other helpers woken (under the mutex)
    };

    Parallel_Pool() {
        const unsigned n = std::thread::hardware_concurrency();
        for (unsigned i = 1; i < n; ++i) workers_.emplace_back([this] { Helper(); });
    }

    static void Work(Job& job) {
        for (int p = job.Next.fetch_add(1); p < job.Pieces; p = job.Next.fetch_add(1)) {
            job.Piece(job.Context, p);
            job.Done.fetch_add(1);
        }
    }

    void Helper() {
        std::uint64_t seen = 0;
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stop_ || (job_ != nullptr && generation_ != seen); });
            if (stop_) return;
            seen = generation_;
            if (!job_->Relayed) {
                // The first helper woken wakes those that may join beside it, outside the job, so
                // that the caller of a short job does not wait for the wake-ups.
                job_->Relayed = true;
                const int more = job_->Most - 1;
                lock.unlock();
                if (more >= static_cast<int>(workers_.size()) - 1)
                    wake_.notify_all();
                else
                    for (int k = 0; k < more; ++k) wake_.notify_one();
                lock.lock();
                // The job may be withdrawn meanwhile, and another published.
                if (job_ == nullptr || generation_ != seen) {
                    seen = 0;
                    continue;
                }
            }
            Job& job = *job_;
            if (job.Joined >= job.Most) continue;
            ++job.Joined;
            ++job.Active;
            lock.unlock();
            Work(job);
            lock.lock();
            if (--job.Active == 0) finished_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, finished_;
    std::vector<std::thread> workers_;
    Job* job_ = nullptr;
    std::uint64_t generation_ = 0;
    bool stop_ = false;
};

// Calls work(piece, begin, end) for every piece of n items and returns when all are done, on the
// calling thread and at most `helpers` helper threads (all of them when negative).
template <class Work> void Parallel_Run(int n, int pieces, Work&& work, int helpers = -1) {
    if (n <= 0) return;
    if (pieces <= 1) {
        work(0, 0, n);
        return;
    }
    struct Context {
        std::remove_reference_t<Work>* work;
        int n, pieces;
    } context{&work, n, pieces};
    Parallel_Pool::Get().Run(
        pieces,
        [](void* c, int p) {
            const Context& x = *static_cast<Context*>(c);
            int b = 0, e = 0;
            Parallel_Piece(x.n, x.pieces, p, b, e);
            (*x.work)(p, b, e);
        },
        &context, helpers);
}

// The usual case: Parallel_Run over Parallel_Pieces(n) pieces.
template <class Work> void Parallel_For(int n, Work&& work) { Parallel_Run(n, Parallel_Pieces(n), work); }
