// Completion of the 3-D simulation information part after it was read from its file or assembled
// from the project tree.
#pragma once

// For every die (the magnitude of PM3D.SIF.nDie) and every symmetry plane of PM3D.SIF: the six
// reference values Ref and the six Model_Ref become 0.0 unless the surface's press moves it, that is
// unless Press_Kind is 3 or 4, or Press_Kind is 1, 2, -2 or 102 and some row of the press table (rows
// 1 to nPress_Row, for kind -2 to its magnitude, as far as the second column holds them) has a
// second-column magnitude above 0.001 (exactly 0.001 is no motion). Records beyond the lists that hold
// them are passed over. Running it twice gives the result of running it once.
void Q3DSIF_Fix_Up();
