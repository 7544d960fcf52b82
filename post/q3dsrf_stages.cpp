/*
 * Registers the current step's stage and logs when the outcome is stage zero.
 */
#include "post/q3dsrf_stages.h"

#include "platform/log.h"
#include "post/result_stages.h"

void QUELM3D_Q3DSRF_COMPARE() {
    if (Result_Register_Stage() == Result_Stage_Outcome::Stage_Zero)
        Log_Write("nPROC == 0 (QUELM3D_Q3DSRF_COMPARE)");
}
