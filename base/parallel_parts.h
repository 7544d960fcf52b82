// Large steps of long computations spread over a few threads. A step is cut into parts whose
// results do not depend on how many threads run them, so that a result is the same on one thread or
// several; the parts run on a small pool of threads kept for the life of the process, the calling
// thread taking its share. Hooks (progress, messages) are called only from the calling thread, between
// the parallel steps.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

// Threads the parallel steps use: 1 runs everything on the calling thread.
int Parallel_Threads();

// Sets the thread count (1 to 64), for tests and measurements; 0 or less goes back to the default,
// the processors of the machine but no more than eight.
void Set_Parallel_Threads(int n);

// While it lives, the default thread count (not one set by Set_Parallel_Threads) is at most n (1 to
// eight): for a step too small to gain from more threads than that, whose parts then cost only their
// starting. For the thread that makes it only: the steps other threads start at the same time keep
// their count.
class Parallel_Default_Cap {
public:
    explicit Parallel_Default_Cap(int n);
    ~Parallel_Default_Cap();
    Parallel_Default_Cap(const Parallel_Default_Cap&) = delete;
    Parallel_Default_Cap& operator=(const Parallel_Default_Cap&) = delete;

private:
    int before_;
};

// For tests: when set, runs are cut as short as one item, so that small inputs are spread over the
// threads as large ones are.
void Set_Parallel_Short_Runs(bool on);

// Runs work(part) for part = 0 .. parts - 1, spread over the threads, and returns when every part is
// done. Should a part throw, the other parts still run to their end and the first exception (by part
// number) is thrown here. A call from inside a part runs its parts on that thread.
void Parallel_Parts(int parts, const std::function<void(int)>& work);

// How many consecutive runs the items 0 .. n - 1 are cut into: a few per thread (one on one thread),
// each of at least `grain` items, or of fewer (down to 4096) where runs of `grain` items would leave
// threads without one (at least one run while n > 0).
int Parallel_Run_Count(std::int64_t n, std::int64_t grain);

// Cuts the items 0 .. n - 1 into Parallel_Run_Count(n, grain) runs of nearly equal length and calls
// work(run, begin, end) for each (end not included), spread over the threads.
void Parallel_Runs(std::int64_t n, std::int64_t grain,
                   const std::function<void(int, std::int64_t, std::int64_t)>& work);

// Begin of run r of `runs` nearly equal runs of the items 0 .. n - 1.
inline std::int64_t Parallel_Run_Begin(std::int64_t n, int runs, int r) {
    return n / runs * r + std::min<std::int64_t>(r, n % runs);
}

// Sets data[0 .. n - 1] to value, spread over the threads: large fresh lists are mapped into memory
// as they are first written, and that cost is spread too.
template <class T> void Parallel_Fill(T* data, std::int64_t n, const T& value) {
    Parallel_Runs(n, 262144,
                  [&](int, std::int64_t b, std::int64_t e) { std::fill(data + b, data + e, value); });
}

// Resizes a typed array to n elements as its Resize does (the leading elements kept, the new ones
// cleared), the new ones cleared on all threads.
template <class List> void Parallel_Resize_Cleared(List& list, int n) {
    const int kept = std::min(list.Count(), std::max(n, 0));
    list.Resize_Unset(n);
    if (n > kept) Parallel_Fill(list.Data() + kept, n - kept, typename List::Element());
}

// Sorts data[0 .. n - 1] by less, spread over the threads: runs sorted side by side, then merged in
// pairs. The result is the one order that less gives when it is a total order (no two items equal),
// whatever the thread count.
template <class T, class Less> void Parallel_Sort(T* data, std::size_t n, Less less) {
    const int runs = std::min(Parallel_Run_Count(static_cast<std::int64_t>(n), 16384), Parallel_Threads());
    if (runs <= 1) {
        std::sort(data, data + n, less);
        return;
    }
    const auto begin = [&](int r) {
        return static_cast<std::size_t>(
            Parallel_Run_Begin(static_cast<std::int64_t>(n), runs, std::min(r, runs)));
    };
    Parallel_Parts(runs, [&](int r) { std::sort(data + begin(r), data + begin(r + 1), less); });
    std::vector<T> other(n);
    T* from = data;
    T* to = other.data();
    for (int width = 1; width < runs; width *= 2) {
        const int pairs = (runs + 2 * width - 1) / (2 * width);
        Parallel_Parts(pairs, [&](int q) {
            const std::size_t a = begin(2 * q * width), b = begin(2 * q * width + width),
                              c = begin(2 * q * width + 2 * width);
            std::merge(from + a, from + b, from + b, from + c, to + a, less);
        });
        std::swap(from, to);
    }
    if (from != data) std::copy(from, from + n, data);
}
