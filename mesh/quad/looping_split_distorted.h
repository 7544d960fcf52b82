// The split of boundary quadrilaterals that no swap, collapse or smoothing repairs: a quadrilateral
// with three boundary corners in a row whose middle corner is flat (140 degrees or more), and, in the
// second series of improvement cycles, a quadrilateral at a reflex boundary corner that has too few
// quadrilaterals. Looping_Split_Face cuts the quadrilateral from the chosen corner through a new
// node at the middle of its diagonal and, where the valences allow, carries the cut on into the
// quadrilaterals beyond the two far edges by splitting them at their midpoints; every face stays a
// quadrilateral and every reference of the Looping record stays current. Works on the process-wide
// Looping record and its ring Looping.LV, in the state a topology rebuild leaves (boundary nodes and
// edges of type 1, boundary quadrilaterals of type 1).
#pragma once

// Mode 1 splits at flat boundary corners; mode 2 also at reflex boundary corners; any other mode
// does nothing. Quadrilaterals made by the pass are not examined by it. splits := the number of
// quadrilaterals split. Writes one log line "Looping_Split_Distorted" with the mode and the count.
void Looping_Split_Distorted(int mode, int& splits);

// Splits quadrilateral nQ from its corner nV (see above); flag is raised by 1 for every split made.
// A corner of the quadrilateral that is free with two quadrilaterals stops the split. When both far
// edges are boundary edges the split moves to the corner of the strictly largest angle among the
// other three (a tie splits nothing); such moves are bounded, so a quadrilateral bordered by the
// boundary on three or four sides is left as it is.
void Looping_Split_Face(int nV, int nQ, int& flag);
