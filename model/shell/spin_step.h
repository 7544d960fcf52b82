// The arrows of an up-down control bound to a number field: one step up or down within a range,
// wrapping from the top to the bottom and back.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>

// One step (delta +1 or -1) from `position` (first held inside the range) within low..high (either
// order): above high it wraps to low, below low to high.
inline std::int32_t Spin_Wrap_Step(std::int32_t position, std::int32_t delta, std::int32_t low,
                                   std::int32_t high) {
    if (high < low) std::swap(low, high);
    const std::int64_t next = static_cast<std::int64_t>(std::clamp(position, low, high)) + delta;
    if (next > high) return low;
    if (next < low) return high;
    return static_cast<std::int32_t>(next);
}
