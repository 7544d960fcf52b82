// The 2-D process model built from the project before a save.
#pragma once

// Builds the die list of PM2D.SIF from the project tree: one die per die group (kinds 12 to 15) in
// display order across all stages, numbered 1, 2, ...; each with its stage, its side (1 upper for
// kinds 12 and 13, 2 lower for 14 and 15) and the name and model nodes (x, y, z per node) of the die
// model item of the group (PRJ_UDIE or PRJ_LDIE by the item's ordinal). Then runs the stroke-control
// check on PM2D.SCF once and goes on whatever it finds. Workpieces, thermal tables and the die
// conditions of the list are not built here.
void PM2D_Build_From_Tree();
