// Collapses of the looping quadrilateral mesh: the clean-up pass that removes elements where the
// node valences and element sizes call for it, the collapse of one quadrilateral onto a diagonal,
// the removal of an interior node shared by only two quadrilaterals, and the collapse of a
// quadrilateral across the diagonal at one of its edges.
//
// Removed nodes, edges and quadrilaterals keep their slots with Type -1 until the next topology
// refresh drops them. After every change the nodes around it are marked for the local smoothing
// (Looping.V2.Move 1, Looping.V2.Mark -1), the measures of the changed edges and quadrilaterals are
// recomputed, the nodes are smoothed locally and edge swaps are offered around the result.
//
// Everything works on the process-wide Looping record on the user-interface thread and overwrites
// Looping.LV. A broken two-quadrilateral configuration is an internal consistency check (Fatal_Stop,
// thrown before anything is changed).
#pragma once

// One clean-up pass over the mesh, up to 10 cycles, each running the phases of the mode:
//   0 doublets (interior nodes of valence 2);
//   1 doublets; valence-3 diagonals on quadrilaterals of type 0;
//   2 as 1, then small quadrilaterals at short edges;
//   3 doublets; valence-3 diagonals on every live quadrilateral; valence-3 edges.
// Each phase logs its label ("kC1" doublets, "kC2" diagonals, "kC3" small quadrilaterals or
// valence-3 edges) with the collapses it made; the cycles stop when a cycle made none.
// nChanged := all collapses made. Any other mode returns at once with nChanged 0 and no log line.
void Looping_Collapse_Pass(int Mode, int& nChanged);

// Collapses quadrilateral kQ onto a diagonal: the removed corner merges into the surviving one,
// which moves to the midpoint of the two. nTYPE names the survivor and the removed corner as a
// two-digit number (13, 24, 31 or 42); 0 lets the routine choose by shared neighbours, boundary
// corners, valences and diagonal length, and the code chosen is written back. Refused (done 0, mesh
// unchanged apart from log lines): kQ not a live quadrilateral, all four corners on the boundary,
// no admissible diagonal, an unknown code, or either end of the diagonal not an interior node
// (a boundary node never moves off the boundary). done := 1 when the quadrilateral was collapsed.
void Looping_Collapse_Quad(int kQ, int& nTYPE, int& done);

// Removes the interior node `node` of valence 2; `quad` is one of its two quadrilaterals. The two
// quadrilaterals merge into the second one, with the far corner of the first in the node's place;
// when they enclose a second node of valence 2 both vanish and their two outer edges become one.
// A boundary or deleted node returns done 0. A node that is not in two quadrilaterals sharing both
// its edges stops with "nQ1 /= nQ4 .or. nQ1 /= kQ", "kQ1 /= kQ4 .or. kQ1 /= nQ" or
// "nE1 /= kE4 .or. nE4 /= kE1". done := 1 when the node was removed.
void Looping_Collapse_Node(int node, int quad, int& done);

// Collapses quadrilateral `quad` across its diagonal from the start node of interior edge `edge`
// (the edge's first node in the quadrilateral's corner order): that node merges into the opposite
// corner, which moves to their midpoint when it is an interior node and stays in place otherwise.
// A boundary or deleted edge, or a start node that is not an interior node, returns done 0. An edge
// whose two quadrilaterals do not list each other stops with "kQ1 /= nQ .or. nQ1 /= kQ" or
// "nE1 /= kE1 .or. nV1 /= kV2 .or. nV2 /= kV1". done := 1 when the quadrilateral was collapsed.
void Looping_Collapse_Edge(int edge, int quad, int& done);
