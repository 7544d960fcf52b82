// Progress of a loop over many items, reported only when its whole percent changes: in the program
// each report runs a pass of the event loop, which costs far more than the work of one item.
#pragma once

#include "platform/hooks.h"

// Reports offset + span * i / n for item i of n when that value differs from the last one reported.
class Percent_Progress {
public:
    explicit Percent_Progress(int n, int span = 100, int offset = 0) : n_(n), span_(span), offset_(offset) {}
    void operator()(int i) {
        const int percent =
            offset_ + (n_ > 0 ? static_cast<int>(static_cast<long long>(span_) * i / n_) : span_);
        if (percent == last_) return;
        last_ = percent;
        Set_Progress(percent);
    }

private:
    int n_, span_, offset_;
    int last_ = -1000;
};
