// The stroke-control check of a 3-D save. The forming-condition dialog stores a stage's two stroke
// points as (die, node) with the die a signed model ordinal (+k upper-die model k, -k lower-die model
// k) and the node a number of that model; the solver wants running die numbers with the upper point
// first. The check runs after the save has filled PM3D.SCF and the die records of PM3D.SIF, and
// before the node numbers are carried over onto the contact surfaces.
#pragma once

// Checks the stroke points of every stage of PM3D.SCF whose stroke method is 2 or 60 (the methods
// with two points on the dies); other stages are left alone. A stage with a missing point or a model
// that lies under no die group gets "The point for stroke control is not entered  in stage<n>.", a
// node outside its die's contact surface "The point for stroke control is invalid in stage<n>."
// (one task-modal warning box per stage), and its four point fields are cleared to 0, so that no
// model ordinal is passed on as a die number. A sound stage gets positive running die numbers with
// P1 the point of larger y (at equal y P1 stays first unless it lies on a lower die and P2 on an
// upper die). Returns the number of stages that failed; the save goes on whatever it finds.
int Check_Stroke_Control_3D();
