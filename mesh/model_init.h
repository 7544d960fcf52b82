// Handing a surface over from the surface work record MODL to a Model record. Surfaces are built,
// compacted and measured in MODL; once finished, the body that will hold the surface takes it with
// Model_Init, one surface at a time.
#pragma once

#include "mesh/model_record.h"

// Fills `model` from the current content of MODL, which is only read. Copied from MODL: the header
// (reference points to the grid settings), the counts of V3, E2, T3 and of the three point
// sequences (a negative count too), those groups' lists (the item and facing byte lists of V3, E2
// and T3 are cleared instead), and the tail (name to the surface-check counters, but not
// Measure_2). Set to 0: the counts of R1, R2, Q4, T4 and H8; the Q4 lists are released, the R1, R2,
// T4 and H8 lists kept as they were. A group whose count is 0 or less has its lists released. Each
// list is allocated to stride x count elements; a list that already has that length keeps its
// storage. Every other member of `model` keeps its value. A MODL list shorter than its count calls
// for gives what it holds, and the missing tail of the copy is 0. After the call nothing is shared
// with MODL.
void Model_Init(Model& model);
