// Working records of the two-dimensional quadrilateral meshing and remeshing:
// - WPCS: the working boundary (nodes and edges) that the 2-D remeshing builds, cleans, smooths and
//   subdivides before it meshes;
// - Looping: the looping mesher's nodes, edges and quadrilaterals, the ring of one node (LV), the
//   table of boundary loops (SV) and the one loop being worked on (L2);
// - Candidate: the points and edges of the mesher's cut chain.
// Groups are flat lists with a fixed number of values per item (item i at (i - 1) * stride + 1 ..
// i * stride, items from 1); n... counts the items in use and k... is the capacity that the users
// keep. A negative Type marks an item deleted in place. The routines here only change the lengths of
// the lists and, where stated, the counts: every resize keeps the leading contents, clears new
// elements and leaves the counts alone; a length of 0 or less releases a list.
// One record of each per process, used on the user-interface thread by one meshing run at a time.
#pragma once

#include <cstdint>

#include "base/typed_array.h"

// Boundary nodes of the 2-D remeshing.
struct WPCS_V2_Group {
    Array_R8 XY;   // 2 per node: x, y
    Array_I4 Node; // 2 per node: previous and next node along the boundary, 0 for none
    Array_I4 Edge; // 2 per node: edge to the previous node, edge to the next node
    Array_I4
        Type; // negative deleted; kind 1 ordinary, 2 kept fixed; 1000 and above marked by the die extraction
    Array_I4 Actv; // 1 still to be worked on by the pliant passes
    Array_I4 Iter; // smoothing moves since the neighbourhood last changed
    Array_I4 Stay;
    Array_I4 Move;
    Array_R8 Curv; // curvature value carried from the die boundary
    Array_R8 Size; // target element size
    Array_R8 Parm; // parameter on the boundary curve
    std::int32_t nXYZ = 0;
    std::int32_t kXYZ = 0;
};

// Boundary edges of the 2-D remeshing.
struct WPCS_E2_Group {
    Array_I4 Edge;  // 2 per edge: start node, end node
    Array_I4 Type;  // negative deleted; the value modulo 1000 is the edge kind
    Array_I4 Actv;  // 1 touched by a change
    Array_R8 Norm;  // 2 per edge: unit normal
    Array_R8 Leng;  // length
    Array_R8 Work;  // cleared when the boundary is filled
    Array_R8 Lext;  // length over the target size
    Array_I4 Curve; // boundary curve followed, 0 straight
    std::int32_t nEdge = 0;
    std::int32_t kEdge = 0;
};

struct WPCS_Record {
    WPCS_V2_Group V2;
    WPCS_E2_Group E2;
    double Area = 0;
    double Touch = 0;
    double Extra[6] = {};
    std::uint8_t Flag[3] = {};
};

// Nodes of the looping mesh.
struct Looping_V2_Group {
    Array_R8 XY;      // 2 per node: x, y
    Array_I4 Edge;    // one edge ending at the node
    Array_I4 Face;    // one quadrilateral with the node as a corner
    Array_I4 Type;    // 0 free interior, 1 domain boundary, other positive fixed, negative deleted
    Array_I4 Move;    // 1 the local smoothing may move the node
    Array_I4 Mark;    // move counter of the local smoothing
    Array_I4 Ideal;   // number of quadrilaterals wanted at the node
    Array_I4 Valence; // number of live quadrilaterals at the node
    Array_I4 Work_I1;
    Array_I4 Work_I2;
    Array_R8 Angle; // interior angle of the domain at a boundary node, radians
    Array_R8 Size;  // target element size
    Array_R8 Work_R1;
    Array_R8 Work_R2;
    std::int32_t nXYZ = 0;
    std::int32_t kXYZ = 0;
    std::uint8_t Flag_A = 0;
    std::uint8_t Flag_B = 0;
};

