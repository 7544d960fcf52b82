// The process-control tree of an opened project: fills the project-tree item table PRJ.Tree_Item
// (root, "Process Control", one stage per stage with its workpiece, die, symmetry and forming items)
// from the simulation set-up just read, has the pane mirror it, and releases the set-up record.
//
// The stage structure comes from PM2D (2-D) or PM3D (3-D): the stage count of the condition part
// and the die list of the information part. The project arrays must already hold the records the
// items show, filled in the order the builders visit stages and dies.
#pragma once

#include <cstdint>

// Builds the tree of a 2-D project from PM2D, converts the die points of the slave-motion presses,
// has the pane rebuild the tree and refresh the extract lists, frees PM2D and updates the menus.
// The table restarts at one entry without being released.
void PRJ_Build_Tree_2D();

// The same for a 3-D project from PM3D, which is reset (Q3DSIF_Reset) at the end.
void PRJ_Build_Tree_3D();

// Restarts the table at the root entry: the project title, kind 0, ordinal 0. parent := 0,
// own := 0.
void PRJ_Tree_Add_Root(std::int32_t& parent, std::int32_t& own);

// Appends the "Process Control" entry (kind 1, ordinal 1 + earlier ones) under `parent`; own := its id.
void PRJ_Tree_Add_Process(std::int32_t parent, std::int32_t& own);

// Appends the entry of stage `stage` under `parent` (kind 2, ordinal 1 + earlier stages, "Stage" and
// the ordinal by language), own := its id, then its children in order: workpiece groups, upper dies,
// lower dies, symmetry, forming (2-D or 3-D forms).
void PRJ_Tree_Add_Stage_2D(std::int32_t parent, std::int32_t& own, std::int32_t stage);
void PRJ_Tree_Add_Stage_3D(std::int32_t parent, std::int32_t& own, std::int32_t stage);

// For every project press of slave motion (PressModel 102, "f"), turns its two die points from die
// numbers of the die list (PM2D.SIF by point count, PM3D.SIF by node count) into signed die numbers;
// an invalid point, or one naming a die the list does not hold, becomes (0, 0). Other presses stay.
void PRJ_Press_Die_Points_2D();
void PRJ_Press_Die_Points_3D();
