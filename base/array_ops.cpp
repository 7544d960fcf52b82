#include "base/array_ops.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

template <class T> void Copy_Same(const T* source, T* target, int n) {
    if (n <= 0) return;
    std::memmove(target, source, static_cast<std::size_t>(n) * sizeof(T));
}

template <class S, class T> void Copy_Convert(const S* source, T* target, int n) {
    for (int k = 0; k < n; ++k) target[k] = static_cast<T>(source[k]);
}

template <class T> void Zero(T* a, int n) {
    if (n <= 0) return;
    std::memset(a, 0, static_cast<std::size_t>(n) * sizeof(T));
}

template <class T> void Fill(T value, T* a, int n) {
    if (n <= 0) return;
    std::fill(a, a + n, value);
}

// Integer ramps wrap around in the element's width: computed in unsigned arithmetic, then the
// low-order bits kept.
template <class T> void Ramp_Int(T start, T step, T* a, int n) {
    const std::uint32_t s = static_cast<std::uint32_t>(start), d = static_cast<std::uint32_t>(step);
    for (int k = 1; k <= n; ++k) a[k - 1] = static_cast<T>(s + static_cast<std::uint32_t>(k) * d);
}

// Real ramps from the position, so that rounding does not accumulate along the run.
template <class T> void Ramp_Real(T start, T step, T* a, int n) {
    for (int k = 1; k <= n; ++k) a[k - 1] = start + static_cast<T>(k) * step;
}

template <class T> void Swap_Run(T* a, T* b, int n) {
    for (int k = 0; k < n; ++k) std::swap(a[k], b[k]);
}

bool Is_Continuation_Byte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

} // namespace

void Array_Copy_I1(const std::int8_t* source, std::int8_t* target, int n) { Copy_Same(source, target, n); }
void Array_Copy_I2(const std::int16_t* source, std::int16_t* target, int n) { Copy_Same(source, target, n); }
void Array_Copy_I4(const std::int32_t* source, std::int32_t* target, int n) { Copy_Same(source, target, n); }
void Array_Copy_R4(const float* source, float* target, int n) { Copy_Same(source, target, n); }
void Array_Copy_R8(const double* source, double* target, int n) { Copy_Same(source, target, n); }
void Array_Copy_R4_To_R8(const float* source, double* target, int n) { Copy_Convert(source, target, n); }
void Array_Copy_R8_To_R4(const double* source, float* target, int n) { Copy_Convert(source, target, n); }
void Array_Copy_I1_To_I4(const std::int8_t* source, std::int32_t* target, int n) {
    Copy_Convert(source, target, n);
}
void Array_Copy_I4_To_I1(const std::int32_t* source, std::int8_t* target, int n) {
    Copy_Convert(source, target, n);
}

void Array_Copy_Chr(const char* source, char* target, int n, int ls, int lt) {
    if (n <= 0 || ls <= 0 || lt <= 0) return;
    for (int e = 0; e < n; ++e) {
        const char* s = source + static_cast<std::size_t>(e) * ls;
        char* t = target + static_cast<std::size_t>(e) * lt;
        int kept = std::min(ls, lt);
        // A shorter target keeps whole characters only: a cut before a continuation byte moves back.
        if (kept < ls)
            while (kept > 0 && Is_Continuation_Byte(s[kept])) --kept;
        std::memcpy(t, s, static_cast<std::size_t>(kept));
        std::memset(t + kept, ' ', static_cast<std::size_t>(lt - kept));
    }
}

void Array_Zero_I1(std::int8_t* a, int n) { Zero(a, n); }
void Array_Zero_I2(std::int16_t* a, int n) { Zero(a, n); }
void Array_Zero_I4(std::int32_t* a, int n) { Zero(a, n); }
void Array_Zero_R4(float* a, int n) { Zero(a, n); }
void Array_Zero_R8(double* a, int n) { Zero(a, n); }

void Array_Clear_Chr(char* a, int n, int l) {
    if (n <= 0 || l <= 0) return;
    for (int e = 0; e < n; ++e) {
        char* t = a + static_cast<std::size_t>(e) * l;
        t[0] = '\0';
        std::memset(t + 1, ' ', static_cast<std::size_t>(l - 1));
    }
}

void Array_Fill_I1(std::int8_t value, std::int8_t* a, int n) { Fill(value, a, n); }
void Array_Fill_I2(std::int16_t value, std::int16_t* a, int n) { Fill(value, a, n); }
void Array_Fill_I4(std::int32_t value, std::int32_t* a, int n) { Fill(value, a, n); }
void Array_Fill_R4(float value, float* a, int n) { Fill(value, a, n); }
void Array_Fill_R8(double value, double* a, int n) { Fill(value, a, n); }

void Array_Ramp_I1(std::int8_t start, std::int8_t step, std::int8_t* a, int n) {
    Ramp_Int(start, step, a, n);
}
void Array_Ramp_I2(std::int16_t start, std::int16_t step, std::int16_t* a, int n) {
    Ramp_Int(start, step, a, n);
}
void Array_Ramp_I4(std::int32_t start, std::int32_t step, std::int32_t* a, int n) {
    Ramp_Int(start, step, a, n);
}
void Array_Ramp_R4(float start, float step, float* a, int n) { Ramp_Real(start, step, a, n); }
void Array_Ramp_R8(double start, double step, double* a, int n) { Ramp_Real(start, step, a, n); }

void Swap_I4(std::int32_t& a, std::int32_t& b) { std::swap(a, b); }
void Swap_R4(float& a, float& b) { std::swap(a, b); }
void Swap_R8(double& a, double& b) { std::swap(a, b); }
void Swap_Array_I4(std::int32_t* a, std::int32_t* b, int n) { Swap_Run(a, b, n); }
void Swap_Array_R4(float* a, float* b, int n) { Swap_Run(a, b, n); }
void Swap_Array_R8(double* a, double* b, int n) { Swap_Run(a, b, n); }
