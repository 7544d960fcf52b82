// Integer tests on the square of a number modulo 24.
#pragma once

#include <cstdint>

// r = 1 when n = 3, or when n >= 5 and n * n is divisible by 24; else 0. The square is judged exactly
// (by its residue), so a number whose square does not fit 32 bits gets the true answer.
void Int4_Square_Mod24_Test(std::int32_t n, int& r);
// The same for a 64-bit number.
void Int8_Square_Mod24_Test(std::int64_t n, int& r);
