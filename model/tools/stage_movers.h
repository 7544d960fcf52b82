// Which models of a pre-processing stage a positioning tool moves. The Move, Rotate and Mirror pages
// of the positioner, a drag with the mouse, the positioner's Drop and the centering tool all take
// them from here, so that they agree on the dies that are chained and on the symmetry planes.
//
// The models are the pre-processing copies (PRE.WPCS, PRE.UDIE, PRE.LDIE) that the stage's entries
// name, in list order; an entry naming no model of its array is passed over. After them come the
// symmetry planes (PRE.SYMM, all of them) when a workpiece is among the movers and the stage is the
// one that holds the planes: the stage whose symmetry item of the project tree has planes (a non-zero
// ordinal), stage 1 when no item does. Planes never follow a workpiece of another stage.
#pragma once

#include "mesh/model_record.h"

#include <cstdint>
#include <vector>

enum class PRE_Family { Workpiece, Upper_Die, Lower_Die, Symmetry };

struct PRE_Mover {
    PRE_Family Family;
    std::int32_t Index; // in the family's pre-processing array, from 1
    Model* Body;
};

enum class PRE_Movers_Rule {
    // The selected workpieces; of each die family the selected dies with the positioner's chain half
    // 0 for it (Tool.Positioner_State.Chain: low half lower dies, high half upper dies), every die of
    // the family in the stage once one of them is selected with half 1, none with any other half.
    Selected,
    // Every shown model (the low half of the entry's display word 0 or more).
    Shown,
};

std::vector<PRE_Mover> PRE_Stage_Movers(std::int32_t stage, PRE_Movers_Rule rule);

// Model i of a family's pre-processing array; nullptr when i lies outside its count.
Model* PRE_Family_Model(PRE_Family family, std::int32_t i);

// The last stage with a selected workpiece or die; 0 when none has one.
std::int32_t PRE_Selected_Stage();

// The stage that holds the symmetry planes (see above).
std::int32_t PRE_Plane_Stage();
