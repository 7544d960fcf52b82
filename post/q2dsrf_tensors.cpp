#include "post/q2dsrf_tensors.h"

void Q2DSRF_Read_Strain_Tensor(Q2DSRF_Unit&, std::int32_t, std::int32_t) {}

void Q2DSRF_Read_Stress(Q2DSRF_Unit&, std::int32_t, std::int32_t) {}

void Q2DSRF_Read_Principal_Strain(Q2DSRF_Unit&, std::int32_t, std::int32_t) {}

void Q2DSRF_Read_Principal_Stress(Q2DSRF_Unit&, std::int32_t, std::int32_t) {}

void Q2DSRF_Read_WPCS_Temperature(Q2DSRF_Unit&, std::int32_t, std::int32_t) {}

void Q2DSRF_Read_Die_Temperature(Q2DSRF_Unit&, std::int32_t, std::int32_t) {}
