// Scalar fields of the workpiece (damage, hardness, microstructure, die wear, minimum distance),
// the workpiece and die temperatures and the porous-material values, and the frame every field
// reader of the workpiece shares.
//
// The frame: a field reader writes the last workpiece body (Q3DSRF_Value_Body): R1.nVal the nodes
// that carry a value (NUMNP, or NUMNPRING with the Mother Ring on), R2.nVal 0, R1.Val1 one value
// per node, R1.Val2 weights, vectors or marks (three per node), Value_Min / Value_Max the step's
// range and, with component 1, Range_Min / Range_Max the legend range of every workpiece body; a
// complete read ends with the step time in PST.Time. The lists hold room for the mirror copies of
// the workpiece (Q3DSRF_Reserve_Values). The frame's helpers that every field reader takes are
// those of post/q3dsrf_tensors.h (Q3DSRF_Field_Start, Q3DSRF_Field_Clear,
// Q3DSRF_Set_Workpiece_Ranges, Q3DSRF_Copy_Step_Time); the ones below serve the nodal and scalar
// readers. A section the file holds shorter than the field needs, or cannot give, refuses the
// field: the body keeps no values of it (R1.nVal 0, lists cleared), never those of an earlier step,
// and the section-length box is shown once per file. An empty section clears the field without a
// message.
#pragma once

#include "mesh/model_record.h"
#include "post/q3dsrf_file.h"
#include "post/q3dsrf_values.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

void Q3DSRF_Read_Damage(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
void Q3DSRF_Read_Microstructure(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
void Q3DSRF_Read_Hardness(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
void Q3DSRF_Read_Die_Wear(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
void Q3DSRF_Read_Minimum_Distance(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
void Q3DSRF_Read_WPCS_Temperature(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
void Q3DSRF_Read_Die_Temperature(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
void Q3DSRF_Read_Relative_Density(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
void Q3DSRF_Read_Volumetric_Strain_Rate(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
void Q3DSRF_Read_Volumetric_Strain(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
void Q3DSRF_Read_Crack_Possibility(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);

// ---- The reader frame ----

// Sets the first `count` entries of a value list to v (never beyond the list).
void Q3DSRF_Fill_List(Array_R8& list, std::int64_t count, double v);
// The first 3 * n entries of both value lists 0 and the step range 0..0; the counts stay.
void Q3DSRF_Zero_Values(Model& body, std::int64_t n);
// The number of rigid bodies of the shown step (upper dies, lower dies, symmetry surfaces): the top
// of the boundary-condition and contact marks.
std::int32_t Q3DSRF_Rigid_Body_Count();

// ---- Arithmetic of the scalar readers ----

// Vickers hardness from the effective strain: 84.9 * max(strain, 0)^0.4 + 120.8; a strain that is no
// finite number comes back as it is (no value).
double Q3DSRF_Hardness(double strain);
