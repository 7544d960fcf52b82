// The outline of the analysed die, from the die body data of one step of a 2-D result.
//
// Every die of a step is a row of the step's die real table and a row of its die integer table
// (t + 1 rows of equal length for t dies). The analysed die is the Body_Index_Copy-th die body of
// kind 3 (a die outline) among the bodies whose words 5 and 7 agree in magnitude; its row holds its
// reference point (reals 1, 2), the shortest segment length (real 155), word 51 outline points
// (reals 1001 on, three each), and word 53 segments (reals 1201 on, seven each: radius, centre,
// start, end; integer word 200 + k the kind: 3 straight, 1 arc counter-clockwise, other arcs
// clockwise).
//
// The geometry pass (DIE2.Pass 0) turns the segments into the closed loop DIE2.Mesh with a spacing
// from Density.BD: node codes 1 inside a segment, 2 at a segment's end (or for a collapsed small
// arc), 1000 more on the symmetry axis (|x| < 0.001); it sets DIE2.Area (positive for a
// counter-clockwise loop) and the die's reference point DIE2.Die_Reference. The density pass
// (DIE2.Pass 1) only sets DIE2.Step_Reference, the reference point at the step read. Both set
// E2D.Die_Run.Setting.Body_Index to the die's row.
//
// Word 51 and word 53 are checked against the row that holds them and the room its layout gives
// them (67 points, 142 segments; Q2DSRF_Die_Place_Past), the row lengths against the file: a die
// that reaches past its data refuses the file (false, unit.Fault says why).
#pragma once

#include "base/typed_array.h"
#include "post/q2dsrf_records.h"

#include <cstdint>
#include <string>

// Reads the die body data of the step whose directory unit.Head holds and runs
// DIE2_Discretize_Outline on it. A step without dies or without die data leaves the outline empty.
bool DIE2_Gather_Die_Mesh(Q2DSRF_Unit& unit);

// The outline from the body data: `real` and `integer` hold the t + 1 rows of RB reals and IB
// integers (1-based). `step` names the step in a refusal, written to `fault`.
bool DIE2_Discretize_Outline(const Array_R8& real, const Array_I4& integer, std::int64_t t, std::int64_t RB,
                             std::int64_t IB, std::int32_t step, std::string& fault);
