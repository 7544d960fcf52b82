// The contact density of the analysed die over a range of steps of a 2-D result: where and how
// hard the workpiece loads the die, and the corner weights of its outline, for the density
// adjustment of the 2-D remeshing.
//
// Per step: the workpiece nodes (DIE2.Density: position moved back by the die's displacement since
// the first step, magnitude of the interfacial stress, die touched as die number + 0.00001, 0 for
// none); those that touch the analysed die (E2D.Die_Run.Setting.Body_Index_Copy) are appended to the
// samples DIE2.Geom (code 1, position, stress), which grow 1000 at a time. After the range:
// Die_Box[0..3] the stress window (min(0, smallest), max(0, largest), twice), the outline's links,
// final codes (1002 at either end of a run of axis nodes) and corner weights, and Die_Box[4..7] =
// (smallest weight in the loaded box, 1, the same, 1). The loaded box is 1.25 times the extent of the
// samples with a stress above the tolerance; a concave corner in it weighs sin(angle - 180 degrees),
// 1 from 270 degrees on.
//
// Every section is checked against NUMNP and the file before it is read: the coordinates and the
// interfacial stress need two reals per node, the contact indicator and the body touched one integer
// per node. A short section or one past the end refuses the file (false, unit.Fault says why, e.g.
// "N(2) - N(1) < NUMNP * 2"). Each step read runs one pass of the message loop.
#pragma once

#include "post/q2dsrf_records.h"

#include <cstdint>

// The density pass over positions first .. last of E2D.Die_Run.Step_List (no step when last <
// first). The first step's directory must be loaded (the geometry pass leaves it so) and the outline
// of the geometry pass be in DIE2.Mesh. Shows the share of the range done
// through Set_Progress after each step.
bool DIE2_Extract_Density(Q2DSRF_Unit& unit, std::int32_t first, std::int32_t last);

// Each fills part of DIE2.Density for the step whose directory unit.Head holds.
bool DIE2_Read_Node_Coordinates(Q2DSRF_Unit& unit);
bool DIE2_Read_Node_Interaction(Q2DSRF_Unit& unit);
bool DIE2_Read_Node_Contact_Die(Q2DSRF_Unit& unit);

// The three log lines of a pass at step `step`: "DIES.HS", "DIES.V0" and "DIES.V2" with the node,
// sample and outline counts.
void DIE2_Log_Counts(std::int32_t step);

// Links, final codes, corner weights and Die_Box from the samples and the outline (the end of the
// density pass, once the samples are in).
void DIE2_Finish_Density();
