// The list length of a mesh group: items times values per item. A product beyond the range of a
// list length cannot be stored and stops like any other storage request that cannot be met.
#pragma once

#include <climits>
#include <cstdint>

#include "platform/fatal.h"

inline int Group_Length(int stride, int n) {
    const std::int64_t length = static_cast<std::int64_t>(stride) * n;
    if (length > INT_MAX) Fatal_Stop("Out of memory (Typed_Array)");
    return static_cast<int>(length);
}
