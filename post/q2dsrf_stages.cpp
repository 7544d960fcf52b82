#include "post/q2dsrf_stages.h"

void QUELM2D_Q2DSRF_COMPARE() {}

void Q2DSRF_Symmetry_Kind(Q2DSRF_Unit&) {}

void Q2DSRF_Mirror_Info(Q2DSRF_Unit&, std::int32_t) {}
