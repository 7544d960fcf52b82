#include "post/q2dsrf_boundary.h"

void Q2DSRF_Read_Boundary_Conditions(Q2DSRF_Unit&, std::int32_t, std::int32_t) {}

void Q2DSRF_Read_Die_Velocity(Q2DSRF_Unit&, std::int32_t, std::int32_t) {}

void Q2DSRF_Read_Die_Contact(Q2DSRF_Unit&, std::int32_t, std::int32_t) {}

void Q2DSRF_Read_Underfill(Q2DSRF_Unit&, std::int32_t, std::int32_t) {}

void Q2DSRF_Read_Die_Wear(Q2DSRF_Unit&, std::int32_t, std::int32_t) {}
