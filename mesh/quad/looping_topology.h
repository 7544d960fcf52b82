// Rebuild of the looping mesher's record into a clean quadrilateral mesh. The loop construction
// leaves quadrilaterals without edges, and the mesh operations mark removed items with a negative
// Type and append new ones; Looping_Topology drops the deleted quadrilaterals and every node that no
// live quadrilateral uses, renumbers both keeping their order, builds the edge list afresh from the
// quadrilaterals and sets the boundary types and the incidences.
//
// On return:
// - edges are numbered in ascending order of (smaller end node, larger end node), Edge(2e - 1) the
//   smaller; Face(2e - 1) the lower-numbered quadrilateral on the edge, Face(2e) the next or 0 on the
//   boundary (a third quadrilateral on one edge is not recorded);
// - E2.Type 1 for a boundary edge (one quadrilateral), 0 otherwise; V2.Type 1 for a node of a
//   boundary edge, 0 otherwise; Q4.Type 1 for a quadrilateral with a corner of Type 1, 0 otherwise;
// - V2.Edge is the highest-numbered edge at the node and V2.Face the highest-numbered quadrilateral
//   with the node as a corner (0 for a kept node that no quadrilateral uses);
// - the per-edge values other than Edge, Face and Type are 0 (the caller recomputes lengths and
//   extents); the loop table and the current loop are untouched;
// - every capacity equals its count, and the lists of the node coordinates, incidences, types and
//   move flags, the edge ends, faces, types and lengths, and the quadrilateral corners, edges, angles,
//   types and areas have exactly the length of their count.
// A live quadrilateral must have live corners within the node count: one that does not stops the run
// through Fatal_Stop ("Looping_Topology: quadrilateral <q> on a missing node"), and so does the
// internal edge check "Model.E2.Type(kE) < 0".
#pragma once

struct Looping_Record;

void Looping_Topology(Looping_Record& Model);
