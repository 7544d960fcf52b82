// The condition records of a 3-D project rebuilt, on open, from the die records of the simulation
// model (PM3D.SIF.Die_Data, |nDie| of them) through the rebuild shared with the 2-D open
// (model/conditions/die_conditions_to_project.h): the unit system is PM3D.SCF.Unit, the stages those of
// PM3D.SCF, and a coupled analysis is one whose working project information (PRJ_Scratch.Info, as
// the open flow set it) has a Problem above 1.
//
// Die types of the 3-D die records (by Die_Kind): -1 sliding (type 5), 3 force limit (type 4, its
// limit held in Friction[4]), 11 sticking (type 6), 16 spring or back pressure (types 1 to 3), 17
// binder (types 7 and 8).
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