// Edges of the looping mesh (also the shape of the edge group of the mesher's output mesh).
struct Looping_E2_Group {
    Array_I4 Edge; // 2 per edge: end nodes
    Array_I4 Face; // 2 per edge: quadrilaterals on either side, 0 for none
    Array_I4 Type; // 1 boundary, 0 interior, negative deleted
    Array_R8 Leng; // length
    Array_R8 Lext; // length over the mean target size of its ends
    Array_R8 Work_R;
    Array_I4 Work_I;
    std::int32_t nEdge = 0;
    std::int32_t kEdge = 0;
    std::uint8_t Flag_A = 0;
    std::uint8_t Flag_B = 0;
};

// Quadrilaterals of the looping mesh.
struct Looping_Q4_Group {
    Array_I4 Face;   // 4 per quadrilateral: corners, counter-clockwise
    Array_I4 Edge;   // 4 per quadrilateral: edge k joins corner k and corner k + 1
    Array_I4 Type;   // negative deleted
    Array_R8 Area;   // area
    Array_R8 Angle;  // 4 per quadrilateral: corner angles, radians
    Array_R8 Aext;   // area over the squared mean target size
    Array_R8 Aspect; // shape measure, at most 1
    std::int32_t nFace = 0;
    std::int32_t kFace = 0;
    std::uint8_t Flag_A = 0;
    std::uint8_t Flag_B = 0;
};

// The ring of one node: the quadrilaterals and edges around it in turn, one entry per sector. The
// mesh improvement walks at most 1000 entries.
struct LV_Record {
    Array_I4 Node; // 2 per entry: far end of the spoke, corner opposite the node
    Array_I4 Edge; // the spoke
    Array_I4 Face; // the quadrilateral of the sector, 0 for the closing entry of an open ring
    Array_I4 Type;
    Array_R8 Leng;
    Array_R8 Angle;
    Array_R8 Area;
    Array_I4 Side; // 2 per entry: the two far edges of the quadrilateral
    Array_R8 Lext;
    Array_R8 Aext;
    Array_R8 Aspect;
    Array_R8 Work1;
    Array_R8 Work2;
    Array_R8 Work3;
    std::int32_t nList = 0;
    std::int32_t kList = 0;
    std::int32_t Open = 0;
};

// The table of boundary loops: per loop three integers (first value h, position of the loop's first
// entry in the entry lists, number of entries), its box (xmin, xmax, ymin, ymax) and one real; per
// entry one real and the node.
struct Looping_SV_Group {
    Array_I4 Loop;  // 3 per loop
    Array_R8 Box;   // 4 per loop
    Array_R8 Area;  // 1 per loop
    Array_R8 Angle; // 1 per entry
    Array_I4 Node;  // 1 per entry
    std::int32_t nLoop = 0;
    std::int32_t kLoop = 0;
    std::int32_t nList = 0;
    std::int32_t kList = 0;
};

// The loop being worked on: the header of its table entry and its entries in loop order.
struct Looping_L2_Group {
    std::int32_t Type = 0;
    double Box[4] = {};
    double Loop_Area = 0;
    Array_R8 Area; // 1 per entry: the real of the table entry
    Array_I4 Node; // 1 per entry: the node at the loop position
    Array_I4 Aux;  // 1 per entry: not loaded from the table
    std::int32_t nList = 0;
    std::int32_t kList = 0;
};

struct Looping_Record {
    Looping_V2_Group V2;
    Looping_E2_Group E2;
    Looping_Q4_Group Q4;
    LV_Record LV;
    Looping_SV_Group SV;
    Looping_L2_Group L2;
    double Extra[8] = {}; // the compaction keeps the box and the real of L2 here
};

// Points of the cut chain.
struct Candidate_V2_Group {
    Array_R8 XY;     // 2 per point
    Array_I4 Node;   // 2 per point: preceding and following point, 0 for none
    Array_I4 Edge;   // 2 per point: edge to the preceding and to the following point
    Array_R8 Size;   // target size
    Array_I4 Type;   // 1 first end, 2 last end, 0 interior, negative removed
    Array_I4 Active; // 1 still to be relaxed
    Array_I4 Count;  // relaxation moves since the point last settled
    std::int32_t nXYZ = 0;
    std::int32_t kXYZ = 0;
};

