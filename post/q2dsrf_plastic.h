// The elastic/plastic region and the folding of a 2-D result, and its grain flow ellipses.
//
// Every reader is called as reader(unit, a, b): a the reals per node of its section, b the value
// of the node it shows (the step read gives both).
//
// The plastic region (code 14) runs right after the strain-rate reader has put the effective strain
// rate into the workpiece body: a node whose rate reaches the step's limit is plastic, value 1 and
// vector (1, 1, 1), else 0; a node whose rate has no value (no finite number, post/q3dsrf_values.h)
// keeps it as its value and vector; legend 0 .. 1. The limit of the shown step comes
// from the shared history blocks of the reader state, found by the step's directory entry k: real
// 9992 + 16k of the newer block for files of version 60 and above, real 5000 + 8k of the older block
// below (the blocks the history readers fill for those versions); 0.0001 when the step is not in
// the directory. The blocks stay zero until the history readers fill them, and then every node
// whose rate is 0 or more counts as plastic.
//
// Folding (code 13) shows at every node of the workpiece outline (Line_Point, all loops taken as
// one ring) the angle the outline makes there, in degrees from 0 to 360 (the interior angle of a
// counter-clockwise loop; 0 where a leg has no length); other nodes show 0. b = 1 sets the legend
// 0 .. 360 on the workpiece body alone.
//
// Grain flow (code 104) derives one ellipse per second cell of the 2-D flow-line grid in
// PST.Flow2D (A = Setting[FLOW_GRID_MAX_H] point intervals along a row, B = Setting[FLOW_GRID_MAX_V]
// along a column, divided into NI = Setting[FLOW_GRID_FULL_H] and NJ = Setting[FLOW_GRID_FULL_V]
// parts; the grid's points the first Setting[FLOW2D_POINT_COUNT] of Point) into PST.Grain2D: centre
// x, y, major and minor half-length, angle of the major axis against x in [0, pi]. Cells with a
// point outside the grid or marked invalid (|x| above 999999) are skipped. A plane-strain result
// with a user grid (Setting[FLOW_GRID_FIXED_H] or [FLOW_GRID_FIXED_V] nonzero) shows none.
#pragma once

#include "mesh/model_record.h"
#include "post/q2dsrf_records.h"

#include <cstdint>

void Q2DSRF_Read_Plastic_Region(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
void Q2DSRF_Read_Folding(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
void Q2DSRF_Read_Grain_Flow(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);

// The limit strain rate of the shown step (PST.Step.Current) from the history blocks.
double Q2DSRF_Plastic_Limit(const Q2DSRF_Unit& unit);
