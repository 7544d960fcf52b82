// Least forms until the readers are built.
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "post/q3dsrf_mirror.h"

void PST_Mirror_Bodies(std::int32_t mode, std::int32_t wpcs, std::int32_t dies) {}
void PST_Mirror_Sector_Pass1() {}
void PST_Mirror_Sector_Pass2() {}
void PST_Mirror_Sector_Pass3() {}
