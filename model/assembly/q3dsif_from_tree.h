// The 3-D simulation information (PM3D.SIF) assembled from the project before a save: one workpiece
// record per workpiece group of the first stage, one die record per die group of every stage in the
// order the project tree shows them, one record per symmetry plane, and the thermal tables of the
// workpiece material. What the tree leaves open is supplied here: a one-row press and a friction
// with the default touch size for dies without one, a rectangle for every symmetry plane, the die
// contact surfaces, the slave-motion links, the stroke points carried over onto the contact
// surfaces, the solver setting by the number of symmetry planes and the element counts of the dies.
//
// Stored triangles of workpiece and die meshes and of contact surfaces have their corners reversed
// ((a, b, c) as (c, b, a)), tetrahedra (a, b, c, d) as (c, b, a, d); symmetry-plane triangles keep
// their order. Die and symmetry meshes carry a 0 as the fourth integer of every triangle.
#pragma once

#include "base/typed_array.h"

#include <cstdint>

// Empties PM3D.SIF and builds it again from PRJ (tree item table, body and condition arrays) and
// PM3D.SCF, which the save has filled just before (stage count, each stage's workpiece element count
// in Stage_Int_1, stroke points, solver setting). Copies PRJ.Info into the working information
// (PRJ_Scratch.Info). nDie is negated when the project simulates with flash (Simulation 3). The only
// messages come from the stroke-control check. Leaves MODL holding the last contact surface built.
void Q3DSIF_From_Tree();

// The counting walk over the entries below `entry` (1 the root) in display order: a stage item
// raises `stage` and clears `dies_in_stage`; a workpiece group (kinds 10, 11) raises `workpieces`
// while `stage` is 1; a die group (kinds 12 to 15) raises `dies` and `dies_in_stage`.
void Q3DSIF_Tree_Count(std::int32_t entry, std::int32_t& workpieces, std::int32_t& dies, std::int32_t& stage,
                       std::int32_t& dies_in_stage);

// The filling walk over the entries below `entry` in display order, with the same counters and the
// current die side (1 upper, 2 lower): groups start new workpiece and die records, model items copy
// their bodies, condition items fill the current die. PM3D.SIF must hold as many records as the
// counting walk found; items that would fill a record it does not hold, and ordinals that name no
// record, are passed over.
void Q3DSIF_Tree_Fill(std::int32_t entry, std::int32_t& workpieces, std::int32_t& dies, std::int32_t& stage,
                      std::int32_t& side);

// Touch size (mm) of the default friction of a die in stage `stage`: 0 for stage 0 or a stage whose
// workpiece element count is 0; otherwise a tenth (hot: a fifth) of the element size of the summed
// workpiece volume (1.0 without workpiece bodies or forming conditions) and the stage's count.
double Q3DSIF_Touch_Size(std::int32_t stage);

// Replaces the mesh of every symmetry record whose body has at least 3 nodes and a triangle by a
// rectangle in the body's plane (the first active triangle with a usable normal) that covers twice
// the in-plane extent of the range boxes of all workpiece and die bodies about their centre. Only
// when the project has a workpiece body and a symmetry plane. Leaves Current_Plane on the last plane.
void Q3DSIF_Symm_Rectangles();

// The die numbers of the die groups that hold each upper-die and lower-die model, by the model's
// ordinal (see PRJ_Count_Stage_Dies): sized 20 per stage of PM3D.SCF, grown to every ordinal the
// tree holds.
void Q3DSIF_Stage_Die_Tables(Array_I4& upper, Array_I4& lower);

// A negative solver setting of PM3D.SCF becomes -5 without symmetry planes, -3 with one and -1 with
// more.
void Q3DSIF_Solver_By_Symmetry();

// Element-count settings of the dies from their share of the workpiece volume: for each stage with
// n != 0 workpiece elements, a die of that stage with Model_Opt2 not negative and a volume a gets
// Model_Opt2 := round(|n| a / V) limited to 1000 .. 100000 and Model_Opt1 := Model_Opt2 / 5 limited
// to 200 .. 20000 (V the summed workpiece volume; nothing when V is 0).
void Q3DSIF_Die_Element_Counts();
