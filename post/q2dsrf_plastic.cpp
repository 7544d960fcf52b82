#include "post/q2dsrf_plastic.h"

void Q2DSRF_Read_Plastic_Region(Q2DSRF_Unit&, std::int32_t, std::int32_t) {}

void Q2DSRF_Read_Folding(Q2DSRF_Unit&, std::int32_t, std::int32_t) {}

void Q2DSRF_Read_Grain_Flow(Q2DSRF_Unit&, std::int32_t, std::int32_t) {}
