// The stage model list of the 3-D result: each stage lists its workpiece and die bodies.
//
// After the bodies of a step are read, the stage of the current step (the low half of its step kind
// word) gets a record in PST.PROC and its model list one entry for every workpiece, upper-die and
// lower-die body of the step: entries already there keep their colours and display words, missing
// ones are appended. A step without a stage (stage 0 of a malformed kind word, or a negative one)
// registers nothing; stage 0 writes "nPROC == 0 (QUELM3D_Q3DSRF_COMPARE)" to the log.
#pragma once

#include "mesh/model_record.h"
#include "post/q3dsrf_file.h"

#include <cstdint>
#include <string_view>
#include <vector>

// Registers the bodies of the current step in the stage list PST.PROC.
void QUELM3D_Q3DSRF_COMPARE();
