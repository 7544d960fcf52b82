// Filling of the smallest holes of an STL model: a closed loop of three or four open edges (E2.Type
// 9003, as the outline step marks them) becomes one or two new triangles.
#pragma once

#include "mesh/stl_record.h"

// Fills every hole bounded by exactly three or four open edges; added is the number of new triangles.
// A loop is traced from each open edge in turn along the open edges; it is used only when it comes
// back to its start within four edges and every vertex on it has exactly two open edges, so a longer
// hole, an open chain or a boundary that touches itself stays open. The new triangles turn the other
// way round the loop than the triangles beside it (as a closed surface needs), fanned from one corner:
// (N1, N2, N3) for three edges, (N1, N2, N3) and (N1, N3, N4) for four, or from N2 when N1-N3 is an
// edge already. The lone triangle's own three sides are no hole, and neither is a four-edge loop
// whose two diagonals both exist.
//
// The loop's edges become Type 1. New triangles get T3.Edge 0, 0, 0, T3.Type 1 and the unit normal of
// their corner order; the T3 lists grow by 100 when full. The edge lists are not rebuilt: when any
// triangle was added, "STL_Filling" and the count go to the log and the E2 group is sized for
// 3 * nFace edges, the way compaction takes a model in, with nEdge = 3 * nFace and the entries past
// the old edges marked deleted (Type -1), until the next compaction builds the edges anew.
void STL_Filling(STL_Model& model, int& added);
