// The visible pieces of the hidden-line drawing: every collected edge cut into the pieces that no
// face before it hides, written as coloured segments in view coordinates. User-interface thread only.
#pragma once

#include "mesh/hidden_line_records.h"

// The visibility pass (after HDN_Grid_Scale, on faces sorted and ranged by HDN_Model_Sort_and_Range):
// rebuilds hdn.L2 from the edges whose flag is not negative and that are not seen end-on (within 1e-5
// in x and y), each cut into the pieces that no face with a flag not negative hides, in edge order and
// from the first vertex to the second, in the colour of the edge and times hdn.scale (view units). A
// face hides the part of an edge inside its outline that lies behind it by more than 1e-5; a face
// holding both vertices of an edge hides nothing of it. Lays the grid and fills its cells as edges
// reach them; afterwards hdn.Range is back in view units, vertices, ranges and grid stay normalised.
// Keeps the window alive (under a busy mark) on a large drawing, and shows the edges done as the
// share of the progress set by HDN_Set_Progress_Share.
void HDN_Grid_Build(HDN_Module& hdn);

// The percentages first .. last of the open progress strip that the visibility pass fills by edges
// done; first >= last (as at start) shows none.
void HDN_Set_Progress_Share(int first, int last);

// Makes every edge of hdn whose flag is not negative a segment of hdn.L2, in view coordinates and the
// colour of its edge; the cut-away's removed edges (flag -1) and the edges seen end-on are left out,
// as the grid leaves them: end-on within 1e-5 of the extent HDN_Grid_Scale would divide by, in x and y.
void HDN_Copy_Edges_To_Lines(HDN_Module& hdn);
