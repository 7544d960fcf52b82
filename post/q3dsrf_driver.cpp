// Least forms until the readers are built.
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "post/q3dsrf_driver.h"

void Open_QUELM3D_Q3DSRF(std::string_view path) {}
void Q3DSRF_Full_Reset() {}
void Q3DSRF_Read_Clear(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component) {}
void Q3DSRF_Refresh_Step_List(Q3DSRF_Unit& unit) {}
