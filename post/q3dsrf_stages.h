// The stage model list of the 3-D result: each stage lists its workpiece and die bodies.
#pragma once

#include "mesh/model_record.h"
#include "post/q3dsrf_file.h"

#include <cstdint>
#include <string_view>
#include <vector>

// Registers the bodies of the current step in the stage list PST.PROC.
void QUELM3D_Q3DSRF_COMPARE();
