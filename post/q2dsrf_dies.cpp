#include "post/q2dsrf_dies.h"

void Q2DSRF_Read_Dies(Q2DSRF_Unit&) {}
