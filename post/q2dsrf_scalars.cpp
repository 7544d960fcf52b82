#include "post/q2dsrf_scalars.h"

void Q2DSRF_Read_Effective_Strain(Q2DSRF_Unit&, std::int32_t, std::int32_t) {}

void Q2DSRF_Read_Hardness(Q2DSRF_Unit&, std::int32_t, std::int32_t) {}

void Q2DSRF_Read_Pressure(Q2DSRF_Unit&, std::int32_t, std::int32_t) {}

void Q2DSRF_Read_Damage(Q2DSRF_Unit&, std::int32_t, std::int32_t) {}

void Q2DSRF_Read_Relative_Density(Q2DSRF_Unit&, std::int32_t, std::int32_t) {}

void Q2DSRF_Read_Volumetric_Strain_Rate(Q2DSRF_Unit&, std::int32_t, std::int32_t) {}

void Q2DSRF_Read_Volumetric_Strain(Q2DSRF_Unit&, std::int32_t, std::int32_t) {}

void Q2DSRF_Read_Crack_Possibility(Q2DSRF_Unit&, std::int32_t, std::int32_t) {}

void Q2DSRF_Read_Microstructure(Q2DSRF_Unit&, std::int32_t, std::int32_t) {}

void Q2DSRF_Read_Minimum_Distance(Q2DSRF_Unit&, std::int32_t, std::int32_t) {}

void Q2DSRF_Clear_Field(Q2DSRF_Unit&) {}
