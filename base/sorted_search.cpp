/*
 * Finds a position in an ascending strided column by narrowing it in two stages. A call first
 * sorts out empty ranges, then wraps the array in a 1-based accessor; probes with fast-growing
 * steps give a lower and an upper end, and bisection between them settles the position. The
 * bracketing step is also offered by itself. The work is done in templates on the number type,
 * which the exported functions instantiate for three integer and two real types; nothing is kept
 * between calls.
 */
#include "base/sorted_search.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>

#include "base/vector.h"

namespace {

// The value widened by the tolerance in the search's own precision (integers: unchanged).
template <class T> T Upper_Limit(T value) {
    if constexpr (std::is_floating_point_v<T>)
        return value + Precision_Tolerance<T>();
    else
        return value;
}
// The downward counterpart: an entry slightly below the value still passes a >= test against this
// limit.
template <class T> T Lower_Limit(T value) {
    if constexpr (std::is_floating_point_v<T>)
        return value - Precision_Tolerance<T>();
    else
        return value;
}

// Strided view with 1-based positions: with stride 3, position 4 reads values[9]. The product is
// formed in ptrdiff_t, since position times stride can exceed int in a large table.
template <class T> struct Column {
    const T* values;
    int stride;
    T operator()(int i) const { return values[static_cast<std::ptrdiff_t>(i - 1) * stride]; }
};

// Bracket reads entries start and n straight away and relies on start <= n, so its callers test
// this first.
bool Empty_Range(int start, int n, int stride) { return start < 1 || n < start || stride < 1; }

// Finds one end for the bisection. For '+' the entry at the result is above the limit, unless even
// entry n is not, which gives n; for '-' it is below the limit, unless even entry start is not,
// which gives start.
template <class T> int Bracket(char direction, Column<T> entry, int start, int n, T value) {
    // Steps grow by factorials, so they are kept in 64 bits.
    std::int64_t f = std::max(std::min(n - start, 4), 1), o = 1;
    if (direction == '+') {
        const T w = Upper_Limit(value);
        if (entry(start) > w) return start;
        if (entry(n) <= w) return n;
        std::int64_t g = start;
        // With start 1 and n 100, f begins at 4 and the probes are 1, 9 and 33; the next, 129, is
        // past the end and gives n. g is below n at each read, so the cast to int loses nothing.
        while (entry(static_cast<int>(g)) <= w) {
            ++o;
            f *= o;
            g += f;
            if (g >= n) return n;
        }
        return static_cast<int>(g);
    }
    if (direction == '-') {
        const T w = Lower_Limit(value);
        if (entry(start) >= w) return start;
        if (entry(n) < w) return n;
        // For 1..100 the probes are 50, 42 and 18; the next step, 96, passes start and gives 1.
        std::int64_t g = (static_cast<std::int64_t>(start) + n) / 2;
        if (g <= start) g = start;
        while (entry(static_cast<int>(g)) >= w) {
            ++o;
            f *= o;
            g -= f;
            if (g <= start) return start;
        }
        return static_cast<int>(g);
    }
    return start;
}

// Both ends are bracketed whichever direction is asked; the second bracket may begin at lo because
// entries before it are below the value too. In the integers 10, 20, 20, 30 with value 20, lo is 1
// and hi is 4; '+' then bisects to 3 and '-' to 2.
template <class T> int Search(char direction, Column<T> entry, int start, int n, T value) {
    const int lo = Bracket('-', entry, start, n, value);
    const int hi = Bracket('+', entry, lo, n, value);
    int result = start;
    if (direction == '+') {
        const T w = Upper_Limit(value);
        // Holds just when lo is start, as a lo further on has an entry below the value.
        if (entry(lo) > w) {
            result = lo;
        } else if (entry(hi) <= w) {
            result = hi;
        } else {
            // entry(a) <= w < entry(b): the last entry not above w.
            int a = lo, b = hi;
            while (b - a > 1) {
                const int mid = a + (b - a) / 2;
                if (entry(mid) <= w)
                    a = mid;
                else
                    b = mid;
            }
            result = a;
        }
    } else if (direction == '-') {
        const T w = Lower_Limit(value);
        if (entry(lo) >= w) {
            result = lo;
        } else if (entry(hi) < w) {
            result = hi;
        } else {
            // entry(a) < w <= entry(b): the first entry not below w.
            int a = lo, b = hi;
            // An entry equal to w moves b down, so a run of duplicates ends at its first position.
            while (b - a > 1) {
                const int mid = a + (b - a) / 2;
                if (entry(mid) < w)
                    a = mid;
                else
                    b = mid;
            }
            result = b;
        }
    }
    return std::clamp(result, start, n);
}

template <class T>
void Search_Sorted(char direction, const T* values, int start, int n, T value, int& pos, int stride) {
    if (Empty_Range(start, n, stride)) {
        // No entry is read here, and pos can be an unusable position, such as 0 for start = 0.
        pos = start;
        return;
    }
    pos = Search(direction, Column<T>{values, stride}, start, n, value);
}

template <class T>
void Search_Sorted_Bracket(char direction, const T* values, int start, int n, T value, int& pos, int stride) {
    if (Empty_Range(start, n, stride)) {
        pos = start;
        return;
    }
    pos = std::clamp(Bracket(direction, Column<T>{values, stride}, start, n, value), start, n);
}

} // namespace

// T is deduced from both the array and the value, so the two types must match exactly.
void Search_Sorted_I1(char direction, const std::int8_t* values, int start, int n, std::int8_t value,
                      int& pos, int stride) {
    Search_Sorted(direction, values, start, n, value, pos, stride);
}
void Search_Sorted_I2(char direction, const std::int16_t* values, int start, int n, std::int16_t value,
                      int& pos, int stride) {
    Search_Sorted(direction, values, start, n, value, pos, stride);
}
void Search_Sorted_I4(char direction, const std::int32_t* values, int start, int n, std::int32_t value,
                      int& pos, int stride) {
    Search_Sorted(direction, values, start, n, value, pos, stride);
}
void Search_Sorted_R4(char direction, const float* values, int start, int n, float value, int& pos,
                      int stride) {
    Search_Sorted(direction, values, start, n, value, pos, stride);
}
void Search_Sorted_R8(char direction, const double* values, int start, int n, double value, int& pos,
                      int stride) {
    Search_Sorted(direction, values, start, n, value, pos, stride);
}

void Search_Sorted_Bracket_I1(char direction, const std::int8_t* values, int start, int n, std::int8_t value,
                              int& pos, int stride) {
    Search_Sorted_Bracket(direction, values, start, n, value, pos, stride);
}
void Search_Sorted_Bracket_I2(char direction, const std::int16_t* values, int start, int n,
                              std::int16_t value, int& pos, int stride) {
    Search_Sorted_Bracket(direction, values, start, n, value, pos, stride);
}
void Search_Sorted_Bracket_I4(char direction, const std::int32_t* values, int start, int n,
                              std::int32_t value, int& pos, int stride) {
    Search_Sorted_Bracket(direction, values, start, n, value, pos, stride);
}
void Search_Sorted_Bracket_R4(char direction, const float* values, int start, int n, float value, int& pos,
                              int stride) {
    Search_Sorted_Bracket(direction, values, start, n, value, pos, stride);
}
void Search_Sorted_Bracket_R8(char direction, const double* values, int start, int n, double value, int& pos,
                              int stride) {
    Search_Sorted_Bracket(direction, values, start, n, value, pos, stride);
}
