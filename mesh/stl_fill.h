// Filling of the smallest holes of an STL model: three or four open edges (E2.Type 9003, as the
// outline step marks them) that one collection gathers become one or two new triangles.
#pragma once

#include "mesh/stl_record.h"

// One pass over the open edges in edge order. Each open edge i still open starts a collection with
// its first vertex as N1 (its second vertex is not entered); the later open edges j > i are scanned
// once, in order: an edge touching a collected vertex joins and brings its other end as the next N
// (an edge touching two collected vertices joins without a vertex); an edge touching none is passed
// over and not visited again. A fifth joining edge abandons the collection. With three or four edges
// gathered the edges become Type 1 and the fan (N1, N2, N3), then (N1, N3, N4) for four, is added,
// a row with an empty slot adding nothing; any other count leaves the edges open for the collections
// of later edges. Holes longer than four edges, or whose edges come in an order the single pass does
// not link, stay open; the new triangles take the corner order of the fan, whichever way the
// triangles beside them run. An open edge with an end outside 1..nXYZ takes no part.
//
// A model with no open edge or only one is left as it is. New triangles get T3.Edge 0, 0, 0, T3.Type
// 1 and the unit normal of their corner order (0 where there is none); the T3 lists grow to nFace +
// 100 when two more would not fit. The edge lists are not rebuilt: when any triangle was added,
// "STL_Filling" and the count go to the log and the E2 group is sized for nEdge = 3 * nFace edges,
// the way compaction takes a model in, the entries past the old edges marked deleted (Type -1), until
// the next compaction builds the edges anew. added is the number of new triangles.
void STL_Filling(STL_Model& model, int& added);
