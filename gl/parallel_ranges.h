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
//
// A job is published without a lock: the pieces are claimed from one atomic ticket that carries the
// job's number beside the next piece, so a helper that wakes after its job is over claims nothing and
// leaves without being waited for, and the caller waits only for the pieces still being worked on. (A
// job that every helper had to enter and leave under one mutex cost about 150 microseconds even when
// the caller had done all its pieces alone, several times a frame.)
class Parallel_Pool {
public:
    static Parallel_Pool& Get() {
        static Parallel_Pool pool;
        return pool;
    }

    // Calls piece(context, p) for p = 0 .. pieces - 1; returns when all are done. At most `helpers`
    // helper threads join the calling thread (all of them when negative).
    void Run(int pieces, void (*piece)(void*, int), void* context, int helpers = -1) {
        // A helper more than there are pieces beside the caller's would only wake to find none left.
        const int most = std::min(helpers < 0 ? static_cast<int>(workers_.size()) : helpers, pieces - 1);
        if (most <= 0 || workers_.empty() || busy_.exchange(true, std::memory_order_acquire)) {
            for (int p = 0; p < pieces; ++p) piece(context, p);
            return;
        }
        const std::uint64_t job = ++jobs_;
        pieces_.store(pieces, std::memory_order_relaxed);
        piece_.store(piece, std::memory_order_relaxed);
        context_.store(context, std::memory_order_relaxed);
        done_.store(0, std::memory_order_relaxed);
        most_.store(most, std::memory_order_relaxed);
        joined_.store(job << 32, std::memory_order_relaxed);
        ticket_.store(job << 32, std::memory_order_release);
        call_.store(static_cast<std::uint32_t>(job), std::memory_order_seq_cst);
        // One helper is woken here, and it wakes the others the job may take: waking a sleeping thread
        // costs its waker about 15 microseconds on a virtual machine, so the caller wakes one and gets
        // to work. (A helper still on its way to sleep sees the call itself.)
        if (sleepers_.load(std::memory_order_seq_cst) > 0) Wake(1);
        int p = 0;
        while (Claim(job, p)) {
            piece(context, p);
            done_.fetch_add(1, std::memory_order_acq_rel);
        }
        // The pieces helpers took are being worked on: their ends are near.
        for (int spin = 0; done_.load(std::memory_order_acquire) < pieces; ++spin)
            if (spin > 256) std::this_thread::yield();
        // Closed before the next job's fields are written: a helper still looking at this job's ticket
        // must not take the next job's piece count for this one's.
        ticket_.store(job << 32 | CLOSED, std::memory_order_release);
        busy_.store(false, std::memory_order_release);
    }

    ~Parallel_Pool() {
        stop_.store(true, std::memory_order_release);
        call_.fetch_add(1, std::memory_order_seq_cst);
        Wake(-1);
        for (std::thread& t : workers_) t.join();
    }

private:
    static constexpr std::uint64_t CLOSED = 0xFFFFFFFFu; // the next piece of a job that is over

    Parallel_Pool() {
        const unsigned n = std::thread::hardware_concurrency();
        for (unsigned i = 1; i < n; ++i) workers_.emplace_back([this] { Helper(); });
    }

    // Takes the next piece of job `job`, if that job is still the one published and has pieces left.
    // The fields of the job are read only while the ticket says it is current; they stay valid once a
    // piece of it is claimed, as the job cannot end before that piece is done.
    bool Claim(std::uint64_t job, int& p) {
        std::uint64_t t = ticket_.load(std::memory_order_acquire);
        for (;;) {
            if ((t >> 32) != job) return false;
            const std::uint64_t next = t & 0xFFFFFFFFu;
            if (next >= static_cast<std::uint64_t>(pieces_.load(std::memory_order_relaxed))) return false;
            if (ticket_.compare_exchange_weak(t, t + 1, std::memory_order_acq_rel)) {
                p = static_cast<int>(next);
                return true;
            }
        }
    }

    // Whether job `job` is the one published and has pieces no thread has taken.
    bool Pieces_Left(std::uint64_t job) const {
        const std::uint64_t t = ticket_.load(std::memory_order_acquire);
        return (t >> 32) == job &&
               (t & 0xFFFFFFFFu) < static_cast<std::uint64_t>(pieces_.load(std::memory_order_relaxed));
    }

    // A place among the helpers job `job` may take.
    bool Join(std::uint64_t job) {
        std::uint64_t j = joined_.load(std::memory_order_acquire);
        for (;;) {
            if ((j >> 32) != job) return false;
            if (static_cast<int>(j & 0xFFFFFFFFu) >= most_.load(std::memory_order_relaxed)) return false;
            if (joined_.compare_exchange_weak(j, j + 1, std::memory_order_acq_rel)) return true;
        }
    }

    // Sleeps until a call after `seen` (not spinning: helpers that spin between the jobs of a frame
    // take the cores from the renderer's threads and from other processes). Returns the call.
    std::uint32_t Next_Call(std::uint32_t seen) {
        std::unique_lock<std::mutex> lock(sleep_);
        sleepers_.fetch_add(1, std::memory_order_seq_cst);
        while (call_.load(std::memory_order_seq_cst) == seen) wake_.wait(lock);
        sleepers_.fetch_sub(1, std::memory_order_seq_cst);
        return call_.load(std::memory_order_acquire);
    }

    // Wakes n sleeping helpers (all of them when n is negative). A helper that counted itself among
    // the sleepers either sees the new call before it sleeps or is asleep when this takes the lock.
    void Wake(int n) {
        std::lock_guard<std::mutex> lock(sleep_);
        if (n < 0)
            wake_.notify_all();
        else
            for (int k = 0; k < n; ++k) wake_.notify_one();
    }

    void Helper() {
        std::uint32_t seen = call_.load(std::memory_order_acquire);
        for (;;) {
            seen = Next_Call(seen);
            if (stop_.load(std::memory_order_acquire)) return;
            // The job the call was for, or a later one: its number is in the ticket.
            const std::uint64_t job = ticket_.load(std::memory_order_acquire) >> 32;
            if (!Join(job)) continue;
            // The sleepers the job may still take are woken in turn, from here.
            if (Pieces_Left(job)) {
                const int want = most_.load(std::memory_order_relaxed) -
                                 static_cast<int>(joined_.load(std::memory_order_acquire) & 0xFFFFFFFFu);
                const int asleep = sleepers_.load(std::memory_order_seq_cst);
                if (want > 0 && asleep > 0) Wake(want >= asleep ? -1 : want);
            }
            int p = 0;
            while (Claim(job, p)) {
                piece_.load(std::memory_order_relaxed)(context_.load(std::memory_order_relaxed), p);
                done_.fetch_add(1, std::memory_order_acq_rel);
            }
        }
    }

    std::vector<std::thread> workers_;
    std::atomic<bool> busy_{false}, stop_{false};
    std::uint64_t jobs_ = 0;               // written by the caller holding busy_
    std::atomic<std::uint64_t> ticket_{0}; // job << 32 | next piece
    std::atomic<std::uint64_t> joined_{0}; // job << 32 | helpers joined
    std::atomic<std::uint32_t> call_{0};   // the low half of the last job's number, for the helpers' wait
    std::atomic<int> pieces_{0}, most_{0}, done_{0};
    std::atomic<int> sleepers_{0}; // helpers asleep or about to sleep
    std::mutex sleep_;
    std::condition_variable wake_;
    std::atomic<void (*)(void*, int)> piece_{nullptr};
    std::atomic<void*> context_{nullptr};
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
