// The stage registration of a 2-D step and the symmetry information of a 2-D result.
#pragma once

#include "mesh/model_record.h"
#include "post/q2dsrf_records.h"

#include <cstdint>

// Registers the bodies of the shown step with its forming stage.
void QUELM2D_Q2DSRF_COMPARE();
// The symmetry kind of the result into the high half of PST.Kind.
void Q2DSRF_Symmetry_Kind(Q2DSRF_Unit& unit);
// The mirror and section-plane settings from the bodies of step `step` (just read).
void Q2DSRF_Mirror_Info(Q2DSRF_Unit& unit, std::int32_t step);
