// Least forms until the readers are built.
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "post/q3dsrf_dies.h"

void Q3DSRF_Read_Die_Bodies(Q3DSRF_Unit& unit) {}
void PST_Build_Die_Bodies(const std::vector<double>& a, const std::vector<std::int32_t>& b, std::int32_t m,
                          std::int32_t real_slice, std::int32_t word_slice) {}
