// Outline extraction of an STL model whose topology has been built: the dihedral angle of every
// edge and the outline, open and degenerate edge marks with their counters.
#pragma once

#include "mesh/stl_record.h"

void STL_Outline(STL_Model& model);
