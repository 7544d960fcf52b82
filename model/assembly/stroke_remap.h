// Control points of a 2-D project between the two numberings of a die: the simulation files number a
// stroke-control or slave-motion point among the die's outline points, the project among the die
// model's points.
#pragma once

#include <cstdint>

// Converts the control points of PM2D by nearest position in the x, y plane (on a tie the later
// point): mode 1 from model points to outline points (before a save), mode -1 from outline points to
// model points (after reading); any other mode does nothing.
//  - Stroke control: for every stage of PM2D.SCF whose method uses die points, P1 is looked up on the
//    first upper die (Side 1) of the stage numbered |P1_Body| and P2 on the first other die numbered
//    |P2_Body|; a stage where either is missing is left as it is.
//  - Slave motion: every die with press kind 102 and both die references set has its two points
//    converted on dies Press_D_First and Press_D_Int(2) (positions in the die list).
// A point number outside its die's list, a die outside the die list, or an empty target list gives 0.
// Mode 1 then gives the stages with methods -22, -32 and -52 stroke distance 0 and, for P1 and P2,
// the last upper (other) die of the stage that has an outline, point 1 (0 and 0 when there is none).
void PM2D_Renumber_Control_Points(std::int32_t mode);

// The three steps of PM2D_Renumber_Control_Points, for the save, which marks the dies' contact
// points and sets the slave directions between them: the stroke points alone, the slave-motion
// points alone (same mode rules), and the stroke points of the methods -22, -32 and -52 taken from
// the dies.
void PM2D_Renumber_Stroke_Points(std::int32_t mode);
void PM2D_Renumber_Slave_Points(std::int32_t mode);
void PM2D_Stroke_Points_From_Dies();
