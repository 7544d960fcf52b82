// The neighbourhood services of the Looping record that the mesher's split operations and the mesh
// improvement share: the ring of quadrilaterals around one node, the mesh dump written when a ring
// is found broken, and small steps of the local mesh operations (the local smoothing and the edge
// swap, declared in the headers included below, are reached through this one as well). All work on
// the process-wide Looping record, on the user-interface thread; a broken ring is an internal
// consistency check (Fatal_Stop).
#pragma once

#include <string>

#include "mesh/looping_records.h"
#include "mesh/quad/looping_smooth.h"
#include "mesh/quad/looping_swap.h"

// Fills lv with the ring of node nV in counter-clockwise order, one entry per sector: entry k holds
// its spoke (Edge, the edge from nV to the ring node Node(2k-1)), the quadrilateral Face between
// spoke k and spoke k+1 with its corner Node(2k) opposite nV, its two far edges Side(2k-1), Side(2k),
// and the spoke's and the quadrilateral's measures (Type, Leng, Lext, Angle, Area, Aext, Aspect). The
// walk starts from Looping.V2.Edge of the node. At a boundary node the ring is open (lv.Open = 1)
// and is always listed counter-clockwise, whatever the start edge: it runs from the outgoing
// boundary edge to a closing entry that holds the incoming boundary edge, its far end, Face 0 and
// zero measures (the quadrilaterals found clockwise of the start are reversed into place in front).
// A node number below 1 gives nList 0; a deleted node writes "Looping.V2.Type(nV) < 0" to the log
// and gives nList 0. A node without an edge, a ring that does not close consistently or more than
// 1000 entries log what they found and stop with Fatal_Stop; a spoke that misses the centre in the
// counter-clockwise walk ("eee123") first writes the mesh dump below. The lists keep their storage
// between calls: 101 entries at first, then the needed count plus 100.
void Looping_Supporting_Quadrangles(int nV, LV_Record& lv);

// Writes the live quadrilaterals of Looping in the "looping.inp" layout (per quadrilateral a line
// "    1", then its four corners' x and y, 20 wide with 11 decimals) into the log's folder, which is
// the program's private folder, under a name no file holds yet. Returns the path, or an empty text
// when no log is open or the write failed; either way only the log hears of it.
std::string Looping_Dump_Mesh();

// Small steps the local mesh operations share.

// Room for `nodes` more nodes, `edges` more edges and `quads` more quadrilaterals: a group whose
// capacity is short grows to its count plus the need plus 1000, and by half at least
// (Looping_Grown_Capacity).
void Looping_Reserve(int nodes, int edges, int quads);

// Marks node n for the local smoothing (Looping.V2.Move 1, Looping.V2.Mark -1); 0 is skipped.
void Looping_Mark_Node(int n);
// Fills Looping.LV with the ring of node n and marks every node of it (n itself is not marked).
void Looping_Mark_Ring(int n);
// The quadrilateral of edge e on the other side from q (0 at the boundary or for e = 0); -1 when q
// is neither of the edge's two.
int Looping_Across(int e, int q);

// Quadrilateral q read from corner slot s on: V[1..4] the corners at slots s .. s + 3, E[1..4] the
// edges at those slots (E[k] joins V[k] and V[k + 1]), Q[1..4] the quadrilaterals across them. All 0
// when q is 0 or s is 0.
struct Looping_Quad_View {
    int V[5] = {};
    int E[5] = {};
    int Q[5] = {};
};
Looping_Quad_View Looping_View_Quad(int q, int s);
// The first slot of quadrilateral q holding edge e, or node n; 0 when there is none (or q is 0).
int Looping_Quad_Edge_Slot(int q, int e);
int Looping_Quad_Node_Slot(int q, int n);
// Replaces quadrilateral old_q by new_q in the face pair of edge e (nothing when e is 0).
void Looping_Replace_Face(int e, int old_q, int new_q);
// Sets the end nodes and the face pair of edge e.
void Looping_Set_Edge(int e, int n1, int n2, int f1, int f2);
// Sets the corners and edges of quadrilateral q, counter-clockwise from corner 1.
void Looping_Set_Quad(int q, const int* corners, const int* edges);
// Looping.Q4.Type of quadrilateral q := 1 when one of its corners is a boundary node (type 1), else 0.
void Looping_Set_Quad_Type(int q);
