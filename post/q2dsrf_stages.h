// The stage registration of a 2-D step and the symmetry information of a 2-D result.
//
// The stage registration lists the bodies of the shown step with its forming stage
// (post/result_stages.h). A step whose kind word names stage 0 is malformed: the log says
// "nPROC == 0 (QUELM2D_Q2DSRF_COMPARE)", the user is told once per file and the step's bodies are
// shown without a stage.
//
// The symmetry kind (analysis block word 2: 2 plane strain, 3 keep, any other axisymmetric) goes
// into the high half of PST.Kind; the mirror information sets what the mirror display sweeps: an
// axisymmetric section revolves about the y axis in 72 steps of 5 degrees (the workpiece shown over
// 54, the dies over 36), a plane-strain one is extruded along -z over twice the larger side of the
// box of its boundary nodes in 50 steps (the workpiece shown over 50, the dies over 25), and the
// section plane is set to match.
#pragma once

#include "mesh/model_record.h"
#include "post/q2dsrf_records.h"

#include <cstdint>

// Registers the bodies of the shown step with its forming stage.
void QUELM2D_Q2DSRF_COMPARE();
// The symmetry kind of the result into the high half of PST.Kind, from the analysis block of the
// loaded step; a block that cannot be read changes nothing. Frees the mirror-source bodies when
// there is more than one.
void Q2DSRF_Symmetry_Kind(Q2DSRF_Unit& unit);
// The mirror and section-plane settings from the bodies of step `step` (just read). A plane-strain
// result whose coordinates or loop codes cannot be read keeps every setting.
void Q2DSRF_Mirror_Info(Q2DSRF_Unit& unit, std::int32_t step);
