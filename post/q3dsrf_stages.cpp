// Least forms until the readers are built.
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "post/q3dsrf_stages.h"

void QUELM3D_Q3DSRF_COMPARE() {}
