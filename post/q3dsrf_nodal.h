// Nodal fields of the workpiece: boundary conditions and die velocity, nodal force and interfacial
// stress, die contact and underfill, plastic region and folding, nodal velocity. Every reader works
// in the frame of post/q3dsrf_scalars.h. Vectors given in a node's own frame (nine values per node,
// the 3 x 3 matrix by column, N section 2) are turned into global axes; a frame section that holds
// fewer than nine values per node refuses the field.
#pragma once

#include "mesh/model_record.h"
#include "post/q3dsrf_file.h"
#include "post/q3dsrf_scalars.h"

#include <cstdint>
#include <string_view>
#include <vector>

void Q3DSRF_Read_Boundary_Conditions(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
void Q3DSRF_Read_Die_Velocity(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
void Q3DSRF_Read_Nodal_Force(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
void Q3DSRF_Read_Interfacial_Stress(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
void Q3DSRF_Read_Underfill(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
void Q3DSRF_Read_Die_Contact(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
void Q3DSRF_Read_Folding(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
// The effective strain rates the strain reader left become the region: 1 (plastic) from 0.0001 on,
// else 0; a rate without a value (post/q3dsrf_values.h) stays as it is; legend 0 .. 1.
void Q3DSRF_Mark_Plastic_Region(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
void Q3DSRF_Read_Velocity(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);

// ---- Arithmetic of the readers, on the arrays of one step (n nodes, 0-based pointers) ----

// w = T u, T the node's frame: nine values by column (w(r) = T(r,1) u(1) + T(r,2) u(2) + T(r,3) u(3)).
void Q3DSRF_Frame_Turn(const double* frame, const double* u, double* w);

// Boundary conditions of kind 1 (die contact: `codes` the die-contact code per node) or kind 3 (fixed
// degree of freedom in direction k: `codes` three per node), t the rigid bodies of the step: the
// value per node into val (its class number plus 1e-5, 1e-5 for none), the signed unit vector of
// direction k turned by the node's frame into vec (three per node). Nodes with flag 0 get neither.
void Q3DSRF_Boundary_Values(int kind, int k, std::int32_t t, std::int64_t n, const std::int32_t* flags,
                            const std::int32_t* codes, const double* frames, double* val, double* vec);
// Symmetry-plane marks (kind 2) from three condition codes per node into vec, which the caller has
// cleared: each code above 0 takes the first free component.
void Q3DSRF_Symmetry_Marks(std::int32_t t, std::int64_t n, const std::int32_t* flags,
                           const std::int32_t* cond, double* vec);
// Die velocity: kept where the node is in contact with a die (flag 1 or more, code 2 .. 10001), else
// 0; the vector into vec, its length into val. Answers the range of the lengths.
Q3DSRF_Value_Range Q3DSRF_Die_Velocity_Values(std::int64_t n, const std::int32_t* flags,
                                              const std::int32_t* ndie, const double* velocity, double* val,
                                              double* vec);

// The magnitudes below have no value (are not finite) where a component of the vector has none.
// Signed magnitude of the interfacial stress F: |F|, negative when F(2) < 0.
double Q3DSRF_Interfacial_Magnitude(const double* f);
// Signed magnitude of the nodal force F of a node with flag `flag` and three condition codes: 0 for
// a node without flag; with a code in 1 .. 10000 |F| signed by its largest component (the first of
// equals), else signed by F(2).
double Q3DSRF_Nodal_Force_Magnitude(std::int32_t flag, const std::int32_t* codes, const double* f);
// A vector field: signed magnitudes into val, the vectors turned by their frames into vec; flags and
// codes only for the nodal force (nullptr: interfacial stress). Answers the range.
Q3DSRF_Value_Range Q3DSRF_Vector_Values(std::int64_t n, const double* frames, const double* vectors,
                                        const std::int32_t* flags, const std::int32_t* codes, double* val,
                                        double* vec);

// Die-contact marks (up to three per node in vec, which the caller has cleared), t the rigid bodies.
void Q3DSRF_Die_Contact_Marks(std::int32_t t, std::int64_t n, const std::int32_t* flags,
                              const std::int32_t* ndie, const std::int32_t* cond, double* vec);
// Underfill marks: three 1s per node, 0s at a node in contact with a die (flag above 0, code minus 1
// in 1 .. 10000).
void Q3DSRF_Underfill_Marks(std::int64_t n, const std::int32_t* flags, const std::int32_t* ndie, double* vec);

// Nodal velocity: u (three per node, in the node's frame) turned into vec, its length into val.
Q3DSRF_Value_Range Q3DSRF_Velocity_Values(std::int64_t n, const double* frames, const double* u, double* val,
                                          double* vec);

// Fold angles of the surface of `body` (its kept triangles, else its kept quadrilaterals, with the
// kept edges): the angle between the faces of each edge in degrees into E2.Angl (180 flat), and per
// node 1 .. n the edge angle farthest from flat into R1.Val1 (180 where no edge folds). An edge whose
// lists do not agree is logged and left out. Answers the range of the node values.
Q3DSRF_Value_Range Q3DSRF_Fold_Angles(Model& body, std::int64_t n);
