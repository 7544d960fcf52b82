// The visible pieces of the hidden-line drawing: every collected edge cut into the pieces that no
// face before it hides, written as coloured segments in view coordinates. User-interface thread only.
#pragma once

#include "mesh/hidden_line_records.h"

// Rebuilds hdn.L2 from the edges (after HDN_Grid_Scale): every edge whose flag is not negative becomes
// one segment, its end points times hdn.scale (so in view coordinates again), in the colour of its edge.
void HDN_Grid_Build(HDN_Module& hdn);

// Makes every edge of hdn whose flag is not negative a segment of hdn.L2, in view coordinates and the
// colour of its edge; the cut-away's removed edges (flag -1) are left out, as the grid leaves them.
void HDN_Copy_Edges_To_Lines(HDN_Module& hdn);
