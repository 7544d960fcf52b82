#include "mesh/square_mod24.h"

namespace {

// n * n mod 24 == 0, from the residue of n so that nothing overflows.
bool Square_Divisible_By_24(std::int64_t n) {
    std::int64_t m = n % 24;
    return (m * m) % 24 == 0;
}

} // namespace

void Int4_Square_Mod24_Test(std::int32_t n, int& r) {
    r = (n == 3 || (n >= 5 && Square_Divisible_By_24(n))) ? 1 : 0;
}

void Int8_Square_Mod24_Test(std::int64_t n, int& r) {
    r = (n == 3 || (n >= 5 && Square_Divisible_By_24(n))) ? 1 : 0;
}
