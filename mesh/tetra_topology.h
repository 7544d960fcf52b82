// The topology of a tetrahedral volume mesh: from bare cells (corner vertices) to distinct faces and
// edges, the maps between vertices, edges, faces and cells, and the flags of what lies on the outer
// surface.
//
// Local numbering of a cell with corners C1..C4 (in T4.Poly order); for a cell with
// (C2 - C1) x (C3 - C1) . (C4 - C1) > 0 every local face lists its corners counter-clockwise seen
// from outside:
//   faces  1: C1 C2 C4   2: C2 C3 C4   3: C3 C1 C4   4: C1 C3 C2
//   edges  1: C1 C2   2: C2 C3   3: C3 C1   4: C1 C4   5: C2 C4   6: C3 C4
// Face k's edges are, in order, (1 5 4), (2 6 5), (3 4 6), (3 2 1): edge j of a face joins its
// corners j and j + 1.
#pragma once

#include "mesh/topology_records.h"

// Builds the faces, edges and maps of the record from V3.nXYZ, T4.nPoly, T4.Poly and T4.Type (a cell
// is live when its Type is 0 or more; other cells contribute nothing and keep their T4.Face and
// T4.Edge entries). Faces and edges are numbered in ascending order of their sorted corners; the
// lists end sized to the final counts. An edge with more than two boundary faces gets E2.Type 9001
// and a "T3.Edge -> E2.Face" log line for each face beyond the second, and the build goes on.
// status = 1 when the topology was built. status = 0 when the cells cannot form a volume mesh: a
// negative count, cell lists shorter than nPoly, a live cell's corner outside 1..nXYZ (found before
// anything is changed), or a face shared by more than two cells ("T4.Face -> T3.Poly" in the
// log). On such a failure the input lists stay as given, E2 and T3 are released and the other
// derived lists are not meaningful; the caller releases the record.
void Topology_T4(Topology_Record& record, int& status);
