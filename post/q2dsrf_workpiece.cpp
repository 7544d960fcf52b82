/*
 * Gives the workpiece read an empty body, so calling it changes nothing.
 */
#include "post/q2dsrf_workpiece.h"

void Q2DSRF_Read_Workpiece(Q2DSRF_Unit&) {}
