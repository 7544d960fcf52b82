// The contact surface of a die and the stroke-point and slave-motion node numbers between the two
// meshes of a die. A die of the 3-D simulation set-up carries its model mesh (Model_XYZ) and its
// contact surface (XYZ): the surface the solver sees, which at every symmetry plane of the project
// is pushed out across the plane so that the workpiece cannot slide off the die's edge there. The
// project picks stroke-control and slave-motion points as model nodes; the simulation files name
// contact-surface nodes.
#pragma once

#include "mesh/model_record.h"

#include <cstdint>

// Builds the contact surface of the die `model` (unchanged) in MODL: V3.nXYZ and V3.XYZ (every node
// of the model under its own number, then the duplicates made at the symmetry planes) and T3.nFace
// with T3.Face (three corners per triangle); E2 is left empty. `n` is the stage's workpiece element
// count (its magnitude is used); with the mean workpiece volume V (else the die's own volume) the
// extension length is L = max(cbrt(12 V / (n sqrt 2)), 1), or 1 when n or V is 0. For every
// symmetry plane of the project (PRJ_SYMM, in order) the part of the surface on the side the
// plane's normal points to (within L / 1000) is moved by L along the normal and the opened gap is
// closed by a band of quadrilaterals, split into two triangles each at the end. Without symmetry
// planes the surface is the model's nodes and triangles unchanged. A model without nodes, edges or
// triangles, or whose lists are shorter than its counts or name items outside them, gives an empty
// surface. Leaves Current_Plane on the last plane used.
void Die_Contact_Surface(const Model& model, std::int32_t n);

// Renumbers, in PM3D, the stroke-control points P1 and P2 of every stage whose stroke-control method
// is not 1 and the two slave-motion nodes (Press_D_Int[0] and [2]) of every die with press kind
// 102. Mode 1: model node numbers become the numbers of the nearest contact-surface nodes (before a
// save); mode -1: contact-surface numbers become the nearest model node numbers (after an open);
// any other mode does nothing. The dies of a stage are found by stage, side (1 upper for P1, other
// for P2) and |Index| = |die number|; a stage whose dies are not found is left as it is. Slave links
// name dies by their place in Die_Data; a link naming a die outside 1 .. |nDie| is left as it is.
// A node number outside its source mesh, or an empty target mesh, gives 0; among equally near
// nodes the highest number wins. Flash projects (negative nDie) are handled like the others.
void Die_Node_Remap(std::int32_t mode);
