// The tensor and temperature section readers of a 2-D result.
//
// Every reader is called as reader(unit, a, b): a the reals per node of its section, b the value
// of the node it shows (the step read gives both). They follow the frame of post/q2dsrf_values.h.
//
// The tensor sections (N 16 strain rate, N 17 stress) hold five reals per node: XX, YY, ZZ, XY and
// the effective value. The component readers show b = 1 XX, 2 YY, 3 ZZ, 4 XY, 5 effective (never
// below 0); for an axisymmetric result the file holds the out-of-plane normal second, so b = 2 and
// 3 take the third and the second real (the legend pair stays that of b). Their legend range is
// RANGES pair 3 + b (strain rate) or 8 + b (stress). The principal readers show the derived value b
// of the node's tensor [[XX, XY, 0], [XY, YY, 0], [0, 0, ZZ]] (Q3DSRF_Tensor_Derived: 1 largest,
// 2 middle, 3 smallest principal value with its direction times its size in R1.Val2, 4 mean,
// 5 maximum shear, 6 von Mises), with the body's own range as the legend.
//
// The die temperature reader fills the die bodies built from the step's die temperature meshes
// (DIEINFO): the meshes belong to the upper dies, then the lower dies; a dwelling step holds none
// of the upper dies', transfer and cooling steps none of any die. A mesh whose node count is not
// that of its die body is not read, nor one after the eighth (its temperature word is the
// quadrilateral word of the entry eight before).
#pragma once

#include "mesh/model_record.h"
#include "post/q2dsrf_records.h"

#include <cstdint>

void Q2DSRF_Read_Strain_Tensor(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
void Q2DSRF_Read_Stress(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
void Q2DSRF_Read_Principal_Strain(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
void Q2DSRF_Read_Principal_Stress(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
void Q2DSRF_Read_WPCS_Temperature(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
void Q2DSRF_Read_Die_Temperature(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
