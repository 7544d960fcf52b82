// The 2-D process model built from the project before a save. PM2D.SIF is discarded and built again
// from the project tree and the project's record arrays, so that the simulation-information writer
// finds a complete model: the workpieces of the first stage, one die per die group of every stage
// with its outline, model points and friction, press, die-type, die-material and die-heat data, and
// the thermal tables of the workpiece material. PM2D.SCF is built before by its own routine and is
// read here, except for the stroke-control points, which are checked and renumbered onto the die
// outlines.
#pragma once

#include <cstdint>

// The whole assembly: PM2D.SIF freed; the project information copied over the working information
// (PRJ_Scratch.Info); the tree counted and the workpiece and die lists filled; MODL cleared; dies
// without press get a one-row tabular press, dies without friction a default friction whose touch
// size follows the element size of their stage; the stroke points are checked
// (Check_Stroke_Control_2D) and renumbered onto the outlines; the contact points of the stroke dies
// marked; slave-motion links turned into die numbers with their direction; the slave points
// renumbered; the die element counts set from the stage's workpiece element count. No message of its
// own, no failure: ordinals and point numbers that name nothing are passed over.
void PM2D_Build_From_Tree();

// Counting walk below entry `entry` of the item table (1: the whole tree), in display order: a stage
// item adds a stage and restarts the dies of the stage, a workpiece group of stage 1 adds a
// workpiece, a die group adds a die to both die counts.
void PM2D_Count_Tree(std::int32_t entry, std::int32_t& n_workpiece, std::int32_t& n_die, std::int32_t& stage,
                     std::int32_t& dies_in_stage);

// Filling walk below entry `entry` (1: the whole tree), in display order, into the lists sized by the
// counting walk; the counters carry the current stage, workpiece, die and die side.
void PM2D_Fill_From_Tree(std::int32_t entry, std::int32_t& n_workpiece, std::int32_t& n_die,
                         std::int32_t& stage, std::int32_t& side);

// AutoGrid counts of workpiece model `ordinal` of PRJ_WPCS: flow lines from the model's aspect ratio
// (256, or 512 for a body more than 20 times longer than wide, along the longer side), grid lines
// from its area (about 1000 cells), counts the user fixed (negative) kept. The four settings
// AutoGrid_Settings take the result; the model's counts are updated when the model has an area.
// When any setting is negative the settings are only made all negative. An ordinal that names no
// model changes nothing.
void PM2D_Auto_Grid(std::int32_t ordinal);

// Default touch size of a die friction in stage `stage`: PRJ_Default_Touch_Size of the stage's
// workpiece element count (a tenth, a fifth when hot, of the element size of the summed magnitudes of
// the workpiece areas); 0 without a stage or element count.
double PM2D_Touch_Size(std::int32_t stage);

// Turns the model references of the slave-motion presses into die numbers (the die itself first)
// and sets each slave die's direction from the heights of the two points: -1 when the first point
// lies higher, 1 otherwise, 0 when a reference or point is missing.
void PM2D_Link_Slave_Dies();

// Element-count settings of the die models from their share of the total workpiece area and the
// stage's workpiece element count (Model_Option2 in 500 to 5000, Model_Option1 a tenth of it in 50
// to 500); a die whose Model_Option2 is negative (fixed by the user) keeps both.
void PM2D_Die_Element_Counts();
