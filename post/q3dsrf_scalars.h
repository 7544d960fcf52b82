// Scalar fields of the workpiece (damage, hardness, microstructure, die wear, minimum distance),
// the workpiece and die temperatures and the porous-material values, and the frame every field
// reader of the workpiece shares.
//
// The frame: a field reader writes the last workpiece body (Q3DSRF_Value_Body): R1.nVal the nodes
// that carry a value (NUMNP, or NUMNPRING with the Mother Ring on), R2.nVal 0, R1.Val1 one value per
// node, R1.Val2 weights, vectors or marks (three per node), Value_Min / Value_Max the step's range
// and, with component 1, Range_Min / Range_Max the legend range of every workpiece body; a complete
// read ends with the step time in PST.Time. The lists hold room for the mirror copies of the
// workpiece (Q3DSRF_Reserve_Values). A section the file holds shorter than the field needs, or
// cannot give, refuses the field: the body keeps no values of it (R1.nVal 0, lists cleared), never
// those of an earlier step, and the section-length box is shown once per file. An empty section
// clears the field without a message.
#pragma once

#include "mesh/model_record.h"
#include "post/q3dsrf_file.h"

#include <algorithm>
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

// Running minimum and maximum of the values a reader stores.
struct Q3DSRF_Value_Range {
    double Min = std::numeric_limits<double>::max();
    double Max = -std::numeric_limits<double>::max();
    void Add(double v) {
        Min = std::min(Min, v);
        Max = std::max(Max, v);
    }
};

// Starts a field of n nodes on the last workpiece body: R1.nVal n, R2.nVal 0, the value lists sized
// for the workpiece's mirror copies. nullptr when there is no workpiece body, and when the lists
// cannot hold n nodes (the field is then refused).
Model* Q3DSRF_Begin_Field(std::int64_t n);
// Sets the first `count` entries of a value list to v (never beyond the list).
void Q3DSRF_Fill_List(Array_R8& list, std::int64_t count, double v);
// The first 3 * n entries of both value lists 0 and the step range 0..0; the counts stay.
void Q3DSRF_Zero_Values(Model& body, std::int64_t n);
// The body holds no values of the field: R1.nVal and R2.nVal 0, step range 0..0, the first 3 * n
// entries of both value lists 0. The legend range and the step time stay.
void Q3DSRF_Clear_Field(Model& body, std::int64_t n);
// The legend range of every workpiece body.
void Q3DSRF_Set_Legend_Range(double lo, double hi);
// The step time of the loaded step into PST.Time.
void Q3DSRF_Field_Step_Time(const Q3DSRF_Unit& unit);
// The number of values a section must hold to give component c of s values per node to n nodes
// (node i at value (i - 1) * s + c); -1 when s and c do not name a component (s < 1, c outside
// 1 .. s).
std::int64_t Q3DSRF_Strided_Count(std::int64_t n, std::int32_t s, std::int32_t c);
// The number of rigid bodies of the shown step (upper dies, lower dies, symmetry surfaces): the top
// of the boundary-condition and contact marks.
std::int32_t Q3DSRF_Rigid_Body_Count();

// ---- Arithmetic of the scalar readers ----

// Vickers hardness from the effective strain: 84.9 * max(strain, 0)^0.4 + 120.8.
double Q3DSRF_Hardness(double strain);
// Mother Ring hardness: the element strains averaged to the nodes over the hexahedra `poly` (8 node
// numbers each, nPoly elements), then converted; values into val[0 .. n), weights (elements at the
// node) into weight[0 .. n). A node number outside 1 .. n adds nothing; a node of no element shows
// the hardness of strain 0. Answers the step range.
Q3DSRF_Value_Range Q3DSRF_Ring_Hardness(const double* strain, const std::int32_t* poly, std::int64_t nPoly,
                                        std::int64_t n, double* val, double* weight);
