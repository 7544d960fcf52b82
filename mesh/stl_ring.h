// Vertex rings of an STL model whose topology has been built (edges, the triangles' edge lists, and
// one incident edge of each vertex): the neighbouring vertices, spokes, triangles and opposite edges
// of one centre vertex in counter-clockwise order.
#pragma once

#include <string>

#include "mesh/stl_record.h"

// Name of the text file, in the temporary folder, that receives the entries found so far when a walk
// meets a spoke that does not touch the centre vertex.
constexpr const char* STL_RING_DUMP_FILE = "stl_ring_dump.txt";

// Builds the ring of vertex c into ring (any record of the ring layout; the repair uses STL.LV).
// Entries run counter-clockwise: triangle Face(k) has the vertices c, Node(k), Node(k + 1) in its own
// order. A closed ring has one triangle per entry; an open ring (Open = 1) has one fewer, its first
// and last entries are c's two boundary neighbours and its last entry has Face = 0 and Link = 0.
// The lists start at 101 entries and grow to nList + 100 when needed; they never shrink.
//
// status = 1 when the ring is built; c < 1 or a vertex without an edge gives an empty ring (nList = 0)
// with status 1. Topology that the walk cannot follow (an edge without a triangle, a triangle that
// does not hold its edge or the centre, an edge that names the wrong triangles, a number outside the
// model, or a walk that does not come round within the model's triangle count, as non-manifold or
// inconsistently oriented imported surfaces give) yields status = 0 and an empty ring, with the
// reason written to the log.
void STL_Supporting_Triangles(int c, const STL_Model& model, STL_Ring& ring, int& status);
