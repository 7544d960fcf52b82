// Turning the 3-D simulation model back into the project after the project's files were read: the
// four body arrays, the condition arrays of the dies and the project information. It runs after the
// after-open step of the forming conditions, which has built the project's forming conditions,
// stroke data, workpiece materials and workpiece heat conditions; the project tree is built from the
// rebuilt records afterwards. The item table of the project tree is not touched.
#pragma once

// Rebuilds the project from PM3D (Q3DSIF_To_Project), then sets the working project information
// (PRJ_Scratch.Info): the title of the forming conditions; file name and folder of the opened project
// file (entry 1 of the project file table, File_Kind := 1); Zaveduv from the stages' material model
// codes (0 without stages, 3 when hot and cold codes occur, 2 hot only, else 1); Simulation 3 with
// flash (nDie negative), else 4; Unit from the forming conditions. The information is copied into
// the project's and the workspace's records, the workspace's friction defaults follow it, and the
// working material is loaded from the forming conditions.
void PRJ_Load_Model_3D();

// The project's records from PM3D, in this order: workpieces, upper and lower dies, the symmetry
// records fitted to the rebuilt bodies, symmetry planes, die materials (coupled analyses only, appended
// behind the project's materials), presses, frictions, die types, die heat conditions; then the
// surface work record is cleared and the pre-processing copies of the four body arrays are refreshed.
// Nothing of PM3D changes but the symmetry records' meshes.
void Q3DSIF_To_Project();
