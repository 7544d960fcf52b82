#include "post/q2dsrf_vectors.h"

void Q2DSRF_Read_Velocity(Q2DSRF_Unit&, std::int32_t, std::int32_t) {}

void Q2DSRF_Read_Nodal_Force(Q2DSRF_Unit&, std::int32_t, std::int32_t) {}

void Q2DSRF_Read_Interfacial_Stress(Q2DSRF_Unit&, std::int32_t, std::int32_t) {}
