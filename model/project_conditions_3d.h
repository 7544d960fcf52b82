// The condition records of a 3-D project rebuilt, on open, from the die records of the simulation
// model (PM3D.SIF.Die_Data, |nDie| of them): one press and one friction per die record, one die
// type per die record that carries one, and in coupled analyses (the working project information's
// Problem, PRJ_Scratch.Info, above 1) one die material and one die heat condition per die record. Equal
// records are not merged.
//
// Every record is assembled from a cleared record of its kind and copied into the project's array
// with the kind's record copy, so nothing of an earlier project stays in fields the die record does
// not carry. The unit byte of every rebuilt record is the forming conditions' unit system
// (PM3D.SCF.Unit), in which the die records hold their values.
//
// Counts, row counts and table lengths of the die records are checked before use: a table keeps
// only the rows its record can hold and its columns actually carry; a missing value reads as 0.
#pragma once

// Appends one die material per die record behind the project's materials (only when the project
// information's Problem is above 1; otherwise nothing changes).
void Q3DSIF_Die_Materials_To_Project();

// Replaces the project's presses by one press per die record.
void Q3DSIF_Presses_To_Project();

// Replaces the project's frictions by one friction per die record.
void Q3DSIF_Frictions_To_Project();

// Replaces the project's die types by one per die record with a die type (die kinds -1, 3, 11, 16 and
// 17), taken stage by stage (1 to PM3D.SCF.nStage), upper dies (Side 1) before the others, each group
// in record order. Die records of other stages give none.
void Q3DSIF_Die_Types_To_Project();

// Replaces the project's die heat conditions by one per die record when Problem is above 1; frees
// them otherwise.
void Q3DSIF_Die_Heat_To_Project();

// The five rebuilds above in this order: die materials, presses, frictions, die types, die heat.
void Q3DSIF_Conditions_To_Project();
