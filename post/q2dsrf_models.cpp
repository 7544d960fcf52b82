#include "post/q2dsrf_models.h"

void Q2DSRF_Build_Q4_Edge_Faces(Model&) {}

void Q2DSRF_Build_T3_Edge_Faces(Model&) {}

void Q2DSRF_Model_Extent(Model&) {}

void Q2DSRF_Model_Area(Model&) {}

void Q2DSRF_Sync_Capacities(std::int32_t, std::int32_t, std::int32_t) {}

void Q2DSRF_Build_Quad_Model(const double*, const std::int32_t*, std::int32_t, std::int32_t, std::int32_t,
                             Model&) {}
