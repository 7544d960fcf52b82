// Strain, strain-rate and stress tensors, their principal and derived values, hydrostatic pressure
// and effective strain.
//
// Every reader writes the last workpiece body (Q3DSRF_Value_Body): one value per node in R1.Val1,
// R1.nVal the valued nodes, R2.nVal 0, the step's Value_Min / Value_Max, and the legend range
// (Range_Min / Range_Max) of every workpiece body. A section that is empty, short or unreadable
// leaves the body with no values (R1.nVal 0, step range 0 .. 0): nothing of an earlier step or
// variable is shown as this one. The section-length box of a short section is shown once per file
// by the section read.
//
// The tensor sections hold seven values per node: XX, YY, ZZ, XY, YZ, ZX and the effective value.
// With the Mother Ring on, the values belong to the Mother Ring mesh (NUMNPRING nodes); the values
// given per Mother Ring element (effective strain) are averaged onto the nodes of the body's
// hexahedra.
#pragma once

#include "mesh/model_record.h"
#include "post/q3dsrf_file.h"

#include <cstdint>
#include <string_view>
#include <vector>

// Component c (1..7) of the strain tensor section (codes 21-27 and 41-47), s values per node.
void Q3DSRF_Read_Strain_Tensor(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
// Component c (1..7) of the stress tensor section (codes 61-67).
void Q3DSRF_Read_Stress(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
// Derived value d (1..6, see Q3DSRF_Tensor_Derived) of the strain tensor (codes 28-33, 48-53).
void Q3DSRF_Read_Principal_Strain(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
// Derived value d (1..6) of the stress tensor (codes 68-73).
void Q3DSRF_Read_Principal_Stress(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
// Hydrostatic pressure (code 60); zeros on the Mother Ring mesh.
void Q3DSRF_Read_Pressure(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
// Effective strain of its own section (code 40); per Mother Ring element with the Mother Ring on.
void Q3DSRF_Read_Effective_Strain(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);

// The arithmetic of the readers, on plain arrays.

// Derived value of the symmetric tensor t = (XX, YY, ZZ, XY, YZ, ZX): d = 1, 2, 3 the largest,
// middle and smallest principal value (Tensor_Principal_Values, base/tensor_principal.h: always
// three real values, equal ones included, to a few roundings of the tensor's size), 4 their mean,
// 5 the maximum shear (half the spread of the principal values), 6 the von Mises value
// sqrt(((r1-r2)^2 + (r2-r3)^2 + (r3-r1)^2) / 2); any other d gives 0. For d = 1, 2, 3 `vector`
// (three doubles, may be nullptr) gets the principal direction of the value scaled by its
// magnitude, its largest component positive; other d leave it alone. A tensor with a component that
// has no value gives no value (RESULT_NO_VALUE, post/q3dsrf_values.h) and a zero vector; a value too
// large to be finite is no value as well.
double Q3DSRF_Tensor_Derived(const double* t, std::int32_t d, double* vector);

// Unit principal directions of the symmetric tensor t for its principal values r[0..2] (any order,
// repeated values allowed): direction k in v[3k .. 3k + 2]. Directions of distinct values are the
// eigenvectors; those of a repeated value complete an orthonormal set; an isotropic tensor takes the
// axes. Each direction has its largest component positive.
void Q3DSRF_Principal_Directions(const double* t, const double* r, double* v);

// Averages element values onto nodes: value e of element e (1..nelem) is added to each of the eight
// nodes of hexahedron e of `poly` (node numbers from 1, eight per element; a number outside
// 1..nnode, such as the 0 of an incomplete element, adds nothing; a node listed twice counts twice),
// weight j counts the additions; then value j = sum / weight, or 0 for a node of no element; a node
// of an element without a value has none. value and weight hold nnode entries (node j at [j - 1])
// and are overwritten.
void Q3DSRF_Ring_Average(const std::int32_t* poly, std::int64_t nelem, const double* elem, std::int32_t nnode,
                         double* value, double* weight);

// Helpers the field readers of the workpiece and the dies share.

// The start of a workpiece reader: n valued nodes on the last workpiece body (R2.nVal 0), its lists
// sized for the mirror copies. nullptr when there is no body, and (the body left with no values)
// when n <= 0 or its lists cannot hold n.
Model* Q3DSRF_Field_Start(std::int32_t n);
// Reads N section k (s values per node) and takes component c of its n nodes into the body
// (Q3DSRF_Field_Take). False, the field cleared, when the pick is not one or the section is not
// read whole.
bool Q3DSRF_Field_Read_Nodes(Q3DSRF_Unit& unit, Model& body, int k, std::int32_t n, std::int32_t s,
                             std::int32_t c, std::string_view check, bool floor_zero, double start_min);
// Reads NE section k (one value per Mother Ring element) and averages it onto the n Mother Ring
// nodes of the body's hexahedra (Q3DSRF_Ring_Average); Value_Min starts at 0. False, the field
// cleared, when the section is not read whole or the body holds fewer hexahedra than NUMELRING.
bool Q3DSRF_Field_Read_Ring(Q3DSRF_Unit& unit, Model& body, int k, std::int32_t n, std::string_view check);

// The field refused or empty: R1.nVal and R2.nVal 0, Value_Min = Value_Max = 0, the first 3 * n
// values (and, with `weights`, weights) set to 0.
void Q3DSRF_Field_Clear(Model& body, std::int64_t n, bool weights);
// Value (i - 1) * s + c of `work` into value i, i = 1..n, raised to 0 when negative with
// `floor_zero`, no value (not finite) kept as the file gives it; Value_Min / Value_Max follow the
// stored values that are finite from the starts given (start_min and the least double).
void Q3DSRF_Field_Take(Model& body, const double* work, std::int64_t n, std::int32_t s, std::int32_t c,
                       bool floor_zero, double start_min);
// Legend range of every workpiece body.
void Q3DSRF_Set_Workpiece_Ranges(double low, double high);
// Pair p (1..30) of the result range table; each end raised to 0 when negative with `floor_zero`
// (Result_Range_Pair: an end that is no number stays no value).
void Q3DSRF_Range_Pair(const Q3DSRF_Unit& unit, int p, bool floor_zero, double& low, double& high);
// Pair p of the range table as the legend range of every workpiece body.
void Q3DSRF_Set_Workpiece_Pair(const Q3DSRF_Unit& unit, int p, bool floor_zero);
// The step time of the loaded step header into PST.Time.
void Q3DSRF_Copy_Step_Time(const Q3DSRF_Unit& unit);
