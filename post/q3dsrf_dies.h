// The die bodies of a step: the die surfaces, or the die temperature meshes while die temperatures
// are shown (field codes 81 and 82).
//
// The die surfaces come from D and E section 1 of the step, cut into |DC(1)| + 1 slices of equal
// size, of which the die surface builder uses slices 1 .. |DC(1)|. A die temperature mesh j (the die
// table: [1] the number of meshes, [1 + j] its nodes, [21 + j] its tetrahedra) keeps its coordinates
// at record-table word 705 + 5j (3 doubles per node) and its tetrahedra at 746 + 5j (8 integers: the
// nodes a, b, c, d and four face flags for the faces (a, b, c), (d, b, a), (d, c, b), (d, a, c)).
// The words of meshes 9 and later coincide with those of the meshes before them (the temperatures
// 706 + 5j of mesh j are the tetrahedra of mesh j - 8), so only meshes 1 to 8 are read; a file that
// names more is told once that the others cannot be shown.
#pragma once

#include "mesh/model_record.h"
#include "post/q3dsrf_file.h"

#include <cstdint>
#include <string_view>
#include <vector>

// Die temperature meshes whose record-table words are distinct.
constexpr std::int32_t Q3DSRF_DIE_MESH_DISTINCT = 8;

// Builds the upper and lower die bodies of the current step: empties every die body, reads the die
// surface sections and hands them to PST_Build_Die_Bodies; while die temperatures are shown, then
// replaces the die bodies by their temperature meshes. A die section that cannot be read leaves no
// die (both counts 0); dies whose coordinates are no finite numbers refuse the step with the
// malformed-file box, the die bodies held left as they are.
void Q3DSRF_Read_Die_Bodies(Q3DSRF_Unit& unit);
// Whether every coordinate of the loaded step's dies is a finite number: the die surfaces, and the
// die temperature meshes while die temperatures are shown. False with Fault naming the step, the die
// and the node (a real of a revolved die's block), so that the step is refused before any body of it
// is read.
bool Q3DSRF_Die_Coordinates_Finite(Q3DSRF_Unit& unit);
// Builds the die bodies from the die surface sections (post/result_die_models.cpp).
void PST_Build_Die_Bodies(const std::vector<double>& a, const std::vector<std::int32_t>& b, std::int32_t m,
                          std::int32_t real_slice, std::int32_t word_slice);
// The die temperature meshes of the step in place of the die bodies PST.UDIE (1 .. nUDIE) and
// PST.LDIE (1 .. nLDIE): in a forming step the meshes go to the upper dies and then to the lower
// dies in the order of the die table; in a dwelling step the first upper die is emptied and the
// lower dies take the meshes after the upper dies'; in a transfer or cooling step the first upper
// and lower dies are emptied and no mesh is read. A mesh that cannot be read leaves its body empty.
void Q3DSRF_Read_Die_Temperature_Meshes(Q3DSRF_Unit& unit);
// One die temperature mesh as a body: X the coordinates (3 per node), T the tetrahedra (8 integers
// each), nN nodes, nF tetrahedra, c the mirror copies the lists make room for. The triangles are
// the faces whose flag is not 0, node order kept; the tetrahedra are stored as (c, b, a, d). A face
// or tetrahedron naming a node outside 1..nN is dropped. Nothing changes when nN or nF is 0, X and T
// are shorter than they say, or a coordinate is not a finite number.
void PST_Build_Die_Temperature_Body(const std::vector<double>& X, const std::vector<std::int32_t>& T,
                                    std::int32_t nN, std::int32_t nF, std::int32_t c, Model& body);
// Empties a die body: head words 5, 0, 0, 3, every count 0 and the flags after the group counts 0;
// the flags after the result counts too when `result_flags`. The lists stay.
void Q3DSRF_Empty_Die_Body(Model& body, bool result_flags);
