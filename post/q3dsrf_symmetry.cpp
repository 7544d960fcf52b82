// Least forms until the readers are built.
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "post/q3dsrf_symmetry.h"

void Q3DSRF_Read_Symmetry_Surfaces(Q3DSRF_Unit& unit) {}
void PST_Build_Symmetry_Surfaces(const std::vector<double>& a, const std::vector<std::int32_t>& b,
                                 std::int32_t m, std::int32_t real_slice, std::int32_t word_slice) {}
void QUELM3D_Q3DSRF_MIRROR_PLANE() {}
void Q3DSRF_Symmetry_Outlines(Q3DSRF_Unit& unit) {}
