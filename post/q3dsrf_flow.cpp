// Least forms until the readers are built.
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "post/q3dsrf_flow.h"

void Q3DSRF_Read_Flow_Lines(Q3DSRF_Unit& unit, std::int32_t mode, std::int32_t spare) {}
void Q3DSRF_Read_Flow_Grid(Q3DSRF_Unit& unit) {}
void Flow_Grid_Parameters() {}
