// The 3-D forming conditions (PM3D.SCF) rebuilt from the project before a save, for the forming
// condition file (q3dscf). The walk is the 2-D one (model/conditions/scf_from_tree.h); the 3-D save adds the
// friction check and the element groups of each stage.
#pragma once

#include <cstdint>

// Resets PM3D.SCF (Q3DSCF_Reset) and fills it from the project with SCF_From_Tree: Friction_Switch
// from Q3DSCF_Friction_Switch, Stage_Int_Group = each stage's workpiece element count / 5. The stage
// count is the number of stage items, the workpiece count the largest number of workpiece groups of
// any stage. Also sets the process settings Friction_Switch, Unit, Plastic and Class_Code of
// PRJ.Process. Runs after the pre-save update (which derives the touch limits the contact scale is
// taken from) and before the 3-D model assembly (Q3DSIF_From_Tree), which reads the stage count,
// element counts, stroke points and solver setting from PM3D.SCF. No failure.
void Q3DSCF_From_Tree();

// The friction check of the save: 102 when a friction item of the tree (kinds 70 to 73, ordinal
// naming a PRJ.Friction record) lies above its model's range, else 1. Models below 2 count as 1
// (Coulomb): |Coulomb| above 0.2 - EPS_R8; model 2 (constant shear): |shear factor| above
// 0.4 - EPS_R8; model 4 (hybrid): either; other models are not checked.
std::int32_t Q3DSCF_Friction_Switch();
