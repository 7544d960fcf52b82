// The automatic 2-D forming process made from an imported DXF drawing: the profiles marked as
// workpiece, upper die or lower die of a stage become the project's bodies, the die list and stroke
// control of every stage, the process-control tree and one pre-processing window per stage.
#pragma once

// Last step of a DXF import. When the project holds at most one body, asks whether the whole process
// should be made automatically; on Yes shows the project pane if needed and runs PRJ_Auto_Process_2D.
void Auto_Process_From_DXF();

// Builds the project from the DXF profiles (PRJ_Auto_Process_2D_Model), then the process-control tree
// as an opened 2-D project gets it, copies the bodies to the pre-processing display and opens the
// stage windows. Without profiles it ends after the counts are set.
void PRJ_Auto_Process_2D();

// The data part of PRJ_Auto_Process_2D: frees PM2D, counts the profiles by role, sizes and fills the
// project's body arrays, builds PM2D's die list and the stroke control of each stage and sizes the
// project's forming and local-remeshing arrays to the stages. Returns false (nothing but the counts
// set) when the drawing has no profile.
bool PRJ_Auto_Process_2D_Model();
