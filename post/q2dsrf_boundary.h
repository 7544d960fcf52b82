// The boundary-condition, die contact, underfill and die wear readers of a 2-D result.
//
// Every reader is called as reader(unit, a, b): a the reals per node of its section, b the value
// of the node it shows (the step read gives both). The workpiece readers follow the frame of the
// vector readers (post/q2dsrf_vectors.h): they read the boundary-condition block's loop codes (402),
// contact bodies (408) and fixed-DOF codes (401) of the step, each only as far as it reaches, and
// store state values as small integers plus 1e-5, so that a slot holding one is never taken as free.
// With d die bodies (PST.nUDIE + PST.nLDIE) die body k of the file has the code d - k + 2, or
// d - k + 3 in an axisymmetric result, whose boundary nodes fixed in x carry the code 1.
//
// Die wear is shown on the dies: the die bodies are rebuilt from the step's die tables and each one
// takes the wear points of its die part (post/q2dsrf_wear.h).
#pragma once

#include "mesh/model_record.h"
#include "post/q2dsrf_records.h"

#include <cstdint>

// Die contact (kind 1, code 106) or fixed degrees of freedom (kind 3, codes 109 and 110): an arrow
// along the nodal axis `component` (1 x, 2 y) at every boundary node in contact or fixed in that
// degree of freedom. Any other kind shows nothing.
void Q2DSRF_Read_Boundary_Conditions(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
// Velocities of the dies at the boundary nodes they touch (code 107), in global axes.
void Q2DSRF_Read_Die_Velocity(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
// Flag triples of the dies each boundary node touches (code 91).
void Q2DSRF_Read_Die_Contact(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
// 1 in every slot of a boundary node that touches no die (code 90).
void Q2DSRF_Read_Underfill(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
// Die wear arrows along the outline normals of the die bodies (code 93).
void Q2DSRF_Read_Die_Wear(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);

// ---- Arithmetic of the readers, on n nodes ----

// The boundary-condition values (val, one per node) and arrows in global axes (vec, three per node)
// from the loop codes, the contact bodies (kind 1, one per node) or fixed-DOF codes (kind 3, two per
// node) and the nodal axes; a fixed node shows 1 only while the workpiece has no mirror copies.
void Q2DSRF_Boundary_Values(std::int32_t kind, std::int32_t component, std::int32_t dies, bool axisymmetric,
                            std::int32_t copies, std::int64_t n, const std::int32_t* loop,
                            const std::int32_t* codes, const double* axes, double* val, double* vec);
// The flag triples of die contact or underfill into vec (three per node, cleared first) from the
// loop codes, contact bodies and fixed-DOF codes (two per node).
void Q2DSRF_Contact_Marks(bool underfill, std::int32_t dies, bool axisymmetric, std::int64_t n,
                          const std::int32_t* loop, const std::int32_t* body, const std::int32_t* fixed,
                          double* vec);
