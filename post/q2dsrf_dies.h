// The die bodies of a 2-D result step: die outlines of lines and arcs sampled and triangulated, and
// the die temperature meshes.
//
// The step's die real table (record-table word 301, R(2) - R(1) reals) and die integer table (word
// 601, I(2) - I(1) integers) hold |die count word| + 1 rows of equal length, one per die part; the
// last row is not used. Every row of kind 3 (integer word 1, from 0) whose words 4 and 6 are equal in
// magnitude is a die of the step: an upper die when word 5 is 1, else a lower die, each taking the
// next body of its side in row order. While die temperatures are shown (field codes 81 and 82) the
// dies take the quadrilateral meshes of DIEINFO instead, upper dies first.
#pragma once

#include "mesh/model_record.h"
#include "post/q2dsrf_records.h"

#include <cstdint>
#include <vector>

// Rebuilds PST.UDIE and PST.LDIE (and their counts) from the loaded step's die tables and die temperature
// meshes. A die table that cannot be read, or a step without one, leaves no die (both counts 0); what
// is wrong with the file is shown once per file. Dies whose coordinates are no finite numbers refuse
// the step with the malformed-file box, the die bodies held left as they are.
void Q2DSRF_Read_Dies(Q2DSRF_Unit& unit);
// Die temperature meshes whose record-table words are distinct: from mesh 9 on the temperatures
// 706 + 5j are the quadrilaterals of mesh j - 8, so later meshes are not shown (told once per file).
constexpr std::int32_t Q2DSRF_DIE_MESH_DISTINCT = 8;
// Whether every coordinate of the loaded step's dies is a finite number: the outline of every die row
// the builder takes (its stored points, shortest arc size and segments, and the points sampled from
// them) and, while die temperatures are shown, every die temperature mesh. False with Fault naming the
// step, the die and the node (or the die row and its real), so that the step is refused before any
// body of it is read.
bool Q2DSRF_Die_Coordinates_Finite(Q2DSRF_Unit& unit);

// The die display models of n die parts from the two tables (rows of r_len reals and i_len integers;
// the tables hold at least n rows of each): in a transfer or cooling step the existing dies are reset
// and kept as they are (empty); otherwise every die row is built into the next body of its side, from
// the real die or, with PST.Die_Mode 1, the analysis die. A row whose counts reach past the row or
// past the room its layout gives them keeps an empty body (told once per file through `unit` when
// given); a die whose outline crosses itself is filled only in part (a notice once per file and die
// through `unit` when given). Then the axis snap of an axisymmetric result under the mirror display, and the edges,
// extent and area of every die body.
void Q2DSRF_Process_Die_Mesh(const std::vector<double>& real, const std::vector<std::int32_t>& integer,
                             std::int32_t n, std::int32_t r_len, std::int32_t i_len,
                             Q2DSRF_Unit* unit = nullptr);

// Counts and kept counts 0 and the flag bytes of every group 0 (of the result groups too when
// `result_flags`); the lists stay. The body becomes a 2-D one (kind 4, dimension 2).
void Q2DSRF_Reset_Die(Model& die, bool result_flags);
