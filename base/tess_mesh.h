// The working record of the polygon tessellation: nodes, edges and triangles with their full
// topology, and the ring lists of the polygon that the ear cutting shrinks. All lists are typed arrays
// with lower bound 1. The record is filled and emptied again by one call of Tess_Polygon; between
// calls it is empty. Not reentrant: one record per process, user-interface thread only.
#pragma once

#include "base/typed_array.h"

// Nodes: XY (x of node i at 2i - 1, y at 2i), Type (1 for an input point), Edge (an edge ending at
// the node), Face (a triangle having the node as a corner); nXYZ nodes.
struct Tess_Mesh_V2 {
    Array_R8 XY;
    Array_I4 Type;
    Array_I4 Edge;
    Array_I4 Face;
    int nXYZ = 0;
};

// Edges: Edge (the two nodes of edge e at 2e - 1, 2e), Face (the triangles on its two sides, 0 for
// none), Type (1 polygon side, 0 interior edge, negative dropped); nEdge edges.
struct Tess_Mesh_E2 {
    Array_I4 Edge;
    Array_I4 Face;
    Array_I4 Type;
    int nEdge = 0;
};

// Triangles: Face (three corners, counter-clockwise for a counter-clockwise polygon), Edge (edge slot
// p joins corner p and corner p + 1, slot 3 joins corner 3 and corner 1), Type (0 made, negative
// dropped), Angle (three slots), Quality; nFace triangles.
struct Tess_Mesh_T3 {
    Array_I4 Face;
    Array_I4 Edge;
    Array_I4 Type;
    Array_R8 Angle;
    Array_R8 Quality;
    int nFace = 0;
};

struct Tess_Mesh {
    Tess_Mesh_V2 V2;
    Tess_Mesh_E2 E2;
    Tess_Mesh_T3 T3;
};

// Resizes the arrays to the record's own counts, keeping contents and clearing new entries:
// V2.XY to 2 nXYZ, the other node lists to nXYZ; E2.Edge and E2.Face to 2 nEdge, E2.Type to nEdge;
// T3.Face, T3.Edge, T3.Angle to 3 nFace, T3.Type and T3.Quality to nFace. A count of 0 or less
// releases the arrays it sizes.
void Tess_Mesh_Resize(Tess_Mesh& record);

// Releases every array of the record and sets nXYZ, nEdge and nFace to 0.
void Tess_Mesh_Free(Tess_Mesh& record);

// The process-wide working record of the tessellation.
extern Tess_Mesh Tess;
// The remaining polygon ring: the node at each position in boundary order, and the edge that joins
// the node at position i to the node at position i + 1 (the last to the first).
extern Array_I4 Tess_Ring_Node;
extern Array_I4 Tess_Ring_Edge;
// The ear flags of the ring positions, alive only during the ear cutting.
extern Array_I4 Tess_Ring_Flag;

// Empties the record and releases the three ring lists: the state between two tessellations.
void Tess_Reset();
