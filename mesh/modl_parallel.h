// Helpers for the surface steps that visit many items side by side: the progress a loop over them
// would report, and counts summed over runs.
#pragma once

#include "base/parallel_parts.h"
#include "mesh/percent_progress.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <vector>

// The reports a Percent_Progress(n, span, offset) would give over a loop whose items are visited side
// by side: each item that reaches the report marks its percent, and the marked percents are reported
// in order afterwards (the percent grows with the item, so that is the order the loop gives them in).
class Reached_Percents {
public:
    Reached_Percents(int n, int span, int offset)
        : n_(n), span_(span), offset_(offset), marks_(static_cast<std::size_t>(std::max(span, 0)) + 1) {}
    void operator()(int i) {
        const int p = n_ > 0 ? static_cast<int>(static_cast<long long>(span_) * i / n_) : span_;
        if (p >= 0 && p <= span_) marks_[static_cast<std::size_t>(p)].store(1, std::memory_order_relaxed);
    }
    void Report() const {
        Percent_Progress report(n_, span_, offset_);
        for (int p = 0; p <= span_; ++p) {
            if (!marks_[static_cast<std::size_t>(p)].load(std::memory_order_relaxed)) continue;
            // The first item of that percent gives it.
            report(n_ > 0 ? static_cast<int>((static_cast<long long>(p) * n_ + span_ - 1) / span_) : 0);
        }
    }

private:
    int n_, span_, offset_;
    std::vector<std::atomic<std::uint8_t>> marks_;
};

// count(i) summed over the items i = 1..n, by runs side by side (an integer sum: the same in any
// order).
template <class Count> int Count_Items(int n, const Count& count) {
    std::atomic<int> total{0};
    Parallel_Runs(n, 65536, [&](int, std::int64_t b, std::int64_t e) {
        int c = 0;
        for (std::int64_t i = b + 1; i <= e; ++i) c += count(static_cast<int>(i));
        total.fetch_add(c, std::memory_order_relaxed);
    });
    return total.load();
}