// Edges of the cut chain.
struct Candidate_E2_Group {
    Array_I4 Edge; // 2 per edge
    Array_R8 Leng;
    Array_R8 Lext;
    Array_I4 Type; // negative deleted
    std::int32_t nEdge = 0;
    std::int32_t kEdge = 0;
};

struct Candidate_Record {
    Candidate_V2_Group V2;
    Candidate_E2_Group E2;
};

extern WPCS_Record WPCS;
extern Looping_Record Looping;
extern Candidate_Record Candidate;

// The result of the last split search on the current loop: the four junction angles of the cut
// (radians) and the areas of the two sub-loops it leaves. Index 0 holds the first value.
extern double Split_Angles[4];
extern double Split_Areas[2];

// Releases every list of the working boundary; counts, capacities, the eight reals and the three
// flags become 0.
void WPCS_Clear(WPCS_Record& wpcs);
// Release one group's lists; its count and capacity become 0.
void WPCS_Clear_V2(WPCS_V2_Group& v2);
void WPCS_Clear_E2(WPCS_E2_Group& e2);
// Resize the node lists of a working boundary to n nodes, the edge lists of an edge group to n edges.
void WPCS_Resize_V2(WPCS_Record& wpcs, int n);
void WPCS_Resize_E2(WPCS_E2_Group& e2, int n);
// Nodes to nXYZ, edges to nEdge.
void WPCS_Fit(WPCS_Record& wpcs);

// Releases every list of the looping record (nodes, edges, quadrilaterals, ring, loop table and
// current loop) and of Candidate; every count of both records, the group flags and the eight reals
// become 0. The header of L2 keeps the values of the loop loaded last.
void Looping_Clear(Looping_Record& looping);
// Release one group's lists; its counts (and flags) become 0. L2 keeps its header.
void Looping_Clear_V2(Looping_V2_Group& v2);
void Looping_Clear_E2(Looping_E2_Group& e2);
void Looping_Clear_Q4(Looping_Q4_Group& q4);
void Looping_Clear_SV(Looping_SV_Group& sv);
void Looping_Clear_L2(Looping_L2_Group& l2);
// Resize a group's lists for n items (SV: n loops and m entries).
void Looping_Resize_V2(Looping_Record& looping, int n);
void Looping_Resize_E2(Looping_E2_Group& e2, int n);
void Looping_Resize_Q4(Looping_Q4_Group& q4, int n);
void Looping_Resize_SV(Looping_SV_Group& sv, int n, int m);
void Looping_Resize_L2(Looping_L2_Group& l2, int n);
// The capacity a list group grows to when `need` items must fit: the need plus `extra`, and at least
// half as much again as the present capacity, so that a list that keeps growing is copied a bounded
// number of times per item. Never above the largest count whose four values per item still fit a
// list length.
int Looping_Grown_Capacity(int capacity, int need, int extra);
// Nodes to nXYZ, edges to nEdge, quadrilaterals to nFace.
void Looping_Fit(Looping_Record& looping);
// Copies loop c of the table into the current loop: its header values, nList = its number of entries,
// and per entry the table's real into Area and its node into Node. The entry lists grow to the
// entry count plus 1000 (kList follows) when the loop has more entries than kList (or than the
// lists hold), and never shrink here. A loop number outside the table, or a loop whose entries lie outside
// the entry lists, loads nothing and leaves nList 0.
void Looping_Load_Loop(const Looping_SV_Group& sv, int c, Looping_L2_Group& l2);

// Releases the lists of a ring record; its three counts become 0.
void LV_Clear(LV_Record& lv);
// Resizes the lists of a ring record to n entries; the counts are left alone.
void LV_Resize(LV_Record& lv, int n);

// Releases every list of the cut chain; its four counts become 0.
void Candidate_Clear(Candidate_Record& candidate);
void Candidate_Clear_V2(Candidate_V2_Group& v2);
void Candidate_Clear_E2(Candidate_E2_Group& e2);
void Candidate_Resize_V2(Candidate_Record& candidate, int n);
void Candidate_Resize_E2(Candidate_E2_Group& e2, int n);
// Points to nXYZ, edges to nEdge.
void Candidate_Fit(Candidate_Record& candidate);
