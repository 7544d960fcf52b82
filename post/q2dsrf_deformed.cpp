#include "post/q2dsrf_deformed.h"

void Q2DSRF_Read_Deformed_Shape(Q2DSRF_Unit&) {}
