// Searches in an ascending column of numbers: entry i (i = 1..n) is element (i - 1) * stride of the
// array, e.g. the first value of row i of a row table with stride values per row. The column must be
// ascending from the start position on. Real versions widen the searched value by the tolerance of
// their precision (EPS_R8, or EPS_R4 in single arithmetic), so that entries equal within it count as
// equal; integer versions compare exactly.
//
// Direction '+': pos = the last position in start..n whose entry <= value + tol, start when there is
// none. Direction '-': pos = the first position in start..n whose entry >= value - tol, n when there
// is none. Any other direction, or an empty range (start < 1, n < start, stride < 1): pos = start.
#pragma once

#include <cstdint>

void Search_Sorted_I1(char direction, const std::int8_t* values, int start, int n, std::int8_t value,
                      int& pos, int stride);
void Search_Sorted_I2(char direction, const std::int16_t* values, int start, int n, std::int16_t value,
                      int& pos, int stride);
void Search_Sorted_I4(char direction, const std::int32_t* values, int start, int n, std::int32_t value,
                      int& pos, int stride);
void Search_Sorted_R4(char direction, const float* values, int start, int n, float value, int& pos,
                      int stride);
void Search_Sorted_R8(char direction, const double* values, int start, int n, double value, int& pos,
                      int stride);

// One bracketing step of the searches, with growing steps from one end of start..n. Direction '+':
// start when its entry is above value + tol, n when n's entry is not, else the first probe start + 2f,
// + 6f, + 24f, ... whose entry is above it. Direction '-': start when its entry is not below value - tol,
// n when n's entry is below, else the first probe from the middle down by 2f, 6f, 24f, ... whose entry
// is below it. f = min(n - start, 4), at least 1. The result lies in start..n.
void Search_Sorted_Bracket_I1(char direction, const std::int8_t* values, int start, int n, std::int8_t value,
                              int& pos, int stride);
void Search_Sorted_Bracket_I2(char direction, const std::int16_t* values, int start, int n,
                              std::int16_t value, int& pos, int stride);
void Search_Sorted_Bracket_I4(char direction, const std::int32_t* values, int start, int n,
                              std::int32_t value, int& pos, int stride);
void Search_Sorted_Bracket_R4(char direction, const float* values, int start, int n, float value, int& pos,
                              int stride);
void Search_Sorted_Bracket_R8(char direction, const double* values, int start, int n, double value, int& pos,
                              int stride);
