// The nodal vectors and the deformed shape of the workpiece body of a 2-D result.
//
// While the deformed shape is shown, every build of the workpiece body takes the step's nodal
// velocities (or displacements) as its field, in global axes with their lengths and the legend range
// of every workpiece body, and moves each node by the scale factor times its vector. The automatic
// scale makes the longest vector as long as a base length taken from the body's signed area of the
// previous build (2-D kinds: the square root of a three-hundredth of it), doubled while a nodal
// vector field is shown; a user-defined factor is kept. A step without the vectors, or whose vectors
// cannot be read whole, leaves the nodes where they are; a vector component that is no number
// (NaN, an infinity) moves its node by nothing along it and takes no part in the scale.
#pragma once

#include "mesh/model_record.h"
#include "post/q2dsrf_records.h"

#include <cstdint>

// Called once per workpiece build, on the last workpiece body: the nodal vectors, and the displaced nodes
// while the deformed shape is on.
void Q2DSRF_Read_Deformed_Shape(Q2DSRF_Unit& unit);

// The base length of the automatic scale for the analysis kind word (its low half: 2 or -2 from the
// area, 3 or -3 from the area swept over `copies_full` copies); false for any other kind.
bool Q2DSRF_Deformed_Base_Length(std::int32_t kind, double area, std::int32_t copies_full, double& base);
// The automatic factor: base over the longest vector, the base doubled while the variable word shows
// nodal force, interfacial stress or nodal velocity; 0 when that is not a positive number.
double Q2DSRF_Deformed_Scale(double base, std::int32_t variable, double longest);
