// A real number as an index: the one way a position, a ratio or a cell coordinate computed in
// floating point becomes an integer. The value is limited to lo .. hi before the conversion, so a
// value beyond the range of the integer type, an infinity or a NaN never reaches the cast.
#pragma once

#include <cmath>
#include <cstdint>

// floor(x) limited to lo .. hi (lo <= hi); a NaN gives `nan_index`.
inline std::int64_t Real_Floor_Index(double x, std::int64_t lo, std::int64_t hi, std::int64_t nan_index) {
    if (std::isnan(x)) return nan_index;
    const double f = std::floor(x);
    if (!(f > static_cast<double>(lo))) return lo;
    if (!(f < static_cast<double>(hi))) return hi;
    return static_cast<std::int64_t>(f);
}

// floor(x) limited to lo .. hi; a NaN gives lo.
inline std::int64_t Real_Floor_Index(double x, std::int64_t lo, std::int64_t hi) {
    return Real_Floor_Index(x, lo, hi, lo);
}
