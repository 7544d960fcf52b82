// The strength constants of material model 10, which is entered as yield strength, tensile strength
// and minimum yield strain and evaluated as a power law.
#pragma once

#include "model/records/library_records.h"

// For model 10 only: from the yield strength a = FormConstants[3] and the tensile strength
// b = FormConstants[4], interpolates the hardening exponent n and the factor F in the table of
// tensile-to-yield ratios, then FormConstants[0] = b * F, [1] = n, [2] = FormConstants[5]. A zero
// yield strength gives (F, n) = (1, 0) with a zero tensile strength, else (2.22, 0.35); ratios
// outside 1 .. 4.1 take the table's end rows. Other models are left alone.
void Material_Strength_Constants(Material& record);
