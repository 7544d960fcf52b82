#include "post/q2dsrf_sweep.h"

void Q2DSRF_Workpiece_Bodies() {}

void Q2DSRF_Upper_Die_Bodies() {}

void Q2DSRF_Lower_Die_Bodies() {}
