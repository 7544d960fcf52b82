// Least forms until the readers are built.
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "post/q3dsrf_dies.h"

void Q3DSRF_Read_Die_Bodies(Q3DSRF_Unit& unit) {}
