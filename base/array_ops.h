// Element operations on runs of n consecutive elements (a typed array's storage from some element on,
// or any contiguous buffer): copy, clear, fill, ramp and exchange. The count comes last, before any
// text lengths; n <= 0 does nothing at all. They never allocate and touch nothing outside their runs.
// Text runs are char pointers whose elements have a fixed length each (source and target may differ).
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/typed_array.h"

// target(k) = source(k), k = 1..n. Source and target runs must not overlap.
void Array_Copy_I1(const std::int8_t* source, std::int8_t* target, int n);
void Array_Copy_I2(const std::int16_t* source, std::int16_t* target, int n);
void Array_Copy_I4(const std::int32_t* source, std::int32_t* target, int n);
void Array_Copy_R4(const float* source, float* target, int n);
void Array_Copy_R8(const double* source, double* target, int n);
// Exact widening.
void Array_Copy_R4_To_R8(const float* source, double* target, int n);
// Rounded to the nearest single value (ties to even); values beyond the single range become infinite.
void Array_Copy_R8_To_R4(const double* source, float* target, int n);
// Sign-extended.
void Array_Copy_I1_To_I4(const std::int8_t* source, std::int32_t* target, int n);
// Only the low-order byte is kept: 300 becomes 44, 255 becomes -1.
void Array_Copy_I4_To_I1(const std::int32_t* source, std::int8_t* target, int n);
// n text elements of length ls copied into elements of length lt: each is cut to lt characters (never
// inside a UTF-8 character) or padded with blanks.
void Array_Copy_Chr(const char* source, char* target, int n, int ls, int lt);

// Every element set to 0.
void Array_Zero_I1(std::int8_t* a, int n);
void Array_Zero_I2(std::int16_t* a, int n);
void Array_Zero_I4(std::int32_t* a, int n);
void Array_Zero_R4(float* a, int n);
void Array_Zero_R8(double* a, int n);
// Every text element of length l set to the empty text: code 0 followed by l - 1 blanks.
void Array_Clear_Chr(char* a, int n, int l);

// Every element set to value.
void Array_Fill_I1(std::int8_t value, std::int8_t* a, int n);
void Array_Fill_I2(std::int16_t value, std::int16_t* a, int n);
void Array_Fill_I4(std::int32_t value, std::int32_t* a, int n);
void Array_Fill_R4(float value, float* a, int n);
void Array_Fill_R8(double value, double* a, int n);

// a(k) = start + k * step, k = 1..n (the first element is start + step). Reals are computed from the
// position, without a running sum; integers wrap around in the element's width.
void Array_Ramp_I1(std::int8_t start, std::int8_t step, std::int8_t* a, int n);
void Array_Ramp_I2(std::int16_t start, std::int16_t step, std::int16_t* a, int n);
void Array_Ramp_I4(std::int32_t start, std::int32_t step, std::int32_t* a, int n);
void Array_Ramp_R4(float start, float step, float* a, int n);
void Array_Ramp_R8(double start, double step, double* a, int n);

// Exchange two values.
void Swap_I4(std::int32_t& a, std::int32_t& b);
void Swap_R4(float& a, float& b);
void Swap_R8(double& a, double& b);
// Exchange a(k) and b(k), k = 1..n.
void Swap_Array_I4(std::int32_t* a, std::int32_t* b, int n);
void Swap_Array_R4(float* a, float* b, int n);
void Swap_Array_R8(double* a, double* b, int n);

// The text operations on runs of fixed-length text elements of typed arrays.
template <std::size_t Ls, std::size_t Lt>
void Array_Copy_Chr(const Fixed_Text<Ls>* source, Fixed_Text<Lt>* target, int n) {
    static_assert(sizeof(Fixed_Text<Ls>) == Ls && sizeof(Fixed_Text<Lt>) == Lt);
    Array_Copy_Chr(reinterpret_cast<const char*>(source), reinterpret_cast<char*>(target), n,
                   static_cast<int>(Ls), static_cast<int>(Lt));
}
template <std::size_t L> void Array_Clear_Chr(Fixed_Text<L>* a, int n) {
    static_assert(sizeof(Fixed_Text<L>) == L);
    Array_Clear_Chr(reinterpret_cast<char*>(a), n, static_cast<int>(L));
}
