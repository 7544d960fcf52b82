// One pair of the positioner's runs: how far model A can travel along the positioner's direction
// (Tool.Positioner_State.Direction) before it touches model B, with the positioner's tolerance. Pairs
// of flat models (both with a z extent below EPS_R8) go to the flat driver (mesh/positioner_flat.h),
// every other pair to the solid one (mesh/positioner_solid.h). Nothing is moved.
#pragma once

#include "mesh/model_record.h"

#include <cstdint>

// found := 0; A or B without nodes or triangles returns with travel untouched. Otherwise travel :=
// 1.7976931348623157e308 and, unless the direction is zero (every component below EPS_R8), the driver
// sets travel and found; found != 0 means a contact at distance travel.
void Positioner_Pair_Drop(const Model& A, const Model& B, double& travel, std::int32_t& found);
